// The command table as data: menu 128 with its texts in both languages, accelerator table 128
// and toolbar 128. The shell builds its menus, keys and buttons from these tables only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shell/resource_strings.h"

namespace orvane {

enum class MenuItemKind { Command, Popup, Separator };

// One entry of a menu. A command carries its id and text; a popup its title and entries; a
// separator nothing. Texts mark the mnemonic with '&' ("&&" is a literal '&') and put the
// shown key after a '\t'.
struct MenuItem {
    MenuItemKind kind = MenuItemKind::Separator;
    int id = 0;
    const char* english = "";
    const char* chinese = "";
    std::span<const MenuItem> items;
};

// The keys the accelerator table uses. Letters and digits have their ASCII codes.
enum class Key : std::uint16_t {
    Backspace = 0x08,
    Space = 0x20,
    Digit3 = '3',
    B = 'B',
    C = 'C',
    D = 'D',
    E = 'E',
    F = 'F',
    G = 'G',
    N = 'N',
    O = 'O',
    Q = 'Q',
    R = 'R',
    S = 'S',
    T = 'T',
    V = 'V',
    W = 'W',
    X = 'X',
    Z = 'Z',
    Up = 0x100,
    Down,
    Left,
    Right,
    Insert,
    Delete,
    F6,
};

// Modifier bits of an accelerator.
enum KeyModifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

struct Accelerator {
    Key key;
    unsigned modifiers;  // KeyModifier bits
    int commandId;
};

// The top-level popups of menu 128, in menu-bar order.
std::span<const MenuItem> MainMenu();
// Accelerator table 128. Every key chord occurs once. Some ids have no handler, so their keys
// do nothing; the shell still binds them so that the keys are swallowed.
std::span<const Accelerator> Accelerators();
// Toolbar 128 in button order; 0 marks a separator.
std::span<const int> MainToolbar();

// The text of item in language.
const char* MenuItemText(const MenuItem& item, Language language);
// The first command entry with id anywhere in menu 128, or nullptr.
const MenuItem* FindMenuCommand(int id);
// A menu text without mnemonic marks and without the shown key, trimmed: "Cut&&&Paste" gives
// "Cut&Paste", "Normal &wire frame       \tW" gives "Normal wire frame".
std::string PlainMenuText(const std::string& text);
// The shown key of a menu text (the part after '\t'), or "" when it shows none.
std::string ShownKeyText(const std::string& text);

}  // namespace orvane
