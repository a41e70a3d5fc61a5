// Picking as the mouse does it: presses, drags and releases routed to the pick modes over a
// real view (one front viewport), with the objects' states, flags and snapshots checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display/draw_device.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/feedback.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/pick_cv_mode.h"
#include "interaction/pick_mode.h"
#include "interaction/picking.h"
#include "interaction/program.h"
#include "interaction/undo_history.h"
#include "model/curve.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"
#include "support/view_test.h"
#include "temp_folder.h"

namespace orvane {
namespace {

using testing::CViewTest;
using testing::Pixel;

using testing::States;

// Drives the pick modes with simulated mouse input over a front viewport, where model X runs to
// the right and Z upwards. Tests place straight lines by model coordinates, ask PixelOf for the
// matching pixel, and then click or drag there. The outcome is read from the objects' states, the
// control point flags, the pixels of the view's buffer and the number of snapshots. Lines are
// added as shown, so a first hit turns 0 into 1; tests that need another state set it themselves.
class Picking : public CViewTest {
protected:
    // A shown straight curve from a to b (control polygon drawn as it is).
    static CModelObject* AddLine(Vec3f a, Vec3f b) {
        CModelObject* curve = AppendObject(testing::MakeCurve({a, b}));
        static_cast<CCurve*>(curve)->m_steps = 1;
        // Appended objects start out picked, and a click on a picked object would unpick it.
        curve->m_state = kStateShown;
        return curve;
    }

    static void RightClick(Pixel at) { Click(at, MouseButton::Right); }
};

TEST_F(Picking, AClickTogglesOnlyTheNewestOfTwoOverlappingCurvesABandBoth) {
    AddLine({-5, 0, 0}, {5, 0, 0});
    AddLine({0, 0, -5}, {0, 0, 5});
    const Pixel centre = PixelOf({0, 0, 0});
    Click(centre);
    // Both lines pass through the centre, but a click works on one object, the newest. The second
    // click finds the same line again and takes it back to 0 without going on to the older one.
    // The band then takes both.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 1}));
    Click(centre);
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 0}));
    Drag({centre.x - 10, centre.y - 10}, {centre.x + 10, centre.y + 10});
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{1, 1}));
    EXPECT_EQ(m_snapshots, 3);
    EXPECT_EQ(m_toolkit.LastStatus(), "Picking...");
}

TEST_F(Picking, BandsDraggedInAnyDirectionPickTheSameObjects) {
    AddLine({-10, 0, 8}, {-6, 0, 8});  // outside the band
    AddLine({-2, 0, 1}, {2, 0, 1});
    AddLine({1, 0, -1}, {3, 0, -1});
    const Pixel tl = PixelOf({-3, 0, 2});
    const Pixel br = PixelOf({4, 0, -2});
    // The four ways to drag between opposite corners of one rectangle. Two of them start at a
    // corner with the larger x and two at the lower edge, so the band has to be put in order
    // before it is compared with the lines.
    const std::vector<std::pair<Pixel, Pixel>> drags = {
        {tl, br}, {br, tl}, {{br.x, tl.y}, {tl.x, br.y}}, {{tl.x, br.y}, {br.x, tl.y}}};
    for (const auto& [from, to] : drags) {
        Drag(from, to);
        EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 1, 1}));
        // Unpicks both lines again, so the next direction starts from the same states.
        RightClick(from);
        EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 0, 0}));
    }
}

TEST_F(Picking, AZeroWidthOrHeightBandReachesTwoPixelsToEachSide) {
    AddLine({0, 0, -5}, {0, 0, 5});  // vertical at pixel column cx
    AddLine({-5, 0, 3}, {5, 0, 3});  // horizontal at pixel row cy
    // The two lines cross at c, and the bands start 20 pixels from the crossing so that each can
    // reach just one of them. A band at column c.x + 2 widens to c.x through c.x + 4 and touches
    // the vertical line; one at c.x + 3 begins at c.x + 1 and misses it.
    const Pixel c = PixelOf({0, 0, 3});
    struct Case {
        Pixel from, to;
        std::vector<int> states;
    };
    const std::vector<Case> cases = {
        {{c.x + 2, c.y + 20}, {c.x + 2, c.y + 30}, {1, 0}},  // vertical band 2 pixels off
        {{c.x + 3, c.y + 20}, {c.x + 3, c.y + 30}, {0, 0}},  // 3 pixels off: nothing
        {{c.x + 20, c.y - 2}, {c.x + 30, c.y - 2}, {0, 1}},  // horizontal band 2 pixels off
    };
    for (const Case& k : cases) {
        Drag(k.from, k.to);
        EXPECT_EQ(States(ObjectList()), k.states) << k.from.x << "," << k.from.y;
        RightClick(k.from);
    }
}

