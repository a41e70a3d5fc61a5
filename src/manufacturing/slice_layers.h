// The one place slicing meets the scan-line engine: the inside spans of one layer.
#pragma once

#include <vector>

#include "geometry/slice_outline.h"
#include "manufacturing/slice_settings.h"

namespace orvane {

class CScanScene;

// Brings scene to layer k and fills rows (grid.ny rows, one per Y sample) with the spans where
// the solid is inside along X, clipped to the grid and merged where solids touch or overlap.
void LayerSpans(CScanScene& scene, const SliceGrid& grid, int k,
                std::vector<std::vector<RowSpan>>& rows);

}  // namespace orvane
