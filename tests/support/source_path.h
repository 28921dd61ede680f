#pragma once
// The folder of a test's own source file. The build hands the compiler paths
// relative to the build folder, so __FILE__ is resolved against the folder of the
// test executable (which lives there), not the working folder the run started in.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace qzo::test {

inline QString SourceFolderOf(const char* file) {
    const QString path = QString::fromUtf8(file);
    const QFileInfo info(
        QDir::isAbsolutePath(path) ? path : QDir(QCoreApplication::applicationDirPath()).filePath(path));
    return info.absolutePath();
}

}  // namespace qzo::test
