// The options of orvane-cli nc: the NC dialog's fields, read strictly.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli_commands.h"
#include "manufacturing/nc_settings.h"

namespace orvane::cli {

struct NcOptions {
    std::string design;
    std::string output;
    NcSettings settings;  // the dialog's initial values unless an option says otherwise
};

inline constexpr const char* kNcUsage =
    "nc DESIGN.orv OUT.nc|- [--box X1,Y1,Z1,X2,Y2,Z2] [--fine X,Y,Z] [--rough Y,Z] "
    "[--tool ball|flat] [--diameter D] [--offset R] [--rounding G] [--scale S] "
    "[--passes all|rough|fine] [--negative]";

// The options, or nothing after saying on streams.err what is wrong (with the usage line).
std::optional<NcOptions> ReadNcOptions(std::span<const std::string> arguments, Streams streams);

}  // namespace orvane::cli
