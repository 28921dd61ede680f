#include "recovery/recovery_dialog.h"
#include "recovery/recovery_store.h"
#include "recovery_fixture.h"
#include "support/disk_full.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qzo::recovery;

namespace {

TRecoveryEntry SampleEntry(const QByteArray& text = QByteArrayLiteral("SELECT 1\nFROM DUAL;\n")) {
    TRecoveryEntry e;
    e.window.kind = QStringLiteral("SQL 実行");
    e.window.command = QStringLiteral("actViewSQL");
    e.window.connection = QStringLiteral("SCOTT@ORCL");
    e.window.schema = QStringLiteral("SCOTT");
    e.window.objectName = QStringLiteral("案件_PKG");
    e.window.objectType = 53;
    e.window.file = QStringLiteral("/home/u/作業.sql");
    e.window.caretLine = 1;
    e.window.caretIndex = 4;
    e.text = text;
    e.written = QDateTime(QDate(2026, 12, 19), QTime(10, 11, 12, 345), Qt::UTC);
    e.pid = 4242;
    return e;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int Mode(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 0777);
}

TEST(RecoveryEntryFormat, EveryFieldComesBackAsWritten) {
    TRecoveryEntry in = SampleEntry(QByteArray("BEGIN\r\n  NULL; -- 日本語\r\nEND;\0tail", 35));
    in.window.newObject = true;
    const auto out = DecodeEntry(EncodeEntry(in));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->text, in.text);
    EXPECT_EQ(out->window.kind, in.window.kind);
    EXPECT_EQ(out->window.command, in.window.command);
    EXPECT_EQ(out->window.objectType, 53);
    EXPECT_EQ(out->window.connection, in.window.connection);
    EXPECT_EQ(out->window.schema, in.window.schema);
    EXPECT_EQ(out->window.objectName, in.window.objectName);
    EXPECT_TRUE(out->window.newObject);
    EXPECT_EQ(out->window.file, in.window.file);
    EXPECT_EQ(out->window.caretLine, 1);
    EXPECT_EQ(out->window.caretIndex, 4);
    EXPECT_EQ(out->written, in.written);
    EXPECT_EQ(out->pid, 4242);
}

TEST(RecoveryEntryFormat, CutDamagedAndNewerFilesAreRefusedWithTheirReason) {
    const QByteArray good = EncodeEntry(SampleEntry());
    QByteArray flipped = good;
    flipped[flipped.size() - 3] = 'X';
    QByteArray newer = good;
    newer.replace(0, good.indexOf('\n'), QByteArrayLiteral("QZORECOVERY 2"));
    QByteArray longer = good + "x";
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;
    };
    const QString cut = QStringLiteral("ファイルが途中で切れています。");
    const QString damaged = QStringLiteral("ファイルが壊れています。");
    const Case cases[] = {
        {"empty", QByteArray(), QStringLiteral("復元用のファイルではありません。")},
        {"another file", QByteArrayLiteral("hello\nworld\n"),
         QStringLiteral("復元用のファイルではありません。")},
        {"cut in the header", good.left(good.indexOf('\n') + 10), cut},
        {"cut in the text", good.chopped(2), cut},
        {"a byte of the text changed", flipped, damaged},
        {"bytes added", longer, damaged},
        {"header not JSON", QByteArrayLiteral("QZORECOVERY 1\n{nope\nabc"), damaged},
        {"newer format", newer, QStringLiteral("新しい版のプログラムが書いた形式です。")},
    };
    for (const Case& c : cases) {
        QString reason;
        EXPECT_FALSE(DecodeEntry(c.bytes, &reason)) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
}

