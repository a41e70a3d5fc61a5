// The surface constructions without the mouse: net sizes, flags taken from the profile or the
// rail, the knot points of revolutions and primitives, loft order and the pipe sweep.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/viewport.h"
#include "model/model_builders.h"
#include "modelling/curve_shapes.h"
#include "modelling/surface_construction.h"
#include "surface_sampling.h"

namespace orvane {
namespace {

using testing::MakeCurve;
using testing::MakeSurface;

// A profile in the XZ plane. As y is 0, each point's x is also its distance from the Z axis, which
// the revolution tests rely on.
const std::vector<Vec3f> kFive{{0, 0, 0}, {2, 0, 1}, {3, 0, 3}, {2.5f, 0, 5}, {1, 0, 6}};

void ExpectNear(Vec3f a, Vec3f b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

float Length(Vec3f v) {
    return std::sqrt(LengthSquared(v));
}

// The knot point of closed U at row u over column v: (P(u-1) + 4 P(u) + P(u+1)) / 6.
Vec3f UKnot(const CSurface& s, int u, int v) {
    // Adding n - 1 in place of subtracting 1 keeps the index from going negative at row 0 before
    // the remainder is taken.
    const int n = s.m_uCount;
    return (s.At((u + n - 1) % n, v) + 4.0f * s.At(u, v) + s.At((u + 1) % n, v)) / 6.0f;
}

// The start and end flags differ, and 5 steps differ from the 8 a new surface has, so a swapped or
// forgotten copy shows up in the tests.
std::unique_ptr<CCurve> FlaggedCurve(std::vector<Vec3f> points) {
    auto curve = MakeCurve(std::move(points));
    curve->m_closed = 1;
    curve->m_startFree = 1;
    curve->m_endFree = 0;
    curve->m_steps = 5;
    return curve;
}

TEST(SurfaceConstruction, ExtendRepeatsTheCurveAndCopiesItsFlagsToV) {
    auto curve = FlaggedCurve(kFive);
    const Matrix4f front = ResetViewMatrix(kFrontView);
    // The distance of 10 is given in the in/out direction of the view; the first two distances,
    // across the screen, are zero.
    const Matrix4f step = ExtendStep(0, 0, 10, front);
    auto surface = ExtendCurve(*curve, 3, step);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->m_uCount, 3);
    EXPECT_EQ(surface->m_vCount, 5);
    EXPECT_EQ(surface->PointCount(), 15);
    EXPECT_EQ((std::vector<int>{surface->m_vClosed, surface->m_vStartFree, surface->m_vEndFree,
                                surface->m_vSteps}),
              (std::vector<int>{1, 1, 0, 5}));
    // U runs along the extension and takes nothing from the curve: it keeps the values of a new
    // surface, open with 8 steps.
    EXPECT_EQ((std::vector<int>{surface->m_uClosed, surface->m_uStartFree, surface->m_uEndFree,
                                surface->m_uSteps, surface->m_orientation}),
              (std::vector<int>{0, 0, 0, 8, 1}));
    // In the front view (X across, Z up) in/out is world Y, negated as Z does not follow X.
    for (int u = 0; u < 3; ++u)
        for (int v = 0; v < 5; ++v)
            ExpectNear(surface->At(u, v), kFive[v] + Vec3f{0, -10.0f * u, 0});

    // A surface needs at least two rows and a curve with points; otherwise the result is null.
    EXPECT_EQ(ExtendCurve(*curve, 1, step), nullptr);
    EXPECT_EQ(ExtendCurve(*MakeCurve({}), 3, step), nullptr);
}

TEST(SurfaceConstruction, FullRevolutionClosesAndPutsTheKnotsAtTheProfilesDistances) {
    auto curve = MakeCurve(kFive);
    const Matrix4f front = ResetViewMatrix(kFrontView);
    const Matrix4f step = RevolveStep(90.0, 1, 1, front);  // about the vertical screen axis
    // Screen axis 1 is the vertical one, which is world Z (2) in the front view. RevolveCurve gets
    // this axis along with the step matrix, and both must describe the same turn.
    const int f = WorldAxisOfScreen(front, 1);
    ASSERT_EQ(f, 2);
    auto surface = RevolveCurve(*curve, 4, step, f, true);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->m_uCount, 4);
    EXPECT_EQ(surface->m_vCount, 5);
    EXPECT_EQ(surface->m_uClosed, 1);
    for (int v = 0; v < 5; ++v) {
        // Pushed out by 3 / (cos 90 + 2) = 1.5, the height unchanged.
        ExpectNear(surface->At(0, v), {kFive[v].x * 1.5f, kFive[v].y * 1.5f, kFive[v].z});
        // For the profile point (2, 0, 1) the control point is at x = 3, and its neighbours a
        // quarter turn away have x = 0. The knot is then (0 + 4 * 3 + 0) / 6 = 2, the drawn
        // distance.
        ExpectNear(UKnot(*surface, 0, v), kFive[v]);
        for (int u = 0; u < 4; ++u)
            EXPECT_NEAR(Length(UKnot(*surface, u, v) - Vec3f{0, 0, kFive[v].z}), kFive[v].x, 1e-4f);
    }
}

TEST(SurfaceConstruction, PartRevolutionStaysOpenAndTheTurnGivesTheOrientation) {
    auto curve = MakeCurve(kFive);
    const Matrix4f front = ResetViewMatrix(kFrontView);
    const int f = WorldAxisOfScreen(front, 1);
    const Matrix4f anticlockwise = RevolveStep(60.0, 1, 1, front);
    const Matrix4f clockwise = RevolveStep(60.0, 1, -1, front);
    auto a = RevolveCurve(*curve, 6, anticlockwise, f, false);
    // The same angle turned the other way. Row 0 does not depend on the direction, so the two nets
    // are told apart at row 1.
    auto c = RevolveCurve(*curve, 6, clockwise, f, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(a->m_uCount, 6);
    EXPECT_EQ(a->m_uClosed, 0);
    ExpectNear(a->At(0, 2), {3 * 1.2f, 0, 3});  // 3 / (cos 60 + 2) = 1.2
    // Reversing the turn reverses the U direction and with it the side the normals would face, so
    // the orientation sign has to change too.
    EXPECT_EQ(a->m_orientation, -c->m_orientation);
    EXPECT_NE(a->At(1, 2), c->At(1, 2));
    EXPECT_EQ(RevolveCurve(*curve, 1, anticlockwise, f, false), nullptr);
}

TEST(SurfaceConstruction, LoftStacksCurvesAndSurfaceRowsInOrder) {
    auto first = FlaggedCurve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    auto middle = MakeSurface(3, 4);
    // The flags are set to match those of FlaggedCurve, closed with a free start, because the loft
    // refuses items whose V directions disagree.
    middle->m_vClosed = 1;
    middle->m_vStartFree = 1;
    auto last = FlaggedCurve({{0, 9, 0}, {1, 9, 0}, {2, 9, 0}, {3, 9, 0}});
    auto surface = LoftSurface({first.get(), middle.get(), last.get()});
    ASSERT_NE(surface, nullptr);
    // Each curve gives one row and the surface gives its three, so U has 1 + 3 + 1 = 5 rows.
    EXPECT_EQ(surface->m_uCount, 5);
    EXPECT_EQ(surface->m_vCount, 4);
    // The V steps come from the first item, here the curve's 5; the surface in the middle has 8.
    EXPECT_EQ(surface->m_vSteps, 5);
    EXPECT_EQ(surface->m_uClosed, 0);
    // Points are stored row by row along V, so stacking the items is plain concatenation in the
    // order given.
    std::vector<Vec3f> expected = first->m_points;
    expected.insert(expected.end(), middle->m_points.begin(), middle->m_points.end());
    expected.insert(expected.end(), last->m_points.begin(), last->m_points.end());
    EXPECT_EQ(surface->m_points, expected);

    // A surface first gives V from its own V fields.
    auto fromSurface = LoftSurface({middle.get(), first.get()});
    ASSERT_NE(fromSurface, nullptr);
    EXPECT_EQ(fromSurface->m_vSteps, 8);
    EXPECT_EQ(fromSurface->m_uCount, 4);
}

TEST(SurfaceConstruction, LoftRefusesMismatchesAndSingleItems) {
    auto four = MakeCurve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    auto five = MakeCurve(kFive);
    auto closedFour = MakeCurve(four->m_points);
    closedFour->m_closed = 1;
    auto rows = MakeSurface(2, 4);
    // A surface is compared by its V direction: rows of four points match a curve of four points,
    // whatever the number of rows.
    EXPECT_TRUE(LoftItemsMatch(*four, *rows));
    EXPECT_FALSE(LoftItemsMatch(*four, *five));
    // The point counts agree here, so the closed flag alone causes the mismatch.
    EXPECT_FALSE(LoftItemsMatch(*four, *closedFour));
    EXPECT_EQ(LoftSurface({four.get(), five.get()}), nullptr);
    EXPECT_EQ(LoftSurface({four.get()}), nullptr);
}

TEST(SurfaceConstruction, CylinderAndConeHaveUnitKnotCirclesRoundZ) {
    auto cylinder = MakeCylinder();
    auto cone = MakeCone();
    for (CSurface* s : {cylinder.get(), cone.get()}) {
        EXPECT_EQ(s->m_uCount, 6);
        EXPECT_EQ(s->m_vCount, 2);
        EXPECT_EQ(s->m_uClosed, 1);
        // V is a straight line between two control points, so one step draws it exactly.
        EXPECT_EQ(s->m_vSteps, 1);
        for (int u = 0; u < 6; ++u) {
            const Vec3f base = UKnot(*s, u, 0);
            // Six evenly spaced control points at radius r give knots at r * (4 + 2 cos 60) / 6 =
            // r * 5 / 6, so a unit knot circle needs control points at radius 1.2.
            EXPECT_NEAR(std::hypot(base.x, base.y), 1.0f, 1e-5f);
            EXPECT_FLOAT_EQ(base.z, -1.0f);
        }
    }
    for (int u = 0; u < 6; ++u) {
        EXPECT_NEAR(std::hypot(UKnot(*cylinder, u, 1).x, UKnot(*cylinder, u, 1).y), 1.0f, 1e-5f);
        // The cone keeps a full row of six points at its tip, all in one place, so its net has the
        // same counts as the cylinder's.
        EXPECT_EQ(cone->At(u, 1), (Vec3f{0, 0, 1}));
    }
}

TEST(SurfaceConstruction, SphereCollapsesToItsPolesWithKnotsOnTheUnitSphere) {
    auto sphere = MakeSphere();
    EXPECT_EQ(sphere->m_uCount, 6);
    EXPECT_EQ(sphere->m_vCount, 6);
    EXPECT_EQ(sphere->m_uClosed, 1);
    EXPECT_EQ(sphere->m_vStartFree, 1);
    EXPECT_EQ(sphere->m_vEndFree, 1);
    // At either end of V the point must not depend on u, as the whole end row has shrunk to a
    // pole.
    for (double u : {0.0, 0.3, 0.75}) {
        ExpectNear(testing::SampleSurface(*sphere, u, 0.0).point, {0, 0, -1});
        ExpectNear(testing::SampleSurface(*sphere, u, 1.0).point, {0, 0, 1});
    }
    // Every knot point, pole to pole, lies on the unit sphere.
    const int patches =
        BuildSurfaceEvalNet(sphere->m_points.data(), 6, 6, {0, 0, 1}, {1, 1, 0}).cols - 3;
    // A cubic spline over n control points has n - 3 spans, hence the subtraction above. At least
    // two spans are needed for a knot between the poles to be tested.
    ASSERT_GE(patches, 2);
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j <= patches; ++j)
            EXPECT_NEAR(Length(testing::SampleSurface(*sphere, k / 6.0, double(j) / patches).point),
                        1.0f, 1e-4f)
                << k << " " << j;
}

// A circle along a straight open rail in every axis: each row is the first one translated.
TEST(SurfaceConstruction, CircularPipeAlongAStraightRailTranslatesOneCircle) {
    const auto section = CircularPipeSection();
    const Matrix4f front = ResetViewMatrix(kFrontView);
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Vec3f> points;
        // The spacing is uneven, 2, 3 and 4, so the rows must follow the rail's points and not an
        // average distance.
        for (float t : {0.0f, 2.0f, 5.0f, 9.0f}) {
            Vec3f p{1, 2, 3};
            p[axis] += t;
            points.push_back(p);
        }
        auto rail = MakeCurve(points);
        // U takes its steps and end flags from the rail, while V is closed because the section is.
        rail->m_steps = 3;
        rail->m_endFree = 1;
        auto surface = PipeAlongRail(*rail, *section, section->m_points, front);
        ASSERT_NE(surface, nullptr) << axis;
        EXPECT_EQ(surface->m_uCount, 4);
        EXPECT_EQ(surface->m_vCount, 6);
        EXPECT_EQ(surface->m_uSteps, 3);
        EXPECT_EQ(surface->m_uEndFree, 1);
        EXPECT_EQ(surface->m_vClosed, 1);
        for (int u = 0; u < 4; ++u)
            for (int v = 0; v < 6; ++v) {
                const Vec3f offset = surface->At(u, v) - points[u];
                ExpectNear(offset, surface->At(0, v) - points[0]);
                EXPECT_NEAR(offset[axis], 0.0f, 1e-5f);  // across the rail
                // The control points lie at 1.2, which puts the knots of the six-point circle at
                // radius 1.
                EXPECT_NEAR(Length(offset), 1.2f, 1e-5f);
            }
    }
}

