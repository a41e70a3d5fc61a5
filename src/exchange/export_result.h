// What an export wrote and what it had to leave out, for the prompt line of the window and the
// standard error of orvane-cli. Every writer of the Export command returns one.
#pragma once

#include <string>

namespace orvane {

struct ExportResult {
    // True when the whole file was written and replaced the old one.
    bool written = false;
    // True when the progress token asked to stop: nothing was written, and a file that was
    // there keeps its old content.
    bool cancelled = false;
    // Why the file could not be written (the system's reason), when written is false.
    std::string error;
    // Facets, lines or entities left out because they held a NaN or infinite number.
    long skippedNonFinite = 0;
    // Objects the format has no form for, as one line for the user, for example
    // "3 objects have no IGES form: 2 blocks, 1 jewel"; empty when nothing was left out.
    std::string leftOut;
    // Closed surfaces the file has inside out, as one line (STL and DXF facets); empty when none.
    std::string facingInwards;
    // What the check before writing found of a print-ready export (its bodies and volume, and
    // thin walls as a warning); empty for the other formats.
    std::string check;
};

}  // namespace orvane
