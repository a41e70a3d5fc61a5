// Strokes shared by the wireframe drawing of the object classes: polylines, marker runs,
// evaluated spline polylines and the picked control points.
#pragma once

#include <string>
#include <vector>

#include "geometry/bspline_curve.h"
#include "geometry/vec3f.h"

namespace orvane {

class CDrawDevice;
class CPointSetObject;

// Shading and Rendering draw objects as Mesh does; other codes stay as they are.
int WireframeMode(int mode);

void DrawPolyline(CDrawDevice& device, const Vec3f* points, int count, bool closed);
// One marker per point.
void DrawMarkers(CDrawDevice& device, const Vec3f* points, int count);
// The uniform cubic B-spline through count control points taken every stride Vec3f, as one
// polyline at steps per span (the control polygon when steps <= 0).
void DrawSplinePolyline(CDrawDevice& device, const Vec3f* points, int count, int stride,
                        SplineEnds ends, int steps);
// The points of that polyline (at the largest steps that fit when steps ask for too many).
std::vector<Vec3f> SplinePolyline(const Vec3f* points, int count, int stride, SplineEnds ends,
                                  int steps);
// The curve point at the knot of every control point: (E[k-1] + 4 E[k] + E[k+1]) / 6 over the
// extended points E, or the control point itself when smooth is false or a neighbour is missing.
std::vector<Vec3f> KnotPointsOf(const Vec3f* points, int count, int stride, SplineEnds ends,
                                bool smooth);
// The picked control points (flag 1 in the current bank) as white markers, then back to the
// object colour that was in force.
void DrawPickedControlPoints(CDrawDevice& device, const CPointSetObject& object);

// The labels of a curve's control points taken in runs of points within kCoincident of the run's
// first point on every axis: "i", "i.i+1" or "i..last"; at receives each run's first index.
std::vector<std::string> ControlPointLabels(const std::vector<Vec3f>& points, std::vector<int>* at);

}  // namespace orvane
