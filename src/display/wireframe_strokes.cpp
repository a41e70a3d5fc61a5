// Strokes shared by the wireframe drawing of the object classes.
#include "display/wireframe_strokes.h"

#include "display/draw_device.h"
#include "display/state_color.h"
#include "display/viewport_set.h"
#include "geometry/bspline_surface.h"
#include "model/point_set_object.h"

namespace orvane {

int WireframeMode(int mode) {
    return mode >= 100 ? kMeshMode : mode;
}

void DrawPolyline(CDrawDevice& device, const Vec3f* points, int count, bool closed) {
    // An empty run returns before BeginPrimitive, so the device never gets a polyline without
    // vertices.
    if (count <= 0)
        return;
    device.BeginPrimitive(closed ? kClosedPolyline : kPolyline);
    device.Vertices(points, count);
    device.EndPrimitive();
}

void DrawMarkers(CDrawDevice& device, const Vec3f* points, int count) {
    device.BeginPrimitive(kPoints);
    device.Vertices(points, count);
    device.EndPrimitive();
}

std::vector<Vec3f> SplinePolyline(const Vec3f* points, int count, int stride, SplineEnds ends,
                                  int steps) {
    const std::vector<Vec3f> eval = BuildCurveEvalPoints(points, count, stride, ends);
    const int m = static_cast<int>(eval.size());
    // The steps are fitted to m, the length of the extended run, not to count, because the
    // extended points are what EvaluateCurve works through.
    return EvaluateCurve(eval.data(), m, FitCurveSteps(m, steps));
}

void DrawSplinePolyline(CDrawDevice& device, const Vec3f* points, int count, int stride,
                        SplineEnds ends, int steps) {
    const std::vector<Vec3f> line = SplinePolyline(points, count, stride, ends, steps);
    // Passed as open even when ends.closed is set, so the join of a closed curve has to come from
    // the evaluated points themselves.
    DrawPolyline(device, line.data(), static_cast<int>(line.size()), false);
}

std::vector<Vec3f> KnotPointsOf(const Vec3f* points, int count, int stride, SplineEnds ends,
                                bool smooth) {
    std::vector<Vec3f> knots(static_cast<size_t>(count));
    // Start from the control points, so each entry the smoothing loop skips already holds its
    // fallback. With stride 4, k = 2 reads points[8].
    for (int k = 0; k < count; ++k)
        knots[static_cast<size_t>(k)] = points[k * stride];
    if (!smooth || count < 2)
        return knots;
    const std::vector<Vec3f> eval = BuildCurveEvalPoints(points, count, stride, ends);
    // Control point k sits at E[k + offset]: closed curves and pinned starts lead by one point.
    const int offset = ends.closed || !ends.startFree ? 1 : 0;
    const int m = static_cast<int>(eval.size());
    for (int k = 0; k < count; ++k) {
        const int e = k + offset;
        // With offset 0, k = 0 would need E[-1], so the first point stays at its control point;
        // with offset 1 it uses E[0], E[1] and E[2].
        if (e - 1 < 0 || e + 1 >= m)
            continue;
        knots[static_cast<size_t>(k)] =
            KnotPoint(eval[static_cast<size_t>(e - 1)], eval[static_cast<size_t>(e)],
                      eval[static_cast<size_t>(e + 1)]);
    }
    return knots;
}

void DrawPickedControlPoints(CDrawDevice& device, const CPointSetObject& object) {
    // Read before white is set, since StateColor replaces the colour that has to come back.
    const int previous = LastStateColor();
    StateColor(device, kWhiteColor);
    const std::vector<std::int32_t>& flags = object.Flags();
    device.BeginPrimitive(kPoints);
    // Bounded by both lengths: a point without a flag entry gets no marker.
    for (size_t i = 0; i < object.m_points.size() && i < flags.size(); ++i) {
        if (flags[i] == 1)
            device.Vertex(object.m_points[i]);
    }
    device.EndPrimitive();
    if (previous != kWhiteColor)
        StateColor(device, previous);
}

}  // namespace orvane