TEST(RecoveryStore, EntriesArePrivateAndReplacedWhole) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryStore store(folder);
    EXPECT_EQ(Mode(folder), 0700);
    const QString name = store.NewEntryName();
    EXPECT_NE(name, store.NewEntryName());

    ASSERT_TRUE(store.Write(name, SampleEntry("first")).ok);
    EXPECT_EQ(Mode(store.PathOf(name)), 0600);
    ASSERT_TRUE(store.Write(name, SampleEntry("second, longer than the first")).ok);
    const auto back = DecodeEntry(ReadAll(store.PathOf(name)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, QByteArrayLiteral("second, longer than the first"));
    // Nothing but the entry: no temporary left beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    store.Remove(name);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(RecoveryStore, AFullDiskLeavesThePreviousEntryIntact) {
    QTemporaryDir dir;
    TRecoveryStore store(dir.filePath(QStringLiteral("recovery")));
    const QString name = store.NewEntryName();
    ASSERT_TRUE(store.Write(name, SampleEntry("kept")).ok);
    TWriteResult result;
    {
        qzo::test::DiskFull full(4096);
        result = store.Write(name, SampleEntry(QByteArray(64 * 1024, 'x')));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(name)) << result.error.toStdString();
    const auto back = DecodeEntry(ReadAll(store.PathOf(name)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, QByteArrayLiteral("kept"));
    EXPECT_EQ(QDir(store.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

TEST(RecoveryStore, OnlyEntriesOfProcessesThatAreGoneAreClaimed) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    const qzo::platform::ProcessMark dead = DeadProcess();
    const qzo::platform::ProcessMark parent{::getppid(), 0};  // runs as long as this test does
    TRecoveryStore deadWriter(folder, dead), livingWriter(folder, parent), self(folder);
    const QString deadName = deadWriter.NewEntryName(), livingName = livingWriter.NewEntryName(),
                  ownName = self.NewEntryName();
    ASSERT_TRUE(deadWriter.Write(deadName, SampleEntry("of the dead")).ok);
    ASSERT_TRUE(livingWriter.Write(livingName, SampleEntry("of the living")).ok);
    ASSERT_TRUE(self.Write(ownName, SampleEntry("my own")).ok);

    const QList<TFoundEntry> found = self.ClaimOrphans();
    ASSERT_EQ(found.size(), 1);
    ASSERT_TRUE(found[0].entry);
    EXPECT_EQ(found[0].entry->text, QByteArrayLiteral("of the dead"));
    EXPECT_EQ(found[0].originalName, deadName);
    EXPECT_FALSE(QFile::exists(deadWriter.PathOf(deadName)));

    // While this process lives, its claim keeps another start away.
    TRecoveryStore otherStart(folder, {::getppid(), 7});
    EXPECT_TRUE(otherStart.ClaimOrphans().isEmpty());

    // An entry given back is the next start's again.
    self.Release(found[0]);
    EXPECT_TRUE(QFile::exists(deadWriter.PathOf(deadName)));
    const QList<TFoundEntry> again = otherStart.ClaimOrphans();
    ASSERT_EQ(again.size(), 1);
    otherStart.Discard(again[0]);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);  // the living writer's and my own
}

// A writer killed in the middle of a copy leaves its temporary, the user's
// text in it; the next start takes it away even when nothing is typed in that
// run. A living writer's (a second copy of the program writing now) stays.
TEST(RecoveryStore, TheStartRemovesWhatWritersKilledInTheMiddleOfACopyLeft) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString machine = qzo::platform::currentMachine();
    const auto temporary = [&](qint64 pid) {
        const QString path =
            folder + QStringLiteral("/.%1-1-1@%2.qzr.%1@%2.qzo-tmp-Ab12Cd").arg(pid).arg(machine);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("QZORECOVERY 1\n");
        return path;
    };
    const QString killed = temporary(DeadProcess().pid), writing = temporary(::getppid());
    TRecoveryStore self(folder);
    EXPECT_TRUE(self.ClaimOrphans().isEmpty());
    EXPECT_FALSE(QFile::exists(killed)) << "left behind";
    EXPECT_TRUE(QFile::exists(writing));
}

// A writer killed after a copy's last byte and before its rename: its
// temporary holds the newest text, for a first copy the only one. The start
// offers what is newest of the entry and the whole temporary; a temporary cut
// short goes, whatever the entry holds.
TEST(RecoveryStore, AWholeCopyAKilledWriterDidNotRenameIsOfferedWhenItIsTheNewest) {
    const QDateTime earlier = QDateTime(QDate(2026, 12, 19), QTime(10, 0), Qt::UTC);
    const QDateTime later = earlier.addSecs(2);
    struct Case {
        const char* what;
        std::optional<QDateTime> kept;  // the entry in place, written then
        QDateTime inTemporary;
        bool temporaryWhole;
        QByteArray offered;
    };
    const Case cases[] = {
        {"a newer copy not renamed", earlier, later, true, "typed last"},
        {"the first copy not renamed", std::nullopt, later, true, "typed last"},
        {"a temporary cut short", earlier, later, false, "kept"},
        {"a temporary older than the entry", later, earlier, true, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("recovery"));
        const qzo::platform::ProcessMark dead = DeadProcess();
        TRecoveryStore writer(folder, dead);
        const QString name = writer.NewEntryName();
        if (c.kept) {
            TRecoveryEntry kept = SampleEntry("kept");
            kept.written = *c.kept;
            ASSERT_TRUE(writer.Write(name, kept).ok);
        }
        TRecoveryEntry last = SampleEntry("typed last");
        last.written = c.inTemporary;
        QByteArray bytes = EncodeEntry(last);
        if (!c.temporaryWhole)
            bytes.chop(3);
        const QString temporary = folder + QStringLiteral("/.%1.%2@%3.qzo-tmp-Xy34Zw")
                                               .arg(name)
                                               .arg(dead.pid)
                                               .arg(qzo::platform::currentMachine());
        {
            QFile f(temporary);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        TRecoveryStore self(folder);
        const QList<TFoundEntry> found = self.ClaimOrphans();
        ASSERT_EQ(found.size(), 1);
        ASSERT_TRUE(found[0].entry);
        EXPECT_EQ(found[0].entry->text, c.offered);
        EXPECT_EQ(found[0].originalName, name);
        EXPECT_FALSE(QFile::exists(temporary)) << "left behind";
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// A folder the user may read but not change (a read-only mount, a folder left
// to another user): its texts cannot be claimed, and are offered where they
// stand instead of passed over without a word. Run by a user other than the
// folder's owner, which the test's child becomes when it runs as root.
TEST(RecoveryStore, TheTextsOfAFolderThatCannotBeChangedAreOfferedWhereTheyStand) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryStore writer(folder, DeadProcess());
    const QString name = writer.NewEntryName();
    ASSERT_TRUE(writer.Write(name, SampleEntry("in a folder I may not change")).ok);
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), root ? 0755 : 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(writer.PathOf(name)).constData(), 0644), 0);
    const auto writable = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0700); });
    const pid_t child = ::fork();
    if (child == 0) {
        // From inside the folder: the test's temporary folders above it are
        // private to their owner.
        if (::chdir(QFile::encodeName(folder).constData()) != 0 ||
            (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)))
            ::_exit(10);
        TRecoveryStore self(QStringLiteral("."), {::getpid(), 1, qzo::platform::currentMachine()});
        const QList<TFoundEntry> found = self.ClaimOrphans();
        if (found.size() != 1)
            ::_exit(11);
        if (!found[0].entry || found[0].entry->text != "in a folder I may not change")
            ::_exit(12);
        self.Release(found[0]);
        self.Discard(found[0]);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11: not offered, 12: offered without its text";
    // Still there for a start that may change the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{name});
}

