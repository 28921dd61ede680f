#include "admin/user_list_sql.h"

#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::admin {

QString UserListQuery(int dbVer) {
    const QString status = app::release::AtLeast(dbVer, app::release::kOracle8)
                               ? QStringLiteral("ACCOUNT_STATUS ")
                               : QStringLiteral("' ' ACCOUNT_STATUS");
    return QStringLiteral("SELECT USERNAME, DEFAULT_TABLESPACE, TEMPORARY_TABLESPACE, PROFILE, CREATED, ") +
           status + QStringLiteral(" FROM DBA_USERS");
}

QString ProfileListQuery() {
    return QStringLiteral("SELECT PROFILE, "
                          "MAX(DECODE(RESOURCE_NAME, 'SESSIONS_PER_USER',         LIMIT, '')), "
                          "MAX(DECODE(RESOURCE_NAME, 'CPU_PER_SESSION',           LIMIT, '')), "
                          "MAX(DECODE(RESOURCE_NAME, 'CONNECT_TIME',              LIMIT, '')), "
                          "MAX(DECODE(RESOURCE_NAME, 'IDLE_TIME',                 LIMIT, '')), "
                          "MAX(DECODE(RESOURCE_NAME, 'LOGICAL_READS_PER_SESSION', LIMIT, '')), "
                          "MAX(DECODE(RESOURCE_NAME, 'PRIVATE_SGA',               LIMIT, '')), "
                          "MAX(DECODE(RESOURCE_NAME, 'COMPOSITE_LIMIT',           LIMIT, '')), "
                          "MAX(DECODE(RESOURCE_NAME, 'CPU_PER_CALL',              LIMIT, '')), "
                          "MAX(DECODE(RESOURCE_NAME, 'LOGICAL_READS_PER_CALL',    LIMIT, '')) "
                          "FROM DBA_PROFILES GROUP BY PROFILE");
}

QString RoleListQuery() {
    return QStringLiteral("SELECT ROLE, PASSWORD_REQUIRED FROM DBA_ROLES");
}

QString DropListObjectStatement(int code, const QString& name, bool cascade) {
    const QString tail = cascade ? QStringLiteral(" CASCADE") : QString();
    switch (code) {
    case otLoginUser: return QStringLiteral("DROP USER ") + qzo::app::QuoteName(name) + tail;
    case otProfile: return QStringLiteral("DROP PROFILE ") + qzo::app::QuoteName(name) + tail;
    case otRole: return QStringLiteral("DROP ROLE ") + qzo::app::QuoteName(name);
    default: return QString();
    }
}

QString AccountStatement(const QString& user, TAccountAction action) {
    const char* tail = action == TAccountAction::Expire ? " PASSWORD EXPIRE"
                       : action == TAccountAction::Lock ? " ACCOUNT LOCK"
                                                        : " ACCOUNT UNLOCK";
    return QStringLiteral("ALTER USER ") + qzo::app::QuoteName(user) + QLatin1String(tail);
}

QString LoginUserAsListed(const QStringList& names, const QString& logonName) {
    const QString name = qzo::app::UnquoteName(logonName);
    if (names.contains(name))
        return name;
    if (names.contains(name.toUpper()))
        return name.toUpper();
    for (const QString& listed : names)
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            return listed;
    return name;
}

}  // namespace qzo::admin
