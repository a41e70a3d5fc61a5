// The Curve menu's edits of control points and flags: Close, Open, Reverse, Divide and
// showing or hiding CVs, on one curve or on every picked curve of a list.
#pragma once

#include <functional>
#include <vector>

#include "geometry/bspline_curve.h"
#include "model/curve.h"
#include "model/object_list.h"

namespace orvane {

// The control points of the same curve with parts times as many spans: count points taken
// every stride Vec3f from points (with their ends) are extended, refined by DivideCurvePoints
// and the extension is dropped again (closed: the first and the last two; open: the first
// unless the start is free, the last unless the end is free). Empty when the points are too
// few to evaluate (fewer than two, or two with both ends free) or parts <= 0.
std::vector<Vec3f> RefineControlPoints(const Vec3f* points, int count, int stride, SplineEnds ends,
                                       int parts);

// Puts the point set's points, base points and both pick-flag banks in a new order: entry i
// becomes old entry order[i]. order must be a permutation of 0 .. PointCount() - 1.
void ReorderPoints(CPointSetObject& object, const std::vector<int>& order);

// The curve's points in reverse order with the start-free and end-free flags exchanged.
void ReverseCurve(CCurve& curve);

// The control points of curve divided into parts times as many spans (RefineControlPoints with
// the curve's own ends). Empty when the curve cannot be refined (fewer than two points, or
// two with both ends free) or parts <= 0.
std::vector<Vec3f> DividedCurvePoints(const CCurve& curve, int parts);

// Calls edit on every picked curve (state 1) in list order; returns how many there were.
int ForEachPickedCurve(CObjectList& list, const std::function<void(CCurve&)>& edit);

// Divide of the Curve menu: one PushDeleteLevels, then every picked curve that can be refined
// is replaced by a divided copy appended picked (CopyObject) and itself deleted at level -1,
// so one Undelete brings the originals back. Curves that cannot be refined stay as they are.
// With nothing divided the push is taken back. Returns how many curves were divided.
int DividePickedCurves(CObjectList& list, int parts);

}  // namespace orvane
