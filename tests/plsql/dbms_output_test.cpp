// Reading a session's DBMS_OUTPUT lines on the scripted server: a listing that
// ends early keeps what it read and is not passed off as the whole output.

#include "exec_proc_fixture.h"

#include "db/connection.h"
#include "db/query.h"
#include "sql/dbms_output.h"
#include "support/dialog_responder.h"

namespace mb = qzo::platform::mb;

namespace {

using DbmsOutputTest = ExecProcTest;

// A caller that shows the lines itself and asks for no failure flag (the SQL
// window) gets the failure told all the same, with the lines read before it.
TEST_F(DbmsOutputTest, ReadWithoutAFailureFlagTellsAFailedGetLine) {
    server->on(kSqlGetLine)
        .setsOut("LINE", Value("one"))
        .setsOut("STATUS", Value(0))
        .then()
        .fails(6502, QStringLiteral("ORA-06502: PL/SQL: numeric or value error"));
    qzo::db::Query query(cw->dbsMain());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_EQ(qzo::sql::ReadDbmsOutput(query), QStringList{"one"});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().first().text.contains(QStringLiteral("ORA-06502")));

    // With the flag the caller tells it, once it has shown the lines (the
    // server fails at once now).
    bool failed = false;
    EXPECT_TRUE(qzo::sql::ReadDbmsOutput(query, &failed).isEmpty());
    EXPECT_TRUE(failed);
    EXPECT_EQ(responder.messages().size(), 1);
}

}  // namespace
