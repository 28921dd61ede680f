#include "editors/common/held_grants.h"

#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

QString HeldGrantsQuery(bool dbaMode) {
    return dbaMode ? QStringLiteral(
                         "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER "
                         "AND TABLE_NAME = :NAME")
                   : QStringLiteral(
                         "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = "
                         ":OWNER AND TABLE_NAME = :NAME");
}

QStringList HeldGrantsSource(const QString& schema, const QString& name, const QList<THeldGrant>& grants) {
    QStringList out;
    for (const THeldGrant& g : grants) {
        const QString grantee = GranteeName(g.grantee);
        out << QStringLiteral("GRANT ") + g.privilege.trimmed() + QStringLiteral(" ON ") + QuoteName(schema) +
                   QLatin1Char('.') + QuoteName(name) + QStringLiteral(" TO ") + grantee +
                   (g.grantable ? QStringLiteral(" WITH GRANT OPTION") : QString());
        out << QStringLiteral("/");
    }
    return out;
}

}  // namespace qzo::editors
