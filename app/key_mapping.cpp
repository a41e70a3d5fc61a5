// Core key codes to Qt keys, one row per key the accelerator table uses.
#include "key_mapping.h"

namespace orvane {
namespace {

// Turns an accelerator of the command table into the Qt key sequence for the same keys.
// ToKeySequence looks the key up in kKeys, then adds the modifiers one at a time. A new
// accelerator key needs a row in kKeys, or its lookup ends in Qt::Key_unknown.
struct KeyRow {
    Key key;
    Qt::Key qtKey;
};

constexpr KeyRow kKeys[] = {
    {Key::Backspace, Qt::Key_Backspace},
    {Key::Space, Qt::Key_Space},
    {Key::Digit3, Qt::Key_3},
    {Key::B, Qt::Key_B},
    {Key::C, Qt::Key_C},
    {Key::D, Qt::Key_D},
    {Key::E, Qt::Key_E},
    {Key::F, Qt::Key_F},
    {Key::G, Qt::Key_G},
    {Key::N, Qt::Key_N},
    {Key::O, Qt::Key_O},
    {Key::Q, Qt::Key_Q},
    {Key::R, Qt::Key_R},
    {Key::S, Qt::Key_S},
    {Key::T, Qt::Key_T},
    {Key::V, Qt::Key_V},
    {Key::W, Qt::Key_W},
    {Key::X, Qt::Key_X},
    {Key::Z, Qt::Key_Z},
    {Key::Up, Qt::Key_Up},
    {Key::Down, Qt::Key_Down},
    {Key::Left, Qt::Key_Left},
    {Key::Right, Qt::Key_Right},
    {Key::Insert, Qt::Key_Insert},
    {Key::Delete, Qt::Key_Delete},
    {Key::F6, Qt::Key_F6},
};

}  // namespace

QKeySequence ToKeySequence(const Accelerator& accelerator) {
    Qt::Key qtKey = Qt::Key_unknown;
    for (const KeyRow& row : kKeys) {
        // The scan runs to the end, so if a key had two rows the later one would win.
        if (row.key == accelerator.key)
            qtKey = row.qtKey;
    }
    Qt::KeyboardModifiers modifiers;
    // Each flag is tested on its own so that they combine: kCtrl and kShift with Key::Z give
    // Ctrl+Shift+Z.
    if (accelerator.modifiers & kShift)
        modifiers |= Qt::ShiftModifier;
    if (accelerator.modifiers & kCtrl)
        modifiers |= Qt::ControlModifier;
    if (accelerator.modifiers & kAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, qtKey));
}

}  // namespace orvane
