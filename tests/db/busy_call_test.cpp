// A database call made on the user-interface thread that takes long: the windows
// keep painting, the user's clicks and shortcuts start nothing inside it (keys
// wait and arrive after it), and Esc cancels the call even when the server would
// never answer it.
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "platform/wait_cursor.h"
#include "support/scripted_server.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace qzo::db;
using qzo::test::ScriptedServer;

namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

struct Window {
    QMainWindow main;
    QMenu* file = nullptr;
    QAction* run = nullptr;
    QPushButton* button = nullptr;
    PaintCounter* canvas = nullptr;
    int runs = 0;
    int clicks = 0;

    Window() {
        main.setObjectName(QStringLiteral("frmMain"));
        file = main.menuBar()->addMenu(QStringLiteral("File"));
        run = file->addAction(QStringLiteral("Run"));
        run->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
        main.addAction(run);
        QObject::connect(run, &QAction::triggered, [this] { ++runs; });
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        button = new QPushButton(QStringLiteral("Go"));
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        canvas = new PaintCounter;
        canvas->setMinimumSize(50, 50);
        layout->addWidget(button);
        layout->addWidget(canvas);
        main.setCentralWidget(central);
        main.resize(300, 200);
        main.show();
        QApplication::setActiveWindow(&main);
    }

    // The user's attempts to start something else.
    void clickEverything() {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(main.menuBar(), Qt::LeftButton, {},
                          main.menuBar()->actionGeometry(file->menuAction()).center());
    }
};

// Releases every held call after a while from a thread of its own, so that a
// user-interface thread that does not get control back fails the test instead of
// hanging it.
class Watchdog {
public:
    explicit Watchdog(ScriptedServer& server)
        : m_thread([this, &server] {
              std::unique_lock lock(m_mutex);
              if (!m_cv.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; }))
                  server.releaseAll();
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};

}  // namespace

TEST(BusyCall, HeldStatementKeepsTheWindowPaintedIgnoresInputAndStopsOnEsc) {
    ScriptedServer server;
    server.setStrict(true);
    qzo::test::Rule& slow = server.on("BEGIN SLOW; END;").hold();  // never released
    Connection conn{QStringLiteral("dbsMain")};
    conn.Params().SetUserName(QStringLiteral("SCOTT"));
    conn.Open();

    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.main));
    Watchdog watchdog(server);

    // Steps taken by a timer while the call is held: the test's own thread is
    // the one waiting for the server.
    int paintsAtHold = -1;
    bool escSent = false;
    QElapsedTimer sinceEsc;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (slow.heldCount() == 0 || escSent)
            return;
        if (paintsAtHold < 0) {
            w.clickEverything();
            paintsAtHold = w.canvas->paints;
            w.canvas->update();
            return;
        }
        if (w.canvas->paints > paintsAtHold) {
            escSent = true;
            sinceEsc.start();
            QTest::keyClick(&w.main, Qt::Key_Escape);
        }
    });
    driver.start(10);

    try {
        conn.ExecSQL(QStringLiteral("BEGIN SLOW; END;"));
        ADD_FAILURE() << "the held call ended without error";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), ora::UserCancel) << e.what();
        EXPECT_TRUE(e.CancelledByUser()) << "the user's Esc is told as a stop, not as an error";
    }
    driver.stop();
    // The key stays reported to the caller: a loop that passes over a failed
    // item (a drop that ignores errors) stops on it before the next item.
    EXPECT_TRUE(qzo::platform::escapePressed());
    ASSERT_TRUE(escSent) << "the window did not repaint while the call was held";
    EXPECT_LT(sinceEsc.elapsed(), 1000);
    EXPECT_GT(w.canvas->paints, paintsAtHold);
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(w.runs, 0);
    EXPECT_FALSE(w.file->isVisible()) << "the menu opened during the call";
    EXPECT_EQ(slow.heldCount(), 0);
    bool cancelled = false;
    for (const auto& e : server.log())
        cancelled = cancelled || e.kind == qzo::test::LogEntry::Kind::Cancel;
    EXPECT_TRUE(cancelled);

    // The shortcut typed during the call waited: it runs once, after the call.
    QTest::qWait(50);
    EXPECT_EQ(w.runs, 1);
    EXPECT_EQ(w.clicks, 0);
    // Once the call has ended the same input works again, and so does the session.
    w.clickEverything();
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(w.runs, 2);
    w.file->close();
    server.on("SELECT 1 FROM DUAL").returns({{"1", FieldType::Number}}, {{1}});
    Query q(&conn);
    q.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

