// The view test of the object pass: the model box of a point set projected through the
// device's matrices against its clip rectangle.
#include "display/wireframe_cull.h"

#include <algorithm>
#include <cmath>

#include "display/draw_device.h"
#include "display/surface_wire_cache.h"
#include "display/viewport_set.h"
#include "display/wireframe_strokes.h"
#include "model/curve.h"
#include "model/object_cast.h"
#include "model/poly_mesh.h"
#include "model/surface.h"

namespace orvane {
namespace {

// Pixels a stroke may reach beyond its points: markers span 2 pixels each way after rounding.
constexpr float kMarkerMargin = 4.0f;
// Curve labels start at their point and run right and up; 22 glyphs of 9 pixels hold the
// longest ("2147483647..2147483647").
constexpr float kLabelMargin = 22 * 9 + kMarkerMargin;

// A curve lies in the hull of its evaluation points: the control points and the phantom
// points 2 P0 - P1 and 2 Pn-1 - Pn-2 of pinned ends.
ModelBox CurveBox(const CCurve& curve) {
    ModelBox box;
    const std::vector<Vec3f>& p = curve.m_points;
    for (const Vec3f q : p)
        box.Add(q);
    if (p.size() >= 2) {
        box.Add(p[0] * 2.0f - p[1]);
        box.Add(p[p.size() - 1] * 2.0f - p[p.size() - 2]);
    }
    return box;
}

ModelBox MeshBox(const CPolyMesh& mesh) {
    ModelBox box;
    for (const Vec3f q : mesh.m_points)
        box.Add(q);
    return box;
}

// True when the box, projected, misses the clip rectangle by more than margin pixels.
bool BoxOutOfView(CDrawDevice& device, const ModelBox& box, float margin) {
    if (box.empty)
        return true;  // no finite point: nothing can be drawn
    const Matrix4f& m = device.CombinedMatrix();
    float x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3f p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                      corner & 4 ? box.max.z : box.min.z};
        float out[4];
        for (int c = 0; c < 4; ++c)
            out[c] = p.x * m(0, c) + p.y * m(1, c) + p.z * m(2, c) + m(3, c);
        // Points at or behind the eye plane are projected undivided or mirrored: keep the
        // object rather than reason about them.
        if (!(out[3] > 0.0f) || !std::isfinite(out[3]))
            return false;
        const float x = out[3] == 1.0f ? out[0] : out[0] / out[3];
        const float y = out[3] == 1.0f ? out[1] : out[1] / out[3];
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    const ClipRect& clip = device.Clip();
    return x1 + margin < static_cast<float>(clip.x0) || x0 - margin > static_cast<float>(clip.x1) ||
           y1 + margin < static_cast<float>(clip.y0) || y0 - margin > static_cast<float>(clip.y1);
}

}  // namespace

bool OutOfView(CDrawDevice& device, const CModelObject& object, int mode) {
    if (!WireframeCaching())
        return false;
    mode = WireframeMode(mode);
    switch (object.TypeTag()) {
        case kTypeSurface:
            return BoxOutOfView(device, SurfaceWireBounds(ObjectAs<CSurface>(object)),
                                kMarkerMargin);
        case kTypeCurve: {
            const bool labelled = mode != kQuickMode && mode != kMeshMode;
            return BoxOutOfView(device, CurveBox(ObjectAs<CCurve>(object)),
                                labelled ? kLabelMargin : kMarkerMargin);
        }
        case kTypePolyMesh:
            return BoxOutOfView(device, MeshBox(ObjectAs<CPolyMesh>(object)), kMarkerMargin);
        default:
            return false;
    }
}

}  // namespace orvane
