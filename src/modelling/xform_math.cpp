// Axis lock and the Flip 90 quarter turn.
#include "modelling/xform_math.h"

#include <cmath>

#include "modelling/curve_shapes.h"

namespace orvane {

void AxisLockDrag::Begin(Vec3f startPoint, float gridStep) {
    start = startPoint;
    axis = -1;
    threshold = gridStep;
}

Vec3f AxisLockDrag::Locked(Vec3f point) {
    Vec3f p = point - start;
    int keep = axis;
    if (keep < 0) {
        keep = std::fabs(p.y) > std::fabs(p.x) ? 1 : 0;
        if (std::fabs(p.z) > std::fabs(p[keep]))
            keep = 2;
    }
    for (int k = 0; k < 3; ++k)
        if (k != keep)
            p[k] = 0.0f;
    if (axis < 0 && !(std::fabs(p[keep]) < threshold))
        axis = keep;
    return p;
}

double SizeFactor(float z, float d) {
    if (std::fabs(z) < kSizeMinimumStart)
        return 1.0;
    return std::fabs((static_cast<double>(z) + d) / z);
}

double RollDegrees(int lockAxis, int planeAxis, Vec3f start, float d, float gridStep) {
    if (lockAxis < 0 || gridStep <= 0.0f)
        return 0.0;
    const int u = (lockAxis + 1) % 3;
    const int w = (lockAxis + 2) % 3;
    const bool same = (planeAxis == u && start[w] > 0.0f) || (planeAxis == w && start[u] < 0.0f);
    const double v = same ? d : -d;
    return v / gridStep * kXformDegreesPerGridStep;
}

double FlipDegrees(int about, int alongAxis, int planeAxis, float towardsViewer, float d,
                   float gridStep) {
    if (gridStep <= 0.0f || about == alongAxis || about == planeAxis)
        return 0.0;
    // A turn about `about` carries the near point along `about` x planeAxis.
    const double cyclic = (about + 1) % 3 == planeAxis ? 1.0 : -1.0;
    const double near = towardsViewer > 0.0f ? 1.0 : -1.0;
    return cyclic * near * d / gridStep * kXformDegreesPerGridStep;
}

Matrix4f Flip90Matrix(const Matrix4f& view, int column, int sign) {
    const int e = WorldAxisOfScreen(view, column);
    int n = WorldAxisOfScreen(view, 2);
    if (n == e) {
        // A turned view can lean one axis equally into both screen directions; the turn then
        // goes towards the next best depth axis rather than collapsing the model onto a plane.
        const int p = (e + 1) % 3;
        const int q = (e + 2) % 3;
        n = std::fabs(view(p, 2)) > std::fabs(view(q, 2)) ? p : q;
    }
    const auto pos = [](float v) { return v > 0.0f ? 1 : -1; };
    const float a = static_cast<float>(sign * pos(view(n, 2)) * pos(view(e, column)));
    Matrix4f m = Identity();
    m(e, e) = 0.0f;
    m(n, n) = 0.0f;
    m(e, n) = a;
    m(n, e) = -a;
    return m;
}

}  // namespace orvane