TEST_F(Picking, AClickOnAnObjectInATransientStateOnlyUnpicksIt) {
    CModelObject* line = AddLine({-5, 0, 0}, {5, 0, 0});
    for (int state : {10, 11}) {
        line->m_state = state;
        Click(PixelOf({0, 0, 0}));
        // A plain toggle between shown and picked would not cover 10 and 11. The click takes both
        // back to shown, and a second click would be needed to pick the line.
        EXPECT_EQ(line->m_state, 0);
    }
}

TEST_F(Picking, NothingHitAndNothingPickedChangeNothingAndWriteNoSnapshot) {
    AddLine({-5, 0, 0}, {5, 0, 0});
    Click(PixelOf({0, 0, 10}));
    RightClick(PixelOf({0, 0, 10}));
    EXPECT_EQ(States(ObjectList()), std::vector<int>{0});
    EXPECT_EQ(m_snapshots, 0);
}

TEST_F(Picking, RightButtonUnpicksEveryPickedObject) {
    AddLine({-5, 0, 0}, {5, 0, 0})->m_state = kStatePicked;
    AddLine({-5, 0, 4}, {5, 0, 4})->m_state = kStateHidden;
    AddLine({-5, 0, 8}, {5, 0, 8})->m_state = kStatePicked;
    // The click lands on empty ground on purpose: the right button does not need to hit anything.
    // The two picked lines change together in one snapshot, and the hidden one between them keeps
    // its 2.
    RightClick(PixelOf({0, 0, -10}));
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(m_snapshots, 1);
}

TEST_F(Picking, TheRubberBandFollowsThePointerInsideItsViewportAndLeavesNoTrace) {
    const CPixelBuffer& buffer = m_view.Buffer();
    const Rgb before = buffer.ColourAt(120, 100);
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, 100, 100);
    RouteMouseMove(kLeftButtonFlag, 150, 140);
    // The band runs from (100, 100) to (150, 140), so row 100 carries its top edge, while (120,
    // 120) lies inside and must keep the background colour.
    EXPECT_NE(buffer.ColourAt(120, 100), before);  // top edge
    EXPECT_EQ(buffer.ColourAt(120, 120), before);  // inside
    RouteMouseMove(kLeftButtonFlag, 2000, 140);    // past the viewport's right edge (401)
    EXPECT_EQ(buffer.ColourAt(150, 120), before);  // the old corner's edge is gone
    EXPECT_NE(buffer.ColourAt(401, 120), before);
    // Column 402 lies outside the viewport and may have a colour of its own, so it is compared
    // with row 60 of the same column, which the band does not reach.
    EXPECT_EQ(buffer.ColourAt(402, 120), buffer.ColourAt(402, 60));
    RouteButtonUp(MouseButton::Left, 0, 2000, 140);
    EXPECT_EQ(buffer.ColourAt(120, 100), before);
    EXPECT_EQ(buffer.ColourAt(401, 120), buffer.ColourAt(401, 60));
}

TEST_F(Picking, AWiderApertureReachesFartherFromAClick) {
    AddLine({0, 0, -5}, {0, 0, 5});
    const Pixel off = PixelOf({0, 0, 0});
    struct Case {
        int aperture, dx, state;
    };
    // A reference to a setting that outlives this test, so the old value is put back at the end;
    // otherwise later tests would pick with a reach of 8 pixels.
    int& aperture = CDrawDevice::PickAperture();
    const int saved = aperture;
    // The reach is inclusive: with an aperture of 2 the line is hit from 2 pixels away and missed
    // from 3, and with 8 it is hit from 8 and missed from 9.
    for (const Case& c : {Case{2, 2, 1}, Case{2, 3, 0}, Case{8, 8, 1}, Case{8, 9, 0}}) {
        aperture = c.aperture;
        Click({off.x + c.dx, off.y});
        EXPECT_EQ(ObjectList().First()->m_state, c.state) << c.aperture << " " << c.dx;
        // Without this reset the pick from a hit would still be there after the miss that follows,
        // and the miss would look like a hit.
        ObjectList().First()->m_state = kStateShown;
    }
    aperture = saved;
}

