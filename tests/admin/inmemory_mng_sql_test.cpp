// The In-Memory window's statements, its NO INMEMORY per object type and the
// texts and bar of its usage list.

#include "admin/inmemory_mng_sql.h"
#include "app/object_types.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::admin;

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

// The object settings statement as its fragments join, without filter and order.
const char* const kObjectSettings =
    " SELECT X.OBJECT_NAME , X.SUBOBJECT_NAME , X.OWNER , X.OBJECT_TYPE , X.INMEMORY_PRIORITY ,"
    " X.INMEMORY_COMPRESSION , X.INMEMORY_DISTRIBUTE , X.INMEMORY_DUPLICATE , PDB.NAME AS \"PDB_"
    "NAME\" FROM ( SELECT ALO.OBJECT_NAME , ALO.SUBOBJECT_NAME , ALO.OWNER , ALO.OBJECT_TYPE , T"
    "BL.INMEMORY_PRIORITY , TBL.INMEMORY_COMPRESSION , TBL.INMEMORY_DISTRIBUTE , TBL.INMEMORY_D"
    "UPLICATE , TBL.CON_ID FROM CDB_TABLES TBL LEFT JOIN CDB_OBJECTS ALO ON  TBL.CON_ID = ALO.C"
    "ON_ID AND TBL.OWNER = ALO.OWNER AND TBL.TABLE_NAME = ALO.OBJECT_NAME WHERE 0 = 0 AND TBL.I"
    "NMEMORY = 'ENABLED' AND ALO.OBJECT_NAME NOT LIKE 'BIN$%' MINUS SELECT T.TABLE_NAME AS \"OBJ"
    "ECT_NAME\" , '' AS \"SUBOBJECT_NAME\" , T.OWNER AS \"OWNER\" , 'TABLE' AS \"OBJECT_TYPE\" , T.INM"
    "EMORY_PRIORITY , T.INMEMORY_COMPRESSION , T.INMEMORY_DISTRIBUTE , T.INMEMORY_DUPLICATE , T"
    ".CON_ID FROM CDB_TABLES T INNER JOIN CDB_MVIEWS MTV ON T.CON_ID = MTV.CON_ID AND T.OWNER ="
    " MTV.OWNER AND T.TABLE_NAME = MTV.MVIEW_NAME WHERE 0 = 0 AND T.INMEMORY = 'ENABLED' AND T."
    "TABLE_NAME NOT LIKE 'BIN$%' UNION ALL SELECT ALO.OBJECT_NAME , ALO.SUBOBJECT_NAME , ALO.OW"
    "NER , ALO.OBJECT_TYPE , PT.INMEMORY_PRIORITY , PT.INMEMORY_COMPRESSION , PT.INMEMORY_DISTR"
    "IBUTE , PT.INMEMORY_DUPLICATE , PT.CON_ID FROM CDB_TAB_PARTITIONS PT LEFT JOIN CDB_OBJECTS"
    " ALO ON  PT.CON_ID = ALO.CON_ID AND PT.TABLE_OWNER = ALO.OWNER AND PT.TABLE_NAME = ALO.OBJ"
    "ECT_NAME AND PT.PARTITION_NAME = ALO.SUBOBJECT_NAME WHERE 0 = 0 AND PT.SUBPARTITION_COUNT "
    "= 0 AND PT.INMEMORY = 'ENABLED' AND ALO.OBJECT_NAME NOT LIKE 'BIN$%' UNION ALL SELECT ALO."
    "OBJECT_NAME , ALO.SUBOBJECT_NAME , ALO.OWNER , ALO.OBJECT_TYPE , SPT.INMEMORY_PRIORITY , S"
    "PT.INMEMORY_COMPRESSION , SPT.INMEMORY_DISTRIBUTE , SPT.INMEMORY_DUPLICATE , SPT.CON_ID FR"
    "OM CDB_TAB_SUBPARTITIONS SPT LEFT JOIN CDB_OBJECTS ALO ON  SPT.CON_ID = ALO.CON_ID AND SPT"
    ".TABLE_OWNER = ALO.OWNER AND SPT.TABLE_NAME = ALO.OBJECT_NAME AND SPT.SUBPARTITION_NAME = "
    "ALO.SUBOBJECT_NAME WHERE 0 = 0 AND SPT.INMEMORY = 'ENABLED' AND ALO.OBJECT_NAME NOT LIKE '"
    "BIN$%' UNION ALL SELECT TBS.TABLESPACE_NAME , '' AS \"SUBOBJECT_NAME\" , '' AS \"OWNER\" , 'TA"
    "BLESPACE' AS \"OBJECT_TYPE\" , TBS.DEF_INMEMORY_PRIORITY , TBS.DEF_INMEMORY_COMPRESSION , TB"
    "S.DEF_INMEMORY_DISTRIBUTE , TBS.DEF_INMEMORY_DUPLICATE , TBS.CON_ID FROM CDB_TABLESPACES T"
    "BS WHERE 0 = 0 AND TBS.DEF_INMEMORY = 'ENABLED' ) X LEFT JOIN V$PDBS PDB ON X.CON_ID = PDB"
    ".CON_ID";

}  // namespace

