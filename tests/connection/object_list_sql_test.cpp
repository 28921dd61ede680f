// The object list's dictionary queries and layouts, compared exactly.

#include "app/server_release.h"
#include "connection/object_list_sql.h"

#include <gtest/gtest.h>

using namespace qzo::connection;

namespace {

TObjectListParams params(const char* type, int dbVer, bool dba = false) {
    TObjectListParams p;
    p.typeText = QString::fromUtf8(type);
    p.ownerCondition = QStringLiteral("LIKE 'SCOTT'");
    p.pattern = QStringLiteral("%emp%");
    p.loginUser = QStringLiteral("SCOTT");
    p.otherOwner = false;
    p.dbaMode = dba;
    p.dbVer = dbVer;
    p.dbVerEx = dbVer * 100;
    return p;
}

QString sql(const TObjectListParams& p) {
    return ObjectListQuery(p).sql();
}

const QString kName8 =
    QStringLiteral("OBJECT_NAME || DECODE(SUBOBJECT_NAME , NULL, NULL, '.' || SUBOBJECT_NAME) OBJECT_NAME, ");

}  // namespace

TEST(ObjectListSql, OwnerConditionAndNamePattern) {
    EXPECT_EQ(OwnerCondition("%", 0, {"A", "B"}), "LIKE '%'");
    EXPECT_EQ(OwnerCondition("%", 2, {}), "LIKE '%'");  // an empty configured list: everyone
    EXPECT_EQ(OwnerCondition("%", 2, {"A", "O'B"}), "IN ('A','O''B')");
    EXPECT_EQ(OwnerCondition("SCOTT", 2, {"A"}), "LIKE 'SCOTT'");
    EXPECT_EQ(OwnerCondition("O'BRIEN", 0, {}), "LIKE 'O''BRIEN'");  // a quote in a name is doubled
    // A user's node names that user alone: "_" and "%" in the name match only themselves
    // (APP_USER's node must not list APP1USER's objects).
    EXPECT_EQ(OwnerCondition("APP_USER", 0, {}), "LIKE 'APP\\_USER' ESCAPE '\\'");
    EXPECT_EQ(OwnerCondition("a\\b%_", 1, {}), "LIKE 'a\\\\b\\%\\_' ESCAPE '\\'");

    struct Case {
        bool find, findAuto, isGrep;
        const char* box;
        const char* pattern;
    } cases[] = {
        {true, true, false, "EMP", "%EMP%"},
        {true, true, false, "EMP%", "EMP%"},
        {true, false, false, " EMP ", "EMP"},
        {true, true, false, "  EMP ", "%EMP%"},
        {true, true, false, "", "%"},
        {true, false, false, "   ", "%"},
        {false, true, false, "EMP", "%"},
        {true, true, true, "EMP", "%"},
        {true, false, false, "O'BRIEN", "O'BRIEN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamePattern(c.find, c.findAuto, c.isGrep, QString::fromUtf8(c.box)),
                  QString::fromUtf8(c.pattern))
            << c.box;
    // the quote never breaks the text
    TObjectListParams p = params("PROCEDURE", qzo::app::release::kOracle19);
    p.pattern = QStringLiteral("O'BRIEN");
    EXPECT_TRUE(sql(p).endsWith("AND UPPER(OBJECT_NAME) LIKE'O''BRIEN'"));
}

TEST(ObjectListSql, GenericShapesByTypeAndVersion) {
    // shape 3, either side of 8.0
    EXPECT_EQ(
        sql(params("PROCEDURE", qzo::app::release::kOracle8)),
        "SELECT OBJECT_TYPE, " + kName8 +
            "OWNER, OBJECT_TYPE, DECODE(STATUS, 'INVALID', '*', ' ') STATUS, CREATED, "
            "GREATEST(LAST_DDL_TIME, "
            "TO_DATE(DECODE(TIMESTAMP, '0000-00-00:00:00:00', TO_CHAR(LAST_DDL_TIME, "
            "'YYYY-MM-DD:HH24:MI:SS'), "
            "TIMESTAMP), 'yyyy-mm-dd:hh24:mi:ss')), SUBOBJECT_NAME FROM ALL_OBJECTS WHERE OWNER LIKE 'SCOTT' "
            "AND OBJECT_TYPE LIKE 'PROCEDURE' AND UPPER(OBJECT_NAME) LIKE'%EMP%'");
    EXPECT_TRUE(sql(params("PACKAGE BODY", 73400)).startsWith("SELECT OBJECT_TYPE, OBJECT_NAME, OWNER, "));
    // the subobject name kept apart: the field after the modification time, none before 8.0
    EXPECT_EQ(ObjectListQuery(params("TABLE PARTITION", qzo::app::release::kOracle19)).subobject, 7);
    EXPECT_FALSE(sql(params("PACKAGE BODY", 73400)).contains("SUBOBJECT_NAME"));
    EXPECT_EQ(ObjectListQuery(params("PACKAGE BODY", 73400)).subobject, -1);

    // shape 1 with its recycle-bin line from 10.0 on
    TObjectListQuery view = ObjectListQuery(params("VIEW", qzo::app::release::kOracle10, true));
    ASSERT_EQ(view.lines.size(), 2);
    EXPECT_EQ(view.lines[0],
              "SELECT B.OBJECT_TYPE, B.OBJECT_NAME || DECODE(B.SUBOBJECT_NAME , NULL, NULL, '.' || "
              "B.SUBOBJECT_NAME) "
              "OBJECT_NAME, B.OWNER, B.OBJECT_TYPE, DECODE(B.STATUS, 'INVALID', '*', ' ') STATUS, B.CREATED, "
              "GREATEST(B.LAST_DDL_TIME, TO_DATE(DECODE(B.TIMESTAMP, '0000-00-00:00:00:00', "
              "TO_CHAR(B.LAST_DDL_TIME, 'YYYY-MM-DD:HH24:MI:SS'), B.TIMESTAMP), 'yyyy-mm-dd:hh24:mi:ss')), "
              "C.COMMENTS FROM ALL_OBJECTS B, ALL_TAB_COMMENTS C WHERE B.OWNER = C.OWNER AND B.OBJECT_NAME = "
              "C.TABLE_NAME AND B.OWNER LIKE 'SCOTT' AND B.OBJECT_TYPE LIKE 'VIEW' AND UPPER(B.OBJECT_NAME) "
              "LIKE'%EMP%'");
    EXPECT_EQ(view.lines[1], "AND B.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)");
    EXPECT_EQ(ObjectListQuery(params("TABLE", qzo::app::release::kOracle10)).lines.value(1),
              "AND B.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)");
    EXPECT_EQ(ObjectListQuery(params("TABLE", qzo::app::release::kOracle10 - 1)).lines.size(), 1);
    EXPECT_EQ(view.viewType, "SOURCE");
    EXPECT_EQ(view.columns, GenericColumns(false));

    // shape 2: the index placeholder, and the ALL_INDEXES variant on 11.x only
    TObjectListQuery index = ObjectListQuery(params("INDEX", 102000));
    EXPECT_EQ(index.lines.size(), 4);
    EXPECT_EQ(index.lines[1], "OWNER, OBJECT_TYPE, '0', DECODE(STATUS, 'INVALID', '*', ' ') STATUS, ");
    EXPECT_EQ(index.lines[3],
              "AND (OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN) AND OBJECT_NAME NOT "
              "IN (SELECT OBJECT_NAME FROM USER_RECYCLEBIN))");
    EXPECT_EQ(index.placeholder, 4);
    for (int ver : {qzo::app::release::kOracle11, qzo::app::release::kOracle12 - 1}) {
        EXPECT_EQ(
            sql(params("INDEX", ver)),
            "SELECT 'INDEX', INDEX_NAME, OWNER, 'INDEX', '0', DECODE(STATUS, 'INVALID', '*', ' ') STATUS, "
            "NULL, NULL, ' ' FROM ALL_INDEXES WHERE OWNER LIKE 'SCOTT' AND UPPER(INDEX_NAME) LIKE'%EMP%'");
    }
    EXPECT_TRUE(sql(params("INDEX", qzo::app::release::kOracle12_1)).startsWith("SELECT OBJECT_TYPE"));
    EXPECT_EQ(ObjectListQuery(params("TRIGGER", qzo::app::release::kOracle9)).lines.value(1),
              "OWNER, OBJECT_TYPE, DECODE(STATUS, 'INVALID', '*', ' ') STATUS, ");
    EXPECT_EQ(ObjectListQuery(params("TRIGGER", qzo::app::release::kOracle9)).placeholder, -1);

    TObjectListParams frag = params("INDEX", qzo::app::release::kOracle19);
    frag.showFragment = true;
    const TObjectListQuery f = ObjectListQuery(frag);
    ASSERT_EQ(f.columns.size(), 8);
    EXPECT_EQ(f.columns[3].caption, "断片化割合");
    EXPECT_EQ(f.columns[4].caption, "状態");
}

TEST(ObjectListSql, AllTypesUnion) {
    TObjectListParams p = params("%", qzo::app::release::kOracle9_2);
    p.ownerCondition = QStringLiteral("IN ('A','B')");
    const TObjectListQuery q = ObjectListQuery(p);
    ASSERT_EQ(q.lines.size(), 9);  // no recycle-bin line before 10.0
    EXPECT_EQ(q.subobject, 9);     // after the constraint's table, NULL in the other branches
    EXPECT_EQ(
        q.lines[0],
        "SELECT A.OBJECT_TYPE, A.OBJECT_NAME || DECODE(A.SUBOBJECT_NAME , NULL, NULL, '.' || "
        "A.SUBOBJECT_NAME) OBJECT_NAME, A.OWNER, A.OBJECT_TYPE, DECODE(A.STATUS, 'INVALID', '*', ' ') "
        "STATUS, "
        "A.CREATED, GREATEST(A.LAST_DDL_TIME, TO_DATE(DECODE(A.TIMESTAMP, '0000-00-00:00:00:00', "
        "TO_CHAR(A.LAST_DDL_TIME, 'YYYY-MM-DD:HH24:MI:SS'), A.TIMESTAMP), 'yyyy-mm-dd:hh24:mi:ss'))  , "
        "COALESCE(B.COMMENTS, '')  , '' , A.SUBOBJECT_NAME FROM ALL_OBJECTS A LEFT JOIN ALL_TAB_COMMENTS B "
        "ON A.OWNER = B.OWNER "
        "AND A.OBJECT_NAME = B.TABLE_NAME WHERE A.OWNER IN ('A','B') AND UPPER(A.OBJECT_NAME) LIKE '%EMP%' "
        "AND (A.OBJECT_TYPE NOT LIKE 'TABLE' OR B.OWNER IS NOT NULL)");
    EXPECT_EQ(q.lines[1], "UNION ALL");
    EXPECT_EQ(q.lines[2],
              "SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER, 'MATERIALIZED VIEW LOG', '  ', NULL, "
              "NULL, '', '' , NULL FROM ALL_MVIEW_LOGS WHERE LOG_OWNER IN ('A','B') AND UPPER(MASTER) "
              "LIKE'%EMP%'");
    EXPECT_EQ(q.lines[4],
              "SELECT 'DATABASE LINK', DB_LINK, OWNER, 'DATABASE LINK', '  ', CREATED, CREATED  , ''  , "
              "'' , NULL FROM ALL_DB_LINKS WHERE OWNER IN ('A','B') AND UPPER(DB_LINK) LIKE'%EMP%'");
    EXPECT_EQ(q.lines[6],
              "SELECT 'REFRESH GROUP', RNAME, ROWNER, 'REFRESH GROUP', '  ', NEXT_DATE, NEXT_DATE  , "
              "''  , '' , NULL FROM ALL_REFRESH WHERE ROWNER IN ('A','B') AND UPPER(RNAME) LIKE'%EMP%'");
    EXPECT_EQ(q.lines[8],
              "SELECT 'CONSTRAINT', CONSTRAINT_NAME, OWNER, 'CONSTRAINT', '  ', NULL, NULL, '  ', "
              "TABLE_NAME , NULL FROM ALL_CONSTRAINTS WHERE OWNER IN ('A','B') AND CONSTRAINT_NAME "
              "LIKE'%emp%'");  // as typed before 10.0

    p.dbVer = qzo::app::release::kOracle10;
    p.dbaMode = true;
    const TObjectListQuery d = ObjectListQuery(p);
    ASSERT_EQ(d.lines.size(), 10);
    EXPECT_EQ(
        d.lines[1],
        "AND (A.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN) AND A.OBJECT_NAME NOT IN (SELECT "
        "OBJECT_NAME FROM DBA_RECYCLEBIN)) AND ((A.OBJECT_TYPE <> 'TABLE PARTITION' AND A.OBJECT_TYPE <> "
        "'TABLE SUBPARTITION') OR (A.OBJECT_TYPE = 'TABLE PARTITION' AND A.OBJECT_NAME NOT IN (SELECT "
        "B.OBJECT_NAME FROM ALL_TAB_PARTITIONS A, DBA_RECYCLEBIN B WHERE  A.TABLE_NAME = B.OBJECT_NAME AND "
        "B.OWNER IN ('A','B'))) OR (A.OBJECT_TYPE = 'TABLE SUBPARTITION' AND A.OBJECT_NAME NOT IN (SELECT "
        "B.OBJECT_NAME FROM ALL_TAB_SUBPARTITIONS A, DBA_RECYCLEBIN B WHERE  A.TABLE_NAME = B.OBJECT_NAME "
        "AND "
        "B.OWNER IN ('A','B'))))");
    EXPECT_TRUE(d.lines[3].contains("FROM DBA_MVIEW_LOGS"));
    EXPECT_TRUE(d.lines[5].contains("FROM DBA_DB_LINKS"));
    EXPECT_EQ(d.lines[9],
              "SELECT 'CONSTRAINT', C.CONSTRAINT_NAME, C.OWNER, 'CONSTRAINT', '  ', NULL, NULL, '  ', "
              "C.TABLE_NAME , NULL FROM ALL_TABLES B, ALL_CONSTRAINTS C WHERE C.OWNER IN ('A','B') AND "
              "UPPER(C.CONSTRAINT_NAME) LIKE'%EMP%' AND C.OWNER = B.OWNER AND C.TABLE_NAME = B.TABLE_NAME "
              "AND B.DROPPED <> 'YES'");
    p.dbaMode = false;
    EXPECT_TRUE(
        ObjectListQuery(p).lines[1].endsWith("USER_RECYCLEBIN B WHERE  A.TABLE_NAME = B.OBJECT_NAME )))"));
}

TEST(ObjectListSql, DetailListsNeedTreeDataForTheFirstSix) {
    struct Case {
        const char* type;
        const char* viewOn;
        const char* viewOff;
    } cases[] = {
        {"TABLE", "TABLE", "SOURCE"},
        {"INDEX", "INDEX", "SOURCE"},
        {"TRIGGER", "TRIGGER", "SOURCE"},
        {"SEQUENCE", "SEQUENCE", "SOURCE"},
        {"CLUSTER", "CLUSTER", "SOURCE"},
        {"SYNONYM", "SYNONYM", "SOURCE"},
        {"MATERIALIZED VIEW", "MATERIALIZED VIEW", "MATERIALIZED VIEW"},
        {"MATERIALIZED VIEW LOG", "MATERIALIZED VIEW LOG", "MATERIALIZED VIEW LOG"},
        {"REFRESH GROUP", "REFRESHGROUP", "REFRESHGROUP"},
        {"DATABASE LINK", "DATABASELINK", "DATABASELINK"},
        {"CONSTRAINT", "CONSTRAINT", "CONSTRAINT"},
        {"VIEW", "SOURCE", "SOURCE"},
        {"PACKAGE", "SOURCE", "SOURCE"},
    };
    for (const Case& c : cases) {
        TObjectListParams p = params(c.type, qzo::app::release::kOracle19);
        p.treeData = true;
        EXPECT_EQ(ObjectListQuery(p).viewType, QString::fromUtf8(c.viewOn)) << c.type;
        p.treeData = false;
        EXPECT_EQ(ObjectListQuery(p).viewType, QString::fromUtf8(c.viewOff)) << c.type;
    }
}

TEST(ObjectListSql, DetailTexts) {
    TObjectListParams t = params("TABLE", qzo::app::release::kOracle12_1);
    t.treeData = true;
    t.dbVerEx = qzo::app::release::kOracle12_1_0_2Ex - 1;
    TObjectListQuery q = ObjectListQuery(t);
    ASSERT_EQ(q.lines.size(), 2);
    EXPECT_EQ(
        q.lines[0],
        "SELECT 'TABLE', B.TABLE_NAME, B.OWNER, 'TABLE', B.TABLESPACE_NAME, B.PCT_FREE, B.PCT_USED, "
        "B.NUM_ROWS, B.AVG_ROW_LEN, B.BACKED_UP, '' AS INMEMORY, C.COMMENTS FROM ALL_TABLES B, "
        "ALL_TAB_COMMENTS C WHERE B.OWNER = C.OWNER AND B.TABLE_NAME = C.TABLE_NAME AND B.OWNER LIKE 'SCOTT' "
        "AND UPPER(B.TABLE_NAME) LIKE'%EMP%'");
    EXPECT_EQ(q.lines[1], "AND B.DROPPED <> 'YES'");
    EXPECT_EQ(q.columns.size(), 11);
    EXPECT_EQ(q.columns[4], (TListColumn{"空き領域", 70, true}));
    t.dbVerEx = qzo::app::release::kOracle12_1_0_2Ex;
    EXPECT_TRUE(ObjectListQuery(t).lines[0].contains("B.BACKED_UP, B.INMEMORY, C.COMMENTS"));
    t.dbVer = qzo::app::release::kOracle9_2;
    EXPECT_EQ(ObjectListQuery(t).lines.size(), 1);

    TObjectListParams s = params("SYNONYM", qzo::app::release::kOracle19, true);
    s.treeData = true;
    EXPECT_EQ(sql(s),
              "SELECT 'SYNONYM', SYNONYM_NAME, OWNER, 'SYNONYM', TABLE_NAME, TABLE_OWNER, DB_LINK FROM "
              "DBA_SYNONYMS WHERE OWNER LIKE 'SCOTT' AND UPPER(SYNONYM_NAME) LIKE'%EMP%'");
    s.dbaMode = false;
    EXPECT_TRUE(sql(s).contains("FROM ALL_SYNONYMS WHERE OWNER LIKE"));

    TObjectListParams l = params("MATERIALIZED VIEW LOG", qzo::app::release::kOracle19);
    EXPECT_EQ(sql(l),
              "SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER, 'MATERIALIZED VIEW LOG', LOG_TABLE FROM "
              "USER_MVIEW_LOGS WHERE LOG_OWNER LIKE 'SCOTT' AND UPPER(MASTER) LIKE'%EMP%'");

    TObjectListParams mv = params("MATERIALIZED VIEW", qzo::app::release::kOracle12_1);
    mv.dbVerEx = qzo::app::release::kOracle12_1_0_2Ex - 1;
    EXPECT_EQ(sql(mv),
              "SELECT 'MATERIALIZED VIEW', MVIEW_NAME, OWNER, 'MATERIALIZED VIEW', UPDATABLE, REFRESH_MODE, "
              "REFRESH_METHOD, '' AS INMEMORY, LAST_REFRESH_DATE FROM ALL_MVIEWS WHERE OWNER LIKE 'SCOTT' "
              "AND UPPER(MVIEW_NAME) LIKE'%EMP%'");
    mv.dbVerEx = qzo::app::release::kOracle12_1_0_2Ex;
    EXPECT_TRUE(
        sql(mv).contains("LEFT JOIN ALL_TABLES B ON A.OWNER = B.OWNER AND A.MVIEW_NAME = B.TABLE_NAME "
                         "WHERE A.OWNER LIKE 'SCOTT' AND UPPER(A.MVIEW_NAME) LIKE'%EMP%'"));

    EXPECT_EQ(
        sql(params("CONSTRAINT", qzo::app::release::kOracle10 - 1)),
        "SELECT 'CONSTRAINT', CONSTRAINT_NAME, OWNER, 'CONSTRAINT', CONSTRAINT_TYPE, TABLE_NAME, STATUS FROM "
        "ALL_CONSTRAINTS WHERE OWNER LIKE 'SCOTT' AND CONSTRAINT_NAME LIKE'%emp%'");
    EXPECT_EQ(
        sql(params("CONSTRAINT", qzo::app::release::kOracle10)),
        "SELECT 'CONSTRAINT', C.CONSTRAINT_NAME, C.OWNER, 'CONSTRAINT', C.CONSTRAINT_TYPE, C.TABLE_NAME, "
        "C.STATUS FROM ALL_TABLES B, ALL_CONSTRAINTS C WHERE C.OWNER LIKE 'SCOTT' AND "
        "UPPER(C.CONSTRAINT_NAME) LIKE'%EMP%' AND C.OWNER = B.OWNER AND C.TABLE_NAME = B.TABLE_NAME AND "
        "B.DROPPED <> 'YES'");
    EXPECT_EQ(
        sql(params("DATABASE LINK", qzo::app::release::kOracle19, true)),
        "SELECT 'DATABASE LINK', DB_LINK, OWNER, 'DATABASE LINK', USERNAME, HOST, CREATED FROM DBA_DB_LINKS "
        "WHERE OWNER LIKE 'SCOTT' AND UPPER(DB_LINK) LIKE'%EMP%'");
    EXPECT_EQ(
        sql(params("REFRESH GROUP", qzo::app::release::kOracle19)),
        "SELECT 'REFRESH GROUP', RNAME, ROWNER, 'REFRESH GROUP', NEXT_DATE, INTERVAL FROM ALL_REFRESH WHERE "
        "ROWNER LIKE 'SCOTT' AND UPPER(RNAME) LIKE'%EMP%'");
}

TEST(ObjectListSql, IndexDetailByPrivilegeOwnerAndVersion) {
    const QString nvl =
        " NVL(B.MONITORING, '(NULL)'), NVL(B.START_MONITORING, '(NULL)'), NVL(B.END_MONITORING, "
        "'(NULL)'), NVL(B.USED, '(NULL)'), A.STATUS";
    auto all = [&](const QString& view, const QString& usage) {
        return "SELECT 'INDEX', A.INDEX_NAME, A.OWNER, 'INDEX', A.TABLE_NAME, '0', A.TABLE_OWNER, "
               "A.TABLE_TYPE, "
               "A.TABLESPACE_NAME, " +
               nvl + " FROM " + view + " A LEFT OUTER JOIN " + usage +
               " B ON A.INDEX_NAME = B.INDEX_NAME AND A.TABLE_NAME = B.TABLE_NAME WHERE A.OWNER ";
    };
    auto own = [&](const QString& usage) {
        return "SELECT 'INDEX', A.INDEX_NAME, 'SCOTT' AS OWNER, 'INDEX', A.TABLE_NAME, '0', A.TABLE_OWNER, "
               "A.TABLE_TYPE, A.TABLESPACE_NAME, " +
               nvl + " FROM USER_INDEXES A LEFT OUTER JOIN " + usage +
               " B ON A.INDEX_NAME = B.INDEX_NAME AND A.TABLE_NAME = B.TABLE_NAME WHERE UPPER(A.INDEX_NAME) "
               "LIKE'%EMP%'";
    };
    TObjectListParams p = params("INDEX", qzo::app::release::kOracle12_1, true);
    p.treeData = true;
    p.otherOwner = true;
    p.ownerCondition = "LIKE '%'";
    EXPECT_EQ(sql(p),
              all("DBA_INDEXES", "USER_OBJECT_USAGE") + "LIKE '%' AND UPPER(A.INDEX_NAME) LIKE'%EMP%'");
    p.dbVer = 112000;
    EXPECT_EQ(sql(p), all("DBA_INDEXES", "V$OBJECT_USAGE") + "LIKE '%' AND UPPER(A.INDEX_NAME) LIKE'%EMP%'");

    p.dbaMode = false;  // all users: own indexes from USER_INDEXES, the rest from ALL_INDEXES
    EXPECT_EQ(sql(p), all("ALL_INDEXES", "V$OBJECT_USAGE") +
                          "LIKE '%' AND UPPER(A.INDEX_NAME) LIKE'%EMP%' AND A.OWNER <> 'SCOTT' UNION ALL " +
                          own("V$OBJECT_USAGE"));
    p.ownerCondition = "LIKE 'HR'";
    EXPECT_EQ(sql(p), all("ALL_INDEXES", "V$OBJECT_USAGE") + "LIKE 'HR' AND UPPER(A.INDEX_NAME) LIKE'%EMP%'");
    p.ownerCondition = OwnerCondition("H%R", 0, {});  // one user: the login user's own indexes stay out
    EXPECT_EQ(sql(p), all("ALL_INDEXES", "V$OBJECT_USAGE") +
                          "LIKE 'H\\%R' ESCAPE '\\' AND UPPER(A.INDEX_NAME) LIKE'%EMP%'");
    p.otherOwner = false;
    p.ownerCondition = "LIKE 'SCOTT'";
    p.dbVer = qzo::app::release::kOracle12_1;
    EXPECT_EQ(sql(p), own("USER_OBJECT_USAGE"));

    // below 9.0: no usage view, the pattern as typed
    const QString f = "'INDEX', INDEX_NAME, OWNER, 'INDEX', TABLE_NAME, '0', TABLE_OWNER, TABLE_TYPE, "
                      "TABLESPACE_NAME, STATUS";
    p.dbVer = 81700;
    EXPECT_EQ(sql(p), "SELECT 'INDEX', INDEX_NAME, 'SCOTT' AS OWNER, 'INDEX', TABLE_NAME, '0', TABLE_OWNER, "
                      "TABLE_TYPE, TABLESPACE_NAME, STATUS FROM USER_INDEXES WHERE INDEX_NAME LIKE'%emp%'");
    p.otherOwner = true;
    p.ownerCondition = "LIKE '%'";
    EXPECT_EQ(sql(p),
              "SELECT " + f +
                  " FROM ALL_INDEXES WHERE OWNER LIKE '%' AND UPPER(INDEX_NAME) LIKE'%emp%' AND OWNER <> "
                  "'SCOTT' UNION ALL SELECT 'INDEX', INDEX_NAME, 'SCOTT' AS OWNER, 'INDEX', TABLE_NAME, '0', "
                  "TABLE_OWNER, TABLE_TYPE, TABLESPACE_NAME, STATUS FROM USER_INDEXES WHERE INDEX_NAME "
                  "LIKE'%emp%'");
    p.dbaMode = true;
    EXPECT_EQ(sql(p), "SELECT " + f + " FROM DBA_INDEXES WHERE OWNER LIKE '%' AND INDEX_NAME LIKE'%emp%'");

    // the layouts: the fragmentation column goes after the table name
    p.dbVer = qzo::app::release::kOracle19;
    p.showFragment = false;
    TObjectListQuery q = ObjectListQuery(p);
    EXPECT_EQ(q.placeholder, 5);
    ASSERT_EQ(q.columns.size(), 12);
    EXPECT_EQ(q.columns[4].caption, "テーブル所有者");
    p.showFragment = true;
    q = ObjectListQuery(p);
    ASSERT_EQ(q.columns.size(), 13);
    EXPECT_EQ(q.columns[4], (TListColumn{"断片化割合", 100, false}));
    p.dbVer = 81700;
    EXPECT_EQ(ObjectListQuery(p).columns.size(), 9);
}
