#include "grid_fixture.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"

#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
#include <QScopeGuard>
#include <QToolButton>

using namespace qzo::app;

using namespace gridtest;
using qzo::test::ScriptedResponder;
namespace mb = qzo::platform::mb;

namespace {

const QString kUpdateName =
    QStringLiteral("UPDATE EMP SET NAME = :N1 WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3 AND QTY = :O4");
const QString kInsertAll =
    QStringLiteral("INSERT INTO EMP (ID, NAME, NOTE, QTY) VALUES (:N1, :N2, :N3, :N4)");
const QString kDelete =
    QStringLiteral("DELETE FROM EMP WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3 AND QTY = :O4");

}  // namespace

TEST_F(GridTest, EditPostedByMovingIsCommittedOnlyWithUpdateToCommit) {
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "UpdateToCommit on" : "UpdateToCommit off");
        server.on(kUpdateName).affects(1);
        open(fiveRows());
        G_Option.UpdateToCommit = commit;
        key(Qt::Key_Right);
        type(QStringLiteral("Q'1"));
        EXPECT_EQ(ds->State(), DataSetState::Edit);
        key(Qt::Key_Down);
        QStringList expected{QStringLiteral("SAVEPOINT QZO_ROW_EDIT"), kUpdateName};
        if (commit)
            expected << QStringLiteral("commit");
        EXPECT_EQ(sequence(), expected);
        EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")), Value("Q'1"));
        EXPECT_EQ(cell(0, 1), QStringLiteral("Q'1"));
        EXPECT_EQ(ds->RecNo(), 1);
        EXPECT_EQ(conn.InTransaction(), !commit);
        EXPECT_FALSE(conn.AutoCommit()) << "the switch is off after the key";
        grid.reset();
        ds.reset();
        query.Close();
        conn.Rollback();
    }
}

TEST_F(GridTest, EscapeRestoresTheCellAndNothingIsSent) {
    open(fiveRows());
    key(Qt::Key_Right);
    type(QStringLiteral("zz"));
    key(Qt::Key_Escape);
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("a"));
    key(Qt::Key_Down);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(cell(0, 1), QStringLiteral("a"));
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(GridTest, InsertKeyBeginsARecordThatTabAndDownPost) {
    auto& ins = server.on(QStringLiteral("INSERT INTO EMP (ID, NAME) VALUES (:N1, :N2)")).affects(1);
    open(fiveRows());
    key(Qt::Key_Down);
    key(Qt::Key_Insert);
    EXPECT_EQ(ds->State(), DataSetState::Insert);
    EXPECT_EQ(grid->DataLink()->ActiveRow(), 1) << "the new record stands before the current one";
    type(QStringLiteral("7"));
    key(Qt::Key_Tab);
    type(QStringLiteral("new"));
    key(Qt::Key_Down);
    EXPECT_EQ(ins.calls(), 1);
    const auto e = server.lastStatement(QStringLiteral("INSERT"));
    EXPECT_EQ(e->bind(QStringLiteral("N1")), Value::number(QStringLiteral("7")));
    EXPECT_EQ(e->bind(QStringLiteral("N2")), Value("new"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("new"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("b"));
    EXPECT_EQ(ds->RecordCount(), 6);
}

TEST_F(GridTest, BadNumberKeepsTheCellAndReportsTheField) {
    open(fiveRows());
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    type(QStringLiteral("x9"));
    key(Qt::Key_Right);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("'x9'")));
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("ID")));
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_FALSE(conn.AutoCommit());
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(GridTest, CtrlDeleteAsksAndDeletesTheSelectedRecords) {
    server.onFragment(QStringLiteral("DELETE FROM EMP")).affects(1);
    open(fiveRows());
    G_Option.UpdateToCommit = true;
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(grid->SelectedRows().Items(), (std::vector<int>{0, 1, 2}));
    {
        ScriptedResponder responder;
        responder.answer(mb::IDCANCEL);
        key(Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("選択されたレコードをすべて削除してよいですか？"));
        EXPECT_EQ(responder.messages()[0].buttons(), mb::OKCANCEL);
    }
    EXPECT_TRUE(server.statements().isEmpty());
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    key(Qt::Key_Delete, Qt::ControlModifier);
    QStringList deletes;
    QList<Value> ids;
    for (const auto& e : server.log())
        if (e.kind == qzo::test::LogEntry::Kind::Execute && e.sql.startsWith(QStringLiteral("DELETE"))) {
            deletes << e.sql;
            ids << e.bind(QStringLiteral("O1"));
        }
    EXPECT_EQ(deletes, (QStringList{kDelete, kDelete, kDelete}));
    EXPECT_EQ(ids, (QList<Value>{Value::number("3"), Value::number("2"), Value::number("1")}))
        << "last first";
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
    EXPECT_EQ(cell(0, 1), QStringLiteral("d"));
    EXPECT_FALSE(conn.InTransaction()) << "committed with UpdateToCommit";
    EXPECT_FALSE(conn.AutoCommit());
}

