/*
 * Answers questions about a connection window, asking the catalog's services first. For users and
 * roles a dictionary query steps in when the service is absent; DBA mode has no such fallback and
 * is then false.
 */
#include "editors/ddl/ddl_connection.h"

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "db/connection.h"
#include "db/query.h"
#include "platform/wait_cursor.h"

using namespace qzo::app;

namespace qzo::editors {

namespace {

// Returns an empty list when there is no window or connection; a failing query throws instead.
QStringList FirstColumn(TqzDBForm* form, const QString& sql) {
    QStringList list;
    if (!form || !form->dbsMain())
        return list;
    qzo::platform::WaitCursor wait;
    qzo::db::Query q(form->dbsMain());
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        list << q.Fields(0).AsString();
    q.Close();
    return list;
}

}  // namespace

bool DBAModeOf(const TqzDBForm* form) {
    const auto& c = qzo::app::catalog();
    return c.Has<qzo::app::SvcDBAMode>() && c.Get<qzo::app::SvcDBAMode>()(form);
}

QStringList UsersOf(TqzDBForm* form, bool addPublic) {
    const auto& c = qzo::app::catalog();
    if (c.Has<qzo::app::SvcGetUser>())
        return c.Get<qzo::app::SvcGetUser>()(form, addPublic);
    QStringList list = FirstColumn(form, QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"));
    if (addPublic)
        list << QStringLiteral("PUBLIC");
    return list;
}

QStringList RolesOf(TqzDBForm* form) {
    const auto& c = qzo::app::catalog();
    if (c.Has<qzo::app::SvcGetRole>())
        return c.Get<qzo::app::SvcGetRole>()(form);
    // Checked first because DBA_ROLES is normally readable only with DBA rights, and the query
    // would fail without them.
    if (!DBAModeOf(form))
        return {};
    return FirstColumn(form, QStringLiteral("SELECT ROLE FROM DBA_ROLES ORDER BY 1"));
}

}  // namespace qzo::editors
