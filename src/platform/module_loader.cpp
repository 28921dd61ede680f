#include "platform/module_loader.h"

#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPluginLoader>

namespace qzo::platform {

namespace {

QMutex g_lock;
// Loaded modules by file path: a library stays loaded for the rest of the run
// (objects of its classes may live anywhere), so its root object does too.
QHash<QString, QObject*> g_loaded;
QString g_folderOverride;

QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

}  // namespace

QString moduleFolder(const QString& executableFolder) {
    const QString installed = QDir::cleanPath(executableFolder + QStringLiteral("/../lib/qzo/modules"));
    return QFileInfo(installed).isDir() ? withSlash(installed) : withSlash(executableFolder);
}

QString moduleFolder() {
    {
        QMutexLocker lock(&g_lock);
        if (!g_folderOverride.isEmpty())
            return g_folderOverride;
    }
    return moduleFolder(programFolder());
}

QString moduleFileName(const QString& name) {
    return QStringLiteral("libqzo_%1.so").arg(name);
}

QObject* loadModuleObject(const QString& name, const QString& feature, const char* iid) {
    const QString path = moduleFolder() + moduleFileName(name);
    QMutexLocker lock(&g_lock);
    QObject* root = g_loaded.value(path);
    if (!root) {
        if (!QFileInfo(path).isFile())
            throw Exception(QCoreApplication::translate("qzo::platform",
                                                        "%1のモジュール（%2）が見つかりません。\r\n"
                                                        "プログラムをインストールし直してください。")
                                .arg(feature, path));
        QPluginLoader loader(path);
        root = loader.instance();
        if (!root)
            throw Exception(
                QCoreApplication::translate("qzo::platform", "%1のモジュール（%2）を読み込めません。\r\n%3")
                    .arg(feature, path, loader.errorString()));
        g_loaded.insert(path, root);
    }
    // A module left from another version of the program implements another
    // version of the interface, whose IID differs.
    if (!root->qt_metacast(iid))
        throw Exception(
            QCoreApplication::translate("qzo::platform",
                                        "%1のモジュール（%2）はこのプログラムの版のものではありません。\r\n"
                                        "プログラムをインストールし直してください。")
                .arg(feature, path));
    return root;
}

ModuleFolderOverride::ModuleFolderOverride(const QString& folder) {
    QMutexLocker lock(&g_lock);
    m_previous = g_folderOverride;
    g_folderOverride = withSlash(folder);
}

ModuleFolderOverride::~ModuleFolderOverride() {
    QMutexLocker lock(&g_lock);
    g_folderOverride = m_previous;
}

}  // namespace qzo::platform