TEST_F(GridTest, CtrlDeleteOfTheCurrentRecordAsksTheSingleQuestion) {
    server.on(kDelete).affects(1);
    open(fiveRows());
    key(Qt::Key_Down);
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    key(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("レコードを削除しますか？"));
    EXPECT_EQ(server.lastStatement(QStringLiteral("DELETE"))->bind(QStringLiteral("O1")), Value::number("2"));
    EXPECT_TRUE(conn.InTransaction()) << "left for the user's commit";
}

TEST_F(GridTest, ClearRequestAsksBeforeDeletingTheSelectedRecords) {
    server.on(kDelete).affects(1);
    open(fiveRows());
    key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(grid->SelectedRows().Count(), 2);
    {
        ScriptedResponder responder;
        responder.answer(mb::IDCANCEL);
        grid->InplaceEditor()->WMClear();  // the main window's Delete
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("選択されたレコードをすべて削除してよいですか？"));
    }
    EXPECT_EQ(ds->RecordCount(), 5);
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    grid->InplaceEditor()->WMClear();
    EXPECT_EQ(ds->RecordCount(), 3);
}

TEST_F(GridTest, PastedBlockPostsEveryRecordAndCommitsOnce) {
    server.on(kInsertAll).affects(1);
    open(fiveRows());
    G_Option.UpdateToCommit = true;
    QGuiApplication::clipboard()->setText(
        QStringLiteral("6\t\"f\tg\"\tu\t60\textra\r\n7\t\"say \"\"hi\"\"\"\t\t70"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sequence(), (QStringList{QStringLiteral("SAVEPOINT QZO_GRID_PASTE"), kInsertAll, kInsertAll,
                                       QStringLiteral("commit")}));
    const auto log = server.log();
    std::vector<qzo::test::LogEntry> inserts;
    for (const auto& e : log)
        if (e.sql == kInsertAll)
            inserts.push_back(e);
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_EQ(inserts[0].bind(QStringLiteral("N2")), Value("f\tg"));
    EXPECT_EQ(inserts[0].bind(QStringLiteral("N4")), Value::number("60"));
    EXPECT_EQ(inserts[1].bind(QStringLiteral("N2")), Value("say \"hi\""));
    EXPECT_TRUE(inserts[1].bind(QStringLiteral("N3")).isNull());
    // the records stand in line order, followed by an empty new one
    EXPECT_EQ(cell(0, 0), QStringLiteral("6"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("7"));
    EXPECT_EQ(ds->State(), DataSetState::Insert);
    EXPECT_EQ(grid->DataLink()->ActiveRow(), 2);
    EXPECT_EQ(ds->RecordCount(), 7);
    EXPECT_FALSE(conn.AutoCommit());
    EXPECT_FALSE(grid->DataLink()->ChangedUncommitted())
        << "a rollback takes none of the committed rows back";
    // leaving the empty record drops it
    key(Qt::Key_Up);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->RecordCount(), 7);
}

TEST_F(GridTest, PasteErrorRollsBackToTheSavepointAndNamesTheLine) {
    server.on(kInsertAll).affects(1);
    open(fiveRows());
    G_Option.UpdateToCommit = true;
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QGuiApplication::clipboard()->setText(QStringLiteral("8\th\tx\t1\r\n9x\ti\tx\t2\r\n"));
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("2 行目")))
        << responder.messages()[0].text.toStdString();
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("'9x'")));
    EXPECT_EQ(sequence(), (QStringList{QStringLiteral("SAVEPOINT QZO_GRID_PASTE"), kInsertAll,
                                       QStringLiteral("ROLLBACK TO SAVEPOINT QZO_GRID_PASTE")}));
    EXPECT_EQ(ds->RecordCount(), 5);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(cell(0, 1), QStringLiteral("a"));
    EXPECT_FALSE(conn.AutoCommit());
}

