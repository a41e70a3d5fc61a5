// How many threads a pass of lines uses.
#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// The thread count a value of ORVANE_THREADS asks for: a whole number above 0; nothing for
// an empty value, 0, or text that is not such a number (every core is used then).
std::optional<int> ParseThreadCount(std::string_view text);

// The threads of a pass: requested when it is above 0, else ORVANE_THREADS read now, else
// every core; never more than lines (at least 1).
int PassThreadCount(int requested, int lines);

}  // namespace orvane
