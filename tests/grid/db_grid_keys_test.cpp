/*
 * Sends keys, clicks and wheel turns to the upright grid and its cell editor, then checks the
 * current cell, the selected records, the clipboard and the data set's state. The record comes
 * from the data set and the column from the grid, so a position is read as RecNo and SelectedIndex
 * together. While the editor is shown, its caret and selection decide whether a key moves within
 * the text or on to another cell, which is why some tests set the focus or the caret first. Shift
 * steps and indicator clicks build the list of selected records that copying later turns into
 * lines.
 */
#include "grid_fixture.h"

#include "support/dialog_responder.h"

#include <QClipboard>
#include <QWheelEvent>

using namespace gridtest;

// Keys from the cell editor and from the grid, as (key, modifiers) -> expected
// record and data column afterwards.
TEST_F(GridTest, KeyTableMovesTheCurrentCell) {
    open(fiveRows());
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int record;
        int column;
    };
    // The steps run on from record 0, column 0. They work as cell moves because a newly entered
    // cell has its whole text selected; with a bare caret inside the text, Right would stay in the
    // editor.
    const Step steps[] = {
        {Qt::Key_Return, Qt::NoModifier, 0, 1},  // Enter moves like Right
        {Qt::Key_Right, Qt::NoModifier, 0, 2},   // the whole text selected: next column
        {Qt::Key_End, Qt::NoModifier, 0, 3},     // last column
        {Qt::Key_Return, Qt::NoModifier, 0, 3},  // no wrap to the next record
        {Qt::Key_Home, Qt::NoModifier, 0, 0},      {Qt::Key_Down, Qt::NoModifier, 1, 0},
        {Qt::Key_Down, Qt::NoModifier, 2, 0},      {Qt::Key_Up, Qt::NoModifier, 1, 0},
        {Qt::Key_End, Qt::ControlModifier, 4, 0},  {Qt::Key_Home, Qt::ControlModifier, 0, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 4, 0},  // the whole result fits on the page
        {Qt::Key_PageUp, Qt::NoModifier, 0, 0},    {Qt::Key_Right, Qt::ControlModifier, 0, 3},
        {Qt::Key_Left, Qt::ControlModifier, 0, 0}, {Qt::Key_F2, Qt::NoModifier, 0, 0},
    };
    for (const Step& s : steps) {
        key(s.key, s.mods);
        EXPECT_EQ(ds->RecNo(), s.record) << "after key " << s.key;
        EXPECT_EQ(grid->SelectedIndex(), s.column) << "after key " << s.key;
        EXPECT_FALSE(conn.AutoCommit());
    }
    EXPECT_EQ(focus(), grid->InplaceEditor()) << "the editor stays shown";
    EXPECT_TRUE(server.statements().isEmpty()) << "browsing sends nothing";
}

TEST_F(GridTest, CaretInsideTheTextMovesTheCaretNotTheCell) {
    open(fiveRows());
    key(Qt::Key_Right);  // NAME, "a" selected
    key(Qt::Key_End);    // whole text selected: End moves to the last column
    EXPECT_EQ(grid->SelectedIndex(), 3);
    key(Qt::Key_Left);  // "10" selected: to NOTE
    key(Qt::Key_F2);
    auto* editor = grid->InplaceEditor();
    // NOTE holds the single letter x. With the caret at 0 and nothing selected, the first Right
    // takes it from 0 to 1, and only the second finds it at the end and changes the column.
    editor->setCursorPosition(0);
    editor->deselect();
    key(Qt::Key_Right);  // caret inside: moves the caret
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_EQ(editor->cursorPosition(), 1);
    key(Qt::Key_Right);  // caret at the end: next column
    EXPECT_EQ(grid->SelectedIndex(), 3);
}

TEST_F(GridTest, TabWalksTheEditableColumnsAndWrapsToTheNextRecord) {
    open(fiveRows());
    key(Qt::Key_End);
    key(Qt::Key_Tab);
    // Column 3 is the last, so Tab goes on to column 0 of the next record, unlike Enter, which
    // stops there. Backtab crosses the same border in reverse.
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    key(Qt::Key_Backtab);
    EXPECT_EQ(ds->RecNo(), 0);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    // Qt normally reports Shift+Tab as Key_Backtab; the other form, Key_Tab with Shift, has to
    // step back too.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedIndex(), 2);
}

