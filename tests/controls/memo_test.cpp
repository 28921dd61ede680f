/*
 * Drives a Scintilla-based SQL editor widget through real key, mouse and focus events and checks
 * the text, selection, styles and signals that result. Most tests run on a fixture that shows the
 * editor in an active window beside a button, so that typed keys arrive and focus has somewhere to
 * go. Text is set first, then the caret or selection, then the call under test, and the outcome is
 * read back through the editor's own getters or raw Scintilla messages. The last tests build their
 * own editors instead and compare two ways of setting the same text, signal by signal.
 */
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "controls/memo_prop.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace qzo::controls;

using B = QsciScintillaBase;

namespace {

// GoogleTest builds a new fixture object for each test, so no text, mark or option carries over
// from one test to the next.
class MemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(640, 480);
        auto* layout = new QVBoxLayout(&window);
        memo = new TqzMemo(&window);
        // A focus target that is not an editor; the focus tests need one to tell leaving for
        // another widget from leaving for another editor.
        button = new QPushButton(QStringLiteral("OK"), &window);
        layout->addWidget(memo);
        layout->addWidget(button);
        window.show();
        // Keyboard focus belongs to the active window, so activation comes before setFocus. The
        // events are then processed so that showing and focusing are done before a test sends its
        // first key.
        QApplication::setActiveWindow(&window);
        memo->setFocus();
        QApplication::processEvents();
    }

    // Scintilla positions count bytes, not characters. They match string indexes in the tests that
    // use them as such because the text there is ASCII.
    int pos() const { return int(memo->SendScintilla(B::SCI_GETCURRENTPOS)); }
    int anchor() const { return int(memo->SendScintilla(B::SCI_GETANCHOR)); }
    void setSel(int a, int c) { memo->SendScintilla(B::SCI_SETSEL, a, c); }
    int lineStart(int line) const { return int(memo->SendScintilla(B::SCI_POSITIONFROMLINE, line)); }
    // The client point of the left edge of a position, moved by dx pixels.
    QPoint pointAt(int p, int dx = 0) const {
        // The position goes in the second argument, as these messages leave the first unused. The
        // 3 pixels added to y move the point off the upper edge of the row and into it.
        return QPoint(int(memo->SendScintilla(B::SCI_POINTXFROMPOSITION, 0, p)) + dx,
                      int(memo->SendScintilla(B::SCI_POINTYFROMPOSITION, 0, p)) + 3);
    }

    // Held by value and parent of the editor and the button, so destroying it deletes both; the
    // raw pointers below must not be deleted.
    QWidget window;
    TqzMemo* memo = nullptr;
    QPushButton* button = nullptr;
};

// The numbers start at 1 while rows count from 0: "row 1" is on row 0. No line end follows the
// last row, so n gives exactly n lines and the last one is n - 1.
QString numberedRows(int n) {
    QStringList rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringLiteral("row %1").arg(i);
    return rows.join(QStringLiteral("\r\n"));
}

}  // namespace

// The index runs on from the start of the given row across line ends. In "AB\r\nCDEF\r\nGHIJ" the
// first row takes 2 + 2, so index 5 from row 0 is one past C: row 1, column 1. Index 3 falls
// inside the line end and stops at the end of row 0, column 2. An index or a row past the text
// ends up at the end of the last row.
TEST_F(MemoTest, SetSelIndex_CountsLineEndsAsTwoCharacters) {
    struct Case {
        const char* text;
        // The index counts a tab as one character, but the wanted column is the drawn one: index 1
        // in "\tX" is column 4.
        int row, index, wantRow, wantCol;
    };
    // The same answers whether the text has CR LF or LF line ends.
    const Case cases[] = {
        {"AB\r\nCDEF\r\nGHIJ", 0, 5, 1, 1},
        {"AB\nCDEF\nGHIJ", 0, 5, 1, 1},
        {"AB\r\nCDEF\r\nGHIJ", 2, 9, 2, 4},
        {"AB\r\nCDEF\r\nGHIJ", 0, 3, 0, 2},
        {"AB\r\nCDEF\r\nGHIJ", 0, 10, 2, 0},
        {"AB\r\nCDEF\r\nGHIJ", 7, 0, 2, 4},
        {"\tX\r\nY", 0, 1, 0, 4},
    };
    for (const Case& c : cases) {
        memo->setText(QString::fromLatin1(c.text));
        memo->SetSelIndex(c.row, c.index);
        EXPECT_EQ(memo->Row(), c.wantRow) << c.text << " " << c.row << "," << c.index;
        EXPECT_EQ(memo->Col(), c.wantCol) << c.text << " " << c.row << "," << c.index;
        EXPECT_FALSE(memo->hasSelectedText());
    }
}

