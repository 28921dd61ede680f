// The index adviser's analysis on the scripted server: the statements it sends
// with their binds, the trees it builds and what it refuses.

#include "app/color_scheme.h"
#include "app/server_release.h"
#include "tuning/index_adviser_fixture.h"

#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/explain_frame.h"
#include "sql/sql_history_dialog.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::tuning;
using namespace qzo::tuning::test;
namespace mb = qzo::platform::mb;

namespace {

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST_F(IndexAdviserTest, ListsUsedAndUnusedIndexesAndProposesTheConditionColumns) {
    server->on(PlanIndexSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO")))
        .returns({{"OBJECT_OWNER", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                 {{"SCOTT", "PK_EMP"}});
    addTable("SCOTT", "EMP", {"EMPNO", "DEPTNO"},
             {{"IDX_EMP_DEPT", "NONUNIQUE", "NORMAL", "INVISIBLE", {"DEPTNO"}},
              {"PK_EMP", "UNIQUE", "NORMAL", "VISIBLE", {"EMPNO"}}});
    analyse("select * from emp where empno = 1 and deptno = 2");

    const QStringList expected{
        "SAVEPOINT QZO$SV1",
        "DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZO'",
        "EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO PLAN_TABLE FOR select * from emp where empno = 1 and "
        "deptno = 2",
        PlanIndexSQL("PLAN_TABLE", "QZO"),
        "ROLLBACK WORK TO QZO$SV1",
        kTableExistsSQL,
        IndexListSQL(qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex),
        kIndexColumnsSQL,
        kIndexColumnsSQL,
        kTableExistsSQL,
    };
    const QStringList sent = server->statements();
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(sent.mid(0, expected.size()), expected);
    // only the names among the condition items are asked about: EMPNO and DEPTNO,
    // never the operators, the numbers or AND
    EXPECT_EQ(sent.size(), expected.size() + 2);
    EXPECT_EQ(sent.mid(expected.size()), (QStringList{kTableColumnSQL, kTableColumnSQL}));
    const auto columnLookup = server->lastStatement("ALL_TAB_COLUMNS");
    ASSERT_TRUE(columnLookup);
    EXPECT_EQ(columnLookup->bind("OWNER").toString(), QStringLiteral("SCOTT"));
    EXPECT_EQ(columnLookup->bind("NAME").toString(), QStringLiteral("EMP"));
    EXPECT_EQ(columnLookup->bind("COLUMN_NAME").toString(), QStringLiteral("DEPTNO"));
    // nothing of the user's was open: the savepoint's transaction is ended too
    EXPECT_EQ(server->transactionCalls(), QStringList{"rollback"});
    EXPECT_FALSE(cw->dbsMain()->InTransaction());

    EXPECT_EQ(dump(window->lstIndex), (QStringList{
                                          "EMP [45]",
                                          "  IDX_EMP_DEPT [115] NONUNIQUE INDEX | DEPTNO | 未使用 | SCOTT",
                                          "  PK_EMP [46] UNIQUE INDEX | EMPNO | 使用 | SCOTT",
                                      }));
    EXPECT_EQ(dump(window->lstNewIndex), (QStringList{
                                             "EMP [45]",
                                             "  IDX_EMP [46] NONUNIQUE INDEX | EMPNO, DEPTNO | 未作成",
                                             "  IDX_EMP2 [46] NONUNIQUE INDEX | DEPTNO, EMPNO | 未作成",
                                         }));
    EXPECT_EQ(node(window->lstIndex, "IDX_EMP_DEPT")->foreground(0).color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
}

TEST_F(IndexAdviserTest, ProposalsMatchingAnExistingIndexTakeItsNameAndAreMarkedCreated) {
    addTable("SCOTT", "EMP", {"EMPNO", "DEPTNO", "SAL"},
             {{"IDX_EMP", "NONUNIQUE", "NORMAL", "VISIBLE", {"ENAME"}},
              {"PK_EMP", "UNIQUE", "NORMAL", "VISIBLE", {"EMPNO"}}});
    window->txtColCount->setText("1");
    analyse("SELECT * FROM EMP WHERE DEPTNO = 2 AND SAL > 3 OR EMPNO = 1");
    // IDX_EMP exists: the new names are IDX_EMP2 and IDX_EMP3
    EXPECT_EQ(dump(window->lstNewIndex), (QStringList{
                                             "EMP [45]",
                                             "  IDX_EMP2 [46] NONUNIQUE INDEX | DEPTNO | 未作成",
                                             "  IDX_EMP3 [46] NONUNIQUE INDEX | SAL | 未作成",
                                             "  PK_EMP [46] UNIQUE INDEX | EMPNO | 作成済",
                                         }));
    EXPECT_EQ(node(window->lstNewIndex, "PK_EMP")->foreground(0).color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::DimText));
}

TEST_F(IndexAdviserTest, QualifiedAndAliasedTablesGetTheirOwnProposals) {
    addTable("HR", "EMP", {"ENAME", "JOB"}, {});
    addTable("SCOTT", "DEPT", {"LOC"}, {});
    analyse("SELECT * FROM hr.emp e, DEPT WHERE e.ENAME = 'X' AND DEPT.LOC = 'Y' AND EMP.JOB = 'Z'");
    EXPECT_EQ(dump(window->lstIndex), (QStringList{
                                          "HR.EMP [45]",
                                          "  (インデックスがありません) [46]",
                                          "DEPT [45]",
                                          "  (インデックスがありません) [46]",
                                      }));
    // EMP.JOB names the table while it has the alias E: nobody's column
    EXPECT_EQ(dump(window->lstNewIndex), (QStringList{
                                             "HR.EMP [45]",
                                             "  IDX_EMP [46] NONUNIQUE INDEX | ENAME | 未作成",
                                             "DEPT [45]",
                                             "  IDX_DEPT [46] NONUNIQUE INDEX | LOC | 未作成",
                                         }));
}

TEST_F(IndexAdviserTest, FunctionBasedIndexesShowTheirExpressionsForEveryClientRelease) {
    struct Case {
        qint64 client;
        qzo::db::Value expression;
        FieldType type;
    };
    const QString upper = QStringLiteral("UPPER(\"ENAME\")");
    QByteArray wide;
    for (QChar c : upper + QStringLiteral("  "))
        wide.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    const Case cases[] = {{1903000000, upper, FieldType::Long}, {920000000, wide, FieldType::LongRaw}};
    addTable("SCOTT", "EMP", {},
             {{"IDX_FN",
               "NONUNIQUE",
               "FUNCTION-BASED NORMAL",
               "VISIBLE",
               {"SYS_NC00009$", "DEPTNO", "SYS_NC00010$"}}});
    for (const Case& c : cases) {
        OCIVersion = c.client;
        // the rules added last answer
        server->on(kIndexExpressionSQL)
            .when(
                [](const Call& call) { return bindOf(call, "COLUMN_NAME") == QLatin1String("SYS_NC00009$"); })
            .returns({{"COLUMN_EXPRESSION", c.type}, {"DESCEND", FieldType::Varchar2}},
                     {{c.expression, "DESC"}});
        server->on(kIndexExpressionSQL)
            .when(
                [](const Call& call) { return bindOf(call, "COLUMN_NAME") == QLatin1String("SYS_NC00010$"); })
            .returns({{"COLUMN_EXPRESSION", c.type}, {"DESCEND", FieldType::Varchar2}}, {});
        analyse("SELECT * FROM EMP");
        // an expression without its row writes nothing after its separator
        EXPECT_EQ(dump(window->lstIndex).value(1),
                  QStringLiteral(
                      "  IDX_FN [46] NONUNIQUE INDEX | UPPER(\"ENAME\") DESC, \"DEPTNO\",  | 未使用 | SCOTT"))
            << c.client;
        const auto lookup = server->lastStatement("ALL_IND_EXPRESSIONS");
        ASSERT_TRUE(lookup);
        EXPECT_EQ(lookup->bind("OWNER").toString(), QStringLiteral("SCOTT"));
        EXPECT_EQ(lookup->bind("NAME").toString(), QStringLiteral("IDX_FN"));
    }
}

TEST_F(IndexAdviserTest, DualAloneFindsNoTableAndSaysWhy) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    analyse("SELECT SYSDATE FROM DUAL");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("対象のテーブルが見つかりません。\r\n(DUALは対象となりません。)"));
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONERROR));
    EXPECT_EQ(window->lstIndex->topLevelItemCount(), 0);
}

