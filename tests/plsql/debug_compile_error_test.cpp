// A debug run whose block the server does not compile (a typo in the trigger
// runner's WHERE text, a program gone invalid): nothing of it ran, so the main
// session stays with the user's open changes; only its debug mode goes.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "app/options.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "plsql/exec_trigger.h"
#include "plsql/runner_kit.h"
#include "support/dialog_responder.h"

#include <QTest>

using namespace qzo::app;
using namespace qzo::plsql;
namespace mb = qzo::platform::mb;

namespace {

using DebugCompileErrorTest = DebugOptionsTest;

TEST_F(DebugCompileErrorTest, BlockTheServerDoesNotCompileKeepsTheSessionAndItsChanges) {
    answerTrigger("UPDATE");
    TfrmExecTrigger* trigger = TfrmExecTrigger::Create(cw, QStringLiteral("SCOTT"), QStringLiteral("TRG"),
                                                       otTrigger, QStringLiteral("S"), QStringLiteral("T"));
    trigger->grdColumn->setCells(2, 1, QStringLiteral("1"));
    trigger->txtWhere->SetText(QStringLiteral("NO_SUCH_COLUMN = 1"));
    // the user's own change, not committed yet
    const QString change = QStringLiteral("UPDATE EMP SET SAL = SAL + 1");
    server->on(change).affects(1);
    cw->ExecuteSQL(change);
    server->on(QString::fromLatin1(kSqlTransactionId))
        .returns({{"ID", FieldType::Varchar2}}, {{"3.17.1204"}});
    const QString enable = QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;");
    const QString debugOff = QString::fromLatin1(kSqlDebugOff);
    server->on(enable);
    answerDebugStart();
    server->on(debugOff);
    server->on(kSqlGetLine).setsOut("STATUS", Value(1));
    const QString error = QStringLiteral(
        "ORA-06550: line 4, column 1:\nPL/SQL: ORA-00904: \"NO_SUCH_COLUMN\": invalid identifier");
    server->onFragment(QStringLiteral("NO_SUCH_COLUMN = 1")).fails(6550, error);
    const int mainSession = server->sessions().front().id;
    server->clearLog();

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QTest::mouseClick(trigger->btnDebug, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([trigger] { return !trigger->DebugRun().Running(); }));
    QApplication::processEvents();

    // The server's error, and no question about the open changes nor a new logon.
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("ORA-00904")));
    EXPECT_EQ(trigger->ExecStatus, TTriggerStatus::tsEndError);
    const QStringList main = server->statements(mainSession);
    qsizetype block = main.size() - 1;
    while (block >= 0 && !main[block].contains(QStringLiteral("NO_SUCH_COLUMN")))
        --block;
    ASSERT_GE(block, 0);
    EXPECT_EQ(main.mid(block + 1), (QStringList{debugOff, kSqlGetLine}))
        << "debug mode goes; nothing commits or rolls back the user's change";
    bool loggedOff = false;
    for (const qzo::test::LogEntry& e : server->log())
        loggedOff |= e.kind == qzo::test::LogEntry::Kind::Disconnect && e.session == mainSession;
    EXPECT_FALSE(loggedOff);
    EXPECT_TRUE(cw->dbsMain()->Connected());
    EXPECT_EQ(trigger->txtWhere->Text(), QStringLiteral("NO_SUCH_COLUMN = 1")) << "what was typed stays";
}

}  // namespace
