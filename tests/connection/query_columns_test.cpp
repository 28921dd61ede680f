#include "connection/connection_sql.h"
#include "connection/index_fragment.h"
#include "connection/object_actions_sql.h"
#include "support/select_list.h"

#include <gtest/gtest.h>

using namespace qzo::connection;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::TQueryColumns;

// The object actions take the grant query's columns by their constants, in DBA
// mode and out of it.
TEST(ConnectionQueryColumns, ConstantsStandWhereTheirColumnsAre) {
    std::vector<TQueryColumns> queries;
    for (bool dba : {false, true})
        queries.push_back({"grants",
                           GrantQuery(dba),
                           ogcCount,
                           {{ogcGrantee, "GRANTEE"},
                            {ogcPrivilege, "PRIVILEGE"},
                            {ogcGrantable, "GRANTABLE"},
                            {ogcTableName, "TABLE_NAME"}}});
    ExpectColumnsAtConstants(queries);
}

// The connection window and the object list's index tools take these queries'
// columns by their constants, whatever the release or the selection makes of
// the text.
TEST(ConnectionQueryColumns, WindowAndIndexToolConstantsStandWhereTheirColumnsAre) {
    std::vector<TQueryColumns> queries = {
        {"database type", kSqlDBType, dtcCount, {{dtcCdb, "CDB"}, {dtcPdbName, "PDB.NAME"}}},
        {"user types", kSqlUserTypes, utcCount, {{utcOwner, "OWNER"}, {utcName, "TYPE_NAME"}}},
        {"index stats",
         QString::fromLatin1(kSqlIndexStats),
         iscCount,
         {{iscDelLfRows, "DEL_LF_ROWS"}, {iscLfRows, "LF_ROWS"}}},
        {"index table",
         QString::fromLatin1(kSqlIndexTable),
         itcCount,
         {{itcOwner, "TABLE_OWNER"}, {itcName, "TABLE_NAME"}}},
        {"index partitions",
         QString::fromLatin1(kSqlIndexPartitions),
         ipaCount,
         {{ipaName, "PARTITION_NAME"},
          {ipaHighValue, "HIGH_VALUE"},
          {ipaPctFree, "PCT_FREE"},
          {ipaPctUsed, "PCT_USED"},
          {ipaIniTrans, "INI_TRANS"},
          {ipaMaxTrans, "MAX_TRANS"},
          {ipaTablespace, "TABLESPACE_NAME"},
          {ipaInitialExtent, "INITIAL_EXTENT"},
          {ipaNextExtent, "NEXT_EXTENT"},
          {ipaMinExtent, "MIN_EXTENT"},
          {ipaMaxExtent, "MAX_EXTENT"},
          {ipaPctIncrease, "PCT_INCREASE"},
          {ipaFreelists, "FREELISTS"},
          {ipaFreelistGroups, "FREELIST_GROUPS"},
          {ipaBufferPool, "BUFFER_POOL"},
          {ipaBlank, "''"}}},
        {"index subpartitions",
         QString::fromLatin1(kSqlIndexSubpartitions),
         ispCount,
         {{ispPartition, "B.PARTITION_NAME"},
          {ispSubpartition, "B.SUBPARTITION_NAME"},
          {ispHighValue, "B.HIGH_VALUE"},
          {ispTablespace, "B.TABLESPACE_NAME"},
          {ispBlank, "''"}}},
    };
    for (int dbVer : {90100, 92000, 190000})
        queries.push_back(
            {"partition kind",
             PartitionKindSQL(dbVer),
             pkcCount,
             {{pkcPartitioning, "PARTITIONING_TYPE"}, {pkcSubpartitioning, "SUBPARTITIONING_TYPE"}}});
    // The login user's own indexes read USER_INDEXES with the owner as a literal.
    for (bool dba : {false, true})
        for (const char* other : {"SCOTT.B", "HR.B"})
            queries.push_back({"cluster indexes",
                               ClusterIndexesSQL({QStringLiteral("SCOTT.A"), QString::fromLatin1(other)}, dba,
                                                 QStringLiteral("SCOTT")),
                               cicCount,
                               {{cicOwner, "OWNER"}, {cicName, "INDEX_NAME"}}});
    ExpectColumnsAtConstants(queries);
}
