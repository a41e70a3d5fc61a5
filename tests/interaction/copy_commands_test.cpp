// The Copy menu through dispatch over one front viewport (model X right, Z up, Y the depth):
// Cut & Paste placed with synthetic mouse events, the copy dialogs and their kept values, and
// the one-shot copies with their snapshots.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "interaction/command_registry.h"
#include "interaction/commands/copy_dialogs.h"
#include "interaction/copy/paste_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "model/curve.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "modelling/copy_operations.h"
#include "shell/resource_ids.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::CViewTest;
using testing::MakeCurve;
using testing::States;

// Walks the list by m_next from the first object, so deleted objects count towards the index too.
// The cast is unchecked: the index has to name a curve.
const CCurve& CurveAt(int index) {
    CModelObject* object = ObjectList().First();
    for (int i = 0; i < index && object; ++i)
        object = object->m_next;
    EXPECT_NE(object, nullptr);
    return static_cast<const CCurve&>(*object);
}

class CopyCommands : public CViewTest {};

TEST_F(CopyCommands, CutAndPasteWithNothingPickedSaysSoAndStaysInThePickMode) {
    Append(MakeCurve({{1, 0, 1}}), kStateShown);
    ASSERT_TRUE(DispatchCommand(kCmdCopyCutPaste));
    EXPECT_EQ(m_toolkit.LastStatus(), "No object to be copied!!!");
    EXPECT_EQ(m_toolkit.beeps, 1);
    EXPECT_EQ(dynamic_cast<CPasteMode*>(CurrentMode()), nullptr);
    // The shown curve keeps its state 0: with nothing picked the command changes no object, and so
    // writes no snapshot.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0}));
    EXPECT_EQ(m_snapshots, 0);
}

TEST_F(CopyCommands, EachClickPastesAPickedSetThatFollowsTheMouseUntilRelease) {
    Append(MakeCurve({{1, 0, 1}, {2, 0, 1}}), kStatePicked);
    Append(MakeCurve({{0, 0, 0}}), kStateDeleted);
    ASSERT_TRUE(DispatchCommand(kCmdCopyCutPaste));
    EXPECT_EQ(m_toolkit.LastStatus(), "Copying...");
    // The cut curve goes to -1 and the curve that was already deleted sinks from -1 to -2. The
    // newest deletion is thus the one at -1, which Undelete relies on below.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, -2}));
    EXPECT_EQ(m_snapshots, 1);

    // A press pastes at the clicked point; the set follows the drag from its old place.
    const auto press = PixelOf({3, 0, 2});
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, press.x, press.y);
    EXPECT_EQ(CurveAt(2).m_state, kStatePlacing);
    // The clicked point is added to the original coordinates: (1, 0, 1) + (3, 0, 2) = (4, 0, 3).
    EXPECT_EQ(CurveAt(2).m_points[0], (Vec3f{4, 0, 3}));
    const auto moved = PixelOf({-2, 0, 4});
    RouteMouseMove(kLeftButtonFlag, moved.x, moved.y);
    // The second point is checked to show that the whole set moves: (2, 0, 1) + (-2, 0, 4) = (0,
    // 0, 5).
    EXPECT_EQ(CurveAt(2).m_points[1], (Vec3f{0, 0, 5}));
    RouteButtonUp(MouseButton::Left, 0, moved.x, moved.y);
    // Release turns the placing state into picked (1). The cut made the first snapshot and this
    // placement the second.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, -2, 1}));
    EXPECT_EQ(m_snapshots, 2);

    Click(Vec3f{5, 0, -1});
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, -2, 1, 1}));
    // The second paste starts from the cut original again and not from the last copy: (1, 0, 1) +
    // (5, 0, -1) = (6, 0, 0).
    EXPECT_EQ(CurveAt(3).m_points[0], (Vec3f{6, 0, 0}));
    EXPECT_EQ(m_snapshots, 3);

    // Another command ends the mode; the cut curve comes back with Undelete.
    ASSERT_TRUE(DispatchCommand(kCmdEditUndelete));
    // Each deletion rises one step: -1 becomes picked and -2 becomes -1. A second Undelete would
    // have the older curve next in line.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{1, -1, 1, 1}));
    EXPECT_EQ(CurveAt(0).m_points[0], (Vec3f{1, 0, 1}));
}

