// The plan and statistics frame in a window of a connection window on the
// scripted server: the statement sequences, the refusals and the plan tree.

#include "connection/connection_fixture.h"

#include "app/options.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "platform/excel/excel.h"
#include "sql/explain_frame.h"
#include "support/esc_when_held.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::FieldType;
using qzo::sql::TfraExplan;
using qzo::sql::TPlanRow;
namespace mb = qzo::platform::mb;

namespace {

class ExplainHost : public TqzForm {
public:
    ExplainHost() {
        auto* layout = new QVBoxLayout(this);
        frame = new TfraExplan(this);
        layout->addWidget(frame);
        resize(800, 500);
    }
    TfraExplan* frame = nullptr;
};

const QString kDelete = QStringLiteral("DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'Quillmere'");
const QString kExplainHead =
    QStringLiteral("EXPLAIN PLAN SET STATEMENT_ID = 'Quillmere' INTO PLAN_TABLE FOR ");

std::vector<qzo::test::ColumnInfo> PlanColumns() {
    return {{"LEVEL-1", FieldType::Number},       {"OPERATION", FieldType::Varchar2},
            {"OPTIONS", FieldType::Varchar2},     {"OBJECT_OWNER", FieldType::Varchar2},
            {"OBJECT_NAME", FieldType::Varchar2}, {"COST", FieldType::Number},
            {"BYTES", FieldType::Number},         {"OPTIMIZER", FieldType::Varchar2}};
}

std::vector<qzo::test::Row> StatRows(qint64 base) {
    std::vector<qzo::test::Row> rows;
    qint64 i = 0;
    for (const QString& name : qzo::sql::StatisticNames().mid(0, 10))
        rows.push_back({name, base + i++});
    return rows;
}

}  // namespace

class ExplainFrameTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.PlanTable = QStringLiteral("PLAN_TABLE");
        G_Option.PlanTableID = QStringLiteral("Quillmere");
        cw = open();
        host = CreateForm<ExplainHost>(cw);
        frame = host->frame;
        server->clearLog();
    }
    void TearDown() override {
        delete host;
        ConnectionTest::TearDown();
    }
    QStringList mainStatements() const {
        QStringList out;
        for (const qzo::test::LogEntry& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute && !e.sql.contains(QLatin1String("V$SESSTAT")))
                out << e.sql;
        return out;
    }
    void answerPlan() {
        server->onFragment(QStringLiteral("FROM PLAN_TABLE START WITH"))
            .returns(PlanColumns(), {{0, "SELECT STATEMENT", "", "", "", 3, 10, "ALL_ROWS"},
                                     {1, "TABLE ACCESS", "FULL", "SCOTT", "EMP", 3, 10, ""}});
    }

    TfrmObject* cw = nullptr;
    ExplainHost* host = nullptr;
    TfraExplan* frame = nullptr;
};

