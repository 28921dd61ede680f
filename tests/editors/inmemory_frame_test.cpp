// The in-memory frame on the scripted server: loading, status, screen rules,
// the column grid and its buttons, the output, the checks and the estimate.
#include "app/server_release.h"
#include "inmemory_fixture.h"

#include "app/text_services.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace qzo::app;

using namespace qzo::editors;
namespace mb = qzo::platform::mb;
using qzo::db::Value;

namespace {

// Each row goes to SetColumns in the order name, type, size, a mark, a default and a comment. The
// tests find the mark again in grid column 5 and the default in grid column 6. The lists they
// expect follow the order ID, NAME, CREATED, so reordering these rows breaks them.
const QList<QStringList> kEmpColumns = {
    {"ID", "NUMBER", "10", "1", "", "key"},
    {"NAME", "VARCHAR2", "100", "", "'x'", ""},
    {"CREATED", "DATE", "", "", "SYSDATE", ""},
};

}  // namespace

// One frame is reloaded for every case, so a value that survives from the case before shows up as
// a failure of the next one.
TEST_F(InMemoryFrameTest, TableLevelSettingsAsTheDictionaryGivesThem) {
    InMemoryHostForm* h = MakeHost();
    TfraInMemory* f = h->fraInMemory;
    // use and pri are what the scripted server answers for TBLUSE and TBLPRI; ticked and priority
    // are what the frame must then show.
    struct Case {
        const char* name;
        Value use, pri;
        bool ticked;
        QString priority;
    };
    // The text NULL and a null value are different answers: the first is shown as the word NULL,
    // the second as kNotSpecified. In the "null" case the use is null but the priority is still
    // LOW, so the box stays unticked while the priority list shows LOW.
    const std::vector<Case> cases = {
        {"enabled", QStringLiteral("ENABLED"), QStringLiteral("HIGH"), true, "HIGH"},
        {"disabled", QStringLiteral("DISABLED"), Value(), false, kNotSpecified},
        {"null", Value(), QStringLiteral("LOW"), false, "LOW"},
        {"the text NULL", QStringLiteral("ENABLED"), QStringLiteral("NULL"), true, "NULL"},
        {"a NULL value", QStringLiteral("ENABLED"), Value(), true, kNotSpecified},
    };
    for (const Case& c : cases) {
        server.on(InMemoryQueryText(TInMemoryQuery::Table))
            .returns({{"TBLUSE", FieldType::Varchar2},
                      {"TBLCOMP", FieldType::Varchar2},
                      {"TBLPRI", FieldType::Varchar2},
                      {"TBLDIS", FieldType::Varchar2},
                      {"TBLDUP", FieldType::Varchar2}},
                     {{c.use, QStringLiteral("FOR QUERY LOW"), c.pri, QStringLiteral("AUTO"), Value()}});
        Load();
        EXPECT_EQ(f->chkTBLUse->isChecked(), c.ticked) << c.name;
        EXPECT_EQ(f->cmbTBLPriority->Text(), c.priority) << c.name;
        EXPECT_EQ(f->cmbTBLComp->Text(), QStringLiteral("FOR QUERY LOW")) << c.name;
        // TBLDUP is null in every case, so this list has to fall back to kNotSpecified whatever
        // the use says. The compression list and the record count below are open for input exactly
        // when the box is ticked.
        EXPECT_EQ(f->cmbTBLDuplicate->Text(), kNotSpecified) << c.name;
        EXPECT_EQ(f->cmbTBLComp->isEnabled(), c.ticked) << c.name;
        EXPECT_EQ(f->txtRecCnt->isEnabled(), c.ticked) << c.name;
        EXPECT_FALSE(f->IsChange()) << c.name;
    }
    // A table the dictionary does not list loads unticked, unchanged.
    server.on(InMemoryQueryText(TInMemoryQuery::Table)).returns({{"TBLUSE", FieldType::Varchar2}}, {});
    Load();
    EXPECT_FALSE(f->chkTBLUse->isChecked());
    EXPECT_FALSE(f->IsChange());
    // The table's list is three entries longer than the one for the columns; the pick list inside
    // the grid is also expected to have seven.
    EXPECT_EQ(f->cmbTBLComp->count(), 10);
    EXPECT_EQ(f->cmbAllComp->count(), 7);
    const auto sent = server.lastStatement(QStringLiteral("FROM ALL_TABLES"));
    // An ASSERT rather than an EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->binds.size(), 2u);
    EXPECT_EQ(sent->bind(QStringLiteral("OWNER")).toString(), QStringLiteral("SCOTT"));
    EXPECT_EQ(sent->bind(QStringLiteral("NAME")).toString(), QStringLiteral("EMP"));
}

