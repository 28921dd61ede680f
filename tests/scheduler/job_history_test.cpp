// The job history window on the scripted server.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "job_window_fixture.h"
#include "platform/clock.h"
#include "scheduler/job_history.h"
#include "scheduler/job_sql.h"
#include "scheduler/step_attribute_dialog.h"
#include "scheduler/two_list_chooser.h"
#include "support/dialog_responder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::scheduler;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;
using qzo::scheduler::test::ClickHeader;
using qzo::scheduler::test::Columns;
using qzo::scheduler::test::ColumnTexts;
using qzo::scheduler::test::Headers;
using qzo::scheduler::test::kRunningFields;

namespace {

// The scripted rows are matched to these names by position. The log grid shows its columns in the
// same order, so the tests below read JOB_NAME at 1, ERROR# at 9, INSTANCE_ID at 14 and SESSION_ID
// at 15.
const QStringList kLogFields = {"OWNER",        "JOB_NAME", "JOB_SUBNAME",    "JOB_CLASS",
                                "OPERATION",    "STATUS",   "USER_NAME",      "CREDENTIAL_NAME",
                                "DESTINATION",  "ERROR#",   "REQ_START_DATE", "ACTUAL_START_DATE",
                                "RUN_DURATION", "CPU_USED", "INSTANCE_ID",    "SESSION_ID"};

// A running step: every field is its name's text except the identity.
qzo::test::Row Running(const char* owner, const char* job, const char* step, const char* sub) {
    qzo::test::Row r;
    // Walking the field list keeps each value under its field even when the list changes. The text
    // with "_V" tells a test which field a grid cell was filled from.
    for (const QString& f : kRunningFields) {
        if (f == "OWNER")
            r.push_back(owner);
        else if (f == "JOB_NAME")
            r.push_back(job);
        else if (f == "STEP_NAME")
            r.push_back(step);
        else if (f == "STEP_JOB_SUBNAME")
            r.push_back(sub);
        else
            r.push_back(f + QStringLiteral("_V"));
    }
    return r;
}

}  // namespace

// Opens the history window on a scripted connection at a fixed time and with fixed history
// options, so that the default log filter is the same in every test.
class JobHistoryTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        // The default date range is counted back from now: seven days before December 18 gives
        // December 11. The log test expects exactly these two days, so the clock must stand still
        // before the window is built.
        clock = std::make_unique<qzo::platform::ClockOverride>(QDateTime(QDate(2026, 12, 18), QTime(10, 30)));
        // G_Option lives outside the fixture, so the values are set again for each test. The seven
        // days and the limit of 100 show up in the expected binds.
        G_Option.JobHistorySchema = true;
        G_Option.JobHistoryDay = 7;
        G_Option.JobHistoryRecord = 100;
    }
    void TearDown() override {
        // The clock override is taken away before the base class cleans up, the reverse of the
        // order in SetUp.
        clock.reset();
        ConnectionTest::TearDown();
    }
    // Each connection its own session: the window works for the one with its session id.
    TfrmJobHistory* openHistory(const QString& version, int ver, std::vector<qzo::test::Row> running = {},
                                int sid = 55) {
        // All answers have to be scripted before the windows open, because opening the history
        // window already reads the running steps.
        answerServerFacts(version, sid, QStringLiteral("scott"));
        server->on(BuildJobSQL(sqlSelListJobRunning, {}, ver))
            .returns(Columns(kRunningFields), std::move(running));
        TfrmObject* cw = open(QStringLiteral("scott"));
        // The statement scripted above was built for this version. If the connection read another
        // one from the version text, the window would send a different statement and the answer
        // would not fit.
        EXPECT_EQ(cw->DBVerEx, ver);
        return TfrmJobHistory::Open(cw);
    }
    // The old selection is cleared first, so the rows given are the whole selection.
    static void select(TfrmJobHistory* w, std::initializer_list<int> rows) {
        w->lstRunning->clearSelection();
        for (int r : rows)
            w->lstRunning->Items(r)->setSelected(true);
    }
    std::unique_ptr<qzo::platform::ClockOverride> clock;
};

