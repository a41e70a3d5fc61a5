// The trim loops of a surface cut over its whole parameter square as one trimmed cell.
#include "exchange/trim_polygons.h"

#include <algorithm>
#include <cmath>

#include "model/surface.h"

namespace orvane {

WholeSurfaceTrim WholeSurfaceTrimRegions(const CSurface& s, int rows, int cols) {
    WholeSurfaceTrim trim;
    if (s.m_trimLoops.empty())
        return trim;
    // A net of 7 rows with 4 steps has (7 - 3) * 4 = 16 cells, so a trim u of 8 lands at 0.5.
    // Steps below 1 count as 1.
    const double uCells = static_cast<double>(rows - 3) * std::max(s.m_uSteps, 1);
    const double vCells = static_cast<double>(cols - 3) * std::max(s.m_vSteps, 1);
    std::vector<TrimPath> paths;
    // Needed because skipped loops shift the positions: if loop 1 of three is not finite, path 1
    // is loop 2.
    std::vector<int> indexOf;  // the surface's loop index of every path
    for (size_t k = 0; k < s.m_trimLoops.size(); ++k) {
        const TrimLoop& loop = s.m_trimLoops[k];
        if (!std::all_of(loop.uv.begin(), loop.uv.end(),
                         [](float c) { return std::isfinite(c); })) {
            ++trim.nonFiniteLoops;
            continue;
        }
        paths.push_back(TrimPathFromPairs(loop.closed != 0, loop.uv, uCells, vCells));
        indexOf.push_back(static_cast<int>(k));
    }
    // Two by two grid points enclose a single cell, (0, 0), which stands for the whole surface.
    const TrimCellMap cell = TrimCells(paths, 2, 2);
    for (const int path : cell.leftOutLoops)
        trim.leftOutLoops.push_back(indexOf[static_cast<size_t>(path)]);
    if (cell.kinds.empty() || cell.Kind(0, 0) == TrimCellKind::kWhole)
        return trim;
    const std::vector<TrimPolygon>& polygons = cell.Polygons(0, 0);
    if (IsWholeSquare(polygons))
        return trim;
    trim.regions = TrimRegions(polygons);
    // Empty regions alone are ambiguous; this flag tells a surface trimmed away completely from
    // the untrimmed returns above.
    trim.nothingKept = trim.regions.empty();
    return trim;
}

}  // namespace orvane