TEST(InMemorySql, AreaUsageCountsOnlyTheRootAndInstanceOnAContainer) {
    const QString total = S(" SELECT 'TOTAL SIZE' AS \"F_CAPTION\" , SUM(ALLOC_BYTES) AS \"F_ALLOC_SIZE\" , "
                            "SUM(USED_BYTES)  AS \"F_USED_SIZE\" , SUM((ALLOC_BYTES - USED_BYTES)) AS "
                            "\"F_FREE_SIZE\" , '' AS \"F_POPULATE_STATUS\" FROM V$INMEMORY_AREA");
    const QString pools =
        S(" UNION ALL SELECT DISTINCT POOL , ALLOC_BYTES AS \"F_ALLOC_SIZE\" , USED_BYTES  AS "
          "\"F_USED_SIZE\" ,(ALLOC_BYTES - USED_BYTES) AS \"F_FREE_SIZE\" , POPULATE_STATUS "
          "FROM V$INMEMORY_AREA");
    const QString root = S(" WHERE CON_ID IN (0,1)");
    EXPECT_EQ(AreaUsageQuery(false), total + pools + S(" ORDER BY 1"));
    EXPECT_EQ(AreaUsageQuery(true), total + root + pools + root + S(" ORDER BY 1"));
    EXPECT_EQ(InMemoryProbeQuery(), S("SELECT POOL FROM V$INMEMORY_AREA"));
    EXPECT_EQ(
        InMemoryParameterQuery(),
        S(" SELECT P.NUM, P.NAME, P.VALUE, P.ISSYS_MODIFIABLE, P.DESCRIPTION , P.TYPE, SP.VALUE AS "
          "\"SP_VALUE\" FROM V$PARAMETER P LEFT JOIN V$SPPARAMETER SP ON P.NAME = SP.NAME WHERE P.NAME LIKE "
          "'%inmemory%'"));
}

TEST(InMemorySql, ObjectPagesWithAndWithoutTheNameFilter) {
    const QString segments =
        S(" SELECT SEGMENT_NAME AS \"OBJECT_NAME\" , PARTITION_NAME AS \"SUBOBJECT_NAME\" , OWNER , "
          "SEGMENT_TYPE "
          "AS \"OBJECT_TYPE\" , INMEMORY_PRIORITY , INMEMORY_COMPRESSION , NVL(TO_CHAR(100 - INMEMORY_SIZE / "
          "BYTES * 100 , '9990.00'),'    0.00')  AS \"COMPRESS_RATE\" , NVL(INMEMORY_SIZE , 0) AS "
          "\"INMEMORY_SIZE\" , NVL(BYTES, 0) AS \"BYTES\" , NVL(BYTES_NOT_POPULATED, 0) AS "
          "\"BYTES_NOT_POPULATED\" , NVL(POPULATE_STATUS, 'NONE') AS \"POPULATE_STATUS\" , PDB.NAME AS "
          "\"PDB_NAME\" FROM V$IM_SEGMENTS IMS LEFT JOIN V$PDBS PDB ON IMS.CON_ID = PDB.CON_ID");
    EXPECT_EQ(SegmentQuery(false), segments + S(" ORDER BY INMEMORY_SIZE DESC, OBJECT_TYPE ASC"));
    EXPECT_EQ(SegmentQuery(true),
              segments + S(" WHERE UPPER( SEGMENT_NAME ) LIKE UPPER( :S_OBJ_NAME ) ORDER BY "
                           "INMEMORY_SIZE DESC, OBJECT_TYPE ASC"));

    const QString imcu =
        S(" SELECT OBJ.OBJECT_NAME , OBJ.SUBOBJECT_NAME , OBJ.OWNER , OBJ.OBJECT_TYPE , TSP.NAME AS "
          "\"TSNAME\" , "
          "ALLOCATED_LEN , NUM_ROWS , NUM_COLS , PDB.NAME AS \"PDB_NAME\" FROM V$IM_HEADER I LEFT JOIN "
          "V$PDBS PDB "
          "ON I.CON_ID = PDB.CON_ID INNER JOIN CDB_OBJECTS OBJ ON I.OBJD   = OBJ.OBJECT_ID LEFT JOIN "
          "V$TABLESPACE TSP ON I.CON_ID = TSP.CON_ID AND I.TSN = TSP.TS#");
    const QString filter = S(" WHERE UPPER( OBJECT_NAME ) LIKE UPPER( :S_OBJ_NAME )");
    EXPECT_EQ(ImcuQuery(false), imcu + S(" ORDER BY OBJECT_TYPE, OBJECT_NAME, SUBOBJECT_NAME"));
    EXPECT_EQ(ImcuQuery(true), imcu + filter + S(" ORDER BY OBJECT_TYPE, OBJECT_NAME, SUBOBJECT_NAME"));

    const QString order = S(" ORDER BY OBJECT_TYPE ASC, OBJECT_NAME ASC");
    EXPECT_EQ(ObjectSettingQuery(false), S(kObjectSettings) + order);
    EXPECT_EQ(ObjectSettingQuery(true), S(kObjectSettings) + filter + order);
}

