// The texts of Volume / Mass: the result's message box and why an estimate gave none.
#pragma once

#include <string>

#include "manufacturing/volume_estimate.h"
#include "shell/resource_strings.h"

namespace orvane {

// The caption of the result's message box.
inline constexpr const char* kVolumeMessageCaption = "Orvane Windows Application";

// "%s\t= %g\n\n%s\t= %g" with "Estimated Volume", the volume, "Estimated Mass" and volume x
// density; a rough estimate adds a paragraph that says so. For a Done estimate only.
std::string VolumeMessageText(const VolumeEstimate& estimate, double density, Language language);

// Why estimate (not Done) at resolution r gave no volume.
std::string VolumeProblemText(const VolumeEstimate& estimate, float r, Language language);

}  // namespace orvane
