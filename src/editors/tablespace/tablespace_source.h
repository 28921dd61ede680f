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
    // One file of up to thousands of times the size a small-file tablespace's
    // file may reach: made again without the keyword it would be refused or
    // come back as a tablespace of another type.
    bool bigfile = false;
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

// A loaded file row and what of it changed since the load.
struct TTablespaceLoadedFile {
    TTablespaceFile file;
    bool sizeChanged = false;
    bool autoExtendChanged = false;  // column 2, 3 or 4
};

// The edits of an existing tablespace. Storage pieces are given only when they
// changed (empty otherwise).
struct TTablespaceAlter {
    QString name;
    int kind = 0;
    bool rds = false;
    int dbVer = 0;
    QList<TTablespaceFile> newFiles;
    QList<TTablespaceLoadedFile> loadedFiles;
    bool loggingChanged = false;
    bool logging = true;
    QString initial, next, minExtents, maxExtents, pctIncrease;
    QString minimum;  // changed and not blank
    bool onlineChanged = false;
    bool online = true;
    bool readOnlyChanged = false;
    bool readOnly = false;
    QStringList inMemory;
};

QStringList TablespaceAlterSource(const TTablespaceAlter& a);
// Taking the tablespace offline and dropping it with its files, before it is
// created again with the same file names. loadedKind is the kind the
// dictionary gave (a TEMPORARY tablespace cannot be taken offline).
QStringList TablespaceDropSource(const QString& name, int loadedKind);

// Deleting the whole tablespace: its contents always go with it.
QString TablespaceDeleteStatement(const QString& name, bool withDatafiles, bool cascadeConstraints);
// The question before the delete, naming the tablespace and what goes with it.
QString TablespaceDeleteQuestion(const QString& name);
QString TablespaceCoalesceStatement(const QString& name);

// The first problem of the file grid's rows, for the compile's check.
struct TTablespaceGridProblem {
    QString message;  // empty when the rows are fine
    int row = 0;      // index into the rows (-1: the grid as a whole)
    int col = 0;
};
TTablespaceGridProblem CheckTablespaceFiles(const QList<TTablespaceFile>& rows, bool rds);

}  // namespace qzo::editors

namespace qzo::editors {

// The four attribute queries and five file queries, by server version. From
// 10g on the attribute query ends with the BIGFILE flag.
QString TablespaceQuery(int dbVer);
inline constexpr int kTablespaceBigfileCol = 13;
QString TablespaceFileQuery(int dbVer);
// The file query's columns: sizes in KB.
enum TTablespaceFileCol {
    tfcName,
    tfcFree,
    tfcSize,
    tfcStatus,
    tfcIncrement,
    tfcMaxExtend,
    tfcMaximum,
    tfcAutoExtensible,
    tfcCount
};
extern const char* const kTablespaceContentsQuery;
extern const char* const kTablespaceFreeSpaceQuery;
// Segments still stored in a tablespace: a rebuild drops it, so it must be empty.
extern const char* const kTablespaceSegmentCountQuery;
// Whether the tablespace exists (after a rebuild that failed).
extern const char* const kTablespaceExistsQuery;

// The unlimited threshold of the file grid's maximum in kilobytes, from the
// block-size box's number (kilobytes); -1 when the box holds no number above 0
// (servers before 9.0 report 0), so that no maximum counts as unlimited.
qint64 TablespaceUnlimitedThreshold(const QString& blockSizeText);

// One row of the file query (sizes in kilobytes, as the server gives them) as
// the nine cells of the file grid.
struct TTablespaceFileRow {
    QString name;
    double freeKB = 0;
    double sizeKB = 0;
    QString status;
    double incrementKB = 0;
    QString maximumKB;  // decimal text, compared exactly with the threshold
    bool autoExtensible = false;
};
QStringList TablespaceFileCells(const TTablespaceFileRow& row, qint64 unlimitedThreshold);

// The statement that drops one segment's object of the contained-objects list;
// empty for kinds that have none (LOB and partition segments, ...).
struct TSegmentDropOptions {
    bool cascade = false;
    bool purge = false;
    bool includingTables = false;
};
QString SegmentDropStatement(int objectType, const QString& owner, const QString& name,
                             const TSegmentDropOptions& options);
// Whether an error message says the object does not exist (any more).
bool IsMissingObjectError(const QString& message);

}  // namespace qzo::editors
