// Union, Intersect and Subtract move the picked solids into a body; Dis-Boolean moves them back.
// Both are relinking only, so every operand must come back byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/block.h"
#include "model/boolean_body.h"
#include "model/byte_stream.h"
#include "model/design_file.h"
#include "model/jewel.h"
#include "model/light.h"
#include "model/model_builders.h"
#include "model/object_list.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"
#include "modelling/boolean_forming.h"

namespace orvane {
namespace {

using testing::MakeBoolean;
using testing::MakeCurve;

// Checks that forming a Boolean body moves picked solids out of the object list without rebuilding
// them, and that dissolving puts them back at its end. Each test builds a CObjectList through the
// append helpers, which hand ownership to the list and return borrowed pointers. ListOrder and
// Operands then snapshot those pointers, so comparisons test object identity as well as order.
// Pointer comparison stops working once a design is saved and read back, and there the tests
// compare serialised bytes instead.
CModelObject* AppendSurface(CObjectList& list, float x, int state, const std::string& material) {
    auto surface = std::make_unique<CSurface>();
    surface->m_uCount = 2;
    surface->m_vCount = 2;
    surface->SetPoints({{x, 0, 0}, {x + 1, 0, 0}, {x, 0, 1}, {x + 1, 0, 1}});
    CModelObject* object = list.AppendObject(std::move(surface));
    object->m_state = state;
    object->m_materialName = material;
    return object;
}

CModelObject* AppendWithState(CObjectList& list, std::unique_ptr<CModelObject> object, int state) {
    CModelObject* appended = list.AppendObject(std::move(object));
    appended->m_state = state;
    return appended;
}

// Two objects count as equal when WriteBody yields the same bytes, which lets a test compare whole
// objects of different classes without naming their fields.
std::vector<std::uint8_t> BodyBytes(const CModelObject& object) {
    CByteWriter writer;
    object.WriteBody(writer);
    return writer.TakeBytes();
}

// Walks forward through m_next alone, so a wrong tail pointer would go unnoticed here. The tests
// that care about it check Tail() separately.
std::vector<CModelObject*> ListOrder(const CObjectList& list) {
    std::vector<CModelObject*> order;
    for (CModelObject* object = list.First(); object; object = object->m_next)
        order.push_back(object);
    return order;
}

// The pointers are borrowed from the body's unique_ptrs. Take them before dissolving, because that
// empties m_operands.
std::vector<CModelObject*> Operands(const CBoolean& body) {
    std::vector<CModelObject*> operands;
    for (const auto& operand : body.m_operands)
        operands.push_back(operand.get());
    return operands;
}

// The objects are default constructed and hold no geometry, so the answer has to follow from the
// class: an empty surface is still admissible.
TEST(BooleanOperands, OnlySolidsAndBodiesAreAdmissible) {
    EXPECT_TRUE(IsBooleanOperand(CSurface()));
    EXPECT_TRUE(IsBooleanOperand(CPolyMesh()));
    EXPECT_TRUE(IsBooleanOperand(CBlock()));
    EXPECT_TRUE(IsBooleanOperand(CJewel()));
    EXPECT_TRUE(IsBooleanOperand(CBoolean()));
    EXPECT_FALSE(IsBooleanOperand(CCurve()));
    EXPECT_FALSE(IsBooleanOperand(CTLine()));
    EXPECT_FALSE(IsBooleanOperand(CLight()));
}

// Five objects go in and four remain. The curve is picked but is no solid, and the last surface is
// a solid but in the hidden-picked state, so both stay in the list. The surface and the jewel
// become operands, and the new body is added at the end.
TEST(BooleanForming, UnionTakesThePickedSolidsInListOrderAndLeavesTheRest) {
    CObjectList list;
    CModelObject* a = AppendSurface(list, 0, kStatePicked, "SILVER.MTL");
    CModelObject* curve = AppendWithState(list, MakeCurve({{0, 0, 0}, {1, 1, 1}}), kStatePicked);
    CModelObject* shown = AppendSurface(list, 5, kStateShown, "GOLD.MTL");
    CModelObject* jewel = AppendWithState(list, std::make_unique<CJewel>(), kStatePicked);
    CModelObject* hidden = AppendSurface(list, 9, kStateHiddenPicked, "GOLD.MTL");

    CBoolean* body = FormBoolean(list, kUnion, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->m_operation, kUnion);
    EXPECT_EQ(Operands(*body), (std::vector<CModelObject*>{a, jewel}));
    EXPECT_EQ(ListOrder(list), (std::vector<CModelObject*>{curve, shown, hidden, body}));
    EXPECT_EQ(list.Tail(), body);
    EXPECT_EQ(body->m_state, kStatePicked);
    EXPECT_EQ(body->m_materialName, "");
    EXPECT_EQ(a->m_materialName, "SILVER.MTL");  // operands keep their own materials
    EXPECT_EQ(a->m_prev, nullptr);
    // Operands stay linked to each other in operand order. Before forming, a was followed by the
    // curve, so this link must be rewritten; a stale one would lead from the body back into the
    // list.
    EXPECT_EQ(a->m_next, jewel);
    EXPECT_EQ(jewel->m_next, nullptr);
}

TEST(BooleanForming, FewerThanTwoSolidsLeaveTheListAsItWas) {
    struct Case {
        const char* name;
        std::vector<int> surfaceStates;
    };
    // The picked curve and the hidden surface below are appended in each case, the one named
    // "empty list" included. There are therefore always objects to disturb, and before.back() is
    // valid.
    const Case cases[] = {{"one surface and a curve", {kStatePicked}},
                          {"nothing picked", {kStateShown, kStateShown}},
                          {"empty list", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CObjectList list;
        for (int state : c.surfaceStates)
            AppendSurface(list, 0, state, "GOLD.MTL");
        AppendWithState(list, MakeCurve({{0, 0, 0}, {1, 0, 0}}), kStatePicked);
        AppendSurface(list, 3, kStateHidden, "GOLD.MTL");
        const std::vector<CModelObject*> before = ListOrder(list);
        const std::vector<int> states = testing::States(list);
        for (BooleanOperation op : {kUnion, kIntersection})
            EXPECT_EQ(FormBoolean(list, op, nullptr), nullptr);
        EXPECT_EQ(ListOrder(list), before);
        EXPECT_EQ(testing::States(list), states);
        // ListOrder does not look at the tail, so a refused operation that moved it would pass the
        // checks above.
        EXPECT_EQ(list.Tail(), before.back());
    }
}

// The minuend c lies between a and b in the list, so the expected order c, a, b can't come from
// list order alone. In the second round c is also picked already, and collecting the picked solids
// must not add it a second time.
TEST(BooleanForming, SubtractPutsThePickedMinuendFirstAndTakesItOnce) {
    for (bool minuendPickedBefore : {false, true}) {
        SCOPED_TRACE(minuendPickedBefore ? "minuend picked before" : "minuend shown");
        CObjectList list;
        CModelObject* a = AppendSurface(list, 0, kStatePicked, "GOLD.MTL");
        CModelObject* c =
            AppendSurface(list, 4, minuendPickedBefore ? kStatePicked : kStateShown, "GOLD.MTL");
        CModelObject* b = AppendSurface(list, 2, kStatePicked, "GOLD.MTL");
        CBoolean* body = FormBoolean(list, kSubtraction, c);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(Operands(*body), (std::vector<CModelObject*>{c, a, b}));
        // Naming c as the minuend leaves it picked even when it was merely shown before.
        EXPECT_EQ(c->m_state, kStatePicked);
        EXPECT_EQ(ListOrder(list), (std::vector<CModelObject*>{body}));
    }
}

// The minuend alone is one operand, too few for a body. The refusal must also leave c shown,
// although a successful subtraction would have left it picked.
TEST(BooleanForming, SubtractWithNothingPickedBeforeMakesNoBody) {
    CObjectList list;
    CModelObject* c = AppendSurface(list, 4, kStateShown, "GOLD.MTL");
    EXPECT_EQ(FormBoolean(list, kSubtraction, c), nullptr);
    EXPECT_EQ(ListOrder(list), (std::vector<CModelObject*>{c}));
    EXPECT_EQ(c->m_state, kStateShown);
}

// A design nested deeper than the reader accepts would be refused as damaged when opened again,
// so forming one is refused instead.
TEST(BooleanForming, RefusesABodyDeeperThanADesignMayHold) {
    // Wraps a surface in the given number of one-operand unions: depth 0 is the bare surface,
    // depth 2 a union holding a union holding the surface.
    auto makeDeep = [](std::size_t depth) {
        std::unique_ptr<CModelObject> body = std::make_unique<CSurface>();
        for (std::size_t k = 0; k < depth; ++k) {
            std::vector<std::unique_ptr<CModelObject>> operands;
            operands.push_back(std::move(body));
            body = MakeBoolean(kUnion, std::move(operands));
        }
        return body;
    };
    // Forming adds one level around its deepest operand. An operand at the maximum less one gives
    // a body exactly at the maximum, which is accepted; one already at the maximum would exceed
    // it, so the result is null.
    for (std::size_t depth : {kMaxBooleanNesting - 1, kMaxBooleanNesting}) {
        CObjectList list;
        CModelObject* deep = AppendWithState(list, makeDeep(depth), kStatePicked);
        EXPECT_EQ(BooleanNestingDepth(*deep), depth);
        AppendSurface(list, 0, kStatePicked, "GOLD.MTL");
        CBoolean* body = FormBoolean(list, kUnion, nullptr);
        EXPECT_EQ(body != nullptr, depth < kMaxBooleanNesting) << depth;
        if (body) {
            CByteWriter writer;
            WriteDesign(writer, list.First());
            CByteReader reader(writer.Bytes());
            CObjectChain chain;
            EXPECT_EQ(ReadDesign(reader, chain), 1);  // still readable
        }
    }
}

TEST(BooleanForming, FormedBodySurvivesSaveAndReadAndDissolvesToTheSameOperands) {
    CObjectList list;
    CModelObject* a = AppendSurface(list, 0, kStatePicked, "SILVER.MTL");
    std::vector<std::unique_ptr<CModelObject>> inner;
    inner.push_back(std::make_unique<CJewel>());
    inner.push_back(std::make_unique<CBlock>());
    // A state set on an operand inside the inner body, to show at the end that saving, reading and
    // dissolving the outer body leave it alone.
    inner.back()->m_state = kStateHidden;
    CModelObject* nested =
        AppendWithState(list, MakeBoolean(kIntersection, std::move(inner)), kStatePicked);
    CModelObject* mesh = AppendWithState(list, std::make_unique<CPolyMesh>(), kStatePicked);
    // Taken before forming, since the objects read back later are new ones and can be matched to
    // these by content only.
    const std::vector<std::vector<std::uint8_t>> originals = {BodyBytes(*a), BodyBytes(*nested),
                                                              BodyBytes(*mesh)};
    ASSERT_NE(FormBoolean(list, kUnion, nullptr), nullptr);

    // Saved and read back into a fresh list.
    CByteWriter writer;
    WriteDesign(writer, list.First());
    CByteReader reader(writer.Bytes());
    CObjectChain chain;
    ASSERT_EQ(ReadDesign(reader, chain), 1);
    CObjectList reread;
    reread.AppendChain(chain.ReleaseChain());
    auto* body = dynamic_cast<CBoolean*>(reread.First());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->m_operation, kUnion);
    EXPECT_EQ(body->m_materialName, "");

    EXPECT_EQ(DissolvePickedBodies(reread), 1);
    // The body pointer is still good here because dissolving marks the body and empties it but
    // keeps it in the list.
    EXPECT_EQ(body->m_state, kStateDissolved);
    EXPECT_TRUE(body->m_operands.empty());
    std::vector<CModelObject*> order = ListOrder(reread);
    ASSERT_EQ(order.size(), 4u);  // the dissolved body stays for undo
    EXPECT_EQ(order[0], body);
    // The dissolved body holds index 0, so operand k is found at k + 1.
    for (std::size_t k = 0; k < originals.size(); ++k)
        EXPECT_EQ(BodyBytes(*order[k + 1]), originals[k]) << "operand " << k;
    // The inner body came out whole; only the picked outer body was taken apart.
    auto* inner2 = dynamic_cast<CBoolean*>(order[2]);
    ASSERT_NE(inner2, nullptr);
    EXPECT_EQ(inner2->m_operands.size(), 2u);
    EXPECT_EQ(inner2->m_operands[1]->m_state, kStateHidden);

    // Saving purges the dissolved body.
    reread.PurgeObjects(kStateDissolved);
    EXPECT_EQ(ListOrder(reread).size(), 3u);
}

TEST(BooleanDissolving, ChainsTheOperandsOfEveryPickedBodyInListOrder) {
    auto bodyOf = [](std::vector<int> states) {
        std::vector<std::unique_ptr<CModelObject>> operands;
        for (int state : states) {
            operands.push_back(std::make_unique<CSurface>());
            operands.back()->m_state = state;
        }
        return MakeBoolean(kSubtraction, std::move(operands));
    };
    CObjectList list;
    CModelObject* first = AppendWithState(list, bodyOf({0, 1}), kStatePicked);
    CModelObject* shown = AppendWithState(list, bodyOf({1, 1}), kStateShown);
    CModelObject* second = AppendWithState(list, bodyOf({2}), kStatePicked);
    // Collected before the call, because afterwards the bodies no longer hold their operands.
    const std::vector<CModelObject*> firstOps = Operands(static_cast<CBoolean&>(*first));
    const std::vector<CModelObject*> secondOps = Operands(static_cast<CBoolean&>(*second));

    EXPECT_EQ(DissolvePickedBodies(list), 2);
    EXPECT_EQ(ListOrder(list), (std::vector<CModelObject*>{first, shown, second, firstOps[0],
                                                           firstOps[1], secondOps[0]}));
    // Both picked bodies end at -99 and the shown one keeps 0. The released surfaces follow with
    // the states they had inside their bodies, 0, 1 and 2, instead of taking the picked state of
    // the body.
    EXPECT_EQ(testing::States(list), (std::vector<int>{-99, 0, -99, 0, 1, 2}));
    EXPECT_EQ(list.Tail(), secondOps[0]);
    EXPECT_EQ(static_cast<CBoolean&>(*shown).m_operands.size(), 2u);
    EXPECT_EQ(DissolvePickedBodies(list), 0);  // nothing picked is a body now
}

}  // namespace
}  // namespace orvane
