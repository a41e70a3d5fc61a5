// The volume a surface's facets enclose when they close up, which tells a closed surface that
// faces outwards from one that faces inwards.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "geometry/vec3f.h"

namespace orvane {

// The signed volume of the triangles (indices into points) when they form a closed shell: every
// edge, between corners compared after rounding to four decimals as the STL file rounds them,
// run once in each direction; triangles with two such corners in common are skipped. Positive
// when the triangles face outwards, negative when inwards; nullopt for an open shell, one
// whose triangles disagree about their side, or one with a corner that is not finite or too far
// out to round.
std::optional<double> EnclosedVolume(std::span<const Vec3f> points,
                                     std::span<const std::array<int, 3>> triangles);

}  // namespace orvane
