// The editor in the colour schemes: colours left at their defaults follow the
// scheme, and change with it while the editor is open; a colour the user chose
// stays as chosen in both.

#include "app/color_scheme.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "controls/memo_prop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <memory>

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

namespace {

// An editor with the default settings showing `text` in the scheme in force.
std::unique_ptr<TqzMemo> shownMemo(const QString& text) {
    auto memo = std::make_unique<TqzMemo>();
    memo->resize(400, 200);
    memo->AssignProp(TqzMemoProp());
    memo->setText(text);
    memo->show();
    return memo;
}

// What the editor draws at a position: the style's colours, with the
// indicators over it (a box under the text gives the background, a text
// indicator the text's colour).
struct Drawn {
    QColor text, paper;
};
Drawn drawnAt(TqzMemo& memo, int pos) {
    const int style = int(memo.SendScintilla(B::SCI_GETSTYLEAT, pos));
    Drawn d{fore(memo, style), back(memo, style)};
    const long on = memo.SendScintilla(B::SCI_INDICATORALLONFOR, pos);
    for (int i = 0; i < 32; ++i) {
        if (!(on & (1L << i)))
            continue;
        const QColor c = fromBgr(memo.SendScintilla(B::SCI_INDICGETFORE, i));
        const long kind = memo.SendScintilla(B::SCI_INDICGETSTYLE, i);
        if (kind == B::INDIC_TEXTFORE)
            d.text = c;
        else if ((kind == B::INDIC_STRAIGHTBOX || kind == B::INDIC_FULLBOX) &&
                 memo.SendScintilla(B::SCI_INDICGETALPHA, i) == 255)
            d.paper = c;
    }
    return d;
}

}  // namespace

// Every kind of text the editor draws with its default settings reads on what
// it is drawn on, in both schemes, also under a find mark: the colours as the
// editor holds them, not as the table lists them (a colour that does not follow
// the scheme keeps its light value on the dark paper).
TEST(MemoScheme, EveryKindOfTextReadsOnItsBackgroundInBothSchemes) {
    SchemeGuard guard;
    using qzo::app::ContrastRatio;
    constexpr double kText = 4.5;  // text (WCAG AA)
    constexpr double kMark = 3.0;  // a mark that is not text: the caret, a frame
    const struct {
        const char* text;
        int style;
        const char* what;
    } kinds[] = {
        {"abc", TqzMemoLexer::Default, "plain text"},
        {"-- note", TqzMemoLexer::Comment, "comment"},
        {"/* note */", TqzMemoLexer::BlockComment, "bracketed comment"},
        {"'text'", TqzMemoLexer::Str, "string"},
        {"(+)", TqzMemoLexer::Symbol, "symbol"},
        {"12345", TqzMemoLexer::Int, "number"},
        {"SELECT", TqzMemoLexer::Reserve, "reserved word"},
    };
    // One editor through both schemes and back: what it shows follows each
    // change while it is open.
    TqzMemo memo;
    memo.resize(400, 200);
    TqzMemoProp prop;
    prop.ReserveWordList = {QStringLiteral("SELECT")};
    memo.AssignProp(prop);
    for (const bool dark : {false, true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        const QColor paper = back(memo, B::STYLE_DEFAULT);
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.what);
            memo.setText(QString::fromLatin1(k.text));
            memo.SendScintilla(B::SCI_COLOURISE, 0, -1);
            ASSERT_EQ(memo.SendScintilla(B::SCI_GETSTYLEAT, 1), k.style);
            const Drawn plain = drawnAt(memo, 1);
            EXPECT_GE(ContrastRatio(plain.text, plain.paper), kText)
                << plain.text.name().toStdString() << " on " << plain.paper.name().toStdString();
            memo.SetHitText(QString::fromLatin1(k.text));
            const Drawn hit = drawnAt(memo, 1);
            EXPECT_NE(hit.paper, plain.paper) << "no find mark drawn";
            EXPECT_GE(ContrastRatio(hit.text, hit.paper), kText)
                << "on a find mark: " << hit.text.name().toStdString() << " on "
                << hit.paper.name().toStdString();
            memo.SetHitText(QString());
        }
        EXPECT_GE(ContrastRatio(fore(memo, B::STYLE_LINENUMBER), back(memo, B::STYLE_LINENUMBER)), kText)
            << "line number";
        const QColor caret = fromBgr(memo.SendScintilla(B::SCI_GETCARETFORE));
        EXPECT_GE(ContrastRatio(caret, paper), kMark)
            << "caret " << caret.name().toStdString() << " on " << paper.name().toStdString();
        const QColor frame = fromBgr(memo.SendScintilla(B::SCI_GETCARETLINEBACK));
        EXPECT_GE(ContrastRatio(frame, paper), kMark)
            << "caret line " << frame.name().toStdString() << " on " << paper.name().toStdString();
    }
}

