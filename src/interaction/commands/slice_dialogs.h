// The requests of Cut into Slices (dialog 168) and Show slices (dialog 169), kept for the run
// of the program.
#pragma once

#include <string>

#include "manufacturing/slice_settings.h"
#include "shell/toolkit.h"

namespace orvane {

// "Cutting into slices...": edit 138 "Slice file" with "Browse..." (177), combos 149 "Object
// unit" and 148 "Output unit", editable combo 189 "Slice thickness (mm)", check boxes 188
// "Automatic XY offset" and 190 "Automatic Z Offset".
struct CSliceRequest : CDialogRequest {
    static constexpr int kDialogId = 168;
    static constexpr int kFileEdit = 138;
    static constexpr int kBrowse = 177;
    static constexpr int kObjectUnit = 149;
    static constexpr int kOutputUnit = 148;
    static constexpr int kThickness = 189;
    static constexpr int kAutoXY = 188;
    static constexpr int kAutoZ = 190;
    CSliceRequest() : CDialogRequest(kDialogId) {}
    SliceSettings m_settings;
};

// The thicknesses the thickness combo offers, in millimetres.
inline constexpr const char* kSliceThicknessChoices[] = {
    "0.0127", "0.01905", "0.0254", "0.0381", "0.05", "0.0508", "0.0762", "0.1", "0.127", "0.5"};

// "Show slices...": edit 127 with "Browse" (176), combo 148 showing unit, editable combo 149
// delay in hundredths of a second.
struct CShowSlicesRequest : CDialogRequest {
    static constexpr int kDialogId = 169;
    CShowSlicesRequest() : CDialogRequest(kDialogId) {}
    std::string m_path = "orvn.slc";
    SliceUnit m_unit = SliceUnit::Millimetre;
    int m_delay = 0;
};

}  // namespace orvane
