// The solid along one scanning ray: lists of depth intervals and how Boolean bodies combine
// their operands' lists. Depth grows towards the viewer, so a list runs nearest first with
// depths falling; every interval is an entry crossing followed by its exit. A crossing keeps the
// attributes of the surface that made it, so a combined result's walls show the operand that
// bounds them there.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "model/boolean_body.h"

namespace orvane {

// An entry and its exit; Crossing has a float member depth (entry.depth >= exit.depth).
template <typename Crossing>
struct BasicInterval {
    Crossing entry;  // the nearer end
    Crossing exit;
};

// The combinations write into out (emptied first; its storage is reused, so a caller that keeps
// out from ray to ray allocates nothing once it has grown). out must not alias the inputs.

// Overlapping or touching intervals fuse into one from the nearer entry to the farther exit; on
// equal depth the crossing of running is kept.
template <typename Interval>
void UniteIntervalsInto(std::span<const Interval> running, std::span<const Interval> other,
                        std::vector<Interval>& out) {
    // Merged by entry depth, nearest first, running's first on a tie; then fused in one sweep.
    out.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < running.size() || j < other.size()) {
        const bool takeRunning =
            j == other.size() ||
            (i < running.size() && running[i].entry.depth >= other[j].entry.depth);
        const Interval& next = takeRunning ? running[i++] : other[j++];
        if (!out.empty() && next.entry.depth >= out.back().exit.depth) {
            if (next.exit.depth < out.back().exit.depth)
                out.back().exit = next.exit;
        } else {
            out.push_back(next);
        }
    }
}

// The parts inside both; each end keeps the crossing of the list that bounds the part there
// (running's on a tie). Parts of no length are dropped.
template <typename Interval>
void IntersectIntervalsInto(std::span<const Interval> running, std::span<const Interval> other,
                            std::vector<Interval>& out) {
    out.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < running.size() && j < other.size()) {
        const Interval& a = running[i];
        const Interval& b = other[j];
        const auto& entry = b.entry.depth < a.entry.depth ? b.entry : a.entry;
        const auto& exit = b.exit.depth > a.exit.depth ? b.exit : a.exit;
        if (entry.depth > exit.depth)
            out.push_back({entry, exit});
        // The interval that ends nearer can meet nothing further on.
        if (a.exit.depth >= b.exit.depth)
            ++i;
        else
            ++j;
    }
}

// The minuend's parts outside the subtrahend. New ends are the subtrahend's crossings, so a cut
// shows the surface of what cut it. A minuend entry level with a subtrahend entry is covered.
template <typename Interval>
void SubtractIntervalsInto(std::span<const Interval> minuend, std::span<const Interval> subtrahend,
                           std::vector<Interval>& out) {
    out.clear();
    for (const Interval& whole : minuend) {
        Interval piece = whole;
        bool gone = false;
        for (const Interval& cut : subtrahend) {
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
                out.push_back({piece.entry, cut.entry});
                piece.entry = cut.exit;
            }
        }
        if (!gone)
            out.push_back(piece);
    }
}

// The shape of a body's combination over its operands' nodes, for any node type: children
// that are null (operands that yield no node) are left out. A subtraction whose minuend yields
// nothing yields nothing; one left with only its minuend is that minuend; three or more
// children become the minuend minus a union of the rest. makeInner(op, children) builds an
// inner node over two or more children (one for an intersection).
template <typename Node, typename MakeInner>
std::unique_ptr<Node> CombineOperandNodes(BooleanOperation op,
                                          std::vector<std::unique_ptr<Node>> children,
                                          MakeInner makeInner) {
    if (op == kSubtraction && (children.empty() || !children.front()))
        return nullptr;
    std::vector<std::unique_ptr<Node>> present;
    for (auto& child : children)
        if (child)
            present.push_back(std::move(child));
    if (present.empty())
        return nullptr;
    if (present.size() == 1 && op != kIntersection)
        return std::move(present.front());
    if (op == kSubtraction && present.size() > 2) {
        std::vector<std::unique_ptr<Node>> rest;
        for (std::size_t k = 1; k < present.size(); ++k)
            rest.push_back(std::move(present[k]));
        std::vector<std::unique_ptr<Node>> pair;
        pair.push_back(std::move(present.front()));
        pair.push_back(makeInner(kUnion, std::move(rest)));
        return makeInner(kSubtraction, std::move(pair));
    }
    return makeInner(op, std::move(present));
}

}  // namespace orvane
