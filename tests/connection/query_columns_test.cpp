#include "connection/connection_sql.h"
#include "connection/index_fragment.h"
#include "connection/object_actions_sql.h"
#include "connection/object_list_sql.h"
#include "support/select_list.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qzo::connection;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::SelectItemName;
using qzo::test::SelectListItems;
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

// The object list takes the type, the name and the owner by their constants
// from every node's query, whatever the release, the mode and the layout make
// of it; the columns after them vary with the layout.
TEST(ConnectionQueryColumns, ObjectListQueriesStartWithTypeNameAndOwner) {
    const QRegularExpression literal(QStringLiteral("^'[A-Z ]+'$"));
    const QRegularExpression name(QStringLiteral("^(?:\\w+_NAME|MASTER|DB_LINK|RNAME)$"));
    const QRegularExpression owner(QStringLiteral("OWNER$"));
    for (const char* type :
         {"%", "TABLE", "VIEW", "INDEX", "TRIGGER", "SEQUENCE", "CLUSTER", "SYNONYM", "MATERIALIZED VIEW",
          "MATERIALIZED VIEW LOG", "REFRESH GROUP", "DATABASE LINK", "CONSTRAINT", "PACKAGE", "TYPE"})
        for (int dbVer : {80000, 90200, 110200, 120100, 190000})
            for (int flags = 0; flags < 32; ++flags) {
                TObjectListParams p;
                p.typeText = QString::fromLatin1(type);
                p.loginUser = QStringLiteral("SCOTT");
                p.ownerCondition = flags & 1 ? QStringLiteral("LIKE '%'") : QStringLiteral("LIKE 'HR'");
                p.otherOwner = flags & 2;
                p.dbaMode = flags & 4;
                p.treeData = flags & 8;
                p.showFragment = flags & 16;
                p.dbVer = dbVer;
                p.dbVerEx = dbVer * 100;
                const QString sql = ObjectListQuery(p).sql();
                SCOPED_TRACE(sql.toStdString());
                const QStringList items = SelectListItems(sql);
                ASSERT_GT(items.size(), olcOwner);
                EXPECT_TRUE(SelectItemName(items.at(olcType)) == QLatin1String("OBJECT_TYPE") ||
                            literal.match(items.at(olcType)).hasMatch());
                EXPECT_TRUE(name.match(SelectItemName(items.at(olcName))).hasMatch());
                EXPECT_TRUE(owner.match(SelectItemName(items.at(olcOwner))).hasMatch());
            }
}
