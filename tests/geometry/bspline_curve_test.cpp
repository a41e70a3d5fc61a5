/*
 * Checks B-spline curves from control points to sampled points. Control points are first extended
 * into evaluation points, and every four neighbours among those give one span, so n evaluation
 * points give n - 3 spans; EvalPoints and Evaluate wrap these two stages. Results are compared
 * with hand-worked values, with a direct reference evaluation and with single spans, and
 * refinement must leave the curve where it was. The step count lives in a cache reached through
 * CurveSteps(), so a direct EvaluateSpan call depends on what ran before it.
 */
#include "geometry/bspline_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "geometry/step_basis.h"
#include "spline_reference.h"

namespace orvane {
namespace {

using test::PointsNear;

// The three values of ends mean free start, free end and closed; a 0 in the first or second pins
// that end of an open curve.
std::vector<Vec3f> EvalPoints(const std::vector<Vec3f>& p, SplineEnds ends) {
    return BuildCurveEvalPoints(p.data(), static_cast<int>(p.size()), 1, ends);
}

std::vector<Vec3f> Evaluate(const std::vector<Vec3f>& e, int steps) {
    return EvaluateCurve(e.data(), static_cast<int>(e.size()), steps);
}

const std::vector<Vec3f> kFive{{0, 0, 0}, {2, 1, 0}, {3, 4, 1}, {1, 6, -2}, {-1, 5, 0}};

// Five points become eight, so the closed curve has 8 - 3 = 5 spans, one per control point; the
// three repeated points carry the spans across the seam.
TEST(BuildCurveEvalPoints, ClosedWrapsLastInFrontAndFirstTwoBehind) {
    const std::vector<Vec3f> e = EvalPoints(kFive, {0, 0, 1});
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0], kFive[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e[i + 1], kFive[i]);
    EXPECT_EQ(e[6], kFive[0]);
    EXPECT_EQ(e[7], kFive[1]);
}

// A pinned end adds 2 * end - neighbour: 2 * (0, 0, 0) - (2, 1, 0) = (-2, -1, 0) in front and 2 *
// (-1, 5, 0) - (1, 6, -2) = (-3, 4, 2) behind. Weighted 1, 4, 1, the phantom, the end and its
// neighbour average to the end itself, so the curve starts or stops exactly there. A free end adds
// nothing.
TEST(BuildCurveEvalPoints, PinnedEndsGetPhantomPoints) {
    const std::vector<Vec3f> e = EvalPoints(kFive, {0, 0, 0});
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0], Vec3f(-2, -1, 0));
    EXPECT_EQ(e[6], Vec3f(-3, 4, 2));
    EXPECT_EQ(EvalPoints(kFive, {1, 0, 0}).front(), kFive[0]);
    EXPECT_EQ(EvalPoints(kFive, {0, 1, 0}).back(), kFive[4]);
    EXPECT_EQ(EvalPoints(kFive, {1, 1, 0}), kFive);
}

TEST(BuildCurveEvalPoints, StrideWalksAColumn) {
    // A 3 x 2 net: column 1 is points 1, 3, 5.
    const std::vector<Vec3f> net{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 5}};
    // Both ends are free, so nothing is added and the result shows just which elements a stride of
    // 2 has read.
    const std::vector<Vec3f> e = BuildCurveEvalPoints(net.data() + 1, 3, 2, {1, 1, 0});
    EXPECT_EQ(e, (std::vector<Vec3f>{{1, 0, 0}, {1, 1, 0}, {1, 2, 5}}));
}

TEST(BuildCurveEvalPoints, OnePointOrNoneGivesNothing) {
    const Vec3f p{1, 2, 3};
    EXPECT_TRUE(BuildCurveEvalPoints(&p, 1, 1, {}).empty());
    EXPECT_TRUE(BuildCurveEvalPoints(&p, 0, 1, {0, 0, 1}).empty());
}

