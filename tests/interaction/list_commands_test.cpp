// The list commands as the menus dispatch them: what changes, what is redrawn, and that each
// runs as a one-shot command with an undo snapshot.
#include <gtest/gtest.h>

#include <vector>

#include "interaction/command_registry.h"
#include "interaction/program.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "model/surface.h"
#include "model/tline.h"
#include "shell/resource_ids.h"
#include "support/fake_toolkit.h"

namespace orvane {
namespace {

using testing::States;

// Sends menu command ids through DispatchCommand and then looks at what happened to the object
// list. SetUp replaces three hooks of the program with recorders, so a test can tell a command
// that redrew single objects from one that redrew the whole scene, and can count undo snapshots. A
// test fills the list, dispatches and compares state numbers: 0 is shown, 1 picked, 2 hidden and
// -1 deleted. The recorders are not reset between dispatches, so a test that runs several commands
// checks their sum.
class ListCommands : public ::testing::Test {
protected:
    testing::CFakeToolkit m_toolkit;
    CProgram m_program;
    std::vector<CModelObject*> m_redrawn;
    int m_redrawAlls = 0;
    int m_snapshots = 0;

    void SetUp() override {
        m_program.m_redrawObject = [this](CModelObject& object) { m_redrawn.push_back(&object); };
        m_program.m_redrawAll = [this] { ++m_redrawAlls; };
        m_program.m_writeSnapshot = [this] { ++m_snapshots; };
    }

    // One shown object of every class, in the order of the pick filter table.
    void AppendOneOfEach() {
        AppendObject(std::make_unique<CCurve>());
        AppendObject(std::make_unique<CSurface>());
        AppendObject(std::make_unique<CBoolean>());
        AppendObject(std::make_unique<CBlock>());
        AppendObject(std::make_unique<CJewel>());
        AppendObject(std::make_unique<CLight>());
        AppendObject(std::make_unique<CTLine>());
        // Appended objects start out picked, so they are set to shown here; otherwise the pick
        // commands would find nothing to change and would have nothing to redraw.
        ForEachObject([](CModelObject& object) { object.m_state = kStateShown; }, -1, 0);
    }
};

struct PickCommandCase {
    int id;
    int type;
};

class PickCommand : public ListCommands, public ::testing::WithParamInterface<PickCommandCase> {};

TEST_P(PickCommand, PicksShownObjectsOfItsTypeAndRedrawsOnlyThose) {
    AppendOneOfEach();
    // Appended last so that the loop below can stop at it. It matters for kCmdPickCurve, whose
    // type it shares: there nothing but its state keeps it from being picked.
    CModelObject* hidden = AppendObject(std::make_unique<CCurve>());
    hidden->m_state = kStateHidden;
    ASSERT_TRUE(DispatchCommand(GetParam().id));
    for (CModelObject* object = ObjectList().First(); object != hidden; object = object->m_next)
        EXPECT_EQ(object->m_state, object->TypeTag() == GetParam().type ? 1 : 0);
    EXPECT_EQ(hidden->m_state, kStateHidden);
    ASSERT_EQ(m_redrawn.size(), 1u);
    EXPECT_EQ(m_redrawn[0]->TypeTag(), GetParam().type);
    EXPECT_EQ(m_redrawAlls, 0);
    EXPECT_EQ(m_snapshots, 1);
}

INSTANTIATE_TEST_SUITE_P(Filters, PickCommand,
                         ::testing::Values(PickCommandCase{kCmdPickCurve, kTypeCurve},
                                           PickCommandCase{kCmdPickSurface, kTypeSurface},
                                           PickCommandCase{kCmdPickBoolean, kTypeBoolean},
                                           PickCommandCase{kCmdPickBlock, kTypeBlock},
                                           PickCommandCase{kCmdPickJewel, kTypeJewel},
                                           PickCommandCase{kCmdPickLight, kTypeLight},
                                           PickCommandCase{kCmdPickTLine, kTypeTLine}));

TEST_F(ListCommands, PickAllPicksEveryShownObjectAndRedrawsEach) {
    AppendOneOfEach();
    // With one of the seven picked beforehand, six go from 0 to 1 and six are redrawn; an object
    // that is already picked causes no redraw.
    ObjectList().First()->m_state = kStatePicked;
    ASSERT_TRUE(DispatchCommand(kCmdPickAll));
    EXPECT_EQ(States(ObjectList()), std::vector<int>(7, 1));
    EXPECT_EQ(m_redrawn.size(), 6u);
}

TEST_F(ListCommands, HideUnhideAndSwapHideRedrawEverything) {
    testing::AppendWithStates(ObjectList(), {0, 1, 2, -1});
    ASSERT_TRUE(DispatchCommand(kCmdEditHide));
    // Hide turns a picked 1 into 3 and not into 2, so the pick is remembered while the object is
    // hidden. The swap below turns that 3 back into 1, the hidden 2 into 0 and the shown 0 into 2.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 3, 2, -1}));
    ASSERT_TRUE(DispatchCommand(kCmdEditSwapHide));
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{2, 1, 0, -1}));
    ASSERT_TRUE(DispatchCommand(kCmdEditUnhide));
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, 1, 0, -1}));
    EXPECT_EQ(m_redrawAlls, 3);
    EXPECT_EQ(m_snapshots, 3);
    EXPECT_TRUE(m_redrawn.empty());
}

TEST_F(ListCommands, DeleteWithNothingPickedChangesAndRedrawsNothing) {
    testing::AppendWithStates(ObjectList(), {0, -1, 2});
    ASSERT_TRUE(DispatchCommand(kCmdEditDelete));
    // The object already at -1 keeps its level when there is nothing to delete. The command still
    // counts as run, which is why one snapshot is expected without a redraw.
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{0, -1, 2}));
    EXPECT_EQ(m_redrawAlls, 0);
    EXPECT_EQ(m_snapshots, 1);
}

TEST_F(ListCommands, DeleteThenUndeleteBringsThePickedObjectsBack) {
    testing::AppendWithStates(ObjectList(), {1, 0, 1});
    ASSERT_TRUE(DispatchCommand(kCmdEditDelete));
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{-1, 0, -1}));
    ASSERT_TRUE(DispatchCommand(kCmdEditUndelete));
    EXPECT_EQ(States(ObjectList()), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(m_redrawAlls, 2);
}

TEST_F(ListCommands, EveryListCommandRunsOneShot) {
    for (int id : {kCmdPickAll, kCmdPickCurve, kCmdPickSurface, kCmdPickBoolean, kCmdPickBlock,
                   kCmdPickJewel, kCmdPickLight, kCmdPickTLine, kCmdEditHide, kCmdEditUnhide,
                   kCmdEditSwapHide, kCmdEditDelete, kCmdEditUndelete}) {
        const CommandHandler* handler = m_program.m_commands.Find(id);
        // Ends the test at an id without a handler, before the next line reads through the
        // pointer; the printed id tells which one it was.
        ASSERT_NE(handler, nullptr) << id;
        EXPECT_EQ(handler->run, RunKind::OneShot) << id;
    }
}

}  // namespace
}  // namespace orvane
