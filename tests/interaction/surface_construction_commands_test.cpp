// The Surface menu's builders through dispatch: the dialogs' kept values, the sources consumed
// at level -1 and brought back by one Undelete, and the Loft and pipe section picks with
// synthetic clicks over one front viewport (model X right, Z up).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "display/win_view.h"
#include "interaction/command_registry.h"
#include "interaction/commands/surface_construction_dialogs.h"
#include "interaction/commands/view_commands.h"
#include "interaction/curve_drawing/step_setup_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/program.h"
#include "interaction/surface_construction_modes.h"
#include "model/curve.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "model/surface.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"
#include "support/view_test.h"

namespace orvane {
namespace {

using testing::CViewTest;
using testing::Pixel;

using testing::MakeCurve;
using testing::States;

// A straight curve of n points along X at height z.
std::unique_ptr<CCurve> Row(int n, float z) {
    // Needs n of at least 2, because the spacing divides by n - 1. The product with 20.0f comes
    // first, so the division is done in floating point: for n = 5 the x values are -10, -5, 0, 5
    // and 10.
    std::vector<Vec3f> points;
    for (int i = 0; i < n; ++i)
        points.push_back({-10.0f + 20.0f * i / (n - 1), 0, z});
    return MakeCurve(std::move(points));
}

// Builds surfaces through the menu commands and checks sources and results in the object list. A
// test appends its curves in known states, queues a dialog answer where the command asks for one,
// dispatches, and clicks at model points if the command picks its curves by mouse. Results are
// appended at the end of the list, so LastSurface must be called after the build; it gives null
// while the last object is something else. In the grids checked here, u counts the rows and v the
// points within a row.
class SurfaceConstructionCommands : public CViewTest {
protected:
    static CSurface* LastSurface() { return dynamic_cast<CSurface*>(ObjectList().Tail()); }
};

TEST_F(SurfaceConstructionCommands, ExtendBuildsOneSurfacePerPickedCurveAndUndeleteRestoresThem) {
    CModelObject* earlier = Append(Row(3, 20), kStateDeleted);
    CModelObject* a = Append(Row(5, 0), kStatePicked);
    CModelObject* shown = Append(Row(4, 5), kStateShown);
    CModelObject* b = Append(Row(4, 10), kStatePicked);
    CSurfaceExtendSettings offered;
    // Copies the offered values out before changing them, so they can be compared after the
    // dispatch. The changed values are the ones the command builds with.
    Answer<CExtendRequest>([&offered](CExtendRequest& r) {
        offered.m_count = r.m_count;
        std::copy(r.m_offsets, r.m_offsets + 3, offered.m_offsets);
        r.m_count = 3;
        r.m_offsets[2] = 10.0f;
    });
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceExtend));
    // The Surface menu's own start values, not the Curve menu's.
    EXPECT_EQ(offered.m_count, 2);
    EXPECT_EQ((std::vector<float>(offered.m_offsets, offered.m_offsets + 3)),
              (std::vector<float>{0, 0, 1}));
    // The two picked curves go to -1 and the curve deleted earlier moves down from -1 to -2, which
    // keeps the two deletions apart. One surface per picked curve follows at the end, already
    // picked.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-2, -1, 0, -1, 1, 1}));
    EXPECT_EQ(m_snapshots, 1);
    CSurface* last = LastSurface();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_uCount, 3);
    EXPECT_EQ(last->m_vCount, 4);
    // Rows 0 and 2 are two steps of 10 apart, which gives 20. The third offset runs along the
    // viewport's depth, here towards negative Y.
    EXPECT_EQ(last->At(2, 0) - last->At(0, 0), (Vec3f{0, -20, 0}));

    ASSERT_TRUE(DispatchCommand(kCmdEditUndelete));
    EXPECT_EQ(a->m_state, kStatePicked);
    EXPECT_EQ(b->m_state, kStatePicked);
    EXPECT_EQ(shown->m_state, kStateShown);
    // Undelete raises the levels by one step: the sources come back as picked, while the older
    // deletion returns to -1 and would need another Undelete.
    EXPECT_EQ(earlier->m_state, kStateDeleted);

    // The values are kept; a count of 1 or a cancel builds nothing and pushes no level.
    Answer<CExtendRequest>([](CExtendRequest& r) {
        EXPECT_EQ(r.m_count, 3);
        r.m_count = 1;
    });
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceExtend));
    // The curves are picked again at this point, so it is the count of 1 and then the cancel that
    // prevent a build. The older deletion still at -1 shows that no level was pushed.
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceExtend));  // cancelled
    EXPECT_EQ(ObjectList().Tail(), last);
    EXPECT_EQ(earlier->m_state, kStateDeleted);
}

