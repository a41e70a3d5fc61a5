// The solid along one scanning ray: lists of depth intervals and how Boolean bodies combine
// their operands' lists. Depth grows towards the viewer, so a list runs nearest first with
// depths falling; every interval is an entry crossing followed by its exit. A crossing keeps the
// attributes of the surface that made it, so a combined result's walls show the operand that
// bounds them there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/boolean_body.h"

namespace orvane {

struct DepthCrossing {
    float depth = 0.0f;
    // Which surface made the crossing (its polygon's attributes, as the caller numbers them).
    std::int32_t attributes = 0;
};

struct DepthInterval {
    DepthCrossing entry;  // the nearer end: entry.depth >= exit.depth
    DepthCrossing exit;
};

using IntervalList = std::vector<DepthInterval>;

// Overlapping or touching intervals fuse into one from the nearer entry to the farther exit; on
// equal depth the crossing of running is kept.
IntervalList UniteIntervals(const IntervalList& running, const IntervalList& other);
// The parts inside both; each end keeps the crossing of the list that bounds the part there
// (running's on a tie). Parts of no length are dropped.
IntervalList IntersectIntervals(const IntervalList& running, const IntervalList& other);
// The minuend's parts outside the subtrahend. New ends are the subtrahend's crossings, so a cut
// shows the surface of what cut it. A minuend entry level with a subtrahend entry is covered.
IntervalList SubtractIntervals(const IntervalList& minuend, const IntervalList& subtrahend);

// op over the operands' lists of one ray, in order: a union of all; an intersection of all (any
// empty list empties it); for a subtraction the first list minus the union of the others.
IntervalList CombineIntervals(BooleanOperation op, const std::vector<IntervalList>& operands);

// The combination a body stands for, with nested bodies as inner nodes. A leaf names the slot of
// one solid's list for the ray; operands that yield no node are left out when the tree is built.
struct CIntervalNode {
    static std::unique_ptr<CIntervalNode> Leaf(int slot);
    // A node for op over the children that exist, or nothing when none does. A subtraction
    // whose minuend yields nothing yields nothing; one left with only its minuend is that
    // minuend; three or more children become the minuend minus a union of the rest.
    static std::unique_ptr<CIntervalNode> Combine(
        BooleanOperation op, std::vector<std::unique_ptr<CIntervalNode>> children);

    // The node's intervals on one ray; leaves[slot] holds each solid's list there (a slot out of
    // range yields none).
    IntervalList Evaluate(const std::vector<IntervalList>& leaves) const;

    int m_slot = -1;  // a leaf's slot; -1 for an inner node
    BooleanOperation m_operation = kUnion;
    std::vector<std::unique_ptr<CIntervalNode>> m_children;
};

}  // namespace orvane
