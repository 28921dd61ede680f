/*
 * Builds the SQL text for reading, creating, altering and dropping a materialized-view log, and
 * decides how a cell of its rows is drawn. The functions share no changing state: what a
 * dictionary query returns is turned into editor values by the key and column helpers, and those
 * values come back as a TMViewLogValues from which the CREATE lines are written. The server
 * release matters at both ends, so a release test in the dictionary query has its counterpart in
 * the CREATE builder.
 */
#include "editors/mviewlog/mviewlog_source.h"

#include "app/text_services.h"
#include "grid/grid_text.h"

#include <QHash>

using namespace qzo::app;

namespace qzo::editors {

using qzo::db::FieldType;

}  // namespace qzo::editors

namespace qzo::editors {

// The result is read by position, so both branches of each release test must yield the same number
// of columns in the same order, 20 in all. Where the server lacks a column, a blank literal holds
// its place; dropping one would shift every later value into the wrong field.
QString MViewLogQuery(int dbVer, int dbVerEx, bool dbaMode) {
    const bool keys = dbVer >= kMViewLogKeys;
    QString sql = QStringLiteral("SELECT A.LOG_TABLE, ");
    sql += keys ? QStringLiteral("A.ROWIDS, A.PRIMARY_KEY, A.FILTER_COLUMNS, ")
                : QStringLiteral("' ' ROWIDS, ' ' REFRESH_METHOD, ' ' FILTER_COLUMNS, ");
    sql += QStringLiteral(
        "B.PCT_FREE, B.PCT_USED, B.INI_TRANS, B.MAX_TRANS, B.TABLESPACE_NAME, B.INITIAL_EXTENT, "
        "B.NEXT_EXTENT, ");
    sql += QStringLiteral("B.MIN_EXTENTS, B.MAX_EXTENTS, B.PCT_INCREASE, ");
    sql += keys ? QStringLiteral("B.LOGGING, ") : QStringLiteral("' ' LOGGING, ");
    sql += QStringLiteral("B.CACHE ");
    sql += QStringLiteral(", ");
    sql += dbVerEx >= kMViewLogCheckList
               ? QStringLiteral("A.OBJECT_ID, A.SEQUENCE, A.COMMIT_SCN_BASED , A.INCLUDE_NEW_VALUES ")
               : QStringLiteral("' ' OBJECT_ID, ' ' SEQUENCE, ' ' COMMIT_SCN_BASED, ' ' INCLUDE_NEW_VALUES ");
    // The join to ALL_TABLES goes through LOG_TABLE, so the storage values are those of the log
    // table, not of the master.
    sql +=
        QStringLiteral("FROM ") +
        (dbaMode ? QStringLiteral("DBA_MVIEW_LOGS") : QStringLiteral("USER_MVIEW_LOGS")) +
        QStringLiteral(" A, ALL_TABLES B WHERE A.LOG_OWNER = :OWNER AND A.MASTER = :NAME AND A.LOG_OWNER = "
                       "B.OWNER AND A.LOG_TABLE = B.TABLE_NAME");
    return sql;
}

// The join to L keeps just those master columns that also exist in the log table. The index and
// constraint joins are outer joins, so a column without an index still comes back, with an empty
// constraint type.
QString MViewLogColumnQuery() {
    // The log table is the one the dictionary names for the master: its name
    // is not always MLOG$_ and the master's name (a long name is cut).
    return QStringLiteral(
        "SELECT C.COLUMN_NAME, K.CONSTRAINT_TYPE "
        "FROM ALL_MVIEW_LOGS M, ALL_TAB_COLUMNS C, ALL_TAB_COLUMNS L, ALL_IND_COLUMNS I, ALL_CONSTRAINTS K "
        "WHERE M.LOG_OWNER = :OWNER AND M.MASTER = :NAME AND M.FILTER_COLUMNS = 'YES' "
        "AND C.OWNER = M.LOG_OWNER AND C.TABLE_NAME = M.MASTER "
        "AND L.OWNER = M.LOG_OWNER AND L.TABLE_NAME = M.LOG_TABLE AND L.COLUMN_NAME = C.COLUMN_NAME "
        "AND I.TABLE_OWNER(+) = C.OWNER AND I.TABLE_NAME(+) = C.TABLE_NAME AND I.COLUMN_NAME(+) = "
        "C.COLUMN_NAME "
        "AND K.OWNER(+) = I.INDEX_OWNER AND K.CONSTRAINT_NAME(+) = I.INDEX_NAME "
        "ORDER BY C.COLUMN_ID");
}

// Works in two passes, because the row that marks a column "P" may come after another row of the
// same column. With the primary key recorded, the rows (ID, U), (ID, P), (NAME, empty) first give
// the order ID, NAME and set the flag of ID; the second pass then leaves NAME alone.
QString RecordedColumnsText(const QList<TRecordedColumn>& rows, bool primaryKey) {
    // One entry per column, whatever number of indexes hold it: a name listed
    // twice makes the CREATE fail.
    QStringList order;
    QHash<QString, bool> key;
    for (const TRecordedColumn& r : rows) {
        if (!key.contains(r.name))
            order << r.name;
        key[r.name] = key.value(r.name) || r.constraintType == QLatin1String("P");
    }
    QStringList names;
    for (const QString& name : order)
        if (!(primaryKey && key.value(name)))
            names << QuoteName(name);
    return names.join(QStringLiteral(", "));
}

// Both flags must be an explicit YES or NO. The blanks that MViewLogQuery supplies for releases
// without these columns match neither, so they give -1, as does a log with both flags NO.
int MViewLogKeyItem(const QString& rowIds, const QString& primaryKey) {
    const bool rowId = rowIds == QLatin1String("YES"), pk = primaryKey == QLatin1String("YES");
    const bool noRowId = rowIds == QLatin1String("NO"), noPk = primaryKey == QLatin1String("NO");
    if (noRowId && pk)
        return 0;
    if (rowId && noPk)
        return 1;
    if (rowId && pk)
        return 2;
    return -1;
}

const QStringList& MViewLogKeyCaptions() {
    // These texts go into the WITH clause word for word and are matched to the ticks by index, so
    // translating or reordering them changes the CREATE statement.
    static const QStringList captions{"OBJECT ID", "PRIMARY KEY", "ROWID", "SEQUENCE", "COMMIT SCN"};
    return captions;
}

QStringList MViewLogCreateSource(const QString& prefix, const QString& table, const QStringList& storage,
                                 const TMViewLogValues& v) {
    QStringList lines{QStringLiteral("CREATE MATERIALIZED VIEW LOG ON ") + prefix + QuoteName(table)};
    lines << storage;
    if (v.dbVer >= kMViewLogKeys) {
        if (v.dbVerEx < kMViewLogCheckList) {
            // Indexed by the numbers MViewLogKeyItem returns: item 2 gives "WITH PRIMARY KEY,
            // ROWID". The range test keeps -1 away from at() and writes no WITH line for it.
            static const QStringList keys{"WITH PRIMARY KEY", "WITH ROWID", "WITH PRIMARY KEY, ROWID"};
            if (v.key >= 0 && v.key < keys.size())
                lines << keys.at(v.key);
        } else {
            // The loop stops at the shorter of the two lists, so an empty or short tick list
            // counts as unticked for the rest.
            QStringList ticked;
            for (int i = 0; i < MViewLogKeyCaptions().size() && i < v.ticks.size(); ++i)
                if (v.ticks.at(i))
                    ticked << MViewLogKeyCaptions().at(i);
            // NEW VALUES is part of the WITH clause: alone after the storage
            // lines the server refuses it. With no key ticked the typed columns
            // stand alone after WITH; with neither, new values need the key the
            // server records when none is named, and EXCLUDING is its default.
            const QString columns = v.keyColumns.trimmed().isEmpty()
                                        ? QString()
                                        : QLatin1Char('(') + v.keyColumns + QLatin1Char(')');
            // With PRIMARY KEY and SEQUENCE ticked, columns "A, B" and new values on, the lines
            // are "WITH PRIMARY KEY, SEQUENCE", "(A, B)" and "INCLUDING NEW VALUES". With nothing
            // ticked, no columns and new values off, neither clause is written.
            if (!ticked.isEmpty()) {
                lines << QStringLiteral("WITH ") + ticked.join(QStringLiteral(", "));
                if (!columns.isEmpty())
                    lines << columns;
            } else if (!columns.isEmpty()) {
                lines << QStringLiteral("WITH ") + columns;
            } else if (v.newValues) {
                lines << QStringLiteral("WITH PRIMARY KEY");
            }
            if (!ticked.isEmpty() || !columns.isEmpty() || v.newValues)
                lines << (v.newValues ? QStringLiteral("INCLUDING NEW VALUES")
                                      : QStringLiteral("EXCLUDING NEW VALUES"));
        }
    }
    lines << QStringLiteral("/");
    return lines;
}

// The result is empty when there is neither a storage clause nor a partition statement. The "/"
// closes the ALTER statement alone; the partition statements get no terminator here.
QStringList MViewLogAlterSource(const QString& owner, const QString& table, const QStringList& storageAlter,
                                const QStringList& partitionStatements) {
    QStringList lines;
    if (!storageAlter.isEmpty())
        lines << QStringLiteral("ALTER MATERIALIZED VIEW LOG ON ") + QuoteName(owner) + QLatin1Char('.') +
                     QuoteName(table)
              << storageAlter << QStringLiteral("/");
    return lines << partitionStatements;
}

QString MViewLogDropStatement(const QString& owner, const QString& table) {
    return QStringLiteral("DROP MATERIALIZED VIEW LOG ON ") + QuoteName(owner) + QLatin1Char('.') +
           QuoteName(table);
}

// The outer join keeps log rows whose master row is gone, for instance after a delete; their B
// columns are then NULL. M_ROW$$ exists just in logs that record the rowid, so for other logs this
// query fails and the plain one is needed.
QString MViewLogRowsQuery(const QString& owner, const QString& logTable, const QString& master) {
    return QStringLiteral("SELECT B.*, A.DMLTYPE$$, A.SNAPTIME$$, A.M_ROW$$ FROM ") + QuoteName(owner) +
           QLatin1Char('.') + QuoteName(logTable) + QStringLiteral(" A, ") + QuoteName(owner) +
           QLatin1Char('.') + QuoteName(master) + QStringLiteral(" B ") +
           QStringLiteral("WHERE A.M_ROW$$ = B.ROWID(+)");
}

QString MViewLogPlainRowsQuery(const QString& owner, const QString& logTable) {
    return QStringLiteral("SELECT * FROM ") + QuoteName(owner) + QLatin1Char('.') + QuoteName(logTable);
}

// NULL is settled before the switch, so the type cases below see real values only. With showNull
// off a NULL gets the default kind and no text.
TLogCellDrawing LogCellDrawing(const qzo::db::ColumnInfo& field, const qzo::db::Value& value, bool showNull) {
    if (value.isNull())
        return showNull ? TLogCellDrawing{TLogCellKind::Null, QStringLiteral("(NULL)")} : TLogCellDrawing{};
    switch (field.type) {
    case FieldType::Integer:
    case FieldType::BinaryFloat:
    case FieldType::BinaryDouble: return {TLogCellKind::Right, qzo::grid::FieldDisplayText(field, value)};
    // NUMBER(12,0) is drawn on the left, while NUMBER(5,0), NUMBER(12,2) and NUMBER(19,0) fall
    // through to the right-aligned return.
    case FieldType::Number:
        // NUMBER(10..18) without decimals is a 64-bit integer: written as text.
        if (field.scale == 0 && field.precision >= 10 && field.precision <= 18)
            return {TLogCellKind::Left, qzo::grid::FieldDisplayText(field, value)};
        return {TLogCellKind::Right, qzo::grid::FieldDisplayText(field, value)};
    case FieldType::Raw: {
        QByteArray bytes = value.toBytes();
        if (field.size > 0 && bytes.size() > field.size)
            bytes.truncate(field.size);
        // StrToHexBytes takes the bytes packed two to a QChar, so an odd length is padded with a
        // zero byte. The count is taken before padding to keep that byte apart from the data: 5
        // bytes become 3 QChars with a count of 5.
        const int count = int(bytes.size());
        if (bytes.size() % 2)
            bytes.append('\0');
        const QString packed(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
        return {TLogCellKind::Left, StrToHexBytes(packed, count)};
    }
    default: return {};
    }
}

}  // namespace qzo::editors
