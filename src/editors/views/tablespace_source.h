#pragma once
// The tablespace editor's CREATE statement: the head of the kind, one line per
// data or temporary file, and the clauses of the kind.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// One row of the file grid.
struct TTablespaceFile {
    QString name;
    QString size;  // megabytes as typed
    bool autoExtend = false;
    QString increment;  // megabytes
    QString maximum;    // megabytes or UNLIMITED
};

struct TTablespaceCreate {
    QString name;
    int kind = 0;  // 0 PERMANENT (or none chosen), 1 TEMPORARY, 2 UNDO
    QList<TTablespaceFile> files;
    bool rds = false;  // a managed service names no files
    int dbVer = 0;
    bool storageClauses = true;  // DEFAULT STORAGE and MINIMUM EXTENT
    bool loggingClause = true;
    int extentManagement = -1;   // 0 DICTIONARY, 1 LOCAL, -1 none
    QString localSize;           // with its unit letter
    int segmentManagement = -1;  // 0 AUTO, 1 MANUAL, -1 none
    QString initial, next;       // with their unit letters
    QString minExtents, maxExtents, pctIncrease;
    QString minimum;    // with its unit letter
    QString blockSize;  // with its unit letter
    bool logging = true;
    bool online = true;
    QStringList inMemory;  // clause lines of a PERMANENT tablespace
};

// The unit letter of a size combo ("TB", "GB", "MB", "KB", "B") and of the
// block-size combo ("GB", "MB", "KB"); none for bytes or no choice.
QString SizeUnitLetter(int index);
QString BlockSizeUnitLetter(int index);

// The statement, followed by "/". File lines carry no REUSE: a stray file of
// that name on the server is refused, not overwritten.
QStringList TablespaceCreateSource(const TTablespaceCreate& c);

}  // namespace qzo::editors