TEST_F(IndexAdviserTest, OnlyTheFirstOfTwoStatementsIsExplainedAndAnalysed) {
    addTable("SCOTT", "EMP", {}, {});
    analyse("SELECT * FROM EMP;\nSELECT * FROM DEPT");
    const auto explain = server->lastStatement("EXPLAIN PLAN");
    ASSERT_TRUE(explain);
    EXPECT_EQ(explain->sql,
              QStringLiteral("EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO PLAN_TABLE FOR SELECT * FROM EMP"));
    for (const auto& e : server->log())
        EXPECT_NE(e.bind("NAME").toString(), QStringLiteral("DEPT"));
}

TEST_F(IndexAdviserTest, StatementsItCannotAnalyseAreRefusedWithTheTreesKept) {
    addTable("SCOTT", "EMP", {}, {});
    analyse("SELECT * FROM EMP");
    const QStringList before = dump(window->lstIndex);
    struct Case {
        const char* sql;
        const char* message;  // none: silent
        bool explained;
    };
    const Case cases[] = {
        {"INSERT INTO EMP VALUES (1)", "この SQL を解析することが出来ません。", true},
        {"SELECT 'open FROM EMP", "この SQL を解析することは出来ません。", true},
        {"-- nothing\n/* at all */", nullptr, false},
    };
    for (const Case& c : cases) {
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        if (c.message)
            responder.answer(mb::IDOK);
        try {
            analyse(QString::fromUtf8(c.sql));
        } catch (const qzo::platform::EAbort&) {
        }
        EXPECT_EQ(responder.messages().size(), c.message ? 1 : 0) << c.sql;
        if (c.message && !responder.messages().isEmpty()) {
            EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
        }
        const QStringList sent = server->statements();
        EXPECT_EQ(sent.value(0), SavepointSQL()) << c.sql;
        EXPECT_EQ(sent.last(), RollbackToSavepointSQL()) << c.sql;
        EXPECT_EQ(bool(server->lastStatement("EXPLAIN PLAN")), c.explained) << c.sql;
        EXPECT_EQ(dump(window->lstIndex), before) << c.sql;
    }
}

