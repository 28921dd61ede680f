#include "platform/atomic_file.h"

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
