// PolygonMesh: what a polygon source's tessellation leaves for the scan (projected vertices,
// their attributes, the triangles and flat polygons queued by first line). Once built it is
// only read, so the threads of one pass can share it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

struct FlatPolygon {
    std::int32_t firstEdge = 0;
    std::int32_t edgeCount = 0;
    std::int32_t v0 = 0;  // three vertices that span the polygon's plane on the screen
    std::int32_t v1 = 0;
    std::int32_t v2 = 0;
    std::int32_t sign = 1;
};

struct PolygonEdge {  // x = xTop + (Y - yTop) slope for yTop <= Y < yBottom
    float xTop = 0.0f;
    float yTop = 0.0f;
    float yBottom = 0.0f;
    float slope = 0.0f;
};

// A polygon waiting for its first line: a triangle (index) or a flat polygon (~index).
struct PendingPolygon {
    std::int32_t firstLine = 0;
    std::int32_t lastLine = 0;
    std::int32_t item = 0;
};

struct PolygonMesh {
    std::vector<Vec3f> pixels;      // X, Y in pixels and depth of each vertex
    std::vector<float> attributes;  // the pass's attribute slots of each vertex
    std::vector<std::array<std::int32_t, 3>> triangles;
    std::vector<FlatPolygon> polygons;
    std::vector<PolygonEdge> edges;
    std::vector<PendingPolygon> pending;  // sorted by first line
};

}  // namespace orvane
