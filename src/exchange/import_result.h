// What an import appended and what it could not take, for the prompt line of the window and the
// standard error of orvane-cli. The DXF and picture readers of the Import command return one.
#pragma once

#include <string>

namespace orvane {

struct ImportResult {
    // Objects appended to the list (curves and polygon meshes).
    int appended = 0;
    // Why nothing could be imported (an unreadable file, not a DXF drawing, a broken picture),
    // as one line for the user; empty when the file was read.
    std::string error;
    // What the file held that was not imported, as one line for the user, for example
    // "12 entities of 3 kinds were not imported: SPLINE, HATCH, TEXT"; empty when all was taken.
    std::string notImported;
    // Set when the file was read by another reader than the one asked for, because its bytes
    // are that format's: one sentence that says so, put first in the report.
    std::string readAs;
};

}  // namespace orvane
