// A layer's spans from the pixels' interval lists.
#include "manufacturing/slice_layers.h"

#include <algorithm>

#include "geometry/outline_builder.h"
#include "solids/scan_scene.h"

namespace orvane {

// Turns one scan line of the scene into X spans, one row per Y sample: the line is the layer, the
// column is the row and the depth is X, as SlicingView maps them.
void LayerSpans(CScanScene& scene, const SliceGrid& grid, int k,
                std::vector<std::vector<RowSpan>>& rows) {
    rows.resize(static_cast<std::size_t>(grid.ny));
    // Clearing before the early return below leaves an empty layer with grid.ny empty rows, not
    // the previous layer's spans.
    for (auto& row : rows)
        row.clear();
    if (scene.Empty() || !scene.BeginLine(k))
        return;
    const float far = static_cast<float>(grid.nx - 1);
    // The scene's column range is cut to the rows that exist, so the index stays below grid.ny.
    const int last = static_cast<int>(std::min<std::int64_t>(scene.LastColumn(), grid.ny - 1));
    for (int j = std::max(scene.FirstColumn(), 0); j <= last; ++j) {
        std::vector<RowSpan>& row = rows[static_cast<std::size_t>(j)];
        for (const ScanInterval& interval : scene.IntervalsAt(j)) {
            float lo = std::min(interval.entry.depth, interval.exit.depth);
            float hi = std::max(interval.entry.depth, interval.exit.depth);
            if (!(lo < static_cast<float>(grid.nx)))
                continue;  // wholly beyond the grid (or not a number)
            lo = std::max(lo, 0.0f);
            if (hi >= static_cast<float>(grid.nx))
                hi = far;
            row.push_back({lo, hi});
        }
        MergeRowSpans(row);
    }
}

}  // namespace orvane
