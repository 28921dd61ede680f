#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "support/scripted_server.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace qzo::db;
using qzo::test::LogEntry;
using qzo::test::Rule;
using qzo::test::ScriptedServer;

namespace {

// Open() comes last because it connects with the parameters set before it. Rules that filter by
// user or auth mode see the values passed here.
void logon(Connection& c, const QString& user, AuthMode mode = AuthMode::Normal) {
    c.Params().SetUserName(user);
    c.Params().SetPassword(QStringLiteral("pw"));
    c.Params().SetDatabase(QStringLiteral("ORCL"));
    c.Params().SetAuthMode(mode);
    c.Open();
}

QString firstValue(Connection& c, const QString& sql) {
    Query q(&c);
    q.SetSQL(sql);
    q.Open();
    return q.Eof() ? QStringLiteral("<none>") : q.Fields(0).AsString();
}

}  // namespace

TEST(ScriptedServer, ExactFragmentAndRegexMatchLatestRuleWinning) {
    ScriptedServer server;
    // This fragment also matches the 'a' and 'b' queries below, so it is registered first and the
    // later rules must win there. It ignores case: the lower-case text matches FROM DUAL.
    server.onFragment("from dual").returns({{"X", FieldType::Varchar2}}, {{"fragment"}});
    // The double space and line break are deliberate: runs of whitespace count as one blank when
    // exact text is compared, so the single-line query still matches.
    server.on("SELECT  'a'\n  FROM DUAL").returns({{"X", FieldType::Varchar2}}, {{"exact"}});
    server.onRegex("^SELECT 'b'").returns({{"X", FieldType::Varchar2}}, {{"regex"}});
    Connection c;
    logon(c, QStringLiteral("SCOTT"));
    EXPECT_EQ(firstValue(c, QStringLiteral("SELECT 'a' FROM DUAL")), QStringLiteral("exact"));
    EXPECT_EQ(firstValue(c, QStringLiteral("SELECT 'b' FROM DUAL")), QStringLiteral("regex"));
    EXPECT_EQ(firstValue(c, QStringLiteral("select 'c' from dual")), QStringLiteral("fragment"));
    EXPECT_EQ(firstValue(c, QStringLiteral("SELECT 'A' FROM DUAL")), QStringLiteral("fragment"))
        << "exact text is case-sensitive";
    // No rule matches here, and outside strict mode an unanswered query opens with no rows instead
    // of failing.
    EXPECT_EQ(firstValue(c, QStringLiteral("SELECT 1 FROM T")), QStringLiteral("<none>"));
}

TEST(ScriptedServer, SeriesAnswersSuccessiveCallsAndRepeatsTheLast) {
    ScriptedServer server;
    // then() starts the next answer in the series, so calls one to three give 2 rows, an error and
    // 5 rows. The fourth call finds the series used up and gets 5 again.
    Rule& r = server.on("UPDATE T SET A = 1")
                  .affects(2)
                  .then()
                  .fails(54, "ORA-00054: resource busy")
                  .then()
                  .affects(5);
    Connection c;
    logon(c, QStringLiteral("SCOTT"));
    EXPECT_EQ(c.ExecSQL(QStringLiteral("UPDATE T SET A = 1")), 2);
    EXPECT_THROW(c.ExecSQL(QStringLiteral("UPDATE T SET A = 1")), EOracleError);
    EXPECT_EQ(c.ExecSQL(QStringLiteral("UPDATE T SET A = 1")), 5);
    EXPECT_EQ(c.ExecSQL(QStringLiteral("UPDATE T SET A = 1")), 5);
    // The call that threw counts too: 2, error, 5, 5 makes four.
    EXPECT_EQ(r.calls(), 4);
}

TEST(ScriptedServer, HeldCallWaitsForReleaseInItsThread) {
    ScriptedServer server;
    Rule& r = server.on("BEGIN DBMS_DEBUG.SYNCHRONIZE; END;").affects(1).hold();
    // -1 is a value the rule never gives, so it shows that ExecSQL has not returned yet; the
    // answer is 1.
    std::atomic<int> result{-1};
    std::thread worker([&] {
        Connection c(QStringLiteral("background"));
        logon(c, QStringLiteral("SCOTT"));
        result = int(c.ExecSQL(QStringLiteral("BEGIN DBMS_DEBUG.SYNCHRONIZE; END;")));
    });
    // Blocks until the worker has reached the held call. Without it the -1 check could pass merely
    // because the thread had not started.
    ASSERT_TRUE(r.waitHeld());
    EXPECT_EQ(result.load(), -1) << "still held";
    r.release();
    worker.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_EQ(r.heldCount(), 0);
}

