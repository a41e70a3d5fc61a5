// Deform > Xform through dispatch over one front viewport (model X right, Z up, Y the depth):
// the dialog's choice and kept origin, and Move, Size, Roll and Flip driven by synthetic drags.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/deform_dialogs.h"
#include "interaction/commands/view_commands.h"
#include "interaction/deform/xform_tool.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/program.h"
#include "model/curve.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::CViewTest;
using testing::MakeCurve;
using testing::Pixel;

class XformCommands : public CViewTest {
protected:
    int m_undoSteps = 0;
    int m_redoSteps = 0;
    CCurve* m_curve = nullptr;  // picked: (0, 0, 5) and (0, -5, 0) and (4, 0, 0)
    CCurve* m_shown = nullptr;  // shown, its first point picked

    void SetUp() override {
        CViewTest::SetUp();
        m_program.m_undoStep = [this] { ++m_undoSteps; };
        m_program.m_redoStep = [this] { ++m_redoSteps; };
        m_curve = static_cast<CCurve*>(AppendObject(MakeCurve({{0, 0, 5}, {0, -5, 0}, {4, 0, 0}})));
        m_shown = static_cast<CCurve*>(AppendObject(MakeCurve({{1, 0, 1}, {2, 0, 2}})));
        m_shown->m_state = kStateShown;
        m_shown->Flags()[0] = 1;
    }

    // Opens the dialog and answers it with code, choosing originMode.
    void Start(int code, int originMode = 0) {
        m_toolkit.dialogAnswers.push_back([code, originMode](CDialogRequest& request) {
            static_cast<CXformRequest&>(request).m_originMode = originMode;
            return code;
        });
        ASSERT_TRUE(DispatchCommand(kCmdDeformXform));
    }

    static void Drag(Vec3f a, Vec3f b, bool right = false) {
        CViewTest::Drag(a, b, right ? MouseButton::Right : MouseButton::Left, 4);
    }

    static CXformTool& Tool() {
        auto* tool = dynamic_cast<CXformTool*>(CurrentMode());
        EXPECT_NE(tool, nullptr);
        return *tool;
    }
};

TEST_F(XformCommands, CancelKeepsTheModeAndAChosenOriginIsKept) {
    CInteractionMode* before = CurrentMode();
    ASSERT_TRUE(DispatchCommand(kCmdDeformXform));  // cancelled
    EXPECT_EQ(CurrentMode(), before);
    EXPECT_EQ(m_program.KeptDialogSettings<CXformRequest>().m_originMode, 0);
    Start(CXformRequest::kMoveCode, 1);
    EXPECT_NE(dynamic_cast<CXformTool*>(CurrentMode()), nullptr);
    EXPECT_EQ(m_program.KeptDialogSettings<CXformRequest>().m_originMode, 1);
    EXPECT_EQ(m_toolkit.statusTexts.back(),
              "<Object Axis> Moving...   X 0   Y 0   Z 0    <--    X 0   Y 0   Z 0");
}

TEST_F(XformCommands, MoveDragsAreLockedOneUndoStepEachAndAddUp) {
    Start(CXformRequest::kMoveCode);
    const std::vector<Vec3f> original = m_curve->m_points;
    const std::vector<Vec3f> shownOriginal = m_shown->m_points;
    Drag({1, 0, 1}, {4, 0, 1.3f});
    const Vec3f first = Tool().Current();
    EXPECT_NEAR(first.x, 3.0f, 0.2f);
    EXPECT_EQ(first.y, 0.0f);
    EXPECT_EQ(first.z, 0.0f);  // locked to X
    for (std::size_t i = 0; i < original.size(); ++i)
        EXPECT_EQ(m_curve->m_points[i], original[i] + first);
    EXPECT_EQ(m_shown->m_points[0], shownOriginal[0] + first);
    EXPECT_EQ(m_shown->m_points[1], shownOriginal[1]);
    EXPECT_EQ(m_snapshots, 1);
    // A drag that never leaves the lock threshold changes nothing and records nothing.
    Drag({0, 0, 0}, {0.1f, 0, 0});
    EXPECT_EQ(m_snapshots, 1);
    // The right button moves freely in the view's plane; the total holds the earlier drags.
    Drag({0, 0, 0}, {-2, 0, 2}, true);
    const Vec3f second = Tool().Current();
    EXPECT_NEAR(second.x, -2.0f, 0.2f);
    EXPECT_NEAR(second.z, 2.0f, 0.2f);
    EXPECT_EQ(Tool().Total().x, first.x);
    EXPECT_EQ(m_curve->m_points[2], original[2] + first + second);
    EXPECT_EQ(m_snapshots, 2);
    ASSERT_TRUE(DispatchCommand(kCmdEditUndo));
    ASSERT_TRUE(DispatchCommand(kCmdEditRedo));
    EXPECT_EQ(m_undoSteps, 1);
    EXPECT_EQ(m_redoSteps, 1);
    ASSERT_TRUE(DispatchCommand(kCmdPickPick));
}

