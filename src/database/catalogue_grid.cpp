// The grid's layout arithmetic.
#include "database/catalogue_grid.h"

#include <algorithm>

namespace orvane {

GridLayout LayOutGrid(int windowWidth, int windowHeight) {
    const int availableWidth = windowWidth - 20;
    const int availableHeight = windowHeight - 30;
    GridLayout layout;
    // A 640 x 480 window leaves 620 x 450, so 6 columns and 4 rows, placed at left 10, top 45.
    layout.columns = std::max(1, (availableWidth - kScrollBarWidth) / kCellSize);
    layout.rows = std::max(1, availableHeight / kCellSize);
    // Clamping at 0 keeps the margins when the forced single cell exceeds the available space.
    layout.left = 10 + std::max(0, (availableWidth - layout.Width()) / 2);
    layout.top = 20 + std::max(0, (availableHeight - layout.Height()) / 2);
    return layout;
}

ScrollRange ScrollRangeFor(const GridLayout& layout, int count) {
    // Rounds up: 13 entries in 5 columns take 3 rows. The division needs columns to be nonzero.
    const int totalRows = (std::max(0, count) + layout.columns - 1) / layout.columns;
    const int maximum = totalRows - layout.rows;
    if (maximum <= 0)
        return {};
    return {maximum, true};
}

std::optional<GridCell> CellAt(const GridLayout& layout, int x, int y) {
    // Negatives must be refused before dividing, since -1 / 100 truncates to cell 0.
    if (x < 0 || y < 0 || x >= layout.columns * kCellSize || y >= layout.Height())
        return std::nullopt;
    return GridCell{x / kCellSize, y / kCellSize};
}

}  // namespace orvane
