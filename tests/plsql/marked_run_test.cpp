// The runners on a connection marked production (本番) or read-only
// (読み取り専用): a debug run's statement runs on the worker thread, where
// nobody can be asked, so what the marks say about it is said before the run
// starts, on the interface thread, as for a direct run.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "app/options.h"
#include "controls/string_grid.h"
#include "plsql/debug_run.h"
#include "plsql/exec_trigger.h"
#include "plsql/runner_kit.h"
#include "support/dialog_responder.h"

#include <QTest>

#include <functional>

using namespace qzo::app;
using namespace qzo::plsql;
namespace mb = qzo::platform::mb;

namespace {

const QString kEnable = QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;");
const QString kDisable = QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;");
const QString kSetReadOnly = QStringLiteral("SET TRANSACTION READ ONLY");
const QString kDeleteBlock = QStringLiteral(
    "BEGIN\nDELETE FROM S.T;\nROLLBACK;\n  DBMS_DEBUG.DEBUG_OFF;\n  EXCEPTION\n    WHEN OTHERS THEN\n      "
    ":QZ_DEBUG_ERROR := SQLERRM;\n      DBMS_DEBUG.DEBUG_OFF;\nEND;");

class MarkedTriggerRun : public DebugOptionsTest {
protected:
    void SetUp() override {
        DebugOptionsTest::SetUp();
        answerTrigger("INSERT OR DELETE");
        server->on(QString::fromLatin1(kSqlTransactionId))
            .returns({{"ID", FieldType::Varchar2}}, {{nullptr}});
        server->on(kSetReadOnly);
        server->on(kEnable);
        answerDebugStart();
        server->on(kSqlGetLine).setsOut("STATUS", Value(1));
        server->on(kDisable);
    }
    void openTrigger(const QString& dmlType) {
        trigger = TfrmExecTrigger::Create(cw, QStringLiteral("SCOTT"), QStringLiteral("TRG"), otTrigger,
                                          QStringLiteral("S"), QStringLiteral("T"));
        trigger->cmbDMLType->setCurrentText(dmlType);
        trigger->grdColumn->setCells(2, 1, QStringLiteral("1"));
        server->clearLog();
    }
    void clickDebugAndWait() {
        QTest::mouseClick(trigger->btnDebug, Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([this] { return !trigger->DebugRun().Running(); }));
        QApplication::processEvents();
    }
    bool debugStarted() const { return ran().contains(QString::fromLatin1(kSqlInitialize)); }

    TfrmExecTrigger* trigger = nullptr;
};

// A DELETE without a WHERE on a production connection is asked about before
// the debug run starts: No sends nothing of it, Yes runs it to its end, and
// the worker's statement is not refused as one nobody was asked about.
TEST_F(MarkedTriggerRun, ProductionAsksAboutTheDebugRunsStatementBeforeItStarts) {
    cw->SetMarks(true, false);
    openTrigger(QStringLiteral("DELETE"));
    const QString question =
        QStringLiteral(
            "本番の接続（SCOTT @ ORCL）で、データを削除または変更する次の1件のSQL文を実行します。\r\n\r\n") +
        kDeleteBlock + QStringLiteral("\r\n\r\n実行しますか？");
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        clickDebugAndWait();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text, question);
        EXPECT_FALSE(debugStarted());
        EXPECT_FALSE(ran().contains(kDeleteBlock));
    }
    server->on(kDeleteBlock);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    clickDebugAndWait();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().first().text, question);
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("プログラムを実行しました。"));
    EXPECT_TRUE(ran().contains(kDeleteBlock));
    EXPECT_EQ(trigger->ExecStatus, TTriggerStatus::tsEndComplite);
    EXPECT_TRUE(cw->dbsMain()->Connected());
    // the run's statements are asked about one by one again once it has ended
    EXPECT_EQ(cw->GuardedRuns, 0);
}

// On a read-only connection the trigger's statement is refused before the
// debug run starts: nothing of the run reaches the server and the main session
// stays as it was, instead of being dropped for a refusal of the worker's.
TEST_F(MarkedTriggerRun, ReadOnlyRefusesTheDebugRunBeforeItStarts) {
    cw->SetMarks(true, true);
    openTrigger(QStringLiteral("INSERT"));
    const QString block = QStringLiteral(
        "BEGIN\nINSERT INTO S.T\n(A)\n VALUES \n(1);\nROLLBACK;\n  DBMS_DEBUG.DEBUG_OFF;\n  EXCEPTION\n    "
        "WHEN OTHERS THEN\n      :QZ_DEBUG_ERROR := SQLERRM;\n      DBMS_DEBUG.DEBUG_OFF;\nEND;");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    clickDebugAndWait();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text,
              QStringLiteral("読み取り専用の接続（SCOTT @ "
                             "ORCL）では、データや定義を変更するSQL文は実行できません。\r\n\r\n") +
                  block);
    EXPECT_EQ(responder.messages().first().icon(), unsigned(mb::ICONWARNING));
    EXPECT_FALSE(debugStarted());
    EXPECT_TRUE(cw->dbsMain()->Connected());
    EXPECT_EQ(cw->GuardedRuns, 0);
}

}  // namespace
