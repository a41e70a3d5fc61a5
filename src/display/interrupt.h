// The interrupt test of long drawing and computing passes: Escape, or a click in the top rows.
#pragma once

namespace orvane {

// True once the user asked to stop. While a mouse button is held in a viewport, or once the
// flag is set, the flag is returned without looking at input.
bool InterruptRequested();
// Clears the flag (the start of every redraw and long pass).
void ClearInterrupt();
// The button-held flag of the mouse routing: no interrupt is taken while a button is held.
void SetButtonHeld(bool held);
bool ButtonHeld();

}  // namespace orvane
