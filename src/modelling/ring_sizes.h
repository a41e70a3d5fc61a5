// Ring sizes: the standard sizes of the US, UK, EU and JP systems and the inner diameter of each,
// reading a typed size and naming the nearest size of a measured diameter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

enum class RingSizeSystem { kUs = 0, kUk = 1, kEu = 2, kJp = 3 };
inline constexpr int kRingSizeSystems = 4;

// The sizes a system offers: first to last in steps of step. A UK size is counted in letters
// from A = 0 (A½ = 0.5, Z = 25, Z+1 = 26 ...).
struct RingSizeRange {
    double first = 0;
    double last = 0;
    double step = 1;
};
RingSizeRange RingSizeRangeOf(RingSizeSystem system);

// The inner diameter in millimetres of size (counted as RingSizeRange counts it). Defined for
// every value; only the standard sizes (CheckRingSize) are offered to the user.
double RingInnerDiameter(RingSizeSystem system, double size);

enum class RingSizeProblem { kNone, kNotASize, kOutOfRange, kBetweenSizes };

// Whether size is one of the system's standard sizes: within its range (kOutOfRange, also for
// 0, negative and non-finite values) and on its steps (kBetweenSizes).
RingSizeProblem CheckRingSize(RingSizeSystem system, double size);

// The size typed as text: a number for US, EU and JP ("7", "7.25", "7 1/4"); for UK a letter with
// an optional half ("N", "n", "N½", "N 1/2", "N.5") or Z+n ("Z+2", "Z+2½"). Nothing when the
// text is not a size of that form; the value is not range-checked.
std::optional<double> ParseRingSize(RingSizeSystem system, std::string_view text);

// The size as the system writes it: "7", "7.25", "N½", "Z+2", "54.5" (UTF-8).
std::string RingSizeName(RingSizeSystem system, double size);

// The standard size whose inner diameter is nearest to diameter, or nothing when diameter lies
// more than half a step beyond the first or the last size.
std::optional<double> NearestRingSize(RingSizeSystem system, double diameter);

}  // namespace orvane
