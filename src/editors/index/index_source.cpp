#include "editors/index/index_source.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::editors {

namespace {

QString Ver(int dbVer, int version, const char* s1, const char* s2) {
    return QString::fromLatin1(dbVer >= version ? s1 : s2);
}

}  // namespace

QStringList IndexKindTexts() {
    return {QCoreApplication::translate("qzo::editors::TfrmIndex", "テーブル索引"),
            QCoreApplication::translate("qzo::editors::TfrmIndex", "クラスタ索引"),
            QCoreApplication::translate("qzo::editors::TfrmIndex", "ファンクション索引")};
}

QString IndexRowQuery(int dbVer, bool dbaMode, bool ownSchema) {
    QString sql = QStringLiteral("SELECT UNIQUENESS, TABLE_TYPE, ");
    sql += Ver(dbVer, app::release::kOracle8, "INDEX_TYPE, ", "' ' INDEX_TYPE, ");
    sql += QStringLiteral("TABLE_OWNER, TABLE_NAME, ");
    sql += QStringLiteral("PCT_FREE, INI_TRANS, MAX_TRANS, TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT, ");
    sql += QStringLiteral("MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, ");
    sql += Ver(dbVer, app::release::kOracle7_2, "FREELISTS, FREELIST_GROUPS, ",
               "' ' FREELISTS, ' ' FREELIST_GROUPS, ");
    sql += Ver(dbVer, app::release::kOracle8, "BUFFER_POOL, LOGGING, ", "' ' BUFFER_POOL, ' ' LOGGING, ");
    sql += Ver(dbVer, app::release::kOracle8_1, "DURATION ", "' ' DURATION ");
    sql += QStringLiteral(", ");
    sql += Ver(dbVer, app::release::kOracle11_1, "VISIBILITY ", "' ' VISIBILITY ");
    if (dbaMode)
        sql += QStringLiteral("FROM DBA_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME");
    else if (ownSchema)
        sql += QStringLiteral("FROM USER_INDEXES WHERE INDEX_NAME = :NAME");
    else
        sql += QStringLiteral("FROM ALL_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME");
    return sql;
}

QString IndexTableColumnsQuery() {
    return QStringLiteral(
        "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND "
        "COLUMN_NAME IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = "
        ":NAME) ORDER BY COLUMN_ID");
}

QString JoinIndexQuery() {
    return QStringLiteral(
        "SELECT 1 FROM ALL_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME AND JOIN_INDEX = 'YES'");
}

QString IndexColumnsQuery() {
    return QStringLiteral(
        "SELECT COLUMN_NAME FROM ALL_IND_COLUMNS WHERE INDEX_OWNER = :OWNER AND INDEX_NAME = "
        ":NAME ORDER BY COLUMN_POSITION");
}

QString IndexExpressionQuery() {
    return QStringLiteral(
        "SELECT A.COLUMN_EXPRESSION, B.DESCEND FROM ALL_IND_EXPRESSIONS A, ALL_IND_COLUMNS B WHERE "
        "A.INDEX_OWNER = :OWNER AND A.INDEX_NAME = :NAME AND B.INDEX_OWNER = :OWNER AND B.INDEX_NAME = :NAME "
        "AND A.COLUMN_POSITION = B.COLUMN_POSITION AND B.COLUMN_NAME = :COLUMN_NAME ORDER BY "
        "A.COLUMN_POSITION");
}

QString IndexDomainQuery(bool dbaMode) {
    return QStringLiteral("SELECT ITYP_OWNER, ITYP_NAME, PARAMETERS FROM ") +
           (dbaMode ? QStringLiteral("DBA_INDEXES") : QStringLiteral("ALL_INDEXES")) +
           QStringLiteral(" WHERE OWNER = :OWNER AND INDEX_NAME = :NAME");
}

QString IndexCompressionQuery(int dbVer, bool dbaMode) {
    if (dbVer < app::release::kOracle8_1)
        return QString();
    return QStringLiteral("SELECT COMPRESSION, PREFIX_LENGTH, ") +
           Ver(dbVer, app::release::kOracle12_1, "INDEXING ", "' ' INDEXING ") + QStringLiteral("FROM ") +
           (dbaMode ? QStringLiteral("DBA_INDEXES") : QStringLiteral("ALL_INDEXES")) +
           QStringLiteral(" WHERE OWNER = :OWNER AND INDEX_NAME = :NAME");
}

QStringList IndexCompressionClauses(const QString& compression, const QString& prefixLength,
                                    const QString& indexing) {
    QStringList s;
    const QString kind = compression.trimmed();
    if (kind == QLatin1String("ENABLED")) {
        // Without its prefix length the index would compress every key column
        // (all but the last of a unique one), which is not what it had.
        bool number = false;
        const int length = prefixLength.trimmed().toInt(&number);
        s << (number && length > 0 ? QStringLiteral("COMPRESS %1").arg(length) : QStringLiteral("COMPRESS"));
    } else if (kind == QLatin1String("ADVANCED LOW") || kind == QLatin1String("ADVANCED HIGH")) {
        s << QStringLiteral("COMPRESS ") + kind;
    }
    if (indexing.trimmed() == QLatin1String("PARTIAL"))
        s << QStringLiteral("INDEXING PARTIAL");
    return s;
}