// Jump takes the number as shown in the bar, while Row counts from 0, so 50 lands on row 49.
// Numbers out of range are clamped: 0 goes to row 0 and 5000 to row 199. With a zero base the
// number and the row are the same.
TEST_F(MemoTest, Jump_PutsCaretOnLineWithContextAboveAndNoSelection) {
    memo->setText(numberedRows(200));
    // There must be a selection beforehand, or the check that the jump drops it would prove
    // nothing.
    setSel(0, 10);
    memo->Jump(50);
    EXPECT_EQ(memo->Row(), 49);
    EXPECT_EQ(memo->Col(), 0);
    EXPECT_FALSE(memo->hasSelectedText());
    // Together the two bounds put the top row between 35 and 41 when the caret is on row 49.
    EXPECT_GE(49 - memo->TopRow(), 8);
    EXPECT_LE(49 - memo->TopRow(), 14);

    memo->Jump(1);
    EXPECT_EQ(memo->Row(), 0);
    memo->Jump(0);
    EXPECT_EQ(memo->Row(), 0);
    memo->Jump(5000);
    EXPECT_EQ(memo->Row(), 199);

    memo->SetZeroBase(true);
    memo->Jump(50);
    EXPECT_EQ(memo->Row(), 50);
}

// The left bar numbers lines, not the rows a wrapped line takes: a jump goes to
// the numbered line, and only numbers the bar shows are there to jump to.
TEST_F(MemoTest, Jump_GoesToTheNumberedLineBelowWrappedRows) {
    // One line of 603 characters followed by 199 short ones makes 200 lines, and the long one is
    // at the top so that its wrapped rows shift all the lines below it.
    memo->setText(QStringLiteral("-- ") + QString(600, u'x') + QStringLiteral("\r\n") + numberedRows(199));
    memo->setWrapMode(QsciScintilla::WrapCharacter);
    QApplication::processEvents();
    // Guards the premise: unless wrapping has really added rows, rows and lines would agree and
    // the jumps below could not tell them apart.
    ASSERT_GT(memo->RowCount(), memo->lines() + 2);
    EXPECT_EQ(memo->LineNumberCount(), 200);
    int line = -1, index = -1;
    for (const auto& [jump, want] : {std::pair{50, 49}, std::pair{200, 199}, std::pair{1, 0}}) {
        memo->Jump(jump);
        memo->getCursorPosition(&line, &index);
        EXPECT_EQ(line, want) << jump;
        EXPECT_EQ(index, 0) << jump;
    }
    memo->SetZeroBase(true);
    memo->Jump(50);
    memo->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 50);
}

// SetRowMark toggles the mark of the caret row. Rows 2 and 5 get 0 and 1; taking the mark off row
// 2 frees 0, which row 9 then gets. Navigation follows the order of rows, not of numbers: from row
// 0 it visits row 5 (mark 1) before row 9 (mark 0).
TEST_F(MemoTest, RowMarks_UseLowestFreeNumberAndNavigate) {
    memo->setText(numberedRows(20));
    EXPECT_FALSE(memo->UsingRowMark());
    memo->SetRowCol(2, 0);
    memo->SetRowMark();
    memo->SetRowCol(5, 0);
    memo->SetRowMark();
    EXPECT_EQ(memo->GetListRowMarks(2), QList<int>{0});
    EXPECT_EQ(memo->GetListRowMarks(5), QList<int>{1});
    EXPECT_TRUE(memo->UsingRowMark());

    memo->SetRowCol(2, 0);
    memo->SetRowMark();  // removes 0
    EXPECT_TRUE(memo->GetListRowMarks(2).isEmpty());
    memo->SetRowCol(9, 3);
    memo->SetRowMark();  // 0 is free again
    EXPECT_EQ(memo->GetListRowMarks(9), QList<int>{0});

    memo->SetRowCol(0, 0);
    memo->NextRowMark();
    EXPECT_EQ(memo->Row(), 5);
    memo->NextRowMark();
    EXPECT_EQ(memo->Row(), 9);
    // The mark was set with the caret in column 3, yet navigation lands in column 0: a mark
    // remembers its row, not a column.
    EXPECT_EQ(memo->Col(), 0);
    memo->NextRowMark();  // last marked row: stays
    EXPECT_EQ(memo->Row(), 9);
    memo->PrevRowMark();
    EXPECT_EQ(memo->Row(), 5);
    memo->PrevRowMark();  // none above
    EXPECT_EQ(memo->Row(), 5);
}

// With 0 to 9 taken, an eleventh mark falls back to 0, which then sits on rows 0 and 15. The
// second half checks that this fallback leaves the record of used numbers intact: after row 3
// gives up its mark, 3 is the one free number and row 16 gets it.
TEST_F(MemoTest, RowMarks_AllTenInUseGivesZeroWithoutChangingFlags) {
    memo->setText(numberedRows(20));
    for (int r = 0; r < 10; ++r) {
        memo->SetRowCol(r, 0);
        memo->SetRowMark();
    }
    memo->SetRowCol(15, 0);
    memo->SetRowMark();
    EXPECT_EQ(memo->GetListRowMarks(15), QList<int>{0});
    memo->SetRowCol(3, 0);
    memo->SetRowMark();  // frees 3, the next new mark takes it
    memo->SetRowCol(16, 0);
    memo->SetRowMark();
    EXPECT_EQ(memo->GetListRowMarks(16), QList<int>{3});
}

