// Projection mapping: Just touch puts every hit point on the target, Superimpose keeps its
// height above the reference plane, Maximum and Minimum choose the highest and lowest sheet
// of a folded target, and points that meet nothing stay.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/viewport.h"
#include "geometry/bspline_curve.h"
#include "model/curve.h"
#include "model/surface.h"
#include "modelling/projection_mapping.h"
#include "support/flat_nets.h"

namespace orvane {
namespace {

// Runs ProjectionMap on small sets of points and compares where they land with heights worked out
// separately. Refs passes pointers into the test's own vector, so the points move in place and the
// vector must not grow while the pointers are in use; tests that need the starting positions copy
// them first. TiltedPlane is a target whose height follows a formula, while FoldPoints feeds the
// folded curve, the folded surface and ProfileHeights, so targets and expected heights share one
// profile. The last test checks ProjectionDirection by itself.
std::vector<Vec3f*> Refs(std::vector<Vec3f>& points) {
    std::vector<Vec3f*> refs;
    for (Vec3f& p : points)
        refs.push_back(&p);
    return refs;
}

// The plane z = 0.5 x + 3 over x in 0 .. 5, y in 0 .. 4 (a net of affine points is that plane).
std::unique_ptr<CSurface> TiltedPlane() {
    std::unique_ptr<CSurface> s = testing::FlatNet(6, 5);
    for (Vec3f& p : s->m_points)
        p.z = 0.5f * p.x + 3.0f;
    return s;
}

ProjMapSettings Settings(ProjMeeting meeting, ProjPlacing placing) {
    ProjMapSettings s;
    s.meeting = meeting;
    s.placing = placing;
    s.direction = ProjDirection::Vertical;  // the front view's vertical: world Z
    return s;
}

TEST(ProjectionMap, JustTouchAndSuperimposeOverATiltedPlane) {
    const std::unique_ptr<CSurface> plane = TiltedPlane();
    const Matrix4f front = ResetViewMatrix(kFrontView);
    for (const ProjPlacing placing : {ProjPlacing::JustTouch, ProjPlacing::Superimpose}) {
        // The plane has a single sheet, so Maximum and Minimum must agree here and share one
        // expected height.
        for (const ProjMeeting meeting : {ProjMeeting::Maximum, ProjMeeting::Minimum}) {
            std::vector<Vec3f> points{{1.3f, 2.2f, 1.0f},
                                      {4.9f, 0.1f, -7.0f},
                                      {2.5f, 3.9f, 0.0f},
                                      {9.0f, 2.0f, 1.0f}};  // the last is beside the plane
            const std::vector<Vec3f> before = points;
            ASSERT_TRUE(ProjectionMap(Refs(points), *plane, Settings(meeting, placing), front));
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                // For the first point, x = 1.3, the plane stands at 0.65 + 3 = 3.65: Just touch
                // ends at 3.65 and Superimpose at 4.65. The second starts at z = -7, so
                // Superimpose must leave it below the plane, at 5.45 - 7 = -1.55.
                const float onPlane = 0.5f * before[i].x + 3.0f;
                const float height = placing == ProjPlacing::JustTouch ? 0.0f : before[i].z;
                EXPECT_NEAR(points[i].z, onPlane + height, 1e-4) << i;
                EXPECT_NEAR(points[i].x, before[i].x, 1e-5);
                EXPECT_NEAR(points[i].y, before[i].y, 1e-5);
            }
            EXPECT_EQ(points.back(), before.back()) << "a point that meets nothing stays";
        }
    }
}

// A C-shaped profile in the XZ plane: along x at z = 0, up at x = 4, back along x at z = 2.
std::vector<Vec3f> FoldPoints() {
    return {{0, 0, 0}, {4, 0, 0}, {5, 0, 1}, {4, 0, 2}, {0, 0, 2}};
}

std::unique_ptr<CCurve> FoldedCurve() {
    auto c = std::make_unique<CCurve>();
    c->m_points = FoldPoints();
    c->m_basePoints = c->m_points;
    return c;
}

// The fold extruded along y from 0 to 3.
std::unique_ptr<CSurface> FoldedSurface() {
    auto s = std::make_unique<CSurface>();
    const std::vector<Vec3f> profile = FoldPoints();
    s->m_uCount = static_cast<int>(profile.size());
    s->m_vCount = 4;
    // The four y values run fastest, so point (i, j) is stored at i * 4 + j. m_vCount must match
    // the inner loop's 4, giving 5 * 4 = 20 points.
    for (const Vec3f& p : profile)
        for (int j = 0; j < 4; ++j)
            s->m_points.push_back({p.x, static_cast<float>(j), p.z});
    s->m_basePoints = s->m_points;
    return s;
}

// The lowest and highest heights of the profile's polyline above x, found segment by segment.
void ProfileHeights(double x, double& low, double& high) {
    const std::vector<Vec3f> points = FoldPoints();
    const std::vector<Vec3f> eval =
        BuildCurveEvalPoints(points.data(), static_cast<int>(points.size()), 1, {});
    const std::vector<Vec3f> line = EvaluateCurve(eval.data(), static_cast<int>(eval.size()), 8);
    // Low starts above high, so an x that no segment covers leaves them crossed and fails the
    // caller's ASSERT_LT.
    low = 1e30;
    high = -1e30;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3f a = line[i];
        const Vec3f b = line[i + 1];
        // The product is positive when both ends lie on the same side of x, so that segment is
        // skipped; an end exactly at x gives zero and counts. Segments with equal x at both ends
        // are skipped because the interpolation divides by b.x - a.x.
        if ((x - a.x) * (x - b.x) > 0.0 || a.x == b.x)
            continue;
        const double z = a.z + (x - a.x) / (b.x - a.x) * (b.z - a.z);
        low = std::min(low, z);
        high = std::max(high, z);
    }
}

