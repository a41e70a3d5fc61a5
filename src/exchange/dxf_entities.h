// The single-record DXF entities the import takes: LINE and 3DLINE become two-point curves,
// CIRCLE an eight-point closed curve, ARC a polygon of one span per 5 degrees, 3DFACE a face
// of its layer's polygon mesh. Each either adds what it makes or counts itself damaged.
#pragma once

#include <vector>

#include "exchange/dxf_groups.h"

namespace orvane {

class CDxfCollector;

void ReadDxfLine(const DxfEntity& entity, CDxfCollector& out);
void ReadDxfCircle(const DxfEntity& entity, CDxfCollector& out);
void ReadDxfArc(const DxfEntity& entity, CDxfCollector& out);
void ReadDxf3dFace(const DxfEntity& entity, CDxfCollector& out);

// The number of straight spans that stand for an arc of sweep degrees: one per 5 degrees, at
// least one.
int DxfArcSpans(double sweepDegrees);

// A point in the OCS plane of a planar entity, kept in double until it becomes a model point.
struct DxfPlanePoint {
    double x = 0.0;
    double y = 0.0;
};

// The n - 1 points strictly between the ends of the arc of n equal spans around centre from
// startAngle through sweep radians (positive counterclockwise), appended to points.
void AppendDxfArcInterior(DxfPlanePoint centre, double radius, double startAngle, double sweep,
                          int n, std::vector<DxfPlanePoint>& points);

}  // namespace orvane
