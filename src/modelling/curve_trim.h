// Trims from curves: a closed curve projected along a view onto a surface, as a trim loop in
// the grid units the design file stores, with the side to keep chosen.
#pragma once

#include "geometry/matrix4f.h"
#include "model/curve.h"
#include "model/surface.h"

namespace orvane {

// Which part of the surface the loop keeps: the part the curve encloses, or the rest (an
// opening where the curve lies).
enum class TrimKeep { kInside = 0, kOutside = 1 };

enum class CurveTrimProblem {
    kNone,
    kCurveNotClosed,  // an open curve bounds nothing
    kGridTooLarge,    // the surface's stored steps give more than kMaxGridPoints
    kMissesSurface,   // no point of the curve lies over the surface in this view
    kLeavesSurface,   // some do, some do not
    kCrossesSeam,     // the loop would jump across the seam of a closed direction
    kBoundsNothing,   // the projected loop encloses no area
};

struct CurveTrim {
    CurveTrimProblem problem = CurveTrimProblem::kNone;
    TrimLoop loop;  // closed, in cells of the surface's stored steps; empty unless kNone
};

// Every point of the curve's polyline (at its own steps) is carried along the view's depth
// (view: model to view coordinates, depth growing towards the viewer; a perspective term is
// applied) onto the surface's grid at its stored steps, the two triangles of each cell as the
// Mesh view and the facet writers place them; where the surface lies over itself, the layer
// nearest the viewer. The loop runs counter-clockwise in (u, v) to keep the inside, clockwise
// to keep the outside. Nothing is changed; the caller stores the loop.
CurveTrim ProjectCurveTrim(const CCurve& curve, const CSurface& surface, const Matrix4f& view,
                           TrimKeep keep);

}  // namespace orvane
