// Esc that ends a scheduler action is told as a stop: the walk over the
// selection of the job list and the job history, and the read again after an
// alter refused partway, send nothing more, show no box of success or of
// failure, and leave "処理を中断しました。" in the status bar.

#include "connection/connection_fixture.h"

#include "app/message_boxes.h"
#include "controls/list_view.h"
#include "job_editor_fixture.h"
#include "job_window_fixture.h"
#include "platform/wait_cursor.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/job_history.h"
#include "scheduler/job_list.h"
#include "scheduler/job_sql.h"
#include "scheduler/step_attribute_dialog.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTest>

using namespace qzo::connection;
using namespace qzo::app;
using namespace qzo::scheduler;
namespace mb = qzo::platform::mb;
using qzo::scheduler::test::Columns;
using qzo::scheduler::test::kRunningFields;

namespace {

const QString kStopped = QStringLiteral("text:処理を中断しました。");

// The Esc the user presses while the action walks its selection: it reaches
// the list once the question is answered.
void EscAfterTheQuestion(QWidget* list) {
    QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

// A running step of SCOTT's job; its other columns empty.
qzo::test::Row Running(const char* job, const char* step) {
    qzo::test::Row r;
    for (const QString& f : kRunningFields)
        r.push_back(f == "OWNER"       ? QStringLiteral("SCOTT")
                    : f == "JOB_NAME"  ? QString::fromLatin1(job)
                    : f == "STEP_NAME" ? QString::fromLatin1(step)
                                       : QString());
    return r;
}

class EscStopsWalkTest : public ConnectionTest {
protected:
    TfrmObject* Connect() {
        answerServerFacts(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("scott"));
        return open(QStringLiteral("scott"));
    }
    // The window the user works in is the active one, so that Esc counts.
    void Activate(QWidget* w) {
        host->area.show();
        QApplication::setActiveWindow(&host->area);
        w->show();
        QApplication::processEvents();
    }
    QStringList Calls() const {
        QStringList calls;
        for (const QString& s : server->statements())
            if (s.contains(QLatin1String("DBMS_SCHEDULER")) || s.contains(QLatin1String("DBMS_CREDENTIAL")))
                calls << s;
        return calls;
    }
    void TearDown() override {
        qzo::platform::resetEscapePressed();
        ConnectionTest::TearDown();
    }
};

}  // namespace

TEST_F(EscStopsWalkTest, JobListActionsStoppedWhileTheSelectionIsCollected) {
    const QStringList fields = {"OWNER",          "JOB_NAME",      "JOB_STYLE",  "PROGRAM_OWNER",
                                "PROGRAM_NAME",   "JOB_TYPE",      "JOB_ACTION", "NUMBER_OF_ARGUMENTS",
                                "SCHEDULE_OWNER", "SCHEDULE_NAME", "START_DATE", "REPEAT_INTERVAL",
                                "END_DATE",       "JOB_CLASS",     "ENABLED",    "AUTO_DROP",
                                "STATE",          "COMMENTS"};
    std::vector<qzo::test::Row> rows;
    for (const char* name : {"CLEANUP", "MY_JOB_1", "夜間"}) {
        qzo::test::Row r;
        for (const QString& f : fields)
            r.push_back(f == "JOB_NAME" ? QString::fromUtf8(name) : f + QStringLiteral("_V"));
        rows.push_back(r);
    }
    server->on(BuildJobSQL(sqlSelListJob, {}, 19030000)).returns(Columns(fields), rows);
    TfrmJobList* w = TfrmJobList::Open(Connect());
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstJob()->ItemCount(), 3);
    Activate(w);
    const struct {
        const char* name;
        void (TfrmJobList::*act)();
        bool checkBoxes;  // the question is a dialog with options, else a plain box
    } cases[] = {
        {"drop", &TfrmJobList::actDeleteExecute, true},    {"run", &TfrmJobList::actRunExecute, true},
        {"stop", &TfrmJobList::actStopExecute, true},      {"disable", &TfrmJobList::actDisableExecute, true},
        {"enable", &TfrmJobList::actEnableExecute, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->lstJob()->selectAll();
        qzo::test::ScriptedResponder responder;
        if (c.checkBoxes) {
            responder.answerDialog([w](QDialog*) {
                EscAfterTheQuestion(w->lstJob());
                return int(mb::IDYES);
            });
        } else {
            responder.atMessage = [w] { EscAfterTheQuestion(w->lstJob()); };
            responder.answer(mb::IDYES);
        }
        server->clearLog();
        host->statusCalls.clear();
        (w->*c.act)();
        EXPECT_TRUE(Calls().isEmpty()) << Calls().join(u'|').toStdString();
        EXPECT_EQ(responder.messages().size(), c.checkBoxes ? 0 : 1) << "no word of success";
        ASSERT_FALSE(host->statusCalls.isEmpty());
        EXPECT_EQ(host->statusCalls.last(), kStopped);
        EXPECT_EQ(w->lstJob()->selectedItems().size(), 3);
    }
}

TEST_F(EscStopsWalkTest, HistoryStopStoppedWhileTheRunningRowsAreCollected) {
    server->on(BuildJobSQL(sqlSelListJobRunning, {}, 19030000))
        .returns(Columns(kRunningFields), {Running("J1", "S1"), Running("J2", "S1")});
    TfrmJobHistory* w = TfrmJobHistory::Open(Connect());
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstRunning->ItemCount(), 2);
    Activate(w);
    for (QAction* action : {w->actStopChain, w->actStopStep}) {
        SCOPED_TRACE(action->objectName().toStdString());
        w->lstRunning->selectAll();
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([w](QDialog*) {
            EscAfterTheQuestion(w->lstRunning);
            return int(mb::IDYES);
        });
        server->clearLog();
        host->statusCalls.clear();
        action->trigger();
        EXPECT_TRUE(Calls().isEmpty()) << Calls().join(u'|').toStdString();
        EXPECT_TRUE(responder.messages().isEmpty());
        ASSERT_FALSE(host->statusCalls.isEmpty());
        EXPECT_EQ(host->statusCalls.last(), kStopped);
    }
}

