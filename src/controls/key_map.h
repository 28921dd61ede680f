#pragma once
// The one table between Qt key codes and Windows virtual-key codes, so that key
// macros recorded here read the same as those recorded on other installations.

#include <QtGlobal>

namespace qzo::controls {

struct VirtualKey {
    int vk = 0;        // virtual-key code, 0 when the key has none
    int scanCode = 0;  // set-1 scan code of a US/JIS keyboard
    bool extended = false;
};

// The virtual key of a Qt key; keypad digits and operators are told apart by
// the keypad flag. vk is 0 for keys the table does not know.
VirtualKey virtualKeyFromQt(int qtKey, bool keypad = false);

// The Qt key of a virtual-key code (the unshifted key for symbol keys), and
// whether it sits on the keypad. Returns 0 for codes the table does not know.
int qtKeyFromVirtualKey(int vk, bool* keypad = nullptr);

// lParam of a key-down or character message: repeat count 1, scan code,
// extended-key flag and previous-state flag as the platform lays them out.
qint32 keyMessageData(const VirtualKey& key, bool autoRepeat);

// Virtual-key codes the program refers to by name.
namespace vk {
constexpr int BACK = 0x08, TAB = 0x09, RETURN = 0x0D, SHIFT = 0x10, CONTROL = 0x11, MENU = 0x12,
              ESCAPE = 0x1B, SPACE = 0x20, PRIOR = 0x21, NEXT = 0x22, END = 0x23, HOME = 0x24, LEFT = 0x25,
              UP = 0x26, RIGHT = 0x27, DOWN = 0x28, INSERT = 0x2D, DELETE_ = 0x2E, F6 = 0x75;
}

}  // namespace qzo::controls
