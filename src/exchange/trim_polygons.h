// The trim loops of a surface as kept regions of its whole parameter square, shared by the
// exports that write trimmed surfaces as patches with boundary curves (IGES, RIB).
#pragma once

#include <vector>

#include "geometry/trim_regions.h"

namespace orvane {

class CSurface;

struct WholeSurfaceTrim {
    // The kept regions in the unit square (u over the net's rows, v along them, each 0..1):
    // outer boundaries counter-clockwise, holes clockwise. Empty when the whole square is kept.
    std::vector<TrimRegion> regions;
    // True when the loops keep nothing of the surface.
    bool nothingKept = false;
    // Loops that bound nothing (an open loop ending inside the surface, too few points), by
    // their 0-based index in the surface's list.
    std::vector<int> leftOutLoops;
    // Loops with a NaN or infinite coordinate, left out as well.
    int nonFiniteLoops = 0;
};

// The trimmed cells of s with its whole surface as one cell: every trim point (u, v) is divided
// by ((rows - 3) * U steps) and ((cols - 3) * V steps), rows x cols being its extended net.
WholeSurfaceTrim WholeSurfaceTrimRegions(const CSurface& s, int rows, int cols);

}  // namespace orvane
