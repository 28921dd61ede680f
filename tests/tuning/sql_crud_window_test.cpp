// The table access matrix window on the scripted server: creation (folder,
// owners, tables), the display run over a trace folder (files by time, distinct
// statements, each explained between the savepoint and its rollback, the
// filter), the plan-table message and the hand-offs.

#include "connection/connection_fixture.h"

#include "connection/logon_dialog.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "sql/editor_frame.h"
#include "sql/explain_frame.h"
#include "sql/sql_window.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "tuning/index_adviser_sql.h"
#include "tuning/sql_crud.h"
#include "tuning/trace_exec.h"
#include "tuning/trace_fixture.h"
#include "tuning/trace_reader.h"

#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QTimeEdit>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::tuning;
using qzo::db::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;

namespace {

// Plan rows in the tests are given by position, so their values must follow this order: depth,
// operation, options, owner, object name, cost, bytes, optimizer.
std::vector<qzo::db::ColumnInfo> PlanColumns() {
    return {{"LEVEL-1", FieldType::Number},       {"OPERATION", FieldType::Varchar2},
            {"OPTIONS", FieldType::Varchar2},     {"OBJECT_OWNER", FieldType::Varchar2},
            {"OBJECT_NAME", FieldType::Varchar2}, {"COST", FieldType::Number},
            {"BYTES", FieldType::Number},         {"OPTIMIZER", FieldType::Varchar2}};
}

// Reads the list in display order, so comparing the result also checks the sorting. The six cells
// are table, C, R, U, D and statement: "DEPT||F|||SELECT ..." is a full read of DEPT.
QStringList Rows(qzo::controls::TqzListView* list) {
    QStringList out;
    for (int i = 0; i < list->ItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << list->Items(i)->text(c);
        out << cells.join(u'|');
    }
    return out;
}

}  // namespace

class SqlCrudTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.PlanTable = QStringLiteral("PLAN_TABLE");
        G_Option.PlanTableID = QStringLiteral("QZO");
        // Copied before the first change, because the trace options are global and TearDown has to
        // put them back for the tests that follow.
        m_trc = G_TrcOption;
        m_folder = m_dir.filePath(QStringLiteral("trace"));
        QDir().mkpath(m_folder);
        // An entry has the form "database=folder" with a closing slash. With one present for ORCL
        // whose folder exists, opening the window asks nothing.
        G_TrcOption.Path = {QStringLiteral("ORCL=") + m_folder + QLatin1Char('/')};
        cw = open();
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
        // The text depends on the version and mode of the connection, so this rule can only be
        // made once open() has set cw.
        server->on(qzo::connection::ObjectNamesSQL(QStringLiteral("TABLE"), false, cw->DBVer, cw->DBAMODE))
            .returns({{"OBJECT_NAME", FieldType::Varchar2}}, {{"BONUS"}, {"DEPT"}, {"EMP"}});
        server->on(SavepointSQL()).affects(0);
        server->on(RollbackToSavepointSQL()).affects(0);
        server->on(kDelete).affects(0);
        server->onRegex(QStringLiteral("^EXPLAIN PLAN ")).affects(0);
        // The plan is empty unless a test adds a planFor rule, so a statement without one is
        // explained but gives no rows.
        server->on(kPlan).returns(PlanColumns(), {});
        qzo::tuning::test::KnowDatabaseCharset(*server, cw->dbsMain());
        server->setStrict(true);
    }
    void TearDown() override {
        // The window works on the connection, so it has to go before the base class takes that
        // down. A test may already have deleted it; the QPointer is then null and the delete does
        // nothing.
        delete window.data();
        G_TrcOption = m_trc;
        ConnectionTest::TearDown();
    }

    // Opens the window and swaps only its file reader for a simple one. Choosing files by time,
    // blanking literals, explaining and filling the list remain the window's own work, so the
    // tests still cover them.
    TfrmSQLCRUD* openMatrix() {
        window = TfrmSQLCRUD::Open(cw);
        // Statements come from the files a test writes: one statement a line.
        window->CollectFile = [this](const QString& file, const QDateTime&,
                                     const std::function<void(QString&)>& normalize, TStatementSet& into) {
            // Noted before anything can fail, so the list shows the files the window picked, in
            // its order, including one that cannot be read.
            readFiles << QFileInfo(file).fileName();
            // The name alone decides, so the failure does not depend on file permissions, which a
            // privileged test account could bypass.
            if (file.endsWith(QLatin1String("locked.trc")))
                return QStringLiteral("Permission denied");
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                return f.errorString();
            for (QString line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
                // Blanking has to come before Add: texts that differ only in their literals then
                // become equal, and the set keeps the first of them.
                normalize(line);
                into.Add(line);
            }
            // An empty result means the file was read; any other text is the reason shown to the
            // user.
            return QString();
        };
        return window.data();
    }
    // Writes a file with one statement a line and gives it a chosen modification time, which
    // decides whether a run reads it. A failed ASSERT in here leaves only this helper, not the
    // test that called it.
    void writeTrace(const QString& name, const QStringList& statements, const QDateTime& written) {
        QFile f(m_folder + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(statements.join(u'\n').toUtf8());
        f.close();
        // Opened again because setFileTime needs an open file, and the time is set only after the
        // content has been written and closed, so that the write cannot replace it.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
    }
    // The plan a statement's explain leaves in the plan table.
    void planFor(const QString& statement, const std::vector<Row>& rows) {
        // The plan query has the same text for all statements, so the rule chooses by the
        // statement explained last. The comparison is exact, case and blanked literals included,
        // and it needs trackExplains() to have been called; otherwise lastExplained stays empty
        // and the empty default plan answers.
        server->on(kPlan)
            .when([this, statement](const qzo::test::Call&) { return lastExplained == statement; })
            .returns(PlanColumns(), rows);
    }
    // A rule used only for its condition: it notes the statement and then declines by returning
    // false, so another EXPLAIN rule gives the answer.
    void trackExplains() {
        server->onRegex(QStringLiteral("^EXPLAIN PLAN "))
            .when([this](const qzo::test::Call& c) {
                // Cuts after the first " FOR ", five characters long, which belongs to the EXPLAIN
                // itself; a FOR inside the statement does no harm. "... INTO PLAN_TABLE FOR SELECT
                // * FROM DEPT" leaves "SELECT * FROM DEPT".
                lastExplained = c.sql.mid(c.sql.indexOf(QLatin1String(" FOR ")) + 5);
                return false;
            })
            .affects(0);
    }

    const QString kDelete = QStringLiteral("DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZO'");
    const QString kPlan = qzo::sql::PlanSelectSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO"), true);
    TfrmObject* cw = nullptr;
    // A QPointer, because the window can be deleted before TearDown and must then read as null.
    QPointer<TfrmSQLCRUD> window;
    QString m_folder;
    QStringList readFiles;
    QString lastExplained;
    TTrcOption m_trc;
};

TEST_F(SqlCrudTest, CreationAsksForAMissingFolderAndListsTheLoginUsersTables) {
    // With no folder known for the database, opening the window has to ask for one.
    G_TrcOption.Path.clear();
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("トレースファイル格納フォルダの選択"));
            d->setDirectory(m_folder);
            d->selectFile(m_folder);
            return int(QDialog::Accepted);
        });
        openMatrix();
    }
    // The chosen folder is stored under the database name with the closing slash added, in the
    // same form SetUp writes.
    EXPECT_EQ(G_TrcOption.Path, QStringList{QStringLiteral("ORCL=") + m_folder + QLatin1Char('/')});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("テーブルアクセス表 - SCOTT @ ORCL"));
    EXPECT_EQ(window->dtpFromDate->date(), QDate::currentDate());
    EXPECT_EQ(window->dtpFromTime->time(), QTime(0, 0));
    EXPECT_TRUE(window->chkPerseSQL->isChecked());
    EXPECT_EQ(window->cmbOwner->Text(), QStringLiteral("SCOTT"));
    // The "*" entry for all tables plus BONUS, DEPT and EMP, so index 2 below is DEPT.
    ASSERT_EQ(window->lstTable->count(), 4);
    EXPECT_EQ(window->lstTable->item(0)->text(), QStringLiteral("*"));
    EXPECT_EQ(window->lstTable->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(window->lstTable->item(2)->checkState(), Qt::Unchecked);
    // A second Open on the same connection returns the window already there and makes no new one.
    EXPECT_EQ(TfrmSQLCRUD::Open(cw), window.data());
    EXPECT_FALSE(window->actCopy->isEnabled());
}

