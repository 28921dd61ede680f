// A date argument typed as an expression is evaluated on the server before the
// run: Esc during that evaluation is the user's stop of the run, not a value
// that is no date.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "support/esc_when_held.h"

#include <QTest>

using namespace qzo::app;

namespace {

TEST_F(ExecProcTest, Run_EscWhileADateExpressionIsEvaluatedStopsTheRun) {
    answerArgs(procArgsSql("P"),
               {{1, "D", "DATE", "IN", 0, {}, {}, {}, "", "", "", "NEXT_WORKDAY(SYSDATE)"}});
    openRunner("P", otProcedure);
    host->main.show();
    QApplication::setActiveWindow(&host->main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host->main));
    const QString evaluation = QStringLiteral("SELECT NEXT_WORKDAY(SYSDATE) FROM DUAL");
    qzo::test::Rule& rule = server->on(evaluation).hold();
    server->clearLog();
    qzo::test::EscWhenHeld esc(&host->main, rule);
    qzo::test::ScriptedResponder responder;  // no box: the stop is told in the status bar
    QTest::mouseClick(runner->btnExec, Qt::LeftButton);
    esc.Stopped();
    EXPECT_EQ(responder.messages().size(), 0);
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
    EXPECT_EQ(ran(), QStringList{evaluation}) << "nothing of the run follows the stop";
    ASSERT_TRUE(item(0));
    EXPECT_EQ(item(0)->text(2), QStringLiteral("NEXT_WORKDAY(SYSDATE)")) << "the typed value stays";
}

}  // namespace
