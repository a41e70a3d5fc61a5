// DXF import: LINE, 3DLINE, CIRCLE, ARC, POLYLINE and LWPOLYLINE become curves; polyface and
// polygon-mesh POLYLINEs and each layer's 3DFACEs become polygon meshes. Entities of the
// ENTITIES section (or of a file without sections) are read; other sections are skipped.
#pragma once

#include <string>
#include <string_view>

#include "exchange/import_result.h"

namespace orvane {

class CObjectList;
class CProgress;

// Reads the DXF text and appends its curves and meshes to list in file order. Entities of
// other types and broken entities are counted and named in notImported. A text that cannot be
// DXF (binary DXF, a line longer than kMaxDxfLine, a group code that is not a number) appends
// nothing and says why in error. Any bytes are safe; the end of the text ends the drawing.
// Reports to progress per entity (the share of the text read); when it asks to stop, nothing
// is appended and the result says cancelled. Without a token, nothing stops it.
ImportResult ImportDxfText(std::string_view text, CObjectList& list, CProgress& progress);
ImportResult ImportDxfText(std::string_view text, CObjectList& list);
// ImportDxfText of the file at path; an error naming the file when it cannot be read.
ImportResult ImportDxf(const std::string& path, CObjectList& list, CProgress& progress);
ImportResult ImportDxf(const std::string& path, CObjectList& list);

}  // namespace orvane
