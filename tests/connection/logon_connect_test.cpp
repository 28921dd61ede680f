// What the connection window makes of a logon of this release: every role by
// its code, and a proxy logon whose sessions open for the client user while
// the window names both accounts.

#include "connection_fixture.h"

#include "connection/connect_text.h"
#include "connection/logon_dialog.h"
#include "support/esc_when_held.h"

using namespace qzo::connection;

using qzo::db::AuthMode;

TEST_F(ConnectionTest, Create_eachRoleCodeLogsOnWithItsPrivilege) {
    const AuthMode modes[] = {AuthMode::Normal,    AuthMode::SysDba, AuthMode::SysOper, AuthMode::SysAsm,
                              AuthMode::SysBackup, AuthMode::SysDg,  AuthMode::SysKm,   AuthMode::SysRac};
    for (int role = 0; role < 8; ++role) {
        SCOPED_TRACE(role);
        TfrmObject* cw = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"), role);
        EXPECT_EQ(server->sessions().back().params.authMode, modes[role]);
        EXPECT_EQ(cw->dbsBG()->Params().GetAuthMode(), modes[role]);
        EXPECT_EQ(cw->dbsTrace()->Params().GetAuthMode(), AuthMode::SysDba);
        ASSERT_TRUE(closeWindow(cw));
    }
}

// Esc while the window reads what it asks the server at the logon ends the
// logon there: no window, no entry in the connection combo, and the session
// logged off; the reads it does without when they fail do not swallow the key.
TEST_F(ConnectionTest, Create_escDuringTheLogonsReadsEndsTheLogonAndLeavesNoSession) {
    using namespace qzo::connection;
    for (const QString& sql : {kSqlInstanceName, kSqlVersion, kSqlDBARole, kSqlSessionId}) {
        SCOPED_TRACE(sql.toStdString());
        const size_t before = server->sessions().size();
        qzo::test::Rule& slow = server->on(sql).hold();
        bool cancelled = false;
        {
            qzo::test::EscWhenHeld esc(&host->main, slow);
            try {
                open();
                ADD_FAILURE() << "the logon went on after Esc";
            } catch (const qzo::db::DbError& e) {
                cancelled = e.CancelledByUser();
            }
            esc.Stopped();
        }
        EXPECT_TRUE(cancelled);
        EXPECT_TRUE(host->area.subWindowList().isEmpty());
        EXPECT_EQ(host->combo.count(), 0);
        const auto sessions = server->sessions();
        ASSERT_EQ(sessions.size(), before + 1);
        EXPECT_FALSE(sessions.back().connected);
        answerServerFacts(QStringLiteral("12.1.0.2.0"), 55, QStringLiteral("SCOTT"));
    }
}

TEST_F(ConnectionTest, Create_proxyLogonOpensTheClientsSessionAndNamesBothAccounts) {
    // the server spells the session's user in upper case
    const QString db = QStringLiteral("db1:1521/orclpdb");
    TfrmObject* cw = open(QStringLiteral("appproxy[scott]"), db, 0);
    const qzo::db::ConnectParams p = server->sessions().back().params;  // sessions() is a copy
    EXPECT_EQ(p.userName, QStringLiteral("scott"));
    EXPECT_EQ(p.proxyUser, QStringLiteral("appproxy"));
    EXPECT_EQ(p.password, QStringLiteral("tiger"));
    EXPECT_EQ(p.database, db);
    // The window works for the session's user; a logon again keeps the proxy.
    EXPECT_EQ(cw->UserName(), QStringLiteral("SCOTT"));
    EXPECT_EQ(cw->dbsMain()->Params().ProxyUser(), QStringLiteral("appproxy"));
    for (qzo::db::Connection* other : {cw->dbsBG(), cw->dbsTrace()}) {
        EXPECT_EQ(other->Params().UserName(), QStringLiteral("scott"));
        EXPECT_EQ(other->Params().ProxyUser(), QStringLiteral("appproxy"));
    }
    EXPECT_EQ(cw->windowTitle(), QStringLiteral("オブジェクトリスト - appproxy[scott] @ ") + db);
    ASSERT_EQ(host->combo.count(), 1);
    EXPECT_EQ(host->combo.itemText(0), QStringLiteral("appproxy[SCOTT] @ ") + db);
    cw->dbsMain()->Close();
    cw->dbsMain()->Open();
    EXPECT_EQ(server->sessions().back().params.userName, QStringLiteral("SCOTT"));
    EXPECT_EQ(server->sessions().back().params.proxyUser, QStringLiteral("appproxy"));

    // The logon dialog's values reach the window in the same notation.
    qzo::connection::TLogonValues v;
    v.UserID = QStringLiteral("appproxy");
    v.ProxyClient = QStringLiteral("hr");
    EXPECT_EQ(v.LogonUser(), QStringLiteral("appproxy[hr]"));
}

// A user created with a quoted lower-case name logs on only in double quotes:
// with the option on, every session of the window sends the name so, at the
// first logon and at each one again; the window keeps the server's spelling.
TEST_F(ConnectionTest, Create_theLowerCaseLoginOptionQuotesTheUserOfEverySession) {
    answerServerFacts(QStringLiteral("12.1.0.2.0"), 55, QStringLiteral("dev_user"));
    const struct {
        bool option;
        const char* sent;
    } cases[] = {{true, "\"dev_user\""}, {false, "dev_user"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        qzo::app::G_Option.UseLowerLogin = c.option;
        TfrmObject* cw = open(QStringLiteral("dev_user"));
        EXPECT_EQ(server->sessions().back().params.userName, QLatin1String(c.sent));
        EXPECT_EQ(cw->UserName(), QStringLiteral("dev_user"));
        cw->dbsMain()->Close();
        cw->dbsMain()->Open();
        EXPECT_EQ(server->sessions().back().params.userName, QLatin1String(c.sent));
        for (qzo::db::Connection* other : {cw->dbsBG(), cw->dbsTrace()}) {
            other->Open();
            EXPECT_EQ(server->sessions().back().params.userName, QLatin1String(c.sent));
            EXPECT_EQ(other->Params().UserName(), QStringLiteral("dev_user"));
            other->Close();
        }
        ASSERT_TRUE(closeWindow(cw));
    }
}