TEST(SurfaceConstruction, PipeAlongAClosedRailKeepsRowsPerpendicularAndRepeatsCoincidentPoints) {
    const auto section = CircularPipeSection();
    std::vector<Vec3f> points;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45.0 * kDegreesToRadians;
        points.push_back({float(10 * std::cos(a)), float(10 * std::sin(a)), 0});
    }
    // The copy goes in just before the original, so points 3 and 4 are equal and the rail has nine
    // points.
    points.insert(points.begin() + 3, points[3]);  // a doubled point stands for two rows
    auto rail = MakeCurve(points);
    rail->m_closed = 1;
    auto surface = PipeAlongRail(*rail, *section, section->m_points, Identity());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->m_uCount, 9);
    EXPECT_EQ(surface->m_uClosed, 1);
    // The comparison is exact, since both rows stand at the same rail point and must have the same
    // direction. A tangent taken from the distance between these two points alone would be zero.
    for (int v = 0; v < 6; ++v)
        EXPECT_EQ(surface->At(3, v), surface->At(4, v));
    for (int u = 0; u < 9; ++u) {
        // The rail is a circle about the origin, so the tangent at (x, y) is (-y, x). It is
        // normalised below so that the tolerance does not grow with the radius of 10.
        const Vec3f tangent{-points[u].y, points[u].x, 0};
        for (int v = 0; v < 6; ++v) {
            const Vec3f offset = surface->At(u, v) - points[u];
            EXPECT_NEAR(Dot(offset, Normalize(tangent)), 0.0f, 1e-4f) << u;
            EXPECT_NEAR(Length(offset), 1.2f, 1e-4f);
        }
    }
}

