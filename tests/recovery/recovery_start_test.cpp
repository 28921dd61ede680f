#include "app/catalog.h"
#include "platform/wait_cursor.h"
#include "recovery/recovery_start.h"
#include "recovery/recovery_tracker.h"
#include "recovery_fixture.h"
#include "support/dialog_responder.h"
#include "support/disk_full.h"
#include "support/environment.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace qzo::app;

using namespace qzo::recovery;

namespace {

// A window of a kind, opened by the test's catalog entries.
class KindWindow : public TqzForm {
public:
    KindWindow(const QString& kind, TqzDBForm* connection) : opener(connection) {
        auto* layout = new QVBoxLayout(this);
        editor = new QsciScintilla(this);
        editor->setUtf8(true);
        layout->addWidget(editor);
        TTrackedWindow what;
        what.kind = kind;
        TrackEditor(this, editor, what);
    }
    QsciScintilla* editor = nullptr;
    TqzDBForm* opener = nullptr;
};

class RecoveryAtStart : public RecoveryTest {
protected:
    void SetUp() override {
        RecoveryTest::SetUp();
        qzo::app::Catalog& c = qzo::app::catalog();
        qzo::app::TCommand command;
        command.name = QStringLiteral("actTestSQL");
        command.run = [this](TqzDBForm* cw) {
            windows.push_back(std::make_unique<KindWindow>(QStringLiteral("SQL 実行"), cw));
        };
        c.AddCommand(command);
        qzo::app::TWindowKind source;
        source.name = QStringLiteral("TfrmTestSource");
        source.objectTypes = {53};
        source.open = [this](TqzDBForm* cw, const qzo::app::TOpenRequest& r) -> QWidget* {
            requests.push_back(r);
            if (oneEditor && !windows.empty())  // the object's editor is open: it comes up again
                return windows.front().get();
            windows.push_back(std::make_unique<KindWindow>(QStringLiteral("PACKAGE"), cw));
            return windows.back().get();
        };
        c.AddWindowKind(source);
        c.Provide<SvcOpenSqlWithoutConnection>([this]() -> QWidget* {
            windows.push_back(std::make_unique<KindWindow>(QStringLiteral("SQL 実行"), nullptr));
            return windows.back().get();
        });
    }
    void TearDown() override {
        windows.clear();
        RecoveryTest::TearDown();
    }