// The user's Esc during a paste into many rows stops it there: the records
// stored before it stay, nothing is rolled back to the paste's savepoint nor
// committed (changes committed at once included), and the stop is told without
// a box.
TEST_F(GridTest, EscDuringAPasteKeepsWhatWasPastedAndCommitsNothing) {
    qzo::test::Rule& insert = server.on(kInsertAll).affects(1).then().affects(1).then().hold();
    open(fiveRows());
    G_Option.UpdateToCommit = true;
    int told = 0;
    const qzo::platform::UserCancelNotice notice = qzo::platform::setUserCancelNotice([&told] { ++told; });
    const auto restore = qScopeGuard([&notice] { qzo::platform::setUserCancelNotice(notice); });
    QGuiApplication::clipboard()->setText(
        QStringLiteral("6\tf\tu\t60\r\n7\tg\tt\t70\r\n8\th\ts\t80\r\n9\ti\tr\t90"));
    {
        qzo::test::EscWhenHeld esc(grid.get(), insert);
        key(Qt::Key_V, Qt::ControlModifier);
        esc.Stopped();
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(sequence(),
              (QStringList{QStringLiteral("SAVEPOINT QZO_GRID_PASTE"), kInsertAll, kInsertAll, kInsertAll}));
    EXPECT_EQ(ds->RecordCount(), 7);
    EXPECT_EQ(cell(0, 0), QStringLiteral("6"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("7"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("1"));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_FALSE(conn.AutoCommit());
}

TEST_F(GridTest, PlainTextPastesIntoTheCell) {
    open(fiveRows());
    key(Qt::Key_Right);
    QGuiApplication::clipboard()->setText(QStringLiteral("l1\nl2"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    EXPECT_TRUE(server.statements().isEmpty());
    EXPECT_EQ(grid->EditText(), grid->InplaceEditor()->text());
    EXPECT_TRUE(grid->InplaceEditor()->text().startsWith(QStringLiteral("l1")));
}

TEST_F(GridTest, ClickOnAnotherRecordPostsAndTheSwitchIsOffAlsoAfterAnError) {
    auto& upd = server.on(kUpdateName)
                    .affects(1)
                    .then()
                    .fails(1, QStringLiteral("ORA-00001: unique constraint violated"));
    open(fiveRows());
    G_Option.UpdateToCommit = true;
    key(Qt::Key_Right);
    type(QStringLiteral("p"));
    const QRect r3 = grid->visualRect(grid->Model()->index(3, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r3.center());
    EXPECT_EQ(upd.calls(), 1);
    EXPECT_EQ(sequence().last(), QStringLiteral("commit"));
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_FALSE(conn.AutoCommit());

    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    type(QStringLiteral("q"));
    const QRect r0 = grid->visualRect(grid->Model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r0.center());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("ORA-00001")));
    EXPECT_EQ(ds->State(), DataSetState::Edit) << "the record stays in edit";
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_FALSE(conn.AutoCommit());
}

TEST_F(GridTest, CtrlClickOnACellKeepsTheRecordsAndSwitchesToWholeRecords) {
    open(fiveRows());
    key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(grid->SelectedRows().Count(), 2);
    const QRect r = grid->visualRect(grid->Model()->index(3, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    EXPECT_EQ(grid->SelectedRows().Items(), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(TqzDBGridV::VAllFieldsSelected);
    EXPECT_TRUE(grid->HighlightCell(0, 3));
    // whole records are copied
    QGuiApplication::clipboard()->clear();
    grid->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("1\ta\tx\t10\r\n2\tb\ty\t20\r\n4\td\tw\t40\r\n"));
}

TEST_F(GridTest, TitleAndCellClicksReachTheirHandlers) {
    open(fiveRows());
    QStringList got;
    grid->OnTitleClick = [&](TColumn* c) { got << QStringLiteral("title ") + c->FieldName(); };
    grid->OnCellClick = [&](TColumn* c) { got << QStringLiteral("cell ") + c->FieldName(); };
    QHeaderView* titles = grid->horizontalHeader();
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(2) + 5, titles->height() / 2));
    const QRect r = grid->visualRect(grid->Model()->index(1, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(got, (QStringList{"title NOTE", "cell QTY"}));
}

TEST_F(GridTest, SelectAllTakesEveryRecordAndColumn) {
    open(fiveRows());
    grid->setFocus();
    grid->InplaceEditor()->clearFocus();
    grid->setFocus();
    QApplication::processEvents();
    grid->InplaceEditor()->selectAll();
    grid->selectAll();
    EXPECT_EQ(grid->SelectedRows().Count(), 5);
    EXPECT_EQ(grid->ColStart(), 0);
    EXPECT_EQ(grid->Selection().SelectedColumns(grid->Columns().Count()).size(), 4u);
}

TEST_F(GridTest, PickListAndEllipsisOfStoredColumns) {
    server.on(kUpdateName).affects(1);
    open(fiveRows());
    TDBGridColumns& cols = grid->Columns();
    cols.SetState(TDBGridColumnsState::csCustomized);
    *cols[1]->PickList() = QStringList{QStringLiteral("p1"), QStringLiteral("p2")};
    cols[2]->SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
    int clicks = 0;
    grid->OnEditButtonClick = [&] { ++clicks; };
    grid->setFocus();
    key(Qt::Key_Right);
    TDBGridInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_EQ(editor->EditStyle(), TEditStyle::esPickList);
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->ListVisible());
    editor->PickList()->setCurrentRow(1);
    QTest::keyClick(editor->PickList(), Qt::Key_Return);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("p2"));
    key(Qt::Key_Right);
    ASSERT_EQ(editor->EditStyle(), TEditStyle::esEllipsis);
    QTest::mouseClick(editor->EditButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    key(Qt::Key_Down);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")), Value("p2"));
}

TEST_F(GridTest, ReadOnlyColumnTakesNoTypingAndTabSkipsIt) {
    open(fiveRows());
    grid->Columns()[1]->SetReadOnly(true);  // the field keeps the flag of an internal column
    EXPECT_TRUE(grid->DataLink()->FieldAttrs(1).readOnly);
    key(Qt::Key_Right);
    type(QStringLiteral("zz"));
    typeKey(QStringLiteral("😀"));
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("a"));
    key(Qt::Key_Home);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->SelectedIndex(), 2);
}

TEST_F(GridTest, LeavingTheGridCancelsAnUntouchedNewRecord) {
    open(fiveRows());
    QLineEdit other(grid.get());  // another control of the same window
    other.show();
    key(Qt::Key_Insert);
    ASSERT_EQ(ds->State(), DataSetState::Insert);
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(grid->DataLink()->RowCount(), 5);
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(GridTest, UnchangedCellTextIsNotWrittenBackAndTimestampsKeepTheirFraction) {
    qzo::db::OraDateTime ts = qzo::db::OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 123456789);
    ts.nanos = 123456789;
    open({{1, Value(ts)}, {2, Value(ts)}},
         {{"ID", FieldType::Number, 22, 6, 0}, {"TS", FieldType::Timestamp, 11, 0, 9}},
         QStringLiteral("SELECT ID, TS FROM T"));
    key(Qt::Key_Right);
    EXPECT_TRUE(grid->InplaceEditor()->text().endsWith(QStringLiteral("09.123456789")))
        << grid->InplaceEditor()->text().toStdString();
    key(Qt::Key_F2);
    grid->InplaceEditor()->end(false);
    key(Qt::Key_Backspace);
    type(QStringLiteral("9"));  // the same text again
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    key(Qt::Key_Left);
    key(Qt::Key_Down);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_TRUE(server.statements().isEmpty()) << "nothing changed, nothing sent";
    EXPECT_EQ(ds->value(0, 1).toOraDateTime().nanos, 123456789u);
}

// The column of a TIMESTAMP(3) opens wide enough for its date, time and fraction,
// so the fraction is not cut to its first digit.
TEST_F(GridTest, ATimestampColumnOpensWideEnoughForItsFraction) {
    qzo::db::OraDateTime ts = qzo::db::OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 123000000);
    ts.nanos = 123000000;
    open({{1, Value(ts)}}, {{"ID", FieldType::Number, 22, 6, 0}, {"TS", FieldType::Timestamp, 11, 0, 3}},
         QStringLiteral("SELECT ID, TS FROM T"));
    const QString text = cell(0, 1);
    EXPECT_TRUE(text.endsWith(QLatin1String("07:08:09.123"))) << text.toStdString();
    EXPECT_GE(grid->horizontalHeader()->sectionSize(1), grid->fontMetrics().horizontalAdvance(text) + 4);
}

TEST_F(GridTest, ACellEnteredButLeftAsItWasDoesNotLoseWhatItsTextHides) {
    const QString savedTime = G_Option.TimeFormat;
    G_Option.TimeFormat = QStringLiteral("HH:mm");  // seconds are not shown
    ScriptedResponder noBoxes;                      // an error box would fail the test instead of waiting
    open({{1, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))},
          {2, QDateTime(QDate(2024, 5, 7), QTime(1, 2, 3))}},
         {{"ID", FieldType::Number, 22, 6, 0}, {"HIRED", FieldType::Date}},
         QStringLiteral("SELECT ID, HIRED FROM T"));
    key(Qt::Key_Right);
    key(Qt::Key_F2);
    grid->InplaceEditor()->end(false);
    key(Qt::Key_Backspace);
    type(QStringLiteral("9"));  // "2024/05/06 07:08:09" again: the editor shows what the cell leaves out
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    key(Qt::Key_Down);
    EXPECT_TRUE(server.statements().isEmpty());
    EXPECT_EQ(ds->value(0, 1).toOraDateTime().time(), QTime(7, 8, 9));
    G_Option.TimeFormat = savedTime;
}