TEST_F(GridTest, ShiftStepsSelectABlockAndCopyGivesItsLines) {
    open(fiveRows());
    // The plain step puts the anchor on NAME; the Shift steps then stretch the block to QTY and to
    // record 1.
    key(Qt::Key_Right);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedRows().Items(), (std::vector<int>{0, 1}));
    EXPECT_EQ(grid->ColStart(), 1);
    EXPECT_EQ(grid->ColEnd(), 3);
    EXPECT_TRUE(grid->HighlightCell(1, 1));
    EXPECT_FALSE(grid->HighlightCell(0, 1));
    // The arguments are column, then record: record 2 is not selected, though column 1 is in the
    // range.
    EXPECT_FALSE(grid->HighlightCell(1, 2));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tx\t10\r\nb\ty\t20\r\n"));

    // back towards the anchor gives the record up again
    key(Qt::Key_Down, Qt::ShiftModifier);
    // Down had added record 2; Up drops it, leaving records 0 and 1.
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedRows().Items(), (std::vector<int>{0, 1}));
    // a plain step clears the selected records
    key(Qt::Key_Down);
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
    // one record (a column move selects it): one line, no line break
    key(Qt::Key_Left);
    key(Qt::Key_C, Qt::ControlModifier);
    // The cursor was on QTY of record 1, so the plain Down went to record 2 and Left to NOTE,
    // whose value there is z.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("z"));
}

