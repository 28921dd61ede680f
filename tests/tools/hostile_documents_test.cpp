// The folders of user commands, report definitions and templates are listed and
// read whole (the menus at start, the template browser): whatever stands there
// under a matching name, only a regular file of a bounded size is read, and the
// others are named as unreadable without costing the start anything.
#include "app/user_documents.h"
#include "platform/error.h"
#include "platform/regular_file.h"
#include "tools/templates/template_library.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qzo::app;

namespace {

const QByteArray kCommand = "<?xml version=\"1.0\"?><QZDOC QZDOC-VERSION=\"2\"><USERCMD SEQ=\"1\" "
                            "SQL=\"SELECT 1 FROM DUAL\"/></QZDOC>";

bool WriteFile(const QString& path, const QByteArray& bytes, qint64 size = -1) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && (size < 0 || f.resize(size));
}

TEST(HostileDocuments, TheMenusReadOnlyRegularFilesOfABoundedSize) {
    QTemporaryDir data;
    for (const char* sub : {"USERCMD", "xlsdef"}) {
        const QString folder = data.filePath(QString::fromLatin1(sub));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString ext = QString::fromLatin1(sub) == QLatin1String("USERCMD") ? QStringLiteral(".cmd")
                                                                                 : QStringLiteral(".def");
        ASSERT_TRUE(WriteFile(folder + QStringLiteral("/good") + ext, kCommand));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/zero") + ext));
        ASSERT_TRUE(
            QFile::link(folder + QStringLiteral("/good") + ext, folder + QStringLiteral("/link") + ext));
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo") + ext).constData(), 0600), 0);
        // sparse: as large as a start could not afford to read
        ASSERT_TRUE(WriteFile(folder + QStringLiteral("/huge") + ext, kCommand, qint64(3) << 30));
    }
    QElapsedTimer clock;
    clock.start();
    QStringList unreadableCommands, unreadableReports;
    const QList<TUserCommandEntry> commands = ReadUserCommands(data.path(), &unreadableCommands);
    const QList<TReportEntry> reports = ReadReportDefinitions(data.path(), &unreadableReports);
    EXPECT_LT(clock.elapsed(), 2000);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].Name, QStringLiteral("good"));
    EXPECT_EQ(commands[0].Seq, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].Name, QStringLiteral("good"));
    for (QStringList* unreadable : {&unreadableCommands, &unreadableReports}) {
        QStringList names;
        for (const QString& path : *unreadable)
            names << QFileInfo(path).completeBaseName();
        names.sort();
        EXPECT_EQ(names,
                  (QStringList{QStringLiteral("huge"), QStringLiteral("link"), QStringLiteral("zero")}));
    }
}

TEST(HostileDocuments, ATemplateThatIsNoRegularFileOrTooLargeIsRefusedWithItsReason) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.tpl"));
    ASSERT_TRUE(WriteFile(good, "%%%Category\n"));
    const QString link = dir.filePath(QStringLiteral("zero.tpl"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    const QString huge = dir.filePath(QStringLiteral("huge.tpl"));
    ASSERT_TRUE(WriteFile(huge, "%%%Category\n", qint64(3) << 30));
    EXPECT_EQ(qzo::tools::TTemplateLibrary::ReadFile(good), QStringList{QStringLiteral("%%%Category")});
    const auto reason = [](const QString& path) -> QString {
        try {
            qzo::tools::TTemplateLibrary::ReadFile(path);
        } catch (const qzo::Error& e) {
            return e.message();
        }
        return QStringLiteral("read");
    };
    EXPECT_EQ(reason(link), QStringLiteral("ファイルを開けません。\r\n") + link + QStringLiteral("\r\n") +
                                qzo::platform::notRegularFileText());
    EXPECT_EQ(reason(huge), QStringLiteral("ファイルを開けません。\r\n") + huge + QStringLiteral("\r\n") +
                                qzo::platform::fileTooLargeText(qzo::platform::kMaxDocumentBytes));
}

}  // namespace
