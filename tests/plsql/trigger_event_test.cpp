// A trigger that no INSERT, UPDATE or DELETE fires (a DDL or database event
// trigger) offers no DML type: the runner has nothing to fire it with, and
// neither run may run an empty block and report the trigger as run.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "plsql/exec_trigger.h"
#include "plsql/runner_kit.h"
#include "support/dialog_responder.h"

#include <QTest>

using namespace qzo::plsql;

namespace {

class TriggerEventTest : public ExecProcTest {
protected:
    TfrmExecTrigger* openTrigger(const QString& name) {
        return TfrmExecTrigger::Create(cw, QStringLiteral("SCOTT"), name, qzo::app::otTrigger,
                                       QStringLiteral("S"), QStringLiteral("T"));
    }
};

TEST_F(TriggerEventTest, TriggerNoDmlFiresOffersNoRun) {
    answerTrigger("INSERT OR DELETE");
    TfrmExecTrigger* dml = openTrigger(QStringLiteral("DML_TRG"));
    EXPECT_EQ(dml->cmbDMLType->count(), 2);
    EXPECT_TRUE(dml->btnExec->isEnabled());
    EXPECT_TRUE(dml->btnDebug->isEnabled());

    answerTrigger("LOGON");
    TfrmExecTrigger* trigger = openTrigger(QStringLiteral("TRG"));
    EXPECT_EQ(trigger->cmbDMLType->count(), 0);
    EXPECT_FALSE(trigger->btnExec->isEnabled());
    EXPECT_FALSE(trigger->btnDebug->isEnabled());
    // Reached all the same (a key, a caller), neither run asks or sends anything.
    server->clearLog();
    qzo::test::ScriptedResponder responder;  // any box fails the test
    trigger->btnExecClick();
    trigger->btnDebugClick();
    EXPECT_TRUE(ran().isEmpty());
    EXPECT_EQ(responder.messages().size(), 0);
}

}  // namespace
