#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return withSlash(dir.isEmpty() ? QDir::currentPath() : dir);
}

QString helpFolder() { return programFolder() + QStringLiteral("help/"); }

QString dataFolder() {
    const QString fromEnv = qEnvironmentVariable("QZO_DATA_DIR");
    if (!fromEnv.isEmpty())
        return ensured(withSlash(QDir::cleanPath(fromEnv)));
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return ensured(programFolder());
    return ensured(withSlash(base) + QStringLiteral("QZO24/"));
}

QString tempFolder() { return ensured(dataFolder() + QStringLiteral("temp/")); }

}  // namespace qzo::platform
