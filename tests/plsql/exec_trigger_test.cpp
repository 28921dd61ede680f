// The trigger runner: the DML types of a trigger, the values and how they stand
// in the statement, the block, and the window on the scripted server: opening,
// a direct run, a bad value, the open-transaction question, a debug run that
// rolls back, and the catalog service.

#include "exec_proc_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "controls/string_grid.h"
#include "plsql/exec_trigger.h"
#include "plsql/plsql_registration.h"
#include "plsql/runner_kit.h"
#include "support/dialog_responder.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace qzo::app;

using namespace qzo::plsql;
namespace mb = qzo::platform::mb;

namespace {

// ---------------------------------------------------------------------------
// The statement

TEST(TriggerRunnerSql, DmlTypesFollowTheTriggeringEvent) {
    const std::vector<std::pair<QString, QStringList>> cases{
        {"INSERT OR UPDATE", {"INSERT", "UPDATE"}},
        {"UPDATE OR DELETE OR INSERT", {"INSERT", "DELETE", "UPDATE"}},
        {"delete", {"DELETE"}},
        {"", {"INSERT", "DELETE", "UPDATE"}},
        {"LOGON", {}},
        {"CREATE OR DROP", {}},
    };
    for (const auto& [event, types] : cases)
        EXPECT_EQ(DmlTypesOf(event), types) << event.toStdString();
}

TEST(TriggerRunnerSql, ValuesAsTheyStandInTheStatement) {
    struct Case {
        const char* type;
        const char* value;
        const char* text;
        bool expression;
    };
    // clang-format off
    const Case cases[] = {
        {"VARCHAR2", "O'Neil", "'O''Neil'", false},
        {"VARCHAR2", "Tokyo (HQ)", "'Tokyo (HQ)'", false},
        {"VARCHAR2", "", "NULL", false},
        {"VARCHAR2", "user", "user", true},
        {"VARCHAR2", "f(a) || g(b)", "'f(a) || g(b)'", false},
        {"VARCHAR2", "SUBSTR(')', 1)", "SUBSTR(')', 1)", true},
        {"VARCHAR2", "(1)", "'(1)'", false},
        {"VARCHAR2", "f(", "'f('", false},
        {"NUMBER", "1.5", "1.5", false},
        {"NUMBER", " 42 ", "42", false},
        {"NUMBER", "SEQ_A.NEXTVAL", "'SEQ_A.NEXTVAL'", false},
        {"NUMBER", "ABS(-3)", "ABS(-3)", true},
        {"FLOAT", "2.5", "2.5", false},
        {"DATE", "SYSDATE", "SYSDATE", true},
        {"DATE", " current_date ", " current_date ", true},
        {"DATE", "TO_DATE('2024/01/01','YYYY/MM/DD')", "TO_DATE('2024/01/01','YYYY/MM/DD')", true},
        {"DATE", "2024/01/02", "TO_DATE('2024-01-02 00:00:00', 'YYYY-MM-DD HH24:MI:SS')", false},
        {"DATE", "2024/01/02 03:04:05", "TO_DATE('2024-01-02 03:04:05', 'YYYY-MM-DD HH24:MI:SS')", false},
        {"TIMESTAMP(6)", "2024/01/02 03:04:05.5",
         "TO_TIMESTAMP('2024-01-02 03:04:05.500000000', 'YYYY-MM-DD HH24:MI:SS.FF9')", false},
        {"TIMESTAMP(6) WITH TIME ZONE", "SYSTIMESTAMP", "SYSTIMESTAMP", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(IsSqlExpression(QString::fromUtf8(c.value)), c.expression) << c.value;
        EXPECT_EQ(GetValueText(QString::fromLatin1(c.type), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.text))
            << c.type << " " << c.value;
    }
}

TEST(TriggerRunnerSql, ValidationNamesTheFirstValueThatDoesNotFit) {
    struct Case {
        const char* type;
        const char* value;
        const char* message;  // empty: fits
    };
    // clang-format off
    const Case cases[] = {
        {"NUMBER", "1.5", ""},
        {"NUMBER", "-2e3", ""},
        {"NUMBER", "abc", "数値型を入力して下さい。"},
        {"NUMBER", "1,5", "数値型を入力して下さい。"},
        {"NUMBER", " ", "数値型を入力して下さい。"},
        {"NUMBER", "対象外", ""},
        {"NUMBER", "", ""},
        {"NUMBER", "TRUNC(3.7)", ""},
        {"FLOAT", "0.25", ""},
        {"FLOAT", "x", "小数型を入力して下さい。"},
        {"DATE", "2024/01/01", ""},
        {"DATE", "2024/01/01 10:20:30", ""},
        {"DATE", "2024/02/30", "日付型を入力して下さい。"},
        {"DATE", "SYSDATE+1", "日付型を入力して下さい。"},
        {"TIMESTAMP(6)", "2024/01/01 10:20:30.123", ""},
        {"TIMESTAMP(6)", "tomorrow", "日付型を入力して下さい。"},
        {"VARCHAR2", "anything at all", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto problem = ValidateValues(
            {{"A", "VARCHAR2", "ok"}, {"B", QString::fromLatin1(c.type), QString::fromUtf8(c.value)}});
        if (*c.message == 0) {
            EXPECT_FALSE(problem) << c.type << " " << c.value;
        } else {
            ASSERT_TRUE(problem) << c.type << " " << c.value;
            EXPECT_EQ(problem->row, 1);
            EXPECT_EQ(problem->message, QString::fromUtf8(c.message));
        }
    }
}

TTriggerDml PartExample(const QString& type) {
    TTriggerDml dml;
    dml.dmlType = type;
    dml.tableOwner = QStringLiteral("S");
    dml.tableName = QStringLiteral("T");
    dml.columns = {{"A", "NUMBER", "1"}, {"B", "VARCHAR2", ""}, {"C", "DATE", kNotTarget}};
    return dml;
}

TEST(TriggerRunnerSql, BlocksOfEachDmlType) {
    EXPECT_EQ(BuildTriggerBlock(PartExample("INSERT"), false, TTriggerRunEnd::Commit),
              (QStringList{"BEGIN", "INSERT INTO S.T", "(A,B)", " VALUES ", "(1,NULL);", "COMMIT;", "END;"}));

    TTriggerDml update = PartExample("UPDATE");
    for (TTriggerColumn& c : update.columns)
        c.value = kNotTarget;
    update.whereLines = {"", "   "};
    // Every column left out: no UPDATE can be made of it, the window refuses it.
    EXPECT_TRUE(TriggerDmlHasNoColumn(update));
    EXPECT_FALSE(TriggerDmlHasNoColumn(PartExample("UPDATE")));
    EXPECT_FALSE(TriggerDmlHasNoColumn(PartExample("DELETE")));

    // The statement ends by its code: a ";" in a literal ends nothing, and a
    // trailing comment puts the ";" on a line of its own.
    struct End {
        QStringList where;
        QStringList tail;
    };
    for (const End& e : std::vector<End>{{{"B = 'a;b'"}, {"B = 'a;b';"}},
                                         {{"A = 1 -- one; really"}, {"A = 1 -- one; really", ";"}},
                                         {{"A = 1;  "}, {"A = 1;  "}}}) {
        TTriggerDml remove = PartExample("DELETE");
        remove.whereLines = e.where;
        const QStringList lines = BuildTriggerDML(remove, TTriggerRunEnd::Rollback);
        EXPECT_EQ(lines.mid(2, lines.size() - 3), e.tail) << e.where.join('|').toStdString();
    }

    // Names that cannot stand unquoted are quoted; each WHERE line stays a line,
    // so a comment ends with its own.
    TTriggerDml named;
    named.dmlType = QStringLiteral("UPDATE");
    named.tableOwner = QStringLiteral("Dev");
    named.tableName = QStringLiteral("ORDER");
    named.columns = {{"name", "VARCHAR2", "O'Neil"}, {"QTY", "NUMBER", "2"}};
    named.whereLines = {"ID = 1 -- the first", "AND QTY > 0", ""};
    EXPECT_EQ(BuildTriggerDML(named, TTriggerRunEnd::Commit),
              (QStringList{"UPDATE \"Dev\".\"ORDER\" SET ", "\"name\"='O''Neil',", "QTY=2", " WHERE ",
                           "ID = 1 -- the first", "AND QTY > 0;", "COMMIT;"}));

    TTriggerDml remove = PartExample("DELETE");
    remove.whereLines = {"A = 1;"};
    EXPECT_EQ(BuildTriggerDML(remove, TTriggerRunEnd::Rollback),
              (QStringList{"DELETE FROM S.T", " WHERE ", "A = 1;", "ROLLBACK;"}));
    // With other changes open the row goes back to a savepoint taken before it.
    EXPECT_EQ(BuildTriggerDML(remove, TTriggerRunEnd::RollbackToSavepoint),
              (QStringList{"SAVEPOINT QZ_TRIGGER_RUN;", "DELETE FROM S.T", " WHERE ", "A = 1;",
                           "ROLLBACK TO SAVEPOINT QZ_TRIGGER_RUN;"}));

    EXPECT_EQ(BuildTriggerBlock(PartExample("DELETE"), true, TTriggerRunEnd::Rollback),
              (QStringList{"BEGIN", "DELETE FROM S.T;", "ROLLBACK;", "  DBMS_DEBUG.DEBUG_OFF;", "  EXCEPTION",
                           "    WHEN OTHERS THEN", "      :QZ_DEBUG_ERROR := SQLERRM;",
                           "      DBMS_DEBUG.DEBUG_OFF;", "END;"}));
}

// ---------------------------------------------------------------------------
// The window

const QString kEnable = QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;");
const QString kDisable = QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;");
const QString kEvent = QString::fromLatin1(kSqlTriggerEvent);
const QString kColumns = QString::fromLatin1(kSqlTableColumns);
const QString kTransactionId = QString::fromLatin1(kSqlTransactionId);
const QString kInsertBlock =
    QStringLiteral("BEGIN\nINSERT INTO S.T\n(A,B,C)\n VALUES \n(1,'O''Neil',SYSDATE);\nCOMMIT;\nEND;");

class ExecTriggerTest : public DebugOptionsTest {
protected:
    void SetUp() override {
        DebugOptionsTest::SetUp();
        answerTrigger("INSERT OR UPDATE", {{"A", "NUMBER", 22, nullptr, nullptr, 0, nullptr},
                                           {"B", "VARCHAR2", 20, nullptr, nullptr, 20, "B"},
                                           {"C", "DATE", 7, nullptr, nullptr, 0, nullptr}});
        // the runner's own blocks leave the driver's transaction flag set; the server knows better
        m_transaction = &server->on(kTransactionId).returns({{"ID", FieldType::Varchar2}}, {{nullptr}});
    }
    TfrmExecTrigger* openTrigger() {
        trigger = TfrmExecTrigger::Create(cw, QStringLiteral("SCOTT"), QStringLiteral("TRG"), otTrigger,
                                          QStringLiteral("S"), QStringLiteral("T"));
        return trigger;
    }
    void type(int row, const QString& value) { trigger->grdColumn->setCells(2, row, value); }
    void answerRun(const QString& block) {
        server->on(kEnable);
        server->on(block);
        server->on(kSqlGetLine)
            .setsOut("LINE", Value("fired"))
            .setsOut("STATUS", Value(0))
            .then()
            .setsOut("STATUS", Value(1));
        server->on(kDisable);
    }

    // Clicks run and expects it refused with the message, nothing sent.
    void expectRunRefused(const QString& message) {
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        QTest::mouseClick(trigger->btnExec, Qt::LeftButton);
        EXPECT_TRUE(ran().isEmpty());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text, message);
        EXPECT_EQ(responder.messages().first().icon(), unsigned(mb::ICONWARNING));
    }

    TfrmExecTrigger* trigger = nullptr;
    qzo::test::Rule* m_transaction = nullptr;
};

TEST_F(ExecTriggerTest, Create_ListsTheTriggersDmlTypesAndTheTablesColumns) {
    openTrigger();
    EXPECT_EQ(trigger->windowTitle(), QStringLiteral("トリガー実行 - SCOTT.TRG @ ORCL"));
    EXPECT_EQ(ran(), (QStringList{kSqlProbe, kEvent, kColumns}));
    const auto event = server->lastStatement(QStringLiteral("ALL_TRIGGERS"));
    EXPECT_EQ(event->bind("OWNER"), Value("SCOTT"));
    EXPECT_EQ(event->bind("NAME"), Value("TRG"));
    const auto columns = server->lastStatement(QStringLiteral("ALL_TAB_COLUMNS"));
    EXPECT_EQ(columns->bind("OWNER"), Value("S"));
    EXPECT_EQ(columns->bind("TABLE_NAME"), Value("T"));

    QStringList types;
    for (int i = 0; i < trigger->cmbDMLType->count(); ++i)
        types << trigger->cmbDMLType->itemText(i);
    EXPECT_EQ(types, (QStringList{"INSERT", "UPDATE"}));
    EXPECT_EQ(trigger->grdColumn->RowCount(), 4);
    EXPECT_EQ(trigger->grdColumn->Rows(3), (QStringList{"C", "DATE", ""}));
    EXPECT_TRUE(trigger->btnDebug->isEnabled());
    QStringList pick;
    trigger->grdColumn->OnGetPickListitems(2, 1, pick);
    EXPECT_EQ(pick, QStringList{kNotTarget});

    // INSERT types values only, UPDATE values and a condition, DELETE a condition only.
    EXPECT_TRUE(trigger->grdColumn->isEnabled());
    EXPECT_FALSE(trigger->txtWhere->isEnabled());
    trigger->cmbDMLType->setCurrentIndex(1);
    EXPECT_TRUE(trigger->grdColumn->isEnabled());
    EXPECT_TRUE(trigger->txtWhere->isEnabled());
    trigger->cmbDMLType->addItem(QStringLiteral("DELETE"));
    trigger->cmbDMLType->setCurrentIndex(2);
    EXPECT_FALSE(trigger->grdColumn->isEnabled());
    EXPECT_TRUE(trigger->txtWhere->isEnabled());

    EXPECT_THROW(openTrigger(), qzo::platform::EAbort);
}

// The run asks first, rolling the row back unless the user clears the box.
TEST_F(ExecTriggerTest, Run_AsksAndFiresTheTriggerByTheInsertRollingBackByDefault) {
    const QString rollbackBlock =
        QString(kInsertBlock).replace(QStringLiteral("COMMIT;"), QStringLiteral("ROLLBACK;"));
    struct Case {
        const char* name;
        int answer;
        QList<bool> ticks;  // empty: the box as it came up
        QString block;      // empty: nothing runs
    };
    const Case cases[] = {
        {"as it came up", mb::IDYES, {}, rollbackBlock},
        {"box cleared", mb::IDYES, {false}, kInsertBlock},
        {"No", mb::IDNO, {}, QString()},
    };
    openTrigger();
    type(1, QStringLiteral("1"));
    type(2, QStringLiteral("O'Neil"));
    type(3, QStringLiteral("SYSDATE"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerRun(kInsertBlock);
        answerRun(rollbackBlock);
        server->clearLog();
        host->status.clear();
        qzo::test::ScriptedResponder responder;
        CheckQuestion shown;
        responder.answerDialog(answerChecks(c.answer, c.ticks, &shown));
        if (!c.block.isEmpty())
            responder.answer(mb::IDOK);
        QTest::mouseClick(trigger->btnExec, Qt::LeftButton);
        EXPECT_EQ(shown.text.trimmed(), QString::fromUtf8(kRunQuestion));
        EXPECT_EQ(shown.captions, QStringList{QString::fromUtf8(kRunRollbackCheck)});
        EXPECT_EQ(shown.states, QList<bool>{true});
        if (c.block.isEmpty()) {
            EXPECT_TRUE(ran().isEmpty());
            continue;
        }
        EXPECT_EQ(ran(), (QStringList{kTransactionId, kEnable, c.block, kSqlGetLine, kSqlGetLine, kDisable}));
        EXPECT_EQ(trigger->ExecStatus, TTriggerStatus::tsEndComplite);
        EXPECT_EQ(trigger->txtOutput->Text(), QStringLiteral("【 DBMS_OUTPUT 値 】\nfired"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
        EXPECT_TRUE(host->status.startsWith(QStringLiteral("処理時間(HH:MM:SS.Ms)：")));
    }
}

TEST_F(ExecTriggerTest, Run_ServerErrorIsShownWithoutTheCompletion) {
    openTrigger();
    type(1, QStringLiteral("1"));
    type(2, QStringLiteral("O'Neil"));
    type(3, QStringLiteral("SYSDATE"));
    answerRun(kInsertBlock);
    server->on(kInsertBlock).fails(20001, QStringLiteral("ORA-20001: refused by TRG"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    CheckQuestion shown;
    responder.answerDialog(answerChecks(mb::IDYES, {false}, &shown)).answer(mb::IDOK);
    trigger->btnExecClick();
    EXPECT_EQ(trigger->ExecStatus, TTriggerStatus::tsEndError);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("ORA-20001")));
    EXPECT_FALSE(ran().contains(kDisable));
    EXPECT_TRUE(cw->dbsMain()->Connected());  // a direct run leaves the session as it is
    // The status bar no longer says the run is going on.
    EXPECT_NE(host->statusCalls.last(), QStringLiteral("text:トリガー実行中..."));
}

TEST_F(ExecTriggerTest, Run_ValueThatDoesNotFitIsSaidOnTheGridAndNothingRuns) {
    openTrigger();
    host->area.show();
    type(1, QStringLiteral("1.5"));
    type(3, QStringLiteral("2024/01/01 10:00"));
    type(2, QStringLiteral("x"));
    trigger->grdColumn->setCells(1, 2, QStringLiteral("NUMBER"));  // B as a number column
    expectRunRefused(QStringLiteral("数値型を入力して下さい。"));
    EXPECT_EQ(trigger->grdColumn->Row(), 2);
    EXPECT_EQ(trigger->grdColumn->Col(), 2);
}

TEST_F(ExecTriggerTest, Grid_ValuesAreTypedInTheValueColumnAndATypedValueCountsAtOnce) {
    openTrigger();
    host->area.show();
    QApplication::setActiveWindow(trigger->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(trigger->window()));
    trigger->grdColumn->setFocus();
    trigger->grdColumn->setCurrentCell(0, 1);
    EXPECT_FALSE(trigger->grdColumn->EditorMode());
    trigger->grdColumn->setCurrentCell(2, 1);
    ASSERT_TRUE(trigger->grdColumn->EditorMode());
    QTest::keyClicks(trigger->grdColumn->InplaceEditor(), QStringLiteral("abc"));
    expectRunRefused(QStringLiteral("数値型を入力して下さい。"));
    EXPECT_EQ(trigger->grdColumn->Cells(2, 1), QStringLiteral("abc"));

    // The value column takes the width the others leave.
    trigger->resize(900, 500);
    QApplication::processEvents();
    EXPECT_EQ(trigger->grdColumn->columnWidth(2), trigger->grdColumn->viewport()->width() -
                                                      trigger->grdColumn->columnWidth(0) -
                                                      trigger->grdColumn->columnWidth(1) - 5);
}

// Without a stored layout the column grid takes the room the WHERE text and the
// output leave, also when the window grows.
TEST_F(ExecTriggerTest, Layout_FirstOpenGivesTheGridTheRoomTheOtherPanesLeave) {
    openTrigger();
    host->area.show();
    QApplication::processEvents();
    auto gridRows = [this] {
        return trigger->grdColumn->viewport()->height() /
               trigger->grdColumn->verticalHeader()->defaultSectionSize();
    };
    EXPECT_GE(gridRows(), 5);  // in the lowest first-open window
    const int where = trigger->splInner->sizes().value(1);
    const int output = trigger->splOuter->sizes().value(1);
    EXPECT_LT(where, trigger->grdColumn->height());
    EXPECT_LT(output, trigger->splOuter->sizes().value(0));
    const int rows = gridRows();
    trigger->parentWidget()->resize(trigger->parentWidget()->width(),
                                    trigger->parentWidget()->height() + 180);
    QApplication::processEvents();
    EXPECT_GE(gridRows(), rows + 9);
    EXPECT_EQ(trigger->splInner->sizes().value(1), where);
    EXPECT_EQ(trigger->splOuter->sizes().value(1), output);
}

TEST_F(ExecTriggerTest, Layout_KeepsTheWhereAndOutputHeights) {
    openTrigger();
    host->area.show();
    QApplication::processEvents();
    const QList<int> outer = trigger->splOuter->sizes();
    trigger->splOuter->setSizes({outer.value(0) + outer.value(1) - 101, 101});
    const QList<int> inner = trigger->splInner->sizes();
    trigger->splInner->setSizes({inner.value(0) + inner.value(1) - 100, 100});
    trigger->SaveLayout();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\EXECTRIGGER"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("OutputHeight"), 0), 101);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("WhereHeight"), 0), 100);
    reg.WriteInteger(QStringLiteral("OutputHeight"), 120);
    reg.WriteInteger(QStringLiteral("WhereHeight"), 110);
    reg.CloseKey();
    trigger->LoadLayout();
    EXPECT_EQ(trigger->splOuter->sizes().value(1), 120);
    EXPECT_EQ(trigger->splInner->sizes().value(1), 110);

    // Stored heights that would take the whole window leave every pane open.
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\EXECTRIGGER"), false));
    reg.WriteInteger(QStringLiteral("OutputHeight"), 5000);
    reg.WriteInteger(QStringLiteral("WhereHeight"), 5000);
    reg.CloseKey();
    trigger->LoadLayout();
    QApplication::processEvents();
    EXPECT_GE(trigger->grdColumn->height(), qzo::app::kMinPaneSize);
    EXPECT_GE(trigger->grpWhere->height(), qzo::app::kMinPaneSize);
    EXPECT_GE(trigger->txtOutput->height(), qzo::app::kMinPaneSize);
}

// With changes of the session still open, a COMMIT would keep them too: that
// is asked; the rollback takes the test row back to a savepoint and leaves
// them, without a question.
TEST_F(ExecTriggerTest, Run_OpenTransactionIsAskedAboutBeforeACommitAndKeptByTheRollback) {
    openTrigger();
    type(1, QStringLiteral("1"));
    type(2, QStringLiteral("O'Neil"));
    type(3, QStringLiteral("SYSDATE"));
    m_transaction->returns({{"ID", FieldType::Varchar2}}, {{"5.2.881"}});
    answerRun(kInsertBlock);
    const QString savepointBlock =
        QString(kInsertBlock)
            .replace(QStringLiteral("BEGIN\n"), QStringLiteral("BEGIN\nSAVEPOINT QZ_TRIGGER_RUN;\n"))
            .replace(QStringLiteral("COMMIT;"), QStringLiteral("ROLLBACK TO SAVEPOINT QZ_TRIGGER_RUN;"));
    answerRun(savepointBlock);
    {
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        CheckQuestion shown;
        responder.answerDialog(answerChecks(mb::IDYES, {false}, &shown)).answer(mb::IDNO);
        trigger->btnExecClick();
        EXPECT_EQ(ran(), QStringList{kTransactionId});
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text,
                  QStringLiteral(
                      "COMMIT/ROLLBACKされていない変更があります。トリガー実行の最後にCOMMITを実行するため、"
                      "その変更も確定されます。続行しますか？"));
        EXPECT_EQ(responder.messages().first().defaultButton(), unsigned(mb::DEFBUTTON2));
    }
    {
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        CheckQuestion shown;
        responder.answerDialog(answerChecks(mb::IDYES, {true}, &shown)).answer(mb::IDOK);
        trigger->btnExecClick();
        EXPECT_EQ(ran().count(savepointBlock), 1);
        EXPECT_FALSE(ran().contains(QStringLiteral("ROLLBACK")));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
    }

    qzo::test::ScriptedResponder responder;
    CheckQuestion shown;
    responder.answerDialog(answerChecks(mb::IDYES, {false}, &shown)).answer(mb::IDYES).answer(mb::IDOK);
    trigger->btnExecClick();
    EXPECT_EQ(ran().count(kInsertBlock), 1);
}

TEST_F(ExecTriggerTest, Debug_RollsBackWithTheTriggerAndItsPackageCompiledForDebugging) {
    G_Option.DebugDialog = true;
    openTrigger();
    type(1, QStringLiteral("1"));
    type(2, QStringLiteral("O'Neil:X"));  // a colon inside a literal is no bind
    type(3, kNotTarget);
    const QString block = QStringLiteral(
        "BEGIN\nINSERT INTO S.T\n(A,B)\n VALUES \n(1,'O''Neil:X');\nROLLBACK;\n  DBMS_DEBUG.DEBUG_OFF;\n  "
        "EXCEPTION\n    WHEN OTHERS THEN\n      :QZ_DEBUG_ERROR := SQLERRM;\n      "
        "DBMS_DEBUG.DEBUG_OFF;\nEND;");
    answerRun(block);
    answerDebugStart();
    server->on(QString::fromLatin1(kSqlPLScopeSetting))
        .returns({{"VALUE", FieldType::Varchar2}}, {{"IDENTIFIERS:ALL"}});
    server->onFragment(QStringLiteral("ALTER SESSION SET PLSCOPE_SETTINGS"));
    const std::vector<qzo::db::ColumnInfo> depColumns{{"REFERENCED_OWNER", FieldType::Varchar2},
                                                      {"REFERENCED_NAME", FieldType::Varchar2},
                                                      {"REFERENCED_TYPE", FieldType::Varchar2}};
    server->on(QString::fromLatin1(kSqlDependencies)).returns(depColumns);
    server->on(QString::fromLatin1(kSqlDependencies))
        .when([](const qzo::test::Call& call) {
            for (const auto& b : call.binds)
                if (b.name == QLatin1String("P_TYPE"))
                    return b.values.at(0).toString() == QLatin1String("TRIGGER");
            return false;
        })
        .returns(depColumns, {{"SCOTT", "PKG", "PACKAGE"}});
    server->onRegex(QStringLiteral("^ALTER (PACKAGE|TRIGGER) "));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    CheckQuestion shown;
    responder.answerDialog(answerChecks(mb::IDYES, {true, true, true}, &shown));
    responder.answer(mb::IDOK);
    QTest::mouseClick(trigger->btnDebug, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([this] { return !trigger->DebugRun().Running(); }));
    QApplication::processEvents();

    EXPECT_EQ(shown.captions,
              (QStringList{"DEBUG実行後にROLLBACKする", "再コンパイルを行いデバッグ情報を生成する",
                           "サブプログラムを一括コンパイル"}));
    EXPECT_EQ(shown.states, (QList<bool>{true, false, false}));
    QStringList compiles;
    for (const QString& s : ran())
        if (s.startsWith(QLatin1String("ALTER P")) || s.startsWith(QLatin1String("ALTER T")))
            compiles << s;
    EXPECT_EQ(compiles,
              (QStringList{"ALTER PACKAGE SCOTT.PKG COMPILE PACKAGE", "ALTER PACKAGE SCOTT.PKG COMPILE DEBUG",
                           "ALTER TRIGGER SCOTT.TRG COMPILE", "ALTER TRIGGER SCOTT.TRG COMPILE DEBUG"}));
    const auto run = server->lastStatement(QStringLiteral("ROLLBACK;"));
    ASSERT_TRUE(run);
    EXPECT_EQ(run->sql, block);
    ASSERT_EQ(run->binds.size(), 1u);
    EXPECT_EQ(run->binds[0].name, QStringLiteral("QZ_DEBUG_ERROR"));
    EXPECT_EQ(run->binds[0].direction, qzo::db::ParamDirection::Out);
    EXPECT_EQ(trigger->ExecStatus, TTriggerStatus::tsEndComplite);
    EXPECT_EQ(trigger->txtOutput->Text(), QStringLiteral("【 DBMS_OUTPUT 値 】\nfired"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("プログラムを実行しました。"));
}

// The user's abort in the debugger: the trigger's run ends as complete, told as
// the end of debugging rather than as a program that ran to its end.
TEST_F(ExecTriggerTest, Debug_UsersAbortIsToldAsTheEndOfDebugging) {
    openTrigger();
    type(1, QStringLiteral("1"));
    server->on(kEnable);
    server->on(kSqlGetLine).setsOut("STATUS", Value(1));
    server->on(kDisable);
    answerDebugStart();
    qzo::test::Rule& block = server->onFragment(QStringLiteral("ROLLBACK;"))
                                 .hold()
                                 .setsOut("QZ_DEBUG_ERROR", Value("ORA-06543: PL/SQL: execution aborted"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    QTest::mouseClick(trigger->btnDebug, Qt::LeftButton);
    ASSERT_TRUE(block.waitHeld());
    static_cast<IDebugRunOwner*>(trigger)->DebugAborted();  // what the debugger's abort does
    responder.answer(mb::IDOK);
    block.release();
    ASSERT_TRUE(WaitUntil([this] { return !trigger->DebugRun().Running(); }));
    QApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, QStringLiteral("デバッグを終了しました。"));
    EXPECT_EQ(trigger->ExecStatus, TTriggerStatus::tsEndComplite);
    EXPECT_TRUE(ran().contains(kDisable));
}

// to its savepoint) asks first, and No compiles and runs nothing; a run that
// ends with a COMMIT the user agreed to asks no second time.
TEST_F(ExecTriggerTest, Debug_RecompileWithOpenChangesAsksUnlessTheRunCommitsThemAnyway) {
    G_Option.DebugDialog = true;
    openTrigger();
    type(1, QStringLiteral("1"));
    m_transaction->returns({{"ID", FieldType::Varchar2}}, {{"5.2.881"}});
    const QString change = QStringLiteral("UPDATE EMP SET SAL = SAL + 1");
    server->on(change).affects(1);
    cw->ExecuteSQL(change);
    const QString compileQuestion = QStringLiteral("COMMIT/"
                                                   "ROLLBACKされていない変更があります。デバッグ用の再コンパ"
                                                   "イルでその変更も確定されます。続行しますか？");
    {
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        CheckQuestion shown;
        responder.answerDialog(answerChecks(mb::IDYES, {true, true, false}, &shown)).answer(mb::IDNO);
        QTest::mouseClick(trigger->btnDebug, Qt::LeftButton);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text, compileQuestion);
        EXPECT_EQ(ran(), (QStringList{kTransactionId, kTransactionId}));
    }
    server->on(QString::fromLatin1(kSqlPLScopeSetting))
        .returns({{"VALUE", FieldType::Varchar2}}, {{"IDENTIFIERS:ALL"}});
    server->onFragment(QStringLiteral("ALTER SESSION SET PLSCOPE_SETTINGS"));
    server->onFragment(QStringLiteral("ALTER TRIGGER")).fails(4098, QStringLiteral("ORA-04098: stop here"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    CheckQuestion shown;
    responder.answerDialog(answerChecks(mb::IDYES, {false, true, false}, &shown))
        .answer(mb::IDYES)
        .answer(mb::IDOK);
    QTest::mouseClick(trigger->btnDebug, Qt::LeftButton);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("トリガー実行の最後にCOMMIT")));
    EXPECT_TRUE(responder.messages().at(1).text.contains(QStringLiteral("ORA-04098")));
    EXPECT_TRUE(ran().contains(QStringLiteral("ALTER TRIGGER SCOTT.TRG COMPILE")));
}

TEST_F(ExecTriggerTest, Service_ExecTriggerOpensTheRunnerForTheTriggerAndItsTable) {
    qzo::app::CatalogSnapshot snapshot;
    RegisterPlsql();
    qzo::app::catalog().Get<qzo::app::SvcExecTrigger>()(cw, QStringLiteral("SCOTT"), QStringLiteral("TRG"),
                                                        otTrigger, QStringLiteral("S"), QStringLiteral("T"));
    auto* opened = qobject_cast<TfrmExecTrigger*>(host->area.subWindowList().last()->widget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->OwnerForm(), cw);
    EXPECT_EQ(opened->FTableOwner, QStringLiteral("S"));
    EXPECT_EQ(opened->FTableName, QStringLiteral("T"));
}

}  // namespace