// What the user types while a statement runs is not lost: it reaches the editor
// once the call has ended, in order, with what is typed right after it behind.
TEST(BusyCall, KeysTypedDuringTheCallReachTheEditorAfterIt) {
    ScriptedServer server;
    qzo::test::Rule& slow = server.on("BEGIN SLOW; END;").hold();
    Connection conn{QStringLiteral("dbsMain")};
    conn.Open();
    QWidget w;
    auto* edit = new QLineEdit(&w);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    edit->setFocus();
    Watchdog watchdog(server);

    bool typed = false;
    QString duringCall;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (typed || slow.heldCount() == 0)
            return;
        typed = true;
        QTest::keyClicks(edit, QStringLiteral("WHERE"));
        QCoreApplication::processEvents();
        duringCall = edit->text();
        slow.release();
    });
    driver.start(10);
    conn.ExecSQL(QStringLiteral("BEGIN SLOW; END;"));
    driver.stop();
    ASSERT_TRUE(typed);
    EXPECT_EQ(duringCall, QString()) << "a key reached the window inside the call";
    QTest::keyClicks(edit, QStringLiteral(" X"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == QStringLiteral("WHERE X"); }, 2000))
        << edit->text().toStdString();
}

TEST(BusyCall, AHandlerReachedDuringALongCallCannotUseTheSameSession) {
    ScriptedServer server;
    qzo::test::Rule& slow = server.on("BEGIN SLOW; END;").hold();
    server.on("BEGIN NULL; END;");
    Connection conn{QStringLiteral("dbsMain")};
    conn.Open();
    Watchdog watchdog(server);

    QString nested;
    bool released = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (released || slow.heldCount() == 0)
            return;
        // A timer that fires while the call waits (a keep-alive, say).
        try {
            conn.ExecSQL(QStringLiteral("BEGIN NULL; END;"));
        } catch (const EDatabaseError& e) {
            nested = e.message();
        }
        released = true;
        slow.release();
    });
    driver.start(10);
    conn.ExecSQL(QStringLiteral("BEGIN SLOW; END;"));
    driver.stop();
    EXPECT_TRUE(nested.contains(QStringLiteral("実行中"))) << nested.toStdString();
    EXPECT_EQ(server.statements(), QStringList{QStringLiteral("BEGIN SLOW; END;")});
}

TEST(BusyCall, CallsFromAnotherThreadRunThereDirectly) {
    ScriptedServer server;
    std::thread::id ranOn;
    server.on("SELECT 1 FROM DUAL")
        .returns({{"1", FieldType::Number}}, {{1}})
        .when([&](const qzo::test::Call&) {
            ranOn = std::this_thread::get_id();
            return true;
        });
    Connection conn;
    conn.Open();
    std::thread::id worker;
    std::thread t([&] {
        worker = std::this_thread::get_id();
        Query q(&conn);
        q.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
        q.Open();
    });
    t.join();
    EXPECT_EQ(ranOn, worker);

    // On the user-interface thread the call itself runs elsewhere.
    Query q(&conn);
    q.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    q.Open();
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(BusyCall, EscReturnsWithinASecondWhenTheServerIgnoresTheCancel) {
    ScriptedServer server;
    qzo::test::Rule& dead = server.on("BEGIN SLOW; END;").hold().ignoresCancel();
    server.on("BEGIN NULL; END;");
    Connection conn{QStringLiteral("dbsMain")};
    conn.Open();
    Watchdog watchdog(server);
    QWidget w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QElapsedTimer sinceEsc;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (dead.heldCount() == 0 || sinceEsc.isValid())
            return;
        sinceEsc.start();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    driver.start(10);
    try {
        conn.ExecSQL(QStringLiteral("BEGIN SLOW; END;"));
        ADD_FAILURE() << "the held call ended without error";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), ora::UserCancel);
        EXPECT_TRUE(e.CancelledByUser());
    }
    driver.stop();
    ASSERT_TRUE(sinceEsc.isValid());
    EXPECT_LT(sinceEsc.elapsed(), 1000);
    EXPECT_EQ(dead.heldCount(), 1) << "the server still has the call";

    // The session is in the middle of that call: nothing else may go to it.
    EXPECT_THROW(conn.ExecSQL(QStringLiteral("BEGIN NULL; END;")), EDatabaseError);
    EXPECT_EQ(server.statements().count(QStringLiteral("BEGIN NULL; END;")), 0);

    // Once the server ends the call the connection works again.
    dead.release();
    QElapsedTimer wait;
    wait.start();
    bool ran = false;
    while (!ran && wait.elapsed() < 5000) {
        try {
            conn.ExecSQL(QStringLiteral("BEGIN NULL; END;"));
            ran = true;
        } catch (const EDatabaseError&) {
            QTest::qWait(10);
        }
    }
    EXPECT_TRUE(ran);
}

