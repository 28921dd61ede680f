/*
 * Drives the transposed grid, where a record is a column and a field is a row, with keys, wheel
 * turns, header drags and focus changes. The record is held by the data set (RecNo) and the field
 * row by the grid (Row less the indicator offset), so the tests read both sides, along with the
 * statements that reached the scripted server. Steps within a test build on one another, and a key
 * added in the middle shifts the positions expected after it. One test starts from the upright
 * grid instead and hands an open edit to a transposed one and back.
 */
#include "grid_fixture.h"

#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QClipboard>
#include <QFontMetrics>

using namespace qzo::app;

using namespace gridtest;
using qzo::test::ScriptedResponder;
namespace mb = qzo::platform::mb;

TEST_F(GridHTest, TransposedKeyTable) {
    open(fiveRows());
    ASSERT_EQ(grid->Model()->rowCount(), 4) << "a row per field";
    ASSERT_EQ(grid->Model()->columnCount(), 5) << "a column per record";
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int record;
        int field;
    };
    // The steps are cumulative: Ctrl+Down leaves record 1, field 3, and Ctrl+End then goes to
    // record 4 with field 3 kept. Plain Home and End run along the fields, with Ctrl along the
    // records.
    const Step steps[] = {
        {Qt::Key_Return, Qt::NoModifier, 0, 1},  // Enter: the next field row
        {Qt::Key_Down, Qt::NoModifier, 0, 2},
        {Qt::Key_Return, Qt::NoModifier, 0, 3},
        {Qt::Key_Return, Qt::NoModifier, 0, 3},  // the last field row stays
        {Qt::Key_Up, Qt::NoModifier, 0, 2},
        {Qt::Key_Right, Qt::NoModifier, 1, 2},  // records left to right
        {Qt::Key_Right, Qt::NoModifier, 2, 2},
        {Qt::Key_Left, Qt::NoModifier, 1, 2},
        {Qt::Key_Home, Qt::NoModifier, 1, 0},
        {Qt::Key_End, Qt::NoModifier, 1, 3},
        {Qt::Key_Up, Qt::ControlModifier, 1, 0},
        {Qt::Key_Down, Qt::ControlModifier, 1, 3},
        {Qt::Key_End, Qt::ControlModifier, 4, 3},
        {Qt::Key_Home, Qt::ControlModifier, 0, 3},
    };
    for (const Step& s : steps) {
        key(s.key, s.mods);
        EXPECT_EQ(ds->RecNo(), s.record) << "after key " << s.key;
        // Row() also counts the rows before the first field, so the offset comes off to give a
        // zero-based field index.
        EXPECT_EQ(gridH()->Row() - grid->IndicatorOffset(), s.field) << "after key " << s.key;
        EXPECT_FALSE(conn.AutoCommit());
    }
    // Right at the last record appends; Left on the untouched new record drops it
    key(Qt::Key_End, Qt::ControlModifier);
    // The table ended on record 0; the Ctrl+End just before puts the cursor on record 4, where
    // Right has no record left to go to.
    key(Qt::Key_Right);
    EXPECT_EQ(ds->State(), DataSetState::Insert);
    EXPECT_EQ(grid->Model()->columnCount(), 6);
    key(Qt::Key_Left);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(grid->Model()->columnCount(), 5);
    EXPECT_EQ(ds->RecNo(), 4);
    // the wheel walks the field rows and never appends
    QWheelEvent wheel(QPointF(80, 40), grid->mapToGlobal(QPointF(80, 40)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    // The field was still 3 from the table, so one upward notch of 120 gives 3 - 1 = 2.
    EXPECT_EQ(gridH()->Row() - grid->IndicatorOffset(), 2);
    EXPECT_EQ(ds->RecNo(), 4);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(GridHTest, FieldRangeOfOneOrTwoRecordsCopies) {
    open(fiveRows());
    key(Qt::Key_Down);                     // NAME
    key(Qt::Key_Down, Qt::ShiftModifier);  // NOTE
    key(Qt::Key_Down, Qt::ShiftModifier);  // QTY
    // The range is in field indexes, with no offset to take off: NAME is 1 and QTY is 3.
    EXPECT_EQ(gridH()->RowStart(), 1);
    EXPECT_EQ(gridH()->RowEnd(), 3);
    key(Qt::Key_C, Qt::ControlModifier);
    // Copied text has one line per record even though records are columns on screen. A single
    // record gets no line break; with two, both lines end in CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tx\t10"));
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedRows().Items(), (std::vector<int>{0, 1}));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tx\t10\r\nb\ty\t20\r\n"));
    // The arguments are field, then record: NOTE of record 1 lies in the block, while ID is
    // outside fields 1 to 3.
    EXPECT_TRUE(grid->HighlightCell(2, 1));
    EXPECT_FALSE(grid->HighlightCell(0, 1));
    // Ctrl keeps the record selected here and takes all fields
    key(Qt::Key_Up, Qt::ControlModifier);
    // The flags are static members, one per grid class, so taking all fields here must not set the
    // upright grid's flag.
    EXPECT_TRUE(TqzDBGridH::HAllFieldsSelected);
    EXPECT_FALSE(TqzDBGridV::VAllFieldsSelected);
    EXPECT_TRUE(grid->SelectedRows().CurrentRowSelected());
}

TEST_F(GridHTest, HiddenFirstFieldAndQuotedValues) {
    const std::vector<ColumnInfo> cols{
        {"ID", FieldType::Number}, {"TXT", FieldType::Varchar2, 40}, {"TAIL", FieldType::Varchar2, 5}};
    open({{1, "tab\there", "say \"x\""}, {2, "l1\r\nl2", "u"}}, cols,
         QStringLiteral("SELECT ID, TXT, TAIL FROM T"));
    grid->DataLink()->FieldAttrs(0).visible = false;
    // Changing the attribute is not enough by itself; the rows are rebuilt here, and 3 fields less
    // the hidden one leave 2.
    grid->LayoutChanged();
    ASSERT_EQ(gridH()->Rows().Count(), 2);
    grid->setFocus();
    // Row 0 is now TXT, so this step covers TXT and TAIL, and the next one adds the second record.
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    // A value with a tab, quote or line break is quoted and its inner quotes doubled; a plain one
    // such as u stays bare. CR LF inside a value becomes LF, which leaves CR LF to mark the end of
    // a record.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\"tab\there\"\t\"say \"\"x\"\"\"\r\n\"l1\nl2\"\tu\r\n"));
}

TEST_F(GridHTest, EditsAndDeletesGoThroughTheDataSet) {
    // Only the changed column is in the SET list, but the WHERE clause names all four columns.
    const QString update = QStringLiteral(
        "UPDATE EMP SET NOTE = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3 AND QTY = :O4");
    server.on(update).affects(1);
    server.onFragment(QStringLiteral("DELETE FROM EMP")).affects(1);
    open(fiveRows());
    G_Option.UpdateToCommit = true;
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    type(QStringLiteral("new"));
    // Leaving the record is what posts the edit. UpdateToCommit adds the commit at the end of the
    // sequence.
    key(Qt::Key_Right);
    EXPECT_EQ(sequence(),
              (QStringList{QStringLiteral("SAVEPOINT QZO_ROW_EDIT"), update, QStringLiteral("commit")}));
    EXPECT_EQ(cell(0, 2), QStringLiteral("new"));
    EXPECT_FALSE(conn.AutoCommit());

    // three selected records, then the current one alone
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    // The edit's Right went to record 1, so two Shift steps select records 1 to 3.
    ASSERT_EQ(grid->SelectedRows().Count(), 3);
    ScriptedResponder responder;
    // One answer is queued for each of the two deletions, before the first key that asks.
    responder.answer(mb::IDOK).answer(mb::IDOK);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ds->RecordCount(), 2);
    key(Qt::Key_Up);  // a field move selects the current record: one record
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ds->RecordCount(), 1);
    ASSERT_EQ(responder.messages().size(), 2);
    // The wording follows the number of selected records: one text for several, another for a
    // single one.
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("選択されたレコードをすべて削除してよいですか？"));
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("レコードを削除しますか？"));
}

