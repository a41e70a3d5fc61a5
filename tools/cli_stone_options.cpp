// Reading orvane-cli place-stones's options.
#include "cli_stone_options.h"

#include <cctype>
#include <charconv>

#include "cli_measure_options.h"
#include "interaction/commands/jewel_dialogs.h"

namespace orvane::cli {
namespace {

// "X,Y,Z" as three finite numbers, or nothing.
std::optional<Vec3f> PointOf(const std::string& text) {
    Vec3f p;
    std::size_t start = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t comma = text.find(',', start);
        // A comma must follow the first two numbers and must not follow the third: "1,2" fails on
        // the second axis and "1,2,3,4" on the third.
        if ((axis < 2) != (comma != std::string::npos))
            return std::nullopt;
        // On the last axis comma is npos, so the length is larger than what is left and substr
        // returns the rest of the text.
        const std::optional<float> value = FloatOf(text.substr(start, comma - start));
        if (!value)
            return std::nullopt;
        p[axis] = *value;
        start = comma + 1;
    }
    return p;
}

// Takes a whole number and nothing after it: "3.0" stops at the point and is refused, as is a
// value too large for int. A minus sign is accepted, a plus sign is not.
std::optional<int> WholeOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The gem index of a cut named as the Jewel dialog's buttons are, in any letter case.
std::optional<int> CutOf(const std::string& name) {
    for (const JewelCut& cut : kJewelCuts) {
        if (Lower(name) == Lower(cut.english))
            return cut.gemIndex;
    }
    return std::nullopt;
}

// Puts value into options; false when it is not one the option takes.
bool ApplyValue(const std::string& option, const std::string& value, StoneOptions& o) {
    SettingOptions& hold = o.setting.options;
    if (option == "--at" || option == "--facing") {
        // The field is overwritten even when the text is no point; that does no harm because the
        // caller gives up on false.
        const std::optional<Vec3f> p = PointOf(value);
        (option == "--at" ? o.at : o.facing) = p;
        return p.has_value();
    }
    if (option == "--along" || option == "--count" || option == "--prongs") {
        const std::optional<int> n = WholeOf(value);
        if (n)
            *(option == "--along"   ? &o.along
              : option == "--count" ? &o.pave.count
                                    : &hold.prongs) = *n;
        return n.has_value();
    }
    if (option == "--cut") {
        const std::optional<int> gem = CutOf(value);
        if (gem)
            o.setting.gemIndex = *gem;
        return gem.has_value();
    }
    if (option == "--sizes") {
        // Without a comma, low is read from the whole text and high stays empty, so a single
        // number is refused. The two sizes are stored together or not at all.
        const std::size_t comma = value.find(',');
        const std::optional<float> low = FloatOf(value.substr(0, comma));
        const std::optional<float> high =
            comma == std::string::npos ? std::nullopt : FloatOf(value.substr(comma + 1));
        if (low && high) {
            o.pave.minSize = *low;
            o.pave.maxSize = *high;
        }
        return low && high;
    }
    const std::optional<float> number = FloatOf(value);
    // An option name not known here leaves target null and returns false, so unknown options are
    // caught by this last step. The value passes through a float before it is stored as a double.
    double* const target = option == "--size"             ? &o.setting.size
                           : option == "--depth"          ? &o.setting.depth
                           : option == "--clearance"      ? &hold.clearance
                           : option == "--gap"            ? &o.pave.gap
                           : option == "--prong-diameter" ? &hold.prongDiameter
                                                          : nullptr;
    if (number && target)
        *target = *number;
    return number && target;
}

}  // namespace

std::optional<StoneOptions> ReadStoneOptions(std::span<const std::string> arguments,
                                             Streams streams) {
    StoneOptions options;
    std::vector<std::string> positional;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& a = arguments[k];
        if (a == "--seat" || a == "--tapered") {
            (a == "--seat" ? options.setting.options.seat : options.setting.options.tapered) = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        // The value is taken by position and not tested for dashes, so "--at -1,0,2" works. The
        // bounds test has to come first, as it guards arguments[k + 1].
        if (k + 1 >= arguments.size() || !ApplyValue(a, arguments[k + 1], options)) {
            streams.err << "orvane-cli: place-stones: bad or missing value for " << a
                        << "\nusage: orvane-cli " << kPlaceStonesUsage << '\n';
            return std::nullopt;
        }
        ++k;
    }
    // Exactly one of --at and --along must be given: both or neither makes the two sides equal. An
    // --along of 0 or less counts as not given.
    if (positional.size() != 2 || options.at.has_value() == (options.along > 0)) {
        streams.err << "usage: orvane-cli " << kPlaceStonesUsage << '\n';
        return std::nullopt;
    }
    options.design = positional[0];
    options.output = positional[1];
    // Copied after the loop, so --depth reaches the pavé wherever it stood among the arguments.
    options.pave.depth = options.setting.depth;
    return options;
}

}  // namespace orvane::cli
