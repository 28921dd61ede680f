#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::platform;

namespace {
// Points QZO_DATA_DIR somewhere else for one test and puts the old value back.
class DataDirOverride {
public:
    explicit DataDirOverride(const QByteArray& value) : m_old(qgetenv("QZO_DATA_DIR")) {
        if (value.isNull())
            qunsetenv("QZO_DATA_DIR");
        else
            qputenv("QZO_DATA_DIR", value);
    }
    ~DataDirOverride() { qputenv("QZO_DATA_DIR", m_old); }

private:
    QByteArray m_old;
};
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
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    {
        DataDirOverride env(QByteArray{});
        EXPECT_EQ(dataFolder(), home.path() + QStringLiteral("/QZO24/"));
        EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("/QZO24")).isDir());
    }
    qputenv("XDG_DATA_HOME", oldXdg);
}

TEST(Folders, ProgramAndHelpFoldersLieBesideTheExecutable) {
    const QString exeDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    EXPECT_EQ(programFolder(), exeDir + QStringLiteral("/"));
    EXPECT_EQ(helpFolder(), exeDir + QStringLiteral("/help/"));
}
