/*
 * Checks tensor-product B-spline surfaces from control net to sampled points. A net of nU rows by
 * nV columns, stored row after row, is first extended in both directions, and each 4 x 4 block of
 * the extended net then gives one patch. From there EvaluateSurfaceGrid samples a whole grid,
 * while PatchCoefficients prepares the data from which OffsetSurfacePoint finds single points, on
 * the surface or at a distance along its normal. The two routes are held against each other and
 * against a reference evaluation, and grid sizes against kMaxGridPoints.
 */
#include "geometry/bspline_surface.h"

#include <gtest/gtest.h>

#include <limits>

#include <vector>

#include "geometry/step_basis.h"
#include "spline_reference.h"

namespace orvane {
namespace {

using test::PointsNear;

PointGrid Extend(const std::vector<Vec3f>& net, int nU, int nV, SplineEnds u, SplineEnds v) {
    return BuildSurfaceEvalNet(net.data(), nU, nV, u, v);
}

// One combination of end flags per direction, with the extended row and column counts mU and mV
// expected for a 5 x 4 net.
struct NetCase {
    SplineEnds u, v;
    int mU, mV;
};

class SurfaceEvalNetTest : public ::testing::TestWithParam<NetCase> {};

TEST_P(SurfaceEvalNetTest, ExtendsEachDirectionAsACurve) {
    const NetCase c = GetParam();
    const std::vector<Vec3f> net = test::WavyNet(5, 4, 10);
    const PointGrid e = Extend(net, 5, 4, c.u, c.v);
    EXPECT_EQ(e.rows, c.mU);
    EXPECT_EQ(e.cols, c.mV);
    EXPECT_EQ(e.points.size(), static_cast<size_t>(c.mU) * c.mV);
}

// A pinned end adds one point, a free end none, and closing adds three whatever the other two
// flags say: 5 rows become 7 when pinned, 5 when free and 8 when closed, even with {1, 1, 1}.
INSTANTIATE_TEST_SUITE_P(
    Flags, SurfaceEvalNetTest,
    ::testing::Values(NetCase{{0, 0, 0}, {0, 0, 0}, 7, 6}, NetCase{{0, 0, 1}, {0, 0, 0}, 8, 6},
                      NetCase{{0, 0, 0}, {0, 0, 1}, 7, 7}, NetCase{{1, 0, 0}, {0, 1, 0}, 6, 5},
                      NetCase{{1, 1, 0}, {1, 1, 0}, 5, 4}, NetCase{{1, 1, 1}, {1, 1, 1}, 8, 7}));

TEST(BuildSurfaceEvalNet, WrapsClosedRowsAndFormsPhantomRowsOnExtendedRows) {
    const int nU = 3, nV = 3;
    const std::vector<Vec3f> net = test::WavyNet(nU, nV, 10);
    // Net points are stored with V running fastest, so p(i, j) is row i, column j.
    auto p = [&](int i, int j) { return net[i * nV + j]; };
    // V is free at both ends, so columns keep their index and only the wrapped rows show: last, 0,
    // 1, 2, 0, 1.
    const PointGrid closedU = Extend(net, nU, nV, {0, 0, 1}, {1, 1, 0});
    ASSERT_EQ(closedU.rows, 6);
    for (int j = 0; j < nV; ++j) {
        EXPECT_EQ(closedU.at(0, j), p(2, j));
        EXPECT_EQ(closedU.at(1, j), p(0, j));
        EXPECT_EQ(closedU.at(4, j), p(0, j));
        EXPECT_EQ(closedU.at(5, j), p(1, j));
    }
    const PointGrid pinned = Extend(net, nU, nV, {}, {});
    // Columns are extended before rows, so the corner is the phantom of two values that are
    // themselves phantoms. The exact comparison depends on that order, since another one could
    // round differently.
    const Vec3f row0Phantom = 2.0f * p(0, 0) - p(0, 1);
    const Vec3f row1Phantom = 2.0f * p(1, 0) - p(1, 1);
    EXPECT_EQ(pinned.at(0, 0), 2.0f * row0Phantom - row1Phantom);
    EXPECT_EQ(pinned.at(1, 1), p(0, 0));
    // Extended column 2 is net column 1, shifted by the phantom in front; here only the row
    // direction extrapolates.
    EXPECT_EQ(pinned.at(0, 2), 2.0f * p(0, 1) - p(1, 1));
}

// A phantom is formed from an end and its neighbour, so one point in either direction is too few.
TEST(BuildSurfaceEvalNet, NeedsTwoPointsEachWay) {
    const std::vector<Vec3f> net = test::WavyNet(2, 3, 1);
    EXPECT_TRUE(Extend(net, 1, 3, {}, {}).empty());
    EXPECT_TRUE(Extend(net, 3, 1, {}, {}).empty());
    EXPECT_FALSE(Extend(net, 2, 3, {}, {}).empty());
}

// Steps read from a file or multiplied up can ask for any grid: sizes are counted without
// overflow and held to kMaxGridPoints, scaling both directions down in proportion.
TEST(EvaluateSurfaceGrid, GridsAreSizedWithoutOverflowAndHeldToTheLimit) {
    // An extended count m gives m - 3 patches, and each direction has patches * steps + 1 points:
    // 3 * 8 + 1 = 25 by 4 * 8 + 1 = 33.
    EXPECT_EQ(SurfaceGridPoints(6, 7, 8, 8), std::size_t{25} * 33);
    // Steps of zero or less count as one per patch, which leaves 3 + 1 by 4 + 1 points. Fewer than
    // four extended rows count as no grid.
    EXPECT_EQ(SurfaceGridPoints(6, 7, 0, -3), std::size_t{4} * 5);
    EXPECT_EQ(SurfaceGridPoints(3, 7, 8, 8), 0u);
    // The true product is far beyond 64 bits, so the count stops at the largest value; a wrapped
    // count could look small enough to pass the limit.
    EXPECT_EQ(SurfaceGridPoints(1 << 30, 1 << 30, 1 << 30, 1 << 30),
              std::numeric_limits<std::size_t>::max());
    struct Case {
        int mU, mV, uSteps, vSteps;
    };
    for (const Case c : {Case{6, 6, 100000, 100000}, Case{13, 13, 256, 256}, Case{6, 40, 100000, 8},
                         Case{5, 5, 2147483647, 2147483647}}) {
        const GridSteps fit = FitGridSteps(c.mU, c.mV, c.uSteps, c.vSteps);
        const std::size_t points = SurfaceGridPoints(c.mU, c.mV, fit.u, fit.v);
        EXPECT_LE(points, kMaxGridPoints) << c.mU << " " << c.uSteps;
        // The largest that fit: one more step each way would not.
        EXPECT_GT(SurfaceGridPoints(c.mU, c.mV, fit.u + 1, fit.v + 1), kMaxGridPoints);
        EXPECT_LE(fit.u, c.uSteps);
        EXPECT_LE(fit.v, c.vSteps);
    }
    EXPECT_EQ(FitGridSteps(13, 13, 8, 0).u, 8);  // grids that fit keep their steps
    EXPECT_EQ(FitGridSteps(13, 13, 8, 0).v, 0);
    // 13 extended points are 10 spans, and 10 * steps + 1 must not exceed the limit.
    EXPECT_EQ(FitCurveSteps(13, 1000000), static_cast<int>((kMaxGridPoints - 1) / 10));
    EXPECT_EQ(FitCurveSteps(13, 8), 8);

    // EvaluateSurfaceGrid does not reduce steps itself. It returns an empty grid for the 300001 x
    // 300001 points asked for here, so a caller has to fit the steps first.
    const std::vector<Vec3f> net = test::WavyNet(4, 4, 1);
    const PointGrid e = Extend(net, 4, 4, {}, {});
    EXPECT_TRUE(
        EvaluateSurfaceGrid(BsplineBasis, e.points.data(), e.rows, e.cols, 100000, 100000).empty());
}

TEST(EvaluateSurfaceGrid, FlatFourByFourNetHasTheCornerControlPointsAtItsCorners) {
    std::vector<Vec3f> net;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            net.push_back({float(i * i), float(3 * j), 0});
    // Pinning both directions makes the surface pass through the four corner points of the net.
    // Three patches of 8 steps put the far corners at index 24.
    const PointGrid e = Extend(net, 4, 4, {}, {});
    const PointGrid g = EvaluateSurfaceGrid(BsplineBasis, e.points.data(), e.rows, e.cols, 8, 8);
    ASSERT_EQ(g.rows, 3 * 8 + 1);
    ASSERT_EQ(g.cols, 3 * 8 + 1);
    EXPECT_TRUE(PointsNear(g.at(0, 0), net[0], 1e-6));
    EXPECT_TRUE(PointsNear(g.at(0, 24), net[3], 1e-6));
    EXPECT_TRUE(PointsNear(g.at(24, 0), net[12], 1e-6));
    EXPECT_TRUE(PointsNear(g.at(24, 24), net[15], 1e-6));
}

struct GridCase {
    int uSteps, vSteps;
};

class SurfaceGridAgreementTest : public ::testing::TestWithParam<GridCase> {};

// The forward-differenced grid against a direct evaluation of the power-basis coefficients at
// the grid's parameters, on a part about 30 units across.
TEST_P(SurfaceGridAgreementTest, MatchesTheCoefficientsAtEveryGridPoint) {
    const GridCase c = GetParam();
    const std::vector<Vec3f> net = test::WavyNet(7, 9, 30);
    // The pinned start, free end and closed direction are mixed on purpose of coverage: 7 + 1 = 8
    // rows give 5 strips, and 9 + 3 = 12 columns give 9 patches.
    const PointGrid e = Extend(net, 7, 9, {0, 1, 0}, {0, 0, 1});
    const PointGrid g =
        EvaluateSurfaceGrid(BsplineBasis, e.points.data(), e.rows, e.cols, c.uSteps, c.vSteps);
    const std::vector<Vec3f> coefficients =
        PatchCoefficients(BsplineBasis, e.points.data(), e.rows, e.cols);
    ASSERT_EQ(g.rows, c.uSteps * (e.rows - 3) + 1);
    ASSERT_EQ(g.cols, c.vSteps * (e.cols - 3) + 1);
    double worst = 0;
    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < g.cols; ++j) {
            // The whole part of i / uSteps picks the strip and the rest the place in it. The last
            // row has u equal to the strip count and is taken at the end of the last strip.
            // Distance 0 keeps the point on the surface.
            const Vec3f direct = OffsetSurfacePoint(coefficients.data(), e.rows - 3, e.cols - 3,
                                                    double(i) / c.uSteps, double(j) / c.vSteps, 0);
            worst = std::max(worst, test::Distance(g.at(i, j), direct));
        }
    EXPECT_LT(worst, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Steps, SurfaceGridAgreementTest,
                         ::testing::Values(GridCase{8, 8}, GridCase{1, 1}, GridCase{3, 5},
                                           GridCase{32, 16}));

// The plain net stands in as an already extended one: 4 x 4 is a single patch, and one step each
// way gives its 4 corners. Unlike a curve, which falls back to its control polygon, a grid with
// zero steps comes back empty.
TEST(EvaluateSurfaceGrid, NeedsFourExtendedRowsAndColumnsAndOneStep) {
    const std::vector<Vec3f> net = test::WavyNet(4, 4, 1);
    EXPECT_TRUE(EvaluateSurfaceGrid(BsplineBasis, net.data(), 3, 4, 8, 8).empty());
    EXPECT_TRUE(EvaluateSurfaceGrid(BsplineBasis, net.data(), 4, 3, 8, 8).empty());
    EXPECT_TRUE(EvaluateSurfaceGrid(BsplineBasis, net.data(), 4, 4, 0, 8).empty());
    EXPECT_TRUE(EvaluateSurfaceGrid(BsplineBasis, net.data(), 4, 4, 8, 0).empty());
    EXPECT_EQ(EvaluateSurfaceGrid(BsplineBasis, net.data(), 4, 4, 1, 1).points.size(), 4u);
}

TEST(PatchCoefficients, DescribeTheBsplineSurface) {
    const std::vector<Vec3f> net = test::WavyNet(5, 6, 30);
    const PointGrid e = Extend(net, 5, 6, {}, {1, 0, 0});
    const std::vector<Vec3f> c = PatchCoefficients(BsplineBasis, e.points.data(), e.rows, e.cols);
    const int strips = e.rows - 3, patches = e.cols - 3;
    ASSERT_EQ(c.size(), static_cast<size_t>(strips) * patches * kCoefficientsPerPatch);
    // Steps of 0.37 and 0.29 meet no patch boundary after 0, yet put several samples inside each
    // of the 4 x 4 patches.
    for (double u = 0; u <= strips; u += 0.37)
        for (double v = 0; v <= patches; v += 0.29)
            EXPECT_TRUE(PointsNear(OffsetSurfacePoint(c.data(), strips, patches, u, v, 0),
                                   test::ReferenceSurfacePoint(e, u, v), 1e-5))
                << u << ", " << v;
    EXPECT_TRUE(PatchCoefficients(BsplineBasis, e.points.data(), 3, e.cols).empty());
}

TEST(OffsetSurfacePoint, MovesAlongTheUnitNormalOfUCrossV) {
    // A plane z = 0: U runs along x, V along y, so Cross(dS/du, dS/dv) points along +z.
    std::vector<Vec3f> net;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            net.push_back({3.0f * i, 2.0f * j, 0});
    // With pinned ends an evenly spaced net gives x = 3u and y = 2v, so (1.5, 2.25) lies at (4.5,
    // 4.5). The cross product of the derivatives has length 6; z comes out as the distance itself
    // only because the normal is scaled to unit length.
    const PointGrid e = Extend(net, 4, 5, {}, {});
    const std::vector<Vec3f> c = PatchCoefficients(BsplineBasis, e.points.data(), e.rows, e.cols);
    const Vec3f p = OffsetSurfacePoint(c.data(), 3, 4, 1.5, 2.25, 2.0);
    EXPECT_TRUE(PointsNear(p, {4.5f, 4.5f, 2.0f}, 1e-5));
    EXPECT_TRUE(
        PointsNear(OffsetSurfacePoint(c.data(), 3, 4, 1.5, 2.25, -1.0), {4.5f, 4.5f, -1}, 1e-5));
    // Parameters beyond the last patch are taken on it (extrapolated along the plane).
    EXPECT_NEAR(OffsetSurfacePoint(c.data(), 3, 4, 3.5, 0, 0).x, 10.5f, 1e-5);
}

// The index names the middle of three neighbours: row 2 averages rows 1, 2 and 3, and column 3
// averages columns 2, 3 and 4. It therefore needs a row or column on both sides.
TEST(KnotRowAndColumn, AverageNeighboursWithWeightsOneFourOne) {
    const std::vector<Vec3f> net = test::WavyNet(4, 5, 10);
    Vec3f row[5], column[4];
    KnotRow(net.data(), 5, 2, row);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(row[j], KnotPoint(net[1 * 5 + j], net[2 * 5 + j], net[3 * 5 + j]));
    KnotColumn(net.data(), 4, 5, 3, column);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(column[i], KnotPoint(net[i * 5 + 2], net[i * 5 + 3], net[i * 5 + 4]));
}

}  // namespace
}  // namespace orvane
