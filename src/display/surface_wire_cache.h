// What a surface's wireframe keeps between frames: the bounds of its evaluation net (for
// skipping it where it is out of view) and its Normal iso-curves and knot normals, each
// rebuilt only when the values it was built from change.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vec3f.h"

namespace orvane {

class CSurface;

// An axis-aligned box in model space; empty when no finite point went in.
struct ModelBox {
    Vec3f min;
    Vec3f max;
    bool empty = true;
    void Add(Vec3f p);
};

// Polylines kept as one run of points and the length of each.
struct PolylineSet {
    std::vector<Vec3f> points;
    std::vector<int> lengths;
    void Clear() {
        points.clear();
        lengths.clear();
    }
    void Add(const std::vector<Vec3f>& line);
};

// The box holding everything any wireframe mode draws of s: its evaluation net (the surface
// lies in the net's convex hull), widened by one unit for the knot normals.
const ModelBox& SurfaceWireBounds(const CSurface& s);
// The Normal iso-curves of s (U-curves through the row knots column by column, then V-curves
// through the column knots row by row), then its knot-normal lines when the flag is set.
const PolylineSet& SurfaceNormalLines(const CSurface& s);

// Every cache entry is checked against a copy of the values it was built from, so edits that
// write the points directly are seen at the next frame. Off, nothing is kept (for tests that
// compare pixels with and without the cache and the culling).
void SetWireframeCaching(bool on);
bool WireframeCaching();
// Called once per full redraw: forgets the entries no frame has used since the one before.
void BeginWireframeFrame();

}  // namespace orvane
