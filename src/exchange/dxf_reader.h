// DXF import: LINE, 3DLINE, CIRCLE, ARC and POLYLINE entities become curves; every other
// entity, section and group is skipped.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

class CObjectList;

// Appends one curve per usable entity of the DXF text to list and returns how many. Any bytes
// are safe: a truncated or damaged file imports what precedes the damage.
int ImportDxfText(std::string_view text, CObjectList& list);
// ImportDxfText of the file at path; 0 when it cannot be read.
int ImportDxf(const std::string& path, CObjectList& list);

}  // namespace orvane
