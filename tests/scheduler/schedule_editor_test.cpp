// The schedule editor: what a stored schedule loads as, the blocks that create
// and change it per kind, and its checks.
#include "app/object_types.h"
#include "controls/input_controls.h"
#include "job_editor_fixture.h"
#include "platform/application.h"
#include "scheduler/schedule_editor.h"

#include <QGroupBox>

using namespace qzo::app;

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kStart =
    QStringLiteral("TO_TIMESTAMP_TZ('2026-12-18 08:00:00 +09:00','YYYY-MM-DD HH24:MI:SS TZR')");

class ScheduleEditorTest : public test::JobEditorTest {
protected:
    // The schedule `name` exists with these columns; others are null.
    void Schedule(const QString& name, JobRow row) {
        static const char* columns[] = {
            "OWNER",           "SCHEDULE_NAME",       "SCHEDULE_TYPE",     "START_DATE",
            "REPEAT_INTERVAL", "EVENT_QUEUE_OWNER",   "EVENT_QUEUE_NAME",  "EVENT_QUEUE_AGENT",
            "EVENT_CONDITION", "FILE_WATCHER_OWNER",  "FILE_WATCHER_NAME", "END_DATE",
            "COMMENTS",        "TO_CHAR(START_DATE)", "TO_CHAR(END_DATE)"};
        row.emplace("OWNER", "SCOTT");
        row.emplace("SCHEDULE_NAME", name);
        std::vector<qzo::db::ColumnInfo> info;
        qzo::test::Row values;
        for (const char* c : columns) {
            const QString col = QString::fromLatin1(c);
            info.push_back({col, col.endsWith("_DATE") ? FieldType::TimestampTZ : FieldType::Varchar2});
            auto it = row.find(col);
            values.push_back(it == row.end() ? qzo::db::Value() : it->second);
        }
        Exists(QStringLiteral("ALL_SCHEDULER_SCHEDULES"), name).returns(info, {values});
    }
    TfrmJobSchedule* OpenSchedule(const QString& name) {
        return TfrmJobSchedule::Open(form.get(), QStringLiteral("SCOTT"), name);
    }
};

}  // namespace

