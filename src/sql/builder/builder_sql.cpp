/*
 * Reads column names and primary keys from the Oracle dictionary, or column names from an inner
 * query by opening it, and builds the statement that lists a schema's objects. ReadTableColumns
 * runs its statements one after another on a single Query object, which firstColumn leaves closed
 * for the next one. VersionNumber stands apart and turns a dotted version into a comparable
 * number.
 */
#include "sql/builder/builder_sql.h"

#include "app/server_release.h"
#include "connection/client_info.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/wait_cursor.h"

#include <QRegularExpression>

using namespace qzo::connection;

namespace qzo::sql {

const QString kBuilderColumnSql = QStringLiteral(
    "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND COLUMN_NAME IN "
    "(SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME) ORDER BY "
    "COLUMN_ID");
const QString kBuilderSynonymSql = QStringLiteral(
    "SELECT TABLE_OWNER, TABLE_NAME FROM ALL_SYNONYMS WHERE OWNER = :OWNER AND SYNONYM_NAME = :NAME");
// Finds the key through the index that has the constraint's owner and name. It joins with commas
// because Oracle knows INNER JOIN only from release 9.
const QString kBuilderKeySqlOld = QStringLiteral(
    "SELECT B.COLUMN_NAME FROM ALL_CONSTRAINTS A, ALL_IND_COLUMNS B WHERE A.OWNER = :OWNER AND A.TABLE_NAME "
    "= "
    ":NAME AND A.CONSTRAINT_TYPE = 'P' AND A.OWNER = B.INDEX_OWNER AND A.CONSTRAINT_NAME = B.INDEX_NAME");
// The key columns of any schema: the USER_ views would only see the login user's.
const QString kBuilderKeySql = QStringLiteral(
    "SELECT COL.COLUMN_NAME FROM ALL_CONS_COLUMNS COL INNER JOIN ALL_CONSTRAINTS CON ON COL.OWNER = "
    "CON.OWNER "
    "AND COL.CONSTRAINT_NAME = CON.CONSTRAINT_NAME WHERE CON.OWNER = :OWNER AND CON.TABLE_NAME = :NAME AND "
    "CON.CONSTRAINT_TYPE = 'P' ORDER BY COL.POSITION");

namespace {

void bindOwnerName(qzo::db::Query& q, const QString& owner, const QString& name) {
    q.ParamByName(QStringLiteral("OWNER")).SetAsString(owner);
    q.ParamByName(QStringLiteral("NAME")).SetAsString(name);
}

QStringList firstColumn(qzo::db::Query& q, const QString& sql, const QString& owner, const QString& name) {
    q.Close();
    q.SetSQL(sql);
    bindOwnerName(q, owner, name);
    q.Open();
    QStringList values;
    while (!q.Eof()) {
        values << q.Fields(0).AsString();
        q.Next();
    }
    q.Close();
    return values;
}

}  // namespace

QVector<TqzSQLBuildColumn> ReadTableColumns(qzo::db::Connection* conn, const QString& schema,
                                            const QString& name) {
    qzo::platform::WaitCursor wait;
    qzo::db::Query q{conn};
    qzo::db::QueryCloser closer{q};
    QString owner = schema, table = name;
    if (firstColumn(q, kBuilderColumnSql, owner, table).isEmpty()) {
        // A private synonym comes before a public one, as in Oracle's own name resolution. Only
        // one step is followed, so a synonym of a synonym gives no columns. If none is found, the
        // result is an empty list.
        for (const QString& synonymOwner : {schema, QStringLiteral("PUBLIC")}) {
            q.SetSQL(kBuilderSynonymSql);
            bindOwnerName(q, synonymOwner, name);
            q.Open();
            const bool found = !q.Eof();
            if (found) {
                owner = q.Fields(0).AsString();
                table = q.Fields(1).AsString();
            }
            q.Close();
            if (found)
                break;
        }
    }
    // From here on owner and table name the real table: for HR.EMP as a synonym of SALES.STAFF,
    // keys and columns are read for SALES.STAFF.
    const QStringList keys =
        firstColumn(q, OCIVersion < 900000000 ? kBuilderKeySqlOld : kBuilderKeySql, owner, table);
    QVector<TqzSQLBuildColumn> columns;
    for (const QString& column : firstColumn(q, kBuilderColumnSql, owner, table))
        columns << TqzSQLBuildColumn{column, keys.contains(column)};
    return columns;
}

// Only white space and opening parentheses may come before the keyword: "( select 1" passes, while
// a leading comment or the word SELECTED does not.
bool IsQueryText(const QString& text) {
    static const QRegularExpression head(QStringLiteral("^[\\s(]*(SELECT|WITH)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return head.match(text).hasMatch();
}

// Opens the query and takes the field names without going through the rows. The IsQueryText test
// keeps other statements from being executed.
QStringList ReadInlineViewColumns(qzo::db::Connection* conn, const QString& innerText) {
    QStringList names;
    if (!IsQueryText(innerText))
        return names;
    try {
        qzo::platform::WaitCursor wait;
        qzo::db::Query q{conn};
        qzo::db::QueryCloser closer{q};
        q.SetSQL(innerText);
        q.Open();
        for (int i = 0; i < q.FieldCount(); ++i)
            names << q.Fields(i).FieldName();
    } catch (const std::exception&) {
        // an inner query that fails leaves the box with what it has
    }
    return names;
}

// Gives an empty text when no kind is chosen. The recycle bin condition leaves OBJECT_ID
// unqualified so that it fits both halves of the UNION.
QString TableListSql(bool tables, bool views, bool mviews, bool synonyms, int dbVer, bool dbaMode) {
    const QString recycle =
        dbVer >= app::release::kOracle10
            ? (dbaMode ? QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)")
                       : QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)"))
            : QString();
    QString text;
    if (tables)
        text = QStringLiteral(
                   "SELECT A.OBJECT_NAME, A.OBJECT_TYPE FROM ALL_OBJECTS A, ALL_TAB_COMMENTS B WHERE "
                   "OBJECT_TYPE = 'TABLE' AND A.OWNER = :OWNER AND A.OWNER = B.OWNER AND A.OBJECT_NAME = "
                   "B.TABLE_NAME") +
               recycle;
    QString kinds;
    if (views)
        kinds += QStringLiteral(",'VIEW'");
    if (mviews)
        kinds += QStringLiteral(",'MATERIALIZED VIEW'");
    if (synonyms)
        kinds += QStringLiteral(",'SYNONYM'");
    if (!kinds.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral(" UNION ");
        // Each kind was added with a leading comma, and mid(1) drops the first: ,'VIEW','SYNONYM'
        // becomes 'VIEW','SYNONYM'.
        text += QStringLiteral("SELECT OBJECT_NAME, OBJECT_TYPE FROM ALL_OBJECTS WHERE OBJECT_TYPE IN (") +
                kinds.mid(1) + QStringLiteral(") AND OWNER = :OWNER") + recycle;
    }
    return text;
}

int VersionNumber(const QString& version) {
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    if (parts.size() < 3)
        return 999999;
    int value = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int n = parts[i].toInt(&ok);
        if (!ok)
            return 999999;
        value = value * 100 + n;
    }
    return value;
}

}  // namespace qzo::sql
