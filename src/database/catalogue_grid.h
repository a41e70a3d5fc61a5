// The browser's grid of 100 x 100 thumbnails laid out from the dialog's window size, and its
// vertical scroll range.
#pragma once

#include <optional>

namespace orvane {

inline constexpr int kCellSize = 100;
inline constexpr int kScrollBarWidth = 20;

// Where the grid window lies in the dialog and what it shows. The available area is the window
// less 10 pixels at the left, right and bottom and 20 at the top; the grid window (columns *
// 100 + the scroll bar wide, rows * 100 high) is centred in it. At least one column and one row,
// so a window too small for a cell still shows one (clipped by the dialog).
struct GridLayout {
    int columns = 1;
    int rows = 1;   // visible rows
    int left = 10;  // the grid window's top-left corner in the dialog
    int top = 20;
    int Width() const { return columns * kCellSize + kScrollBarWidth; }
    int Height() const { return rows * kCellSize; }
};

GridLayout LayOutGrid(int windowWidth, int windowHeight);

// The scroll bar's range 0 .. maximum for count entries: maximum = ceil(count / columns) -
// rows; disabled when that is 0 or less.
struct ScrollRange {
    int maximum = 0;
    bool enabled = false;
};

ScrollRange ScrollRangeFor(const GridLayout& layout, int count);

// The cell under (x, y), in the grid window's pixels: its column and visible row; nothing over
// the scroll bar or outside the cells.
struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

std::optional<GridCell> CellAt(const GridLayout& layout, int x, int y);

}  // namespace orvane
