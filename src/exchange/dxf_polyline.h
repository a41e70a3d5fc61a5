// Polylines of a DXF file: POLYLINE with its VERTEX records (2D with bulges, elevation and
// extrusion; 3D; polyface and polygon meshes) and LWPOLYLINE.
#pragma once

#include <vector>

#include "exchange/dxf_groups.h"

namespace orvane {

class CDxfCollector;

// A POLYLINE header and the VERTEX records that followed it: a curve, or a polygon mesh for
// the polyface (flag 64) and polygon mesh (flag 16) kinds. A closed flag or a last vertex
// repeating the first closes the curve; bulges become arcs of one span per 5 degrees.
void ReadDxfPolyline(const DxfEntity& header, const std::vector<DxfEntity>& vertices,
                     CDxfCollector& out);
// An LWPOLYLINE: its vertices (10, 20, bulge 42) in its OCS plane at elevation 38.
void ReadDxfLwPolyline(const DxfEntity& entity, CDxfCollector& out);

}  // namespace orvane