TEST(RecoveryStore, AClaimOfAProcessThatDiedIsOfferedAgain) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryStore writer(folder, DeadProcess());
    const QString name = writer.NewEntryName();
    ASSERT_TRUE(writer.Write(name, SampleEntry("twice lost")).ok);
    // A start that claimed the entry and was killed while its dialog was open.
    TRecoveryStore claimer(folder, DeadProcess());
    ASSERT_EQ(claimer.ClaimOrphans().size(), 1);

    TRecoveryStore self(folder);
    const QList<TFoundEntry> found = self.ClaimOrphans();
    ASSERT_EQ(found.size(), 1);
    ASSERT_TRUE(found[0].entry);
    EXPECT_EQ(found[0].originalName, name);
    EXPECT_EQ(found[0].entry->text, QByteArrayLiteral("twice lost"));
}

TEST(RecoveryStore, AProcessIdGivenAgainIsNotTheWriter) {
    const qzo::platform::ProcessMark self = qzo::platform::currentProcess();
    EXPECT_TRUE(qzo::platform::processAlive(self));
    EXPECT_NE(self.started, 0u);
    EXPECT_FALSE(qzo::platform::processAlive({self.pid, self.started + 1}));
    EXPECT_FALSE(qzo::platform::processAlive(DeadProcess()));
    EXPECT_FALSE(qzo::platform::processAlive({0, 0}));
}

