#include "editors/cluster/cluster_source.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/input_controls.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::editors {

using qzo::controls::IsBlankText;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

// The widest quoted key-column name that the type is still aligned after.
constexpr int kKeyNameWidth = 31;

const QStringList& LengthTypes() {
    static const QStringList types{"CHAR", "FLOAT", "NCHAR", "NUMBER", "NVARCHAR2", "RAW", "VARCHAR2"};
    return types;
}

}  // namespace

QString ClusterQuery(int dbVer) {
    return QStringLiteral(
               "SELECT CLUSTER_TYPE, HASHKEYS, KEY_SIZE, CACHE, PCT_FREE, PCT_USED, INI_TRANS, "
               "MAX_TRANS, TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, "
               "PCT_INCREASE, FREELISTS, FREELIST_GROUPS, ") +
           (dbVer >= app::release::kOracle8 ? QStringLiteral("BUFFER_POOL ")
                                            : QStringLiteral("' ' BUFFER_POOL ")) +
           QStringLiteral("FROM ALL_CLUSTERS WHERE OWNER = :OWNER AND CLUSTER_NAME = :NAME");
}

QString ClusterHashQuery() {
    return QStringLiteral("SELECT HASH_EXPRESSION FROM ALL_CLUSTER_HASH_EXPRESSIONS WHERE OWNER = :OWNER AND "
                          "CLUSTER_NAME = :NAME");
}

QString ClusterColumnQuery(int dbVer) {
    const bool nine = dbVer >= app::release::kOracle9;
    return QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, ") +
           (nine ? QStringLiteral("CHAR_LENGTH, ") : QStringLiteral("DATA_LENGTH, ")) +
           (nine ? QStringLiteral("CHAR_USED ") : QStringLiteral("'B' CHAR_USED ")) +
           QStringLiteral("FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME ") +
           QStringLiteral("AND COLUMN_NAME NOT IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = "
                          ":OWNER AND TABLE_NAME = :NAME)") +
           QStringLiteral("ORDER BY COLUMN_ID");
}

QString ClusterTableQuery(bool dbaMode, bool ownCluster) {
    if (dbaMode)
        return QStringLiteral("SELECT TABLE_NAME, TAB_COLUMN_NAME, CLU_COLUMN_NAME FROM DBA_CLU_COLUMNS "
                              "WHERE OWNER = :OWNER AND CLUSTER_NAME = :NAME");
    if (ownCluster)
        return QStringLiteral("SELECT TABLE_NAME, TAB_COLUMN_NAME, CLU_COLUMN_NAME FROM USER_CLU_COLUMNS "
                              "WHERE CLUSTER_NAME = :NAME");
    return {};
}

bool ClusterLengthType(const QString& type) {
    return LengthTypes().contains(type);
}

bool ClusterLengthRequired(const QString& type) {
    return type == QLatin1String("VARCHAR2") || type == QLatin1String("NVARCHAR2") ||
           type == QLatin1String("RAW");
}

