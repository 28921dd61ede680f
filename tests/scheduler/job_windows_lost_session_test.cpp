// The job list's chain run and the job history's step attribute change on a
// session lost by their call: the loss goes on to the handler as the call's own
// error, told once; the window does not read its list again on the lost
// session, whose second error would take the loss's place.

#include "connection/connection_fixture.h"

#include "db/errors.h"
#include "job_window_fixture.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/job_history.h"
#include "scheduler/job_list.h"
#include "scheduler/job_sql.h"
#include "scheduler/step_attribute_dialog.h"
#include "support/dialog_responder.h"

#include <QCoreApplication>
#include <QTabWidget>

using namespace qzo::connection;
using namespace qzo::scheduler;
namespace mb = qzo::platform::mb;
using qzo::scheduler::test::Columns;
using qzo::scheduler::test::kRunningFields;

namespace {

const QString kLost = QStringLiteral("ORA-03113: end-of-file on communication channel");

// What leaves the action: the error's ORA code, 0 for none.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const qzo::db::EOracleError& e) {
        return e.ErrorCode();
    }
    return 0;
}

// The connection window's offer of a new logon, declined: asked once, after the action.
void ExpectOneOffer(qzo::test::ScriptedResponder& responder) {
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
    responder.answer(mb::IDNO);
    QCoreApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages().at(0).text.startsWith(QStringLiteral("データベースとの接続が切断されました。")))
        << responder.messages().at(0).text.toStdString();
}

}  // namespace

class JobWindowsLostSessionTest : public ConnectionTest {};

TEST_F(JobWindowsLostSessionTest, TheChainRunOfTheJobList) {
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("scott"));
    TfrmObject* cw = open(QStringLiteral("scott"));
    TfrmJobList* w = TfrmJobList::Open(cw);
    ASSERT_TRUE(w);
    server->on(BuildJobSQL(sqlSelListChain, {}, cw->DBVerEx))
        .returns(Columns({"OWNER", "CHAIN_NAME", "NUMBER_OF_RULES", "NUMBER_OF_STEPS", "EVALUATION_INTERVAL",
                          "USER_RULE_SET", "RULE_SET_OWNER", "RULE_SET_NAME", "ENABLED", "COMMENTS"}),
                 {{"SCOTT", "CH1", "1", "1", "", "FALSE", "", "", "TRUE", ""}});
    w->pagJobList->setCurrentIndex(int(TJobTab::Chain));
    ASSERT_EQ(w->ActiveList()->ItemCount(), 1);
    w->ActiveList()->Items(0)->setSelected(true);
    server->onFragment(QStringLiteral("RUN_CHAIN")).fails(3113, kLost);
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmJobRunMsg>([](TfrmJobRunMsg*) { return int(mb::IDYES); });
    EXPECT_EQ(ErrorOf([w] { w->actRunExecute(); }), 3113);
    ExpectOneOffer(responder);
    delete w->parentWidget();
}

TEST_F(JobWindowsLostSessionTest, TheStepAttributeChangeOfTheJobHistory) {
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("scott"));
    qzo::test::Row running;
    for (const QString& f : kRunningFields)
        running.push_back(f == "OWNER"       ? QStringLiteral("SCOTT")
                          : f == "JOB_NAME"  ? QStringLiteral("J1")
                          : f == "STEP_NAME" ? QStringLiteral("S1")
                                             : QString());
    server->on(BuildJobSQL(sqlSelListJobRunning, {}, 19030000)).returns(Columns(kRunningFields), {running});
    TfrmJobHistory* w = TfrmJobHistory::Open(open(QStringLiteral("scott")));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstRunning->ItemCount(), 1);
    w->lstRunning->Items(0)->setSelected(true);
    server->onFragment(QStringLiteral("ALTER_RUNNING_CHAIN")).fails(3113, kLost);
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmJobAttributeMsg>([](TfrmJobAttributeMsg* d) {
        d->SetAttributeIndex(TfrmJobAttributeMsg::atPause);
        return int(mb::IDYES);
    });
    EXPECT_EQ(ErrorOf([w] { w->actlstChangeAttributeExecute(); }), 3113);
    ExpectOneOffer(responder);
    delete w->parentWidget();
}
