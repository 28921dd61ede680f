// The chain window on a session lost while it reads its rule list, runs the
// chain or creates it: the connection window tells the loss, once; the chain
// window adds no box of its own (no word on missing rights, no failed run) and
// asks nothing more of the lost session.
#include "db/connection.h"
#include "job_window_fixture.h"
#include "scheduler/chain_editor.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler_editor_fixture.h"

#include <QTabWidget>

using namespace qzo::scheduler;
namespace mb = qzo::platform::mb;

namespace {

class ChainLostSessionTest : public test::LossCounting<test::SchedulerEditorTest> {
protected:
    void SetUp() override {
        LossCounting::SetUp();
        server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAINS"))
            .returns(test::Columns({"OWNER", "CHAIN_NAME", "EVALUATION_INTERVAL", "COMMENTS", "ENABLED"}),
                     {{"SCOTT", "CH1", nullptr, "old", "TRUE"}});
    }
    TfrmJobChain* Open() {
        return TfrmJobChain::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("CH1"));
    }
};

const QString kLost = QStringLiteral("ORA-03113: end-of-file on communication channel");

}  // namespace

TEST_F(ChainLostSessionTest, TheRuleListTellsNoMissingRights) {
    server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAIN_RULES")).fails(3113, kLost);
    TfrmJobChain* w = Open();
    ASSERT_TRUE(w);
    qzo::test::ScriptedResponder responder;
    w->pagObject->setCurrentWidget(w->tabRule);
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
    EXPECT_EQ(lossesTold, 1);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabRule);
}

TEST_F(ChainLostSessionTest, TheRunTellsNoFailedRun) {
    TfrmJobChain* w = Open();
    ASSERT_TRUE(w);
    server.onFragment(QStringLiteral("RUN_CHAIN")).fails(3113, kLost);
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmJobRunMsg>([](TfrmJobRunMsg*) { return int(mb::IDYES); });
    server.clearLog();
    w->actRunExecute();
    // Nothing more is asked of the lost session: the chain is not read again.
    EXPECT_TRUE(LastSent("RUN_CHAIN"));
    EXPECT_EQ(lossesTold, 1);
}

// The create's second call lost the session: the chain it may have made is
// neither looked for nor dropped on the lost session, and what was typed stays.
TEST_F(ChainLostSessionTest, TheCreateLooksForNothingLeft) {
    Exists(QStringLiteral("FROM ALL_SCHEDULER_CHAINS"), QStringLiteral("CH2"))
        .returns(test::Columns({"OWNER", "CHAIN_NAME", "EVALUATION_INTERVAL", "COMMENTS", "ENABLED"}), {});
    TfrmJobChain* w = TfrmJobChain::Open(form.get(), QStringLiteral("SCOTT"), QString());
    ASSERT_TRUE(w);
    w->txtName->setText(QStringLiteral("CH2"));
    w->txtComment->setText(QStringLiteral("nightly"));
    w->chkEnabled->setChecked(true);
    server.onFragment(QStringLiteral("create_chain")).fails(3113, kLost);
    qzo::test::ScriptedResponder responder;
    server.clearLog();
    w->Compile();
    EXPECT_TRUE(LastSent("create_chain"));
    EXPECT_EQ(lossesTold, 1);
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(w->txtName->text(), QStringLiteral("CH2"));
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("nightly"));
    w->SetModified(false);
    w->actExitExecute();
}
