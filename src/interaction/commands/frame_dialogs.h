// The frame's one dialog: Help > About.
#pragma once

#include "shell/toolkit.h"

namespace orvane {

// "About Orvane": nothing to edit, so the request is only the dialog's id.
struct CAboutRequest : CDialogRequest {
    static constexpr int kDialogId = 100;
    CAboutRequest() : CDialogRequest(kDialogId) {}
};

}  // namespace orvane
