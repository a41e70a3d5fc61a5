// The view commands of the viewport set: pan with linked views, zoom, flip and roll, reset,
// zoom all, the zoom box's result, the mouse's zoom, pan and turn, display modes, snap and grid
// settings.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/grid_settings.h"
#include "display/viewport_set.h"
#include "model/model_object.h"
#include "model/object_cast.h"
#include "model/object_list.h"
#include "model/point_set_object.h"
#include "shell/prompt.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Which orthographic view shares a moved screen axis: [from][0 horizontal, 1 vertical] gives
// the view and its screen axis (0 horizontal, 1 vertical) that move along.
struct LinkedAxis {
    int view;
    int axis;
};
// The 3D view has no row here, so a caller must return before indexing with k3DView.
constexpr LinkedAxis kLinks[3][2] = {
    {{kTopView, 0}, {kRightView, 1}},    // front: X to top's X, Z to right's Z
    {{kTopView, 1}, {kFrontView, 1}},    // right: Y to top's Y, Z to front's Z
    {{kFrontView, 0}, {kRightView, 0}},  // top: X to front's X, Y to right's Y
};

// The translation row acts after the rotation, so axis counts along the screen (0 right, 1 up)
// however the view is turned.
void AddTranslation(CViewport& viewport, int axis, float amount) {
    viewport.m_viewMatrix(3, axis) += amount;
}

// Turns a view by angle (radians) about its screen axis (0 x, 1 y, 2 the viewing direction)
// through the viewport centre: the view matrix becomes (view x R), the inverse (R^T x inverse).
void TurnView(CViewport& view, double angle, int axis) {
    const int i = (axis + 1) % 3;
    const int j = (axis + 2) % 3;
    Matrix4f r;
    r(i, i) = static_cast<float>(std::cos(angle));
    r(j, j) = static_cast<float>(std::cos(angle));
    r(i, j) = static_cast<float>(std::sin(angle));
    r(j, i) = static_cast<float>(-std::sin(angle));
    Matrix4f rt;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b)
            rt(a, b) = r(b, a);
    }
    view.m_viewMatrix = Multiply(view.m_viewMatrix, r);
    view.m_inverseRotation = Multiply(rt, view.m_inverseRotation);
}

}  // namespace

void CViewportSet::RedrawOnly(std::initializer_list<int> changed) {
    for (CViewport& viewport : m_viewports)
        viewport.m_redraw = 0;
    m_redrawFlag = 0;
    // RedrawAll still skips a named viewport that the layout hides, so callers can name the whole
    // orthographic group.
    for (int index : changed)
        At(index).m_redraw = 1;
    RedrawAll();
    SetRedrawFlags(1);
}

// With m_panStep 2 and dx 3, an active view at zoom 2 moves by 3 view units and its linked view at
// zoom 1 by 6, the same number of pixels if their rectangles and view sizes match. The 3D view
// pans alone.
void CViewportSet::PanLinked(int index, int dx, int dy) {
    // Every changed view moves by the step divided by its own zoom.
    const float p = m_panStep;
    CViewport& active = At(index);
    AddTranslation(active, 0, p * static_cast<float>(dx) / active.m_zoom);
    AddTranslation(active, 1, p * static_cast<float>(dy) / active.m_zoom);
    if (index == k3DView)
        return;
    const int amounts[2] = {dx, dy};
    for (int screenAxis = 0; screenAxis < 2; ++screenAxis) {
        if (amounts[screenAxis] == 0)
            continue;
        // A vertical pan of the top view, for instance, moves the right view sideways, since both
        // show Y there.
        const LinkedAxis link = kLinks[index][screenAxis];
        CViewport& linked = At(link.view);
        AddTranslation(linked, link.axis,
                       p * static_cast<float>(amounts[screenAxis]) / linked.m_zoom);
    }
}

void CViewportSet::Pan(int dx, int dy) {
    const int index = m_activeIndex;
    PanLinked(index, dx, dy);
    RedrawViewsOf(index);
}

void CViewportSet::Zoom(int direction) {
    ZoomViewsOf(m_activeIndex, direction > 0 ? m_zoomFactor : 1.0f / m_zoomFactor);
    RedrawViewsOf(m_activeIndex);
}

void CViewportSet::ZoomViewsOf(int index, float factor) {
    if (index == k3DView) {
        At(k3DView).SetZoom(At(k3DView).m_zoom * factor);
        return;
    }
    for (int k : {kFrontView, kRightView, kTopView})
        At(k).SetZoom(At(k).m_zoom * factor);
}

void CViewportSet::RedrawViewsOf(int index) {
    if (index == k3DView)
        RedrawOnly({k3DView});
    else
        RedrawOnly({kFrontView, kRightView, kTopView});
}

void CViewportSet::Rotate(int direction, int axis) {
    if (m_activeIndex != k3DView)
        return;
    TurnView(At(k3DView), direction * static_cast<double>(m_rotationStep), axis);
    RedrawOnly({k3DView});
}

void CViewportSet::ResetView() {
    if (m_activeIndex == k3DView) {
        At(k3DView).Reset();
        RedrawOnly({k3DView});
        return;
    }
    for (int k : {kFrontView, kRightView, kTopView})
        At(k).Reset();
    RedrawOnly({kFrontView, kRightView, kTopView});
}

