#include "geometry/patch_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "geometry/bspline_surface.h"
#include "geometry/step_basis.h"
#include "spline_reference.h"

namespace orvane {
namespace {

using test::PointsNear;

int Points(int su, int sv) {
    return (std::max(su, 1) + 1) * (std::max(sv, 1) + 1);
}

std::vector<Vec3f> Patch(const PointGrid& e, int p, int q, int su, int sv) {
    SetSurfaceSteps(su, sv);
    std::vector<Vec3f> out(Points(su, sv));
    EvaluatePatch(&e.points[static_cast<size_t>(p) * e.cols + q], e.cols, out.data());
    return out;
}

TEST(SetSurfaceSteps, UpdatesBothCachesAndRaisesNegativeCounts) {
    SetSurfaceSteps(5, -1);
    EXPECT_EQ(SurfaceSteps().steps, 5);
    EXPECT_EQ(CurveSteps().steps, 0);
    EXPECT_EQ(SurfaceSteps().basis, MakeStepBasis(5));
}

TEST(EvaluatePatch, FlatFourByFourPinnedNetHasTheCornerControlPointsAtItsCorners) {
    std::vector<Vec3f> net;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            net.push_back({float(i), float(j) * 2, 0});
    const PointGrid e = BuildSurfaceEvalNet(net.data(), 4, 4, {}, {});
    ASSERT_EQ(e.rows, 6);  // 3 x 3 patches of 9 x 9 points
    ASSERT_EQ(e.cols, 6);
    const std::vector<Vec3f> first = Patch(e, 0, 0, 8, 8);
    ASSERT_EQ(first.size(), 81u);
    EXPECT_TRUE(PointsNear(first[0], net[0], 1e-6));
    EXPECT_TRUE(PointsNear(Patch(e, 0, 2, 8, 8)[8], net[3], 1e-6));
    EXPECT_TRUE(PointsNear(Patch(e, 2, 0, 8, 8)[72], net[12], 1e-6));
    EXPECT_TRUE(PointsNear(Patch(e, 2, 2, 8, 8)[80], net[15], 1e-6));
}

TEST(EvaluatePatch, OnePatchNetHasTheCornerControlPointsAtItsCorners) {
    // A pinned 2 x 2 net extends to exactly one 4 x 4 block: one 9 x 9 patch grid.
    const std::vector<Vec3f> net{{0, 0, 0}, {0, 5, 0}, {5, 0, 1}, {5, 5, 0}};
    const PointGrid e = BuildSurfaceEvalNet(net.data(), 2, 2, {}, {});
    ASSERT_EQ(e.rows, 4);
    ASSERT_EQ(e.cols, 4);
    const std::vector<Vec3f> g = Patch(e, 0, 0, 8, 8);
    EXPECT_TRUE(PointsNear(g[0], net[0], 1e-6));
    EXPECT_TRUE(PointsNear(g[8], net[1], 1e-6));
    EXPECT_TRUE(PointsNear(g[72], net[2], 1e-6));
    EXPECT_TRUE(PointsNear(g[80], net[3], 1e-6));
}

TEST(EvaluatePatch, ClosedUWithFourRowsMeetsItselfAcrossTheSeam) {
    const std::vector<Vec3f> net = test::WavyNet(4, 4, 10);
    const PointGrid e = BuildSurfaceEvalNet(net.data(), 4, 4, {0, 0, 1}, {});
    ASSERT_EQ(e.rows - 3, 4);
    ASSERT_EQ(e.cols - 3, 3);
    for (int q = 0; q < 3; ++q) {
        const std::vector<Vec3f> first = Patch(e, 0, q, 8, 8);
        const std::vector<Vec3f> last = Patch(e, 3, q, 8, 8);
        for (int j = 0; j <= 8; ++j)
            EXPECT_TRUE(PointsNear(first[j], last[72 + j], 1e-5)) << j;
    }
}

struct PatchCase {
    int su, sv;
};

class PatchAgreementTest : public ::testing::TestWithParam<PatchCase> {};

// Single precision stays within 1e-5 of the double-precision surface on a 30-unit part at 8
// steps, and within a bound proportional to the steps beyond that.
TEST_P(PatchAgreementTest, EveryPatchMatchesTheCoefficients) {
    const PatchCase c = GetParam();
    const std::vector<Vec3f> net = test::WavyNet(8, 10, 30);
    const PointGrid e = BuildSurfaceEvalNet(net.data(), 8, 10, {}, {0, 0, 1});
    const std::vector<Vec3f> coefficients =
        PatchCoefficients(BsplineBasis, e.points.data(), e.rows, e.cols);
    const int strips = e.rows - 3, patches = e.cols - 3;
    double worst = 0;
    for (int p = 0; p < strips; ++p)
        for (int q = 0; q < patches; ++q) {
            const std::vector<Vec3f> g = Patch(e, p, q, c.su, c.sv);
            for (int i = 0; i <= c.su; ++i)
                for (int j = 0; j <= c.sv; ++j) {
                    const Vec3f direct =
                        OffsetSurfacePoint(coefficients.data(), strips, patches,
                                           p + double(i) / c.su, q + double(j) / c.sv, 0);
                    worst = std::max(worst, test::Distance(g[i * (c.sv + 1) + j], direct));
                }
        }
    // 1e-5 is the goal at the drawing default of 8 steps. Each grid step adds one float
    // rounding to the accumulated value and differences, so the bound grows with the steps.
    const double tolerance = 1e-5 * std::max(1.0, std::max(c.su, c.sv) / 8.0);
    EXPECT_LT(worst, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Steps, PatchAgreementTest,
                         ::testing::Values(PatchCase{8, 8}, PatchCase{1, 1}, PatchCase{3, 7},
                                           PatchCase{16, 16}, PatchCase{2, 12}));

TEST(EvaluatePatch, ZeroStepsGiveTheCornersOfTheMiddleControlQuadrilateral) {
    const std::vector<Vec3f> net = test::WavyNet(4, 4, 10);
    SetSurfaceSteps(0, 0);
    Vec3f out[4];
    EvaluatePatch(net.data(), 4, out);
    // The first corner is the value row itself; the others are reached by adding rounded
    // differences (p + (q - p) in float), a few roundings of the 5-unit coordinates.
    EXPECT_EQ(out[0], net[5]);
    const double tolerance = 4 * std::numeric_limits<float>::epsilon() * 5;
    EXPECT_TRUE(PointsNear(out[1], net[6], tolerance));
    EXPECT_TRUE(PointsNear(out[2], net[9], tolerance));
    EXPECT_TRUE(PointsNear(out[3], net[10], tolerance));
}

TEST(EvaluatePatch, ZeroStepsInOneDirectionFollowsTheControlPolygonThere) {
    const std::vector<Vec3f> net = test::WavyNet(4, 4, 10);
    const PointGrid block{4, 4, net};
    const std::vector<Vec3f> g = Patch(block, 0, 0, 0, 8);
    ASSERT_EQ(g.size(), 18u);
    // Row 0 is the V-curve of block row 1 (the U polygon's first middle point), exactly.
    const std::vector<Vec3f> row1(net.begin() + 4, net.begin() + 8);
    for (int j = 0; j <= 8; ++j)
        EXPECT_TRUE(PointsNear(g[j], test::ReferenceCurvePoint(row1, j / 8.0), 1e-5)) << j;
}

TEST(EvaluatePatch, WritesNothingBeyondItsGrid) {
    const std::vector<Vec3f> net = test::WavyNet(4, 4, 10);
    std::vector<Vec3f> out(81 + 1, Vec3f(7, 7, 7));
    SetSurfaceSteps(8, 8);
    EvaluatePatch(net.data(), 4, out.data());
    EXPECT_EQ(out[81], Vec3f(7, 7, 7));
}

TEST(EvaluatePatchWithTangents, PointsEqualEvaluatePatchAndTangentsAreStepScaledDerivatives) {
    const std::vector<Vec3f> net = test::WavyNet(4, 4, 30);
    const int su = 8, sv = 5, n = Points(su, sv);
    SetSurfaceSteps(su, sv);
    std::vector<Vec3f> plain(n), points(n), uT(n), vT(n);
    EvaluatePatch(net.data(), 4, plain.data());
    EvaluatePatchWithTangents(net.data(), 4, points.data(), uT.data(), vT.data());
    EXPECT_EQ(points, plain);
    const std::vector<Vec3f> c = PatchCoefficients(BsplineBasis, net.data(), 4, 4);
    for (int i = 0; i <= su; ++i)
        for (int j = 0; j <= sv; ++j) {
            const double s = double(i) / su, t = double(j) / sv;
            const double sp[4] = {1, s, s * s, s * s * s}, tp[4] = {1, t, t * t, t * t * t};
            const double sd[4] = {0, 1, 2 * s, 3 * s * s}, td[4] = {0, 1, 2 * t, 3 * t * t};
            double du[3] = {}, dv[3] = {};
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b)
                    for (int k = 0; k < 3; ++k) {
                        du[k] += sd[a] * tp[b] * c[a * 4 + b][k];
                        dv[k] += sp[a] * td[b] * c[a * 4 + b][k];
                    }
            const int at = i * (sv + 1) + j;
            const Vec3f expectedU(du[0] / su, du[1] / su, du[2] / su);
            const Vec3f expectedV(dv[0] / sv, dv[1] / sv, dv[2] / sv);
            EXPECT_TRUE(PointsNear(uT[at], expectedU, 1e-5)) << i << ", " << j;
            EXPECT_TRUE(PointsNear(vT[at], expectedV, 1e-5)) << i << ", " << j;
        }
}

TEST(PatchNormal, FollowsTheOrientation) {
    const Vec3f u{2, 0, 0}, v{0, 3, 0};
    EXPECT_EQ(PatchNormal(u, v, 1), Vec3f(0, 0, 1));
    EXPECT_EQ(PatchNormal(u, v, -1), Vec3f(0, 0, -1));
    EXPECT_EQ(PatchNormal(u, v, 0), Vec3f(0, 0, -1));
    // Too short to normalise: left as the cross product.
    EXPECT_EQ(PatchNormal({1e-6f, 0, 0}, {0, 1e-6f, 0}, 1), Vec3f(0, 0, 1e-12f));
}

TEST(PatchNormals, ReplaceDegenerateTangentsByTheirNeighbours) {
    // 2 x 2 grid: point (0, 0) has a zero U tangent, point (1, 1) a zero V tangent.
    const Vec3f uT[4] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    const Vec3f vT[4] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 2}, {0.00005f, 0, 0}};
    Vec3f n[4];
    PatchNormals(uT, vT, 2, 2, 1, n);
    EXPECT_EQ(n[0], Vec3f(0, 0, 1));   // U tangent of the next point in the row
    EXPECT_EQ(n[2], Vec3f(0, -1, 0));  // nothing degenerate
    EXPECT_EQ(n[3], Vec3f(0, 0, 1));   // V tangent of the previous row (last row)
    EXPECT_TRUE(IsDegenerateTangent({0.00009f, -0.00009f, 0}));
    EXPECT_FALSE(IsDegenerateTangent({0.0001f, 0, 0}));
}

