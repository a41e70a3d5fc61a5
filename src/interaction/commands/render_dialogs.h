// The Render dialog's request: the render settings kept for the run of the program.
#pragma once

#include "exchange/render_to_file.h"
#include "shell/toolkit.h"

namespace orvane {

inline constexpr const char* kBmpFilter = "BMP Files (*.bmp)|*.bmp|All Files (*.*)|*.*|";

// "Render": edit 127 "File name" with "Browse" (175), "Resolution" edits 128 and 129 with the
// preset buttons 176 .. 181, "Anti-alias" list 148, radio buttons 155 "Color Image" and 156
// "Outline Drawing", edit 130 the outline sensitivity.
struct CRenderRequest : CDialogRequest {
    static constexpr int kDialogId = 135;
    static constexpr int kFileNameEdit = 127;
    static constexpr int kWidthEdit = 128;
    static constexpr int kHeightEdit = 129;
    static constexpr int kSensitivityEdit = 130;
    static constexpr int kBrowseButton = 175;
    static constexpr int kFirstPresetButton = 176;
    static constexpr int kAntiAliasList = 148;
    static constexpr int kColorImageRadio = 155;
    static constexpr int kOutlineRadio = 156;
    CRenderRequest() : CDialogRequest(kDialogId) {}
    RenderFileSettings m_settings;
};

struct RenderPreset {
    int width;
    int height;
};
// The preset buttons' sizes, from button 176 on.
inline constexpr RenderPreset kRenderPresets[] = {{320, 240},  {640, 480},   {800, 600},
                                                  {1024, 768}, {1280, 1024}, {2048, 1536}};

}  // namespace orvane
