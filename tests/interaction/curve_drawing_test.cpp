// The Curve menu's drawing modes, Sketch, Adjust and dialog shapes, driven through dispatch and
// synthetic mouse events over one front viewport (model X right, Z up, 6 pixels a unit,
// snapping to 0.5).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/curve_creation_dialogs.h"
#include "interaction/commands/view_commands.h"
#include "interaction/curve_drawing/curve_drawing_mode.h"
#include "interaction/curve_drawing/sketch_mode.h"
#include "interaction/curve_drawing/sketch_reduction.h"
#include "interaction/curve_drawing/step_setup_mode.h"
#include "interaction/curve_drawing/user_points.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/point_input.h"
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
using testing::Pixel;

// Adds short ways to reach the current drawing mode and the newest curve, since most tests click
// points and then look at both.
class CurveDrawing : public CViewTest {
protected:
    static void RightDrag(Vec3f from, Vec3f to) { Drag(from, to, MouseButton::Right); }
    // Null when another kind of mode is current, which the tests use to check that a drawing mode
    // did not start or has ended.
    static CCurveDrawingMode* DrawingMode() {
        return dynamic_cast<CCurveDrawingMode*>(CurrentMode());
    }
    // Null when the last object in the list is not a curve.
    static CCurve* LastCurve() { return dynamic_cast<CCurve*>(ObjectList().Tail()); }
};

TEST_F(CurveDrawing, SimpleCurveFromClicksShowsCoordinatesAndEndsPicked) {
    ASSERT_TRUE(DispatchCommand(kCmdCurveSimple));
    EXPECT_EQ(m_toolkit.LastStatus(), "Making a simple curve...");
    ASSERT_NE(DrawingMode(), nullptr);
    CCurve* curve = DrawingMode()->Curve();
    // While it is being drawn the curve is in the dissolved state; it becomes picked only when the
    // mode ends with points in it.
    EXPECT_EQ(curve->m_state, kStateDissolved);
    EXPECT_EQ(m_program.m_editedObject, curve);

    Click({-5, 0, 0});
    Click({5, 0, 0});
    Click({5, 0, 5});  // nearer the last point: appended
    EXPECT_EQ(m_toolkit.LastStatus(), "    X        5    Y        0    Z        5");
    EXPECT_EQ(CDrawDevice::PickAperture(), 8);
    EXPECT_EQ(curve->m_points, (std::vector<Vec3f>{{-5, 0, 0}, {5, 0, 0}, {5, 0, 5}}));

    // A right drag moves the point it pressed on, the coordinates following the pointer.
    RightDrag({5, 0, 5}, {3, 0, 6.5f});
    EXPECT_EQ(m_toolkit.LastStatus(), CoordinatesText({3, 0, 6.5f}));
    EXPECT_EQ(curve->m_points[2], (Vec3f{3, 0, 6.5f}));
    // The clicks and the drag write no snapshot. The whole drawing counts as one change, written
    // when the mode ends.
    EXPECT_EQ(m_snapshots, 0);

    // Choosing another command is what ends the drawing mode and finishes the curve.
    ASSERT_TRUE(DispatchCommand(kCmdPickPick));
    EXPECT_EQ(curve->m_state, kStatePicked);
    EXPECT_EQ(curve->m_closed, 0);
    // The program's pointer to the edited object has to be cleared along with the mode.
    EXPECT_EQ(m_program.m_editedObject, nullptr);
    EXPECT_EQ(m_snapshots, 1);
}

