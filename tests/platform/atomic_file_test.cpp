#include "platform/atomic_file.h"
#include "platform/process_mark.h"

#include "support/disk_full.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace qzo::platform;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Everything in the folder but the named files.
QStringList others(const QString& folder, const QStringList& expected) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& e : expected)
        names.removeAll(e);
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(AtomicFileTest, AFullDiskLeavesTheOldFileAndNamesTheFileAndTheReason) {
    const QString file = path("script.sql");
    ASSERT_TRUE(writeFileAtomically(file, "old contents").ok);

    AtomicWriteResult result;
    {
        qzo::test::DiskFull full(40 * 1024);  // room for 40 KB of a 200 KB file
        result = writeFileAtomically(file, QByteArray(200 * 1024, 'x'));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(file)) << result.error.toStdString();
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_TRUE(result.error.contains(result.reason));
    EXPECT_EQ(fileBytes(file), QByteArray("old contents"));
    EXPECT_EQ(others(dir.path(), {QStringLiteral("script.sql")}), QStringList()) << "the temporary stayed";
}

TEST_F(AtomicFileTest, AFailedCommitLeavesNoTemporaryAndIsReported) {
    const QString file = path("a.def");
    AtomicWriteOptions options;
    // Something takes the target's place before the rename: a folder cannot be replaced.
    options.beforeCommit = [&] { QDir().mkpath(file + QStringLiteral("/inside")); };
    const AtomicWriteResult result = writeFileAtomically(file, "new", options);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(file));
    EXPECT_EQ(others(dir.path(), {QStringLiteral("a.def")}), QStringList());

    EXPECT_FALSE(writeFileAtomically(path("no/such/folder/x"), "x").ok);
}

TEST_F(AtomicFileTest, PreparedWritesReplaceTheirFilesOnlyAtTheirCommit) {
    ASSERT_TRUE(writeFileAtomically(path("a.sql"), "old a").ok);
    ASSERT_TRUE(writeFileAtomically(path("b.sql"), "old b").ok);
    std::vector<PreparedWrite> prepared(2);
    ASSERT_TRUE(prepareAtomicWrite(path("a.sql"), "new a", prepared[0]).ok);
    ASSERT_TRUE(prepareAtomicWrite(path("b.sql"), "new b", prepared[1]).ok);
    // Prepared and synced, nothing is replaced yet.
    ASSERT_TRUE(syncPreparedWrites(prepared).ok);
    EXPECT_EQ(fileBytes(path("a.sql")), "old a");
    EXPECT_EQ(others(dir.path(), {"a.sql", "b.sql"}).size(), 2);
    EXPECT_TRUE(commitAtomicWrite(prepared[0]).ok);
    discardAtomicWrite(prepared[1]);
    EXPECT_EQ(fileBytes(path("a.sql")), "new a");
    EXPECT_EQ(fileBytes(path("b.sql")), "old b");
    EXPECT_EQ(others(dir.path(), {"a.sql", "b.sql"}), QStringList()) << "no temporary left";

    // A file that cannot be prepared is named, and leaves nothing behind.
    PreparedWrite none;
    const AtomicWriteResult r = prepareAtomicWrite(path("gone/c.sql"), "c", none);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(path("gone/c.sql"))) << r.error.toStdString();
    EXPECT_EQ(others(dir.path(), {"a.sql", "b.sql"}), QStringList());
}

TEST_F(AtomicFileTest, PrivateFilesAreTheOwnersAloneAndOthersKeepTheirPermissions) {
    const QString secret = path("secret");
    ASSERT_TRUE(writeFileAtomically(secret, "pw", AtomicWriteOptions{true, {}}).ok);
    EXPECT_EQ(modeOf(secret), 0600);

    const QString shared = path("shared.txt");
    ASSERT_TRUE(writeFileAtomically(shared, "1").ok);
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(shared, "2").ok);
    EXPECT_EQ(modeOf(shared), 0640);
    EXPECT_EQ(fileBytes(shared), QByteArray("2"));

    // A private write over an existing readable file makes it private.
    ASSERT_TRUE(writeFileAtomically(shared, "3", AtomicWriteOptions{true, {}}).ok);
    EXPECT_EQ(modeOf(shared), 0600);
}