TEST_F(ScheduleEditorTest, NewSchedulesAreCreatedPerKind) {
    TfrmJobSchedule* w = OpenSchedule(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SCHEDULE - 新規"));
    EXPECT_EQ(w->ObjType(), otSchedule);
    EXPECT_EQ(w->cmbRunTimeType->Text(), QStringLiteral("繰返し"));
    EXPECT_EQ(w->cmbRunTimeType->count(), 3);
    EXPECT_EQ(w->txtRepeat->text(), QString());
    EXPECT_EQ(w->txtStDate->text(), kPreset);
    EXPECT_EQ(w->txtEdDate->text(), kPreset);
    EXPECT_TRUE(w->grpQue->isHidden());
    EXPECT_FALSE(w->Modified());
    w->txtName->setText(QStringLiteral("S1"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("繰り返し間隔を入力して下さい。"));

    struct Case {
        const char* name;
        std::function<void(TfrmJobSchedule*)> fill;
        QStringList calls;
    };
    const std::vector<Case> cases = {
        {"repeat",
         [](TfrmJobSchedule* s) {
             s->txtRepeat->setText(QStringLiteral("FREQ=DAILY"));
             s->txtEdDate->clear();
             s->txtComment->setText(QStringLiteral("it's daily"));
         },
         {"DBMS_SCHEDULER.CREATE_SCHEDULE(", " schedule_name   => 'SCOTT.S1'",
          ",start_date      => " + kPreset, ",repeat_interval => 'FREQ=DAILY'",
          ",comments        => 'it''s daily'", ");"}},
        {"queue with an agent, no condition",
         [](TfrmJobSchedule* s) {
             s->cmbRunTimeType->setText(QStringLiteral("キュー"));
             s->cmbQueSchema->setText(QStringLiteral("HR"));
             s->cmbQueObject->setText(QStringLiteral("Q1"));
             s->cmbAgent->setText(QStringLiteral("AG"));
         },
         {"DBMS_SCHEDULER.CREATE_EVENT_SCHEDULE(", " schedule_name   => 'SCOTT.S1'",
          ",start_date      => " + kPreset, ",queue_spec      => 'HR.Q1, AG'",
          ",end_date        => " + kPreset, ");"}},
        {"file watcher",
         [](TfrmJobSchedule* s) {
             s->cmbRunTimeType->setText(QStringLiteral("ファイル・ウォッチャ"));
             s->cmbFilSchema->setText(QStringLiteral("HR"));
             s->cmbFilObject->setText(QStringLiteral("FW1"));
             s->txtCond->setText(QStringLiteral("tab.user_data.file_size > 0"));
         },
         {"DBMS_SCHEDULER.CREATE_EVENT_SCHEDULE(", " schedule_name   => 'SCOTT.S1'",
          ",start_date      => " + kPreset, ",event_condition => 'tab.user_data.file_size > 0'",
          ",queue_spec      => 'HR.FW1'", ",end_date        => " + kPreset, ");"}},
    };
    for (const Case& c : cases) {
        TfrmJobSchedule* s = OpenSchedule(QString());
        s->txtName->setText(QStringLiteral("S1"));
        c.fill(s);
        server.clearLog();
        // The scripted server keeps no schedule: the reload after the create finds none.
        responder.answer(mb::IDOK);
        s->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
    }
}

// The compile's calls commit the session's open work with them: the user is
// asked first, and No sends nothing. Through a client that cannot tell
// whether a transaction is open, the compile that went through leaves none.
TEST_F(ScheduleEditorTest, ACompileWithOpenWorkAsksFirst) {
    const QString question = QStringLiteral("コミットされていない変更があります。コンパイルはCOMMITを実行する"
                                            "ため、その変更も確定されます。続行しますか？");
    const QStringList calls = {"DBMS_SCHEDULER.CREATE_SCHEDULE(", " schedule_name   => 'SCOTT.S1'",
                               ",start_date      => " + kPreset, ",repeat_interval => 'FREQ=DAILY'", ");"};
    for (const bool reports : {true, false}) {
        SCOPED_TRACE(reports ? "the session tells" : "the session cannot tell");
        server.setReportsTransactions(reports);
        server.onFragment("DBMS_SCHEDULER.CREATE_SCHEDULE(").leavesTransaction(false);
        qzo::db::Connection* conn = form->dbsMain();
        conn->ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
        ASSERT_TRUE(conn->InTransaction());
        TfrmJobSchedule* s = OpenSchedule(QString());
        s->txtName->setText(QStringLiteral("S1"));
        s->txtRepeat->setText(QStringLiteral("FREQ=DAILY"));
        s->txtEdDate->clear();
        {
            qzo::test::ScriptedResponder responder;
            responder.answer(mb::IDNO);
            server.clearLog();
            s->Compile();
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, question);
            EXPECT_EQ(responder.messages()[0].flags, unsigned(mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2));
            EXPECT_EQ(Changes(), QStringList());
            EXPECT_TRUE(conn->InTransaction());
        }
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        server.clearLog();
        s->Compile();
        ASSERT_EQ(Changes().size(), 1);
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(calls));
        EXPECT_FALSE(conn->InTransaction());
        EXPECT_EQ(server.transactionCalls(), QStringList()) << "the calls commit, not the program";
    }
}

