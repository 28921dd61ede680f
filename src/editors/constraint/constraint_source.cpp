#include "editors/constraint/constraint_source.h"

#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

namespace {

QString Ver(int dbVer, int version, const char* s1, const char* s2) {
    return QString::fromLatin1(dbVer >= version ? s1 : s2);
}

QString QuotedList(const QStringList& names) {
    QStringList quoted;
    for (const QString& n : names)
        quoted << QuoteName(n);
    return quoted.join(QStringLiteral(", "));
}

}  // namespace

QStringList ConstraintTypeTexts() {
    return {QStringLiteral("PRIMARY KEY"), QStringLiteral("UNIQUE KEY"), QStringLiteral("FOREIGN KEY"),
            QStringLiteral("CHECK")};
}

QString ConstraintRowQuery(bool literal, const QString& schema, const QString& name) {
    const QString head =
        QStringLiteral("SELECT TABLE_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, R_CONSTRAINT_NAME, "
                       "DELETE_RULE, STATUS FROM ALL_CONSTRAINTS WHERE OWNER = ");
    if (literal)
        return head + QuoteStr(schema) + QStringLiteral(" AND CONSTRAINT_NAME = ") + QuoteStr(name);
    return head + QStringLiteral(":OWNER AND CONSTRAINT_NAME = :CONST");
}

QString ConstraintIndexQuery(int dbVer, bool dbaMode) {
    QString sql = QStringLiteral("SELECT PCT_FREE, INI_TRANS, MAX_TRANS, TABLESPACE_NAME, INITIAL_EXTENT, "
                                 "NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, ");
    sql += Ver(dbVer, app::release::kOracle7_2, "FREELISTS, FREELIST_GROUPS, ",
               "' ' FREELISTS, ' ' FREELIST_GROUPS, ");
    sql += Ver(dbVer, app::release::kOracle8, "BUFFER_POOL, LOGGING, ", "' ' BUFFER_POOL, ' ' LOGGING, ");
    sql += Ver(dbVer, app::release::kOracle8_1, "DURATION ", "' ' DURATION ");
    sql += dbaMode ? QStringLiteral("FROM DBA_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME")
                   : QStringLiteral("FROM ALL_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME");
    return sql;
}

QString ConstraintTableColumnsQuery() {
    return QStringLiteral(
        "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND "
        "COLUMN_NAME IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = "
        ":NAME) ORDER BY COLUMN_ID");
}

QString ConstraintColumnsQuery() {
    return QStringLiteral("SELECT OWNER, TABLE_NAME, COLUMN_NAME FROM ALL_CONS_COLUMNS WHERE OWNER = :OWNER "
                          "AND CONSTRAINT_NAME = :NAME ORDER BY POSITION");
}

QString ConstraintForeignColumnsQuery() {
    return QStringLiteral("SELECT COLUMN_NAME FROM ALL_CONS_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = "
                          ":NAME AND CONSTRAINT_NAME = :CONST ORDER BY POSITION");
}

QString ConstraintReferenceKeyQuery() {
    return QStringLiteral(
        "SELECT INDEX_NAME FROM ALL_INDEXES WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = :NAME");
}

QString CheckConditionText(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

bool ConstraintUsesIndexClause(bool showStorageSource, bool scriptMode, const TScriptOption& o) {
    return showStorageSource || (scriptMode && (o.Pct || o.Trn || o.TBS || o.Storage || o.CacheLog));
}

QStringList ConstraintCreateSource(const TConstCreate& d) {
    QStringList s;
    s << QStringLiteral("ALTER TABLE ") + d.tablePrefix + QuoteName(d.table) +
             QStringLiteral(" ADD CONSTRAINT ") + QuoteName(d.name);
    switch (d.type) {
    case ctCheck:
        s << QStringLiteral("CHECK (") + CheckConditionText(d.condition) + QStringLiteral(")");
        break;
    case ctPrimary:
    case ctUnique:
        s << (d.type == ctPrimary ? QStringLiteral("PRIMARY KEY (") : QStringLiteral("UNIQUE (")) +
                 QuotedList(d.keyColumns) + QStringLiteral(")");
        if (d.usingIndex) {
            s << QStringLiteral("USING INDEX");
            s << d.storage;
        }
        break;
    case ctForeign: {
        QStringList own, ref;
        for (const TForeignRow& r : d.foreignRows) {
            own << r.tableColumn;
            ref << r.refColumn;
        }
        QString line = QStringLiteral("FOREIGN KEY (") + QuotedList(own) + QStringLiteral(") REFERENCES ") +
                       d.refPrefix + QuoteName(d.refTable) + QStringLiteral("(") + QuotedList(ref) +
                       QStringLiteral(")");
        if (d.deleteRule == 0)
            line += QStringLiteral(" ON DELETE CASCADE");
        else if (d.deleteRule == 1)
            line += QStringLiteral(" ON DELETE SET NULL");
        s << line;
        break;
    }
    default: break;
    }
    s << (d.enabled ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"));
    s << QStringLiteral("/");
    return s;
}

QString ConstraintDropStatement(const QString& schema, const QString& table, const QString& name) {
    return QStringLiteral("ALTER TABLE ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(table) +
           QStringLiteral(" DROP CONSTRAINT ") + QuoteName(name);
}

QStringList ConstraintDropSource(const QString& schema, const QString& table, const QString& name) {
    return {ConstraintDropStatement(schema, table, name), QStringLiteral("/")};
}

QStringList ConstraintStorageLines(const QStringList& createLines) {
    QStringList out;
    bool after = false;
    for (const QString& line : createLines) {
        if (line == QLatin1String("/"))
            break;
        if (after)
            out << QStringLiteral("        ") + line;
        else if (line == QLatin1String("USING INDEX"))
            after = true;
    }
    return out;
}

}  // namespace qzo::editors
