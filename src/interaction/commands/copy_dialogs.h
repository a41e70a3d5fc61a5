// The Copy menu's own remembered Extend and Revolve values, shown in the shared Extend and
// Revolve dialogs (kDialogId is the kept-settings slot; the dialog shown is the base's).
#pragma once

#include "interaction/commands/curve_creation_dialogs.h"

namespace orvane {

// Count 2, offset 1 horizontal.
struct CCopyExtendSettings : CExtendRequest {
    static constexpr int kDialogId = 193'003;
};

// Number 4, 90 degrees about " In / Out", " Anticlockwise"; Full Revolution checked each time.
struct CCopyRevolveSettings : CRevolveRequest {
    static constexpr int kDialogId = 194'003;
};

}  // namespace orvane
