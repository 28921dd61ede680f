#pragma once
// Index fragmentation and rebuild of the object list, as pure functions: the
// dictionary statements of the cluster-index test, the partitioning kind and
// the constraint type, the fragmentation ratio and its colour, and the REBUILD
// statements of one index.

#include <QColor>
#include <QString>
#include <QStringList>

namespace qzo::connection {

// The ratio DEL_LF_ROWS / LF_ROWS cut (not rounded) to two decimals; 0 when
// lfRows is 0.
double CutFragmentRatio(double delLfRows, double lfRows);
// The rounded percentage of a ratio, and the bar colour: red from idxRebuild on.
int FragmentPercent(double ratio);
QColor FragmentColor(double ratio, int idxRebuild);
// The ratio as the list shows it (a number read back with the program's format).
QString FragmentRatioText(double ratio);

// The statements that read the ratio of one index.
QString AnalyzeIndexSQL(const QString& owner, const QString& name);
extern const char* const kSqlIndexStats;
enum TIndexStatsCol { iscDelLfRows, iscLfRows, iscCount };

// The cluster-index test of one index.
QString ClusterIndexSQL(bool dbaMode, const QString& owner, const QString& name, const QString& loginUser);
// The cluster indexes among selected "owner.name" lines (select and from taken
// from the first line).
QString ClusterIndexesSQL(const QStringList& lines, bool dbaMode, const QString& loginUser);
enum TClusterIndexCol { cicOwner, cicName, cicCount };

// The partitioning query of a table (bound :OWNER and :NAME) and its kind 0-9.
QString PartitionKindSQL(int dbVer);
enum TPartitionKindCol { pkcPartitioning, pkcSubpartitioning, pkcCount };
int PartitionKindOf(const QString& partitioning, const QString& subpartitioning);

QString ConstraintTypeSQL(const QString& owner, const QString& name);

// The table of an index, and the partitions and subpartitions of an index.
extern const char* const kSqlIndexTable;
enum TIndexTableCol { itcOwner, itcName, itcCount };
extern const char* const kSqlIndexPartitions;
enum TIndexPartitionCol {
    ipaName,
    ipaHighValue,
    ipaPctFree,
    ipaPctUsed,
    ipaIniTrans,
    ipaMaxTrans,
    ipaTablespace,
    ipaInitialExtent,
    ipaNextExtent,
    ipaMinExtent,
    ipaMaxExtent,
    ipaPctIncrease,
    ipaFreelists,
    ipaFreelistGroups,
    ipaBufferPool,
    ipaBlank,
    ipaCount
};
extern const char* const kSqlIndexSubpartitions;
enum TIndexSubpartitionCol { ispPartition, ispSubpartition, ispHighValue, ispTablespace, ispBlank, ispCount };

// The REBUILD statements of one index, each followed by a "/" line: the whole
// index for kind 0, per partition for kinds 1-3, per subpartition for 4-9.
QStringList RebuildStatements(const QString& owner, const QString& name, int kind,
                              const QStringList& partitions, const QStringList& subpartitions, bool online);

}  // namespace qzo::connection
