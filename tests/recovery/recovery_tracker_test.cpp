/*
 * Drives the recovery trackers through a text editor window and a file list, and checks which
 * copies of unsaved content exist afterwards. Keystrokes, focus changes and modified flags go in
 * through Qt; the copies are read back with entries() and entry(). A copy is provoked by waiting,
 * by moving the focus or by calling WriteAllNow(), and the tests differ mainly in which of these
 * they use. The timing tests run against the real clock and need the event loop to turn while they
 * wait.
 */
#include "recovery/recovery_tracker.h"
#include "recovery_fixture.h"
#include "support/dialog_responder.h"
#include "support/disk_full.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

#include <Qsci/qsciscintilla.h>

using namespace qzo::app;

using namespace qzo::recovery;

namespace {

// A window with one editor that attaches as the windows of the program do.
class TextWindow : public TqzForm {
public:
    TextWindow() {
        auto* layout = new QVBoxLayout(this);
        editor = new QsciScintilla(this);
        // Without UTF-8 mode QScintilla holds its text as Latin-1, and the 社員 used below would not
        // survive.
        editor->setUtf8(true);
        // Gives the focus somewhere to go inside the same window, so that a test can take it from
        // the editor.
        other = new QLineEdit(this);
        layout->addWidget(editor);
        layout->addWidget(other);
        TTrackedWindow what;
        what.kind = QStringLiteral("SQL 実行");
        what.command = QStringLiteral("actViewSQL");
        what.describe = [](TRecoveryWindow& w) { w.file = QStringLiteral("/tmp/a.sql"); };
        tracker = TrackEditor(this, editor, what);
    }
    QsciScintilla* editor = nullptr;
    QLineEdit* other = nullptr;
    TRecoveryTracker* tracker = nullptr;
};

class RecoveryTracking : public RecoveryTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the window attaches its tracker in its constructor;
        // TearDown runs in the reverse order.
        RecoveryTest::SetUp();
        window = std::make_unique<TextWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        window->editor->setFocus();
        QCoreApplication::processEvents();  // what the focus starts is done before the typing
    }
    void TearDown() override {
        window.reset();
        RecoveryTest::TearDown();
    }
    std::unique_ptr<TextWindow> window;
};

TEST_F(RecoveryTracking, ACopyFollowsAboutASecondAfterTheLastKeystroke) {
    QTest::keyClicks(window->editor, QStringLiteral("select 1"));
    // Started between the two bursts, so the time measured begins just before the last keystrokes
    // and not at the first.
    QElapsedTimer clock;
    clock.start();
    QTest::keyClicks(window->editor, QStringLiteral(" from dual"));
    EXPECT_TRUE(entries().isEmpty()) << "written while the user types";
    // Polls instead of sleeping once; qWait keeps the event loop turning, which timers need in
    // order to fire.
    while (entries().isEmpty() && clock.elapsed() < 3000)
        QTest::qWait(50);
    ASSERT_EQ(entries(), QStringList{window->tracker->EntryName()});
    // The 50 ms of slack tolerates a timer that fires slightly early.
    EXPECT_GE(clock.elapsed(), TRecoveryTracker::kIdleMs - 50);
    const auto e = entry(window->tracker->EntryName());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text, QByteArrayLiteral("select 1 from dual"));
    EXPECT_EQ(e->window.kind, QStringLiteral("SQL 実行"));
    EXPECT_EQ(e->window.command, QStringLiteral("actViewSQL"));
    EXPECT_EQ(e->window.file, QStringLiteral("/tmp/a.sql"));
    // The caret stands behind the last character: 8 for "select 1" plus 10 for " from dual".
    EXPECT_EQ(e->window.caretIndex, 18);
    EXPECT_EQ(e->pid, qzo::platform::currentProcess().pid);
}

// Typing that never pauses for a second (a steady typist, a held key) is kept
// all the same: a crash after a minute of it must not lose the minute.
TEST_F(RecoveryTracking, TypingWithoutAPauseIsKeptWhileItGoesOn) {
    QElapsedTimer clock;
    clock.start();
    QString typed;
    const QString keys = QStringLiteral("select 社員 from dual where 1 = 1 and 2 = 2");
    // Runs 1500 ms past the longest wait, so a write forced by that limit falls inside the loop,
    // while keys still arrive.
    for (qsizetype i = 0; clock.elapsed() < TRecoveryTracker::kLongestWaitMs + 1500; ++i) {
        const QString key = keys.mid(i % keys.size(), 1);
        // The key code is 0 and the text carries the character, so 社 can be sent the same way as a
        // Latin letter.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(window->editor->viewport(), &press);
        typed += key;
        // A third of the idle time keeps the pauses too short for the idle write, which leaves the
        // longest wait as the reason for a copy.
        QTest::qWait(TRecoveryTracker::kIdleMs / 3);
    }
    const QStringList kept = entries();
    ASSERT_EQ(kept, QStringList{window->tracker->EntryName()}) << "nothing kept of a steady typing";
    const auto e = entry(kept[0]);
    ASSERT_TRUE(e);
    const QString text = QString::fromUtf8(e->text);
    // The copy may lag behind the typing, so it has to be a prefix of it, not equal. An empty text
    // would pass as a prefix too, hence the minimum size below.
    EXPECT_TRUE(typed.startsWith(text)) << text.toStdString();
    EXPECT_GE(text.size(), 3);
}

