// The comment check stopped with Esc, between programs or while the server
// reads one: the rows so far stay, and the stop is told, so that a list cut
// short never passes for the whole check.

#include "tool_window_fixture.h"

#include "app/object_types.h"
#include "controls/string_grid.h"
#include "platform/wait_cursor.h"
#include "support/esc_when_held.h"
#include "tools/comments/comment_scan.h"
#include "tools/comments/comment_window.h"

#include <QAction>

using namespace qzo::app;
using namespace qzo::tools;
using qzo::db::FieldType;

namespace {

const std::vector<qzo::db::ColumnInfo> kLines = {{"LINE", FieldType::Number}, {"TEXT", FieldType::Varchar2}};

enum class Esc { BetweenPrograms, InARead };

class CommentStopTest : public qzo::tools::test::ToolWindowTest, public ::testing::WithParamInterface<Esc> {
protected:
    qzo::test::Rule& source(const QString& name) {
        return server
            ->on(CommentSourceSql(cw->DBVer, QStringLiteral("SCOTT"), name, QStringLiteral("PROCEDURE")))
            .returns(kLines, {{1, "-- " + name}});
    }
};

TEST_P(CommentStopTest, AStopIsToldAndKeepsTheRowsSoFar) {
    const Esc at = GetParam();
    add("P1", otProcedure);
    add("P2", otProcedure);
    source("P1");
    qzo::test::Rule& second = source("P2");
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    ASSERT_NE(w, nullptr);
    int polls = 0;
    std::optional<qzo::test::EscWhenHeld> esc;
    if (at == Esc::InARead) {
        second.hold();
        w->EscapePoll = [] { return qzo::platform::escapePressed(); };
        esc.emplace(w, second);
    } else {
        w->EscapePoll = [&] { return at == Esc::BetweenPrograms && ++polls == 2; };
    }
    host->status.clear();
    w->actRefresh->trigger();
    if (esc) {
        EXPECT_TRUE(esc->pressed());
    }
    EXPECT_EQ(w->grdComment->RowCount(), 2);
    EXPECT_EQ(w->grdComment->Rows(1), QStringList({"P1", "PROCEDURE", "1", "-- P1"}));
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

INSTANTIATE_TEST_SUITE_P(CommentCheck, CommentStopTest,
                         ::testing::Values(Esc::BetweenPrograms, Esc::InARead));

}  // namespace