TEST(SurfaceConstruction, PipeRefusesARailWithoutLength) {
    const auto section = CircularPipeSection();
    // The points are not quite equal: the last is about 0.00001 away. The refusal therefore covers
    // a length near zero as well as exactly zero.
    auto point = MakeCurve({{1, 1, 1}, {1, 1, 1}, {1, 1, 1.00001f}});
    EXPECT_EQ(PipeAlongRail(*point, *section, section->m_points, Identity()), nullptr);
}

TEST(SurfaceConstruction, SectionsAreReadInTheirDominantPlane) {
    // In the XZ plane: the normal is along Y, so local (x, y, z) = (X, Z, Y); vertical swaps.
    const std::vector<Vec3f> xz{{0, 0.5f, 0}, {2, 0.5f, 0}, {2, 0.5f, 1}, {0, 0.5f, 1}};
    const std::vector<Vec3f> hori = SectionLocalPoints(xz, false);
    const std::vector<Vec3f> vert = SectionLocalPoints(xz, true);
    // Point 2, (2, 0.5, 1), has three different coordinates, so any mix-up of axes shows. The
    // distance along the normal, 0.5, stays third in both readings.
    EXPECT_EQ(hori[2], (Vec3f{2, 1, 0.5f}));
    EXPECT_EQ(vert[2], (Vec3f{1, 2, 0.5f}));
    // In the XY plane the section keeps X and Y.
    const std::vector<Vec3f> xy{{0, 0, 3}, {2, 0, 3}, {2, 1, 3}};
    EXPECT_EQ(SectionLocalPoints(xy, false)[2], (Vec3f{2, 1, 3}));
}

}  // namespace
}  // namespace orvane
