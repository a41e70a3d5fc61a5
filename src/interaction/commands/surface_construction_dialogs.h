// The Surface menu's own remembered Extend and Revolve values, shown in the shared Extend and
// Revolve dialogs (kDialogId is the kept-settings slot; the dialog shown is the base's).
#pragma once

#include "interaction/commands/curve_creation_dialogs.h"

namespace orvane {

struct CSurfaceExtendSettings : CExtendRequest {
    static constexpr int kDialogId = 193'002;
    CSurfaceExtendSettings() {
        m_count = 2;
        m_offsets[0] = 0.0f;
        m_offsets[1] = 0.0f;
        m_offsets[2] = 1.0f;
    }
};

struct CSurfaceRevolveSettings : CRevolveRequest {
    static constexpr int kDialogId = 194'002;
    CSurfaceRevolveSettings() {
        m_number = 6;
        m_degrees = 60.0;
        m_axis = 1;       // " Vertical"
        m_direction = 1;  // " Anticlockwise"
    }
};

}  // namespace orvane
