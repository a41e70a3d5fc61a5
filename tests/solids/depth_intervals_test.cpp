// Interval lists along one ray combined by union, intersection and subtraction, and the shape
// of nested bodies' trees. Depth grows towards the viewer, so lists run from high depth to low.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "solids/depth_intervals.h"

namespace orvane {

// A crossing that names the solid that made it, so a result shows which walls bound it.
struct DepthCrossing {
    // Starting, with attributes, at zero lets a crossing be made without braces' values; the tests
    // set both through Solid or Expected.
    float depth = 0.0f;
    std::int32_t attributes = 0;
};
using DepthInterval = BasicInterval<DepthCrossing>;
using IntervalList = std::vector<DepthInterval>;

// The comparison is exact, with no tolerance. That holds here because depths are small whole
// numbers, which float stores without rounding, and every expected end is an end of one of the
// input lists. It sits in orvane rather than the unnamed namespace so that the vector comparison
// finds it through the argument's type.
bool operator==(const DepthCrossing& a, const DepthCrossing& b) {
    return a.depth == b.depth && a.attributes == b.attributes;
}
bool operator==(const DepthInterval& a, const DepthInterval& b) {
    return a.entry == b.entry && a.exit == b.exit;
}
// GoogleTest calls this by argument lookup when an expectation fails, so it must stay in the
// namespace of DepthCrossing. An interval from 10 on solid 1 to 4 on solid 2 prints as [10#1 ..
// 4#2].
void PrintTo(const DepthInterval& i, std::ostream* os) {
    *os << "[" << i.entry.depth << "#" << i.entry.attributes << " .. " << i.exit.depth << "#"
        << i.exit.attributes << "]";
}

namespace {

using ListView = std::span<const DepthInterval>;

// The output is a list of its own because the views look straight into a and b. That also lets a
// caller assign the result back to an argument, as the running union does.
IntervalList Unite(const IntervalList& a, const IntervalList& b) {
    IntervalList out;
    UniteIntervalsInto(ListView(a), ListView(b), out);
    return out;
}

// op over the lists of one ray as a body's node combines its operands: a union of all; an
// intersection of all; the first list less the union of the others.
IntervalList CombineIntervals(BooleanOperation op, const std::vector<IntervalList>& operands) {
    // front() below needs at least one operand.
    if (operands.empty())
        return {};
    IntervalList result;
    if (op == kIntersection) {
        // The running result begins with the first list; begun empty it would stay empty, since
        // nothing intersects an empty list.
        result = operands.front();
        for (std::size_t k = 1; k < operands.size(); ++k) {
            // The views read result while this list fills, so the two cannot be the same vector;
            // it is moved over once the call is done.
            IntervalList next;
            IntersectIntervalsInto(ListView(result), ListView(operands[k]), next);
            result = std::move(next);
        }
        return result;
    }
    IntervalList united;
    // A subtraction starts at operand 1 because operand 0 is the minuend. With a lone operand the
    // loop does not run, united stays empty and the minuend comes back whole.
    for (std::size_t k = op == kSubtraction ? 1 : 0; k < operands.size(); ++k)
        united = Unite(united, operands[k]);
    if (op != kSubtraction)
        return united;
    // Cutters 9..7 and 5..3, united first, take two holes out of a minuend 10..2 in one step and
    // leave 10..9, 7..5 and 3..2.
    SubtractIntervalsInto(ListView(operands.front()), ListView(united), result);
    return result;
}

// A body's tree as CombineOperandNodes shapes it; a leaf names the slot of one solid's list.
struct CIntervalNode {
    // A slot of zero or more is what marks a node as a leaf; its operation and children keep their
    // defaults and are not read.
    static std::unique_ptr<CIntervalNode> Leaf(int slot) {
        auto node = std::make_unique<CIntervalNode>();
        node->m_slot = slot;
        return node;
    }
    static std::unique_ptr<CIntervalNode> Combine(
        BooleanOperation op, std::vector<std::unique_ptr<CIntervalNode>> children) {
        // CombineOperandNodes decides which nodes exist and calls back here to make each one. The
        // result can be null when no operand yields a node, so callers check before using it.
        return CombineOperandNodes(
            op, std::move(children),
            [](BooleanOperation inner, std::vector<std::unique_ptr<CIntervalNode>> nodes) {
                auto node = std::make_unique<CIntervalNode>();
                // The node takes inner, not op: a subtraction of three operands also asks for a
                // union node to hold its cutters.
                node->m_operation = inner;
                node->m_children = std::move(nodes);
                return node;
            });
    }
    IntervalList Evaluate(const std::vector<IntervalList>& leaves) const {
        // Leaves answer with a copy of their slot's list. A slot past the end counts as a ray that
        // misses the solid, not as an error.
        if (m_slot >= 0)
            return static_cast<std::size_t>(m_slot) < leaves.size() ? leaves[m_slot]
                                                                    : IntervalList{};
        // Child lists are gathered in child order, which a subtraction depends on: the first is
        // the minuend.
        std::vector<IntervalList> lists;
        for (const auto& child : m_children)
            lists.push_back(child->Evaluate(leaves));
        return CombineIntervals(m_operation, lists);
    }

