// Navigation with the mouse beside the modes: the wheel zooms about the pointer, a middle-button
// drag turns the 3D view about its centre (pans it with Shift) and pans an orthographic view.
// It works only while the current mode leaves the middle button alone, changes nothing but the
// views (no undo step) and redraws once per wheel event or move.
#pragma once

namespace orvane {

// The wheel turn of one zoom step, in the toolkit's eighths of a degree (one notch).
inline constexpr int kWheelStepEighths = 120;

// Whether the middle button and the wheel navigate now: there are views and the current mode
// does not use the middle button.
bool ViewNavigationAllowed();
// A middle press at (x, y), the viewport under it already active; flags are the buttons and
// keys held. Starts a navigating drag when allowed and no other button is held.
void BeginViewNavigation(int flags, int x, int y);
// A move to (x, y) during a navigating drag: the active 3D view turns by the move (pans with
// Shift held), an orthographic view pans with the pointer. False when no navigating drag runs,
// so that the move is the mode's.
bool ContinueViewNavigation(int flags, int x, int y);
// Ends a navigating drag (middle release, or another button pressed).
void EndViewNavigation();
// The wheel turned by eighths with the pointer at (x, y): every whole step zooms the viewport
// under the pointer about it (away from the user zooms in). Nothing while a button is held,
// outside the viewports, or while navigation is not allowed.
void WheelZoom(int eighths, int flags, int x, int y);

}  // namespace orvane
