// The SQL window on a connection window of the scripted server: runs compared
// by the statements the server received, result pages, the bind grid, the
// affected-rows and error dialogs, plan mode and the history entry of a run.

#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/startup.h"
#include "connection/connection_registration.h"
#include "connection/user_commands.h"
#include "controls/memo.h"
#include "controls/memo_prop.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "grid/db_grid_v.h"
#include "grid/result_frame.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_tracker.h"
#include "sql/builder/builder_sql.h"
#include "sql/builder/sql_designer.h"
#include "sql/dbms_output.h"
#include "sql/editor_frame.h"
#include "sql/explain_frame.h"
#include "sql/sql_registration.h"
#include "sql/sql_window.h"
#include "sql/sql_window_exec.h"
#include "sql/sql_window_plus.h"
#include "support/disk_full.h"
#include "support/esc_when_held.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <atomic>
#include <functional>
#include <optional>

using namespace qzo::connection;
using namespace qzo::sql;
using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

using qzo::db::FieldType;
using qzo::sql::TfrmSQL;
namespace mb = qzo::platform::mb;

class SqlWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.UsePartial = true;
        G_Option.SQLBuf = 0;
        G_Option.QueryAnalysisAlertSizeKB = 400;
        G_Option.UpdateMode = false;
        G_Option.TempDir = m_dir.path() + QStringLiteral("/temp/");
        m_log = G_SQLLogIndex;
        G_SQLLogIndex.clear();
        cw = open();
        window = TfrmSQL::Open(cw);
        server->clearLog();
    }
    void TearDown() override {
        delete window;
        G_SQLLogIndex = m_log;
        ConnectionTest::TearDown();
    }
    void run(const QString& text) {
        window->fraMemo->txtSQL->SetText(text);
        window->actExecExecute();
    }
    QStringList ran() const {
        QStringList out;
        for (const QString& s : server->statements())
            if (!s.contains(QLatin1String("ALL_OBJECTS")))
                out << s;
        return out;
    }
    // One row of a table found by its row address, changes not committed at once.
    const QString kEditSelect = QStringLiteral("SELECT A, ROWID FROM T");
    const QString kEditUpdate =
        QStringLiteral("UPDATE T SET A = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID");
    // A changed row read back as the server stored it: A as each step gives it.
    const QString kEditReadBack = QStringLiteral("SELECT A FROM T WHERE ROWID = :RID");
    qzo::test::Rule& serveReadBack(std::initializer_list<int> values) {
        qzo::test::Rule& rule = server->on(kEditReadBack);
        for (const int* v = values.begin(); v != values.end(); ++v) {
            if (v != values.begin())
                rule.then();
            rule.returns({{"A", FieldType::Number}}, {{*v}});
        }
        return rule;
    }
    void serveEditableRow() {
        server->on(kEditSelect)
            .returns({{"A", FieldType::Number}, {"ROWID", FieldType::RowId}},
                     {{1, qzo::db::Value::rowId(QStringLiteral("AAAR1"))}});
        server->on(kEditUpdate).affects(1);
        G_Option.UpdateToCommit = false;
    }
    // Another SQL window on the session, showing that row editable.
    std::unique_ptr<TfrmSQL> openEditableRowElsewhere() {
        std::unique_ptr<TfrmSQL> other(TfrmSQL::Open(cw));
        other->fraData->btnUpdate->setChecked(true);
        other->fraMemo->txtSQL->SetText(kEditSelect);
        other->actExecExecute();
        return other;
    }
    QStringList pageCaptions() const {
        QStringList out;
        for (int i = 0; i < window->pagData->count(); ++i)
            out << window->pagData->tabText(i);
        return out;
    }

    // A result or error box (a message with check boxes): what it showed, and
    // the check boxes ticked as the test says before it is closed with OK.
    struct Box {
        QString text;
        QStringList checks;
        QList<bool> states;
        int kind = -1;
    };
    void box(qzo::test::ScriptedResponder& responder, QList<bool> ticks = {}) {
        responder.answerDialog([this, ticks](QDialog* d) {
            Box b;
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                b.text = label->text();
            b.kind = d->property("MessageKind").toInt();
            for (int i = 0;; ++i) {
                auto* check = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
                if (!check)
                    break;
                b.checks << check->text();
                b.states << check->isChecked();
                if (i < ticks.size())
                    check->setChecked(ticks[i]);
            }
            boxes << b;
            return int(mb::IDOK);
        });
    }

    TfrmObject* cw = nullptr;
    TfrmSQL* window = nullptr;
    QStringList m_log;
    QList<Box> boxes;
};

TEST_F(SqlWindowTest, CaptionNamesTheConnection) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SQL 実行 - SCOTT @ ORCL"));
    EXPECT_EQ(window->OwnerForm(), cw);
}

TEST_F(SqlWindowTest, SlashRunGivesEachQueryItsOwnPage) {
    qzo::test::ScriptedResponder responder;
    box(responder);
    server->on(QStringLiteral("INSERT INTO T VALUES (1)")).affects(1);
    server->on(QStringLiteral("SELECT A FROM T")).returns({{"A", FieldType::Number}}, {{1}, {2}});
    server->on(QStringLiteral("SELECT B FROM U FOR UPDATE")).returns({{"B", FieldType::Varchar2}}, {{"x"}});
    run(QStringLiteral("INSERT INTO T VALUES (1)\n/\nSELECT A FROM T\n/\n\nSELECT B FROM U FOR UPDATE;\n"));

    EXPECT_EQ(ran(),
              (QStringList{"INSERT INTO T VALUES (1)", "SELECT A FROM T", "SELECT B FROM U FOR UPDATE"}));
    EXPECT_EQ(pageCaptions(), (QStringList{"結果", "結果2"}));
    EXPECT_TRUE(window->pagData->isVisibleTo(window));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().text.startsWith(qzo::sql::AffectedRowsText(1)));
    // text follows the INSERT: its box offers to skip the later ones
    EXPECT_EQ(boxes.first().checks, (QStringList{"以降の結果ダイアログを表示しない"}));
    const auto frames = window->ResultFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], window->fraData);
    ASSERT_NE(frames[1]->DataSet(), nullptr);
    EXPECT_EQ(frames[1]->TableName(), QStringLiteral("SQL"));

    // the next run frees the pages of this one
    server->clearLog();
    run(QStringLiteral("SELECT A FROM T"));
    EXPECT_EQ(pageCaptions(), (QStringList{"結果"}));
    EXPECT_EQ(window->ResultFrames().size(), 1u);
}

TEST_F(SqlWindowTest, SemicolonModeSplitsAndIsRestoredWhenTheTextHasNone) {
    qzo::test::ScriptedResponder responder;
    box(responder, {true});  // the first box: no further result boxes
    window->chkSemikoron->setChecked(true);
    window->chkSemikoronClick();
    server->on(QStringLiteral("UPDATE T SET A = 1")).affects(3);
    server->on(QStringLiteral("CREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;")).affects(0);
    server->on(QStringLiteral("BEGIN P; END;")).affects(0);
    run(QStringLiteral(
        "UPDATE T SET A = 1;\nCREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;\n/\nBEGIN P; END;\n/\n"));
    EXPECT_EQ(ran(), (QStringList{"UPDATE T SET A = 1", "CREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;",
                                  "BEGIN P; END;"}));
    EXPECT_EQ(boxes.size(), 1);

    // no ";" in the text: slash mode for this run, semicolon mode afterwards
    server->clearLog();
    boxes.clear();
    qzo::test::ScriptedResponder second;
    box(second);
    run(QStringLiteral("UPDATE T SET A = 1"));
    EXPECT_EQ(ran(), (QStringList{"UPDATE T SET A = 1"}));
    EXPECT_TRUE(window->AllowSemikoron());
    // the result boxes come back in a new run, without a check box for the last statement
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().checks.isEmpty());
}

// SET SQLBLANKLINES, a remark continued by "-", the hyphens that continue a
// statement's first lines and a "." line inside a comment, as SQL*Plus reads them.
TEST_F(SqlWindowTest, SemicolonModeReadsEntriesAsSqlPlusDoes) {
    qzo::test::ScriptedResponder responder;
    box(responder, {true});
    window->chkSemikoron->setChecked(true);
    window->chkSemikoronClick();
    const QString body = QStringLiteral(
        "CREATE OR REPLACE PACKAGE BODY P AS\n/*\n   .\n*/\nPROCEDURE X IS BEGIN NULL; END;\nEND;");
    server->on(QStringLiteral("SELECT *\n\nFROM DUAL")).returns({{"DUMMY", FieldType::Varchar2}}, {{"X"}});
    server->on(QStringLiteral("INSERT INTO T VALUES(1\n,'E -'\n)")).affects(1);
    server->on(body).affects(0);
    run(QStringLiteral("SET SQLBLANKLINES ON\nSELECT *\n\nFROM DUAL;\nSET SQLBLANKLINES OFF\nREM drop it -\n"
                       "DROP TABLE T;\nINSERT INTO T VALUES(1-\n,'E -'-\n);\n") +
        body + QStringLiteral("\n/\n"));
    EXPECT_EQ(ran(), (QStringList{"SELECT *\n\nFROM DUAL", "INSERT INTO T VALUES(1\n,'E -'\n)", body}));
}

TEST_F(SqlWindowTest, BindGridStopsTheFirstRunThenBindsAndShowsOutValues) {
    const QString block = QStringLiteral("BEGIN :RESULT := UPPER(:NAME); END;");
    server->on(block).affects(1).setsOut(QStringLiteral("RESULT"), QStringLiteral("KING"));
    qzo::test::ScriptedResponder responder;
    run(block);
    EXPECT_TRUE(ran().isEmpty());
    EXPECT_TRUE(window->grdParam->isVisibleTo(window));
    ASSERT_EQ(window->grdParam->RowCount(), 3);
    EXPECT_EQ(window->grdParam->Cells(0, 1), QStringLiteral("RESULT"));
    EXPECT_EQ(window->grdParam->Cells(0, 2), QStringLiteral("NAME"));
    EXPECT_EQ(host->status, QStringLiteral("バインド変数値を入力して下さい。"));

    window->grdParam->setCells(1, 2, QStringLiteral("king"));
    window->grdParam->setCells(2, 2, QStringLiteral("NUMBER"));  // not a type of the list: plain text
    box(responder);
    window->actExecExecute();
    const auto call = server->lastStatement(QStringLiteral("UPPER"));
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("king")));
    EXPECT_EQ(window->grdParam->Cells(1, 1), QStringLiteral("KING"));
    EXPECT_TRUE(host->status.startsWith(QStringLiteral("処理時間(HH:MM:SS.Ms)：")));
}