TEST(EvaluateCurve, TwoPointCurveIsNineEvenlySpacedPoints) {
    // The phantoms are (-1, 0, 0) and (2, 0, 0). Four evenly spaced points on a line make the
    // single span linear in its parameter, so point k sits at x = k / 8.
    const std::vector<Vec3f> e = EvalPoints({{0, 0, 0}, {1, 0, 0}}, {});
    ASSERT_EQ(e.size(), 4u);
    const std::vector<Vec3f> out = Evaluate(e, 8);
    ASSERT_EQ(out.size(), 9u);
    for (int k = 0; k <= 8; ++k)
        EXPECT_TRUE(PointsNear(out[k], {k / 8.0f, 0, 0}, 1e-6)) << k;
}

TEST(EvaluateCurve, ClosedFourPointCurveMeetsItselfAtTheKnotPoint) {
    const std::vector<Vec3f> p{{0, 0, 0}, {4, 0, 1}, {4, 3, 0}, {0, 3, -1}};
    const std::vector<Vec3f> out = Evaluate(EvalPoints(p, {0, 0, 1}), 8);
    // 4 + 3 evaluation points give 4 spans of 8 steps, and neighbouring spans share a point: 4 * 8
    // + 1 = 33.
    ASSERT_EQ(out.size(), 33u);
    EXPECT_TRUE(PointsNear(out.front(), out.back(), 1e-6));
    EXPECT_TRUE(PointsNear(out.front(), KnotPoint(p[3], p[0], p[1]), 1e-6));
}

TEST(EvaluateCurve, PinnedStartIsTheFirstPointAndFreeStartTheKnotPoint) {
    const std::vector<Vec3f> pinned = Evaluate(EvalPoints(kFive, {0, 0, 0}), 8);
    EXPECT_FLOAT_EQ(pinned.front().x, kFive[0].x);
    EXPECT_FLOAT_EQ(pinned.front().y, kFive[0].y);
    EXPECT_FLOAT_EQ(pinned.back().x, kFive[4].x);
    EXPECT_FLOAT_EQ(pinned.back().y, kFive[4].y);
    // A free start leaves 6 evaluation points and so 3 spans instead of 4. The curve then begins
    // at the knot point around kFive[1], some way from kFive[0].
    const std::vector<Vec3f> freeStart = Evaluate(EvalPoints(kFive, {1, 0, 0}), 8);
    EXPECT_TRUE(
        PointsNear(freeStart.front(), (kFive[0] + 4.0f * kFive[1] + kFive[2]) / 6.0f, 1e-6));
    EXPECT_EQ(freeStart.size(), 8u * 3 + 1);
}

// Without steps a span gives just its two middle evaluation points, so the result is the
// evaluation points without the first and the last. For the closed curve that leaves the five
// points and then the first again, which closes the polygon.
TEST(EvaluateCurve, ZeroOrNegativeStepsGiveTheControlPolygon) {
    for (int steps : {0, -4}) {
        EXPECT_EQ(Evaluate(EvalPoints(kFive, {0, 0, 0}), steps), kFive) << steps;
        std::vector<Vec3f> loop = kFive;
        loop.push_back(kFive[0]);
        EXPECT_EQ(Evaluate(EvalPoints(kFive, {0, 0, 1}), steps), loop) << steps;
    }
}

TEST(EvaluateCurve, FewerThanFourEvaluationPointsGiveNothing) {
    // One pinned and one free end turn two points into three, one short of a span.
    const std::vector<Vec3f> e = EvalPoints({{0, 0, 0}, {1, 0, 0}}, {1, 0, 0});
    EXPECT_EQ(e.size(), 3u);
    EXPECT_TRUE(Evaluate(e, 8).empty());
}

// Evaluating a curve sets the shared step cache as a side effect, and a negative count is stored
// as 0. EvaluateSpan takes no step count of its own, so its callers rely on this.
TEST(EvaluateCurve, LeavesTheCurveCacheOnItsSteps) {
    Evaluate(EvalPoints(kFive, {}), 5);
    EXPECT_EQ(CurveSteps().steps, 5);
    Evaluate(EvalPoints(kFive, {}), -1);
    EXPECT_EQ(CurveSteps().steps, 0);
}