TEST_F(CurveDrawing, ClickOnAPointCopiesItAndTheRightButtonMovesTheRun) {
    DispatchCommand(kCmdCurveSimple);
    Click({-5, 0, 0});
    Click({5, 0, 0});
    Click({5, 0, 0});  // on point 1: a coincident copy at 1
    Click({0, 0, 0});  // on the leg ending at point 1
    const CUserPoints& user = DrawingMode()->UserPoints();
    // The last click went in at index 1, ahead of the two coincident points, which moved to 2 and
    // 3.
    EXPECT_EQ(user.Points(), (std::vector<Vec3f>{{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}}));
    RightDrag({5, 0, 0}, {6, 0, 2});
    // Points 2 and 3 lie on one spot and form a run, so a right drag takes both along and they
    // stay together.
    EXPECT_EQ(user.Points()[2], (Vec3f{6, 0, 2}));
    EXPECT_EQ(user.Points()[3], (Vec3f{6, 0, 2}));
    EXPECT_EQ(user.Selected(), -1);

    // Right held, then left: the selected point goes; the run of two becomes one.
    const Pixel at = PixelOf({6, 0, 2});
    // The flags say which buttons are down after the event. The right press selects the run, and
    // the left press during it deletes one point instead of adding one.
    RouteButtonDown(MouseButton::Right, kRightButtonFlag, at.x, at.y);
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag | kRightButtonFlag, at.x, at.y);
    EXPECT_EQ(user.Count(), 3);
    EXPECT_EQ(user.Selected(), 2);
    EXPECT_EQ(user.RunLength(), 1);
    RouteButtonUp(MouseButton::Left, kRightButtonFlag, at.x, at.y);
    EXPECT_EQ(user.Selected(), 2);  // kept while the right button still holds it
    RouteButtonUp(MouseButton::Right, 0, at.x, at.y);
    EXPECT_EQ(user.Selected(), -1);

    // Undo and Redo step through the edits of the mode.
    DrawingMode()->Undo();
    EXPECT_EQ(user.Count(), 4);
    DrawingMode()->Undo();
    // The first undo brought back the deleted point, and this one takes back the drag, so the run
    // is at (5, 0, 0) again.
    EXPECT_EQ(user.Points()[2], (Vec3f{5, 0, 0}));
    DrawingMode()->Redo();
    DrawingMode()->Redo();
    EXPECT_EQ(user.Count(), 3);
    // The curve is made again from the user points after a redo, so both counts must agree.
    EXPECT_EQ(DrawingMode()->Curve()->PointCount(), 3);
}

TEST(UserPoints, ANewPointGoesBeforeTheFirstOnlyWhenTheLastIsFarEnough) {
    // A = (0, 0, 0), B = (4, 0, 0); before A when |P - B|^2 > 2 |P - A|^2.
    struct Case {
        Vec3f p;
        int index;
    };
    // Distances are squared. (0, 0, 4) gives 32 against 2 * 16 = 32, a tie, so it goes to the end.
    // (-0.5, 0, 4) gives 36.25 against 32.5 and goes first. (0, 0, 4.5) gives 36.25 against 40.5
    // and goes to the end.
    for (const Case& c : {Case{{0, 0, 4}, 2}, Case{{-0.5f, 0, 4}, 0}, Case{{0, 0, 4.5f}, 2},
                          Case{{-3, 0, 0}, 0}, Case{{6, 0, 1}, 2}}) {
        CUserPoints user;
        user.AddAtEnd({0, 0, 0}, {0, 0, 0});
        user.AddAtEnd({4, 0, 0}, {4, 0, 0});
        user.AddAtEnd(c.p, c.p);
        EXPECT_EQ(user.Points()[static_cast<std::size_t>(c.index)], c.p) << c.p.x << " " << c.p.z;
        // The new point is the selected one wherever it went, with a run of one.
        EXPECT_EQ(user.Selected(), c.index);
        EXPECT_EQ(user.RunLength(), 1);
    }
}

TEST(UserPoints, The257thPointIsRefused) {
    CUserPoints user;
    for (int i = 0; i < kMaxUserPoints; ++i)
        user.AddAtEnd({static_cast<float>(i), 0, 0}, {static_cast<float>(i), 0, 0});
    EXPECT_TRUE(user.Full());
    // All three ways of adding a point are tried on the full set. Each returns quietly and leaves
    // the count as it was.
    user.AddAtEnd({-1, 0, 0}, {999, 0, 0});
    user.InsertCopy(3);
    user.InsertAt(3, {7, 7, 7});
    EXPECT_EQ(user.Count(), kMaxUserPoints);
}

