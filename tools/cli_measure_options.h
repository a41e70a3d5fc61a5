// The options of orvane-cli's measuring commands (volume, report), read strictly.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "cli_commands.h"
#include "manufacturing/volume_estimate.h"
#include "model/object_list.h"

namespace orvane::cli {

struct MeasureOptions {
    std::string design;
    VolumeSettings settings;  // --resolution R, --density D
    bool json = false;        // --json
};

// What a command accepts besides DESIGN.orv.
struct MeasureOptionSet {
    bool density = false;
    bool json = false;
};

// The whole text as a finite float, or nothing.
std::optional<float> FloatOf(const std::string& text);

// The options, or nothing after saying on streams.err what is wrong (with the usage line).
// Numbers must be finite; the resolution must be above 0 and the density not below 0.
std::optional<MeasureOptions> ReadMeasureOptions(std::span<const std::string> arguments,
                                                 MeasureOptionSet accepted, const char* usage,
                                                 Streams streams);

// What a measuring command works on: its options and the design they name, read into a list
// of its own as File > Open reads it.
struct MeasureInput {
    MeasureOptions options;
    CObjectList list;
    int droppedRecords = 0;
};

// The options, then the design: kExitOk, or the status to exit with after saying on
// streams.err what is wrong.
int ReadMeasureInput(std::span<const std::string> arguments, MeasureOptionSet accepted,
                     const char* usage, Streams streams, MeasureInput& input);

// Says on streams.err how many records the design lost while it was read; true when it lost
// any (the command then exits with kExitDamaged).
bool ReportDroppedRecords(const MeasureInput& input, Streams streams);

}  // namespace orvane::cli
