// Mouse routing from the view window to the current interaction mode: the button-held and
// tracking flags, the capture, and the active viewport chosen by each press.
#pragma once

namespace orvane {

enum class MouseButton { Left, Middle, Right };

// Toolkit flags of a mouse event: which buttons are held.
inline constexpr int kLeftButtonFlag = 1;
inline constexpr int kRightButtonFlag = 2;
inline constexpr int kMiddleButtonFlag = 16;
// Keys held with the event, in the same flags word.
inline constexpr int kShiftKeyFlag = 4;
inline constexpr int kControlKeyFlag = 8;

// The routing flags: tracking from a press until no button is held any more, and whether the
// view window holds the mouse capture.
struct MouseRoutingState {
    bool tracking = false;
    bool capturing = false;
    // A middle-button drag that navigates the views, and where the pointer last was.
    bool navigating = false;
    int lastX = 0;
    int lastY = 0;
    // Wheel turns not yet a whole zoom step, in the toolkit's eighths of a degree.
    int wheelEighths = 0;
};

// What the view window must do with the pointer after an event.
struct MouseRoutingResult {
    bool captureMouse = false;  // keep the pointer captured to the view window
};

// A press at pixel (x, y) of the view window; flags are the buttons held with the event. Sets
// the button-held and tracking flags, takes the capture, makes the viewport under the pointer
// active (and prepares it), gives it to the current mode and calls the mode's down slot.
MouseRoutingResult RouteButtonDown(MouseButton button, int flags, int x, int y);
// A release; flags are the buttons still held. Only while tracking with the capture: the
// mode's up slot, then tracking (and the button-held flag) stays on while another button is
// held, and the capture is released when it goes off.
MouseRoutingResult RouteButtonUp(MouseButton button, int flags, int x, int y);
// A double click goes straight to the mode without activating a viewport.
void RouteDoubleClick(MouseButton button, int flags, int x, int y);
// The pointer moved; delivered to the mode's OnDrag only while tracking with the capture, and
// not while a middle-button drag navigates the views.
void RouteMouseMove(int flags, int x, int y);
// The wheel turned by eighths of a degree (120 a notch, positive away from the user) with the
// pointer at (x, y) and flags held: zooms the views there (interaction/view_navigation.h).
void RouteWheel(int eighths, int flags, int x, int y);

// The program's routing flags.
MouseRoutingState& MouseRouting();

}  // namespace orvane
