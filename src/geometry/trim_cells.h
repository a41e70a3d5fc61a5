// Trimmed cells: the trim loops of a surface cut over the cells of its evaluated grid, giving for
// every cell whether it is left out, kept whole, or kept as polygons of its unit square.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orvane {

// A point of a cell's unit square (x across grid rows, y along them), or of a trim loop.
struct TrimPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(TrimPoint a, TrimPoint b) = default;
};

// One polygon, not closed by a repeated first point.
using TrimPolygon = std::vector<TrimPoint>;

// A trim loop in grid units: u counts grid rows, v points along a row, one unit per cell.
struct TrimPath {
    bool closed = false;
    std::vector<TrimPoint> points;
};

// The path of interleaved u0, v0, u1, v1, ... with every u divided by uDivisor and every v by
// vDivisor (both positive).
TrimPath TrimPathFromPairs(bool closed, std::span<const float> uv, double uDivisor = 1,
                           double vDivisor = 1);

enum class TrimCellKind : std::uint8_t { kOutside, kWhole, kCut };

// The polygons of one cut cell; the kept part is what an odd number of them cover (an island
// inside a kept polygon is a hole, one outside every polygon is a patch of its own).
struct TrimCutCell {
    int cell = 0;  // i * cellCols + j
    std::vector<TrimPolygon> polygons;
};

struct TrimCellMap {
    int cellRows = 0;                 // cells across u: grid rows - 1
    int cellCols = 0;                 // cells along v: points per row - 1
    std::vector<TrimCellKind> kinds;  // cell (i, j) at i * cellCols + j
    std::vector<TrimCutCell> cuts;    // the cut cells, in increasing cell index
    std::vector<int> leftOutLoops;    // indices of loops that bound nothing and were skipped

    TrimCellKind Kind(int i, int j) const {
        return kinds[static_cast<size_t>(i) * static_cast<size_t>(cellCols) + j];
    }
    // The polygons of cell (i, j); empty unless it is cut.
    const std::vector<TrimPolygon>& Polygons(int i, int j) const;
};

// Cuts the cells of a grid of rows x cols points by loops; cell (i, j) covers
// i <= u <= i + 1, j <= v <= j + 1. The kept region lies to the left of each loop's direction of
// travel. Coordinates within 0.00001 of a cell line lie on it. A closed loop strictly inside one
// cell is an island of that cell; an open loop must start and end on or beyond the grid's
// border: one with an end strictly inside it, a closed loop whose points all lie on one line
// (it encloses nothing), a loop with too few points or a non-finite coordinate is left out and
// listed. Uncrossed cells are whole or outside by the state carried
// along each line of constant v from the crossed cells; with no crossing at all, every cell is
// whole. Needs rows >= 2 and cols >= 2 for any cell; fewer give an empty map.
TrimCellMap TrimCells(std::span<const TrimPath> loops, int rows, int cols);

// Signed area of a polygon: positive when it runs counter-clockwise in (x, y).
double SignedArea(const TrimPolygon& polygon);

}  // namespace orvane