std::optional<TClusterGridProblem> CheckClusterColumns(const QList<TClusterColumn>& rows) {
    // The length cell goes into the statement as it stands: only the forms a
    // data type takes between its parentheses.
    static const QRegularExpression lengthForm(
        QStringLiteral("^\\s*\\d+\\s*(,\\s*-?\\d+\\s*)?$|^\\s*\\d+\\s+(CHAR|BYTE)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    bool named = false;
    for (int i = 0; i < rows.size(); ++i) {
        const TClusterColumn& c = rows[i];
        const int row = i + 1;
        const bool noName = IsBlankText(c.name), noType = IsBlankText(c.type),
                   noLength = IsBlankText(c.length);
        if (noName) {
            if (!noType || !noLength)
                return TClusterGridProblem{
                    QCoreApplication::translate("qzo::editors::TfrmCluster", "列の名前を指定して下さい。"), 0,
                    row};
            continue;
        }
        named = true;
        if (noType)
            return TClusterGridProblem{
                QCoreApplication::translate("qzo::editors::TfrmCluster", "列の型を指定して下さい。"), 1, row};
        if (noLength) {
            if (ClusterLengthRequired(c.type.trimmed()))
                return TClusterGridProblem{
                    QCoreApplication::translate("qzo::editors::TfrmCluster", "列の長さを指定して下さい。"), 2,
                    row};
            continue;
        }
        if (!lengthForm.match(c.length).hasMatch())
            return TClusterGridProblem{
                QCoreApplication::translate("qzo::editors::TfrmCluster",
                                            "列の長さは「長さ」、「精度,位取り」または「長さ "
                                            "CHAR」「長さ BYTE」の形で指定して下さい。"),
                2, row};
    }
    if (!named)
        return TClusterGridProblem{QCoreApplication::translate("qzo::editors::TfrmCluster",
                                                               "クラスタキー列を１つ以上指定して下さい。"),
                                   0, 0};
    return std::nullopt;
}

QString ClusterSizeClause(const QString& size, int unit) {
    static const QStringList letters{"T", "G", "M", "K"};
    return QStringLiteral("SIZE ") + size + letters.value(unit);
}

QString ClusterKeyColumnLine(const TClusterColumn& column) {
    const QString quoted = QuoteName(column.name);
    QString line = QStringLiteral("    ") + quoted;
    const int width = GetDisplayLength(quoted);
    if (width < kKeyNameWidth)
        line += QString(kKeyNameWidth - width, QLatin1Char(' '));
    if (!line.endsWith(QLatin1Char(' ')))
        line += QLatin1Char(' ');
    line += column.type;
    if (!IsBlankText(column.length))
        line += QLatin1Char('(') + column.length + QLatin1Char(')');
    return line + QLatin1Char(',');
}

QStringList ClusterCreateSource(const QString& prefix, const QString& name, const TClusterValues& v,
                                const QStringList& storage, bool cacheLine) {
    QStringList lines;
    lines << QStringLiteral("CREATE CLUSTER ") + prefix + QuoteName(name) << QStringLiteral("(");
    bool anyColumn = false;
    for (const TClusterColumn& c : v.columns)
        if (!IsBlankText(c.name)) {
            lines << ClusterKeyColumnLine(c);
            anyColumn = true;
        }
    // The comma of the last column goes.
    if (anyColumn)
        lines.last().chop(1);
    lines << QStringLiteral(")");
    if (v.hash) {
        QString hash = QStringLiteral("HASHKEYS ");
        if (!IsBlankText(v.hashKeys))
            hash += v.hashKeys;
        if (!IsBlankText(v.hashIs))
            hash += QStringLiteral(" HASH IS ") + v.hashIs;
        lines << hash;
    } else {
        lines << QStringLiteral("INDEX");
    }
    if (!IsBlankText(v.size))
        lines << ClusterSizeClause(v.size, v.sizeUnit);
    lines << storage;
    if (cacheLine)
        lines << (v.cache ? QStringLiteral("CACHE") : QStringLiteral("NOCACHE"));
    lines << QStringLiteral("/");
    return lines;
}

QStringList ClusterAlterSource(const QString& schema, const QString& name, const TClusterValues& v,
                               bool sizeChanged, const QStringList& storageAlter, bool cacheChanged) {
    QStringList body;
    if (sizeChanged && !IsBlankText(v.size))
        body << ClusterSizeClause(v.size, v.sizeUnit);
    body << storageAlter;
    if (cacheChanged)
        body << (v.cache ? QStringLiteral("CACHE") : QStringLiteral("NOCACHE"));
    if (body.isEmpty())
        return {};
    return QStringList{QStringLiteral("ALTER CLUSTER ") + QuoteName(schema) + QLatin1Char('.') +
                       QuoteName(name)}
           << body << QStringLiteral("/");
}

QString ClusterDropStatement(const QString& schema, const QString& name) {
    return QStringLiteral("DROP CLUSTER ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
}

QString ClusterDeleteStatement(const QString& schema, const QString& name, bool includingTables,
                               bool cascadeConstraints) {
    QString statement = ClusterDropStatement(schema, name);
    if (includingTables) {
        statement += QStringLiteral(" INCLUDING TABLES");
        if (cascadeConstraints)
            statement += QStringLiteral(" CASCADE CONSTRAINTS");
    }
    return statement;
}

}  // namespace qzo::editors
