// The IGES file of a model's surfaces (Boolean operands too): B-spline surfaces with unit
// weights, trimmed surfaces bounded by linear curves on them, in 80-column records. No
// placement is applied. Lines end in CR LF.
#pragma once

#include <string>

namespace orvane {

class CModelObject;

std::string IgesText(const CModelObject* first);
// IgesText written to path through a safe replacement; false when it cannot be written.
bool ExportIges(const CModelObject* first, const std::string& path);

}  // namespace orvane