TEST_F(SqlWindowTest, ElapsedTimeOfAFailedStatementIsTheTimeItTook) {
    // the server takes a moment before it refuses
    const auto slow = [](const qzo::test::Call&) {
        QThread::msleep(40);
        return true;
    };
    server->on(QStringLiteral("INSERT INTO B VALUES (1)"))
        .when(slow)
        .fails(1, QStringLiteral("ORA-00001: unique constraint"));
    server->on(QStringLiteral("SELECT A FROM B"))
        .when(slow)
        .fails(942, QStringLiteral("ORA-00942: no table"));
    for (const char* text : {"INSERT INTO B VALUES (1)", "SELECT A FROM B"}) {
        qzo::test::ScriptedResponder responder;
        box(responder);
        run(QString::fromLatin1(text));
        const QString prefix = QStringLiteral("処理時間(HH:MM:SS.Ms)：");
        ASSERT_TRUE(host->status.startsWith(prefix)) << text << " " << host->status.toStdString();
        const QTime took = QTime::fromString(host->status.mid(prefix.size()), QStringLiteral("HH:mm:ss.zzz"));
        ASSERT_TRUE(took.isValid()) << host->status.toStdString();
        EXPECT_GE(took.msecsSinceStartOfDay(), 40) << text;
    }
}

TEST_F(SqlWindowTest, TriggerTextRunsWithoutAskingForNewAndOldAsBinds) {
    const QString body = QStringLiteral(
        "CREATE OR REPLACE TRIGGER TRG BEFORE INSERT ON T FOR EACH ROW\nBEGIN\n  :NEW.A := :OLD.A;\nEND;");
    // in any case, and after a remark
    for (const QString& text : {body, QStringLiteral("-- the audit trigger\n  create ") + body.mid(7)}) {
        server->clearLog();
        server->on(text).affects(0);
        qzo::test::ScriptedResponder responder;
        box(responder);
        run(text + QStringLiteral("\n/\n"));
        EXPECT_EQ(ran(), QStringList{text});
        EXPECT_FALSE(window->grdParam->isVisibleTo(window));
        const auto call = server->lastStatement(QStringLiteral("TRIGGER"));
        ASSERT_TRUE(call.has_value());
        EXPECT_TRUE(call->binds.empty());
    }
}

TEST_F(SqlWindowTest, BindRowTakenByAnotherVariableLosesTheOldValue) {
    server->on(QStringLiteral("SELECT :A X FROM DUAL")).returns({{"X", FieldType::Varchar2, 10}}, {{"1"}});
    server->on(QStringLiteral("SELECT :B X FROM DUAL")).returns({{"X", FieldType::Varchar2, 10}}, {{"2"}});
    qzo::test::ScriptedResponder responder;
    run(QStringLiteral("SELECT :A X FROM DUAL"));
    window->grdParam->setCells(1, 1, QStringLiteral("secret"));
    window->actExecExecute();
    ASSERT_EQ(server->lastStatement(QStringLiteral(":A"))->bind(QStringLiteral("A")),
              qzo::db::Value(QStringLiteral("secret")));

    // the same row now holds :B: its value is asked for again, nothing is sent
    server->clearLog();
    run(QStringLiteral("SELECT :B X FROM DUAL"));
    EXPECT_TRUE(ran().isEmpty());
    EXPECT_EQ(window->grdParam->Cells(0, 1), QStringLiteral("B"));
    EXPECT_EQ(window->grdParam->Cells(1, 1), QString());
    EXPECT_EQ(host->status, QStringLiteral("バインド変数値を入力して下さい。"));
    window->actExecExecute();
    ASSERT_EQ(ran(), QStringList{QStringLiteral("SELECT :B X FROM DUAL")});
    EXPECT_EQ(server->lastStatement(QStringLiteral(":B"))->bind(QStringLiteral("B")),
              qzo::db::Value(QString()));
}

TEST_F(SqlWindowTest, TypingOverASelectAllRunsTheNewText) {
    server->on(QStringLiteral("SELECT 2 FROM DUAL")).returns({{"2", FieldType::Number}}, {{2}});
    TqzMemo* memo = window->fraMemo->txtSQL;
    memo->SetText(QStringLiteral("SELECT 1 FROM DUAL"));
    window->show();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(memo->SelText(), QStringLiteral("SELECT 1 FROM DUAL"));
    QTest::keyClicks(memo, QStringLiteral("SELECT 2 FROM DUAL"));
    ASSERT_EQ(memo->Text(), QStringLiteral("SELECT 2 FROM DUAL"));
    window->actExec->trigger();
    EXPECT_EQ(ran(), QStringList{QStringLiteral("SELECT 2 FROM DUAL")});

    // a part selected with the keys is still run on its own
    server->clearLog();
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("/"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("SELECT 3 FROM DUAL"));
    server->on(QStringLiteral("SELECT 3 FROM DUAL")).returns({{"3", FieldType::Number}}, {{3}});
    QTest::keyClick(memo, Qt::Key_Home, Qt::ShiftModifier);
    window->actExec->trigger();
    EXPECT_EQ(ran(), QStringList{QStringLiteral("SELECT 3 FROM DUAL")});
}

TEST_F(SqlWindowTest, ErrorStopsTheRunUnlessContinueIsTicked) {
    server->on(QStringLiteral("INSERT INTO A VALUES (1)")).affects(1);
    server->on(QStringLiteral("INSERT INTO B VALUES (1)"))
        .fails(1, QStringLiteral("ORA-00001: unique constraint"));
    server->on(QStringLiteral("INSERT INTO C VALUES (1)"))
        .fails(1, QStringLiteral("ORA-00001: unique constraint"));
    server->on(QStringLiteral("INSERT INTO D VALUES (1)")).affects(1);
    const QString text = QStringLiteral("INSERT INTO A VALUES (1)\n/\nINSERT INTO B VALUES (1)\n/\nINSERT "
                                        "INTO C VALUES (1)\n/\nINSERT INTO D VALUES (1)");
    {
        qzo::test::ScriptedResponder responder;
        box(responder);
        box(responder);
        run(text);
        EXPECT_EQ(ran(), (QStringList{"INSERT INTO A VALUES (1)", "INSERT INTO B VALUES (1)"}));
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("ORA-00001: unique constraint")));
        EXPECT_EQ(boxes[1].kind, int(MessageKind::Warning));
        EXPECT_EQ(boxes[1].checks, (QStringList{"処理を続行する"}));
    }
    server->clearLog();
    {
        boxes.clear();
        qzo::test::ScriptedResponder responder;
        box(responder);
        box(responder, {true});
        box(responder);
        box(responder);
        run(text);
        EXPECT_EQ(ran(), (QStringList{"INSERT INTO A VALUES (1)", "INSERT INTO B VALUES (1)",
                                      "INSERT INTO C VALUES (1)", "INSERT INTO D VALUES (1)"}));
        ASSERT_EQ(boxes.size(), 4);
        // once ticked, the box stays ticked for the rest of the run
        EXPECT_EQ(boxes[2].states, (QList<bool>{true}));
    }
    server->clearLog();
    {
        // an error in the last statement has nothing to go on to
        boxes.clear();
        qzo::test::ScriptedResponder responder;
        box(responder);
        run(QStringLiteral("INSERT INTO B VALUES (1)"));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.first().checks.isEmpty());
    }
}

TEST_F(SqlWindowTest, AUnitCreatedWithCompilationErrorsIsAFailedStatement) {
    const QString bad = QStringLiteral("CREATE OR REPLACE PROCEDURE P IS\nBEGIN\n  NUL;\nEND;");
    server->on(bad).succeedsWithInfo(24344, QStringLiteral("ORA-24344: success with compilation error"));
    server->on(QStringLiteral("INSERT INTO D VALUES (1)")).affects(1);
    qzo::test::ScriptedResponder responder;
    box(responder);
    run(bad + QStringLiteral("\n/\nINSERT INTO D VALUES (1)"));
    // no success box, and the run stops there as for any other error
    EXPECT_EQ(ran(), QStringList{bad});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("ORA-24344"))) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].kind, int(MessageKind::Warning));
    EXPECT_EQ(boxes[0].checks, (QStringList{"処理を続行する"}));
}

TEST_F(SqlWindowTest, QueryErrorGoesToTheStatementsErrorBox) {
    server->on(QStringLiteral("SELECT X FROM T"))
        .fails(904, QStringLiteral("ORA-00904: \"X\": invalid identifier"));
    server->on(QStringLiteral("COMMIT")).affects(0);
    qzo::test::ScriptedResponder responder;
    box(responder, {true});
    box(responder);
    run(QStringLiteral("SELECT X FROM T\n/\nCOMMIT"));
    // the refused query is not sent a second time
    EXPECT_EQ(ran(), (QStringList{"SELECT X FROM T", "COMMIT"}));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].checks, (QStringList{"処理を続行する"}));
}

TEST_F(SqlWindowTest, AnErrorInARunSelectionMarksItsOwnLinesOfTheEditor) {
    server->on(QStringLiteral("SELECT X FROM T"))
        .fails(904, QStringLiteral("ORA-00904: \"X\": invalid identifier"));
    server->on(QStringLiteral("DELETE FROM Y")).fails(1, QStringLiteral("ORA-00001: unique constraint"));
    TqzMemo* memo = window->fraMemo->txtSQL;
    int l1 = -1, i1 = -1, l2 = -1, i2 = -1;
    {
        // the failing name is found on the selection's line, not on the editor's first
        qzo::test::ScriptedResponder responder;
        box(responder);
        memo->SetText(QStringLiteral("SELECT X1 FROM X\n/\nSELECT X FROM T\n/\nDELETE FROM Y"));
        memo->setSelection(2, 0, 4, 13);
        window->actExecExecute();
        EXPECT_EQ(ran(), (QStringList{"SELECT X FROM T"}));
        memo->getSelection(&l1, &i1, &l2, &i2);
        EXPECT_EQ((QList<int>{l1, i1, l2, i2}), (QList<int>{2, 7, 2, 8}));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].checks, (QStringList{"処理を続行する"}));
    }
    server->clearLog();
    boxes.clear();
    {
        // the last statement of the selection has nothing to go on to
        qzo::test::ScriptedResponder responder;
        box(responder);
        memo->SetText(QStringLiteral("SELECT 1 FROM DUAL\n/\nDELETE FROM Y\n/\nSELECT 2 FROM DUAL"));
        memo->setSelection(2, 0, 2, 13);
        window->actExecExecute();
        EXPECT_EQ(ran(), (QStringList{"DELETE FROM Y"}));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].checks.isEmpty());
    }
}

