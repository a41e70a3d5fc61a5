// The values the scan-line engine passes around: crossings of one pixel's ray, the planes of
// a polygon while the scan is on it, and the attribute slots of a vertex.
#pragma once

#include <cstdint>

#include "solids/depth_intervals.h"

namespace orvane {

class CPolygonSource;

// Columns of a node that has no span on the current line.
inline constexpr int kNoColumn = 9999;

// Attribute slots of a vertex. Shading keeps the lit colour; Rendering keeps what the
// per-pixel lighting and the pictures need (the normal alone for a material without texture
// or bump picture); the geometry-only pass keeps none.
inline constexpr int kShadingAttributes = 3;  // red, green, blue in 0..1
inline constexpr int kLitAttributes = 3;      // Rendering without pictures: the normal
enum RenderAttribute : int {
    kNormal = 0,  // view-space unit normal, three slots
    kTexU = 3,    // surface parameters in 0..1
    kTexV = 4,
    kPosition = 5,  // model position, three slots
    kTangentU = 8,  // view-space surface tangents, three slots each
    kTangentV = 11,
    kRenderAttributes = 14,
};

// One polygon while the scan is on it: its depth plane and the two barycentric planes that
// interpolate its vertices' attributes at any pixel, all relative to the pixel (x0, y0).
struct ScanFace {
    const CPolygonSource* source = nullptr;
    float x0 = 0.0f;
    float y0 = 0.0f;
    float z0 = 0.0f;  // depth at (x0, y0) and its steps per pixel in X and Y
    float zx = 0.0f;
    float zy = 0.0f;
    float b1 = 0.0f;  // weight of vertex v1: b1 (X - x0) + c1 (Y - y0); likewise v2
    float c1 = 0.0f;
    float b2 = 0.0f;
    float c2 = 0.0f;
    std::int32_t v0 = 0;
    std::int32_t v1 = 0;
    std::int32_t v2 = 0;
    std::int32_t sign = 1;  // orientation on the screen: +1 or -1
    std::int32_t lastLine = 0;
    // Triangles: the top vertex a, the middle b, the long edge a-c and the short edges a-b and
    // b-c as x = top x + (Y - top y) slope. Flat polygons: the range of their edges instead.
    float xa = 0.0f;
    float ya = 0.0f;
    float xb = 0.0f;
    float yb = 0.0f;
    float slopeLong = 0.0f;
    float slopeTop = 0.0f;
    float slopeBottom = 0.0f;
    std::int32_t firstEdge = -1;  // >= 0: a flat polygon's first edge
    std::int32_t edgeCount = 0;

    float DepthAt(float x, float y) const { return z0 + zx * (x - x0) + zy * (y - y0); }
};

// One crossing of a pixel's ray before pairing, chained per pixel column through next (an
// index into the node's pool of the line).
struct ScanCrossing {
    std::int32_t next = -1;
    std::int16_t sign = 1;
    float depth = 0.0f;
    const ScanFace* face = nullptr;
};

// A paired crossing: where the ray meets the surface and the polygon that carries its
// attributes there.
struct ScanHit {
    float depth = 0.0f;
    const ScanFace* face = nullptr;
};

using ScanInterval = BasicInterval<ScanHit>;

}  // namespace orvane
