// The repaint of the viewports: background, grid and axes, view label, objects, the mode's
// overlay; single-object redraws and the progress box.
#include <cmath>
#include <string>
#include <vector>

#include "display/depth_buffer.h"
#include "display/draw_device.h"
#include "display/interrupt.h"
#include "display/render_viewport.h"
#include "display/state_color.h"
#include "display/surface_wire_cache.h"
#include "display/viewport_set.h"
#include "display/wireframe_cull.h"
#include "model/model_object.h"
#include "model/object_list.h"
#include "shell/progress.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"
#include "shell/toolkit.h"

namespace orvane {
namespace {

// The token of a Shading or Rendering pass: Escape or a click, as InterruptRequested sees them.
class CInterruptProgress final : public CProgress {
protected:
    // Lets a long pass stop on the same signal that RedrawViewport and DrawObjects test between
    // their own steps.
    bool PollCancel() override { return InterruptRequested(); }
};

// Shading and Rendering draw single objects as Mesh would.
int WireframeMode(int mode) {
    // The wireframe code gets only modes below 100: 300 and 400 become kMeshMode (20), while 0,
    // 10, 20 and the edited mode -1 pass unchanged.
    return mode >= 100 ? kMeshMode : mode;
}

}  // namespace

void CViewportSet::RedrawAll() {
    // This must come before the loop, because RedrawViewport returns at once while
    // InterruptRequested reports true.
    ClearInterrupt();
    BeginWireframeFrame();
    Toolkit().SetBusyCursor(true);
    for (int k = 0; k < 4; ++k) {
        // The redraw flag is only read here, never reset, so a viewport keeps being repainted
        // until its flag is changed elsewhere.
        if (IsShown(k) && At(k).m_redraw)
            RedrawViewport(At(k));
    }
    Toolkit().SetBusyCursor(false);
    // The loop leaves the device set up for the last viewport drawn; later drawing expects the
    // clip rectangle and matrices of the active one.
    PrepareViewport();
    Present();
}

void CViewportSet::RedrawViewport(CViewport& viewport) {
    if (InterruptRequested())
        return;
    // Everything below draws through the clip rectangle, projection and view matrix set here, so
    // this has to come first.
    PrepareViewport(viewport);
    m_device.SetColor(kBackgroundColour);
    if (m_displayMode < 100) {
        m_device.Clear();  // Shading and Rendering paint every pixel of the viewport themselves
        DrawBackgroundPicture();
    }
    if (viewport.m_kind != k3DView && m_displayMode < 100)
        DrawGridAndAxes(viewport);
    m_device.SetColor(kLabelColour);
    // The kind is added to the first label's id, so the four label strings must have consecutive
    // ids in ViewKind order.
    m_device.DrawText(static_cast<float>(viewport.m_left + 8),
                      static_cast<float>(viewport.m_top + viewport.m_height - 22),
                      LoadResourceString(kStrFrontViewLabel + viewport.m_kind));
    if (m_displayMode >= 100) {
        CInterruptProgress progress;
        // Modes from 100 up to 399 run as Shading, 400 and above as Rendering.
        RenderViewport(*this,
                       m_displayMode >= kRenderingMode ? PassKind::Rendering : PassKind::Shading,
                       progress);
    } else {
        DrawObjects();
    }
    // The overlay comes last so that it lies over the objects. It runs even when DrawObjects
    // stopped early on an interrupt.
    if (m_drawModeOverlay)
        m_drawModeOverlay();
}

void CViewportSet::DrawBackgroundPicture() {
    // Clip bounds are inclusive, so a rectangle is empty only when its end is below its start.
    // PrepareViewport has already set them to this viewport.
    const ClipRect rect = m_device.Clip();
    if (rect.x1 < rect.x0 || rect.y1 < rect.y0)
        return;
    const CBackgroundSampler sampler(Background(), rect, false,
                                     CBackgroundSampler::Sampling::Nearest, kBackgroundColour);
    if (!sampler.Shows())
        return;
    const PixelRect& place = sampler.Placement().destination;
    // One row buffer serves the whole picture; each pass of the loop refills it from the left edge
    // of the placed picture.
    std::vector<Rgb> line(static_cast<std::size_t>(place.width));
    for (int y = place.y; y < place.y + place.height; ++y) {
        sampler.BackgroundLine(place.x, y, line);
        for (int i = 0; i < place.width; ++i)
            m_device.SetPixel(static_cast<float>(place.x + i), static_cast<float>(y),
                              line[static_cast<std::size_t>(i)]);
    }
}

void CViewportSet::DrawGridAndAxes(CViewport& viewport) {
    const int hAxis = HorizontalAxis(viewport.m_kind);
    const int vAxis = VerticalAxis(viewport.m_kind);
    const VisibleArea area = VisibleAreaOf(viewport);
    const float s = m_gridSpacing;
    // The grid is built around the view centre rounded down to a multiple of the spacing, which
    // keeps lines on round coordinates while panning. With spacing 10 and centre 37, gh is 30.
    const float gh = std::floor(area.ch / s) * s;
    const float gv = std::floor(area.cv / s) * s;
    // The two extra steps make up for that rounding, which can shift the centre by almost a step.
    // A half width of 25 at spacing 10 gives ceil(4.5) * 10 = 50, so lines run from -20 to 80
    // around gh = 30 and cover the visible 12 to 62.
    const float bigW = std::ceil(area.hw / s + 2.0f) * s;
    const float bigH = std::ceil(area.hh / s + 2.0f) * s;
    const auto line = [&](float h0, float v0, float h1, float v1) {
        Vec3f a;
        Vec3f b;
        a[hAxis] = h0;
        a[vAxis] = v0;
        b[hAxis] = h1;
        b[vAxis] = v1;
        m_device.BeginPrimitive(kPolyline);
        m_device.Vertex(a);
        m_device.Vertex(b);
        m_device.EndPrimitive();
    };
    // Lines closer than a pixel would only fill the view (and at tiny zooms take forever).
    const double columns = std::floor(2.0 * bigW / s + 0.5);
    const double rows = std::floor(2.0 * bigH / s + 0.5);
    // The counts are compared as doubles before the loops cast them to int, so a huge count is
    // rejected before the cast.
    if (m_gridOn && columns <= viewport.m_width && rows <= viewport.m_height) {
        m_device.SetColor(kGridColour);
        for (int i = 0; i <= static_cast<int>(columns); ++i) {
            // Each position is computed from the index instead of by repeated addition, so
            // rounding errors do not build up across the grid.
            const float k = -bigW + static_cast<float>(i) * s;
            line(gh + k, gv - bigH - s, gh + k, gv + bigH + s);
        }
        for (int i = 0; i <= static_cast<int>(rows); ++i) {
            const float k = -bigH + static_cast<float>(i) * s;
            line(gh - bigW - s, gv + k, gh + bigW + s, gv + k);
        }
    }
    m_device.SetColor(kAxisColour);
    // The axis is drawn only if coordinate 0 falls within the span around the snapped centre. It
    // follows the grid so that it covers the grid line at 0, and it appears even with the grid
    // off.
    if (gh <= bigW && gh >= -(bigW + 1.0f))
        line(0.0f, gv - bigH - s, 0.0f, gv + bigH + s);
    if (gv <= bigH && gv >= -(bigH + 1.0f))
        line(gh - bigW - s, 0.0f, gh + bigW + s, 0.0f);
}

void CViewportSet::DrawObjects() {
    const int mode = WireframeMode(m_displayMode);
    for (CModelObject* object = ObjectList().First(); object != nullptr; object = object->m_next) {
        // Testing before each object lets a long list stop early, leaving the objects drawn so far
        // on the picture.
        if (InterruptRequested())
            return;
        const int kind = StateColorKindOf(object->m_state);
        // A negative kind marks a state that is not drawn.
        if (kind < 0)
            continue;
        // What this view cannot show costs one box test.
        if (OutOfView(m_device, *object, mode))
            continue;
        StateColor(m_device, kind);
        object->DrawWireframe(m_device, mode);
    }
}

void CViewportSet::RedrawObject(CModelObject& object, int colourKind) {
    const int kind = colourKind >= 0 ? colourKind : StateColorKindOf(object.m_state);
    if (kind < 0)
        return;
    const int mode = WireframeMode(m_displayMode);
    // This draws over the existing picture without clearing, and in shown viewports whatever their
    // redraw flag says.
    ForEachShown([&](CViewport& viewport) {
        PrepareViewport(viewport);
        StateColor(m_device, kind);
        object.DrawWireframe(m_device, mode);
    });
    PrepareViewport();
    Present();
}

void CViewportSet::DrawProgressBox(const std::string& text) {
    const CViewport& viewport = Active();
    // The box is 360 by 80 pixels; in a viewport at left 2 with width 800 it starts at 2 + 220 =
    // 222.
    const int left = viewport.m_left + (viewport.m_width - 360) / 2;
    const int top = viewport.m_top + (viewport.m_height - 80) / 2;
    const ClipRect saved = m_device.Clip();
    m_device.SetClipRect({left, left + 360, top, top + 80});
    m_device.SetColor(kBackgroundColour);
    m_device.Clear();
    // The outline lies one pixel outside the cleared area, so the box's own clip rectangle would
    // hide it.
    m_device.ResetClipRect();
    m_device.SetColor(kInactiveFrameColour);
    m_device.DeviceRectangle(static_cast<float>(left - 1), static_cast<float>(top - 1),
                             static_cast<float>(left + 361), static_cast<float>(top + 81));
    m_device.SetColor(kBlack);
    const int length = static_cast<int>(text.size());
    // The start moves 3 pixels left of the middle (180) per character, which centres text whose
    // characters are 6 pixels wide. Twenty characters start at left + 120.
    m_device.DrawText(static_cast<float>(left - 3 * length + 180), static_cast<float>(top + 34),
                      text);
    // The caller's clip rectangle comes back, so drawing interrupted by the box can go on.
    m_device.SetClipRect(saved);
    Present();
}

}  // namespace orvane