TEST_F(MemoTest, RowMarks_InUseFollowsTheRowsThatCarryThem) {
    memo->setText(numberedRows(20));
    for (int r = 0; r < 11; ++r) {  // the eleventh mark puts 0 on a second row
        memo->SetRowCol(r, 0);
        memo->SetRowMark();
    }
    // Toggles the marks off rows 1 to 9, which leaves 0 on rows 0 and 10 and frees 1 to 9.
    for (int r = 1; r < 10; ++r) {
        memo->SetRowCol(r, 0);
        memo->SetRowMark();
    }
    memo->SetRowCol(10, 0);
    memo->SetRowMark();  // removes the second 0; row 0 still carries one
    EXPECT_EQ(memo->GetListRowMarks(0), QList<int>{0});
    EXPECT_TRUE(memo->UsingRowMark());
    memo->SetRowCol(12, 0);
    memo->SetRowMark();  // 0 is still in use: the lowest free number is 1
    EXPECT_EQ(memo->GetListRowMarks(12), QList<int>{1});
}

// IsChanged compares with the text at the last Save. It is true for text set without any Save, and
// false for a new editor with neither text nor baseline.
TEST_F(MemoTest, IsChangedAndIsNull_FollowTypedText) {
    memo->setText(QStringLiteral("SELECT 1"));
    EXPECT_TRUE(memo->IsChanged());  // no baseline yet
    memo->Save();
    EXPECT_FALSE(memo->IsChanged());
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClick(memo, 'x');
    EXPECT_EQ(memo->text(), QStringLiteral("SELECT 1x"));
    EXPECT_TRUE(memo->IsChanged());
    // Two edits have been made by now, but the text equals the saved one again. The answer must
    // therefore come from comparing contents, not from a flag set by editing.
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_FALSE(memo->IsChanged());

    memo->setText(QStringLiteral("  \r\n\t \r\n"));
    // Blanks, tabs and line ends alone count as null; one other character is enough to end that.
    EXPECT_TRUE(memo->IsNull());
    memo->setText(QStringLiteral(" a "));
    EXPECT_FALSE(memo->IsNull());
    TqzMemo fresh;
    EXPECT_FALSE(fresh.IsChanged());
}

// The click goes to the nearest gap between two characters, and the character before that gap
// decides. At 0.8 of M the gap is after M, so EMP is selected; at 0.2 of E it is after the dot, so
// nothing is. At 0.2 of the blank after EMP the character before the gap is P, which gives EMP
// again.
TEST_F(MemoTest, DoubleClick_SelectsWordBetweenDelimiters) {
    memo->setText(QStringLiteral("FROM SCOTT.EMP WHERE"));
    struct Case {
        int charIndex;    // character clicked
        double fraction;  // where inside it
        QString want;
    };
    const Case cases[] = {
        {7, 0.5, QStringLiteral("SCOTT")},  // inside SCOTT
        {12, 0.8, QStringLiteral("EMP")},   // right half of M
        {11, 0.2, QString()},               // left half of E: after the dot
        {4, 0.8, QString()},                // right half of the blank
        {14, 0.2, QStringLiteral("EMP")},   // left half of the blank after EMP
    };
    for (const Case& c : cases) {
        // Drops the word chosen by the previous case, so that a double click that selects nothing
        // cannot pass or fail on an old selection.
        memo->SendScintilla(B::SCI_SETEMPTYSELECTION, 0);
        // The width is taken between the left edges of this character and the next, so the
        // fractions hold whatever the font.
        const int x0 = pointAt(c.charIndex).x(), x1 = pointAt(c.charIndex + 1).x();
        const QPoint at(x0 + int((x1 - x0) * c.fraction), pointAt(c.charIndex).y());
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(memo->selectedText(), c.want) << c.charIndex << " got " << qPrintable(memo->selectedText());
    }
}

// The argument picks the direction: 0 undoes and 1 redoes. The two typed letters form one undo
// step, so a single call empties the text.
TEST_F(MemoTest, UndoMessage_RedoesOnOneAndIgnoresReadOnly) {
    memo->setText(QString());
    QTest::keyClicks(memo, QStringLiteral("ab"));
    memo->WMUndo(0);
    EXPECT_EQ(memo->text(), QString());
    memo->WMUndo(1);
    EXPECT_EQ(memo->text(), QStringLiteral("ab"));
    // Leaves a redo pending before the editor becomes read-only; without it, the last call would
    // have nothing to redo and the check would pass for the wrong reason.
    memo->WMUndo(0);
    memo->setReadOnly(true);
    memo->WMUndo(1);
    EXPECT_EQ(memo->text(), QString());
}

// Qt's focus and Scintilla's own focus flag are checked apart. Moving to the button clears the
// first but leaves the second set, which keeps the caret drawn; the flag is cleared once a second
// editor gets the focus.
TEST_F(MemoTest, FocusLoss_KeepsCaretShownUntilAnotherEditorTakesIt) {
    memo->setText(QStringLiteral("abc"));
    memo->setFocus();
    QApplication::processEvents();
    button->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(memo->hasFocus());
    EXPECT_TRUE(memo->SendScintilla(B::SCI_GETFOCUS));
    auto* other = new TqzMemo(&window);
    window.layout()->addWidget(other);
    // A child added to a window already on screen is not visible at once, and setFocus takes
    // effect immediately only on a visible widget.
    other->show();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(memo->SendScintilla(B::SCI_GETFOCUS));
}

TEST_F(MemoTest, FocusChange_ResetsSelectionModeToDefault) {
    memo->SetDefaultSelectMode(smLine);
    memo->SetSelectionMode(smBox);
    // Both the box mode and the Alt state are put out of step with the default first, so that the
    // focus change has two things to reset.
    memo->SetKeyDownAltKey(true);
    button->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(memo->SelectionMode(), smLine);
    EXPECT_FALSE(memo->KeyDownAltKey());
}

