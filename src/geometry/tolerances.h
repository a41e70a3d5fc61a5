// The tolerance the kernel compares positions with, named once.
#pragma once

#include <cmath>

#include "geometry/vec3f.h"

namespace orvane {

// Two points that differ by no more than this in every coordinate coincide; a tangent, normal
// or change whose components all stay below it is taken as none.
inline constexpr float kCoincident = 0.0001f;

// True when a and b differ by at most kCoincident in every coordinate.
inline bool Coincident(Vec3f a, Vec3f b) {
    return std::fabs(a.x - b.x) <= kCoincident && std::fabs(a.y - b.y) <= kCoincident &&
           std::fabs(a.z - b.z) <= kCoincident;
}

}  // namespace orvane