TEST_F(SqlWindowTest, EscCancelsTheQueryOnceAndEndsTheRunWithoutAnErrorBox) {
    qzo::test::Rule& slow = server->on(QStringLiteral("SELECT A FROM SLOW")).hold();
    server->on(QStringLiteral("SELECT B FROM T")).returns({{"B", FieldType::Number}}, {{1}});
    QWidget* top = window->window();
    top->show();
    QApplication::setActiveWindow(top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    window->fraMemo->txtSQL->setFocus();
    bool sent = false;
    bool resent = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, window, [&] {
        if (slow.heldCount() == 0)
            return;
        if (!sent) {
            sent = true;
            QTest::keyClick(window->fraMemo->txtSQL, Qt::Key_Escape);
        } else if (server->statements().count(QStringLiteral("SELECT A FROM SLOW")) > 1) {
            resent = true;  // the cancelled query went out again: let it end
            slow.release();
        }
    });
    driver.start(10);
    qzo::test::ScriptedResponder responder;  // no box may come: any would be left unanswered
    run(QStringLiteral("SELECT A FROM SLOW\n/\nSELECT B FROM T"));
    driver.stop();
    ASSERT_TRUE(sent);
    EXPECT_FALSE(resent);
    EXPECT_EQ(ran(), QStringList{"SELECT A FROM SLOW"});
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
    EXPECT_TRUE(responder.messages().isEmpty());
}

// A failed open is sent again only when the session was lost and the user
// logged on again; a refusal of the server, or a lost session the user leaves
// lost, sends the statement once.
TEST_F(SqlWindowTest, FailedQueryIsSentAgainOnlyAfterTheLostSessionIsBack) {
    struct Case {
        const char* sql;
        int code;
        int answer;  // to the loss's question; 0: none comes
        int sends;
    };
    // in this order: the second case logs on again, the third leaves the session lost
    const Case cases[] = {
        {"SELECT A FROM T1", 942, 0, 1},
        {"SELECT A FROM T2", 3113, mb::IDYES, 2},
        {"SELECT A FROM T3", 3113, mb::IDNO, 1},
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromLatin1(c.sql);
        SCOPED_TRACE(c.sql);
        server->on(sql)
            .fails(c.code, qzo::db::oraCodeText(c.code) + QStringLiteral(": failed"))
            .then()
            .returns({{"A", FieldType::Number}}, {{7}});
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        if (c.answer)
            responder.answer(c.answer);
        if (c.sends == 1)
            box(responder);
        run(sql);
        QCoreApplication::processEvents();
        EXPECT_EQ(ran().count(sql), c.sends);
        const bool shown = window->fraData->DataSet() && window->fraData->DataSet()->RecordCount() == 1;
        EXPECT_EQ(shown, c.sends == 2);
        if (c.answer == mb::IDNO) {
            // the next run offers the logon again instead of a bare ORA-03114
            server->clearLog();
            qzo::test::ScriptedResponder again;
            again.answer(mb::IDNO);
            run(sql);
            ASSERT_EQ(again.messages().size(), 1);
            EXPECT_TRUE(again.messages()[0].text.startsWith(
                QStringLiteral("データベースとの接続が切断されています。")));
            EXPECT_TRUE(server->statements().isEmpty());
            EXPECT_EQ(host->status,
                      QStringLiteral("データベースとの接続が切断されています。再接続するには、[ファイル]"
                                     "メニューの[再接続]を選択してください。"));
        }
    }
}

TEST_F(SqlWindowTest, PlanModeExplainsTheFirstStatementOnly) {
    G_Option.PlanTable = QStringLiteral("PLAN_TABLE");
    G_Option.PlanTableID = QStringLiteral("Quillmere");
    window->btnExplan->setChecked(true);
    window->fraExplan->btnStat->setChecked(false);
    server->onFragment(QStringLiteral("FROM PLAN_TABLE START WITH")).returns({{"L", FieldType::Number}}, {});
    run(QStringLiteral("SELECT A FROM T\n/\nDELETE FROM T"));
    EXPECT_EQ(
        ran(),
        (QStringList{"SAVEPOINT QZO$SV1", "DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'Quillmere'",
                     "EXPLAIN PLAN SET STATEMENT_ID = 'Quillmere' INTO PLAN_TABLE FOR SELECT A FROM T\n",
                     qzo::sql::PlanSelectSQL("PLAN_TABLE", "Quillmere", true), "ROLLBACK WORK TO QZO$SV1"}));
    EXPECT_TRUE(window->pagExplan->isVisibleTo(window));
    EXPECT_FALSE(window->pagData->isVisibleTo(window));
}

// Esc while the plan is read stops it as Esc stops a query: the status bar says
// so, and no error box shows the cancel's ORA-01013 as a fault of the statement.
TEST_F(SqlWindowTest, EscDuringThePlanEndsItWithoutAnErrorBox) {
    G_Option.PlanTable = QStringLiteral("PLAN_TABLE");
    G_Option.PlanTableID = QStringLiteral("Quillmere");
    window->btnExplan->setChecked(true);
    window->fraExplan->btnStat->setChecked(false);
    // the later rule holds what the earlier let through: the clearing runs before the explain
    for (const char* held : {"EXPLAIN PLAN", "DELETE FROM PLAN_TABLE"}) {
        SCOPED_TRACE(held);
        qzo::test::Rule& slow = server->onFragment(QString::fromLatin1(held)).hold();
        server->clearLog();
        host->status.clear();
        qzo::test::ScriptedResponder responder;  // a box fails the test
        {
            qzo::test::EscWhenHeld esc(window, slow);
            run(QStringLiteral("SELECT A FROM T"));
            esc.Stopped();
        }
        EXPECT_EQ(ran().last(), QStringLiteral("ROLLBACK WORK TO QZO$SV1"));
        EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
    }
}

TEST_F(SqlWindowTest, SizeQuestionCancelRunsAndSavesNothing) {
    G_Option.QueryAnalysisAlertSizeKB = 1;
    G_Option.SQLBuf = 3;
    window->chkSemikoron->setChecked(true);
    window->chkSemikoronClick();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDCANCEL);
    run(QStringLiteral("INSERT INTO T VALUES ('") + QString(1100, u'x') + QStringLiteral("');"));
    EXPECT_TRUE(ran().isEmpty());
    EXPECT_TRUE(G_SQLLogIndex.isEmpty());
    EXPECT_EQ(responder.messages().first().text, qzo::sql::SizeQuestionText());
}

