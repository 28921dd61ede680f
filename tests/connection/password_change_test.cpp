// A logon whose password has expired: the new password asked for, the logon
// that changes it, and what is saved of it.

#include "app/catalog.h"
#include "app/scramble.h"
#include "app/services.h"
#include "connection/connection_list.h"
#include "connection/connection_registration.h"
#include "connection/logon_dialog.h"
#include "connection/new_password_dialog.h"
#include "connection_fixture.h"
#include "controls/input_controls.h"
#include "support/dialog_responder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qzo::app;
using namespace qzo::connection;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzStrEdit;
namespace mb = qzo::platform::mb;

namespace {

class PasswordChangeTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        RegisterConnection();
        TfrmLogon::SetNetServiceNamesProvider([] { return QStringList{QStringLiteral("ORCL")}; });
        // A saved entry of the connection, with its password.
        TSavedConnection c;
        c.UserID = QStringLiteral("SCOTT");
        c.Database = QStringLiteral("ORCL");
        c.Password = QStringLiteral("tiger");
        CreateEntry(c, ScramblePassword(c.Password));
        server->expirePassword(QStringLiteral("SCOTT"));
    }
    void TearDown() override {
        TfrmLogon::SetNetServiceNamesProvider({});
        ConnectionTest::TearDown();
    }

    template <class T> static T* child(QWidget* d, const char* name) {
        T* w = d->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The logon typed without saving it, then OK.
    static void logOn(qzo::test::ScriptedResponder& responder) {
        responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
            child<TqzStrEdit>(d, "txtUserID")->setText(QStringLiteral("SCOTT"));
            child<TqzStrEdit>(d, "txtPassword")->setText(QStringLiteral("tiger"));
            child<TqzComboBox>(d, "cmbDatabase")->setText(QStringLiteral("ORCL"));
            QTest::mouseClick(child<QPushButton>(d, "btnOk"), Qt::LeftButton);
            return d->result();
        });
    }
    // The new password typed into both fields, then the key pressed.
    static void answerNewPassword(qzo::test::ScriptedResponder& responder, const QString& password, int key) {
        responder.answerDialogOf<TfrmNewPassword>([password, key](TfrmNewPassword* d) {
            d->show();
            auto* first = child<QLineEdit>(d, "txtNewPassword");
            auto* second = child<QLineEdit>(d, "txtConfirmPassword");
            QTest::keyClicks(first, password);
            QTest::keyClicks(second, password);
            QTest::keyClick(second, Qt::Key(key));
            return d->result();
        });
    }
    static QString savedPassword() {
        const QList<TSavedConnection> saved = ReadSavedConnections();
        EXPECT_EQ(saved.size(), 1);
        return saved.isEmpty() ? QString() : saved[0].Password;
    }

    CatalogSnapshot snapshot;  // restored after the test
};

}  // namespace

TEST_F(PasswordChangeTest, TheNewPasswordIsTypedTwiceMaskedAndOkWaitsForTwoEqualTexts) {
    TfrmNewPassword d(QStringLiteral("SCOTT"));
    d.show();
    auto* first = child<QLineEdit>(&d, "txtNewPassword");
    auto* second = child<QLineEdit>(&d, "txtConfirmPassword");
    auto* ok = child<QPushButton>(&d, "btnOk");
    EXPECT_EQ(first->echoMode(), QLineEdit::Password);
    EXPECT_EQ(second->echoMode(), QLineEdit::Password);
    const struct {
        QString first, second;
        bool enabled;
    } cases[] = {
        {"", "", false},           {"Lion9", "", false}, {"Lion9", "Lion8", false},
        {"Lion9", "lion9", false}, {"  ", "  ", false},  {"Lion9", "Lion9", true},
    };
    for (const auto& c : cases) {
        first->clear();
        second->clear();
        QTest::keyClicks(first, c.first);
        QTest::keyClicks(second, c.second);
        EXPECT_EQ(ok->isEnabled(), c.enabled) << c.first.toStdString() << " / " << c.second.toStdString();
        // Enter accepts only what OK would.
        QTest::keyClick(second, Qt::Key_Return);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.enabled);
        d.setResult(QDialog::Rejected);
        d.show();
    }
}

