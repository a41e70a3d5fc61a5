// The transform slots: current is computed from base, whole decides frames and placement,
// picked points move alone when whole is 0, and the origin modes measure in the object frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/jewel.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "model/tline.h"

namespace orvane {
namespace {

using testing::MakeBoolean;
using testing::MakeCurve;

Matrix4f Translation(float x, float y, float z) {
    Matrix4f m;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

// A quarter turn about Z: (1, 0, 0) goes to (0, 1, 0).
Matrix4f QuarterTurnZ() {
    Matrix4f m;
    m(0, 0) = 0;
    m(0, 1) = 1;
    m(1, 0) = -1;
    m(1, 1) = 0;
    return m;
}

void ExpectNear(Vec3f actual, Vec3f expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// One slot call on a curve with points (1,0,0), (2,0,0) whose object frame sits at (1, 0, 0);
// the second point is picked. Expected images of both points when the curve is picked whole.
struct SlotCase {
    std::string name;
    std::function<void(CModelObject&, int whole)> apply;
    Vec3f first;
    Vec3f second;
    Vec3f frameOrigin;  // where the object frame's origin goes when whole is 1
};

class TransformSlot : public ::testing::TestWithParam<SlotCase> {
protected:
    std::unique_ptr<CCurve> MakeSubject() {
        auto curve = MakeCurve({{1, 0, 0}, {2, 0, 0}});
        curve->Flags()[1] = 1;
        Set(curve->m_objectFrame, Translation(1, 0, 0));
        Set(curve->m_mappingFrame, Translation(1, 0, 0));
        return curve;
    }
};

TEST_P(TransformSlot, WholeMovesEverythingFromBase) {
    const SlotCase& c = GetParam();
    auto curve = MakeSubject();
    curve->m_points[0] = {50, 50, 50};  // a stale current: the slot must start from base
    c.apply(*curve, 1);
    ExpectNear(curve->m_points[0], c.first);
    ExpectNear(curve->m_points[1], c.second);
    EXPECT_EQ(curve->m_basePoints[0], Vec3f(1, 0, 0));
    const Matrix4f& frame = curve->m_objectFrame.current;
    ExpectNear({frame[12], frame[13], frame[14]}, c.frameOrigin);
    EXPECT_EQ(curve->m_mappingFrame.current, curve->m_objectFrame.current);
    EXPECT_EQ(curve->m_objectFrame.base, Translation(1, 0, 0));
}

TEST_P(TransformSlot, NotWholeMovesOnlyPickedPointsAndKeepsFrames) {
    const SlotCase& c = GetParam();
    auto curve = MakeSubject();
    c.apply(*curve, 0);
    EXPECT_EQ(curve->m_points[0], Vec3f(1, 0, 0));
    ExpectNear(curve->m_points[1], c.second);
    EXPECT_EQ(curve->m_objectFrame.current, Translation(1, 0, 0));
    EXPECT_EQ(curve->m_mappingFrame.current, Translation(1, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, TransformSlot,
    ::testing::Values(SlotCase{"MoveWorld",
                               [](CModelObject& o, int w) {
                                   o.MoveBy({0, 3, 0}, 0, w);
                               },
                               {1, 3, 0},
                               {2, 3, 0},
                               {1, 3, 0}},
                      SlotCase{"SizeAboutWorldOrigin",
                               [](CModelObject& o, int w) { o.SizeBy(2.0, 0, w); },
                               {2, 0, 0},
                               {4, 0, 0},
                               {2, 0, 0}},
                      SlotCase{"SizeAboutObjectOrigin",
                               [](CModelObject& o, int w) { o.SizeBy(2.0, 2, w); },
                               {1, 0, 0},
                               {3, 0, 0},
                               {1, 0, 0}},
                      SlotCase{"SizeAxesAboutWorldOrigin",
                               [](CModelObject& o, int w) {
                                   o.SizeAxesBy({3, 1, 1}, 0, w);
                               },
                               {3, 0, 0},
                               {6, 0, 0},
                               {3, 0, 0}},
                      SlotCase{"SizeAxesAboutObjectOrigin",
                               [](CModelObject& o, int w) {
                                   o.SizeAxesBy({3, 1, 1}, 2, w);
                               },
                               {1, 0, 0},
                               {4, 0, 0},
                               {1, 0, 0}},
                      SlotCase{"TurnAboutWorldOrigin",
                               [](CModelObject& o, int w) { o.ApplyMatrix(QuarterTurnZ(), 0, w); },
                               {0, 1, 0},
                               {0, 2, 0},
                               {0, 1, 0}},
                      SlotCase{"TurnAboutObjectOrigin",
                               [](CModelObject& o, int w) { o.ApplyMatrix(QuarterTurnZ(), 2, w); },
                               {1, 0, 0},
                               {1, 1, 0},
                               {1, 0, 0}}),
    [](const ::testing::TestParamInfo<SlotCase>& param) { return param.param.name; });

TEST(TransformSlots, ObjectAxesTurnMovesAndScalings) {
    // The object frame is turned a quarter about Z and sits at (1, 0, 0): its own X is world Y.
    auto curve = MakeCurve({{1, 0, 0}, {1, 1, 0}});
    Set(curve->m_objectFrame, Multiply(QuarterTurnZ(), Translation(1, 0, 0)));

    curve->MoveBy({2, 0, 0}, kOriginObjectAxes, 1);
    ExpectNear(curve->m_points[1], {1, 3, 0});
    const Matrix4f& moved = curve->m_objectFrame.current;
    ExpectNear({moved[12], moved[13], moved[14]}, {1, 2, 0});

    // Stretching along the object's own X doubles the distance along world Y from its origin.
    curve->SizeAxesBy({2, 1, 1}, kOriginObjectAxes, 1);
    ExpectNear(curve->m_points[0], {1, 0, 0});
    ExpectNear(curve->m_points[1], {1, 2, 0});
    // Along world axes about the same origin the X factor acts on world X instead.
    curve->SizeAxesBy({2, 1, 1}, kOriginObjectOrigin, 1);
    ExpectNear(curve->m_points[1], {1, 1, 0});
}

TEST(TransformSlots, SwapAndCommitFollowTheWholeFlag) {
    auto curve = MakeCurve({{1, 0, 0}});
    curve->MoveBy({1, 0, 0}, 0, 1);
    curve->Swap(0);  // points always, frames only when whole
    EXPECT_EQ(curve->m_points[0], Vec3f(1, 0, 0));
    EXPECT_EQ(curve->m_basePoints[0], Vec3f(2, 0, 0));
    EXPECT_EQ(curve->m_objectFrame.current, Translation(1, 0, 0));
    curve->Swap(1);
    EXPECT_EQ(curve->m_points[0], Vec3f(2, 0, 0));
    EXPECT_EQ(curve->m_objectFrame.current, Identity());
    EXPECT_EQ(curve->m_objectFrame.base, Translation(1, 0, 0));
    curve->Commit(1);
    EXPECT_EQ(curve->m_basePoints[0], Vec3f(2, 0, 0));
    EXPECT_EQ(curve->m_objectFrame.base, Identity());
}

TEST(TransformSlots, PlacedAndPlainObjectsMoveOnlyWhenWhole) {
    CJewel jewel;
    jewel.MoveBy({0, 0, 4}, 0, 0);
    EXPECT_EQ(jewel.m_placement.current, Identity());
    EXPECT_EQ(jewel.m_objectFrame.current, Identity());
    jewel.MoveBy({0, 0, 4}, 0, 1);
    EXPECT_EQ(jewel.m_placement.current, Translation(0, 0, 4));
    EXPECT_EQ(jewel.m_objectFrame.current, Translation(0, 0, 4));
    EXPECT_EQ(jewel.m_placement.base, Identity());
    jewel.Swap(1);
    EXPECT_EQ(jewel.m_placement.base, Translation(0, 0, 4));
    jewel.Commit(0);
    EXPECT_EQ(jewel.m_placement.current, Identity());

    CTLine tline;
    tline.SizeBy(3.0, 0, 0);
    EXPECT_EQ(tline.m_objectFrame.current, Identity());
    Set(tline.m_objectFrame, Translation(1, 2, 3));
    tline.SizeBy(3.0, 0, 1);
    EXPECT_EQ(tline.m_objectFrame.current(3, 2), 9.0f);
}

TEST(TransformSlots, BooleanCarriesOperandsAlongItsPlacement) {
    std::vector<std::unique_ptr<CModelObject>> operands;
    operands.push_back(MakeCurve({{1, 0, 0}, {2, 0, 0}}));
    operands.push_back(std::make_unique<CJewel>());
    auto body = MakeBoolean(kUnion, std::move(operands));
    auto& curve = static_cast<CCurve&>(*body->m_operands[0]);
    auto& jewel = static_cast<CJewel&>(*body->m_operands[1]);

    body->ApplyMatrix(QuarterTurnZ(), 0, 1);
    EXPECT_EQ(body->m_placement.current, QuarterTurnZ());
    ExpectNear(curve.m_points[1], {0, 2, 0});
    EXPECT_EQ(jewel.m_placement.current, QuarterTurnZ());
    body->Swap(1);
    EXPECT_EQ(jewel.m_placement.current, Identity());
    EXPECT_EQ(curve.m_points[1], Vec3f(2, 0, 0));
    body->Swap(1);
    body->Commit(1);

    // Not whole: the body and the jewel stay, only the curve's picked point follows.
    curve.Flags()[0] = 1;
    body->MoveBy({0, 0, 5}, 0, 0);
    EXPECT_EQ(body->m_placement.current, QuarterTurnZ());
    EXPECT_EQ(body->m_objectFrame.current, QuarterTurnZ());
    EXPECT_EQ(jewel.m_placement.current, QuarterTurnZ());
    ExpectNear(curve.m_points[0], {0, 1, 5});
    ExpectNear(curve.m_points[1], {0, 2, 0});
}

}  // namespace
}  // namespace orvane
