// Whether the session holds open work after a PL/SQL block: the client reads
// the server's word off the session handle, where it can, instead of taking
// every block for one that changed rows.
#include "db/fake_oci/oci_test_fixture.h"

using namespace qzo::db;
using namespace qzo::test;

namespace {

const QString kWrites = QStringLiteral("BEGIN P_WRITES; END;");
const QString kCommits = QStringLiteral("BEGIN DBMS_SCHEDULER.ENABLE(name => 'J1'); END;");
const QString kFailsAfterCommit =
    QStringLiteral("BEGIN DBMS_STATS.GATHER_TABLE_STATS('SCOTT', 'NOPE'); END;");

class OciTransactionTest : public OciTest {
protected:
    void SetUp() override {
        OciTest::SetUp();
        if (real())
            GTEST_SKIP() << "the scripted server stages what each block leaves";
        server.on(kWrites).leavesTransaction(true);
        server.on(kCommits).leavesTransaction(false);
        server.on(kFailsAfterCommit)
            .fails(20000, QStringLiteral("ORA-20000: Unable to analyze TABLE \"SCOTT\".\"NOPE\""))
            .leavesTransaction(false);
    }

    // The steps of a session and what InTransaction says after each.
    std::vector<bool> walk(Connection& c) {
        std::vector<bool> seen;
        const auto step = [&](const QString& sql) {
            try {
                c.ExecSQL(sql);
            } catch (const EOracleError&) {
            }
            seen.push_back(c.InTransaction());
        };
        step(kWrites);
        step(kCommits);
        step(QStringLiteral("UPDATE T SET A = 1"));
        step(kFailsAfterCommit);
        step(kWrites);
        c.Commit();
        seen.push_back(c.InTransaction());
        return seen;
    }
};

}  // namespace

TEST_F(OciTransactionTest, TheSessionSaysWhetherABlockLeftATransactionOpen) {
    server.setReportsTransactions(true);
    auto c = logon();
    EXPECT_EQ(walk(*c), (std::vector<bool>{true, false, true, false, true, false}));
}

// An older client does not know the attribute, and one that refuses it says
// nothing: every block counts as one that may have changed rows, as before.
TEST_F(OciTransactionTest, WithoutTheSessionsWordEveryBlockMayHaveLeftWorkOpen) {
    server.setReportsTransactions(true);
    const std::vector<bool> guessed{true, true, true, true, true, false};
    {
        backend->setClientVersion(12, 0);
        auto c = logon();
        EXPECT_EQ(walk(*c), guessed) << "client 12.0";
    }
    backend->setClientVersion(19, 3);
    backend->refuseAttribute(484);
    {
        auto c = logon();
        EXPECT_EQ(walk(*c), guessed) << "attribute refused";
    }
    backend->refuseAttribute(0);
    server.setReportsTransactions(false);
    auto c = logon();
    EXPECT_EQ(walk(*c), guessed) << "the server does not say";
}

// The attribute comes with the server's reply: reading it sends nothing.
TEST_F(OciTransactionTest, ReadingTheSessionsWordCostsNoRoundTrip) {
    auto c = logon();
    const auto tripsOf = [&] {
        const long before = backend->roundTrips();
        c->ExecSQL(kCommits);
        return backend->roundTrips() - before;
    };
    const long guessing = tripsOf();
    server.setReportsTransactions(true);
    c->ExecSQL(kWrites);
    ASSERT_TRUE(c->InTransaction());
    EXPECT_EQ(tripsOf(), guessing);
    EXPECT_FALSE(c->InTransaction()) << "the attribute was read";
}

// A block that committed ends the read-only transaction it ran in: the next
// statement begins one again. Under auto-commit a block is committed as before.
TEST_F(OciTransactionTest, ReadOnlyAndAutoCommitSessionsFollowTheSessionsWord) {
    server.setReportsTransactions(true);
    auto c = logon();
    c->SetReadOnlyTransactions(true);
    server.clearLog();
    c->ExecSQL(kCommits);
    c->ExecSQL(kWrites);
    EXPECT_FALSE(c->InTransaction()) << "a read-only transaction holds no change";
    EXPECT_EQ(server.statements(),
              (QStringList{"SET TRANSACTION READ ONLY", kCommits, "SET TRANSACTION READ ONLY", kWrites}));
    c->SetReadOnlyTransactions(false);
    c->Rollback();
    c->SetAutoCommit(true);
    server.clearLog();
    c->ExecSQL(kWrites);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(server.sequence(), (QStringList{kWrites, "commit"}));
}