TEST_F(SqlWindowTest, ModifiedTextBecomesTheNewestHistoryEntry) {
    G_Option.SQLBuf = 3;
    qzo::test::ScriptedResponder responder;
    responder.allowUnused();
    for (int i = 0; i < 3; ++i) {
        box(responder);
        window->fraMemo->txtSQL->setModified(true);
        run(QStringLiteral("UPDATE T SET A = %1").arg(i));
    }
    EXPECT_EQ(window->Log(), 0);
    // a ring of three: the fourth run reuses the oldest name
    EXPECT_EQ(G_SQLLogIndex, (QStringList{"SQLLOG3.SQL", "SQLLOG2.SQL", "SQLLOG1.SQL"}));
    box(responder);
    window->fraMemo->txtSQL->setModified(true);
    run(QStringLiteral("UPDATE T SET A = 9"));
    EXPECT_EQ(G_SQLLogIndex, (QStringList{"SQLLOG1.SQL", "SQLLOG3.SQL", "SQLLOG2.SQL"}));
    QFile entry(G_Option.TempDir + QStringLiteral("SQLLOG1.SQL"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_EQ(entry.readAll(), QByteArray("UPDATE T SET A = 9"));
    EXPECT_EQ(entry.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // an unmodified text adds nothing
    box(responder);
    window->actExecExecute();
    EXPECT_EQ(G_SQLLogIndex.size(), 3);
}

TEST_F(SqlWindowTest, UserCommandsRunInANewSqlWindow) {
    qzo::app::CatalogSnapshot snapshot;
    RegisterSql();
    server->on(QStringLiteral("DELETE FROM LOG")).affects(2);
    qzo::test::ScriptedResponder responder;
    box(responder);
    qzo::app::catalog().Get<qzo::connection::SvcRunInSQLWindow>()(cw, QStringLiteral("DELETE FROM LOG"));
    EXPECT_EQ(ran(), (QStringList{"DELETE FROM LOG"}));
    EXPECT_TRUE(boxes.first().text.startsWith(qzo::sql::AffectedRowsText(2)));
    const qzo::app::TCommand& view = qzo::app::catalog().Command(QStringLiteral("actViewSQL"));
    EXPECT_TRUE(view.EnabledFor(cw));
    EXPECT_FALSE(view.EnabledFor(nullptr));
}

TEST_F(SqlWindowTest, ClosingItsConnectionWindowClosesTheWindowWithItsResults) {
    server->on(QStringLiteral("SELECT A FROM T")).returns({{"A", FieldType::Number}}, {{1}});
    run(QStringLiteral("SELECT A FROM T\n/\nSELECT A FROM T"));
    ASSERT_EQ(window->pagData->count(), 2);
    QPointer<TfrmSQL> guard(window);
    window = nullptr;
    delete cw;
    EXPECT_TRUE(guard.isNull());
}

TEST_F(SqlWindowTest, SelectionRunsAloneAndTheWholeTextGoesToTheHistory) {
    G_Option.SQLBuf = 5;
    server->on(QStringLiteral("DELETE FROM B")).affects(0);
    qzo::test::ScriptedResponder responder;
    box(responder);
    TqzMemo* memo = window->fraMemo->txtSQL;
    memo->SetText(QStringLiteral("DELETE FROM A\n/\nDELETE FROM B"));
    memo->setModified(true);
    memo->setSelection(2, 0, 2, 13);
    window->actExecExecute();
    EXPECT_EQ(ran(), (QStringList{"DELETE FROM B"}));
    ASSERT_EQ(G_SQLLogIndex.size(), 1);
    QFile entry(G_Option.TempDir + G_SQLLogIndex.first());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_EQ(entry.readAll(), QByteArray("DELETE FROM A\r\n/\r\nDELETE FROM B"));
}

TEST_F(SqlWindowTest, SemicolonChoiceIsKeptWhenTheWindowCloses) {
    window->chkSemikoron->setChecked(true);
    ASSERT_TRUE(window->CloseQuery());
    delete window;
    window = TfrmSQL::Open(cw);
    EXPECT_TRUE(window->chkSemikoron->isChecked());
    EXPECT_TRUE(window->AllowSemikoron());
}

TEST_F(SqlWindowTest, ComboSwitchRebindsTheWindowAndFollowsTheConnectionList) {
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 77, QStringLiteral("HR"));
    TfrmObject* other = open(QStringLiteral("HR"), QStringLiteral("PROD"));
    window->DBChange();
    ASSERT_EQ(window->cmbDBName->count(), 2);
    const int index = window->cmbDBName->findData(ComboDBFormData(other));
    ASSERT_GE(index, 0);
    window->cmbDBName->setCurrentIndex(index);
    window->cmbDBNameSelect(index);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SQL 実行 - HR @ PROD"));
    EXPECT_EQ(window->OwnerForm(), other);
    EXPECT_EQ(host->CurrentForm(), other);

    // the next run reaches the new connection
    server->clearLog();
    server->on(QStringLiteral("DELETE FROM JOBS")).affects(0);
    qzo::test::ScriptedResponder responder;
    box(responder);
    run(QStringLiteral("DELETE FROM JOBS"));
    const auto call = server->lastStatement(QStringLiteral("DELETE FROM JOBS"));
    ASSERT_TRUE(call.has_value());
    bool onOther = false;
    for (const qzo::test::SessionInfo& s : server->sessions())
        if (s.id == call->session)
            onOther = s.params.userName == QStringLiteral("HR");
    EXPECT_TRUE(onOther);

    // closing another connection window only refreshes the combo
    QPointer<TfrmSQL> guard(window);
    ASSERT_TRUE(closeWindow(cw));
    QApplication::processEvents();
    window->DBChange();
    ASSERT_FALSE(guard.isNull());
    EXPECT_EQ(window->cmbDBName->count(), 1);
    // closing its own closes the window, after asking about its unsaved text (破棄)
    responder.answerDialog([](QDialog*) { return int(qzo::platform::mb::IDNO); });
    ASSERT_TRUE(closeWindow(other));
    QApplication::processEvents();
    EXPECT_TRUE(guard.isNull());
    window = nullptr;
}

TEST_F(SqlWindowTest, DBChange_ClosesWithoutAskingOnceItsConnectionWindowLeftTheList) {
    G_Option.SQLCloseConfirm = true;
    window->fraMemo->txtSQL->SetText(QStringLiteral("select 1 from dual"));
    QPointer<TfrmSQL> guard(window);
    // Still listed, the connection keeps the window and its text.
    window->DBChange();
    ASSERT_FALSE(guard.isNull());
    // No answer is given: a question about the unsaved text fails the test.
    host->combo.removeItem(host->combo.findData(ComboDBFormData(cw)));
    window->DBChange();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    window = guard.data();
}

TEST_F(SqlWindowTest, FilesAreReadFirstAndLoadedInNameOrder) {
    const QString dir = m_dir.path() + QStringLiteral("/files/");
    QDir().mkpath(dir);
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(dir + "b.sql", "select 2 from dual\r\n");
    write(dir + "a.sql", "select 1 from dual\r\n");
    EXPECT_TRUE(window->LoadFiles({dir + "b.sql", dir + "a.sql"}));
    EXPECT_EQ(window->fraMemo->txtSQL->Text(), QStringLiteral("select 1 from dual\nselect 2 from dual"));

    // a file that cannot be read is named and the editor keeps its text
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_FALSE(window->LoadFiles({dir + "a.sql", dir + "missing.sql"}));
    EXPECT_EQ(window->fraMemo->txtSQL->Text(), QStringLiteral("select 1 from dual\nselect 2 from dual"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(dir + "missing.sql"));
}

// Opening or dropping files over text that was typed and not saved asks first;
// No keeps the text (and asks for no file), Yes reads the files. Text as it was
// loaded is replaced without a question.
TEST_F(SqlWindowTest, FilesOpenedOrDroppedOverUnsavedTextAskFirst) {
    const QString path = m_dir.path() + QStringLiteral("/a.sql");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("select 'file' from dual\n");
    }
    TqzMemo* memo = window->fraMemo->txtSQL;
    const QString question = QStringLiteral("ファイルが保存されていませんが開きますか？");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const struct {
        const char* name;
        std::function<void()> openOrDrop;
    } ways[] = {
        {"open", [&] { window->actOpenExecute(); }},
        {"drop",
         [&] {
             QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(window, &enter);
             QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(window, &drop);
             EXPECT_TRUE(drop.isAccepted());
         }},
    };
    for (const auto& [name, openOrDrop] : ways) {
        SCOPED_TRACE(name);
        const bool open = name == std::string_view("open");
        memo->SetText(QString());
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("delete from emp"));
        ASSERT_EQ(memo->Text(), QStringLiteral("delete from emp"));
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        openOrDrop();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, question);
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_EQ(memo->Text(), QStringLiteral("delete from emp"));

        responder.answer(mb::IDYES);
        if (open)
            responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
                d->selectFile(path);
                return int(QDialog::Accepted);
            });
        openOrDrop();
        EXPECT_EQ(memo->Text(), QStringLiteral("select 'file' from dual"));
        // as loaded: the next one asks nothing
        if (open)
            responder.answerDialogOf<QFileDialog>([](QFileDialog*) { return int(QDialog::Rejected); });
        openOrDrop();
        EXPECT_EQ(responder.messages().size(), 2);
    }
}

TEST_F(SqlWindowTest, WithoutSqlPlusItsButtonSaysWhyAndWhereToSetThePath) {
    G_Option.SQLPlus = m_dir.path() + QStringLiteral("/no/sqlplus");
    delete window;
    window = TfrmSQL::Open(cw);
    if (window->SQLPlusAvailable())
        GTEST_SKIP() << "an Oracle home with SQL*Plus is installed here";
    EXPECT_FALSE(window->actSQLPlus->isEnabled());
    EXPECT_TRUE(window->actSQLPlus->toolTip().contains(QStringLiteral("SQL*Plusが見つからない")));
    EXPECT_TRUE(window->actSQLPlus->toolTip().contains(QStringLiteral("詳細設定 の「SQL*Plus」")));
    window->UpdateActions();
    EXPECT_FALSE(window->actSQLPlus->isEnabled());
}

TEST_F(SqlWindowTest, BuilderIsReachedFromTheMenuAndFromTheBarsOverflow) {
    // the window's menu: the builder entry goes with its button
    QAction* entry = window->actShowDesign;
    ASSERT_TRUE(window->mnuTool->actions().contains(entry));
    entry->trigger();
    EXPECT_TRUE(window->btnShowDesign->isChecked());
    EXPECT_TRUE(window->pnlBuild->isVisibleTo(window));
    window->btnShowDesign->click();
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(window->pnlBuild->isVisibleTo(window));

    // a window too narrow for its bar: the "»" lists what did not fit
    QWidget* top = window->window();
    top->show();
    if (window->parentWidget())
        window->parentWidget()->resize(420, 500);
    window->resize(420, 500);
    QApplication::processEvents();
    auto* more = window->tolCmd->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_TRUE(more);
    ASSERT_TRUE(more->isVisible());
    EXPECT_FALSE(window->btnShowDesign->isVisible());
    more->click();
    auto* menu = more->findChild<QMenu*>(QStringLiteral("popOverflow"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    QAction* builder = nullptr;
    QStringList captions;
    for (QAction* a : menu->actions()) {
        captions << a->text();
        if (a->text() == window->btnShowDesign->text())
            builder = a;
    }
    ASSERT_TRUE(builder) << captions.join(u',').toStdString();
    EXPECT_TRUE(captions.contains(window->chkSemikoron->text()));
    menu->hide();
    builder->trigger();
    EXPECT_TRUE(window->btnShowDesign->isChecked());
    EXPECT_TRUE(window->pnlBuild->isVisibleTo(window));
}

TEST_F(SqlWindowTest, ButtonsWithoutAnImageIndexHavePictures) {
    for (QToolButton* b :
         {window->btnExplan, window->btnShowDesign,
          qobject_cast<QToolButton*>(window->tolCmd->widgetForAction(window->actHideResult))}) {
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    }
}

TEST_F(SqlWindowTest, SqlPlusWritesAPrivateScriptAndStartsWithAnArgumentList) {
    const QString program = m_dir.path() + QStringLiteral("/sqlplus");
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    G_Option.SQLPlus = program;
    G_Option.SQLPlusOP = QString();
    G_Option.UseLowerName = false;
    delete window;
    window = TfrmSQL::Open(cw);
    ASSERT_TRUE(window->SQLPlusAvailable());
    QList<qzo::sql::TSQLPlusLaunch> launches;
    qzo::sql::SQLPlusStarter saved = qzo::sql::SQLPlusStarterHook();
    qzo::sql::SQLPlusStarterHook() = [&](const qzo::sql::TSQLPlusLaunch& l, QString* error) {
        launches << l;
        *error = QStringLiteral("no terminal");
        return launches.size() == 1;
    };
    window->fraMemo->txtSQL->SetText(QStringLiteral("select 1\nfrom dual"));
    window->actSQLPlusExecute();
    const QString script = QFileInfo(G_Option.TempDir + QStringLiteral("SQLPLUS.SQL")).absoluteFilePath();
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0].arguments, (QStringList{"-e", program, "SCOTT@ORCL", "@" + script}));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("select 1\r\nfrom dual;\r\n"));
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // a start that fails is told with its reason
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    window->actSQLPlusExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("no terminal")));
    qzo::sql::SQLPlusStarterHook() = saved;
}

TEST(SqlBuilderDrop, OnlyTablesAndViewsAreAdded) {
    const QList<qzo::sql::TDroppedObject> items = {{45, "EMP", {"SCOTT"}},
                                                   {46, "EMP_PK", {"SCOTT"}},
                                                   {47, "EMP_V", {"SCOTT"}},
                                                   {57, "EMP_TRG", {"SCOTT"}}};
    EXPECT_EQ(qzo::sql::DroppedTableNames(items, false), (QStringList{"SCOTT.EMP", "SCOTT.EMP_V"}));
    const QList<qzo::sql::TDroppedObject> workspace = {{45, "x", {"DEPT", "HR"}}};
    EXPECT_EQ(qzo::sql::DroppedTableNames(workspace, true), (QStringList{"HR.DEPT"}));
}

