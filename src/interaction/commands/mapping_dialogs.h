// The Project Mapping dialog's request: the projection settings kept for the run of the program.
#pragma once

#include "modelling/projection_mapping.h"
#include "shell/toolkit.h"

namespace orvane {

// "Project Mapping": radios 155 "Maximum" and 156 "Minimum", 157 "Superimpose" and 158 "Just
// touch", 159 .. 162 the direction, edits 128, 129, 130 the arbitrary direction and "Setup"
// (175), which closes the dialog with its own code for the direction tool.
struct CProjMapRequest : CDialogRequest {
    static constexpr int kDialogId = 138;
    static constexpr int kMaximumRadio = 155;
    static constexpr int kMinimumRadio = 156;
    static constexpr int kSuperimposeRadio = 157;
    static constexpr int kJustTouchRadio = 158;
    static constexpr int kFirstDirectionRadio = 159;
    static constexpr int kHorizontalEdit = 128;
    static constexpr int kVerticalEdit = 129;
    static constexpr int kInOutEdit = 130;
    static constexpr int kSetupButton = 175;
    CProjMapRequest() : CDialogRequest(kDialogId) {}
    ProjMapSettings m_settings;
};

}  // namespace orvane
