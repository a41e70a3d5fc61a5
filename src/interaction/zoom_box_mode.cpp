// The zoom-box mode: rubber band in the inverting raster mode, then centre and zoom.
#include "interaction/zoom_box_mode.h"

#include <cmath>
#include <cstdlib>

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/program.h"

namespace orvane {

// Lets the user drag a box outward from its centre and zooms the active view to it. This mode owns
// the one it interrupted until the left release hands it back through SwapMode. InvertBand both
// draws and erases the band, since inverting the same pixels twice restores them, and m_bandShown
// tells which comes next.
CZoomBoxMode::CZoomBoxMode(std::unique_ptr<CInteractionMode> previous)
    : m_previous(std::move(previous)) {}

void PushZoomBoxMode() {
    CProgram& program = Program();
    // The interrupted mode is moved into the box without a call to its OnRemove, so a loft in
    // progress keeps its items.
    auto box = std::make_unique<CZoomBoxMode>(std::move(program.m_currentMode));
    if (HasViews())
        box->m_viewport = &Views().Active();
    program.m_currentMode = std::move(box);
}

int CZoomBoxMode::OnLeftDown(int /*flags*/, int x, int y) {
    const CViewport& active = Views().Active();
    m_pressed = true;
    m_x0 = x;
    m_y0 = y;
    m_dx = 0;
    m_dy = 0;
    // A view without width gets the ratio 1, which avoids a division by zero.
    m_aspect = active.m_width > 0
                   ? static_cast<float>(active.m_height) / static_cast<float>(active.m_width)
                   : 1.0f;
    return 0;
}

void CZoomBoxMode::InvertBand() {
    CViewportSet& views = Views();
    views.PrepareViewport();
    CDrawDevice& device = views.Device();
    device.SetRasterMode(kRasterInvert);
    device.DeviceRectangle(static_cast<float>(m_x0 - m_dx), static_cast<float>(m_y0 - m_dy),
                           static_cast<float>(m_x0 + m_dx), static_cast<float>(m_y0 + m_dy));
    device.SetRasterMode(kRasterCopy);
    m_bandShown = !m_bandShown;
    views.Present();
}

int CZoomBoxMode::OnDrag(int flags, int x, int y) {
    if (!m_pressed || (flags & kLeftButtonFlag) == 0)
        return 0;
    // The old band is erased before its extents change; otherwise the inversion would hit another
    // rectangle and leave the old one on screen.
    if (m_bandShown)
        InvertBand();
    m_dx = std::abs(x - m_x0);
    m_dy = std::abs(y - m_y0);
    // The smaller extent grows until the box has the view's shape. At ratio 0.5, extents 100 and
    // 20 become 100 and 50, while 10 and 40 become 80 and 40.
    if (static_cast<float>(m_dy) > static_cast<float>(m_dx) * m_aspect) {
        m_dx = static_cast<int>(std::lround(static_cast<float>(m_dy) / m_aspect));
    } else {
        m_dy = static_cast<int>(std::lround(static_cast<float>(m_dx) * m_aspect));
    }
    InvertBand();
    return 0;
}

int CZoomBoxMode::OnLeftUp(int /*flags*/, int /*x*/, int /*y*/) {
    if (!m_pressed)
        return 0;
    if (m_bandShown)
        InvertBand();
    const int x0 = m_x0;
    const int y0 = m_y0;
    const int dx = m_dx;
    // The previous mode continues where it was; this mode stays parked until the next swap.
    SwapMode(std::move(m_previous), 0);
    // A click or tiny drag does not zoom, and a zero extent never reaches the division.
    if (dx < 2)
        return 0;
    CViewportSet& views = Views();
    // The extent is half the box, so it is compared with half the view: width 800 and extent 100
    // give a factor of 4.
    const float k = static_cast<float>(views.Active().m_width) / 2.0f / static_cast<float>(dx);
    views.ZoomBoxTo(x0, y0, k);
    return 0;
}

}  // namespace orvane