TEST_F(CurveDrawing, MirrorAndCycleModesGenerateTheirSymmetry) {
    DispatchCommand(kCmdCurveVertMirror);
    EXPECT_EQ(m_toolkit.LastStatus(), "Making a vert-mirror curve...");
    Click({2, 0, 5});
    Click({4, 0, 0});
    Click({2, 0, -5});
    EXPECT_EQ(DrawingMode()->Curve()->PointCount(), 6);
    // The mirrored half runs in reverse order, so the last point is the image of the first: (2, 0,
    // 5) becomes (-2, 0, 5).
    EXPECT_EQ(DrawingMode()->Curve()->m_points[5], (Vec3f{-2, 0, 5}));

    DispatchCommand(kCmdCurveCycle);
    EXPECT_EQ(m_toolkit.LastStatus(), "Making a cyclic curve..");
    Click({2, 0, 5});
    Click({4, 0, 2});
    // Kept because DrawingMode() gives null once the mode has ended, while the curve itself lives
    // on in the object list.
    CCurve* cycle = DrawingMode()->Curve();
    // Two user points repeated four times around give 8.
    EXPECT_EQ(cycle->PointCount(), 8);
    DispatchCommand(kCmdPickPick);
    EXPECT_EQ(cycle->m_closed, 1);
    EXPECT_EQ(cycle->m_state, kStatePicked);
}

TEST_F(CurveDrawing, AModeEndedWithoutPointsLeavesNothing) {
    DispatchCommand(kCmdCurveSimple);
    CCurve* curve = DrawingMode()->Curve();
    DispatchCommand(kCmdPickPick);
    // With no points the curve stays dissolved instead of becoming picked, and no snapshot is
    // written for it.
    EXPECT_EQ(curve->m_state, kStateDissolved);
    EXPECT_EQ(m_snapshots, 0);
}

TEST_F(CurveDrawing, AdjustVertMirrorKeepsTheFirstThreeOfFivePoints) {
    CModelObject* original =
        AppendObject(testing::MakeCurve({{-4, 0, 2}, {-2, 0, 2}, {0, 0, 2}, {2, 0, 2}, {4, 0, 2}}));
    original->m_state = kStateShown;
    DispatchCommand(kCmdCurveAdjustVertMirror);
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a vert-mirror curve to edit...");
    Click({-3, 0, -6});  // over no curve: nothing
    EXPECT_EQ(DrawingMode(), nullptr);
    Click({1, 0, 2});
    ASSERT_NE(DrawingMode(), nullptr);
    // The edit works on a copy. The original is only marked deleted and stays in the list, so the
    // pointer to it is still good.
    EXPECT_EQ(original->m_state, kStateDeleted);
    CCurve* copy = DrawingMode()->Curve();
    EXPECT_NE(copy, original);
    // Half of the points, rounded up, become user points: (5 + 1) / 2 = 3. The mirror then makes 6
    // points out of 5, because the middle point (0, 0, 2) is its own image and appears twice.
    EXPECT_EQ(DrawingMode()->UserPoints().Count(), 3);
    EXPECT_EQ(
        copy->m_points,
        (std::vector<Vec3f>{{-4, 0, 2}, {-2, 0, 2}, {0, 0, 2}, {0, 0, 2}, {2, 0, 2}, {4, 0, 2}}));
    DispatchCommand(kCmdPickPick);
    EXPECT_EQ(copy->m_state, kStatePicked);
    EXPECT_EQ(m_snapshots, 1);
}

