// Pick filters, Hide, Unhide, SwapHide, Delete and Undelete on hand-made lists of states.
#include "modelling/list_operations.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/jewel.h"
#include "model/model_builders.h"
#include "model/surface.h"

namespace orvane {
namespace {

using testing::AppendWithStates;
using testing::States;

TEST(ListOperations, PickFilterPicksOnlyShownObjectsOfItsType) {
    CObjectList list;
    AppendWithStates<CCurve>(list, {0, 2, 1});
    const std::vector<CModelObject*> surfaces = AppendWithStates<CSurface>(list, {0, 3, 0});
    const std::vector<CModelObject*> changed = PickShownObjects(list, kTypeSurface);
    // The changed objects come back in list order. The surface in state 3 is left out because it
    // is hidden, although it is already picked.
    EXPECT_EQ(changed, (std::vector<CModelObject*>{surfaces[0], surfaces[2]}));
    EXPECT_EQ(States(list), (std::vector<int>{0, 2, 1, 1, 3, 1}));
    EXPECT_TRUE(PickShownObjects(list, kTypeJewel).empty());
}

TEST(ListOperations, PickAllAfterHideLeavesHiddenObjectsAlone) {
    CObjectList list;
    AppendWithStates(list, {0, 1, 0, -1});
    // Hiding turns picked (1) into hidden and picked (3), so the pick survives while the object is
    // out of view.
    EXPECT_EQ(HidePicked(list), 1);
    EXPECT_EQ(States(list), (std::vector<int>{0, 3, 0, -1}));
    // Type 0 names no type, and the pick still passes over the hidden object and the deleted one.
    EXPECT_EQ(PickShownObjects(list, 0).size(), 2u);
    EXPECT_EQ(States(list), (std::vector<int>{1, 3, 1, -1}));
    EXPECT_EQ(UnhideAll(list), 1);
    EXPECT_EQ(States(list), (std::vector<int>{1, 1, 1, -1}));
}

TEST(ListOperations, SwapHideExchangesShownAndHiddenAndLeavesTheRest) {
    CObjectList list;
    AppendWithStates(list, {0, 1, 2, 3, -1, -99, 10});
    // The pairs 0 and 2, and 1 and 3, change places, which keeps the picked part of each state.
    // The count takes in both directions, and a second swap undoes the first.
    EXPECT_EQ(SwapHidden(list), 4);
    EXPECT_EQ(States(list), (std::vector<int>{2, 3, 0, 1, -1, -99, 10}));
    SwapHidden(list);
    EXPECT_EQ(States(list), (std::vector<int>{0, 1, 2, 3, -1, -99, 10}));
}

TEST(ListOperations, DeleteDeleteUndeleteRestoresOneGroupAtATimeNewestFirst) {
    CObjectList list;
    AppendWithStates(list, {1, 0, 0});
    EXPECT_EQ(DeletePicked(list), 1);
    list.First()->m_next->m_state = kStatePicked;
    EXPECT_EQ(DeletePicked(list), 1);
    // A deletion first pushes older deletions one level down, so the first object goes from -1 to
    // -2 and the newest group sits at -1.
    EXPECT_EQ(States(list), (std::vector<int>{-2, -1, 0}));
    UndeleteLast(list);
    // Undelete raises each negative level by one, except that -1 returns as picked (1) and not as
    // 0.
    EXPECT_EQ(States(list), (std::vector<int>{-1, 1, 0}));
    UndeleteLast(list);
    EXPECT_EQ(States(list), (std::vector<int>{1, 1, 0}));
}

TEST(ListOperations, DeleteWithNothingPickedTakesTheLevelPushBack) {
    CObjectList list;
    AppendWithStates(list, {1, 0, -99});
    DeletePicked(list);
    // With nothing picked, the levels must end where they began. A level left pushed down would
    // make the next Undelete bring back nothing.
    EXPECT_EQ(DeletePicked(list), 0);
    EXPECT_EQ(States(list), (std::vector<int>{-1, 0, -100}));
    UndeleteLast(list);  // still brings back the real deletion
    EXPECT_EQ(States(list), (std::vector<int>{1, 0, -99}));
}

}  // namespace
}  // namespace orvane
