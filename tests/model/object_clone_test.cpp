// Clone of every class is deep: owned arrays, trim loops, generated lists and nested operands
// are copied, links are left empty, and a cloned light joins the light ring. Over the design
// fixtures, a clone writes the same record bytes as its original, field for field.
#include <gtest/gtest.h>

#include <vector>

#include "model/block.h"
#include "model/design_fixtures.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane {
namespace {

using testing::DesignFixture;
using testing::MakeBoolean;
using testing::MakeCurve;
using testing::ReadBytes;
using testing::WriteOne;

// Checks that Clone gives an independent object of the same class. One group of tests compares the
// written bytes of original and clone over whole fixtures; the others build a source by hand,
// clone it through CloneOf and look at what bytes can't show, such as links, flag banks, generated
// lists and pointer identity. The lights share one ring across the program, so that test compares
// snapshots of it. The last test clones, moves and destroys a Boolean nested far deeper than the
// call stack could follow.
template <typename T>
std::unique_ptr<T> CloneOf(const T& source) {
    // Clone returns a pointer to the base class; release hands over ownership and the new
    // unique_ptr takes it at once. The unchecked cast relies on Clone returning the class of its
    // source.
    return std::unique_ptr<T>(static_cast<T*>(source.Clone().release()));
}

// Copies the ring's pointers in ring order. They don't own the lights, so after a light is
// destroyed its old pointer is good for nothing but being left out.
std::vector<CLight*> RingLights() {
    std::vector<CLight*> lights;
    ForEachLight([&](CLight& light) { lights.push_back(&light); });
    return lights;
}

TEST(ObjectDefaults, NewObjectsStartAsConstructionSays) {
    const CCurve curve;
    EXPECT_EQ(curve.m_state, kStateShown);
    EXPECT_EQ(curve.m_objectFrame.current, Identity());
    EXPECT_EQ(curve.m_steps, 8);
    EXPECT_EQ(curve.m_closed, 0);
    const CSurface surface;
    EXPECT_EQ(surface.m_orientation, 1);
    EXPECT_EQ(surface.m_secondVSteps, 8);
    EXPECT_TRUE(surface.m_trimLoops.empty());
    const CLight light;
    // The sum checks the three channels together, not how they share the 600.
    EXPECT_EQ(light.m_red + light.m_green + light.m_blue, 600);
    EXPECT_EQ(light.m_highlight, 1);
    const CJewel jewel;
    EXPECT_EQ(jewel.m_placement.base, Identity());
    EXPECT_EQ(jewel.Category(), kCategoryPlaced);
    EXPECT_EQ(CTLine().Category(), kCategoryPlain);
    EXPECT_EQ(CPolyMesh().Category(), kCategoryPointSet);
    EXPECT_EQ(CModelObject().TypeTag(), kTypeDisplayOnly);
}

// every_field.orv holds each stored field of each class away from its starting value, so a
// Clone that forgets a field writes different bytes; Boolean records carry their operands.
class CloneOfEveryRecord : public ::testing::TestWithParam<const char*> {};

TEST_P(CloneOfEveryRecord, WritesTheSameBytesAsTheOriginal) {
    CObjectChain chain;
    // Without objects the loop below would check nothing and the test would pass, hence more than
    // zero. Dropped records are ruled out for the same reason: they would not be compared.
    ASSERT_GT(ReadBytes(DesignFixture(GetParam()), chain), 0);
    ASSERT_EQ(chain.m_droppedRecords, 0);
    for (const auto& object : chain.Objects()) {
        const std::unique_ptr<CModelObject> copy = object->Clone();
        ASSERT_EQ(copy->TypeTag(), object->TypeTag());
        // The type is added to the message because one fixture holds several classes.
        EXPECT_EQ(WriteOne(*copy), WriteOne(*object)) << "type " << object->TypeTag();
    }
}

INSTANTIATE_TEST_SUITE_P(DesignFixtures, CloneOfEveryRecord,
                         ::testing::Values("every_field.orv", "every_class.orv",
                                           "nested_boolean.orv"));

TEST(ObjectClone, CurveCopiesFieldsWithBaseFromCurrentAndFlagsFromTheCurrentBank) {
    auto curve = MakeCurve({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    curve->m_state = kStateHidden;
    curve->m_materialName = "SILVER.MTL";
    curve->m_closed = 1;
    curve->m_steps = 3;
    curve->m_cvsHidden = 1;
    // Base and current points are made to differ here, to show which of them the clone takes: its
    // base comes from the source's current points, so (9, 9, 9) does not reach it.
    curve->m_basePoints[1] = {9, 9, 9};
    curve->m_flagBanks[0] = {0, 0, 0};
    curve->m_flagBanks[1] = {1, 0, 1};
    // The banks hold different flags and the second is current, so a clone that took the first
    // bank would show {0, 0, 0}.
    curve->m_currentBank = 1;
    // Pointing the links at the curve itself makes them non-null, so a clone that copied them
    // would be caught.
    curve->m_prev = curve.get();
    curve->m_next = curve.get();

    const auto copy = CloneOf(*curve);
    EXPECT_EQ(copy->m_prev, nullptr);
    EXPECT_EQ(copy->m_next, nullptr);
    EXPECT_EQ(copy->m_state, kStateHidden);
    EXPECT_EQ(copy->m_materialName, "SILVER.MTL");
    EXPECT_EQ(copy->m_closed, 1);
    EXPECT_EQ(copy->m_steps, 3);
    EXPECT_EQ(copy->m_cvsHidden, 1);
    EXPECT_EQ(copy->m_basePoints, curve->m_points);
    EXPECT_EQ(copy->Flags(), (std::vector<std::int32_t>{1, 0, 1}));
    // The swap brings up the clone's other bank, which must hold the same flags: both were filled
    // from the source's current one.
    copy->SwapPointFlags();
    EXPECT_EQ(copy->Flags(), (std::vector<std::int32_t>{1, 0, 1}));
}

TEST(ObjectClone, SurfaceTrimLoopsAndMeshFacesAreCopiesNotShared) {
    CSurface surface;
    surface.m_uCount = 2;
    surface.m_vCount = 1;
    surface.SetPoints({{0, 0, 0}, {1, 0, 0}});
    surface.m_orientation = -1;
    // Each loop is its closed value and then flat u, v pairs: three points in the first, and {1,
    // 1, 2, 2} makes two in the second.
    surface.m_trimLoops = {{1, {0, 0, 4, 0, 4, 4}}, {0, {1, 1, 2, 2}}};
    const auto copy = CloneOf(surface);
    // Changes the source after the clone was made; the clone must still have 0 in that place.
    surface.m_trimLoops[0].uv[0] = 7;
    ASSERT_EQ(copy->m_trimLoops.size(), 2u);
    EXPECT_EQ(copy->m_trimLoops[0].uv, (std::vector<float>{0, 0, 4, 0, 4, 4}));
    EXPECT_EQ(copy->m_trimLoops[0].closed, 1);
    EXPECT_EQ(copy->m_trimLoops[1].PointCount(), 2);
    EXPECT_EQ(copy->m_orientation, -1);
    EXPECT_EQ(copy->m_uCount, 2);

    CPolyMesh mesh;
    mesh.SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.m_faceSizes = {3};
    mesh.m_faceIndices = {0, 1, 2};
    const auto meshCopy = CloneOf(mesh);
    EXPECT_EQ(meshCopy->m_faceIndices, mesh.m_faceIndices);
    EXPECT_EQ(meshCopy->FaceCount(), 1);
}

TEST(ObjectClone, BlockClonesItsGeneratedListsObjectByObject) {
    CBlock block;
    block.m_outlinePoints = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    block.m_outlineSizes = {3};
    block.m_outlineSteps = {8};
    block.m_frontEnd = kEndFillet;
    block.m_radius = 0.25f;
    // The generated objects are put in by hand, so the test does not depend on the block producing
    // them from its outline.
    block.m_generatedCurves.push_back(MakeCurve({{0, 0, 0}}));
    block.m_generatedSurfaces.push_back(std::make_unique<CSurface>());
    block.m_placement.current[12] = 4;

    const auto copy = CloneOf(block);
    ASSERT_EQ(copy->m_generatedCurves.size(), 1u);
    ASSERT_EQ(copy->m_generatedSurfaces.size(), 1u);
    // A different address with equal points means the curve was copied as an object of its own,
    // not shared.
    EXPECT_NE(copy->m_generatedCurves[0].get(), block.m_generatedCurves[0].get());
    EXPECT_EQ(copy->m_generatedCurves[0]->m_points, block.m_generatedCurves[0]->m_points);
    EXPECT_NE(copy->m_generatedSurfaces[0].get(), block.m_generatedSurfaces[0].get());
    // The count follows the outline sizes, of which there is one, and not the three points.
    EXPECT_EQ(copy->OutlineCount(), 1);
    EXPECT_EQ(copy->m_outlinePoints, block.m_outlinePoints);
    EXPECT_EQ(copy->m_frontEnd, kEndFillet);
    EXPECT_EQ(copy->m_radius, 0.25f);
    // Compares the whole placement, base included. A curve's clone, by contrast, takes its base
    // points from the current ones.
    EXPECT_EQ(copy->m_placement, block.m_placement);
}

TEST(ObjectClone, BooleanClonesNestedOperandsInOrderAndLinksThem) {
    std::vector<std::unique_ptr<CModelObject>> inner;
    inner.push_back(MakeCurve({{5, 0, 0}}));
    inner.push_back(std::make_unique<CJewel>());
    std::vector<std::unique_ptr<CModelObject>> outer;
    outer.push_back(MakeCurve({{1, 0, 0}}));
    outer.push_back(MakeBoolean(kIntersection, std::move(inner)));
    const auto body = MakeBoolean(kSubtraction, std::move(outer));
    // The jewel was moved into the inner body, so it is reached through the tree: operand 1 of the
    // outer body, then operand 1 of that.
    static_cast<CJewel&>(*static_cast<CBoolean&>(*body->m_operands[1]).m_operands[1]).m_gemIndex =
        6;

    const auto copy = CloneOf(*body);
    EXPECT_EQ(copy->m_operation, kSubtraction);
    ASSERT_EQ(copy->m_operands.size(), 2u);
    EXPECT_NE(copy->m_operands[0].get(), body->m_operands[0].get());
    EXPECT_EQ(copy->m_operands[0]->m_prev, nullptr);
    // The links must join the clones to each other; copied as they stood, they would lead back
    // into the original body.
    EXPECT_EQ(copy->m_operands[0]->m_next, copy->m_operands[1].get());
    EXPECT_EQ(copy->m_operands[1]->m_prev, copy->m_operands[0].get());
    // The checked cast gives null if the clone is of another class, which the next line turns into
    // a clean stop.
    auto* nested = dynamic_cast<CBoolean*>(copy->m_operands[1].get());
    ASSERT_NE(nested, nullptr);
    EXPECT_NE(nested, body->m_operands[1].get());
    EXPECT_EQ(nested->m_operation, kIntersection);
    ASSERT_EQ(nested->m_operands.size(), 2u);
    EXPECT_EQ(static_cast<CCurve&>(*nested->m_operands[0]).m_points[0], Vec3f(5, 0, 0));
    EXPECT_EQ(static_cast<CJewel&>(*nested->m_operands[1]).m_gemIndex, 6);
}

TEST(ObjectClone, OperandChainsGoOutAndComeBackInOrder) {
    std::vector<std::unique_ptr<CModelObject>> operands;
    operands.push_back(MakeCurve({}));
    operands.push_back(std::make_unique<CJewel>());
    const auto body = MakeBoolean(kUnion, std::move(operands));
    // The body gives up its operands and empties its vector. Until AdoptOperandChain takes them,
    // nothing owns them, and they hang together by m_next alone, starting from this pointer.
    CModelObject* first = body->ReleaseOperandChain();
    EXPECT_TRUE(body->m_operands.empty());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TypeTag(), kTypeCurve);
    EXPECT_EQ(first->m_next->TypeTag(), kTypeJewel);
    EXPECT_EQ(first->m_next->m_next, nullptr);

    CBoolean other;
    other.AdoptOperandChain(first);
    ASSERT_EQ(other.m_operands.size(), 2u);
    EXPECT_EQ(other.m_operands[1]->TypeTag(), kTypeJewel);
    // A body whose operands are already gone gives null, not a chain of zero objects.
    EXPECT_EQ(body->ReleaseOperandChain(), nullptr);
}

TEST(LightRing, LightsJoinNewestFirstAndLeaveWhenDestroyed) {
    // The ring belongs to the whole program, so lights that exist already are noted first and
    // expected after the new ones.
    const std::vector<CLight*> before = RingLights();
    auto first = std::make_unique<CLight>();
    auto second = std::make_unique<CLight>();
    second->m_red = 12;
    second->m_highlight = 0;
    const auto copy = CloneOf(*second);
    EXPECT_EQ(copy->m_red, 12);
    EXPECT_EQ(copy->m_highlight, 0);

    // Newest first: the clone was made last and leads, then second, then first. A clone enters the
    // ring like any other new light.
    std::vector<CLight*> expected{copy.get(), second.get(), first.get()};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(RingLights(), expected);

    // Takes out a light from between two others, so the ring has to close over the gap. It is the
    // second entry of the expected list.
    second.reset();
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(RingLights(), expected);
}

TEST(BooleanNesting, VeryDeepBodiesCloneTransformAndDieWithoutRecursion) {
    // Deep enough that a recursive destructor or clone would run off the stack.
    constexpr int kDepth = 200000;
    auto body = std::make_unique<CBoolean>();
    CBoolean* innermost = body.get();
    // Starts at 1 because the outer body is the first level: 199,999 more are nested in it,
    // 200,000 together.
    for (int level = 1; level < kDepth; ++level) {
        auto nested = std::make_unique<CBoolean>();
        // The plain pointer is taken before the move, which leaves nested empty.
        CBoolean* next = nested.get();
        innermost->m_operands.push_back(std::move(nested));
        innermost = next;
    }
    innermost->m_operands.push_back(MakeCurve({{1, 0, 0}}));

    body->Commit(1);
    body->MoveBy({0, 2, 0}, kOriginWorld, 1);
    // The leaf at (1, 0, 0) moved by (0, 2, 0) must be at (1, 2, 0), so the move reached the
    // innermost level.
    const auto& leaf = static_cast<const CCurve&>(*innermost->m_operands[0]);
    EXPECT_EQ(leaf.m_points[0], Vec3f(1, 2, 0));

    auto copy = body->Clone();
    // Destroys the original before the copy is walked. That takes a deep body apart once, and the
    // walk then shows that the copy needs nothing from it.
    body.reset();
    const CModelObject* walk = copy.get();
    int depth = 0;
    // Goes down by the first operand until the cast gives null, which happens at the curve. The
    // loop therefore counts Booleans and leaves walk on the leaf for the last check.
    while (const auto* nested = dynamic_cast<const CBoolean*>(walk)) {
        walk = nested->m_operands[0].get();
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(static_cast<const CCurve*>(walk)->m_points[0], Vec3f(1, 2, 0));
}

}  // namespace
}  // namespace orvane
