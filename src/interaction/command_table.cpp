// Accelerator table 128, toolbar 128 and the lookups over menu 128.
#include "interaction/command_table.h"

#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Ties key chords and toolbar buttons to command ids, and finds menu entries and their texts by
// id. A modifier is part of the chord, so S alone selects shading while Ctrl+S saves, and several
// chords may share one id, as Ctrl+Z and Alt+Backspace do for undo. The tables hold ids only; the
// handler registered under an id decides what happens. For a message, CommandName chains the
// lookups: FindMenuCommand, then MenuItemText for the language, then PlainMenuText.
constexpr Accelerator kAccelerators[] = {
    {Key::N, kCtrl, kCmdFileNew},
    {Key::O, kCtrl, kCmdFileOpen},
    {Key::S, kCtrl, kCmdFileSave},
    {Key::B, kNoModifier, kCmdFileDatabase},
    {Key::Z, kCtrl, kCmdEditUndo},
    {Key::Backspace, kAlt, kCmdEditUndo},
    {Key::Z, kNoModifier, kCmdViewSnap},
    {Key::W, kNoModifier, kCmdViewNormalWire},
    {Key::Q, kNoModifier, kCmdViewQuickWire},
    {Key::E, kNoModifier, kCmdViewMeshWire},
    {Key::S, kNoModifier, kCmdViewShading},
    {Key::D, kNoModifier, kCmdViewRendering},
    {Key::F, kNoModifier, kCmdViewFront},
    {Key::R, kNoModifier, kCmdViewRight},
    {Key::T, kNoModifier, kCmdViewTop},
    {Key::Digit3, kNoModifier, kCmdView3D},
    {Key::Up, kCtrl, kCmdCopyFlipUp},
    {Key::Down, kCtrl, kCmdCopyFlipDown},
    {Key::Left, kCtrl, kCmdCopyFlipLeft},
    {Key::Right, kCtrl, kCmdCopyFlipRight},
    {Key::Up, kShift, kCmdDeformFlipUp},
    {Key::Down, kShift, kCmdDeformFlipDown},
    {Key::Left, kShift, kCmdDeformFlipLeft},
    {Key::Right, kShift, kCmdDeformFlipRight},
    {Key::V, kNoModifier, kCmdSurfaceFlipSide},
    // Keys bound to ids without a handler: pressing them does nothing.
    {Key::G, kNoModifier, kCmdKeyG},
    {Key::V, kShift, kCmdKeyShiftV},
    {Key::C, kCtrl, kCmdKeyCopy},
    {Key::Insert, kCtrl, kCmdKeyCopy},
    {Key::X, kCtrl, kCmdKeyCut},
    {Key::Delete, kShift, kCmdKeyCut},
    {Key::V, kCtrl, kCmdKeyPaste},
    {Key::Insert, kShift, kCmdKeyPaste},
    {Key::Space, kNoModifier, kCmdKeySpace},
    {Key::F6, kNoModifier, kCmdKeyNextPane},
    {Key::F6, kShift, kCmdKeyPreviousPane},
};

// clang-format off
constexpr int kToolbar[] = {
    kCmdEditUndo, kCmdEditRedo, 0,
    kCmdViewQuickWire, kCmdViewNormalWire, kCmdViewMeshWire, kCmdViewShading, kCmdViewRendering, 0,
    kCmdViewFront, kCmdViewRight, kCmdViewTop, kCmdView3D,
        kCmdViewFrontRight, kCmdViewFrontTop, kCmdViewFour, 0,
    kCmdViewPanUp, kCmdViewPanDown, kCmdViewPanLeft, kCmdViewPanRight, 0,
    kCmdViewZoomIn, kCmdViewZoomOut, kCmdViewZoomBox, kCmdViewZoomAll, 0,
    kCmdViewFlipUp, kCmdViewFlipDown, kCmdViewFlipLeft, kCmdViewFlipRight,
        kCmdViewRollLeft, kCmdViewRollRight, 0,
    kCmdViewReset, 0,
    kCmdPickPick,
};
// clang-format on

const MenuItem* FindIn(std::span<const MenuItem> items, int id) {
    // Depth first in menu order: a popup's whole subtree is searched before its next sibling.
    for (const MenuItem& item : items) {
        // Popups and separators have id 0, so without the kind test a search for 0 would return
        // one of them.
        if (item.kind == MenuItemKind::Command && item.id == id)
            return &item;
        if (item.kind == MenuItemKind::Popup) {
            if (const MenuItem* found = FindIn(item.items, id))
                return found;
        }
    }
    // Reached at each level without a match, so the caller's loop goes on with its next entry.
    return nullptr;
}

}  // namespace

std::span<const Accelerator> Accelerators() {
    return kAccelerators;
}

std::span<const int> MainToolbar() {
    return kToolbar;
}

// A language other than Traditional Chinese gets the English text.
const char* MenuItemText(const MenuItem& item, Language language) {
    return language == Language::TraditionalChinese ? item.chinese : item.english;
}

const MenuItem* FindMenuCommand(int id) {
    return FindIn(MainMenu(), id);
}

std::string PlainMenuText(const std::string& text) {
    // Without a tab, find gives npos and substr keeps the whole text.
    const std::string label = text.substr(0, text.find('\t'));
    std::string plain;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] != '&') {
            plain += label[i];
        } else if (i + 1 < label.size() && label[i + 1] == '&') {
            plain += '&';
            // Skips the second '&' of the pair, which would otherwise be read as the start of a
            // mnemonic.
            ++i;
        } else if (!plain.empty() && plain.back() == '(' && i + 2 < label.size() &&
                   label[i + 2] == ')') {
            // A mnemonic written after the text, "(&F)", goes with its brackets.
            plain.pop_back();
            // Moves to the ')', and the loop's own step then passes it.
            i += 2;
        }
    }
    // Drops the padding some texts have before the tab; a text of spaces alone becomes empty.
    const size_t last = plain.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : plain.substr(0, last + 1);
}

// Reads only the text, not the accelerator table: "&Undo" gives "" although Ctrl+Z is bound to it.
std::string ShownKeyText(const std::string& text) {
    const size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

}  // namespace orvane