// An Esc that answered a box of the step attribute change (its dialog, the
// word that a job's change went through) is no stop of the change: the next
// job's dialog still comes.
TEST_F(EscStopsWalkTest, HistoryAttributeChangeGoesOnAfterAnEscThatClosedABox) {
    server->on(BuildJobSQL(sqlSelListJobRunning, {}, 19030000))
        .returns(Columns(kRunningFields), {Running("J1", "S1"), Running("J2", "S1")});
    TfrmJobHistory* w = TfrmJobHistory::Open(Connect());
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstRunning->ItemCount(), 2);
    Activate(w);
    w->lstRunning->selectAll();
    const auto escInto = [](QWidget* target) {
        EscAfterTheQuestion(target);
        QCoreApplication::processEvents();
    };
    QStringList jobs;
    qzo::test::ScriptedResponder responder;
    // J1: Esc ends a cell's edit in the dialog, then Yes; the word that the
    // change went through is closed with Esc.
    responder.answerDialogOf<TfrmJobAttributeMsg>([&](TfrmJobAttributeMsg* d) {
        jobs << d->L_sJobName;
        escInto(d);
        d->SetAttributeIndex(TfrmJobAttributeMsg::atPause);
        d->cmbAttrValue->setCurrentIndex(1);
        return int(mb::IDYES);
    });
    responder.atMessage = [&] { escInto(w->lstRunning); };
    responder.answer(mb::IDOK);
    // J2: No.
    responder.answerDialogOf<TfrmJobAttributeMsg>([&](TfrmJobAttributeMsg* d) {
        jobs << d->L_sJobName;
        return int(mb::IDNO);
    });
    server->clearLog();
    host->statusCalls.clear();
    w->actlstChangeAttributeExecute();
    EXPECT_EQ(jobs, (QStringList{"J1", "J2"}));
    EXPECT_EQ(server->statements().filter("ALTER_RUNNING_CHAIN").size(), 1);
    EXPECT_FALSE(host->statusCalls.contains(kStopped));
}

