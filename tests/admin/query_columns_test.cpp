/*
 * Checks that the column constants used to read query results agree with the select lists of the
 * queries themselves. The test builds one table whose entries hold a label, a query text, the
 * expected number of columns and pairs of constant and column name, then hands the whole table to
 * a shared checker. Fixed texts are entered once, while texts that depend on flags or on the
 * release are added in loops, one entry for each variant. No server is needed, since just the text
 * is examined.
 */
#include "admin/container_sql.h"
#include "admin/db_info_sql.h"
#include "admin/inmemory_mng_sql.h"
#include "admin/lock_sql.h"
#include "admin/session_sql.h"
#include "support/select_list.h"

#include <gtest/gtest.h>

using namespace qzo::admin;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::TColumnAt;
using qzo::test::TQueryColumns;

// The readers take these queries' columns by their constants: each text has as
// many columns as its constants count, and each constant stands where its column
// does, whatever the release or the filters make of the text.
TEST(AdminQueryColumns, ConstantsStandWhereTheirColumnsAre) {
    // The pairs carry the name or expression that stands in the select list, so some are
    // qualified, such as B1.NAME, and one is the literal 'TX'. The four lock variants below share
    // this list, so no flag may move a column.
    const std::vector<TColumnAt> lockColumns = {{llcSid, "SID"},
                                                {llcStatus, "STATUS"},
                                                {llcUserName, "USERNAME"},
                                                {llcOsUser, "OSUSER"},
                                                {llcProgram, "PROGRAM"},
                                                {llcCommand, "COMMAND"},
                                                {llcObjectName, "B1.NAME"},
                                                {llcObjectOwner, "B2.USERNAME"},
                                                {llcLockType, "'TX'"},
                                                {llcHeld, "A.LMODE"},
                                                {llcRequested, "A.REQUEST"},
                                                {llcTime, "CTIME"},
                                                {llcBlock, "BLOCK"},
                                                {llcSerial, "SERIAL#"}};
    const std::vector<TColumnAt> accessColumns = {
        {acObject, "OBJECT"}, {acOwner, "OWNER"}, {acType, "TYPE"}, {acObjectId, "OBJECT_ID"}};
    // Indexing by acType reaches the type entry only as long as the list above is kept in the
    // order of the constants.
    std::vector<TColumnAt> oldAccessColumns = accessColumns;
    oldAccessColumns[acType].name = "OBJECT_TYPE";
    // Two sets of constants meet in this form of the query: the first two columns keep their ac
    // names, and the lookup constants say where name and type are. OBJECT is expected at two
    // places.
    const std::vector<TColumnAt> accessLookupColumns = {
        {acObject, "OBJECT"}, {acOwner, "OWNER"}, {alcName, "OBJECT"}, {alcType, "TYPE"}};
    std::vector<TQueryColumns> queries = {
        {"parameters",
         ParameterListQuery(),
         plcCount,
         {{plcNum, "NUM"},
          {plcName, "NAME"},
          {plcValue, "VALUE"},
          {plcModifiable, "ISSYS_MODIFIABLE"},
          {plcType, "TYPE"}}},
        {"log files",
         LogFileQuery(),
         lfcCount,
         {{lfcGroup, "GROUP#"},
          {lfcMember, "MEMBER"},
          {lfcBytes, "BYTES"},
          {lfcThread, "THREAD#"},
          {lfcFirstChange, "FIRST_CHANGE#"},
          {lfcFirstTime, "FIRST_TIME"},
          {lfcGroupStatus, "B.STATUS"},
          {lfcMemberStatus, "A.STATUS"}}},
        {"statistic name", StatisticNameLookup(), sncCount, {{sncClass, "CLASS"}, {sncName, "NAME"}}},
        {"pdb tree", PdbTreeQuery(), ptcCount, {{ptcName, "NAME"}, {ptcOpenMode, "OPEN_MODE"}}},
        {"pdb mode", PdbModeQuery(), pmcCount, {{pmcOpenMode, "OPEN_MODE"}, {pmcRestricted, "RESTRICTED"}}},
        {"in-memory parameters",
         InMemoryParameterQuery(),
         ipcCount,
         {{ipcNum, "NUM"},
          {ipcName, "NAME"},
          {ipcValue, "VALUE"},
          {ipcModifiable, "ISSYS_MODIFIABLE"},
          {ipcDescription, "DESCRIPTION"},
          {ipcType, "TYPE"},
          {ipcStoredValue, "SP_VALUE"}}},
    };
    // Both flags in every combination, giving four texts.
    for (bool user : {false, true})
        for (bool background : {false, true})
            queries.push_back({"locks", LockListQuery(user, background), llcCount, lockColumns});
    for (bool container : {false, true})
        queries.push_back({"in-memory area",
                           AreaUsageQuery(container),
                           aucCount,
                           {{aucCaption, "F_CAPTION"},
                            {aucAlloc, "F_ALLOC_SIZE"},
                            {aucUsed, "F_USED_SIZE"},
                            {aucFree, "F_FREE_SIZE"},
                            {aucPopulateStatus, "F_POPULATE_STATUS"}}});
    // The first two values are neighbours, so a text that changes between them is covered on both
    // sides.
    for (int dbVerEx : {12010001, 12010002, 19030000})
        queries.push_back({"pdb drop state",
                           PdbDropStateQuery(dbVerEx),
                           pdcCount,
                           {{pdcStatus, "STATUS"}, {pdcSnapshotParent, "SNAPSHOT_PARENT_CON_ID"}}});
    // Twelve texts: six releases, each with and without public objects, the last argument being
    // the opposite of showPublic. The row lookup form is chosen first; of the rest, only 70100
    // lies below 70200 and expects OBJECT_TYPE instead of TYPE.
    for (int dbVer : {70100, 80100, 90200, 100200, 110200, 190000})
        for (bool showPublic : {false, true})
            queries.push_back({"objects in use", AccessQuery(dbVer, showPublic, !showPublic), acCount,
                               UsesRowLookups(dbVer) ? accessLookupColumns
                               : dbVer < 70200       ? oldAccessColumns
                                                     : accessColumns});

    // By now the table holds 27 entries: 6 fixed ones, 4 for locks, 2 for the in-memory area, 3
    // for the drop state and 12 for objects in use.
    ExpectColumnsAtConstants(queries);
}