// A sphere whose first and last rows collapse to the poles, closed round in V.
std::vector<Vec3f> SphereNet(int nU, int nV, float radius) {
    std::vector<Vec3f> net;
    for (int i = 0; i < nU; ++i) {
        const double theta = std::numbers::pi * i / (nU - 1);
        for (int j = 0; j < nV; ++j) {
            const double phi = 2 * std::numbers::pi * j / nV;
            const double r = radius * std::sin(theta);
            net.push_back({float(r * std::cos(phi)), float(r * std::sin(phi)),
                           float(radius * std::cos(theta))});
        }
    }
    for (int j = 0; j < nV; ++j) {
        net[j] = {0, 0, radius};
        net[(nU - 1) * nV + j] = {0, 0, -radius};
    }
    return net;
}

TEST(PatchNormals, AreDefinedAtTheCollapsedPoleOfASphere) {
    const int nU = 7, nV = 8, su = 8, sv = 8, n = Points(su, sv);
    const std::vector<Vec3f> net = SphereNet(nU, nV, 10);
    const PointGrid e = BuildSurfaceEvalNet(net.data(), nU, nV, {}, {0, 0, 1});
    SetSurfaceSteps(su, sv);
    std::vector<Vec3f> points(n), uT(n), vT(n), normals(n);
    for (int p : {0, e.rows - 4}) {
        for (int q = 0; q < e.cols - 3; ++q) {
            EvaluatePatchWithTangents(&e.points[static_cast<size_t>(p) * e.cols + q], e.cols,
                                      points.data(), uT.data(), vT.data());
            PatchNormals(uT.data(), vT.data(), su + 1, sv + 1, 1, normals.data());
            const int poleRow = p == 0 ? 0 : su;
            for (int j = 0; j <= sv; ++j) {
                const int at = poleRow * (sv + 1) + j;
                ASSERT_TRUE(IsDegenerateTangent(vT[at]));
                EXPECT_NEAR(LengthSquared(normals[at]), 1.0f, 1e-4) << p << ", " << q;
                // A pinned pole is the apex of a cone tangent to the first ring's legs, so its
                // normals lean from the axis by less than that ring's 30 degrees, and they
                // point to the same side as their neighbours.
                EXPECT_GT(std::fabs(normals[at].z), std::cos(std::numbers::pi / 6));
                const Vec3f next = normals[at + (p == 0 ? 1 : -1) * (sv + 1)];
                EXPECT_GT(Dot(normals[at], next), 0.9f);
            }
        }
    }
}

}  // namespace
}  // namespace orvane
