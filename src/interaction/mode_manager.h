// Installing, swapping and parking interaction modes.
#pragma once

#include <memory>

#include "interaction/interaction_mode.h"

namespace orvane {

// Removes and destroys the current mode, makes mode current, runs its OnInstall and drops the
// redo history. Nothing happens when mode is empty. Never call it from a mode's own handler.
void InstallMode(std::unique_ptr<CInteractionMode> mode);
// Replaces the current mode from inside its own handler: the current mode is parked (and the
// previously parked one destroyed); an empty mode means a fresh pick mode; notify != 0 runs
// OnRemove of the old and OnInstall of the new mode.
void SwapMode(std::unique_ptr<CInteractionMode> mode, int notify);
// The current mode; never null once the program has started.
CInteractionMode* CurrentMode();

}  // namespace orvane
