// CCellBuckets: the cells of a grid seen through a view, sorted into square buckets of the
// view plane by their bounding boxes, so a point is tested against the few cells near it.
#pragma once

#include <vector>

#include "geometry/bspline_surface.h"

namespace orvane {

class CCellBuckets {
public:
    // The cells (i, j) of seen (grid points already in view coordinates), as i * (cols - 1) + j;
    // cells with a point that is not finite are left out.
    explicit CCellBuckets(const PointGrid& seen);

    // The cells whose bounding box in view x and y may hold (x, y); empty outside them all.
    const std::vector<int>& CellsNear(double x, double y) const;

private:
    int BucketOf(double c, double low, double size) const;

    double m_lowX = 0, m_lowY = 0, m_sizeX = 0, m_sizeY = 0;
    int m_side = 0;
    std::vector<std::vector<int>> m_buckets;
    std::vector<int> m_none;
};

}  // namespace orvane
