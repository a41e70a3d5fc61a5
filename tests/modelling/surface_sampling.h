// Test helpers for the surface edits: small nets with mixed flags, and the surface's point and
// its outward normal (orientation applied) at parameters normalised to the whole surface.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "model/surface.h"

namespace orvane::testing {

// A bumpy nU x nV net with no symmetry, so a wrong permutation shows.
inline std::unique_ptr<CSurface> MakeSurface(int nU, int nV) {
    auto surface = std::make_unique<CSurface>();
    std::vector<Vec3f> net;
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j)
            net.push_back({3.0f * i + 0.3f * j * j, 2.0f * j - 0.2f * i,
                           std::sin(1.1f * i + 0.7f * j) + 0.1f * i * j});
    surface->SetPoints(std::move(net));
    surface->m_uCount = nU;
    surface->m_vCount = nV;
    return surface;
}

struct SurfaceSample {
    Vec3f point;
    Vec3f normal;  // unit, on the side the orientation gives
};

// The surface at (u, v) in [0, 1] x [0, 1] over all its patches, in double from its
// coefficients.
inline SurfaceSample SampleSurface(const CSurface& s, double u, double v) {
    const PointGrid e = s.EvalNet();
    const std::vector<Vec3f> c = PatchCoefficients(BsplineBasis, e.points.data(), e.rows, e.cols);
    const int strips = e.rows - 3, patches = e.cols - 3;
    const Vec3f at = OffsetSurfacePoint(c.data(), strips, patches, u * strips, v * patches, 0);
    const Vec3f off = OffsetSurfacePoint(c.data(), strips, patches, u * strips, v * patches, 1);
    const float side = s.m_orientation > 0 ? 1.0f : -1.0f;
    return {at, Scale(off - at, side)};
}

}  // namespace orvane::testing