// Forward differencing in float rounds once per addition. With M the largest coordinate of
// the evaluation points, the value rounds by at most M 2^-24 per step, and the rounding of the
// k-th difference (at most 2^k M h^k, h = 1/s) is summed s^k / k! times: over a span of s
// steps the error stays below about 3 s M 2^-24, which is the bound checked here.
TEST(EvaluateCurve, AgreesWithDirectEvaluation) {
    const std::vector<Vec3f> e = EvalPoints(kFive, {0, 1, 0});
    const double largest = 6.0;  // of kFive and its phantom (-3, 4, 2)
    for (int steps : {1, 3, 8, 64}) {
        // The factor 4 leaves some room above the 3 derived above; at 64 steps the tolerance is 4
        // * 64 * 6 / 2^24, about 9.2e-5.
        const double tolerance = 4 * steps * largest * std::ldexp(1.0, -24);
        const std::vector<Vec3f> out = Evaluate(e, steps);
        ASSERT_EQ(out.size(), static_cast<size_t>(steps) * (e.size() - 3) + 1);
        for (size_t k = 0; k < out.size(); ++k)
            EXPECT_TRUE(
                PointsNear(out[k], test::ReferenceCurvePoint(e, double(k) / steps), tolerance))
                << "steps " << steps << " point " << k;
    }
}

// With many steps the accumulated rounding is visible; a span boundary must still be exactly
// what the span's own table gives, not the previous span's accumulation.
TEST(EvaluateCurve, EverySpanStartsAfreshFromItsTable) {
    const std::vector<Vec3f> e = EvalPoints(kFive, {0, 0, 1});
    const int s = 256;
    const std::vector<Vec3f> out = Evaluate(e, s);
    // EvaluateSpan writes steps + 1 points, using the 256 that Evaluate has just left in the
    // cache. Evaluating with more steps in between would overrun this buffer.
    std::vector<Vec3f> span(s + 1);
    for (size_t i = 0; i + 3 < e.size(); ++i) {
        EvaluateSpan(e[i], e[i + 1], e[i + 2], e[i + 3], span.data());
        // memcmp asks for identical bits, so even a difference in the last place fails.
        EXPECT_EQ(std::memcmp(&out[i * s], &span[0], sizeof(Vec3f)), 0) << "span " << i;
        // An inner span's end point shares its slot with the start of the next span; only the last
        // span's own end remains in the output.
        if (i + 4 == e.size()) {
            EXPECT_EQ(out.back(), span.back());
        }
    }
}

TEST(EvaluateSpan, WritesTwoPointsWhenTheCacheHoldsZero) {
    // The cache is set by hand because EvaluateSpan reads it. The third element keeps its 9s,
    // which proves that nothing is written past the second.
    UpdateSteps(CurveSteps(), 0);
    Vec3f out[3] = {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
    EvaluateSpan({0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 3, 3}, out);
    EXPECT_EQ(out[0], Vec3f(1, 0, 0));
    EXPECT_EQ(out[1], Vec3f(2, 1, 0));
    EXPECT_EQ(out[2], Vec3f(9, 9, 9));
}

// The refined control points, used as evaluation points, trace the same curve with parts
// times as many spans: sample both at matching parameters.
void ExpectSameCurve(const std::vector<Vec3f>& e, int parts, double tolerance) {
    const std::vector<Vec3f> r = DivideCurvePoints(e.data(), static_cast<int>(e.size()), parts);
    // Each span is split into parts spans, and m spans need m + 3 points: 6 points in 2 parts give
    // 2 * 3 + 3 = 9.
    ASSERT_EQ(r.size(), static_cast<size_t>(parts) * (e.size() - 3) + 3);
    const int spans = static_cast<int>(e.size()) - 3;
    for (int k = 0; k <= 40 * spans; ++k) {
        const double u = k / 40.0;
        EXPECT_TRUE(PointsNear(test::ReferenceCurvePoint(r, u * parts),
                               test::ReferenceCurvePoint(e, u), tolerance))
            << "parts " << parts << " u " << u;
    }
}

TEST(DivideCurvePoints, RefinesToTheSameCurve) {
    const std::vector<Vec3f> open4{{0, 0, 0}, {3, 2, 0}, {5, -1, 2}, {8, 1, 1}};
    const std::vector<Vec3f> e = EvalPoints(open4, {});
    EXPECT_EQ(DivideCurvePoints(e.data(), 6, 2).size(), 9u);  // 7 once the phantoms are dropped
    // The combo offers 2 to 10 but takes any two typed digits.
    for (int parts : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 37, 99})
        ExpectSameCurve(e, parts, 2e-5);
    const std::vector<Vec3f> closed5 = EvalPoints(kFive, {0, 0, 1});
    EXPECT_EQ(DivideCurvePoints(closed5.data(), 8, 3).size(), 18u);  // 15 once wrapped back
    for (int parts : {2, 3, 7})
        ExpectSameCurve(closed5, parts, 2e-5);
}

