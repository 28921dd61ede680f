#include "controls/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace qzo::controls;

namespace {

// A grid of 3 columns (one fixed) and 4 rows (one fixed, the header), shown
// offscreen and focused.
struct GridFixture : ::testing::Test {
    TqzStringGrid grid;
    void SetUp() override {
        grid.setColCount(3);
        grid.setRowCount(4);
        grid.setHeader({QString(), QStringLiteral("NAME"), QStringLiteral("NULL")});
        for (int r = 1; r < 4; ++r) {
            grid.setCells(0, r, QString::number(r));
            grid.setCells(1, r, QStringLiteral("COL%1").arg(r));
        }
        grid.resize(400, 300);
        grid.show();
        QApplication::setActiveWindow(&grid);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
        grid.setCurrentCell(1, 1);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

}  // namespace

TEST_F(GridFixture, SnapshotReportsChangedRowsColumnsAndCells) {
    grid.Save();
    EXPECT_EQ(grid.SaveRowCount(), 4);
    EXPECT_FALSE(grid.IsChanged());
    EXPECT_EQ(grid.SaveCells(1, 0), QStringLiteral("NAME"));
    EXPECT_EQ(grid.SaveCols(1), (QStringList{QStringLiteral("NAME"), QStringLiteral("COL1"),
                                             QStringLiteral("COL2"), QStringLiteral("COL3")}));

    grid.setCells(1, 2, QStringLiteral("col2"));
    EXPECT_TRUE(grid.IsChanged()) << "comparison is case-sensitive";
    EXPECT_TRUE(grid.IsChangedRow(2));
    EXPECT_FALSE(grid.IsChangedRow(1));
    EXPECT_TRUE(grid.IsChangedCol(1));
    EXPECT_FALSE(grid.IsChangedCol(2));
    EXPECT_TRUE(grid.IsChangedCell(1, 2));
    EXPECT_FALSE(grid.IsChangedCell(2, 2));
    grid.setCells(1, 2, QStringLiteral("COL2"));
    EXPECT_FALSE(grid.IsChanged());

    grid.setRowCount(5);  // a new, empty row
    EXPECT_TRUE(grid.IsChanged());
    EXPECT_TRUE(grid.IsChangedRow(4)) << "an empty row's text is its line breaks";
    EXPECT_TRUE(grid.IsChangedCol(2)) << "row count differs";
    EXPECT_FALSE(grid.IsChangedCell(1, 4));
    grid.setCells(1, 4, QStringLiteral("X"));
    EXPECT_TRUE(grid.IsChangedCell(1, 4));
    EXPECT_TRUE(grid.IsChangedCell(7, 7) == false) << "outside both grid and snapshot: empty against empty";
    EXPECT_TRUE(grid.IsChangedCol(9));
    EXPECT_THROW(grid.SaveRows(4), std::out_of_range);
    EXPECT_THROW(grid.SaveCells(5, 1), std::out_of_range);

    grid.Clear();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Cells(1, 1), QString());
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("NAME")) << "fixed cells stay";
    EXPECT_EQ(grid.SaveRowCount(), 4) << "clearing never touches the snapshot";
    EXPECT_TRUE(grid.IsNull(1, 1));
}

TEST_F(GridFixture, CheckCellsReadAndWriteOnlyInCheckColumns) {
    std::vector<QString> committed;
    grid.OnBeforeSetEditText = [&](TqzStringGrid*, int, int, const QString& v) { committed.push_back(v); };
    grid.setCells(2, 1, QStringLiteral("1"));
    EXPECT_FALSE(grid.Checked(2, 1)) << "a plain column is never checked";
    grid.setChecked(2, 1, false);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("1"));
    EXPECT_TRUE(committed.empty());

    grid.setEditStyles(2, TqzGridEditStyle::geCheckBox);
    EXPECT_TRUE(grid.Checked(2, 1));
    grid.setCells(2, 2, QStringLiteral("2"));
    EXPECT_FALSE(grid.Checked(2, 2)) << "grayed reads unchecked";
    grid.setChecked(2, 1, false);
    EXPECT_EQ(grid.Cells(2, 1), QString());
    ASSERT_EQ(committed.size(), 1u);

    // Keys and clicks toggle the current check cell.
    grid.setCurrentCell(2, 2);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("1"));
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(grid.Cells(2, 2), QString());
    const QRect cell = grid.visualRect(grid.model()->index(1, 1));  // row 2, column 2
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("1"));

    grid.setEditStyles(2, TqzGridEditStyle::geViewCheckBox);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("1")) << "view-only check cells change by program only";
}