TEST_F(IndexAdviserTest, AnUpperLimitOfZeroIsRefusedInTheFieldAndBeforeTheAnalysis) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    window->txtColCount->setText("0");
    window->txtSQL->SetText("SELECT * FROM EMP");
    EXPECT_THROW(window->actExecExecute(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 2);
    for (const auto& m : responder.messages())
        EXPECT_EQ(m.text, QStringLiteral("作成するインデックス列の上限数は1以上の整数で入力して下さい。"));
    EXPECT_TRUE(server->statements().isEmpty());
}

// The plan table's rows could not be cleared: the box says the plan table cannot
// be used and why the server refused, since the remedy differs (create one, be
// granted it, name another); nothing is explained.
TEST_F(IndexAdviserTest, AnUnusablePlanTableIsToldWithTheServersReasonAndTheAnalysisEndsAfterTheRollback) {
    const char* const refusals[] = {"ORA-00942: table or view does not exist",
                                    "ORA-01031: insufficient privileges",
                                    "ORA-00904: \"STATEMENT_ID\": invalid identifier"};
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        server->on(QStringLiteral("DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZO'"))
            .fails(QString::fromLatin1(refusal + 4, 5).toInt(), refusal);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        analyse("SELECT * FROM EMP");
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, qzo::sql::PlanTableMissingText(QStringLiteral("PLAN_TABLE")) +
                                                    QStringLiteral("\r\n\r\n") + QString::fromUtf8(refusal));
        EXPECT_TRUE(
            responder.messages()[0].text.startsWith(QStringLiteral("PLAN_TABLEを使用できません。\r\n")));
        EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
        EXPECT_EQ(server->statements().last(), RollbackToSavepointSQL());
        EXPECT_FALSE(server->lastStatement("EXPLAIN PLAN"));
    }
}

// Esc while the trees are built stops the analysis with the status bar's word
// and leaves no tree half built: the tables read before the stop would pass
// for all the statement's tables, their proposals for all there are.
TEST_F(IndexAdviserTest, EscWhileTheTreesAreBuiltLeavesNoHalfOfThem) {
    addTable("SCOTT", "EMP", {"DEPTNO"}, {});
    addTable("SCOTT", "DEPT", {"LOC"}, {});
    analyse("SELECT * FROM EMP WHERE DEPTNO = 10");
    ASSERT_EQ(window->lstIndex->topLevelItemCount(), 1);
    qzo::test::Rule& slow =
        server->on(kTableExistsSQL)
            .when([this](const qzo::test::Call& c) { return bindOf(c, "NAME") == "DEPT"; })
            .hold();
    window->txtSQL->SetText(QStringLiteral("SELECT * FROM EMP, DEPT WHERE DEPTNO = 10 AND LOC = 'X'"));
    host->statusCalls.clear();
    qzo::test::ScriptedResponder responder;  // a box fails the test
    {
        qzo::test::EscWhenHeld esc(window, slow);
        qzo::platform::Guard([this] { window->actExecExecute(); });
        esc.Stopped();
    }
    EXPECT_TRUE(host->statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
    EXPECT_EQ(dump(window->lstIndex), QStringList{});
    EXPECT_EQ(dump(window->lstNewIndex), QStringList{});
}

TEST_F(IndexAdviserTest, AFailingPlanReadIsShownAfterTheRollbackAndTheTreesStay) {
    addTable("SCOTT", "EMP", {}, {});
    analyse("SELECT * FROM EMP");
    const QStringList before = dump(window->lstIndex);
    server->clearLog();
    server->on(PlanIndexSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO")))
        .fails(1031, "ORA-01031: insufficient privileges");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    analyse("SELECT * FROM EMP WHERE EMPNO = 1");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("ORA-01031")));
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONERROR));
    EXPECT_EQ(server->statements().last(), RollbackToSavepointSQL());
    EXPECT_EQ(dump(window->lstIndex), before);
}

