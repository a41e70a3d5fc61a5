// The RenderMan scene of a model: a fixed camera and three lights, the view as the world
// transform, and every surface (Boolean operands too) as a NuPatch with linear trim curves.
// Lines end in CR LF.
#pragma once

#include <string>

#include "exchange/export_result.h"
#include "geometry/matrix4f.h"

namespace orvane {

class CModelObject;
class CProgress;

// The whole scene of first's chain, seen through view (row-major, as the viewport holds it).
std::string RibText(const CModelObject* first, const Matrix4f& view);
// The scene streamed to path through a safe replacement. Patches holding a non-finite point
// are left out (their attribute block stays) and counted, as is a non-finite view, which is
// written as the identity; objects with no RIB form and trim loops that bound nothing are
// named in leftOut. Reports to progress before each object; when it asks to stop, nothing is
// written (the old file stays) and the result says cancelled. Without a token, nothing stops it.
ExportResult ExportRib(const CModelObject* first, const std::string& path, const Matrix4f& view,
                       CProgress& progress);
ExportResult ExportRib(const CModelObject* first, const std::string& path, const Matrix4f& view);

}  // namespace orvane
