// The trim loops of a surface cut over its whole parameter square as one trimmed cell, with the
// surface's border kept or not as the cells of its grid keep it.
#include "exchange/trim_polygons.h"

#include <algorithm>
#include <cmath>

#include "geometry/bspline_surface.h"
#include "model/surface.h"

namespace orvane {
namespace {

const TrimPolygon kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// How close to the grid's corner the border is probed inside a cut corner cell: far inside the
// distance at which loop points snap onto a cell line.
constexpr double kBorderProbe = 1e-7;

// Whether the trimmed cells of s's own grid (the cells the Mesh view draws and the facet
// writers fill) keep the border of the surface; asked only when no loop reaches the border, so
// the grid's corner speaks for all of it. A grid larger than any of them cuts keeps the border,
// as the one cell does.
bool GridKeepsBorder(const CSurface& s, const std::vector<int>& finiteLoops, int rows, int cols) {
    const int uSteps = std::max(s.m_uSteps, 1), vSteps = std::max(s.m_vSteps, 1);
    const double gridPoints =
        (static_cast<double>(rows - 3) * uSteps + 1) * (static_cast<double>(cols - 3) * vSteps + 1);
    if (gridPoints > static_cast<double>(kMaxGridPoints))
        return true;
    std::vector<TrimPath> paths;
    for (const int k : finiteLoops) {
        const TrimLoop& loop = s.m_trimLoops[static_cast<size_t>(k)];
        paths.push_back(TrimPathFromPairs(loop.closed != 0, loop.uv));
    }
    const TrimCellMap grid = TrimCells(paths, (rows - 3) * uSteps + 1, (cols - 3) * vSteps + 1);
    if (grid.kinds.empty())
        return true;
    switch (grid.Kind(0, 0)) {
        case TrimCellKind::kWhole:
            return true;
        case TrimCellKind::kOutside:
            return false;
        case TrimCellKind::kCut:
            break;
    }
    return CoversPoint(grid.Polygons(0, 0), {kBorderProbe, kBorderProbe});
}

// The kept regions of the one cell's polygons.
void SetRegions(std::vector<TrimPolygon> polygons, WholeSurfaceTrim& trim) {
    if (IsWholeSquare(polygons))
        return;
    trim.regions = TrimRegions(polygons);
    trim.nothingKept = trim.regions.empty();
}

}  // namespace

WholeSurfaceTrim WholeSurfaceTrimRegions(const CSurface& s, int rows, int cols) {
    WholeSurfaceTrim trim;
    if (s.m_trimLoops.empty())
        return trim;
    const double uCells = static_cast<double>(rows - 3) * std::max(s.m_uSteps, 1);
    const double vCells = static_cast<double>(cols - 3) * std::max(s.m_vSteps, 1);
    std::vector<TrimPath> paths;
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
    const TrimCellMap cell = TrimCells(paths, 2, 2);
    for (const int path : cell.leftOutLoops)
        trim.leftOutLoops.push_back(indexOf[static_cast<size_t>(path)]);
    if (cell.kinds.empty())
        return trim;
    std::vector<TrimPolygon> polygons = cell.Polygons(0, 0);
    // No loop crosses the one cell: every loop is an island of it, and the rule for one cell
    // would keep the border and make every island a hole. The grid's cells decide instead, so
    // that a counter-clockwise loop crossing grid lines keeps its inside here as it does in the
    // Mesh view and the facet writers, and one inside a single grid cell stays a hole.
    const bool uncrossed = cell.Kind(0, 0) == TrimCellKind::kWhole ||
                           (!polygons.empty() && polygons.front() == kUnitSquare);
    if (!uncrossed) {
        SetRegions(std::move(polygons), trim);
        return trim;
    }
    if (!polygons.empty())
        polygons.erase(polygons.begin());  // the square the rule added
    if (polygons.empty())
        return trim;
    if (GridKeepsBorder(s, indexOf, rows, cols))
        polygons.insert(polygons.begin(), kUnitSquare);
    SetRegions(std::move(polygons), trim);
    return trim;
}

}  // namespace orvane
