#include "controls/key_map.h"

#include <Qt>

namespace qzo::controls {

namespace {

struct Entry {
    int qtKey;
    bool keypad;
    int vk;
    int scan;
    bool extended;
};

// First entry of a virtual key is the one a code maps back to.
const Entry kTable[] = {
    {Qt::Key_Backspace, false, 0x08, 0x0E, false},
    {Qt::Key_Tab, false, 0x09, 0x0F, false},
    {Qt::Key_Backtab, false, 0x09, 0x0F, false},
    {Qt::Key_Clear, false, 0x0C, 0x4C, false},
    {Qt::Key_Return, false, 0x0D, 0x1C, false},
    {Qt::Key_Enter, true, 0x0D, 0x1C, true},
    {Qt::Key_Enter, false, 0x0D, 0x1C, true},
    {Qt::Key_Shift, false, 0x10, 0x2A, false},
    {Qt::Key_Control, false, 0x11, 0x1D, false},
    {Qt::Key_Alt, false, 0x12, 0x38, false},
    {Qt::Key_Pause, false, 0x13, 0x45, false},
    {Qt::Key_CapsLock, false, 0x14, 0x3A, false},
    {Qt::Key_Escape, false, 0x1B, 0x01, false},
    {Qt::Key_Space, false, 0x20, 0x39, false},
    {Qt::Key_PageUp, false, 0x21, 0x49, true},
    {Qt::Key_PageDown, false, 0x22, 0x51, true},
    {Qt::Key_End, false, 0x23, 0x4F, true},
    {Qt::Key_Home, false, 0x24, 0x47, true},
    {Qt::Key_Left, false, 0x25, 0x4B, true},
    {Qt::Key_Up, false, 0x26, 0x48, true},
    {Qt::Key_Right, false, 0x27, 0x4D, true},
    {Qt::Key_Down, false, 0x28, 0x50, true},
    {Qt::Key_Print, false, 0x2C, 0x37, true},
    {Qt::Key_Insert, false, 0x2D, 0x52, true},
    {Qt::Key_Delete, false, 0x2E, 0x53, true},
    {Qt::Key_0, false, 0x30, 0x0B, false},
    {Qt::Key_ParenRight, false, 0x30, 0x0B, false},
    {Qt::Key_1, false, 0x31, 0x02, false},
    {Qt::Key_Exclam, false, 0x31, 0x02, false},
    {Qt::Key_2, false, 0x32, 0x03, false},
    {Qt::Key_At, false, 0x32, 0x03, false},
    {Qt::Key_3, false, 0x33, 0x04, false},
    {Qt::Key_NumberSign, false, 0x33, 0x04, false},
    {Qt::Key_4, false, 0x34, 0x05, false},
    {Qt::Key_Dollar, false, 0x34, 0x05, false},
    {Qt::Key_5, false, 0x35, 0x06, false},
    {Qt::Key_Percent, false, 0x35, 0x06, false},
    {Qt::Key_6, false, 0x36, 0x07, false},
    {Qt::Key_AsciiCircum, false, 0x36, 0x07, false},
    {Qt::Key_7, false, 0x37, 0x08, false},
    {Qt::Key_Ampersand, false, 0x37, 0x08, false},
    {Qt::Key_8, false, 0x38, 0x09, false},
    {Qt::Key_Asterisk, false, 0x38, 0x09, false},
    {Qt::Key_9, false, 0x39, 0x0A, false},
    {Qt::Key_ParenLeft, false, 0x39, 0x0A, false},
    {Qt::Key_A, false, 0x41, 0x1E, false},
    {Qt::Key_B, false, 0x42, 0x30, false},
    {Qt::Key_C, false, 0x43, 0x2E, false},
    {Qt::Key_D, false, 0x44, 0x20, false},
    {Qt::Key_E, false, 0x45, 0x12, false},
    {Qt::Key_F, false, 0x46, 0x21, false},
    {Qt::Key_G, false, 0x47, 0x22, false},
    {Qt::Key_H, false, 0x48, 0x23, false},
    {Qt::Key_I, false, 0x49, 0x17, false},
    {Qt::Key_J, false, 0x4A, 0x24, false},
    {Qt::Key_K, false, 0x4B, 0x25, false},
    {Qt::Key_L, false, 0x4C, 0x26, false},
    {Qt::Key_M, false, 0x4D, 0x32, false},
    {Qt::Key_N, false, 0x4E, 0x31, false},
    {Qt::Key_O, false, 0x4F, 0x18, false},
    {Qt::Key_P, false, 0x50, 0x19, false},
    {Qt::Key_Q, false, 0x51, 0x10, false},
    {Qt::Key_R, false, 0x52, 0x13, false},
    {Qt::Key_S, false, 0x53, 0x1F, false},
    {Qt::Key_T, false, 0x54, 0x14, false},
    {Qt::Key_U, false, 0x55, 0x16, false},
    {Qt::Key_V, false, 0x56, 0x2F, false},
    {Qt::Key_W, false, 0x57, 0x11, false},
    {Qt::Key_X, false, 0x58, 0x2D, false},
    {Qt::Key_Y, false, 0x59, 0x15, false},
    {Qt::Key_Z, false, 0x5A, 0x2C, false},
    {Qt::Key_Meta, false, 0x5B, 0x5B, true},
    {Qt::Key_Menu, false, 0x5D, 0x5D, true},
    {Qt::Key_0, true, 0x60, 0x52, false},
    {Qt::Key_1, true, 0x61, 0x4F, false},
    {Qt::Key_2, true, 0x62, 0x50, false},
    {Qt::Key_3, true, 0x63, 0x51, false},
    {Qt::Key_4, true, 0x64, 0x4B, false},
    {Qt::Key_5, true, 0x65, 0x4C, false},
    {Qt::Key_6, true, 0x66, 0x4D, false},
    {Qt::Key_7, true, 0x67, 0x47, false},
    {Qt::Key_8, true, 0x68, 0x48, false},
    {Qt::Key_9, true, 0x69, 0x49, false},
    {Qt::Key_Asterisk, true, 0x6A, 0x37, false},
    {Qt::Key_Plus, true, 0x6B, 0x4E, false},
    {Qt::Key_Minus, true, 0x6D, 0x4A, false},
    {Qt::Key_Period, true, 0x6E, 0x53, false},
    {Qt::Key_Slash, true, 0x6F, 0x35, true},
    {Qt::Key_F1, false, 0x70, 0x3B, false},
    {Qt::Key_F2, false, 0x71, 0x3C, false},
    {Qt::Key_F3, false, 0x72, 0x3D, false},
    {Qt::Key_F4, false, 0x73, 0x3E, false},
    {Qt::Key_F5, false, 0x74, 0x3F, false},
    {Qt::Key_F6, false, 0x75, 0x40, false},
    {Qt::Key_F7, false, 0x76, 0x41, false},
    {Qt::Key_F8, false, 0x77, 0x42, false},
    {Qt::Key_F9, false, 0x78, 0x43, false},
    {Qt::Key_F10, false, 0x79, 0x44, false},
    {Qt::Key_F11, false, 0x7A, 0x57, false},
    {Qt::Key_F12, false, 0x7B, 0x58, false},
    {Qt::Key_NumLock, false, 0x90, 0x45, true},
    {Qt::Key_ScrollLock, false, 0x91, 0x46, false},
    {Qt::Key_Semicolon, false, 0xBA, 0x27, false},
    {Qt::Key_Colon, false, 0xBA, 0x27, false},
    {Qt::Key_Equal, false, 0xBB, 0x0D, false},
    {Qt::Key_Plus, false, 0xBB, 0x0D, false},
    {Qt::Key_Comma, false, 0xBC, 0x33, false},
    {Qt::Key_Less, false, 0xBC, 0x33, false},
    {Qt::Key_Minus, false, 0xBD, 0x0C, false},
    {Qt::Key_Underscore, false, 0xBD, 0x0C, false},
    {Qt::Key_Period, false, 0xBE, 0x34, false},
    {Qt::Key_Greater, false, 0xBE, 0x34, false},
    {Qt::Key_Slash, false, 0xBF, 0x35, false},
    {Qt::Key_Question, false, 0xBF, 0x35, false},
    {Qt::Key_QuoteLeft, false, 0xC0, 0x29, false},
    {Qt::Key_AsciiTilde, false, 0xC0, 0x29, false},
    {Qt::Key_BracketLeft, false, 0xDB, 0x1A, false},
    {Qt::Key_BraceLeft, false, 0xDB, 0x1A, false},
    {Qt::Key_Backslash, false, 0xDC, 0x2B, false},
    {Qt::Key_Bar, false, 0xDC, 0x2B, false},
    {Qt::Key_BracketRight, false, 0xDD, 0x1B, false},
    {Qt::Key_BraceRight, false, 0xDD, 0x1B, false},
    {Qt::Key_Apostrophe, false, 0xDE, 0x28, false},
    {Qt::Key_QuoteDbl, false, 0xDE, 0x28, false},
    {Qt::Key_Kanji, false, 0x19, 0x29, false},
    {Qt::Key_Muhenkan, false, 0x1D, 0x7B, false},
    {Qt::Key_Henkan, false, 0x1C, 0x79, false},
};

}  // namespace

VirtualKey virtualKeyFromQt(int qtKey, bool keypad) {
    for (const Entry& e : kTable)
        if (e.qtKey == qtKey && e.keypad == keypad)
            return {e.vk, e.scan, e.extended};
    if (keypad)  // keypad keys without an own code (Enter, arrows) share the main ones
        return virtualKeyFromQt(qtKey, false);
    return {};
}

int qtKeyFromVirtualKey(int code, bool* keypad) {
    for (const Entry& e : kTable)
        if (e.vk == code) {
            if (keypad)
                *keypad = e.keypad;
            return e.qtKey;
        }
    if (keypad)
        *keypad = false;
    return 0;
}

qint32 keyMessageData(const VirtualKey& key, bool autoRepeat) {
    quint32 data = 1;
    data |= quint32(key.scanCode & 0xFF) << 16;
    if (key.extended)
        data |= 1u << 24;
    if (autoRepeat)
        data |= 1u << 30;
    return qint32(data);
}

}  // namespace qzo::controls