// An ORA-01013 nobody here asked for with Esc (the server's own, a cancel of
// the resource manager or of another session; a time limit's cancel) is an
// error like any other: it is not marked as the user's stop.
TEST(BusyCall, AnOra01013WithoutTheUsersEscIsNotTheirCancel) {
    ScriptedServer server;
    qzo::test::Rule& sent =
        server.on("BEGIN SENT; END;").fails(1013, "ORA-01013: user requested cancel of current operation");
    qzo::test::Rule& slow = server.on("BEGIN SLOW; END;").hold();
    Connection conn{QStringLiteral("dbsMain")};
    conn.Open();
    Watchdog watchdog(server);
    QTimer limit;  // a cancel of the program's own, as a time limit makes
    QObject::connect(&limit, &QTimer::timeout, [&] {
        if (slow.heldCount() > 0)
            conn.cancel();
    });
    limit.start(10);
    for (const char* sql : {"BEGIN SENT; END;", "BEGIN SLOW; END;"}) {
        try {
            conn.ExecSQL(QString::fromLatin1(sql));
            ADD_FAILURE() << sql << " ended without error";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), ora::UserCancel) << sql;
            EXPECT_FALSE(e.CancelledByUser()) << sql;
        }
    }
    limit.stop();
    EXPECT_EQ(sent.calls(), 1);
    EXPECT_EQ(slow.heldCount(), 0);
}

TEST(BusyCall, ClosingAConnectionStuckInACallDoesNotWaitForIt) {
    auto server = std::make_unique<ScriptedServer>();
    qzo::test::Rule& dead = server->on("BEGIN SLOW; END;").hold().ignoresCancel();
    Watchdog watchdog(*server);
    {
        Connection conn{QStringLiteral("dbsMain")};
        conn.Open();
        QTimer driver;
        bool sent = false;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (dead.heldCount() == 0 || sent)
                return;
            sent = true;
            QWidget* target = QApplication::activeWindow();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(target ? static_cast<QObject*>(target) : qApp, &esc);
        });
        driver.start(10);
        EXPECT_THROW(conn.ExecSQL(QStringLiteral("BEGIN SLOW; END;")), EOracleError);
        QElapsedTimer closing;
        closing.start();
        conn.Close();
        EXPECT_LT(closing.elapsed(), 500);
        EXPECT_FALSE(conn.Connected());
    }
    // The call ends later; its session is then disconnected on the worker.
    dead.release();
    QElapsedTimer wait;
    wait.start();
    bool disconnected = false;
    while (!disconnected && wait.elapsed() < 5000) {
        for (const auto& e : server->log())
            disconnected = disconnected || e.kind == qzo::test::LogEntry::Kind::Disconnect;
        if (!disconnected)
            QTest::qWait(10);
    }
    EXPECT_TRUE(disconnected);
    // The worker lets the session go right after; the server must outlive that.
    QTest::qWait(100);
}
