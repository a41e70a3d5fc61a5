// The options of orvane-cli place-stones: where the stones go and the fields of the Place
// stone and Pavé dialogs, read strictly.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli_commands.h"
#include "modelling/stone_setting.h"

namespace orvane::cli {

struct StoneOptions {
    std::string design;
    std::string output;
    std::optional<Vec3f> at;      // --at X,Y,Z: one stone on the surface nearest the point
    int along = 0;                // --along N: a pavé along the design's N-th object (from 1)
    std::optional<Vec3f> facing;  // --facing X,Y,Z: the side the tables face
    StoneSetting setting;         // --cut, --size, --depth, --seat, --clearance, --prongs ...
    PaveRequest pave;             // --count, --sizes MIN,MAX, --gap (and the depth)
};

inline constexpr const char* kPlaceStonesUsage =
    "place-stones DESIGN.orv OUT.orv --at X,Y,Z|--along N [--cut NAME] [--size S] [--depth D] "
    "[--seat] [--clearance C] [--prongs 0|2|3|4|6] [--prong-diameter D] [--tapered] "
    "[--count N] [--sizes MIN,MAX] [--gap G] [--facing X,Y,Z]";

// The options, or nothing after saying on streams.err what is wrong (with the usage line).
std::optional<StoneOptions> ReadStoneOptions(std::span<const std::string> arguments,
                                             Streams streams);

}  // namespace orvane::cli
