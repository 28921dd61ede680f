#pragma once
// The storage frame's fixed knowledge, free of widgets: the storage kinds and
// their captions, which kinds a host offers at a server version, the dictionary
// statements it reads, which grid cells are editable, and the re-create test of
// a partition grid.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qzo::editors {

// The storage kind; each value's caption is an item of cmbStorageType.
enum class TStorageType {
    ptNormal,
    ptRange,
    ptList,
    ptHash,
    ptRangeRange,
    ptRangeList,
    ptRangeHash,
    ptListRange,
    ptListList,
    ptListHash,
    ptLocal,
    ptCluster,
    ptTemp,
    ptIndexOrganized,
    ptExternal
};

// Which storage-type list a table offers.
enum class TMakeStorageType { eNORMAL, eHYBRIDPARTITION, eBLOCKCHAIN };

// The kind's caption as written (the untranslated text that files keep), and as
// shown in the interface's language.
const char* StorageTypeSourceText(TStorageType type);
QString StorageTypeCaption(TStorageType type);

// The kind whose caption is the text; ptNormal for any other text.
TStorageType StorageTypeOfCaption(const QString& caption);

// Range to list-hash.
bool IsPartitionedKind(TStorageType t);
// The six two-level kinds.
bool IsCompositeKind(TStorageType t);
bool IsRangeBoundedKind(TStorageType t);
bool IsListBoundedKind(TStorageType t);

// The storage-type captions a host offers when the frame is set up. localPartition:
// an index or constraint whose table is partitioned.
QStringList StorageTypeCaptions(int objType, int dbVer, bool localPartition);
// The list of a table rebuilt for plain, hybrid or blockchain tables.
QStringList TableStorageTypeCaptions(TMakeStorageType type, int dbVer);

// The kind of a partitioning / subpartitioning pair as the dictionary gives it
// (upper-cased and trimmed here); `otherwise` for anything unknown.
TStorageType PartTypeOf(const QString& partitioning, const QString& subpartitioning,
                        TStorageType otherwise = TStorageType::ptNormal);

// The statement that reads a table's partitioning kind.
QString TablePartTypeSQL(int dbVer);

// The dictionary statements of one host kind and server version.
struct TStorageQueries {
    QString externalHybrid;  // not for index and constraint hosts
    QString partHeader;
    QString partition;
    QString subPartition;
    QString partItem;
    QString subPartItem;
    QString column;
    QString idxPart;
    QString iotOverFlowTBS;
    QString iotType;
    QString blockChain;  // only from DBVer 210000
};
TStorageQueries StorageQueries(int objType, int dbVer, int dbVerEx);
// The columns of a cluster (TStorageQueries::column).
QString ClusterColumnSQL(int dbVer);
// The interval of an interval-partitioned table (server 11 on; owner and table
// bound as :OWNER and :NAME); NULL for a table partitioned by range alone.
QString TableIntervalSQL();

// The in-memory attributes of a partition (or subpartition when sub is true).
QString PartInMemorySQL(bool sub);
// The default directory and locations of an external partition.
QString PartExternalSQL();
// The top index of an index-organized table.
QString IOTTopIndexSQL();
// The partitioning of the table under a local index.
QString LocalPartKeySQL();
QString LocalSubPartKeySQL();
QString LocalPartitionSQL();
QString LocalSubPartitionSQL();

