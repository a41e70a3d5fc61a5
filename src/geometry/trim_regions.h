// The kept regions of a trimmed cell's polygons: outer boundaries with their holes, the
// triangles that fill them, and the placing of a cell's square on the cell in space.
#pragma once

#include <array>
#include <vector>

#include "geometry/trim_cells.h"
#include "geometry/vec3f.h"

namespace orvane {

// One connected kept region: its outer boundary counter-clockwise, its holes clockwise.
struct TrimRegion {
    TrimPolygon outer;
    std::vector<TrimPolygon> holes;
};

// The regions covered an odd number of times by polygons: a polygon inside an even number of
// others is an outer boundary, one inside an odd number a hole of the nearest polygon around it.
// A polygon that touches itself is first split at the points it repeats. Polygons with fewer
// than three points or no area are dropped.
std::vector<TrimRegion> TrimRegions(const std::vector<TrimPolygon>& polygons);

// True for a single polygon that keeps the whole unit square (as a loop along its border does).
bool IsWholeSquare(const std::vector<TrimPolygon>& polygons);

// True when p lies strictly inside an odd number of the polygons, that is in their kept part
// (the rule of a cut cell's polygons); a point on a polygon's edge counts as outside it.
bool CoversPoint(const std::vector<TrimPolygon>& polygons, TrimPoint p);

using TrimTriangle = std::array<TrimPoint, 3>;

// Counter-clockwise triangles that together cover region exactly (holes joined to the outer
// boundary by bridges, then ears cut off). A self-touching or crossing boundary still gives
// triangles, without a guarantee of exact cover.
std::vector<TrimTriangle> RegionTriangles(const TrimRegion& region);

// The corners of one grid cell in space: at (0, 0), (1, 0), (1, 1) and (0, 1) of its square,
// that is G[i][j], G[i+1][j], G[i+1][j+1], G[i][j+1].
using CellCorners = std::array<Vec3f, 4>;

// The point of a cell's square in space, on the corner triangle it lies in: (0, 0), (1, 0),
// (1, 1) for x >= y, else (0, 0), (1, 1), (0, 1). The surface writers facet cells on these
// triangles, so trimmed parts placed this way lie on the same faces.
Vec3f PlaceOnCell(const CellCorners& corners, TrimPoint p);

// A polygon's closed outline placed on the cell, with a point added wherever an edge crosses
// the diagonal between the corner triangles, so the outline stays on them.
std::vector<Vec3f> PlaceOutlineOnCell(const CellCorners& corners, const TrimPolygon& polygon);

}  // namespace orvane
