// The drag that sets the Extend offsets, then back to the mode that was current.
#include "interaction/curve_drawing/step_setup_mode.h"

#include "display/draw_device.h"
#include "display/viewport_set.h"
#include "interaction/feedback.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"
#include "interaction/point_input.h"
#include "interaction/program.h"
#include "modelling/curve_shapes.h"
#include "shell/toolkit.h"

namespace orvane {

// Takes over the mouse for one drag that measures two offsets, then hands control back to the mode
// it holds. PushStepSetupMode moves the current mode into m_previous; the press fixes the start in
// pixels and in the model, each drag redraws the line and shows the vector, and the release gives
// the mode back before passing on the result. m_pressed lets drags and releases count only after a
// press, and m_lineShown keeps drawing and erasing paired.
CStepSetupMode::CStepSetupMode(std::unique_ptr<CInteractionMode> previous, Store store, int command)
    : m_previous(std::move(previous)), m_store(std::move(store)), m_command(command) {}

void PushStepSetupMode(CStepSetupMode::Store store, int command) {
    CProgram& program = Program();
    auto mode = std::make_unique<CStepSetupMode>(std::move(program.m_currentMode), std::move(store),
                                                 command);
    // DrawLine returns early without a viewport, so it is set here before the mode becomes
    // current.
    if (HasViews())
        mode->m_viewport = &Views().Active();
    program.m_currentMode = std::move(mode);
}

// The model point under the pixel on the view's plane through the origin, snapped.
Vec3f CStepSetupMode::PointAt(int x, int y) const {
    Vec3f p;
    PointFromPixel(x, y, p);
    return p;
}

int CStepSetupMode::OnLeftDown(int /*flags*/, int x, int y) {
    if (!HasViews())
        return 0;
    Views().PrepareViewport();
    BeginPointInput(Views().Active(), Vec3f{});
    m_start = PointAt(x, y);
    m_pressed = true;
    m_x0 = m_x1 = x;
    m_y0 = m_y1 = y;
    return 0;
}

int CStepSetupMode::OnDrag(int flags, int x, int y) {
    if (!m_pressed || (flags & kLeftButtonFlag) == 0)
        return 0;
    // The old line is erased before m_x1 and m_y1 change, since erasing redraws it from the stored
    // pixels.
    DrawLine(true);
    m_x1 = x;
    m_y1 = y;
    DrawLine(false);
    Views().PrepareViewport();
    ShowCoordinates(PointAt(x, y) - m_start);
    return 0;
}

int CStepSetupMode::OnLeftUp(int /*flags*/, int x, int y) {
    if (!m_pressed)
        return 0;
    m_pressed = false;
    DrawLine(true);
    Views().PrepareViewport();
    const Vec3f drag = PointAt(x, y) - m_start;
    const Matrix4f& view = Views().Active().m_viewMatrix;
    // The view picks which component counts: with world axes 0 and 2, a drag of (3, 0, 5) stores 3
    // and 5.
    const float horizontal = drag[WorldAxisOfScreen(view, 0)];
    const float vertical = drag[WorldAxisOfScreen(view, 1)];
    Store store = std::move(m_store);
    const int command = m_command;
    // The previous mode continues where it was; this mode stays parked until the next swap.
    SwapMode(std::move(m_previous), 0);
    // store runs before the command is posted, so the new offsets are in place when it is handled.
    // It must hold a callable, as calling an empty std::function throws.
    store(horizontal, vertical);
    Toolkit().PostCommand(command);
    return 0;
}

void CStepSetupMode::OnRemove() {
    DrawLine(true);
    // A release has already moved the previous mode out, so there may be none left to end.
    if (m_previous)
        m_previous->OnRemove();
    m_previous.reset();
}

void CStepSetupMode::DrawLine(bool erase) {
    if (!HasViews() || !m_viewport || (erase && !m_lineShown))
        return;
    CViewportSet& views = Views();
    CDrawDevice& device = views.Device();
    views.PrepareViewport(*m_viewport);
    device.SetRasterMode(FeedbackRasterMode(erase));
    device.BeginPrimitive(kPolyline);
    device.PixelVertex(static_cast<float>(m_x0), static_cast<float>(m_y0));
    device.PixelVertex(static_cast<float>(m_x1), static_cast<float>(m_y1));
    device.EndPrimitive();
    device.SetRasterMode(kRasterCopy);
    views.PrepareViewport();
    views.Present();
    m_lineShown = !erase;
}

}  // namespace orvane