TEST_F(AtomicFileTest, WritingThroughALinkReplacesWhatItPointsTo) {
    const QString real = path("real.txt");
    ASSERT_TRUE(writeFileAtomically(real, "old").ok);
    ASSERT_TRUE(QFile::link(real, path("link.txt")));
    ASSERT_TRUE(writeFileAtomically(path("link.txt"), "new").ok);
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(fileBytes(real), QByteArray("new"));
}

TEST_F(AtomicFileTest, StaleTemporariesOfDeadWritersAreRemovedAndLiveOnesKept) {
    const QString dead = QStringLiteral(".settings.json.2147483646.qzo-tmp-AbC123");
    const QString live = QStringLiteral(".settings.json.%1.qzo-tmp-XyZ789").arg(::getpid());
    const QString unrelated = QStringLiteral(".settings.json.qzo-tmp-notes");
    for (const QString& name : {dead, live, unrelated})
        ASSERT_TRUE(writeFileAtomically(dir.filePath(name), "x").ok);
    EXPECT_EQ(removeStaleTemporaries(dir.path()), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(dead)));
    EXPECT_TRUE(QFile::exists(dir.filePath(live)));
    EXPECT_TRUE(QFile::exists(dir.filePath(unrelated)));
}

// This process's machine mark with its host, boot or pid-namespace part
// (1, 2, 3) changed; 0 leaves it as it is.
static QString MachineLike(int changed) {
    QStringList parts = currentMachine().split(QLatin1Char('.'));
    if (changed > 0)
        parts[changed - 1] = parts[changed - 1] == QStringLiteral("00000000") ? QStringLiteral("11111111")
                                                                              : QStringLiteral("00000000");
    return parts.join(QLatin1Char('.'));
}

// The folder is looked through by hand at every start: only the names of dead
// writers' temporaries (and earlier versions' ones beside the files named) go.
TEST_F(AtomicFileTest, OnlyTemporariesNamesAreTakenForThem) {
    const struct {
        QString name;
        bool removed;
    } cases[] = {
        {QStringLiteral(".a.2147483646.qzo-tmp-AbC123"), true},
        {QStringLiteral(".a.b.0.qzo-tmp-zzzzzz"), true},
        {QStringLiteral(".x.123456789012345678901234.qzo-tmp-AbC123"), true},  // no such process
        {QStringLiteral(".日本.2147483646.qzo-tmp-AbC123"), true},
        {QStringLiteral(".a.%1.qzo-tmp-AbC123").arg(::getpid()), false},                // this writer's own
        {QStringLiteral(".a.2147483646@%1.qzo-tmp-AbC123").arg(MachineLike(0)), true},  // dead, of here
        {QStringLiteral(".a.%1@%2.qzo-tmp-AbC123").arg(::getpid()).arg(MachineLike(0)), false},
        {QStringLiteral(".a.2147483646@%1.qzo-tmp-AbC123").arg(MachineLike(1)), false},  // another host
        {QStringLiteral(".a.2147483646@%1.qzo-tmp-AbC123").arg(MachineLike(2)), true},   // an earlier boot
        {QStringLiteral(".a.2147483646@%1.qzo-tmp-AbC123").arg(MachineLike(3)),
         false},  // another pid namespace: its ids say nothing here
        {QStringLiteral(".a.2147483646@%1.qzo-tmp-AbC123").arg(MachineLike(0).toUpper()), false},
        {QStringLiteral(".a.2147483646@.qzo-tmp-AbC123"), false},
        {QStringLiteral(".2147483646.qzo-tmp-AbC123"), false},   // no name before the number
        {QStringLiteral("a.2147483646.qzo-tmp-AbC123"), false},  // not hidden
        {QStringLiteral(".a.x2147483646.qzo-tmp-AbC123"), false},
        {QStringLiteral(".a.2147483646.qzo-tmp-AbC12"), false},
        {QStringLiteral(".a.2147483646.qzo-tmp-AbC1234"), false},
        {QStringLiteral(".a.2147483646.qzo-tmp-AbC-23"), false},
        {QStringLiteral(".a.2147483646.qzo-tmpXAbC123"), false},
        {QStringLiteral("current-user.json.AbC123"), true},  // an earlier version's
        {QStringLiteral("current-user.json.AbC12"), false},
        {QStringLiteral("current-user.json.corrupt-20261219-120000"), false},
        {QStringLiteral("current-user.json.lock"), false},
        {QStringLiteral("current-user.json"), false},
        {QStringLiteral("local-machine.json.AbC123"), false},  // not named
        {QStringLiteral("xcurrent-user.json.AbC123"), false},
    };
    int removed = 0;
    for (const auto& c : cases) {
        QFile f(dir.filePath(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name.toStdString();
        removed += c.removed;
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".d.2147483646.qzo-tmp-AbC123")));
    EXPECT_EQ(removeStaleTemporaries(dir.path(), {QStringLiteral("current-user.json")}), removed);
    for (const auto& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.removed) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".d.2147483646.qzo-tmp-AbC123"))).isDir());
}

