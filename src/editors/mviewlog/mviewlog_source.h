#pragma once
// The materialized-view log editor's dictionary texts, its statements and the
// drawing rule of its log page, as pure functions of plain values.

#include "app/server_release.h"
#include "db/driver.h"
#include "db/value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// Server releases the log editor tells apart.
inline constexpr int kMViewLogKeys = app::release::kOracle8;  // DBVer: key columns, the key box, WITH
inline constexpr int kMViewLogCheckList =
    app::release::kOracle12_2_0_1Ex;  // DBVerEx: check list, recorded columns, new values

// The log of a master table (:OWNER, :NAME) with its log table's storage, read by
// position: 0 log table, 1 rowid, 2 primary key, 3 filter columns, 4..13 the
// storage values, 14 logging, 15 cache, 16 object id, 17 sequence, 18 commit
// SCN, 19 new values.
QString MViewLogQuery(int dbVer, int dbVerEx, bool dbaMode);

// The recorded (filter) columns of a master table's log, bound by the master's
// owner and name in this order: COLUMN_NAME and the CONSTRAINT_TYPE of a
// constraint whose index holds the column (a column in several indexes comes
// once per index).
QString MViewLogColumnQuery();
struct TRecordedColumn {
    QString name;
    QString constraintType;  // "P", "U", ... or empty
};
// The text of the recorded-column box: each column once, in the order the rows
// give them, quoted and joined by ", "; with the primary key recorded, a column
// that any of its rows marks "P" is left out (the key records it).
QString RecordedColumnsText(const QList<TRecordedColumn>& rows, bool primaryKey);

// The item of the key box for the dictionary's ROWIDS and PRIMARY_KEY flags: 0
// "PRIMARY KEY", 1 "ROWID", 2 "PRIMARY KEY, ROWID", -1 none.
int MViewLogKeyItem(const QString& rowIds, const QString& primaryKey);

// The captions of the check list, in order.
const QStringList& MViewLogKeyCaptions();

struct TMViewLogValues {
    int dbVer = 0;
    int dbVerEx = 0;
    int key = -1;        // item of the key box (below 12.2.0.1)
    QList<bool> ticks;   // the check list (from 12.2.0.1)
    QString keyColumns;  // the recorded columns as they stand in the statement
    bool newValues = false;
};

// CREATE MATERIALIZED VIEW LOG ON the table with the storage lines and the WITH
// and NEW VALUES clauses of the server release, then "/". prefix is the schema
// prefix ("SCOTT." or empty).
QStringList MViewLogCreateSource(const QString& prefix, const QString& table, const QStringList& storage,
                                 const TMViewLogValues& v);
// ALTER MATERIALIZED VIEW LOG ON owner.table with the changed storage clauses,
// then "/" (nothing without a clause), then the partition statements as given.
QStringList MViewLogAlterSource(const QString& owner, const QString& table, const QStringList& storageAlter,
                                const QStringList& partitionStatements);
QString MViewLogDropStatement(const QString& owner, const QString& table);

// The rows of the log with the master row each points at; the log table alone
// when that cannot be read.
QString MViewLogRowsQuery(const QString& owner, const QString& logTable, const QString& master);
QString MViewLogPlainRowsQuery(const QString& owner, const QString& logTable);

// How the log page draws a cell.
enum class TLogCellKind {
    Default,  // the grid's own drawing
    Null,     // "(NULL)" in blue, 2 pixels in from the left and top
    Right,    // right-aligned, 2 pixels before the right edge, 2 below the top
    Left,     // as text, 2 pixels in from the left and top
};
struct TLogCellDrawing {
    TLogCellKind kind = TLogCellKind::Default;
    QString text;
};
// Integer, floating-point and decimal numbers right-aligned; 64-bit integers
// (NUMBER of 10 to 18 digits without decimals) as text; binary values as their
// bytes in hexadecimal, cut to the field's length; NULL as "(NULL)" when the
// option asks for it; every other value as the grid draws it.
TLogCellDrawing LogCellDrawing(const qzo::db::ColumnInfo& field, const qzo::db::Value& value, bool showNull);

}  // namespace qzo::editors