TEST_F(CurveDrawing, AdjustRefusesACurveThatNeedsMoreThan256UserPoints) {
    // Spreads 300 points evenly from x = -6 to x = 6 at height 2, so that the click at (0, 0, 2)
    // lands on the curve.
    std::vector<Vec3f> points;
    for (int i = 0; i < 300; ++i)
        points.push_back({-6.0f + 12.0f * static_cast<float>(i) / 299.0f, 0, 2});
    CModelObject* curve = AppendObject(testing::MakeCurve(points));
    curve->m_state = kStateShown;
    DispatchCommand(kCmdCurveAdjustSimple);  // Adjust > Simple
    Click({0, 0, 2});
    EXPECT_EQ(DrawingMode(), nullptr);
    // The refusal comes before anything is changed: the original is still shown and no copy
    // follows it in the list.
    EXPECT_EQ(curve->m_state, kStateShown);
    EXPECT_EQ(ObjectList().Tail(), curve);
    EXPECT_EQ(m_toolkit.beeps, 1);
    EXPECT_EQ(m_toolkit.LastStatus(), "The curve has too many control points to edit in this way!");
    // Vert-Mirror needs only 150 of them.
    DispatchCommand(kCmdCurveAdjustVertMirror);
    Click({0, 0, 2});
    ASSERT_NE(DrawingMode(), nullptr);
    // Half of 300 is 150, within the limit of 256, so the curve refused for Simple is accepted
    // here.
    EXPECT_EQ(DrawingMode()->UserPoints().Count(), 150);
}

TEST_F(CurveDrawing, UndoBeforeAnyEditSaysSo) {
    DispatchCommand(kCmdCurveSimple);
    DispatchCommand(kCmdEditUndo);  // Edit > Undo
    EXPECT_EQ(m_toolkit.LastStatus(), "No more undo!!!");
    DispatchCommand(kCmdEditRedo);  // Edit > Redo
    EXPECT_EQ(m_toolkit.LastStatus(), "No more redo!!!");
    EXPECT_EQ(m_toolkit.beeps, 2);
    // The failed Undo and Redo did not end the mode; its curve is still the dissolved one being
    // drawn.
    EXPECT_EQ(DrawingMode()->Curve()->m_state, kStateDissolved);
}

TEST_F(CurveDrawing, ExtendAndRevolveDialogsStartTheirModes) {
    Answer<CExtendRequest>([](CExtendRequest& r) {
        EXPECT_EQ(r.m_count, 2);  // the curve menu's first values
        EXPECT_EQ(r.m_offsets[0], 1.0f);
        r.m_count = 3;
        r.m_offsets[0] = 10;
    });
    DispatchCommand(kCmdCurveExtend);
    EXPECT_EQ(m_toolkit.LastStatus(), "Making an extending curve...");
    Click({0, 0, 0});
    Click({1, 0, 3});
    EXPECT_EQ(
        DrawingMode()->Curve()->m_points,
        (std::vector<Vec3f>{{0, 0, 0}, {1, 0, 3}, {10, 0, 0}, {11, 0, 3}, {20, 0, 0}, {21, 0, 3}}));
    // Ends the mode first, so that the null check below speaks for the second Extend alone.
    DispatchCommand(kCmdPickPick);

    // A count of 1 does nothing; the values are still kept for the next time.
    Answer<CExtendRequest>([](CExtendRequest& r) {
        // The dialog offers the 3 accepted last time and not the first value 2.
        EXPECT_EQ(r.m_count, 3);
        r.m_count = 1;
    });
    DispatchCommand(kCmdCurveExtend);
    EXPECT_EQ(DrawingMode(), nullptr);

    Answer<CRevolveRequest>([](CRevolveRequest& r) {
        EXPECT_TRUE(r.m_fullRevolution);
        EXPECT_EQ(r.m_number, 4);
        r.m_number = 3;
    });
    DispatchCommand(kCmdCurveRevolve);
    EXPECT_EQ(m_toolkit.LastStatus(), "Making a revolutary curve...");
    Click({3, 0, 0});
    // A single click already gives three points, one for each position of the revolution.
    EXPECT_EQ(DrawingMode()->Curve()->PointCount(), 3);
}

