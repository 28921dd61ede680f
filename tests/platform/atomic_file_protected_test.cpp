#include "platform/atomic_file.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qzo::platform;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

}  // namespace

// A file nobody may write (its read-only mark) is refused, also to the
// administrator and also through a link: the rename beside it would replace it
// whatever its mode says. The refusal names the file, and the folder keeps no
// temporary.
TEST(AtomicFileProtected, AFileNobodyMayWriteIsRefusedAndKept) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("keep.sql"));
    ASSERT_TRUE(writeFileAtomically(file, "kept").ok);
    ASSERT_TRUE(QFile::link(file, dir.filePath(QStringLiteral("link.sql"))));
    setMode(file, 0444);

    for (const QString& target : {file, dir.filePath(QStringLiteral("link.sql"))}) {
        const AtomicWriteResult result = writeFileAtomically(target, "replaced");
        EXPECT_FALSE(result.ok) << target.toStdString();
        EXPECT_TRUE(result.error.contains(target)) << result.error.toStdString();
        EXPECT_FALSE(result.reason.isEmpty());
        PreparedWrite prepared;
        EXPECT_FALSE(prepareAtomicWrite(target, "replaced", prepared).ok) << target.toStdString();

        const TextWriteResult text = writeTextFile(target, QStringLiteral("置換"), TextEncoding::Utf8);
        EXPECT_FALSE(text.ok);
        EXPECT_FALSE(text.refused);
        EXPECT_TRUE(text.error.contains(target)) << text.error.toStdString();
    }
    EXPECT_EQ(fileBytes(file), QByteArray("kept"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({QStringLiteral("keep.sql"), QStringLiteral("link.sql")}))
        << "a temporary stayed";

    // Once writable again (by its owner alone, too) it is replaced as before.
    setMode(file, 0600);
    EXPECT_TRUE(writeFileAtomically(file, "replaced").ok);
    EXPECT_EQ(fileBytes(file), QByteArray("replaced"));
}
