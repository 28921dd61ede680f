// The editor in the colour schemes: colours left at their defaults follow the
// scheme, and change with it while the editor is open; a colour the user chose
// stays as chosen in both.

#include "app/color_scheme.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "controls/memo_prop.h"

#include <gtest/gtest.h>

using namespace qzo::controls;

using qzo::app::SchemeColor;
using qzo::app::TSchemeRole;
using B = QsciScintillaBase;

namespace {

QColor fromBgr(long value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
QColor back(TqzMemo& memo, int style) {
    return fromBgr(memo.SendScintilla(B::SCI_STYLEGETBACK, style));
}
QColor fore(TqzMemo& memo, int style) {
    return fromBgr(memo.SendScintilla(B::SCI_STYLEGETFORE, style));
}

struct SchemeGuard {
    ~SchemeGuard() { qzo::app::ApplyScheme(false); }
};

}  // namespace

TEST(MemoScheme, DefaultColoursFollowTheSchemeAndChosenOnesStay) {
    SchemeGuard guard;
    TqzMemoProp prop;
    const QColor chosen(0x12, 0x34, 0x56);
    prop.Int.Color = chosen;  // the user's own
    TqzMemo memo;
    memo.AssignProp(prop);
    EXPECT_EQ(back(memo, B::STYLE_DEFAULT), SchemeColor(TSchemeRole::EditorPaper, false));
    EXPECT_EQ(fore(memo, TqzMemoLexer::Comment), SchemeColor(TSchemeRole::EditorComment, false));
    EXPECT_EQ(fore(memo, TqzMemoLexer::Str), SchemeColor(TSchemeRole::EditorString, false))
        << "the string colour reads on white";

    qzo::app::ApplyScheme(true);  // while the editor is open
    EXPECT_EQ(back(memo, B::STYLE_DEFAULT), SchemeColor(TSchemeRole::EditorPaper, true));
    EXPECT_EQ(back(memo, TqzMemoLexer::Reserve), SchemeColor(TSchemeRole::EditorPaper, true));
    EXPECT_EQ(fore(memo, TqzMemoLexer::Default), SchemeColor(TSchemeRole::EditorText, true));
    EXPECT_EQ(fore(memo, TqzMemoLexer::Comment), SchemeColor(TSchemeRole::EditorComment, true));
    EXPECT_EQ(fore(memo, TqzMemoLexer::Reserve), SchemeColor(TSchemeRole::EditorReserved, true));
    EXPECT_EQ(fore(memo, TqzMemoLexer::Int), chosen);
    EXPECT_EQ(back(memo, B::STYLE_LINENUMBER), SchemeColor(TSchemeRole::EditorMargin, true));

    qzo::app::ApplyScheme(false);
    EXPECT_EQ(back(memo, B::STYLE_DEFAULT), SchemeColor(TSchemeRole::EditorPaper, false));
    EXPECT_EQ(fore(memo, TqzMemoLexer::Int), chosen);
}

// What a window changes over the properties (here: its own words in a colour of
// its own) holds when the scheme assigns them again, and after a later
// assignment of the user's settings.
TEST(MemoScheme, AWindowsOwnChangesOutliveTheSchemesAssignment) {
    SchemeGuard guard;
    TqzMemo memo;
    memo.AssignProp(TqzMemoProp());
    const QColor own(0x80, 0x00, 0x80);
    int runs = 0;
    memo.SetAfterAssign([&memo, &runs, own] {
        ++runs;
        memo.SetReserveWordList({QStringLiteral("SECTION")});
        memo.lexer()->setColor(own, TqzMemoLexer::Reserve);
    });
    EXPECT_EQ(runs, 1);  // at once
    EXPECT_EQ(fore(memo, TqzMemoLexer::Reserve), own);
    qzo::app::ApplyScheme(true);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(fore(memo, TqzMemoLexer::Reserve), own);
    EXPECT_EQ(memo.ReserveWordList(), QStringList{QStringLiteral("SECTION")});
    EXPECT_EQ(back(memo, B::STYLE_DEFAULT), SchemeColor(TSchemeRole::EditorPaper, true));
    memo.AssignProp(TqzMemoProp());
    EXPECT_EQ(fore(memo, TqzMemoLexer::Reserve), own);
}