    // An entry a run that has ended left behind.
    QString Leave(const QString& kind, const QString& connection, const QByteArray& text,
                  int objectType = -1) {
        TRecoveryStore dead(folder(), DeadProcess());
        TRecoveryEntry e;
        e.window.kind = kind;
        e.window.connection = connection;
        e.window.objectType = objectType;
        e.window.command = objectType < 0 ? QStringLiteral("actTestSQL") : QString();
        if (objectType >= 0) {
            e.window.schema = QStringLiteral("SCOTT");
            e.window.objectName = QStringLiteral("PKG_A");
        }
        e.text = text;
        e.written = QDateTime(QDate(2026, 12, 18), QTime(9, 30), Qt::LocalTime).toUTC();
        const QString name = dead.NewEntryName();
        EXPECT_TRUE(dead.Write(name, e).ok);
        return name;
    }
    // Answers the recovery dialog by clicking: rows to select, then buttons.
    void Answer(std::function<void(TfrmRecovery*)> clicks) {
        responder.answerDialogOf<TfrmRecovery>([clicks](TfrmRecovery* d) {
            d->show();
            clicks(d);
            return d->result();
        });
    }
    // Every entry restored at the start, then the logon they wait for.
    std::unique_ptr<TRecoveryStart> RestoreAllOnLogon(FakeDBForm& connection) {
        Answer([](TfrmRecovery* d) { QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton); });
        auto start = TRecoveryStart::Ask();
        start->Begin();
        host.combo.addItem(connection.ConnectionText(), ComboDBFormData(&connection));
        QTest::qWait(0);
        return start;
    }
    static void ClickRow(TfrmRecovery* d, int row) {
        QTreeWidgetItem* item = d->lstEntry->topLevelItem(row);
        const QRect rect = d->lstEntry->visualItemRect(item);
        QTest::mouseClick(d->lstEntry->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QStringList FilesOf() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    qzo::app::CatalogSnapshot snapshot;
    qzo::test::ScriptedResponder responder;
    MainStub host{MainStubOptions().MainSize({})};
    std::vector<std::unique_ptr<KindWindow>> windows;
    std::vector<qzo::app::TOpenRequest> requests;
    bool oneEditor = false;
};

TEST_F(RecoveryAtStart, NothingLeftShowsNoDialog) {
    int waits = 0;
    const auto start = TRecoveryStart::Ask([&waits] { ++waits; });
    EXPECT_TRUE(responder.dialogs().isEmpty());
    EXPECT_EQ(start->Waiting(), 0);
    EXPECT_EQ(waits, 0);  // the start does not wait for fonts it does not need yet
}

// The start waits for its fonts once it knows it has a question, before the
// dialog measures its first text.
TEST_F(RecoveryAtStart, AQuestionFirstWaitsOnceForWhatItsDialogNeeds) {
    Leave(QStringLiteral("SQL 実行"), QStringLiteral("SCOTT@ORCL"), "SELECT 1 FROM DUAL");
    int waits = 0;
    int waitsWhenShown = -1;
    Answer([&](TfrmRecovery* d) {
        waitsWhenShown = waits;
        QTest::mouseClick(d->btnClose, Qt::LeftButton);
    });
    const auto start = TRecoveryStart::Ask([&] {
        EXPECT_TRUE(responder.dialogs().isEmpty());
        ++waits;
    });
    EXPECT_EQ(responder.dialogs().size(), 1);
    EXPECT_EQ(waitsWhenShown, 1);
    EXPECT_EQ(waits, 1);
}

TEST_F(RecoveryAtStart, TheDialogListsEachEntryAndKeepsWhatTheUserDidNotDecide) {
    const QString kept =
        Leave(QStringLiteral("SQL 実行"), QStringLiteral("SCOTT@ORCL"), "\n  SELECT *\nFROM EMP");
    const QString dropped =
        Leave(QStringLiteral("PACKAGE"), QStringLiteral("HR@PDB1"), "PACKAGE PKG_A IS", 53);
    {
        QFile bad(folder() + QStringLiteral("/99999999-1-1.qzr"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("QZORECOVERY 1\n{}\n");
    }
    QStringList rows;
    Answer([&](TfrmRecovery* d) {
        EXPECT_EQ(d->lblMessage->text().section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("前回終了時に保存されていなかった内容があります。"));
        for (int r = 0; r < d->lstEntry->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < d->lstEntry->columnCount(); ++c)
                cells << d->lstEntry->topLevelItem(r)->text(c);
            rows << cells.join(QLatin1Char('|'));
        }
        ClickRow(d, 2);  // the unreadable one: nothing to decide
        EXPECT_FALSE(d->btnDiscard->isEnabled());
        ClickRow(d, 1);
        ASSERT_TRUE(d->btnDiscard->isEnabled());
        QTest::mouseClick(d->btnDiscard, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible()) << "closed while an entry was undecided";
        QTest::mouseClick(d->btnClose, Qt::LeftButton);
    });
    const auto start = TRecoveryStart::Ask();
    ASSERT_EQ(responder.dialogs().size(), 1);
    ASSERT_EQ(rows.size(), 3);
    const QString time =
        QDateTime(QDate(2026, 12, 18), QTime(9, 30)).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    // Claimed in name order: the two of the dead writer, then the unreadable one.
    EXPECT_EQ(rows[0], QStringLiteral("|SQL 実行|SCOTT@ORCL|(新規)|") + time + QStringLiteral("|SELECT *"));
    EXPECT_EQ(rows[1],
              QStringLiteral("|PACKAGE|HR@PDB1|SCOTT.PKG_A|") + time + QStringLiteral("|PACKAGE PKG_A IS"));
    EXPECT_EQ(rows[2], QStringLiteral("読めません|(読めません)||99999999-1-1.qzr.unreadable||"
                                      "ファイルが途中で切れています。"));
    EXPECT_EQ(start->Waiting(), 0);
    // Undecided: back under its name for the next start; discarded: gone; unreadable: aside.
    EXPECT_EQ(FilesOf(), (QStringList{kept, QStringLiteral("99999999-1-1.qzr.unreadable")}));
    EXPECT_FALSE(QFile::exists(folder() + QLatin1Char('/') + dropped));
}

TEST_F(RecoveryAtStart, ARestoredTextOpensWhenItsConnectionLogsOn) {
    Leave(QStringLiteral("SQL 実行"), QStringLiteral("SCOTT@ORCL"), "SELECT 'まだ' FROM DUAL");
    Leave(QStringLiteral("PACKAGE"), QStringLiteral("HR@PDB1"), "PACKAGE PKG_A IS\nEND;", 53);
    Answer([](TfrmRecovery* d) { QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton); });
    const auto start = TRecoveryStart::Ask();
    start->Begin();
    EXPECT_TRUE(windows.empty()) << "opened before its logon";
    EXPECT_EQ(start->Waiting(), 2);
    EXPECT_EQ(host.status, TRecoveryStart::WaitingText());

    FakeDBForm other(FakeDBFormOptions().User(QStringLiteral("SYSTEM")).Database(QStringLiteral("ORCL"))),
        scott(FakeDBFormOptions().User(QStringLiteral("scott")).Database(QStringLiteral("orcl")));
    host.combo.addItem(QStringLiteral("SYSTEM @ ORCL"), ComboDBFormData(&other));
    QTest::qWait(0);
    EXPECT_TRUE(windows.empty());
    host.combo.addItem(QStringLiteral("SCOTT @ ORCL"), ComboDBFormData(&scott));
    QTest::qWait(0);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->opener, &scott);
    EXPECT_EQ(windows[0]->editor->text(), QStringLiteral("SELECT 'まだ' FROM DUAL"));
    EXPECT_TRUE(windows[0]->Modified());
    EXPECT_EQ(start->Waiting(), 1);

    FakeDBForm hr(FakeDBFormOptions().User(QStringLiteral("HR")).Database(QStringLiteral("PDB1")));
    host.combo.addItem(QStringLiteral("HR @ PDB1"), ComboDBFormData(&hr));
    QTest::qWait(0);
    ASSERT_EQ(windows.size(), 2u);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].objectType, 53);
    EXPECT_EQ(requests[0].schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(requests[0].objectName, QStringLiteral("PKG_A"));
    EXPECT_EQ(windows[1]->editor->text(), QStringLiteral("PACKAGE PKG_A IS\nEND;"));
    // The claimed entries went; what is left is each window's own copy.
    EXPECT_EQ(entries().size(), 2);
    for (const QString& name : entries()) {
        qzo::platform::ProcessMark writer;
        ASSERT_TRUE(ParseEntryName(name, &writer, nullptr));
        EXPECT_EQ(writer, qzo::platform::currentProcess());
    }
    windows.clear();
    EXPECT_TRUE(entries().isEmpty());
}

