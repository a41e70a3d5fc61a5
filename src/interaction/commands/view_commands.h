// Joining the view window's viewport set to the program: the redraw hooks, the current mode's
// overlay and the screen presenter.
#pragma once

#include <functional>

namespace orvane {

class CViewportSet;

// Makes Program()'s RedrawAll and RedrawObject draw through views, lets the current mode draw
// its overlay at the end of every viewport repaint and Zoom All see the edited object. present
// hands the picture to the screen (may be empty).
void ConnectViews(CViewportSet& views, std::function<void()> present);
// Empties the hooks again (the view window is going away).
void DisconnectViews();

}  // namespace orvane