TEST_F(ScheduleEditorTest, StoredSchedulesLoadByTheirType) {
    Schedule("S_ONCE", {{"SCHEDULE_TYPE", "ONCE"},
                        {"START_DATE", Date(18, 8)},
                        {"TO_CHAR(START_DATE)", "18-DEC-26 08.00.00.000000 AM +09:00"}});
    Schedule("S_EVT", {{"SCHEDULE_TYPE", "EVENT"},
                       {"EVENT_QUEUE_OWNER", "HR"},
                       {"EVENT_QUEUE_NAME", "Q1"},
                       {"EVENT_QUEUE_AGENT", "AG"},
                       {"EVENT_CONDITION", "x = 1"},
                       {"COMMENTS", "events"}});
    TfrmJobSchedule* once = OpenSchedule(QStringLiteral("S_ONCE"));
    EXPECT_EQ(once->windowTitle(), QStringLiteral("SCHEDULE - SCOTT.S_ONCE @ ORCL"));
    EXPECT_EQ(once->cmbRunTimeType->Text(), QStringLiteral("繰返し"));
    EXPECT_EQ(once->txtRepeat->text(), QString());
    EXPECT_EQ(once->txtStDate->text(), kStart);
    // A null date loads as an empty box, which counts as unchanged.
    EXPECT_EQ(once->txtEdDate->text(), QString());
    EXPECT_FALSE(once->Modified());
    TfrmJobSchedule* evt = OpenSchedule(QStringLiteral("S_EVT"));
    EXPECT_EQ(evt->cmbRunTimeType->Text(), QStringLiteral("キュー"));
    EXPECT_EQ(evt->cmbQueSchema->Text() + "." + evt->cmbQueObject->Text() + "/" + evt->cmbAgent->Text(),
              QStringLiteral("HR.Q1/AG"));
    EXPECT_EQ(evt->txtCond->text(), QStringLiteral("x = 1"));
    EXPECT_EQ(evt->txtComment->text(), QStringLiteral("events"));
    EXPECT_FALSE(evt->grpQue->isHidden());
    EXPECT_TRUE(evt->txtRepeat->isHidden());

    // Another kind empties what the queue kind held.
    evt->cmbRunTimeType->setText(QStringLiteral("繰返し"));
    EXPECT_EQ(evt->cmbQueObject->Text() + evt->cmbAgent->Text() + evt->txtCond->text(), QString());

    // Older servers: two kinds, never the file watcher group.
    form->DBVerEx = 11010007;
    Schedule("S_FW",
             {{"SCHEDULE_TYPE", "FILE_WATCHER"}, {"FILE_WATCHER_OWNER", "HR"}, {"FILE_WATCHER_NAME", "FW1"}});
    TfrmJobSchedule* old = OpenSchedule(QStringLiteral("S_FW"));
    EXPECT_EQ(old->cmbRunTimeType->count(), 2);
    EXPECT_TRUE(old->grpFileWatcher->isHidden());
    EXPECT_EQ(old->cmbFilObject->Text(), QString());
}

TEST_F(ScheduleEditorTest, ChangesAreTheAttributeCallsOfTheNewKind) {
    const QString end =
        QStringLiteral("TO_TIMESTAMP_TZ('2026-12-31 00:00:00 +09:00','YYYY-MM-DD HH24:MI:SS TZR')");
    Schedule("S_REP", {{"SCHEDULE_TYPE", "CALENDAR"},
                       {"REPEAT_INTERVAL", "FREQ=DAILY"},
                       {"START_DATE", Date(18, 8)},
                       {"TO_CHAR(START_DATE)", "18-DEC-26 08.00.00.000000 AM +09:00"},
                       {"END_DATE", Date(31, 0)},
                       {"TO_CHAR(END_DATE)", "31-DEC-26 12.00.00.000000 AM +09:00"},
                       {"COMMENTS", "c"}});
    Schedule("S_ONCE", {{"SCHEDULE_TYPE", "ONCE"},
                        {"START_DATE", Date(18, 8)},
                        {"TO_CHAR(START_DATE)", "18-DEC-26 08.00.00.000000 AM +09:00"}});
    Schedule("S_FW", {{"SCHEDULE_TYPE", "FILE_WATCHER"},
                      {"FILE_WATCHER_OWNER", "HR"},
                      {"FILE_WATCHER_NAME", "FW1"},
                      {"EVENT_CONDITION", "c1"}});
    const auto toQueue = [](TfrmJobSchedule* s) {
        s->cmbRunTimeType->setText(QStringLiteral("キュー"));
        s->cmbQueSchema->setText(QStringLiteral("HR"));
        s->cmbQueObject->setText(QStringLiteral("Q1"));
        s->txtCond->setText(QStringLiteral("x = 1"));
    };
    struct Case {
        const char* name;
        QString schedule;
        std::function<void(TfrmJobSchedule*)> edit;
        QStringList calls;
    };
    const std::vector<Case> cases = {
        {"repeat to queue", "S_REP", toQueue, Set("S_REP", "EVENT_SPEC", "'x = 1'", "'HR.Q1'")},
        {"file watcher to queue", "S_FW", toQueue,
         SetNull("S_FW", "EVENT_SPEC") + Set("S_FW", "EVENT_SPEC", "'x = 1'", "'HR.Q1'")},
        {"once to queue gets an interval first", "S_ONCE", toQueue,
         Set("S_ONCE", "REPEAT_INTERVAL", "'FREQ=YEARLY'") +
             Set("S_ONCE", "EVENT_SPEC", "'x = 1'", "'HR.Q1'")},
        {"end date emptied", "S_REP", [](TfrmJobSchedule* s) { s->txtEdDate->clear(); },
         SetNull("S_REP", "END_DATE")},
        {"new interval and start", "S_REP",
         [](TfrmJobSchedule* s) {
             s->txtRepeat->setText(QStringLiteral("FREQ=HOURLY"));
             s->txtStDate->setText(QStringLiteral("SYSTIMESTAMP"));
         },
         Set("S_REP", "REPEAT_INTERVAL", "'FREQ=HOURLY'") + Set("S_REP", "START_DATE", "SYSTIMESTAMP")},
        {"comment only", "S_REP", [](TfrmJobSchedule* s) { s->txtComment->clear(); },
         SetNull("S_REP", "COMMENTS")},
    };
    for (const Case& c : cases) {
        TfrmJobSchedule* s = OpenSchedule(c.schedule);
        EXPECT_EQ(s->txtEdDate->text(), c.schedule == "S_REP" ? end : QString()) << c.name;
        server.clearLog();
        c.edit(s);
        s->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
        EXPECT_FALSE(s->Modified()) << c.name;
    }
}

