// The Jewel dialog's request: which cut, and whether to place a new jewel or recut the picked.
#pragma once

#include <optional>

#include "shell/toolkit.h"

namespace orvane {

// One cut of the "Shape" group: its button, its texts and the gem library index it stands for.
struct JewelCut {
    int buttonId;
    const char* english;
    const char* chinese;  // UTF-8
    int gemIndex;
};

// The buttons in dialog order; the library holds the shapes in another order.
inline constexpr JewelCut kJewelCuts[] = {
    {155, "Round", "圓形", 0},       {156, "Oval", "橢圓形", 6}, {157, "Marquise", "馬眼形", 1},
    {158, "Pear", "梨形", 2},        {159, "Heart", "心形", 3},  {160, "Square", "方形", 4},
    {161, "Rectangle", "長方形", 7}, {162, "Taper", "梯形", 5},
};

// The gem index of a cut button, or nothing for any other id.
constexpr std::optional<int> GemIndexOfCutButton(int buttonId) {
    for (const JewelCut& cut : kJewelCuts) {
        if (cut.buttonId == buttonId)
            return cut.gemIndex;
    }
    return std::nullopt;
}

// "Jewel": the chosen cut is kept from one use to the next; New/Edit opens on New every time.
struct CJewelRequest : CDialogRequest {
    static constexpr int kDialogId = 159;
    static constexpr int kNewButton = 163;
    static constexpr int kEditButton = 164;
    CJewelRequest() : CDialogRequest(kDialogId) {}
    int m_cutButton = kJewelCuts[0].buttonId;
    int m_newEdit = kNewButton;
};

}  // namespace orvane