// A range is uncommented only if all its rows start with "--"; otherwise each row gets one more,
// even one that has it already. That is why the third row becomes "----WHERE", and why the second
// call restores the exact text instead of stripping a comment that was there before.
TEST_F(MemoTest, SelCommentOut_LineModeTogglesWholeRange) {
    memo->setText(QStringLiteral("SELECT\r\n  FROM T\r\n--WHERE"));
    memo->SendScintilla(B::SCI_SETSEL, 0, memo->length());
    memo->SelCommentOut();
    EXPECT_EQ(memo->text(), QStringLiteral("--SELECT\r\n--  FROM T\r\n----WHERE"));
    memo->SelCommentOut();
    EXPECT_EQ(memo->text(), QStringLiteral("SELECT\r\n  FROM T\r\n--WHERE"));
    EXPECT_TRUE(memo->hasSelectedText());

    memo->setText(QStringLiteral("--A\r\n  --B"));
    memo->SendScintilla(B::SCI_SETSEL, 0, memo->length());
    memo->SelCommentOut();
    // Blanks before the "--" do not stop a row from counting as commented, and they stay in place
    // when the mark is removed.
    EXPECT_EQ(memo->text(), QStringLiteral("A\r\n  B"));

    // one undo step brings the text back
    memo->undo();
    EXPECT_EQ(memo->text(), QStringLiteral("--A\r\n  --B"));
}

// The selection runs from the start of row 2 to the start of row 5 and so covers no character of
// row 5, which must stay as it is.
TEST_F(MemoTest, SelCommentOut_SelectionEndingAtRowStartLeavesThatRowOut) {
    memo->setText(QStringLiteral("r0\r\nr1\r\nr2\r\nr3\r\nr4\r\nr5"));
    setSel(lineStart(2), lineStart(5));
    memo->SelCommentOut();
    EXPECT_EQ(memo->text(), QStringLiteral("r0\r\nr1\r\n--r2\r\n--r3\r\n--r4\r\nr5"));
    // the same rows stay selected
    EXPECT_EQ(std::min(pos(), anchor()), lineStart(2));
    // lineStart is asked again after the change, so it allows for the six characters inserted
    // above row 5. Taking the lower and the higher end leaves the direction of the selection open.
    EXPECT_EQ(std::max(pos(), anchor()), lineStart(5));

    memo->SendScintilla(B::SCI_SETEMPTYSELECTION, lineStart(5) + 1);
    memo->SelCommentOut();  // no selection: the caret row
    EXPECT_TRUE(memo->text().endsWith(QStringLiteral("\r\n--r5")));
    // The caret stood one character into the row and moves with its text: 1 plus the 2 inserted
    // before it.
    EXPECT_EQ(pos(), lineStart(5) + 3);
}

// The box starts at column 3 and goes straight down, so it has no width and marks just an
// insertion column. Row 1 is only two characters long and does not reach it: it gets neither
// padding nor a comment.
TEST_F(MemoTest, SelCommentOut_BoxDrawnWithAltInsertsAtBoxColumn) {
    memo->setText(QStringLiteral("abcdef\r\nab\r\nabcdef"));
    memo->SetRowCol(0, 3);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    memo->SelCommentOut();
    EXPECT_EQ(memo->text(), QStringLiteral("abc--def\r\nab\r\nabc--def"));
    // The box has to survive the edit, because the second call takes its rows and column from it.
    EXPECT_TRUE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    memo->SelCommentOut();
    EXPECT_EQ(memo->text(), QStringLiteral("abcdef\r\nab\r\nabcdef"));
}

// The comment goes in at the box's left edge as drawn on each row: a character
// beyond the 16-bit range is one column, never split in two.
TEST_F(MemoTest, SelCommentOut_BoxEdgeIsWhereTheBoxIsDrawnOnEachRow) {
    // The first character takes two UTF-16 units and four bytes in UTF-8, so column, string index
    // and byte position all differ behind it. The tab on the second row checks that the insertion
    // goes before it.
    const QString original = QString::fromUtf8("𠮷abc\r\n𠮷\tdef");
    memo->setText(original);
    memo->SetRowCol(0, 1);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    memo->SelCommentOut();
    EXPECT_EQ(memo->text().toStdString(), "𠮷--abc\r\n𠮷--\tdef");
    memo->SelCommentOut();
    EXPECT_EQ(memo->text().toStdString(), original.toStdString());

    // a full-width character is drawn as wide as two others: the box that
    // starts after 社員 starts after xxxx on the next row, and misses xx
    memo->setText(QString::fromUtf8("社員abc\r\nxxxxabc\r\nxx"));
    // Column 2 here counts characters, and those two are drawn four columns wide.
    memo->SetRowCol(0, 2);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    // Selection 1 is the box's part on the second row. The expected text depends on the font
    // drawing 社員 as wide as xxxx, so the test stops here if that edge is not at column 4.
    ASSERT_EQ(memo->SendScintilla(B::SCI_GETCOLUMN, memo->SendScintilla(B::SCI_GETSELECTIONNSTART, 1)), 4);
    memo->SelCommentOut();
    EXPECT_EQ(memo->text().toStdString(), "社員--abc\r\nxxxx--abc\r\nxx");
    memo->SelCommentOut();
    EXPECT_EQ(memo->text().toStdString(), "社員abc\r\nxxxxabc\r\nxx");
}

