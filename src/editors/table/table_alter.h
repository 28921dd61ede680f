#pragma once
// The table editor's change statements as pure functions of the grid, its
// baseline and the other edited values: the ALTER path, the DROP of a rebuild,
// the rebuild test, the column checks and the copy-back of the rows.

#include "editors/table/table_ddl.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qzo::editors::table {

// One grid row (rows 1 .. RowCount-1, the blank row included) with its
// baseline cells (empty beyond the baseline's rows).
struct TGridRow {
    QStringList cells;  // 7 cells
    QStringList saved;  // 7 cells
    int loadPos = 0;    // 0: a column added in the editor
    bool identityAtLoad = false;
    bool Changed(int col) const { return cells.value(col) != saved.value(col); }
};

struct TAlterInput {
    int dbVer = 0, dbVerEx = 0;
    QString prefix;          // P(schema)
    QString schema, name;    // unquoted
    QVector<TGridRow> rows;  // grid rows 1 .. RowCount-1
    QStringList savedNames;  // the baseline's name cells, rows 1 .. SaveRowCount-1
    QVector<TTreeNodeInfo> nodes;
    QString comment;
    bool commentChanged = false;
    QStringList storagePieces;  // the storage frame's ALTER pieces
    bool compressChanged = false, compressOn = false;
    QStringList partitionStatements, externalStatements, projectedColumn, inMemoryStatements;
};

// The ALTER, COMMENT and frame statements; *pkCol receives the new key list
// when a new key is written.
QStringList AlterSource(const TAlterInput& in, QString* pkCol = nullptr);

// "DROP TABLE schema.name [CASCADE CONSTRAINTS] [PURGE]" and "/".
QStringList DropSource(const QString& schema, const QString& name, bool cascade, bool purge, int dbVer);

struct TRebuildInput {
    bool isNew = false, scriptMode = false, sourcePage = false, storageIsCreate = false;
    bool gridChanged = false;
    int dbVer = 0;
    QVector<TGridRow> rows;  // grid rows 1 .. RowCount-1
};
bool NeedsRebuild(const TRebuildInput& in);

// The first problem of the column grid: its message and the cell to select
// (col -1 for the grid itself); an empty message when the rows are sound.
struct TColumnProblem {
    QString message;
    int col = -1, row = -1;
};
TColumnProblem CheckColumnRows(const QVector<TGridRow>& rows);

// A default cell as the option to quote defaults leaves it.
QString DefaultAutoQuote(const QString& cell, int dbVer);
// The same for a grid row: only a default typed in the editor is quoted; what
// the server gave, a virtual column's expression and an identity clause stay.
QString DefaultAutoQuote(const TGridRow& row, int dbVer);

// The INSERT ... SELECT that copies the rows back from the backup copy and its
// COMMIT; nothing when no column is carried over.
struct TCurrentColumn {
    QString name;
    int columnId = 0;
};
QStringList CopyBackLines(const QString& schema, const QString& table, const QString& copy,
                          const QVector<TCurrentColumn>& current, const QVector<TGridRow>& rows);

// The loaded columns (savedNames in load order) whose rows a copy-back does not
// carry over, quoted: their row left the grid or lost its name.
QStringList ColumnsNotCopiedBack(const QVector<TGridRow>& rows, const QStringList& savedNames);

// The text of the column list after the column-query filter for the copy-back.
QString CopyBackColumnQuery(int dbVer);

// The privilege queries of a rebuild: table privileges and column privileges
// with the names read whole.
QString TablePrivilegeQuery(bool dbaMode);
QString ColumnPrivilegeQuery(bool dbaMode);
// "GRANT privilege[ (column)] ON schema.table TO grantee[ WITH GRANT OPTION]".
QString GrantStatement(const QString& privilege, const QString& column, const QString& schema,
                       const QString& table, const QString& grantee, bool grantable);

// The backup copy's name: the 19-byte cut of the table name, "_" and the time
// as MMddhhmmss.
QString BackupCopyName(const QString& cutName, const QDateTime& now);

}  // namespace qzo::editors::table
