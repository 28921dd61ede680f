/*
 * Sets the default view colours of an editor settings object, recolours a copy for the light or
 * dark scheme, and hands the settings to an editor. The constructor's values are also the
 * yardstick of ForScheme, which compares each colour it handles with a freshly built object.
 * Changing a default here therefore also changes which colours follow the scheme.
 */
#include "controls/memo_prop.h"

#include "app/color_scheme.h"
#include "controls/memo.h"

namespace qzo::controls {

TqzMemoProp::TqzMemoProp() {
    FontName = QStringLiteral("ＭＳ ゴシック");
    Comment.Color = QColor(0x00, 0x80, 0x00);
    Str.Color = QColor(0xFF, 0x00, 0x00);
    Symbol.Color = QColor(0xC6, 0x63, 0x00);
    Int.Color = QColor(0x00, 0x00, 0xFF);
    Reserve.Color = QColor(0x00, 0x00, 0x80);
    Reserve.Bold = true;
    Hit.Color = QColor(0, 0, 0);
    Hit.BkColor = QColor(0xFF, 0xFF, 0x00);
    Select.Color = QColor(0xFF, 0xFF, 0xFF);
    Select.BkColor = QColor(0x00, 0x00, 0x80);
    // Has to come after Comment.Color is set; before that it would copy an invalid colour.
    BracketColor = Comment.Color;
}

TqzMemoProp TqzMemoProp::ForScheme(bool dark) const {
    using qzo::app::TSchemeRole;
    const TqzMemoProp d;
    TqzMemoProp p = *this;
    // Only the value is compared: a user who picks pure red for strings has picked the default, so
    // it still follows the scheme. A colour set to none is invalid, differs from these defaults
    // and stays none.
    const auto follow = [dark](QColor& c, const QColor& byDefault, TSchemeRole role) {
        if (c == byDefault)
            c = qzo::app::SchemeColor(role, dark);
    };
    follow(p.FontColor, d.FontColor, TSchemeRole::EditorText);
    follow(p.Color, d.Color, TSchemeRole::EditorPaper);
    follow(p.LBarColor, d.LBarColor, TSchemeRole::EditorMarginText);
    follow(p.LBarBkColor, d.LBarBkColor, TSchemeRole::EditorMargin);
    follow(p.RulerColor, d.RulerColor, TSchemeRole::EditorMarginText);
    follow(p.RulerBkColor, d.RulerBkColor, TSchemeRole::EditorMargin);
    follow(p.RulerMarkColor, d.RulerMarkColor, TSchemeRole::EditorCaretLine);
    follow(p.EOFMark.Color, d.EOFMark.Color, TSchemeRole::EditorMark);
    follow(p.CRMark.Color, d.CRMark.Color, TSchemeRole::EditorMark);
    follow(p.ULMark.Color, d.ULMark.Color, TSchemeRole::EditorCaretLine);
    follow(p.TABMark.Color, d.TABMark.Color, TSchemeRole::EditorBlankMark);
    follow(p.SpaceMark.Color, d.SpaceMark.Color, TSchemeRole::EditorBlankMark);
    follow(p.Comment.Color, d.Comment.Color, TSchemeRole::EditorComment);
    follow(p.Str.Color, d.Str.Color, TSchemeRole::EditorString);
    follow(p.Symbol.Color, d.Symbol.Color, TSchemeRole::EditorSymbol);
    follow(p.Int.Color, d.Int.Color, TSchemeRole::EditorNumber);
    follow(p.Reserve.Color, d.Reserve.Color, TSchemeRole::EditorReserved);
    // The bracketed comment's own colour starts as the comment's: on the dark
    // paper the light comment green is too faint to read.
    follow(p.BracketColor, d.BracketColor, TSchemeRole::EditorComment);
    follow(p.Hit.Color, d.Hit.Color, TSchemeRole::EditorHitText);
    follow(p.Hit.BkColor, d.Hit.BkColor, TSchemeRole::EditorHit);
    follow(p.Select.Color, d.Select.Color, TSchemeRole::EditorSelectionText);
    follow(p.Select.BkColor, d.Select.BkColor, TSchemeRole::EditorSelection);
    return p;
}

void TqzMemoProp::AssignTo(TqzMemo* memo) const {
    if (memo)
        memo->AssignProp(*this);
}

QColor TqzMemoProp::fromColorRef(quint32 value) {
    // Tested before unpacking, which drops the top byte and would turn this value into white. The
    // lowest byte is red: 0x000063C6 gives red 0xC6, green 0x63, blue 0, the default symbol
    // colour.
    if (value == 0x1FFFFFFF)
        return QColor();
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}  // namespace qzo::controls