void CViewportSet::ZoomAll() {
    Vec3f min{1e10f, 1e10f, 1e10f};
    Vec3f max{-1e10f, -1e10f, -1e10f};
    CModelObject* edited = m_editedObject ? m_editedObject() : nullptr;
    if (edited != nullptr && edited->Category() == kCategoryPointSet) {
        for (Vec3f p : ObjectAs<CPointSetObject>(*edited).m_points) {
            for (int a = 0; a < 3; ++a) {
                min[a] = std::min(min[a], p[a]);
                max[a] = std::max(max[a], p[a]);
            }
        }
    }
    for (CModelObject* object = ObjectList().First(); object != nullptr; object = object->m_next) {
        if (object->m_state == kStateShown || object->m_state == kStatePicked) {
            ObjectExtents(*object, min, max, Identity());
        }
    }
    const Vec3f c = (min + max) * 0.5f;
    const float z = ZoomToShow(min, max, m_viewSize);
    const auto centre = [&c](CViewport& viewport) { CentreViewportOn(viewport, c); };
    if (m_activeIndex == k3DView) {
        CViewport& view = At(k3DView);
        view.SetZoom(z);
        centre(view);
        RedrawOnly({k3DView});
        return;
    }
    for (int k : {kFrontView, kRightView, kTopView}) {
        At(k).Reset();
        At(k).SetZoom(z);
        centre(At(k));
    }
    RedrawOnly({kFrontView, kRightView, kTopView});
}

void CViewportSet::ShiftLinked(int index, float dx, float dy) {
    AddTranslation(At(index), 0, dx);
    AddTranslation(At(index), 1, dy);
    if (index == k3DView)
        return;
    const float shift[2] = {dx, dy};
    for (int screenAxis = 0; screenAxis < 2; ++screenAxis) {
        const LinkedAxis link = kLinks[index][screenAxis];
        AddTranslation(At(link.view), link.axis, shift[screenAxis]);
    }
}

void CViewportSet::ZoomBoxTo(int x0, int y0, float k) {
    CViewport& active = Active();
    const float s = active.Scale();
    if (s == 0.0f)
        return;
    const float cx = static_cast<float>(active.m_left) + static_cast<float>(active.m_width) / 2.0f;
    const float cy = static_cast<float>(active.m_top) + static_cast<float>(active.m_height) / 2.0f;
    // Pixels to view units: screen y grows downwards, view y upwards.
    ShiftLinked(m_activeIndex, (cx - static_cast<float>(x0)) / s,
                -(cy - static_cast<float>(y0)) / s);
    ZoomViewsOf(m_activeIndex, k);
    RedrawViewsOf(m_activeIndex);
}

void CViewportSet::ZoomAbout(int index, int x, int y, int steps) {
    CViewport& view = At(index);
    const float s = view.Scale();
    if (steps == 0 || s == 0.0f)
        return;
    // Step by step, so that one step is exactly Zoom In's or Zoom Out's factor.
    float factor = 1.0f;
    for (int n = 0; n < std::abs(steps); ++n)
        factor *= steps > 0 ? m_zoomFactor : 1.0f / m_zoomFactor;
    // The view point under the pixel is (px / s, -py / s) from the centre before and
    // (px / s', -py / s') after, s' = s x factor; the translation makes up the difference.
    const float px = static_cast<float>(x) -
                     (static_cast<float>(view.m_left) + static_cast<float>(view.m_width) / 2.0f);
    const float py = static_cast<float>(y) -
                     (static_cast<float>(view.m_top) + static_cast<float>(view.m_height) / 2.0f);
    const float change = 1.0f / (s * factor) - 1.0f / s;
    ShiftLinked(index, px * change, -py * change);
    ZoomViewsOf(index, factor);
    RedrawViewsOf(index);
}

void CViewportSet::PanByPixels(int index, int dx, int dy) {
    const float s = At(index).Scale();
    if ((dx == 0 && dy == 0) || s == 0.0f)
        return;
    ShiftLinked(index, static_cast<float>(dx) / s, -static_cast<float>(dy) / s);
    RedrawViewsOf(index);
}

void CViewportSet::TurnByPixels(int dx, int dy) {
    CViewport& view = At(k3DView);
    if ((dx == 0 && dy == 0) || view.m_height <= 0)
        return;
    // A drag across the viewport's height turns half a turn; the near side follows the pointer.
    const double perPixel = 3.14159265358979323846 / view.m_height;
    TurnView(view, dx * perPixel, 1);
    TurnView(view, dy * perPixel, 0);
    RedrawOnly({k3DView});
}

void CViewportSet::SetDisplayMode(int mode) {
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    RedrawAll();
}

void CViewportSet::ToggleSnap() {
    if (m_snapFactor >= 1.0) {
        m_snapFactor = 0.1;
        ShowPromptId(kStrFineSnap);
    } else {
        m_snapFactor = 1.0;
        ShowPromptId(kStrCoarseSnap);
    }
}

bool CViewportSet::SetGrid(bool on, float spacing) {
    // The negated test also refuses NaN, and nothing has been stored yet. The lower bound keeps
    // the spacing off zero, since DrawGridAndAxes divides by it.
    if (!(spacing >= 0.01f && spacing <= 100.0f))
        return false;
    m_gridSpacing = spacing;
    m_gridOn = on ? 1 : 0;
    RedrawAll();
    return true;
}

}  // namespace orvane