// A start killed (or a power cut) while it read an entry it had claimed: the
// next start reads it once more, set aside first, so that a file whose reading
// ends every run is tried only twice. A start still reading is left alone.
TEST(RecoveryStore, AnEntryWhoseClaimerDiedWhileReadingItIsReadOnceMore) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryStore writer(folder, DeadProcess());
    const qzo::platform::ProcessMark dead = DeadProcess(), living{::getppid(), 0};
    const auto reading = [](const QString& name, const qzo::platform::ProcessMark& claimer) {
        QString mark = QString::number(claimer.pid) + QLatin1Char('-') + QString::number(claimer.started);
        if (!claimer.machine.isEmpty())
            mark += QLatin1Char('@') + claimer.machine;
        return name.chopped(4) + QLatin1Char('~') + mark + QStringLiteral(".qzr.reading");
    };
    const QString good = writer.NewEntryName(), cut = writer.NewEntryName(), busy = writer.NewEntryName();
    ASSERT_TRUE(writer.Write(good, SampleEntry("read when the power went")).ok);
    ASSERT_TRUE(writer.Write(busy, SampleEntry("being read")).ok);
    {
        QFile f(writer.PathOf(cut));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeEntry(SampleEntry()).chopped(3));
    }
    for (const auto& [name, claimer] : {std::pair{good, dead}, std::pair{cut, dead}, std::pair{busy, living}})
        ASSERT_TRUE(QFile::rename(writer.PathOf(name), writer.PathOf(reading(name, claimer))));

    TRecoveryStore self(folder);
    const QList<TFoundEntry> found = self.ClaimOrphans();
    ASSERT_EQ(found.size(), 2);
    for (const TFoundEntry& f : found) {
        if (f.originalName == good) {
            ASSERT_TRUE(f.entry);
            EXPECT_EQ(f.entry->text, QByteArrayLiteral("read when the power went"));
        } else {
            EXPECT_EQ(f.originalName, cut);
            EXPECT_FALSE(f.entry);
            EXPECT_EQ(QFileInfo(f.path).fileName(), cut + QStringLiteral(".unreadable"));
        }
    }
    EXPECT_TRUE(QFile::exists(writer.PathOf(reading(busy, living))));
    for (const TFoundEntry& f : found)
        self.Release(f);
    const QList<TFoundEntry> again = TRecoveryStore(folder).ClaimOrphans();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].originalName, good);
}

const char* const kClaimChildFolder = "QZO_TEST_CLAIM_CHILD_FOLDER";

// The child of the kill loop below: claims what the folder it is given holds,
// having said it starts, and waits to be killed.
TEST(RecoveryStore, DISABLED_ClaimChild) {
    const QString shared = qEnvironmentVariable(kClaimChildFolder);
    ASSERT_FALSE(shared.isEmpty());
    TRecoveryStore store(shared);
    std::fputs("QZO-CLAIMING\n", stdout);
    std::fflush(stdout);
    store.ClaimOrphans();
    ::sleep(20);
}