// The rows come from the table editor and the view only adds a compression to them. GONE is in the
// view but not in the editor, so it gets no row; CREATED is in the editor but not in the view, so
// it shows kNotSpecified.
TEST_F(InMemoryFrameTest, ColumnsComeFromTheTableEditorAndTheColumnLevelView) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns(kEmpColumns);
    TableRow(QStringLiteral("ENABLED"));
    ColumnLevel({{QStringLiteral("ID"), QStringLiteral("DEFAULT")},
                 {QStringLiteral("NAME"), QStringLiteral("NO INMEMORY")},
                 {QStringLiteral("GONE"), QStringLiteral("FOR DML")}});
    Load();
    TfraInMemory* f = h->fraInMemory;
    // The use mark follows from the compression: NO INMEMORY gives an empty mark, while DEFAULT
    // and kNotSpecified both give "1".
    EXPECT_EQ(Column(0), QStringList({"1", "", "1"}));
    EXPECT_EQ(Column(1), QStringList({"ID", "NAME", "CREATED"}));
    EXPECT_EQ(Column(2), QStringList({"DEFAULT", "NO INMEMORY", kNotSpecified}));
    EXPECT_EQ(Column(3), QStringList({"NUMBER", "VARCHAR2", "DATE"}));
    EXPECT_EQ(Column(5), QStringList({"1", "", ""}));
    EXPECT_EQ(Column(6), QStringList({"", "'x'", "SYSDATE"}));
    EXPECT_TRUE(f->chkCOLUse->isChecked());
    EXPECT_TRUE(f->chkCOLUse->isEnabled());
    EXPECT_FALSE(f->grpColumn->isHidden());
    EXPECT_TRUE(f->lblGrant->isHidden());
    EXPECT_TRUE(f->Grid()->isEnabled());
    EXPECT_FALSE(f->IsChange());

    // Not in the column store: the listed columns are shown unused.
    TableRow(QStringLiteral("DISABLED"));
    Load();
    // The view still answers as scripted above. Columns it lists lose their mark, so ID goes from
    // DEFAULT to NO INMEMORY, while CREATED, which has no row there, keeps "1" and kNotSpecified.
    EXPECT_EQ(Column(0), QStringList({"", "", "1"}));
    EXPECT_EQ(Column(2), QStringList({"NO INMEMORY", "NO INMEMORY", kNotSpecified}));
    EXPECT_FALSE(f->chkCOLUse->isChecked());
    EXPECT_FALSE(f->chkCOLUse->isEnabled());
}

// A failed column-level query swaps the column group and its box for the note, and the load then
// sends no size query at all.
TEST_F(InMemoryFrameTest, WithoutTheColumnLevelViewTheGrantNoteIsShown) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns(kEmpColumns);
    TableRow(QStringLiteral("ENABLED"));
    server.on(InMemoryQueryText(TInMemoryQuery::ColumnLevel))
        .fails(942, "ORA-00942: table or view does not exist");
    // With this size scripted, a frame that did ask for it would show 3,072.00MB in place of the
    // dash expected below.
    SegmentSize(3LL * 1073741824);
    Load();
    TfraInMemory* f = h->fraInMemory;
    EXPECT_FALSE(f->lblGrant->isHidden());
    EXPECT_TRUE(f->grpColumn->isHidden());
    EXPECT_TRUE(f->chkCOLUse->isHidden());
    EXPECT_EQ(f->lblSize->text(), QStringLiteral(" - MB"));
    EXPECT_TRUE(server.statements().filter(QStringLiteral("V$IM_SEGMENTS")).isEmpty());
}

TEST_F(InMemoryFrameTest, StatusShowsTheSegmentSizeOrThePopulation) {
    InMemoryHostForm* h = MakeHost();
    TableRow(QStringLiteral("ENABLED"));
    // The sizes are in bytes: 4 x 1073741824 is 4,096.00MB allocated and 536870912 is 512.00MB
    // used.
    server.on(InMemoryAreaQuery(false))
        .returns({{"F_ALLOC_SIZE", FieldType::Number},
                  {"F_USED_SIZE", FieldType::Number},
                  {"F_FREE_SIZE", FieldType::Number},
                  {"F_POPULATE_STATUS", FieldType::Varchar2}},
                 {{1073741824LL * 4, 536870912LL, 0, Value()}});
    // 3 x 1073741824 bytes divided by 1048576 gives the 3,072.00MB expected in lblSize.
    SegmentSize(3LL * 1073741824);
    Load();
    TfraInMemory* f = h->fraInMemory;
    EXPECT_EQ(f->lblSize->text(), QStringLiteral("3,072.00MB"));
    // Both numbers are padded on the left to ten characters: "512.00" gets four spaces and
    // "4,096.00" gets two. The text is filled in even though the label itself stays hidden, as the
    // next line expects.
    EXPECT_EQ(f->lblImAreaSize->text(), QStringLiteral("    512.00/  4,096.00MB"));
    EXPECT_TRUE(f->lblImAreaSize->isHidden());

    // One row from this query is enough to replace the size by the populating text, although the
    // segment size is still scripted from above.
    server.on(InMemoryPopulatingQuery()).returns({{"1", FieldType::Number}}, {{1}});
    Load();
    EXPECT_EQ(f->lblSize->text(), QStringLiteral(" ポピュレート中"));
    const auto check = server.lastStatement(QStringLiteral("POPULATE_STATUS = 'STARTED'"));
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->bind(QStringLiteral("NAME")).toString(), QStringLiteral("EMP"));

    // A container database asks for its root only.
    db->G_wDBType = TDBType::dbtCDB;
    Load();
    EXPECT_TRUE(server.lastStatement(QStringLiteral("WHERE CON_ID IN (0,1)")).has_value());
}