// A read-only connection: the plan table's rows are written outside its
// read-only transaction, which the server would refuse them in, and rolled
// back with the transaction of their own; the mark refuses the user's own
// changes as before.
TEST_F(ExplainFrameTest, PlanOnAReadOnlyConnectionIsWrittenAndRolledBackOutsideItsReadOnlyTransaction) {
    const auto calls = [this] {
        QStringList out;
        for (const qzo::test::LogEntry& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute)
                out << e.sql;
            else if (e.kind == qzo::test::LogEntry::Kind::Rollback)
                out << QStringLiteral("rollback");
        return out;
    };
    cw->SetMarks(true, true);
    cw->ExecuteSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    answerPlan();
    frame->btnStat->setChecked(false);
    frame->SetSQL(QStringLiteral("SELECT * FROM EMP;"));
    {
        qzo::test::ScriptedResponder responder;
        frame->ShowData();
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    EXPECT_EQ(frame->lstPlan->topLevelItemCount(), 1);
    cw->ExecuteSQL(QStringLiteral("SELECT 2 FROM DUAL"));
    EXPECT_EQ(calls(), (QStringList{"SET TRANSACTION READ ONLY", "SELECT 1 FROM DUAL", "rollback",
                                    "SAVEPOINT QZO$SV1", kDelete, kExplainHead + "SELECT * FROM EMP\n",
                                    qzo::sql::PlanSelectSQL("PLAN_TABLE", "Quillmere", true),
                                    "ROLLBACK WORK TO QZO$SV1", "rollback", "SET TRANSACTION READ ONLY",
                                    "SELECT 2 FROM DUAL"}));

    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(cw->ExecuteSQL(kDelete), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().size(), 1u);
    EXPECT_TRUE(server->statements().isEmpty());
}

// Statistics of a query on a read-only connection: no savepoint, which the
// read-only transaction would refuse, and nothing to roll back.
TEST_F(ExplainFrameTest, StatisticsOnAReadOnlyConnectionTakeNoSavepoint) {
    cw->SetMarks(true, true);
    server->onFragment(QStringLiteral("V$SESSTAT"))
        .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}}, StatRows(100))
        .then()
        .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}}, StatRows(130));
    server->on(QStringLiteral("SELECT * FROM EMP")).returns({{"EMPNO", FieldType::Number}}, {{1}, {2}});
    frame->btnPlan->setChecked(false);
    frame->btnStat->setChecked(true);
    frame->SetSQL(QStringLiteral("SELECT * FROM EMP;"));
    qzo::test::ScriptedResponder responder;
    frame->ShowData();
    EXPECT_TRUE(responder.messages().isEmpty());
    // the statistics session's transaction is made read-only too
    EXPECT_EQ(mainStatements(),
              (QStringList{"SET TRANSACTION READ ONLY", "SET TRANSACTION READ ONLY", "SELECT * FROM EMP"}));
    EXPECT_EQ(frame->lstStat->topLevelItem(0)->text(1), QStringLiteral("30"));
}

// A plan table that cannot be written ends the work all the same: the next
// statement starts read-only again.
TEST_F(ExplainFrameTest, AFailedPlanOnAReadOnlyConnectionStillEndsItsOwnTransaction) {
    cw->SetMarks(true, true);
    server->on(kDelete).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    frame->btnStat->setChecked(false);
    frame->SetSQL(QStringLiteral("SELECT * FROM EMP;"));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        frame->ShowData();
        EXPECT_EQ(responder.messages().size(), 1u);
    }
    server->clearLog();
    cw->ExecuteSQL(QStringLiteral("SELECT 2 FROM DUAL"));
    EXPECT_EQ(server->statements(), (QStringList{"SET TRANSACTION READ ONLY", "SELECT 2 FROM DUAL"}));
}

TEST_F(ExplainFrameTest, SetSQLDropsOneSemicolonAndTakesNoBindsForCreate) {
    frame->SetSQL(QStringLiteral("  select :a from dual;; "));
    EXPECT_EQ(frame->SQL(), QStringLiteral("select :a from dual;\n"));
    EXPECT_EQ(frame->qryData->ParamCount(), 1);
    frame->SetSQL(QStringLiteral("Create view v as select ':x' a from dual;"));
    EXPECT_EQ(frame->qryData->ParamCount(), 0);
    EXPECT_FALSE(frame->qryData->ParamCreate());
}

