// The pipe sweep: a section carried along a rail in a frame that turns with the rail.
#include <cmath>
#include <utility>

#include "geometry/tolerances.h"
#include "modelling/surface_construction.h"

namespace orvane {
namespace {

// Carries a section along a rail and returns the control net of the resulting pipe. Neighbouring
// rail points that coincide are merged first, because a leg of no length has no direction. The
// frame is fixed at the first remaining point and each later one is derived from the frame before
// it, so points must be handled in order. Merged points become separate rows again at the end,
// which lets the surface take its U count straight from the rail.
constexpr float kDegenerate = 0.001f;
// Nudges of a vanishing frame axis; a rail of real numbers needs one or two.
constexpr int kMaxNudges = 64;

bool AllBelow(Vec3f v, float limit) {
    return std::fabs(v.x) < limit && std::fabs(v.y) < limit && std::fabs(v.z) < limit;
}

// The distinct consecutive rail points and how many rail rows each stands for.
struct DistinctRail {
    std::vector<Vec3f> points;
    std::vector<int> rows;
};

// Compares with the last kept point, not the previous rail point, so a run of tiny steps starts a
// new point once it has drifted far enough.
DistinctRail MergeCoincident(const std::vector<Vec3f>& rail) {
    DistinctRail distinct;
    for (const Vec3f& p : rail) {
        if (!distinct.points.empty() && AllBelow(p - distinct.points.back(), kCoincident)) {
            ++distinct.rows.back();
            continue;
        }
        distinct.points.push_back(p);
        distinct.rows.push_back(1);
    }
    return distinct;
}

Vec3f ViewRow(const Matrix4f& view, int row) {
    return {view(row, 0), view(row, 1), view(row, 2)};
}

}  // namespace

// The unit square in the XY plane, walked counterclockwise, gives (0, 0, 2): twice its area, along
// its normal.
Vec3f NewellNormal(const std::vector<Vec3f>& points) {
    Vec3f sum;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i)
        sum += Cross(points[i], points[(i + 1) % n]);
    return sum;
}

std::vector<Vec3f> SectionLocalPoints(const std::vector<Vec3f>& points, bool vertical) {
    const Vec3f normal = NewellNormal(points);
    // Ties go to the later axis, so a zero normal reads the section as lying in XY: f = 2, a = 0,
    // b = 1.
    int f = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (std::fabs(normal[axis]) >= std::fabs(normal[f]))
            f = axis;
    int a = f == 0 ? 1 : 0;
    int b = f == 2 ? 1 : 2;
    if (vertical)
        std::swap(a, b);
    std::vector<Vec3f> local;
    local.reserve(points.size());
    for (const Vec3f& p : points)
        local.push_back({p[a], p[b], p[f]});
    return local;
}

std::vector<Vec3f> SweepSection(const std::vector<Vec3f>& rail, bool railClosed,
                                const std::vector<Vec3f>& localSection,
                                const Matrix4f& viewMatrix) {
    const DistinctRail distinct = MergeCoincident(rail);
    const std::vector<Vec3f>& r = distinct.points;
    const int m = static_cast<int>(r.size());
    if (m < 2 || localSection.empty())
        return {};
    std::vector<Vec3f> legs;
    for (int i = 0; i + 1 < m; ++i)
        legs.push_back(r[i + 1] - r[i]);
    const Vec3f closingLeg = r.front() - r.back();
    // An open end has one leg, which is used on both sides, so the tangent there is that leg's
    // direction.
    const auto legBefore = [&](int i) {
        return i > 0 ? legs[i - 1] : railClosed ? closingLeg : legs.front();
    };
    const auto legAfter = [&](int i) {
        return i + 1 < m ? legs[i] : railClosed ? closingLeg : legs.back();
    };

    std::vector<Vec3f> net;
    net.reserve(rail.size() * localSection.size());
    Vec3f x;
    Vec3f y;
    for (int i = 0; i < m; ++i) {
        const Vec3f t = Normalize(legBefore(i) + legAfter(i));
        if (i == 0) {
            Vec3f n = NewellNormal(r);
            // A nearly straight rail leaves a normal made of rounding noise, which Normalize would
            // blow up to full length; zeroing it hands over to the view axes.
            if (AllBelow(n, kDegenerate))
                n = Vec3f{};
            y = Normalize(Cross(t, n));
            // A straight rail has no plane: take the view's axes, and another one when the
            // rail runs along the first.
            for (int row = 0; row < 3 && AllBelow(y, kDegenerate); ++row)
                y = Normalize(Cross(t, -ViewRow(viewMatrix, row)));
            x = Cross(y, t);
        } else {
            const Vec3f before = legBefore(i);
            // The two cross products slide the previous x along the incoming leg into the plane
            // across t, which keeps the section from twisting. With before (1, 0, 0), x (0, 0, 1)
            // and t halfway to +y, x stays (0, 0, 1).
            Vec3f up = Cross(before, x);
            Vec3f across = Cross(up, t);
            for (int nudge = 0; nudge < kMaxNudges && AllBelow(across, kCoincident); ++nudge) {
                if (up.x == 0.0f && up.y == 0.0f)
                    up.y += 0.1f;
                else
                    up.z += 0.1f;
                across = Cross(up, t);
            }
            // The dot product carries the sign: without it x would flip where t turns more than 90
            // degrees from the incoming leg.
            x = Normalize(Dot(t, before) * across);
            y = Cross(t, x);
        }
        // Four distinct points with rows 1, 2, 1, 1 give five net rows, as many as the rail has
        // points.
        for (int row = 0; row < distinct.rows[i]; ++row)
            for (const Vec3f& s : localSection)
                net.push_back(s.x * x + s.y * y + s.z * t + r[i]);
    }
    return net;
}

std::unique_ptr<CSurface> PipeAlongRail(const CCurve& rail, const CCurve& section,
                                        const std::vector<Vec3f>& localSection,
                                        const Matrix4f& viewMatrix) {
    std::vector<Vec3f> net =
        SweepSection(rail.m_points, rail.m_closed != 0, localSection, viewMatrix);
    if (net.empty())
        return nullptr;
    auto surface = std::make_unique<CSurface>();
    surface->SetPoints(std::move(net));
    surface->m_uCount = rail.PointCount();
    surface->m_vCount = static_cast<int>(localSection.size());
    CopyUFrom(*surface, rail);
    CopyVFrom(*surface, section);
    return surface;
}

}  // namespace orvane
