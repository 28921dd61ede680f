// The main window's commands for a connection whose session was lost.

#include "shell/main_window.h"

#include "db/connection.h"
#include "db/errors.h"
#include "shell/fake_db_form.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <memory>

using namespace qzo::shell;

namespace {

class LostConnectionCommands : public SettingsTest, public ShellCatalog {
protected:
    void TearDown() override {
        m_main.reset();
        SettingsTest::TearDown();
    }
    bool enabled(const char* name) {
        QAction* a = m_main->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_TRUE(a) << name;
        return a && a->isEnabled();
    }
    // A connection window whose session the UPDATE loses.
    FakeDBForm* openLosable() {
        m_server.on(QStringLiteral("UPDATE T SET A = 1"))
            .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Open();
        m_main = std::make_unique<TfrmMain>();
        FakeDBForm* cw = FakeDBForm::open(m_main.get(), "SCOTT", "ORCL", 10);
        cw->connection = &m_conn;
        return cw;
    }
    qzo::test::ScriptedServer m_server;
    qzo::db::Connection m_conn{QStringLiteral("dbsMain")};
    std::unique_ptr<TfrmMain> m_main;  // last: its windows go before the connection
};

}  // namespace

TEST_F(LostConnectionCommands, CommandsThatNeedTheSessionAreGreyedUntilItIsBack) {
    FakeDBForm* cw = openLosable();
    const char* needSession[] = {"actDBCommit", "actDBRollback"};

    m_main->prcfObjectFrontShow(cw);
    for (const char* name : needSession)
        EXPECT_TRUE(enabled(name)) << name;

    EXPECT_THROW(m_conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1")), qzo::db::EOracleError);
    m_main->prcfObjectFrontShow(cw);
    for (const char* name : needSession)
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("actDBLogoff"));  // closing the window needs no session

    m_conn.Open();
    m_main->prcfObjectFrontShow(cw);
    for (const char* name : needSession)
        EXPECT_TRUE(enabled(name)) << name;
}

TEST_F(LostConnectionCommands, ReconnectIsOfferedInTheFileMenuAndTheBarOnlyWhileLost) {
    FakeDBForm* cw = openLosable();
    QAction* reconnect = m_main->findChild<QAction*>(QStringLiteral("actDBReconnect"));
    ASSERT_TRUE(reconnect);
    EXPECT_EQ(reconnect->text(), QStringLiteral("再接続(&E)"));
    auto* file = m_main->findChild<QMenu*>(QStringLiteral("mnuFile"));
    auto* bar = m_main->findChild<QToolBar*>(QStringLiteral("pnlDB"));
    ASSERT_TRUE(file && bar);
    EXPECT_TRUE(file->actions().contains(reconnect));
    EXPECT_TRUE(bar->actions().contains(reconnect));

    m_main->prcfObjectFrontShow(cw);
    EXPECT_FALSE(reconnect->isEnabled());
    EXPECT_THROW(m_conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1")), qzo::db::EOracleError);
    m_main->prcfObjectFrontShow(cw);
    EXPECT_TRUE(reconnect->isEnabled());

    const int logons = int(m_server.sessions().size());
    reconnect->trigger();
    EXPECT_TRUE(m_conn.Connected());
    EXPECT_EQ(int(m_server.sessions().size()), logons + 1);
    EXPECT_FALSE(reconnect->isEnabled());
    EXPECT_TRUE(enabled("actDBCommit"));
}