TEST(ScriptedServer, CancelFromAnotherThreadEndsHeldCallWithOra01013) {
    ScriptedServer server;
    server.on("BEGIN SLOW; END;").hold();
    Connection c;
    logon(c, QStringLiteral("SCOTT"));
    // Stays 0 if ExecSQL returns normally, so the final comparison also fails when the cancel
    // raises no error.
    std::atomic<int> code{0};
    std::thread worker([&] {
        try {
            c.ExecSQL(QStringLiteral("BEGIN SLOW; END;"));
        } catch (const EOracleError& e) {
            code = e.ErrorCode();
        }
    });
    // Cancelling is meaningful only once the call is in progress, so wait for the hold first.
    // Nothing releases this rule: cancel() alone must end the call, or join() would never return.
    ASSERT_TRUE(server.waitForHold());
    c.cancel();
    worker.join();
    EXPECT_EQ(code.load(), ora::UserCancel);
}

TEST(ScriptedServer, SeveralSessionsFromSeveralThreadsAreKeptApart) {
    ScriptedServer server;
    // The three rules share one text and differ only in their filter. Each session below meets
    // exactly one filter: SCOTT by user, "trace" by SysDba, and "background" by connection name,
    // since its user HR has no rule. An answer meant for another session therefore shows up as a
    // wrong value.
    server.on("SELECT USER FROM DUAL")
        .forUser(QStringLiteral("SCOTT"))
        .returns({{"U", FieldType::Varchar2}}, {{"SCOTT"}});
    server.on("SELECT USER FROM DUAL")
        .forAuthMode(AuthMode::SysDba)
        .returns({{"U", FieldType::Varchar2}}, {{"SYS"}});
    server.on("SELECT USER FROM DUAL")
        .forConnection(QStringLiteral("background"))
        .returns({{"U", FieldType::Varchar2}}, {{"BG"}});
    constexpr int kRounds = 50;
    std::atomic<int> wrong{0};
    // Captures wrong by reference, so the threads must be joined before this scope ends. The
    // connection is local to the call and closes before its thread finishes.
    auto run = [&](QString name, QString user, AuthMode mode, QString expected) {
        Connection c(name);
        logon(c, user, mode);
        for (int i = 0; i < kRounds; ++i) {
            if (firstValue(c, QStringLiteral("SELECT USER FROM DUAL")) != expected)
                ++wrong;
            c.ExecSQL(QStringLiteral("UPDATE T SET N = N + 1"));
            c.Commit();
        }
    };
    std::thread a(run, QStringLiteral("dbsMain"), QStringLiteral("SCOTT"), AuthMode::Normal,
                  QStringLiteral("SCOTT"));
    std::thread b(run, QStringLiteral("background"), QStringLiteral("HR"), AuthMode::Normal,
                  QStringLiteral("BG"));
    std::thread s(run, QStringLiteral("trace"), QStringLiteral("SYS"), AuthMode::SysDba,
                  QStringLiteral("SYS"));
    a.join();
    b.join();
    s.join();
    EXPECT_EQ(wrong.load(), 0);
    auto sessions = server.sessions();
    ASSERT_EQ(sessions.size(), 3u);
    for (const auto& si : sessions) {
        // Each round runs one SELECT and one UPDATE, so 50 rounds give 100 statements and 50
        // commits per session. Commits are listed apart from statements.
        EXPECT_EQ(server.statements(si.id).size(), 2 * kRounds);
        EXPECT_EQ(server.transactionCalls(si.id).size(), kRounds);
        EXPECT_FALSE(si.connected);
    }
}

TEST(ScriptedServer, StrictModeFailsOnUnansweredStatement) {
    ScriptedServer server;
    server.setStrict(true);
    Connection c;
    logon(c, QStringLiteral("SCOTT"));
    // Passes only if exactly one non-fatal failure is raised, on whichever thread, and its message
    // contains the statement. The logon stays outside, so strict mode must not object to
    // connecting.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(c.ExecSQL(QStringLiteral("DELETE FROM SECRET")),
                                           "DELETE FROM SECRET");
}

