// StateColor: the object colour by state, remembering which of the three was set last.
#pragma once

#include "display/draw_colours.h"
#include "model/object_state.h"

namespace orvane {

class CDrawDevice;

// Which object colour: white (picked), visible, reference (transient states, candidates).
enum StateColorKind : int { kWhiteColor = 0, kVisibleColor = 1, kReferenceColor = 2 };

// Sets the colour of kind on the device and remembers the kind.
void StateColor(CDrawDevice& device, int kind);
// The kind set last.
int LastStateColor();
// The kind for an object state, or -1 for states that are not drawn.
int StateColorKindOf(ObjectState state);
Rgb StateColorValue(int kind);

}  // namespace orvane