TEST_F(RecoveryTracking, FocusLossAndAQuitWriteAtOnce) {
    QTest::keyClicks(window->editor, QStringLiteral("abc"));
    window->other->setFocus();
    // Only pending events are handled, with no wait for the idle time, so the copy comes from the
    // focus loss.
    QCoreApplication::processEvents();
    ASSERT_EQ(entries().size(), 1);
    EXPECT_EQ(entry(entries()[0])->text, QByteArrayLiteral("abc"));

    window->editor->setFocus();
    QTest::keyClicks(window->editor, QStringLiteral("de"));
    // Typing alone has not touched the copy yet; the flush that follows brings it up to date.
    EXPECT_EQ(entry(entries()[0])->text, QByteArrayLiteral("abc"));
    recovery().WriteAllNow();
    EXPECT_EQ(entry(entries()[0])->text, QByteArrayLiteral("abcde"));
}

TEST_F(RecoveryTracking, ASavedTextAndANormalCloseLeaveNothing) {
    QTest::keyClicks(window->editor, QStringLiteral("x"));
    recovery().WriteAllNow();
    ASSERT_EQ(entries().size(), 1);
    // Saved: the window and its editor are no longer modified.
    window->editor->setModified(false);
    // For a text that is no longer modified, the same call removes the entry instead of writing
    // one.
    recovery().WriteAllNow();
    EXPECT_TRUE(entries().isEmpty());

    QTest::keyClicks(window->editor, QStringLiteral("y"));
    recovery().WriteAllNow();
    ASSERT_EQ(entries().size(), 1);
    // The "y" is still unsaved here: destroying the window in the normal way drops its copy all
    // the same.
    window.reset();
    EXPECT_TRUE(entries().isEmpty());
}

// A kill right after a save must not offer the saved text as lost: its copy
// goes at once, not with the next pause, keystroke or quit. The save may come
// through the editor's flag, or behind a message box that has the keyboard
// (an object editor clears only the window's flag once its compile is told).
TEST_F(RecoveryTracking, ASavedTextsCopyGoesAtOnce) {
    struct Case {
        const char* what;
        std::function<void(TextWindow&)> save;
    };
    const Case cases[] = {
        {"the editor's flag cleared", [](TextWindow& w) { w.editor->setModified(false); }},
        {"the window's flag cleared behind a message box",
         [](TextWindow& w) {
             // Both flags are set at first, so clearing the editor's flag leaves the window
             // modified and the later SetModified(false) is what completes the save.
             w.SetModified(true);
             w.editor->setModified(false);
             w.other->setFocus();  // the box is up
             QCoreApplication::processEvents();
             w.SetModified(false);
             w.editor->setFocus();  // and gone
         }},
    };
    // The cases share one window, so the second types its "x" after the one left by the first;
    // that makes the text modified again.
    for (const Case& c : cases) {
        window->editor->setFocus();
        QTest::keyClicks(window->editor, QStringLiteral("x"));
        recovery().WriteAllNow();
        ASSERT_EQ(entries().size(), 1) << c.what;
        c.save(*window);
        // No WriteAllNow() between the save and the check, since that would remove the copy by
        // itself and hide a late removal.
        QCoreApplication::processEvents();
        EXPECT_TRUE(entries().isEmpty()) << c.what;
    }
}

TEST_F(RecoveryTracking, NothingIsKeptWhileRecoveryIsOff) {
    recovery().SetEnabled(false);
    QTest::keyClicks(window->editor, QStringLiteral("off"));
    // Focus loss and the explicit flush both write at once when recovery is on, so both are tried
    // here.
    window->other->setFocus();
    QCoreApplication::processEvents();
    recovery().WriteAllNow();
    EXPECT_TRUE(entries().isEmpty());
}