TEST_F(JobHistoryTest, RunningColumnsFollowTheServerVersion) {
    const QStringList head = {"所有者",   "ジョブ名",     "チェーン名", "ステップ名", "ジョブステップサブ名",
                              "状態",     "エラーコード", "開始時刻",   "終了時刻",   "実行時間",
                              "スキップ", "一時停止"};
    struct Case {
        const char* version;
        int ver;
        // The captions after the common head. The head has 12 columns, so the tail starts at index
        // 12.
        QStringList tail;
    };
    const Case cases[] = {
        {"11.1.0.7.0", 11010007, {"リカバリ時に再起動"}},
        {"11.2.0.1.0", 11020001, {"リカバリ時に再起動", "失敗時に再起動"}},
        {"11.2.0.2.0",
         qzo::app::release::kOracle11_2_0_2Ex,
         {"一時停止:開始前", "リカバリ時に再起動", "失敗時に再起動"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Every case connects with its own session id, 60, 61 and 62 from the case's position in
        // the array.
        TfrmJobHistory* w =
            openHistory(c.version, c.ver, {Running("SCOTT", "J1", "S1", "")}, 60 + int(&c - cases));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("ジョブ履歴 - scott @ ORCL"));
        EXPECT_FALSE(w->pnlName->isEnabled()) << "the window keeps its connection";
        EXPECT_EQ(Headers(w->lstRunning), head + c.tail);
        ASSERT_EQ(w->lstRunning->ItemCount(), 1);
        // Every value stays under its own caption.
        const QTreeWidgetItem* item = w->lstRunning->Items(0);
        EXPECT_EQ(item->text(head.size()),
                  c.ver >= qzo::app::release::kOracle11_2_0_2Ex ? "PAUSE_BEFORE_V" : "RESTART_ON_RECOVERY_V");
        EXPECT_EQ(item->text(item->columnCount() - 1), c.ver >= qzo::app::release::kOracle11_2Ex
                                                           ? "RESTART_ON_FAILURE_V"
                                                           : "RESTART_ON_RECOVERY_V");
        // The window is the content of this parent, so deleting the parent takes the window with
        // it.
        delete w->parentWidget();
    }
}

TEST_F(JobHistoryTest, EnterInAFilterControlSearchesTheLogWithTheDefaults) {
    TfrmJobHistory* w = openHistory(QStringLiteral("19.3.0.0.0"), 19030000);
    ASSERT_TRUE(w);
    // The expected query is built from what the window's own controls say, so the scripted answer
    // fits the statement the window will send.
    const TJobLogQuery defaults = BuildJobLogQuery(w->LogFilter(), 19030000);
    // Showing the log tab runs the search at once, so its answer must be there first.
    server->on(defaults.sql).returns(Columns(kLogFields), {});
    w->pagObject->setCurrentWidget(w->tabLog);
    auto log = server->lastStatement(QStringLiteral("ALL_SCHEDULER_JOB_LOG"));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->sql, defaults.sql);
    EXPECT_TRUE(log->sql.startsWith("SELECT * FROM (")) << "the row limit cuts the ordered rows";
    // The login was given as "scott"; the owner is bound in upper case, as the dictionary stores
    // it.
    EXPECT_EQ(log->bind("OWNER"), qzo::db::Value("SCOTT"));
    EXPECT_EQ(log->bind("REQ_START_DATE"), qzo::db::Value("2026/12/11 00:00:00"));
    EXPECT_EQ(log->bind("REQ_END_DATE"), qzo::db::Value("2026/12/18 23:59:59"));
    EXPECT_EQ(log->bind("RECORD_LIMIT"), qzo::db::Value(qint64(100)));
    // The actual start range is off by default, so its pickers are closed while those of the
    // request date are in use.
    EXPECT_FALSE(w->dtpActualFromDate->isEnabled());

    // The NULL box of a date group closes its FROM and TO; Enter in the job name searches.
    w->chkReqDateNull->setChecked(true);
    EXPECT_FALSE(w->chkReqFromDate->isEnabled());
    EXPECT_FALSE(w->dtpReqFromDate->isEnabled());
    // Ticking FROM opens the date and time of FROM and leaves those of TO closed.
    w->chkActualFromDate->setChecked(true);
    EXPECT_TRUE(w->dtpActualFromTime->isEnabled());
    EXPECT_FALSE(w->dtpActualToTime->isEnabled());
    w->cmbFindSchema->setText(QString());
    w->txtJobName->setText(QStringLiteral("NIGHT"));
    w->txtRecord->setText(QString());
    // Read again after the last edit, since the earlier query no longer matches the controls.
    const TJobLogQuery changed = BuildJobLogQuery(w->LogFilter(), 19030000);
    // The text spans two conditions, so it also fixes their order: the request date comes before
    // the actual date.
    EXPECT_TRUE(
        changed.sql.contains(" AND d.REQ_START_DATE IS NULL\r\n AND d.ACTUAL_START_DATE >= TO_DATE("));
    server->on(changed.sql)
        .returns(Columns(kLogFields), {{"SCOTT", "NIGHT1", nullptr, "DEFAULT_JOB_CLASS", "RUN", "SUCCEEDED",
                                        "SCOTT", nullptr, nullptr, "0", "R", "A", "D", "C", "1", "99"}});
    // No button is pressed: the Return key in the job name field must start the search by itself.
    QTest::keyClick(w->txtJobName, Qt::Key_Return);
    log = server->lastStatement(QStringLiteral("ALL_SCHEDULER_JOB_LOG"));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->sql, changed.sql);
    EXPECT_EQ(log->bind("JOB_NAME"), qzo::db::Value("%NIGHT%"));
    // The FROM picker was closed until now but already held the default day, so ticking its box is
    // enough to bind December 11.
    EXPECT_EQ(log->bind("ACTUAL_START_DATE"), qzo::db::Value("2026/12/11 00:00:00"));
    ASSERT_EQ(w->lstLog->ItemCount(), 1);
    EXPECT_EQ(w->lstLog->Items(0)->text(1), "NIGHT1");
    EXPECT_EQ(w->lstLog->Items(0)->text(15), "99");
    delete w->parentWidget();
}