// A start killed at any moment of its claim leaves the text for the next one.
TEST(RecoveryStore, AStartKilledWhileItClaimsLeavesTheTextForTheNextStart) {
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    int round = 0;
    for (const int delayMs : {0, 1, 3, 8, 20}) {
        ++round;
        const QByteArray text = QByteArray(16 << 20, char('a' + round));
        {
            TRecoveryStore dead(shared, DeadProcess());
            ASSERT_TRUE(dead.Write(dead.NewEntryName(), SampleEntry(text)).ok);
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kClaimChildFolder), shared);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=RecoveryStore.DISABLED_ClaimChild"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray said;
        while (!said.contains("QZO-CLAIMING") && child.waitForReadyRead(20000))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(said.contains("QZO-CLAIMING")) << "round " << round;
        if (delayMs > 0)
            ::usleep(useconds_t(delayMs) * 1000);
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));

        const QList<TFoundEntry> found = TRecoveryStore(shared).ClaimOrphans();
        ASSERT_EQ(found.size(), 1) << "round " << round << " (killed " << delayMs << " ms into the claim)";
        ASSERT_TRUE(found[0].entry) << "round " << round << ": " << found[0].reason.toStdString();
        EXPECT_EQ(found[0].entry->text, text) << "round " << round;
        ASSERT_TRUE(QDir(shared).removeRecursively());
    }
}

// A newer program that ended abnormally, then this one started: what the newer
// one wrote stays under its name, unread, for the newer one's next start.
TEST(RecoveryStore, AFileOfANewerFormatIsLeftForTheProgramThatWroteIt) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryStore writer(folder, DeadProcess());
    const QString name = writer.NewEntryName();
    QByteArray newer = EncodeEntry(SampleEntry());
    newer.replace(0, newer.indexOf('\n'), QByteArrayLiteral("QZORECOVERY 2"));
    {
        QFile f(writer.PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(newer);
    }
    TRecoveryStore self(folder);
    EXPECT_TRUE(self.ClaimOrphans().isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{name});
    EXPECT_EQ(ReadAll(writer.PathOf(name)), newer);
}

TEST(RecoveryStore, UnreadableEntriesAreSetAsideNamedAndNotOfferedAgain) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryStore writer(folder, DeadProcess());
    const QString cut = writer.NewEntryName(), good = writer.NewEntryName();
    ASSERT_TRUE(writer.Write(good, SampleEntry("fine")).ok);
    {
        QFile f(writer.PathOf(cut));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeEntry(SampleEntry()).chopped(5));
    }
    // Names of other files in the folder are none of the store's business.
    QFile(folder + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);

    TRecoveryStore self(folder);
    const QList<TFoundEntry> found = self.ClaimOrphans();
    ASSERT_EQ(found.size(), 2);
    const TFoundEntry& bad = found[0].originalName == cut ? found[0] : found[1];
    EXPECT_FALSE(bad.entry);
    EXPECT_EQ(bad.reason, QStringLiteral("ファイルが途中で切れています。"));
    EXPECT_EQ(QFileInfo(bad.path).fileName(), cut + QStringLiteral(".unreadable"));
    EXPECT_TRUE(QFile::exists(bad.path));
    self.Discard(bad);  // never removed: the user may still want its bytes
    EXPECT_TRUE(QFile::exists(bad.path));

    for (const TFoundEntry& f : found)
        self.Release(f);
    const QList<TFoundEntry> again = TRecoveryStore(folder).ClaimOrphans();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].originalName, good);
}

