// Interval arithmetic along one ray for union, intersection and subtraction.
#include "modelling/depth_intervals.h"

#include <cstddef>
#include <utility>

namespace orvane {

// Both lists must already run nearest first, because a new interval is compared with the last
// result alone. For 10..6 and 8..3, the second enters at 8, before the first ends at 6, so the
// result is the single interval 10..3.
IntervalList UniteIntervals(const IntervalList& running, const IntervalList& other) {
    // Merged by entry depth, nearest first, running's first on a tie; then fused in one sweep.
    IntervalList result;
    result.reserve(running.size() + other.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < running.size() || j < other.size()) {
        const bool takeRunning =
            j == other.size() ||
            (i < running.size() && running[i].entry.depth >= other[j].entry.depth);
        const DepthInterval& next = takeRunning ? running[i++] : other[j++];
        if (!result.empty() && next.entry.depth >= result.back().exit.depth) {
            // An interval lying wholly inside the last one changes nothing, and an equal exit
            // keeps the crossing already there.
            if (next.exit.depth < result.back().exit.depth)
                result.back().exit = next.exit;
        } else {
            result.push_back(next);
        }
    }
    return result;
}

IntervalList IntersectIntervals(const IntervalList& running, const IntervalList& other) {
    IntervalList result;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < running.size() && j < other.size()) {
        const DepthInterval& a = running[i];
        const DepthInterval& b = other[j];
        // The part inside both starts at the farther entry and ends at the nearer exit. For 10..4
        // and 7..2 that is 7..4, with the entry from other and the exit from running.
        const DepthCrossing& entry = b.entry.depth < a.entry.depth ? b.entry : a.entry;
        const DepthCrossing& exit = b.exit.depth > a.exit.depth ? b.exit : a.exit;
        if (entry.depth > exit.depth)
            result.push_back({entry, exit});
        // The interval that ends nearer can meet nothing further on.
        if (a.exit.depth >= b.exit.depth)
            ++i;
        else
            ++j;
    }
    return result;
}

// Each cut trims what is left of the current interval, so the cuts must run nearest first and not
// overlap. Taking 8..6 and 4..3 out of 10..2 leaves 10..8, 6..4 and 3..2.
IntervalList SubtractIntervals(const IntervalList& minuend, const IntervalList& subtrahend) {
    IntervalList result;
    for (const DepthInterval& whole : minuend) {
        DepthInterval piece = whole;
        bool gone = false;
        for (const DepthInterval& cut : subtrahend) {
            if (cut.entry.depth <= piece.exit.depth || cut.exit.depth >= piece.entry.depth)
                continue;  // apart or only touching
            const bool nearCovered = cut.entry.depth >= piece.entry.depth;
            const bool farCovered = cut.exit.depth <= piece.exit.depth;
            if (nearCovered && farCovered) {
                gone = true;
                break;
            }
            if (nearCovered) {
                piece.entry = cut.exit;
            } else if (farCovered) {
                piece.exit = cut.entry;
            } else {
                // The cut lies strictly inside: the nearer part is finished and stored, and the
                // farther part goes on to meet the remaining cuts.
                result.push_back({piece.entry, cut.entry});
                piece.entry = cut.exit;
            }
        }
        if (!gone)
            result.push_back(piece);
    }
    return result;
}

IntervalList CombineIntervals(BooleanOperation op, const std::vector<IntervalList>& operands) {
    if (operands.empty())
        return {};
    if (op == kIntersection) {
        IntervalList result = operands.front();
        for (std::size_t k = 1; k < operands.size() && !result.empty(); ++k)
            result = IntersectIntervals(result, operands[k]);
        return result;
    }
    // The minuend is kept out of the union. Uniting the others first gives SubtractIntervals the
    // ordered, disjoint cuts it relies on; with no others the union is empty and the minuend
    // passes through unchanged.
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
    // This has to be tested before absent children are dropped, or the first subtrahend would
    // slide into the minuend's place.
    if (op == kSubtraction && (children.empty() || !children.front()))
        return nullptr;
    std::vector<std::unique_ptr<CIntervalNode>> present;
    for (auto& child : children)
        if (child)
            present.push_back(std::move(child));
    if (present.empty())
        return nullptr;
    // A lone child already gives the result of a union or subtraction. A one-child intersection
    // keeps its node, which evaluates to the child's list as it is.
    if (present.size() == 1 && op != kIntersection)
        return std::move(present.front());
    auto node = std::make_unique<CIntervalNode>();
    node->m_operation = op;
    if (op == kSubtraction && present.size() > 2) {
        std::vector<std::unique_ptr<CIntervalNode>> rest;
        for (std::size_t k = 1; k < present.size(); ++k)
            rest.push_back(std::move(present[k]));
        node->m_children.push_back(std::move(present.front()));
        // A, B and C become A minus (B united with C). The rest holds at least two present
        // children here, so this inner call yields a node.
        node->m_children.push_back(Combine(kUnion, std::move(rest)));
    } else {
        node->m_children = std::move(present);
    }
    return node;
}

IntervalList CIntervalNode::Evaluate(const std::vector<IntervalList>& leaves) const {
    if (m_slot >= 0)
        return static_cast<std::size_t>(m_slot) < leaves.size() ? leaves[m_slot] : IntervalList{};
    std::vector<IntervalList> lists;
    lists.reserve(m_children.size());
    // A child's empty list is still passed on, so the minuend keeps the first place and an empty
    // operand can empty an intersection.
    for (const auto& child : m_children)
        lists.push_back(child->Evaluate(leaves));
    return CombineIntervals(m_operation, lists);
}

}  // namespace orvane