// Each row has "--" at columns 2 and 5. The box is at column 5, so the second one goes and the
// first stays.
TEST_F(MemoTest, SelCommentOut_BoxRemovesTheCommentAtItsColumn) {
    memo->setText(QStringLiteral("x -- --y\r\nx -- --z"));
    memo->SetRowCol(0, 5);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    memo->SelCommentOut();
    EXPECT_EQ(memo->text(), QStringLiteral("x -- y\r\nx -- z"));
}

TEST_F(MemoTest, AltSwitch_MouseDragDrawsBoxOnlyWhileAltIsHeld) {
    memo->setText(QStringLiteral("abcdef\r\nabcdef\r\nabcdef"));
    // One pixel right of the left edge is nearest to the gap before the character, so the drag
    // runs exactly from column 1 of row 0 to column 4 of row 2.
    const QPoint from = pointAt(1, 1), to = pointAt(lineStart(2) + 4, 1);
    auto drag = [&](Qt::KeyboardModifiers mods) {
        QTest::mousePress(memo->viewport(), Qt::LeftButton, mods, from);
        // The move is built by hand because QTest::mouseMove takes neither buttons nor modifiers.
        // A move carries no button of its own but must report the left one as held, or it would
        // not count as a drag.
        QMouseEvent move(QEvent::MouseMove, to, memo->viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, mods);
        QApplication::sendEvent(memo->viewport(), &move);
        QTest::mouseRelease(memo->viewport(), Qt::LeftButton, mods, to);
    };
    drag(Qt::AltModifier);
    EXPECT_TRUE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    EXPECT_EQ(memo->SelectionMode(), smBox);
    // The drag sends mouse events alone, so no key release reports that Alt is up; the state is
    // cleared by hand.
    memo->SetKeyDownAltKey(false);
    memo->SendScintilla(B::SCI_SETEMPTYSELECTION, 0);
    drag(Qt::NoModifier);
    EXPECT_FALSE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    EXPECT_EQ(memo->SelectionMode(), smLine);
    EXPECT_EQ(memo->selectedText(), QStringLiteral("bcdef\r\nabcdef\r\nabcd"));
}

// Alt switches to the other mode rather than always to the box: with box as the default,
// Shift+Down draws a box and adding Alt selects by line. SetRowCol in between puts the caret back,
// so both selections start at column 1.
TEST_F(MemoTest, AltSwitch_DefaultBoxModeSelectsLinesWithAlt) {
    memo->setText(QStringLiteral("abcdef\r\nabcdef"));
    memo->SetDefaultSelectMode(smBox);
    memo->SetRowCol(0, 1);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    memo->SetRowCol(0, 1);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(memo->SendScintilla(B::SCI_SELECTIONISRECTANGLE));
    EXPECT_EQ(memo->selectedText(), QStringLiteral("bcdef\r\na"));
}

// Both arguments are row numbers from 0, and both rows are included. The selection takes in the
// line end of the last row, as "from t\r\n" shows, and a last row beyond the text is cut to the
// end of the text.
TEST_F(MemoTest, MultiLineSelectAndCaseConversion) {
    memo->setText(QStringLiteral("select a\r\nfrom t\r\nwhere x"));
    memo->MultiLineSelect(1, 1);
    EXPECT_EQ(memo->selectedText(), QStringLiteral("from t\r\n"));
    memo->MultiLineSelect(1, 99);
    EXPECT_EQ(memo->selectedText(), QStringLiteral("from t\r\nwhere x"));
    memo->SelUpperCase();
    EXPECT_EQ(memo->text(), QStringLiteral("select a\r\nFROM T\r\nWHERE X"));
    // Converting the case replaces the text but must keep the same range selected.
    EXPECT_EQ(memo->selectedText(), QStringLiteral("FROM T\r\nWHERE X"));
    memo->setReadOnly(true);
    memo->SelLowerCase();
    EXPECT_EQ(memo->text(), QStringLiteral("select a\r\nFROM T\r\nWHERE X"));
}

namespace {
// Receives the editor's requests in place of a real target and keeps the point each one carries, x
// in wParam and y in lParam. The type is compared before the cast, since event() also gets all
// other events of the object; those go on to QObject.
struct RequestCatcher : QObject {
    QList<QPoint> requests;
    bool event(QEvent* e) override {
        if (e->type() == TqzCodeAssistRequestEvent::eventType()) {
            auto* r = static_cast<TqzCodeAssistRequestEvent*>(e);
            requests << QPoint(r->wParam(), r->lParam());
            return true;
        }
        return QObject::event(e);
    }
};
}  // namespace

