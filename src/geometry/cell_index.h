// The cell of a grid that a coordinate falls in, taken without converting an out-of-range
// double to int (undefined behaviour): trim and grid coordinates come from files and edits, and
// may be huge, infinite or not a number.
#pragma once

#include <cmath>

namespace orvane {

// The index k of the cell k <= c < k + 1 among cells 0 .. cells - 1, or -1 when c lies outside
// them, is huge or is not a number.
inline int CellIndex(double c, int cells) {
    const double k = std::floor(c);
    return k >= 0 && k < cells ? static_cast<int>(k) : -1;
}

// The index of the cell holding c, taken on the nearest cell when c lies outside 0 .. cells - 1
// (not a number gives cell 0). Needs cells >= 1.
inline int NearestCellIndex(double c, int cells) {
    const double k = std::floor(c);
    if (!(k >= 0))
        return 0;
    return k < cells ? static_cast<int>(k) : cells - 1;
}

}  // namespace orvane
