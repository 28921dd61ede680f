#include "tools/browser/field_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::tools {

namespace {
constexpr qint64 kWideClient = 900000000;
}  // namespace

QString FieldTableListSQL(const TFieldKinds& kinds) {
    QString first;
    if (kinds.table)
        first += QStringLiteral(",'TABLE'");
    if (kinds.view)
        first += QStringLiteral(",'VIEW'");
    QStringList lines;
    if (!first.isEmpty())
        lines << QStringLiteral("SELECT A.OBJECT_NAME, A.OBJECT_TYPE, B.COMMENTS FROM ALL_OBJECTS A, "
                                "ALL_TAB_COMMENTS B WHERE A.OBJECT_TYPE IN (") +
                     first.mid(1) +
                     QStringLiteral(") AND A.OWNER = :OWNER AND A.OWNER = B.OWNER AND A.OBJECT_NAME = "
                                    "B.TABLE_NAME");
    QString second;
    if (kinds.mview)
        second += QStringLiteral(", 'MATERIALIZED VIEW'");
    if (kinds.synonym)
        second += QStringLiteral(", 'SYNONYM'");
    if (!second.isEmpty()) {
        if (!lines.isEmpty())
            lines << QStringLiteral(" UNION ");
        lines << QStringLiteral(
                     "SELECT A.OBJECT_NAME, A.OBJECT_TYPE, '' FROM ALL_OBJECTS A WHERE A.OBJECT_TYPE "
                     "IN (") +
                     second.mid(1) + QStringLiteral(") AND A.OWNER = :OWNER");
    }
    return lines.join(QLatin1Char('\n'));
}

bool FieldUsesLiterals(qint64 clientVersion, int dbVer) {
    return clientVersion >= kWideClient && dbVer >= app::release::kOracle12_1;
}

QString FieldSynonymSQL() {
    return QStringLiteral(
        "SELECT TABLE_OWNER, TABLE_NAME FROM ALL_SYNONYMS WHERE OWNER = :OWNER AND SYNONYM_NAME = :NAME");
}

QString FieldSynonymLiteralSQL(const QString& owner, const QString& name) {
    return QStringLiteral("SELECT TABLE_OWNER, TABLE_NAME FROM ALL_SYNONYMS WHERE OWNER = ") +
           QuoteStr(owner) + QStringLiteral(" AND SYNONYM_NAME = ") + QuoteStr(name);
}

QString FieldColumnSQL(int dbVer) {
    const bool v9 = dbVer >= app::release::kOracle9;
    const bool v11 = dbVer >= app::release::kOracle11;
    return QStringLiteral(
               "SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_LENGTH, A.DATA_PRECISION, A.DATA_SCALE, ") +
           (v9 ? QStringLiteral("A.CHAR_LENGTH, ") : QStringLiteral("A.DATA_LENGTH, ")) +
           (v9 ? QStringLiteral("A.CHAR_USED, ") : QStringLiteral("'B' CHAR_USED, ")) +
           (v11 ? QStringLiteral("A.VIRTUAL_COLUMN, ") : QStringLiteral("'NO' VIRTUAL_COLUMN, ")) +
           QStringLiteral("B.COMMENTS FROM ") +
           (v11 ? QStringLiteral("ALL_TAB_COLS A, ") : QStringLiteral("ALL_TAB_COLUMNS A, ")) +
           QStringLiteral("ALL_COL_COMMENTS B WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :NAME ") +
           (v11 ? QStringLiteral("AND A.HIDDEN_COLUMN = 'NO' ") : QString()) +
           QStringLiteral("AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME AND A.COLUMN_NAME = "
                          "B.COLUMN_NAME ORDER BY A.COLUMN_ID");
}

QString FieldKeySQL() {
    return QStringLiteral("SELECT B.COLUMN_NAME FROM ALL_CONSTRAINTS A, ALL_IND_COLUMNS B WHERE A.OWNER = "
                          ":OWNER AND A.TABLE_NAME = :NAME AND A.CONSTRAINT_TYPE = 'P' AND A.OWNER = "
                          "B.INDEX_OWNER AND A.CONSTRAINT_NAME = B.INDEX_NAME");
}

// The ALL_ views, so that the keys of other owners' tables are marked too; the
// USER_ views would only see the login user's constraints.
QString FieldKeyLiteralSQL(const QString& owner, const QString& name) {
    return QStringLiteral(
               "SELECT col.column_name FROM ALL_CONS_COLUMNS col INNER JOIN ALL_CONSTRAINTS con ON "
               "col.owner = con.owner AND col.constraint_name = con.constraint_name WHERE con.OWNER "
               "= ") +
           QuoteStr(owner) + QStringLiteral(" AND con.TABLE_NAME = ") + QuoteStr(name) +
           QStringLiteral(" AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position ");
}

QString FieldOwnerPrefix(const QString& owner, const QString& userName) {
    return owner == userName ? QString() : QuoteName(owner) + QLatin1Char('.');
}

QString FieldColumnItem(const TFieldColumn& column, const QStringList& tables, const QStringList& aliases) {
    if (column.table.isEmpty())
        return QuoteName(column.column);
    const qsizetype at = tables.indexOf(column.table);
    if (at < 0 || at >= aliases.size())
        return QuoteName(column.table + QLatin1Char('.') + column.column);
    const QString& alias = aliases.at(at);
    return (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QuoteName(column.column);
}

QString FieldSelectText(const QString& prefix, const QStringList& tables, const QStringList& aliases,
                        const QList<TFieldColumn>& columns) {
    QStringList from;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        QString item = prefix + QuoteName(tables.at(i));
        if (tables.size() > 1)
            item += QLatin1Char(' ') + aliases.value(i);
        from << item;
    }
    QStringList items;
    for (const TFieldColumn& c : columns)
        items << FieldColumnItem(c, tables, aliases);
    const QString list = items.isEmpty() ? QStringLiteral("*") : items.join(QLatin1Char(','));
    return QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + from.join(QLatin1Char(','));
}

QString FieldInsertText(const QString& prefix, const QString& table, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns)
        quoted << QuoteName(c);
    const QString part = quoted.isEmpty()
                             ? QString()
                             : QStringLiteral(" (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
    return QStringLiteral("INSERT INTO ") + prefix + QuoteName(table) + part + QStringLiteral(" VALUES()");
}

QString FieldUpdateText(const QString& prefix, const QString& table, const QStringList& columns) {
    QStringList set;
    for (const QString& c : columns)
        set << QuoteName(c) + QStringLiteral("= ");
    return QStringLiteral("UPDATE ") + prefix + QuoteName(table) + QStringLiteral(" SET\r\n") +
           set.join(QStringLiteral(",\r\n"));
}

}  // namespace qzo::tools
