#include "editors/synonym/synonym_source.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/misc/dblink_source.h"

using namespace qzo::app;

namespace qzo::editors {

QStringList SynonymTypeItems(int dbVer) {
    QStringList items = {
        QStringLiteral("TABLE"),     QStringLiteral("VIEW"),     QStringLiteral("MATERIALIZED VIEW"),
        QStringLiteral("PROCEDURE"), QStringLiteral("FUNCTION"), QStringLiteral("PACKAGE")};
    if (dbVer >= app::release::kOracle8)
        items << QStringLiteral("TYPE");
    items << QStringLiteral("SEQUENCE") << QStringLiteral("SYNONYM");
    return items;
}

QString SynonymLoadQuery(bool dbaMode, int dbVer, const QString& schema, const QString& name) {
    const QString head = QStringLiteral("SELECT TABLE_OWNER, TABLE_NAME, DB_LINK FROM ") +
                         (dbaMode ? QStringLiteral("DBA_SYNONYMS") : QStringLiteral("ALL_SYNONYMS"));
    if (dbVer >= app::release::kOracle12_1)
        return head + QStringLiteral(" WHERE OWNER = ") + QuoteStr(schema) +
               QStringLiteral(" AND SYNONYM_NAME = ") + QuoteStr(name);
    return head + QStringLiteral(" WHERE OWNER = :AOWNER AND SYNONYM_NAME = :ANAME");
}

QString SynonymTargetTypeQuery() {
    return QStringLiteral(
        "SELECT OBJECT_TYPE FROM ALL_OBJECTS A, ALL_TAB_COMMENTS B WHERE OBJECT_TYPE = 'TABLE' AND A.OWNER = "
        ":AOWNER AND A.OBJECT_NAME = :ANAME AND A.OWNER = B.OWNER AND A.OBJECT_NAME = B.TABLE_NAME UNION "
        "SELECT "
        "OBJECT_TYPE FROM ALL_OBJECTS WHERE OBJECT_TYPE <> 'TABLE' AND OWNER = :AOWNER AND OBJECT_NAME = "
        ":ANAME");
}

QStringList SynonymCreateSource(const TSynonymCreate& s) {
    QString text = s.replace ? QStringLiteral("CREATE OR REPLACE ") : QStringLiteral("CREATE ");
    text += s.isPublic ? QStringLiteral("PUBLIC SYNONYM ") + QuoteName(s.name)
                       : QStringLiteral("SYNONYM ") + s.prefix + QuoteName(s.name);
    text += QStringLiteral("\n FOR ") + s.targetPrefix + QuoteName(s.target);
    // A link's name is dotted ("REMOTE.EXAMPLE.COM"): quoted whole it would
    // name no link.
    if (!s.dbLink.isEmpty())
        text += QLatin1Char('@') + DBLinkName(s.dbLink);
    return {text, QStringLiteral("/")};
}

QString SynonymDropStatement(const QString& schema, const QString& name) {
    if (schema == QLatin1String("PUBLIC"))
        return QStringLiteral("DROP PUBLIC SYNONYM ") + QuoteName(name);
    return QStringLiteral("DROP SYNONYM ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
}

}  // namespace qzo::editors