// Whatever stands in the folder under an entry's name is claimed once and, when
// it is no entry file, set aside unread with its reason: a link to a device, a
// FIFO, a link to a good entry, a huge file with an entry's head, a huge file of
// junk. None of them may stop the start or cost it more than its head.
TEST(RecoveryStore, FilesThatAreNoEntriesAreSetAsideUnreadAndOnlyOnce) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryStore writer(folder, DeadProcess());
    const QString zero = writer.NewEntryName(), fifo = writer.NewEntryName(), link = writer.NewEntryName(),
                  padded = writer.NewEntryName(), junk = writer.NewEntryName(), good = writer.NewEntryName();
    ASSERT_TRUE(writer.Write(good, SampleEntry("fine")).ok);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), writer.PathOf(zero)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(writer.PathOf(fifo)).constData(), 0600), 0);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.qzr"));
    ASSERT_TRUE(QFile::copy(writer.PathOf(good), elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, writer.PathOf(link)));
    for (const auto& [name, head] :
         {std::pair{padded, EncodeEntry(SampleEntry("short"))}, std::pair{junk, QByteArray("no entry")}}) {
        QFile f(writer.PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(head), head.size());
        ASSERT_TRUE(f.resize(qint64(3) << 30));  // sparse
    }

    QElapsedTimer clock;
    clock.start();
    TRecoveryStore self(folder);
    const QList<TFoundEntry> found = self.ClaimOrphans();
    EXPECT_LT(clock.elapsed(), 2000);
    ASSERT_EQ(found.size(), 6);
    QMap<QString, QString> reasons;
    for (const TFoundEntry& f : found) {
        if (f.originalName == good) {
            ASSERT_TRUE(f.entry);
            EXPECT_EQ(f.entry->text, QByteArrayLiteral("fine"));
            continue;
        }
        EXPECT_FALSE(f.entry) << f.originalName.toStdString();
        EXPECT_EQ(QFileInfo(f.path).fileName(), f.originalName + QStringLiteral(".unreadable"));
        reasons[f.originalName] = f.reason;
    }
    const QString notRegular = QStringLiteral("通常のファイルではありません（リンク、デバイスなど）。");
    EXPECT_EQ(reasons.value(zero), notRegular);
    EXPECT_EQ(reasons.value(fifo), notRegular);
    EXPECT_EQ(reasons.value(link), notRegular);
    EXPECT_EQ(reasons.value(padded), QStringLiteral("ファイルが壊れています。"));
    EXPECT_EQ(reasons.value(junk), QStringLiteral("復元用のファイルではありません。"));
    // The link itself went aside; what it pointed at is untouched.
    EXPECT_TRUE(QFileInfo(self.PathOf(link + QStringLiteral(".unreadable"))).isSymLink());
    EXPECT_TRUE(QFile::exists(elsewhere));

    // The next start does not look at them again.
    for (const TFoundEntry& f : found)
        self.Release(f);
    const QList<TFoundEntry> again = TRecoveryStore(folder).ClaimOrphans();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].originalName, good);
}