TEST(ProjectionMap, MaximumTakesTheHighestSheetOfAFoldAndMinimumTheLowest) {
    const std::unique_ptr<CCurve> curve = FoldedCurve();
    const std::unique_ptr<CSurface> surface = FoldedSurface();
    const Matrix4f front = ResetViewMatrix(kFrontView);
    for (const CModelObject* target : {static_cast<const CModelObject*>(curve.get()),
                                       static_cast<const CModelObject*>(surface.get())}) {
        for (const ProjMeeting meeting : {ProjMeeting::Maximum, ProjMeeting::Minimum}) {
            // The y values lie within the surface's 0 .. 3 but off the curve, which is at y = 0.
            // The curve must still be met, so a difference in depth in the front view may not
            // count as a miss.
            std::vector<Vec3f> points{{1.0f, 1.5f, 5.0f}, {2.5f, 2.0f, -3.0f}, {3.5f, 0.5f, 1.0f}};
            const std::vector<Vec3f> before = points;
            ASSERT_TRUE(ProjectionMap(Refs(points), *target,
                                      Settings(meeting, ProjPlacing::JustTouch), front));
            for (std::size_t i = 0; i < points.size(); ++i) {
                double low = 0.0;
                double high = 0.0;
                ProfileHeights(before[i].x, low, high);
                ASSERT_LT(low + 1.0, high) << "the fold has two sheets at " << before[i].x;
                EXPECT_NEAR(points[i].z, meeting == ProjMeeting::Maximum ? high : low, 1e-3)
                    << (target == curve.get() ? "curve " : "surface ") << i;
            }
        }
    }
}

TEST(ProjectionMap, PointsThatAreNotNumbersMeetNothingAndTheRestStillMeet) {
    const std::unique_ptr<CSurface> plane = TiltedPlane();
    const float nan = std::nanf("");
    std::vector<Vec3f> points;
    // Indices 0, 3 .. 39 hold NaN in x and z; the others have x from 0.1 to 3.8, inside the
    // plane's 0 .. 5, so they must all land on it despite their neighbours.
    for (int i = 0; i < 40; ++i)
        points.push_back(i % 3 == 0 ? Vec3f{nan, 1.0f, nan} : Vec3f{0.1f * i, 2.0f, 9.0f});
    ASSERT_TRUE(ProjectionMap(Refs(points), *plane,
                              Settings(ProjMeeting::Maximum, ProjPlacing::JustTouch),
                              ResetViewMatrix(kFrontView)));
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i % 3 == 0)
            EXPECT_TRUE(std::isnan(points[i].x)) << i;
        else
            EXPECT_NEAR(points[i].z, 0.5f * points[i].x + 3.0f, 1e-4) << i;
    }
}

TEST(ProjectionMap, TheDirectionFollowsTheViewAndFallsBackToY) {
    const Matrix4f front = ResetViewMatrix(kFrontView);  // H = X, V = Z, D = Y
    ProjMapSettings s;
    struct Case {
        ProjDirection direction;
        Vec3f arbitrary;
        Vec3f expected;
    };
    // An arbitrary direction is given as (H, V, D): {2, 3, 0} means 2 X + 3 Z, which is {2, 0, 3}
    // and keeps its length. The last one is only about 0.014 long, so Y is expected instead.
    const Case cases[] = {
        {ProjDirection::Vertical, {}, {0, 0, 1}},
        {ProjDirection::Horizontal, {}, {1, 0, 0}},
        {ProjDirection::InOut, {}, {0, 1, 0}},
        {ProjDirection::Arbitrary, {2, 3, 0}, {2, 0, 3}},
        {ProjDirection::Arbitrary, {0.01f, 0, 0.01f}, {0, 1, 0}},  // too short
    };
    for (const Case& c : cases) {
        s.direction = c.direction;
        s.arbitrary = c.arbitrary;
        const Vec3f d = ProjectionDirection(s, front);
        EXPECT_EQ(d, c.expected);
    }
}

}  // namespace
}  // namespace orvane
