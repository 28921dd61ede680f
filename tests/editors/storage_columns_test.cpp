// The named column positions the storage frame reads its dictionary rows by
// must point at the columns the statements select, for every host kind and
// server release the statements vary with.
#include "app/object_types.h"
#include "editors/storage/storage_sql.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace qzo::app;

using namespace qzo::editors;

namespace {

// The select list of a statement's outer SELECT, split at its commas, each item
// named by its alias or its column ("A.INITIAL_EXTENT / 1024" is INITIAL_EXTENT).
QStringList SelectedNames(const QString& sql) {
    // The lazy group ends at the first FROM that has blanks on both sides, and the dot option lets
    // the list run over several lines. The match is case-sensitive, so the statements need SELECT
    // and FROM in capitals. As a function static the pattern is built once and reused for each
    // statement.
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\s+(.*?)\\s+FROM\\s"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = select.match(sql);
    // An empty list tells the caller that no select list was found. The test asserts on that
    // before it looks at single positions.
    if (!m.hasMatch())
        return {};
    // The scaling has to go before the item is split at blanks, or the last word of
    // "A.INITIAL_EXTENT / 1024" would be "1024" and not the column.
    static const QRegularExpression scaled(QStringLiteral("\\s*/\\s*1024$"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList names;
    // The split takes each comma as the end of an item, so a function call with two arguments
    // would count as two items and shift the positions behind it.
    for (QString item : m.captured(1).split(QLatin1Char(','))) {
        item = item.trimmed().remove(scaled);
        // The last word is the alias if there is one, otherwise the column itself. For
        // "A.INITIAL_EXTENT" the text after the last dot is kept; without a dot lastIndexOf gives
        // -1, so mid starts at 0 and keeps the whole word.
        QString last = item.split(blanks).last();
        names << last.mid(last.lastIndexOf(QLatin1Char('.')) + 1);
    }
    return names;
}

// One statement with the positions to check in it. The text is held by value, so a case stays
// valid after the TStorageQueries it was taken from is gone.
struct Case {
    const char* what;
    QString sql;
    // Zero-based position and the name expected there. The pairs need not cover the whole select
    // list; a column without a pair is noticed only through count.
    std::vector<std::pair<int, const char*>> columns;
    int count = -1;  // the whole select list, where the frame reads all of it
};

// Builds the cases for one host. The expected names are literals, not taken from the SQL, so a
// column moved in a statement without its constant shows up as a mismatch.
std::vector<Case> Cases(int objType, int dbVer, int dbVerEx) {
    const TStorageQueries q = StorageQueries(objType, dbVer, dbVerEx);
    // Constraints are handled like indexes: their partition statement names the external column
    // EXPART where the others have HYBRID, and they get no external and hybrid case.
    const bool indexHost = objType == otIndex || objType == otConstraint;
    // The first two cases share the part_type_col constants, so both statements must keep the same
    // order. Below 90000 the character length position expects DATA_LENGTH, so at 81700 that
    // column is selected at two positions.
    std::vector<Case> cases{
        {"table partitioning",
         TablePartTypeSQL(dbVer),
         {{part_type_col::kPartitioning, "PARTITIONING_TYPE"},
          {part_type_col::kSubpartitioning, "SUBPARTITIONING_TYPE"}}},
        {"partitioning header",
         q.partHeader,
         {{part_type_col::kPartitioning, "PARTITIONING_TYPE"},
          {part_type_col::kSubpartitioning, "SUBPARTITIONING_TYPE"}}},
        {"partitions",
         q.partition,
         {{partition_col::kName, "PARTITION_NAME"},
          {partition_col::kHighValue, "HIGH_VALUE"},
          {partition_col::kPctFree, "PCT_FREE"},
          {partition_col::kPctUsed, "PCT_USED"},
          {partition_col::kIniTrans, "INI_TRANS"},
          {partition_col::kMaxTrans, "MAX_TRANS"},
          {partition_col::kExternal, indexHost ? "EXPART" : "HYBRID"},
          {partition_col::kInMemory, "INMEMORY"},
          {partition_col::kTablespace, "TABLESPACE_NAME"},
          {partition_col::kInitial, "INITIAL_EXTENT"},
          {partition_col::kNext, "NEXT_EXTENT"},
          {partition_col::kMinExtents, "MIN_EXTENT"},
          {partition_col::kMaxExtents, "MAX_EXTENT"},
          {partition_col::kPctIncrease, "PCT_INCREASE"},
          {partition_col::kFreelists, "FREELISTS"},
          {partition_col::kFreelistGroups, "FREELIST_GROUPS"},
          {partition_col::kBufferPool, "BUFFER_POOL"}},
         partition_col::kCount},
        {"subpartitions",
         q.subPartition,
         {{sub_partition_col::kPartition, "PARTITION_NAME"},
          {sub_partition_col::kName, "SUBPARTITION_NAME"},
          {sub_partition_col::kHighValue, "HIGH_VALUE"},
          {sub_partition_col::kInMemory, "INMEMORY"},
          {sub_partition_col::kTablespace, "TABLESPACE_NAME"}},
         sub_partition_col::kCount},
        {"partition keys", q.partItem, {{key_col::kColumnName, "COLUMN_NAME"}}},
        {"subpartition keys", q.subPartItem, {{key_col::kColumnName, "COLUMN_NAME"}}},
        {"cluster columns",
         q.column,
         {{cluster_column_col::kName, "COLUMN_NAME"},
          {cluster_column_col::kDataType, "DATA_TYPE"},
          {cluster_column_col::kDataLength, "DATA_LENGTH"},
          {cluster_column_col::kDataPrecision, "DATA_PRECISION"},
          {cluster_column_col::kDataScale, "DATA_SCALE"},
          {cluster_column_col::kCharLength, dbVer >= 90000 ? "CHAR_LENGTH" : "DATA_LENGTH"},
          {cluster_column_col::kCharUsed, "CHAR_USED"}}},
        {"index locality", q.idxPart, {{idx_part_col::kLocality, "LOCALITY"}}},
        {"index-organized type", q.iotType, {{iot_type_col::kIotType, "IOT_TYPE"}}},
        {"overflow segment",
         q.iotOverFlowTBS,
         {{iot_overflow_col::kPctThreshold, "PCT_THRESHOLD"},
          {iot_overflow_col::kTablespace, "TABLESPACE_NAME"},
          {iot_overflow_col::kPctFree, "PCT_FREE"},
          {iot_overflow_col::kPctUsed, "PCT_USED"},
          {iot_overflow_col::kIniTrans, "INI_TRANS"},
          {iot_overflow_col::kMaxTrans, "MAX_TRANS"},
          {iot_overflow_col::kInitial, "INITIAL_EXTENT"},
          {iot_overflow_col::kNext, "NEXT_EXTENT"},
          {iot_overflow_col::kMinExtents, "MIN_EXTENTS"},
          {iot_overflow_col::kMaxExtents, "MAX_EXTENTS"},
          {iot_overflow_col::kPctIncrease, "PCT_INCREASE"},
          {iot_overflow_col::kFreelists, "FREELISTS"},
          {iot_overflow_col::kFreelistGroups, "FREELIST_GROUPS"},
          {iot_overflow_col::kBufferPool, "BUFFER_POOL"}}},
        {"top index",
         IOTTopIndexSQL(),
         {{iot_top_index_col::kTablespace, "TABLESPACE_NAME"},
          {iot_top_index_col::kPctFree, "PCT_FREE"},
          {iot_top_index_col::kIniTrans, "INI_TRANS"},
          {iot_top_index_col::kMaxTrans, "MAX_TRANS"},
          {iot_top_index_col::kInitial, "INITIAL_EXTENT"},
          {iot_top_index_col::kNext, "NEXT_EXTENT"},
          {iot_top_index_col::kMinExtents, "MIN_EXTENTS"},
          {iot_top_index_col::kMaxExtents, "MAX_EXTENTS"},
          {iot_top_index_col::kPctIncrease, "PCT_INCREASE"},
          {iot_top_index_col::kFreelists, "FREELISTS"},
          {iot_top_index_col::kFreelistGroups, "FREELIST_GROUPS"},
          {iot_top_index_col::kBufferPool, "BUFFER_POOL"},
          {iot_top_index_col::kLogging, "LOGGING"}}},
        {"local partitions",
         LocalPartitionSQL(),
         {{local_partition_col::kName, "PARTITION_NAME"}, {local_partition_col::kHighValue, "HIGH_VALUE"}}},
        {"local subpartitions",
         LocalSubPartitionSQL(),
         {{local_sub_partition_col::kPartition, "PARTITION_NAME"},
          {local_sub_partition_col::kName, "SUBPARTITION_NAME"},
          {local_sub_partition_col::kHighValue, "HIGH_VALUE"}}},
    };
    // One set of positions serves the partition and the subpartition statement, so a column added
    // to one of them must not move these four.
    for (bool sub : {false, true})
        cases.push_back({sub ? "subpartition in-memory" : "partition in-memory",
                         PartInMemorySQL(sub),
                         {{part_inmemory_col::kCompression, "INMEMORY_COMPRESSION"},
                          {part_inmemory_col::kPriority, "INMEMORY_PRIORITY"},
                          {part_inmemory_col::kDistribute, "INMEMORY_DISTRIBUTE"},
                          {part_inmemory_col::kDuplicate, "INMEMORY_DUPLICATE"}}});
    cases.push_back({"external partition",
                     PartExternalSQL(),
                     {{part_external_col::kDefaultDirectory, "DEFAULT_DIRECTORY_NAME"},
                      {part_external_col::kDirectory, "DIRECTORY_NAME"},
                      {part_external_col::kLocation, "LOCATION"}}});
    if (!indexHost)
        cases.push_back(
            {"external and hybrid",
             q.externalHybrid,
             {{external_hybrid_col::kExternal, "EXTERNAL"}, {external_hybrid_col::kHybrid, "HYBRID"}}});
    // An empty statement means the host has no blockchain query. Pushed as a case it would yield
    // no names and end the test at its ASSERT.
    if (!q.blockChain.isEmpty())
        cases.push_back({"blockchain", q.blockChain, {{blockchain_col::kBlockChain, "BLOCKCHAIN"}}});
    return cases;
}

}  // namespace

TEST(StorageColumns, NamedPositionsPointAtTheSelectedColumns) {
    // Both release forms are written out because the short one cannot be had by cutting the long
    // one: 12010001 goes with 120100, but 18030000 goes with 180000. The 81700 host covers the
    // branch below 90000, the index and constraint hosts the EXPART one.
    const struct {
        int objType, dbVer, dbVerEx;
    } hosts[] = {
        {otTable, 81700, 8170000},        {otTable, 120100, 12010001}, {otTable, 180000, 18030000},
        {otTable, 210000, 21030000},      {otIndex, 190000, 19030000}, {otMaterializedView, 120200, 12020001},
        {otConstraint, 100000, 10020000},
    };
    for (const auto& host : hosts)
        for (const Case& c : Cases(host.objType, host.dbVer, host.dbVerEx)) {
            // The same statement is checked for several hosts, so a failure message needs the
            // case, the object type and the release to be traced back.
            SCOPED_TRACE(std::string(c.what) + " for object type " + std::to_string(host.objType) + " at " +
                         std::to_string(host.dbVerEx));
            const QStringList names = SelectedNames(c.sql);
            ASSERT_FALSE(names.isEmpty()) << c.sql.toStdString();
            // value() gives an empty string for a position past the end, so a select list that is
            // too short fails the comparison instead of reading out of range.
            for (const auto& [pos, name] : c.columns)
                EXPECT_EQ(names.value(pos).toStdString(), name) << "position " << pos;
            // This catches a column appended to the SELECT while kCount stays as it was, which the
            // single positions would not notice.
            if (c.count >= 0) {
                EXPECT_EQ(names.size(), c.count);
            }
        }
}
