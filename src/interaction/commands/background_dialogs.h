// The Background dialog's request: the background settings kept for the run of the program.
#pragma once

#include <string>

#include "shell/toolkit.h"
#include "solids/fit_picture.h"

namespace orvane {

inline constexpr int kMaxBackgroundNameLength = 256;

// "Background image...": radio 155 (a picture, next to edit 127, its file name) and 156
// " Blank Screen", "Browse" (175), the fit radios 157 .. 161.
struct CBackgroundRequest : CDialogRequest {
    static constexpr int kDialogId = 158;
    static constexpr int kFileNameEdit = 127;
    static constexpr int kPictureRadio = 155;
    static constexpr int kBlankRadio = 156;
    static constexpr int kBrowseButton = 175;
    static constexpr int kFirstFitRadio = 157;
    CBackgroundRequest() : CDialogRequest(kDialogId) {}
    std::string m_fileName;
    bool m_picture = false;  // false: Blank Screen
    FitMode m_fit = FitMode::ActualSize;
};

// The fit radios' texts, from radio 157 on (FitMode order).
inline constexpr const char* kFitModeTexts[] = {
    "Actual size", "Fit to view's width", "Fit to view's height", "Fit to view's width and height",
    "Auto fit (keep aspect ratio)"};

}  // namespace orvane
