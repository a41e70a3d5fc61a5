// The RenderMan scene of a model: a fixed camera and three lights, the view as the world
// transform, and every surface (Boolean operands too) as a NuPatch with linear trim curves.
// Lines end in CR LF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/matrix4f.h"

namespace orvane {

class CModelObject;
class CSurface;

// One boundary polygon of the unit parameter square: s0, t0, s1, t1, ... (not closed).
using TrimPolygon = std::vector<float>;

// The trim loops of s as boundary polygons of its whole parameter square (u over the net's
// rows, v along them, each 0..1); the square itself comes first when its edge is kept. Empty
// when s has no trim loops; nullopt when a loop runs across the square's edge, which is not
// cut yet, so the surface is written whole.
std::optional<std::vector<TrimPolygon>> WholeSurfaceTrimPolygons(const CSurface& s, int rows,
                                                                 int cols);

// The whole scene of first's chain, seen through view (row-major, as the viewport holds it).
std::string RibText(const CModelObject* first, const Matrix4f& view);
// RibText written to path through a safe replacement; false when it cannot be written.
bool ExportRib(const CModelObject* first, const std::string& path, const Matrix4f& view);

}  // namespace orvane