TEST_F(Picking, APressMakesTheViewportUnderThePointerActiveForTheMode) {
    Views().SetLayout(4, 0);  // front bottom left, top top left, right and 3D on the right
    const CViewport& top = Views().At(kTopView);
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, top.m_left + 10, top.m_top + 10);
    // Checked before the release: the press alone moves the active viewport, and the current
    // mode's pointer goes with it.
    EXPECT_EQ(Views().ActiveIndex(), kTopView);
    EXPECT_EQ(CurrentMode()->m_viewport, &Views().At(kTopView));
    RouteButtonUp(MouseButton::Left, 0, top.m_left + 10, top.m_top + 10);
    DispatchCommand(kCmdPickPick);  // a mode installed later starts in the active viewport
    EXPECT_EQ(CurrentMode()->m_viewport, &Views().At(kTopView));
}

TEST_F(Picking, FeedbackOfPickedObjectsIsDrawnAndErasedWithoutTrace) {
    AddLine({-5, 0, 0}, {5, 0, 0})->m_state = kStatePicked;
    AddLine({-5, 0, 4}, {5, 0, 4});
    RedrawAll();
    const CPixelBuffer& buffer = m_view.Buffer();
    // A copy of the whole picture, row after row, so the pixel at x, y is found at y * width + x.
    // It is taken after RedrawAll, when both lines are already drawn, so the feedback is compared
    // with a finished scene.
    const std::vector<std::uint32_t> before(buffer.Data(),
                                            buffer.Data() + buffer.Width() * buffer.Height());
    const Pixel picked = PixelOf({-2, 0, 0});
    const Pixel shown = PixelOf({-2, 0, 4});
    DrawFeedback(kFeedbackPicked);
    EXPECT_NE(buffer.At(picked.x, picked.y), before[picked.y * buffer.Width() + picked.x]);
    EXPECT_EQ(buffer.At(shown.x, shown.y), before[shown.y * buffer.Width() + shown.x]);
    EraseFeedback();
    // Compares the whole buffer and not just the sampled pixels, so a leftover anywhere in the
    // view would fail the test.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), buffer.Data()));
}

