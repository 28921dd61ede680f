// A session the server or the network has ended: recognised by its error, told
// once, refused locally afterwards, and logged on again with Open.

#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "support/scripted_server.h"

#include <gtest/gtest.h>

#include <thread>

using namespace qzo::db;
using qzo::test::LogEntry;
using qzo::test::ScriptedServer;

namespace {

const QString kLoses = QStringLiteral("UPDATE T SET B = 2");

void logon(Connection& c) {
    c.Params().SetUserName(QStringLiteral("SCOTT"));
    c.Params().SetPassword(QStringLiteral("tiger"));
    c.Params().SetDatabase(QStringLiteral("ORCL"));
    c.Open();
}

int errorCode(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return oraCode(e);
    }
    return 0;
}

}  // namespace

TEST(LostConnection, ErrorsThatEndTheSessionMarkItLostOthersDoNot) {
    struct Case {
        int code;
        bool lost;
    } cases[] = {
        {3113, true},  {3114, true},  {3135, true},  {12152, true},  {12571, true}, {28, true},
        {1012, true},  {2396, true},  {12537, true}, {12547, true},  {942, false},  {1013, false},
        {1031, false}, {1017, false}, {1, false},    {12541, false}, {1092, true},  {2399, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ScriptedServer server;
        server.on(kLoses).fails(c.code, QStringLiteral("ORA-%1: fault").arg(c.code, 5, 10, QLatin1Char('0')));
        Connection conn(QStringLiteral("dbsMain"));
        logon(conn);
        int told = 0;
        conn.SetOnLost([&] { ++told; });
        EXPECT_EQ(errorCode([&] { conn.ExecSQL(kLoses); }), c.code);  // the call's own error first
        EXPECT_EQ(conn.Lost(), c.lost);
        EXPECT_EQ(conn.Connected(), !c.lost);
        EXPECT_EQ(told, c.lost ? 1 : 0);
    }
}

TEST(LostConnection, LaterCallsAreRefusedWithoutReachingTheServerAndTheLossIsToldOnce) {
    ScriptedServer server;
    server.on(QStringLiteral("UPDATE T SET A = 1")).affects(1);
    server.on(kLoses).fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    Connection conn(QStringLiteral("dbsMain"));
    logon(conn);
    int told = 0;
    conn.SetOnLost([&] { ++told; });
    conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    ASSERT_TRUE(conn.InTransaction());

    EXPECT_EQ(errorCode([&] { conn.ExecSQL(kLoses); }), 3113);
    EXPECT_TRUE(conn.LostInTransaction());
    EXPECT_FALSE(conn.InTransaction());  // the server rolled it back with the session
    server.clearLog();

    EXPECT_EQ(errorCode([&] { conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1")); }), ora::NotConnected);
    EXPECT_EQ(errorCode([&] { conn.Commit(); }), ora::NotConnected);
    EXPECT_EQ(errorCode([&] { conn.Rollback(); }), ora::NotConnected);
    Query q(&conn);
    q.SetSQL(QStringLiteral("SELECT X FROM T"));
    EXPECT_EQ(errorCode([&] { q.Open(); }), ora::NotConnected);
    EXPECT_TRUE(server.log().empty());
    EXPECT_EQ(told, 1);
}

TEST(LostConnection, OpenLogsOnAgainAndQueriesKeepTheRowsTheyRead) {
    ScriptedServer server;
    server.on(QStringLiteral("SELECT ID FROM T"))
        .returns({{"ID", FieldType::Number}}, {{1}, {2}, {3}, {4}, {5}});
    server.on(kLoses).fails(3135, QStringLiteral("ORA-03135: connection lost contact"));
    Connection conn(QStringLiteral("dbsMain"));
    logon(conn);
    Query rows(&conn);
    rows.SetRowsetSize(2);
    rows.SetSQL(QStringLiteral("SELECT ID FROM T"));
    rows.Open();
    ASSERT_EQ(rows.Fields(0).AsInteger(), 1);

    EXPECT_EQ(errorCode([&] { conn.ExecSQL(kLoses); }), 3135);
    server.clearLog();
    // What was read stays; the rest of the cursor went with the session.
    rows.Next();
    EXPECT_EQ(rows.Fields(0).AsInteger(), 2);
    EXPECT_EQ(errorCode([&] { rows.Next(); }), ora::NotConnected);
    EXPECT_TRUE(server.log().empty());

    conn.Open();
    EXPECT_TRUE(conn.Connected());
    EXPECT_FALSE(conn.Lost());
    ASSERT_EQ(server.sessions().size(), 2u);
    EXPECT_EQ(server.sessions()[1].params.userName, QStringLiteral("SCOTT"));
    EXPECT_EQ(server.sessions()[1].params.password, QStringLiteral("tiger"));
    // The old session was ended; the query prepares its text on the new one.
    bool ended = false;
    for (const LogEntry& e : server.log())
        ended |= e.kind == LogEntry::Kind::Disconnect && e.session == server.sessions()[0].id;
    EXPECT_TRUE(ended);
    rows.Close();
    rows.Open();
    EXPECT_EQ(rows.Fields(0).AsInteger(), 1);
    EXPECT_EQ(server.statements(server.sessions()[1].id), QStringList{"SELECT ID FROM T"});
}

TEST(LostConnection, CloseLetsALostSessionGoAndAnotherThreadFindsTheLossToo) {
    ScriptedServer server;
    server.on(kLoses).fails(3114, QStringLiteral("ORA-03114: not connected to ORACLE"));
    Connection conn(QStringLiteral("dbsBG"));
    logon(conn);
    int told = 0;
    conn.SetOnLost([&] { ++told; });
    int code = 0;
    std::thread worker([&] { code = errorCode([&] { conn.ExecSQL(kLoses); }); });
    worker.join();
    EXPECT_EQ(code, 3114);
    EXPECT_TRUE(conn.Lost());
    EXPECT_EQ(told, 1);

    EXPECT_NO_THROW(conn.Close());
    EXPECT_FALSE(conn.Lost());
    EXPECT_FALSE(conn.Connected());
    EXPECT_THROW(conn.ExecSQL(kLoses), EDatabaseError);  // not open: the layer's own error
}
