// The wheel and middle-button navigation: zoom about the pointer in Zoom In's steps, panning with
// the linked views, turning the 3D view about its centre, one redraw a step, no undo step, and
// modes that keep the middle button to themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/interaction_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "interaction/view_navigation.h"
#include "shell/resource_ids.h"
#include "support/window_test.h"

namespace orvane {
namespace {

constexpr float kPixelTolerance = 0.01f;

// Four views in an 802 x 602 window: front bottom left, right bottom right, top top left and 3D
// top right, each 398 x 298.
class ViewNavigationTest : public testing::CWindowTest {
protected:
    int m_snapshots = 0;

    void SetUp() override {
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
        CWindowTest::SetUp();
        DispatchCommand(kCmdViewFour);
        m_snapshots = 0;
    }
    void TearDown() override {
        CWindowTest::TearDown();
        m_program.m_writeSnapshot = nullptr;
    }

    // Where model point p is drawn in viewport k.
    Vec3f PixelIn(int k, Vec3f p) {
        m_views.PrepareViewport(m_views.At(k));
        const Vec3f pixel = m_views.Device().ToPixel(p);
        m_views.PrepareViewport();
        return pixel;
    }
    // The centre pixel of viewport k.
    Vec3f CentreOf(int k) {
        const CViewport& v = m_views.At(k);
        return {static_cast<float>(v.m_left) + static_cast<float>(v.m_width) / 2.0f,
                static_cast<float>(v.m_top) + static_cast<float>(v.m_height) / 2.0f, 0.0f};
    }

    static void MiddleDrag(int x0, int y0, int x1, int y1, int keys = 0, int moves = 3) {
        RouteButtonDown(MouseButton::Middle, kMiddleButtonFlag | keys, x0, y0);
        for (int step = 1; step <= moves; ++step)
            RouteMouseMove(kMiddleButtonFlag | keys, x0 + (x1 - x0) * step / moves,
                           y0 + (y1 - y0) * step / moves);
        RouteButtonUp(MouseButton::Middle, keys, x1, y1);
    }
};

// One notch is one Zoom In (or Zoom Out) step; the model point under the pointer stays under
// it, and the orthographic views zoom together and stay in line with each other.
TEST_F(ViewNavigationTest, TheWheelZoomsAboutThePointerInZoomSteps) {
    const struct {
        int view;
        int x, y;
        int eighths;
        float zoom;
    } cases[] = {
        {kFrontView, 120, 400, 120, 1.1f},
        {kTopView, 330, 40, -120, 1.0f / 1.1f},
        {k3DView, 700, 60, 240, 1.1f * 1.1f},
        {kRightView, 500, 500, 60, 1.0f},  // half a notch waits for the other half
    };
    const Vec3f p{3.0f, -2.0f, 4.0f};
    for (const auto& c : cases) {
        for (CViewport& v : m_views.m_viewports)
            v.Reset();
        m_toolkit.beeps = 0;
        const Vec3f pointer{static_cast<float>(c.x), static_cast<float>(c.y), 0.0f};
        const Vec3f before = PixelIn(c.view, p);
        RouteWheel(c.eighths, 0, c.x, c.y);
        const float factor = c.zoom;
        EXPECT_FLOAT_EQ(m_views.At(c.view).m_zoom, c.zoom) << c.view;
        const Vec3f after = PixelIn(c.view, p);
        EXPECT_NEAR(after.x, pointer.x + (before.x - pointer.x) * factor, kPixelTolerance);
        EXPECT_NEAR(after.y, pointer.y + (before.y - pointer.y) * factor, kPixelTolerance);
        if (c.view == k3DView) {
            EXPECT_FLOAT_EQ(m_views.At(kFrontView).m_zoom, 1.0f);
        } else {
            EXPECT_FLOAT_EQ(m_views.At(k3DView).m_zoom, 1.0f) << c.view;
            for (int k : {kFrontView, kRightView, kTopView})
                EXPECT_FLOAT_EQ(m_views.At(k).m_zoom, c.zoom) << c.view << " " << k;
            // Front and top share their columns (X), front and right their rows (Z).
            EXPECT_NEAR(PixelIn(kFrontView, p).x, PixelIn(kTopView, p).x, kPixelTolerance);
            EXPECT_NEAR(PixelIn(kFrontView, p).y, PixelIn(kRightView, p).y, kPixelTolerance);
        }
        EXPECT_EQ(m_views.ActiveIndex(), kFrontView);  // the wheel activates nothing
    }
    RouteWheel(60, 0, 500, 500);  // the other half of the right view's notch
    EXPECT_FLOAT_EQ(m_views.At(kRightView).m_zoom, 1.1f);
    RouteWheel(120, 0, 400, 301);  // in the margin between the views
    EXPECT_FLOAT_EQ(m_views.At(kRightView).m_zoom, 1.1f);
    EXPECT_EQ(m_snapshots, 0);
    EXPECT_EQ(m_toolkit.beeps, 0);
}

// A middle drag carries the picture of an orthographic view with the pointer (the linked views
// along); in the 3D view it turns the view about its centre as Flip does, and with Shift pans.
TEST_F(ViewNavigationTest, AMiddleDragPansTheFlatViewsAndTurnsThe3DView) {
    const Vec3f p{3.0f, -2.0f, 4.0f};
    const Vec3f before = PixelIn(kFrontView, p);
    MiddleDrag(100, 400, 160, 380);
    Vec3f after = PixelIn(kFrontView, p);
    EXPECT_NEAR(after.x - before.x, 60.0f, kPixelTolerance);
    EXPECT_NEAR(after.y - before.y, -20.0f, kPixelTolerance);
    EXPECT_NEAR(PixelIn(kTopView, p).x, after.x, kPixelTolerance);
    EXPECT_NEAR(PixelIn(kRightView, p).y, after.y, kPixelTolerance);
    EXPECT_FLOAT_EQ(m_views.At(kFrontView).m_zoom, 1.0f);

    // Half the viewport height to the right is a quarter turn: 18 steps of Flip Right.
    const int half = m_views.At(k3DView).m_height / 2;
    MiddleDrag(500, 100, 500 + half, 100);
    EXPECT_EQ(m_views.ActiveIndex(), k3DView);
    const Matrix4f turned = m_views.At(k3DView).m_viewMatrix;
    const Matrix4f inverse = m_views.At(k3DView).m_inverseRotation;
    m_views.At(k3DView).Reset();
    for (int step = 0; step < 18; ++step)
        DispatchCommand(kCmdViewFlipRight);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(turned[i], m_views.At(k3DView).m_viewMatrix[i], 1e-4f) << i;
        EXPECT_NEAR(inverse[i], m_views.At(k3DView).m_inverseRotation[i], 1e-4f) << i;
    }
    // A turn keeps the origin, at the centre, where it is; a drag down tips the near side down.
    EXPECT_NEAR(PixelIn(k3DView, {}).x, CentreOf(k3DView).x, kPixelTolerance);
    m_views.At(k3DView).Reset();
    MiddleDrag(500, 100, 500, 110);
    EXPECT_GT(PixelIn(k3DView, {0.0f, -5.0f, 0.0f}).y, PixelIn(k3DView, {}).y);