TEST_F(ExplainFrameTest, PlanAndStatisticsRunInsideTheirSavepoints) {
    qzo::test::ScriptedResponder responder;
    answerPlan();
    server->onFragment(QStringLiteral("V$SESSTAT"))
        .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}}, StatRows(100))
        .then()
        .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}}, StatRows(150));
    server->on(QStringLiteral("UPDATE EMP SET SAL = 1")).affects(14);
    frame->SetSQL(QStringLiteral("UPDATE EMP SET SAL = 1;"));
    frame->ShowData();

    const QStringList expected = {
        "SAVEPOINT QZO$SV1",
        kDelete,
        kExplainHead + "UPDATE EMP SET SAL = 1\n",
        qzo::sql::PlanSelectSQL("PLAN_TABLE", "Quillmere", true),
        "ROLLBACK WORK TO QZO$SV1",
        "SAVEPOINT QZO$SV2",
        "UPDATE EMP SET SAL = 1",
        "ROLLBACK WORK TO QZO$SV2",
    };
    EXPECT_EQ(mainStatements(), expected);
    EXPECT_EQ(qzo::sql::PlanSelectSQL("PLAN_TABLE", "Quillmere", true),
              QStringLiteral(
                  "SELECT LEVEL - 1, OPERATION, OPTIONS, OBJECT_OWNER, OBJECT_NAME, COST, BYTES, "
                  "OPTIMIZER FROM PLAN_TABLE START WITH ID = 0 AND STATEMENT_ID = 'Quillmere' CONNECT BY "
                  "PRIOR ID = PARENT_ID AND STATEMENT_ID = 'Quillmere' ORDER BY ID, PARENT_ID, POSITION"));
    // the statistics are read on the background session, twice
    int bgReads = 0;
    for (const qzo::test::LogEntry& e : server->log())
        if (e.sql.contains(QLatin1String("V$SESSTAT"))) {
            ++bgReads;
            EXPECT_TRUE(e.sql.contains(QLatin1String("WHERE A.SID = 55 ")));
        }
    EXPECT_EQ(bgReads, 2);
    ASSERT_EQ(frame->lstStat->topLevelItemCount(), 11);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(frame->lstStat->topLevelItem(i)->text(1), QStringLiteral("50"));
    EXPECT_EQ(frame->lstStat->topLevelItem(10)->text(1), QStringLiteral("14"));

    ASSERT_EQ(frame->lstPlan->topLevelItemCount(), 1);
    QTreeWidgetItem* root = frame->lstPlan->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("SELECT STATEMENT "));
    EXPECT_EQ(root->text(1), QStringLiteral("OPTIMIZER_MODE = ALL_ROWS"));
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(1), QStringLiteral("SCOTT.EMP"));
}

// The plan and the statistics leave the session's transaction as they found
// it. With nothing of the user's open before, the transaction their savepoints
// opened is ended after the rollback to them, also when the statement is
// refused: the window's close and a compile have nothing to ask about. The
// user's own change open before stays open, and is not rolled back.
TEST_F(ExplainFrameTest, PlanAndStatisticsLeaveTheSessionsTransactionAsTheyFoundIt) {
    const auto calls = [this] {
        QStringList out;
        for (const qzo::test::LogEntry& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute && !e.sql.contains(QLatin1String("V$SESSTAT")))
                out << e.sql;
            else if (e.kind == qzo::test::LogEntry::Kind::Rollback)
                out << QStringLiteral("rollback");
            else if (e.kind == qzo::test::LogEntry::Kind::Commit)
                out << QStringLiteral("commit");
        return out;
    };
    answerPlan();
    server->onFragment(QStringLiteral("V$SESSTAT"))
        .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}}, StatRows(100));
    const QString update = QStringLiteral("UPDATE EMP SET SAL = 1");
    frame->SetSQL(update + QLatin1Char(';'));
    const QString explain = kExplainHead + update + QLatin1Char('\n');
    const QString select = qzo::sql::PlanSelectSQL("PLAN_TABLE", "Quillmere", true);

    frame->ShowData();
    EXPECT_EQ(calls(),
              (QStringList{"SAVEPOINT QZO$SV1", kDelete, explain, select, "ROLLBACK WORK TO QZO$SV1",
                           "rollback", "SAVEPOINT QZO$SV2", update, "ROLLBACK WORK TO QZO$SV2", "rollback"}));
    EXPECT_FALSE(cw->dbsMain()->InTransaction());

    server->onFragment(QStringLiteral("EXPLAIN PLAN"))
        .fails(900, QStringLiteral("ORA-00900: invalid SQL statement"));
    server->clearLog();
    EXPECT_THROW(frame->ShowData(), qzo::db::EOracleError);
    EXPECT_EQ(calls(),
              (QStringList{"SAVEPOINT QZO$SV1", kDelete, explain, "ROLLBACK WORK TO QZO$SV1", "rollback"}));
    EXPECT_FALSE(cw->dbsMain()->InTransaction());

    server->onFragment(QStringLiteral("EXPLAIN PLAN")).affects(0);
    cw->ExecuteSQL(QStringLiteral("DELETE FROM DEPT WHERE DEPTNO = 99"));
    server->clearLog();
    frame->ShowData();
    EXPECT_EQ(calls(), (QStringList{"SAVEPOINT QZO$SV1", kDelete, explain, select, "ROLLBACK WORK TO QZO$SV1",
                                    "SAVEPOINT QZO$SV2", update, "ROLLBACK WORK TO QZO$SV2"}));
    EXPECT_TRUE(cw->dbsMain()->InTransaction()) << "the user's DELETE is still to be settled";

    cw->ExecuteSQL(QStringLiteral("ROLLBACK"));
    frame->ShowData();
    G_Option.SessionKilledMode = skmConfirm;
    qzo::test::ScriptedResponder responder;  // a question about the transaction fails the test
    const QPointer<ExplainHost> guard(host);
    EXPECT_TRUE(closeWindow(cw));
    QCoreApplication::processEvents();
    if (!guard)
        host = nullptr;
}

