// The Copy menu's own remembered Extend and Revolve values, shown in the shared Extend and
// Revolve dialogs (their types keep them apart; the dialog shown is the base's).
#pragma once

#include "interaction/commands/curve_creation_dialogs.h"

namespace orvane {

// Count 2, offset 1 horizontal.
struct CCopyExtendSettings : CExtendRequest {};

// Number 4, 90 degrees about " In / Out", " Anticlockwise"; Full Revolution checked each time.
struct CCopyRevolveSettings : CRevolveRequest {};

}  // namespace orvane
