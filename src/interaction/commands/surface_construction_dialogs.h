// The Surface menu's own remembered Extend and Revolve values, shown in the shared Extend and
// Revolve dialogs (their types keep them apart; the dialog shown is the base's).
#pragma once

#include "interaction/commands/curve_creation_dialogs.h"
#include "modelling/surface_construction_rail.h"

namespace orvane {

struct CSurfaceExtendSettings : CExtendRequest {
    CSurfaceExtendSettings() {
        m_count = 2;
        m_offsets[0] = 0.0f;
        m_offsets[1] = 0.0f;
        m_offsets[2] = 1.0f;
    }
};

struct CSurfaceRevolveSettings : CRevolveRequest {
    CSurfaceRevolveSettings() {
        m_number = 6;
        m_degrees = 60.0;
        m_axis = 1;       // " Vertical"
        m_direction = 1;  // " Anticlockwise"
    }
};

// "Rail Surface": the rail and section choices and the section extents.
struct CRailRequest : CDialogRequest {
    static constexpr int kDialogId = 198;
    CRailRequest() : CDialogRequest(kDialogId) {}
    RailKind m_rail = RailKind::Scale;
    RailSection m_section = RailSection::Single;
    bool m_widthFromZero = false;   // "-|-->|" rather than "|<-->|" for the width
    bool m_heightFromZero = false;  // the same for the height
    bool m_byHeight = false;        // "Height" rather than "Width"
};

// "Default": Scale, Single, "|<-->|" twice and Width.
void SetRailDefaults(CRailRequest& request);
// Choosing a rail sets the extents that suit it: "-|-->|" for Vertical, Horizontal and Fixed
// Size, "|<-->|" for the others, and Width.
void ChooseRail(CRailRequest& request, RailKind rail);
RailOptions RailOptionsOf(const CRailRequest& request);

}  // namespace orvane