// Refined points can therefore be kept without their outer two: extending the rest as a pinned
// curve brings back the same phantoms, within rounding.
TEST(DivideCurvePoints, PinnedPhantomRefinesToThePhantomOfTheRefinedPoints) {
    const std::vector<Vec3f> e = EvalPoints(kFive, {});
    const std::vector<Vec3f> r = DivideCurvePoints(e.data(), 7, 3);
    EXPECT_TRUE(PointsNear(r[0], 2.0f * r[1] - r[2], 1e-5));
    const size_t n = r.size();
    EXPECT_TRUE(PointsNear(r[n - 1], 2.0f * r[n - 2] - r[n - 3], 1e-5));
}

// Refining needs at least one span, hence four evaluation points, and at least one part.
TEST(DivideCurvePoints, RefusesTooFewPointsOrNoParts) {
    const std::vector<Vec3f> e = EvalPoints(kFive, {});
    EXPECT_TRUE(DivideCurvePoints(e.data(), 3, 2).empty());
    EXPECT_TRUE(DivideCurvePoints(e.data(), 7, 0).empty());
    EXPECT_TRUE(DivideCurvePoints(e.data(), 7, -2).empty());
}

TEST(ResamplePolyline, SpreadsPointsEvenlyByArcLength) {
    // An L of length 4 with a zero-length segment in the middle.
    const std::vector<Vec3f> l{{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    // Five points over length 4 lie 1 apart. The one at distance 3 falls on the doubled corner,
    // where dividing by the segment's length would mean dividing by zero.
    std::vector<Vec3f> out(5);
    ResamplePolyline(l.data(), 4, out.data(), 5);
    const std::vector<Vec3f> expected{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(PointsNear(out[k], expected[k], 1e-6)) << k;
    EXPECT_EQ(out.front(), l.front());
    EXPECT_EQ(out.back(), l.back());
}

// With no length to share out, every output is the common point. A single output takes the first
// point, since a spacing of length / (count - 1) does not exist for it, and two outputs are just
// the ends.
TEST(ResamplePolyline, HandlesDegenerateInput) {
    const Vec3f same[3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    Vec3f out[4];
    ResamplePolyline(same, 3, out, 4);
    for (const Vec3f& p : out)
        EXPECT_EQ(p, same[0]);
    Vec3f one[1] = {{7, 7, 7}};
    ResamplePolyline(same, 3, one, 1);
    EXPECT_EQ(one[0], same[0]);
    const Vec3f line[2] = {{0, 0, 0}, {2, 0, 0}};
    Vec3f two[2];
    ResamplePolyline(line, 2, two, 2);
    EXPECT_EQ(two[0], line[0]);
    EXPECT_EQ(two[1], line[1]);
}

// The sum 1, 4, 1 is multiplied by a float sixth. Dividing by 6 instead could round differently,
// and the exact comparison would show it.
TEST(KnotPoint, IsTheWeightedAverageWithTheSinglePrecisionSixth) {
    EXPECT_EQ(KnotPoint({0, 0, 0}, {6, 0, 0}, {0, 6, 0}),
              Vec3f(24 * 0.16666667f, 6 * 0.16666667f, 0));
}

}  // namespace
}  // namespace orvane
