// The settings of "Creating a Block from curves...", kept from one use to the next.
#pragma once

#include <string>

#include "model/block.h"
#include "shell/toolkit.h"

namespace orvane {

// The radius and length as typed (the dialog keeps the texts) and as the numbers they read as;
// the dialog refuses texts that are not numbers within float range. Both ends start Sharp.
struct CBlockRequest : CDialogRequest {
    static constexpr int kDialogId = 140;
    CBlockRequest() : CDialogRequest(kDialogId) {}
    std::string m_radiusText = "1";
    std::string m_lengthText = "1";
    double m_radius = 1.0;
    double m_length = 1.0;
    std::int32_t m_frontEnd = kEndSharp;
    std::int32_t m_rearEnd = kEndSharp;
};

}  // namespace orvane
