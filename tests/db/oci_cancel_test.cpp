// Cancelling a call of the client driver from another thread, a second call on
// a busy session, and two sessions of one logon working from two threads.
#include "db/fake_oci/oci_test_fixture.h"
#include "platform/wait_cursor.h"
#include "support/esc_when_held.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

using namespace qzo::db;
using namespace qzo::test;

namespace {

const QString kSlow = QStringLiteral("BEGIN DBMS_SESSION.SLEEP(20); END;");
const QString kShortSleep = QStringLiteral("BEGIN DBMS_SESSION.SLEEP(2); END;");

// The error a call on another thread ended with; empty when it succeeded.
std::future<int> runElsewhere(std::shared_ptr<DriverSession> session, QString sql) {
    return std::async(std::launch::async, [session, sql] {
        try {
            std::vector<Bind> binds;
            session->prepare(sql)->execute(binds, 1);
            return 0;
        } catch (const EOracleError& e) {
            return e.ErrorCode();
        } catch (const DbError&) {
            return -1;
        }
    });
}

// Lets a held call go when a test ends early, so that the thread running it
// (whose future waits for it) ends too.
struct ReleaseHeld {
    ScriptedServer& server;
    ~ReleaseHeld() { server.releaseAll(); }
};

}  // namespace

TEST_F(OciTest, ACancelFromAnotherThreadEndsTheCallAndTheSessionGoesOn) {
    Rule& slow = server.on(kSlow).hold();
    auto c = logon();
    auto session = c->sessionPtr();
    auto result = runElsewhere(session, kSlow);
    ReleaseHeld guard{server};
    if (!real()) {
        ASSERT_TRUE(slow.waitHeld());
    } else {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    QElapsedTimer timer;
    timer.start();
    c->cancel();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(result.get(), ora::UserCancel);
    EXPECT_LT(timer.elapsed(), 5000);
    // Without a reset after the break the server refuses every later call.
    EXPECT_NO_THROW(c->Commit());

    const QString ok = QStringLiteral("SELECT 'still here' AS S FROM DUAL");
    server.on(ok).returns({{"S", FieldType::Varchar2, 10}}, {{"still here"}});
    Query q(c.get());
    q.SetSQL(ok);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("still here"));
}

TEST_F(OciTest, ACancelWithoutARunningCallChangesNothing) {
    const QString ok = QStringLiteral("SELECT 'x' AS S FROM DUAL");
    server.on(ok).returns({{"S", FieldType::Varchar2, 1}}, {{"x"}});
    auto c = logon();
    c->cancel();
    // A break the server got would end the next call with ORA-01013.
    Query q(c.get());
    q.SetSQL(ok);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("x"));
    if (!real()) {
        for (const LogEntry& e : server.log())
            EXPECT_NE(e.kind, LogEntry::Kind::Cancel);
    }
}

TEST_F(OciTest, ACallOnABusySessionFailsAtOnce) {
    Rule& slow = server.on(kShortSleep).hold();
    auto c = logon();
    auto session = c->sessionPtr();
    auto first = runElsewhere(session, kShortSleep);
    ReleaseHeld guard{server};
    if (!real()) {
        ASSERT_TRUE(slow.waitHeld());
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    QElapsedTimer timer;
    timer.start();
    try {
        session->prepare(QStringLiteral("SELECT 1 FROM DUAL"));
        FAIL() << "a second call ran on a busy session";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("実行中"))) << e.message().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 500);
    EXPECT_THROW(session->commit(), EDatabaseError);
    slow.release();
    EXPECT_EQ(first.get(), 0);
}

