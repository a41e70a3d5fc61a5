// The symmetries of the curve drawing modes, the Extend and Revolve steps, and the Line,
// Circle and Polygon shapes.
#include "modelling/curve_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "display/viewport.h"
#include "geometry/bspline_curve.h"

namespace orvane {
namespace {

void ExpectNear(Vec3f a, Vec3f b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

const Matrix4f kFront = ResetViewMatrix(kFrontView);
const Matrix4f kRight = ResetViewMatrix(kRightView);
const Matrix4f kTop = ResetViewMatrix(kTopView);

TEST(CurveShapes, ScreenDirectionsFollowTheDominantWorldAxis) {
    struct Case {
        Matrix4f view;
        int h, v, depth;
    };
    for (const Case& c : {Case{kFront, 0, 2, 1}, Case{kRight, 1, 2, 0}, Case{kTop, 0, 1, 2}}) {
        EXPECT_EQ(WorldAxisOfScreen(c.view, 0), c.h);
        EXPECT_EQ(WorldAxisOfScreen(c.view, 1), c.v);
        EXPECT_EQ(WorldAxisOfScreen(c.view, 2), c.depth);
    }
    Matrix4f tie;  // every element of column 0 equal: the last axis wins
    tie(0, 0) = tie(1, 0) = tie(2, 0) = 0.5f;
    EXPECT_EQ(WorldAxisOfScreen(tie, 0), 2);
}

TEST(CurveShapes, VertMirrorOfThreePointsIsSymmetricAboutTheVerticalAxisLine) {
    const std::vector<Vec3f> user = {{1, 0, 3}, {2, 0.5f, 1}, {0.5f, 0, -2}};
    const std::vector<Vec3f> c =
        ExpandSymmetry(MakeSymmetryFrame(CurveSymmetry::VertMirror, kFront), user);
    ASSERT_EQ(c.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c[i], user[i]);
        EXPECT_EQ(c[5 - i], (Vec3f{-user[i].x, user[i].y, user[i].z}));
    }
    // Hori-Mirror in the same view negates the vertical axis (Z); in the top view, Y.
    EXPECT_EQ(ExpandSymmetry(MakeSymmetryFrame(CurveSymmetry::HoriMirror, kFront), user)[5],
              (Vec3f{1, 0, -3}));
    EXPECT_EQ(ExpandSymmetry(MakeSymmetryFrame(CurveSymmetry::HoriMirror, kTop), user)[4],
              (Vec3f{2, -0.5f, 1}));
}

TEST(CurveShapes, CycleOfTwoPointsHasEightPointsInFourQuadrants) {
    const std::vector<Vec3f> user = {{1, 0, 3}, {2, 0, 1}};
    const std::vector<Vec3f> c =
        ExpandSymmetry(MakeSymmetryFrame(CurveSymmetry::Cycle, kFront), user);
    const std::vector<Vec3f> expected = {{1, 0, 3},   {2, 0, 1},   {2, 0, -1}, {1, 0, -3},
                                         {-1, 0, -3}, {-2, 0, -1}, {-2, 0, 1}, {-1, 0, 3}};
    EXPECT_EQ(c, expected);
}

TEST(CurveShapes, ExtendRepeatsTheUserPointsByTheWorldImageOfTheOffset) {
    const std::vector<Vec3f> user = {{0, 0, 0}, {1, 2, 3}};
    struct Case {
        Matrix4f view;
        Vec3f t;  // the world image of the horizontal offset 10
    };
    for (const Case& view : {Case{kFront, {10, 0, 0}}, Case{kRight, {0, 10, 0}}}) {
        const SymmetryFrame frame =
            MakeSymmetryFrame(CurveSymmetry::Extend, view.view, 3, ExtendStep(10, 0, 0));
        EXPECT_EQ(ControlPointsPerUserPoint(frame), 3);
        const std::vector<Vec3f> c = ExpandSymmetry(frame, user);
        ASSERT_EQ(c.size(), 6u);
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(c[j], user[j]);
            ExpectNear(c[2 + j], user[j] + view.t);
            ExpectNear(c[4 + j], user[j] + view.t * 2.0f);
        }
    }
    // In the front view the vertical offset goes up (Z) and in / out along Y.
    const Matrix4f t = StepToWorld(ExtendStep(0, 5, 7), kFront);
    ExpectNear(TransformPoint(t, {}), {0, 7, 5});
}

TEST(CurveShapes, RevolveTurnsAnticlockwiseAboutTheChosenAxis) {
    // In / Out of the front view is the world Y axis; a quarter turn anticlockwise on the
    // screen takes the horizontal axis to the vertical one.
    const Matrix4f s = RevolveStep(90, 2, +1);
    const SymmetryFrame frame = MakeSymmetryFrame(CurveSymmetry::Revolve, kFront, 4, s);
    const std::vector<Vec3f> c = ExpandSymmetry(frame, {{1, 0, 0}});
    ASSERT_EQ(c.size(), 4u);
    ExpectNear(c[1], {0, 0, 1});
    ExpectNear(c[2], {-1, 0, 0});
    ExpectNear(c[3], {0, 0, -1});
    ExpectNear(TransformPoint(RevolveStep(90, 2, -1), {1, 0, 0}), {0, -1, 0});
}

TEST(CurveShapes, LineIsASegmentOfLengthTwoAtTheAngle) {
    const std::vector<Vec3f> line = LinePoints(30, 0, 2);
    ASSERT_EQ(line.size(), 2u);
    ExpectNear(line[1], {std::cos(0.5235988f), 0, 0.5f});
    EXPECT_EQ(line[0], -line[1]);
}

// The knot point of closed control polygon point i.
Vec3f ClosedKnot(const std::vector<Vec3f>& p, std::size_t i) {
    const std::size_t n = p.size();
    return KnotPoint(p[(i + n - 1) % n], p[i], p[(i + 1) % n]);
}

TEST(CurveShapes, CircleKnotPointsLieOnTheCircle) {
    const std::vector<Vec3f> four = CirclePoints(4, 1.0, true, 0, 2);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_FLOAT_EQ(four[0].x, 1.5f);
    for (int n : {3, 4, 6, 12, 48}) {
        for (bool vertex : {true, false}) {
            const std::vector<Vec3f> p = CirclePoints(n, 2.5, vertex, 0, 2);
            ASSERT_EQ(p.size(), static_cast<std::size_t>(n));
            for (std::size_t i = 0; i < p.size(); ++i) {
                EXPECT_EQ(p[i].y, 0.0f);
                EXPECT_NEAR(std::sqrt(LengthSquared(ClosedKnot(p, i))), 2.5f, 1e-5f);
            }
        }
    }
    // Across a flat: the two lowest control points share the bottom.
    const std::vector<Vec3f> flat = CirclePoints(6, 1.0, false, 0, 2);
    EXPECT_FLOAT_EQ(flat[0].z, flat[5].z);
    EXPECT_FLOAT_EQ(flat[0].x, -flat[5].x);
    EXPECT_GT(flat[0].x, 0.0f);
}

TEST(CurveShapes, PolygonGivesEveryVertexTwice) {
    for (int n : {3, 4, 5, 8}) {
        const std::vector<Vec3f> vertex = PolygonPoints(n, true, 0, 1);
        const std::vector<Vec3f> flat = PolygonPoints(n, false, 0, 1);
        ASSERT_EQ(vertex.size(), static_cast<std::size_t>(2 * n));
        ASSERT_EQ(flat.size(), static_cast<std::size_t>(2 * n));
        ExpectNear(vertex[0], {1, 0, 0});
        for (std::size_t i = 0; i < vertex.size(); i += 2) {
            EXPECT_EQ(vertex[i], vertex[i + 1]);
            EXPECT_EQ(flat[i], flat[i + 1]);
            EXPECT_NEAR(LengthSquared(vertex[i]), 1.0f, 1e-5f);
        }
        // Inradius 1 with the first side lying flat at the bottom.
        EXPECT_NEAR(flat[0].y, -1.0f, 1e-5f);
        EXPECT_NEAR(flat[2 * n - 1].y, -1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace orvane
