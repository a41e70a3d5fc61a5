// Placing jewels and changing their cut: the new jewel's fields, which jewels a new cut
// reaches, and the gem shape following the placement through moves and sizes.
#include <gtest/gtest.h>

#include <limits>

#include "display/viewport_set.h"
#include "model/gem_library.h"
#include "model/model_builders.h"
#include "model/poly_mesh.h"
#include "modelling/jewel_placing.h"

namespace orvane {
namespace {

TEST(JewelPlacing, NewJewelIsAPickedWhiteStoneAtTheOrigin) {
    CObjectList list;
    // The curve goes in first, so the Tail check below shows that the jewel was appended behind
    // existing objects.
    list.AppendObject(testing::MakeCurve({{1, 2, 3}}));
    CJewel& jewel = PlaceNewJewel(list, 6);
    EXPECT_EQ(list.Tail(), &jewel);
    EXPECT_EQ(jewel.m_gemIndex, 6);
    EXPECT_EQ(jewel.m_state, kStatePicked);
    EXPECT_EQ(jewel.m_materialName, "R_WHITE.MTL");
    EXPECT_EQ(jewel.m_mappingKind, 0);
    EXPECT_EQ(jewel.m_placement.current, Identity());
    EXPECT_EQ(jewel.m_placement.base, Identity());
    EXPECT_EQ(jewel.m_objectFrame.current, Identity());
}

// The states cover picked (1), shown (0), hidden and picked (3) and deleted (-1). Being hidden
// rules a jewel out even while it is picked.
TEST(JewelPlacing, NewCutReachesOnlyPickedJewelsOfTheList) {
    CObjectList list;
    const std::vector<CModelObject*> jewels = testing::AppendWithStates<CJewel>(
        list, {kStatePicked, kStateShown, kStateHiddenPicked, kStateDeleted, kStatePicked});
    list.AppendObject(testing::MakeCurve({{0, 0, 0}}));  // picked, not a jewel
    // A picked body keeps the cut of the jewel inside it.
    std::vector<std::unique_ptr<CModelObject>> operands;
    operands.push_back(std::make_unique<CJewel>());
    auto* body = static_cast<CBoolean*>(
        list.AppendObject(testing::MakeBoolean(kUnion, std::move(operands))));

    // The result counts the jewels reached: the first and the last of the five, both in state 1.
    // The picked curve and the picked body add nothing to it.
    EXPECT_EQ(SetPickedJewelsCut(list, 7), 2);
    std::vector<int> cuts;
    for (CModelObject* jewel : jewels)
        cuts.push_back(static_cast<CJewel*>(jewel)->m_gemIndex);
    EXPECT_EQ(cuts, (std::vector<int>{7, 0, 0, 0, 7}));
    EXPECT_EQ(static_cast<CJewel&>(*body->m_operands[0]).m_gemIndex, 0);
    // A new cut leaves the states as they were. The last two entries are the curve and the body.
    EXPECT_EQ(testing::States(list), (std::vector<int>{1, 0, 3, -1, 1, 1, 1}));

    CObjectList none;
    none.AppendObject(testing::MakeCurve({{0, 0, 0}}));
    EXPECT_EQ(SetPickedJewelsCut(none, 3), 0);
}

class JewelShape : public ::testing::Test {
protected:
    void SetUp() override {
        // One gem: the cube from -1 to 1 on every axis.
        auto cube = std::make_unique<CPolyMesh>();
        cube->SetPoints({{-1, -1, -1}, {1, 1, 1}});
        m_library.Add(std::move(cube));
        // The extents of a jewel come from the current gem library, so the fixture's own library
        // has to be set before a box is measured.
        SetCurrentGemLibrary(&m_library);
    }
    // The pointer is cleared before the fixture, and m_library with it, is destroyed; otherwise it
    // would dangle into the next test.
    void TearDown() override { SetCurrentGemLibrary(nullptr); }

    struct Box {
        // The box starts inside out, so the first point measured replaces both corners. A box
        // still inside out at the end means that nothing was measured.
        Vec3f min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max()};
        Vec3f max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                  -std::numeric_limits<float>::max()};
    };
    static Box BoxOf(const CJewel& jewel) {
        Box box;
        ObjectExtents(jewel, box.min, box.max, Identity());
        return box;
    }

    CGemLibrary m_library;
    CObjectList m_list;
};

TEST_F(JewelShape, GemFollowsThePlacementThroughMoveAndSize) {
    CJewel& jewel = PlaceNewJewel(m_list, 0);
    Box box = BoxOf(jewel);
    EXPECT_EQ(box.min, (Vec3f{-1, -1, -1}));
    EXPECT_EQ(box.max, (Vec3f{1, 1, 1}));

    jewel.MoveBy({2, 0, 0}, 0, 1);
    jewel.Commit(1);
    // The committed move has put the gem at x 1 to 3. Sizing by 3 about the origin gives x 3 to 9,
    // and y and z -3 to 3.
    jewel.SizeBy(3.0, 0, 1);  // about the world origin, so the offset grows too
    box = BoxOf(jewel);
    EXPECT_EQ(box.min, (Vec3f{3, -3, -3}));
    EXPECT_EQ(box.max, (Vec3f{9, 3, 3}));

    jewel.Commit(1);
    // Factors 1, 0.5 and 2 act on the committed size: x stays 3 to 9, y becomes -1.5 to 1.5 and z
    // -6 to 6.
    jewel.SizeAxesBy({1, 0.5f, 2}, 0, 1);
    box = BoxOf(jewel);
    EXPECT_EQ(box.min, (Vec3f{3, -1.5f, -6}));
    EXPECT_EQ(box.max, (Vec3f{9, 1.5f, 6}));
}

TEST_F(JewelShape, CutBeyondTheLibraryTakesNoRoom) {
    CJewel& jewel = PlaceNewJewel(m_list, 1);  // the library holds one gem
    const Box box = BoxOf(jewel);
    // Index 1 is one past the single gem at index 0, so the box keeps its starting values.
    EXPECT_EQ(box.min[0], std::numeric_limits<float>::max());
    EXPECT_EQ(box.max[0], -std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace orvane
