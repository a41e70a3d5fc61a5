// Interval arithmetic along one ray for union, intersection and subtraction, on plain lists.
#include "display/scanline/depth_intervals.h"

#include <cstddef>
#include <utility>

namespace orvane {
namespace {

using Span = std::span<const DepthInterval>;

}  // namespace

// Combines the depth lists of one ray, each pairwise step filling a fresh list through the
// header's templates. CIntervalNode works from the leaves up: a leaf picks its solid's list by
// slot, and an inner node passes its children's lists to CombineIntervals. Operand order matters,
// since the first is the minuend of a subtraction and the running list's crossing wins on equal
// depth.
IntervalList UniteIntervals(const IntervalList& running, const IntervalList& other) {
    IntervalList result;
    UniteIntervalsInto(Span(running), Span(other), result);
    return result;
}

IntervalList IntersectIntervals(const IntervalList& running, const IntervalList& other) {
    IntervalList result;
    IntersectIntervalsInto(Span(running), Span(other), result);
    return result;
}

IntervalList SubtractIntervals(const IntervalList& minuend, const IntervalList& subtrahend) {
    IntervalList result;
    SubtractIntervalsInto(Span(minuend), Span(subtrahend), result);
    return result;
}

IntervalList CombineIntervals(BooleanOperation op, const std::vector<IntervalList>& operands) {
    if (operands.empty())
        return {};
    if (op == kIntersection) {
        IntervalList result = operands.front();
        // Stops at the first empty result, which no further operand could fill again.
        for (std::size_t k = 1; k < operands.size() && !result.empty(); ++k)
            result = IntersectIntervals(result, operands[k]);
        return result;
    }
    // A subtraction unites all but the first list, then cuts once. With 10..2 minus 8..6 and 7..4,
    // the union is 8..4 and the result 10..8 and 4..2. A lone minuend meets an empty union and
    // comes back whole.
    const std::size_t firstUnited = op == kSubtraction ? 1 : 0;
    IntervalList united;
    for (std::size_t k = firstUnited; k < operands.size(); ++k)
        united = UniteIntervals(united, operands[k]);
    return op == kSubtraction ? SubtractIntervals(operands.front(), united) : united;
}

std::unique_ptr<CIntervalNode> CIntervalNode::Leaf(int slot) {
    auto node = std::make_unique<CIntervalNode>();
    node->m_slot = slot;
    return node;
}

std::unique_ptr<CIntervalNode> CIntervalNode::Combine(
    BooleanOperation op, std::vector<std::unique_ptr<CIntervalNode>> children) {
    return CombineOperandNodes(
        op, std::move(children),
        [](BooleanOperation inner, std::vector<std::unique_ptr<CIntervalNode>> nodes) {
            auto node = std::make_unique<CIntervalNode>();
            node->m_operation = inner;
            node->m_children = std::move(nodes);
            return node;
        });
}

IntervalList CIntervalNode::Evaluate(const std::vector<IntervalList>& leaves) const {
    if (m_slot >= 0)
        return static_cast<std::size_t>(m_slot) < leaves.size() ? leaves[m_slot] : IntervalList{};
    // Filled in child order, so the minuend stays at the front for CombineIntervals.
    std::vector<IntervalList> lists;
    lists.reserve(m_children.size());
    for (const auto& child : m_children)
        lists.push_back(child->Evaluate(leaves));
    return CombineIntervals(m_operation, lists);
}

}  // namespace orvane