TEST_F(Picking, PickCvTogglesControlPointsOfShownObjectsOnlyAndKeepsThePreviousFlags) {
    InstallMode(std::make_unique<CPickCvMode>());
    EXPECT_EQ(m_toolkit.LastStatus(), "Picking CV's...");
    auto* shown = static_cast<CPointSetObject*>(AddLine({-5, 0, 0}, {5, 0, 0}));
    // Lies exactly on the first line, so both have a control point under each click. The picked
    // line's flags stay at 0 because the mode works on shown objects.
    auto* picked = static_cast<CPointSetObject*>(AddLine({-5, 0, 0}, {5, 0, 0}));
    picked->m_state = kStatePicked;
    Click(PixelOf({5, 0, 0}));
    EXPECT_EQ(shown->Flags(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(picked->Flags(), (std::vector<std::int32_t>{0, 0}));
    // The band covers both control points and toggles each one: the flag set by the click goes
    // from 1 to 0 and the other from 0 to 1.
    Drag(PixelOf({-6, 0, 1}), PixelOf({6, 0, -1}));
    EXPECT_EQ(shown->Flags(), (std::vector<std::int32_t>{1, 0}));
    // The bank before the last change stays beside the current one.
    EXPECT_EQ(shown->m_flagBanks[static_cast<std::size_t>(1 - shown->m_currentBank)],
              (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(m_snapshots, 2);
    RightClick(PixelOf({0, 0, 10}));
    EXPECT_EQ(shown->Flags(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(m_snapshots, 3);
    Click(PixelOf({0, 0, 10}));  // no control point there
    EXPECT_EQ(m_snapshots, 3);
}

TEST_F(Picking, PickCvReachesThePointSetsInsideABooleanBody) {
    InstallMode(std::make_unique<CPickCvMode>());
    std::vector<std::unique_ptr<CModelObject>> operands;
    operands.push_back(testing::MakeCurve({{-5, 0, 0}, {5, 0, 0}}));
    CModelObject* body = AppendObject(testing::MakeBoolean(kUnion, std::move(operands)));
    // The mode looks for shown objects, and here it is the body's state that counts; the curve
    // inside is reached through it.
    body->m_state = kStateShown;
    Click(PixelOf({-5, 0, 0}));
    const auto& operand =
        static_cast<CPointSetObject&>(*static_cast<CBoolean*>(body)->m_operands[0]);
    EXPECT_EQ(operand.Flags(), (std::vector<std::int32_t>{1, 0}));
}

TEST_F(Picking, PickObjectAtFindsTheNewestMatchingObject) {
    CModelObject* older = AddLine({-5, 0, 0}, {5, 0, 0});
    CModelObject* newer = AddLine({-5, 0, 0}, {5, 0, 0});
    const Pixel at = PixelOf({0, 0, 0});
    // A type of 0 accepts any object. The newest match wins, and once that one is hidden the
    // search falls through to the older line at the same place. With no match the result is null,
    // whether the type or the place is wrong.
    EXPECT_EQ(PickObjectAt(at.x, at.y, 0), newer);
    newer->m_state = kStateHidden;
    EXPECT_EQ(PickObjectAt(at.x, at.y, kTypeCurve), older);
    EXPECT_EQ(PickObjectAt(at.x, at.y, kTypeSurface), nullptr);
    EXPECT_EQ(PickObjectAt(at.x, at.y + 10, 0), nullptr);
}

// A mode that logs the slots the routing calls.
class CSlotLog : public CInteractionMode {
public:
    explicit CSlotLog(std::string& log) : m_log(log) {}
    int OnLeftDown(int, int, int) override { return Note("Ld"); }
    int OnLeftUp(int, int, int) override { return Note("Lu"); }
    int OnRightDown(int, int, int) override { return Note("Rd"); }
    int OnRightUp(int, int, int) override { return Note("Ru"); }
    int OnLeftDoubleClick(int, int, int) override { return Note("L2"); }
    int OnDrag(int, int, int) override { return Note("m"); }

private:
    int Note(const char* slot) {
        m_log += slot;
        m_log += ' ';
        return 0;
    }
    // Refers to the caller's string, which must outlive the mode. The test declares its string
    // before the program, so it is destroyed after it.
    std::string& m_log;
};

TEST(MouseRouting, TrackingLastsWhileAnyButtonIsHeldAndMovesOutsideItGoNowhere) {
    testing::CFakeToolkit toolkit;
    std::string log;
    CProgram program;
    InstallMode(std::make_unique<CSlotLog>(log));
    RouteMouseMove(0, 5, 5);                    // not tracking
    RouteButtonUp(MouseButton::Left, 0, 5, 5);  // no press before it
    EXPECT_TRUE(RouteButtonDown(MouseButton::Left, 1, 5, 5).captureMouse);
    RouteMouseMove(1, 6, 6);
    RouteButtonDown(MouseButton::Right, 3, 6, 6);
    EXPECT_TRUE(RouteButtonUp(MouseButton::Left, 2, 6, 6).captureMouse);  // right still held
    RouteMouseMove(2, 7, 7);
    EXPECT_FALSE(RouteButtonUp(MouseButton::Right, 0, 7, 7).captureMouse);
    RouteMouseMove(0, 8, 8);
    RouteButtonUp(MouseButton::Right, 0, 8, 8);
    RouteDoubleClick(MouseButton::Left, 1, 8, 8);
    // The log shows what got through. The first move and release come before any press and are
    // dropped, as are those after the right button went up. In between, the release of the left
    // button keeps the capture because the right one is still down. The double click arrives
    // although nothing is being tracked.
    EXPECT_EQ(log, "Ld m Rd Lu m Ru L2 ");
}

TEST(UndoAndPicking, PickingAfterTwoUndosForgetsTheUndoneSteps) {
    testing::CTempFolder folder;
    testing::CFakeToolkit toolkit;
    CProgram program;
    CWinView view;
    view.Resize(404, 304);
    StartUndoHistory(folder.Path());
    // Records the empty list first. The three one-shots then add states with one, two and three
    // curves, so two undos lead back to the one with a single curve, still picked as it was when
    // appended.
    WriteSnapshot();
    for (float z : {0.0f, 4.0f, 8.0f})
        RunOneShot([z] { AppendObject(testing::MakeCurve({{-5, 0, z}, {5, 0, z}})); });
    DispatchCommand(kCmdEditUndo);
    DispatchCommand(kCmdEditUndo);
    ASSERT_EQ(States(ObjectList()), std::vector<int>{1});
    Views().PrepareViewport();
    const Vec3f at = Views().Device().ToPixel({0, 0, 0});
    RouteButtonDown(MouseButton::Left, 1, static_cast<int>(at.x + 0.5f),
                    static_cast<int>(at.y + 0.5f));
    RouteButtonUp(MouseButton::Left, 0, static_cast<int>(at.x + 0.5f),
                  static_cast<int>(at.y + 0.5f));
    // The click unpicks the remaining curve and records a new state in place of the two undone
    // ones. Redo therefore has nowhere to go, and one undo brings back the state just before the
    // click.
    EXPECT_EQ(States(ObjectList()), std::vector<int>{0});
    DispatchCommand(kCmdEditRedo);
    EXPECT_EQ(toolkit.LastStatus(), "No more redo!!!");
    DispatchCommand(kCmdEditUndo);
    EXPECT_EQ(States(ObjectList()), std::vector<int>{1});
}

}  // namespace
}  // namespace orvane
