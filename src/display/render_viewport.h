// RenderViewport: the object pass of a viewport in Shading and Rendering, scanned by the solid
// engine line by line straight into the view window's picture and the device's depth buffer.
#pragma once

#include "solids/scan_pass.h"

namespace orvane {

class CProgress;
class CViewportSet;

// Scans the viewport the device of views is prepared for (clip rectangle, projection, view
// matrix) in pass Shading or Rendering over the program's objects, gem library and lights:
// every line is filled with the background, the visible surface of every shown or picked
// object, and its depths written to the depth buffer (-1 where nothing is visible); each
// finished line is handed to the screen at once, in order. The lines are shared among the
// threads ORVANE_THREADS asks for. Stops before a line when progress is cancelled, leaving
// the lines drawn so far.
void RenderViewport(CViewportSet& views, PassKind pass, CProgress& progress);

}  // namespace orvane
