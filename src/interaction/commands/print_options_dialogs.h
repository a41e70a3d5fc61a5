// The options of the print-ready exports, asked before their file is written and kept for the
// run of the program.
#pragma once

#include "exchange/print_solids.h"
#include "shell/toolkit.h"

namespace orvane {

// "Solid Export Options": edit 1 "Tolerance (mm, 0: as displayed)", edit 2 "Thin walls below
// (mm)", and a choice of the parts "Metal and stones", "Metal only", "Stones only".
struct CPrintOptionsRequest : CDialogRequest {
    static constexpr int kDialogId = 61850;
    CPrintOptionsRequest() : CDialogRequest(kDialogId) {}
    PrintOptions m_options;
};

}  // namespace orvane