TEST_F(XformCommands, SizeScalesFromTheStartAndRefusesStartsNearTheOrigin) {
    Start(CXformRequest::kSizeCode);
    const std::vector<Vec3f> original = m_curve->m_points;
    Drag({0, 0, 3}, {3, 0, 3});  // start 0 along X: no effect
    EXPECT_EQ(m_curve->m_points, original);
    Drag({2, 0, 0}, {4, 0, 0});
    const float f = Tool().Current().x;
    EXPECT_NEAR(f, 2.0f, 0.2f);
    EXPECT_EQ(Tool().Current().y, f);  // left: uniform
    EXPECT_NEAR(m_curve->m_points[2].x, 4.0f * f, 1e-4f);
    EXPECT_NEAR(m_curve->m_points[0].z, 5.0f * f, 1e-4f);
    // Right: only along the locked axis.
    Drag({2, 0, 0}, {3, 0, 0}, true);
    const Vec3f factors = Tool().Current();
    EXPECT_NEAR(factors.x, 1.5f, 0.2f);
    EXPECT_EQ(factors.z, 1.0f);
    EXPECT_NEAR(m_curve->m_points[0].z, 5.0f * f, 1e-4f);
    EXPECT_NEAR(m_curve->m_points[2].x, 4.0f * f * factors.x, 1e-3f);
    EXPECT_NEAR(Tool().Total().x, f, 1e-6f);

    // Both buttons: the two axes of the drawing plane, not the depth.
    const auto [x0, y0] = PixelOf({2, 0, 0});
    const auto [x1, y1] = PixelOf({4, 0, 0});
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, x0, y0);
    RouteButtonDown(MouseButton::Right, kLeftButtonFlag | kRightButtonFlag, x0, y0);
    RouteMouseMove(kLeftButtonFlag | kRightButtonFlag, (x0 + x1) / 2, y0);
    RouteMouseMove(kLeftButtonFlag | kRightButtonFlag, x1, y1);
    RouteButtonUp(MouseButton::Right, kLeftButtonFlag, x1, y1);
    RouteButtonUp(MouseButton::Left, 0, x1, y1);
    const Vec3f planar = Tool().Current();
    EXPECT_NEAR(planar.x, 2.0f, 0.2f);
    EXPECT_EQ(planar.z, planar.x);
    EXPECT_EQ(planar.y, 1.0f);
    EXPECT_EQ(m_snapshots, 3);
}

TEST_F(XformCommands, RollAndFlipMakeTheModelFollowThePointer) {
    Start(CXformRequest::kRollCode);
    const float grid = Views().Active().m_gridStep;
    // Dragging right above the origin turns the top to the right, about the depth axis Y.
    Drag({0, 0, 4}, {2, 0, 4});
    const float degrees = Tool().Current().y;
    EXPECT_NEAR(degrees, 2.0f / grid * 2.5f, 0.2f / grid * 2.5f);
    EXPECT_GT(m_curve->m_points[0].x, 0.0f);
    EXPECT_NEAR(std::hypot(m_curve->m_points[0].x, m_curve->m_points[0].z), 5.0f, 1e-4f);
    EXPECT_EQ(m_curve->m_points[1], (Vec3f{0, -5, 0}));
    // Below the origin the same drag turns the other way: the bottom follows.
    const Vec3f top = m_curve->m_points[0];
    Drag({0, 0, -4}, {2, 0, -4});
    EXPECT_LT(Tool().Current().y, 0.0f);
    EXPECT_NEAR(Tool().Total().y, degrees, 1e-5f);  // same axis: the turns add up
    EXPECT_LT(m_curve->m_points[0].x, top.x);
    EXPECT_EQ(m_toolkit.statusTexts.back().rfind("<World Origin> Rolling...   Y   ", 0), 0u);
    ASSERT_TRUE(DispatchCommand(kCmdPickPick));

    // Flip: a drag along X turns about Z, so the near side (-Y) follows along +X.
    Start(CXformRequest::kFlipCode);
    const Vec3f near = m_curve->m_points[1];
    Drag({0, 0, 0}, {2, 0, 0});
    EXPECT_NE(Tool().Current().z, 0.0f);
    EXPECT_EQ(Tool().Current().x, 0.0f);
    EXPECT_GT(m_curve->m_points[1].x, near.x);
    EXPECT_EQ(m_curve->m_points[1].z, near.z);
}

TEST_F(XformCommands, ShiftPressesPickWithoutLeavingTheToolOrMovingAnything) {
    Start(CXformRequest::kMoveCode);
    CInteractionMode* tool = CurrentMode();
    const std::vector<Vec3f> points = m_shown->m_points;
    const Pixel on = PixelOf({1.8f, 0, 1.8f});  // on the shown line, away from the picked curve
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag | kShiftKeyFlag, on.x, on.y);
    RouteMouseMove(kLeftButtonFlag | kShiftKeyFlag, on.x, on.y);
    RouteButtonUp(MouseButton::Left, kShiftKeyFlag, on.x, on.y);
    EXPECT_EQ(m_shown->m_state, kStatePicked);
    EXPECT_EQ(m_curve->m_state, kStatePicked);
    EXPECT_EQ(m_shown->m_points, points);
    EXPECT_EQ(CurrentMode(), tool);

    // A Shift right press unpicks everything, and the next plain drag moves again.
    const Pixel at = PixelOf({3, 0, 3});
    RouteButtonDown(MouseButton::Right, kRightButtonFlag | kShiftKeyFlag, at.x, at.y);
    RouteButtonUp(MouseButton::Right, kShiftKeyFlag, at.x, at.y);
    EXPECT_EQ(m_shown->m_state, kStateShown);
    EXPECT_EQ(m_curve->m_state, kStateShown);
    EXPECT_EQ(CurrentMode(), tool);
}

}  // namespace
}  // namespace orvane
