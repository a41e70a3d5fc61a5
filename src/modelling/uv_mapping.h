// UV-mapping: points laid onto a target surface or curve, the two coordinates of the view's
// screen plane becoming the target's parameters and the depth an offset along its normal.
#pragma once

#include <span>

#include "geometry/matrix4f.h"
#include "geometry/vec3f.h"

namespace orvane {

class CCurve;
class CSurface;

// The world axes best aligned with a view's screen horizontal, vertical and depth.
struct ViewAxes {
    int h = 0;
    int v = 2;
    int d = 1;
};
ViewAxes ViewAxesOf(const Matrix4f& view);

// Maps the points onto the surface: their H range spreads over the whole U parameter range, V
// over V, and D times the U scale becomes the distance along the normal. False (nothing
// changed) when there are no points or the net is too small to evaluate.
bool UvMapOntoSurface(std::span<Vec3f* const> points, const CSurface& target, const Matrix4f& view);

// Maps the points onto the curve through a ribbon of width 1 swept along it: H runs along the
// curve, D across the ribbon and V along its normal, all at the scale that lays the H range
// over the curve's length. False (nothing changed) when there are no points or the curve gives
// no ribbon.
bool UvMapOntoCurve(std::span<Vec3f* const> points, const CCurve& target, const Matrix4f& view);

}  // namespace orvane
