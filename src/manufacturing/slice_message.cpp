// Formatting the slicing texts from the string tables.
#include "manufacturing/slice_message.h"

#include <cstdio>

#include "shell/resource_ids.h"

namespace orvane {

// Picks a table text by the run's status and fills in the path and details where the text takes
// them; an id with no text in the language gives an empty string.
std::string SliceProblemText(const SliceResult& result, const std::string& path,
                             Language language) {
    const auto text = [language](int id) {
        const char* found = FindResourceString(id, language);
        return found != nullptr ? found : "";
    };
    char buffer[1024];
    switch (result.status) {
        case SliceStatus::Done:
            return {};
        case SliceStatus::Cancelled:
            // The table text is itself the format, so each translation must take a string and then
            // a double, in that order.
            std::snprintf(buffer, sizeof buffer, text(kStrSliceInterrupted), path.c_str(),
                          static_cast<double>(result.endZ));
            return buffer;
        case SliceStatus::BadThickness:
            return text(kStrSliceBadThickness);
        case SliceStatus::TooLarge:
            return text(kStrSliceTooLarge);
        case SliceStatus::NotWritten:
            break;
    }
    std::snprintf(buffer, sizeof buffer, text(kStrSliceNotWritten), path.c_str(),
                  result.error.c_str());
    return buffer;
}

}  // namespace orvane
