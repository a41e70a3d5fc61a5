// Independent double-precision evaluation of uniform cubic B-splines for the geometry tests:
// the basis functions written out from their definition, not from the kernel's tables.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/bspline_surface.h"
#include "geometry/vec3f.h"

namespace orvane::test {

// The four uniform cubic B-spline basis functions at t in [0, 1].
inline void CubicBasis(double t, double b[4]) {
    const double s = 1.0 - t;
    b[0] = s * s * s / 6.0;
    b[1] = (3.0 * t * t * t - 6.0 * t * t + 4.0) / 6.0;
    b[2] = (-3.0 * t * t * t + 3.0 * t * t + 3.0 * t + 1.0) / 6.0;
    b[3] = t * t * t / 6.0;
}

// Point of the curve with evaluation points e at global parameter u in [0, m - 3] (spans).
inline Vec3f ReferenceCurvePoint(const std::vector<Vec3f>& e, double u) {
    const int spans = static_cast<int>(e.size()) - 3;
    int span = static_cast<int>(std::floor(u));
    span = span < 0 ? 0 : (span > spans - 1 ? spans - 1 : span);
    double b[4];
    CubicBasis(u - span, b);
    double x = 0, y = 0, z = 0;
    for (int j = 0; j < 4; ++j) {
        x += b[j] * e[span + j].x;
        y += b[j] * e[span + j].y;
        z += b[j] * e[span + j].z;
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// Point of the surface over an extended net at global (u, v) in patches.
inline Vec3f ReferenceSurfacePoint(const PointGrid& net, double u, double v) {
    auto locate = [](double w, int patches, int& index) {
        index = static_cast<int>(std::floor(w));
        index = index < 0 ? 0 : (index > patches - 1 ? patches - 1 : index);
        return w - index;
    };
    int p = 0, q = 0;
    double bu[4], bv[4];
    CubicBasis(locate(u, net.rows - 3, p), bu);
    CubicBasis(locate(v, net.cols - 3, q), bv);
    double x = 0, y = 0, z = 0;
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) {
            const Vec3f c = net.at(p + j, q + k);
            const double w = bu[j] * bv[k];
            x += w * c.x;
            y += w * c.y;
            z += w * c.z;
        }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

inline double Distance(Vec3f a, Vec3f b) {
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Each coordinate within tolerance; prints both points on failure.
inline ::testing::AssertionResult PointsNear(Vec3f a, Vec3f b, double tolerance) {
    if (std::fabs(double(a.x) - b.x) <= tolerance && std::fabs(double(a.y) - b.y) <= tolerance &&
        std::fabs(double(a.z) - b.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", "
           << b.z << ") differ by more than " << tolerance;
}

// A smooth wavy net of nU x nV points about `size` units across, centred on the origin.
inline std::vector<Vec3f> WavyNet(int nU, int nV, float size) {
    std::vector<Vec3f> net;
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            const float x = size * (static_cast<float>(i) / (nU - 1) - 0.5f);
            const float y = size * (static_cast<float>(j) / (nV - 1) - 0.5f);
            const float z = 0.2f * size * std::sin(0.7f * i + 0.3f) * std::cos(0.5f * j - 0.2f);
            net.push_back({x + 0.05f * size * std::sin(1.3f * j), y, z});
        }
    return net;
}

}  // namespace orvane::test