// Said in a box too: the status bar's next message would hide it, and the user
// would go on typing in the belief that it is kept.
TEST_F(RecoveryTracking, AFailedWriteIsSaidOnceUntilOneSucceeds) {
    QSignalSpy said(&recovery(), &TRecovery::writeFailed);
    QTest::keyClicks(window->editor, QStringLiteral("kept"));
    // A first good write leaves an entry, so the test can check that later failures do not damage
    // it.
    recovery().WriteAllNow();
    const QString name = window->tracker->EntryName();
    qzo::test::ScriptedResponder responder;
    // One answer for each box expected: one for the first run of failures, one for the failure
    // after a success.
    responder.answer(qzo::platform::mb::IDOK).answer(qzo::platform::mb::IDOK);
    {
        qzo::test::DiskFull full(1024);
        for (int i = 0; i < 3; ++i) {
            window->editor->append(QString(3000, u'z'));
            recovery().WriteAllNow();
            QCoreApplication::processEvents();
        }
    }
    // Three flushes failed in a row, yet there is one signal and one box.
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0][0].toString().startsWith(QStringLiteral("復元用のコピーを保存できませんでした。")));
    EXPECT_EQ(entry(name)->text, QByteArrayLiteral("kept"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              said[0][0].toString() + QStringLiteral("\r\n") +
                  QStringLiteral("保存していない内容は、プログラムが異常終了すると失われます。"));
    EXPECT_EQ(responder.messages()[0].icon(), qzo::platform::mb::ICONWARNING);

    QTest::keyClicks(window->editor, QStringLiteral("!"));
    recovery().WriteAllNow();
    QCoreApplication::processEvents();
    // 4 for "kept", three appended runs of 3000 and 1 for "!" make 9005 bytes. This success also
    // ends the silence, so the next failure is reported again.
    EXPECT_EQ(entry(name)->text.size(), 4 + 9000 + 1);
    {
        qzo::test::DiskFull full(1024);
        QTest::keyClicks(window->editor, QStringLiteral("?"));
        recovery().WriteAllNow();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(said.size(), 2);
    EXPECT_EQ(responder.messages().size(), 2);
}

TEST_F(RecoveryTracking, ARestoredTextIsMarkedModifiedAndKeptAsTheWindowsOwn) {
    TRecoveryEntry recovered;
    recovered.window.kind = QStringLiteral("SQL 実行");
    recovered.window.caretLine = 1;
    recovered.window.caretIndex = 2;
    recovered.text = QStringLiteral("SELECT *\nFROM 社員").toUtf8();

    // The window has to be built between BeginAdoption() and EndAdoption(), because its tracker
    // attaches in the constructor. The fixture's own window was attached earlier and is not the
    // one handed back.
    recovery().BeginAdoption(&recovered);
    TextWindow opened;
    TRecoveryTracker* adopted = recovery().EndAdoption();
    ASSERT_EQ(adopted, opened.tracker);
    adopted->Restore(recovered);
    EXPECT_EQ(opened.editor->text(), QStringLiteral("SELECT *\nFROM 社員"));
    EXPECT_TRUE(opened.Modified());
    EXPECT_TRUE(opened.editor->isModified());
    int line = 0, index = 0;
    opened.editor->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(index, 2);
    // Nothing is flushed or waited for: Restore() itself has to leave a copy under the new
    // window's entry name, or a crash right after it would lose the text again.
    const auto e = entry(opened.tracker->EntryName());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text, recovered.text);
}

TEST_F(RecoveryTracking, OnlyAWindowOfTheEntrysKindTakesItsText) {
    TRecoveryEntry recovered;
    // Differs from the kind TextWindow attaches with, so its tracker does not take the entry and
    // EndAdoption() returns null.
    recovered.window.kind = QStringLiteral("ソース");
    recovery().BeginAdoption(&recovered);
    TextWindow opened;
    EXPECT_EQ(recovery().EndAdoption(), nullptr);
}

// Uses the base fixture, so no editor window is open and the list accounts for the single entry.
TEST_F(RecoveryTest, AFileListKeepsItsPathsInOrder) {
    TqzForm window;
    auto* list = new QTreeWidget(&window);
    list->setColumnCount(2);
    QStringList restored;
    TTrackedWindow what;
    what.kind = QStringLiteral("スクリプト実行");
    // Column 1, counted from 0, holds the paths; the "x" in column 0 must not reach the copy. The
    // callback receives the paths on a restore.
    TRecoveryTracker* tracker =
        TrackFileList(&window, list, 1, what, [&restored](const QStringList& paths) { restored = paths; });
    // Deliberately not in alphabetical order, so a sorted copy would fail the comparison.
    for (const char* path : {"/s/b.sql", "/s/a.sql"})
        list->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("x"), QString::fromUtf8(path)}));
    recovery().WriteAllNow();
    ASSERT_EQ(entries().size(), 1);
    const auto e = entry(entries()[0]);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text, QByteArrayLiteral("/s/b.sql\n/s/a.sql"));
    tracker->Restore(*e);
    EXPECT_EQ(restored, (QStringList{QStringLiteral("/s/b.sql"), QStringLiteral("/s/a.sql")}));

    list->clear();
    // An empty list has nothing to keep, so the flush removes the entry written before.
    recovery().WriteAllNow();
    EXPECT_TRUE(entries().isEmpty());
}

}  // namespace