TEST(ScriptedServer, LogRecordsStatementsBindsAndTransactionCallsPerSession) {
    ScriptedServer server;
    Connection c(QStringLiteral("dbsMain"));
    logon(c, QStringLiteral("SCOTT"));
    c.StartTransaction();
    c.ExecSQL(QStringLiteral("UPDATE T SET A = :A WHERE B = :B"), {Value(1), Value(QStringLiteral("x"))});
    c.Rollback();
    // Closed explicitly so that the Disconnect entry exists before the log is read.
    c.Close();
    auto log = server.log();
    std::vector<LogEntry::Kind> kinds;
    for (const auto& e : log)
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<LogEntry::Kind>{LogEntry::Kind::Connect, LogEntry::Kind::StartTransaction,
                                                  LogEntry::Kind::Execute, LogEntry::Kind::Rollback,
                                                  LogEntry::Kind::Disconnect}));
    // Entry 2 is the Execute, after Connect and StartTransaction. The values were passed by
    // position but are looked up by placeholder name, without the colon.
    EXPECT_EQ(log[2].bind(QStringLiteral("A")), Value(1));
    EXPECT_EQ(log[2].bind(QStringLiteral("B")), Value(QStringLiteral("x")));
    ASSERT_EQ(server.sessions().size(), 1u);
    EXPECT_EQ(server.sessions()[0].params.name, QStringLiteral("dbsMain"));
    EXPECT_EQ(server.sessions()[0].params.userName, QStringLiteral("SCOTT"));
}

TEST(ScriptedServer, CellWriterFillsEachFetchBlockUpToItsRowsetSize) {
    ScriptedServer server;
    constexpr qint64 kRows = 250;
    server.on("SELECT N, S FROM T")
        .writesCells({{"N", FieldType::Number}, {"S", FieldType::Varchar2}}, kRows,
                     [](qint64 r, RowBlock& block) {
                         // r counts through the whole result, not within the block: the first row
                         // of the second block has r = 100 and must hold 300.
                         block.setNumber(0, r * 3);
                         const QByteArray s = "s" + QByteArray::number(r);
                         // Rows divisible by 7 leave the second cell unset, and it must read back
                         // as null: row 7 gives 21 and null, row 8 gives 24 and "s8".
                         if (r % 7)
                             block.setStringUtf8(1, s.constData(), int(s.size()));
                     });
    Connection c;
    logon(c, QStringLiteral("SCOTT"));
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "fetched ahead" : "fetched when asked");
        Query q(&c);
        q.SetSQL(QStringLiteral("SELECT N, S FROM T"));
        q.SetRowsetSize(100);
        q.SetFetchAhead(ahead);
        q.Open();
        std::vector<int> sizes;
        qint64 next = 0;
        // Open() has already fetched the first block, so it is taken over before asking for more;
        // a null block ends the loop. next runs on across blocks while r restarts in each.
        for (std::shared_ptr<RowBlock> block = q.takeCurrentBlock(); block; block = q.fetchBlock()) {
            sizes.push_back(block->rowCount());
            for (int r = 0; r < block->rowCount(); ++r, ++next) {
                ASSERT_EQ(block->value(r, 0), Value::number(QString::number(next * 3))) << next;
                ASSERT_EQ(block->value(r, 1), next % 7 ? Value(QStringLiteral("s%1").arg(next)) : Value())
                    << next;
            }
        }
        // 250 rows in blocks of at most 100, with the last one partly filled, whether or not
        // blocks are fetched ahead.
        EXPECT_EQ(sizes, (std::vector<int>{100, 100, 50}));
        EXPECT_FALSE(q.hasMoreRows());
    }
}

// A test that reads a statement that never came fails there, naming what it
// read, instead of reading past the end and ending the whole executable.
TEST(ScriptedServer, ReadingAStatementThatNeverCameFailsTheTest) {
    ScriptedServer server;
    Connection c(QStringLiteral("dbsMain"));
    logon(c, QStringLiteral("SCOTT"));
    c.ExecSQL(QStringLiteral("DELETE FROM EMP"));
    EXPECT_EQ(server.statements().at(0), QStringLiteral("DELETE FROM EMP"));
    // The macro accepts exactly one failure, so the bad read must also return an empty entry;
    // otherwise the inner EXPECT_TRUE would add a second one.
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(server.statements().at(1).isEmpty()),
                            "entry 1 read from a list of 1 entries");
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(server.log()[7].sql.isEmpty()), "entry 7 read from a list of");
    // No transaction call was made, so last() asks for index 0 - 1 = -1.
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(server.transactionCalls().last().isEmpty()),
                            "entry -1 read from a list of 0");
}
