// The trim loops of a surface as boundary polygons of its whole parameter square, shared by the
// exports that write trimmed surfaces as patches with boundary curves.
#pragma once

#include <optional>
#include <vector>

namespace orvane {

class CSurface;

// One boundary polygon of the unit parameter square: s0, t0, s1, t1, ... (not closed).
using TrimPolygon = std::vector<float>;

// The trim loops of s as boundary polygons of its whole parameter square (u over the net's
// rows, v along them, each 0..1); the square itself comes first when its edge is kept. Empty
// when s has no trim loops; nullopt when a loop runs across the square's edge, which is not
// cut yet, so the surface is written whole.
std::optional<std::vector<TrimPolygon>> WholeSurfaceTrimPolygons(const CSurface& s, int rows,
                                                                 int cols);

}  // namespace orvane