TEST(InMemorySql, FindPatternMatchesAnyPartOfTheName) {
    EXPECT_EQ(FindPattern(S("EMP")), S("%EMP%"));
    EXPECT_EQ(FindPattern(S(" \tEMP_\r\n")), S("%EMP_%"));
    EXPECT_EQ(FindPattern(QString()), QString());
    EXPECT_EQ(FindPattern(S(" \t\r\n")), QString()) << "blank: no filter";
}

TEST(InMemorySql, NoInMemoryByTheObjectType) {
    struct Case {
        int type;
        const char *owner, *name, *sub;
        bool mview;
        const char* expected;
    };
    const Case cases[] = {
        {otTable, "SCOTT", "EMP", "", false, "ALTER TABLE SCOTT.EMP NO INMEMORY"},
        {otTable, "SCOTT", "MV_SALES", "", true, "ALTER MATERIALIZED VIEW SCOTT.MV_SALES NO INMEMORY"},
        {otMaterializedView, "SCOTT", "MV_SALES", "", false,
         "ALTER MATERIALIZED VIEW SCOTT.MV_SALES NO INMEMORY"},
        {otTablespace, "", "USERS", "", false, "ALTER TABLESPACE USERS DEFAULT NO INMEMORY"},
        {otTablePartition, "SCOTT", "SALES", "P2025", false,
         "ALTER TABLE SCOTT.SALES MODIFY PARTITION P2025 NO INMEMORY"},
        {otTablePartition, "SCOTT", "MV_SALES", "P1", true,
         "ALTER MATERIALIZED VIEW SCOTT.MV_SALES MODIFY PARTITION P1 NO INMEMORY"},
        {otTableSubpartition, "SCOTT", "SALES", "P1_S1", false,
         "ALTER TABLE SCOTT.SALES MODIFY SUBPARTITION P1_S1 NO INMEMORY"},
        {otTableSubpartition, "hr", "Sales", "p1 s1", false,
         "ALTER TABLE \"hr\".\"Sales\" MODIFY SUBPARTITION \"p1 s1\" NO INMEMORY"},
        {otTablespace, "", "ts-data", "", false, "ALTER TABLESPACE \"ts-data\" DEFAULT NO INMEMORY"},
        {otIndex, "SCOTT", "EMP_PK", "", false, ""},
        {-1, "SCOTT", "X", "", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoInMemoryStatement(c.type, S(c.owner), S(c.name), S(c.sub), c.mview), S(c.expected))
            << c.expected;
    EXPECT_EQ(MaterializedViewQuery(),
              S(" SELECT OBJECT_TYPE FROM DBA_OBJECTS OBJ WHERE OBJECT_TYPE = "
                "'MATERIALIZED VIEW' AND OWNER = :OWNER AND OBJECT_NAME = :OBJ_NAME"));
}

TEST(InMemorySql, UsagePercentAndItsBar) {
    EXPECT_EQ(UsagePercentText(S("1048576"), S("4194304")), S("25.00 %"));
    EXPECT_EQ(UsagePercentText(S("1"), S("3")), S("33.33 %"));
    EXPECT_EQ(UsagePercentText(S("0"), S("0")), S("0.00 %")) << "nothing allocated";
    EXPECT_EQ(UsagePercentText(QString(), QString()), S("0.00 %")) << "NULL counts 0";
    EXPECT_EQ(UsagePercentText(S("4194304"), S("4194304")), S("100.00 %"));

    struct Case {
        QRect cell;
        const char* text;
        QRect track, bar;
    };
    const Case cases[] = {
        {QRect(10, 20, 210, 18), "0.00 %", QRect(10, 22, 140, 14), QRect()},
        {QRect(10, 20, 210, 18), "100.00 %", QRect(10, 22, 140, 14), QRect(10, 24, 140, 10)},
        {QRect(10, 20, 210, 18), "33.33 %", QRect(10, 22, 140, 14), QRect(10, 24, 46, 10)},
        {QRect(0, 0, 71, 18), "100.00 %", QRect(0, 2, 1, 14), QRect(0, 4, 1, 10)},
        {QRect(0, 0, 70, 18), "100.00 %", QRect(), QRect()},  // too narrow: neither
        {QRect(0, 0, 210, 18), "", QRect(0, 2, 140, 14), QRect()},
    };
    for (const Case& c : cases) {
        const TUsageBar bar = UsageBarRects(c.cell, S(c.text));
        EXPECT_EQ(bar.track, c.track) << c.text << " " << c.cell.width();
        EXPECT_EQ(bar.bar, c.bar) << c.text << " " << c.cell.width();
    }
}

TEST(InMemorySql, ThreeParametersStayWithTheContainer) {
    for (const char* name :
         {"inmemory_size", "inmemory_max_populate_servers", "inmemory_trickle_repopulate_servers_percent"})
        EXPECT_TRUE(IsRestrictedInPdb(S(name))) << name;
    EXPECT_FALSE(IsRestrictedInPdb(S("inmemory_query")));
    EXPECT_FALSE(IsRestrictedInPdb(S("INMEMORY_SIZE"))) << "V$PARAMETER names are lower case";
}