// The status is read in steps, and a failure in one leaves the dash and skips those after it.
// First the area query fails and the size is not asked for; then the size query fails and the
// population check is not sent.
TEST_F(InMemoryFrameTest, StatusEndsQuietlyWhenTheAreaCannotBeRead) {
    InMemoryHostForm* h = MakeHost();
    TableRow(QStringLiteral("ENABLED"));
    server.on(InMemoryAreaQuery(false)).fails(942, "ORA-00942: table or view does not exist");
    // 1048576 bytes would be one megabyte, so the dash below shows that this answer was not used.
    SegmentSize(1048576);
    Load();
    EXPECT_EQ(h->fraInMemory->lblSize->text(), QStringLiteral(" - MB"));
    EXPECT_TRUE(server.statements().filter(QStringLiteral("INMEMORY_SIZE")).isEmpty());

    server.on(InMemoryAreaQuery(false)).returns({{"F_ALLOC_SIZE", FieldType::Number}}, {});
    server.on(InMemorySegmentSizeQuery()).fails(942, "ORA-00942: table or view does not exist");
    Load();
    EXPECT_EQ(h->fraInMemory->lblSize->text(), QStringLiteral(" - MB"));
    EXPECT_TRUE(server.statements().filter(QStringLiteral("POPULATE_STATUS = 'STARTED'")).isEmpty());
}

// For a new table the first load fills the grid from the editor and a second load changes nothing,
// which keeps what the user has set on the page meanwhile.
TEST_F(InMemoryFrameTest, NewTableLoadsOnceFromTheTypedColumns) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns(kEmpColumns);
    Load(true);
    TfraInMemory* f = h->fraInMemory;
    EXPECT_EQ(Column(0), QStringList({"1", "1", "1"}));
    EXPECT_EQ(Column(2), QStringList({kNotSpecified, kNotSpecified, kNotSpecified}));
    EXPECT_TRUE(f->grpColumn->isHidden());
    EXPECT_TRUE(f->lblGrant->isHidden());
    f->chkTBLUse->setChecked(true);
    // Ticking the table box opens the table-level settings of a new table, but the box for column
    // settings stays closed.
    EXPECT_FALSE(f->chkCOLUse->isEnabled());
    f->cmbTBLPriority->setCurrentIndex(f->cmbTBLPriority->findText("HIGH"));
    // A different column list makes a second filling of the grid visible: it would leave a single
    // row named OTHER.
    h->SetColumns({{"OTHER", "DATE"}});
    Load(true);
    EXPECT_TRUE(f->chkTBLUse->isChecked());
    EXPECT_EQ(Column(1), QStringList({"ID", "NAME", "CREATED"}));

    // The CREATE text, with the names the user typed.
    h->name = QStringLiteral("new_emp");
    f->SetIsForce(true);
    QStringList lines;
    f->GetSource(lines);
    f->SetIsForce(false);
    // Just the clauses follow, with no ALTER TABLE line and no "/". Settings left at kNotSpecified
    // write nothing, so PRIORITY HIGH is the one line besides INMEMORY.
    EXPECT_EQ(lines, QStringList({"INMEMORY\nPRIORITY HIGH"}));
}

// In Qt setChecked emits toggled but not clicked, so handling tied to clicked alone would not run
// here and the controls would keep their old state.
TEST_F(InMemoryFrameTest, SettingTheBoxesFromCodeRunsTheClickHandling) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns(kEmpColumns);
    TableRow(QStringLiteral("ENABLED"));
    ColumnLevel({{QStringLiteral("ID"), QStringLiteral("FOR DML")}});
    Load();
    TfraInMemory* f = h->fraInMemory;
    // Cleared after the load, so that the flag read below can come from the unticking alone.
    h->SetModified(false);
    f->chkTBLUse->setChecked(false);
    EXPECT_TRUE(h->Modified());
    EXPECT_FALSE(f->chkCOLUse->isChecked());
    EXPECT_FALSE(f->cmbTBLComp->isEnabled());
    EXPECT_FALSE(f->Grid()->isEnabled());
    EXPECT_TRUE(f->IsChange());
    // Unticking the table removes the object from the column store.
    QStringList lines;
    f->GetSource(lines);
    // The statement is one list entry with a line break inside, and the "/" that ends it is an
    // entry of its own. With the table unticked no attribute or column clause is written, not even
    // for ID at FOR DML.
    EXPECT_EQ(lines, QStringList({"ALTER TABLE SCOTT.EMP\nNO INMEMORY", "/"}));
    // Saving makes the present settings the ones to compare with, so the frame stops reporting a
    // change.
    f->Save(true);
    EXPECT_FALSE(f->IsChange());
    EXPECT_FALSE(f->SaveFlag());
}