TEST_F(GridFixture, TypingEditsAndEnterCommitsThroughTheSetTextEvents) {
    grid.setEditing(true);
    QStringList events;
    grid.OnBeforeSetEditText = [&](TqzStringGrid*, int c, int r, const QString& v) {
        events << QStringLiteral("before %1,%2 %3").arg(c).arg(r).arg(v);
    };
    grid.OnSetEditText = [&](TqzStringGrid*, int c, int r, const QString& v) {
        events << QStringLiteral("set %1,%2 %3").arg(c).arg(r).arg(v);
    };
    QTest::keyClicks(&grid, QStringLiteral("E"));
    ASSERT_TRUE(grid.EditorMode());
    QTest::keyClicks(grid.InplaceEditor(), QStringLiteral("MP"));
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_FALSE(grid.EditorMode()) << "Enter in normal mode closes the editor";
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("EMP"));
    EXPECT_EQ(events, (QStringList{QStringLiteral("before 1,1 EMP"), QStringLiteral("set 1,1 EMP")}));

    events.clear();
    QTest::keyClick(&grid, Qt::Key_F2);
    grid.InplaceEditor()->InputComplite();
    EXPECT_TRUE(events.isEmpty()) << "an unchanged text commits nothing";
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    EXPECT_FALSE(grid.EditorMode());
}

TEST_F(GridFixture, InputMethodTextStartsEditingTheCurrentCell) {
    grid.setEditing(true);
    grid.setCells(1, 2, QStringLiteral("社員"));  // a row starting with the text: no jump there
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("社"));
    QApplication::sendEvent(&grid, &commit);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.InplaceEditor()->text(), QStringLiteral("社"));
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("社"));

    // pre-edit text opens the editor too, and the commit that follows lands in it
    grid.setCurrentCell(1, 3);
    QInputMethodEvent preedit(QStringLiteral("しゃいん"), {});
    QApplication::sendEvent(&grid, &preedit);
    ASSERT_TRUE(grid.EditorMode());
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("社員"));
    QApplication::sendEvent(QApplication::focusWidget(), &done);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("社員"));

    // a grid that does not edit takes nothing and does not move
    grid.setEditing(false);
    grid.setCurrentCell(1, 1);
    QApplication::sendEvent(&grid, &commit);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(GridFixture, EnterMovesByMode) {
    grid.setGridMode(TqzGridEditorMode::geAccess);
    grid.setCurrentCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.Col(), 2);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.Col(), 2) << "no wrap past the last column";
    EXPECT_EQ(grid.Row(), 1);

    grid.setGridMode(TqzGridEditorMode::geExcel);
    grid.setCurrentCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 1) << "Shift+Enter never goes above row 1";
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.Row(), 3) << "never below the last row";

    grid.setGridMode(TqzGridEditorMode::geNormal);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.Row(), 3);
}

TEST_F(GridFixture, ExcelModeEnterStoresTheEditorAndMovesDown) {
    grid.setEditing(true);
    grid.setGridMode(TqzGridEditorMode::geExcel);
    grid.setCurrentCell(1, 1);
    QTest::keyClicks(&grid, QStringLiteral("A"));
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("A"));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridFixture, PickListCompletesThePrefixAndReportsTheChosenItem) {
    grid.setEditing(true);
    grid.setEditStyles(1, TqzGridEditStyle::gePickList);
    int asked = 0;
    grid.OnGetPickListitems = [&](int, int, QStringList& items) {
        ++asked;
        items << QStringLiteral("SYSTEM") << QStringLiteral("TABLE") << QStringLiteral("TABLESPACE");
    };
    int chosen = -1;
    grid.OnSelectListItems = [&](TqzStringGrid*, int, int, int index) { chosen = index; };
    QTest::keyClick(&grid, Qt::Key_F2);
    TqzInplaceEditor* ed = grid.InplaceEditor();
    ed->clear();
    QTest::keyClicks(ed, QStringLiteral("ta"));
    EXPECT_EQ(ed->text(), QStringLiteral("TABLE"));
    EXPECT_EQ(ed->selectedText(), QStringLiteral("BLE"));
    QTest::keyClicks(ed, QStringLiteral("x"));
    EXPECT_EQ(ed->text(), QStringLiteral("TAx")) << "no match leaves the typed text";
    EXPECT_EQ(asked, 1) << "the list is asked once per cell";

    QTest::keyClick(ed, Qt::Key_Down);
    ASSERT_TRUE(ed->isDroppedDown());
    ed->PickList()->setCurrentRow(2);
    QTest::keyClick(ed->PickList(), Qt::Key_Return);
    EXPECT_FALSE(ed->isDroppedDown());
    EXPECT_EQ(ed->text(), QStringLiteral("TABLESPACE"));
    EXPECT_EQ(chosen, 2);
}

