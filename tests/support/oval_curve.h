// A closed curve of 8 points on an ellipse, for the trims projected from curves.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/bspline_curve.h"
#include "model/curve.h"

namespace orvane::testing {

// Centred at centre in the plane of world axes a and b, radii ra along a and rb along b.
inline std::unique_ptr<CCurve> Oval(Vec3f centre, double ra, double rb, int a = 0, int b = 1) {
    std::vector<Vec3f> points;
    for (int k = 0; k < 8; ++k) {
        Vec3f p = centre;
        p[a] += static_cast<float>(ra * std::cos(k * 0.7853981633974483));
        p[b] += static_cast<float>(rb * std::sin(k * 0.7853981633974483));
        points.push_back(p);
    }
    auto curve = std::make_unique<CCurve>();
    curve->SetPoints(std::move(points));
    curve->m_closed = 1;
    return curve;
}

// The curve's polyline at its steps without the closing repeat.
inline std::vector<Vec3f> OvalPolyline(const CCurve& c) {
    const auto eval = BuildCurveEvalPoints(c.m_points.data(), c.PointCount(), 1, {0, 0, 1});
    auto line = EvaluateCurve(eval.data(), static_cast<int>(eval.size()), c.m_steps);
    line.pop_back();
    return line;
}

}  // namespace orvane::testing