TEST_F(ExplainFrameTest, StatisticsAreNotTakenForStatementsOutsideQueriesAndDML) {
    for (const char* sql : {"CREATE TABLE X (A NUMBER)", "COMMIT", "BEGIN DELETE FROM EMP; COMMIT; END;",
                            "TRUNCATE TABLE EMP"}) {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server->clearLog();
        frame->btnPlan->setChecked(false);
        frame->SetSQL(QString::fromLatin1(sql));
        frame->ShowData();
        EXPECT_TRUE(server->statements().isEmpty()) << sql;
        ASSERT_EQ(responder.messages().size(), 1) << sql;
        EXPECT_EQ(responder.messages().first().text, qzo::sql::NoStatisticsText());
    }
}

TEST_F(ExplainFrameTest, MissingPlanTableIsToldAndRolledBack) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server->on(kDelete).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    frame->btnStat->setChecked(false);
    frame->SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    frame->ShowData();
    EXPECT_EQ(mainStatements(), (QStringList{"SAVEPOINT QZO$SV1", kDelete, "ROLLBACK WORK TO QZO$SV1"}));
    ASSERT_EQ(responder.messages().size(), 1);
    // the server's reason tells a missing table from a missing grant
    EXPECT_EQ(responder.messages().first().text,
              qzo::sql::PlanTableUnusableText("PLAN_TABLE", "ORA-00942: table or view does not exist"));
    EXPECT_EQ(responder.messages().first().icon(), unsigned(mb::ICONWARNING));
}

// Esc while the plan table's rows are cleared is the user's stop, not a plan
// table that cannot be used.
TEST_F(ExplainFrameTest, EscWhileThePlanTableIsClearedStopsWithoutTheWarning) {
    qzo::test::Rule& held = server->on(kDelete).hold();
    frame->btnStat->setChecked(false);
    frame->SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    qzo::test::ScriptedResponder responder;  // a box fails the test
    std::exception_ptr error;
    {
        qzo::test::EscWhenHeld esc(cw, held);
        try {
            frame->ShowData();
        } catch (...) {
            error = std::current_exception();
        }
        esc.Stopped();
    }
    EXPECT_TRUE(qzo::platform::isUserCancel(error));
    EXPECT_EQ(mainStatements(), (QStringList{"SAVEPOINT QZO$SV1", kDelete, "ROLLBACK WORK TO QZO$SV1"}));
}

TEST_F(ExplainFrameTest, RejectedStatementRollsBackAndReachesTheCaller) {
    server->onFragment(QStringLiteral("EXPLAIN PLAN"))
        .fails(900, QStringLiteral("ORA-00900: invalid SQL statement"));
    frame->btnStat->setChecked(false);
    frame->SetSQL(QStringLiteral("SELEC 1"));
    EXPECT_THROW(frame->ShowData(), qzo::db::EOracleError);
    EXPECT_EQ(mainStatements().last(), QStringLiteral("ROLLBACK WORK TO QZO$SV1"));
}

