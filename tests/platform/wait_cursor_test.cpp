#include "platform/wait_cursor.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <optional>

#include <stdexcept>

using namespace qzo::platform;

namespace {
class KeyCounter : public QWidget {
public:
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape)
            ++escapes;
    }
};

void postKey(QWidget* w, int key) {
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

// Asks as a long loop does, once per row, for at most `ms` milliseconds; the
// number of asks in `calls`.
bool escapeWithin(int ms, long* calls = nullptr) {
    QElapsedTimer t;
    t.start();
    long n = 0;
    bool pressed = false;
    while (!pressed && !t.hasExpired(ms)) {
        ++n;
        pressed = escapePressed();
    }
    if (calls)
        *calls = n;
    return pressed;
}
}  // namespace

TEST(WaitCursor, ShowsTheWaitCursorAndRestoresItOnEveryPathAlsoWhenNested) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        WaitCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        { WaitCursor inner; }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        throw std::runtime_error("fails half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(EscapePressed, ReportsAPendingEscOnceAndLetsTheKeyThrough) {
    KeyCounter w;
    resetEscapePressed();
    EXPECT_FALSE(escapePressed());
    postKey(&w, Qt::Key_A);
    EXPECT_FALSE(escapeWithin(120));
    postKey(&w, Qt::Key_Escape);
    EXPECT_TRUE(escapeWithin(1000));
    EXPECT_EQ(w.escapes, 1);  // not consumed
    EXPECT_FALSE(escapeWithin(120));
}

// A loop asks once per row: the queue is looked at only now and then (a zero
// timer ticks once per look), and an Esc still ends the loop within a second.
TEST(EscapePressed, AskingPerRowLooksAtTheQueueOnlyNowAndThen) {
    KeyCounter w;
    WaitCursor busy;
    int looks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++looks; });
    timer.start(0);
    long calls = 0;
    EXPECT_FALSE(escapeWithin(300, &calls));
    EXPECT_GT(looks, 0);
    EXPECT_LE(looks, 300 / 50 + 2) << "the queue was looked at on every call";
    EXPECT_GT(calls, looks);

    QTimer::singleShot(100, &w, [&] { postKey(&w, Qt::Key_Escape); });
    EXPECT_TRUE(escapeWithin(1000));
}

TEST(EscapePressed, AnEscBeforeTheWorkBeganDoesNotCancelIt) {
    KeyCounter w;
    postKey(&w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    WaitCursor cursor;
    EXPECT_FALSE(escapePressed());
}

namespace {
struct Target {
    QWidget window;
    QPushButton* button = nullptr;
    QLineEdit* edit = nullptr;
    int clicks = 0;

    Target() {
        auto* layout = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Go"));
        edit = new QLineEdit;
        layout->addWidget(button);
        layout->addWidget(edit);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

// A close request as the window system sends it (the close box).
bool closeBox(QWidget* w) {
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(w->windowHandle(), &e);
    return w->isVisible();
}
}  // namespace

TEST(BusyState, UserInputIsDiscardedWhileAGuardIsActiveAndEscStillCounts) {
    Target t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    {
        WaitCursor busy;
        EXPECT_TRUE(isBusy());
        QTest::mouseClick(t.button, Qt::LeftButton);
        QTest::keyClicks(t.edit, QStringLiteral("abc"));
        QTest::mouseDClick(t.edit, Qt::LeftButton);
        EXPECT_TRUE(closeBox(&t.window)) << "the close box closed a busy window";
        EXPECT_EQ(t.clicks, 0);
        EXPECT_EQ(t.edit->text(), QString());
        // The program's own events are not the user's input.
        QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(t.edit, &x);
        EXPECT_EQ(t.edit->text(), QStringLiteral("x"));

        EXPECT_FALSE(escapePressed());
        QTest::keyClick(t.edit, Qt::Key_Escape);
        EXPECT_TRUE(escapePressed());
    }
    EXPECT_FALSE(isBusy());
    QTest::mouseClick(t.button, Qt::LeftButton);
    QTest::keyClicks(t.edit, QStringLiteral("y"));
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.edit->text(), QStringLiteral("xy"));
    EXPECT_FALSE(closeBox(&t.window));
}

TEST(BusyState, TheEscPollRunsTimersButNoDeferredDeletion) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    QPointer<QObject> doomed = new QObject;
    {
        WaitCursor busy;
        doomed->deleteLater();  // say, a window closed by a timer during the loop
        for (int i = 0; i < 5; ++i)
            escapePressed();
        // even where the loop asks for queued deletions outright
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(doomed) << "an object was deleted in the middle of the work";
    }
    EXPECT_GT(ticks, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(doomed);
}

TEST(BusyState, AModalDialogOpenedDuringTheWorkTakesInput) {
    Target t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    WaitCursor busy;
    QDialog ask(&t.window);
    auto* yes = new QPushButton(QStringLiteral("Yes"), &ask);
    int answers = 0;
    QObject::connect(yes, &QPushButton::clicked, [&] { ++answers; });
    ask.setModal(true);
    ask.show();
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(answers, 1);
    {
        WaitCursor inner;  // work started from the dialog
        QTest::mouseClick(yes, Qt::LeftButton);
        EXPECT_EQ(answers, 1);
    }
    ask.hide();
}

TEST(BusyWait, AQuietScopeDispatchesNothingWhileItWaits) {
    for (const bool quiet : {true, false}) {
        bool dispatched = false;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] { dispatched = true; });
        QElapsedTimer since;
        since.start();
        {
            std::optional<qzo::platform::QuietWaitScope> scope;
            if (quiet)
                scope.emplace();
            qzo::platform::busyWait([&] { return since.hasExpired(60); }, {});
        }
        EXPECT_EQ(dispatched, !quiet) << (quiet ? "quiet" : "normal");
        QCoreApplication::processEvents();
        EXPECT_TRUE(dispatched);
    }
}