// A unit that was never created, its name typed already: the restore opens a
// new unit's editor for the text, not the editor of a unit that does not exist
// (which reads nothing, so the text could never be had back).
TEST_F(RecoveryAtStart, TheTextOfAUnitNeverCreatedOpensInANewUnitsEditor) {
    {
        FakeDBForm hr(FakeDBFormOptions().User(QStringLiteral("HR")).Database(QStringLiteral("PDB1")));
        TqzForm window;
        window.SetOwnerForm(&hr);
        window.SetIsNew(true);
        auto* editor = new QsciScintilla(&window);
        editor->setUtf8(true);
        TRecoveryTracker* tracker = TrackObjectEditor(&window, editor, QStringLiteral("PACKAGE - "), 53, [] {
            return std::pair(QStringLiteral("HR"), QStringLiteral("PKG_NEW"));
        });
        editor->setText(QStringLiteral("PACKAGE PKG_NEW IS\nEND;"));
        window.SetModified(true);
        recovery().WriteAllNow();
        const auto written = entry(tracker->EntryName());
        ASSERT_TRUE(written);
        // What a killed run leaves is that copy under its own name.
        TRecoveryStore dead(folder(), DeadProcess());
        ASSERT_TRUE(dead.Write(dead.NewEntryName(), *written).ok);
        window.SetModified(false);
        recovery().WriteAllNow();
    }
    FakeDBForm hr(FakeDBFormOptions().User(QStringLiteral("HR")).Database(QStringLiteral("PDB1")));
    const auto start = RestoreAllOnLogon(hr);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].newObject) << "opened as an existing unit";
    EXPECT_EQ(requests[0].objectType, 53);
    EXPECT_EQ(requests[0].schema, QStringLiteral("HR"));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->editor->text(), QStringLiteral("PACKAGE PKG_NEW IS\nEND;"));
}

