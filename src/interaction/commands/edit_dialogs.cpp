// Parsing of the Divide dialogs' typed division number.
#include "interaction/commands/edit_dialogs.h"

#include <charconv>

#include "shell/prompt.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {

// Turns typed division text into a number within the allowed range, or nothing. Parsing itself is
// silent; the second function wraps it and adds the complaint.
std::optional<int> ParseDivisionNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Parsing must use up the whole trimmed text: " 12 " gives 12, but "4x" stops at the x and is
    // refused, as are "0" and a number too large for int.
    if (error != std::errc() || stop != end || value < 1 || value > kMaxDivisionNumber)
        return std::nullopt;
    return value;
}

std::optional<int> DivisionNumberOrComplain(const std::string& text) {
    const std::optional<int> number = ParseDivisionNumber(text);
    if (!number)
        Complain(LoadResourceString(kStrBadDivision));
    return number;
}

}  // namespace orvane