TEST_F(OciTest, TwoSessionsOfOneLogonWorkFromTwoThreads) {
    Rule& slow = server.on(kShortSleep).hold();
    const QString ok = QStringLiteral("SELECT USER AS U FROM DUAL");
    server.on(ok).returns({{"U", FieldType::Varchar2, 30}}, {{"SCOTT"}});
    auto debuggee = logon(QStringLiteral("debuggee"));
    auto debugger = logon(QStringLiteral("debugger"));
    auto blocked = runElsewhere(debuggee->sessionPtr(), kShortSleep);
    ReleaseHeld guard{server};
    if (!real()) {
        ASSERT_TRUE(slow.waitHeld());
    }
    Query q(debugger.get());
    q.SetSQL(ok);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), testAccount().user.toUpper());
    EXPECT_NE(blocked.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
    slow.release();
    EXPECT_EQ(blocked.get(), 0);
}

TEST_F(OciTest, EscDuringACallOnTheUserInterfaceThreadBreaksItWithinASecond) {
    Rule& slow = server.on(kSlow).hold();
    auto c = logon();
    ReleaseHeld guard{server};
    QWidget w;
    w.setObjectName(QStringLiteral("frmMain"));
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QElapsedTimer sinceStart, sinceEsc;
    sinceStart.start();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const bool running = real() ? sinceStart.elapsed() > 1000 : slow.heldCount() > 0;
        if (!running || sinceEsc.isValid())
            return;
        sinceEsc.start();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    timer.start(10);
    try {
        c->ExecSQL(kSlow);
        ADD_FAILURE() << "the call ended without error";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), ora::UserCancel) << e.what();
    }
    timer.stop();
    ASSERT_TRUE(sinceEsc.isValid());
    EXPECT_LT(sinceEsc.elapsed(), 1000);
    // The break ended the call in the server too, so the session takes the next one.
    if (!real()) {
        EXPECT_EQ(slow.heldCount(), 0);
    }
    EXPECT_EQ(c->ExecSQL(QStringLiteral("BEGIN NULL; END;")), 0);
}

TEST_F(OciTest, ACallTheServerDoesNotEndOnBreakGivesControlBackAndTheSessionLater) {
    if (real())
        GTEST_SKIP() << "needs a server that ignores the break";
    Rule& dead = server.on(kSlow).hold().ignoresCancel();
    const QString docs = QStringLiteral("SELECT DOC FROM DOCS");
    server.on(docs).returns({{"DOC", FieldType::Clob, 4000}}, {{Value(makeMemoryLob(QStringLiteral("d")))}});
    auto c = logon();
    Query q(c.get());
    q.SetSQL(docs);
    q.Open();
    const LobPtr doc = q.Fields(0).AsLob();
    ASSERT_TRUE(doc);
    ReleaseHeld guard{server};
    QWidget w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QElapsedTimer sinceEsc;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (dead.heldCount() == 0 || sinceEsc.isValid())
            return;
        sinceEsc.start();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    timer.start(10);
    EXPECT_THROW(c->ExecSQL(kSlow), EOracleError);
    timer.stop();
    ASSERT_TRUE(sinceEsc.isValid());
    EXPECT_LT(sinceEsc.elapsed(), 1000);
    // The driver keeps the session to the call it is still in; a LOB read does
    // not wait for a call that was broken (the call is let go after a while, so
    // that a read that waits comes back).
    EXPECT_THROW(c->sessionPtr()->prepare(QStringLiteral("BEGIN NULL; END;")), EDatabaseError);
    auto letGo = std::async(std::launch::async, [&dead] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        dead.release();
    });
    QElapsedTimer read;
    read.start();
    EXPECT_THROW(doc->readText(), EDatabaseError);
    EXPECT_LT(read.elapsed(), 500);
    letGo.wait();
    QElapsedTimer wait;
    wait.start();
    bool usable = false;
    while (!usable && wait.elapsed() < 5000) {
        try {
            c->ExecSQL(QStringLiteral("BEGIN NULL; END;"));
            usable = true;
        } catch (const EDatabaseError&) {
            QTest::qWait(20);
        }
    }
    EXPECT_TRUE(usable) << "the session stayed busy after the call ended";
}