TEST_F(RecoveryAtStart, WithoutAConnectionEveryTextOpensAtOnceInAnSQLWindow) {
    Leave(QStringLiteral("PACKAGE"), QStringLiteral("HR@PDB1"), "PACKAGE PKG_A IS", 53);
    Answer([](TfrmRecovery* d) {
        QTest::mouseClick(d->chkNoConnection, Qt::LeftButton);
        ClickRow(d, 0);
        QTest::mouseClick(d->btnRestore, Qt::LeftButton);
    });
    const auto start = TRecoveryStart::Ask();
    start->Begin();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->opener, nullptr);
    EXPECT_EQ(windows[0]->editor->text(), QStringLiteral("PACKAGE PKG_A IS"));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(start->Waiting(), 0);
    // Its copy still names the connection and the object it was written for,
    // so that a run that ends again leaves it to be offered for them.
    windows[0]->editor->append(QStringLiteral(" x"));
    recovery().WriteAllNow();
    const QStringList names = entries();
    ASSERT_EQ(names.size(), 1);
    const auto copy = entry(names.first());
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->window.connection, QStringLiteral("HR@PDB1"));
    EXPECT_EQ(copy->window.objectType, 53);
    EXPECT_EQ(copy->window.schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(copy->window.objectName, QStringLiteral("PKG_A"));
    EXPECT_EQ(copy->window.kind, QStringLiteral("PACKAGE"));
    EXPECT_EQ(copy->text, QByteArray("PACKAGE PKG_A IS x"));
}

namespace {
TfrmRecovery* ShownRecoveryDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfrmRecovery*>(w); d && d->isVisible())
            return d;
    return nullptr;
}
}  // namespace

// What the user types right after 全て復元, while the main window is built and
// the windows open, reaches the editor that has the focus after them: every key,
// in order, once. Meanwhile the answered dialog keeps the keyboard, and a click
// on it changes nothing.
TEST_F(RecoveryAtStart, KeysTypedAfterRestoreAllReachTheEditorThatHasTheFocusAfterwards) {
    Leave(QStringLiteral("SQL 実行"), QStringLiteral("SCOTT@ORCL"), "one");
    Leave(QStringLiteral("SQL 実行"), QStringLiteral("HR@PDB1"), "two");
    // The windows open inside the main window, the last one in front.
    host.main.show();
    qzo::app::catalog().Provide<SvcOpenSqlWithoutConnection>([this]() -> QWidget* {
        windows.push_back(std::make_unique<KindWindow>(QStringLiteral("SQL 実行"), nullptr));
        KindWindow* w = windows.back().get();
        w->setParent(&host.main);
        w->show();
        w->editor->setFocus();
        return w;
    });
    Answer([](TfrmRecovery* d) {
        QTest::mouseClick(d->chkNoConnection, Qt::LeftButton);
        QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton);
        // typed before the dialog's own loop has ended
        QTest::keyClicks(d->lstEntry, QStringLiteral("ab"));
    });
    const auto start = TRecoveryStart::Ask();
    TfrmRecovery* dialog = ShownRecoveryDialog();
    ASSERT_NE(dialog, nullptr) << "nothing of the program on screen after the answer";
    EXPECT_TRUE(qzo::platform::isBusy());
    QTest::mouseClick(dialog->btnDiscardAll, Qt::LeftButton);
    QTest::keyClicks(dialog->lstEntry, QStringLiteral("c d"));
    EXPECT_EQ(dialog->lstEntry->topLevelItem(0)->text(0), QStringLiteral("復元"))
        << "a click changed the answer";

    start->Begin();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return !qzo::platform::isBusy(); }, 3000));
    (void)QTest::qWaitFor([&] { return windows[1]->editor->text() == QStringLiteral("abc dtwo"); }, 3000);
    QTest::qWait(50);  // nothing comes twice
    EXPECT_EQ(windows[1]->editor->text(), QStringLiteral("abc dtwo"));
    EXPECT_EQ(windows[0]->editor->text(), QStringLiteral("one"));
    // From here on the keys go straight to the editor.
    QTest::keyClicks(windows[1]->editor, QStringLiteral("e"));
    EXPECT_EQ(windows[1]->editor->text(), QStringLiteral("abc detwo"));
}

