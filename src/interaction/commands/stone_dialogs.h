// The requests of Setting > Place stone and Setting > Pavé: the stone, its size and depth, how
// it is held, and for a pavé the count, size range and gap. Each is kept for the run of the
// program.
#pragma once

#include "interaction/commands/jewel_dialogs.h"
#include "modelling/stone_setting.h"
#include "shell/toolkit.h"

namespace orvane {

// "Place stone": the cut (buttons as the Jewel dialog's), size, depth, seat, clearance, prongs,
// prong diameter and tapered pins.
struct CPlaceStoneRequest : CDialogRequest {
    static constexpr int kDialogId = 62102;
    CPlaceStoneRequest() : CDialogRequest(kDialogId) {}
    int m_cutButton = kJewelCuts[0].buttonId;
    StoneSetting m_setting;
};

// "Pavé": as "Place stone" without the single size, with the count (0: as many as fit), the
// smallest and largest size and the gap between girdles.
struct CPaveRequest : CDialogRequest {
    static constexpr int kDialogId = 62103;
    CPaveRequest() : CDialogRequest(kDialogId) { m_setting.options.seat = true; }
    int m_cutButton = kJewelCuts[0].buttonId;
    StoneSetting m_setting;
    PaveRequest m_pave;
};

}  // namespace orvane