TEST_F(IndexAdviserTest, ANewBindVariableFirstShowsTheGridAndTheNextAnalysisExplains) {
    addTable("SCOTT", "EMP", {"EMPNO"}, {});
    window->txtSQL->SetText("SELECT * FROM EMP WHERE EMPNO = :NO");
    window->actExecExecute();
    EXPECT_FALSE(window->grdParam->isHidden());
    EXPECT_EQ(window->grdParam->Cells(0, 0), QStringLiteral("バインド変数名"));
    EXPECT_EQ(window->grdParam->Cells(0, 1), QStringLiteral("NO"));
    EXPECT_EQ(host->status, QStringLiteral("バインド変数値を入力して下さい。"));
    EXPECT_FALSE(server->lastStatement("EXPLAIN PLAN"));
    EXPECT_EQ(server->statements(), (QStringList{SavepointSQL(), RollbackToSavepointSQL()}));

    window->grdParam->setCells(1, 1, "7839");
    window->actExecExecute();
    const auto explain = server->lastStatement("EXPLAIN PLAN");
    ASSERT_TRUE(explain);
    // the plan is of the text with its placeholder; no value goes with it
    EXPECT_TRUE(explain->sql.endsWith(QStringLiteral("WHERE EMPNO = :NO")));
    EXPECT_TRUE(explain->binds.empty());
    EXPECT_EQ(window->lstNewIndex->topLevelItemCount(), 1);
}

TEST_F(IndexAdviserTest, AnalysedTextGoesIntoTheHistoryAndTheButtonsWalkIt) {
    G_Option.SQLBuf = 5;
    QDir().mkpath(G_Option.TempDir);
    addTable("SCOTT", "EMP", {}, {});
    analyse("SELECT * FROM EMP");
    EXPECT_EQ(G_SQLLogIndex, QStringList{"SQLLOG1.SQL"});
    EXPECT_EQ(window->Log(), 0);
    EXPECT_FALSE(window->txtSQL->isModified());

    window->actNextExecute();  // past the newest: an empty editor
    EXPECT_EQ(window->Log(), -1);
    EXPECT_TRUE(window->txtSQL->Text().isEmpty());
    window->actPrevExecute();
    EXPECT_EQ(window->txtSQL->Text(), QStringLiteral("SELECT * FROM EMP"));
    window->actPrevExecute();  // the oldest stays
    EXPECT_EQ(window->Log(), 0);

    WriteBytes(G_Option.TempDir + "SQLLOGF1.SQL", "SELECT 'fav' FROM DUAL");
    WriteBytes(G_Option.TempDir + "SQLLOGF2.SQL", "SELECT 'second' FROM DUAL");
    G_SQLLogFIndex = QStringList{"SQLLOGF1.SQL first", "SQLLOGF2.SQL second"};
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<qzo::sql::TfrmSQLLog>([](qzo::sql::TfrmSQLLog* d) {
        d->pagSQLList->setCurrentWidget(d->tabFavoriteSQL);
        d->lstSQL->setCurrentItem(d->lstSQL->topLevelItem(1));
        d->btnSelectClick();
        return d->result();
    });
    window->actLogExecute();
    EXPECT_EQ(window->txtSQL->Text(), QStringLiteral("SELECT 'second' FROM DUAL"));
    EXPECT_EQ(window->Log(), 1);
}

