// The viewport set: grid steps, layouts and their rectangles, the active viewport, pan and
// zoom linking, zoom all, flip and roll, reset, snap, the zoom box and the display modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/grid_settings.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/view_commands.h"
#include "interaction/mode_manager.h"
#include "interaction/pick_mode.h"
#include "interaction/program.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "shell/resource_ids.h"
#include "support/window_test.h"

namespace orvane {
namespace {

// The view matrices keep their translation in row 3, so axis 0 reads the horizontal pan and axis 1
// the vertical pan of the view, in model units.
float Pan(const CViewport& v, int axis) {
    return v.m_viewMatrix(3, axis);
}

using ViewportSetTest = testing::CWindowTest;

// The steps listed are 1 or 5 times a power of ten and shrink as the zoom grows: 0.04 gives 10,
// 0.1 gives 5, 0.5 gives 1, and 1 and 2 share 0.5. Zoom 0 has an answer of its own, step 0.
TEST(GridStep, FollowsTheZoomWithinItsLimits) {
    struct Case {
        float zoom;
        float step;
    };
    for (const Case& c :
         {Case{1, 0.5f}, Case{2, 0.5f}, Case{0.5f, 1}, Case{8, 0.05f}, Case{0.04f, 10},
          Case{1000, 0.001f}, Case{0, 0}, Case{0.1f, 5}, Case{4, 0.1f}}) {
        EXPECT_FLOAT_EQ(GridStepFromZoom(c.zoom), c.step) << "zoom " << c.zoom;
    }
}

TEST_F(ViewportSetTest, LayoutsPlaceTheirViewportsWithTwoPixelMargins) {
    struct Rect {
        int left, top, width, height;
    };
    // Reads the viewport at the moment of the call, so the same lambda serves after each layout
    // command.
    const auto rect = [this](int k) {
        const CViewport& v = m_views.At(k);
        return Rect{v.m_left, v.m_top, v.m_width, v.m_height};
    };
    const auto expect = [&](int k, Rect r) {
        const Rect got = rect(k);
        EXPECT_EQ(got.left, r.left) << k;
        EXPECT_EQ(got.top, r.top) << k;
        EXPECT_EQ(got.width, r.width) << k;
        EXPECT_EQ(got.height, r.height) << k;
    };
    // Client 802 x 602: full cell 798 x 598, half cells 398 x 298.
    for (int k = 0; k < 4; ++k)
        expect(k, {2, 2, 798, 598});
    // Three 2-pixel margins leave (802 - 6) / 2 = 398 by (602 - 6) / 2 = 298 for a cell. The
    // second column starts at 2 + 398 + 2 = 402 and the second row at 2 + 298 + 2 = 302.
    DispatchCommand(kCmdViewFour);  // Four views
    // Window y grows downward, so top 302 puts front in the lower left cell; right is beside it,
    // with top and 3D above them.
    expect(0, {2, 302, 398, 298});
    expect(1, {402, 302, 398, 298});
    expect(2, {2, 2, 398, 298});
    expect(3, {402, 2, 398, 298});
    DispatchCommand(kCmdViewFrontTop);  // Front and Top: view size 12.5
    expect(0, {2, 302, 798, 298});
    expect(2, {2, 2, 798, 298});
    // Halving the view size along with the height keeps the scale nearly the same: 298 / 2 / 12.5
    // = 11.92 pixels per unit, against 598 / 2 / 25 = 11.96 in a full cell.
    EXPECT_FLOAT_EQ(m_views.At(0).m_viewSize, 12.5f);
    EXPECT_TRUE(m_views.IsShown(2));
    EXPECT_FALSE(m_views.IsShown(1));
    DispatchCommand(kCmdViewFrontRight);  // Front and Right
    expect(1, {402, 2, 398, 598});
    // The 12.5 of the layout before must not linger: a full-height cell goes back to 25.
    EXPECT_FLOAT_EQ(m_views.At(0).m_viewSize, 25.0f);
}

TEST_F(ViewportSetTest, FramesMarkTheActiveViewportRed) {
    DispatchCommand(kCmdViewFour);
    const CPixelBuffer& b = m_window.Buffer();
    // The front cell starts at (2, 302), so its frame is two rings one pixel wide, with corners at
    // (0, 300) and (1, 301).
    EXPECT_EQ(b.ColourAt(0, 300), kActiveFrameColour);    // front, bottom left, outer frame
    EXPECT_EQ(b.ColourAt(1, 301), kActiveFrameColour);    // inner frame
    EXPECT_EQ(b.ColourAt(401, 1), kInactiveFrameColour);  // 3D, top right
    // The point lies in the cell at (402, 2). ActivateAt has to repaint both frames itself, since
    // no redraw is requested before the pixels are read.
    EXPECT_TRUE(m_views.ActivateAt(500, 100));
    EXPECT_EQ(m_views.ActiveIndex(), k3DView);
    EXPECT_EQ(b.ColourAt(401, 1), kActiveFrameColour);
    EXPECT_EQ(b.ColourAt(0, 300), kInactiveFrameColour);
    // A press in the margin keeps the active viewport.
    EXPECT_FALSE(m_views.ActivateAt(400, 100));
    // The left cell ends at x = 399 and the right one begins at 402, so x = 400 belongs to
    // neither.
    EXPECT_EQ(m_views.ActiveIndex(), k3DView);
}

TEST_F(ViewportSetTest, LayoutsWithoutTheActiveViewMakeFrontActive) {
    DispatchCommand(kCmdViewTop);  // Top view
    EXPECT_EQ(m_views.ActiveIndex(), kTopView);
    DispatchCommand(kCmdViewFrontRight);  // Front and Right
    // Top was active but has no cell in this layout. Without the fallback to front, later commands
    // would act on a view that is not shown.
    EXPECT_EQ(m_views.ActiveIndex(), kFrontView);
    DispatchCommand(kCmdViewFour);
    m_views.ActivateAt(500, 400);       // right view
    DispatchCommand(kCmdViewFrontTop);  // Front and Top: odd index
    EXPECT_EQ(m_views.ActiveIndex(), kFrontView);
}

// Views are linked through the model axis they share: front and top both show x horizontally,
// while the vertical of top is the horizontal of right, model y. A pan carries over to that one
// component and leaves the others at 0.
TEST_F(ViewportSetTest, PanMovesTheLinkedOrthographicViews) {
    DispatchCommand(kCmdViewFour);
    DispatchCommand(kCmdViewPanRight);  // Pan Right in the front view
    EXPECT_FLOAT_EQ(Pan(m_views.At(kFrontView), 0), 2.0f);
    EXPECT_FLOAT_EQ(Pan(m_views.At(kTopView), 0), 2.0f);
    EXPECT_FLOAT_EQ(Pan(m_views.At(kRightView), 0), 0.0f);
    EXPECT_FLOAT_EQ(Pan(m_views.At(k3DView), 0), 0.0f);
    m_views.ActivateAt(100, 100);    // top view
    DispatchCommand(kCmdViewPanUp);  // Pan Up in the top view
    EXPECT_FLOAT_EQ(Pan(m_views.At(kTopView), 1), 2.0f);
    EXPECT_FLOAT_EQ(Pan(m_views.At(kRightView), 0), 2.0f);
    EXPECT_FLOAT_EQ(Pan(m_views.At(kFrontView), 1), 0.0f);
    // Each linked view moves by the step over its own zoom.
    m_views.At(kRightView).SetZoom(4.0f);
    DispatchCommand(kCmdViewPanUp);
    // At zoom 4 the step of 2 becomes 2 / 4 = 0.5, which is added to the 2.0 already there.
    EXPECT_FLOAT_EQ(Pan(m_views.At(kRightView), 0), 2.5f);
    // The 3D view pans alone.
    m_views.ActivateAt(500, 100);
    DispatchCommand(kCmdViewPanDown);
    EXPECT_FLOAT_EQ(Pan(m_views.At(k3DView), 1), -2.0f);
    // The 4.0 comes from the two Pan Ups in the top view at zoom 1; the 3D pan added nothing to
    // it.
    EXPECT_FLOAT_EQ(Pan(m_views.At(kTopView), 1), 4.0f);
}

TEST_F(ViewportSetTest, ZoomChangesTheOrthographicViewsTogetherOrThe3DViewAlone) {
    DispatchCommand(kCmdViewFour);
    m_views.ActivateAt(100, 100);  // top
    DispatchCommand(kCmdViewZoomIn);
    for (int k : {0, 1, 2})
        EXPECT_FLOAT_EQ(m_views.At(k).m_zoom, 1.1f);
    EXPECT_FLOAT_EQ(m_views.At(k3DView).m_zoom, 1.0f);
    m_views.ActivateAt(500, 100);
    DispatchCommand(kCmdViewZoomOut);
    // Zoom Out divides by 1.1 instead of multiplying by 0.9, so it undoes a Zoom In up to
    // rounding.
    EXPECT_FLOAT_EQ(m_views.At(k3DView).m_zoom, 1.0f / 1.1f);
    EXPECT_FLOAT_EQ(m_views.At(kTopView).m_zoom, 1.1f);
    // The grid step is stored per viewport and has to be refreshed with the zoom, also in the 3D
    // view.
    EXPECT_FLOAT_EQ(m_views.At(k3DView).m_gridStep, GridStepFromZoom(1.0f / 1.1f));
}

TEST_F(ViewportSetTest, FlipAndRollTurnOnlyThe3DViewAndResetRestoresIt) {
    // A copy, not a reference: it is compared after the flips, and it is also the matrix that the
    // 3D view must have after a reset.
    const Matrix4f front = m_views.At(kFrontView).m_viewMatrix;
    DispatchCommand(kCmdViewFlipUp);  // Flip Up with the front view active: nothing
    EXPECT_EQ(m_views.At(kFrontView).m_viewMatrix, front);
    // Flipping an orthographic view is ignored silently, without the beep of a refused command.
    EXPECT_EQ(m_toolkit.beeps, 0);
    DispatchCommand(kCmdView3D);
    // One flip turns the view by 5 degrees, and 18 x 5 = 90.
    for (int i = 0; i < 18; ++i)
        DispatchCommand(kCmdViewFlipRight);  // 90 degrees about screen y
    const CViewport& v = m_views.At(k3DView);
    // World X now points along the depth axis.
    EXPECT_NEAR(std::fabs(v.m_viewMatrix(0, 2)), 1.0f, 1e-5f);
    // The inverse rotation stays the inverse.
    const Matrix4f product = Multiply(v.m_viewMatrix, v.m_inverseRotation);
    // Compares the rotation block alone, because the inverse kept beside the view matrix covers
    // the rotation and not the pan. Eighteen turns in a row add up rounding, hence the tolerance.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    }
    DispatchCommand(kCmdViewReset);
    // The comparison is exact, so a reset must write the matrix afresh; turning back by 90 degrees
    // would leave rounding behind.
    EXPECT_EQ(m_views.At(k3DView).m_viewMatrix, front);
}

TEST_F(ViewportSetTest, ZoomAllOfAnEmptyModelGivesZoomOneAtTheOrigin) {
    // Zoom and pan are moved off their defaults first, otherwise the test would pass even if Zoom
    // All did nothing.
    DispatchCommand(kCmdViewZoomIn);
    DispatchCommand(kCmdViewPanRight);
    DispatchCommand(kCmdViewZoomAll);
    for (int k : {0, 1, 2}) {
        EXPECT_FLOAT_EQ(m_views.At(k).m_zoom, 1.0f);
        EXPECT_EQ(m_views.At(k).m_viewMatrix, ResetViewMatrix(k));
    }
}

TEST_F(ViewportSetTest, ZoomAllCentresTheShownObjects) {
    AppendObject(testing::MakeCurve({{10, 0, 2}, {20, 4, 6}}));
    CModelObject* hidden = AppendObject(testing::MakeCurve({{-500, 0, 0}, {-400, 0, 0}}));
    // Were the hidden curve counted, the box would start at x = -500 and the zoom would come out
    // far below 2.5.
    hidden->m_state = kStateHidden;
    auto light = std::make_unique<CLight>();
    // The light has no points here; the translation in row 3 of its frame places it at (30, 0, 0),
    // which stretches the box from x = 20 to 30.
    light->m_objectFrame.current(3, 0) = 30.0f;
    AppendObject(std::move(light))->m_state = kStateShown;
    DispatchCommand(kCmdViewZoomAll);
    // Box x 10 .. 30, y 0 .. 4, z 0 .. 6: centre (20, 2, 3), half extent 10.
    const CViewport& front = m_views.At(kFrontView);
    // The largest half extent decides: x has 10, z 3 and y 2, so the zoom is the view size over
    // it, 25 / 10 = 2.5.
    EXPECT_FLOAT_EQ(front.m_zoom, 2.5f);
    const Vec3f centre = TransformPoint(front.m_viewMatrix, {20, 2, 3});
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
    const Vec3f topCentre = TransformPoint(m_views.At(kTopView).m_viewMatrix, {20, 2, 3});
    EXPECT_NEAR(topCentre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(topCentre.y, 0.0f, 1e-5f);
}

TEST_F(ViewportSetTest, ZoomAllIncludesTheControlPointsOfTheEditedObject) {
    auto edited = testing::MakeCurve({{-40, 0, 0}, {0, 0, 0}});
    // The edited curve is not appended to the object list, so Zoom All can reach it through this
    // pointer alone. The unique_ptr keeps the ownership.
    m_program.m_editedObject = edited.get();
    m_views.ActivateAt(10, 10);
    DispatchCommand(kCmdView3D);
    DispatchCommand(kCmdViewZoomAll);
    // The points span x from -40 to 0: centre -20, half extent 20, zoom 25 / 20 = 1.25.
    EXPECT_FLOAT_EQ(m_views.At(k3DView).m_zoom, 25.0f / 20.0f);
    EXPECT_NEAR(TransformPoint(m_views.At(k3DView).m_viewMatrix, {-20, 0, 0}).x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m_views.At(kFrontView).m_zoom, 1.0f);  // the 3D view alone
    // The curve dies at the end of this body while the fixture's program lives on, so the pointer
    // must be cleared first.
    m_program.m_editedObject = nullptr;
}

TEST_F(ViewportSetTest, SnapTogglesBetweenFineAndCoarse) {
    DispatchCommand(kCmdViewSnap);
    EXPECT_DOUBLE_EQ(m_views.m_snapFactor, 0.1);
    EXPECT_EQ(m_toolkit.LastStatus(), "Fine snapping!");
    DispatchCommand(kCmdViewSnap);
    EXPECT_DOUBLE_EQ(m_views.m_snapFactor, 1.0);
    EXPECT_EQ(m_toolkit.LastStatus(), "Coarse snapping!");
}

TEST_F(ViewportSetTest, GridSettingsKeepConfirmedValuesAndRefuseBadSpacings) {
    // The queued answers are used in order, one per dialog. The first checks the defaults and
    // changes both values; the second must be shown what the first confirmed.
    m_toolkit.dialogAnswers.push_back([](CDialogRequest& request) {
        auto& grid = static_cast<CGridSettingsRequest&>(request);
        EXPECT_TRUE(grid.m_gridOn);
        EXPECT_FLOAT_EQ(grid.m_spacing, 10.0f);
        grid.m_gridOn = false;
        grid.m_spacing = 2.5f;
        return kDialogOk;
    });
    m_toolkit.dialogAnswers.push_back([](CDialogRequest& request) {
        auto& grid = static_cast<CGridSettingsRequest&>(request);
        EXPECT_FALSE(grid.m_gridOn);
        EXPECT_FLOAT_EQ(grid.m_spacing, 2.5f);
        // Confirmed with OK and still refused: the stored spacing stays at 2.5.
        grid.m_spacing = 1000.0f;
        return kDialogOk;
    });
    DispatchCommand(kCmdViewGridSettings);
    EXPECT_EQ(m_views.m_gridOn, 0);
    EXPECT_FLOAT_EQ(m_views.m_gridSpacing, 2.5f);
    DispatchCommand(kCmdViewGridSettings);
    EXPECT_FLOAT_EQ(m_views.m_gridSpacing, 2.5f);
    // Two commands open two dialogs, so a refused spacing does not bring the dialog up again.
    EXPECT_EQ(m_toolkit.dialogIds, (std::vector<int>{177, 177}));
}

TEST_F(ViewportSetTest, SelectingTheDisplayModeInForceDoesNotRepaint) {
    const int before = m_presents;
    DispatchCommand(kCmdViewNormalWire);  // Normal, already in force
    EXPECT_EQ(m_presents, before);
    DispatchCommand(kCmdViewQuickWire);
    EXPECT_EQ(m_views.DisplayModeCode(), kQuickMode);
    // Asks for at least one more present, without fixing how many a mode change takes.
    EXPECT_GT(m_presents, before);
    DispatchCommand(kCmdViewMeshWire);
    EXPECT_EQ(m_views.DisplayModeCode(), kMeshMode);
}

TEST_F(ViewportSetTest, ZoomBoxCentresAndZoomsThenReturnsToThePreviousMode) {
    CInteractionMode* pick = CurrentMode();
    // Taken before the zoom box starts, so the later comparison covers both entering and leaving
    // it.
    const size_t prompts = m_toolkit.statusTexts.size();
    DispatchCommand(kCmdViewZoomBox);
    ASSERT_NE(CurrentMode(), pick);
    // A box narrower than 2 pixels changes nothing, and its band is drawn and erased again.
    const std::vector<std::uint32_t> before(m_window.Buffer().Data(),
                                            m_window.Buffer().Data() + 802 * 602);
    CurrentMode()->OnLeftDown(1, 300, 300);
    CurrentMode()->OnDrag(1, 301, 300);
    // The band reaches as far to the other side of the press as the pointer has moved, so a drag
    // from 300 to 301 also marks 299. Inverting the background turns 223 into 255 - 223 = 32.
    EXPECT_EQ(m_window.Buffer().ColourAt(299, 299), (Rgb{32, 32, 32}));  // inverted
    CurrentMode()->OnLeftUp(0, 301, 300);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), m_window.Buffer().Data()));
    EXPECT_EQ(CurrentMode(), pick);
    EXPECT_EQ(m_toolkit.statusTexts.size(), prompts);  // the pick mode was not re-installed
    EXPECT_FLOAT_EQ(m_views.Active().m_zoom, 1.0f);
    EXPECT_EQ(m_views.Active().m_viewMatrix, ResetViewMatrix(kFrontView));
    // The front view is 798 x 598 at (2, 2): centre (401, 301), 11.96 pixels per unit.
    DispatchCommand(kCmdViewZoomBox);
    CurrentMode()->OnLeftDown(1, 401 + 120, 301);
    CurrentMode()->OnDrag(1, 401 + 120 + 100, 301);
    CurrentMode()->OnLeftUp(0, 401 + 120 + 100, 301);
    EXPECT_EQ(CurrentMode(), pick);
    // The press is the centre of the box and the drag its half width: half the viewport width, 798
    // / 2 = 399, over 100 pixels gives 3.99.
    EXPECT_NEAR(m_views.Active().m_zoom, 399.0f / 100.0f, 1e-5f);
    const float s = 598.0f / 2.0f / 25.0f;
    // The pressed point, 120 pixels right of the centre, moves to the centre. The shift is
    // measured at the old zoom of 1: 120 / 11.96 is about 10.03 units to the left.
    EXPECT_NEAR(Pan(m_views.Active(), 0), -120.0f / s, 1e-4f);
    // Top and right follow although the layout shows front alone, so the linked views still agree
    // when they are shown again.
    EXPECT_NEAR(Pan(m_views.At(kTopView), 0), -120.0f / s, 1e-4f);
    EXPECT_NEAR(m_views.At(kRightView).m_zoom, 3.99f, 1e-5f);
}

}  // namespace
}  // namespace orvane