TEST_F(SqlCrudTest, NoTickedTableRunsNothing) {
    openMatrix();
    // Unticks "*", the only entry ticked at the start, so no table is chosen at all.
    window->lstTable->item(0)->setCheckState(Qt::Unchecked);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // The user gets one warning, then EAbort ends the run. The checks below show that this happens
    // before any file is read or statement sent.
    EXPECT_THROW(window->Reload(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().value(0).text, QStringLiteral("対象テーブルを選択して下さい。"));
    EXPECT_EQ(responder.messages().value(0).icon(), unsigned(mb::ICONWARNING));
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_TRUE(readFiles.isEmpty());
}

TEST_F(SqlCrudTest, DisplayRunExplainsEachDistinctStatementOnceAndSortsTheRows) {
    openMatrix();
    window->dtpFromDate->setDate(QDate(2026, 12, 1));
    window->dtpFromTime->setTime(QTime(9, 30, 0));
    // Written at exactly the start time, 9:30:00, and still read: the limit is inclusive.
    writeTrace(QStringLiteral("b_ora_2.trc"),
               {QStringLiteral("UPDATE EMP SET SAL = 10 WHERE EMPNO = 7369"),
                QStringLiteral("SELECT * FROM DEPT WHERE LOC = 'NY'")},
               QDateTime(QDate(2026, 12, 1), QTime(9, 30, 0)));
    // Has the later time and is read first, so its lower-case UPDATE is the one kept. The UPDATE
    // in b_ora_2.trc becomes the same text but for case once 10 and 7369 are blanked, and is
    // dropped.
    writeTrace(QStringLiteral("a_ora_1.trc"), {QStringLiteral("update emp set sal = 99 where empno = 1")},
               QDateTime(QDate(2026, 12, 2), QTime(8, 0, 0)));
    // One second before the start time, so it is left out.
    writeTrace(QStringLiteral("old_ora_3.trc"), {QStringLiteral("SELECT * FROM BONUS")},
               QDateTime(QDate(2026, 12, 1), QTime(9, 29, 59)));
    // Late enough, but without the .trc ending, so it is not taken for a trace file.
    writeTrace(QStringLiteral("notes.txt"), {QStringLiteral("SELECT * FROM BONUS")},
               QDateTime(QDate(2026, 12, 3), QTime(0, 0, 0)));
    trackExplains();
    planFor(QStringLiteral("update emp set sal = 0 where empno = 0"),
            {{0, "UPDATE STATEMENT", nullptr, nullptr, nullptr, 1, 1, nullptr},
             {1, "UPDATE", nullptr, "SCOTT", "EMP", nullptr, nullptr, nullptr},
             {2, "TABLE ACCESS", "FULL", "SCOTT", "EMP", 1, 1, nullptr}});
    planFor(QStringLiteral("SELECT * FROM DEPT WHERE LOC = ''"),
            {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 1, 1, nullptr},
             {1, "TABLE ACCESS", "FULL", "SCOTT", "DEPT", 1, 1, nullptr}});
    server->clearLog();
    window->actRefresh->trigger();

    EXPECT_EQ(readFiles, (QStringList{"a_ora_1.trc", "b_ora_2.trc"}));
    // Three statements in two files leave two explains, each with its own savepoint and rollback,
    // so one statement's plan rows cannot show up in the next one's plan.
    EXPECT_EQ(
        server->statements(),
        (QStringList{"SAVEPOINT QZO$SV1", kDelete,
                     "EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO PLAN_TABLE FOR update emp set sal = 0 "
                     "where empno = 0",
                     kPlan, "ROLLBACK WORK TO QZO$SV1", "SAVEPOINT QZO$SV1", kDelete,
                     "EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO PLAN_TABLE FOR SELECT * FROM DEPT WHERE "
                     "LOC = ''",
                     kPlan, "ROLLBACK WORK TO QZO$SV1"}));
    // DEPT comes first although the UPDATE was explained first: the rows are sorted when the run
    // is over. EMP shows only the update mark, its own full read being dropped.
    EXPECT_EQ(Rows(window->lstCRUD), (QStringList{"DEPT||F|||SELECT * FROM DEPT WHERE LOC = ''",
                                                  "EMP|||*||update emp set sal = 0 where empno = 0"}));
    EXPECT_TRUE(window->actCopy->isEnabled());
    EXPECT_GE(host->defMessages, 1);

    // Only the ticked tables once "*" is unticked; literals kept when the box is off.
    window->lstTable->item(0)->setCheckState(Qt::Unchecked);
    window->lstTable->item(2)->setCheckState(Qt::Checked);  // DEPT
    window->chkPerseSQL->setChecked(false);
    planFor(QStringLiteral("UPDATE EMP SET SAL = 10 WHERE EMPNO = 7369"),
            {{0, "UPDATE STATEMENT", nullptr, nullptr, nullptr, 1, 1, nullptr},
             {1, "UPDATE", nullptr, "SCOTT", "EMP", nullptr, nullptr, nullptr}});
    planFor(QStringLiteral("SELECT * FROM DEPT WHERE LOC = 'NY'"),
            {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 1, 1, nullptr},
             {1, "TABLE ACCESS", "BY INDEX ROWID", "SCOTT", "DEPT", 1, 1, nullptr}});
    server->clearLog();
    window->Reload();
    // With literals kept, the UPDATE with 99, the UPDATE with 10 and the SELECT are three texts.
    // All three are explained although only DEPT is ticked, because the filter works on plan rows
    // and not on statements.
    EXPECT_EQ(server->statements().filter(QStringLiteral("EXPLAIN PLAN")).size(), 3);
    // The EMP update falls to the filter, and access by rowid gives * where the full scan before
    // gave F. The rows of the first run are gone.
    EXPECT_EQ(Rows(window->lstCRUD), QStringList{"DEPT||*|||SELECT * FROM DEPT WHERE LOC = 'NY'"});
}

