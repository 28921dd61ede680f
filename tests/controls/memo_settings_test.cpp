/*
 * Checks the way the program-wide settings take to the controls: converted into editor properties,
 * applied to a single control, and pushed again to the open editors after a change. The settings
 * are globals, so the fixture saves them, installs known defaults and puts the old values back
 * after each test. Tests change the globals first and then call the apply function, which reads
 * them at that moment. The last test covers the copy of the SQL format options.
 */
#include "controls/memo_settings.h"

#include "app/text_services.h"
#include "controls/macro_list.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "controls/string_grid.h"

#include <QApplication>
#include <QMenu>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

namespace {

// The settings a fresh installation loads.
TEditorSettings defaultSettings() {
    TEditorSettings s = OptionDefaults(EditorSettingFields());
    // Each table entry carries a pointer to the member it fills, so the loop writes the default
    // colours straight into the fields of s.
    for (const TEditorColorItemDef& item : EditorColorItems())
        s.*item.item = item.def;
    s.BothScrollBars = true;
    return s;
}

class MemoSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything is overwritten; TearDown puts these copies back, so one test's
        // settings don't reach the next.
        m_settings = G_EditorSettings;
        m_words = G_ReservedWords;
        m_assist = G_CodeAssistOption;
        G_EditorSettings = defaultSettings();
        G_ReservedWords = QStringList{QStringLiteral("FROM"), QStringLiteral("SELECT")};
        // Runs before each test of this fixture, so the registration is repeated within one
        // process and has to bear that.
        RegisterMemoSettings();
    }
    void TearDown() override {
        // The list and menu a test hands over are its own locals and are gone by now, so the
        // global pointers are cleared before another editor can pick them up.
        SetMemoMacroList(nullptr);
        SetMemoPopupMenu(nullptr);
        G_EditorSettings = m_settings;
        G_ReservedWords = m_words;
        G_CodeAssistOption = m_assist;
    }

    TEditorSettings m_settings;
    QStringList m_words;
    TCodeAssistOption m_assist;
};

}  // namespace

TEST_F(MemoSettingsTest, MemoPropFromSettings_ConvertsColoursStylesMarksAndWords) {
    TEditorSettings s = defaultSettings();
    s.FontName = QStringLiteral("DejaVu Sans Mono");
    s.FontSize = 13;
    // The low byte is red, so 0x00332211 must come out as QColor(0x11, 0x22, 0x33). clNone has no
    // colour to convert and becomes an invalid QColor, which the checks read as "not set".
    s.FontColor = 0x00332211;  // $00BBGGRR
    s.Color = clNone;
    s.RulerSize = 8;
    s.TabSize = 6;
    s.FreeCaret = true;
    s.CRVisible = false;
    s.CRColor = 0x000000FF;
    s.SemiSpaceColor = clNone;
    // The four values are visibility, text colour, background and style bits.
    s.Comment = {true, 0x00654321, clNone, 0};
    s.Reserve = {true, 0x00800000, 0x00FFFFFF, fsBold | fsUnderline};
    s.Str = {false, 0x000000FF, clNone, fsUnderline};
    s.BothScrollBars = false;
    const QStringList words{QStringLiteral("BEGIN"), QStringLiteral("END")};

    const TqzMemoProp p = MemoPropFromSettings(s, words);
    EXPECT_EQ(p.FontName, s.FontName);
    EXPECT_EQ(p.FontSize, 13);
    EXPECT_EQ(p.FontColor, QColor(0x11, 0x22, 0x33));
    EXPECT_FALSE(p.Color.isValid());
    EXPECT_EQ(p.RulerSize, 8);
    EXPECT_EQ(p.TabSize, 6);
    EXPECT_TRUE(p.FreeCaret);
    EXPECT_FALSE(p.CRMark.Visible);
    EXPECT_EQ(p.CRMark.Color, QColor(0xFF, 0, 0));
    EXPECT_FALSE(p.SemiSpaceMark.Color.isValid());
    EXPECT_EQ(p.Comment.Color, QColor(0x21, 0x43, 0x65));
    // The bracket colour is not set separately here; it is taken from the comment colour.
    EXPECT_EQ(p.BracketColor, p.Comment.Color);
    EXPECT_FALSE(p.Comment.BkColor.isValid());
    EXPECT_TRUE(p.Reserve.Bold);
    EXPECT_TRUE(p.Reserve.ULine);
    EXPECT_EQ(p.Reserve.Color, QColor(0, 0, 0x80));
    EXPECT_EQ(p.Reserve.BkColor, QColor(0xFF, 0xFF, 0xFF));
    // A hidden item still has its style converted: underline stays on, and bold stays off because
    // only fsUnderline is set.
    EXPECT_FALSE(p.Str.Visible);
    EXPECT_FALSE(p.Str.Bold);
    EXPECT_TRUE(p.Str.ULine);
    EXPECT_FALSE(p.ScrollBars);
    EXPECT_EQ(p.ReserveWordList, words);

    // A system colour takes the colour it stands for now.
    s.Color = TColor(0xFF000005);  // the window colour
    // Compared with the live palette, not a fixed colour, since the window colour depends on the
    // desktop style.
    EXPECT_EQ(MemoPropFromSettings(s, words).Color, QGuiApplication::palette().color(QPalette::Base));
}

