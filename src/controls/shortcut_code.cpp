#include "controls/shortcut_code.h"

#include "controls/key_map.h"

namespace qzo::controls {

namespace {
constexpr int kShift = 0x2000, kCtrl = 0x4000, kAlt = 0x8000;
}

QKeySequence ShortCutFromCode(int code) {
    bool keypad = false;
    int key = qzo::controls::qtKeyFromVirtualKey(code & 0xFF, &keypad);
    if (keypad)
        key |= Qt::KeypadModifier;
    if (key == 0 || code <= 0)
        return QKeySequence();
    if (code & kShift)
        key |= Qt::SHIFT;
    if (code & kCtrl)
        key |= Qt::CTRL;
    if (code & kAlt)
        key |= Qt::ALT;
    return QKeySequence(key);
}

int ShortCutToCode(const QKeySequence& key) {
    if (key.isEmpty())
        return 0;
    const QKeyCombination combination = key[0];
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    const int vk =
        qzo::controls::virtualKeyFromQt(int(combination.key()), mods.testFlag(Qt::KeypadModifier)).vk;
    if (vk == 0)
        return 0;
    int code = vk;
    if (mods & Qt::ShiftModifier)
        code |= kShift;
    if (mods & Qt::ControlModifier)
        code |= kCtrl;
    if (mods & Qt::AltModifier)
        code |= kAlt;
    return code;
}

}  // namespace qzo::controls