// A home folder shared with a container or another machine: an id there is
// another process than here. Only a writer of this host, this boot and this
// process-id namespace is checked by its id; one of an earlier boot of this host
// has ended; any other is left alone.
TEST(RecoveryStore, WritersThatCannotBeCheckedFromHereAreLeftAlone) {
    const QStringList ours = qzo::platform::currentMachine().split(QLatin1Char('.'));
    ASSERT_EQ(ours.size(), 3);
    const auto machine = [&](int part, const char* other) {
        QStringList m = ours;
        m[part] = QString::fromLatin1(other);
        return m.join(QLatin1Char('.'));
    };
    // An id that certainly runs here (this process) and one that certainly does not.
    const qzo::platform::ProcessMark self = qzo::platform::currentProcess();
    const qint64 gone = DeadProcess().pid;
    struct Case {
        const char* what;
        qzo::platform::ProcessMark writer;
        bool claimed;
    };
    const Case cases[] = {
        {"a dead writer of this machine", {gone, 1, qzo::platform::currentMachine()}, true},
        {"a dead writer of a name without the machine", {gone, 1, QString()}, true},
        {"another host, an id unused here", {gone, 1, machine(0, "0badc0de")}, false},
        {"another pid namespace, an id unused here", {gone, 1, machine(2, "0badc0de")}, false},
        {"an earlier boot, an id running now", {self.pid, self.started, machine(1, "0badc0de")}, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("recovery"));
        TRecoveryStore writer(folder, c.writer);
        const QString name = writer.NewEntryName();
        ASSERT_TRUE(writer.Write(name, SampleEntry(c.what)).ok) << c.what;
        qzo::platform::ProcessMark parsed;
        ASSERT_TRUE(ParseEntryName(name, &parsed, nullptr)) << c.what;
        EXPECT_EQ(parsed, c.writer) << c.what;
        // Another start of this program (same machine, another process).
        TRecoveryStore start(folder, {self.pid, self.started + 7, qzo::platform::currentMachine()});
        const QList<TFoundEntry> found = start.ClaimOrphans();
        EXPECT_EQ(found.size(), c.claimed ? 1 : 0) << c.what;
        if (!c.claimed) {
            EXPECT_TRUE(QFile::exists(writer.PathOf(name))) << c.what;
        }
        // A claim names its claimer the same way.
        if (!found.isEmpty()) {
            qzo::platform::ProcessMark claimer;
            ASSERT_TRUE(ParseEntryName(QFileInfo(found[0].path).fileName(), nullptr, &claimer));
            EXPECT_EQ(claimer.machine, qzo::platform::currentMachine()) << c.what;
        }
    }
}

// A process killed and not yet reaped by its parent is a zombie: its id still
// answers, but it writes nothing more, so the next start offers its texts.
TEST(RecoveryStore, AZombieWriterIsGone) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    // Until the test reaps it, the child stays a zombie.
    QByteArray state;
    quint64 started = 0;
    for (int i = 0; i < 200 && state != "Z"; ++i) {
        ::usleep(5000);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        state = fields.value(0);
        started = fields.value(19).toULongLong();
    }
    ASSERT_EQ(state, QByteArray("Z"));
    EXPECT_FALSE(qzo::platform::processAlive({child, started, qzo::platform::currentMachine()}));
    EXPECT_FALSE(qzo::platform::processAlive({child, 0, QString()}));

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    TRecoveryStore writer(folder, {child, started, qzo::platform::currentMachine()});
    ASSERT_TRUE(writer.Write(writer.NewEntryName(), SampleEntry("killed a second ago")).ok);
    const QList<TFoundEntry> found = TRecoveryStore(folder).ClaimOrphans();
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(found.size(), 1);
    ASSERT_TRUE(found[0].entry);
    EXPECT_EQ(found[0].entry->text, QByteArrayLiteral("killed a second ago"));
}

// The first line the dialog shows is cut between two characters, never inside
// one written with two code units (𠮷, an emoji), wherever the cut falls.
TEST(RecoveryDialogTexts, TheFirstLineIsCutBetweenCharacters) {
    for (int before = 78; before <= 80; ++before) {
        const QString line = QString(before, u'a') + QStringLiteral("𠮷😀𠮷") + QString(20, u'b');
        const QString shown = EntryFirstLine((QStringLiteral("\n  \n") + line).toUtf8());
        ASSERT_TRUE(shown.endsWith(QStringLiteral("…"))) << before;
        const QString kept = shown.chopped(1);
        EXPECT_TRUE(line.startsWith(kept)) << before;
        EXPECT_FALSE(kept.back().isHighSurrogate()) << before << " a character cut in half";
        EXPECT_GE(kept.size(), 79) << before;
    }
    EXPECT_EQ(EntryFirstLine(QStringLiteral("  SELECT '𠮷' FROM DUAL").toUtf8()),
              QStringLiteral("SELECT '𠮷' FROM DUAL"));
}

}  // namespace
