// The kept regions of a trimmed cell's polygons: outer boundaries with their holes, and the
// triangles that fill them, for the writers that need boundaries or facets.
#pragma once

#include <array>
#include <vector>

#include "geometry/trim_cells.h"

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

using TrimTriangle = std::array<TrimPoint, 3>;

// Counter-clockwise triangles that together cover region exactly (holes joined to the outer
// boundary by bridges, then ears cut off). A self-touching or crossing boundary still gives
// triangles, without a guarantee of exact cover.
std::vector<TrimTriangle> RegionTriangles(const TrimRegion& region);

}  // namespace orvane