TEST_F(GridHTest, TitleColumnAndSharedRecordWidth) {
    open(fiveRows());
    EXPECT_EQ(gridH()->GetColWidth(0), 64) << "short captions keep 64 pixels";
    const QString caption = QStringLiteral("とても長い項目の見出しです");
    gridH()->Rows()[1]->Title().SetCaption(caption);
    grid->LayoutChanged();
    // Measuring with the grid's own font keeps the check independent of the fonts installed. The
    // assertion below makes sure the caption really exceeds the 64-pixel minimum.
    const int wide = QFontMetrics(grid->font()).horizontalAdvance(caption) + 4;
    ASSERT_GT(wide, 64);
    EXPECT_EQ(gridH()->GetColWidth(0), wide);
    // dragging one record column's border sets the width of all
    grid->horizontalHeader()->resizeSection(2, 150);
    EXPECT_EQ(grid->DefaultColWidth(), 150);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid->columnWidth(c), 150) << c;
}

TEST_F(GridHTest, EmptyResultShowsOneEmptyRecordColumn) {
    open({});
    EXPECT_EQ(grid->Model()->columnCount(), 1);
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_EQ(gridH()->Rows()[1]->Title().Caption(), QStringLiteral("NAME"));
}

TEST_F(GridTest, SwitchingGridsKeepsTheRecordAndTheField) {
    // The scripted reply is kept by reference so that its calls can be counted later.
    auto& update =
        server
            .on(QStringLiteral(
                "UPDATE EMP SET NOTE = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3 AND QTY = :O4"))
            .affects(1);
    open(fiveRows());
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    key(Qt::Key_Right);  // record 2, NOTE
    type(QStringLiteral("typed"));
    TqzDBGridH h;
    h.SwitchFrom(*grid);
    EXPECT_EQ(h.DataLink()->ActiveRow(), 2);
    EXPECT_EQ(h.SelectedField(), 2);
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    // The edit moves over unposted: the state is still Edit, yet the text can already be read from
    // the field.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOTE")).AsString(), QStringLiteral("typed"));
    // and back again, also while a new record is being inserted
    h.DataLink()->Insert();
    EXPECT_EQ(update.calls(), 1) << "the edit is posted before the insert";
    grid->SwitchFrom(h);
    // The new record is inserted at the current position, so the count is 5 + 1 = 6 while the
    // active row stays 2.
    EXPECT_EQ(grid->DataLink()->RowCount(), 6);
    EXPECT_EQ(grid->DataLink()->ActiveRow(), 2);
    EXPECT_EQ(grid->SelectedField(), 2);
}