// The error numbers, error codes and instance ids sort by their value when
// their header is clicked.
TEST_F(JobHistoryTest, NumberColumnsSortAsNumbers) {
    qzo::test::Row first = Running("SCOTT", "J1", "S1", ""), second = Running("SCOTT", "J1", "S2", "");
    // A row holds its values by position, so the place of the error code is looked up by name.
    const int errorCode = int(kRunningFields.indexOf("ERROR_CODE"));
    // Compared as text "27369" comes before "600", compared as numbers after it. The rows also
    // arrive in the text order, so the click has to change something.
    first[size_t(errorCode)] = "27369";
    second[size_t(errorCode)] = "600";
    TfrmJobHistory* w = openHistory(QStringLiteral("19.3.0.0.0"), 19030000, {first, second});
    ASSERT_TRUE(w);
    // The header is clicked on a real, shown window, so the test waits until the window is on
    // screen.
    w->window()->show();
    w->parentWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    ClickHeader(w->lstRunning, 6);
    EXPECT_EQ(ColumnTexts(w->lstRunning, 6), QStringList({"600", "27369"}));

    const TJobLogQuery q = BuildJobLogQuery(w->LogFilter(), 19030000);
    // Two log rows that differ in their error number and instance id, with everything else fixed.
    auto logRow = [](const char* error, const char* instance) -> qzo::test::Row {
        return {"SCOTT", "J1",  nullptr, "C", "RUN", "FAILED", "SCOTT",  nullptr,
                nullptr, error, "R",     "A", "D",   "C",      instance, "1"};
    };
    // Both pairs sort differently as text: "20000" before "600" and "10" before "9". The instance
    // ids arrive in descending order, so the second click must swap the rows.
    server->on(q.sql).returns(Columns(kLogFields), {logRow("600", "10"), logRow("20000", "9")});
    w->pagObject->setCurrentWidget(w->tabLog);
    ASSERT_EQ(w->lstLog->ItemCount(), 2);
    ClickHeader(w->lstLog, 9);
    EXPECT_EQ(ColumnTexts(w->lstLog, 9), QStringList({"600", "20000"}));
    ClickHeader(w->lstLog, 14);
    EXPECT_EQ(ColumnTexts(w->lstLog, 14), QStringList({"9", "10"}));
    delete w->parentWidget();
}