int IndexKindOf(const QString& tableType, const QString& indexType) {
    if (tableType == QLatin1String("CLUSTER"))
        return ikCluster;
    if (indexType.contains(QLatin1String("FUNCTION-BASED")) || indexType.contains(QLatin1String("DOMAIN")))
        return ikFunction;
    return ikTable;
}

QString JoinIndexExpressions(const QStringList& lines) {
    QString key;
    for (const QString& line : lines) {
        const QString s = TrimBlank(line);
        if (s.isEmpty())
            continue;
        if (!key.isEmpty() && !key.endsWith(QLatin1Char(',')))
            key += QStringLiteral(", ");
        key += s;
    }
    return key;
}

QStringList IndexCreateSource(const TIndexCreate& d) {
    QStringList s;
    const bool cluster = d.kind == ikCluster;
    QString head = QStringLiteral("CREATE ");
    if (d.unique && !cluster)
        head += QStringLiteral("UNIQUE ");
    if (d.bitmap && !cluster)
        head += QStringLiteral("BITMAP ");
    s << head + QStringLiteral("INDEX ") + d.indexPrefix + QuoteName(d.name);
    const QString reverse = d.reverse ? QStringLiteral(" REVERSE") : QString();
    switch (d.kind) {
    case ikCluster: s << QStringLiteral("ON CLUSTER ") + d.tablePrefix + QuoteName(d.table); break;
    case ikFunction:
        s << QStringLiteral("ON ") + d.tablePrefix + QuoteName(d.table);
        s << QStringLiteral("(") + JoinIndexExpressions(d.expressions) + QStringLiteral(")") + reverse;
        break;
    default: {
        QStringList columns;
        for (const QString& c : d.columns)
            columns << QuoteName(c);
        s << QStringLiteral("ON ") + d.tablePrefix + QuoteName(d.table);
        s << QStringLiteral("(") + columns.join(QStringLiteral(", ")) + QStringLiteral(")") + reverse;
        break;
    }
    }
    if (d.kind == ikFunction && !d.indexTypeName.isEmpty()) {
        const QString owner = d.indexTypeOwner.isEmpty() ? QString() : QuoteName(d.indexTypeOwner) + u'.';
        s << QStringLiteral("INDEXTYPE IS ") + owner + QuoteName(d.indexTypeName);
        if (!d.parameters.isEmpty())
            s << QStringLiteral("PARAMETERS (") + QuoteStr(d.parameters) + QLatin1Char(')');
        s << QStringLiteral("/");
        return s;
    }
    s << d.storage << d.compression;
    if (d.showVisibility)
        s << (d.visible ? QStringLiteral("VISIBLE") : QStringLiteral("INVISIBLE"));
    s << QStringLiteral("/");
    return s;
}

QStringList IndexAlterSource(const QString& schema, const QString& name, const QStringList& clauses,
                             bool showVisibility, bool visible, const QStringList& partitionStatements,
                             bool partitioned, bool visibilityChanged) {
    const QString head =
        QStringLiteral("ALTER INDEX ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
    const QString visibility = visible ? QStringLiteral("VISIBLE") : QStringLiteral("INVISIBLE");
    // ALTER INDEX refuses PCTFREE beside the other attributes (ORA-02243): an
    // index takes it when it is rebuilt, a partitioned one as the default of
    // its partitions (it cannot be rebuilt whole).
    QStringList scratch;
    QString pctFree;
    for (const QString& clause : clauses) {
        if (clause.startsWith(QLatin1String("PCTFREE ")))
            pctFree = clause;
        else
            scratch << clause;
    }
    const bool attributes = !scratch.isEmpty() || !pctFree.isEmpty();
    if (showVisibility && !attributes)
        scratch << visibility;
    QStringList s;
    if (!scratch.isEmpty())
        s << head << scratch << QStringLiteral("/");
    if (!pctFree.isEmpty())
        s << head +
                 (partitioned ? QStringLiteral(" MODIFY DEFAULT ATTRIBUTES ") : QStringLiteral(" REBUILD ")) +
                 pctFree
          << QStringLiteral("/");
    // Beside attributes a changed visibility is a statement of its own: ALTER
    // INDEX takes VISIBLE and INVISIBLE only alone.
    if (showVisibility && attributes && visibilityChanged)
        s << head + QLatin1Char(' ') + visibility << QStringLiteral("/");
    s << partitionStatements;
    return s;
}

QString IndexDropStatement(const QString& schema, const QString& name) {
    return QStringLiteral("DROP INDEX ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
}

QStringList IndexDropSource(const QString& schema, const QString& name) {
    return {IndexDropStatement(schema, name), QStringLiteral("/")};
}

}  // namespace qzo::editors
