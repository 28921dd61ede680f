// What the connection subsystem puts into the catalog.

#include "connection/logon_dialog.h"
#include "connection_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>

#include "app/catalog.h"
#include "app/services.h"
#include "connection/client_discovery.h"
#include "connection/connection_registration.h"
#include "support/dialog_responder.h"
#include "support/environment.h"

using namespace qzo::connection;

using namespace qzo::app;

class RegistrationTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        RegisterConnection();
    }
    CatalogSnapshot snapshot;  // restored after the test
};

TEST_F(RegistrationTest, LogonServiceOpensAWindowForAnAutomaticLogon) {
    ASSERT_TRUE(catalog().Has<SvcLogon>());
    // The database names of the dialog come from the test, not from this machine's client.
    qzo::connection::TfrmLogon::SetNetServiceNamesProvider(
        [] { return QStringList{QStringLiteral("ORCL")}; });
    struct ProviderReset {
        ~ProviderReset() { qzo::connection::TfrmLogon::SetNetServiceNamesProvider({}); }
    } providerReset;
    TLogonRequest request;
    request.DBName = QStringLiteral("ORCL");
    request.UserID = QStringLiteral("SCOTT");
    request.Password = QStringLiteral("tiger");
    request.Mode = 1;
    request.AutoPass = true;
    catalog().Get<SvcLogon>()(request);
    ASSERT_EQ(host->combo.count(), 1);
    auto* cw = qobject_cast<TfrmObject*>(ComboDBForm(&host->combo, 0));
    ASSERT_TRUE(cw);
    EXPECT_EQ(server->sessions().back().params.authMode, qzo::db::AuthMode::SysDba);

    // a request without AutoPass shows the logon dialog; cancelled, it opens nothing
    {
        qzo::test::ScriptedResponder dialog;
        bool shown = false;
        dialog.answerDialogOf<qzo::connection::TfrmLogon>([&shown](qzo::connection::TfrmLogon*) {
            shown = true;
            return int(QDialog::Rejected);
        });
        catalog().Get<SvcLogon>()(TLogonRequest{});
        EXPECT_TRUE(shown);
    }
    EXPECT_EQ(host->combo.count(), 1);

    // a refused logon is reported, the dialog comes back with what was given, and
    // nothing is left behind
    server->onLogon().fails(1017, "ORA-01017: invalid username/password; logon denied");
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    responder.answerDialogOf<qzo::connection::TfrmLogon>([](qzo::connection::TfrmLogon* d) {
        EXPECT_EQ(d->Values().UserID, QStringLiteral("SCOTT"));
        return int(QDialog::Rejected);
    });
    catalog().Get<SvcLogon>()(request);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("ORA-01017"));
    EXPECT_FALSE(responder.messages()[0].text.contains("tiger"));
    EXPECT_EQ(host->combo.count(), 1);
}

// COMMIT and ROLLBACK are the main window's own commands (they settle the
// results' edits around the statement); the logoff is the connection's.
TEST_F(RegistrationTest, LogoffActsOnTheConnectionInFront) {
    server->on("UPDATE T SET A = 1").affects(1);
    TfrmObject* cw = open();
    const TCommand& command = catalog().Command(QStringLiteral("actDBLogoff"));
    EXPECT_TRUE(command.EnabledFor(cw));
    EXPECT_FALSE(command.EnabledFor(nullptr));
    EXPECT_EQ(catalog().FindCommand(QStringLiteral("actDBCommit")), nullptr);
    EXPECT_EQ(catalog().FindCommand(QStringLiteral("actDBRollback")), nullptr);

    // logoff runs the close question: the open transaction is committed first
    cw->ExecuteSQL(QStringLiteral("UPDATE T SET A = 1"));
    server->clearLog();
    catalog().RunCommand("actDBLogoff", cw);
    EXPECT_EQ(server->statements(), QStringList{"COMMIT"});
    EXPECT_EQ(host->combo.count(), 0);
    EXPECT_EQ(host->tabs.count(), 0);
}

TEST_F(RegistrationTest, WithoutAClientTheClientMessageComesOncePerLogon) {
    const qzo::connection::TClientInfo saved = qzo::connection::ClientInfo();
    struct Restore {
        qzo::connection::TClientInfo info;
        ~Restore() { qzo::connection::ClientInfo() = info; }
    } restore{saved};
    QTemporaryDir emptyHome;
    ASSERT_TRUE(emptyHome.isValid());
    const qzo::test::EnvironmentVariable home("ORACLE_HOME", emptyHome.path().toUtf8());
    const qzo::test::EnvironmentVariable libraries("LD_LIBRARY_PATH", QByteArray());
    qzo::connection::ClientInfo() = {};

    const auto clientMessages = [](const qzo::test::ScriptedResponder& responder) {
        int n = 0;
        for (const auto& m : responder.messages())
            n += m.text.contains(
                QStringLiteral("Oracleクライアントのライブラリ（libclntsh.so）が見つかりません"));
        return n;
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        qzo::test::ScriptedResponder responder;  // any logon dialog fails the test
        responder.answer(qzo::platform::mb::IDOK);
        // A second request waiting in the queue (a second click, a second
        // activation) is handled while the first one's message is up.
        QObject context;
        QMetaObject::invokeMethod(
            &context, [] { catalog().Get<SvcLogon>()(TLogonRequest{}); }, Qt::QueuedConnection);
        catalog().Get<SvcLogon>()(TLogonRequest{});
        QCoreApplication::processEvents();
        EXPECT_EQ(responder.messages().size(), 1) << "attempt " << attempt;
        EXPECT_EQ(clientMessages(responder), 1) << "attempt " << attempt;
        EXPECT_TRUE(responder.dialogs().isEmpty());
    }
    EXPECT_EQ(host->combo.count(), 0);
}
