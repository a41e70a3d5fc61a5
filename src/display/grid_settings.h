// The Grid Settings dialog's values: grid on or off and the spacing between grid lines.
#pragma once

#include "shell/toolkit.h"

namespace orvane {

inline constexpr int kGridSpacingRadioId = 155;  // "Grid spacing"
inline constexpr int kNoGridRadioId = 156;       // "No grid"
inline constexpr int kGridSpacingFieldId = 128;
inline constexpr float kMinGridSpacing = 0.01f;
inline constexpr float kMaxGridSpacing = 100.0f;

// Dialog 177 "Grid settings...": starts with "Grid spacing" and 10.0, afterwards shows the last
// values confirmed. The dialog refuses a spacing outside 0.01 .. 100 and stays open.
struct CGridSettingsRequest : CDialogRequest {
    static constexpr int kDialogId = 177;
    CGridSettingsRequest() : CDialogRequest(kDialogId) {}
    bool m_gridOn = true;
    float m_spacing = 10.0f;
};

// Whether a typed spacing is accepted.
constexpr bool ValidGridSpacing(float spacing) {
    return spacing >= kMinGridSpacing && spacing <= kMaxGridSpacing;
}

}  // namespace orvane
