// The height map of an NC program: the model sampled on the grid's columns and rows by the
// geometry-only scan, heights relative to the top of the box (or to its bottom for a negative
// mould).
#pragma once

#include <cstddef>
#include <vector>

#include "geometry/matrix4f.h"
#include "manufacturing/nc_grid.h"

namespace orvane {

class CGemLibrary;
class CModelObject;
class CProgress;

struct HeightMap {
    int nx = 0;
    int ny = 0;
    std::vector<float> h;  // row by row: h[j * nx + i]
    float& At(int i, int j) { return h[static_cast<std::size_t>(j) * nx + i]; }
    float At(int i, int j) const { return h[static_cast<std::size_t>(j) * nx + i]; }
};

// Rows (e, 0, 0, 0), (0, s / fineY, 0, 0), (0, 0, s, 0), (f, -minY / fineY, -z0, 1): grid column
// and row become the renderer's pixel and line, depth the scaled height over z0.
Matrix4f NcGridView(const NcGrid& grid, const NcSettings& settings);

// Samples the solids from first on into a map of the grid's size. Reports (j + 1) / ny after
// each row j; false when progress asked to stop (the map is then incomplete and must not be
// used).
bool SampleHeightMap(const CModelObject* first, const CGemLibrary& gems, const NcGrid& grid,
                     const NcSettings& settings, CProgress& progress, HeightMap& map);

// The negative mould's map from the sampled one: h >= 0 becomes -h, the rest 0; then every
// cell off the border takes the least of the 3 x 3 cells round it.
void MakeNegativeMould(HeightMap& map);

}  // namespace orvane
