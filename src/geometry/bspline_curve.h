// Uniform cubic B-spline curves given by control points alone: end extension and wrapping,
// forward-differenced evaluation, uniform knot refinement, polyline resampling.
#pragma once

#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

// How one direction of a curve or surface ends: each flag is 0 or 1 as stored in the model.
// A pinned end (free flag 0) gets a phantom point so the curve passes through the end point.
struct SplineEnds {
    int startFree = 0;
    int endFree = 0;
    int closed = 0;
};

// The evaluation points of count control points taken every stride Vec3f from points
// (stride 1 for a curve, the row length to walk a surface column). Closed: P[n-1], P[0..n-1],
// P[0], P[1]. Open: phantom 2P[0] - P[1] unless start free, P[0..n-1], phantom
// 2P[n-1] - P[n-2] unless end free. Empty when count <= 1.
std::vector<Vec3f> BuildCurveEvalPoints(const Vec3f* points, int count, int stride,
                                        SplineEnds ends);

// Writes the s + 1 points of the span E0..E3 with the table cached in CurveSteps (s = its
// count, or 1 when it holds 0). out must hold s + 1 points.
void EvaluateSpan(Vec3f e0, Vec3f e1, Vec3f e2, Vec3f e3, Vec3f* out);

// The polyline of the curve with m evaluation points at steps per span (brings CurveSteps up
// to steps first): s*(m - 3) + 1 points, s = steps or 1 when steps <= 0. Empty when m < 4.
// Steps <= 0 gives the control polygon without the phantom points.
std::vector<Vec3f> EvaluateCurve(const Vec3f* evalPoints, int m, int steps);

// Uniform knot refinement: the parts*(m - 3) + 3 control points of the same curve with parts
// times as many spans, extension points included (the caller drops them). Empty when m < 4 or
// parts <= 0.
std::vector<Vec3f> DivideCurvePoints(const Vec3f* evalPoints, int m, int parts);

// Writes outCount points spread evenly by arc length along the polyline points[0..count-1]:
// the first point, outCount - 2 interior points, the last point. With outCount 1 only the first
// point is written; nothing is written when count or outCount is 0 or less.
void ResamplePolyline(const Vec3f* points, int count, Vec3f* out, int outCount);

// The curve point at the knot of control point p: (prev + 4 p + next) x 0.16666667.
Vec3f KnotPoint(Vec3f prev, Vec3f p, Vec3f next);

}  // namespace orvane
