// The dictionary queries of the administration windows as each release gets
// them: every version gate at the release itself and at the one before it, the
// whole text compared. Each row was checked by hand against the release's
// Reference (the view's columns) before it went in. The tablespace query of
// 12.1.0.2 on is pinned whole by the storage window's tests.
#include "admin/container_sql.h"
#include "admin/db_info_sql.h"
#include "admin/storage_sql.h"
#include "app/server_release.h"

#include <gtest/gtest.h>

using namespace qzo::admin;

namespace {

struct GoldenQuery {
    const char* name;
    int dbVer;
    int dbVerEx;
    const char16_t* text;  // the statements of the kind, one a line
};

QString QueryText(const char* name, int dbVer, int dbVerEx) {
    const QString kind = QString::fromLatin1(name);
    if (kind == QLatin1String("SgaPageQueries"))
        return SgaPageQueries(dbVer, dbVerEx).join(QLatin1Char('\n'));
    if (kind == QLatin1String("TablespaceListQuery"))
        return TablespaceListQuery(dbVer, dbVerEx);
    if (kind == QLatin1String("ContainerListQuery"))
        return ContainerListQuery(dbVerEx);
    if (kind == QLatin1String("PdbDropStateQuery"))
        return PdbDropStateQuery(dbVerEx);
    if (kind == QLatin1String("VersionQuery"))
        return VersionQuery(dbVer);
    return QStringLiteral("<unknown kind>");
}

// clang-format off
const GoldenQuery kGolden[] = {
    {"VersionQuery", qzo::app::release::kOracle18, 18030000,
     uR"(SELECT BANNER_FULL FROM V$VERSION)"},
    {"VersionQuery", 120200, qzo::app::release::kOracle12_2_0_1Ex,
     uR"(SELECT BANNER FROM V$VERSION)"},
    {"SgaPageQueries", qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex,
     uR"(SELECT NAME, VALUE FROM V$SGA
SELECT SUM(LC_INUSE_MEMORY_SIZE + LC_FREEABLE_MEMORY_SIZE) FROM V$LIBRARY_CACHE_MEMORY
SELECT BYTES FROM V$SGASTAT WHERE NAME = 'row cache'
SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool'
SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'java pool'
SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE
SELECT SUM(GETS), SUM(GETMISSES) FROM V$ROWCACHE
SELECT A.VALUE + B.VALUE, C.VALUE FROM V$SYSSTAT A, V$SYSSTAT B, V$SYSSTAT C WHERE A.NAME = 'db block gets' AND B.NAME = 'consistent gets' AND C.NAME = 'physical reads'
SELECT VALUE FROM V$SYSSTAT WHERE NAME = 'redo buffer allocation retries'
SELECT DISTINCT SUM(ALLOC_BYTES) FROM (SELECT DISTINCT ALLOC_BYTES FROM V$INMEMORY_AREA) T1)"},
    {"SgaPageQueries", qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"(SELECT NAME, VALUE FROM V$SGA
SELECT SUM(LC_INUSE_MEMORY_SIZE + LC_FREEABLE_MEMORY_SIZE) FROM V$LIBRARY_CACHE_MEMORY
SELECT BYTES FROM V$SGASTAT WHERE NAME = 'row cache'
SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool'
SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'java pool'
SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE
SELECT SUM(GETS), SUM(GETMISSES) FROM V$ROWCACHE
SELECT A.VALUE + B.VALUE, C.VALUE FROM V$SYSSTAT A, V$SYSSTAT B, V$SYSSTAT C WHERE A.NAME = 'db block gets' AND B.NAME = 'consistent gets' AND C.NAME = 'physical reads'
SELECT VALUE FROM V$SYSSTAT WHERE NAME = 'redo buffer allocation retries')"},
    {"SgaPageQueries", qzo::app::release::kOracle11_1, qzo::app::release::kOracle11_1Ex,
     uR"(SELECT NAME, VALUE FROM V$SGA
SELECT SUM(LC_INUSE_MEMORY_SIZE + LC_FREEABLE_MEMORY_SIZE) FROM V$LIBRARY_CACHE_MEMORY
SELECT BYTES FROM V$SGASTAT WHERE NAME = 'row cache'
SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool'
SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'java pool'
SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE
SELECT SUM(GETS), SUM(GETMISSES) FROM V$ROWCACHE
SELECT A.VALUE + B.VALUE, C.VALUE FROM V$SYSSTAT A, V$SYSSTAT B, V$SYSSTAT C WHERE A.NAME = 'db block gets' AND B.NAME = 'consistent gets' AND C.NAME = 'physical reads'
SELECT VALUE FROM V$SYSSTAT WHERE NAME = 'redo buffer allocation retries')"},
    {"SgaPageQueries", 100200, 10020005,
     uR"(SELECT NAME, VALUE FROM V$SGA
SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool'
SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'java pool'
SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE
SELECT SUM(GETS), SUM(GETMISSES) FROM V$ROWCACHE
SELECT A.VALUE + B.VALUE, C.VALUE FROM V$SYSSTAT A, V$SYSSTAT B, V$SYSSTAT C WHERE A.NAME = 'db block gets' AND B.NAME = 'consistent gets' AND C.NAME = 'physical reads'
SELECT VALUE FROM V$SYSSTAT WHERE NAME = 'redo buffer allocation retries')"},
    {"TablespaceListQuery", qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       NVL(U.MAXBYTES, 0),       NVL(F.BYTES, 0),       D.STATUS,       D.CONTENTS,       D.BLOCK_SIZE,       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,       D.MAX_EXTENTS,       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,       D.EXTENT_MANAGEMENT,       D.ALLOCATION_TYPE,       D.PLUGGED_IN,       D.SEGMENT_SPACE_MANAGEMENT,       NULL                          DEF_INMEMORY FROM   DBA_TABLESPACES     D LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES,           SUM(MAXBYTES)       MAXBYTES    FROM    DBA_DATA_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME   = U.TABLESPACE_NAME LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES    FROM    DBA_FREE_SPACE    GROUP    BY      TABLESPACE_NAME )  F  ON  D.TABLESPACE_NAME   = F.TABLESPACE_NAME WHERE  (              D.EXTENT_MANAGEMENT <>  'LOCAL'          OR  D.CONTENTS          <>  'TEMPORARY'        ) UNION ALL SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       NVL(U.MAXBYTES, 0),       NVL(U.BYTES, 0) - NVL(F.BYTES, 0),       D.STATUS,       D.CONTENTS,       D.BLOCK_SIZE,       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,       D.MAX_EXTENTS,       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,       D.EXTENT_MANAGEMENT,       D.ALLOCATION_TYPE,       D.PLUGGED_IN,       D.SEGMENT_SPACE_MANAGEMENT,       NULL                          DEF_INMEMORY FROM   DBA_TABLESPACES     D LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES,           SUM(MAXBYTES)       MAXBYTES    FROM    DBA_TEMP_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME   = U.TABLESPACE_NAME LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES_USED)     BYTES   FROM (SELECT TABLESPACE_NAME        ,BYTES_USED    FROM V$TEMP_EXTENT_POOL   GROUP BY TABLESPACE_NAME           ,FILE_ID           ,EXTENTS_CACHED           ,EXTENTS_USED           ,BLOCKS_CACHED           ,BLOCKS_USED           ,BYTES_CACHED           ,BYTES_USED           ,RELATIVE_FNO           ,CON_ID)    GROUP BY TABLESPACE_NAME) F  ON D.TABLESPACE_NAME = F.TABLESPACE_NAME WHERE  D.EXTENT_MANAGEMENT =   'LOCAL' AND    D.CONTENTS          =   'TEMPORARY')"},
    {"TablespaceListQuery", 110200, 11020004,
     uR"( SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       NVL(U.MAXBYTES, 0),       NVL(F.BYTES, 0),       D.STATUS,       D.CONTENTS,       D.BLOCK_SIZE,       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,       D.MAX_EXTENTS,       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,       D.EXTENT_MANAGEMENT,       D.ALLOCATION_TYPE,       D.PLUGGED_IN,       D.SEGMENT_SPACE_MANAGEMENT,       NULL                          DEF_INMEMORY FROM   DBA_TABLESPACES     D LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES,           SUM(MAXBYTES)       MAXBYTES    FROM    DBA_DATA_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME   = U.TABLESPACE_NAME LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES    FROM    DBA_FREE_SPACE    GROUP    BY      TABLESPACE_NAME )  F  ON  D.TABLESPACE_NAME   = F.TABLESPACE_NAME WHERE  (              D.EXTENT_MANAGEMENT <>  'LOCAL'          OR  D.CONTENTS          <>  'TEMPORARY'        ) UNION ALL SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       NVL(U.MAXBYTES, 0),       NVL(U.BYTES, 0) - NVL(F.BYTES, 0),       D.STATUS,       D.CONTENTS,       D.BLOCK_SIZE,       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,       D.MAX_EXTENTS,       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,       D.EXTENT_MANAGEMENT,       D.ALLOCATION_TYPE,       D.PLUGGED_IN,       D.SEGMENT_SPACE_MANAGEMENT,       NULL                          DEF_INMEMORY FROM   DBA_TABLESPACES     D LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES,           SUM(MAXBYTES)       MAXBYTES    FROM    DBA_TEMP_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME   = U.TABLESPACE_NAME LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES_USED)     BYTES   FROM (SELECT TABLESPACE_NAME        ,BYTES_USED    FROM V$TEMP_EXTENT_POOL   GROUP BY TABLESPACE_NAME           ,FILE_ID           ,EXTENTS_CACHED           ,EXTENTS_USED           ,BLOCKS_CACHED           ,BLOCKS_USED           ,BYTES_CACHED           ,BYTES_USED           ,RELATIVE_FNO)    GROUP BY TABLESPACE_NAME) F  ON D.TABLESPACE_NAME = F.TABLESPACE_NAME WHERE  D.EXTENT_MANAGEMENT =   'LOCAL' AND    D.CONTENTS          =   'TEMPORARY')"},
    {"ContainerListQuery", 120200, qzo::app::release::kOracle12_2_0_1Ex,
     uR"(SELECT VP.CON_ID , VP.DBID , VP.CON_UID , VP.GUID , VP.NAME , VP.OPEN_MODE , VP.RESTRICTED , VP.OPEN_TIME , VP.CREATE_SCN , VP.TOTAL_SIZE , DP.LOGGING , VP.BLOCK_SIZE , VP.RECOVERY_STATUS , VP.SNAPSHOT_PARENT_CON_ID , DP.FORCE_LOGGING , DP.FORCE_NOLOGGING , DP.APPLICATION_ROOT , DP.APPLICATION_PDB , DP.APPLICATION_SEED , DP.IS_PROXY_PDB FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = DP.CON_UID ORDER BY VP.CON_ID)"},
    {"ContainerListQuery", 120200, qzo::app::release::kOracle12_2_0_1Ex - 1,
     uR"(SELECT VP.CON_ID , VP.DBID , VP.CON_UID , VP.GUID , VP.NAME , VP.OPEN_MODE , VP.RESTRICTED , VP.OPEN_TIME , VP.CREATE_SCN , VP.TOTAL_SIZE , DP.LOGGING , VP.BLOCK_SIZE , VP.RECOVERY_STATUS , VP.SNAPSHOT_PARENT_CON_ID FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = DP.CON_UID ORDER BY VP.CON_ID)"},
    {"ContainerListQuery", qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex,
     uR"(SELECT VP.CON_ID , VP.DBID , VP.CON_UID , VP.GUID , VP.NAME , VP.OPEN_MODE , VP.RESTRICTED , VP.OPEN_TIME , VP.CREATE_SCN , VP.TOTAL_SIZE , DP.LOGGING , VP.BLOCK_SIZE , VP.RECOVERY_STATUS , VP.SNAPSHOT_PARENT_CON_ID FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = DP.CON_UID ORDER BY VP.CON_ID)"},
    {"ContainerListQuery", qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"(SELECT VP.CON_ID , VP.DBID , VP.CON_UID , VP.GUID , VP.NAME , VP.OPEN_MODE , VP.RESTRICTED , VP.OPEN_TIME , VP.CREATE_SCN , VP.TOTAL_SIZE , NULL AS LOGGING FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = DP.CON_UID ORDER BY VP.CON_ID)"},
    {"PdbDropStateQuery", qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex,
     uR"(SELECT DP.STATUS , VP.SNAPSHOT_PARENT_CON_ID FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = DP.CON_UID AND VP.NAME = :DB_NAME)"},
    {"PdbDropStateQuery", qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"(SELECT DP.STATUS , NULL FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = DP.CON_UID AND VP.NAME = :DB_NAME)"},
};
// clang-format on

}  // namespace

TEST(AdminQueriesGolden, EachReleaseGetsTheColumnsItsViewsHave) {
    for (const GoldenQuery& g : kGolden)
        EXPECT_EQ(QueryText(g.name, g.dbVer, g.dbVerEx), QString::fromUtf16(g.text))
            << g.name << " " << g.dbVerEx;
}