TEST_F(GridHTest, RowOfAMissingFieldShowsItsNameAndNoValue) {
    open(fiveRows());
    TDBGridRows& rows = gridH()->Rows();
    // Customized rows keep their own settings, so the unknown field name survives LayoutChanged.
    rows.SetState(TDBGridColumnsState::csCustomized);
    rows[2]->SetFieldName(QStringLiteral("GONE"));
    grid->LayoutChanged();
    // -1 marks a row without a field; its header falls back to the field name.
    EXPECT_EQ(rows[2]->Field(), -1);
    EXPECT_EQ(grid->Model()->headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("GONE"));
    EXPECT_EQ(cell(0, 2), QString());
    EXPECT_EQ(cell(0, 1), QStringLiteral("a"));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    type(QStringLiteral("zz"));
    EXPECT_EQ(ds->State(), DataSetState::Browse) << "nothing to type into";
}

TEST_F(GridHTest, AFailedWriteWhenTheFocusLeavesIsShown) {
    open(fiveRows());
    QLineEdit other(grid.get());
    other.show();
    // ID is numeric, so this text cannot be stored, which comes out only when the editor gives up
    // the focus.
    type(QStringLiteral("x1"));  // ID
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    other.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("'x1'")));
    // The failed write leaves the edit open, so the user can still correct it.
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    EXPECT_TRUE(server.statements().isEmpty());
}
