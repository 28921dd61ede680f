#include "platform/folders.h"

#include "platform/process_mark.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qzo::platform {

namespace {
QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// A folder that cannot be created is left to fail where it is first written to,
// with that write's own error.
QString ensured(const QString& path) {
    QDir().mkpath(path);
    return path;
}
}  // namespace

QString programFolder() {
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    // Before the application object (the command line's texts are read then):
    // the executable's own folder, as the system knows it.
    if (dir.isEmpty())
        dir = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return withSlash(dir.isEmpty() ? QDir::currentPath() : dir);
}

QString programFilesFolder(const QString& executableFolder) {
    const QString installed = QDir::cleanPath(executableFolder + QStringLiteral("/../share/qzo"));
    return QFileInfo(installed).isDir() ? withSlash(installed) : withSlash(executableFolder);
}

QString programFilesFolder() {
    return programFilesFolder(programFolder());
}

QString helpFolder() {
    return programFilesFolder() + QStringLiteral("help/");
}

QString dataFolder() {
    const QString fromEnv = qEnvironmentVariable("QZO_DATA_DIR");
    if (!fromEnv.isEmpty())
        return ensured(withSlash(QDir::cleanPath(fromEnv)));
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return ensured(programFolder());
    return ensured(withSlash(base) + QStringLiteral("QZO24/"));
}

QString tempFolder() {
    return ensured(dataFolder() + QStringLiteral("temp/"));
}

QString privateTempFolder() {
    const QString folder = dataFolder() + QStringLiteral("private/");
    // Without the trailing "/", which would make lstat() follow a link.
    const QByteArray name = QFile::encodeName(folder.chopped(1));
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // Whatever stands there must be our own folder, not a link someone else put there.
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return QString();
    if ((st.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return QString();
    return folder;
}

QString privateWorkFolderTemplate() {
    const QString folder = privateTempFolder();
    // Named by its process's mark, so that a copy in another container or on
    // another machine sharing the home folder leaves it alone. The start stamp
    // tells a killed run's folder from one of a later process that got its id:
    // without it, the secrets left there stayed for as long as that one ran.
    if (folder.isEmpty())
        return QString();
    const ProcessMark self = currentProcess();
    const QString started = self.started ? QLatin1Char('.') + QString::number(self.started) : QString();
    return folder + QString::number(self.pid) + started + QLatin1Char('@') + currentMachine() +
           QStringLiteral("-XXXXXX");
}

void cleanPrivateTempFolder() {
    if (!QFileInfo::exists(dataFolder() + QStringLiteral("private")))
        return;  // nothing to clean, and no folder made for nothing
    const QString folder = privateTempFolder();
    if (folder.isEmpty())
        return;
    // "<pid>.<started>@<machine>-XXXXXX"; earlier versions wrote
    // "<pid>@<machine>-XXXXXX" and "<pid>-XXXXXX".
    static const QRegularExpression work(
        QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:@([0-9a-f]{8}\\.[0-9a-f]{8}\\.[0-9a-f]{8}))?-"));
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const auto m = work.match(name);
        if (!m.hasMatch())
            continue;
        // An id too long for a number is nobody's (0).
        if (processAlive({m.captured(1).toLongLong(), m.captured(2).toULongLong(), m.captured(3)}))
            continue;
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

}  // namespace qzo::platform
