// The requests of the NC dialogs: NC Machining (161) with every setting of a run, the scale
// choice (164) its "<" opens, and NC Show Path (165).
#pragma once

#include <optional>

#include "manufacturing/nc_settings.h"
#include "shell/toolkit.h"

namespace orvane {

// "NC Machining...": OK generates the program; "Setup..." closes it with kSetupCode.
struct CNcRequest : CDialogRequest {
    static constexpr int kDialogId = 161;
    static constexpr int kSetupCode = 175;
    CNcRequest() : CDialogRequest(kDialogId) {}
    NcSettings m_settings;
};

// The scale choice: OK is 1; the other buttons' codes give the factors of ScaleForChoice.
struct CNcScaleRequest : CDialogRequest {
    static constexpr int kDialogId = 164;
    CNcScaleRequest() : CDialogRequest(kDialogId) {}
    float m_scale = 1.0f;
};

// The object scale the scale dialog's button code chooses, or nothing (Cancel keeps the value).
std::optional<float> ScaleForChoice(int code);

// "NC Show Path": the program to draw and its object scale.
struct CShowNcRequest : CDialogRequest {
    static constexpr int kDialogId = 165;
    CShowNcRequest() : CDialogRequest(kDialogId) {}
    ShowNcSettings m_settings;
};

}  // namespace orvane
