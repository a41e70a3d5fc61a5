// SliceOutline: a closed ring of points on a sampling grid, the cross-section boundaries of
// slicing and the traced shapes of a bitmap import. The last point joins back to the first.
#pragma once

#include <vector>

namespace orvane {

struct OutlinePoint {
    float x = 0.0f;  // along a row (continuous)
    float y = 0.0f;  // the row number
};

struct SliceOutline {
    std::vector<OutlinePoint> points;
};

// One row's inside spans: [start, end) pairs along x, sorted and apart from each other.
struct RowSpan {
    float start = 0.0f;
    float end = 0.0f;
};

}  // namespace orvane
