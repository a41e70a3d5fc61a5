// The XForm dialog's request: which transform to start and about which origin.
#pragma once

#include "shell/toolkit.h"

namespace orvane {

// "XForm": the push buttons Move, Size, Flip and Roll close it with their own code; Cancel
// with kDialogCancel. The origin choice is kept for the next time it opens.
struct CXformRequest : CDialogRequest {
    static constexpr int kDialogId = 106;
    static constexpr int kMoveCode = 141;
    static constexpr int kSizeCode = 135;
    static constexpr int kFlipCode = 136;
    static constexpr int kRollCode = 137;
    CXformRequest() : CDialogRequest(kDialogId) {}
    int m_originMode = 0;  // 0 World Origin, 1 Object Axis, 2 Object Origin
};

}  // namespace orvane
