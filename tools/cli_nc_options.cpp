// Reading orvane-cli nc's options.
#include "cli_nc_options.h"

#include <initializer_list>
#include <vector>

#include "cli_measure_options.h"

namespace orvane::cli {
namespace {

// Exactly count numbers separated by commas, or nothing.
std::optional<std::vector<float>> NumberList(const std::string& text, std::size_t count) {
    std::vector<float> values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma, comma is npos and the length comma - start exceeds the text, so
        // substr takes all that remains. "1,2" gives "1" from start 0 and "2" from start 2. A
        // trailing comma leaves start at the text's size, where substr gives an empty piece that
        // FloatOf refuses.
        const std::optional<float> value = FloatOf(text.substr(start, comma - start));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Too few and too many numbers are refused alike, so callers may index the result up to count
    // - 1 without a check.
    if (values.size() != count)
        return std::nullopt;
    return values;
}

// Puts value (one of the option's words or numbers) into settings; false when it is not one.
bool ApplyOption(const std::string& option, const std::string& value, NcSettings& s) {
    auto numbers = [&](std::size_t count) { return NumberList(value, count); };
    if (option == "--box") {
        const auto v = numbers(6);
        // The settings change only once the whole list has been read, so a bad number among the
        // six leaves both corners as they were. The fine and rough steps below follow the same
        // rule.
        if (v) {
            s.corner1 = {(*v)[0], (*v)[1], (*v)[2]};
            s.corner2 = {(*v)[3], (*v)[4], (*v)[5]};
        }
        return v.has_value();
    }
    if (option == "--fine") {
        const auto v = numbers(3);
        if (v) {
            s.fineX = (*v)[0];
            s.fineY = (*v)[1];
            s.fineZ = (*v)[2];
        }
        return v.has_value();
    }
    if (option == "--rough") {
        const auto v = numbers(2);
        if (v) {
            s.roughY = (*v)[0];
            s.roughZ = (*v)[1];
        }
        return v.has_value();
    }
    if (option == "--tool") {
        // The word is checked first, because the conditional below takes anything other than
        // "ball" as the flat tool. The passes are handled the same way.
        if (value != "ball" && value != "flat")
            return false;
        s.tool = value == "ball" ? NcToolShape::BallPoint : NcToolShape::FlatEnd;
        return true;
    }
    if (option == "--passes") {
        if (value != "all" && value != "rough" && value != "fine")
            return false;
        s.passes = value == "all"     ? NcPasses::Altogether
                   : value == "rough" ? NcPasses::Roughing
                                      : NcPasses::FineCut;
        return true;
    }
    // The options with lists or words have returned by now, and ReadNcOptions sends only names
    // that TakesValue knows, so the last arm stands for --scale. A name added to TakesValue
    // without a branch in this function would overwrite the scale.
    float* const single = option == "--diameter"   ? &s.toolDiameter
                          : option == "--offset"   ? &s.offsetRadius
                          : option == "--rounding" ? &s.rounding
                                                   : &s.scale;
    const std::optional<float> v = FloatOf(value);
    if (v)
        *single = *v;
    return v.has_value();
}

// This list has to stay in step with the branches of ApplyOption. A name that is absent here is
// refused as unexpected, even if ApplyOption could handle it.
bool TakesValue(const std::string& option) {
    for (const char* name : {"--box", "--fine", "--rough", "--tool", "--diameter", "--offset",
                             "--rounding", "--scale", "--passes"})
        if (option == name)
            return true;
    return false;
}

}  // namespace

std::optional<NcOptions> ReadNcOptions(std::span<const std::string> arguments, Streams streams) {
    NcOptions options;
    auto fail = [&](const std::string& why) {
        streams.err << "orvane-cli: " << why << "\nusage: orvane-cli " << kNcUsage << '\n';
        return std::nullopt;
    };
    std::vector<std::string> names;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        if (argument == "--negative") {
            options.settings.negative = true;
        } else if (TakesValue(argument)) {
            if (k + 1 == arguments.size())
                return fail(argument + " needs a value");
            // The increment happens inside the call, so in the message below arguments[k] is
            // already the value, while argument still refers to the option's name.
            if (!ApplyOption(argument, arguments[++k], options.settings))
                return fail(argument + " " + arguments[k] + ": not a valid value");
        } else if (argument.starts_with("--") || names.size() == 2) {
            // A third name is refused here, so names holds at most two entries. A lone "-" does
            // not start with two dashes and is taken as a name.
            return fail("unexpected argument '" + argument + "'");
        } else {
            names.push_back(argument);
        }
    }
    // With more than two ruled out by the loop, an empty list means that the design is missing and
    // a single name that the output is.
    if (names.size() != 2)
        return fail(names.empty() ? "no design named" : "no output file named");
    options.design = names[0];
    options.output = names[1];
    // The settings carry the output name too, besides options.output, so both must be set from the
    // same word.
    options.settings.fileName = names[1];
    return options;
}

}  // namespace orvane::cli
