#pragma once
// The DDL of the storage frame as free functions over a plain picture of its
// state: the CREATE clauses of a new object and the ALTER text of the changes
// since the baseline. The frame gathers the picture from its controls, grids and
// held records; nothing here reads the database or a widget.

#include "app/system_info.h"
#include "editors/external/external_source.h"
#include "editors/storage/storage_sql.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace qzo::editors {

enum class TStoragePage { Default, Partition, Cluster, Temporary, External };

// Which clause groups a CREATE writes: all of them on screen; in script output
// those whose script option is on.
struct TOutputGroups {
    bool textMode = false;
    bool pct = true, trn = true, tbs = true, storage = true, cacheLog = true;
};

// The values of one segment block (default page, or the overflow group). In a
// CREATE picture a value is set only when its control is visible and not
// empty; in an ALTER picture when the control is not empty.
struct TSegmentValues {
    QString pctFree, pctUsed, trnInit, trnMax, tbs;
    QString init, initUnit, next, nextUnit;  // unit: "T", "G", "M", "K" or ""
    QString min, max, pctInc, list, listG;
    int bufPool = -1;  // item of the buffer-pool combo; -1 none (or hidden)
};

// Which of them differ from the baseline.
struct TSegmentChanges {
    bool pctFree = false, pctUsed = false, trnInit = false, trnMax = false, tbs = false;
    bool init = false, initUnit = false, next = false, nextUnit = false;
    bool min = false, max = false, pctInc = false, list = false, listG = false, bufPool = false;
};

// One data row of a partition grid with its baseline row (the snapshot row at
// the same position; empty beyond it) and its cell objects.
struct TStorageRow {
    QStringList cells;
    QStringList saved;
    int loadPos = 0;  // 1-based position as loaded; 0 for a row the user added
    std::optional<GTEXPTObjInf> ext;
    std::optional<app::GTIMPTObjInf> im;
    QString cell(int c) const { return cells.value(c); }
    bool changed(int c) const { return cells.value(c) != saved.value(c); }
    bool blank(int c) const;
};

struct TStorageModel {
    int objType = 0;
    int dbVerEx = 0;
    QString schema, objectName;
    TStorageType kind = TStorageType::ptNormal;
    TStorageType baseMode = TStorageType::ptNormal;
    TStoragePage page = TStoragePage::Default;
    TOutputGroups groups;

    bool hybrid = false, hybridChanged = false;
    QStringList hybridLines;
    bool blockChain = false, blockChainChanged = false;
    QStringList blockChainLines;

    TSegmentValues main;     // CREATE: visible, non-empty values
    TSegmentValues iot;      // CREATE: the overflow segment
    TSegmentValues mainRaw;  // ALTER: non-empty values
    TSegmentChanges mainChanged;

    std::optional<bool> cache, logging;  // set when the box is visible
    bool rowMovementShown = false, rowMovement = false;
    bool compressShown = false, compress = false;
    // The loaded table's kind of compression; empty: COMPRESS.
    QString compressClause;
    bool mapping = false;   // visible and ticked
    bool overflow = false;  // visible and ticked
    QString pctThreshold;   // visible, non-empty
    bool cacheChanged = false, loggingChanged = false, rowMovementChanged = false, compressChanged = false;
    bool cacheOn = false, loggingOn = false, rowMovementOn = false, compressOn = false;

    QString partItem, subPartItem;
    // The interval of a table loaded as interval-partitioned and still
    // partitioned as loaded; empty otherwise.
    QString interval;
    QVector<TStorageRow> parts, subs;
    // Per partition-grid column: the default-page control of the same meaning is
    // visible (columns without such a control count as shown).
    QVector<bool> colShown = QVector<bool>(17, true);

    QString cluster;
    QStringList clusterColumns;
    int onCommit = 0;  // 1 DELETE ROWS, 2 PRESERVE ROWS

    // The clause lines of an external partition; without it an external
    // partition writes only its name and bound.
    std::function<void(const GTEXPTInf& inf, QStringList& lines)> externalPartitionScript;
};

// "INITIAL 64K NEXT 1M ..." of a segment; starts with a blank when INITIAL is absent.
QString SegmentStorageText(const TSegmentValues& v);

// The CREATE clause lines, sections blockchain to temporary table (the external
// page's clause comes from the external frame). The subpartition list of a
// partition is one item with CR LF inside.
void StorageCreateSource(const TStorageModel& m, QStringList& source);

// The clauses of the object's own segment attributes that changed (space use,
// transactions, tablespace, STORAGE, cache, logging, row movement,
// compression), no head and no "/". INITIAL is written only for a MOVE (move
// true): the server refuses it in any other ALTER.
void AlterSegmentClauses(const TStorageModel& m, QStringList& source, bool move = false);
// The statements that add, drop, rename and modify partitions and
// subpartitions, each complete and followed by "/".
void AlterPartitionStatements(const TStorageModel& m, QStringList& source);
// The move action on the partition page.
void MovePartitionStatements(const TStorageModel& m, bool online, QStringList& source);

// "ALTER TABLE S.T" and the like: the statement head of the partition statements.
QString PartitionStatementPrefix(int objType, const QString& schema, const QString& name, bool withOn);

}  // namespace qzo::editors
