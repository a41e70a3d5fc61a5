// The ring size systems. Sources of the diameters:
// - EU: ISO 8653, the size is the inner circumference in millimetres (EU 54: 17.19 mm).
// - US: the US and Canadian scale, 11.63 mm + 0.8128 mm (0.032 in) per size (US 7: 17.32 mm).
// - UK: the British letter scale (BS 6820) as the conversion chart of the Wikipedia article
//   "Ring size" lists it: A has an inner circumference of 37.8 mm and every letter adds
//   1.25 mm, half letters 0.625 mm; Z+1, Z+2 ... go on in the same steps (N½: 17.40 mm across).
// - JP: the Japanese scale as published charts give it (Edgar Lowen's "Ring Size Reference"):
//   size 1 is 13 mm across and every size adds one third of a millimetre (JP 14: 17.33 mm).
#include "modelling/ring_sizes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace orvane {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kUkFirstCircumference = 37.8;
constexpr double kUkLetterStep = 1.25;
constexpr int kUkLetters = 26;
constexpr std::string_view kHalf = "\xC2\xBD";  // ½

// size's offset from the system's first size in steps.
double StepsFromFirst(const RingSizeRange& range, double size) {
    return (size - range.first) / range.step;
}

void TrimBlanks(std::string_view& text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
}

// A trailing fraction: "½", "1/2", "¼", "1/4", "¾", "3/4" (after optional blanks); 0 for none,
// -1 when the rest is not one of them.
double FractionOf(std::string_view rest) {
    TrimBlanks(rest);
    if (rest.empty())
        return 0;
    if (rest == kHalf || rest == "1/2")
        return 0.5;
    if (rest == "\xC2\xBC" || rest == "1/4")
        return 0.25;
    if (rest == "\xC2\xBE" || rest == "3/4")
        return 0.75;
    return -1;
}

// A number with an optional fraction after it: "7", "7.25", "7 1/4", "7½".
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    const std::string_view rest(end, static_cast<size_t>(text.data() + text.size() - end));
    const double fraction = FractionOf(rest);
    if (fraction < 0 || (fraction > 0 && value != std::floor(value)))
        return std::nullopt;
    return value < 0 ? value - fraction : value + fraction;
}

// "N", "N½", "N 1/2", "N.5", "Z+2", "Z+2½": letters from A = 0.
std::optional<double> ParseUkSize(std::string_view text) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (letter < 'A' || letter > 'Z')
        return std::nullopt;
    double size = letter - 'A';
    text.remove_prefix(1);
    if (letter == 'Z' && !text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        int extra = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), extra);
        if (error != std::errc() || extra < 1)
            return std::nullopt;
        size += extra;
        text.remove_prefix(static_cast<size_t>(end - text.data()));
    }
    if (text == ".5")
        return size + 0.5;
    const double fraction = FractionOf(text);
    if (fraction != 0 && fraction != 0.5)
        return std::nullopt;
    return size + fraction;
}

std::string NumberName(double size) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", size);
    return text;
}

std::string UkName(double size) {
    const int whole = static_cast<int>(std::floor(size));
    std::string name;
    if (whole < kUkLetters)
        name = std::string(1, static_cast<char>('A' + whole));
    else
        name = "Z+" + std::to_string(whole - (kUkLetters - 1));
    if (size - whole >= 0.25)
        name += kHalf;
    return name;
}

// The size (in the system's own count) whose inner diameter is diameter.
double SizeOfDiameter(RingSizeSystem system, double diameter) {
    switch (system) {
        case RingSizeSystem::kUs:
            return (diameter - 11.63) / 0.8128;
        case RingSizeSystem::kUk:
            return (diameter * kPi - kUkFirstCircumference) / kUkLetterStep;
        case RingSizeSystem::kEu:
            return diameter * kPi;
        case RingSizeSystem::kJp:
            return (diameter - 13.0) * 3.0 + 1.0;
    }
    return 0;
}

}  // namespace

RingSizeRange RingSizeRangeOf(RingSizeSystem system) {
    switch (system) {
        case RingSizeSystem::kUs:
            return {1, 16, 0.25};
        case RingSizeSystem::kUk:
            return {0, 29, 0.5};  // A to Z+4
        case RingSizeSystem::kEu:
            return {40, 76, 0.5};
        case RingSizeSystem::kJp:
            return {1, 30, 1};
    }
    return {};
}

double RingInnerDiameter(RingSizeSystem system, double size) {
    switch (system) {
        case RingSizeSystem::kUs:
            return 11.63 + 0.8128 * size;
        case RingSizeSystem::kUk:
            return (kUkFirstCircumference + kUkLetterStep * size) / kPi;
        case RingSizeSystem::kEu:
            return size / kPi;
        case RingSizeSystem::kJp:
            return 13.0 + (size - 1.0) / 3.0;
    }
    return 0;
}

RingSizeProblem CheckRingSize(RingSizeSystem system, double size) {
    const RingSizeRange range = RingSizeRangeOf(system);
    constexpr double kSlack = 1e-9;
    if (!std::isfinite(size) || size < range.first - kSlack || size > range.last + kSlack)
        return RingSizeProblem::kOutOfRange;
    const double steps = StepsFromFirst(range, size);
    if (std::fabs(steps - std::round(steps)) > 1e-6)
        return RingSizeProblem::kBetweenSizes;
    return RingSizeProblem::kNone;
}

std::optional<double> ParseRingSize(RingSizeSystem system, std::string_view text) {
    TrimBlanks(text);
    if (text.empty())
        return std::nullopt;
    if (system == RingSizeSystem::kUk)
        return ParseUkSize(text);
    return ParseNumber(text);
}

std::string RingSizeName(RingSizeSystem system, double size) {
    return system == RingSizeSystem::kUk ? UkName(size) : NumberName(size);
}

std::optional<double> NearestRingSize(RingSizeSystem system, double diameter) {
    if (!std::isfinite(diameter))
        return std::nullopt;
    const RingSizeRange range = RingSizeRangeOf(system);
    const double steps = StepsFromFirst(range, SizeOfDiameter(system, diameter));
    const double last = StepsFromFirst(range, range.last);
    if (steps < -0.5 || steps > last + 0.5)
        return std::nullopt;
    const double nearest = std::clamp(std::round(steps), 0.0, last);
    return range.first + nearest * range.step;
}

}  // namespace orvane
