// A query that fetches its next block on the session's worker while its reader
// works through the current one: the rows come whole and in order, an error or a
// cancel of the block in flight comes at the next fetchBlock as it would without
// fetching ahead, and closing the query, another call, or the session being lost
// meanwhile waits for nothing it need not and leaves nothing behind.
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace qzo::db;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

const QString kSelect = QStringLiteral("SELECT N, S FROM BIG");
const std::vector<ColumnInfo> kColumns = {{QStringLiteral("N"), FieldType::Number},
                                          {QStringLiteral("S"), FieldType::Varchar2}};

void fill(qint64 i, Row& row) {
    row = {i, QStringLiteral("row %1").arg(i)};
}

// Waits, on the thread that asks, until `done` holds; false after five seconds,
// so that a failing test does not hang.
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 5000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A row the server's fetch stops at until it is opened (or five seconds pass).
struct Gate {
    std::atomic<bool> reached{false};
    std::atomic<bool> opened{false};
    void pass() {
        reached = true;
        waitUntil([this] { return opened.load(); });
    }
};

// The first column of every row of the blocks, checked against the row numbers
// from `from` on.
void expectRows(const RowBlock& block, qint64 from) {
    for (int r = 0; r < block.rowCount(); ++r) {
        ASSERT_EQ(block.value(r, 0).toInteger(), from + r);
        ASSERT_EQ(block.value(r, 1).toString(), QStringLiteral("row %1").arg(from + r));
    }
}

void logon(Connection& conn) {
    conn.Params().SetUserName(QStringLiteral("SCOTT"));
    conn.Open();
}

// Opens the result in blocks of 100 rows fetched ahead; gives the first block.
std::shared_ptr<RowBlock> openAhead(Query& q) {
    q.SetSQL(kSelect);
    q.SetRowsetSize(100);
    q.SetFetchAhead(true);
    q.Open();
    return q.takeCurrentBlock();
}

}  // namespace

TEST(FetchAhead, RowsComeWholeAndInOrderWhileTheNextBlockIsFetched) {
    ScriptedServer server;
    constexpr qint64 kRows = 1050;
    std::atomic<qint64> made{0};
    server.on(kSelect).generates(kColumns, kRows, [&](qint64 i, Row& row) {
        made = i + 1;
        fill(i, row);
    });
    server.on(QStringLiteral("BEGIN NULL; END;"));
    Connection conn{QStringLiteral("dbsMain")};
    logon(conn);
    enum Reader { Blocks, BlocksAhead, RowsAhead };
    for (const Reader reader : {Blocks, BlocksAhead, RowsAhead}) {
        SCOPED_TRACE(reader);
        made = 0;
        Query q(&conn);
        q.SetSQL(kSelect);
        q.SetRowsetSize(100);
        q.SetFetchAhead(reader != Blocks);
        q.Open();
        EXPECT_EQ(made, 100);
        if (reader == RowsAhead) {
            // A reader of rows gets the blocks fetched ahead from the second on.
            qint64 n = 0;
            for (; !q.Eof(); q.Next(), ++n)
                ASSERT_EQ(q.Fields(0).AsInteger(), n);
            EXPECT_EQ(n, kRows);
            continue;
        }
        std::shared_ptr<RowBlock> block = q.takeCurrentBlock();
        if (reader == BlocksAhead) {
            EXPECT_TRUE(waitUntil([&] { return made >= 200; })) << "the next block was not fetched ahead";
        } else {
            QTest::qWait(50);
            EXPECT_EQ(made, 100) << "a block was fetched before it was asked for";
        }
        // Another call meanwhile runs after the block in flight, which stays whole.
        conn.ExecSQL(QStringLiteral("BEGIN NULL; END;"));
        qint64 next = 0;
        for (; block; block = q.fetchBlock()) {
            expectRows(*block, next);
            next += block->rowCount();
        }
        EXPECT_EQ(next, kRows);
        EXPECT_FALSE(q.hasMoreRows());
        EXPECT_EQ(made, kRows) << "nothing was fetched past the end";
    }
}

TEST(FetchAhead, AnErrorOfTheBlockFetchedAheadComesAtTheNextFetchBlock) {
    struct Case {
        int code;
        const char* message;
        bool lost;
    };
    const Case cases[] = {
        {1722, "ORA-01722: invalid number", false},
        {3113, "ORA-03113: end-of-file on communication channel", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ScriptedServer server;
        server.on(kSelect).generates(kColumns, 1000, [&](qint64 i, Row& row) {
            if (i == 250)
                throw EOracleError(c.code, QString::fromUtf8(c.message));
            fill(i, row);
        });
        Connection conn{QStringLiteral("dbsMain")};
        logon(conn);
        int told = 0;
        conn.SetOnLost([&] { ++told; });
        Query q(&conn);
        const std::shared_ptr<RowBlock> first = openAhead(q);
        const std::shared_ptr<RowBlock> second = q.fetchBlock();
        ASSERT_TRUE(second);
        try {
            q.fetchBlock();
            ADD_FAILURE() << "the block with the failing row came without error";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), c.code);
            EXPECT_EQ(e.message().toStdString(), c.message);
        }
        expectRows(*first, 0);
        expectRows(*second, 100);
        EXPECT_EQ(conn.Lost(), c.lost);
        EXPECT_EQ(told, c.lost ? 1 : 0);
    }
}

