// The settings of the Curve and Surface menus' dialogs: Divide curves, Divide Surface, Step.
#pragma once

#include <optional>
#include <string>

#include "shell/toolkit.h"

namespace orvane {

// "Divide curves...": the combo "Division no.:" offers 2 to 10 and takes typed text of at most
// two characters; the last choice is kept for the run of the program.
struct CDivideCurvesRequest : CDialogRequest {
    static constexpr int kDialogId = 190;
    CDivideCurvesRequest() : CDialogRequest(kDialogId) {}
    std::string m_divisionText = "2";
};

enum SurfaceDivideDirections : int { kDivideBoth = 0, kDivideUCurve = 1, kDivideVCurve = 2 };

// "Divide Surface...": the same combo and which directions to divide; both kept for the run.
struct CDivideSurfaceRequest : CDialogRequest {
    static constexpr int kDialogId = 191;
    CDivideSurfaceRequest() : CDialogRequest(kDialogId) {}
    std::string m_divisionText = "2";
    int m_directions = kDivideBoth;
};

enum SurfaceStepMethod : int { kStepAssign = 0, kStepMultiple = 1, kStepDivide = 2 };

// "Surface Step": opens with both boxes unchecked, 8 and 8, and "Assign" every time.
struct CSurfaceStepRequest : CDialogRequest {
    static constexpr int kDialogId = 192;
    static constexpr int kMaxSteps = 256;
    CSurfaceStepRequest() : CDialogRequest(kDialogId) {}
    bool m_uStep = false;
    bool m_vStep = false;
    int m_uNumber = 8;  // 0 .. kMaxSteps
    int m_vNumber = 8;
    int m_method = kStepAssign;
};

// The combo takes at most two characters, so no division number is larger.
inline constexpr int kMaxDivisionNumber = 99;

// The division number typed or chosen in a Divide dialog: a whole number from 1 to
// kMaxDivisionNumber (surrounding blanks allowed), or nothing for anything else.
std::optional<int> ParseDivisionNumber(const std::string& text);

// Shown, with the beep, when a typed division number is refused.

// ParseDivisionNumber of text; when it gives nothing, refuses with prompt 61290 and the beep.
std::optional<int> DivisionNumberOrComplain(const std::string& text);

}  // namespace orvane
