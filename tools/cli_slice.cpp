// orvane-cli slice: Misc > Cut into Slices on a design, the same bytes as the menu command.
#include <charconv>
#include <cmath>
#include <optional>

#include "cli_commands.h"
#include "cli_gems.h"
#include "cli_measure_options.h"
#include "cli_progress.h"
#include "manufacturing/slice_message.h"
#include "model/object_list.h"

namespace orvane::cli {
namespace {

// Slices a design from the command line. ReadSliceOptions sorts the arguments into settings and
// two file names, and RunSlice checks the thickness, loads the design and calls SliceModel, which
// finds the output path inside the settings. Bad arguments and a bad thickness are refused before
// the design is read. The status of the result then picks both the message and the exit status.
constexpr const char* kUsage =
    "slice DESIGN.orv OUT.slc [--thickness MM] [--object-unit mm|inch] [--output-unit mm|inch] "
    "[--no-auto-xy] [--no-auto-z]";

// The output path is held in settings.path, not here. Options that are not given keep the defaults
// of SliceSettings.
struct SliceOptions {
    std::string design;
    SliceSettings settings;
};

std::optional<SliceUnit> UnitNamed(const std::string& name) {
    if (name == "mm")
        return SliceUnit::Millimetre;
    if (name == "inch")
        return SliceUnit::Inch;
    return std::nullopt;
}

// One option at arguments[i] (its value after it); false when it is not one or lacks a value.
bool ReadOption(std::span<const std::string> arguments, std::size_t& i, SliceSettings& s) {
    const std::string& name = arguments[i];
    if (name == "--no-auto-xy") {
        s.autoXY = false;
        return true;
    }
    if (name == "--no-auto-z") {
        s.autoZ = false;
        return true;
    }
    // The two switches have returned by now, so whatever is left needs a value. A switch may thus
    // be the last argument.
    if (i + 1 >= arguments.size())
        return false;
    // i is the caller's own loop index; moving it on keeps the value from being read again as a
    // file name.
    const std::string& value = arguments[++i];
    if (name == "--thickness") {
        double t = 0.0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), t);
        // The number must use up the whole text, so "0.5mm" is refused. from_chars also accepts
        // "inf" and "nan", which is why the value has to be finite.
        if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(t))
            return false;
        s.thickness = t;
        return true;
    }
    // Read before the option name is tested, so an unknown option fails either here or in the last
    // branch.
    const std::optional<SliceUnit> unit = UnitNamed(value);
    if (!unit)
        return false;
    if (name == "--object-unit")
        s.objectUnit = *unit;
    else if (name == "--output-unit")
        s.outputUnit = *unit;
    else
        return false;
    return true;
}

std::optional<SliceOptions> ReadSliceOptions(std::span<const std::string> arguments,
                                             Streams streams) {
    SliceOptions options;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A bare "--" is too short to be an option and counts as a file name.
        if (arguments[i].size() > 2 && arguments[i].starts_with("--")) {
            if (!ReadOption(arguments, i, options.settings)) {
                streams.err << "orvane-cli: slice: bad option " << arguments[i]
                            << "\nusage: orvane-cli " << kUsage << '\n';
                return std::nullopt;
            }
        } else {
            names.push_back(arguments[i]);
        }
    }
    if (names.size() != 2) {
        streams.err << "usage: orvane-cli " << kUsage << '\n';
        return std::nullopt;
    }
    options.design = names[0];
    options.settings.path = names[1];
    return options;
}

}  // namespace

int RunSlice(std::span<const std::string> arguments, Streams streams) {
    const std::optional<SliceOptions> options = ReadSliceOptions(arguments, streams);
    if (!options)
        return kExitUsage;
    // Written as a negation so that NaN would be refused too, as it fails every comparison. A
    // thickness equal to the minimum passes.
    if (!(options->settings.thickness >= kMinSliceThickness)) {
        SliceResult refused;
        refused.status = SliceStatus::BadThickness;
        streams.err << "orvane-cli: slice: " << SliceProblemText(refused, "", Language::English)
                    << '\n';
        return kExitUsage;
    }
    CObjectList list;
    int dropped = 0;
    if (const int status = ReadDesignInto(options->design, list, dropped, streams);
        status != kExitOk)
        return status;
    const CCliGems gems;
    const std::string& out = options->settings.path;
    SliceResult result;
    {
        // The block ends the progress display before any message about the result is written to
        // the same stream.
        CTerminalProgress progress(streams.err, "orvane-cli: " + out, streams.errIsTerminal);
        result = SliceModel(list.First(), gems.Library(), options->settings, progress);
    }
    if (result.status != SliceStatus::Done) {
        streams.err << "orvane-cli: " << SliceProblemText(result, out, Language::English) << '\n';
        // A file that could not be written and a cancelled run have exit statuses of their own;
        // other failures share kExitNoEstimate.
        switch (result.status) {
            case SliceStatus::NotWritten:
                return kExitNotWritten;
            case SliceStatus::Cancelled:
                return kExitSliceShort;
            default:
                return kExitNoEstimate;
        }
    }
    // Reached only when slicing is done, so kExitDamaged here comes with a finished result, and a
    // failed run keeps its own status.
    if (ReportDroppedRecords(options->design, dropped, streams))
        return kExitDamaged;
    return kExitOk;
}

}  // namespace orvane::cli