TEST_F(GridTest, CopyQuotesValuesAndLeavesLobsEmpty) {
    const std::vector<ColumnInfo> cols{{"ID", FieldType::Number},
                                       {"TXT", FieldType::Varchar2, 40},
                                       {"DOC", FieldType::Clob},
                                       {"TAIL", FieldType::Varchar2, 5}};
    open({{1, "tab\there \"q\"", Value(makeMemoryLob(QStringLiteral("lob text"))), "t"},
          {2, "l1\r\nl2", Value(makeMemoryLob(QStringLiteral("more"))), "u"}},
         cols, QStringLiteral("SELECT ID, TXT, DOC, TAIL FROM DOCS"));
    grid->InplaceEditor()->setFocus();
    key(Qt::Key_Right);
    // Shift+End stretches the block from TXT to the last column, taking DOC in between.
    key(Qt::Key_End, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    // A LOB gives an empty value but keeps its tab, hence two tabs in a row before t and u, and
    // TAIL stays in its place. Quotes are doubled, and a line break inside a value is reduced to
    // LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\"tab\there \"\"q\"\"\"\t\tt\r\n\"l1\nl2\"\t\tu\r\n"));
}

TEST_F(GridTest, CopyFollowsTheColumnsShownWhenAHiddenFieldComesFirst) {
    open(fiveRows());
    grid->DataLink()->FieldAttrs(0).visible = false;  // ID hidden
    grid->LayoutChanged();
    ASSERT_EQ(grid->Columns().Count(), 3);
    grid->setFocus();
    key(Qt::Key_Home);
    key(Qt::Key_Right, Qt::ShiftModifier);  // NAME..NOTE as the user sees them
    key(Qt::Key_C, Qt::ControlModifier);
    // Column 0 is now NAME, whose field index is still 1. Copying by column number as if it were a
    // field index would give ID and NAME instead.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tx"));
}

TEST_F(GridTest, IndicatorAndCellClicksSelectRecords) {
    open(fiveRows());
    auto* ind = grid->verticalHeader();
    // Gives the middle of a row in viewport coordinates; the indicator is the vertical header,
    // which lines up with the rows, so the same y serves there.
    auto rowY = [&](int row) { return grid->rowViewportPosition(row) + grid->rowHeight(row) / 2; };
    QTest::mouseClick(ind->viewport(), Qt::LeftButton, {}, QPoint(5, rowY(1)));
    EXPECT_EQ(grid->SelectedRows().Items(), std::vector<int>{1});
    EXPECT_TRUE(TqzDBGridV::VAllFieldsSelected);
    QTest::mouseClick(ind->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, rowY(3)));
    // Shift extends from the record clicked before, 1, to 3. The Ctrl click that follows takes out
    // record 2 alone.
    EXPECT_EQ(grid->SelectedRows().Items(), (std::vector<int>{1, 2, 3}));
    QTest::mouseClick(ind->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(5, rowY(2)));
    EXPECT_EQ(grid->SelectedRows().Items(), (std::vector<int>{1, 3}));
    // a right click on the indicator keeps the records
    QTest::mouseClick(ind->viewport(), Qt::RightButton, {}, QPoint(5, rowY(4)));
    // Record 4 was under the pointer but not selected, so a right click that selected would show
    // up here.
    EXPECT_EQ(grid->SelectedRows().Items(), (std::vector<int>{1, 3}));
    // a plain click on a data cell clears them
    const QRect c = grid->visualRect(grid->Model()->index(4, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, c.center());
    EXPECT_EQ(ds->RecNo(), 4);
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
    // The indicator click had set this static flag; a click on a single cell has to clear it.
    EXPECT_FALSE(TqzDBGridV::VAllFieldsSelected);
}

TEST_F(GridTest, DownAtTheEndAppendsAndLeavingTheUntouchedRecordCancelsIt) {
    open(fiveRows());
    key(Qt::Key_End, Qt::ControlModifier);
    // the wheel only browses
    QWheelEvent wheel(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A delta of -120 is one notch down, sent on the last record, where the Down key would append.
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->RecNo(), 4);

    key(Qt::Key_Down);
    EXPECT_EQ(ds->State(), DataSetState::Insert);
    EXPECT_EQ(grid->DataLink()->RowCount(), 6);
    // The pending record takes index 5, after the five existing ones.
    EXPECT_EQ(grid->DataLink()->ActiveRow(), 5);
    key(Qt::Key_Down);  // nothing more at the end
    EXPECT_EQ(grid->DataLink()->RowCount(), 6);
    key(Qt::Key_Up);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(grid->DataLink()->RowCount(), 5);
    EXPECT_EQ(ds->RecNo(), 4);
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(GridTest, ReadOnlyResultTakesNoTypingPasteOrDelete) {
    open(fiveRows());
    ds->SetReadOnly(true);
    key(Qt::Key_Right);
    type(QStringLiteral("zz"));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(cell(0, 1), QStringLiteral("a"));
    QGuiApplication::clipboard()->setText(QStringLiteral("9\tq\r\n"));
    // On a writable result, paste, Ctrl+Delete, Insert and Down past the last record could each
    // change data. The checks come once after all of them, on the state, the record count and the
    // statements sent.
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Delete, Qt::ControlModifier);
    key(Qt::Key_Insert);
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Down);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->RecordCount(), 5);
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(GridTest, WithoutAlwaysShowEditorF2AndTypingShowTheEditorAndEscHidesIt) {
    open(fiveRows());
    // Clears this one option and keeps the rest of the frame's set, so the editor is shown only on
    // demand.
    grid->SetOptions(kFrameOptions & ~dgAlwaysShowEditor);
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(grid->EditorMode());
    key(Qt::Key_Right);
    key(Qt::Key_F2);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(focus(), grid->InplaceEditor());
    key(Qt::Key_Escape);
    EXPECT_FALSE(grid->EditorMode());
    // Hiding the editor must hand the focus back to the grid, or the typing below would go
    // nowhere.
    EXPECT_EQ(focus(), grid.get());
    type(QStringLiteral("Zq"));
    EXPECT_TRUE(grid->EditorMode());
    // The first letter opens the editor and also counts as input, replacing the old text; the
    // second is added to it.
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("Zq"));
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    // the host's key handler runs first and can take the key
    int seen = 0;
    // The key comes by reference, so setting it to 0 consumes it: Escape then neither cancels the
    // text nor hides the editor. The count of 1 shows the handler runs once per key press, even
    // with the editor open.
    grid->OnKeyDown = [&](int& k, Qt::KeyboardModifiers) {
        ++seen;
        if (k == Qt::Key_Escape)
            k = 0;
    };
    key(Qt::Key_Escape);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("Zq"));
}
