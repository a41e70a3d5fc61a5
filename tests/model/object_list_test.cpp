// The object list: appending, copying, the two walks, delete levels, purging, and the rule by
// which CommitAll and SwapAll pass the state as the whole flag.
#include "model/object_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/jewel.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "model/surface.h"

namespace orvane {
namespace {

using testing::AppendWithStates;
using testing::MakeCurve;
using testing::States;

// Only the three translation elements are written, so the result is a pure move because a default
// Matrix4f starts as the identity.
Matrix4f Translation(float x, float y, float z) {
    Matrix4f m;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

// The curve gets a state, mapping, material and frame that all differ from the defaults, so each
// value that appending resets shows up, and so does the one it must leave alone.
TEST(ObjectList, AppendPicksAndGivesDefaultMaterialButKeepsObjectFrame) {
    CObjectList list;
    auto curve = MakeCurve({{1, 2, 3}});
    curve->m_state = kStateHidden;
    curve->m_mappingKind = 2;
    curve->m_materialName = "SILVER.MTL";
    Set(curve->m_mappingFrame, Translation(1, 1, 1));
    Set(curve->m_objectFrame, Translation(5, 6, 7));

    // Ownership passes to the list here. The local pointer is empty afterwards, so the checks go
    // through the returned raw pointer.
    CModelObject* appended = list.AppendObject(std::move(curve));
    EXPECT_EQ(appended->m_state, kStatePicked);
    EXPECT_EQ(appended->m_mappingKind, 0);
    EXPECT_EQ(appended->m_materialName, "GOLD.MTL");
    EXPECT_EQ(appended->m_mappingFrame.current, Identity());
    EXPECT_EQ(appended->m_mappingFrame.base, Identity());
    EXPECT_EQ(appended->m_objectFrame.current, Translation(5, 6, 7));
    // The two ends differ: the first object's m_prev is the sentinel, while the last object's
    // m_next is null.
    EXPECT_EQ(appended->m_prev, list.Sentinel());
    EXPECT_EQ(list.First(), appended);
    EXPECT_EQ(list.Tail(), appended);

    CModelObject* second = list.AppendObject(std::make_unique<CSurface>());
    EXPECT_EQ(second->m_prev, appended);
    EXPECT_EQ(appended->m_next, second);
    EXPECT_EQ(second->m_next, nullptr);
    EXPECT_EQ(list.Tail(), second);
}

TEST(ObjectList, CopyObjectAppendsPickedCloneWithSourceMaterialAndMapping) {
    CObjectList list;
    CModelObject* source = list.AppendObject(MakeCurve({{1, 0, 0}, {2, 0, 0}}));
    source->m_state = kStateShown;
    // Material and mapping are set after the append, because AppendObject would overwrite them
    // with the defaults.
    source->m_materialName = "R_WHITE.MTL";
    source->m_mappingKind = 3;
    Set(source->m_mappingFrame, Translation(0, 0, 9));

    CModelObject* copy = list.CopyObject(*source);
    ASSERT_NE(copy, source);
    EXPECT_EQ(list.Tail(), copy);
    EXPECT_EQ(copy->m_state, kStatePicked);
    EXPECT_EQ(copy->m_materialName, "R_WHITE.MTL");
    EXPECT_EQ(copy->m_mappingKind, 3);
    EXPECT_EQ(copy->m_mappingFrame.current, Translation(0, 0, 9));
    EXPECT_EQ(static_cast<CCurve*>(copy)->m_points, static_cast<CCurve*>(source)->m_points);
    EXPECT_EQ(source->m_state, kStateShown);
}

TEST(ObjectList, AppendChainKeepsOrderAndStates) {
    CObjectList list;
    list.AppendObject(MakeCurve({}));
    // AppendChain takes raw linked objects, so the curve is released from its owner and both links
    // are set by hand.
    auto* a = MakeCurve({}).release();
    auto* b = new CLight;
    a->m_state = kStateHidden;
    b->m_state = -4;
    a->m_next = b;
    b->m_prev = a;
    list.AppendChain(a);
    // Unlike AppendObject, the chain keeps its own states: hidden is 2 and -4 stays -4, behind the
    // picked 1 of the first curve.
    EXPECT_EQ(States(list), (std::vector<int>{1, 2, -4}));
    EXPECT_EQ(a->m_prev, list.First());
    EXPECT_EQ(list.Tail(), b);
}

TEST(ObjectList, ForEachObjectFiltersAndSkipsObjectsAppendedDuringTheWalk) {
    CObjectList list;
    AppendWithStates(list, {0, 1, 1});
    list.AppendObject(std::make_unique<CJewel>());  // state 1, type 99

    int visited = 0;
    const int matches = list.ForEachObject(
        [&](CModelObject&) {
            ++visited;
            // Each appended curve is picked and would match the filter too, so a walk that
            // followed the growing tail would never end.
            list.AppendObject(MakeCurve({}));
        },
        kStatePicked, 0);
    EXPECT_EQ(matches, 3);
    EXPECT_EQ(visited, 3);
    // Four objects at the start plus one for each of the three visits gives seven.
    EXPECT_EQ(States(list).size(), 7u);

    // A null callback only counts. State -1 and type 0 each switch their filter off, so -1 does
    // not select deleted objects here.
    EXPECT_EQ(list.ForEachObject(nullptr, -1, kTypeJewel), 1);
    EXPECT_EQ(list.ForEachObject(nullptr, kStateShown, kTypeCurve), 1);
    EXPECT_EQ(list.ForEachObject(nullptr, -1, 0), 7);
    CObjectList empty;
    EXPECT_EQ(empty.ForEachObject(nullptr, -1, 0), 0);
}

TEST(ObjectList, NextObjectScansToTheTailAsItStoodAndThenStartsAgain) {
    CObjectList list;
    const std::vector<CModelObject*> objects = AppendWithStates(list, {1, 0, 1, 1});

    // The caller may change the state of what it is handed, and may append meanwhile.
    std::vector<CModelObject*> seen;
    while (CModelObject* object = list.NextObject(kStatePicked, 0)) {
        seen.push_back(object);
        object->m_state = kStateShown;
        list.AppendObject(MakeCurve({}));
    }
    // objects[1] has state 0 and is passed over. The three curves appended meanwhile are picked,
    // but lie beyond the tail at which this scan ends.
    EXPECT_EQ(seen, (std::vector<CModelObject*>{objects[0], objects[2], objects[3]}));

    // The scan that returned nothing is over: the next one starts at the first object and now
    // sees the objects appended during the first.
    int picked = 0;
    while (list.NextObject(kStatePicked, 0))
        ++picked;
    // The first loop set the original matches to shown, so these three are exactly the curves it
    // appended.
    EXPECT_EQ(picked, 3);
    EXPECT_EQ(list.NextObject(kStateShown, 0), objects[0]);
}

TEST(ObjectList, NextObjectOnAnEmptyListReturnsNothingEveryTime) {
    CObjectList list;
    EXPECT_EQ(list.NextObject(-1, 0), nullptr);
    EXPECT_EQ(list.NextObject(-1, 0), nullptr);
    // A null result leaves no scan open, so an object appended afterwards is found by the very
    // next call.
    CModelObject* only = list.AppendObject(MakeCurve({}));
    EXPECT_EQ(list.NextObject(-1, 0), only);
    EXPECT_EQ(list.NextObject(-1, 0), nullptr);
}

TEST(ObjectList, PurgeEndsAnUnfinishedScan) {
    CObjectList list;
    AppendWithStates(list, {-1, -1, 0});
    ASSERT_NE(list.NextObject(-1, 0), nullptr);
    ASSERT_NE(list.NextObject(-1, 0), nullptr);  // the cursor now stands on a deleted object
    // Here -1 is a real state limit, whereas in NextObject it means any state. The purge must drop
    // the cursor, which would otherwise point at a removed object.
    list.PurgeObjects(-1);
    EXPECT_EQ(list.NextObject(-1, 0), list.First());
}

TEST(ObjectList, DeleteLevelsShiftEveryNegativeStateAndPopPicksLevelOne) {
    CObjectList list;
    AppendWithStates(list, {0, 1, 2, 3, 10, -1, -2, -99});
    list.PushDeleteLevels();
    EXPECT_EQ(States(list), (std::vector<int>{0, 1, 2, 3, 10, -2, -3, -100}));
    list.PopDeleteLevels();
    list.PopDeleteLevels();
    // One push and two pops take -1 through -2 and -1 to 1, skipping 0, so a restored object comes
    // back picked. In the same way -99 goes through -100 and -99 to -98.
    EXPECT_EQ(States(list), (std::vector<int>{0, 1, 2, 3, 10, 1, -1, -98}));
}

TEST(ObjectList, PurgeKeepsSurvivorsInOrderAndRelinksThem) {
    CObjectList list;
    const std::vector<CModelObject*> objects = AppendWithStates(list, {-99, 0, -100, 1, -5, -99});
    // The argument is an upper limit, not an exact match: -100 goes together with both -99
    // objects, while -5 lies above the limit and stays. Afterwards only the survivors' pointers in
    // objects may be used.
    list.PurgeObjects(-99);
    EXPECT_EQ(States(list), (std::vector<int>{0, 1, -5}));
    EXPECT_EQ(list.First(), objects[1]);
    EXPECT_EQ(objects[1]->m_prev, list.Sentinel());
    EXPECT_EQ(objects[3]->m_prev, objects[1]);
    EXPECT_EQ(list.Tail(), objects[4]);
    EXPECT_EQ(objects[4]->m_next, nullptr);

    // Without dissolved objects nothing changes.
    list.PurgeObjects(-99);
    EXPECT_EQ(States(list), (std::vector<int>{0, 1, -5}));
}

TEST(ObjectList, PurgeEverythingLeavesTheTailOnTheSentinel) {
    CObjectList list;
    AppendWithStates(list, {0, 1, 3, -1, 11});
    // The limit is above every state in the list, so shown and picked objects go as well as the
    // deleted one.
    list.PurgeObjects(9999);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Tail(), list.Sentinel());
    // Appending links behind the tail, so this works only if the purge moved the tail back to the
    // sentinel.
    CModelObject* again = list.AppendObject(MakeCurve({}));
    EXPECT_EQ(list.First(), again);
    EXPECT_EQ(again->m_prev, list.Sentinel());
}

// One object per state, moved and sized from base: which parts CommitAll makes the new base.
struct CommitRuleCase {
    int state;
    bool pointsChange;
    bool frameChanges;
};

class CommitAllRule : public ::testing::TestWithParam<CommitRuleCase> {};

TEST_P(CommitAllRule, PassesTheStateAsWholeToObjectsNotDeleted) {
    const CommitRuleCase c = GetParam();
    CObjectList list;
    auto* curve = static_cast<CCurve*>(list.AppendObject(MakeCurve({{1, 0, 0}})));
    // The state is set after the append, which would have made the curve picked.
    curve->m_state = c.state;
    curve->m_points[0] = {2, 0, 0};
    // Only the current values move. The bases still hold the point (1, 0, 0) and the identity, so
    // a changed base proves a commit.
    curve->m_objectFrame.current = Translation(0, 3, 0);

    list.CommitAll();
    EXPECT_EQ(curve->m_basePoints[0] == Vec3f(2, 0, 0), c.pointsChange);
    EXPECT_EQ(curve->m_objectFrame.base == Translation(0, 3, 0), c.frameChanges);

    // SwapAll follows the same rule: an exchange on what CommitAll would have committed.
    curve->m_basePoints[0] = {7, 0, 0};
    // The new base values differ from the current ones, so an exchange can be told from no action.
    curve->m_objectFrame.base = Translation(0, 8, 0);
    list.SwapAll();
    EXPECT_EQ(curve->m_points[0] == Vec3f(7, 0, 0), c.pointsChange);
    EXPECT_EQ(curve->m_objectFrame.current == Translation(0, 8, 0), c.frameChanges);
}

// State 0 is where the two parts separate: it is passed on as whole = 0, so points are committed
// and frames are not. Any positive state counts as whole, and negative states are skipped
// altogether.
INSTANTIATE_TEST_SUITE_P(
    States, CommitAllRule,
    ::testing::Values(CommitRuleCase{0, true, false}, CommitRuleCase{1, true, true},
                      CommitRuleCase{3, true, true}, CommitRuleCase{11, true, true},
                      CommitRuleCase{-1, false, false}, CommitRuleCase{-99, false, false}));

}  // namespace
}  // namespace orvane
