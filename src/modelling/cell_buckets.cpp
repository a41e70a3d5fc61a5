// CCellBuckets: about one bucket per cell each way up to 512 x 512, each listing the cells
// whose bounding box touches it.
#include "modelling/cell_buckets.h"

#include <algorithm>
#include <cmath>

#include "geometry/cell_index.h"

namespace orvane {
namespace {

// Sorts the cells of a projected grid into square buckets so that a point lookup reads one short
// list. The constructor first finds the extent of the finite points, then files each usable cell
// in every bucket its bounding box spans. CellsNear maps a point through the same BucketOf, so
// filing and lookup must keep sharing one scaling. The lists are candidates only; a bounding box
// can hold a point that its cell does not.
constexpr int kMaxSide = 512;

bool Finite(Vec3f p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

CCellBuckets::CCellBuckets(const PointGrid& seen) {
    if (seen.rows < 2 || seen.cols < 2)
        return;
    double highX = -HUGE_VAL, highY = -HUGE_VAL;
    m_lowX = m_lowY = HUGE_VAL;
    for (const Vec3f p : seen.points) {
        if (!Finite(p))
            continue;
        m_lowX = std::min(m_lowX, double(p.x));
        m_lowY = std::min(m_lowY, double(p.y));
        highX = std::max(highX, double(p.x));
        highY = std::max(highY, double(p.y));
    }
    // Fails when no point was finite, as the limits are still infinite the wrong way round. m_side
    // stays 0, which CellsNear takes as empty.
    if (!(highX >= m_lowX && highY >= m_lowY))
        return;
    const double cells = double(seen.rows - 1) * (seen.cols - 1);
    // 11 x 11 points make 100 cells and 10 buckets a side; a million cells would give 1000 and are
    // held to 512.
    m_side = static_cast<int>(std::clamp(std::sqrt(cells), 1.0, double(kMaxSide)));
    // A flat extent still needs a size to divide by; every point then falls in one bucket.
    m_sizeX = std::max(highX - m_lowX, 1e-30);
    m_sizeY = std::max(highY - m_lowY, 1e-30);
    m_buckets.resize(static_cast<size_t>(m_side) * m_side);
    for (int i = 0; i + 1 < seen.rows; ++i) {
        for (int j = 0; j + 1 < seen.cols; ++j) {
            const Vec3f c[4] = {seen.at(i, j), seen.at(i + 1, j), seen.at(i + 1, j + 1),
                                seen.at(i, j + 1)};
            if (!Finite(c[0]) || !Finite(c[1]) || !Finite(c[2]) || !Finite(c[3]))
                continue;
            const auto [x0, x1] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
            const auto [y0, y1] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
            const int bx1 = BucketOf(x1, m_lowX, m_sizeX), by1 = BucketOf(y1, m_lowY, m_sizeY);
            // Both ends are included, so a cell spanning 2 x 3 buckets is listed six times. In a
            // grid of 5 columns, cell (2, 3) is stored as 2 * 4 + 3 = 11.
            for (int by = BucketOf(y0, m_lowY, m_sizeY); by <= by1; ++by)
                for (int bx = BucketOf(x0, m_lowX, m_sizeX); bx <= bx1; ++bx)
                    m_buckets[static_cast<size_t>(by) * m_side + bx].push_back(i * (seen.cols - 1) +
                                                                               j);
        }
    }
}

int CCellBuckets::BucketOf(double c, double low, double size) const {
    return NearestCellIndex((c - low) / size * m_side, m_side);
}

const std::vector<int>& CCellBuckets::CellsNear(double x, double y) const {
    // The size test comes first because there are no buckets to index then. A NaN coordinate fails
    // the range test and also gets the empty list.
    if (m_side == 0 ||
        !(x >= m_lowX && x <= m_lowX + m_sizeX && y >= m_lowY && y <= m_lowY + m_sizeY))
        return m_none;
    return m_buckets[static_cast<size_t>(BucketOf(y, m_lowY, m_sizeY)) * m_side +
                     BucketOf(x, m_lowX, m_sizeX)];
}

}  // namespace orvane