TEST_F(IndexAdviserTest, ThePlanTableOptionReachesTheStatementsOnlyAsQuotedNames) {
    server->setStrict(false);
    struct Case {
        const char* option;
        const char* written;
    };
    const Case cases[] = {
        {"scott.plan_table", "SCOTT.PLAN_TABLE"},
        {"PLAN_TABLE WHERE 1=0; --", "\"PLAN_TABLE WHERE 1=0; --\""},
    };
    for (const Case& c : cases) {
        server->clearLog();
        G_Option.PlanTable = QString::fromUtf8(c.option);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);  // no table behind EMP here
        analyse("SELECT * FROM EMP");
        const QString table = QString::fromUtf8(c.written);
        const QStringList sent = server->statements();
        ASSERT_GE(sent.size(), 4) << c.option;
        EXPECT_EQ(sent[1], "DELETE FROM " + table + " WHERE STATEMENT_ID = 'QZO'");
        EXPECT_EQ(sent[2], "EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO " + table + " FOR SELECT * FROM EMP");
        EXPECT_EQ(sent[3], PlanIndexSQL(table, "QZO"));
    }
}

TEST_F(IndexAdviserTest, ASelectionIsExplainedWithThePartialOptionAndAlwaysParsed) {
    addTable("SCOTT", "EMP", {}, {});
    struct Case {
        bool usePartial;
        bool explained;
        int messages;
    };
    // the selection holds only a comment
    const Case cases[] = {{false, true, 1}, {true, false, 0}};
    for (const Case& c : cases) {
        server->clearLog();
        G_Option.UsePartial = c.usePartial;
        window->txtSQL->SetText(QStringLiteral("SELECT * FROM EMP\n-- note"));
        window->txtSQL->setSelection(1, 0, 1, 7);
        qzo::test::ScriptedResponder responder;
        if (c.messages)
            responder.answer(mb::IDOK);
        window->actExecExecute();
        const auto explain = server->lastStatement("EXPLAIN PLAN");
        EXPECT_EQ(bool(explain), c.explained) << c.usePartial;
        if (explain) {
            EXPECT_TRUE(explain->sql.trimmed().endsWith(QStringLiteral(" FOR SELECT * FROM EMP")));
        }
        ASSERT_EQ(responder.messages().size(), c.messages) << c.usePartial;
        if (c.messages) {
            EXPECT_EQ(responder.messages()[0].text, QStringLiteral("この SQL を解析することが出来ません。"));
        }
    }
}

// A connection marked read-only: the plan work is the adviser's own, written
// outside the server's read-only transaction and rolled back with it; the
// user's own changes stay refused.
TEST_F(IndexAdviserTest, AReadOnlyConnectionIsAnalysedAndKeepsRefusingChanges) {
    cw->SetMarks(true, true);
    server->on(QStringLiteral("SET TRANSACTION READ ONLY")).affects(0);
    addTable("SCOTT", "EMP", {"EMPNO"}, {{"PK_EMP", "UNIQUE", "NORMAL", "VISIBLE", {"EMPNO"}}});
    server->on(PlanIndexSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO")))
        .returns({{"OBJECT_OWNER", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                 {{"SCOTT", "PK_EMP"}});
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    cw->ExecuteSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    {
        qzo::test::ScriptedResponder responder;
        analyse("SELECT * FROM EMP WHERE EMPNO = 1");
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    EXPECT_EQ(dump(window->lstIndex),
              (QStringList{"EMP [45]", "  PK_EMP [46] UNIQUE INDEX | EMPNO | 使用 | SCOTT"}));
    QStringList calls;
    for (const qzo::test::LogEntry& e : server->log())
        if (e.kind == qzo::test::LogEntry::Kind::Execute)
            calls << e.sql;
        else if (e.kind == qzo::test::LogEntry::Kind::Rollback)
            calls << QStringLiteral("rollback");
    ASSERT_GE(calls.size(), 9);
    EXPECT_EQ(
        calls.mid(0, 9),
        (QStringList{"SET TRANSACTION READ ONLY", "SELECT 1 FROM DUAL", "rollback", SavepointSQL(),
                     "DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZO'",
                     "EXPLAIN PLAN SET STATEMENT_ID = 'QZO' INTO PLAN_TABLE FOR SELECT * FROM EMP WHERE "
                     "EMPNO = 1",
                     PlanIndexSQL("PLAN_TABLE", "QZO"), RollbackToSavepointSQL(), "rollback"}));
    EXPECT_TRUE(cw->OwnWorkStatements.isEmpty());

    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(cw->ExecuteSQL(QStringLiteral("DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZO'")),
                 qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().size(), 1u);
    EXPECT_TRUE(server->statements().isEmpty());
}
