// The debug run of the stored-program runner on the scripted server: the units
// compiled for debugging and their order, the start sequence on the main
// session, the worker held inside the server while the debugger window stands,
// and the end of the run with its messages and output.

#include "app/server_release.h"
#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "connection/connection_sql.h"
#include "db/connection.h"
#include "platform/application.h"
#include "plsql/debug_run.h"
#include "plsql/debug_sql.h"
#include "plsql/exec_block.h"
#include "plsql/runner_kit.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>

using namespace qzo::app;

using namespace qzo::plsql;
namespace sql = qzo::plsql::debug_sql;
namespace mb = qzo::platform::mb;
using qzo::test::LogEntry;

namespace {

// ---------------------------------------------------------------------------
// What is compiled, and in which order

TEST(DebugCompile, StatementsOfEveryUnitType) {
    struct Case {
        const char* type;
        int dbVer;
        QStringList expected;
    };
    // clang-format off
    const Case cases[] = {
        {"PROCEDURE", qzo::app::release::kOracle12_1, {"ALTER PROCEDURE S.U COMPILE", "ALTER PROCEDURE S.U COMPILE DEBUG"}},
        {"FUNCTION", qzo::app::release::kOracle12_1, {"ALTER FUNCTION S.U COMPILE", "ALTER FUNCTION S.U COMPILE DEBUG"}},
        {"PACKAGE", qzo::app::release::kOracle12_1, {"ALTER PACKAGE S.U COMPILE PACKAGE", "ALTER PACKAGE S.U COMPILE DEBUG"}},
        {"PACKAGE BODY", qzo::app::release::kOracle12_1, {"ALTER PACKAGE S.U COMPILE BODY", "ALTER PACKAGE S.U COMPILE DEBUG BODY"}},
        {"TYPE", qzo::app::release::kOracle12_1, {"ALTER TYPE S.U COMPILE SPECIFICATION", "ALTER TYPE S.U COMPILE DEBUG"}},
        {"TYPE BODY", qzo::app::release::kOracle12_1, {"ALTER TYPE S.U COMPILE BODY", "ALTER TYPE S.U COMPILE DEBUG BODY"}},
        {"TRIGGER", qzo::app::release::kOracle12_1, {"ALTER TRIGGER S.U COMPILE", "ALTER TRIGGER S.U COMPILE DEBUG"}},
        {"TRIGGER", qzo::app::release::kOracle7_2, {"ALTER TRIGGER S.U COMPILE DEBUG"}},
        {"VIEW", qzo::app::release::kOracle12_1, {"ALTER VIEW S.U COMPILE"}},
        {"JAVA SOURCE", qzo::app::release::kOracle12_1, {"ALTER JAVA SOURCE S.U COMPILE"}},
        {"JAVA CLASS", qzo::app::release::kOracle12_1, {"ALTER JAVA CLASS  S.U COMPILE"}},
        {"SYNONYM", qzo::app::release::kOracle12_1, {"ALTER SYNONYM S.U COMPILE"}},
        {"MATERIALIZED VIEW", qzo::app::release::kOracle12_1, {"ALTER MATERIALIZED VIEW S.U COMPILE"}},
        {"TABLE", qzo::app::release::kOracle12_1, {}},
        {"SEQUENCE", qzo::app::release::kOracle12_1, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        TCompileObject item{0, "S", "U", QString::fromLatin1(c.type), {}, {}};
        EXPECT_EQ(DebugCompileStatements(item, c.dbVer, false), c.expected) << c.type << " " << c.dbVer;
    }
    // Names that cannot stand unquoted are quoted.
    EXPECT_EQ(DebugCompileStatements({0, "Dev", "MY PROC", "PROCEDURE", {}, {}},
                                     qzo::app::release::kOracle12_1, false)
                  .first(),
              QStringLiteral("ALTER PROCEDURE \"Dev\".\"MY PROC\" COMPILE"));
}

// A dependency table: unit "OWNER.NAME TYPE" -> the rows ALL_DEPENDENCIES gives.
TReadDependencies Reader(const std::map<QString, std::vector<TDependencyRow>>& table, QStringList* asked) {
    return [table, asked](const TCompileObject& item) {
        const QString key = item.sOwner + QLatin1Char('.') + item.sName + QLatin1Char(' ') + item.sTypeName;
        *asked << key;
        const auto it = table.find(key);
        return it == table.end() ? std::vector<TDependencyRow>{} : it->second;
    };
}

QStringList Units(const TAryCompileObj& list) {
    QStringList out;
    for (const TCompileObject& c : list)
        out << QStringLiteral("%1 %2.%3 %4").arg(c.nRefLevel).arg(c.sOwner, c.sName, c.sTypeName);
    return out;
}

TEST(DebugCompile, DependencyWalkOfTwoPackagesCallingEachOtherEndsAndCompilesDeepestFirst) {
    const std::map<QString, std::vector<TDependencyRow>> table{
        {"S.P PROCEDURE", {{"S", "A", "PACKAGE"}}},
        {"S.A PACKAGE BODY", {{"S", "A", "PACKAGE"}, {"S", "B", "PACKAGE"}}},
        {"S.B PACKAGE BODY", {{"S", "B", "PACKAGE"}, {"S", "A", "PACKAGE"}}},
    };
    QStringList asked;
    const TCompileObject program{0, "S", "P", "PROCEDURE", {}, {}};
    TAryCompileObj list{program};
    GetDependencyList(Reader(table, &asked), program, list, false);
    EXPECT_EQ(Units(list), (QStringList{"0 S.P PROCEDURE", "1 S.A PACKAGE BODY", "2 S.A PACKAGE",
                                        "2 S.B PACKAGE BODY", "3 S.B PACKAGE", "3 S.A PACKAGE BODY"}));
    // A's body is met again below B's body: listed, not walked again.
    EXPECT_EQ(asked, (QStringList{"S.P PROCEDURE", "S.A PACKAGE BODY", "S.A PACKAGE", "S.B PACKAGE BODY",
                                  "S.B PACKAGE"}));
    EXPECT_EQ(Units(CompileOrder(list)),
              (QStringList{"3 S.B PACKAGE", "3 S.A PACKAGE BODY", "2 S.A PACKAGE", "2 S.B PACKAGE BODY",
                           "1 S.A PACKAGE BODY", "0 S.P PROCEDURE"}));

    // The trigger runner compiles a referenced package as a package (its header), not as its body.
    asked.clear();
    const TCompileObject trigger{0, "S", "T", "TRIGGER", {}, {}};
    TAryCompileObj triggerList{trigger};
    GetDependencyList(Reader({{"S.T TRIGGER", {{"S", "A", "PACKAGE"}}}}, &asked), trigger, triggerList, true);
    EXPECT_EQ(Units(triggerList), (QStringList{"0 S.T TRIGGER", "1 S.A PACKAGE"}));
}

// ---------------------------------------------------------------------------
// The runner's debug run

const QString kEnable = QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;");
const QString kDisable = QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;");
const QString kInitialize = QString::fromLatin1(kSqlInitialize);
const QString kTimeout = QStringLiteral("BEGIN DBMS_DEBUG.DEFAULT_TIMEOUT := 600; END;");
const QString kDebugOn = QStringLiteral("BEGIN DBMS_DEBUG.DEBUG_ON; END;");
const QString kPLScope = QStringLiteral("SELECT VALUE FROM V$PARAMETER WHERE NAME = 'plscope_settings'");
const QString kDebugBlock = QStringLiteral("BEGIN\n  SAVEPOINT QZ_DEBUG_RUN;\n  P\n  (\n    :0\n  );\n") +
                            DebugHandlerLines(QStringLiteral("QZ_DEBUG_RUN")).join(QLatin1Char('\n')) +
                            QStringLiteral("\nEND;");

const QString kTransactionId = QString::fromLatin1(kSqlTransactionId);

class DebugRunTest : public ExecProcTest {
protected:
    void SetUp() override {
        ExecProcTest::SetUp();
        mainSession = server->sessions().front().id;
        m_options = G_Option;
        G_Option.DebugDialog = false;
        G_Option.DebugCompile = false;
        answerArgs(procArgsSql("P"), {{1, "A", "NUMBER", "IN", 0, {}, {}, {}, "", "", "", "3"}});
        // the runner's own blocks leave the driver's transaction flag set; the server knows better
        server->on(kTransactionId).returns({{"ID", FieldType::Varchar2}}, {{nullptr}});
    }
    void TearDown() override {
        G_Option.DebugDialog = m_options.DebugDialog;
        G_Option.DebugCompile = m_options.DebugCompile;
        ExecProcTest::TearDown();
    }

    // The main session's part of a start, and the output's statements.
    void answerStart() {
        server->on(kEnable);
        server->on(kInitialize).setsOut("RET", Value("S1"));
        server->on(kTimeout);
        server->on(kDebugOn);
        server->on(kSqlGetLine).setsOut("STATUS", Value(1));
        server->on(kDisable);
    }
    // The debugger window on the background session, up to where it waits for the user.
    void answerDebugger() {
        server->on(QStringLiteral("BEGIN DBMS_DEBUG.DEFAULT_TIMEOUT := 10; END;"));
        server->on(QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('S1'); END;"));
        server->on(sql::Synchronize()).setsOut("RET", 31);
        server->on(sql::DetachSession());
    }
    // The debugger's abort: the breakpoint listing and the CONTINUEs.
    void answerAbort() {
        server->on(sql::ShowBreakpoints()).setsOut("LISTING", Value());
        server->on(sql::Continue()).setsOut("RET", 0);
    }
    void answerPLScope() {
        server->on(kPLScope).returns({{"VALUE", FieldType::Varchar2}}, {{"IDENTIFIERS:NONE"}});
        server->on(QStringLiteral("ALTER SESSION SET PLSCOPE_SETTINGS = 'IDENTIFIERS:ALL'"));
        server->on(QStringLiteral("ALTER SESSION SET PLSCOPE_SETTINGS = 'IDENTIFIERS:NONE'"));
    }
    QStringList ranMain() const { return server->statements(mainSession); }
    void answerOpenTransaction() {
        server->on(kTransactionId).returns({{"ID", FieldType::Varchar2}}, {{"3.17.1204"}});
    }
    // Clicks DEBUG and waits for the end of the run.
    void debugAndWait() {
        QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
        QApplication::processEvents();
    }

    // Clicks DEBUG; the debugger window once it holds the program, whose call
    // the block's rule holds.
    QPointer<TfrmDebug> debugUntilHeld(qzo::test::Rule& block) {
        QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
        EXPECT_TRUE(block.waitHeld());
        QPointer<TfrmDebug> debugger = runner->DebugRun().Debugger();
        EXPECT_TRUE(debugger);
        EXPECT_TRUE(
            WaitUntil([this] { return server->lastStatement(QStringLiteral("SYNCHRONIZE")).has_value(); }));
        return debugger;
    }

    // A run with DebugCompile on whose block ends at once.
    void debugRecompiled() {
        G_Option.DebugCompile = true;
        openRunner("P", otProcedure);
        answerStart();
        answerDebugger();
        server->on(QStringLiteral("ALTER PROCEDURE SCOTT.P COMPILE"));
        server->on(QStringLiteral("ALTER PROCEDURE SCOTT.P COMPILE DEBUG"));
        server->on(kDebugBlock);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        debugAndWait();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
    }

    int mainSession = 0;
    TqzOption m_options;
};

TEST_F(DebugRunTest, Start_NoInTheQuestionRunsNothing) {
    G_Option.DebugDialog = true;
    openRunner("P", otProcedure);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    CheckQuestion shown;
    responder.answerDialog(answerChecks(mb::IDNO, {true, true}, &shown));
    QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
    EXPECT_TRUE(server->statements().isEmpty());
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("デバッグ実行を行いますか？")));
    EXPECT_EQ(shown.captions,
              (QStringList{"再コンパイルを行いデバッグ情報を生成する", "サブプログラムを一括コンパイル"}));
    EXPECT_EQ(shown.states, (QList<bool>{false, false}));
}

TEST_F(DebugRunTest, Start_DebugCompileAloneRecompilesTheProgramUnderPLScopeThenStarts) {
    answerPLScope();
    debugRecompiled();
    EXPECT_EQ(ranMain(),
              (QStringList{kTransactionId, kPLScope, "ALTER SESSION SET PLSCOPE_SETTINGS = 'IDENTIFIERS:ALL'",
                           "ALTER PROCEDURE SCOTT.P COMPILE", "ALTER PROCEDURE SCOTT.P COMPILE DEBUG",
                           kPLScope, "ALTER SESSION SET PLSCOPE_SETTINGS = 'IDENTIFIERS:NONE'", kEnable,
                           kInitialize, kTimeout, kDebugOn, kDebugBlock, kSqlGetLine, kDisable}));
    EXPECT_EQ(server->lastStatement(QStringLiteral("DBMS_DEBUG.DEBUG_OFF;\n  EXCEPTION"))->bind("0"),
              Value::number("3"));
    EXPECT_EQ(runner->ExecStatus, TExecStatus::esEndComplite);
}

// The debug compile is DDL, which commits the main session's open changes:
// the user is asked first, and No compiles and runs nothing.
TEST_F(DebugRunTest, Start_RecompileWithOpenChangesAsksBeforeCommittingThem) {
    const QString change = QStringLiteral("UPDATE EMP SET SAL = SAL + 1");
    const QString compile = QStringLiteral("ALTER PROCEDURE SCOTT.P COMPILE");
    for (const int answer : {mb::IDNO, mb::IDYES}) {
        SCOPED_TRACE(answer);
        G_Option.DebugCompile = true;
        openRunner("P", otProcedure);
        answerStart();
        answerDebugger();
        answerPLScope();
        answerOpenTransaction();
        server->on(change).affects(1);
        server->on(compile);
        server->on(compile + QStringLiteral(" DEBUG"));
        server->on(kDebugBlock);
        cw->ExecuteSQL(change);
        ASSERT_TRUE(cw->dbsMain()->InTransaction());
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(answer);
        if (answer == mb::IDYES)
            responder.answer(mb::IDOK);  // the run's end
        QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
        QApplication::processEvents();
        ASSERT_GE(responder.messages().size(), 1);
        EXPECT_EQ(
            responder.messages().first().text,
            QStringLiteral("COMMIT/ROLLBACKされていない変更があります。デバッグ用の再コンパイルでその変更も"
                           "確定されます。続行しますか？"));
        EXPECT_EQ(responder.messages().first().defaultButton(), unsigned(mb::DEFBUTTON2));
        if (answer == mb::IDNO) {
            EXPECT_EQ(ranMain(), QStringList{kTransactionId});
            EXPECT_TRUE(cw->dbsMain()->InTransaction());
        } else {
            EXPECT_TRUE(ranMain().contains(compile));
            EXPECT_TRUE(ranMain().contains(kDebugBlock));
        }
        delete runner->parentWidget();
    }
}

TEST_F(DebugRunTest, Start_NameThatNeedsQuotesIsCompiledAndCalledByItsOwnName) {
    G_Option.DebugCompile = true;
    answerArgs(procArgsSql("my proc"), {});
    openRunner("my proc", otProcedure);
    answerStart();
    answerDebugger();
    answerPLScope();
    const QString compile = QStringLiteral("ALTER PROCEDURE SCOTT.\"my proc\" COMPILE");
    server->on(compile);
    server->on(compile + QStringLiteral(" DEBUG"));
    const QString block = QStringLiteral("BEGIN\n  SAVEPOINT QZ_DEBUG_RUN;\n  \"my proc\";\n") +
                          DebugHandlerLines(QStringLiteral("QZ_DEBUG_RUN")).join(QLatin1Char('\n')) +
                          QStringLiteral("\nEND;");
    server->on(block);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    debugAndWait();
    EXPECT_TRUE(ranMain().contains(compile + QStringLiteral(" DEBUG")));
    EXPECT_TRUE(ranMain().contains(block));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
}

TEST_F(DebugRunTest, Start_CompileAllWalksTheDependenciesAndCompilesTheDeepestFirst) {
    G_Option.DebugDialog = true;
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    answerPLScope();
    const QString deps = QString::fromLatin1(kSqlDependencies);
    const std::vector<qzo::db::ColumnInfo> depColumns{{"REFERENCED_OWNER", FieldType::Varchar2},
                                                      {"REFERENCED_NAME", FieldType::Varchar2},
                                                      {"REFERENCED_TYPE", FieldType::Varchar2}};
    auto unit = [](const char* name, const char* type) {
        return [name, type](const qzo::test::Call& call) {
            QString n, t;
            for (const auto& b : call.binds) {
                if (b.name == QLatin1String("P_NAME"))
                    n = b.values.at(0).toString();
                if (b.name == QLatin1String("P_TYPE"))
                    t = b.values.at(0).toString();
            }
            return n == QLatin1String(name) && t == QLatin1String(type);
        };
    };
    server->on(deps).returns(depColumns);  // what the others give: nothing
    server->on(deps).when(unit("P", "PROCEDURE")).returns(depColumns, {{"SCOTT", "A", "PACKAGE"}});
    server->on(deps)
        .when(unit("A", "PACKAGE BODY"))
        .returns(depColumns, {{"SCOTT", "A", "PACKAGE"}, {"SCOTT", "B", "PACKAGE"}});
    server->on(deps)
        .when(unit("B", "PACKAGE BODY"))
        .returns(depColumns, {{"SCOTT", "B", "PACKAGE"}, {"SCOTT", "A", "PACKAGE"}});
    server->onRegex(QStringLiteral("^ALTER (PACKAGE|PROCEDURE) "));
    server->on(kDebugBlock);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    CheckQuestion shown;
    responder.answerDialog(answerChecks(mb::IDYES, {false, true}, &shown));
    responder.answer(mb::IDOK);
    debugAndWait();
    QStringList compiles;
    for (const QString& s : ranMain())
        if (s.startsWith(QLatin1String("ALTER P")))
            compiles << s;
    EXPECT_EQ(compiles, (QStringList{
                            "ALTER PACKAGE SCOTT.B COMPILE PACKAGE",
                            "ALTER PACKAGE SCOTT.B COMPILE DEBUG",
                            "ALTER PACKAGE SCOTT.A COMPILE BODY",
                            "ALTER PACKAGE SCOTT.A COMPILE DEBUG BODY",
                            "ALTER PACKAGE SCOTT.A COMPILE PACKAGE",
                            "ALTER PACKAGE SCOTT.A COMPILE DEBUG",
                            "ALTER PACKAGE SCOTT.B COMPILE BODY",
                            "ALTER PACKAGE SCOTT.B COMPILE DEBUG BODY",
                            "ALTER PACKAGE SCOTT.A COMPILE BODY",
                            "ALTER PACKAGE SCOTT.A COMPILE DEBUG BODY",
                            "ALTER PROCEDURE SCOTT.P COMPILE",
                            "ALTER PROCEDURE SCOTT.P COMPILE DEBUG",
                        }));
    EXPECT_EQ(ranMain().count(deps), 5);
    EXPECT_EQ(ranMain().last(), kDisable);
}

TEST_F(DebugRunTest, Start_FailedCompileRestoresPLScopeAndStartsNothing) {
    G_Option.DebugCompile = true;
    openRunner("P", otProcedure);
    answerPLScope();
    server->on(QStringLiteral("ALTER PROCEDURE SCOTT.P COMPILE"))
        .fails(24344, QStringLiteral("ORA-24344: success with compilation error"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
    EXPECT_EQ(ranMain(),
              (QStringList{kTransactionId, kPLScope, "ALTER SESSION SET PLSCOPE_SETTINGS = 'IDENTIFIERS:ALL'",
                           "ALTER PROCEDURE SCOTT.P COMPILE", kPLScope,
                           "ALTER SESSION SET PLSCOPE_SETTINGS = 'IDENTIFIERS:NONE'"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("ORA-24344")));
    EXPECT_FALSE(runner->DebugRun().Running());
}

TEST_F(DebugRunTest, Start_InitializeFailingSaysWhyAndRunsNothingMore) {
    const QString missing = QStringLiteral(
        "ORA-06550: line 2, column 11:\nPLS-00201: identifier 'DBMS_DEBUG.INITIALIZE' must be declared\n"
        "ORA-06550: line 2, column 3:\nPL/SQL: Statement ignored");
    const QString refused = QStringLiteral("ORA-01031: insufficient privileges");
    const QString invalid =
        QStringLiteral("ORA-04067: not executed, package body \"SYS.DBMS_DEBUG\" does not exist");
    struct Case {
        int code;
        QString error;
        QString shown;
    };
    const Case cases[] = {
        {6550, missing, QStringLiteral("デバッグ実行に必要なパッケージが見つかりません。")},
        {4067, invalid, QStringLiteral("デバッグ実行に必要なパッケージが見つかりません。")},
        {1031, refused, QStringLiteral("デバッグ実行を開始できませんでした。\r\n") + refused},
    };
    openRunner("P", otProcedure);
    server->on(kEnable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        server->on(kInitialize).fails(c.code, c.error);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
        EXPECT_EQ(ranMain(), (QStringList{kEnable, kInitialize}));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text, c.shown);
        EXPECT_EQ(responder.messages().first().icon(), unsigned(mb::ICONERROR));
        EXPECT_FALSE(runner->DebugRun().Running());
        EXPECT_TRUE(host->main.isEnabled());
        EXPECT_TRUE(cw->dbsMain()->Connected());
    }
}

TEST_F(DebugRunTest, Start_InitializeOnALostSessionLeavesTheTellingToTheConnectionWindow) {
    openRunner("P", otProcedure);
    server->on(kEnable);
    server->on(kInitialize).fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
    QApplication::processEvents();  // the connection window tells the loss after the failed call
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.startsWith(
        QStringLiteral("データベースとの接続が切断されました。")));
    EXPECT_TRUE(cw->dbsMain()->Lost());
}

TEST(DebugStartFailure, MissingPackageIsToldApartFromOtherRefusals) {
    EXPECT_TRUE(DebugPackageMissing(QStringLiteral("PLS-00201: identifier 'DBMS_DEBUG' must be declared")));
    EXPECT_TRUE(
        DebugPackageMissing(QStringLiteral("ORA-06508: PL/SQL: could not find program unit being called")));
    // an identifier of the caller's own that cannot be resolved is no missing package
    EXPECT_FALSE(DebugPackageMissing(QStringLiteral("PLS-00201: identifier 'X' must be declared")));
    EXPECT_FALSE(DebugPackageMissing(QStringLiteral("ORA-01031: insufficient privileges")));
}

class DebugRunBefore12Test : public DebugRunTest {
protected:
    QString version() const override { return QStringLiteral("11.2.0.4.0"); }
};

TEST_F(DebugRunBefore12Test, Start_CompilesWithoutPLScope) {
    const QString args =
        kArgColumns + QStringLiteral("WHERE OWNER = :OWNER AND (PACKAGE_NAME IS NULL OR PACKAGE_NAME "
                                     "= OBJECT_NAME) AND OBJECT_NAME = :NAME AND SEQUENCE > 0 ORDER "
                                     "BY SEQUENCE");
    answerArgs(args, {{1, "A", "NUMBER", "IN", 0, {}, {}, {}, "", "", "", "3"}});
    debugRecompiled();
    EXPECT_EQ(ranMain().mid(0, 4), (QStringList{kTransactionId, "ALTER PROCEDURE SCOTT.P COMPILE",
                                                "ALTER PROCEDURE SCOTT.P COMPILE DEBUG", kEnable}));
    EXPECT_FALSE(ranMain().join('\n').contains(QStringLiteral("PLSCOPE")));
}

TEST_F(DebugRunTest, Worker_TableFunctionIsOpenedThenDebugModeSwitchedOffAndItsRowsListed) {
    answerArgs(procArgsSql("F"), {{0, "", "TABLE", "OUT", 0, {}, {}, {}, "SCOTT", "NUM_TAB"},
                                  {1, "X", "NUMBER", "IN", 0, {}, {}, {}, "", "", "", "5"}});
    openRunner("F", otFunction);
    answerStart();
    answerDebugger();
    const QString query = QStringLiteral("SELECT * \n  FROM TABLE(F(:1))");
    server->on(query).returns({{"ID", FieldType::Number}}, {{1}, {2}});
    server->on(QString::fromLatin1(kSqlDebugOff));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    debugAndWait();
    const QStringList main = ranMain();
    EXPECT_EQ(main.mid(main.indexOf(kDebugOn)),
              (QStringList{kDebugOn, query, QString::fromLatin1(kSqlDebugOff), kSqlGetLine, kDisable}));
    EXPECT_EQ(server->lastStatement(QStringLiteral("FROM TABLE"))->bind("1"), Value::number("5"));
    EXPECT_EQ(
        runner->txtOutput->Text(),
        QStringLiteral("【 実行後パラメータ値 】\nRESULT :\nID\n1\n2\n\nX : 5\n\n【 DBMS_OUTPUT 値 】"));
}

// The cursor a debugged function returns comes back from the worker's call
// and is read on the main session once the run has ended.
TEST_F(DebugRunTest, Worker_RefCursorResultIsBoundAsACursorAndItsRowsListed) {
    answerArgs(procArgsSql("F"), {{0, "", "REF CURSOR", "OUT"}});
    openRunner("F", otFunction);
    answerStart();
    answerDebugger();
    server->onFragment(":0 := F;").opensCursor("0", {{"ID", FieldType::Number}}, {{1}, {2}});
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    debugAndWait();
    const auto call = server->lastStatement(QStringLiteral(":0 := F;"));
    ASSERT_TRUE(call);
    ASSERT_FALSE(call->binds.empty());
    EXPECT_EQ(call->binds.front().name, QStringLiteral("0"));
    EXPECT_EQ(call->binds.front().type, FieldType::Cursor);
    EXPECT_EQ(call->binds.front().direction, qzo::db::ParamDirection::Out);
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nRESULT :\nID\n1\n2\n\n\n【 DBMS_OUTPUT 値 】"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
}

// ---------------------------------------------------------------------------
// The held worker

TEST_F(DebugRunTest, Worker_HeldCallKeepsTheMainWindowAndKeepAliveOffUntilItEnds) {
    G_Option.KeepAliveEnabled = true;
    openRunner("P", otProcedure);
    cw->SetOptionKeepAlive();
    ASSERT_TRUE(cw->tmrConnect->isActive());
    answerStart();
    answerDebugger();
    qzo::test::Rule& block = server->on(kDebugBlock).hold();
    server->on(kSqlGetLine)
        .setsOut("LINE", Value("inside"))
        .setsOut("STATUS", Value(0))
        .then()
        .setsOut("STATUS", Value(1));
    qzo::test::ScriptedResponder responder;
    QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
    ASSERT_TRUE(block.waitHeld());
    EXPECT_EQ(runner->ExecStatus, TExecStatus::esRunning);
    EXPECT_FALSE(host->main.isEnabled());
    EXPECT_FALSE(cw->tmrConnect->isActive());
    EXPECT_EQ(host->status, QStringLiteral("ストアドプログラム実行中..."));
    QPointer<TfrmDebug> debugger = runner->DebugRun().Debugger();
    ASSERT_TRUE(debugger);
    EXPECT_TRUE(debugger->isVisible());
    // The debugger attaches on its own session while the worker waits.
    ASSERT_TRUE(
        WaitUntil([this] { return server->lastStatement(QStringLiteral("SYNCHRONIZE")).has_value(); }));
    EXPECT_NE(server->lastStatement(QStringLiteral("SYNCHRONIZE"))->session, mainSession);

    responder.answer(mb::IDOK);
    block.release();
    ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
    ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
    EXPECT_EQ(runner->ExecStatus, TExecStatus::esEndComplite);
    EXPECT_TRUE(host->main.isEnabled());
    EXPECT_TRUE(cw->tmrConnect->isActive());
    EXPECT_TRUE(server->lastStatement(QStringLiteral("DETACH_SESSION")).has_value());
    EXPECT_EQ(runner->txtOutput->Text(),
              QStringLiteral("【 実行後パラメータ値 】\nA : 3\n\n【 DBMS_OUTPUT 値 】\ninside"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
    EXPECT_TRUE(cw->dbsMain()->Connected());
}

TEST_F(DebugRunTest, Worker_ErrorCaughtInTheBlockIsShownFirstAndListedInTheOutput) {
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    server->on(kDebugBlock)
        .setsOut("QZ_DEBUG_ERROR",
                 Value("ORA-01476: divisor is equal to zero\nORA-06512: at \"SCOTT.P\", line 3"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    debugAndWait();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("デバッグ実行時にエラーが発生しました。\r\nデバッグ実行画面を終了します。\r\n"
                             "ORA-01476: divisor is equal to zero\r\nORA-06512: at \"SCOTT.P\", line 3"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("プログラムを実行しました。"));
    EXPECT_EQ(runner->L_DebugErrors,
              (QStringList{"ORA-01476: divisor is equal to zero", "ORA-06512: at \"SCOTT.P\", line 3"}));
    EXPECT_TRUE(runner->txtOutput->Text().endsWith(
        QStringLiteral("【 DBMS_OUTPUT 値 】\n\n【 デバッグ実行エラー 】\nORA-01476: divisor is equal to "
                       "zero\nORA-06512: at \"SCOTT.P\", line 3")));
}

TEST_F(DebugRunTest, Worker_ErrorAfterTheUsersAbortIsNeitherShownNorListed) {
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    qzo::test::Rule& block = server->on(kDebugBlock)
                                 .hold()
                                 .setsOut("QZ_DEBUG_ERROR", Value("ORA-06543: PL/SQL: execution aborted"));
    qzo::test::ScriptedResponder responder;
    QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
    ASSERT_TRUE(block.waitHeld());
    static_cast<IDebugRunOwner*>(runner)->DebugAborted();  // what the debugger's abort does
    responder.answer(mb::IDOK);
    block.release();
    ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("デバッグを終了しました。"));
    EXPECT_TRUE(runner->L_DebugErrors.isEmpty());
}

// The user's abort in the debugger stops the program: its end is no error (the
// session stays, DBMS_OUTPUT goes off and its lines are listed), but it is not
// told as a program that ran to its end. The next run, not aborted, is.
TEST_F(DebugRunTest, Worker_UsersAbortIsToldAsTheEndOfDebuggingNotAsACompletedRun) {
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    answerAbort();
    qzo::test::Rule& block = server->on(kDebugBlock)
                                 .hold()
                                 .setsOut("QZ_DEBUG_ERROR", Value("ORA-06543: PL/SQL: execution aborted"))
                                 .then();  // the next run ends by itself
    qzo::test::ScriptedResponder responder;
    QPointer<TfrmDebug> debugger = debugUntilHeld(block);
    ASSERT_TRUE(debugger);
    responder.answer(mb::IDYES).answer(mb::IDOK);
    debugger->findChild<QAction*>(QStringLiteral("actAbort"))->trigger();
    block.release();
    ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
    ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("デバッグを終了しますか？"));
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("デバッグを終了しました。"));
    EXPECT_EQ(responder.messages().at(1).icon(), unsigned(mb::ICONINFORMATION));
    EXPECT_EQ(runner->ExecStatus, TExecStatus::esEndComplite);
    EXPECT_TRUE(ranMain().contains(kDisable));
    EXPECT_TRUE(cw->dbsMain()->Connected());
    EXPECT_TRUE(host->main.isEnabled());

    responder.answer(mb::IDOK);
    debugAndWait();
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages().at(2).text, QStringLiteral("プログラムを実行しました。"));
}

TEST_F(DebugRunTest, Worker_AbortErrorSaysDebugEndedAndTheMainSessionIsRenewedAfterTheQuestion) {
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    server->on(kDebugBlock).fails(6543, QStringLiteral("ORA-06543: PL/SQL: execution aborted"));
    answerOpenTransaction();
    server->on(QStringLiteral("COMMIT"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDYES).answer(mb::IDOK);
    debugAndWait();
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("デバッグを終了しました。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
    EXPECT_TRUE(responder.messages().at(1).text.contains(QStringLiteral("COMMITしますか？")));
    EXPECT_EQ(responder.messages().at(1).icon(), unsigned(mb::ICONQUESTION));
    EXPECT_EQ(responder.messages().at(2).text,
              QStringLiteral("デバッグ実行がエラーで終了したため、データベースとの接続を切断しました。\r\n"
                             "同じ接続情報で接続し直します。"));
    EXPECT_EQ(runner->ExecStatus, TExecStatus::esEndError);
    // The old session ends after the question; the connection window logs on
    // again and sets the new one up, which the output then reads.
    EXPECT_EQ(ranMain().mid(ranMain().indexOf(kDebugBlock)),
              (QStringList{kDebugBlock, kTransactionId, "COMMIT"}));
    bool loggedOff = false;
    for (const LogEntry& e : server->log())
        loggedOff |= e.kind == LogEntry::Kind::Disconnect && e.session == mainSession;
    EXPECT_TRUE(loggedOff);
    const std::vector<qzo::test::SessionInfo> sessions = server->sessions();
    ASSERT_FALSE(sessions.empty());
    const int renewed = sessions.back().id;
    ASSERT_NE(renewed, mainSession);
    EXPECT_EQ(server->statements(renewed), (QStringList{qzo::connection::kSqlSessionId, kSqlGetLine}));
    EXPECT_TRUE(cw->dbsMain()->Connected());
    EXPECT_EQ(host->status, QStringLiteral("データベースに再接続しました。"));
    EXPECT_TRUE(host->main.isEnabled());
    EXPECT_TRUE(runner->txtOutput->Text().endsWith(QStringLiteral("【 DBMS_OUTPUT 値 】")));
}

// A message box of the debugger runs an event loop of its own: the program
// that ends meanwhile (the target's error, its timeout) closes the debugger
// from there. The window waits for its own call to return before it goes, so
// that the call does not go on in a window already deleted. A Yes to the abort
// question then finds no program to abort: nothing is sent for it, since each
// call would wait for the program until the server's timeout.
class DebugRunQuestionTest : public DebugRunTest {
protected:
    void programEndsUnderTheAbortQuestion(int answer) {
        openRunner("P", otProcedure);
        answerStart();
        answerDebugger();
        answerAbort();
        qzo::test::Rule& block = server->on(kDebugBlock).hold();
        qzo::test::ScriptedResponder start;
        QPointer<TfrmDebug> debugger = debugUntilHeld(block);
        ASSERT_TRUE(debugger);

        // Answers the abort question as a real box would: the program ends, and
        // its end is handled, while the question is up.
        struct Responder : qzo::platform::DialogResponder {
            QStringList texts;
            std::function<void()> whileAsked;
            int answer = mb::IDNO;
            qzo::platform::DialogResponder* previous = qzo::platform::dialogResponder();
            Responder() { qzo::platform::setDialogResponder(this); }
            ~Responder() override { qzo::platform::setDialogResponder(previous); }
            int answerMessage(qzo::platform::MessageRequest& request) override {
                texts << request.text;
                if (texts.size() > 1)
                    return mb::IDOK;
                whileAsked();
                return answer;
            }
            int answerDialog(QDialog*) override { return QDialog::Rejected; }
        } responder;
        responder.answer = answer;
        bool aliveAfterTheEnd = false;
        responder.whileAsked = [&] {
            block.release();
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (!runner->DebugRun().Running())
                    loop.quit();
            });
            poll.start(10);
            loop.exec();
            QTimer::singleShot(50, &loop, &QEventLoop::quit);  // deferred deletions included
            loop.exec();
            aliveAfterTheEnd = !debugger.isNull();
        };
        debugger->findChild<QAction*>(QStringLiteral("actAbort"))->trigger();
        EXPECT_TRUE(aliveAfterTheEnd);
        ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
        EXPECT_EQ(responder.texts, (QStringList{"デバッグを終了しますか？", "プログラムを実行しました。"}));
        EXPECT_FALSE(server->lastStatement(QStringLiteral("SHOW_BREAKPOINTS")).has_value());
        EXPECT_FALSE(server->lastStatement(QStringLiteral("DBMS_DEBUG.CONTINUE")).has_value());
        EXPECT_TRUE(server->lastStatement(QStringLiteral("DETACH_SESSION")).has_value());
        EXPECT_EQ(runner->ExecStatus, TExecStatus::esEndComplite);
        EXPECT_TRUE(host->main.isEnabled());
    }
};

TEST_F(DebugRunQuestionTest, Worker_ProgramEndingUnderTheAbortQuestionClosesTheDebuggerAfterIt) {
    programEndsUnderTheAbortQuestion(mb::IDNO);
}

TEST_F(DebugRunQuestionTest, Worker_ProgramEndingUnderTheAbortQuestionAnsweredYesSendsNoAbort) {
    programEndsUnderTheAbortQuestion(mb::IDYES);
}

// The user's Esc while the debugger synchronises with the program stops the
// attach, and the run ends through a break of the program's call: the main
// session, with the user's uncommitted work in it, stays; only its debug mode
// is switched off. Whether the block's handler catches the break (as a real
// server's WHEN OTHERS does) or the call fails with it, the run has not
// completed.
class DebugRunCancelTest : public DebugRunTest {
protected:
    void escWhileSynchronising(bool caughtInTheBlock) {
        openRunner("P", otProcedure);
        answerStart();
        server->on(QStringLiteral("BEGIN DBMS_DEBUG.DEFAULT_TIMEOUT := 10; END;"));
        server->on(QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('S1'); END;"));
        qzo::test::Rule& sync = server->on(sql::Synchronize()).hold();
        server->on(sql::DetachSession());
        qzo::test::Rule& block = server->on(kDebugBlock).hold();
        if (caughtInTheBlock)
            block.ignoresCancel().setsOut("QZ_DEBUG_ERROR", Value(kCancelText));
        answerCancelledEnd();
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        QPointer<TfrmDebug> debugger = startHeld(block);
        ASSERT_TRUE(debugger);
        {
            qzo::test::EscWhenHeld esc(debugger, sync);
            ASSERT_TRUE(WaitUntil([&sync] { return sync.calls() > 0 && sync.heldCount() == 0; }));
            esc.Stopped();
        }
        if (caughtInTheBlock) {
            // the break reaches the held program, whose handler answers
            ASSERT_TRUE(WaitUntil([this] { return logged(LogEntry::Kind::Cancel); }));
            block.release();
        }
        ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
        ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
        EXPECT_TRUE(responder.messages().isEmpty());
        expectEndedKeepingTheMainSession();
        EXPECT_TRUE(server->lastStatement(QStringLiteral("DETACH_SESSION")).has_value());
        EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
    }
    // The main session's end of a cancelled run, which holds open changes.
    void answerCancelledEnd() {
        server->on(QString::fromLatin1(kSqlDebugOff));
        answerOpenTransaction();
    }
    // Clicks DEBUG; the debugger window, once the worker's call is held.
    QPointer<TfrmDebug> startHeld(qzo::test::Rule& block) {
        QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
        EXPECT_TRUE(block.waitHeld());
        return runner->DebugRun().Debugger();
    }
    // The run ended through the cancel of its call: the main session stays,
    // neither committed nor rolled back, with its debug mode off.
    void expectEndedKeepingTheMainSession() {
        EXPECT_EQ(runner->ExecStatus, TExecStatus::esEndError);
        EXPECT_EQ(ranMain().mid(ranMain().indexOf(kDebugBlock)),
                  (QStringList{kDebugBlock, QString::fromLatin1(kSqlDebugOff), kSqlGetLine}));
        EXPECT_FALSE(logged(LogEntry::Kind::Rollback));
        EXPECT_FALSE(logged(LogEntry::Kind::Commit));
        EXPECT_FALSE(logged(LogEntry::Kind::Disconnect));
        EXPECT_TRUE(cw->dbsMain()->Connected());
        EXPECT_TRUE(host->main.isEnabled());
    }
    // Whether the main session saw a call of the kind.
    bool logged(LogEntry::Kind kind) const {
        for (const LogEntry& e : server->log())
            if (e.kind == kind && e.session == mainSession)
                return true;
        return false;
    }
    const QString kCancelText = QStringLiteral("ORA-01013: user requested cancel of current operation");
};

TEST_F(DebugRunCancelTest, Worker_EscWhileTheDebuggerSynchronisesEndsTheFailedCallAndKeepsTheMainSession) {
    escWhileSynchronising(false);
    EXPECT_TRUE(runner->txtOutput->Text().endsWith(QStringLiteral("【 DBMS_OUTPUT 値 】")));
}

TEST_F(DebugRunCancelTest, Worker_EscWhileTheDebuggerSynchronisesEndsTheCaughtCallAndKeepsTheMainSession) {
    escWhileSynchronising(true);
    EXPECT_TRUE(
        runner->txtOutput->Text().endsWith(QStringLiteral("【 デバッグ実行エラー 】\n") + kCancelText));
}

// The debugger's own session lost while it holds the program: no action of the
// window reaches the program any more, its abort neither, and the program would
// wait for it until the server's timeout with the main window off. The run ends
// through a cancel of the program's call, the main session stays, and the
// window that goes does not try to detach a session that is gone.
TEST_F(DebugRunCancelTest, Worker_DebuggerSessionLostEndsTheRunAndKeepsTheMainSession) {
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    server->on(sql::Continue())
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::Rule& block = server->on(kDebugBlock).hold();
    answerCancelledEnd();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    QPointer<TfrmDebug> debugger = startHeld(block);
    ASSERT_TRUE(debugger);
    ASSERT_TRUE(
        WaitUntil([this] { return server->lastStatement(QStringLiteral("SYNCHRONIZE")).has_value(); }));
    QTest::qWait(20);
    responder.answer(mb::IDOK);
    debugger->findChild<QAction*>(QStringLiteral("actNextLine"))->trigger();
    ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
    ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("ORA-03113")));
    EXPECT_TRUE(logged(LogEntry::Kind::Cancel));
    expectEndedKeepingTheMainSession();
    EXPECT_FALSE(server->lastStatement(QStringLiteral("DETACH_SESSION")).has_value());
}

// The program's session ended under the debugger (killed from another window,
// or by the server) while a step waits for the program to stop: no answer
// comes before the server's timeout of ten minutes. The end of the program's
// call breaks the step off at once; the run ends as a failed one, and the
// broken step adds no message of its own.
TEST_F(DebugRunCancelTest, Worker_ProgramsSessionKilledDuringAStepBreaksTheStepOffAtOnce) {
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    qzo::test::Rule& step = server->on(sql::Continue()).hold();
    qzo::test::Rule& block =
        server->on(kDebugBlock).hold().fails(28, QStringLiteral("ORA-00028: your session has been killed"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    QPointer<TfrmDebug> debugger = debugUntilHeld(block);
    ASSERT_TRUE(debugger);
    responder.answer(mb::IDNO);
    QElapsedTimer sinceKilled;
    QTimer kill;
    kill.setSingleShot(true);
    QObject::connect(&kill, &QTimer::timeout, [&] {
        if (!step.waitHeld())
            return;
        sinceKilled.start();
        block.release();
    });
    // what a server that never answers ends with, long after
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [&step] { step.release(); });
    kill.start(0);
    timeout.start(4000);
    debugger->findChild<QAction*>(QStringLiteral("actNextLine"))->trigger();
    ASSERT_TRUE(sinceKilled.isValid());
    EXPECT_LT(sinceKilled.elapsed(), 2000);
    ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
    ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
    EXPECT_TRUE(host->main.isEnabled());
    EXPECT_EQ(runner->ExecStatus, TExecStatus::esEndError);
    // the loss is told once, by the connection window, with the server's word
    ASSERT_TRUE(WaitUntil([&responder] { return responder.messages().size() > 0; }));
    QTest::qWait(150);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.startsWith(
        QStringLiteral("データベースとの接続が切断されました。")));
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("ORA-00028")));
    EXPECT_TRUE(server->lastStatement(QStringLiteral("DETACH_SESSION")).has_value());
}

