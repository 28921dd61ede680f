/*
 * Turns the stored editor settings into a TqzMemoProp and applies it to editors together with the
 * shared popup menu, the macro list and the code-assist options. RegisterMemoSettings registers
 * the appliers for editors and grids, and ApplyMemoSettingsToOpenEditors sends existing editors
 * through ApplyControlOptions again after a change. The menu and the macro list are shared by all
 * editors and not owned here.
 */
#include "controls/memo_settings.h"
#include "controls/string_grid.h"

#include "app/connection_mgr.h"
#include "app/text_services.h"
#include "controls/memo.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

using namespace qzo::sqltext;

using namespace qzo::app;

namespace qzo::controls {

namespace {

// Returned by reference so that SetMemoPopupMenu can assign to it. The QPointer turns null when
// the menu is destroyed, so a null test before use is enough.
QPointer<QMenu>& popupMenu() {
    static QPointer<QMenu> menu;
    return menu;
}

QPointer<TqzMacroList>& macroList() {
    static QPointer<TqzMacroList> list;
    return list;
}

// clNone and a value that ColorToRGB can't convert both end as the invalid colour, which a
// TqzMemoColorItem takes as no colour of its own, or as the editor's background.
QColor toColor(TColor value) {
    if (value == clNone)
        return QColor();
    std::uint32_t rgb = 0;
    if (!ColorToRGB(value, &rgb))
        return QColor();
    return TqzMemoProp::fromColorRef(rgb);
}

TqzMemoColorItem toItem(const TEditorColorItem& item) {
    TqzMemoColorItem out;
    out.Visible = item.Visible;
    out.Color = toColor(item.Color);
    out.BkColor = toColor(item.BkColor);
    out.Bold = item.Style & fsBold;
    out.ULine = item.Style & fsUnderline;
    return out;
}

const char* const kPopupHooked = "qzPopupMenuHooked";

// Without a menu the editor keeps its own context menu policy; it is hooked only when the settings
// are applied again after a menu is set.
void attachPopupMenu(TqzMemo* memo) {
    if (!popupMenu())
        return;
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    // Settings are applied to the same editor repeatedly. Without this mark each pass would add a
    // connection, and one right-click would call popup several times.
    if (memo->property(kPopupHooked).toBool())
        return;
    memo->setProperty(kPopupHooked, true);
    // The menu is looked up when it is asked for, so a menu set later still shows.
    QObject::connect(memo, &QWidget::customContextMenuRequested, memo, [memo](const QPoint& pos) {
        // The menu may have been destroyed since the hook was made. For a scroll area Qt gives the
        // position in viewport coordinates, hence the mapping through the viewport.
        if (QMenu* menu = popupMenu())
            menu->popup(memo->viewport()->mapToGlobal(pos));
    });
}

}  // namespace

// Every field is copied by hand: one added to TqzMemoProp but not here would keep its constructor
// default whatever the user stored. Colours come out as stored, without ForScheme.
TqzMemoProp MemoPropFromSettings(const TEditorSettings& s, const QStringList& reservedWords) {
    TqzMemoProp p;
    p.FontName = s.FontName;
    p.FontSize = s.FontSize;
    p.FontColor = toColor(s.FontColor);
    p.Color = toColor(s.Color);
    p.MarginTop = s.MarginTop;
    p.MarginLeft = s.MarginLeft;
    p.MarginChar = s.MarginChar;
    p.MarginLine = s.MarginLine;
    p.WordWrap = s.WordWrap;
    p.WrapByte = s.WrapByte;
    p.ScrollBars = s.BothScrollBars;

    p.LBarVisible = s.LBarVisible;
    p.LBarZeroBase = s.LBarZeroBase;
    p.LBarZeroLead = s.LBarZeroLead;
    p.LBarColor = toColor(s.LBarColor);
    p.LBarBkColor = toColor(s.LBarBkColor);

    p.RulerVisible = s.RulerVisible;
    p.RulerColor = toColor(s.RulerColor);
    p.RulerBkColor = toColor(s.RulerBkColor);
    p.RulerMarkColor = toColor(s.RulerMarkColor);
    p.RulerSize = s.RulerSize;

    p.AutoIndent = s.AutoIndent;
    p.BackSpaceUnIndent = s.BackSpaceUnIndent;
    p.FreeCaret = s.FreeCaret;
    p.InTab = s.InTab;
    p.NextLine = s.NextLine;
    p.TabIndent = s.TabIndent;
    p.SoftTab = s.SoftTab;
    p.TabSize = s.TabSize;
    p.SelMove = s.SelMove;

    p.EOFMark = {s.EOFVisible, toColor(s.EOFColor)};
    p.CRMark = {s.CRVisible, toColor(s.CRColor)};
    p.ULMark = {s.ULVisible, toColor(s.ULColor)};
    p.TABMark = {s.TABVisible, toColor(s.TABColor)};
    p.SemiSpaceMark = {s.SemiSpaceVisible, toColor(s.SemiSpaceColor)};
    p.SpaceMark = {s.SpaceVisible, toColor(s.SpaceColor)};

    p.Comment = toItem(s.Comment);
    p.Str = toItem(s.Str);
    p.Symbol = toItem(s.Symbol);
    p.Int = toItem(s.Int);
    p.Reserve = toItem(s.Reserve);
    p.Hit = toItem(s.Hit);
    p.Select = toItem(s.Select);
    // the bracket pair of block comments is drawn in the comment colour
    p.BracketColor = p.Comment.Color;

    p.ReserveWordList = reservedWords;
    return p;
}

// Built anew from the globals on each call, so a changed setting shows in the next result but not
// in one already taken.
TqzMemoProp ProgramMemoProp() {
    return MemoPropFromSettings(G_EditorSettings, G_ReservedWords);
}

SqlFormatOptions SqlFormatOptionsOf(const TFormatOption& o) {
    SqlFormatOptions f;
    f.Indent = o.Indent;
    f.ItemReturn = o.ItemReturn;
    f.ReservePos = o.ReservePos;
    f.CommaPos = o.CommaPos;
    f.AndPos = o.AndPos;
    f.ReserveTrans = o.ReserveTrans;
    f.ItemTrans = o.ItemTrans;
    return f;
}

// Editors already set up keep their list until ApplyMemoSettings runs on them again.
void SetMemoMacroList(TqzMacroList* list) {
    macroList() = list;
}

// Editors already hooked show the new menu at their next request, and none after a null.
void SetMemoPopupMenu(QMenu* menu) {
    popupMenu() = menu;
}

void ApplyMemoSettings(TqzMemo* memo) {
    if (!memo)
        return;
    ProgramMemoProp().AssignTo(memo);
    attachPopupMenu(memo);
    // With no list set, the editor keeps the one it has; setting null doesn't take it away.
    if (macroList())
        memo->SetMacroList(macroList());
    // Reads back the free-caret setting, so it must follow AssignTo, which puts that setting into
    // the editor.
    memo->SetDefaultCaretFreeCaret(memo->FreeCaret());
    memo->CodeAssistCallOfDot = G_CodeAssistOption.CodeAssistCallOfDot;
    memo->CodeAssistDelayShow = G_CodeAssistOption.CodeAssistDelayShow;
    memo->CodeAssistDelayTime = G_CodeAssistOption.CodeAssistDelayTime;
    memo->SetKeyDownAltKey(false);
}

void RegisterMemoSettings() {
    // Keeps a second call from registering both appliers again.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterControlOptionsApplier([](QWidget* control) {
        auto* memo = qobject_cast<TqzMemo*>(control);
        // False reports a control of another kind, true one that has been handled.
        if (!memo)
            return false;
        ApplyMemoSettings(memo);
        return true;
    });
    // The program's string grid (and every grid built on it) edits in the Access
    // manner: Enter moves to the next cell; its font is left as the window set it.
    RegisterControlOptionsApplier([](QWidget* control) {
        auto* grid = qobject_cast<qzo::controls::TqzStringGrid*>(control);
        if (!grid)
            return false;
        grid->setGridMode(qzo::controls::TqzGridEditorMode::geAccess);
        return true;
    });
}

void ApplyMemoSettingsToOpenEditors() {
    // allWidgets also returns hidden and nested widgets, so editors in closed tabs or windows are
    // reached as long as they exist. The cast keeps grids out, whose mode would otherwise be set
    // again.
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<TqzMemo*>(widget))
            ApplyControlOptions(widget);
}

}  // namespace qzo::controls
