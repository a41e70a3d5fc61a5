// The deformation maps on sample points, the properties each one promises, the amounts a drag
// gives, the axis lock and the Flip 90 quarter turn in every orthographic view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/viewport.h"
#include "modelling/deformations.h"
#include "modelling/xform_math.h"

namespace orvane {
namespace {

// axisA = Z is displaced, axisB = X drives it, axisN = Y.
constexpr DeformAxes kZByX{2, 0, 1, 1};

void ExpectNear(Vec3f actual, Vec3f expected, float tolerance, const std::string& what) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[k], expected[k], tolerance) << what << " axis " << k;
}

TEST(DeformationMaps, SamplePointsMatchTheClosedForms) {
    struct Case {
        DeformKind kind;
        Vec3f expected;
    };
    // p = (2, 3, 4), k = 0.5: x = 2, y = 4, p[axisN] = 3.
    const Case cases[] = {
        {DeformKind::Bend, {-1.6829420f, 3, 3.0806046f}},
        {DeformKind::Taper, {2, 3, 8}},
        {DeformKind::Skew, {2, 3, 5}},
        {DeformKind::Twist, {2, -1.7449770f, 4.6856222f}},
        {DeformKind::SkTwist, {2, 3, 7}},
        {DeformKind::Whirl, {1.9124508f, 3, -4.0425898f}},
    };
    for (const Case& c : cases)
        ExpectNear(DeformPoint(c.kind, kZByX, 0.5, {2, 3, 4}), c.expected, 1e-5f,
                   DeformStatusText(c.kind, 0.5));
}

TEST(DeformationMaps, BendTaperSkewTwistAndWhirlKeepWhatTheyPromise) {
    const double k = 0.25;
    for (float x : {-6.0f, -1.0f, 0.5f, 3.0f, 11.0f}) {
        // The line axisA = 0 becomes the circle of radius 1/k centred at axisA = 1/k, and a
        // point at height y keeps 1/k - y from that centre.
        for (float y : {0.0f, 1.5f, -2.0f}) {
            const Vec3f bent = DeformPoint(DeformKind::Bend, kZByX, k, {x, 7, y});
            EXPECT_NEAR(std::hypot(bent.x, bent.z - 1.0 / k), std::fabs(1.0 / k - y), 1e-4);
            EXPECT_EQ(bent.y, 7.0f);
        }
        EXPECT_EQ(DeformPoint(DeformKind::Taper, kZByX, k, {x, 2, 0}), (Vec3f{x, 2, 0}));
        for (DeformKind kind : {DeformKind::Skew, DeformKind::SkTwist})
            EXPECT_EQ(DeformPoint(kind, kZByX, k, {0, x, 5}), (Vec3f{0, x, 5}));
        const Vec3f p{x, 2.5f, -1.25f};
        const Vec3f twisted = DeformPoint(DeformKind::Twist, kZByX, k, p);
        EXPECT_NEAR(std::hypot(twisted.y, twisted.z), std::hypot(p.y, p.z), 1e-4);
        EXPECT_EQ(twisted.x, p.x);
        const Vec3f whirled = DeformPoint(DeformKind::Whirl, kZByX, k, p);
        EXPECT_NEAR(std::hypot(whirled.x, whirled.z), std::hypot(p.x, p.z), 1e-4);
        EXPECT_EQ(whirled.y, p.y);
    }
}

Matrix4f FrameAt(Vec3f origin) {
    Matrix4f m = Identity();
    m[12] = origin.x;
    m[13] = origin.y;
    m[14] = origin.z;
    return m;
}

Vec3f Row(const Matrix4f& m, int r) {
    return {m(r, 0), m(r, 1), m(r, 2)};
}

TEST(DeformationMaps, FramesGoWhereTheirOriginGoesAndBendAndTwistTurnThemWithTheMaterial) {
    const double k = 0.2;
    const Vec3f origins[] = {{3, 0, 0}, {-4, 0, 0}, {2.5f, 0, 1.5f}};
    for (DeformKind kind : {DeformKind::Bend, DeformKind::Taper, DeformKind::Skew,
                            DeformKind::Twist, DeformKind::SkTwist, DeformKind::Whirl}) {
        for (Vec3f o : origins) {
            const Matrix4f frame = DeformFrame(kind, kZByX, k, FrameAt(o));
            ExpectNear(Row(frame, 3), DeformPoint(kind, kZByX, k, o), 1e-5f,
                       DeformStatusText(kind, k));
        }
    }
    // On the line through the origin along axisB the material turns rigidly: the frame's axes
    // are the point map's derivatives there (a jewel keeps its shape and follows the bend).
    for (DeformKind kind : {DeformKind::Bend, DeformKind::Twist}) {
        for (float x : {-4.0f, 3.0f}) {
            const Vec3f o{x, 0, 0};
            const Matrix4f frame = DeformFrame(kind, kZByX, k, FrameAt(o));
            const float h = 1e-3f;
            for (int axis = 0; axis < 3; ++axis) {
                Vec3f step{};
                step[axis] = h;
                const Vec3f derivative = (DeformPoint(kind, kZByX, k, o + step) -
                                          DeformPoint(kind, kZByX, k, o - step)) /
                                         (2 * h);
                ExpectNear(Row(frame, axis), derivative, 2e-3f, DeformStatusText(kind, k));
            }
        }
    }
}