TEST_F(PasswordChangeTest, AnExpiredPasswordIsChangedAtTheLogonAndTheSavedEntryKeepsTheNewOne) {
    qzo::test::ScriptedResponder responder;  // an error box fails the test
    logOn(responder);
    answerNewPassword(responder, QStringLiteral("Lion9"), Qt::Key_Return);
    catalog().Get<SvcLogon>()(TLogonRequest{});

    ASSERT_EQ(host->combo.count(), 1);
    EXPECT_TRUE(responder.messages().isEmpty());
    const auto sessions = server->sessions();
    ASSERT_FALSE(sessions.empty());
    const qzo::db::ConnectParams& main = sessions[0].params;
    EXPECT_EQ(main.userName, QStringLiteral("SCOTT"));
    EXPECT_EQ(main.password, QStringLiteral("tiger"));
    EXPECT_EQ(main.newPassword, QStringLiteral("Lion9"));
    // Every session of the window logs on with the new password from now on,
    // and none of them changes it again.
    auto* cw = qobject_cast<TfrmObject*>(ComboDBForm(&host->combo, 0));
    ASSERT_TRUE(cw);
    for (qzo::db::Connection* c : {cw->dbsMain(), cw->dbsBG(), cw->dbsTrace()}) {
        EXPECT_EQ(c->Params().Password(), QStringLiteral("Lion9")) << c->Name().toStdString();
        EXPECT_EQ(c->Params().Values(QStringLiteral("New_Password")), QString()) << c->Name().toStdString();
    }
    // The logon was not to be saved, but the entry that keeps the password now
    // keeps the new one: the old one logs on no more.
    EXPECT_EQ(savedPassword(), QStringLiteral("Lion9"));
}

TEST_F(PasswordChangeTest, CancelAndARefusedChangeBringTheLogonDialogBackWithWhatWasTyped) {
    const struct {
        const char* name;
        int key;          // the key that ends the new password dialog
        int refusedCode;  // the server's answer to the change; 0: none asked for
    } cases[] = {
        {"Esc", Qt::Key_Escape, 0},
        {"refused", Qt::Key_Return, 28007},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString refusal = QStringLiteral("ORA-28007: the password cannot be reused");
        if (c.refusedCode)
            server->onLogon(QStringLiteral("SCOTT")).forPasswordChange().fails(c.refusedCode, refusal);
        qzo::test::ScriptedResponder responder;
        logOn(responder);
        answerNewPassword(responder, QStringLiteral("Lion9"), c.key);
        if (c.refusedCode)
            responder.answer(mb::IDOK);  // the server's message
        responder.answerDialogOf<TfrmLogon>([](TfrmLogon* d) {
            EXPECT_EQ(child<TqzStrEdit>(d, "txtUserID")->text(), QStringLiteral("SCOTT"));
            EXPECT_EQ(child<TqzStrEdit>(d, "txtPassword")->text(), QStringLiteral("tiger"));
            EXPECT_EQ(child<TqzComboBox>(d, "cmbDatabase")->Text(), QStringLiteral("ORCL"));
            QTest::keyClick(d, Qt::Key_Escape);
            return d->result();
        });
        catalog().Get<SvcLogon>()(TLogonRequest{});

        EXPECT_EQ(host->combo.count(), 0);
        EXPECT_TRUE(server->sessions().empty());
        ASSERT_EQ(responder.messages().size(), c.refusedCode ? 1 : 0);
        if (c.refusedCode) {
            EXPECT_TRUE(responder.messages()[0].text.contains(refusal));
            EXPECT_FALSE(responder.messages()[0].text.contains(QStringLiteral("Lion9")));
        }
        EXPECT_EQ(savedPassword(), QStringLiteral("tiger"));
    }
}
