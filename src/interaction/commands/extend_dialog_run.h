// The Extend dialog as the Curve, Surface and Copy menus run it, each on its own kept values.
#pragma once

#include <optional>

#include "interaction/commands/curve_creation_dialogs.h"
#include "interaction/curve_drawing/step_setup_mode.h"
#include "interaction/program.h"
#include "shell/toolkit.h"

namespace orvane {

// Opens the dialog on the kept Settings (a kind of CExtendRequest). OK keeps and returns the
// settings. "Setup..." takes the offsets from a drag in the view and then issues command again,
// so the dialog reopens on them; it and Cancel return nothing.
template <typename Settings>
std::optional<Settings> RunExtendDialog(int command) {
    Settings request = Program().KeptDialogSettings<Settings>();
    const int code = Toolkit().RunDialog(request);
    if (code == CExtendRequest::kSetupCode) {
        PushStepSetupMode(
            [](float horizontal, float vertical) {
                Settings& kept = Program().KeptDialogSettings<Settings>();
                kept.m_offsets[0] = horizontal;
                kept.m_offsets[1] = vertical;
                kept.m_offsets[2] = 0.0f;
            },
            command);
        return std::nullopt;
    }
    if (code != kDialogOk)
        return std::nullopt;
    Program().KeptDialogSettings<Settings>() = request;
    return request;
}

}  // namespace orvane