TEST_F(SqlWindowTest, BuilderAddsOneTableForUpdateAndWritesTheEditor) {
    server->onFragment(QStringLiteral("FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}, {"ENAME"}});
    window->btnShowDesign->setChecked(true);
    window->btnShowDesignClick();
    EXPECT_TRUE(window->pnlBuild->isVisibleTo(window));
    window->SelectSQLType(int(TqzSQLType::sqltUpdate));
    window->AddTables({QStringLiteral("SCOTT.EMP"), QStringLiteral("SCOTT.DEPT")});
    ASSERT_EQ(window->Designer()->Tables().size(), 1u);
    EXPECT_EQ(window->Designer()->Tables().front()->TableName, QStringLiteral("EMP"));
    EXPECT_EQ(window->Designer()->Tables().front()->Items.size(), 2);
    EXPECT_TRUE(window->fraMemo->txtSQL->Text().trimmed().startsWith(QStringLiteral("UPDATE")));
    const auto call = server->lastStatement(QStringLiteral("ALL_TAB_COLUMNS"));
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(call->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("EMP")));
}

// A table of another schema than the login user's shows its key columns as
// keys: the dictionary is asked for that schema's constraints, by binds.
TEST_F(SqlWindowTest, BuilderMarksTheKeyColumnsOfATableOfAnotherSchema) {
    server->on(kBuilderColumnSql).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"DEPTNO"}, {"DNAME"}});
    server->on(kBuilderKeySql).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"DEPTNO"}});
    window->btnShowDesign->setChecked(true);
    window->btnShowDesignClick();
    window->AddTables({QStringLiteral("HR.DEPT")});
    ASSERT_EQ(window->Designer()->Tables().size(), 1u);
    const auto& box = window->Designer()->Tables().front();
    ASSERT_EQ(box->Items.size(), 3);  // "*" and the two columns
    EXPECT_EQ(box->Items[1].name, QStringLiteral("DEPTNO"));
    EXPECT_TRUE(box->Items[1].key);
    EXPECT_FALSE(box->Items[2].key);
    const auto call = server->lastStatement(QStringLiteral("ALL_CONS_COLUMNS"));
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("HR")));
    EXPECT_EQ(call->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("DEPT")));
}

TEST_F(SqlWindowTest, WorkSpaceDropAddsItsTablesAndViewsWithTheirSchemas) {
    server->onFragment(QStringLiteral("FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"ID"}});
    window->btnShowDesign->setChecked(true);
    window->btnShowDesignClick();
    // The workspace list's columns: title, object name, schema, database.
    QTreeWidget workSpace;
    workSpace.setObjectName(QStringLiteral("lstWorkSpace"));
    workSpace.setColumnCount(4);
    auto entry = [&](const char* title, const char* name, const char* schema, int type) {
        auto* item = new QTreeWidgetItem(&workSpace, {title, name, schema, "ORCL"});
        item->setData(0, Qt::UserRole + 1, type);
        item->setSelected(true);
    };
    entry("社員", "EMP", "SCOTT", 45);
    entry("パッケージ", "PKG", "SCOTT", 61);  // neither table nor view: left out
    entry("部署ビュー", "V_DEPT", "HR", 47);
    window->DropFromWorkSpace(&workSpace);
    QStringList added;
    for (const auto& table : window->Designer()->Tables())
        added << table->TableSchema + QLatin1Char('.') + table->TableName;
    EXPECT_EQ(added, (QStringList{"SCOTT.EMP", "HR.V_DEPT"}));
}

TEST_F(SqlWindowTest, StatementThatReturnsRowsAfterAllIsOpenedInstead) {
    // a statement the layer cannot classify as a query, answered with rows
    // (not a SQL*Plus command: those never reach the server)
    server->on(QStringLiteral("ANALYZE ME"))
        .fails(24374, QStringLiteral("ORA-24374: define not done before fetch or execute and fetch"))
        .then()
        .returns({{"A", FieldType::Number}}, {{1}});
    qzo::test::ScriptedResponder responder;
    box(responder);
    run(QStringLiteral("ANALYZE ME"));
    EXPECT_EQ(ran(), (QStringList{"ANALYZE ME", "ANALYZE ME"}));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().text.startsWith(qzo::sql::AffectedRowsText(0)));
}

TEST_F(SqlWindowTest, ActionsFollowTheText) {
    window->fraMemo->txtSQL->SetText(QString());
    EXPECT_FALSE(window->actExec->isEnabled());
    EXPECT_FALSE(window->actSave->isEnabled());
    window->fraMemo->txtSQL->SetText(QStringLiteral("\r\n"));
    EXPECT_FALSE(window->actExec->isEnabled());
    window->fraMemo->txtSQL->SetText(QStringLiteral("select 1 from dual"));
    EXPECT_TRUE(window->actExec->isEnabled());
    EXPECT_TRUE(window->actSave->isEnabled());
    EXPECT_EQ(window->mnuTool->title(), QStringLiteral("SQL実行(&O)"));
}

TEST_F(SqlWindowTest, ColumnGridButtonsMoveAndDeleteRowsOfTheStatement) {
    server->onFragment(QStringLiteral("FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}, {"ENAME"}});
    window->btnShowDesign->setChecked(true);
    window->btnShowDesignClick();
    window->AddTables({QStringLiteral("SCOTT.EMP")});
    qzo::sql::TqzSQLDesigner* d = window->Designer();
    ASSERT_EQ(d->Tables().size(), 1u);
    d->AddColumnRows(d->Tables().front().get(), {QStringLiteral("EMPNO"), QStringLiteral("ENAME")});
    d->DesignToSQL();
    auto order = [&] {
        const QString text = window->fraMemo->txtSQL->Text();
        return text.indexOf(QLatin1String("ENAME")) < text.indexOf(QLatin1String("EMPNO"));
    };
    ASSERT_FALSE(order());
    window->grdColumn->setRow(2);
    window->btnUpColumnClick();
    EXPECT_TRUE(order());
    EXPECT_EQ(d->Cell(0, 1).contains(QLatin1String("ENAME")), true);
    window->grdColumn->setRow(1);
    window->btnDownColumnClick();
    EXPECT_FALSE(order());
    window->grdColumn->setRow(1);
    window->btnDelColumnClick();
    EXPECT_FALSE(window->fraMemo->txtSQL->Text().contains(QLatin1String("EMPNO")));
    EXPECT_TRUE(window->fraMemo->txtSQL->Text().contains(QLatin1String("ENAME")));
}

TEST_F(SqlWindowTest, CreateViewAsksForTheViewName) {
    server->onFragment(QStringLiteral("FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}});
    window->btnShowDesign->setChecked(true);
    window->btnShowDesignClick();
    window->AddTables({QStringLiteral("SCOTT.EMP")});
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit")))
            edit->setText(QStringLiteral("EMP_V"));
        return int(QDialog::Accepted);
    });
    window->SelectSQLType(int(TqzSQLType::sqltCreateView));
    EXPECT_EQ(window->Designer()->SQLType(), TqzSQLType::sqltCreateView);
    EXPECT_EQ(window->Designer()->ViewName, QStringLiteral("EMP_V"));
    // the design stays when switching between SELECT and CREATE VIEW
    EXPECT_EQ(window->Designer()->Tables().size(), 1u);
    EXPECT_TRUE(window->fraMemo->txtSQL->Text().contains(QLatin1String("EMP_V")));
}

TEST_F(SqlWindowTest, AnOpenedFileSavedUnchangedKeepsItsBytesAndItsName) {
    const QString dir = m_dir.path() + QStringLiteral("/save/");
    QDir().mkpath(dir);
    const struct {
        const char* name;
        QByteArray bytes;
        int encoding = 2;  // UTF-8
    } cases[] = {
        {"crlf.sql", "select 1 from dual;\r\n/\r\n"},
        {"lf.sql", "select '日本' from dual;\n"},
        {"nobreak.sql", "select 2 from dual"},
        {"mixed.sql", "select 1\r\nfrom dual\n/\r\n"},
        {"mixed-lf-end.sql", "select 1\r\nfrom dual\r\n/\n"},
        // ～ ― ∥ － ¢ £ ¬ and a tab in the ANSI code page
        {"cp932.sql", "select '\x81\x60\x81\x5C\x81\x61\x81\x7C\x81\x91\x81\x92\x81\xCA'\tfrom dual;\r\n", 0},
        // a byte-order mark's encoding and the mark stay, whatever the options say
        {"bom-utf8.sql", "\xEF\xBB\xBFselect '\xE6\x97\xA5\xE6\x9C\xAC' from dual;\r\n", 0},
        // (and a character the ANSI code page lacks is no reason to refuse it)
        {"bom-utf8-emoji.sql", "\xEF\xBB\xBFselect '\xF0\x9F\x8D\xA3' from dual;\r\n", 0},
        {"bom-utf16le.sql", QByteArray("\xFF\xFEs\0e\0l\0 \0\xE5\x65\x2C\x67\n\0", 16), 0},
        {"bom-utf16be.sql", QByteArray("\xFE\xFF\0s\0e\0l\0 \x65\xE5\x67\x2C\0\n", 16), 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        G_Option.Encoding = c.encoding;
        const QString path = dir + QLatin1String(c.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        ASSERT_TRUE(window->LoadFiles({path}));
        qzo::test::ScriptedResponder responder;
        responder
            .answerDialog([&](QDialog* d) {
                auto* fd = qobject_cast<QFileDialog*>(d);
                EXPECT_NE(fd, nullptr);
                if (!fd)
                    return int(QDialog::Rejected);
                // The dialog proposes the opened file itself.
                EXPECT_EQ(fd->selectedFiles().value(0), path);
                return int(QDialog::Accepted);
            })
            .answer(mb::IDOK);
        EXPECT_TRUE(window->actSaveExecute());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.bytes);
    }
}

// A line typed into a file of mixed line breaks leaves the other lines' breaks
// as they were.
TEST_F(SqlWindowTest, AnEditedFileOfMixedLineBreaksKeepsTheBreaksOfItsOtherLines) {
    G_Option.Encoding = 2;
    const QString path = m_dir.path() + QStringLiteral("/mixed.sql");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("select 1\r\nfrom dual\n/\r\n");
    }
    ASSERT_TRUE(window->LoadFiles({path}));
    TqzMemo* memo = window->fraMemo->txtSQL;
    memo->setFocus();
    memo->SetRowCol(0, 0);
    QTest::keyClicks(memo, QStringLiteral("-- x"));
    QTest::keyClick(memo, Qt::Key_Return);
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([](QFileDialog*) { return int(QDialog::Accepted); })
        .answer(mb::IDOK);
    ASSERT_TRUE(window->actSaveExecute());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("-- x\r\nselect 1\r\nfrom dual\n/\r\n"));
}

// The editor cannot hold a NUL character nor bytes that make no character of the
// encoding: such a file is not opened (its text would be cut or changed by the
// next save), the message names it and the editor keeps its text and file.
TEST_F(SqlWindowTest, FilesTheEditorCannotHoldAreRefusedNamingTheFile) {
    const QString dir = m_dir.path() + QStringLiteral("/refused/");
    QDir().mkpath(dir);
    const QString kept = dir + QStringLiteral("kept.sql");
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("select 'kept' from dual\n");
    }
    const struct {
        const char* name;
        QByteArray bytes;
        int encoding;
        const char* message;
    } cases[] = {
        {"nul.sql", QByteArrayLiteral("select 1\0 from dual\n"), 2, "NUL 文字を含むファイルは開けません。"},
        {"sjis-as-utf8.sql", "select '\x93\xFA\x96\x7B' from dual\n", 2,
         "ファイルの文字コードが一致していません。"},
        {"bad-cp932.sql", "select '\x85\x40' from dual\r\n", 0, "ファイルの文字コードが一致していません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        G_Option.Encoding = c.encoding;
        ASSERT_TRUE(window->LoadFiles({kept}));
        const QString path = dir + QLatin1String(c.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_FALSE(window->LoadFiles({path}));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(c.message) + QStringLiteral("\r\n") + path);
        EXPECT_EQ(window->fraMemo->txtSQL->Text(), QStringLiteral("select 'kept' from dual"));
        // the save dialog still proposes the file the text came from
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->selectedFiles().value(0), kept);
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(window->actSaveExecute());
    }
}

// A file refused among several leaves the text and how its file is written:
// the ones read before it lend the kept text neither their line breaks nor
// their encoding.
TEST_F(SqlWindowTest, AFileRefusedAmongSeveralLeavesHowTheTextIsSaved) {
    G_Option.Encoding = 2;
    const QString dir = m_dir.path() + QStringLiteral("/several/");
    QDir().mkpath(dir);
    const QByteArray keptBytes("select '\xE6\x97\xA5' from dual\r\n/\r\n");
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("kept.sql", keptBytes);
    write("a.sql", QByteArray("\xFF\xFE\x61\0\n\0", 6));  // "a" in UTF-16 with its mark, LF
    write("b.sql", QByteArrayLiteral("select 2\0 from dual\n"));
    ASSERT_TRUE(window->LoadFiles({dir + "kept.sql"}));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_FALSE(window->LoadFiles({dir + "a.sql", dir + "b.sql"}));
    responder.answerDialogOf<QFileDialog>([](QFileDialog*) { return int(QDialog::Accepted); })
        .answer(mb::IDOK);
    ASSERT_TRUE(window->actSaveExecute());
    QFile f(dir + "kept.sql");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), keptBytes);
}

