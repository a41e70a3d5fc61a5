// The one triangulation of a surface's export grid that the solid writers share: two triangles
// per grid cell by the orientation rule, and for a surface with trim loops only its kept cells,
// cut cells as the triangles of their kept polygons.
#pragma once

#include <array>
#include <vector>

#include "geometry/bspline_surface.h"
#include "geometry/vec3f.h"

namespace orvane {

class CSurface;

struct SurfaceFacets {
    // The grid points, row after row, then the points made inside cut cells.
    std::vector<Vec3f> points;
    // Facets as 0-based indices into points, in writing order, each facing the surface's side.
    std::vector<std::array<int, 3>> triangles;
    // Trim loops that bound nothing and were left out (their indices in the surface's list).
    std::vector<int> leftOutLoops;
};

// The facets of s over grid, its export grid (rows by points per row, ExportSurfaceGrid), whose
// points move into the result. Cell
// (r, c) with corners G[r][c], G[r+1][c], G[r+1][c+1], G[r][c+1] gives (G[r][c], G[r+1][c],
// G[r+1][c+1]) and (G[r][c], G[r+1][c+1], G[r][c+1]), reversed when the orientation is negative.
// With trim loops, outside cells give nothing, and a cut cell's kept polygons are placed on its
// two corner triangles and split into triangles. An empty grid gives no facets.
SurfaceFacets SurfaceFacetsOf(const CSurface& s, PointGrid grid);

}  // namespace orvane