// The program ends while the debugger's keep-alive query waits on its session:
// the run's end comes inside that wait, where a close request is taken for
// the user's close box and dropped. The debugger still goes once the wait is
// over, and does not stay behind the run with nobody to close it.
TEST_F(DebugRunCancelTest, Worker_ProgramEndingDuringTheDebuggersKeepAliveClosesItAfterTheWait) {
    G_Option.KeepAliveEnabled = true;
    G_Option.KeepAliveInterval = 1;
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    qzo::test::Rule& keepAlive = server->on(sql::KeepAlive()).hold();
    qzo::test::Rule& block = server->on(kDebugBlock).hold();
    qzo::test::ScriptedResponder responder;
    QPointer<TfrmDebug> debugger = debugUntilHeld(block);
    ASSERT_TRUE(debugger);
    responder.answer(mb::IDOK);
    // Inside the keep-alive's wait: the program ends, and once the run has
    // ended the keep-alive answers.
    bool endedInTheWait = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (keepAlive.heldCount() == 0)
            return;
        if (block.heldCount() > 0)
            block.release();
        else if (!runner->DebugRun().Running()) {
            endedInTheWait = true;
            keepAlive.release();
        }
    });
    poll.start(10);
    ASSERT_TRUE(WaitUntil([&endedInTheWait] { return endedInTheWait; }, 5000));
    poll.stop();
    keepAlive.release(1000);  // the ticks still to come, of either session
    ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
    EXPECT_TRUE(server->lastStatement(QStringLiteral("DETACH_SESSION")).has_value());
}