// Values the text of a cell cannot show in full go back to the server as the
// server gave them: an edit of another column leaves them alone, an edit of the
// zoned timestamp's clock keeps its fraction and zone, and a number typed with an
// exponent keeps every digit.
TEST_F(GridTest, ExactValuesGoBackAsTheServerGaveThem) {
    OraDateTime tz = OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 123456789);
    tz.nanos = 123456789;
    tz.hasTz = true;
    tz.tzMinutes = 9 * 60;
    const Value big = Value::number(QStringLiteral("-12345678901234567890123456789012345678"));
    const Value fine = Value::number(QStringLiteral("0.1234567890123456789012345678901234567891"));
    const std::vector<ColumnInfo> cols = {{"ROWID", FieldType::RowId, 18},
                                          {"BIG", FieldType::Number, 22},
                                          {"FINE", FieldType::Number, 22},
                                          {"TS", FieldType::TimestampTZ, 13, 0, 9},
                                          {"NAME", FieldType::Varchar2, 20}};
    auto& name =
        server.on(QStringLiteral("UPDATE T SET NAME = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID"))
            .affects(1);
    auto& ts =
        server.on(QStringLiteral("UPDATE T SET TS = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID"))
            .affects(1);
    auto& num =
        server.on(QStringLiteral("UPDATE T SET BIG = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID"))
            .affects(1);
    // Each changed row is read back as the server stored it.
    OraDateTime earlierTz = tz;
    earlierTz.seconds -= 1;
    const Value tiny =
        Value::number(QStringLiteral("0.") + QString(129, QLatin1Char('0')) + QStringLiteral("1"));
    const std::vector<ColumnInfo> stored(cols.begin() + 1, cols.end());
    server.on(QStringLiteral("SELECT BIG, FINE, TS, NAME FROM T WHERE ROWID = :RID"))
        .returns(stored, {{big, fine, Value(tz), "x"}})
        .then()
        .returns(stored, {{big, fine, Value(earlierTz), "b"}})
        .then()
        .returns(stored, {{tiny, fine, Value(tz), "c"}});
    open({{Value::rowId("AAAR1"), big, fine, Value(tz), "a"},
          {Value::rowId("AAAR2"), big, fine, Value(tz), "b"},
          {Value::rowId("AAAR3"), big, fine, Value(tz), "c"}},
         cols, QStringLiteral("SELECT ROWID, BIG, FINE, TS, NAME FROM T"));
    EXPECT_EQ(cell(0, 1), big.toString());
    EXPECT_EQ(cell(0, 2), fine.toString());
    grid->SetSelectedIndex(4);
    type(QStringLiteral("x"));
    key(Qt::Key_Down);
    ASSERT_EQ(name.calls(), 1);
    EXPECT_EQ(ds->value(0, 1), big);
    EXPECT_EQ(ds->value(0, 2), fine);
    EXPECT_EQ(ds->value(0, 3).toOraDateTime(), tz);

    // one second less on the clock of the second row
    grid->SetSelectedIndex(3);
    key(Qt::Key_F2);
    TDBGridInplaceEdit* editor = grid->InplaceEditor();
    editor->setCursorPosition(int(editor->text().indexOf(QStringLiteral("09."))) + 2);
    key(Qt::Key_Backspace);
    type(QStringLiteral("8"));
    key(Qt::Key_Down);
    ASSERT_EQ(ts.calls(), 1);
    const QString earlier = QStringLiteral("2024-05-06 07:08:08.123456789 +09:00");
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE T SET TS"))->bind(QStringLiteral("N1")).toString(),
              earlier);
    EXPECT_EQ(ds->value(1, 3).toString(), earlier);

    grid->SetSelectedIndex(1);
    type(QStringLiteral("1E-130"));
    key(Qt::Key_Down);
    ASSERT_EQ(num.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE T SET BIG"))->bind(QStringLiteral("N1")), tiny);
}