TEST_F(SurfaceConstructionCommands, ExtendSetupTakesTheOffsetsFromADragAndAsksAgain) {
    Answer<CExtendRequest>([](CExtendRequest&) {}, CExtendRequest::kSetupCode);
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceExtend));
    // Ending the dialog with the setup code installs the mode where the step is dragged. The list
    // is empty here, so entering it does not depend on picked curves.
    EXPECT_NE(dynamic_cast<CStepSetupMode*>(CurrentMode()), nullptr);
}

TEST_F(SurfaceConstructionCommands, NothingPickedBuildsNothingAndKeepsTheDeleteLevels) {
    CModelObject* earlier = Append(Row(3, 20), kStateDeleted);
    Append(Row(3, 0), kStateShown);
    Answer<CRevolveRequest>([](CRevolveRequest&) {});
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceRevolve));
    ASSERT_TRUE(DispatchCommand(kCmdSurfacePipeCircular));
    // Had either command pushed the delete levels before noticing that it had no source, the first
    // object would be at -2 and the Undelete below would not bring it back as picked.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, 0}));
    ASSERT_TRUE(DispatchCommand(kCmdEditUndelete));
    EXPECT_EQ(earlier->m_state, kStatePicked);
}

TEST_F(SurfaceConstructionCommands, RevolveOffersItsStartValuesWithFullRevolutionEveryTime) {
    Append(Row(4, 0), kStatePicked);
    Answer<CRevolveRequest>([](CRevolveRequest& r) {
        EXPECT_EQ(r.m_number, 6);
        EXPECT_EQ(r.m_degrees, 60.0);
        EXPECT_EQ(r.m_axis, 1);
        EXPECT_EQ(r.m_direction, 1);
        EXPECT_TRUE(r.m_fullRevolution);
        r.m_fullRevolution = false;
        r.m_number = 3;
    });
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceRevolve));
    CSurface* open = LastSurface();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->m_uCount, 3);
    EXPECT_EQ(open->m_uClosed, 0);
    Answer<CRevolveRequest>([](CRevolveRequest& r) {
        EXPECT_EQ(r.m_number, 3);
        // The number 3 was kept from the first run, but the full revolution, switched off there,
        // is offered as on again.
        EXPECT_TRUE(r.m_fullRevolution);
    });
    CModelObject* again = Append(Row(4, 0), kStatePicked);
    // Takes the first surface out of the pick, so the new curve is the one picked object when the
    // command runs again.
    open->m_state = kStateShown;
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceRevolve));
    ASSERT_NE(LastSurface(), open);
    EXPECT_EQ(LastSurface()->m_uClosed, 1);
    EXPECT_EQ(again->m_state, kStateDeleted);
}

TEST_F(SurfaceConstructionCommands, PrimitivesAreAppendedPicked) {
    Append(Row(4, 0), kStatePicked);
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceCylinder));
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceSphere));
    // The curve picked beforehand is neither used up nor unpicked; the two primitives simply join
    // it.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(LastSurface()->m_vCount, 6);
    EXPECT_EQ(m_snapshots, 2);
}

TEST_F(SurfaceConstructionCommands,
       LoftTakesMatchingPicksDropsWithTheRightButtonAndBuildsAtTheEnd) {
    CModelObject* first = Append(Row(4, -12), kStateShown);
    CModelObject* five = Append(Row(5, -6), kStateShown);
    CModelObject* second = Append(Row(4, 0), kStateShown);
    CModelObject* third = Append(Row(4, 6), kStateShown);
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceLoft));
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick curves / surfaces to create a lofting surface...");
    auto* mode = dynamic_cast<CLoftMode*>(CurrentMode());
    ASSERT_NE(mode, nullptr);
    // The mode appends a guide curve of its own when it starts, in the dissolved state, so it sits
    // at the end of the list until the surface is built. It gets one point for each item taken.
    CModelObject* guide = ObjectList().Tail();
    EXPECT_EQ(guide->m_state, kStateDissolved);

    Click({0, 0, -12});
    Click({0, 0, -6});
    EXPECT_EQ(m_toolkit.LastStatus(), "This curve mismatches with the others! Please continue...");
    // The second curve has five points where the first has four, so it is refused and the count
    // stays at 1. The mode goes on, and the refused curve keeps its state to the end.
    EXPECT_EQ(mode->ItemCount(), 1);
    Click({0, 0, 6});
    // Drops the item just taken. The curve at height 6 is then picked once more after the one at
    // 0, so the rows of the surface follow the heights -12, 0 and 6.
    Click({0, 0, 6}, MouseButton::Right);  // dropped again
    Click({0, 0, 0});
    Click({0, 0, 6});
    EXPECT_EQ(mode->ItemCount(), 3);
    EXPECT_EQ(static_cast<CCurve*>(guide)->PointCount(), 3);
    EXPECT_EQ(m_snapshots, 0);

    // Switching to another mode is what finishes the loft. No snapshot was written during the
    // picking, and the whole build counts as one.
    ASSERT_TRUE(DispatchCommand(kCmdPickPick));
    EXPECT_EQ(m_snapshots, 1);
    CSurface* surface = LastSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->m_state, kStatePicked);
    EXPECT_EQ(surface->m_uCount, 3);
    EXPECT_EQ(surface->m_vCount, 4);
    EXPECT_EQ(surface->At(1, 0), (Vec3f{-10, 0, 0}));
    EXPECT_EQ(guide->m_state, kStateDissolved - 1);  // pushed with the other negative states
    EXPECT_EQ((std::vector<int>{first->m_state, five->m_state, second->m_state, third->m_state}),
              (std::vector<int>{-1, 0, -1, -1}));
}