TEST_F(GridFixture, InsertAndDeleteKeepStylesByPositionAndCurrentRowSensible) {
    grid.setEditStyles(2, TqzGridEditStyle::geCheckBox);
    grid.setCells(2, 1, QStringLiteral("1"));
    grid.InsertCol(1);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.EditStyles(2), TqzGridEditStyle::geCheckBox) << "styles stay with the position";
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("COL1")) << "the old column 1 moved under the check style";
    EXPECT_EQ(grid.Cells(1, 1), QString());
    EXPECT_EQ(grid.Col(), 1);

    grid.setCurrentCell(1, 3);
    grid.InsertRow(1);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cells(2, 1), QString());
    EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("COL1"));
    EXPECT_EQ(grid.Row(), 4) << "the current row follows its content";

    grid.setCurrentCell(1, 4);
    grid.DeleteRow(4);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Row(), 3);
    grid.DeleteRow(1);
    EXPECT_EQ(grid.Row(), 1) << "deleting above the last row makes the index current";
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("COL1"));
}

TEST_F(GridFixture, DeleteRowWhileEditingStoresTheTextInItsOwnRow) {
    grid.setEditing(true);
    grid.setCurrentCell(1, 2);
    QTest::keyClicks(&grid, QStringLiteral("Z"));
    grid.DeleteRow(1);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("Z"));
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("COL3"));
    EXPECT_TRUE(grid.EditorMode());
}

TEST_F(GridFixture, CopyPutsTheCurrentCellOnTheClipboard) {
    grid.setCurrentCell(1, 2);
    QGuiApplication::clipboard()->clear();
    grid.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("COL2"));
}

TEST_F(GridFixture, AccessModeShowsTheEditorAndCommitsWhenMoving) {
    grid.setEditing(true);
    grid.setGridMode(TqzGridEditorMode::geAccess);
    grid.clearFocus();
    grid.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(grid.EditorMode());
    TqzInplaceEditor* ed = grid.InplaceEditor();
    ed->setText(QStringLiteral("NEW"));
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("NEW"));
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_TRUE(grid.EditorMode());
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Left);
    EXPECT_EQ(grid.Col(), 1) << "Left with the whole text selected moves the cell";
}

TEST_F(GridFixture, EditorKeepsThePickListHandlerItWasMadeWith) {
    grid.setEditing(true);
    grid.setEditStyles(1, TqzGridEditStyle::gePickList);
    grid.OnGetPickListitems = [](int, int, QStringList& items) { items << QStringLiteral("FIRST"); };
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(grid.InplaceEditor(), nullptr);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);

    grid.OnGetPickListitems = [](int, int, QStringList& items) { items << QStringLiteral("LATER"); };
    grid.setCurrentCell(1, 2);
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(grid.InplaceEditor()->PickListItems(), QStringList{QStringLiteral("FIRST")});
}

TEST_F(GridFixture, PickListCompletionFoldsOnlyAsciiLetters) {
    grid.setEditing(true);
    grid.setEditStyles(1, TqzGridEditStyle::gePickList);
    grid.OnGetPickListitems = [](int, int, QStringList& items) {
        items << QString::fromUtf8("ÉTÉ") << QString::fromUtf8("été long");
    };
    QTest::keyClick(&grid, Qt::Key_F2);
    TqzInplaceEditor* ed = grid.InplaceEditor();
    ed->clear();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(ed, &typed);
    EXPECT_EQ(ed->text(), QString::fromUtf8("été long")) << "é and É are different characters here";
    EXPECT_EQ(ed->selectedText(), QString::fromUtf8("té long"));
}

TEST_F(GridFixture, DropListColumnTakesNoLengthLimitFromTheShowEditorHandler) {
    grid.setEditing(true);
    grid.setEditStyles(1, TqzGridEditStyle::geDropList);
    grid.setEditStyles(2, TqzGridEditStyle::geSimple);
    grid.OnShowEditor = [](TqzStringGrid*, int, int, TqzInplaceEditor* editor) { editor->setMaxLength(3); };
    grid.setCurrentCell(2, 1);
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(grid.InplaceEditor()->maxLength(), 3);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    grid.setCurrentCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(grid.InplaceEditor()->maxLength(), 32767);
}