// The same for the job list's run of several chains: an Esc pressed before
// the run began, or one that ended an edit in a chain's run dialog answered
// No, skips no chain.
TEST_F(EscStopsWalkTest, ChainRunsGoOnAfterAnEscInARunDialog) {
    const QStringList jobFields = {"OWNER", "JOB_NAME"};
    const QStringList chainFields = {
        "OWNER",         "CHAIN_NAME",     "NUMBER_OF_RULES", "NUMBER_OF_STEPS", "EVALUATION_INTERVAL",
        "USER_RULE_SET", "RULE_SET_OWNER", "RULE_SET_NAME",   "ENABLED",         "COMMENTS"};
    server->on(BuildJobSQL(sqlSelListJob, {}, 19030000)).returns(Columns(jobFields), {});
    server->on(BuildJobSQL(sqlSelListJob + int(TJobTab::Chain), {}, 19030000))
        .returns(Columns(chainFields), {{"SCOTT", "CH1", "0", "0", "", "FALSE", "", "", "TRUE", ""},
                                        {"SCOTT", "CH2", "0", "0", "", "FALSE", "", "", "TRUE", ""}});
    TfrmJobList* w = TfrmJobList::Open(Connect());
    ASSERT_TRUE(w);
    w->pagJobList->setCurrentIndex(int(TJobTab::Chain));
    ASSERT_EQ(w->ActiveList()->ItemCount(), 2);
    Activate(w);
    w->ActiveList()->selectAll();
    QStringList asked;
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmJobRunMsg>([&](TfrmJobRunMsg* d) {
        asked << d->L_sChainName;
        EscAfterTheQuestion(d->grdSelect);
        QCoreApplication::processEvents();
        return int(mb::IDNO);
    });
    responder.answerDialogOf<TfrmJobRunMsg>([&](TfrmJobRunMsg* d) {
        asked << d->L_sChainName;
        return int(mb::IDNO);
    });
    host->statusCalls.clear();
    qzo::platform::escapePressed();  // the program watches the key from its first long loop on
    QTest::keyClick(w->ActiveList(), Qt::Key_Escape);
    w->actRunExecute();
    EXPECT_EQ(asked, (QStringList{"CH1", "CH2"}));
    EXPECT_FALSE(host->statusCalls.contains(kStopped));
}

namespace {

class EscStopsRereadTest : public qzo::scheduler::test::JobEditorTest {};

}  // namespace

// The alter of a job is refused at its comment, after its new interval went
// through; the read of the job that would tell which changes stayed is
// stopped with Esc. The user learns that the calls before the refused one
// stayed and that the read was stopped, with no error of its own; what was
// typed stays.
TEST_F(EscStopsRereadTest, AReadAgainAfterARefusedAlterStoppedWithEscIsNoFailure) {
    Job("J_T", {{"SCHEDULE_TYPE", "CALENDAR"},
                {"REPEAT_INTERVAL", "FREQ=DAILY"},
                {"START_DATE", Date(18, 8)},
                {"TO_CHAR(START_DATE)", "18-DEC-26 08.00.00.000000 AM +09:00"},
                {"COMMENTS", "old"}});
    TfrmJob* w = Open(QStringLiteral("J_T"));
    ASSERT_NE(w, nullptr);
    w->txtRepeat->setText(QStringLiteral("FREQ=HOURLY"));
    w->txtComment->setText(QStringLiteral("夜間"));
    server.onFragment(QStringLiteral("'COMMENTS'"))
        .fails(20000, QStringLiteral("ORA-20000: comments refused"));
    qzo::test::Rule& reread =
        server.onFragment(QStringLiteral("TO_CHAR(END_DATE) FROM ALL_SCHEDULER_JOBS")).hold();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    qzo::test::EscWhenHeld esc(w, reread);
    main.statusCalls.clear();
    w->Compile();
    esc.Stopped();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("変更の途中で失敗しました。失敗した呼び出しより前の変更は反映されていますが、"
                             "オブジェクトの現在の定義の読み込みは中断されました。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
    EXPECT_TRUE(main.statusCalls.contains(kStopped));
    EXPECT_EQ(w->txtRepeat->text(), QStringLiteral("FREQ=HOURLY"));
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("夜間"));
    EXPECT_TRUE(w->Modified());
    w->SetModified(false);
    w->actExitExecute();
}
