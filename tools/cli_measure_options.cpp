// Reading the measuring commands' options and their design.
#include "cli_measure_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/object_list.h"

namespace orvane::cli {

// Reads what the measuring commands are given: first the words, then the design they name.
// ReadMeasureInput runs ReadMeasureOptions, which passes each numeric value through FloatOf, and
// loads the design only when the options were accepted. The count of dropped records stays in the
// MeasureInput, so that a command can call ReportDroppedRecords later and choose its exit status
// by the answer.
std::optional<float> FloatOf(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    // strtod sets errno on a range error but does not clear it on success, so an ERANGE left by an
    // earlier call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // "2.5x" fails the end test, "1e999" sets ERANGE and "inf" fails isfinite. The limit of 3.0e38
    // lies just below the largest float, about 3.4e38, so the cast below stays in range.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value) ||
        std::fabs(value) > 3.0e38)
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<MeasureOptions> ReadMeasureOptions(std::span<const std::string> arguments,
                                                 MeasureOptionSet accepted, const char* usage,
                                                 Streams streams) {
    MeasureOptions options;
    auto fail = [&](const std::string& why) {
        streams.err << "orvane-cli: " << why << "\nusage: orvane-cli " << usage << '\n';
        return std::nullopt;
    };
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        const bool resolution = argument == "--resolution";
        // An option that the command does not accept skips its branch and reaches the "--" test
        // further down, where it is refused as unexpected.
        if (resolution || (accepted.density && argument == "--density")) {
            if (k + 1 == arguments.size())
                return fail(argument + " needs a number");
            const std::optional<float> value = FloatOf(arguments[++k]);
            if (!value)
                return fail(argument + " " + arguments[k] + ": not a number");
            // The two limits differ at zero: a resolution of 0 is refused, a density of 0 is
            // accepted.
            if (resolution && !(*value > 0.0f))
                return fail("--resolution " + arguments[k] + ": the resolution must be above 0");
            if (!resolution && *value < 0.0f)
                return fail("--density " + arguments[k] + ": the density must not be below 0");
            (resolution ? options.settings.resolution : options.settings.density) = *value;
        } else if (accepted.json && argument == "--json") {
            options.json = true;
        } else if (argument.starts_with("--") || !options.design.empty()) {
            return fail("unexpected argument '" + argument + "'");
        } else {
            options.design = argument;
        }
    }
    // The empty string marks that no design was named yet, so an empty argument ends here too.
    if (options.design.empty())
        return fail("no design named");
    return options;
}

int ReadMeasureInput(std::span<const std::string> arguments, MeasureOptionSet accepted,
                     const char* usage, Streams streams, MeasureInput& input) {
    std::optional<MeasureOptions> options = ReadMeasureOptions(arguments, accepted, usage, streams);
    // ReadMeasureOptions has already written the reason and the usage line, so only the status is
    // left to return.
    if (!options)
        return kExitUsage;
    input.options = std::move(*options);
    return ReadDesignInto(input.options.design, input.list, input.droppedRecords, streams);
}

bool ReportDroppedRecords(const MeasureInput& input, Streams streams) {
    return ReportDroppedRecords(input.options.design, input.droppedRecords, streams);
}

}  // namespace orvane::cli