// Copied records come back by a paste as they were: separators and quotes inside
// values, and the zone of a timestamp, which its cell shows too.
TEST_F(GridTest, CopiedRecordsPasteBackAsTheyWere) {
    OraDateTime at = OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 500000000);
    at.nanos = 500000000;
    at.hasTz = true;
    at.tzMinutes = -5 * 60;
    const std::vector<ColumnInfo> cols = {{"ID", FieldType::Number, 22, 6, 0},
                                          {"NAME", FieldType::Varchar2, 20},
                                          {"AT", FieldType::TimestampTZ, 13, 0, 6}};
    const QString insert = QStringLiteral("INSERT INTO T (ID, NAME, AT) VALUES (:N1, :N2, :N3)");
    server.on(insert).affects(1);
    open({{1, "say \"hi\"\tthere", Value(at)}, {2, "two\nlines", Value()}}, cols,
         QStringLiteral("SELECT ID, NAME, AT FROM T"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("2024/05/06 07:08:09.500000 -05:00"));
    EXPECT_GE(grid->horizontalHeader()->sectionSize(2),
              grid->fontMetrics().horizontalAdvance(cell(0, 2)) + 4);
    grid->selectAll();
    grid->copy();
    grid->SelectedRows().Clear();
    key(Qt::Key_V, Qt::ControlModifier);
    std::vector<qzo::test::LogEntry> inserts;
    for (const auto& e : server.log())
        if (e.sql == insert)
            inserts.push_back(e);
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_EQ(inserts[0].bind(QStringLiteral("N2")), Value("say \"hi\"\tthere"));
    EXPECT_EQ(inserts[0].bind(QStringLiteral("N3")).toString(), Value(at).toString());
    EXPECT_EQ(inserts[1].bind(QStringLiteral("N2")), Value("two\nlines"));
    EXPECT_TRUE(inserts[1].bind(QStringLiteral("N3")).isNull());
}