// The steps below build on one another: each starts from the cells and lists the one before left
// behind, so a step moved or dropped changes the expected values of the later ones.
TEST_F(InMemoryFrameTest, GridEditsAndButtons) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns(kEmpColumns);
    TableRow(QStringLiteral("ENABLED"), QStringLiteral("FOR QUERY HIGH"));
    ColumnLevel({{QStringLiteral("ID"), QStringLiteral("FOR DML")},
                 {QStringLiteral("NAME"), QStringLiteral("NO INMEMORY")}});
    Load();
    TfraInMemory* f = h->fraInMemory;
    // The page has to be current and the window exposed before the clicks, because visualRect
    // gives a usable cell position only in a grid that is laid out.
    h->pages->setCurrentWidget(h->tabInMemory);
    h->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    h->SetModified(false);

    // Only the compression of a named row can be edited.
    EXPECT_TRUE(f->grdColumnSelectCell(2, 0));
    EXPECT_FALSE(f->grdColumnSelectCell(1, 0));
    EXPECT_EQ(f->grdColumnGetPickListitems(2, 0), InMemoryColumnCompItems());

    // An edit that leaves the cell as loaded does not mark the host.
    f->grdColumnSetEditText(2, 0, QStringLiteral("FOR DML"));
    EXPECT_FALSE(h->Modified());

    // The use mark toggled by a click: off gives NO INMEMORY, on again FOR QUERY LOW.
    const QRect cell = f->Grid()->visualRect(f->Grid()->model()->index(0, 0));
    QTest::mouseClick(f->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f->Cell(0, 0), QString());
    EXPECT_EQ(f->Cell(2, 0), kNoInMemory);
    EXPECT_TRUE(h->Modified());
    QTest::mouseClick(f->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f->Cell(0, 0), QStringLiteral("1"));
    // Switching the mark back on does not bring back the loaded FOR DML.
    EXPECT_EQ(f->Cell(2, 0), QStringLiteral("FOR QUERY LOW"));
    // Once modified, an edit back to the loaded value keeps the mark.
    f->grdColumnSetEditText(2, 0, QStringLiteral("FOR DML"));
    EXPECT_TRUE(h->Modified());

    // 全選択 with 未指定 takes the table's compression for the rows not yet used.
    QTest::mouseClick(f->btnAllSelect, Qt::LeftButton);
    EXPECT_EQ(Column(0), QStringList({"1", "1", "1"}));
    // ID is already in use and keeps FOR QUERY LOW, which also shows that grdColumnSetEditText
    // above did not write the cell. NAME was off and takes the table's FOR QUERY HIGH. CREATED
    // counts as used, since kNotSpecified carries the mark, and is left as it is.
    EXPECT_EQ(Column(2), QStringList({"FOR QUERY LOW", "FOR QUERY HIGH", kNotSpecified}));
    f->cmbTBLComp->setCurrentIndex(f->cmbTBLComp->findText("BASIC"));
    QTest::mouseClick(f->btnAllRelease, Qt::LeftButton);
    EXPECT_EQ(Column(0), QStringList({"", "", ""}));
    EXPECT_EQ(Column(2), QStringList({kNoInMemory, kNoInMemory, kNoInMemory}));
    QTest::mouseClick(f->btnAllSelect, Qt::LeftButton);
    // With the table at BASIC the released rows do not take over that value; they get FOR QUERY
    // LOW.
    EXPECT_EQ(Column(2), QStringList({"FOR QUERY LOW", "FOR QUERY LOW", "FOR QUERY LOW"}));
    QTest::mouseClick(f->btnAllRelease, Qt::LeftButton);
    f->cmbAllComp->setCurrentIndex(f->cmbAllComp->findText("FOR DML"));
    QTest::mouseClick(f->btnAllSelect, Qt::LeftButton);
    // A compression chosen in cmbAllComp goes before the table's own, which is still BASIC here.
    EXPECT_EQ(Column(2), QStringList({"FOR DML", "FOR DML", "FOR DML"}));
    f->cmbAllComp->setCurrentIndex(f->cmbAllComp->findText("NO MEMCOMPRESS"));
    // Unlike btnAllSelect, this button also overwrites rows already in use: all three stood at FOR
    // DML.
    QTest::mouseClick(f->btnAllComp, Qt::LeftButton);
    EXPECT_EQ(Column(0), QStringList({"1", "1", "1"}));
    EXPECT_EQ(Column(2), QStringList({"NO MEMCOMPRESS", "NO MEMCOMPRESS", "NO MEMCOMPRESS"}));
    // Index 0 is the kNotSpecified entry. Applying it clears the compression but keeps every use
    // mark.
    f->cmbAllComp->setCurrentIndex(0);
    QTest::mouseClick(f->btnAllComp, Qt::LeftButton);
    EXPECT_EQ(Column(0), QStringList({"1", "1", "1"}));
    EXPECT_EQ(Column(2), QStringList({kNotSpecified, kNotSpecified, kNotSpecified}));
    // Rows at 未指定 write no column clause: only the changed table level remains.
    QStringList lines;
    f->GetSource(lines);
    // The test altered just the compression, from FOR QUERY HIGH to BASIC, yet the statement
    // spells out all the table-level settings, not the changed one alone.
    EXPECT_EQ(lines, QStringList(
                         {"ALTER TABLE SCOTT.EMP\nINMEMORY\nMEMCOMPRESS BASIC\nPRIORITY NONE\nDISTRIBUTE AUTO"
                          "\nNO DUPLICATE",
                          "/"}));

    // A choice from the pick list sets the use mark; the space bar toggles it.
    f->SetCell(0, 1, QString());
    f->SetCell(2, 1, kNoInMemory);
    f->Grid()->setCurrentCell(1, 2);
    auto* combo = f->Grid()->findChild<QComboBox*>(QStringLiteral("cmbColumnComp"));
    // The list is looked up by its object name after its cell has become current; it is
    // dereferenced next, hence the ASSERT.
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 7);
    combo->setCurrentIndex(combo->findText(QStringLiteral("FOR DML")));
    // Qt emits activated when a user picks an entry, not on setCurrentIndex, so the signal is sent
    // by hand.
    emit combo->activated(combo->currentIndex());
    EXPECT_EQ(f->Cell(2, 1), QStringLiteral("FOR DML"));
    EXPECT_EQ(f->Cell(0, 1), QStringLiteral("1"));
    f->Grid()->setCurrentCell(1, 0);
    QTest::keyClick(f->Grid(), Qt::Key_Space);
    EXPECT_EQ(f->Cell(0, 1), QString());
    EXPECT_EQ(f->Cell(2, 1), kNoInMemory);
    f->SetCell(2, 1, kNoInMemory);
    // The cell text is set before each of these two calls, and the mark ends up in line with it:
    // empty for kNoInMemory, "1" for FOR CAPACITY LOW.
    f->grdColumnSelectListItems(2, 1, 0);
    EXPECT_EQ(f->Cell(0, 1), QString());
    f->SetCell(2, 1, QStringLiteral("FOR CAPACITY LOW"));
    f->grdColumnSelectListItems(2, 1, 5);
    EXPECT_EQ(f->Cell(0, 1), QStringLiteral("1"));

    // The current row count, quoted names; an error leaves the box alone.
    server.on(QStringLiteral("SELECT COUNT(*) FROM SCOTT.EMP"))
        .returns({{"COUNT(*)", FieldType::Number}}, {{1234}});
    QTest::mouseClick(f->btnGetRecCnt, Qt::LeftButton);
    EXPECT_EQ(f->txtRecCnt->text(), QStringLiteral("1234"));
    // The same statement is scripted again, now to fail. The box must keep the 1234 of the first
    // count and not go empty or to zero.
    server.on(QStringLiteral("SELECT COUNT(*) FROM SCOTT.EMP"))
        .fails(942, "ORA-00942: table or view does not exist");
    QTest::mouseClick(f->btnGetRecCnt, Qt::LeftButton);
    EXPECT_EQ(f->txtRecCnt->text(), QStringLiteral("1234"));
    // Esc during a long count leaves the box alone too, and says so.
    {
        qzo::test::Rule& count = server.on(QStringLiteral("SELECT COUNT(*) FROM SCOTT.EMP")).hold();
        // The status texts are compared as a whole list below, so earlier ones have to go first.
        main.statusCalls.clear();
        // Set up before the click, because mouseClick does not return until the button's handler
        // has finished, and the held statement needs Esc before that.
        qzo::test::EscWhenHeld esc(h, count);
        QTest::mouseClick(f->btnGetRecCnt, Qt::LeftButton);
        esc.Stopped();
        EXPECT_EQ(main.statusCalls, QStringList({QStringLiteral("text:処理を中断しました。")}));
        EXPECT_EQ(f->txtRecCnt->text(), QStringLiteral("1234"));
    }

    f->FrameResize();
    EXPECT_GT(f->Grid()->columnWidth(7), 0);
    h->hide();
}

