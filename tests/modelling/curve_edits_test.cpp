// The curve edits: refinement keeps the curve, Reverse keeps it too and carries the pick flags,
// and Divide on a list keeps the originals for Undelete.
#include "modelling/curve_edits.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/spline_reference.h"
#include "model/model_builders.h"

namespace orvane {
namespace {

using test::PointsNear;
using testing::MakeCurve;
using testing::States;

// Tests refining, reversing and dividing curves, with these five points, or the first few of them,
// as the usual input. Refinement and reversal are judged by shape: control points are expanded
// into evaluation points, and a reference evaluator samples both curves at matching parameters.
// Divide is tested on an object list, where the refined copy is appended and the original stays
// behind as deleted.
const std::vector<Vec3f> kFive{{0, 0, 0}, {2, 1, 0}, {3, 4, 1}, {1, 6, -2}, {-1, 5, 0}};

struct RefineCase {
    const char* name;
    // The values are start free, end free and closed, in that order.
    SplineEnds ends;
    int count;
    int parts;
    // Number of refined control points. An open curve of n points has n - 1 spans, less one for
    // each free end, and needs one point more than its refined spans plus one for each free end.
    // With 5 points, a free start and 2 parts that is 3 * 2 + 2 = 8. A closed curve has as many
    // spans as points, so 5 points in 3 parts give 15.
    size_t expected;
};

class RefineControlPointsTest : public ::testing::TestWithParam<RefineCase> {};

// The refined control points, with their own ends, trace the original curve at every
// parameter: N times as many spans over the same shape.
TEST_P(RefineControlPointsTest, KeepsTheCurveWithNTimesTheSpans) {
    const RefineCase c = GetParam();
    const std::vector<Vec3f> points(kFive.begin(), kFive.begin() + c.count);
    const std::vector<Vec3f> refined =
        RefineControlPoints(points.data(), c.count, 1, c.ends, c.parts);
    ASSERT_EQ(refined.size(), c.expected);
    const std::vector<Vec3f> e = BuildCurveEvalPoints(points.data(), c.count, 1, c.ends);
    const std::vector<Vec3f> r =
        BuildCurveEvalPoints(refined.data(), static_cast<int>(refined.size()), 1, c.ends);
    const int spans = static_cast<int>(e.size()) - 3;
    ASSERT_EQ(static_cast<int>(r.size()) - 3, spans * c.parts);
    // Takes 24 samples per span, both curve ends included. The refined curve has c.parts spans for
    // each original one, so with 3 parts u = 1.5 matches 4.5.
    for (int k = 0; k <= 24 * spans; ++k) {
        const double u = k / 24.0;
        EXPECT_TRUE(PointsNear(test::ReferenceCurvePoint(r, u * c.parts),
                               test::ReferenceCurvePoint(e, u), 2e-5))
            << c.name << " at " << u;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, RefineControlPointsTest,
                         ::testing::Values(RefineCase{"open4by2", {0, 0, 0}, 4, 2, 7},
                                           RefineCase{"closed5by3", {0, 0, 1}, 5, 3, 15},
                                           RefineCase{"open5by3", {0, 0, 0}, 5, 3, 13},
                                           RefineCase{"freeStart", {1, 0, 0}, 5, 2, 8},
                                           RefineCase{"freeEnd", {0, 1, 0}, 5, 4, 14},
                                           RefineCase{"bothFree", {1, 1, 0}, 5, 2, 7},
                                           RefineCase{"twoPoints", {0, 0, 0}, 2, 5, 6},
                                           RefineCase{"closedTwo", {0, 0, 1}, 2, 3, 6}),
                         [](const auto& param) { return param.param.name; });

// One point has no span, two points with both ends free have none left, and zero parts is no
// division. Each gives an empty result.
TEST(RefineControlPoints, GivesNothingForCurvesThatCannotBeEvaluated) {
    EXPECT_TRUE(RefineControlPoints(kFive.data(), 1, 1, {}, 2).empty());
    EXPECT_TRUE(RefineControlPoints(kFive.data(), 2, 1, {1, 1, 0}, 2).empty());
    EXPECT_TRUE(RefineControlPoints(kFive.data(), 5, 1, {}, 0).empty());
}

TEST(ReverseCurve, ReversesPointsAndFlagsAndExchangesTheFreeEnds) {
    auto curve = MakeCurve(kFive);
    curve->m_startFree = 1;
    // Differs from the displayed point, so the test can tell that the base points are reversed as
    // an array of their own.
    curve->m_basePoints[0] = {9, 9, 9};
    curve->m_flagBanks[0][1] = 1;
    curve->m_flagBanks[1][0] = 1;
    const std::vector<Vec3f> original = curve->m_points;
    const std::vector<Vec3f> e = BuildCurveEvalPoints(original.data(), 5, 1, {1, 0, 0});

    ReverseCurve(*curve);
    EXPECT_EQ(curve->m_startFree, 0);
    EXPECT_EQ(curve->m_endFree, 1);
    EXPECT_EQ(curve->m_points.front(), original.back());
    EXPECT_EQ(curve->m_basePoints.back(), Vec3f(9, 9, 9));
    // With five points, index i moves to 4 - i: the flag at 1 goes to 3, and in the other bank 0
    // goes to 4.
    EXPECT_EQ(curve->m_flagBanks[0], (std::vector<std::int32_t>{0, 0, 0, 1, 0}));
    EXPECT_EQ(curve->m_flagBanks[1], (std::vector<std::int32_t>{0, 0, 0, 0, 1}));
    // The same shape run backwards: the free end stays where it was.
    const std::vector<Vec3f> r = BuildCurveEvalPoints(curve->m_points.data(), 5, 1, {0, 1, 0});
    // Five points with one free end make three spans, so parameter u on the original matches 3 - u
    // on the reversed curve.
    for (int k = 0; k <= 30; ++k)
        EXPECT_TRUE(PointsNear(test::ReferenceCurvePoint(r, 3.0 - k / 10.0),
                               test::ReferenceCurvePoint(e, k / 10.0), 1e-5))
            << k;

    ReverseCurve(*curve);
    EXPECT_EQ(curve->m_points, original);
    EXPECT_EQ(curve->m_startFree, 1);
    EXPECT_EQ(curve->m_endFree, 0);
    EXPECT_EQ(curve->m_flagBanks[0][1], 1);
}

TEST(DividePickedCurves, ReplacesEachDividableCurveByAPickedCopyAndDeletesIt) {
    CObjectList list;
    CModelObject* old = list.AppendObject(MakeCurve(kFive));
    old->m_state = -1;  // an earlier Delete
    CModelObject* open = list.AppendObject(MakeCurve({kFive.begin(), kFive.begin() + 4}));
    CModelObject* shown = list.AppendObject(MakeCurve(kFive));
    shown->m_state = kStateShown;
    CModelObject* single = list.AppendObject(MakeCurve({{1, 2, 3}}));
    static_cast<CCurve*>(open)->m_cvsHidden = 1;

    EXPECT_EQ(DividePickedCurves(list, 2), 1);
    // The earlier delete went one level down; the one-point curve is left as it is.
    EXPECT_EQ(States(list), (std::vector<int>{-2, -1, 0, 1, 1}));
    const auto& copy = static_cast<const CCurve&>(*list.Tail());
    EXPECT_EQ(copy.PointCount(), 7);
    EXPECT_EQ(copy.m_cvsHidden, 1);
    EXPECT_EQ(copy.Flags(), std::vector<std::int32_t>(7, 0));
    // The original keeps its four points, so undeleting it restores the curve as it was.
    EXPECT_EQ(static_cast<CCurve*>(open)->PointCount(), 4);
    EXPECT_EQ(static_cast<CCurve*>(single)->PointCount(), 1);

    list.PopDeleteLevels();  // Undelete
    // Each delete level rises by one, and the newest returns as picked, not merely shown. The
    // divided copy stays in the list.
    EXPECT_EQ(States(list), (std::vector<int>{-1, 1, 0, 1, 1}));
}

// A lone point can't be divided, so the earlier delete must stay at -1; its level may sink only
// when a curve is really replaced.
TEST(DividePickedCurves, ChangesNoStateWhenNothingCanBeDivided) {
    CObjectList list;
    list.AppendObject(MakeCurve(kFive))->m_state = -1;
    list.AppendObject(MakeCurve({{1, 2, 3}}));
    EXPECT_EQ(DividePickedCurves(list, 3), 0);
    EXPECT_EQ(States(list), (std::vector<int>{-1, 1}));
}

}  // namespace
}  // namespace orvane