TEST_F(CopyCommands, ACommandChosenDuringAPlacementLeavesThatSetPicked) {
    Append(MakeCurve({{1, 0, 1}}), kStatePicked);
    ASSERT_TRUE(DispatchCommand(kCmdCopyCutPaste));
    const auto press = PixelOf({1, 0, 0});
    RouteButtonDown(MouseButton::Left, kLeftButtonFlag, press.x, press.y);
    ASSERT_TRUE(DispatchCommand(kCmdPickPick));
    // The set was still being placed when the command came; ending the mode settles it as picked
    // where it stood, at (1, 0, 1) + (1, 0, 0).
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, 1}));
    EXPECT_EQ(CurveAt(1).m_points[0], (Vec3f{2, 0, 1}));
    // The button went down before the mode changed, so its release arrives in the mode that
    // replaced it.
    RouteButtonUp(MouseButton::Left, 0, press.x, press.y);
}

TEST_F(CopyCommands, ExtendCopiesFormARowFromTheDialogAndKeepItsValues) {
    Append(MakeCurve({{0, 0, 1}}), kStatePicked);
    EXPECT_EQ(Program().KeptDialogSettings<CCopyExtendSettings>().m_count, 2);
    // Answer sets up what the dialog does when it opens: the callback sees the values offered,
    // changes them, and the dialog is then accepted.
    Answer<CExtendRequest>([](CExtendRequest& r) {
        EXPECT_EQ(r.m_count, 2);
        EXPECT_EQ(r.m_offsets[0], 1.0f);
        r.m_count = 4;
        r.m_offsets[0] = 10;
    });
    ASSERT_TRUE(DispatchCommand(kCmdCopyExtend));
    EXPECT_EQ(m_toolkit.dialogIds, (std::vector<int>{CExtendRequest::kDialogId}));
    // The count includes the original, so 4 means three new copies, the i-th one moved by 10 * i
    // along X.
    ASSERT_EQ(States(ObjectList()), (std::vector<int>{1, 1, 1, 1}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(CurveAt(i).m_points[0], (Vec3f{10.0f * i, 0, 1}));
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(Program().KeptDialogSettings<CCopyExtendSettings>().m_count, 4);

    // A count of one, or Cancel, makes nothing.
    Answer<CExtendRequest>([](CExtendRequest& r) { r.m_count = 1; });
    ASSERT_TRUE(DispatchCommand(kCmdCopyExtend));
    Answer<CExtendRequest>([](CExtendRequest& r) { r.m_count = 3; }, kDialogCancel);
    ASSERT_TRUE(DispatchCommand(kCmdCopyExtend));
    // The return value serves as the number of objects, which is still the four from the first
    // run.
    EXPECT_EQ(ObjectList().ForEachObject(nullptr, -1, 0), 4);
    // The accepted 1 was kept although it made nothing; the 3 from the cancelled dialog was not.
    EXPECT_EQ(Program().KeptDialogSettings<CCopyExtendSettings>().m_count, 1);
}

TEST_F(CopyCommands, ExtendSetupKeepsTheDraggedOffsetsForTheCopyMenuAndAsksAgain) {
    // Ends the dialog with the setup code in place of OK, which leads to a drag that measures the
    // offsets.
    Answer<CExtendRequest>([](CExtendRequest&) {}, CExtendRequest::kSetupCode);
    ASSERT_TRUE(DispatchCommand(kCmdCopyExtend));
    Drag(Vec3f{1, 0, 1}, Vec3f{4, 0, -1});
    const CCopyExtendSettings& kept = Program().KeptDialogSettings<CCopyExtendSettings>();
    // The offsets are end minus start in the front view: 4 - 1 = 3 across and -1 - 1 = -2 up.
    EXPECT_EQ(kept.m_offsets[0], 3.0f);
    EXPECT_EQ(kept.m_offsets[1], -2.0f);
    // The command is posted to come again later and is not run from inside the mouse handler.
    EXPECT_EQ(m_toolkit.postedCommands, (std::vector<int>{kCmdCopyExtend}));
    // The Curve menu's own values are not touched.
    EXPECT_EQ(Program().KeptDialogSettings<CCurveExtendSettings>().m_offsets[0], 1.0f);
}

TEST_F(CopyCommands, RevolveOpensWithFullRevolutionCheckedAndRingsTheCopies) {
    Append(MakeCurve({{2, 0, 0}}), kStatePicked);
    // Set to false so that a true in the dialog can only come from the command, which checks the
    // box on each opening whatever was kept.
    Program().KeptDialogSettings<CCopyRevolveSettings>().m_fullRevolution = false;
    Answer<CRevolveRequest>([](CRevolveRequest& r) {
        EXPECT_TRUE(r.m_fullRevolution);
        EXPECT_EQ(r.m_number, 4);
        EXPECT_EQ(r.m_axis, 2);
        EXPECT_EQ(r.m_direction, 1);
        r.m_number = 2;
    });
    ASSERT_TRUE(DispatchCommand(kCmdCopyRevolve));
    // The number counts the original too, so 2 adds one copy, half a turn round: (2, 0, 0) goes to
    // (-2, 0, 0). The turn leaves rounding errors, hence the tolerance.
    ASSERT_EQ(ObjectList().ForEachObject(nullptr, -1, 0), 2);
    const Vec3f p = CurveAt(1).m_points[0];
    EXPECT_NEAR(p.x, -2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
}

TEST_F(CopyCommands, MirrorOfASurfaceInTheFrontViewTurnsItsOrientation) {
    auto surface = std::make_unique<CSurface>();
    // One by two matches the two points given to SetPoints.
    surface->m_uCount = 1;
    surface->m_vCount = 2;
    surface->SetPoints({{1, 0, 0}, {2, 0, 1}});
    Append(std::move(surface), kStatePicked);
    ASSERT_TRUE(DispatchCommand(kCmdCopyVertMirror));
    // The copy is added at the end of the list, so the tail is the mirrored surface and not the
    // original.
    const auto& copy = static_cast<const CSurface&>(*ObjectList().Tail());
    EXPECT_EQ(copy.m_points[1], (Vec3f{-2, 0, 1}));
    // Mirroring negates X alone and so swaps left and right, which would turn the surface's
    // facing; the orientation becomes -1 to go with it.
    EXPECT_EQ(copy.m_orientation, -1);
    EXPECT_EQ(m_snapshots, 1);
}

TEST_F(CopyCommands, FlipUpAddsATurnedCopyAndUnpicksAllAndFlipDownTurnsItBack) {
    Append(MakeCurve({{1, 2, 3}}), kStatePicked);
    Append(MakeCurve({{4, 4, 4}}), kStateShown);
    ASSERT_TRUE(DispatchCommand(kCmdCopyFlipUp));
    // All three are merely shown: the original, the bystander and the new copy. Nothing is left
    // picked.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 0, 0}));
    const Vec3f turned = CurveAt(2).m_points[0];
    EXPECT_NE(turned, (Vec3f{1, 2, 3}));
    // Picks the turned copy by hand, since Flip Up left nothing for Flip Down to work on.
    ObjectList().Tail()->m_state = kStatePicked;
    ASSERT_TRUE(DispatchCommand(kCmdCopyFlipDown));
    // Compared exactly, without a tolerance: up and then down must give back the same coordinates.
    EXPECT_EQ(CurveAt(3).m_points[0], (Vec3f{1, 2, 3}));
    EXPECT_EQ(m_snapshots, 2);
}

}  // namespace
}  // namespace orvane