TEST_F(CurveDrawing, ExtendSetupTakesTheOffsetsFromADragAndIssuesTheCommandAgain) {
    Answer<CExtendRequest>([](CExtendRequest&) {}, CExtendRequest::kSetupCode);
    DispatchCommand(kCmdCurveExtend);
    ASSERT_NE(dynamic_cast<CStepSetupMode*>(CurrentMode()), nullptr);
    const Pixel from = PixelOf({1, 0, 1});
    const Pixel to = PixelOf({5, 0, -1.5f});
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, from.x, from.y);
    RouteMouseMove(kLeftButtonFlag, to.x, to.y);
    // During the drag the status shows the offset and not the pointer's place: 5 - 1 = 4 across
    // and -1.5 - 1 = -2.5 up.
    EXPECT_EQ(m_toolkit.LastStatus(), CoordinatesText({4, 0, -2.5f}));
    RouteButtonUp(MouseButton::Left, 0, to.x, to.y);
    EXPECT_EQ(dynamic_cast<CStepSetupMode*>(CurrentMode()), nullptr);
    EXPECT_EQ(m_toolkit.postedCommands, (std::vector<int>{kCmdCurveExtend}));
    const CCurveExtendSettings& kept = m_program.KeptDialogSettings<CCurveExtendSettings>();
    // The drag sets the offsets alone; the count stays at its first value.
    EXPECT_EQ(kept.m_count, 2);
    EXPECT_EQ(kept.m_offsets[0], 4.0f);
    EXPECT_EQ(kept.m_offsets[1], -2.5f);
    // The front view has no movement in depth, so the third offset stays 0.
    EXPECT_EQ(kept.m_offsets[2], 0.0f);
}

TEST_F(CurveDrawing, LineCircleAndPolygonFromTheirDialogs) {
    Answer<CLineRequest>([](CLineRequest& r) { r.m_degrees = 90; });
    DispatchCommand(kCmdCurveLine);
    CCurve* line = LastCurve();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_state, kStatePicked);
    // At 90 degrees the line points straight up: its end has Z = 1 and X = 0, apart from rounding
    // in the float results.
    EXPECT_NEAR(line->m_points[1].z, 1.0f, 1e-6f);
    EXPECT_NEAR(line->m_points[1].x, 0.0f, 1e-6f);
    EXPECT_EQ(m_snapshots, 1);
    // The request itself is the kept type here, so the accepted angle is there for the next
    // opening.
    EXPECT_EQ(m_program.KeptDialogSettings<CLineRequest>().m_degrees, 90.0);

    Answer<CCircleRequest>([](CCircleRequest& r) {
        EXPECT_EQ(r.m_count, 6);
        r.m_count = 4;
        r.m_size = 1;
        r.m_diameter = false;
        r.m_acrossVertex = true;
    });
    DispatchCommand(kCmdCurveCircle);
    CCurve* circle = LastCurve();
    EXPECT_EQ(circle->m_closed, 1);
    ASSERT_EQ(circle->PointCount(), 4);
    // With size 1 taken as a radius, the four control points lie 1.5 from the centre and not 1.
    // Point 0 is on the X axis and point 1 a quarter turn further, on Z.
    EXPECT_FLOAT_EQ(circle->m_points[0].x, 1.5f);
    EXPECT_NEAR(circle->m_points[1].z, 1.5f, 1e-6f);

    DispatchCommand(kCmdCurvePolygon);  // no answer: cancelled, nothing made
    EXPECT_EQ(LastCurve(), circle);
    Answer<CPolygonRequest>([](CPolygonRequest& r) { EXPECT_EQ(r.m_sides, 4); });
    DispatchCommand(kCmdCurvePolygon);
    // Four sides give 8 control points, two for each side.
    EXPECT_EQ(LastCurve()->PointCount(), 8);
    EXPECT_EQ(LastCurve()->m_closed, 1);
    // Line, circle and the accepted polygon make three; the cancelled polygon wrote none.
    EXPECT_EQ(m_snapshots, 3);
}

