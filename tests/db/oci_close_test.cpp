// A logoff ends the session, and ending a session commits what it holds open:
// the client rolls the open work back first, and when the server refuses even
// that, it leaves the session to the server's rollback instead of ending it.
#include "db/fake_oci/oci_test_fixture.h"

using namespace qzo::db;
using namespace qzo::test;

namespace {

class OciCloseTest : public OciTest {
protected:
    void SetUp() override {
        OciTest::SetUp();
        if (real())
            GTEST_SKIP() << "the scripted server shows what the logoff sends";
        server.onRegex("^UPDATE").affects(1);
    }
    // What reached the server from the first transaction call on.
    std::vector<LogEntry::Kind> endOfSession() const {
        std::vector<LogEntry::Kind> kinds;
        for (const LogEntry& e : server.log())
            if (e.kind == LogEntry::Kind::Commit || e.kind == LogEntry::Kind::Rollback ||
                e.kind == LogEntry::Kind::Disconnect)
                kinds.push_back(e.kind);
        return kinds;
    }
};

}  // namespace

TEST_F(OciCloseTest, TheOpenWorkIsRolledBackBeforeTheSessionEnds) {
    auto c = logon();
    c->ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    c->Close();
    EXPECT_EQ(endOfSession(),
              (std::vector<LogEntry::Kind>{LogEntry::Kind::Rollback, LogEntry::Kind::Disconnect}));
    EXPECT_FALSE(c->Connected());
}

TEST_F(OciCloseTest, ASessionWhoseRollbackIsRefusedIsNotEnded) {
    auto c = logon();
    c->ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    server.failRollbacks(1013);
    c->Close();
    EXPECT_EQ(endOfSession(), std::vector<LogEntry::Kind>{LogEntry::Kind::Rollback})
        << "the session was ended, which commits its open work";
    EXPECT_FALSE(c->Connected());
    server.failRollbacks(0);
}
