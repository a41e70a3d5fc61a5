// The profiles of the ring blanks and their revolution about the Y axis.
#include "modelling/ring_blank.h"

#include <cmath>
#include <vector>

namespace orvane {
namespace {

// A profile point: r from the axis, y along it.
struct ProfilePoint {
    double r;
    double y;
};

void Repeat(std::vector<ProfilePoint>& profile, ProfilePoint p, int times) {
    for (int k = 0; k < times; ++k)
        profile.push_back(p);
}

// Every profile runs along the inner face towards +y and back along the outer face, so that
// Cross(U tangent, V tangent) points out of the metal. A point given three times is a sharp
// corner through which the curve runs straight to its neighbours; a point P between mirrored
// neighbours Q, Q' puts the curve at (Q + 4P + Q') / 6, so the control point that gives a knot
// at radius e is (6e - rQ - rQ') / 4.
std::vector<ProfilePoint> Profile(const RingBlankShape& shape) {
    const double inner = shape.innerDiameter / 2;
    const double outer = inner + shape.thickness;
    const double w = shape.width / 2;
    std::vector<ProfilePoint> profile;
    switch (shape.profile) {
        case RingProfile::kFlat:
            Repeat(profile, {inner, -w}, 3);
            Repeat(profile, {inner, w}, 3);
            Repeat(profile, {outer, w}, 3);
            Repeat(profile, {outer, -w}, 3);
            break;
        case RingProfile::kDShaped: {
            const double side = inner + shape.thickness / 2;
            Repeat(profile, {inner, -w}, 3);
            Repeat(profile, {inner, w}, 3);
            profile.push_back({side, w});
            profile.push_back({(6 * outer - 2 * side) / 4, 0});
            profile.push_back({side, -w});
            break;
        }
        case RingProfile::kComfortFit: {
            // Both faces domed; three points on each side make its widest knot lie at +-w.
            const double a = 0.3 * shape.thickness;
            const double low = inner + a;
            const double mid = inner + shape.thickness / 2;
            const double high = outer - a;
            profile.push_back({(6 * inner - 2 * low) / 4, 0});
            profile.push_back({low, w});
            profile.push_back({mid, w});
            profile.push_back({high, w});
            profile.push_back({(6 * outer - 2 * high) / 4, 0});
            profile.push_back({high, -w});
            profile.push_back({mid, -w});
            profile.push_back({low, -w});
            break;
        }
    }
    return profile;
}

}  // namespace

RingBlankProblem CheckRingBlank(const RingBlankShape& shape) {
    const auto within = [](double value, double low, double high) {
        return std::isfinite(value) && value >= low && value <= high;
    };
    if (!std::isfinite(shape.innerDiameter) || shape.innerDiameter <= 0 ||
        shape.innerDiameter > 100)
        return RingBlankProblem::kBadDiameter;
    if (!within(shape.width, kMinRingWidth, kMaxRingWidth))
        return RingBlankProblem::kBadWidth;
    if (!within(shape.thickness, kMinRingThickness, kMaxRingThickness))
        return RingBlankProblem::kBadThickness;
    return RingBlankProblem::kNone;
}

std::unique_ptr<CSurface> MakeRingBlank(const RingBlankShape& shape) {
    if (CheckRingBlank(shape) != RingBlankProblem::kNone)
        return nullptr;
    const std::vector<ProfilePoint> profile = Profile(shape);
    const double turn = 2 * 3.14159265358979323846 / kRingBlankRows;
    // Control points pushed out by 3 / (cos + 2) put the knot points on the circles.
    const double push = 3.0 / (std::cos(turn) + 2.0);
    std::vector<Vec3f> net;
    net.reserve(profile.size() * kRingBlankRows);
    for (int i = 0; i < kRingBlankRows; ++i) {
        const double c = std::cos(i * turn);
        const double s = std::sin(i * turn);
        for (const ProfilePoint& p : profile)
            net.push_back({static_cast<float>(push * p.r * c), static_cast<float>(p.y),
                           static_cast<float>(push * p.r * s)});
    }
    auto surface = std::make_unique<CSurface>();
    surface->SetPoints(std::move(net));
    surface->m_uCount = kRingBlankRows;
    surface->m_vCount = static_cast<int>(profile.size());
    surface->m_uClosed = 1;
    surface->m_vClosed = 1;
    return surface;
}

}  // namespace orvane