// A statement whose plan or statistics fail leaves neither the plan nor the
// figures of the statement before it standing as its own; a plan that was read
// for it stays.
TEST_F(ExplainFrameTest, AFailedStatementLeavesNoEarlierPlanOrStatistics) {
    answerPlan();
    server->onFragment(QStringLiteral("V$SESSTAT"))
        .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Number}}, StatRows(10));
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    server->onFragment(kExplainHead + QStringLiteral("SELECT A FROM BAD"))
        .fails(904, QStringLiteral("ORA-00904: \"A\": invalid identifier"));
    server->on(QStringLiteral("SELECT B FROM BAD"))
        .fails(904, QStringLiteral("ORA-00904: \"B\": invalid identifier"));
    const struct {
        const char* sql;
        int planRows;  // after the failure
    } cases[] = {{"SELECT A FROM BAD", 0}, {"SELECT B FROM BAD", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        frame->SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
        frame->ShowData();
        ASSERT_EQ(frame->lstPlan->topLevelItemCount(), 1);
        ASSERT_FALSE(frame->lstStat->topLevelItem(10)->text(1).isEmpty());
        frame->SetSQL(QString::fromLatin1(c.sql));
        EXPECT_THROW(frame->ShowData(), qzo::db::EOracleError);
        EXPECT_EQ(frame->lstPlan->topLevelItemCount(), c.planRows);
        for (int i = 0; i < frame->lstStat->topLevelItemCount(); ++i)
            EXPECT_TRUE(frame->lstStat->topLevelItem(i)->text(1).isEmpty()) << i;
    }
}