TEST_F(MemoTest, CodeAssistRequest_SentOnDotCtrlSpaceAndF6) {
    RequestCatcher catcher;
    memo->SetCodeAssistTarget(&catcher);
    memo->setText(QString());
    QTest::keyClicks(memo, QStringLiteral("EMP."));
    EXPECT_TRUE(catcher.requests.isEmpty());  // option off

    // With the option on, the dot is still typed as text, and the request carries the caret's
    // place after it.
    memo->CodeAssistCallOfDot = true;
    QTest::keyClick(memo, '.');
    ASSERT_EQ(catcher.requests.size(), 1);
    EXPECT_EQ(memo->text(), QStringLiteral("EMP.."));
    EXPECT_EQ(catcher.requests[0], memo->CaretClientPos());

    QTest::keyClick(memo, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(catcher.requests.size(), 2);
    // Ctrl+Space asks for assistance without typing a blank.
    EXPECT_EQ(memo->text(), QStringLiteral("EMP.."));

    // Read-only stops the request from Ctrl+Space but not the one from Shift+F6.
    memo->setReadOnly(true);
    QTest::keyClick(memo, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(catcher.requests.size(), 2);
    QTest::keyClick(memo, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(catcher.requests.size(), 3);
}

TEST_F(MemoTest, StatsPackPhrase_SelectsLeadingRunOfWords) {
    EXPECT_EQ(TqzMemo::TokenStringStatsPack(QStringLiteral("Top 10 SQL"), 0, 3), QStringLiteral("Top 1"));
    // Start 8 and length 4 cover "Gets", in the middle of the phrase. The result reaches back to
    // the start of the text, leading blank included, and ends before the two blanks ahead of the
    // number.
    EXPECT_EQ(TqzMemo::TokenStringStatsPack(QStringLiteral(" Buffer Gets Per Exec  123"), 8, 4),
              QStringLiteral(" Buffer Gets Per Exec"));

    memo->setText(QStringLiteral(" Buffer Gets Per Exec  123"));
    // The point is inside "Gets"; the selection begins at "Buffer" and, unlike the string above,
    // leaves out the leading blank.
    memo->SelectWordFromPosStatsPack(pointAt(9, 1));
    EXPECT_EQ(memo->selectedText(), QStringLiteral("Buffer Gets Per Exec"));
}

TEST_F(MemoTest, Colouring_MarksReservedWordsAndPhrases) {
    auto styleAt = [&](int p) { return int(memo->SendScintilla(B::SCI_GETSTYLEAT, p)); };
    memo->SetReserveWordList({QStringLiteral("SELECT"), QStringLiteral("FROM")});
    memo->setText(QStringLiteral("select 'a' -- c\r\nfrom /* x\r\n y */ t 12"));
    // Scintilla styles text lazily as it is drawn, so the whole text is styled here before any
    // style is read. An end of -1 means the end of the document.
    memo->SendScintilla(B::SCI_COLOURISE, 0, -1);
    EXPECT_EQ(styleAt(0), TqzMemoLexer::Reserve);
    EXPECT_EQ(styleAt(7), TqzMemoLexer::Str);
    EXPECT_EQ(styleAt(12), TqzMemoLexer::Comment);
    EXPECT_EQ(styleAt(lineStart(1)), TqzMemoLexer::Reserve);
    // The block comment opened on the line before, so its state has to carry over the line end. It
    // closes at offset 4 of this line, which leaves t at 6 in the default style.
    EXPECT_EQ(styleAt(lineStart(2) + 1), TqzMemoLexer::BlockComment);
    EXPECT_EQ(styleAt(lineStart(2) + 6), TqzMemoLexer::Default);
    EXPECT_EQ(styleAt(lineStart(2) + 8), TqzMemoLexer::Int);

    // The phrase is listed behind the QZSTS word but is coloured in text that lacks this word.
    // Both words of "Buffer Gets" are reserved when they stand together; "Gets" alone on the next
    // line is not.
    memo->SetReserveWordList({QStringLiteral("QZSTS"), QStringLiteral("QZSTS Buffer Gets")});
    memo->setText(QStringLiteral(" Buffer Gets  12\r\nGets"));
    memo->SendScintilla(B::SCI_COLOURISE, 0, -1);
    EXPECT_EQ(styleAt(1), TqzMemoLexer::Reserve);
    EXPECT_EQ(styleAt(8), TqzMemoLexer::Reserve);
    EXPECT_EQ(styleAt(lineStart(1)), TqzMemoLexer::Default);
}

TEST_F(MemoTest, Colouring_QQuotedLiteralsEndAtTheirOwnDelimiter) {
    // One letter a character: S string, C comment, D default, R reserved word, Y symbol.
    const auto styles = [&](const QString& text) {
        memo->setText(text);
        memo->SendScintilla(B::SCI_COLOURISE, 0, -1);
        QString out;
        // The length is in bytes, and the texts are ASCII, so the result has one letter for each
        // character, CR and LF included.
        const int length = int(memo->SendScintilla(B::SCI_GETLENGTH));
        for (int p = 0; p < length; ++p)
            switch (int(memo->SendScintilla(B::SCI_GETSTYLEAT, p))) {
            case TqzMemoLexer::Str: out += u'S'; break;
            case TqzMemoLexer::Comment: out += u'C'; break;
            case TqzMemoLexer::Reserve: out += u'R'; break;
            case TqzMemoLexer::Symbol: out += u'Y'; break;
            case TqzMemoLexer::Default: out += u'D'; break;
            // Any other style gives a letter that no expected string contains, so it shows up as a
            // difference and keeps the later letters in line.
            default: out += u'?';
            }
        return out;
    };
    memo->SetReserveWordList({QStringLiteral("SELECT"), QStringLiteral("FROM")});
    // Each style string is as long as its text. For the literal over a line end, the first 12
    // characters, CR and LF among them, are string; the blank, c and the line end are 4 of
    // default; "from" is 4 of reserved word.
    const struct {
        const char* text;
        const char* styles;
    } cases[] = {
        {"q'[it's -- x]' -- c", "SSSSSSSSSSSSSSDCCCC"},
        {"select q'{a}' from", "RRRRRRDSSSSSSDRRRR"},
        {"Q'(a)'+nq'<b>'+Nq'!c!'", "SSSSSSYSSSSSSSYSSSSSSS"},
        {"q'[a]]' x", "SSSSSSSDD"},                            // the first "]'" closes
        {"q'[a' x]'y", "SSSSSSSSSD"},                          // a quote alone does not
        {"q'#a#'+", "SSSSSSY"},                                // any other byte closes itself
        {"q' x' -- c", "DSSSSDCCCC"},                          // a blank is no delimiter
        {"xq'[a]' -- c", "DDSSSSSDCCCC"},                      // nor is q the end of a longer word
        {"'it''s' -- c", "SSSSSSSDCCCC"},                      // plain literals as before
        {"q'[a\r\n-- b]' c\r\nfrom", "SSSSSSSSSSSSDDDDRRRR"},  // over a line end
    };
    for (const auto& c : cases)
        EXPECT_EQ(styles(QString::fromLatin1(c.text)).toStdString(), c.styles) << c.text;

    // Typing the delimiter's close on a later line ends the literal there and
    // colours the lines after it again.
    memo->setText(QStringLiteral("q'[a\r\nb\r\n-- c"));
    memo->SendScintilla(B::SCI_COLOURISE, 0, -1);
    EXPECT_EQ(int(memo->SendScintilla(B::SCI_GETSTYLEAT, lineStart(2))), TqzMemoLexer::Str);
    memo->SendScintilla(B::SCI_INSERTTEXT, lineStart(1) + 1, "]'");
    memo->SendScintilla(B::SCI_COLOURISE, 0, -1);
    EXPECT_EQ(int(memo->SendScintilla(B::SCI_GETSTYLEAT, lineStart(2))), TqzMemoLexer::Comment);
}

TEST_F(MemoTest, LineNumbers_CountFromZeroWhenAsked) {
    TqzMemoProp prop;
    prop.LBarZeroBase = true;
    memo->setText(numberedRows(5));
    memo->AssignProp(prop);
    // Scintilla's own number margin counts from 1, so a zero base needs a text margin with the
    // number written for each line.
    EXPECT_EQ(memo->marginType(0), QsciScintilla::TextMarginRightJustified);
    // Filled with zeros because the message copies the characters without a terminator. Both
    // numbers read have one digit, so the zero after it stays.
    char buf[16] = {};
    memo->SendScintilla(B::SCI_MARGINGETTEXT, 0ul, buf);
    EXPECT_STREQ(buf, "0");
    memo->SendScintilla(B::SCI_MARGINGETTEXT, 4ul, buf);
    EXPECT_STREQ(buf, "4");
}

TEST_F(MemoTest, LineBreakMark_IsDrawnInItsOwnColour) {
    // Red pixels after the first line's last character.
    const QColor mark(0xFF, 0x00, 0x00);
    auto markPixels = [&] {
        memo->viewport()->repaint();
        const QImage shot = memo->viewport()->grab().toImage();
        // Position 3 is the end of "ABC", so the scan starts where the mark is drawn and not on
        // the letters. It covers one row in height and three row heights in width, cut to the
        // image.
        const int x = int(memo->SendScintilla(B::SCI_POINTXFROMPOSITION, 0, 3));
        const int y = int(memo->SendScintilla(B::SCI_POINTYFROMPOSITION, 0, 3));
        const int h = int(memo->SendScintilla(B::SCI_TEXTHEIGHT, 0));
        int n = 0;
        for (int py = std::max(0, y); py < y + h && py < shot.height(); ++py)
            for (int px = std::max(0, x); px < x + 3 * h && px < shot.width(); ++px)
                if (const QColor c = shot.pixelColor(px, py);
                    c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    ++n;
        return n;
    };
    TqzMemoProp prop;
    prop.EOFMark.Visible = false;
    prop.CRMark = {true, mark};
    memo->setText(QStringLiteral("ABC\r\nDEF"));
    memo->AssignProp(prop);
    EXPECT_GT(markPixels(), 0);
    prop.CRMark.Visible = false;
    // The same area with just the mark switched off must have no red left, which proves that the
    // pixels counted before came from the mark.
    memo->AssignProp(prop);
    EXPECT_EQ(markPixels(), 0);
}

namespace {

// What an editor shows and tells after its text was set, for comparing two routes.
struct SetTextOutcome {
    QString text;
    // The start values are unlike what the tests expect, such as a caret of -1 and undo available,
    // so a field that was not filled in shows up.
    int lines = 0, caret = -1, anchor = -1, firstVisible = -1, numberWidth = 0;
    bool undo = true, readOnly = false, modified = true;
    QList<int> utf16LineStarts;
    int textChanged = 0, linesChanged = 0, change = 0;
    QList<bool> modificationChanged;
};

// Connects its counters just before the text is set, so signals from preparing the editor are not
// counted.
SetTextOutcome setTextOutcome(TqzMemo& memo, const std::function<void()>& set) {
    SetTextOutcome out;
    QObject::connect(&memo, &QsciScintilla::textChanged, [&out] { ++out.textChanged; });
    QObject::connect(&memo, &QsciScintilla::linesChanged, [&out] { ++out.linesChanged; });
    QObject::connect(&memo, &TqzMemo::Change, [&out] { ++out.change; });
    QObject::connect(&memo, &QsciScintilla::modificationChanged,
                     [&out](bool m) { out.modificationChanged << m; });
    set();
    QApplication::processEvents();
    // The connected lambdas refer to the local result and must be gone before it is returned. This
    // drops all connections from the editor's signals, so afterwards the editor is only read.
    QObject::disconnect(&memo, nullptr, nullptr, nullptr);
    out.text = memo.text();
    out.lines = memo.lines();
    out.caret = int(memo.SendScintilla(B::SCI_GETCURRENTPOS));
    out.anchor = int(memo.SendScintilla(B::SCI_GETANCHOR));
    out.firstVisible = memo.firstVisibleLine();
    out.numberWidth = int(memo.SendScintilla(B::SCI_GETMARGINWIDTHN, 0));
    out.undo = memo.isUndoAvailable();
    out.readOnly = memo.isReadOnly();
    out.modified = memo.isModified();
    // Samples about fifty lines to keep large texts quick: 12001 lines give steps of 240, while a
    // short text is read line by line.
    for (int line = 0; line < out.lines; line += std::max(1, out.lines / 50))
        out.utf16LineStarts << int(
            memo.SendScintilla(B::SCI_INDEXPOSITIONFROMLINE, line, long(B::SC_LINECHARACTERINDEX_UTF16)));
    return out;
}

}  // namespace

// Each case runs twice on a new editor with the same earlier text and read-only state, once
// through setText and once through SetUtf8Text. Most values are compared between the two runs, so
// setText defines what is right; text, caret, scroll position and undo are also held to fixed
// values, so that both runs being wrong in the same way cannot pass.
TEST(MemoUtf8Text, ShowsAndTellsWhatSetTextOfTheDecodedBytesDoes) {
    QByteArray manyRows;
    for (int i = 0; i < 12000; ++i)  // five digits of line numbers widen the margin
        manyRows += "SELECT EMPNO FROM EMP WHERE DEPTNO = :B1 call count cpu elapsed\r\n";
    struct Case {
        const char* name;
        QByteArray before;  // the text replaced
        QByteArray bytes;
        bool readOnly;
    };
    const Case cases[] = {
        {"ASCII with CR LF over an empty editor", "", "TKPROF: Release 19\r\n\r\ncall  count\r\n", true},
        {"many rows over a text", "old\r\nreport", manyRows, true},
        {"UTF-8 beyond one UTF-16 unit per character", "x", "SELECT '社員𠮷'\nFROM DUAL\n", false},
        {"emptied", "old\r\nreport\r\n", "", true},
        {"one line without an end", "", "SELECT 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto outcome = [&](bool bytes) {
            TqzMemo memo;
            memo.resize(400, 300);
            memo.show();
            memo.setText(QString::fromUtf8(c.before));
            // Set after the earlier text and before the new one: setting text must work on a
            // read-only editor and leave it read-only.
            memo.setReadOnly(c.readOnly);
            QApplication::processEvents();
            return setTextOutcome(memo, [&] {
                if (bytes)
                    memo.SetUtf8Text(c.bytes);
                else
                    memo.setText(QString::fromUtf8(c.bytes));
            });
        };
        const SetTextOutcome want = outcome(false), got = outcome(true);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.text.toUtf8(), c.bytes);
        EXPECT_EQ(got.lines, want.lines);
        EXPECT_EQ(got.caret, 0);
        EXPECT_EQ(got.anchor, 0);
        EXPECT_EQ(got.firstVisible, 0);
        EXPECT_EQ(got.numberWidth, want.numberWidth);
        EXPECT_FALSE(got.undo);
        EXPECT_EQ(got.readOnly, c.readOnly);
        EXPECT_EQ(got.utf16LineStarts, want.utf16LineStarts);
        EXPECT_EQ(got.textChanged, want.textChanged);
        EXPECT_EQ(got.linesChanged, want.linesChanged);
        EXPECT_EQ(got.change, want.change);
        EXPECT_EQ(got.modified, want.modified);
        EXPECT_EQ(got.modificationChanged, want.modificationChanged);
    }
}

TEST(MemoUtf8Text, TypingAfterwardsIsUndoneAndToldAsBefore) {
    QWidget window;
    auto* memo = new TqzMemo(&window);
    window.resize(400, 300);
    // There is no layout in this window, so the editor is sized by hand.
    memo->resize(400, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    memo->setFocus();
    memo->SetUtf8Text("SELECT 1\r\nFROM DUAL");
    int changes = 0;
    // Connected after the text is set, so the count covers the typed key alone.
    QObject::connect(memo, &QsciScintilla::textChanged, [&changes] { ++changes; });
    QTest::keyClick(memo, 'x');
    EXPECT_EQ(memo->text(), QStringLiteral("xSELECT 1\r\nFROM DUAL"));
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(memo->isUndoAvailable());
    memo->undo();
    EXPECT_EQ(memo->text(), QStringLiteral("SELECT 1\r\nFROM DUAL"));
    EXPECT_FALSE(memo->isUndoAvailable()) << "the set text itself is not undone";
}
