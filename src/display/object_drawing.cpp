// Wireframe drawing of meshes, blocks, Boolean bodies, jewels, T-lines and lights.
#include <cmath>

#include "display/draw_device.h"
#include "display/interrupt.h"
#include "display/viewport.h"
#include "display/viewport_set.h"
#include "display/wireframe_strokes.h"
#include "model/block.h"
#include "model/boolean_body.h"
#include "model/curve.h"
#include "model/gem_library.h"
#include "model/jewel.h"
#include "model/jewel_nesting.h"
#include "model/light.h"
#include "model/poly_mesh.h"
#include "model/surface.h"
#include "model/tline.h"

namespace orvane {

// Turns each kind of object into line primitives on the device, under the matrix on top of its
// stack; a class without an override of its own draws nothing. Meshes and lights feed vertices
// straight in, while blocks, Boolean bodies and jewels pass the call on to what they hold. Code
// that multiplies in a placement or frame pushes first and pops afterwards, so the caller's matrix
// is back on return. While the device is picking, the same calls record hits instead of drawing.
void CModelObject::DrawWireframe(CDrawDevice& /*device*/, int /*mode*/) {}

void CPolyMesh::DrawWireframe(CDrawDevice& device, int mode) {
    mode = WireframeMode(mode);
    ForEachFace([&](int face, std::span<const std::int32_t> indices) {
        // Quick mode draws just the first edge of faces 0, 2, 4 and so on, and returns before the
        // interrupt test below.
        if (mode == kQuickMode) {
            if (face % 2 == 0 && indices.size() >= 2 && FaceIsValid(indices)) {
                const Vec3f edge[2] = {m_points[static_cast<size_t>(indices[0])],
                                       m_points[static_cast<size_t>(indices[1])]};
                DrawPolyline(device, edge, 2, false);
            }
            return true;
        }
        // The flag stays set until ClearInterrupt, so after an interrupt no later face of this
        // mesh is drawn.
        if (InterruptRequested())
            return false;
        // Faces from damaged files that name a missing or broken point are left out.
        if (!FaceIsValid(indices))
            return true;
        device.BeginPrimitive(kClosedPolyline);
        for (std::int32_t index : indices)
            device.Vertex(m_points[static_cast<size_t>(index)]);
        device.EndPrimitive();
        return true;
    });
}

void CBlock::DrawWireframe(CDrawDevice& device, int mode) {
    // The generated lists are shown as quick wireframes in Normal and while edited.
    mode = WireframeMode(mode);
    const int listMode = mode <= 0 ? kQuickMode : mode;
    device.PushMatrix();
    device.MultMatrix(m_placement.current);
    for (const auto& curve : m_generatedCurves)
        curve->DrawWireframe(device, listMode);
    for (const auto& surface : m_generatedSurfaces)
        surface->DrawWireframe(device, listMode);
    device.PopMatrix();
}

// Shows the operands whole, under the caller's matrix and with the mode unchanged; no combined
// shape is worked out here.
void CBoolean::DrawWireframe(CDrawDevice& device, int mode) {
    for (const auto& operand : m_operands)
        operand->DrawWireframe(device, mode);
}

void CJewel::DrawWireframe(CDrawDevice& device, int mode) {
    // JewelDepth counts the jewels already being drawn around this one. A null gem returns before
    // the push, so stack and count stay balanced.
    const CModelObject* gem = NestedGem(*this, &GemLibrary(), device.JewelDepth());
    if (gem == nullptr)
        return;
    device.PushMatrix();
    device.MultMatrix(m_placement.current);
    ++device.JewelDepth();
    // Drawing reads the gem shape only; the library hands it out as const.
    const_cast<CModelObject*>(gem)->DrawWireframe(device, mode);
    --device.JewelDepth();
    device.PopMatrix();
}

void CTLine::DrawWireframe(CDrawDevice& device, int /*mode*/) {
    const CViewport* viewport = device.Viewport();
    if (viewport == nullptr || viewport->m_kind == k3DView)
        return;
    const int k = m_axis;
    const int hAxis = HorizontalAxis(viewport->m_kind);
    const int vAxis = VerticalAxis(viewport->m_kind);
    // Past this test k is one of the view's two axes, so it is also a valid index for the points
    // below.
    if (k != hAxis && k != vAxis)
        return;  // the plane faces this view
    const VisibleArea area = VisibleAreaOf(*viewport);
    Vec3f a;
    Vec3f b;
    // Points are row vectors, so row 3 of the frame holds its position. The line keeps that
    // coordinate and spans the visible area along the other axis: with cv = 10 and hh = 40 a
    // vertical line runs from -30 to 50.
    a[k] = m_objectFrame.current(3, k);
    b[k] = a[k];
    if (k == hAxis) {
        a[vAxis] = area.cv - area.hh;
        b[vAxis] = area.cv + area.hh;
    } else {
        a[hAxis] = area.ch - area.hw;
        b[hAxis] = area.ch + area.hw;
    }
    const Vec3f line[2] = {a, b};
    DrawPolyline(device, line, 2, false);
}

// Draws three unit circles, in the xy, yz and xz planes of the light's frame. The step is a full
// turn divided by 32, so point 8 lies at a quarter turn; the closed polyline joins point 31 back
// to point 0.
void CLight::DrawWireframe(CDrawDevice& device, int /*mode*/) {
    constexpr int kCirclePoints = 32;
    constexpr double kAngleStep = 0.19634954084936207;
    device.PushMatrix();
    device.MultMatrix(m_objectFrame.current);
    for (int circle = 0; circle < 3; ++circle) {
        device.BeginPrimitive(kClosedPolyline);
        for (int i = 0; i < kCirclePoints; ++i) {
            const float c = static_cast<float>(std::cos(i * kAngleStep));
            const float s = static_cast<float>(std::sin(i * kAngleStep));
            const Vec3f p = circle == 0   ? Vec3f{c, s, 0}
                            : circle == 1 ? Vec3f{0, c, s}
                                          : Vec3f{c, 0, s};
            device.Vertex(p);
        }
        device.EndPrimitive();
    }
    device.PopMatrix();
}

}  // namespace orvane
