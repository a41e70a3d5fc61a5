// Mouse routing from the view window to the current interaction mode: button-held and
// tracking flags, the capture, and the active viewport chosen by each press.
#pragma once

namespace orvane {

enum class MouseButton { Left, Middle, Right };

// Toolkit flags of a mouse event: which buttons are held.
inline constexpr int kLeftButtonFlag = 1;
inline constexpr int kRightButtonFlag = 2;
inline constexpr int kMiddleButtonFlag = 16;

// What the view window must do with the pointer after an event.
struct MouseRoutingResult {
    bool captureMouse = false;  // keep the pointer captured to the view window
};

// A button went down at pixel (x, y) of the view window; flags are the buttons now held.
MouseRoutingResult RouteButtonDown(MouseButton button, int flags, int x, int y);
// A button came up; flags are the buttons still held.
MouseRoutingResult RouteButtonUp(MouseButton button, int flags, int x, int y);
// A double click goes straight to the mode without activating a viewport.
void RouteDoubleClick(MouseButton button, int flags, int x, int y);
// The pointer moved; only delivered to the mode while tracking.
void RouteMouseMove(int flags, int x, int y);

}  // namespace orvane