// Column positions of the statements above, in the order they select them.
// TablePartTypeSQL and TStorageQueries::partHeader.
namespace part_type_col {
enum : int { kPartitioning, kSubpartitioning };
}
// TStorageQueries::externalHybrid: "YES" or "NO" each.
namespace external_hybrid_col {
enum : int { kExternal, kHybrid };
}
// TStorageQueries::partition; the partition grid has the same columns.
namespace partition_col {
enum : int {
    kName,
    kHighValue,
    kPctFree,
    kPctUsed,
    kIniTrans,
    kMaxTrans,
    kExternal,
    kInMemory,
    kTablespace,
    kInitial,
    kNext,
    kMinExtents,
    kMaxExtents,
    kPctIncrease,
    kFreelists,
    kFreelistGroups,
    kBufferPool,
    kCount
};
}
// TStorageQueries::subPartition; the subpartition grid has the same columns.
namespace sub_partition_col {
enum : int { kPartition, kName, kHighValue, kInMemory, kTablespace, kCount };
}
// TStorageQueries::partItem and subPartItem, LocalPartKeySQL and LocalSubPartKeySQL.
namespace key_col {
enum : int { kColumnName };
}
// TStorageQueries::column.
namespace cluster_column_col {
enum : int { kName, kDataType, kDataLength, kDataPrecision, kDataScale, kCharLength, kCharUsed };
}
// TStorageQueries::idxPart.
namespace idx_part_col {
enum : int { kLocality };
}
// TStorageQueries::iotType.
namespace iot_type_col {
enum : int { kIotType };
}
// TStorageQueries::blockChain: "YES" or "NO".
namespace blockchain_col {
enum : int { kBlockChain };
}
// TStorageQueries::iotOverFlowTBS: the threshold, then the overflow segment.
namespace iot_overflow_col {
enum : int {
    kPctThreshold,
    kTablespace,
    kPctFree,
    kPctUsed,
    kIniTrans,
    kMaxTrans,
    kInitial,
    kNext,
    kMinExtents,
    kMaxExtents,
    kPctIncrease,
    kFreelists,
    kFreelistGroups,
    kBufferPool
};
}
// IOTTopIndexSQL.
namespace iot_top_index_col {
enum : int {
    kTablespace,
    kPctFree,
    kIniTrans,
    kMaxTrans,
    kInitial,
    kNext,
    kMinExtents,
    kMaxExtents,
    kPctIncrease,
    kFreelists,
    kFreelistGroups,
    kBufferPool,
    kLogging
};
}
// PartInMemorySQL.
namespace part_inmemory_col {
enum : int { kCompression, kPriority, kDistribute, kDuplicate };
}
// PartExternalSQL: one row per location.
namespace part_external_col {
enum : int { kDefaultDirectory, kDirectory, kLocation };
}
// LocalPartitionSQL and LocalSubPartitionSQL: the columns the frame reads, and
// their number.
namespace local_partition_col {
enum : int { kName, kHighValue, kRead };
}
namespace local_sub_partition_col {
enum : int { kPartition, kName, kHighValue, kRead };
}

// The in-memory clause text of a partition: INMEMORY, the compression, and the
// priority, distribution and duplication unless they are "未指定"; CR LF between.
QString InMemoryClauseText(const QString& comp, const QString& pri, const QString& dis, const QString& dup);
// The in-memory text as partition clause lines: blank lines dropped, INMEMORY and
// NO INMEMORY as they stand, the others indented by four blanks.
QStringList InMemoryLines(const QString& text);

// A LONG text fetched as bytes from an old client: big-endian UTF-16, trimmed.
QString DecodeLongBytes(const QByteArray& bytes);

// What decides whether a grid cell can be edited.
struct TCellRules {
    int objType = 0;
    int dbVerEx = 0;
    bool hybrid = false;
    TStorageType kind = TStorageType::ptNormal;
};
// A data cell of the partition grid (sub false) or the subpartition grid that
// takes no input and is drawn blank.
bool IsInactiveCell(bool sub, int col, const TCellRules& rules);
// An ellipsis cell whose value comes only from its dialog: keys other than Tab
// and the arrows do nothing there.
bool IsDialogOnlyCell(bool sub, int col, TStorageType kind);

// The rows of a partition grid as the re-create test reads them.
struct TPartGridRows {
    QVector<QStringList> cells;  // every row, header included
    QVector<int> loadPos;        // per row: 1-based position as loaded, 0 for a new row
    QVector<QStringList> saved;  // the baseline, header included
    QVector<int> savedLoadPos;   // the load positions when the baseline was taken
};
// True when a loaded row moved, lost a row before it, changed one of the key
// columns, when rows were added or removed, or when a loaded row is missing.
bool PartGridNeedsRecreate(const TPartGridRows& grid, const QList<int>& keyCols);

}  // namespace qzo::editors
