#include "shell/sql_files.h"

#include "app/base_form.h"
#include "sql/sql_window.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QPointer>

namespace qzo::shell {

qzo::sql::TfrmSQL* OpenSqlWithoutConnection() {
    // Made for no window at all: the SQL window's own opener, given no
    // connection, takes the current one, and a file handed over while a copy
    // runs, or a text recovered while another database is logged on, is then
    // run on whatever connection the user happens to have in front (a
    // production one, say), which nobody chose for it.
    return qzo::app::CreateForm<qzo::sql::TfrmSQL>(nullptr);
}

void OpenSqlFiles(const QStringList& files) {
    for (const QString& file : files) {
        QPointer<qzo::sql::TfrmSQL> window = OpenSqlWithoutConnection();
        if (!window || window->LoadFiles({file}))
            continue;
        // Told by the load; the empty window it would leave is no use.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            frame->close();
        else
            window->close();
    }
}

void TakeHandedOverFiles(QWidget* mainWindow, const QStringList& files) {
    const QPointer<QWidget> main(mainWindow);
    OpenSqlFiles(files);
    if (!main)
        return;
    if (main->isMinimized())
        // back as it was before: maximised stays maximised
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    main->show();
    main->raise();
    main->activateWindow();
}

QStringList AbsoluteFiles(const QStringList& files, const QString& workingFolder) {
    QStringList absolute;
    const QDir folder(workingFolder);
    for (const QString& file : files)
        absolute << QDir::cleanPath(folder.absoluteFilePath(file));
    return absolute;
}

}  // namespace qzo::shell
