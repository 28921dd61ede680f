// The scheduler windows in English: every editor kind, the job list, the job
// history and the chain dialogs show no Japanese text of their own, the run-time
// kinds work by their English names, and the questions and refusals read in
// English with their values.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "job_window_fixture.h"
#include "scheduler/chain_editor.h"
#include "scheduler/chain_rule_editor.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/chain_step_editor.h"
#include "scheduler/credential_editor.h"
#include "scheduler/db_destination_editor.h"
#include "scheduler/file_watcher_editor.h"
#include "scheduler/group_editor.h"
#include "scheduler/job_class_editor.h"
#include "scheduler/job_editor.h"
#include "scheduler/job_history.h"
#include "scheduler/job_list.h"
#include "scheduler/job_sql.h"
#include "scheduler/program_editor.h"
#include "scheduler/run_time_inputs.h"
#include "scheduler/schedule_editor.h"
#include "scheduler/step_attribute_dialog.h"
#include "scheduler_editor_fixture.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::scheduler;
namespace mb = qzo::platform::mb;
using qzo::scheduler::test::Columns;
using qzo::scheduler::test::Headers;

namespace {

class SchedulerEditorsInEnglish : public test::SchedulerEditorTest {
protected:
    qzo::test::EnglishInterface english;
};

// Every editor kind opened for a new object.
TEST_F(SchedulerEditorsInEnglish, EveryEditorKindShowsEnglishOnly) {
    const QString scott = QStringLiteral("SCOTT"), chain = QStringLiteral("CH1");
    const struct {
        const char* kind;
        std::function<QWidget*()> open;
    } kinds[] = {
        {"job", [&] { return TfrmJob::Open(form.get(), scott, {}); }},
        {"program", [&] { return TfrmJobProgram::Open(form.get(), scott, {}); }},
        {"schedule", [&] { return TfrmJobSchedule::Open(form.get(), scott, {}); }},
        {"job class", [&] { return TfrmJobClass::Open(form.get(), scott, {}); }},
        {"credential", [&] { return TfrmJobCredentials::Open(form.get(), scott, {}); }},
        {"file watcher", [&] { return TfrmJobFileWatcher::Open(form.get(), scott, {}); }},
        {"database destination", [&] { return TfrmJobDBConnect::Open(form.get(), scott, {}); }},
        {"group", [&] { return TfrmJobGroup::Open(form.get(), scott, {}); }},
        {"chain", [&] { return TfrmJobChain::Open(form.get(), scott, {}); }},
        {"rule", [&] { return TfrmJobRule::Open(form.get(), scott, chain, {}); }},
        {"step", [&] { return TfrmJobStep::Open(form.get(), scott, chain, {}); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        QWidget* w = k.open();
        ASSERT_TRUE(w);
        EXPECT_EQ(qzo::test::JapaneseLeftIn(w), "");
        qzo::test::KeepShot(w->grab(), QStringLiteral("scheduler-en-%1").arg(QLatin1String(k.kind)));
    }
}

// The list of run-time kinds holds English names, and each name still gives
// its kind and the inputs the kind shows.
TEST_F(SchedulerEditorsInEnglish, RunTimeKindsWorkByTheirEnglishNames) {
    const struct {
        TRunTimeType kind;
        const char* text;
    } kinds[] = {
        {rttIMMEDIATE, "Immediately"},    {rttONETIME, "Once"},
        {rttREPEAT, "Repeating"},         {rttQUE, "Queue"},
        {rttFILEWATCHER, "File Watcher"}, {rttSCHEDULE, "Schedule"},
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(RunTimeText(k.kind), QString::fromLatin1(k.text));
        EXPECT_EQ(RunTimeTypeOf(QString::fromLatin1(k.text)), k.kind) << k.text;
    }
    TfrmJobSchedule* w = TfrmJobSchedule::Open(form.get(), QStringLiteral("SCOTT"), {});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cmbRunTimeType->Text(), QStringLiteral("Repeating"));
    EXPECT_FALSE(w->txtRepeat->isHidden()) << "a repeating schedule shows its interval";
}

// Refusals of the editors, with the names they fill in.
TEST_F(SchedulerEditorsInEnglish, RefusalsReadInEnglishWithTheirValues) {
    TfrmJobRule* rule = TfrmJobRule::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("CH1"), {});
    ASSERT_TRUE(rule);
    rule->txtName->setText(QStringLiteral("R1"));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(rule->Compile(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("Enter the condition."));
    }
    TfrmJobStep* step = TfrmJobStep::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("CH1"), {});
    ASSERT_TRUE(step);
    step->txtName->setText(QStringLiteral("S1"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(step->Compile(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("Enter the schema of the %1.").arg(step->grpProgram->title()));
    EXPECT_FALSE(qzo::test::HoldsJapanese(step->grpProgram->title()));
}

// The chain dialogs with the chain and job they work on.
TEST_F(SchedulerEditorsInEnglish, TheChainDialogsNameTheirChainAndJob) {
    TqzForm* caller = CreateForm<TqzForm>(form.get());
    server.onFragment(QStringLiteral("STEP_NAME")).returns(Columns({"STEP_NAME"}), {{"S1"}, {"S2"}});
    TfrmJobRunMsg run(caller);
    run.L_sOwnerName = QStringLiteral("SCOTT");
    run.L_sChainName = QStringLiteral("CH1");
    run.ShowData();
    EXPECT_EQ(qzo::test::JapaneseLeftIn(&run), "");
    EXPECT_EQ(run.lblMsg->text(), QStringLiteral("Run chain \"CH1\"?"));

    TfrmJobAttributeMsg attribute(caller);
    attribute.L_sOwnerName = QStringLiteral("SCOTT");
    attribute.L_sChainName = QStringLiteral("CH1");
    attribute.L_sJobName = QStringLiteral("JOB1");
    attribute.L_sSQLType = sqlAlterRunChainStep;
    attribute.ShowData(QString());
    EXPECT_EQ(qzo::test::JapaneseLeftIn(&attribute), "");
    EXPECT_EQ(attribute.lblMsg->text(),
              QStringLiteral("Change the attribute of the selected steps of job \"JOB1\"?"));
}

}  // namespace

class SchedulerWindowsInEnglish : public ConnectionTest {
protected:
    TfrmObject* connect(const QString& version, int ver) {
        answerServerFacts(version, 55, QStringLiteral("scott"));
        TfrmObject* cw = open(QStringLiteral("scott"));
        EXPECT_EQ(cw->DBVerEx, ver);
        return cw;
    }
    qzo::test::EnglishInterface english;
};

TEST_F(SchedulerWindowsInEnglish, TheJobListShowsEnglishOnlyOnEveryTab) {
    const QStringList fields = {"OWNER",          "JOB_NAME",      "JOB_STYLE",  "PROGRAM_OWNER",
                                "PROGRAM_NAME",   "JOB_TYPE",      "JOB_ACTION", "NUMBER_OF_ARGUMENTS",
                                "SCHEDULE_OWNER", "SCHEDULE_NAME", "START_DATE", "REPEAT_INTERVAL",
                                "END_DATE",       "JOB_CLASS",     "ENABLED",    "AUTO_DROP",
                                "STATE",          "COMMENTS"};
    server->on(BuildJobSQL(sqlSelListJob, {}, 19030000)).returns(Columns(fields), {});
    TfrmJobList* w = TfrmJobList::Open(connect(QStringLiteral("19.3.0.0.0"), 19030000));
    ASSERT_TRUE(w);
    EXPECT_EQ(Headers(w->lstJob()).mid(0, 4), (QStringList{"Name", "Type", "Action", "Arguments"}));
    EXPECT_EQ(w->pagJobList->tabText(int(TJobTab(0))), QStringLiteral("Job"));
    // Every tab's columns, as each is built when shown.
    for (int tab = 1; tab < kJobTabCount; ++tab) {
        server->onFragment(QStringLiteral("ALL_SCHEDULER")).returns(Columns({"OWNER"}), {});
        w->pagJobList->setCurrentIndex(tab);
    }
    EXPECT_EQ(qzo::test::JapaneseLeftIn(w), "");
    w->pagJobList->setCurrentIndex(0);
    qzo::test::KeepShot(w->grab(), QStringLiteral("scheduler-en-job-list"));
    delete w->parentWidget();
}

// The history's stop finds the job and step columns in English too.
TEST_F(SchedulerWindowsInEnglish, TheJobHistoryStopsItsStepsInEnglish) {
    const QStringList& fields = test::kRunningFields;
    qzo::test::Row running;
    for (const QString& f : fields)
        running.push_back(f == "OWNER"              ? "SCOTT"
                          : f == "JOB_NAME"         ? "J1"
                          : f == "STEP_NAME"        ? "S1"
                          : f == "STEP_JOB_SUBNAME" ? ""
                                                    : "V");
    server->on(BuildJobSQL(sqlSelListJobRunning, {}, 19030000)).returns(Columns(fields), {running});
    TfrmJobHistory* w = TfrmJobHistory::Open(connect(QStringLiteral("19.3.0.0.0"), 19030000));
    ASSERT_TRUE(w);
    EXPECT_EQ(qzo::test::JapaneseLeftIn(w), "");
    qzo::test::KeepShot(w->grab(), QStringLiteral("scheduler-en-job-history"));
    ASSERT_EQ(w->lstRunning->ItemCount(), 1);
    w->lstRunning->Items(0)->setSelected(true);
    qzo::test::ScriptedResponder responder;
    QString question;
    QStringList boxes;
    responder.answerDialog([&](QDialog* d) {
        question = d->findChild<QLabel*>(QStringLiteral("Message"))->text().trimmed();
        boxes << d->findChild<QCheckBox*>(QStringLiteral("Check0"))->text();
        return int(mb::IDYES);
    });
    w->actStopStep->trigger();
    EXPECT_EQ(question, QStringLiteral("Stop the steps?"));
    EXPECT_EQ(boxes, QStringList{"FORCE option"});
    auto stop = server->lastStatement(QStringLiteral("STOP_JOB"));
    ASSERT_TRUE(stop);
    EXPECT_TRUE(stop->sql.contains(QStringLiteral("'SCOTT.J1.S1'"))) << stop->sql.toStdString();
    delete w->parentWidget();
}
