#include "platform/folders.h"
#include "platform/process_mark.h"

#include "support/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace qzo::platform;

namespace {
// Points QZO_DATA_DIR somewhere else for one test and puts the old value back.
class DataDirOverride : public qzo::test::EnvironmentVariable {
public:
    explicit DataDirOverride(const QByteArray& value) : EnvironmentVariable("QZO_DATA_DIR", value) {}
};

int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
}  // namespace

TEST(Folders, DataFolderIsTheOverrideAndIsCreatedWithItsTempFolder) {
    QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/not/yet/there");
    DataDirOverride env(data.toLocal8Bit());

    EXPECT_EQ(dataFolder(), data + QStringLiteral("/"));
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_EQ(tempFolder(), data + QStringLiteral("/temp/"));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/temp")).isDir());
}

TEST(Folders, WithoutOverrideTheDataFolderIsQZO24InTheUsersDataLocation) {
    QTemporaryDir home;
    qzo::test::EnvironmentVariable xdg("XDG_DATA_HOME", home.path().toLocal8Bit());
    {
        DataDirOverride env(QByteArray{});
        EXPECT_EQ(dataFolder(), home.path() + QStringLiteral("/QZO24/"));
        EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("/QZO24")).isDir());
    }
}

TEST(Folders, ProgramAndHelpFoldersLieBesideTheExecutable) {
    const QString exeDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    EXPECT_EQ(programFolder(), exeDir + QStringLiteral("/"));
    EXPECT_EQ(helpFolder(), exeDir + QStringLiteral("/help/"));
    EXPECT_EQ(programFilesFolder(), exeDir + QStringLiteral("/"));
}

TEST(Folders, AnInstalledProgramReadsItsFilesFromShareBesideItsBinFolder) {
    QTemporaryDir prefix;
    const QString bin = prefix.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(programFilesFolder(bin), bin + QStringLiteral("/")) << "nothing installed yet";
    // A file named like the folder is no folder of files.
    QFile notAFolder(prefix.path() + QStringLiteral("/share/qzo"));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/share")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    EXPECT_EQ(programFilesFolder(bin), bin + QStringLiteral("/"));
    ASSERT_TRUE(notAFolder.remove());
    ASSERT_TRUE(QDir().mkpath(prefix.path() + QStringLiteral("/share/qzo")));
    EXPECT_EQ(programFilesFolder(bin), prefix.path() + QStringLiteral("/share/qzo/"));
    EXPECT_EQ(programFilesFolder(bin + QStringLiteral("/")), prefix.path() + QStringLiteral("/share/qzo/"));
}

TEST(Folders, PrivateTempFolderIsTheOwnersAloneAndRefusesALink) {
    QTemporaryDir dir;
    DataDirOverride env(dir.path().toLocal8Bit());
    const QString folder = privateTempFolder();
    ASSERT_EQ(folder, dir.path() + QStringLiteral("/private/"));
    EXPECT_EQ(modeOf(folder), 0700);

    // Loosened by someone: made private again.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_EQ(privateTempFolder(), folder);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(privateWorkFolderTemplate(), folder + QString::number(::getpid()) + QLatin1Char('.') +
                                               QString::number(currentProcess().started) + QLatin1Char('@') +
                                               currentMachine() + QStringLiteral("-XXXXXX"));

    // A link put in its place is not followed.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir.path() + QStringLiteral("/private")));
    EXPECT_EQ(privateTempFolder(), QString());
    EXPECT_EQ(privateWorkFolderTemplate(), QString());
}

TEST(Folders, CleaningThePrivateTempFolderRemovesOnlyWhatDeadProcessesLeft) {
    QTemporaryDir dir;
    DataDirOverride env(dir.path().toLocal8Bit());
    const QString folder = privateTempFolder();
    const QString dead = folder + QStringLiteral("2147483646-aaaaaa");
    const QString mine = folder + QString::number(::getpid()) + QStringLiteral("-bbbbbb");
    const QString other = folder + QStringLiteral("notes");
    // Marked folders: one of a dead process here, one of a process whose id
    // means nothing here (another host sharing the home folder).
    const QStringList here = currentMachine().split(QLatin1Char('.'));
    const QString deadMarked =
        folder + QStringLiteral("2147483646@") + currentMachine() + QStringLiteral("-cccccc");
    const QString elsewhere =
        folder + QStringLiteral("2147483646@") +
        (here[0] == QStringLiteral("00000000") ? QStringLiteral("11111111") : QStringLiteral("00000000")) +
        QLatin1Char('.') + here[1] + QLatin1Char('.') + here[2] + QStringLiteral("-dddddd");
    // Stamped with its start: this run's own, and a killed earlier run's whose id
    // this run (or any later process) was given.
    const QString self = QString::number(::getpid());
    const quint64 started = currentProcess().started;
    ASSERT_NE(started, 0u);
    const QString mineNow =
        folder + self + u'.' + QString::number(started) + u'@' + currentMachine() + QStringLiteral("-eeeeee");
    const QString idReused = folder + self + u'.' + QString::number(started - 1) + u'@' + currentMachine() +
                             QStringLiteral("-ffffff");
    for (const QString& f : {dead, mine, other, deadMarked, elsewhere, mineNow, idReused})
        ASSERT_TRUE(QDir().mkpath(f + QStringLiteral("/sub")));
    cleanPrivateTempFolder();
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(deadMarked));
    EXPECT_FALSE(QFileInfo::exists(idReused)) << "a killed run's secrets stayed while its id lived on";
    EXPECT_TRUE(QFileInfo::exists(mineNow));
    EXPECT_TRUE(QFileInfo::exists(mine));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
}
