#pragma once
// The cluster editor's dictionary texts, its statements and the checks of its
// key-column grid, as pure functions of plain values.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qzo::editors {

// The cluster's row (:OWNER, :NAME): type, hash keys, key size, cache and the
// storage values; the buffer pool from 8.0 on.
QString ClusterQuery(int dbVer);
// The user-defined hash function of a hash cluster (a LONG column).
QString ClusterHashQuery();
// The key columns of the cluster in their order; character lengths from 9.0 on.
QString ClusterColumnQuery(int dbVer);
enum TClusterColumnCol {
    cccName,
    cccType,
    cccLength,
    cccPrecision,
    cccScale,
    cccCharLength,
    cccCharUsed,
    cccCount
};
// The tables stored in the cluster (TABLE_NAME, TAB_COLUMN_NAME,
// CLU_COLUMN_NAME). With the DBA role DBA_CLU_COLUMNS by owner and name; without
// it the login user's own view, which only answers for the login user's
// clusters: another schema's cluster gets no text (nothing can be read).
QString ClusterTableQuery(bool dbaMode, bool ownCluster);
enum TClusterTableCol { ctcTable, ctcTableColumn, ctcClusterColumn, ctcCount };

// The data types whose length cell may be edited, and those that need one.
bool ClusterLengthType(const QString& type);
bool ClusterLengthRequired(const QString& type);

// One row of the key-column grid as typed.
struct TClusterColumn {
    QString name;
    QString type;
    QString length;  // "20", "10,2", "30 CHAR"
};

// Where the grid check stopped: the warning and the cell (column 0..2 and the
// 1-based grid row; row 0 for the grid as a whole).
struct TClusterGridProblem {
    QString message;
    int col = 0;
    int row = 0;
};

// Checks the grid rows in order (rows[0] is grid row 1): a type or length
// without a name, a name without a type, a type that needs a length without one,
// a length that is not a number, "precision,scale" or "length CHAR|BYTE"; then
// that at least one row names a column.
std::optional<TClusterGridProblem> CheckClusterColumns(const QList<TClusterColumn>& rows);

// The controls' values.
struct TClusterValues {
    QList<TClusterColumn> columns;  // every grid row; rows without a name are left out
    bool hash = false;
    QString hashKeys;    // HASHKEYS
    QString hashIs;      // HASH IS expression
    QString size;        // SIZE number
    int sizeUnit = -1;   // item of the unit box: 0 TB, 1 GB, 2 MB, 3 K, 4 B
    bool cache = false;  // CACHE, else NOCACHE
};

// "SIZE 2K" of the number and the unit item (bytes and no selection: no letter).
QString ClusterSizeClause(const QString& size, int unit);
// One key-column line: four blanks, the quoted name padded to a display width of
// 31, at least one blank, the type and its length in parentheses, and a comma.
QString ClusterKeyColumnLine(const TClusterColumn& column);

// CREATE CLUSTER with its key columns, type, SIZE, the storage lines of the
// storage frame and (when cacheLine) CACHE or NOCACHE, then "/". prefix is the
// schema prefix ("SCOTT." or empty).
QStringList ClusterCreateSource(const QString& prefix, const QString& name, const TClusterValues& v,
                                const QStringList& storage, bool cacheLine);
// ALTER CLUSTER with the SIZE line (when sizeChanged and a size is given), the
// storage frame's changed clauses and CACHE or NOCACHE (when cacheChanged), then
// "/"; nothing when none gives a line.
QStringList ClusterAlterSource(const QString& schema, const QString& name, const TClusterValues& v,
                               bool sizeChanged, const QStringList& storageAlter, bool cacheChanged = false);
QString ClusterDropStatement(const QString& schema, const QString& name);
// The delete action's DROP: INCLUDING TABLES when asked, CASCADE CONSTRAINTS only
// with it.
QString ClusterDeleteStatement(const QString& schema, const QString& name, bool includingTables,
                               bool cascadeConstraints);

}  // namespace qzo::editors
