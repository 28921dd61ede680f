#pragma once
// Shortcuts in the form user commands store them: the virtual-key code in the low
// byte plus 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for Alt; 0 for none. The
// command editor writes it and the menus read it, through the same table of keys.

#include <QKeySequence>

namespace qzo::controls {

// A stored shortcut as a key sequence; empty for 0 or a key code that has no key.
QKeySequence ShortCutFromCode(int code);

// The stored form of a key sequence's first key; 0 for none or a key that has no
// virtual-key code.
int ShortCutToCode(const QKeySequence& key);

}  // namespace qzo::controls
