#include "app/server_release.h"
#include "editors/cluster/cluster_source.h"
#include "editors/common/compile_errors.h"
#include "editors/common/held_grants.h"
#include "editors/refresh/refresh_source.h"
#include "editors/sequence/sequence_source.h"
#include "editors/source/source_text.h"
#include "editors/synonym/synonym_source.h"
#include "editors/table/table_sql.h"
#include "editors/tablespace/tablespace_source.h"
#include "editors/trigger/trigger_source.h"
#include "editors/user/user_source.h"
#include "support/select_list.h"

#include <gtest/gtest.h>

using namespace qzo::editors;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::TColumnAt;
using qzo::test::TQueryColumns;

// The editors take these queries' columns by their constants: each text has as
// many columns as its constants count, and each constant stands where its column
// does, whatever the release or the mode makes of the text.
TEST(EditorQueryColumns, ConstantsStandWhereTheirColumnsAre) {
    std::vector<TQueryColumns> queries = {
        {"refresh children",
         QString::fromLatin1(kRefreshChildrenQuery),
         rmcCount,
         {{rmcOwner, "RTRIM(OWNER)"}, {rmcName, "NAME"}}},
        {"refresh snapshots",
         QString::fromLatin1(kRefreshSnapshotsQuery),
         rmcCount,
         {{rmcOwner, "RTRIM(OWNER)"}, {rmcName, "NAME"}}},
    };
    const std::vector<TColumnAt> errorColumns = {{cecSequence, "SEQUENCE"},
                                                 {cecLine, "LINE"},
                                                 {cecPosition, "POSITION"},
                                                 {cecText, "TEXT"},
                                                 {cecAttribute, "ATTRIBUTE"}};
    queries.push_back({"unit errors", kSourceErrorQuery, cecCount, errorColumns});
    queries.push_back({"trigger errors", kTriggerErrorQuery, cecCount, errorColumns});
    for (int dbVer : {110200, 120100, 180000, 190000}) {
        // The scale and extend flags are there from 18c on only.
        std::vector<TColumnAt> sequenceColumns = {
            {sqcLastNumber, "LAST_NUMBER"},   {sqcMinValue, "MIN_VALUE"}, {sqcMaxValue, "MAX_VALUE"},
            {sqcIncrementBy, "INCREMENT_BY"}, {sqcCycle, "CYCLE_FLAG"},   {sqcOrder, "ORDER_FLAG"},
            {sqcCacheSize, "CACHE_SIZE"},     {sqcScale, "SCALE_FLAG"},   {sqcExtend, "EXTEND_FLAG"}};
        const int sequenceCount = dbVer >= 180000 ? sqcCount : sqcScale;
        sequenceColumns.resize(size_t(sequenceCount));
        queries.push_back({"sequence", SequenceLoadQuery(dbVer), sequenceCount, sequenceColumns});
        queries.push_back({"object privileges",
                           ObjectPrivilegesQuery(dbVer),
                           opcCount,
                           {{opcOwner, "OWNER"},
                            {opcTable, "TABLE_NAME"},
                            {opcPrivilege, "PRIVILEGE"},
                            {opcGrantable, "GRANTABLE"},
                            {opcType, "TYPE"}}});
        for (bool dba : {false, true})
            queries.push_back(
                {"synonym",
                 SynonymLoadQuery(dba, dbVer, QStringLiteral("S"), QStringLiteral("N")),
                 sycCount,
                 {{sycTableOwner, "TABLE_OWNER"}, {sycTableName, "TABLE_NAME"}, {sycDBLink, "DB_LINK"}}});
    }
    for (bool dba : {false, true})
        queries.push_back(
            {"held grants",
             HeldGrantsQuery(dba),
             hgcCount,
             {{hgcGrantee, "GRANTEE"}, {hgcPrivilege, "PRIVILEGE"}, {hgcGrantable, "GRANTABLE"}}});
    for (bool dba : {false, true})
        queries.push_back({"cluster tables",
                           ClusterTableQuery(dba, true),
                           ctcCount,
                           {{ctcTable, "TABLE_NAME"},
                            {ctcTableColumn, "TAB_COLUMN_NAME"},
                            {ctcClusterColumn, "CLU_COLUMN_NAME"}}});
    for (int dbVer : {70100, 70300, 80000, 80100, 90200, 100200, 190000}) {
        queries.push_back({"refresh group",
                           RefreshGroupQuery(dbVer),
                           rgcCount,
                           {{rgcNextDate, "NEXT_DATE"},
                            {rgcInterval, "INTERVAL"},
                            {rgcRollbackSegment, "ROLLBACK_SEG"},
                            {rgcPushDeferredRpc, "PUSH_DEFERRED_RPC"},
                            {rgcRefreshAfterErrors, "REFRESH_AFTER_ERRORS"},
                            {rgcImplicitDestroy, "IMPLICIT_DESTROY"}}});
        queries.push_back({"cluster columns",
                           ClusterColumnQuery(dbVer),
                           cccCount,
                           {{cccName, "COLUMN_NAME"},
                            {cccType, "DATA_TYPE"},
                            {cccLength, "DATA_LENGTH"},
                            {cccPrecision, "DATA_PRECISION"},
                            {cccScale, "DATA_SCALE"},
                            // Before 9.0 the character length is the byte length.
                            {cccCharLength, dbVer < 90000 ? "DATA_LENGTH" : "CHAR_LENGTH"},
                            {cccCharUsed, "CHAR_USED"}}});
        queries.push_back({"tablespace files",
                           TablespaceFileQuery(dbVer),
                           tfcCount,
                           {{tfcName, "FILE_NAME"},
                            {tfcFree, "S.BYTES"},
                            {tfcSize, "D.BYTES"},
                            {tfcStatus, "STATUS"},
                            {tfcIncrement, "F.INC"},
                            {tfcMaxExtend, "F.MAXEXTEND"},
                            {tfcMaximum, "D.MAXBLOCKS"},
                            {tfcAutoExtensible, "AUTOEXTENSIBLE"}}});
    }
    ExpectColumnsAtConstants(queries);
}

