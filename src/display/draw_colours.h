// Colours of the wireframe views.
#pragma once

#include "solids/rgb.h"

namespace orvane {

inline constexpr Rgb kBackgroundColour{223, 223, 223};
inline constexpr Rgb kGridColour{191, 191, 191};
inline constexpr Rgb kAxisColour{168, 168, 168};
inline constexpr Rgb kLabelColour{136, 136, 136};  // also the raster-mode pen
inline constexpr Rgb kVisibleColour{159, 159, 191};
inline constexpr Rgb kPickedColour{255, 255, 255};
inline constexpr Rgb kReferenceColour{255, 136, 136};  // transient states, pick candidates
inline constexpr Rgb kInactiveFrameColour{0, 0, 255};
inline constexpr Rgb kActiveFrameColour{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace orvane
