// Mouse events to the current mode, with the capture keeping a drag in the mode that began it.
#include "interaction/mouse_routing.h"

#include <functional>

#include "display/interrupt.h"
#include "display/viewport_set.h"
#include "interaction/command_registry.h"
#include "interaction/mode_manager.h"
#include "interaction/program.h"
#include "interaction/view_navigation.h"
#include "shell/resource_ids.h"
#include "shell/resource_strings.h"

namespace orvane {
namespace {

// The buttons other than the one released whose hold keeps the tracking on.
int OtherButtons(MouseButton released) {
    switch (released) {
        case MouseButton::Left:
            return kRightButtonFlag | kMiddleButtonFlag;
        case MouseButton::Middle:
            return kLeftButtonFlag | kRightButtonFlag;
        case MouseButton::Right:
            return kLeftButtonFlag | kMiddleButtonFlag;
    }
    return 0;
}

// Both flags go on before the mode's handler runs, since drags and releases are delivered only
// with both set. The viewport is activated first, so the handler already finds it in m_viewport;
// without views the mode keeps the one it had.
void ButtonDown(MouseButton button, int flags, int x, int y) {
    MouseRoutingState& state = MouseRouting();
    SetButtonHeld(true);
    state.capturing = true;
    state.tracking = true;
    CInteractionMode* mode = CurrentMode();
    if (HasViews()) {
        Views().ActivateAt(x, y);
        mode->m_viewport = &Views().Active();
    }
    switch (button) {
        case MouseButton::Left:
            EndViewNavigation();  // the drag is the mode's from now on
            mode->OnLeftDown(flags, x, y);
            break;
        case MouseButton::Middle:
            mode->OnMiddleDown(flags, x, y);
            // Navigation starts after the mode has had its press; a left or right press ends it
            // instead.
            BeginViewNavigation(flags, x, y);
            break;
        case MouseButton::Right:
            EndViewNavigation();
            mode->OnRightDown(flags, x, y);
            break;
    }
}

void ButtonUp(MouseButton button, int flags, int x, int y) {
    MouseRoutingState& state = MouseRouting();
    // A release with no tracked press behind it stops here, such as one that comes after an
    // out-of-memory edit cleared the flags.
    if (!state.tracking || !state.capturing)
        return;
    CInteractionMode* mode = CurrentMode();
    switch (button) {
        case MouseButton::Left:
            mode->OnLeftUp(flags, x, y);
            break;
        case MouseButton::Middle:
            mode->OnMiddleUp(flags, x, y);
            EndViewNavigation();
            break;
        case MouseButton::Right:
            mode->OnRightUp(flags, x, y);
            break;
    }
    // The mask drops Shift, Control and the released button. Releasing left with right and Shift
    // held gives 6 & 18 = 2, so tracking goes on; with only Shift held, 4 & 18 = 0 ends it.
    state.tracking = (flags & OtherButtons(button)) != 0;
    if (!state.tracking)
        state.capturing = false;
    SetButtonHeld(state.tracking);
}

// Neither flag is set here, so the release that follows reaches the mode only if another press
// still has tracking on.
void DoubleClick(MouseButton button, int flags, int x, int y) {
    CInteractionMode* mode = CurrentMode();
    switch (button) {
        case MouseButton::Left:
            mode->OnLeftDoubleClick(flags, x, y);
            break;
        case MouseButton::Middle:
            mode->OnMiddleDoubleClick(flags, x, y);
            break;
        case MouseButton::Right:
            mode->OnRightDoubleClick(flags, x, y);
            break;
    }
}

// An edit that runs out of memory is stopped and the drag ends with it.
void RunModeEvent(const std::function<void()>& event) {
    if (!RunWithinMemory(LoadResourceString(kStrThisEdit), event)) {
        // The whole state is reset, including navigation and any partial wheel step, so later
        // moves and releases are ignored until a new press.
        MouseRouting() = {};
        SetButtonHeld(false);
    }
}

}  // namespace

MouseRoutingState& MouseRouting() {
    return Program().m_mouseRouting;
}

MouseRoutingResult RouteButtonDown(MouseButton button, int flags, int x, int y) {
    RunModeEvent([&] { ButtonDown(button, flags, x, y); });
    // Read after the event, so a press that ran out of memory reports false and the capture is not
    // kept.
    return {MouseRouting().capturing};
}

MouseRoutingResult RouteButtonUp(MouseButton button, int flags, int x, int y) {
    RunModeEvent([&] { ButtonUp(button, flags, x, y); });
    return {MouseRouting().capturing};
}

void RouteDoubleClick(MouseButton button, int flags, int x, int y) {
    RunModeEvent([&] { DoubleClick(button, flags, x, y); });
}

void RouteMouseMove(int flags, int x, int y) {
    const MouseRoutingState& state = MouseRouting();
    if (state.tracking && state.capturing) {
        RunModeEvent([&] {
            // Navigation gets the move first; the mode sees it only when navigation declines it.
            if (!ContinueViewNavigation(flags, x, y))
                CurrentMode()->OnDrag(flags, x, y);
        });
    }
}

void RouteWheel(int eighths, int flags, int x, int y) {
    // Tracking is not asked for, so the wheel also works between drags.
    RunModeEvent([&] { WheelZoom(eighths, flags, x, y); });
}

}  // namespace orvane
