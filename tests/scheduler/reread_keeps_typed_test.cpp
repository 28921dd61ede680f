// A scheduler editor reads its object again after an alter refused partway.
// When that read fails once the inputs were cleared (a short answer, a further
// read of the load refused), what was typed, its baselines, the panels that go
// with it and the modified state stay as they were.
#include "controls/input_controls.h"
#include "job_editor_fixture.h"
#include "platform/application.h"
#include "scheduler/schedule_editor.h"

#include <QGroupBox>

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kFailedRead =
    QStringLiteral("変更の途中で失敗しました。失敗した呼び出しより前の変更は反映されていますが、"
                   "オブジェクトの現在の定義を読み込めませんでした。");

class RereadKeepsTypedTest : public test::JobEditorTest {
protected:
    // The messages of a compile whose block the server refuses, so many of them.
    QStringList CompileRefused(TfrmSchedulerEditor* w, int boxes) {
        qzo::test::ScriptedResponder responder;
        for (int i = 0; i < boxes; ++i)
            responder.answer(mb::IDOK);
        w->Compile();
        QStringList texts;
        for (const auto& m : responder.messages())
            texts << m.text;
        return texts;
    }
};

}  // namespace

TEST_F(RereadKeepsTypedTest, JobKeepsWhatWasTypedWhenTheReadAfterARefusedAlterFails) {
    const QString start =
        QStringLiteral("TO_TIMESTAMP_TZ('2026-12-18 08:00:00 +09:00','YYYY-MM-DD HH24:MI:SS TZR')");
    struct Case {
        const char* name;
        std::function<void()> breakRead;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"short answer",
         [this] {
             Exists(QStringLiteral("TO_CHAR(END_DATE) FROM ALL_SCHEDULER_JOBS"), QStringLiteral("J_T"))
                 .returns({{"OWNER", FieldType::Varchar2}, {"JOB_NAME", FieldType::Varchar2}},
                          {{"SCOTT", "J_T"}});
         },
         nullptr},
        {"session time refused",
         [this] {
             server.on(QStringLiteral("SELECT CURRENT_DATE,SESSIONTIMEZONE FROM DUAL"))
                 .fails(1013, QStringLiteral("ORA-01013: user requested cancel of current operation"));
         },
         "ORA-01013"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        c.breakRead();
        // The refused session time is told by the timing's own handler too.
        const QStringList messages = CompileRefused(w, c.told ? 2 : 1);
        ASSERT_EQ(messages.size(), c.told ? 2 : 1);
        const QString told = messages.last();
        EXPECT_TRUE(told.startsWith(kFailedRead)) << told.toStdString();
        if (c.told) {
            EXPECT_TRUE(told.contains(QLatin1String(c.told))) << told.toStdString();
        }
        EXPECT_EQ(w->cmbRunTimeType->Text(), QStringLiteral("繰返し"));
        EXPECT_FALSE(w->txtRepeat->isHidden());
        EXPECT_EQ(w->txtRepeat->text(), QStringLiteral("FREQ=HOURLY"));
        EXPECT_EQ(w->txtRepeat->SaveValue(), QStringLiteral("FREQ=DAILY"));
        EXPECT_EQ(w->txtStDate->text(), start);
        EXPECT_EQ(w->txtComment->text(), QStringLiteral("夜間"));
        EXPECT_EQ(w->txtComment->SaveValue(), QStringLiteral("old"));
        EXPECT_TRUE(w->Modified());
        w->SetModified(false);
        w->actExitExecute();
    }
}

TEST_F(RereadKeepsTypedTest, ScheduleKeepsItsQueueShownWhenTheReadAfterARefusedAlterIsShort) {
    const std::vector<qzo::db::ColumnInfo> columns = {{"OWNER", FieldType::Varchar2},
                                                      {"SCHEDULE_NAME", FieldType::Varchar2},
                                                      {"SCHEDULE_TYPE", FieldType::Varchar2},
                                                      {"START_DATE", FieldType::TimestampTZ},
                                                      {"REPEAT_INTERVAL", FieldType::Varchar2},
                                                      {"EVENT_QUEUE_OWNER", FieldType::Varchar2},
                                                      {"EVENT_QUEUE_NAME", FieldType::Varchar2},
                                                      {"EVENT_QUEUE_AGENT", FieldType::Varchar2},
                                                      {"EVENT_CONDITION", FieldType::Varchar2},
                                                      {"FILE_WATCHER_OWNER", FieldType::Varchar2},
                                                      {"FILE_WATCHER_NAME", FieldType::Varchar2},
                                                      {"END_DATE", FieldType::TimestampTZ},
                                                      {"COMMENTS", FieldType::Varchar2},
                                                      {"TO_CHAR(START_DATE)", FieldType::Varchar2},
                                                      {"TO_CHAR(END_DATE)", FieldType::Varchar2}};
    Exists(QStringLiteral("ALL_SCHEDULER_SCHEDULES"), QStringLiteral("S_Q"))
        .returns(columns, {{"SCOTT", "S_Q", "EVENT", nullptr, nullptr, "SCOTT", "Q1", nullptr, "tab.x = 1",
                            nullptr, nullptr, nullptr, "old", nullptr, nullptr}});
    TfrmJobSchedule* w = TfrmJobSchedule::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("S_Q"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->cmbRunTimeType->Text(), QStringLiteral("キュー"));
    w->txtCond->setText(QStringLiteral("tab.x = 2"));
    w->txtComment->setText(QStringLiteral("キュー待ち"));
    server.onFragment(QStringLiteral("'COMMENTS'"))
        .fails(20000, QStringLiteral("ORA-20000: comments refused"));
    // The read again answers with the schedule's type and nothing after it.
    Exists(QStringLiteral("ALL_SCHEDULER_SCHEDULES"), QStringLiteral("S_Q"))
        .returns({columns.begin(), columns.begin() + 3}, {{"SCOTT", "S_Q", "EVENT"}});
    const QStringList messages = CompileRefused(w, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).startsWith(kFailedRead)) << messages.at(0).toStdString();
    EXPECT_EQ(w->cmbRunTimeType->Text(), QStringLiteral("キュー"));
    EXPECT_FALSE(w->grpQue->isHidden());
    EXPECT_TRUE(w->txtRepeat->isHidden());
    EXPECT_EQ(w->cmbQueSchema->Text() + "." + w->cmbQueObject->Text(), QStringLiteral("SCOTT.Q1"));
    EXPECT_EQ(w->txtCond->text(), QStringLiteral("tab.x = 2"));
    EXPECT_EQ(w->txtCond->SaveValue(), QStringLiteral("tab.x = 1"));
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("キュー待ち"));
    EXPECT_TRUE(w->Modified());
    w->SetModified(false);
    w->actExitExecute();
}