// A row mark is drawn in the margin's colours, in both schemes: every pixel of
// its cell lies between the margin's background and its text (the edges of the
// digit blend the two), none lighter or darker, as a white box would be on the
// dark margin.
TEST(MemoScheme, RowMarksAreDrawnInTheMarginsColours) {
    SchemeGuard guard;
    const auto luminance = [](const QColor& c) { return qzo::app::ContrastRatio(c, Qt::black); };
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        const auto shown = shownMemo(QStringLiteral("abc\ndef\n"));
        TqzMemo& memo = *shown;
        memo.SetRowMark();
        ASSERT_FALSE(memo.GetListRowMarks(0).isEmpty());
        const QImage shot = memo.viewport()->grab().toImage();
        const int left = int(memo.SendScintilla(B::SCI_GETMARGINWIDTHN, 0));
        const int width = int(memo.SendScintilla(B::SCI_GETMARGINWIDTHN, 1));
        const int height = int(memo.SendScintilla(B::SCI_TEXTHEIGHT, 0));
        const double a = luminance(back(memo, B::STYLE_LINENUMBER));
        const double b = luminance(fore(memo, B::STYLE_LINENUMBER));
        const double low = std::min(a, b) - 0.02, high = std::max(a, b) + 0.02;
        int outside = 0, inked = 0;
        for (int y = 0; y < height; ++y)
            for (int x = left; x < left + width; ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                const double l = luminance(pixel);
                outside += l < low || l > high;
                inked += pixel != back(memo, B::STYLE_LINENUMBER);
            }
        EXPECT_GT(inked, 0) << "no mark drawn";
        EXPECT_EQ(outside, 0) << "pixels of the mark's cell outside the margin's colours";
    }
}

// A match the search selected shows as the selection (its text in the
// selection's colour on the selection's background), not the selection's text
// colour on the find mark, which left white text on the yellow mark.
TEST(MemoScheme, ASelectedMatchShowsAsTheSelection) {
    SchemeGuard guard;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        const auto shown = shownMemo(QStringLiteral("DEMO_ROWS DEMO"));
        TqzMemo& memo = *shown;
        memo.SetHitText(QStringLiteral("DEMO"));
        memo.SendScintilla(B::SCI_SETSEL, 0, 4);
        QApplication::processEvents();
        const QImage shot = memo.viewport()->grab().toImage();
        const QColor mark = SchemeColor(TSchemeRole::EditorHit, dark);
        const QColor selection = SchemeColor(TSchemeRole::EditorSelection, dark);
        const int height = int(memo.SendScintilla(B::SCI_TEXTHEIGHT, 0));
        const auto count = [&](int from, int to, const QColor& colour) {
            const int left = int(memo.SendScintilla(B::SCI_POINTXFROMPOSITION, 0, from));
            const int right = int(memo.SendScintilla(B::SCI_POINTXFROMPOSITION, 0, to));
            int n = 0;
            for (int y = 0; y < height; ++y)
                for (int x = left; x < right; ++x)
                    n += shot.pixelColor(x, y) == colour;
            return n;
        };
        EXPECT_EQ(count(0, 4, mark), 0) << "the find mark over the selected match";
        EXPECT_GT(count(0, 4, selection), 0) << "the selected match is not drawn selected";
        EXPECT_GT(count(10, 14, mark), 0) << "the other match lost its find mark";
    }
}
