// The status bar after a debug run: while the worker runs it says the program
// is running; once the run is over, however it ended, it says so no longer.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "controls/string_grid.h"
#include "plsql/exec_trigger.h"
#include "plsql/runner_kit.h"
#include "support/dialog_responder.h"

#include <QTest>

using namespace qzo::app;
using namespace qzo::plsql;
namespace mb = qzo::platform::mb;

namespace {

struct Ending {
    const char* name;
    int error;  // the block's error, 0 for a run that completes
    const char* told;
    TTriggerStatus status;
};

class DebugRunStatusTest : public DebugOptionsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(DebugRunStatusTest, TheRunningTextGoesWhenTheRunEnds) {
    const Ending& c = GetParam();
    answerTrigger("INSERT");
    TfrmExecTrigger* trigger = TfrmExecTrigger::Create(cw, QStringLiteral("SCOTT"), QStringLiteral("TRG"),
                                                       otTrigger, QStringLiteral("S"), QStringLiteral("T"));
    ASSERT_NE(trigger, nullptr);
    trigger->grdColumn->setCells(2, 1, QStringLiteral("1"));
    server->on(QString::fromLatin1(kSqlTransactionId)).returns({{"ID", FieldType::Varchar2}}, {{nullptr}});
    server->on(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;"));
    answerDebugStart();
    server->on(QString::fromLatin1(kSqlDebugOff));
    server->on(kSqlGetLine).setsOut("STATUS", Value(1));
    server->on(QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;"));
    qzo::test::Rule& block = server->onFragment(QStringLiteral("INSERT INTO S.T"));
    if (c.error)
        block.fails(c.error, QStringLiteral("ORA-06550: line 3, column 1:\nPL/SQL: ORA-00904: \"A\": "
                                            "invalid identifier"));
    host->statusCalls.clear();

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QTest::mouseClick(trigger->btnDebug, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([trigger] { return !trigger->DebugRun().Running(); }));
    QApplication::processEvents();

    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(QString::fromUtf8(c.told)));
    EXPECT_EQ(trigger->ExecStatus, c.status);
    ASSERT_TRUE(host->statusCalls.contains(QStringLiteral("text:トリガー実行中...")));
    EXPECT_EQ(host->statusCalls.last(), QStringLiteral("default"))
        << host->statusCalls.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DebugRunStatusTest,
    ::testing::Values(Ending{"Completed", 0, "プログラムを実行しました。", TTriggerStatus::tsEndComplite},
                      // a block the server does not compile keeps the session: no new logon puts its own text
                      Ending{"NotCompiled", 6550, "ORA-00904", TTriggerStatus::tsEndError}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
