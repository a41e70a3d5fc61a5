// Round solids of known volume as B-spline surfaces: a torus and a closed cylinder whose
// control circles are widened so that the surfaces pass through the true radius at their knots.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "model/curve.h"
#include "model/surface.h"

namespace orvane::testing {

inline constexpr double kTwoPi = 6.283185307179586;

// The control circle's radius for a closed uniform cubic B-spline of n points through radius r.
inline double ControlRadius(double r, int n) {
    return r * 6.0 / (4.0 + 2.0 * std::cos(kTwoPi / n));
}

// A closed curve of n control points round the Z axis, through radius r at its knots, at
// height z.
inline std::unique_ptr<CCurve> CircleCurve(double r, float z, int n = 24) {
    auto curve = std::make_unique<CCurve>();
    const double rho = ControlRadius(r, n);
    for (int i = 0; i < n; ++i) {
        const double a = kTwoPi * i / n;
        curve->m_points.push_back(
            {static_cast<float>(rho * std::cos(a)), static_cast<float>(rho * std::sin(a)), z});
    }
    curve->m_closed = 1;
    curve->m_basePoints = curve->m_points;
    return curve;
}

// A torus round the Z axis: major radius major, tube radius tube, closed both ways; exact
// volume 2 pi^2 major tube^2.
inline std::unique_ptr<CSurface> Torus(double major, double tube, int around = 48, int across = 24,
                                       int steps = 6) {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = around;
    s->m_vCount = across;
    s->m_uClosed = 1;
    s->m_vClosed = 1;
    s->m_uSteps = steps;
    s->m_vSteps = steps;
    const double big = ControlRadius(major, around);
    const double small = ControlRadius(tube, across);
    std::vector<Vec3f> net;
    for (int i = 0; i < around; ++i) {
        const double a = kTwoPi * i / around;
        for (int j = 0; j < across; ++j) {
            const double b = kTwoPi * j / across;
            // The tube's circle is widened with the major circle so its centre line stays true.
            const double radius = (major + small * std::cos(b)) * big / major;
            net.push_back({static_cast<float>(radius * std::cos(a)),
                           static_cast<float>(radius * std::sin(a)),
                           static_cast<float>(small * std::sin(b))});
        }
    }
    s->SetPoints(net);
    return s;
}

// A cylinder round the Z axis from z0 to z1, open along its axis so that caps close it.
inline std::unique_ptr<CSurface> RoundCylinder(double r, float z0, float z1, int around = 48,
                                               int steps = 6) {
    auto s = std::make_unique<CSurface>();
    s->m_uCount = 2;
    s->m_vCount = around;
    s->m_vClosed = 1;
    s->m_uSteps = 1;
    s->m_vSteps = steps;
    const double rho = ControlRadius(r, around);
    std::vector<Vec3f> net;
    for (const float z : {z0, z1}) {
        for (int j = 0; j < around; ++j) {
            const double b = kTwoPi * j / around;
            net.push_back(
                {static_cast<float>(rho * std::cos(b)), static_cast<float>(rho * std::sin(b)), z});
        }
    }
    s->SetPoints(net);
    return s;
}

}  // namespace orvane::testing
