// Maxima over the height map that bound the tool offset's terms: the highest height of blocks
// of each row's cells and of windows along rows and columns; and the rows spread over threads.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "manufacturing/nc_height_map.h"

namespace orvane {

// Calls rowWork(j) for every row 0 <= j < rows, on threads taking bands of rows in turn;
// threads <= 1 (or few rows) runs them in order on the calling thread. An exception a row
// throws is thrown here once every thread has stopped.
void ForEveryRow(int rows, int threads, const std::function<void(int)>& rowWork);

// The highest of each row's cells side * b .. side * b + side - 1 (cut to the row), block b.
struct RowBlockMaxima {
    int side = 1;
    int blocks = 0;  // per row
    std::vector<float> max;
    const float* Row(int y) const { return max.data() + static_cast<std::size_t>(y) * blocks; }
};

// Blocks of side cells (side > 0) over map's rows.
RowBlockMaxima BlockMaxima(const HeightMap& map, int side, int threads);

// out[t] = the highest of values[t - side + 1 .. t] cut to 0 .. n - 1, for 0 <= t < n + side - 1
// (n > 0, side > 0).
std::vector<float> TrailingMaxima(const float* values, int n, int side);

// The highest height within half columns of every cell, along its row (cut to the grid).
HeightMap AlongRowMaxima(const HeightMap& map, int half, int threads);
// The highest height within half rows of every cell, along its column (cut to the grid).
HeightMap AlongColumnMaxima(const HeightMap& map, int half, int threads);

}  // namespace orvane
