#include "platform/wait_cursor.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <memory>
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

namespace {
// Delivers the keys that waited for the busy state to end.
void deliverWaitingKeys() {
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
}
}  // namespace

TEST(BusyState, MouseIsDiscardedAndKeysWaitUntilTheGuardEndsAndEscStillCounts) {
    Target t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    t.edit->setFocus();
    {
        WaitCursor busy;
        EXPECT_TRUE(isBusy());
        QTest::mouseClick(t.button, Qt::LeftButton);
        QTest::keyClicks(t.edit, QStringLiteral("abc"));
        QTest::mouseDClick(t.edit, Qt::LeftButton);
        EXPECT_TRUE(closeBox(&t.window)) << "the close box closed a busy window";
        EXPECT_EQ(t.clicks, 0);
        // The program's own events are not the user's input.
        QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(t.edit, &x);
        EXPECT_EQ(t.edit->text(), QStringLiteral("x"));

        EXPECT_FALSE(escapePressed());
        QTest::keyClick(t.edit, Qt::Key_Escape);
        EXPECT_TRUE(escapePressed());
        QCoreApplication::processEvents();
        EXPECT_EQ(t.edit->text(), QStringLiteral("x")) << "a key reached its window in the busy state";
    }
    EXPECT_FALSE(isBusy());
    deliverWaitingKeys();
    EXPECT_EQ(t.edit->text(), QStringLiteral("xabc"));
    QTest::mouseClick(t.button, Qt::LeftButton);
    t.edit->setFocus();
    QTest::keyClicks(t.edit, QStringLiteral("y"));
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.edit->text(), QStringLiteral("xabcy"));
    EXPECT_FALSE(closeBox(&t.window));
}

// Keys wait as in the window system's queue: all of them, in the order typed,
// each once, shortcuts in their turn and not inside the work; keys typed just
// after the work line up behind those that still wait.
TEST(BusyState, WaitingKeysArriveInOrderWithTheirShortcutsAndTypingAfterwardsLinesUp) {
    Target t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    t.edit->setFocus();
    QStringList shortcutSaw;
    QShortcut mark(QKeySequence(Qt::CTRL | Qt::Key_L), &t.window);
    QObject::connect(&mark, &QShortcut::activated, [&] { shortcutSaw << t.edit->text(); });
    {
        WaitCursor busy;
        QTest::keyClicks(t.edit, QStringLiteral("ab"));
        QTest::keyClick(t.edit, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(t.edit, QStringLiteral("C"));
        for (int i = 0; i < 3; ++i)
            escapePressed();  // a loop under the guard looks at the queue
        EXPECT_TRUE(shortcutSaw.isEmpty()) << "a shortcut ran inside the work";
    }
    // Typed before the waiting keys had their turn.
    QTest::keyClicks(t.edit, QStringLiteral("de"));
    EXPECT_EQ(t.edit->text(), QString());
    deliverWaitingKeys();
    EXPECT_EQ(t.edit->text(), QStringLiteral("abCde"));
    EXPECT_EQ(shortcutSaw, QStringList{QStringLiteral("ab")});
    // Once they are through, typing reaches the window at once again.
    QTest::keyClicks(t.edit, QStringLiteral("f"));
    EXPECT_EQ(t.edit->text(), QStringLiteral("abCdef"));
}

// The keys go to the window that has the focus once they can be taken: one
// typed for a window that went during the work reaches the window in its place.
TEST(BusyState, WaitingKeysGoToTheWindowInFocusWhenTheWorkEnds) {
    Target second;
    auto first = std::make_unique<Target>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first->window));
    first->edit->setFocus();
    {
        WaitCursor busy;
        QTest::keyClicks(first->edit, QStringLiteral("pq"));
        first.reset();  // the work closes the window typed into
        QApplication::setActiveWindow(&second.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&second.window));
        second.edit->setFocus();
    }
    deliverWaitingKeys();
    EXPECT_EQ(second.edit->text(), QStringLiteral("pq"));
}

// A waiting key that opens a dialog: the keys behind it go to the dialog, as
// they would from the queue.
TEST(BusyState, KeysBehindAWaitingKeyThatOpensADialogGoToTheDialog) {
    Target t;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    t.edit->setFocus();
    QString typedInDialog;
    QShortcut ask(QKeySequence(Qt::Key_F2), &t.window);
    QObject::connect(&ask, &QShortcut::activated, [&] {
        QDialog dialog(&t.window);
        auto* field = new QLineEdit(&dialog);
        QObject::connect(field, &QLineEdit::returnPressed, &dialog, &QDialog::accept);
        QTimer::singleShot(2000, &dialog, &QDialog::reject);  // a test that fails does not hang
        dialog.exec();
        typedInDialog = field->text();
        QApplication::setActiveWindow(&t.window);  // as the window system gives the focus back
    });
    {
        WaitCursor busy;
        QTest::keyClicks(t.edit, QStringLiteral("1"));
        QTest::keyClick(t.edit, Qt::Key_F2);
        QTest::keyClicks(t.edit, QStringLiteral("23"));
        QTest::keyClick(t.edit, Qt::Key_Return);
        QTest::keyClicks(t.edit, QStringLiteral("4"));
    }
    (void)QTest::qWaitFor([&] { return t.edit->text() == QStringLiteral("14"); }, 3000);
    EXPECT_EQ(typedInDialog, QStringLiteral("23"));
    EXPECT_EQ(t.edit->text(), QStringLiteral("14"));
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

TEST(BusyState, WhatWaitsForTheWorkRunsOnceTheOutermostGuardHasEndedAndNotForAnObjectGone) {
    QStringList ran;
    auto gone = std::make_unique<QObject>();
    QObject context;
    {
        WaitCursor busy;
        whenNotBusy(&context, [&] { ran << QStringLiteral("first"); });
        whenNotBusy(gone.get(), [&] { ran << QStringLiteral("gone"); });
        {
            WaitCursor inner;
            whenNotBusy(&context, [&] { ran << QStringLiteral("second"); });
        }
        for (int i = 0; i < 5; ++i)
            escapePressed();  // the loop's own look at the queue runs none of them
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran.isEmpty()) << ran.join(u' ').toStdString();
        gone.reset();
    }
    // Posted when the work ended; work begun before they run holds them back again.
    {
        WaitCursor again;
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran.isEmpty()) << ran.join(u' ').toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    // Outside the work: from the event loop, not at once.
    whenNotBusy(&context, [&] { ran << QStringLiteral("idle"); });
    EXPECT_EQ(ran.size(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.last(), QStringLiteral("idle"));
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