TEST_F(InMemoryFrameTest, CheckStopsAtTheFirstFaultyRow) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns(kEmpColumns);
    TableRow(QStringLiteral("ENABLED"));
    ColumnLevel({{QStringLiteral("ID"), QStringLiteral("FOR DML")}});
    Load();
    TfraInMemory* f = h->fraInMemory;
    // Passes while every name in the frame's grid still exists in the table editor; this is the
    // state the rename below breaks.
    EXPECT_NO_THROW(f->Check());
    // The column was renamed in the table editor since the page was loaded.
    h->grdColumn->setCells(1, 2, QStringLiteral("FULL_NAME"));
    qzo::test::ScriptedResponder responder;
    // The answer is queued before Check runs, since the message box asks for it during the call.
    responder.answer(mb::IDOK);
    EXPECT_THROW(f->Check(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("未定義の項目名が使用されています。"));
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    // The faulty row's name cell becomes the current one: NAME in row 1, name column 1.
    EXPECT_EQ(f->Grid()->currentRow(), 1);
    EXPECT_EQ(f->Grid()->currentColumn(), 1);
    // Without column settings nothing is checked.
    f->chkCOLUse->setChecked(false);
    // The renamed column is still there, so it is the unticked box alone that lets the check pass.
    EXPECT_NO_THROW(f->Check());
}

TEST_F(InMemoryFrameTest, BelowTwelveOneNothingRuns) {
    // One below the constant is the highest release that must still count as too old. It is set
    // before the host is made, so the frame is built under that release too.
    db->DBVerEx = qzo::app::release::kOracle12_1_0_2Ex - 1;
    InMemoryHostForm* h = MakeHost();
    TableRow(QStringLiteral("ENABLED"));
    Load();
    TfraInMemory* f = h->fraInMemory;
    // The server is scripted to answer ENABLED, so an unticked box means the answer was not
    // fetched.
    EXPECT_FALSE(f->chkTBLUse->isChecked());
    EXPECT_EQ(f->cmbTBLComp->itemText(0), QStringLiteral("指定なし"));
    EXPECT_TRUE(server.statements().isEmpty());
    f->SetIsForce(true);
    // Force is refused on such a release: the setter is called with true and the frame still
    // reports false, so no text can be generated that way either.
    EXPECT_FALSE(f->IsForce());
    QStringList lines;
    f->GetSource(lines);
    EXPECT_TRUE(lines.isEmpty());
}