// Records copied from a result that selects the row address paste back as new
// rows: the server gives each its own address, the copied one is left out.
TEST_F(GridTest, CopiedRecordsWithTheirRowAddressPasteAsNewRows) {
    const std::vector<ColumnInfo> cols = {{"ROWID", FieldType::RowId, 18},
                                          {"ID", FieldType::Number, 22, 6, 0},
                                          {"NAME", FieldType::Varchar2, 20}};
    auto& insert =
        server.on(QStringLiteral("INSERT INTO EMP (ID, NAME) VALUES (:N1, :N2) RETURNING ROWID INTO :RID"))
            .affects(1);
    server.on(QStringLiteral("SELECT ID, NAME FROM EMP WHERE ROWID = :RID"))
        .returns({{"ID", FieldType::Number}, {"NAME", FieldType::Varchar2}}, {{1, "a\tb"}});
    ScriptedResponder noBoxes;  // an error box would fail the test instead of waiting
    open({{Value::rowId("AAAR1"), 1, "a\tb"}}, cols, QStringLiteral("SELECT ROWID, ID, NAME FROM EMP"));
    grid->selectAll();
    grid->copy();
    grid->SelectedRows().Clear();
    key(Qt::Key_Right);  // a cell that takes a value
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(insert.calls(), 1);
    const auto sent = server.lastStatement(QStringLiteral("INSERT"));
    EXPECT_EQ(sent->bind(QStringLiteral("N1")), Value::number(QStringLiteral("1")));
    EXPECT_EQ(sent->bind(QStringLiteral("N2")), Value("a\tb"));
    EXPECT_EQ(ds->RecordCount(), 2);
}