TEST_F(JobHistoryTest, FilterAreaIsNeverTallerThanItsFullHeight) {
    TfrmJobHistory* w = openHistory(QStringLiteral("19.3.0.0.0"), 19030000);
    ASSERT_TRUE(w);
    w->parentWidget()->resize(900, 900);
    w->pagObject->setCurrentWidget(w->tabLog);
    // Asks the splitter to give the filter area 600 pixels. The area may take less but must not go
    // beyond its full height.
    w->splFind->setSizes({600, 200});
    EXPECT_LE(w->scbLogFind->height(), TfrmJobHistory::kFindHeight);
    delete w->parentWidget();
}

TEST_F(JobHistoryTest, StopNamesEachRunningJobOnceOrEachStep) {
    // Three steps of J1 and one of J2. The second step has a sub-name, so the names in a step stop
    // come from two different fields.
    TfrmJobHistory* w =
        openHistory(QStringLiteral("19.3.0.0.0"), 19030000,
                    {Running("SCOTT", "J1", "S1", ""), Running("SCOTT", "J1", "S2", "J1_S2_7"),
                     Running("SCOTT", "J1", "S3", ""), Running("SCOTT", "J2", "S1", "")});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstRunning->ItemCount(), 4);
    struct Case {
        QAction* action;
        std::initializer_list<int> rows;
        bool force;
        QString question, names;
    };
    // Rows 0 to 2 belong to one job and give one name, rows 0 and 3 give two. The step stop names
    // S1 by its step and S2 by its sub-name J1_S2_7.
    const Case cases[] = {
        {w->actStopChain, {0, 1, 2}, false, "チェーンを停止しますか？", "'SCOTT.J1'"},
        {w->actStopChain, {0, 3}, true, "チェーンを停止しますか？", "'SCOTT.J1, SCOTT.J2'"},
        {w->actStopStep, {0, 1}, false, "ステップを停止しますか？", "'SCOTT.J1.S1, SCOTT.J1.J1_S2_7'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.toStdString());
        // A stop reads the list again, which builds new rows, so each case makes its selection
        // anew.
        select(w, c.rows);
        ASSERT_TRUE(c.action->isEnabled());
        qzo::test::ScriptedResponder responder;
        QString question;
        // The dialog runs inside the trigger call below, so its answer must be lined up
        // beforehand. The box is set in both directions, which keeps a case from resting on its
        // default.
        responder.answerDialog([&](QDialog* d) {
            question = d->findChild<QLabel*>(QStringLiteral("Message"))->text();
            d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(c.force);
            return int(mb::IDYES);
        });
        // Opening the window already read the running steps. Without an empty log the check for
        // the reload would find that older statement.
        server->clearLog();
        c.action->trigger();
        EXPECT_EQ(question.trimmed(), c.question);
        const QString expected = "BEGIN DBMS_SCHEDULER.STOP_JOB(\r\n job_name          => " + c.names +
                                 "\r\n" + (c.force ? ",force             => TRUE\r\n" : "") + ");\r\n END;";
        auto stop = server->lastStatement(QStringLiteral("STOP_JOB"));
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->sql, expected);
        // However many rows are chosen, one statement stops them all.
        EXPECT_EQ(server->statements().count(expected), 1);
        EXPECT_TRUE(server->lastStatement(QStringLiteral("ALL_SCHEDULER_RUNNING_CHAINS"))) << "reloaded";
    }
    // Step attributes: one dialog per running job with its chosen steps; Yes
    // sends its one attribute, No goes on to the next job, Cancel ends.
    select(w, {0, 1, 3});
    server->clearLog();
    {
        qzo::test::ScriptedResponder responder;
        QStringList chosen;
        // Answers are used up in the order the window asks: the dialog for J1, the message that J1
        // was changed, then the dialog for J2.
        responder.answerDialogOf<TfrmJobAttributeMsg>([&](TfrmJobAttributeMsg* d) {
            chosen << d->L_sJobName + ":" + d->pnlSelect->Chosen().join(",");
            // Pause with the second value of the list, which is FALSE in the block expected below.
            d->SetAttributeIndex(TfrmJobAttributeMsg::atPause);
            d->cmbAttrValue->setCurrentIndex(1);
            return int(mb::IDYES);
        });
        responder.answer(mb::IDOK);
        responder.answerDialogOf<TfrmJobAttributeMsg>([&](TfrmJobAttributeMsg* d) {
            chosen << d->L_sJobName + ":" + d->pnlSelect->Chosen().join(",");
            return int(mb::IDNO);
        });
        w->actlstChangeAttributeExecute();
        // The rows are grouped by job: 0 and 1 make one dialog with S1 and S2, row 3 a second one
        // with S1 alone.
        EXPECT_EQ(chosen, (QStringList{"J1:S1,S2", "J2:S1"}));
        EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("ジョブ「J1」の属性変更を実行しました。"));
        // One statement in all: J1 was answered with Yes, J2 with No.
        EXPECT_EQ(server->statements().filter("ALTER_RUNNING_CHAIN"),
                  QStringList{BuildStepAttributeBlock("SCOTT", "J1", {"S1", "S2"},
                                                      {TStepAttribute::Pause, "FALSE", ""}, 19030000)});
        EXPECT_TRUE(server->lastStatement(QStringLiteral("ALL_SCHEDULER_RUNNING_CHAINS"))) << "reloaded";
    }
    // No: nothing runs.
    select(w, {0});
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(mb::IDNO);
    server->clearLog();
    w->actStopChain->trigger();
    EXPECT_FALSE(server->lastStatement(QStringLiteral("STOP_JOB")));
    delete w->parentWidget();
}

