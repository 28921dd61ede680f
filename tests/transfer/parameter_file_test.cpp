// Who may read a tool's parameter file: the free option lines may hold a
// secret (ENCRYPTION_PASSWORD=...), and the file stays in the work folder
// after the run.

#include "platform/oracle_charset.h"
#include "transfer/tool_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qzo::transfer;

TEST(ParameterFile, OnlyItsOwnerMayReadItAlsoWhenAnEarlierRunsFileWasOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("EXPDP.PRM"));
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    const QStringList lines{QStringLiteral("DUMPFILE=\"D:X.DMP\""),
                            QStringLiteral("ENCRYPTION_PASSWORD=s3cret")};
    const auto charset = qzo::platform::oracleCharset(QStringLiteral("AL32UTF8"));
    // A first run, and a run over a file that everyone could read.
    for (const bool earlierOpen : {false, true}) {
        if (earlierOpen) {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadGroup |
                                                        QFileDevice::ReadOther));
        }
        WriteParameterFile(dir.path(), QStringLiteral("EXPDP.PRM"), lines, charset);
        EXPECT_EQ(QFile::permissions(path) & others, QFileDevice::Permissions()) << earlierOpen;
        EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner) << earlierOpen;
    }
}