// A save that fails names the file in its message, keeps the text unsaved (closing
// still asks) and leaves the old file and no temporary beside it.
TEST_F(SqlWindowTest, AFailedSaveNamesTheFileAndKeepsTheTextUnsaved) {
    const QString dir = m_dir.path() + QStringLiteral("/failed/");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("a.sql");
    const QByteArray old = QByteArray(20000, 'a') + "\n";
    const struct {
        const char* name;
        QString target;
        int encoding;
        qsizetype diskRoom;  // 0: no limit
    } cases[] = {
        {"folder gone", dir + "gone/a.sql", 2, 0},
        {"a folder of that name", dir + "folder.sql", 2, 0},
        {"disk full", path, 2, 4096},
        {"characters the encoding cannot hold", path, 0, 0},
    };
    QDir().mkpath(dir + "folder.sql");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        G_Option.Encoding = 2;
        ASSERT_TRUE(window->LoadFiles({path}));
        G_Option.Encoding = c.encoding;
        // longer than the room of the full disk
        window->fraMemo->txtSQL->SetText(QStringLiteral("select '€' from dual -- ") + QString(8000, u'b'));
        qzo::test::ScriptedResponder responder;
        responder
            .answerDialogOf<QFileDialog>([&](QFileDialog* d) {
                d->selectFile(c.target);
                return int(QDialog::Accepted);
            })
            .answer(mb::IDOK);
        std::optional<qzo::test::DiskFull> full;
        if (c.diskRoom)
            full.emplace(c.diskRoom);
        EXPECT_FALSE(window->actSaveExecute());
        full.reset();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(c.target))
            << qPrintable(responder.messages()[0].text);
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONERROR);
        EXPECT_FALSE(window->TextKept());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{"a.sql", "folder.sql"}));
    }
}

// Closing with text that was neither saved nor loaded asks 保存/破棄/キャンセル;
// text as it was loaded or saved, an empty editor, or the option off close at once.
TEST_F(SqlWindowTest, ClosingWithUnsavedTextAsksToSaveDiscardOrCancel) {
    const QString saved = m_dir.path() + QStringLiteral("/kept.sql");
    struct Case {
        const char* name;
        bool optionOn;
        int answer;  // 0: no question comes
        bool closes;
    };
    const Case cases[] = {
        {"discard", true, mb::IDNO, true},
        {"cancel", true, mb::IDCANCEL, false},
        {"save", true, mb::IDYES, true},
        {"option off", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G_Option.SQLCloseConfirm = c.optionOn;
        window->fraMemo->txtSQL->setFocus();
        QTest::keyClicks(window->fraMemo->txtSQL, QStringLiteral("select 1 from dual"));
        ASSERT_EQ(window->fraMemo->txtSQL->Text(), QStringLiteral("select 1 from dual"));
        qzo::test::ScriptedResponder responder;
        DlgSeen seen;
        if (c.answer)
            responder.answerDialog(answerDlg(c.answer, &seen));
        if (c.answer == mb::IDYES)
            responder
                .answerDialogOf<QFileDialog>([&](QFileDialog* d) {
                    d->selectFile(saved);
                    return int(QDialog::Accepted);
                })
                .answer(mb::IDOK);
        EXPECT_EQ(window->CloseQuery(), c.closes);
        EXPECT_EQ(seen.count, c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(seen.text, QStringLiteral("SQL文が保存されていません。保存しますか？"));
            EXPECT_EQ(seen.buttons, (QStringList{"保存", "破棄", "キャンセル"}));
        }
        if (c.answer == mb::IDYES) {
            QFile f(saved);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("select 1 from dual"));
            // saved: the next close asks nothing
            EXPECT_TRUE(window->CloseQuery());
        }
        window->fraMemo->txtSQL->SetText(QString());
    }
    // loaded and unchanged, or emptied: nothing to lose, nothing asked
    G_Option.SQLCloseConfirm = true;
    ASSERT_TRUE(window->LoadFiles({saved}));
    EXPECT_TRUE(window->CloseQuery());
    window->fraMemo->txtSQL->SetText(QString());
    EXPECT_TRUE(window->CloseQuery());
}

// A text put back after a crash is unsaved by the SQL window's own judgement:
// closing asks its question once, and 破棄 closes the window without also
// asking the object editors' compile question.
TEST_F(SqlWindowTest, ARestoredTextAsksOnlyTheSqlWindowsQuestionOnClose) {
    using namespace qzo::recovery;
    TRecovery& recovery = TRecovery::instance();
    recovery.SetFolder(m_dir.path() + QStringLiteral("/recovery"));
    const auto back = qScopeGuard([&] {
        recovery.Flush();
        QCoreApplication::processEvents();
        recovery.SetFolder(TRecoveryStore::DefaultFolder());
    });
    TRecoveryEntry recovered;
    recovered.window.kind = QStringLiteral("SQL 実行");
    recovered.text = QStringLiteral("SELECT 'まだ' FROM DUAL").toUtf8();
    recovery.BeginAdoption(&recovered);
    std::unique_ptr<TfrmSQL> restored(TfrmSQL::Open(cw));
    TRecoveryTracker* tracker = recovery.EndAdoption();
    ASSERT_TRUE(tracker);
    tracker->Restore(recovered);
    ASSERT_EQ(restored->fraMemo->txtSQL->Text(), QStringLiteral("SELECT 'まだ' FROM DUAL"));

    G_Option.SQLCloseConfirm = true;
    qzo::test::ScriptedResponder responder;
    DlgSeen seen;
    responder.answerDialog(answerDlg(mb::IDNO, &seen));
    EXPECT_TRUE(restored->CloseQuery());
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.text, QStringLiteral("SQL文が保存されていません。保存しますか？"));
}

// DBMS_OUTPUT: the toggle switches it on for the session before a run, the lines
// each statement or block wrote follow it in the pane, turning it off switches it
// off on the server, and the choice is kept for the next window.
TEST_F(SqlWindowTest, DbmsOutputToggleShowsTheLinesOfEachRunAndIsRemembered) {
    using qzo::db::Value;
    G_Option.OutputBuf = 20000;
    const QString block = QStringLiteral("BEGIN DBMS_OUTPUT.PUT_LINE('a'); END;");
    const QString getLine = QString::fromLatin1(qzo::sql::kSqlGetLine);
    const QString enable = QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;");
    const QString disable = QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;");
    server->on(block).affects(0);
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"X", FieldType::Number}}, {{1}});
    server->on(enable).affects(0);
    server->on(disable).affects(0);
    server->on(getLine)
        .setsOut("LINE", Value("a"))
        .setsOut("STATUS", Value(0))
        .then()
        .setsOut("LINE", Value("b  "))
        .setsOut("STATUS", Value(0))
        .then()
        .setsOut("LINE", Value())
        .setsOut("STATUS", Value(1));
    // off: nothing but the statement
    {
        qzo::test::ScriptedResponder responder;
        box(responder);
        run(block + QStringLiteral("\n/"));
        EXPECT_EQ(ran(), QStringList{block});
    }
    server->clearLog();
    window->btnDbmsOutput->click();
    EXPECT_TRUE(window->memDbmsOutput->isVisibleTo(window));
    EXPECT_TRUE(server->statements().isEmpty());  // switched on with the next run
    {
        qzo::test::ScriptedResponder responder;
        box(responder);
        run(block + QStringLiteral("\n/\nSELECT 1 FROM DUAL\n/"));
    }
    EXPECT_EQ(ran(), (QStringList{enable, block, getLine, getLine, getLine, "SELECT 1 FROM DUAL", getLine}));
    EXPECT_EQ(window->memDbmsOutput->toPlainText(), QStringLiteral("a\nb  "));

    // kept for the next window
    delete window;
    window = TfrmSQL::Open(cw);
    EXPECT_TRUE(window->btnDbmsOutput->isChecked());
    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        run(QStringLiteral("SELECT 1 FROM DUAL"));
    }
    EXPECT_EQ(ran(), (QStringList{enable, "SELECT 1 FROM DUAL", getLine}));
    server->clearLog();
    window->btnDbmsOutput->click();
    EXPECT_FALSE(window->memDbmsOutput->isVisibleTo(window));
    EXPECT_EQ(ran(), QStringList{disable});
    delete window;
    window = TfrmSQL::Open(cw);
    EXPECT_FALSE(window->btnDbmsOutput->isChecked());
}