TEST(FetchAhead, EscDuringTheBlockFetchedAheadEndsItWithinASecondKeepingTheRowsRead) {
    ScriptedServer server;
    std::atomic<bool> waiting{false};
    server.on(kSelect).generates(kColumns, 1000, [&](qint64 i, Row& row) {
        if (i == 150) {
            // The server ends a fetch once it is cancelled.
            waiting = true;
            waitUntil([&] {
                for (const auto& e : server.log())
                    if (e.kind == qzo::test::LogEntry::Kind::Cancel)
                        return true;
                return false;
            });
            throw EOracleError(ora::UserCancel,
                               QStringLiteral("ORA-01013: user requested cancel of current operation"));
        }
        fill(i, row);
    });
    Connection conn{QStringLiteral("dbsMain")};
    logon(conn);
    QWidget w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Query q(&conn);
    const std::shared_ptr<RowBlock> first = openAhead(q);
    ASSERT_TRUE(waitUntil([&] { return waiting.load(); }));
    QElapsedTimer sinceEsc;
    QTimer esc;
    esc.setSingleShot(true);
    QObject::connect(&esc, &QTimer::timeout, [&] {
        sinceEsc.start();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    esc.start(150);  // after the quiet wait, while the busy state waits for the block
    try {
        q.fetchBlock();
        ADD_FAILURE() << "the cancelled block came without error";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), ora::UserCancel);
    }
    ASSERT_TRUE(sinceEsc.isValid());
    EXPECT_LT(sinceEsc.elapsed(), 1000);
    expectRows(*first, 0);
    EXPECT_TRUE(conn.Connected());
}

TEST(FetchAhead, ClosingOrLosingWhileABlockIsInFlightIsSafe) {
    ScriptedServer server;
    Gate gate;
    server.on(kSelect).generates(kColumns, 1000, [&](qint64 i, Row& row) {
        if (i == 150)
            gate.pass();
        fill(i, row);
    });
    server.on(QStringLiteral("UPDATE T SET B = 2"))
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    auto opener = [&gate] {
        return std::thread([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            gate.opened = true;
        });
    };
    {
        SCOPED_TRACE("the query closed and gone");
        Connection conn{QStringLiteral("dbsMain")};
        logon(conn);
        {
            Query q(&conn);
            openAhead(q);
            ASSERT_TRUE(waitUntil([&] { return gate.reached.load(); }));
            QElapsedTimer closing;
            closing.start();
            q.Close();
            q.SetSQL(QString());  // the statement is closed after the fetch, without waiting for it
            EXPECT_LT(closing.elapsed(), 50);
        }
        gate.opened = true;
        // The session goes on: a new run reads from the start.
        Query again(&conn);
        again.SetSQL(kSelect);
        again.SetRowsetSize(100);
        again.Open();
        expectRows(*again.takeCurrentBlock(), 0);
    }
    {
        SCOPED_TRACE("the connection gone first");
        gate.reached = gate.opened = false;
        auto conn = std::make_unique<Connection>(QStringLiteral("dbsMain"));
        logon(*conn);
        Query q(conn.get());
        openAhead(q);
        ASSERT_TRUE(waitUntil([&] { return gate.reached.load(); }));
        std::thread open = opener();
        conn.reset();  // waits for its worker, which ends with the fetch
        open.join();
        EXPECT_FALSE(q.Active());
        EXPECT_EQ(q.fetchBlock(), nullptr);
    }
    {
        SCOPED_TRACE("the session lost by another call");
        gate.reached = gate.opened = false;
        Connection conn{QStringLiteral("dbsMain")};
        logon(conn);
        Query q(&conn);
        openAhead(q);
        ASSERT_TRUE(waitUntil([&] { return gate.reached.load(); }));
        std::thread open = opener();
        // Runs after the block in flight, and finds the session gone.
        EXPECT_THROW(conn.ExecSQL(QStringLiteral("UPDATE T SET B = 2")), EOracleError);
        open.join();
        EXPECT_TRUE(conn.Lost());
        // The block read before the loss is kept; nothing more is asked of the server.
        const std::shared_ptr<RowBlock> second = q.fetchBlock();
        ASSERT_TRUE(second);
        expectRows(*second, 100);
        try {
            q.fetchBlock();
            ADD_FAILURE() << "a lost session gave rows";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), ora::NotConnected);
        }
        conn.Open();
        EXPECT_FALSE(q.hasMoreRows());
        EXPECT_EQ(q.fetchBlock(), nullptr);
    }
}
