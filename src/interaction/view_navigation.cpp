// The wheel and middle-button navigation: which viewport, which motion, and when the mode keeps
// the middle button.
#include "interaction/view_navigation.h"

#include "display/viewport_set.h"
#include "interaction/interaction_mode.h"
#include "interaction/mode_manager.h"
#include "interaction/mouse_routing.h"

namespace orvane {

bool ViewNavigationAllowed() {
    const CInteractionMode* mode = CurrentMode();
    return HasViews() && (mode == nullptr || !mode->UsesMiddleButton());
}

void BeginViewNavigation(int flags, int x, int y) {
    MouseRoutingState& state = MouseRouting();
    if (!ViewNavigationAllowed() || (flags & (kLeftButtonFlag | kRightButtonFlag)) != 0)
        return;
    state.navigating = true;
    state.lastX = x;
    state.lastY = y;
}

bool ContinueViewNavigation(int flags, int x, int y) {
    MouseRoutingState& state = MouseRouting();
    if (!state.navigating || !HasViews())
        return false;
    const int dx = x - state.lastX;
    const int dy = y - state.lastY;
    state.lastX = x;
    state.lastY = y;
    CViewportSet& views = Views();
    const int index = views.ActiveIndex();
    if (index == k3DView && (flags & kShiftKeyFlag) == 0)
        views.TurnByPixels(dx, dy);
    else
        views.PanByPixels(index, dx, dy);
    return true;
}

void EndViewNavigation() {
    MouseRouting().navigating = false;
}

void WheelZoom(int eighths, int /*flags*/, int x, int y) {
    MouseRoutingState& state = MouseRouting();
    // A drag in progress draws its rubber band in the view as it stands.
    if (!ViewNavigationAllowed() || state.tracking)
        return;
    const int index = Views().ViewportAt(x, y);
    if (index < 0)
        return;
    state.wheelEighths += eighths;
    const int steps = state.wheelEighths / kWheelStepEighths;
    state.wheelEighths -= steps * kWheelStepEighths;
    Views().ZoomAbout(index, x, y, steps);
}

}  // namespace orvane
