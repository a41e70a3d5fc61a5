// Projection mapping: points moved along one direction until they meet a target surface or
// curve, at the highest or lowest meeting point, onto it or keeping their height above it.
#pragma once

#include <span>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

class CModelObject;

enum class ProjMeeting : int { Maximum = 0, Minimum = 1 };
enum class ProjPlacing : int { Superimpose = 0, JustTouch = 1 };
enum class ProjDirection : int { Vertical = 0, Horizontal = 1, InOut = 2, Arbitrary = 3 };

// The settings of the Project Mapping dialog, kept for the run of the program.
struct ProjMapSettings {
    ProjMeeting meeting = ProjMeeting::Maximum;
    ProjPlacing placing = ProjPlacing::Superimpose;
    ProjDirection direction = ProjDirection::Vertical;
    Vec3f arbitrary{0.0f, 1.0f, 0.0f};  // horizontal, vertical, in / out
};

// The world direction of the settings in the view: the view components on the axes best
// aligned with screen horizontal, vertical and depth; (0, 1, 0) when it is nearly zero.
Vec3f ProjectionDirection(const ProjMapSettings& settings, const Matrix4f& view);

// Moves every point that meets the target (a curve or a surface) along the direction; points
// that meet nothing stay. False when nothing could meet (no points, not a curve or surface,
// or a target too small to evaluate).
bool ProjectionMap(std::span<Vec3f* const> points, const CModelObject& target,
                   const ProjMapSettings& settings, const Matrix4f& view);

}  // namespace orvane
