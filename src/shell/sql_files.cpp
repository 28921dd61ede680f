#include "shell/sql_files.h"

#include "sql/sql_window.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QPointer>

namespace qzo::shell {

void OpenSqlFiles(const QStringList& files) {
    for (const QString& file : files) {
        QPointer<qzo::sql::TfrmSQL> window = qzo::sql::TfrmSQL::Open(nullptr);
        if (!window || window->LoadFiles({file}))
            continue;
        // Told by the load; the empty window it would leave is no use.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            frame->close();
        else
            window->close();
    }
}

QStringList AbsoluteFiles(const QStringList& files, const QString& workingFolder) {
    QStringList absolute;
    const QDir folder(workingFolder);
    for (const QString& file : files)
        absolute << QDir::cleanPath(folder.absoluteFilePath(file));
    return absolute;
}

}  // namespace qzo::shell