// Esc while a step waits for the program ends the step within a second and
// nothing else: the program stays held by the debugger, which stays attached
// and usable, and its abort still ends the run.
TEST_F(DebugRunCancelTest, Esc_DuringAStepEndsTheStepAndLeavesTheDebuggerHoldingTheProgram) {
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    server->on(sql::ShowBreakpoints()).setsOut("LISTING", Value());
    qzo::test::Rule& step = server->on(sql::Continue()).hold().then();
    qzo::test::Rule& block = server->on(kDebugBlock).hold();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    QPointer<TfrmDebug> debugger = debugUntilHeld(block);
    ASSERT_TRUE(debugger);
    {
        qzo::test::EscWhenHeld esc(debugger, step);
        debugger->findChild<QAction*>(QStringLiteral("actNextLine"))->trigger();
        esc.Stopped();
    }
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
    ASSERT_TRUE(debugger);
    EXPECT_TRUE(runner->DebugRun().Running());
    EXPECT_EQ(block.heldCount(), 1);
    EXPECT_FALSE(logged(LogEntry::Kind::Cancel));
    EXPECT_FALSE(server->lastStatement(QStringLiteral("DETACH_SESSION")).has_value());

    responder.answer(mb::IDYES).answer(mb::IDOK);
    debugger->findChild<QAction*>(QStringLiteral("actAbort"))->trigger();
    EXPECT_EQ(server->lastStatement(QStringLiteral("DBMS_DEBUG.CONTINUE"))->bind("FLAG"), Value(8192));
    block.release();
    ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
    ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
    EXPECT_EQ(runner->ExecStatus, TExecStatus::esEndComplite);
    EXPECT_TRUE(host->main.isEnabled());
}

