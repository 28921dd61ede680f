// A group's alter replaces its members by a remove and an add, each of which
// commits; after a failed add the editor reads the members and adds the former
// ones back. When the alter lost the session, nothing is read or sent on it:
// the loss is told once, by the connection window, and what was chosen stays.
#include "controls/list_view.h"
#include "db/connection.h"
#include "job_window_fixture.h"
#include "scheduler/group_editor.h"
#include "scheduler/two_list_chooser.h"
#include "scheduler_editor_fixture.h"

#include <QTest>
#include <QToolButton>

using namespace qzo::scheduler;
namespace mb = qzo::platform::mb;

namespace {

using GroupLostSessionTest = test::LossCounting<test::SchedulerEditorTest>;

}  // namespace

TEST_F(GroupLostSessionTest, AReplaceThatLostTheSessionReadsAndAddsNothingMore) {
    server.onFragment(QStringLiteral("ALL_SCHEDULER_DB_DESTS"))
        .returns(test::Columns({"OWNER", "DESTINATION_NAME"}), {{"SCOTT", "DEST1"}});
    server.onFragment(QStringLiteral("ALL_SCHEDULER_GROUPS"))
        .returns(
            test::Columns({"OWNER", "GROUP_NAME", "GROUP_TYPE", "ENABLED", "NUMBER_OF_MEMBERS", "COMMENTS"}),
            {{"SCOTT", "G1", "DB_DEST", "TRUE", "1", "batch"}});
    server.onFragment(QStringLiteral("ALL_SCHEDULER_GROUP_MEMBERS"))
        .returns(test::Columns({"OWNER", "GROUP_NAME", "MEMBER_NAME"}), {{"SCOTT", "G1", "LOCAL"}});
    TfrmJobGroup* w = TfrmJobGroup::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("G1"));
    ASSERT_TRUE(w);
    QTest::mouseClick(w->pnlDetails->btnDelAll, Qt::LeftButton);
    w->lstSelect->AddItem(QString(), {QString(), QStringLiteral("SCOTT"), QStringLiteral("DEST1")});
    server.onFragment(QStringLiteral("ADD_GROUP_MEMBER"))
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::ScriptedResponder responder;
    server.clearLog();
    w->Compile();
    EXPECT_TRUE(LastSent("ADD_GROUP_MEMBER"));
    EXPECT_EQ(lossesTold, 1);
    EXPECT_EQ(w->lstSelect->ItemCount(), 1);
    w->SetModified(false);
    w->actExitExecute();
}
