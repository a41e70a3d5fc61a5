// Flat nets for the exchange writers' tests: rows x cols points (i, j, 0) in the z = 0 plane,
// row i at x = i and column j at y = j, with base points equal to the points. Each test then
// sets the ends, steps and loops its case needs.
#pragma once

#include <memory>

#include "model/surface.h"

namespace orvane::testing {

inline std::unique_ptr<CSurface> FlatNet(int rows, int cols) {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = rows;
    s->m_vCount = cols;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            s->m_points.push_back({float(i), float(j), 0});
    s->m_basePoints = s->m_points;
    return s;
}

}  // namespace orvane::testing