TEST(DeformationMaps, AmountsFollowTheDragZoomAndSigns) {
    struct Case {
        DeformKind kind;
        DeformAxes axes;
        double a, b, viewDepthN;
        double expected;  // for d = 2 at zoom 2: d z z = 8
    };
    const DeformAxes minus{0, 2, 1, -1};
    const Case cases[] = {
        {DeformKind::Bend, kZByX, -1, -1, 1, 8.0 / 512},
        {DeformKind::Taper, kZByX, 1, -3, 1, -8.0 / 512},
        {DeformKind::Taper, kZByX, -1, -3, 1, 8.0 / 512},
        {DeformKind::Skew, kZByX, 5, -0.5, 1, -8.0 / 64},
        {DeformKind::Skew, kZByX, 5, 0, 1, 8.0 / 64},
        {DeformKind::Twist, kZByX, 0, 2, -1, -8.0 / 128},
        {DeformKind::Twist, minus, 0, 2, 1, -8.0 / 128},
        {DeformKind::SkTwist, minus, 0, -2, 1, 8.0 / 256},
        {DeformKind::Whirl, kZByX, 0, -2, 1, 8.0 / 512},
        {DeformKind::Whirl, minus, 0, 2, 1, 8.0 / 512},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AmountFromDrag(c.kind, c.axes, 2, 2, c.a, c.b, c.viewDepthN), c.expected)
            << DeformStatusText(c.kind, c.expected);
    EXPECT_EQ(DeformStatusText(DeformKind::Bend, 0.015625), "Bending...   0.015625");
    EXPECT_EQ(DeformStatusText(DeformKind::Whirl, 0), "Whirling...          0");
}

TEST(AxisLock, LocksToTheDominantAxisOnlyPastTheThreshold) {
    AxisLockDrag drag;
    drag.Begin({1, 1, 1}, 0.5f);
    EXPECT_EQ(drag.Locked({1.3f, 1.1f, 1}), (Vec3f{1.3f - 1.0f, 0, 0}));
    EXPECT_EQ(drag.axis, -1);
    // The candidate moves with the pointer until the lock is taken.
    EXPECT_EQ(drag.Locked({1.1f, 1.2f, 1.0f}).y, 1.2f - 1.0f);
    EXPECT_EQ(drag.axis, -1);
    const Vec3f locked = drag.Locked({1.2f, 1, 2});
    EXPECT_EQ(drag.axis, 2);
    EXPECT_EQ(locked, (Vec3f{0, 0, 1}));
    // Once taken the axis holds even when another one dominates.
    EXPECT_EQ(drag.Locked({9, 1, 1.5f}), (Vec3f{0, 0, 0.5f}));
    EXPECT_EQ(drag.axis, 2);
}

// Up turns the view's top away from the viewer, Left turns its right side towards the viewer;
// Down and Right are their inverses, and four turns in one direction are none.
TEST(Flip90, TurnsAboutTheScreenAxesOfEveryOrthographicView) {
    for (int kind : {kFrontView, kRightView, kTopView}) {
        const Matrix4f view = ResetViewMatrix(kind);
        Vec3f up{}, right{}, towardsViewer{};
        for (int r = 0; r < 3; ++r) {
            right[r] = view(r, 0);
            up[r] = view(r, 1);
            towardsViewer[r] = view(r, 2);
        }
        const Matrix4f flipUp = Flip90Matrix(view, 1, -1);
        const Matrix4f flipLeft = Flip90Matrix(view, 0, 1);
        const std::string name = "view " + std::to_string(kind);
        ExpectNear(TransformPoint(flipUp, up), -towardsViewer, 0, name + " up");
        ExpectNear(TransformPoint(flipUp, right), right, 0, name + " up keeps the axis");
        ExpectNear(TransformPoint(flipLeft, right), towardsViewer, 0, name + " left");
        ExpectNear(TransformPoint(flipLeft, up), up, 0, name + " left keeps the axis");
        const Matrix4f flipDown = Flip90Matrix(view, 1, 1);
        const Matrix4f flipRight = Flip90Matrix(view, 0, -1);
        EXPECT_EQ(Multiply(flipUp, flipDown), Identity()) << name;
        EXPECT_EQ(Multiply(flipLeft, flipRight), Identity()) << name;
        const Matrix4f half = Multiply(flipUp, flipUp);
        EXPECT_EQ(Multiply(half, half), Identity()) << name;
    }
}

TEST(Flip90, AViewLeaningOneAxisIntoBothScreenDirectionsStillTurnsRigidly) {
    // Turned 45 degrees about Y: Z leans equally into screen x and depth.
    const Matrix4f view = RotationAboutAxis(1, 0.7853981633974483);
    const Matrix4f left = Flip90Matrix(view, 0, 1);
    ExpectNear(TransformPoint(left, {0, 1, 0}), {0, 1, 0}, 0, "keeps the vertical axis");
    const Vec3f x = TransformPoint(left, {1, 0, 0});
    const Vec3f z = TransformPoint(left, {0, 0, 1});
    EXPECT_EQ(std::fabs(x.z) + std::fabs(z.x), 2.0f);
    EXPECT_EQ(Cross(x, z), (Vec3f{0, -1, 0}));  // a turn, not a mirror
}

}  // namespace
}  // namespace orvane