TEST_F(SqlCrudTest, TheTraceReaderTakesA19cFileAndAFolderWithoutTracesSaysSo) {
    window = TfrmSQLCRUD::Open(cw);  // with the program's own trace reader
    window->dtpFromDate->setDate(QDate(2026, 1, 1));
    // Unlike writeTrace, this writes raw file text, since the real reader needs the layout of a
    // trace file. The empty QTime makes the file time midnight.
    const auto write = [this](const QString& name, const QString& text) {
        QFile f(m_folder + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 6, 1), QTime()), QFileDevice::FileModificationTime));
    };
    // Timestamps here are in ISO form with a zone offset. The last character of the table name
    // takes two QString units and four UTF-8 bytes, so text damaged between the file, the EXPLAIN
    // and the list would show.
    write(QStringLiteral("orcl_ora_9.trc"),
          QStringLiteral("Trace file /u01/app/oracle/diag/rdbms/orcl/orcl/trace/orcl_ora_9.trc\n"
                         "*** 2026-06-01T10:00:00.123456+09:00\n"
                         "*** SESSION ID:(55.1001) 2026-06-01T10:00:00.123500+09:00\n") +
              qzo::tuning::test::TraceBlock(1, QStringLiteral("SELECT * FROM \"社員𠮷\"")));
    trackExplains();
    planFor(QStringLiteral("SELECT * FROM \"社員𠮷\""),
            {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 1, 1, nullptr},
             {1, "TABLE ACCESS", "FULL", "SCOTT", "社員𠮷", 1, 1, nullptr}});
    {
        qzo::test::ScriptedResponder responder;
        window->Reload();
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    EXPECT_EQ(Rows(window->lstCRUD), QStringList{"社員𠮷||F|||SELECT * FROM \"社員𠮷\""});

    QFile::remove(m_folder + QStringLiteral("/orcl_ora_9.trc"));
    // The ending is right but the content holds no trace, and the user gets the same message as
    // for a folder without trace files. The run ends normally, with the earlier rows cleared.
    write(QStringLiteral("orcl_ora_10.trc"), QStringLiteral("not a trace\n"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    window->Reload();
    EXPECT_EQ(Rows(window->lstCRUD), QStringList{});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, NoTraceFilesMessage(m_folder));
}

TEST_F(SqlCrudTest, AnUnusablePlanTableEndsTheRunKeepingEarlierRows) {
    openMatrix();
    window->dtpFromDate->setDate(QDate(2026, 1, 1));
    writeTrace(QStringLiteral("a.trc"),
               {QStringLiteral("SELECT * FROM DEPT"), QStringLiteral("SELECT * FROM EMP")},
               QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    trackExplains();
    planFor(QStringLiteral("SELECT * FROM DEPT"),
            {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 1, 1, nullptr},
             {1, "TABLE ACCESS", "FULL", "SCOTT", "DEPT", 1, 1, nullptr}});
    // The first delete works and the second fails, so DEPT is finished before the plan table
    // becomes unusable for EMP.
    server->on(kDelete).affects(0).then().fails(1031, "ORA-01031: insufficient privileges");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // One message joins the general plan-table text with the server's own error, then the run is
    // aborted; no further statement is tried.
    EXPECT_THROW(window->Reload(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().value(0).text,
              qzo::sql::PlanTableMissingText(QStringLiteral("PLAN_TABLE")) +
                  QStringLiteral("\r\n\r\nORA-01031: insufficient privileges"));
    EXPECT_EQ(Rows(window->lstCRUD), QStringList{"DEPT||F|||SELECT * FROM DEPT"});
    EXPECT_EQ(server->statements().last(), QStringLiteral("ROLLBACK WORK TO QZO$SV1"));
}

TEST_F(SqlCrudTest, ACancelledFolderChoiceKeepsTheRows) {
    openMatrix();
    // Added by hand, so there is a row to lose without a run having to take place first.
    window->lstCRUD->AddItem(QStringLiteral("EMP"), {"", "F", "", "", "SELECT 1"});
    // The stored folder does not exist, so Reload has to ask again. The choice is cancelled, which
    // must end the run before the list is cleared.
    G_TrcOption.Path = {QStringLiteral("ORCL=") + m_dir.filePath(QStringLiteral("gone/"))};
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(QDialog::Rejected);
    EXPECT_THROW(window->Reload(), qzo::platform::EAbort);
    EXPECT_EQ(window->lstCRUD->ItemCount(), 1);
}

TEST_F(SqlCrudTest, SelectedStatementGoesToThePlanWindowAndTheClipboard) {
    openMatrix();
    window->lstCRUD->AddItem(QStringLiteral("EMP"), {"", "F", "", "", "SELECT * FROM EMP"});
    // The copy action depends on a selected row, as the next check shows.
    window->lstCRUD->Items(0)->setSelected(true);
    ASSERT_TRUE(window->actSQLCopy->isEnabled());
    window->actSQLCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("SELECT * FROM EMP"));

    // The SQL window sends statements of its own that have no rule here, so strict mode has to be
    // off before it opens.
    server->setStrict(false);
    window->actExplan->trigger();
    qzo::sql::TfrmSQL* sql = nullptr;
    // An MDI area lists the frames around the forms, so the form inside has to be fetched before
    // it can be tested for its type.
    for (QMdiSubWindow* child : host->area.subWindowList())
        if (auto* s = qobject_cast<qzo::sql::TfrmSQL*>(MdiChildWindow(child)))
            sql = s;
    ASSERT_NE(sql, nullptr);
    EXPECT_EQ(sql->fraMemo->txtSQL->Text(), QStringLiteral("SELECT * FROM EMP"));
    EXPECT_TRUE(sql->btnExplan->isChecked());
    EXPECT_TRUE(server->lastStatement(QStringLiteral("EXPLAIN PLAN"))
                    ->sql.contains(QLatin1String("FOR SELECT * FROM EMP")));
}

TEST_F(SqlCrudTest, TraceFilesGoThroughTheTraceReaderAndTheRowsToTheOutputs) {
    window = TfrmSQLCRUD::Open(cw);
    window->dtpFromDate->setDate(QDate(2026, 12, 1));
    QFile f(m_folder + QStringLiteral("/orcl_ora_1.trc"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two cursor blocks whose statements differ in case and in the number, 10 against 20. Once
    // blanked both read DEPTNO = 0, so the set keeps the first and one EXPLAIN is sent. The len
    // value of 36 is the true length of each statement.
    f.write("*** 2026-12-01 10:00:00.000\n"
            "=====================\n"
            "PARSING IN CURSOR #140 len=36 dep=0 uid=5 oct=3 lid=5 tim=1 hv=1 ad='x' sqlid='y'\n"
            "SELECT * FROM DEPT WHERE DEPTNO = 10\n"
            "END OF STMT\n"
            "EXEC #140:c=0,e=95\n"
            "=====================\n"
            "PARSING IN CURSOR #141 len=36 dep=0 uid=5 oct=3 lid=5 tim=1 hv=1 ad='x' sqlid='y'\n"
            "select * from dept where deptno = 20\n"
            "END OF STMT\n");
    f.close();
    trackExplains();
    planFor(QStringLiteral("SELECT * FROM DEPT WHERE DEPTNO = 0"),
            {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 1, 1, nullptr},
             {1, "TABLE ACCESS", "FULL", "SCOTT", "DEPT", 1, 1, nullptr}});
    server->clearLog();
    window->Reload();
    EXPECT_EQ(server->statements().filter(QStringLiteral("EXPLAIN PLAN")).size(), 1);
    ASSERT_EQ(Rows(window->lstCRUD), QStringList{"DEPT||F|||SELECT * FROM DEPT WHERE DEPTNO = 0"});

    G_Option.PasteDialog = false;
    G_Option.PasteColumn = 1;
    G_Option.PasteCompDialog = false;
    window->actCopy->trigger();
    // All six columns are written, blank marks as empty fields: DEPT, nothing for C, F for R,
    // nothing for U and D, then the statement. The line ends in CRLF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("DEPT,,F,,,SELECT * FROM DEPT WHERE DEPTNO = 0\r\n"));

    G_Option.ExcelDir = m_dir.path() + QLatin1Char('/');
    G_Option.ExcelExt = QStringLiteral(".xlsx");
    qzo::test::ScriptedResponder responder;
    QString proposal;
    // Only the proposed file name is of interest, so the dialog is rejected and no workbook gets
    // saved. Any other dialog, or one without a selection, leaves the proposal empty and fails the
    // check below instead of crashing here.
    responder.answerDialog([&](QDialog* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        proposal = fd && !fd->selectedFiles().isEmpty() ? QFileInfo(fd->selectedFiles().front()).fileName()
                                                        : QString();
        return int(QDialog::Rejected);
    });
    window->actExcel->trigger();
    EXPECT_EQ(proposal, QStringLiteral("TBLACCESS.xlsx"));
}

TEST_F(SqlCrudTest, EscBeforeAStatementEndsTheRunWithItsMessage) {
    openMatrix();
    window->dtpFromDate->setDate(QDate(2026, 1, 1));
    writeTrace(QStringLiteral("a.trc"), {QStringLiteral("SELECT * FROM DEPT")},
               QDateTime(QDate(2026, 6, 1), QTime()));
    host->area.show();
    QApplication::setActiveWindow(&host->area);
    // Copied first, because the replacement below still calls this reader and the assignment
    // overwrites the member.
    const TfrmSQLCRUD::TCollectFile read = window->CollectFile;
    window->CollectFile = [&](const QString& file, const QDateTime& from,
                              const std::function<void(QString&)>& normalize, TStatementSet& into) {
        const TfrmSQLCRUD::TCollectResult error = read(file, from, normalize, into);
        // Posted, not sent, so the key waits in the queue until the run looks there itself. Qt
        // takes ownership of a posted event, so it must come from new and must not be deleted
        // here.
        QCoreApplication::postEvent(window->lstCRUD,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QThread::msleep(60);  // past the pause between looks at the queue
        return error;
    };
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(window->Reload(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().value(0).text, QStringLiteral("処理を中断します。"));
    // The file had been read and held a statement, yet no EXPLAIN was sent: the key is noticed
    // before the first statement starts.
    EXPECT_TRUE(server->statements().filter(QStringLiteral("EXPLAIN")).isEmpty());
}

// Esc while a statement is explained or its plan rows cleared stops the run
// there, as Esc between statements does: the statements after it are not
// explained, nothing says the plan table cannot be used, the status bar says
// the run was stopped, and the rows of the statements before stay.
TEST_F(SqlCrudTest, EscDuringAStatementsExplainEndsTheRunWithTheRowsBefore) {
    struct Case {
        const char* name;
        bool inDelete;  // Esc while the plan rows are cleared, else in the EXPLAIN
    };
    for (const Case c : {Case{"explain", false}, Case{"delete", true}}) {
        SCOPED_TRACE(c.name);
        openMatrix();
        window->dtpFromDate->setDate(QDate(2026, 1, 1));
        // Three statements, so that all three outcomes show: DEPT is finished, EMP is the one
        // interrupted, and BONUS must not be reached.
        writeTrace(QStringLiteral("a.trc"),
                   {QStringLiteral("SELECT * FROM DEPT"), QStringLiteral("SELECT * FROM EMP"),
                    QStringLiteral("SELECT * FROM BONUS")},
                   QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
        trackExplains();
        planFor(QStringLiteral("SELECT * FROM DEPT"),
                {{0, "SELECT STATEMENT", nullptr, nullptr, nullptr, 1, 1, nullptr},
                 {1, "TABLE ACCESS", "FULL", "SCOTT", "DEPT", 1, 1, nullptr}});
        // The second statement's call waits until Esc cancels it.
        qzo::test::Rule& slow =
            c.inDelete ? server->on(kDelete).affects(0).then().hold()
                       : server
                             ->on(QStringLiteral("EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO PLAN_TABLE FOR "
                                                 "SELECT * FROM EMP"))
                             .hold();
        // Opening the window sent queries of its own; without this the checks on the log would
        // cover them too.
        server->clearLog();
        host->statusCalls.clear();
        qzo::test::ScriptedResponder responder;
        {
            qzo::test::EscWhenHeld esc(window, slow);
            // Run under Guard because a stopped run may leave Reload by an exception, and the
            // checks below have to be reached all the same.
            qzo::platform::Guard([this] { window->Reload(); });
            esc.Stopped();
        }
        // No answer was prepared, since a stop in the middle of a statement is reported in the
        // status bar alone. Esc between statements does bring up a message.
        EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().value(0).text.toStdString();
        EXPECT_TRUE(host->statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
        EXPECT_TRUE(server->statements().filter(QStringLiteral("BONUS")).isEmpty()) << "the run went on";
        EXPECT_EQ(Rows(window->lstCRUD), QStringList{"DEPT||F|||SELECT * FROM DEPT"});
        EXPECT_EQ(server->statements().last(), QStringLiteral("ROLLBACK WORK TO QZO$SV1"));
        // Checked apart from the last statement, because in Oracle a rollback to a savepoint does
        // not end the transaction by itself.
        EXPECT_FALSE(cw->dbsMain()->InTransaction());
        // Without this the next round's Open would return this same window, with the rows of this
        // round still in it.
        delete window.data();
    }
}

TEST_F(SqlCrudTest, StartAndStopOpenTheTraceSwitchInTheirModes) {
    openMatrix();
    server->setStrict(false);
    // The logon dialog lists these instead of asking the client installation.
    qzo::connection::TfrmLogon::SetNetServiceNamesProvider(
        [] { return QStringList{QStringLiteral("ORCL")}; });
    // The provider is static and would outlast the test; a destructor puts it back even when the
    // test returns early.
    struct Reset {
        ~Reset() { qzo::connection::TfrmLogon::SetNetServiceNamesProvider({}); }
    } reset;
    QStringList captions;
    {
        qzo::test::ScriptedResponder responder;
        // Notes the caption of the OK button, which tells the two modes apart, and cancels, so
        // that no trace is switched.
        auto record = [&](TfrmTraceExec* d) {
            captions << d->btnOk->text();
            return int(QDialog::Rejected);
        };
        responder.answerDialogOf<TfrmTraceExec>(record);
        responder.answerDialogOf<TfrmTraceExec>(record);
        window->actStartTrace->trigger();
        window->actEndTrace->trigger();
    }
    EXPECT_EQ(captions, (QStringList{"開始(&S)", "停止(&E)"}));
    // Cancelling the dialog must not leave the separate trace session connected.
    EXPECT_FALSE(cw->dbsTrace()->Connected());
}

TEST_F(SqlCrudTest, AnUnreadableTraceFileIsNamedAfterTheRun) {
    openMatrix();
    window->dtpFromDate->setDate(QDate(2026, 1, 1));
    writeTrace(QStringLiteral("a.trc"), {QStringLiteral("SELECT * FROM DEPT")},
               QDateTime(QDate(2026, 6, 1), QTime()));
    writeTrace(QStringLiteral("locked.trc"), {QStringLiteral("SELECT * FROM EMP")},
               QDateTime(QDate(2026, 6, 1), QTime()));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // Reload returns normally here: one file that cannot be read does not stop the run, and is
    // reported once it is over.
    window->Reload();
    ASSERT_EQ(responder.messages().size(), 1);
    // The file is named by its full path in the platform's own notation, with the reader's reason
    // in brackets.
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("次のトレースファイルを読み込めませんでした。\r\n") +
                  QDir::toNativeSeparators(m_folder + QStringLiteral("/locked.trc")) +
                  QStringLiteral(" (Permission denied)"));
    // The statement of a.trc is still explained; locked.trc adds none.
    EXPECT_EQ(server->statements().filter(QStringLiteral("EXPLAIN PLAN")).size(), 1);
}