    // With Shift the 3D view pans instead and keeps its turn; the flat views stay.
    const Matrix4f tipped = m_views.At(k3DView).m_viewMatrix;
    const Vec3f frontBefore = PixelIn(kFrontView, p);
    const Vec3f shiftedBefore = PixelIn(k3DView, p);
    MiddleDrag(500, 100, 470, 140, kShiftKeyFlag);
    const Vec3f shifted = PixelIn(k3DView, p);
    EXPECT_NEAR(shifted.x - shiftedBefore.x, -30.0f, kPixelTolerance);
    EXPECT_NEAR(shifted.y - shiftedBefore.y, 40.0f, kPixelTolerance);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(m_views.At(k3DView).m_viewMatrix[i], tipped[i]) << i;
    EXPECT_NEAR(PixelIn(kFrontView, p).x, frontBefore.x, kPixelTolerance);
    EXPECT_EQ(m_snapshots, 0);
}

// Every wheel event and every move of a navigating drag is one redraw; the commands are not
// run and no undo step is written.
TEST_F(ViewNavigationTest, EachNavigationIsOneRedrawAndNoUndoStep) {
    m_presents = 0;
    RouteWheel(360, 0, 120, 400);  // three notches in one event
    EXPECT_EQ(m_presents, 1);
    EXPECT_FLOAT_EQ(m_views.At(kFrontView).m_zoom, 1.1f * 1.1f * 1.1f);
    m_presents = 0;
    MiddleDrag(100, 400, 130, 400, 0, 3);  // the front view is active: no frame to redraw
    EXPECT_EQ(m_presents, 3);
    m_presents = 0;
    MiddleDrag(100, 400, 100, 400, 0, 2);  // moves that go nowhere draw nothing
    EXPECT_EQ(m_presents, 0);
    EXPECT_EQ(m_snapshots, 0);
}

// A mode that uses the middle button gets its press, moves and release, and the views stay;
// a left drag in progress is not disturbed by the wheel, nor is a left drag by a middle press
// taken for navigation.
class CMiddleButtonMode : public CInteractionMode {
public:
    int OnMiddleDown(int, int, int) override { return ++m_presses; }
    int OnDrag(int, int, int) override { return ++m_drags; }
    bool UsesMiddleButton() const override { return true; }
    int m_presses = 0;
    int m_drags = 0;
};

TEST_F(ViewNavigationTest, AModeThatUsesTheMiddleButtonKeepsItAndDragsAreLeftAlone) {
    auto owned = std::make_unique<CMiddleButtonMode>();
    CMiddleButtonMode* mode = owned.get();
    InstallMode(std::move(owned));
    const Matrix4f front = m_views.At(kFrontView).m_viewMatrix;
    MiddleDrag(100, 400, 160, 380);
    RouteWheel(120, 0, 100, 400);
    EXPECT_EQ(mode->m_presses, 1);
    EXPECT_EQ(mode->m_drags, 3);
    EXPECT_EQ(m_views.At(kFrontView).m_viewMatrix, front);
    EXPECT_FLOAT_EQ(m_views.At(kFrontView).m_zoom, 1.0f);

    InstallMode(std::make_unique<CPickMode>());  // the base modes leave the middle button alone
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, 100, 400);
    RouteWheel(120, kLeftButtonFlag, 100, 400);
    RouteButtonDown(MouseButton::Middle, kLeftButtonFlag | kMiddleButtonFlag, 100, 400);
    RouteMouseMove(kLeftButtonFlag | kMiddleButtonFlag, 150, 420);
    RouteButtonUp(MouseButton::Middle, kLeftButtonFlag, 150, 420);
    RouteButtonUp(MouseButton::Left, 0, 150, 420);
    EXPECT_EQ(m_views.At(kFrontView).m_viewMatrix, front);
    EXPECT_FLOAT_EQ(m_views.At(kFrontView).m_zoom, 1.0f);
}

}  // namespace
}  // namespace orvane