TEST_F(RecoveryAtStart, RestoresThatNeverOpenedAreOfferedAgainAtTheNextStart) {
    const QString waiting = Leave(QStringLiteral("SQL 実行"), QStringLiteral("SCOTT@ORCL"), "one");
    const QString failing = Leave(QStringLiteral("SQL 実行"), QStringLiteral("HR@PDB1"), "two");
    Answer([](TfrmRecovery* d) { QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton); });
    const auto start = TRecoveryStart::Ask();
    start->Begin();
    // HR's window does not take the text: its command opens nothing.
    qzo::app::TCommand nothing;
    nothing.name = QStringLiteral("actTestSQL");
    nothing.run = [](TqzDBForm*) {};
    qzo::app::catalog().AddCommand(nothing);
    FakeDBForm hr(FakeDBFormOptions().User(QStringLiteral("HR")).Database(QStringLiteral("PDB1")));
    host.combo.addItem(QStringLiteral("HR @ PDB1"), ComboDBFormData(&hr));
    QTest::qWait(0);
    EXPECT_EQ(host.status,
              QStringLiteral("SQL 実行 の内容を復元できませんでした。次回の起動時にもう一度表示します。"));
    EXPECT_EQ(start->Waiting(), 1);
    start->End();
    QStringList expected{waiting, failing};
    expected.sort();
    EXPECT_EQ(FilesOf(), expected);
}

// Two runs edited the same unit when the power went: the editor the first text
// opened in comes up again for the second, and must not lose the first to it.
// The second waits for a next start, when the first is saved.
TEST_F(RecoveryAtStart, AnOpenEditorsUnsavedTextIsNotReplacedByAnotherRestore) {
    oneEditor = true;
    Leave(QStringLiteral("PACKAGE"), QStringLiteral("HR@PDB1"), "PACKAGE PKG_A IS -- one", 53);
    Leave(QStringLiteral("PACKAGE"), QStringLiteral("HR@PDB1"), "PACKAGE PKG_A IS -- two", 53);
    FakeDBForm hr(FakeDBFormOptions().User(QStringLiteral("HR")).Database(QStringLiteral("PDB1")));
    const auto start = RestoreAllOnLogon(hr);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->editor->text(), QStringLiteral("PACKAGE PKG_A IS -- one"));
    EXPECT_EQ(host.status,
              QStringLiteral("PACKAGE の内容を復元できませんでした。次回の起動時にもう一度表示します。"));
    start->End();
    QList<TFoundEntry> next = TRecoveryStore(folder(), DeadProcess()).ClaimOrphans();
    ASSERT_EQ(next.size(), 1) << "the second text was lost";
    ASSERT_TRUE(next[0].entry);
    EXPECT_EQ(next[0].entry->text, QByteArrayLiteral("PACKAGE PKG_A IS -- two"));
}

