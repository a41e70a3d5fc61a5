// UV-mapping onto a surface and a curve, with the figures worked out by hand: the H range
// spreads over the whole U range, V over V, and the depth becomes a distance along the normal
// at the scale of the U direction.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/viewport.h"
#include "geometry/bspline_curve.h"
#include "model/curve.h"
#include "model/surface.h"
#include "modelling/uv_mapping.h"
#include "support/flat_nets.h"

namespace orvane {
namespace {

double Length(Vec3f v) {
    return std::sqrt(static_cast<double>(LengthSquared(v)));
}

std::vector<Vec3f*> Refs(std::vector<Vec3f>& points) {
    std::vector<Vec3f*> refs;
    for (Vec3f& p : points)
        refs.push_back(&p);
    return refs;
}

TEST(UvMapOntoSurface, SpreadsThePatternOverTheWholeTargetAndOffsetsAlongTheNormal) {
    // A flat net of 5 rows (x = 0 .. 4) of 4 points (y = 0 .. 3) seen from the top: H = X,
    // V = Y, D = Z. The middle U line is 4 long, the pattern's H range 10: k = 0.4.
    const std::unique_ptr<CSurface> target = testing::FlatNet(5, 4);
    const Matrix4f top = ResetViewMatrix(kTopView);
    struct Case {
        Vec3f pattern;
        Vec3f expected;
    };
    const Case cases[] = {
        {{-5.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},    // the first corner of the target
        {{5.0f, 12.0f, 0.0f}, {4.0f, 3.0f, 0.0f}},     // the last patch edges both ways
        {{0.0f, 11.0f, 0.0f}, {2.0f, 1.5f, 0.0f}},     // the middle
        {{2.5f, 10.0f, 1.0f}, {3.0f, 0.0f, 0.4f}},     // one unit deep: 0.4 along the normal
        {{-2.5f, 12.0f, -2.0f}, {1.0f, 3.0f, -0.8f}},  // below the pattern plane
    };
    std::vector<Vec3f> points;
    for (const Case& c : cases)
        points.push_back(c.pattern);
    ASSERT_TRUE(UvMapOntoSurface(Refs(points), *target, top));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, cases[i].expected.x, 1e-5) << i;
        EXPECT_NEAR(points[i].y, cases[i].expected.y, 1e-5) << i;
        EXPECT_NEAR(points[i].z, cases[i].expected.z, 1e-5) << i;
    }
}

TEST(UvMapOntoSurface, AFlatPatternLiesOnATiltedTarget) {
    // The net z = 0.5 x: a flat pattern (depth 0) lands on that plane wherever it goes.
    std::unique_ptr<CSurface> target = testing::FlatNet(6, 5);
    for (Vec3f& p : target->m_points)
        p.z = 0.5f * p.x;
    std::vector<Vec3f> points;
    for (int i = 0; i < 20; ++i)
        points.push_back(
            {static_cast<float>(i % 5) * 1.7f, static_cast<float>(i / 5) * 0.9f, 0.0f});
    ASSERT_TRUE(UvMapOntoSurface(Refs(points), *target, ResetViewMatrix(kTopView)));
    for (const Vec3f& p : points) {
        EXPECT_NEAR(p.z, 0.5f * p.x, 1e-5);
        EXPECT_GE(p.x, -1e-5f);
        EXPECT_LE(p.x, 5.0f + 1e-5f);
    }
}

TEST(UvMapOntoSurface, NothingToMapOrNoNetChangesNothing) {
    std::vector<Vec3f> points{{1, 2, 3}};
    std::vector<Vec3f*> none;
    const std::unique_ptr<CSurface> target = testing::FlatNet(5, 4);
    EXPECT_FALSE(UvMapOntoSurface(none, *target, ResetViewMatrix(kTopView)));
    const std::unique_ptr<CSurface> single = testing::FlatNet(1, 4);
    EXPECT_FALSE(UvMapOntoSurface(Refs(points), *single, ResetViewMatrix(kTopView)));
    EXPECT_EQ(points[0], (Vec3f{1, 2, 3}));
}

// A closed ring of 8 control points of radius 10 round the Y axis, in the front view's plane.
std::unique_ptr<CCurve> Ring() {
    auto ring = std::make_unique<CCurve>();
    ring->m_closed = 1;
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4.0;
        ring->m_points.push_back(
            {static_cast<float>(10.0 * std::cos(a)), 0.0f, static_cast<float>(10.0 * std::sin(a))});
    }
    ring->m_basePoints = ring->m_points;
    return ring;
}

// The distance from p to the polyline of the curve evaluated finely.
double DistanceToCurve(const CCurve& curve, Vec3f p) {
    const std::vector<Vec3f> eval =
        BuildCurveEvalPoints(curve.m_points.data(), curve.PointCount(), 1, {0, 0, curve.m_closed});
    const std::vector<Vec3f> line = EvaluateCurve(eval.data(), static_cast<int>(eval.size()), 400);
    double best = 1e30;
    for (const Vec3f& q : line)
        best = std::min(best, Length(q - p));
    return best;
}

TEST(UvMapOntoCurve, LaysLetteringRoundARingAndRaisesItAlongTheNormal) {
    // Front view: H = X runs round the ring, D = Y across the band, V = Z out of it.
    const std::unique_ptr<CCurve> ring = Ring();
    const Matrix4f front = ResetViewMatrix(kFrontView);
    std::vector<Vec3f> flat;
    std::vector<Vec3f> raised;
    for (int i = 0; i <= 10; ++i) {
        flat.push_back({static_cast<float>(i) * 3.0f, 0.0f, 0.0f});
        raised.push_back({static_cast<float>(i) * 3.0f, 0.0f, 1.0f});
    }
    ASSERT_TRUE(UvMapOntoCurve(Refs(flat), *ring, front));
    ASSERT_TRUE(UvMapOntoCurve(Refs(raised), *ring, front));
    // The H range of 30 spreads over the curve's length L: k = L / 30; L is about 2 pi 10.
    double gap = 0.0;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_NEAR(DistanceToCurve(*ring, flat[i]), 0.0, 2e-3) << i;
        EXPECT_NEAR(flat[i].y, 0.0f, 1e-5);
        EXPECT_NEAR(raised[i].y, 0.0f, 1e-5);
        gap += Length(raised[i] - flat[i]);
    }
    gap /= static_cast<double>(flat.size());
    EXPECT_NEAR(gap, 2.0 * 3.14159265 * 10.0 / 30.0, 0.1);
    // The first and last points lie at the two ends of the closed curve: the same place.
    EXPECT_NEAR(Length(flat.front() - flat.back()), 0.0, 1e-3);
    // A pattern one unit deep moves across the band, along Y.
    std::vector<Vec3f> deep{{0.0f, 1.0f, 0.0f}, {30.0f, 1.0f, 0.0f}};
    ASSERT_TRUE(UvMapOntoCurve(Refs(deep), *ring, front));
    EXPECT_NEAR(std::fabs(deep[0].y), 2.0 * 3.14159265 * 10.0 / 30.0, 0.1);
}

}  // namespace
}  // namespace orvane