    // Minus one marks an inner node, which is evaluated from its operation and children.
    int m_slot = -1;
    BooleanOperation m_operation = kUnion;
    std::vector<std::unique_ptr<CIntervalNode>> m_children;
};

// Intervals of one solid, every crossing carrying that solid's attributes.
IntervalList Solid(int attributes, std::vector<std::pair<float, float>> spans) {
    IntervalList list;
    // Each pair is entry then exit, so the larger depth comes first. Nothing is sorted here; a
    // caller lists the spans from high depth to low.
    for (auto [entry, exit] : spans)
        list.push_back({{entry, attributes}, {exit, attributes}});
    return list;
}

// Both ends of a result flattened to four values, since they may lie on different solids: {10, 1,
// 1, 2} enters at depth 10 on solid 1 and leaves at depth 1 on solid 2.
struct Span {
    float entry;
    int entryAttributes;
    float exit;
    int exitAttributes;
};
IntervalList Expected(std::vector<Span> spans) {
    IntervalList list;
    for (const Span& s : spans)
        list.push_back({{s.entry, s.entryAttributes}, {s.exit, s.exitAttributes}});
    return list;
}

// For a subtraction a is the minuend and b the cutter. An empty expected list means that nothing
// of the ray remains.
struct PairCase {
    const char* name;
    BooleanOperation op;
    IntervalList a;
    IntervalList b;
    IntervalList expected;
};

// The table pins the edge rules. Touching intervals fuse in a union but share nothing in an
// intersection, and at equal depths the crossing of the first operand is kept. A cut leaves the
// cutter's walls: 10..1 on solid 1 less 6..4 on solid 2 gives 10#1..6#2 and 4#2..1#1.
TEST(DepthIntervals, TwoSolidsOnOneRay) {
    const PairCase cases[] = {
        // Union
        {"union overlapping fuse", kUnion, Solid(1, {{10, 4}}), Solid(2, {{6, 1}}),
         Expected({{10, 1, 1, 2}})},
        {"union apart keep depth order", kUnion, Solid(1, {{3, 1}}), Solid(2, {{9, 6}}),
         Expected({{9, 2, 6, 2}, {3, 1, 1, 1}})},
        {"union touching fuse", kUnion, Solid(1, {{10, 5}}), Solid(2, {{5, 2}}),
         Expected({{10, 1, 2, 2}})},
        {"union contained keeps the outer", kUnion, Solid(2, {{6, 5}}), Solid(1, {{10, 1}}),
         Expected({{10, 1, 1, 1}})},
        {"union equal depth keeps running", kUnion, Solid(1, {{8, 2}}), Solid(2, {{8, 2}}),
         Expected({{8, 1, 2, 1}})},
        {"union bridges two intervals", kUnion, Solid(1, {{10, 7}, {4, 1}}), Solid(2, {{8, 3}}),
         Expected({{10, 1, 1, 1}})},
        {"union with empty", kUnion, Solid(1, {{4, 2}}), {}, Expected({{4, 1, 2, 1}})},
        // Intersection
        {"intersect overlap takes inner ends", kIntersection, Solid(1, {{10, 4}}),
         Solid(2, {{6, 1}}), Expected({{6, 2, 4, 1}})},
        {"intersect apart is empty", kIntersection, Solid(1, {{3, 1}}), Solid(2, {{9, 6}}), {}},
        {"intersect touching is empty", kIntersection, Solid(1, {{10, 5}}), Solid(2, {{5, 2}}), {}},
        {"intersect contained is the inner", kIntersection, Solid(1, {{10, 1}}), Solid(2, {{6, 5}}),
         Expected({{6, 2, 5, 2}})},
        {"intersect equal depth keeps running", kIntersection, Solid(1, {{8, 2}}),
         Solid(2, {{8, 2}}), Expected({{8, 1, 2, 1}})},
        {"intersect one against two", kIntersection, Solid(1, {{10, 1}}),
         Solid(2, {{9, 7}, {4, 3}}), Expected({{9, 2, 7, 2}, {4, 2, 3, 2}})},
        {"intersect with empty", kIntersection, Solid(1, {{4, 2}}), {}, {}},
        // Subtraction
        {"subtract covered disappears", kSubtraction, Solid(1, {{6, 5}}), Solid(2, {{10, 1}}), {}},
        {"subtract near end begins at the cut's exit", kSubtraction, Solid(1, {{10, 4}}),
         Solid(2, {{12, 7}}), Expected({{7, 2, 4, 1}})},
        {"subtract far end ends at the cut's entry", kSubtraction, Solid(1, {{10, 4}}),
         Solid(2, {{6, 1}}), Expected({{10, 1, 6, 2}})},
        {"subtract strictly inside splits", kSubtraction, Solid(1, {{10, 1}}), Solid(2, {{6, 4}}),
         Expected({{10, 1, 6, 2}, {4, 2, 1, 1}})},
        {"subtract level entries count as covered", kSubtraction, Solid(1, {{10, 4}}),
         Solid(2, {{10, 6}}), Expected({{6, 2, 4, 1}})},
        {"subtract equal intervals vanish",
         kSubtraction,
         Solid(1, {{8, 2}}),
         Solid(2, {{8, 2}}),
         {}},
        {"subtract touching leaves it", kSubtraction, Solid(1, {{10, 5}}), Solid(2, {{5, 2}}),
         Expected({{10, 1, 5, 1}})},
        {"subtract two holes in one", kSubtraction, Solid(1, {{10, 1}}), Solid(2, {{9, 8}, {5, 3}}),
         Expected({{10, 1, 9, 2}, {8, 2, 5, 2}, {3, 2, 1, 1}})},
        {"subtract nothing keeps the minuend",
         kSubtraction,
         Solid(1, {{4, 2}}),
         {},
         Expected({{4, 1, 2, 1}})},
        {"subtract from nothing", kSubtraction, {}, Solid(2, {{4, 2}}), {}},
    };
    for (const PairCase& c : cases) {
        // All cases share one expectation, so the name is what tells which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CombineIntervals(c.op, {c.a, c.b}), c.expected);
    }
}

TEST(DepthIntervals, ManySolidsOnOneRay) {
    const IntervalList a = Solid(1, {{10, 2}});
    const IntervalList b = Solid(2, {{9, 7}});
    const IntervalList c = Solid(3, {{5, 3}, {1, 0}});
    // The minuend less the union of the rest: two holes, each walled by its own cutter.
    EXPECT_EQ(CombineIntervals(kSubtraction, {a, b, c}),
              Expected({{10, 1, 9, 2}, {7, 2, 5, 3}, {3, 3, 2, 1}}));
    // The 10..2 interval swallows 5..3 and 9..7, while 1..0 stays apart because a gap lies between
    // depths 2 and 1. Starting with c shows that the order of operands does not upset the depth
    // order.
    EXPECT_EQ(CombineIntervals(kUnion, {c, a, b}), Expected({{10, 1, 2, 1}, {1, 3, 0, 3}}));
    // The first two lists leave 8..2; of solid 3 just 5..3 lies within it, so both walls are its
    // own.
    EXPECT_EQ(CombineIntervals(kIntersection, {a, Solid(2, {{8, 1}}), c}),
              Expected({{5, 3, 3, 3}}));
    EXPECT_EQ(CombineIntervals(kIntersection, {a, {}, c}), IntervalList{});
    EXPECT_EQ(CombineIntervals(kUnion, {}), IntervalList{});
    EXPECT_EQ(CombineIntervals(kSubtraction, {a}), a);
}

// The vector is filled by moves because a braced list would have to copy its unique_ptr elements.
std::vector<std::unique_ptr<CIntervalNode>> Nodes(std::unique_ptr<CIntervalNode> first,
                                                  std::unique_ptr<CIntervalNode> second,
                                                  std::unique_ptr<CIntervalNode> third = nullptr) {
    std::vector<std::unique_ptr<CIntervalNode>> nodes;
    nodes.push_back(std::move(first));
    nodes.push_back(std::move(second));
    // The third entry is pushed even when null, so a call with two nodes also hands over a missing
    // operand.
    nodes.push_back(std::move(third));
    return nodes;
}

TEST(IntervalTree, NestedBodiesCombineInsideOut) {
    // (slot 0 minus (slot 1 intersected with slot 2)), with a missing operand left out.
    auto inner = CIntervalNode::Combine(
        kIntersection, Nodes(CIntervalNode::Leaf(1), nullptr, CIntervalNode::Leaf(2)));
    auto body =
        CIntervalNode::Combine(kSubtraction, Nodes(CIntervalNode::Leaf(0), std::move(inner)));
    ASSERT_NE(body, nullptr);
    // Solids 2 and 3 share 6..4, entered on solid 3 and left on solid 2. Cutting that from 10..1
    // leaves 10#1..6#3 and 4#2..1#1.
    const std::vector<IntervalList> leaves = {Solid(1, {{10, 1}}), Solid(2, {{8, 4}}),
                                              Solid(3, {{6, 2}})};
    EXPECT_EQ(body->Evaluate(leaves), Expected({{10, 1, 6, 3}, {4, 2, 1, 1}}));
    // A ray the intersection's second solid does not reach leaves the minuend whole.
    EXPECT_EQ(body->Evaluate({Solid(1, {{10, 1}}), Solid(2, {{8, 4}}), {}}), Solid(1, {{10, 1}}));
}

TEST(IntervalTree, OperandsWithoutNodes) {
    // None yields a node: the body yields nothing.
    EXPECT_EQ(CIntervalNode::Combine(kUnion, Nodes(nullptr, nullptr)), nullptr);
    // A subtraction whose minuend yields nothing yields nothing.
    EXPECT_EQ(CIntervalNode::Combine(kSubtraction, Nodes(nullptr, CIntervalNode::Leaf(1))),
              nullptr);
    // Only the minuend left: its own intervals.
    auto onlyMinuend = CIntervalNode::Combine(kSubtraction, Nodes(CIntervalNode::Leaf(0), nullptr));
    ASSERT_NE(onlyMinuend, nullptr);
    EXPECT_EQ(onlyMinuend->Evaluate({Solid(1, {{4, 2}})}), Solid(1, {{4, 2}}));
    // Three subtraction operands become the minuend less a union of the other two.
    auto three = CIntervalNode::Combine(
        kSubtraction,
        Nodes(CIntervalNode::Leaf(0), CIntervalNode::Leaf(1), CIntervalNode::Leaf(2)));
    ASSERT_NE(three, nullptr);
    // The size is asserted, not just expected, because the next lines index child 1.
    ASSERT_EQ(three->m_children.size(), 2u);
    EXPECT_EQ(three->m_children[1]->m_operation, kUnion);
    EXPECT_EQ(three->m_children[1]->m_children.size(), 2u);
}

}  // namespace
}  // namespace orvane
