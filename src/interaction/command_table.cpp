// Accelerator table 128, toolbar 128 and the lookups over menu 128.
#include "interaction/command_table.h"

namespace orvane {
namespace {

constexpr Accelerator kAccelerators[] = {
    {Key::N, kCtrl, 57600},
    {Key::O, kCtrl, 57601},
    {Key::S, kCtrl, 57603},
    {Key::B, kNoModifier, 33007},
    {Key::Z, kCtrl, 57643},
    {Key::Backspace, kAlt, 57643},
    {Key::Z, kNoModifier, 32960},
    {Key::W, kNoModifier, 20011},
    {Key::Q, kNoModifier, 20010},
    {Key::E, kNoModifier, 20013},
    {Key::S, kNoModifier, 20012},
    {Key::D, kNoModifier, 32941},
    {Key::F, kNoModifier, 20020},
    {Key::R, kNoModifier, 32886},
    {Key::T, kNoModifier, 32887},
    {Key::Digit3, kNoModifier, 32888},
    {Key::Up, kCtrl, 32545},
    {Key::Down, kCtrl, 32548},
    {Key::Left, kCtrl, 32547},
    {Key::Right, kCtrl, 32546},
    {Key::Up, kShift, 32549},
    {Key::Down, kShift, 32551},
    {Key::Left, kShift, 32550},
    {Key::Right, kShift, 32984},
    {Key::V, kNoModifier, 32919},
    // Keys bound to ids without a handler: pressing them does nothing.
    {Key::G, kNoModifier, 32978},
    {Key::V, kShift, 33013},
    {Key::C, kCtrl, 57634},
    {Key::Insert, kCtrl, 57634},
    {Key::X, kCtrl, 57635},
    {Key::Delete, kShift, 57635},
    {Key::V, kCtrl, 57637},
    {Key::Insert, kShift, 57637},
    {Key::Space, kNoModifier, 32927},
    {Key::F6, kNoModifier, 57680},
    {Key::F6, kShift, 57681},
};

constexpr int kToolbar[] = {
    57643, 57644, 0,                                     // undo, redo
    20010, 20011, 20013, 20012, 32941, 0,                // display modes
    20020, 32886, 32887, 32888, 32889, 32890, 32891, 0,  // layouts
    20130, 20131, 20132, 20133, 0,                       // pan
    20140, 20141, 32904, 32962, 0,                       // zoom
    20150, 20151, 20152, 20153, 20160, 20161, 0,         // flip, roll
    32897, 0,                                            // reset view
    32768,                                               // pick
};

const MenuItem* FindIn(std::span<const MenuItem> items, int id) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItemKind::Command && item.id == id)
            return &item;
        if (item.kind == MenuItemKind::Popup) {
            if (const MenuItem* found = FindIn(item.items, id))
                return found;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const Accelerator> Accelerators() {
    return kAccelerators;
}

std::span<const int> MainToolbar() {
    return kToolbar;
}

const char* MenuItemText(const MenuItem& item, Language language) {
    return language == Language::TraditionalChinese ? item.chinese : item.english;
}

const MenuItem* FindMenuCommand(int id) {
    return FindIn(MainMenu(), id);
}

std::string PlainMenuText(const std::string& text) {
    const std::string label = text.substr(0, text.find('\t'));
    std::string plain;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] != '&') {
            plain += label[i];
        } else if (i + 1 < label.size() && label[i + 1] == '&') {
            plain += '&';
            ++i;
        } else if (!plain.empty() && plain.back() == '(' && i + 2 < label.size() &&
                   label[i + 2] == ')') {
            // A mnemonic written after the text, "(&F)", goes with its brackets.
            plain.pop_back();
            i += 2;
        }
    }
    const size_t last = plain.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : plain.substr(0, last + 1);
}

std::string ShownKeyText(const std::string& text) {
    const size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

}  // namespace orvane