TEST_F(SurfaceConstructionCommands, LoftWithOneItemBuildsNothing) {
    Append(Row(4, 0), kStateShown);
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceLoft));
    Click({0, 0, 0});
    ASSERT_TRUE(DispatchCommand(kCmdPickPick));
    // One row makes no surface, so the curve stays shown and the guide keeps its -99: without a
    // build the negative levels are not pushed.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, -99}));
    EXPECT_EQ(m_snapshots, 0);
}

TEST_F(SurfaceConstructionCommands, HoriSectionSweepsThePickedSectionAlongEveryPickedRail) {
    // A square section in the XZ plane (normal along Y) and a rail along Y.
    auto square = MakeCurve({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
    square->m_closed = 1;
    square->m_steps = 1;
    // Section and rail are both picked. The click decides which one is the section; that one is
    // left out of the rails and is not consumed.
    CModelObject* section = Append(std::move(square), kStatePicked);
    CModelObject* rail = Append(MakeCurve({{5, 0, 0}, {5, 4, 0}, {5, 8, 0}}), kStatePicked);
    ASSERT_TRUE(DispatchCommand(kCmdSurfacePipeHoriSection));
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for the pipe surface section...");
    Click({9, 0, 9});  // nothing there: still picking
    EXPECT_NE(dynamic_cast<CPipeSectionMode*>(CurrentMode()), nullptr);
    // The middle of the square's lower side. With one step per span the closed curve is drawn as
    // straight sides, so this point lies on it.
    Click({0, 0, -1});
    EXPECT_EQ(dynamic_cast<CPipeSectionMode*>(CurrentMode()), nullptr);
    EXPECT_EQ(section->m_state, kStatePicked);  // the section stays as it was
    EXPECT_EQ(rail->m_state, kStateDeleted);
    CSurface* surface = LastSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->m_uCount, 3);
    EXPECT_EQ(surface->m_vCount, 4);
    EXPECT_EQ(surface->m_vClosed, 1);
    EXPECT_EQ(surface->m_vSteps, 1);
    EXPECT_EQ(m_snapshots, 1);
    // Each row is the square round its rail point, across the rail.
    for (int u = 0; u < 3; ++u)
        for (int v = 0; v < 4; ++v) {
            // The rail points are 4 apart along Y, so row u is measured from (5, 4u, 0). A zero y
            // offset means the row lies across the rail, and each corner of the square is 1 away
            // in two directions, so its squared distance is 1 + 1 = 2.
            const Vec3f offset = surface->At(u, v) - Vec3f{5, 4.0f * u, 0};
            EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
            EXPECT_NEAR(LengthSquared(offset), 2.0f, 1e-4f);
        }
}

// Rails along Z at x = 0 and x = 4, an arch below them as the section.
TEST_F(SurfaceConstructionCommands, RailAsksForEachPickRefusesMismatchesAndConsumesTheRails) {
    CModelObject* left = Append(MakeCurve({{0, 0, 0}, {0, 0, 3}, {0, 0, 6}}), kStateShown);
    CModelObject* right = Append(MakeCurve({{4, 0, 0}, {4, 0, 3}, {4, 0, 6}}), kStateShown);
    CModelObject* longer =
        Append(MakeCurve({{8, 0, 0}, {8, 0, 2}, {8, 0, 4}, {8, 0, 6}}), kStateShown);
    CModelObject* arch = Append(MakeCurve({{-1, 0, -5}, {0, 0, -4}, {1, 0, -5}}), kStateShown);
    Answer<CRailRequest>([](CRailRequest& r) {
        EXPECT_EQ(r.m_rail, RailKind::Scale);
        EXPECT_EQ(r.m_section, RailSection::Single);
        EXPECT_FALSE(r.m_byHeight);
        r.m_rail = RailKind::SemiScale;
    });
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceRail));
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for Left rail...");
    Click({0, 0, 1.5f});
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for Right rail...");
    // This curve has four points and the left rail three, so it is refused and the mode keeps
    // waiting for a right rail.
    Click({8, 0, 1});
    EXPECT_EQ(m_toolkit.LastStatus(),
              "This rail mismatches with the previous rail! Please re-pick...");
    Click({4, 0, 4.5f});
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for the rail surface section...");
    EXPECT_EQ(m_snapshots, 0);
    Click({-1, 0, -5});
    EXPECT_EQ(dynamic_cast<CRailMode*>(CurrentMode()), nullptr);
    // The two rails are used up, while the section and the refused curve stay shown.
    EXPECT_EQ((std::vector<int>{left->m_state, right->m_state, longer->m_state, arch->m_state}),
              (std::vector<int>{-1, -1, 0, 0}));
    CSurface* surface = LastSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->m_uCount, 3);
    EXPECT_EQ(surface->m_vCount, 3);
    // The arch spans the rails row by row.
    EXPECT_NEAR(LengthSquared(surface->At(2, 0) - Vec3f{0, 0, 6}), 0.0f, 1e-8f);
    // The ends of the arch land on the ends of the rails: in the last row, v = 0 is the left
    // rail's end point and v = 2 the right rail's.
    EXPECT_NEAR(LengthSquared(surface->At(2, 2) - Vec3f{4, 0, 6}), 0.0f, 1e-8f);
    EXPECT_EQ(m_snapshots, 1);
    EXPECT_EQ(m_program.KeptDialogSettings<CRailRequest>().m_rail, RailKind::SemiScale);
}

