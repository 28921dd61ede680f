#pragma once
// TqzMemoProp: one set of editor settings (font, colours, caret, margins,
// marks, ruler, reserved words) that can be copied into any TqzMemo. The main
// window holds the program-wide one; the editor options fill it.

#include <QColor>
#include <QFont>
#include <QStringList>

namespace qzo::controls {

class TqzMemo;

struct TqzMemoColorItem {
    bool Visible = true;
    QColor Color;    // invalid: no colour of its own
    QColor BkColor;  // invalid: the editor's background
    bool Bold = false;
    bool ULine = false;
};

struct TqzMemoMark {
    bool Visible = true;
    QColor Color;
};

class TqzMemoProp {
public:
    TqzMemoProp();

    // Font and layout
    QString FontName;
    int FontSize = 10;
    QColor FontColor{0, 0, 0};
    QColor Color{0xFF, 0xFF, 0xFF};  // background
    int MarginTop = 2;
    int MarginLeft = 2;
    int MarginChar = 1;
    int MarginLine = 0;
    bool WordWrap = false;
    int WrapByte = 200;
    bool ScrollBars = true;

    // Line-number bar
    bool LBarVisible = true;
    bool LBarZeroBase = false;
    bool LBarZeroLead = false;
    QColor LBarColor{0, 0, 0};
    QColor LBarBkColor{0xE6, 0xE6, 0xE6};

    // Ruler
    bool RulerVisible = true;
    QColor RulerColor{0, 0, 0};
    QColor RulerBkColor{0xE6, 0xE6, 0xE6};
    QColor RulerMarkColor{0x80, 0x00, 0x80};
    int RulerSize = 10;  // gauge range

    // Caret
    bool AutoIndent = true;
    bool BackSpaceUnIndent = true;
    bool FreeCaret = false;
    bool InTab = false;
    bool NextLine = true;
    bool TabIndent = false;
    bool SoftTab = true;
    int TabSize = 4;
    bool SelMove = true;

    // Marks
    TqzMemoMark EOFMark{true, QColor(0x00, 0x80, 0x80)};
    TqzMemoMark CRMark{true, QColor(0x00, 0x80, 0x80)};
    TqzMemoMark ULMark{true, QColor(0x80, 0x00, 0x80)};
    TqzMemoMark TABMark{true, QColor(0xC0, 0xC0, 0xC0)};
    TqzMemoMark SemiSpaceMark{false, QColor()};
    TqzMemoMark SpaceMark{true, QColor(0xC0, 0xC0, 0xC0)};  // full-width space

    // View colours
    TqzMemoColorItem Comment;
    TqzMemoColorItem Str;
    TqzMemoColorItem Symbol;
    TqzMemoColorItem Int;
    TqzMemoColorItem Reserve;
    TqzMemoColorItem Hit;
    TqzMemoColorItem Select;
    QColor BracketColor;  // the /* */ pair; follows the comment colour

    QStringList ReserveWordList;

    // Copies every setting into the editor (not its read-only state).
    void AssignTo(TqzMemo* memo) const;

    // The settings as the colour scheme shows them: a colour left at its
    // default takes the scheme's colour for it; a colour the user chose stays.
    TqzMemoProp ForScheme(bool dark) const;

    // The colour of a registry DWORD in the platform's $00BBGGRR layout; the
    // "no colour" value ($1FFFFFFF) is the invalid colour.
    static QColor fromColorRef(quint32 value);
};

}  // namespace qzo::controls
