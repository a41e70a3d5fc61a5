#include "exchange/trim_polygons.h"

#include <algorithm>

#include "model/surface.h"

namespace orvane {
namespace {

// Coordinates this close to the square's edge count as lying on it.
constexpr float kOnEdge = 0.00001f;

bool StrictlyInside(float s, float t) {
    return s > kOnEdge && s < 1.0f - kOnEdge && t > kOnEdge && t < 1.0f - kOnEdge;
}

}  // namespace

std::optional<std::vector<TrimPolygon>> WholeSurfaceTrimPolygons(const CSurface& s, int rows,
                                                                 int cols) {
    std::vector<TrimPolygon> polygons;
    if (s.m_trimLoops.empty())
        return polygons;
    const double uCells = static_cast<double>(rows - 3) * std::max(s.m_uSteps, 1);
    const double vCells = static_cast<double>(cols - 3) * std::max(s.m_vSteps, 1);
    std::vector<TrimPolygon> islands;
    for (const TrimLoop& loop : s.m_trimLoops) {
        const int n = loop.PointCount();
        if (n == 0)
            continue;
        TrimPolygon scaled(2 * static_cast<size_t>(n));
        bool inside = true;
        for (int k = 0; k < n; ++k) {
            const size_t at = 2 * static_cast<size_t>(k);
            scaled[at] = static_cast<float>(loop.uv[at] / uCells);
            scaled[at + 1] = static_cast<float>(loop.uv[at + 1] / vCells);
            inside = inside && StrictlyInside(scaled[at], scaled[at + 1]);
        }
        if (loop.closed == 0) {
            // An open loop that starts and ends inside cuts nothing off.
            if (StrictlyInside(scaled[0], scaled[1]) &&
                StrictlyInside(scaled[scaled.size() - 2], scaled.back()))
                continue;
            return std::nullopt;
        }
        if (!inside)
            return std::nullopt;
        islands.push_back(std::move(scaled));
    }
    // Nothing crosses the edge, so the whole square is kept, with the islands inside it.
    polygons.push_back({0, 0, 1, 0, 1, 1, 0, 1});
    polygons.insert(polygons.end(), islands.begin(), islands.end());
    return polygons;
}

}  // namespace orvane
