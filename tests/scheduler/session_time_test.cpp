// The job editor asks the server for the session's time only where it goes
// into dates.

#include "controls/input_controls.h"
#include "job_editor_fixture.h"
#include "scheduler/run_time_inputs.h"

using namespace qzo::scheduler;

namespace {

class SessionTimeTest : public qzo::scheduler::test::JobEditorTest {};

}  // namespace

// The session's time goes only into the dates of a kind that has them: a job
// run at once, or a new one, opens without asking the server for it, and one
// with dates asks once.
TEST_F(SessionTimeTest, TheSessionTimeIsReadOnlyForAKindWithDates) {
    const QString sessionTime = QStringLiteral("SELECT CURRENT_DATE,SESSIONTIMEZONE FROM DUAL");
    const struct {
        const char* name;
        const char* scheduleType;
        int reads;
    } cases[] = {
        {"J_NOW", "IMMEDIATE", 0},
        {"J_ONCE", "ONCE", 1},
        {"J_DAILY", "CALENDAR", 1},
        {"", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.scheduleType)
            Job(QString::fromLatin1(c.name),
                {{"SCHEDULE_TYPE", c.scheduleType},
                 {"REPEAT_INTERVAL", "FREQ=DAILY"},
                 {"START_DATE", Date(18, 8)},
                 {"TO_CHAR(START_DATE)", "18-DEC-26 08.00.00.000000 AM +09:00"}});
        server.clearLog();
        TfrmJob* w = Open(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(server.statements().count(sessionTime), c.reads);
        // A change to a kind with dates takes the session's time.
        server.clearLog();
        w->cmbRunTimeType->setText(RunTimeText(rttQUE));
        EXPECT_EQ(server.statements().count(sessionTime), 1);
        EXPECT_EQ(w->txtStDate->text(), kPreset);
        w->SetModified(false);
        w->actExitExecute();
    }
}