// Without the privilege to attach, the held program would wait for the
// debugger until the server's timeout, with the main window off.
TEST_F(DebugRunCancelTest, Worker_DebuggerThatCannotAttachCancelsTheCallAndEndsTheRun) {
    openRunner("P", otProcedure);
    answerStart();
    server->on(QStringLiteral("BEGIN DBMS_DEBUG.DEFAULT_TIMEOUT := 10; END;"));
    server->on(QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('S1'); END;"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    server->on(sql::DetachSession());
    qzo::test::Rule& block = server->on(kDebugBlock).hold();
    answerCancelledEnd();
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
    ASSERT_TRUE(block.waitHeld());
    QPointer<TfrmDebug> debugger = runner->DebugRun().Debugger();
    ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }, 2000));
    ASSERT_TRUE(WaitUntil([&debugger] { return debugger.isNull(); }));
    EXPECT_TRUE(logged(LogEntry::Kind::Cancel));
    EXPECT_FALSE(server->lastStatement(QStringLiteral("DBMS_DEBUG.CONTINUE")).has_value());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.contains(QStringLiteral("ORA-01031")));
    expectEndedKeepingTheMainSession();
}

// The listener is gone for the debugger's logon: the run cancels the call,
// and the main session, which needs no listener, stays with what it holds.
TEST_F(DebugRunCancelTest, Worker_DebuggerThatCannotBeMadeCancelsTheCallWithTheMainWindowOff) {
    openRunner("P", otProcedure);
    answerStart();
    qzo::test::Rule& block = server->on(kDebugBlock).hold();
    answerCancelledEnd();
    server->onLogon(QStringLiteral("SCOTT")).fails(12541, QStringLiteral("ORA-12541: TNS:no listener"));
    server->clearLog();
    // The worker's call is under way when the debugger says it cannot connect.
    struct Responder : qzo::test::ScriptedResponder {
        std::function<void()> first;
        int answerMessage(qzo::platform::MessageRequest& request) override {
            if (first)
                std::exchange(first, nullptr)();
            return ScriptedResponder::answerMessage(request);
        }
    } responder;
    responder.first = [&block] { EXPECT_TRUE(block.waitHeld()); };
    responder.answer(mb::IDOK);
    QTest::mouseClick(runner->btnDebug, Qt::LeftButton);
    EXPECT_FALSE(host->main.isEnabled());
    EXPECT_EQ(runner->DebugRun().Debugger(), nullptr);
    ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
    EXPECT_EQ(block.calls(), 1);
    EXPECT_TRUE(logged(LogEntry::Kind::Cancel));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("デバッグセッションの接続に失敗しました。"));
    expectEndedKeepingTheMainSession();
}