// A stop of several running jobs ends at the first one the server refuses,
// the ones before it stopped: the list shows what still runs, and the refusal
// reaches the user.
TEST_F(JobHistoryTest, AStopRefusedMidwayListsWhatStillRuns) {
    TfrmJobHistory* w = openHistory(QStringLiteral("19.3.0.0.0"), 19030000,
                                    {Running("SCOTT", "J1", "S1", ""), Running("SCOTT", "J2", "S1", "")});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstRunning->ItemCount(), 2);
    select(w, {0, 1});
    // Replaces the answer given on opening. The next read shows J2 alone, as if J1 had been
    // stopped before the refusal.
    server->on(BuildJobSQL(sqlSelListJobRunning, {}, 19030000))
        .returns(Columns(kRunningFields), {Running("SCOTT", "J2", "S1", "")});
    // Matches on a part of the text, so the whole block need not be spelled out. The error stands
    // for the server's refusal of J2.
    server->onFragment(QStringLiteral("DBMS_SCHEDULER.STOP_JOB("))
        .fails(27366, QStringLiteral("ORA-27366: job \"SCOTT\".\"J2\" is not running"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(mb::IDYES);
    // The handler is called directly and not through its action, because Qt does not support
    // exceptions that pass through a signal. The window must read the list and still let the error
    // out.
    EXPECT_THROW(w->actStopChainExecute(), qzo::db::EOracleError);
    EXPECT_EQ(ColumnTexts(w->lstRunning, 1), QStringList{"J2"});
    delete w->parentWidget();
}

TEST_F(JobHistoryTest, AReadErrorSaysThePrivilegesAreMissing) {
    // openHistory cannot serve here, since it scripts a successful read of the running steps.
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("scott"));
    server->on(BuildJobSQL(sqlSelListJobRunning, {}, 19030000))
        .fails(942, "ORA-00942: table or view does not exist");
    qzo::test::ScriptedResponder responder;
    // The message appears while the window opens, so its answer is lined up before Open.
    responder.answer(mb::IDOK);
    TfrmJobHistory* w = TfrmJobHistory::Open(open(QStringLiteral("scott")));
    ASSERT_TRUE(w);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
    // The failed read costs the rows but not the window, which stays open with an empty list.
    EXPECT_EQ(w->lstRunning->ItemCount(), 0);
    delete w->parentWidget();
}