namespace {

// Holds the fake client's LOB reads while it lives, and lets them go after a
// few seconds from a thread of its own, so that a read that blocks the
// user-interface thread fails the test instead of hanging it.
struct HeldLobReads {
    void* lib = dlopen(QZO_FAKE_OCI_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    void (*hold)(int) = lib ? reinterpret_cast<void (*)(int)>(dlsym(lib, "fakeoci_hold_lob_reads")) : nullptr;
    int (*held)() = lib ? reinterpret_cast<int (*)()>(dlsym(lib, "fakeoci_held_lob_reads")) : nullptr;
    std::mutex mutex;
    std::condition_variable done;
    bool over = false;
    std::thread letGo;

    HeldLobReads() {
        if (!hold)
            return;
        hold(1);
        letGo = std::thread([this] {
            std::unique_lock lock(mutex);
            done.wait_for(lock, std::chrono::seconds(3), [this] { return over; });
            hold(0);
        });
    }
    ~HeldLobReads() {
        {
            std::lock_guard lock(mutex);
            over = true;
        }
        done.notify_all();
        if (letGo.joinable())
            letGo.join();
        if (lib)
            dlclose(lib);
    }
};

}  // namespace

TEST_F(OciTest, EscDuringALobReadOfTheUserInterfaceThreadEndsItAndTheValueReadsLater) {
    if (real())
        GTEST_SKIP() << "needs a server that holds a LOB read";
    const QString docs = QStringLiteral("SELECT DOC FROM DOCS");
    const QString text(100000, QLatin1Char('x'));
    server.on(docs).returns({{"DOC", FieldType::Clob, 4000}}, {{Value(makeMemoryLob(text))}});
    auto c = logon();
    Query q(c.get());
    q.SetSQL(docs);
    q.Open();
    const LobPtr doc = q.Fields(0).AsLob();
    ASSERT_TRUE(doc && doc->readsFromServer());
    // A CLOB an execution hands back in an OUT parameter (a stored program's).
    const QString call = QStringLiteral("BEGIN :O := GET_DOC; END;");
    server.on(call).setsOut("O", Value(makeMemoryLob(text)));
    Query proc(c.get());
    proc.SetSQL(call);
    proc.ParamByName(QStringLiteral("O")).SetParamType(ParamDirection::Out);
    proc.ParamByName(QStringLiteral("O")).SetDataType(FieldType::Clob);
    proc.ExecSQL();
    ASSERT_TRUE(proc.ParamByName(QStringLiteral("O")).Value().toLob()->readsFromServer());
    QWidget w;
    w.setObjectName(QStringLiteral("frmMain"));
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The connection's own read, a field's text and bytes, and an OUT parameter's.
    const std::vector<std::pair<const char*, std::function<void()>>> readers = {
        {"ReadLobText", [&] { c->ReadLobText(doc); }},
        {"AsString", [&] { q.Fields(0).AsString(); }},
        {"AsBytes", [&] { q.Fields(0).AsBytes(); }},
        {"Param AsString", [&] { proc.ParamByName(QStringLiteral("O")).AsString(); }},
        {"Param AsBytes", [&] { proc.ParamByName(QStringLiteral("O")).AsBytes(); }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        HeldLobReads reads;
        ASSERT_TRUE(reads.hold && reads.held);
        qzo::test::EscWhenHeld esc(&w, [&] { return reads.held() > 0; });
        try {
            read();
            ADD_FAILURE() << "the read ended without error";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), ora::UserCancel) << e.what();
        }
        esc.Stopped();
    }
    EXPECT_EQ(c->ReadLobText(doc), text);
    EXPECT_EQ(c->ReadLobBytes(doc), text.toUtf8());
    EXPECT_EQ(q.Fields(0).AsString(), text);
    EXPECT_EQ(proc.ParamByName(QStringLiteral("O")).AsString(), text);
    EXPECT_EQ(c->ExecSQL(QStringLiteral("BEGIN NULL; END;")), 0);
}