TEST_F(ScheduleEditorTest, ChecksRefuseInOrderWithTheirFocus) {
    Schedule("S_ONCE", {{"SCHEDULE_TYPE", "ONCE"},
                        {"START_DATE", Date(18, 8)},
                        {"TO_CHAR(START_DATE)", "18-DEC-26 08.00.00.000000 AM +09:00"}});
    Schedule("S_EVT", {{"SCHEDULE_TYPE", "EVENT"}, {"EVENT_QUEUE_OWNER", "HR"}, {"EVENT_QUEUE_NAME", "Q1"}});
    qzo::test::ScriptedResponder responder;
    // An existing schedule may go without interval while it has a start date.
    TfrmJobSchedule* once = OpenSchedule(QStringLiteral("S_ONCE"));
    responder.answer(mb::IDOK);
    once->Compile();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("変更箇所が見つかりませんでした。"));
    struct Case {
        std::function<void()> edit;
        QString message;
        QWidget* focus;
    };
    TfrmJobSchedule* evt = OpenSchedule(QStringLiteral("S_EVT"));
    const std::vector<Case> cases = {
        {[&] { once->txtStDate->clear(); }, "繰り返し間隔か開始日のどちらか入力して下さい。",
         once->txtRepeat},
        {[&] { once->cmbRunTimeType->setText(QStringLiteral("キュー")); },
         "キューのスキーマ名を入力して下さい。", once->cmbQueSchema},
        {[&] { once->cmbQueSchema->setText(QStringLiteral("HR")); }, "キュー名を入力して下さい。",
         once->cmbQueObject},
        {[&] { once->cmbQueObject->setText(QStringLiteral("Q1")); }, "条件を入力して下さい。", once->txtCond},
        {[&] { once->cmbRunTimeType->setText(QStringLiteral("ファイル・ウォッチャ")); },
         "ファイル・ウォッチャのスキーマ名を入力して下さい。", once->cmbFilSchema},
        {[&] { once->cmbFilSchema->setText(QStringLiteral("HR")); },
         "ファイル・ウォッチャ名を入力して下さい。", once->cmbFilObject},
        {[&] { once->cmbFilObject->setText(QStringLiteral("FW1")); }, "条件を入力して下さい。",
         once->txtCond},
        {[] {}, "条件を入力して下さい。", evt->txtCond},
    };
    for (const Case& c : cases) {
        server.clearLog();
        c.edit();
        responder.answer(mb::IDOK);
        TfrmJobSchedule* target = c.focus == evt->txtCond ? evt : once;
        EXPECT_THROW(target->Compile(), qzo::platform::EAbort);
        EXPECT_EQ(responder.messages().last().text, c.message);
        EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);
        EXPECT_EQ(target->focusWidget(), c.focus) << c.message.toStdString();
        EXPECT_TRUE(Changes().isEmpty());
    }
}