TEST_F(SurfaceConstructionCommands, RailWithHeightAsksTopFirstAndTheRightButtonTakesBack) {
    Append(MakeCurve({{0, 0, 0}, {0, 0, 3}, {0, 0, 6}}), kStateShown);
    Answer<CRailRequest>([](CRailRequest& r) {
        r.m_byHeight = true;
        r.m_section = RailSection::Dual;
    });
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceRail));
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for Top rail...");
    Click({0, 0, 1.5f});
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for Bottom rail...");
    // The same curve is clicked again and taken as the second rail too, which is enough to reach
    // the section prompt with one object in the list.
    Click({0, 0, 1.5f});
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for the first section...");
    // The right button takes back the latest pick, the bottom rail, so the prompt steps back to it
    // and one pick remains.
    Click({0, 0, 1.5f}, MouseButton::Right);
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for Bottom rail...");
    auto* mode = dynamic_cast<CRailMode*>(CurrentMode());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->PickCount(), 1);
}

TEST_F(SurfaceConstructionCommands, MultipleSectionsArePlacedAtClickedRailPoints) {
    CModelObject* left = Append(MakeCurve({{0, 0, 0}, {0, 0, 3}, {0, 0, 6}}), kStateShown);
    Append(MakeCurve({{4, 0, 0}, {4, 0, 3}, {4, 0, 6}}), kStateShown);
    Append(MakeCurve({{-1, 0, -5}, {0, 0, -4}, {1, 0, -5}}), kStateShown);
    Append(MakeCurve({{-1, 0, -9}, {0, 0, -7}, {1, 0, -9}}), kStateShown);
    Answer<CRailRequest>([](CRailRequest& r) { r.m_section = RailSection::Multiple; });
    ASSERT_TRUE(DispatchCommand(kCmdSurfaceRail));
    Click({0, 0, 1.5f});
    Click({4, 0, 1.5f});
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for the rail surface section...");
    Click({-1, 0, -5});
    // The number in the prompt is the lowest rail point that will be taken. The first section may
    // go on point 0 or later; once it sits on 0, the second must go on 1 or later.
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick on the Left rail at 0+...");
    Click({0, 0, 0});
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick a curve for section  2...");
    Click({-1, 0, -9});
    EXPECT_EQ(m_toolkit.LastStatus(), "Pick on the Left rail at 1+...");
    Click({0, 0, 0});  // before the next point: not taken
    EXPECT_NE(dynamic_cast<CRailMode*>(CurrentMode()), nullptr);
    // The rail's last point, index 2. Placing a section there ends the picking and starts the
    // build. Point 1 had no section of its own, yet the surface still has a row for each of the
    // three rail points.
    Click({0, 0, 6});
    EXPECT_EQ(dynamic_cast<CRailMode*>(CurrentMode()), nullptr);
    EXPECT_EQ(left->m_state, kStateDeleted);
    CSurface* surface = LastSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->m_uCount, 3);
    EXPECT_EQ(m_snapshots, 1);
}

}  // namespace
}  // namespace orvane
