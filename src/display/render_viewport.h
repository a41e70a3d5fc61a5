// RenderViewport: the object pass of a viewport in Shading and Rendering, scanned line by line
// straight into the view window's picture and the device's depth buffer.
#pragma once

#include "solids/scan_pass.h"

namespace orvane {

class CViewportSet;

// Scans the viewport the device of views is prepared for (clip rectangle, projection, view matrix)
// in pass Shading or Rendering: every line is filled with the background, the visible surface of
// every shown or picked object, and its depths written to the depth buffer (-1 where nothing
// is visible); each finished line is handed to the screen at once. Stops before a line when
// InterruptRequested, leaving the lines drawn so far.
void RenderViewport(CViewportSet& views, PassKind pass);

}  // namespace orvane