// The estimate combines inputs from two pages and a query: 10000 records and a character share of
// 40 from this frame, PCTFREE 10 and an initial transaction count of 1 from the storage page, and
// the 8192 byte block size from the server give 4.25MB.
TEST_F(InMemoryFrameTest, EstimateOfTheWorkedExample) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns({{"ID", "NUMBER", "10"}, {"NAME", "VARCHAR2", "100"}, {"CREATED", "DATE", ""}});
    TableRow(QStringLiteral("ENABLED"), kNotSpecified, kNotSpecified, kNotSpecified, kNotSpecified);
    server.on(InMemoryBlockSizeQuery(true)).returns({{"BLOCK_SIZE", FieldType::Number}}, {{8192}});
    Load();
    TfraInMemory* f = h->fraInMemory;
    h->fraStorage->txtPctFree->setText(QStringLiteral("10"));
    h->fraStorage->txtTrnInit->setText(QStringLiteral("1"));
    // With nothing remembered yet, the page starts at 10000 records and 40 percent.
    EXPECT_EQ(f->txtRecCnt->text(), QStringLiteral("10000"));
    EXPECT_EQ(f->txtDataLen->text(), QStringLiteral("40"));
    f->txtDataLen->setText(QStringLiteral("100"));
    f->txtDataLen->setText(QStringLiteral("40"));
    f->txtRecCnt->setText(QStringLiteral("10000"));
    f->btnCalcSize->click();
    EXPECT_EQ(f->lblRefSize->text(), QStringLiteral("4.25MB"));
    const auto sent = server.lastStatement(QStringLiteral("TS.BLOCK_SIZE"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->bind(QStringLiteral("P_OWNER")).toString(), QStringLiteral("SCOTT"));
    EXPECT_EQ(sent->bind(QStringLiteral("P_TABLE")).toString(), QStringLiteral("EMP"));

    // The inputs are remembered and come back with the next load.
    f->txtRecCnt->setText(QStringLiteral("20000"));
    f->txtDataLen->setText(QStringLiteral("55"));
    f->btnCalcSizeClick();
    // Typed without a calculation afterwards, so it is not remembered: the next load brings back
    // the 20000 and 55 of the last estimate.
    f->txtRecCnt->setText(QStringLiteral("1"));
    Load();
    EXPECT_EQ(f->txtRecCnt->text(), QStringLiteral("20000"));
    EXPECT_EQ(f->txtDataLen->text(), QStringLiteral("55"));
}