TEST_F(GridFixture, PageRequestsOfTheScrollBarsMoveHalfTheVisibleCount) {
    grid.setRowCount(60);
    grid.setColCount(30);
    QApplication::processEvents();
    QScrollBar* bar = grid.verticalScrollBar();
    ASSERT_GE(bar->pageStep(), 4);
    const int half = bar->pageStep() / 2;
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), half);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), 2 * half);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar->value(), half);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), bar->maximum());

    QScrollBar* hbar = grid.horizontalScrollBar();
    ASSERT_GE(hbar->pageStep(), 2);
    hbar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(hbar->value(), hbar->pageStep() / 2);
}

TEST_F(GridFixture, ADoubleClickOnACheckCellTogglesItTwice) {
    grid.setEditStyles(2, TqzGridEditStyle::geCheckBox);
    grid.setCurrentCell(2, 1);
    const QRect cell = grid.visualRect(grid.model()->index(0, 1));  // row 1, column 2
    const QPoint at = grid.viewport()->mapTo(&grid, cell.center());
    QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(grid.Cells(2, 1), QString()) << "toggled on and off again";
    QTest::mouseClick(grid.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("1"));
}

TEST(TqzStringGrid, LeavingTheGridTakesTheEditorsTextOver) {
    QWidget window;
    auto* grid = new TqzStringGrid(&window);
    auto* other = new QLineEdit(&window);
    grid->setGeometry(0, 0, 300, 200);
    other->setGeometry(0, 210, 100, 20);
    grid->setColCount(2);
    grid->setRowCount(3);
    grid->setEditing(true);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->setCurrentCell(1, 2);
    QTest::keyClicks(grid, QStringLiteral("A"));
    ASSERT_TRUE(grid->EditorMode());
    QTest::keyClicks(grid->InplaceEditor(), QStringLiteral("B"));
    grid->setCurrentCell(1, 1);  // moving within the grid commits the cell left behind
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("AB"));
    grid->InplaceEditor()->setText(QStringLiteral("CD"));
    other->setFocus();
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("CD"));
}

TEST_F(GridFixture, EnterEventsRunOnEntryNotWhenTheWindowComesBack) {
    int selected = 0;
    grid.OnSelectCell = [&](TqzStringGrid*, int, int, bool&) { ++selected; };
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&grid);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    ASSERT_EQ(focus(), &grid);
    EXPECT_EQ(selected, 0);
    grid.clearFocus();
    grid.setFocus();
    EXPECT_EQ(selected, 1);
}

TEST(StringGridWheel, TheGridKeepsTheWheelAlsoWithNothingToScroll) {
    // An ignored wheel event goes on to the parents: the editor page the grid
    // sits on would scroll instead.
    TqzStringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(2);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QPoint at = grid.viewport()->rect().center();
    for (int delta : {-120, 120}) {
        QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.ignore();
        QApplication::sendEvent(grid.viewport(), &wheel);
        EXPECT_TRUE(wheel.isAccepted()) << delta;
    }
}

// A grid that always shows its editor: a mouse click on a cell, another or the
// one being edited, gives the focus to the grid before the click moves the
// current cell; what was typed into the editor is the cell's text after it.
TEST_F(GridFixture, AClickOnACellKeepsWhatWasTypedIntoTheAlwaysShownEditor) {
    grid.setEditing(true);
    grid.setGridMode(TqzGridEditorMode::geAccess);
    for (const bool sameCell : {false, true}) {
        SCOPED_TRACE(sameCell ? "the cell being edited" : "another cell");
        grid.setCurrentCell(1, 1);
        grid.clearFocus();
        grid.setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(grid.EditorMode());
        TqzInplaceEditor* ed = grid.InplaceEditor();
        ed->setText(QString());
        QTest::keyClicks(ed, QStringLiteral("typed"));
        const QRect cell = grid.visualRect(grid.model()->index(sameCell ? 0 : 1, 0));  // row 1 or 2, column 1
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
        EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("typed"));
        EXPECT_EQ(grid.Row(), sameCell ? 1 : 2);
        ASSERT_TRUE(grid.EditorMode());
        EXPECT_EQ(grid.InplaceEditor()->text(), grid.Cells(1, grid.Row()));
        grid.setCells(1, 1, QStringLiteral("COL1"));
    }
}

// A character beyond 16 bits typed on the keyboard (a layout or compose key
// that gives 𠮷 or an emoji) starts editing as any other typed character:
// it was taken for a key without a character, went to the view's jump to a
// matching cell, and was lost.
TEST_F(GridFixture, TypedCharacterBeyond16BitsStartsEditingAndIsKept) {
    grid.setEditing(true);
    grid.setCells(1, 2, QStringLiteral("𠮷田"));  // a row starting with it: no jump there
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("𠮷"));
    QApplication::sendEvent(&grid, &press);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.InplaceEditor()->text(), QStringLiteral("𠮷"));
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("𠮷"));
}
