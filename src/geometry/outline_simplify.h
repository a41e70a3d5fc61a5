// The clean-up of a sampled outline: fewer points within a tolerance, then the sharp corners
// that the sampling cut off given back.
#pragma once

#include "geometry/slice_outline.h"

namespace orvane {

// The tolerance slicing and bitmap import simplify with, in grid units.
inline constexpr float kOutlineTolerance = 0.01f;

// Drops points that lie within 0.00001 of their successor in both x and y, then every point
// that a straight run from an earlier kept point passes within tolerance of (a cone of admissible
// directions narrowed point by point). The first point is always kept.
void SimplifyOutline(SliceOutline& outline, float tolerance);

// Replaces each short edge (under 16 along x and 2 along y) between two long ones by the
// meeting point of the long ones when that point is near, or drops it when it merely continues
// the edge before it. One walk round the ring.
void RestoreCorners(SliceOutline& outline);

}  // namespace orvane
