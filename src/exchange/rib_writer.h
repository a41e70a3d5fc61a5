// The RenderMan scene of a model: a fixed camera and three lights, the view as the world
// transform, and every surface (Boolean operands too) as a NuPatch with linear trim curves.
// Lines end in CR LF.
#pragma once

#include <string>

#include "geometry/matrix4f.h"

namespace orvane {

class CModelObject;

// The whole scene of first's chain, seen through view (row-major, as the viewport holds it).
std::string RibText(const CModelObject* first, const Matrix4f& view);
// RibText written to path through a safe replacement; false when it cannot be written.
bool ExportRib(const CModelObject* first, const std::string& path, const Matrix4f& view);

}  // namespace orvane