// A writer that gives up on a prepared write takes its own temporary with it and
// leaves another writer's alone.
TEST_F(AtomicFileTest, AWriterRemovesItsOwnTemporariesOnly) {
    const QString target = dir.filePath(QStringLiteral("SCOTT.EMP.ctl"));
    PreparedWrite prepared;
    ASSERT_TRUE(prepareAtomicWrite(target, "LOAD DATA", prepared).ok);
    const QString other =
        QStringLiteral(".SCOTT.EMP.ctl.%1@%2.qzo-tmp-AbC123").arg(::getppid()).arg(currentMachine());
    QFile f(dir.filePath(other));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(removeOwnTemporaries(target), 1);
    EXPECT_FALSE(QFile::exists(QFile::decodeName(prepared.temp)));
    EXPECT_TRUE(QFile::exists(dir.filePath(other)));
    EXPECT_FALSE(QFile::exists(target));
}

// A legal name of up to 255 bytes saves, however its characters are made up:
// the temporary's name is cut in bytes, between two characters.
TEST_F(AtomicFileTest, LongJapaneseNamesSave) {
    for (int chars : {78, 80, 83, 84}) {
        const QString name = QString(chars - 4, QChar(0x65E5)) + QStringLiteral(".sql");  // 3 bytes each
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        const QString path = dir.filePath(name);
        const AtomicWriteResult r = writeFileAtomically(path, "x");
        EXPECT_TRUE(r.ok) << chars << ": " << r.error.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << chars;
    }
    const QString mixed =
        QString(60, QChar(0x3042)) + QStringLiteral("\U0001F600abc.txt");  // 4-byte character
    EXPECT_TRUE(writeFileAtomically(dir.filePath(mixed), "y").ok);
}

// A save killed before its rename leaves a temporary; the next write of any run
// into that folder removes it, whatever the folder is.
TEST_F(AtomicFileTest, TheFirstWriteIntoAFolderSweepsDeadWritersTemporaries) {
    const QString folder = dir.filePath(QStringLiteral("exports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString dead = QStringLiteral(".qz_connections.xml.2147483646.qzo-tmp-AbC123");
    const QString live = QStringLiteral(".qz_connections.xml.%1.qzo-tmp-XyZ789").arg(::getpid());
    for (const QString& name : {dead, live}) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(writeFileAtomically(QDir(folder).filePath(QStringLiteral("qz_connections.xml")), "<x/>").ok);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(dead)));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(live)));
}