// A restored text is this run's only copy of it between the restore and the
// write of the window's own copy: the entry it came from must outlive that gap.
TEST_F(RecoveryAtStart, ARestoredEntryStaysUntilTheWindowsOwnCopyIsWritten) {
    const QString left = Leave(QStringLiteral("SQL 実行"), QString(), QByteArray(8192, 'k'));
    Answer([](TfrmRecovery* d) { QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton); });
    const auto start = TRecoveryStart::Ask();
    ASSERT_EQ(FilesOf().size(), 1);
    const QString claimed = FilesOf().first();
    responder.answer(qzo::platform::mb::IDOK);  // the copy that failed, said in a box
    {
        qzo::test::DiskFull full(1024);  // the window's copy cannot be written
        start->Begin();
        ASSERT_EQ(windows.size(), 1u);
        recovery().Flush();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(FilesOf(), QStringList{claimed}) << "the only copy went before its successor was written";
    const auto kept = entry(claimed);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text, QByteArray(8192, 'k'));

    // The next write succeeds: the window's copy replaces the claimed entry.
    windows[0]->editor->append(QStringLiteral("!"));
    recovery().WriteAllNow();
    const QStringList now = FilesOf();
    ASSERT_EQ(now.size(), 1);
    EXPECT_EQ(now.first(), TRecovery::instance().Trackers().first()->EntryName());
    EXPECT_EQ(entry(now.first())->text, QByteArray(8192, 'k') + '!');
    EXPECT_NE(left, now.first());
}

// The same when the user saves or closes the restored window before any copy
// was written: the claimed entry goes with the user's decision.
TEST_F(RecoveryAtStart, ARestoredWindowClosedBeforeItsCopyTakesTheEntryWithIt) {
    Leave(QStringLiteral("SQL 実行"), QString(), "short");
    Answer([](TfrmRecovery* d) { QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton); });
    const auto start = TRecoveryStart::Ask();
    responder.answer(qzo::platform::mb::IDOK);  // the copy that failed, said in a box
    {
        qzo::test::DiskFull full(16);
        start->Begin();
        recovery().Flush();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(FilesOf().size(), 1);
    windows.clear();
    recovery().Flush();
    EXPECT_TRUE(FilesOf().isEmpty());
}

namespace {

const char* const kRestoreChildFolder = "QZO_TEST_RESTORE_CHILD_FOLDER";
const char* const kRestoredLine = "QZO-RESTORED";

}  // namespace

// The child of the kill loop below: restores everything a dead run left in the
// folder it is given, says so and waits to be killed.
TEST_F(RecoveryAtStart, DISABLED_RestoreChild) {
    const QString shared = qEnvironmentVariable(kRestoreChildFolder);
    ASSERT_FALSE(shared.isEmpty());
    recovery().SetFolder(shared);
    Answer([](TfrmRecovery* d) {
        QTest::mouseClick(d->chkNoConnection, Qt::LeftButton);
        QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton);
    });
    const auto start = TRecoveryStart::Ask();
    start->Begin();
    std::fputs(kRestoredLine, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    QTest::qWait(20000);
}