TEST_F(ExplainFrameTest, NoStatisticsPrivilegeIsToldAndTheStatementDoesNotRun) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server->onFragment(QStringLiteral("V$SESSTAT"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    frame->btnPlan->setChecked(false);
    frame->SetSQL(QStringLiteral("DELETE FROM EMP"));
    frame->ShowData();
    EXPECT_EQ(mainStatements(), (QStringList{"SAVEPOINT QZO$SV2", "ROLLBACK WORK TO QZO$SV2"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text,
              QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
}

TEST_F(ExplainFrameTest, PlanTableNameIsQuotedAndRefusedWhenItCannotBeWrittenSafely) {
    EXPECT_EQ(qzo::sql::PlanTableSQLName("plan_table"), QStringLiteral("PLAN_TABLE"));
    EXPECT_EQ(qzo::sql::PlanTableSQLName("scott.my plan"), QStringLiteral("SCOTT.\"MY PLAN\""));
    EXPECT_EQ(qzo::sql::PlanTableSQLName("\"Lower\""), QStringLiteral("\"Lower\""));
    EXPECT_THROW(qzo::sql::PlanTableSQLName("PLAN_TABLE WHERE 1=1 --\"x"), qzo::Error);
    EXPECT_EQ(qzo::sql::PlanDeleteSQL("PLAN_TABLE", "it's"),
              QStringLiteral("DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'it''s'"));
}

TEST_F(ExplainFrameTest, PlanTreeHangsALevelDropBelowTheNearestLowerNode) {
    std::vector<TPlanRow> rows;
    for (int level : {0, 1, 2, 3, 1, 2})
        rows.push_back(
            {QString::number(level), QStringLiteral("OP%1").arg(rows.size()), "", "", "", "", "", "X"});
    qzo::sql::BuildPlanTree(frame->lstPlan, rows);
    ASSERT_EQ(frame->lstPlan->topLevelItemCount(), 1);
    QTreeWidgetItem* root = frame->lstPlan->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("OP1 "));
    EXPECT_EQ(root->child(0)->child(0)->child(0)->text(0), QStringLiteral("OP3 "));
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("OP4 "));
    EXPECT_EQ(root->child(1)->child(0)->text(0), QStringLiteral("OP5 "));
    EXPECT_TRUE(root->child(1)->child(0)->isExpanded() || root->child(1)->isExpanded());
    // the level-0 line names the optimizer, the others owner and name
    EXPECT_EQ(root->text(1), QStringLiteral("OPTIMIZER_MODE = X"));

    const QString text = qzo::sql::PlanCopyText(frame->lstPlan, 4, QStringLiteral("\t"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("OP0 \tOPTIMIZER_MODE = X\t\t"));
    EXPECT_EQ(lines[1], QStringLiteral("  ┗OP1 \t\t\t"));
    EXPECT_EQ(lines[2], QStringLiteral("    ┗OP2 \t\t\t"));
    EXPECT_EQ(lines[4], QStringLiteral("  ┗OP4 \t\t\t"));
}

TEST_F(ExplainFrameTest, CopyPutsTheTreeOnTheClipboardAndTellsSo) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    G_Option.PasteDialog = false;
    G_Option.PasteCompDialog = true;
    G_Option.PasteColumn = 1;
    qzo::sql::BuildPlanTree(frame->lstPlan, {{"0", "SELECT", "STATEMENT", "", "", "1", "2", "RULE"}});
    frame->btnCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("SELECT STATEMENT,OPTIMIZER_MODE = RULE,1,2\r\n"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("クリップボードに出力しました。"));
}

TEST_F(ExplainFrameTest, HeaderKeepsTheFirstColumnAtLeast30Wide) {
    host->resize(120, 300);
    host->show();
    QApplication::processEvents();
    frame->hedPlanResize();
    EXPECT_EQ(frame->hedPlan->sectionSize(0), 30);
}

TEST_F(ExplainFrameTest, DoubleClickLooksUpTheObjectOfTheLine) {
    server->onFragment(QStringLiteral("FROM ALL_OBJECTS WHERE OBJECT_NAME"))
        .returns({{"OWNER", FieldType::Varchar2}, {"OBJECT_TYPE", FieldType::Varchar2}}, {});
    qzo::sql::BuildPlanTree(frame->lstPlan, {{"0", "SELECT", "", "", "", "", "", "ALL_ROWS"},
                                             {"1", "INDEX", "RANGE SCAN", "", "EMP_PK", "", "", ""}});
    frame->lstPlan->setCurrentItem(frame->lstPlan->topLevelItem(0)->child(0));
    frame->lstPlanDblClick();
    const auto call = server->lastStatement(QStringLiteral("ALL_OBJECTS"));
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->sql, qzo::sql::PlanObjectLookupSQL(false));
    EXPECT_EQ(call->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("EMP_PK")));
    EXPECT_EQ(call->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SCOTT")));
}

TEST_F(ExplainFrameTest, ExcelOutputWritesTheTreeIntoAWorkbook) {
    G_Option.ExcelDir = m_dir.path() + QStringLiteral("/xl/");
    G_Option.ExcelExt = QStringLiteral(".xlsx");
    QDir().mkpath(G_Option.ExcelDir);
    qzo::sql::BuildPlanTree(frame->lstPlan, {{"0", "SELECT", "STATEMENT", "", "", "4", "8", "ALL_ROWS"},
                                             {"1", "TABLE ACCESS", "FULL", "SCOTT", "EMP", "4", "8", ""}});
    const QString path = G_Option.ExcelDir + QStringLiteral("plan");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(path);
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);
    frame->btnExcelClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("ファイルに出力しました。"));
    qzo::platform::excel::Application excel;
    qzo::platform::excel::Workbook book = excel.WorkBooks().Open(path + QStringLiteral(".xlsx"));
    qzo::platform::excel::Worksheet sheet = book.ActiveSheet();
    EXPECT_EQ(sheet.Cells(1, 1).Value().toString(), QStringLiteral("操作"));
    EXPECT_EQ(sheet.Cells(3, 1).Value().toString(), QStringLiteral("  ┗TABLE ACCESS FULL"));
    EXPECT_EQ(sheet.Cells(3, 2).Value().toString(), QStringLiteral("SCOTT.EMP"));
    excel.Quit();
}

TEST_F(ExplainFrameTest, ExcelOutputRefusesABlankFileName) {
    G_Option.ExcelDir = m_dir.path() + QStringLiteral("/xl/");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(G_Option.ExcelDir + QStringLiteral(" .xlsx"));
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDOK);
    frame->btnExcelClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("ファイル名を入力して下さい。"));
}

TEST_F(ExplainFrameTest, BothTogglesUpDoNothing) {
    frame->btnPlan->click();
    frame->btnStat->click();
    EXPECT_FALSE(frame->pnlPlan->isVisibleTo(frame));
    EXPECT_FALSE(frame->lstStat->isVisibleTo(frame));
    EXPECT_FALSE(frame->btnCopy->isEnabled());
    frame->SetSQL(QStringLiteral("DELETE FROM EMP"));
    frame->ShowData();
    EXPECT_TRUE(server->statements().isEmpty());
}