TEST(EditorQueryColumns, TableEditorConstantsStandWhereTheirColumnsAre) {
    using namespace qzo::editors::table;
    std::vector<TQueryColumns> queries = {
        {"referenced keys",
         ReferencedKeysQuery(qzo::app::release::kOracle19, "SCOTT", "EMP"),
         rkcCount,
         {{rkcConstraint, "A.CONSTRAINT_NAME"},
          {rkcOwner, "B.OWNER"},
          {rkcTable, "B.TABLE_NAME"},
          {rkcColumn, "B.COLUMN_NAME"}}},
        {"index expressions",
         kIndexExpressionsSql,
         iecCount,
         {{iecOwner, "A.INDEX_OWNER"},
          {iecIndex, "A.INDEX_NAME"},
          {iecColumn, "B.COLUMN_NAME"},
          {iecExpression, "A.COLUMN_EXPRESSION"},
          {iecDescend, "B.DESCEND"}}},
        {"key columns",
         kConstColumnsSql,
         2,
         {{cccConstraint, "CONSTRAINT_NAME"}, {cccColumn, "COLUMN_NAME"}}},
        {"index columns",
         kIndexColumnsSql,
         3,
         {{iccOwner, "INDEX_OWNER"}, {iccIndex, "INDEX_NAME"}, {iccColumn, "COLUMN_NAME"}}},
    };
    const std::vector<TColumnAt> constraintColumns = {{tkcName, "CONSTRAINT_NAME"},
                                                      {tkcType, "CONSTRAINT_TYPE"},
                                                      {tkcSearchCondition, "SEARCH_CONDITION"},
                                                      {tkcRefOwner, "R_OWNER"},
                                                      {tkcRefName, "R_CONSTRAINT_NAME"},
                                                      {tkcDeleteRule, "DELETE_RULE"},
                                                      {tkcStatus, "STATUS"},
                                                      {tkcGenerated, "GENERATED"}};
    std::vector<TColumnAt> attributeColumns = {{tacComment, "COMMENTS"},
                                               {tacCluster, "CLUSTER_NAME"},
                                               {tacPctFree, "PCT_FREE"},
                                               {tacPctUsed, "PCT_USED"},
                                               {tacIniTrans, "INI_TRANS"},
                                               {tacMaxTrans, "MAX_TRANS"},
                                               {tacTablespace, "TABLESPACE_NAME"},
                                               {tacInitialExtent, "INITIAL_EXTENT"},
                                               {tacNextExtent, "NEXT_EXTENT"},
                                               {tacMinExtents, "MIN_EXTENTS"},
                                               {tacMaxExtents, "MAX_EXTENTS"},
                                               {tacPctIncrease, "PCT_INCREASE"},
                                               {tacFreelists, "FREELISTS"},
                                               {tacFreelistGroups, "FREELIST_GROUPS"},
                                               {tacBufferPool, "BUFFER_POOL"},
                                               {tacLogging, "LOGGING"},
                                               {tacCache, "CACHE"},
                                               {tacRowMovement, "ROW_MOVEMENT"},
                                               {tacIotType, "IOT_TYPE"},
                                               // Before 9.2.0.3 an empty literal.
                                               {tacCompression, "COMPRESSION"}};
    std::vector<TColumnAt> relationalColumns = attributeColumns;
    relationalColumns.insert(relationalColumns.end(),
                             {{rtcDuration, "DURATION"}, {rtcTemporary, "TEMPORARY"}});
    std::vector<TColumnAt> objectColumns = attributeColumns;
    objectColumns.insert(objectColumns.end(),
                         {{otcTypeOwner, "TABLE_TYPE_OWNER"}, {otcTypeName, "TABLE_TYPE"}});
    const QString s = QStringLiteral("S");
    const QString n = QStringLiteral("T");
    for (int dbVerEx : {7010000, 7030000, 8000000, 8010000, 9020002, 9020003, 19000000}) {
        const int dbVer = dbVerEx / 100;
        queries.push_back(
            {"attributes", TableQueryTexts(dbVer, dbVerEx, false).table, tacCount, relationalColumns});
        queries.push_back(
            {"attributes literal", TableLiteralQuery(dbVer, dbVerEx, s, n), tacCount, relationalColumns});
        queries.push_back({"object table", ObjectTableQuery(dbVerEx), tacCount, objectColumns});
        queries.push_back(
            {"object table literal", ObjectTableLiteralQuery(dbVerEx, s, n), tacCount, objectColumns});
    }
    for (int dbVer : {70300, 80100, 90200, 110200, 120100, 190000}) {
        const int dbVerEx = dbVer * 100;
        queries.push_back({"constraints literal",
                           ConstraintLiteralQuery(dbVer, QStringLiteral("S"), QStringLiteral("T")), tkcCount,
                           constraintColumns});
        for (bool dba : {false, true}) {
            const TTableQueryTexts t = TableQueryTexts(dbVer, dbVerEx, dba);
            queries.push_back({"columns",
                               t.column,
                               tccCount,
                               {{tccName, "COLUMN_NAME"},
                                {tccType, "DATA_TYPE"},
                                {tccTypeOwner, "DATA_TYPE_OWNER"},
                                {tccLength, "DATA_LENGTH"},
                                {tccPrecision, "DATA_PRECISION"},
                                {tccScale, "DATA_SCALE"},
                                {tccNotNull, "A.NULLABLE"},
                                {tccDefault, "DATA_DEFAULT"},
                                {tccComment, "COMMENTS"},
                                // Before 9.0 the character length is the byte length.
                                {tccCharLength, dbVer < 90000 ? "A.DATA_LENGTH" : "A.CHAR_LENGTH"},
                                {tccCharUsed, "CHAR_USED"},
                                {tccVirtual, "VIRTUAL_COLUMN"},
                                {tccDefaultOnNull, "DEFAULT_ON_NULL"},
                                {tccGenerationType, "GENERATION_TYPE"},
                                {tccIdentityOptions, "IDENTITY_OPTIONS"}}});
            queries.push_back({"constraints", t.const1, tkcCount, constraintColumns});
            queries.push_back({"indexes",
                               t.const2,
                               ticCount,
                               {{ticOwner, "OWNER"},
                                {ticName, "INDEX_NAME"},
                                {ticUniqueness, "UNIQUENESS"},
                                {ticType, "INDEX_TYPE"},
                                {ticVisibility, "VISIBILITY"}}});
            queries.push_back({"triggers",
                               t.const3,
                               ttcCount,
                               {{ttcOwner, "OWNER"}, {ttcName, "TRIGGER_NAME"}, {ttcStatus, "STATUS"}}});
        }
    }
    ExpectColumnsAtConstants(queries);
}
