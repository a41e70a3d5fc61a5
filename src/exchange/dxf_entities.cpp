// LINE, CIRCLE, ARC and 3DFACE records into curves and mesh faces.
#include "exchange/dxf_entities.h"

#include <algorithm>
#include <cmath>

#include "exchange/dxf_collector.h"
#include "exchange/dxf_ocs.h"

namespace orvane {
namespace {

constexpr double kQuarterPi = 0.7853982;
constexpr float kSamePoint = 0.00001f;

bool Same(Vec3f a, Vec3f b) {
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint &&
           std::fabs(a.z - b.z) < kSamePoint;
}

// Plane points at elevation z through ocs into model points; damaged when one leaves float
// range.
std::vector<Vec3f> ToModel(const std::vector<DxfPlanePoint>& plane, double z, const CDxfOcs& ocs,
                           bool& damaged) {
    std::vector<Vec3f> points;
    points.reserve(plane.size());
    for (const DxfPlanePoint p : plane) {
        double w[3];
        ocs.ToWorld(p.x, p.y, z, w);
        points.push_back(ToFloatPoint(w[0], w[1], w[2], damaged));
    }
    return points;
}

}  // namespace

int DxfArcSpans(double sweepDegrees) {
    return std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDegrees) * 0.2)));
}

void AppendDxfArcInterior(DxfPlanePoint centre, double radius, double startAngle, double sweep,
                          int n, std::vector<DxfPlanePoint>& points) {
    for (int i = 1; i < n; ++i) {
        const double a = startAngle + i * sweep / n;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

void ReadDxfLine(const DxfEntity& entity, CDxfCollector& out) {
    CDxfValues values(entity);
    const Vec3f a = values.Point(0);
    const Vec3f b = values.Point(1);
    if (values.Damaged())
        return out.Damaged(entity.type);
    out.AddCurve({a, b}, false, -1);
}

void ReadDxfCircle(const DxfEntity& entity, CDxfCollector& out) {
    CDxfValues values(entity);
    const double cx = values.Number(10), cy = values.Number(20), cz = values.Number(30);
    const double r = values.Number(40);
    const CDxfOcs ocs(values.Extrusion());
    // The B-spline of this octagon passes through radius r at its span joints.
    const double radius = r * 3.0 / (std::cos(kQuarterPi) + 2.0);
    std::vector<DxfPlanePoint> plane;
    for (int k = 0; k < 8; ++k)
        plane.push_back(
            {cx + radius * std::cos(k * kQuarterPi), cy + radius * std::sin(k * kQuarterPi)});
    bool damaged = values.Damaged() || r < 0.0;
    std::vector<Vec3f> points = ToModel(plane, cz, ocs, damaged);
    if (damaged)
        return out.Damaged(entity.type);
    out.AddCurve(std::move(points), true, -1);
}

void ReadDxfArc(const DxfEntity& entity, CDxfCollector& out) {
    CDxfValues values(entity);
    const DxfPlanePoint centre{values.Number(10), values.Number(20)};
    const double cz = values.Number(30);
    const double r = values.Number(40);
    const double start = values.Number(50);
    const double end = values.Number(51);
    const CDxfOcs ocs(values.Extrusion());
    // Arcs run counterclockwise from start to end: one across 0 degrees gets 360 added, and
    // an equal start and end is the whole circle. Far-off angles are brought within one turn
    // so the point count stays small.
    double span = std::fmod(end - start, 360.0);
    if (span <= 0.0)
        span += 360.0;
    const double a0 = std::fmod(start, 360.0) * kDegreesToRadians;
    const double sweep = span * kDegreesToRadians;
    std::vector<DxfPlanePoint> plane{{centre.x + r * std::cos(a0), centre.y + r * std::sin(a0)}};
    AppendDxfArcInterior(centre, r, a0, sweep, DxfArcSpans(span), plane);
    plane.push_back({centre.x + r * std::cos(a0 + sweep), centre.y + r * std::sin(a0 + sweep)});
    bool damaged = values.Damaged() || r < 0.0;
    std::vector<Vec3f> points = ToModel(plane, cz, ocs, damaged);
    if (damaged)
        return out.Damaged(entity.type);
    out.AddCurve(std::move(points), false, 0);
}

void ReadDxf3dFace(const DxfEntity& entity, CDxfCollector& out) {
    CDxfValues values(entity);
    std::vector<Vec3f> corners;
    for (int i = 0; i < 4; ++i)
        corners.push_back(values.Point(i));
    if (values.Damaged())
        return out.Damaged(entity.type);
    // A fourth corner that repeats the third (within the import's tolerance) makes a triangle.
    if (Same(corners[3], corners[2]))
        corners.pop_back();
    out.AddLayerFace(values.Text(8), corners);
}

}  // namespace orvane
