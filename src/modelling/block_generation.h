// The pieces a block's generated lists are made of: the wall outline and the fillet profile.
#pragma once

#include <array>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

// Radii below this are taken as no radius at all.
inline constexpr float kMinBlockRadius = 0.001f;
// Extending lengths up to this make no side wall.
inline constexpr float kMinBlockLength = 0.001f;

// The quarter round between an end outline (t = 0) and the wall outline (t = 1): blend t and
// depth fraction f of each of the five control rows.
struct FilletRow {
    float t;
    float f;
};
inline constexpr std::array<FilletRow, 5> kFilletProfile = {
    {{0.0f, 0.0f}, {0.25f, 0.0f}, {0.75f, 0.25f}, {1.0f, 0.75f}, {1.0f, 1.0f}}};

// The closed outline points moved by r in the plane of axis1 and axis2, each along the bisector
// of its edges' right-hand normals by r over the cosine of half its turn, so a counter-clockwise
// outline grows for r > 0. A point with an edge of squared length below 1e-8, a near reversal
// or a miter factor below kCoincident stays where it is. The other coordinate is kept.
std::vector<Vec3f> OffsetOutline(const std::vector<Vec3f>& points, int axis1, int axis2, float r);

}  // namespace orvane