TEST(SketchReduction, StrokesReduceToTheirCorners) {
    // Appends the samples of a straight stroke, about one a pixel, much as a moving mouse would.
    // The start is left out, since the previous leg has already added it.
    const auto line = [](SketchSample from, SketchSample to, std::vector<SketchSample>& out) {
        // The longer of the two axes sets the number of steps, so neither coordinate moves by more
        // than a pixel between samples.
        const float steps = std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y));
        for (int i = 1; i <= static_cast<int>(steps); ++i) {
            const float t = static_cast<float>(i) / steps;
            out.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    };
    // The corners the stroke passes through, and the number of vertices and closed flag expected
    // from it. In the last case the stroke ends 3 pixels from its start, so its end is no fifth
    // vertex and the result is closed.
    struct Case {
        std::vector<SketchSample> corners;
        std::size_t vertices;
        bool closed;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {15, 0}}, 1, false},                                // under 20 pixels: nothing
        {{{0, 0}, {100, 0}}, 2, false},                               // a straight stroke
        {{{0, 0}, {100, 0}, {100, 100}}, 3, false},                   // one corner
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 3}}, 4, true},  // back near the start
    };
    for (const Case& c : cases) {
        std::vector<SketchSample> samples = {c.corners[0]};
        for (std::size_t i = 1; i < c.corners.size(); ++i)
            line(c.corners[i - 1], c.corners[i], samples);
        const SketchVertices reduced = ReduceSketch(samples);
        EXPECT_EQ(reduced.vertices.size(), c.vertices);
        EXPECT_EQ(reduced.closed, c.closed);
        // The short stroke yields one vertex, too few for a line, so its position is not checked.
        if (c.vertices > 1) {
            EXPECT_EQ(reduced.vertices.front(), c.corners.front());
        }
    }
    // A single sample has no length at all and gives an empty result.
    EXPECT_TRUE(ReduceSketch({{4, 4}}).vertices.empty());
}

TEST_F(CurveDrawing, SketchStopsRecordingAt10000SamplesAndMakesACurve) {
    DispatchCommand(kCmdCurveSketch);
    auto* sketch = dynamic_cast<CSketchMode*>(CurrentMode());
    ASSERT_NE(sketch, nullptr);
    const Pixel start = PixelOf({-10, 0, 0});
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, start.x, start.y);
    // Sends 12000 moves, more than the limit, in rows of 100 pixels that step down by one. Odd
    // rows are shifted by a pixel. Each move differs from the one before, so none can be taken for
    // a repeat.
    for (int i = 1; i <= 12000; ++i)
        RouteMouseMove(kLeftButtonFlag, start.x + (i / 100) % 2 + i % 100, start.y + i / 100);
    // The last 2000 moves are dropped without ending the stroke, which still makes a curve on
    // release.
    EXPECT_EQ(sketch->Samples().size(), static_cast<std::size_t>(kMaxSketchSamples));
    const Pixel end = PixelOf({10, 0, 0});
    RouteButtonUp(MouseButton::Left, 0, end.x, end.y);
    // The release clears the samples, so the next stroke in the same mode starts empty.
    EXPECT_TRUE(sketch->Samples().empty());
    ASSERT_NE(LastCurve(), nullptr);
    EXPECT_GE(LastCurve()->PointCount(), 2);
    EXPECT_EQ(LastCurve()->m_state, kStatePicked);
    EXPECT_EQ(m_snapshots, 1);
    // The first control point is the pixel the stroke began on, taken into the model.
    EXPECT_NEAR(LastCurve()->m_points[0].x, -10.0f, 0.2f);
    // One pixel is 1/6 of a unit, about 0.167, so 0.2 allows for a rounding of one pixel and no
    // more.
    EXPECT_NEAR(LastCurve()->m_points[0].z, 0.0f, 0.2f);

    // A short straight stroke makes nothing.
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, start.x, start.y);
    for (int i = 1; i <= 10; ++i)
        RouteMouseMove(kLeftButtonFlag, start.x + i, start.y);
    RouteButtonUp(MouseButton::Left, 0, start.x + 10, start.y);
    // Ten pixels are under the 20 a stroke needs, so the count stays at the one snapshot of the
    // first stroke.
    EXPECT_EQ(m_snapshots, 1);
}

}  // namespace
}  // namespace orvane