// A run killed at any moment of a restore leaves the text for the next start:
// the child restores a large text and is killed at once or a little later.
TEST_F(RecoveryAtStart, ARunKilledDuringARestoreLeavesTheTextForTheNextStart) {
    const QString shared = m_dir.filePath(QStringLiteral("shared"));
    const QString childTemp = m_dir.filePath(QStringLiteral("child-temp"));
    ASSERT_TRUE(QDir().mkpath(childTemp));
    const int delaysMs[] = {0, 0, 2, 5, 10, 25};
    int round = 0;
    for (const int delay : delaysMs) {
        ++round;
        QByteArray text = QByteArray(2 << 20, 'a' + char(round));
        text += "-" + QByteArray::number(round);
        {
            TRecoveryStore dead(shared, DeadProcess());
            TRecoveryEntry e;
            e.window.kind = QStringLiteral("SQL 実行");
            e.window.command = QStringLiteral("actTestSQL");
            e.text = text;
            e.written = QDateTime::currentDateTimeUtc();
            ASSERT_TRUE(dead.Write(dead.NewEntryName(), e).ok);
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRestoreChildFolder), shared);
        env.insert(QStringLiteral("TMPDIR"), childTemp);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=RecoveryAtStart.DISABLED_RestoreChild"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray said;
        while (!said.contains(kRestoredLine) && child.state() == QProcess::Running)
            if (child.waitForReadyRead(20000))
                said += child.readAllStandardOutput();
            else
                break;
        ASSERT_TRUE(said.contains(kRestoredLine))
            << "round " << round << ": " << said.toStdString() << child.readAllStandardError().toStdString();
        if (delay > 0)
            ::usleep(useconds_t(delay) * 1000);
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));

        // What the next start finds: the text, whole, in one entry or two.
        int whole = 0;
        const QDir dir(shared);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            if (!name.endsWith(QLatin1String(".qzr")))
                continue;  // a temporary of the killed writer
            const auto back = DecodeEntry(f.readAll());
            ASSERT_TRUE(back) << "round " << round << ": damaged " << name.toStdString();
            whole += back->text == text ? 1 : 0;
        }
        EXPECT_GE(whole, 1) << "round " << round << " (killed " << delay << " ms after the restore)";
        ASSERT_TRUE(QDir(shared).removeRecursively());
    }
}

namespace {

// A main window whose close the user may refuse.
class MainWindowStub : public QWidget {
public:
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (refuse)
            e->ignore();
        else
            e->accept();
    }
};

}  // namespace

// A normal exit leaves the store empty, whatever the questions of the exit made
// the windows write meanwhile; an exit the user refused keeps every copy.
TEST_F(RecoveryAtStart, ANormalExitLeavesNothingOfTheRun) {
    for (const bool refuse : {false, true}) {
        MainWindowStub main;
        main.refuse = refuse;
        main.show();
        recovery().WatchQuit(&main);
        const auto start = TRecoveryStart::Ask();
        KindWindow one(QStringLiteral("SQL 実行"), nullptr), two(QStringLiteral("SQL 実行"), nullptr);
        QTest::keyClicks(one.editor, QStringLiteral("one"));
        QTest::keyClicks(two.editor, QStringLiteral("two"));
        main.close();  // writes every copy first
        ASSERT_EQ(entries().size(), 2) << refuse;
        // The exit's questions move the focus: a copy is written again.
        QTest::keyClicks(two.editor, QStringLiteral("!"));
        recovery().WriteAllNow();
        start->End();
        EXPECT_EQ(entries().size(), refuse ? 2 : 0) << refuse;
    }
    EXPECT_TRUE(entries().isEmpty());
}

// A copy whose passwords were masked comes back with the mask in their place;
// once its window is up the user is told to type them again.
TEST_F(RecoveryAtStart, ARestoredTextWhosePasswordsWereMaskedSaysSo) {
    TRecoveryStore dead(folder(), DeadProcess());
    TRecoveryEntry e;
    e.window.kind = QStringLiteral("DATABASE LINK");
    e.window.command = QStringLiteral("actTestSQL");
    e.text = "CREATE DATABASE LINK L CONNECT TO HR IDENTIFIED BY ******** USING 'X'";
    e.passwordsMasked = true;
    ASSERT_TRUE(dead.Write(dead.NewEntryName(), e).ok);
    Leave(QStringLiteral("SQL 実行"), QString(), "SELECT 1 FROM DUAL");  // nothing masked
    Answer([](TfrmRecovery* d) { QTest::mouseClick(d->btnRestoreAll, Qt::LeftButton); });
    responder.answer(qzo::platform::mb::IDOK);
    const auto start = TRecoveryStart::Ask();
    start->Begin();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_TRUE(responder.messages().isEmpty()) << "asked before the windows were up";
    QTest::qWait(0);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              TRecoveryStart::PasswordsMaskedText({QStringLiteral("DATABASE LINK  (新規)")}));
    EXPECT_TRUE(responder.messages()[0].text.startsWith(
        QStringLiteral("復元した内容のパスワードは保存されていないため「********」になっています。")));
}

}  // namespace