// A character outside the basic plane (an emoji, a rare kanji) comes as one key
// with two units of text. Typed as the first change of a cell, it begins the
// edit like any other character and is posted; typed into the grid, it starts
// the editor with itself.
TEST_F(GridTest, AnEmojiTypedIntoACellIsPosted) {
    auto& upd =
        server.on(QStringLiteral("UPDATE T SET NAME = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID"))
            .affects(1);
    const std::vector<ColumnInfo> cols = {{"ROWID", FieldType::RowId, 18}, {"NAME", FieldType::Varchar2, 20}};
    server.on(QStringLiteral("SELECT NAME FROM T WHERE ROWID = :RID"))
        .returns({cols[1]}, {{"😀"}})
        .then()
        .returns({cols[1]}, {{"𠮷"}});
    open({{Value::rowId("AAAR1"), "a"}, {Value::rowId("AAAR2"), "b"}}, cols,
         QStringLiteral("SELECT ROWID, NAME FROM T"));
    grid->SetSelectedIndex(1);
    ASSERT_EQ(focus(), grid->InplaceEditor());
    typeKey(QStringLiteral("😀"));
    EXPECT_EQ(ds->State(), DataSetState::Edit);
    key(Qt::Key_Down);
    ASSERT_EQ(upd.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")),
              Value(QStringLiteral("😀")));

    grid->HideEditor();
    grid->setFocus();
    typeKey(QStringLiteral("𠮷"));
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("𠮷"));
    key(Qt::Key_Up);
    ASSERT_EQ(upd.calls(), 2);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")),
              Value(QStringLiteral("𠮷")));
}

// The size of a character column counts characters, and a character outside the
// basic plane takes two units of the editor's text: a full cell of them shows
// whole in its editor, an edit of one of them keeps the others, and typing still
// stops at the column's size.
TEST_F(GridTest, TheCellEditorCountsTheColumnSizeInCharacters) {
    const QString full = QStringLiteral("😀𠮷😀𠮷");  // four characters, eight units
    const std::vector<ColumnInfo> cols = {{"ROWID", FieldType::RowId, 18}, {"NAME", FieldType::Varchar2, 4}};
    auto& upd =
        server.on(QStringLiteral("UPDATE T SET NAME = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID"))
            .affects(1);
    server.on(QStringLiteral("SELECT NAME FROM T WHERE ROWID = :RID")).returns({cols[1]}, {{"😀𠮷😀a"}});
    open({{Value::rowId("AAAR1"), full}, {Value::rowId("AAAR2"), "ab"}}, cols,
         QStringLiteral("SELECT ROWID, NAME FROM T"));
    grid->SetSelectedIndex(1);
    TDBGridInplaceEdit* editor = grid->InplaceEditor();
    EXPECT_EQ(editor->text(), full);
    key(Qt::Key_F2);
    editor->end(false);
    key(Qt::Key_Backspace);
    type(QStringLiteral("a"));
    EXPECT_EQ(editor->text(), QStringLiteral("😀𠮷😀a"));
    type(QStringLiteral("b"));  // a fifth character does not fit
    EXPECT_EQ(editor->text(), QStringLiteral("😀𠮷😀a"));
    key(Qt::Key_Down);
    ASSERT_EQ(upd.calls(), 1);
    EXPECT_EQ(server.lastStatement(QStringLiteral("UPDATE"))->bind(QStringLiteral("N1")),
              Value(QStringLiteral("😀𠮷😀a")));

    // two characters more than the two the cell holds, one of them an emoji
    ASSERT_EQ(ds->RecNo(), 1);
    key(Qt::Key_F2);
    editor->end(false);
    typeKey(QStringLiteral("😀"));
    type(QStringLiteral("cd"));
    EXPECT_EQ(editor->text(), QStringLiteral("ab😀c"));
    key(Qt::Key_Escape);
}