// A GET_LINE that fails part-way: the lines read before it are in the output
// pane when the failure is told, not added after the box was closed.
TEST_F(SqlWindowTest, DbmsOutputThatFailsPartWayShowsTheLinesReadBeforeItTellsTheFailure) {
    using qzo::db::Value;
    G_Option.OutputBuf = 20000;
    const QString block = QStringLiteral("BEGIN DBMS_OUTPUT.PUT_LINE('a'); END;");
    server->on(block).affects(0);
    server->on(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;")).affects(0);
    server->on(QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;")).affects(0);
    server->on(QString::fromLatin1(qzo::sql::kSqlGetLine))
        .setsOut("LINE", Value("a"))
        .setsOut("STATUS", Value(0))
        .then()
        .fails(6502, QStringLiteral("ORA-06502: PL/SQL: numeric or value error"));
    window->btnDbmsOutput->click();
    qzo::test::ScriptedResponder responder;
    QString outputAtBox;
    responder.atMessage = [&] { outputAtBox = window->memDbmsOutput->toPlainText(); };
    box(responder);  // the run's own box comes first
    responder.answer(mb::IDOK);
    run(block + QStringLiteral("\n/"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("ORA-06502")))
        << responder.messages().first().text.toStdString();
    EXPECT_EQ(outputAtBox, QStringLiteral("a"));
    EXPECT_EQ(window->memDbmsOutput->toPlainText(), QStringLiteral("a"));
}

// The program's own DBMS_OUTPUT calls are blocks that change nothing: after a
// query alone the session holds no transaction that the exit would ask about. A
// block of the user's still counts; on a connection the server keeps read-only
// nothing can be changed, so nothing does.
TEST_F(SqlWindowTest, OwnDbmsOutputCallsAndReadOnlyTransactionsOpenNoTransaction) {
    using qzo::db::Value;
    G_Option.OutputBuf = 20000;
    const QString block = QStringLiteral("BEGIN P; END;");
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"X", FieldType::Number}}, {{1}});
    server->on(block).affects(0);
    server->on(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;")).affects(0);
    server->on(QString::fromLatin1(qzo::sql::kSqlGetLine))
        .setsOut("LINE", Value())
        .setsOut("STATUS", Value(1));
    window->btnDbmsOutput->click();
    {
        qzo::test::ScriptedResponder responder;
        run(QStringLiteral("SELECT 1 FROM DUAL"));
    }
    ASSERT_TRUE(ran().contains(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;")));
    EXPECT_FALSE(cw->dbsMain()->InTransaction());
    {
        qzo::test::ScriptedResponder responder;
        box(responder);
        run(block + QStringLiteral("\n/"));
    }
    EXPECT_TRUE(cw->dbsMain()->InTransaction()) << "the user's block may have changed rows";
    cw->dbsMain()->Rollback();

    cw->SetMarks(true, true);
    {
        qzo::test::ScriptedResponder responder;
        box(responder);
        run(block + QStringLiteral("\n/"));
    }
    EXPECT_TRUE(server->statements().contains(QStringLiteral("SET TRANSACTION READ ONLY")));
    EXPECT_FALSE(cw->dbsMain()->InTransaction());
    cw->SetMarks(false, false);
}

// A program that writes lines without end: Esc during the listing stops it, and
// the lines read so far stay in the pane.
TEST_F(SqlWindowTest, EscStopsADbmsOutputListingThatNeverEnds) {
    using qzo::db::Value;
    G_Option.OutputBuf = 0;
    const QString block = QStringLiteral("BEGIN LOOP DBMS_OUTPUT.PUT_LINE('x'); END LOOP; END;");
    const QString getLine = QString::fromLatin1(qzo::sql::kSqlGetLine);
    server->on(block).affects(0);
    server->on(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(NULL); END;")).affects(0);
    std::atomic<int> lines{0};
    server->on(getLine)
        .setsOut("LINE", Value("x"))
        .setsOut("STATUS", Value(0))
        .when([&](const qzo::test::Call&) {
            ++lines;
            return true;
        });
    window->btnDbmsOutput->click();
    QTimer press;
    press.setInterval(1);
    QObject::connect(&press, &QTimer::timeout, window, [&] {
        if (lines >= 50) {
            press.stop();
            QCoreApplication::postEvent(window,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
    });
    press.start();
    {
        qzo::test::ScriptedResponder responder;
        box(responder);
        run(block + QStringLiteral("\n/"));
    }
    press.stop();
    EXPECT_GE(lines.load(), 50);
    EXPECT_LT(lines.load(), 20000) << "stopped soon after Esc";
    EXPECT_EQ(window->memDbmsOutput->toPlainText().count(u'x'), lines.load());
}

// On a production connection a run that deletes or changes data in bulk asks
// once, showing those statements; on a read-only one it is refused unsent.
TEST_F(SqlWindowTest, MarkedConnectionAsksOncePerRunOrRefusesChanges) {
    server->on(QStringLiteral("DELETE FROM EMP")).affects(3);
    server->on(QStringLiteral("SELECT 'delete from emp' FROM DUAL"))
        .returns({{"X", FieldType::Varchar2}}, {{"delete from emp"}});
    server->on(QStringLiteral("TRUNCATE TABLE T")).affects(0);
    const QString script =
        QStringLiteral("DELETE FROM EMP\n/\nSELECT 'delete from emp' FROM DUAL\n/\nTRUNCATE TABLE T");
    const QString question = QStringLiteral(
        "本番の接続（SCOTT @ ORCL）で、データを削除または変更する次の2件のSQL文を実行します。\r\n"
        "\r\nDELETE FROM EMP\r\nTRUNCATE TABLE T\r\n\r\n実行しますか？");
    cw->ProductionMark = true;
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        run(script);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, question);
        EXPECT_TRUE(ran().isEmpty());
    }
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        box(responder, {true});  // the DELETE's rows; later boxes skipped
        run(script);
        EXPECT_EQ(responder.messages().size(), 1);  // asked once for both
        EXPECT_EQ(ran(),
                  (QStringList{"DELETE FROM EMP", "SELECT 'delete from emp' FROM DUAL", "TRUNCATE TABLE T"}));
    }
    server->clearLog();
    {
        // a query naming DELETE only in a literal runs without a question
        qzo::test::ScriptedResponder responder;
        run(QStringLiteral("SELECT 'delete from emp' FROM DUAL"));
        EXPECT_EQ(ran(), QStringList{"SELECT 'delete from emp' FROM DUAL"});
    }
    server->clearLog();
    cw->ReadOnlyMark = true;
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        run(QStringLiteral("SELECT 'x' FROM DUAL\n/\nINSERT INTO T VALUES (1)"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral(
                      "読み取り専用の接続（SCOTT @ ORCL）では、データや定義を変更するSQL文は実行できません。"
                      "\r\n\r\nINSERT INTO T VALUES (1)"));
        EXPECT_TRUE(ran().isEmpty());
    }
}

// The SQL window in both colour schemes: the editor's paper, the result grid's
// cells and the stripe drawn in the scheme's colours, so that on a dark desktop
// no light patch stays (a widget that kept a fixed light colour would show here).
TEST_F(SqlWindowTest, EditorAndResultTakeTheColourSchemesColours) {
    using qzo::app::SchemeColor;
    using qzo::app::TSchemeRole;
    const auto restore = qScopeGuard([saved = G_Option] {
        qzo::app::ApplyScheme(false);
        G_Option = saved;
    });
    G_Option.AddStripe = true;
    server->on(QStringLiteral("SELECT A FROM T"))
        .returns({{"A", FieldType::Varchar2, 10}}, {{"x"}, {"y"}, {"z"}});
    window->resize(900, 600);
    window->show();
    {
        qzo::test::ScriptedResponder responder;
        run(QStringLiteral("SELECT A FROM T"));
    }
    TqzMemoProp().AssignTo(window->fraMemo->txtSQL);  // the editor settings of a first start
    ASSERT_FALSE(window->ResultFrames().empty());
    qzo::grid::TqzDBGridV* grid = window->ResultFrames().front()->grdData1;
    ASSERT_NE(grid, nullptr);
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        QCoreApplication::processEvents();
        const QImage editor = window->fraMemo->txtSQL->viewport()->grab().toImage();
        ASSERT_FALSE(editor.isNull());
        EXPECT_EQ(QColor(editor.pixel(editor.width() - 20, editor.height() - 10)),
                  SchemeColor(TSchemeRole::EditorPaper, dark));
        const QImage cells = grid->viewport()->grab().toImage();
        ASSERT_FALSE(cells.isNull());
        const int rowHeight = grid->rowHeight(0);
        // the first record's cell near its right end, the second's (the stripe)
        const int x = grid->columnViewportPosition(0) + grid->columnWidth(0) - 4;
        EXPECT_EQ(QColor(cells.pixel(x, rowHeight / 2)), grid->palette().color(QPalette::Base));
        EXPECT_EQ(QColor(cells.pixel(x, rowHeight + rowHeight / 2)),
                  SchemeColor(TSchemeRole::GridStripe, dark));
        if (dark) {
            EXPECT_EQ(grid->palette().color(QPalette::Base), SchemeColor(TSchemeRole::Base, true));
        }
    }
}

// At 1366 x 768 a result leaves the editor about 130 pixels: the palette beside
// it then scrolls its open panel instead of laying its footer and headers over
// the panel's controls.
TEST_F(SqlWindowTest, PaletteBesideAShortEditorKeepsItsControlsApart) {
    server->on(QStringLiteral("SELECT * FROM T")).returns({{"ID", FieldType::Number}}, {{1}, {2}, {3}});
    QWidget* top = window->window();
    top->show();
    if (window->parentWidget())
        window->parentWidget()->resize(1000, 410);
    window->resize(1000, 410);
    TfraMemo* memo = window->fraMemo;
    if (!memo->ShowToolPallete())
        memo->actShowPaletteExecute();
    QTest::mouseClick(memo->cpnlConvert->Header(), Qt::LeftButton);
    ASSERT_TRUE(memo->cpnlConvert->Expanded());
    run(QStringLiteral("SELECT * FROM T"));
    QApplication::processEvents();
    ASSERT_TRUE(window->pagData->isVisible());
    ASSERT_LT(memo->height(), 300) << "the result should take room from the editor";

    QWidget* palette = memo->pnlToolPalette;
    const QRect footer = memo->pnlToolPaletteFooter->geometry();
    EXPECT_LE(memo->pnlToolPaletteFooter->geometry().bottom(), palette->rect().bottom());
    // Whatever of the panels shows stands above the footer.
    for (QWidget* w : memo->ctgToolPalette->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QRect shown = QRect(w->mapTo(palette, QPoint(0, 0)), w->size());
        for (QWidget* clip = w->parentWidget(); clip && clip != palette; clip = clip->parentWidget())
            shown &= QRect(clip->mapTo(palette, QPoint(0, 0)), clip->size());
        EXPECT_FALSE(shown.intersects(footer))
            << w->objectName().toStdString() << " " << w->metaObject()->className();
    }
    // The open panel's controls keep their height (the palette scrolls).
    for (QPushButton* b : memo->cpnlConvert->Content()->findChildren<QPushButton*>()) {
        if (b->isVisibleTo(memo->cpnlConvert)) {
            EXPECT_GE(b->height(), b->minimumSizeHint().height()) << b->text().toStdString();
        }
    }
}

// A ROLLBACK run in one SQL window takes back what another window's result on
// the session changed: a value typed there is thrown away rather than posted
// into the next transaction, and a row it posted is read again as the server
// has it now. A COMMIT run takes such a value first.
TEST_F(SqlWindowTest, ARollbackOrCommitRunHereSettlesTheOtherWindowsResults) {
    const QString select = kEditSelect, update = kEditUpdate;
    serveEditableRow();
    serveReadBack({8, 7});
    const std::unique_ptr<TfrmSQL> other = openEditableRowElsewhere();
    qzo::grid::TGridDataLink* link = other->fraData->grdData1->DataLink();
    const auto edit = [link](const char* value) {
        ASSERT_TRUE(link->Edit());
        link->SetFieldText(0, QString::fromLatin1(value));
    };
    qzo::test::ScriptedResponder responder;
    box(responder);  // each run's result box
    box(responder);

    edit("8");
    link->Post();
    edit("9");
    server->clearLog();
    run(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(ran(), (QStringList{QStringLiteral("ROLLBACK"), select}));
    EXPECT_EQ(link->GetState(), qzo::grid::TGridDataLink::State::Browse);
    EXPECT_EQ(link->ValueAt(0, 0).toString(), QStringLiteral("1"));

    edit("7");
    server->clearLog();
    run(QStringLiteral("COMMIT"));
    EXPECT_EQ(ran(), (QStringList{update, kEditReadBack, QStringLiteral("COMMIT")}));
    EXPECT_EQ(link->GetState(), qzo::grid::TGridDataLink::State::Browse);
}

// A ROLLBACK run throws away a value still typed into this window's own result,
// as it does in the other windows' results: posted first, the UPDATE went out
// only to be rolled back, and one the server refused (a row locked elsewhere)
// kept the user's ROLLBACK from going out. A COMMIT run still posts it first.
TEST_F(SqlWindowTest, ARollbackRunThrowsAwayTheValueTypedIntoItsOwnResult) {
    serveEditableRow();
    server->on(kEditUpdate)
        .fails(54, QStringLiteral(
                       "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"));
    window->fraData->btnUpdate->setChecked(true);
    const auto typeInto = [this](const char* value) {
        run(kEditSelect);
        qzo::grid::TGridDataLink* link = window->fraData->grdData1->DataLink();
        ASSERT_TRUE(link->Edit());
        link->SetFieldText(0, QString::fromLatin1(value));
        server->clearLog();
    };
    qzo::test::ScriptedResponder responder;
    box(responder);  // each run's result box
    box(responder);

    typeInto("7");
    run(QStringLiteral("-- back to the start\nROLLBACK"));
    EXPECT_EQ(ran(), QStringList{QStringLiteral("-- back to the start\nROLLBACK")});
    EXPECT_EQ(boxes.size(), 1) << "the ROLLBACK's own result box, and no error";
    EXPECT_FALSE(cw->dbsMain()->InTransaction());

    server->on(kEditUpdate).affects(1);
    serveReadBack({8});
    typeInto("8");
    run(QStringLiteral("COMMIT"));
    EXPECT_EQ(ran(), (QStringList{kEditUpdate, kEditReadBack, QStringLiteral("COMMIT")}));
    const auto sent = server->lastStatement(QStringLiteral("UPDATE"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->bind(QStringLiteral("N1")), qzo::db::Value::number(QStringLiteral("8")));
}

// A ROLLBACK TO a savepoint run here takes back what the results posted after
// the savepoint: a row another window's result posted is read again as the
// server has it now, and still counts as open for a later ROLLBACK, as what was
// posted before the savepoint is. A value typed into this window's own result
// is thrown away, not posted only to be taken back.
TEST_F(SqlWindowTest, ARollbackToASavepointReadsAgainWhatTheResultsPosted) {
    serveEditableRow();
    const std::unique_ptr<TfrmSQL> other = openEditableRowElsewhere();
    qzo::grid::TGridDataLink* link = other->fraData->grdData1->DataLink();
    qzo::test::ScriptedResponder responder;
    for (int i = 0; i < 3; ++i)
        box(responder);  // each run's result box
    const QString back = QStringLiteral("ROLLBACK TO SAVEPOINT A");

    ASSERT_TRUE(link->Edit());
    link->SetFieldText(0, QStringLiteral("8"));
    link->Post();
    server->clearLog();
    run(back);
    EXPECT_EQ(ran(), (QStringList{back, kEditSelect}));
    EXPECT_EQ(link->ValueAt(0, 0).toString(), QStringLiteral("1"));
    server->clearLog();
    run(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(ran(), (QStringList{QStringLiteral("ROLLBACK"), kEditSelect}));

    window->fraData->btnUpdate->setChecked(true);
    run(kEditSelect);
    qzo::grid::TGridDataLink* own = window->fraData->grdData1->DataLink();
    ASSERT_TRUE(own->Edit());
    own->SetFieldText(0, QStringLiteral("7"));
    server->clearLog();
    run(QStringLiteral("rollback work to a"));
    EXPECT_EQ(ran(), QStringList{QStringLiteral("rollback work to a")});
    EXPECT_EQ(boxes.size(), 3);
}

// A row a result posted and the session then committed is not the rollback's
// to take back: whichever way the commit came, a later ROLLBACK reads nothing
// again, also after a change made since in a new transaction.
TEST_F(SqlWindowTest, ARowPostedAndCommittedIsNotReadAgainAtTheNextRollback) {
    serveEditableRow();
    const std::unique_ptr<TfrmSQL> other = openEditableRowElsewhere();
    qzo::grid::TqzDBGridV* grid = other->fraData->grdData1;
    qzo::grid::TGridDataLink* link = grid->DataLink();
    int value = 10;  // a new one each time, or the post sends nothing
    const auto type = [link, &value] {
        ASSERT_TRUE(link->Edit());
        link->SetFieldText(0, QString::number(++value));
    };
    qzo::test::ScriptedResponder responder;
    const struct {
        const char* how;
        bool runs;  // the commit is a run here, with its result box
        std::function<void()> commit;
    } cases[] = {
        {"a COMMIT run", true, [&] { run(QStringLiteral("COMMIT")); }},
        {"a DDL run", true, [&] { run(QStringLiteral("CREATE TABLE T2 (A NUMBER)")); }},
        {"a change committed at once", false,
         [&] {
             G_Option.UpdateToCommit = true;
             const auto off = qScopeGuard([] { G_Option.UpdateToCommit = false; });
             type();
             grid->PostEdit();
         }},
    };
    for (const auto& c : cases) {
        type();
        link->Post();
        ASSERT_TRUE(cw->dbsMain()->InTransaction()) << c.how;
        box(responder);  // the UPDATE run's result box, then the ROLLBACK's
        box(responder);
        if (c.runs)
            box(responder);
        c.commit();
        ASSERT_FALSE(cw->dbsMain()->InTransaction()) << c.how;
        run(QStringLiteral("UPDATE T2 SET A = 1"));
        server->clearLog();
        run(QStringLiteral("ROLLBACK"));
        EXPECT_EQ(ran(), QStringList{QStringLiteral("ROLLBACK")}) << c.how;
    }

    // A commit from elsewhere on the session (an editor's compile, the
    // connection window's own statements): with nothing open since, nothing
    // the result posted is the rollback's.
    type();
    link->Post();
    cw->ExecuteSQL(QStringLiteral("COMMIT"));
    box(responder);
    server->clearLog();
    run(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(ran(), QStringList{QStringLiteral("ROLLBACK")});
}

// A value typed into a result and not yet posted is not lost when the window
// runs again or when its connection window closes: it is posted first, and the
// close's question about the open transaction covers it.
TEST_F(SqlWindowTest, AValueTypedIntoTheResultIsPostedBeforeTheNextRunAndTheClose) {
    const QString select = kEditSelect, update = kEditUpdate;
    serveEditableRow();
    serveReadBack({7});
    window->fraData->btnUpdate->setChecked(true);
    auto typeInto = [&] {
        run(select);
        qzo::grid::TGridDataLink* link = window->fraData->grdData1->DataLink();
        ASSERT_TRUE(link->Edit());
        link->SetFieldText(0, QStringLiteral("7"));
        server->clearLog();
    };
    typeInto();
    run(select);
    EXPECT_EQ(ran(), (QStringList{update, kEditReadBack, select}));
    const auto sent = server->lastStatement(QStringLiteral("UPDATE"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->bind(QStringLiteral("N1")), qzo::db::Value::number(QStringLiteral("7")));
    EXPECT_TRUE(cw->dbsMain()->InTransaction());
    cw->ExecuteSQL(QStringLiteral("ROLLBACK"));

    typeInto();
    G_Option.SessionKilledMode = skmConfirm;
    G_Option.SQLCloseConfirm = false;
    qzo::test::ScriptedResponder responder;
    DlgSeen seen;
    // キャンセル keeps the connection open, and the window with its result
    responder.answerDialog(answerDlg(mb::IDCANCEL, &seen));
    EXPECT_FALSE(closeWindow(cw));
    ASSERT_NE(window->fraData->DataSet(), nullptr) << "the window stays, its result gone";
    EXPECT_EQ(window->fraData->grdData1->DataLink()->ValueAt(0, 0).toString(), QStringLiteral("7"));
    EXPECT_EQ(ran(), (QStringList{update, kEditReadBack}));
    typeInto();
    responder.answerDialog(answerDlg(mb::IDNO, &seen));
    QPointer<TfrmSQL> guard(window);
    EXPECT_TRUE(closeWindow(cw));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.count, 2) << "the posted value is asked about";
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("COMMIT/ROLLBACKされていない変更があります。")));
    EXPECT_EQ(ran(), (QStringList{update, kEditReadBack, QStringLiteral("ROLLBACK")}));
    if (!guard)
        window = nullptr;
}
