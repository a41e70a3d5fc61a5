// The IGES file of a model's surfaces (Boolean operands too): B-spline surfaces with unit
// weights, trimmed surfaces bounded by linear curves on them, in 80-column records. No
// placement is applied. Lines end in CR LF.
#pragma once

#include <string>

#include "exchange/export_result.h"

namespace orvane {

class CModelObject;
class CProgress;

// The whole file as text, for tests and small models.
std::string IgesText(const CModelObject* first);
// The file streamed to path through a safe replacement. Surfaces holding a non-finite
// coordinate, or one too large for the fixed columns, are left out and counted; objects with no
// IGES form and trim loops that bound nothing are named in leftOut. Reports to progress per
// object of each of its two passes; when it asks to stop, nothing is written (the old file
// stays) and the result says cancelled. Without a token, nothing stops it.
ExportResult ExportIges(const CModelObject* first, const std::string& path, CProgress& progress);
ExportResult ExportIges(const CModelObject* first, const std::string& path);

}  // namespace orvane
