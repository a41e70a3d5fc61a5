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
#include "support/fake_toolkit.h"

namespace orvane {
namespace {

using testing::MakeCurve;

constexpr int kXform = 32866;
constexpr int kUndo = 57643;
constexpr int kRedo = 57644;
constexpr int kPick = 32768;

class XformCommands : public ::testing::Test {
protected:
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    CWinView m_view;
    int m_snapshots = 0;
    int m_undoSteps = 0;
    int m_redoSteps = 0;
    CCurve* m_curve = nullptr;  // picked: (0, 0, 5) and (0, -5, 0) and (4, 0, 0)
    CCurve* m_shown = nullptr;  // shown, its first point picked

    void SetUp() override {
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
        m_program.m_undoStep = [this] { ++m_undoSteps; };
        m_program.m_redoStep = [this] { ++m_redoSteps; };
        ConnectViews(m_view.Views(), nullptr);
        m_view.Resize(404, 304);
        m_curve = static_cast<CCurve*>(AppendObject(MakeCurve({{0, 0, 5}, {0, -5, 0}, {4, 0, 0}})));
        m_shown = static_cast<CCurve*>(AppendObject(MakeCurve({{1, 0, 1}, {2, 0, 2}})));
        m_shown->m_state = kStateShown;
        m_shown->Flags()[0] = 1;
    }

    void TearDown() override {
        InstallMode(nullptr);
        DisconnectViews();
        m_program.m_writeSnapshot = nullptr;
    }

    // Opens the dialog and answers it with code, choosing originMode.
    void Start(int code, int originMode = 0) {
        m_toolkit.dialogAnswers.push_back([code, originMode](CDialogRequest& request) {
            static_cast<CXformRequest&>(request).m_originMode = originMode;
            return code;
        });
        ASSERT_TRUE(DispatchCommand(kXform));
    }

    static void PixelOf(Vec3f p, int& x, int& y) {
        Views().PrepareViewport();
        const Vec3f pixel = Views().Device().ToPixel(p);
        x = static_cast<int>(std::lround(pixel.x));
        y = static_cast<int>(std::lround(pixel.y));
    }

    static void Drag(Vec3f a, Vec3f b, bool right = false) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        PixelOf(a, x0, y0);
        PixelOf(b, x1, y1);
        const MouseButton button = right ? MouseButton::Right : MouseButton::Left;
        const int flag = right ? kRightButtonFlag : kLeftButtonFlag;
        RouteButtonDown(button, flag, x0, y0);
        for (int step = 1; step <= 4; ++step)
            RouteMouseMove(flag, x0 + (x1 - x0) * step / 4, y0 + (y1 - y0) * step / 4);
        RouteButtonUp(button, 0, x1, y1);
    }

    static CXformTool& Tool() {
        auto* tool = dynamic_cast<CXformTool*>(CurrentMode());
        EXPECT_NE(tool, nullptr);
        return *tool;
    }
};

TEST_F(XformCommands, CancelKeepsTheModeAndAChosenOriginIsKept) {
    CInteractionMode* before = CurrentMode();
    ASSERT_TRUE(DispatchCommand(kXform));  // cancelled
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
    ASSERT_TRUE(DispatchCommand(kUndo));
    ASSERT_TRUE(DispatchCommand(kRedo));
    EXPECT_EQ(m_undoSteps, 1);
    EXPECT_EQ(m_redoSteps, 1);
    ASSERT_TRUE(DispatchCommand(kPick));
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
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    PixelOf({2, 0, 0}, x0, y0);
    PixelOf({4, 0, 0}, x1, y1);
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
    ASSERT_TRUE(DispatchCommand(kPick));

    // Flip: a drag along X turns about Z, so the near side (-Y) follows along +X.
    Start(CXformRequest::kFlipCode);
    const Vec3f near = m_curve->m_points[1];
    Drag({0, 0, 0}, {2, 0, 0});
    EXPECT_NE(Tool().Current().z, 0.0f);
    EXPECT_EQ(Tool().Current().x, 0.0f);
    EXPECT_GT(m_curve->m_points[1].x, near.x);
    EXPECT_EQ(m_curve->m_points[1].z, near.z);
}

}  // namespace
}  // namespace orvane
