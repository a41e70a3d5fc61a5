// Measuring a gem mesh: girdle outline by a convex hull, girdle height from its widest points.
#include "modelling/stone_shape.h"

#include <algorithm>
#include <cmath>

#include "model/poly_mesh.h"

namespace orvane {
namespace {

// Twice the signed area of the triangle o, a, b seen from above: positive for a left turn, 0 when
// the three are in line.
float Turn(Vec3f o, Vec3f a, Vec3f b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain on the points' X and Y, counter-clockwise.
std::vector<Vec3f> ConvexHull(std::vector<Vec3f> points) {
    std::sort(points.begin(), points.end(),
              [](Vec3f a, Vec3f b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Two passes add at most one entry per point each, hence the double size. The points must not
    // be empty, or size() - 1 below would wrap; MeasureGem refuses such a mesh first.
    std::vector<Vec3f> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Popping on 0 as well drops repeated points and points in the middle of a straight side.
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The way back builds the upper side; lower keeps it from popping the end of the lower one.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    // The way back ends on the starting point again, so that repeat is cut off; a single point
    // stays.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

std::optional<GemShape> MeasureGem(const CModelObject* gem) {
    const auto* mesh = dynamic_cast<const CPolyMesh*>(gem);
    if (!mesh || mesh->m_points.empty())
        return std::nullopt;
    Vec3f low = mesh->m_points[0], high = low;
    for (const Vec3f& p : mesh->m_points) {
        if (!IsFinite(p))
            return std::nullopt;
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    GemShape shape;
    shape.across = std::max(high.x - low.x, high.y - low.y);
    if (!(shape.across > 1e-6f))
        return std::nullopt;
    // The middle of the extents, not the mean of the points, so densely faceted parts don't pull
    // the centre.
    const float cx = 0.5f * (low.x + high.x), cy = 0.5f * (low.y + high.y);
    float reach = 0.0f;
    for (const Vec3f& p : mesh->m_points)
        reach = std::max(reach, std::hypot(p.x - cx, p.y - cy));
    // The girdle band is where the gem is widest; its middle is the girdle's height.
    float bandLow = high.z, bandHigh = low.z;
    for (const Vec3f& p : mesh->m_points) {
        // With reach 5, points from 4.9 outwards count. On a square gem this picks the corners,
        // not the middles of the sides.
        if (std::hypot(p.x - cx, p.y - cy) >= 0.98f * reach) {
            bandLow = std::min(bandLow, p.z);
            bandHigh = std::max(bandHigh, p.z);
        }
    }
    const float girdleZ = 0.5f * (bandLow + bandHigh);
    shape.girdleCentre = {cx, cy, girdleZ};
    // Heights -4 to 2 with a band from -0.2 to 0.2 give girdleZ 0, crown 2, pavilion 4 and half
    // band 0.2.
    shape.crownHeight = high.z - girdleZ;
    shape.pavilionDepth = girdleZ - low.z;
    shape.girdleHalf = 0.5f * (bandHigh - bandLow);
    std::vector<Vec3f> flat;
    for (const Vec3f& p : mesh->m_points)
        flat.push_back({p.x - cx, p.y - cy, 0.0f});
    shape.outline = ConvexHull(std::move(flat));
    return shape;
}

float OutlineReach(const GemShape& shape, double angle) {
    const double dx = std::cos(angle), dy = std::sin(angle);
    double best = 0.0;
    const std::size_t n = shape.outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3f a = shape.outline[i], b = shape.outline[(i + 1) % n];
        // The ray t (dx, dy) against the edge a + s (b - a).
        const double ex = b.x - a.x, ey = b.y - a.y;
        // An edge parallel to the ray has no single crossing; its neighbours supply the corner.
        const double det = ex * dy - ey * dx;
        if (std::fabs(det) < 1e-12)
            continue;
        const double s = (a.y * dx - a.x * dy) / det;
        const double t = (a.y * ex - a.x * ey) / det;
        // The slack on s keeps a ray through a corner from slipping between two edges. Crossings
        // behind the centre have negative t and never beat the starting 0.
        if (s >= -1e-9 && s <= 1 + 1e-9 && t > best)
            best = t;
    }
    return static_cast<float>(best);
}

}  // namespace orvane
