// The list-wide state changes of the Pick and Edit menus: pick filters, hiding and deleting.
#pragma once

#include <vector>

#include "model/object_list.h"

namespace orvane {

// Every shown, unpicked object (state 0) of the given type (0: any type) becomes picked.
// Returns the objects that changed, in list order.
std::vector<CModelObject*> PickShownObjects(CObjectList& list, int typeFilter);

// Every picked object (state 1) becomes hidden and picked (3). Returns how many changed.
int HidePicked(CObjectList& list);

// Every hidden object (state 2 or 3) is shown again, keeping its pick (0 or 1).
// Returns how many changed.
int UnhideAll(CObjectList& list);

// Shown objects (0, 1) become hidden (2, 3) and hidden ones shown; deleted and transient
// objects stay. Returns how many changed.
int SwapHidden(CObjectList& list);

// Pushes the delete levels and deletes every picked object at level -1. With nothing picked the
// push is taken back, so every state is as before. Returns how many were deleted.
int DeletePicked(CObjectList& list);

// Brings back the most recent Delete (picked) and raises every deeper level by one.
void UndeleteLast(CObjectList& list);

}  // namespace orvane
