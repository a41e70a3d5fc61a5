// The Volume / Mass dialog's request: the resolution and density kept for the run of the
// program, and the alloy last chosen to fill in the density.
#pragma once

#include "manufacturing/volume_estimate.h"
#include "shell/toolkit.h"

namespace orvane {

// "Estimate Volume and Mass": edit 127 "Resolution", edit 128 "Density", and beside the
// density a choice of the alloys of Alloys() that fills it in (the typed density wins).
struct CVolumeRequest : CDialogRequest {
    static constexpr int kDialogId = 175;
    static constexpr int kResolutionEdit = 127;
    static constexpr int kDensityEdit = 128;
    CVolumeRequest() : CDialogRequest(kDialogId) {}
    VolumeSettings m_settings;
    int m_alloy = -1;  // index into Alloys(), or -1 for none chosen
};

}  // namespace orvane