// The runner closed while its worker holds the main session (the program's
// exit asks every window): the window stays, and the debugger asks whether to
// abort, as its own close box does. No: the run goes on to its own end. Yes:
// the run ends as after the abort, and the runner closes when asked again.
TEST_F(DebugRunCancelTest, Close_RunnerClosedDuringTheRunAsksTheAbortQuestionAndStays) {
    openRunner("P", otProcedure);
    answerStart();
    answerDebugger();
    answerAbort();
    qzo::test::Rule& block = server->on(kDebugBlock).hold().then().hold();
    qzo::test::ScriptedResponder responder;
    const QPointer<TfrmExecProc> window(runner);
    QWidget* frame = runner->parentWidget() ? runner->parentWidget() : runner;
    auto closeWhileHeld = [&](int answer) {
        ASSERT_TRUE(debugUntilHeld(block));
        server->clearLog();
        responder.answer(answer);
        EXPECT_FALSE(frame->close());
        QApplication::processEvents();
        ASSERT_TRUE(window);
        EXPECT_TRUE(runner->DebugRun().Running());
        EXPECT_FALSE(logged(LogEntry::Kind::Cancel));
        responder.answer(mb::IDOK);
        block.release();
        ASSERT_TRUE(WaitUntil([this] { return !runner->DebugRun().Running(); }));
        QApplication::processEvents();
    };
    closeWhileHeld(mb::IDNO);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("デバッグを終了しますか？"));
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("プログラムを実行しました。"));
    EXPECT_FALSE(server->lastStatement(QStringLiteral("DBMS_DEBUG.CONTINUE")).has_value());

    closeWhileHeld(mb::IDYES);
    ASSERT_EQ(responder.messages().size(), 4);
    EXPECT_EQ(responder.messages().at(2).text, QStringLiteral("デバッグを終了しますか？"));
    EXPECT_EQ(responder.messages().at(3).text, QStringLiteral("デバッグを終了しました。"));
    EXPECT_TRUE(server->lastStatement(QStringLiteral("DBMS_DEBUG.CONTINUE")).has_value());
    EXPECT_TRUE(host->main.isEnabled());

    EXPECT_TRUE(frame->close());
    QTest::qWait(10);
    EXPECT_FALSE(window);
    runner = nullptr;
}

}  // namespace