TEST_F(MemoSettingsTest, ApplyControlOptions_GivesAnEditorTheProgramSettings) {
    G_EditorSettings.FontSize = 17;
    G_EditorSettings.FreeCaret = true;
    G_EditorSettings.Reserve = {true, 0x000000FF, clNone, fsBold};
    G_CodeAssistOption.CodeAssistCallOfDot = true;
    G_CodeAssistOption.CodeAssistDelayShow = true;
    G_CodeAssistOption.CodeAssistDelayTime = 600;
    // Declared before the editor so that it is destroyed first, while the list and menu it was
    // given still exist.
    TqzMacroList macros;
    QMenu menu;
    SetMemoMacroList(&macros);
    SetMemoPopupMenu(&menu);

    TqzMemo memo;
    // Set to the opposite of what is expected below, so the check shows that applying the options
    // resets it.
    memo.SetKeyDownAltKey(true);
    ApplyControlOptions(&memo);

    EXPECT_EQ(memo.lexer()->font(TqzMemoLexer::Default).pointSize(), 17);
    EXPECT_EQ(memo.lexer()->color(TqzMemoLexer::Reserve), QColor(0xFF, 0, 0));
    EXPECT_TRUE(memo.lexer()->font(TqzMemoLexer::Reserve).bold());
    EXPECT_EQ(memo.ReserveWordList(), G_ReservedWords);
    EXPECT_TRUE(memo.FreeCaret());
    // Both the caret mode in force and the editor's default mode follow the one setting.
    EXPECT_TRUE(memo.DefaultCaretFreeCaret());
    EXPECT_FALSE(memo.KeyDownAltKey());
    EXPECT_TRUE(memo.CodeAssistCallOfDot);
    EXPECT_TRUE(memo.CodeAssistDelayShow);
    EXPECT_EQ(memo.CodeAssistDelayTime, 600);
    EXPECT_EQ(memo.MacroList(), &macros);
    // With this policy Qt emits customContextMenuRequested in place of calling the editor's own
    // context menu handler, which leaves room for the shared menu.
    EXPECT_EQ(memo.contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(MemoSettingsTest, ApplyControlOptions_PutsAStringGridInAccessMode) {
    qzo::controls::TqzStringGrid grid;
    // Checks the starting mode, so the access mode below is known to come from the call.
    ASSERT_EQ(grid.GridMode(), qzo::controls::TqzGridEditorMode::geNormal);
    ApplyControlOptions(&grid);
    EXPECT_EQ(grid.GridMode(), qzo::controls::TqzGridEditorMode::geAccess);
}

TEST_F(MemoSettingsTest, ApplyToOpenEditors_RefreshesEveryEditorWithTheChangedSettings) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new TqzMemo(&window);
    auto* second = new TqzMemo(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    // Without a parent it can't be reached through the window's children either, so the refresh
    // must find editors in some other way.
    TqzMemo hidden;  // not shown, still an open editor
    for (TqzMemo* memo : {first, second, &hidden})
        ApplyControlOptions(memo);
    window.show();

    G_EditorSettings.FontSize = 21;
    G_EditorSettings.Color = 0x00E0F0FF;
    G_ReservedWords = QStringList{QStringLiteral("MERGE")};
    ApplyMemoSettingsToOpenEditors();

    for (TqzMemo* memo : {first, second, &hidden}) {
        EXPECT_EQ(memo->lexer()->font(TqzMemoLexer::Default).pointSize(), 21);
        // The setting 0x00E0F0FF holds blue, green, red from the high byte down, hence FF, F0, E0
        // here.
        EXPECT_EQ(memo->lexer()->paper(TqzMemoLexer::Default), QColor(0xFF, 0xF0, 0xE0));
        EXPECT_EQ(memo->ReserveWordList(), QStringList{QStringLiteral("MERGE")});
    }
}

TEST(SqlFormatOptionsOf, CopiesEveryField) {
    // The values are filled in by position: the 2s in first and sixth place must come out as
    // Indent and ReserveTrans, and the 1s in the other five fields.
    const TFormatOption o{2, 1, 1, 1, 1, 2, 1};
    const SqlFormatOptions f = SqlFormatOptionsOf(o);
    EXPECT_EQ(f.Indent, 2);
    EXPECT_EQ(f.ItemReturn, 1);
    EXPECT_EQ(f.ReservePos, 1);
    EXPECT_EQ(f.CommaPos, 1);
    EXPECT_EQ(f.AndPos, 1);
    EXPECT_EQ(f.ReserveTrans, 2);
    EXPECT_EQ(f.ItemTrans, 1);
}
