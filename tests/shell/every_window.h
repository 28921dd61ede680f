#pragma once
// Every window the catalog can open, for the tests that open them all: the
// window kinds that open for an object type, each with a request for a new
// object, and the commands that open a window.

#include "app/catalog.h"
#include "app/db_form.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <iterator>
#include <optional>

namespace qzo::test {

// The built window kinds that open for an object type, in registration order;
// given a server release and privilege, only those available for them.
inline QList<const qzo::app::TWindowKind*> ObjectWindowKinds(std::optional<int> dbVer = std::nullopt,
                                                             bool dba = false) {
    QList<const qzo::app::TWindowKind*> kinds;
    for (const qzo::app::TWindowKind* kind : qzo::app::catalog().WindowKinds())
        if (kind->Built() && !kind->objectTypes.isEmpty() && (!dbVer || kind->AvailableFor(*dbVer, dba)))
            kinds << kind;
    return kinds;
}

// What opens the kind's window for a new object of its first object type in
// SCOTT's schema (on SCOTT.EMP for a window that works on a table).
inline qzo::app::TOpenRequest NewObjectRequest(const qzo::app::TWindowKind& kind) {
    qzo::app::TOpenRequest request;
    request.objectType = kind.objectTypes.first();
    request.schema = QStringLiteral("SCOTT");
    request.newObject = true;
    request.tableName = QStringLiteral("EMP");
    return request;
}

// The commands enabled for the connection window that open a window: not those
// that end the session, the program or every window, or that only change the
// look of the main window.
inline QList<const qzo::app::TCommand*> WindowCommands(app::TqzDBForm* cw) {
    static const char* const notWindows[] = {
        "actExit",        "actFileExit",    "actDBLogoff",          "actDBLogon",    "actDBReconnect",
        "actCloseAll",    "actWindowClose", "actDBCommit",          "actDBRollback", "actWindowCascade",
        "actWindowTileH", "actWindowTileV", "actWindowMinimizeAll", "actReload",
    };
    QList<const qzo::app::TCommand*> commands;
    for (const qzo::app::TCommand* command : qzo::app::catalog().Commands())
        if (command->EnabledFor(cw) &&
            std::none_of(std::begin(notWindows), std::end(notWindows),
                         [&](const char* n) { return command->name == QLatin1String(n); }))
            commands << command;
    return commands;
}

}  // namespace qzo::test
