// The DML type the trigger runner fires the trigger with. A trigger that no
// INSERT, UPDATE or DELETE fires (a DDL or database event trigger) offers none:
// the runner has nothing to fire it with, and neither run may run an empty
// block and report the trigger as run. A DELETE takes no column values.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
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

// A value left in the grid from an INSERT is no part of a DELETE (the grid
// is off for it): it does not stop the DELETE with a refusal the user cannot
// mend there.
TEST_F(TriggerEventTest, DeleteIsNotStoppedByAValueItDoesNotUse) {
    answerTrigger("INSERT OR DELETE");
    TfrmExecTrigger* trigger = openTrigger(QStringLiteral("TRG"));
    trigger->grdColumn->setCells(2, 1, QStringLiteral("abc"));  // no number, typed for an INSERT
    trigger->cmbDMLType->setCurrentText(QStringLiteral("DELETE"));
    ASSERT_FALSE(trigger->grdColumn->isEnabled());
    trigger->txtWhere->SetText(QStringLiteral("A = 1"));
    server->clearLog();
    qzo::test::ScriptedResponder responder;  // a refusal's box fails the test
    CheckQuestion shown;
    responder.answerDialog(answerChecks(qzo::platform::mb::IDNO, {}, &shown));
    trigger->btnExecClick();
    EXPECT_EQ(shown.text.trimmed(), QString::fromUtf8(kRunQuestion))
        << "the run is asked about, not refused for the INSERT's value";
    EXPECT_EQ(responder.messages().size(), 0);
    EXPECT_TRUE(ran().isEmpty()) << "No runs nothing";
    EXPECT_EQ(trigger->grdColumn->Cells(2, 1), QStringLiteral("abc"));
}

}  // namespace