// Each refusal shows one message, throws EAbort and leaves the dash in the result.
TEST_F(InMemoryFrameTest, EstimateRefusesBadInput) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns(kEmpColumns);
    TableRow(QStringLiteral("ENABLED"));
    Load();
    TfraInMemory* f = h->fraInMemory;
    qzo::test::ScriptedResponder responder;

    // 101 is the first value above the limit. The 100 used next is accepted, as the message that
    // follows is about the record count.
    f->txtDataLen->setText(QStringLiteral("101"));
    responder.answer(mb::IDOK);
    // The handler is called directly and not through click(), because Qt does not support
    // exceptions that pass through its signal delivery.
    EXPECT_THROW(f->btnCalcSizeClick(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("文字型データ比率は100以下の整数を入力して下さい。"));
    EXPECT_EQ(f->lblRefSize->text(), QStringLiteral(" - MB"));

    f->txtDataLen->setText(QStringLiteral("100"));
    f->txtRecCnt->setText(QString());
    responder.answer(mb::IDOK);
    EXPECT_THROW(f->btnCalcSizeClick(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("想定レコード数は整数を入力して下さい。"));
    EXPECT_EQ(f->lblRefSize->text(), QStringLiteral(" - MB"));
    // The registry object is shared, so whatever key is open on it is closed before this one is
    // opened, and this one is closed again after the check.
    qzRegistry().CloseKey();
    ASSERT_TRUE(qzRegistry().OpenKey(kQzRegKey + QStringLiteral("\\GUI\\InMEM"), true));
    // The -1 is the default passed in. Getting it back means that DataLen was not stored, so
    // refused inputs are not remembered.
    EXPECT_EQ(qzRegistry().GetInteger(QStringLiteral("DataLen"), -1), -1);
    qzRegistry().CloseKey();

    // PCTFREE 100 leaves no room in a block.
    f->txtRecCnt->setText(QStringLiteral("10000"));
    h->fraStorage->txtPctFree->setText(QStringLiteral("100"));
    responder.answer(mb::IDOK);
    EXPECT_THROW(f->btnCalcSizeClick(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(f->lblRefSize->text(), QStringLiteral(" - MB"));
}

TEST_F(InMemoryFrameTest, ViewRecreatedWarnsThatColumnSettingsAreLost) {
    InMemoryHostForm* h = MakeHost();
    // For a materialized view the columns come from this query and not from the host's table
    // editor. The three rows are a plain number with precision and scale, a virtual column, and a
    // column whose type belongs to another owner.
    server.on(InMemoryQueryText(TInMemoryQuery::ViewColumns))
        .returns({{"COLUMN_NAME", FieldType::Varchar2},
                  {"DATA_TYPE", FieldType::Varchar2},
                  {"DATA_TYPE_OWNER", FieldType::Varchar2},
                  {"DATA_LENGTH", FieldType::Number},
                  {"DATA_PRECISION", FieldType::Number},
                  {"DATA_SCALE", FieldType::Number},
                  {"NULLABLE", FieldType::Varchar2},
                  {"DATA_DEFAULT", FieldType::Varchar2},
                  {"COMMENTS", FieldType::Varchar2},
                  {"CHAR_LENGTH", FieldType::Number},
                  {"CHAR_USED", FieldType::Varchar2},
                  {"VIRTUAL_COLUMN", FieldType::Varchar2}},
                 {{QStringLiteral("ID"), QStringLiteral("NUMBER"), Value(), 22, 10, 0, QStringLiteral("1"),
                   Value(), QStringLiteral("key"), 0, Value(), QStringLiteral("NO")},
                  {QStringLiteral("V"), QStringLiteral("NUMBER"), Value(), 22, Value(), Value(), QString(),
                   Value(), Value(), 0, Value(), QStringLiteral("YES")},
                  {QStringLiteral("P"), QStringLiteral("POINT_T"), QStringLiteral("geo"), 10, Value(),
                   Value(), QString(), Value(), Value(), 0, Value(), QStringLiteral("NO")}});
    TableRow(QStringLiteral("ENABLED"));
    ColumnLevel({{QStringLiteral("ID"), QStringLiteral("FOR DML")}});
    TfraInMemory* f = h->fraInMemory;
    f->ShowData(TInMemoryObjectType::MVIEW, "SCOTT", "EMP_MV", {}, {}, GTIMPTInf(), false);
    EXPECT_EQ(Column(1), QStringList({"ID", "V", "P"}));
    // A virtual column shows VIRTUAL in place of its type. The owner geo is in lower case and is
    // therefore quoted, while POINT_T is not.
    EXPECT_EQ(Column(3), QStringList({"NUMBER", "VIRTUAL", "\"geo\".POINT_T"}));
    // Precision 10 and scale 0 are joined to "10,0"; the zero scale is not dropped.
    EXPECT_EQ(Column(4).at(0), QStringLiteral("10,0"));
    EXPECT_EQ(Column(5), QStringList({"1", "", ""}));
    EXPECT_EQ(Column(7).at(0), QStringLiteral("key"));
    EXPECT_TRUE(f->chkCOLUse->isChecked());

    qzo::test::ScriptedResponder responder;
    // Two answers, one for each GetSource call below, as both show a message.
    responder.answer(mb::IDOK).answer(mb::IDOK);
    f->SetIsNewObj(true);
    f->SetIsForce(true);
    f->SetIsDropCreate(true);
    QStringList lines;
    f->GetSource(lines);
    // ID stands at FOR DML in the grid, yet no column clause is written; the text holds the
    // table-level settings alone, and this is the loss the message is about.
    EXPECT_EQ(
        lines,
        QStringList({"INMEMORY\nMEMCOMPRESS FOR QUERY LOW\nPRIORITY NONE\nDISTRIBUTE AUTO\nNO DUPLICATE"}));
    EXPECT_TRUE(
        responder.messages().at(0).text.startsWith(QStringLiteral("MATERIALIZED VIEW の Drop → Create")));
    // The flags stay as they were; with the source page current the message speaks of the Create
    // text and not of Drop and Create.
    h->pages->setCurrentWidget(h->tabSource);
    f->GetSource(lines);
    EXPECT_TRUE(
        responder.messages().at(1).text.startsWith(QStringLiteral("MATERIALIZED VIEW の Create 構文")));
}

// The controls a load shows or hides are shown the same whether the frame was
// loaded before its window was shown or while it was on screen, for a table
// whose column level is readable and for one whose is not.
TEST_F(InMemoryFrameTest, ControlsShowTheSameWhetherLoadedBeforeOrAfterTheWindowShows) {
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable);
        // Holds one list per pass: index 0 for the frame loaded first, index 1 for the one loaded
        // on screen.
        QList<QList<bool>> shown;
        for (const bool loadFirst : {true, false}) {
            InMemoryHostForm* h = MakeHost();
            h->SetColumns(kEmpColumns);
            TableRow(QStringLiteral("ENABLED"));
            if (readable)
                ColumnLevel({{QStringLiteral("ID"), QStringLiteral("DEFAULT")}});
            else
                server.on(InMemoryQueryText(TInMemoryQuery::ColumnLevel))
                    .fails(942, "ORA-00942: table or view does not exist");
            if (loadFirst)
                Load();
            h->pages->setCurrentWidget(h->tabInMemory);
            h->show();
            if (!loadFirst)
                Load();
            TfraInMemory* f = h->fraInMemory;
            // isVisible is true only when the window and every parent are shown too, so it tells
            // what is on screen, whereas isHidden tells just what was set on the control itself.
            shown << QList<bool>{f->grpSize->isVisible(), f->chkCOLUse->isVisible(),
                                 f->grpColumn->isVisible(), f->pnlColumn->isVisible(),
                                 f->lblGrant->isVisible()};
        }
        EXPECT_EQ(shown.at(0), shown.at(1));
        // The comparison above would also hold if both orders were wrong in the same way, so the
        // values are spelled out: the size group shows in both cases, the grant note takes the
        // place of the column controls.
        EXPECT_EQ(shown.at(0), QList<bool>({true, readable, readable, readable, !readable}));
    }
}

namespace {

// What the frame shows and generates with its column grid: the statements, the
// rows it holds, the grid's items, state and column widths, and the order Tab
// takes through the window.
QStringList GridSnapshot(TfraInMemory* f, InMemoryHostForm* h) {
    QStringList out;
    QStringList lines;
    // The text is taken before Grid() is called, because that call builds a grid that does not
    // exist yet. A frame without one must be able to generate its source.
    f->GetSource(lines);
    out << "source: " + lines.join(" | ");
    out << QStringLiteral("changed %1, modified %2").arg(f->IsChange()).arg(h->Modified());
    QTableWidget* grid = f->Grid();
    QStringList cells, items, widths;
    for (int r = 0; r < f->RowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            // Both the frame's own value and the item on display are recorded, so a grid that was
            // built late and filled differently from the frame's data shows up. A cell without an
            // item is noted as "-".
            cells << f->Cell(c, r);
            const QTableWidgetItem* item = grid->item(r, c);
            items << (item ? item->text() + QStringLiteral("/%1").arg(int(item->flags()))
                           : QStringLiteral("-"));
        }
    for (int c = 0; c < grid->columnCount(); ++c)
        widths << QString::number(grid->columnWidth(c));
    out << "cells: " + cells.join(",") << "items: " + items.join(",") << "widths: " + widths.join(",");
    out << QStringLiteral("rows %1 at %2,%3 enabled %4 visible %5 triggers %6")
               .arg(grid->rowCount())
               .arg(grid->currentRow())
               .arg(grid->currentColumn())
               .arg(grid->isEnabled())
               .arg(grid->isVisible())
               .arg(int(grid->editTriggers()));
    QStringList tabs;
    // Qt's focus chain is a ring, so the walk ends when it is back at the window. Controls without
    // an object name are left out, and a new control needs a name to be covered here.
    for (QWidget* w = h->nextInFocusChain(); w != h; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            tabs << w->objectName();
    out << "tab: " + tabs.join(" ");
    return out;
}

}  // namespace

// A frame never shown builds no column grid; built when its panel shows (or
// when asked for), the grid shows, edits and generates what a grid built with
// the frame does, loaded before or after the window shows.
TEST_F(InMemoryFrameTest, GridBuiltLateShowsAndGeneratesWhatAGridBuiltEarlyDoes) {
    struct Case {
        const char* name;
        bool loadFirst;                                // loaded before the window shows
        bool pageFirst;                                // the page current when it shows
        std::function<void(InMemoryHostForm*)> after;  // what the user does then
    };
    // Row 1 is NAME, loaded as NO INMEMORY, so this click switches a mark on.
    auto clickUse = [](InMemoryHostForm* h) {
        QTableWidget* grid = h->fraInMemory->Grid();
        const QRect cell = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    const std::vector<Case> cases = {
        {"loaded, shown on its page", true, true, [](InMemoryHostForm*) {}},
        {"loaded, its page chosen later", true, false,
         [](InMemoryHostForm* h) { h->pages->setCurrentWidget(h->tabInMemory); }},
        {"loaded on screen", false, true, [](InMemoryHostForm*) {}},
        {"loaded, a use mark clicked", true, true, clickUse},
        {"loaded, all released", true, true,
         [](InMemoryHostForm* h) { QTest::mouseClick(h->fraInMemory->btnAllRelease, Qt::LeftButton); }},
        {"loaded, the table unticked", true, false,
         [](InMemoryHostForm* h) {
             // The box is unticked while the page is not yet current, so a late grid does not
             // exist at this point and has to come up already disabled.
             h->fraInMemory->chkTBLUse->setChecked(false);
             h->pages->setCurrentWidget(h->tabInMemory);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Indexed by the bool early: shown[1] is the grid built with the frame, shown[0] the one
        // built late.
        QStringList shown[2];
        for (const bool early : {true, false}) {
            InMemoryHostForm* h = MakeHost();
            TfraInMemory* f = h->fraInMemory;
            // Called for its effect: asking for the grid builds it.
            if (early)
                f->Grid();
            // A control made after the frame: Tab reaches it after the grid.
            (new QLineEdit(h))->setObjectName("txtAfterFrame");
            h->SetColumns(kEmpColumns);
            TableRow(QStringLiteral("ENABLED"));
            ColumnLevel({{QStringLiteral("ID"), QStringLiteral("FOR DML")},
                         {QStringLiteral("NAME"), QStringLiteral("NO INMEMORY")}});
            if (c.loadFirst) {
                Load();
                if (!early) {
                    // BuiltGrid looks without building, which Grid() cannot do. Loading alone must
                    // not create the grid.
                    EXPECT_EQ(f->BuiltGrid(), nullptr);
                }
            }
            h->pages->setCurrentWidget(c.pageFirst ? h->tabInMemory : h->tabDefine);
            h->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
            if (!c.loadFirst)
                Load();
            if (!early) {
                // Showing the window builds the grid exactly when the in-memory page is the
                // current one.
                EXPECT_EQ(f->BuiltGrid() != nullptr, c.pageFirst);
            }
            // Cleared here, so the modified flag in the snapshot reflects what the user's step did
            // and not the load.
            h->SetModified(false);
            c.after(h);
            // Layout and resize events still waiting are handled first; otherwise the widths could
            // be read before they settle.
            QCoreApplication::processEvents();
            shown[early] = GridSnapshot(f, h);
            // The comment column takes the rest of the grid's width, however the
            // page came to be shown.
            QTableWidget* grid = f->Grid();
            // Ten pixels stay free. With a viewport of 600 and 450 taken by columns 0 to 6, the
            // comment column must be 140 wide.
            int rest = grid->viewport()->width() - 10;
            for (int col = 0; col < 7; ++col)
                rest -= grid->columnWidth(col);
            EXPECT_EQ(grid->columnWidth(7), rest);
            h->hide();
        }
        EXPECT_EQ(shown[false], shown[true]);
    }
}
