#pragma once
// What the tests that open every window of the catalog share: the session a
// connection window reads as it logs on, and the walk over the window kinds
// and the commands that open a window.

#include "app/catalog.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "every_window.h"
#include "support/scripted_server.h"

#include "app/qz_registry.h"

#include <QApplication>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>
#include <functional>
#include <iterator>

namespace catalog_walk {

// A 19c instance without containers, logged on as SYSTEM (a DBA) or SCOTT.
inline void answerSession(qzo::test::ScriptedServer& server, bool dba) {
    using namespace qzo::connection;
    using qzo::db::FieldType;
    server.on(kSqlInstanceName).returns({{"INSTANCE_NAME", FieldType::Varchar2}}, {{"orcl1"}});
    server.on(kSqlVersion).returns({{"V", FieldType::Varchar2}}, {{"19.0.0.0.0"}});
    server.on(kSqlDBARole).returns({{"C", FieldType::Number}}, {{dba ? 1 : 0}});
    server.on(kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"37"}});
    server.on(kSqlUserName)
        .returns({{"USERNAME", FieldType::Varchar2}},
                 {{dba ? QStringLiteral("SYSTEM") : QStringLiteral("SCOTT")}});
    server.on(kSqlDBType)
        .returns({{"CDB", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}}, {{"NO", nullptr}});
}

// Calls visit with a name and an opener for every built window kind the
// connection window may open (a new object of its first type, on SCOTT.EMP
// where it asks for a table) and every command it may run that opens a
// window; returns how many kinds and how many commands it visited.
inline std::pair<int, int>
forEachWindow(qzo::connection::TfrmObject* cw, bool dba,
              const std::function<void(const QString&, const std::function<void()>&)>& visit) {
    int kinds = 0;
    for (const qzo::app::TWindowKind* kind : qzo::test::ObjectWindowKinds(cw->DBVerEx, dba)) {
        const qzo::app::TOpenRequest request = qzo::test::NewObjectRequest(*kind);
        visit(kind->name, [cw, request] { qzo::app::catalog().OpenObject(cw, request); });
        ++kinds;
    }
    int commands = 0;
    for (const qzo::app::TCommand* command : qzo::test::WindowCommands(cw)) {
        ++commands;
        const QString name = command->name;
        visit(name, [cw, name] { qzo::app::catalog().RunCommand(name, cw); });
    }
    return {kinds, commands};
}

// Shows main at `size` and logs SYSTEM on in a connection window (the server
// answering the session as answerSession(server, true) does).
inline qzo::connection::TfrmObject* openConnection(QWidget* main, const QSize& size) {
    main->setGeometry(QRect(QPoint(0, 0), size));
    main->show();
    QCoreApplication::processEvents();
    qzo::connection::TfrmObject* cw = qzo::connection::TfrmObject::Create(
        main, QStringLiteral("ORCL"), QStringLiteral("SYSTEM"), QStringLiteral("manager"), 0,
        QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
    QCoreApplication::processEvents();
    return cw;
}

// The windows shown beside main (tool windows, dialogs), menus left out.
inline QList<QWidget*> openTopLevels(const QWidget* main) {
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != main && !qobject_cast<QMenu*>(w))
            list << w;
    return list;
}

// Closes every window of area but the connection window cw, and every window
// shown beside main; a window that refuses is deleted.
inline void closeAllBut(QWidget* main, QMdiArea* area, const QWidget* cw) {
    const QWidget* cwChild = cw ? cw->parentWidget() : nullptr;
    for (QMdiSubWindow* child : area->subWindowList())
        if (child != cwChild && !child->close())
            delete child;
    for (QWidget* w : openTopLevels(main))
        w->close();
    QCoreApplication::processEvents();
}

// The stored window layouts below GUI, key by key, as "name=value" texts.
inline QMap<QString, QString> storedLayouts() {
    qzo::app::TqzRegistry& reg = qzo::app::qzRegistry();
    const QString gui = qzo::app::kQzRegKey + QStringLiteral("\\GUI");
    QMap<QString, QString> layouts;
    QStringList keys;
    if (reg.OpenKey(gui, false)) {
        keys = reg.GetKeyNames();
        reg.CloseKey();
    }
    for (const QString& key : keys) {
        if (!reg.OpenKey(gui + QLatin1Char('\\') + key, false))
            continue;
        QStringList values;
        for (const QString& v : reg.GetValueNames())
            values << v + QLatin1Char('=') + QString::number(reg.GetInteger(v, 0));
        layouts.insert(key, values.join(QLatin1Char(' ')));
        reg.CloseKey();
    }
    return layouts;
}

}  // namespace catalog_walk
