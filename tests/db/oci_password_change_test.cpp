// A logon that changes an expired password through the client driver.
#include "db/fake_oci/oci_test_fixture.h"

using namespace qzo::db;
using namespace qzo::test;
using qzo::db::oci::OciDriver;

namespace {

constexpr std::uint32_t kAuth = 0x8;  // the authenticating mode of OCIPasswordChange

class OciPasswordChangeTest : public OciTest {
protected:
    void SetUp() override {
        OciTest::SetUp();
        if (real())
            GTEST_SKIP() << "an expired account is staged on the fake client only";
        server.expirePassword(QStringLiteral("SCOTT"));
    }
};

}  // namespace

TEST_F(OciPasswordChangeTest, TheChangeBeginsTheSessionAndTheNewPasswordIsThePasswordFromThenOn) {
    auto c = connection();
    try {
        c->Open();
        FAIL() << "an expired password logged on";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), 28001);
    }
    ASSERT_TRUE(server.sessions().empty());

    c->Params().SetValue(QStringLiteral("New_Password"), QStringLiteral("Lion#9"));
    c->Open();
    ASSERT_TRUE(c->Connected());
    const ScriptedBackend::PasswordChange change = backend->lastChange();
    EXPECT_EQ(change.user, "SCOTT");  // no terminating NUL counted in its length
    EXPECT_EQ(change.oldPassword, "tiger");
    EXPECT_EQ(change.newPassword, "Lion#9");
    EXPECT_EQ(change.mode, kAuth);
    ASSERT_EQ(server.sessions().size(), 1u);
    EXPECT_EQ(server.sessions()[0].params.newPassword, QStringLiteral("Lion#9"));
    // The connection keeps one password, the new one, and logs on with it again.
    EXPECT_EQ(c->Params().Password(), QStringLiteral("Lion#9"));
    EXPECT_EQ(c->Params().Values(QStringLiteral("New_Password")), QString());
    c->Close();
    c->Open();
    EXPECT_TRUE(c->Connected());
    EXPECT_EQ(backend->lastPassword(), "Lion#9");
    EXPECT_EQ(server.sessions().back().params.newPassword, QString());
}

TEST_F(OciPasswordChangeTest, ARefusedChangeGivesTheServersErrorAndKeepsTheOldPassword) {
    const struct {
        int code;
        QString message;
        QString oldPassword;
    } cases[] = {
        {28003, QStringLiteral("ORA-28003: password verification for the specified password failed"),
         QStringLiteral("tiger")},
        {28007, QStringLiteral("ORA-28007: the password cannot be reused"), QStringLiteral("tiger")},
        // The old password is checked as a logon checks it.
        {1017, QStringLiteral("ORA-01017: invalid username/password; logon denied"), QStringLiteral("lion")},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.code);
        if (t.code != 1017)
            server.onLogon(QStringLiteral("SCOTT")).forPasswordChange().fails(t.code, t.message);
        auto c = connection();
        c->Params().SetPassword(t.oldPassword);
        c->Params().SetValue(QStringLiteral("New_Password"), QStringLiteral("Secret#77"));
        try {
            c->Open();
            ADD_FAILURE() << "the refused change logged on";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), t.code);
            EXPECT_EQ(e.message(), t.message);
            EXPECT_FALSE(e.message().contains(QStringLiteral("Secret#77")));
        }
        EXPECT_FALSE(c->Connected());
        EXPECT_EQ(c->Params().Password(), t.oldPassword);
        EXPECT_EQ(c->Params().Values(QStringLiteral("New_Password")), QString());
    }
    EXPECT_TRUE(server.sessions().empty());
    // Still expired: none of the changes was made.
    auto c = connection();
    EXPECT_THROW(c->Open(), EOracleError);
}

TEST_F(OciPasswordChangeTest, OnlyAnOrdinaryLogonOfTheAccountChangesItsPassword) {
    const std::function<void(Connection&)> kinds[] = {
        [](Connection& c) { c.Params().SetAuthMode(AuthMode::SysDba); },
        [](Connection& c) { c.Params().SetProxyUser(QStringLiteral("PROXY")); },
        [](Connection& c) { c.Params().SetOSAuthent(true); },
    };
    for (const auto& kind : kinds) {
        auto c = connection();
        kind(*c);
        c->Params().SetValue(QStringLiteral("New_Password"), QStringLiteral("Lion#9"));
        try {
            c->Open();
            ADD_FAILURE() << "a change went through a logon the call cannot make";
        } catch (const EOracleError& e) {
            ADD_FAILURE() << "reached the server: " << e.message().toStdString();
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("パスワードの変更は")))
                << e.message().toStdString();
        }
    }
    EXPECT_TRUE(server.sessions().empty());
    EXPECT_EQ(backend->lastChange().newPassword, std::string());
}

TEST_F(OciPasswordChangeTest, AClientWithoutTheCallRefusesTheChangeNamingItAndLogsOnOtherwise) {
    OciDriver d;
    d.setClientLibrary(QStringLiteral(QZO_FAKE_OCI_NOPWCHANGE_LIBRARY));
    ScriptedBackend other(QStringLiteral(QZO_FAKE_OCI_NOPWCHANGE_LIBRARY));
    ConnectParams p;
    p.userName = QStringLiteral("ADAMS");
    p.password = QStringLiteral("wood");
    p.newPassword = QStringLiteral("Lion#9");
    try {
        d.connect(p);
        FAIL() << "the change went through a client without OCIPasswordChange";
    } catch (const EOracleError& e) {
        FAIL() << e.message().toStdString();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("OCIPasswordChange"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral(QZO_FAKE_OCI_NOPWCHANGE_LIBRARY)));
    }
    p.newPassword.clear();
    auto session = d.connect(p);
    ASSERT_TRUE(session);
    session->disconnect();
}
