// The requests of the Surface menu's Ring Blank and Trim by Curve dialogs, kept for the run.
#pragma once

#include <optional>
#include <string>

#include "modelling/curve_trim.h"
#include "modelling/ring_blank.h"
#include "modelling/ring_sizes.h"
#include "shell/resource_strings.h"
#include "shell/toolkit.h"

namespace orvane {

// "Ring Blank": the size as typed in its system, the width and thickness in millimetres and the
// profile. The core reads and checks the size, so a typed text reaches the refusal messages.
struct CRingBlankRequest : CDialogRequest {
    static constexpr int kDialogId = 62150;
    CRingBlankRequest() : CDialogRequest(kDialogId) {}
    RingSizeSystem m_system = RingSizeSystem::kUs;
    std::string m_size = "7";
    double m_width = 4.0;
    double m_thickness = 1.6;
    RingProfile m_profile = RingProfile::kComfortFit;
};

// "Trim by Curve": which side of the picked closed curve the picked surface keeps.
struct CCurveTrimRequest : CDialogRequest {
    static constexpr int kDialogId = 62151;
    CCurveTrimRequest() : CDialogRequest(kDialogId) {}
    TrimKeep m_keep = TrimKeep::kOutside;
};

// What a Ring Blank request makes: the shape and the size's name, or the refusal in language
// (a size that is not one, out of its system's range or between its sizes, a width or a
// thickness out of range) and no shape.
struct RingBlankChoice {
    std::optional<RingBlankShape> shape;
    std::string sizeName;
    std::string refusal;
};
RingBlankChoice ChooseRingBlank(const CRingBlankRequest& request, Language language);

// "US", "UK", "EU" or "JP".
const char* RingSystemName(RingSizeSystem system);

}  // namespace orvane
