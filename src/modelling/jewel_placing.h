// Placing a new jewel in the model and changing the cut of the picked jewels.
#pragma once

#include "model/jewel.h"
#include "model/object_list.h"

namespace orvane {

// New jewels are white stones rather than the default metal.
inline constexpr const char* kJewelMaterial = "R_WHITE.MTL";

// Appends a jewel of gemIndex at the world origin (identity placement), picked, with the
// material kJewelMaterial. Returns it.
CJewel& PlaceNewJewel(CObjectList& list, int gemIndex);

// Gives every picked jewel (state 1) of the list the gem index. Returns how many it changed.
int SetPickedJewelsCut(CObjectList& list, int gemIndex);

}  // namespace orvane
