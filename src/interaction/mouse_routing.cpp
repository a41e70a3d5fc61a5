#include "interaction/mouse_routing.h"

#include "interaction/mode_manager.h"

namespace orvane {
namespace {

bool g_tracking = false;

}  // namespace

MouseRoutingResult RouteButtonDown(MouseButton button, int flags, int x, int y) {
    CInteractionMode* mode = CurrentMode();
    g_tracking = true;
    switch (button) {
        case MouseButton::Left: mode->OnLeftDown(flags, x, y); break;
        case MouseButton::Middle: mode->OnMiddleDown(flags, x, y); break;
        case MouseButton::Right: mode->OnRightDown(flags, x, y); break;
    }
    return {true};
}

MouseRoutingResult RouteButtonUp(MouseButton button, int flags, int x, int y) {
    if (!g_tracking) return {false};
    CInteractionMode* mode = CurrentMode();
    switch (button) {
        case MouseButton::Left: mode->OnLeftUp(flags, x, y); break;
        case MouseButton::Middle: mode->OnMiddleUp(flags, x, y); break;
        case MouseButton::Right: mode->OnRightUp(flags, x, y); break;
    }
    g_tracking = flags != 0;
    return {g_tracking};
}

void RouteDoubleClick(MouseButton button, int flags, int x, int y) {
    CInteractionMode* mode = CurrentMode();
    switch (button) {
        case MouseButton::Left: mode->OnLeftDoubleClick(flags, x, y); break;
        case MouseButton::Middle: mode->OnMiddleDoubleClick(flags, x, y); break;
        case MouseButton::Right: mode->OnRightDoubleClick(flags, x, y); break;
    }
}

void RouteMouseMove(int flags, int x, int y) {
    if (g_tracking) CurrentMode()->OnDrag(flags, x, y);
}

}  // namespace orvane
