// The session monitor's statements and list rules, from plain values.

#include "admin/session_sql.h"
#include "app/color_scheme.h"
#include "app/server_release.h"

#include <gtest/gtest.h>

using namespace qzo::admin;

namespace {
const QString kList = QStringLiteral(
    "SELECT SID, STATUS, USERNAME, SCHEMANAME, OSUSER, MACHINE, PROGRAM, SERIAL#, COMMAND FROM V$SESSION");
}

TEST(SessionSql, ListByTheFilterButtons) {
    EXPECT_EQ(SessionListQuery(true, false), kList + QStringLiteral(" WHERE TYPE = 'USER'"));
    EXPECT_EQ(SessionListQuery(false, true), kList + QStringLiteral(" WHERE TYPE = 'BACKGROUND'"));
    EXPECT_EQ(SessionListQuery(true, true), kList);
}

TEST(SessionSql, StatisticsAndCursorsLookUpRowByRowOnServers9And10Only) {
    const QString joinedStat = QStringLiteral(
        "SELECT A.STATISTIC#, B.CLASS, B.NAME, A.VALUE FROM V$SESSTAT A, V$STATNAME B WHERE A.SID = :SID AND "
        "A.STATISTIC# = B.STATISTIC#");
    const QString rowStat = QStringLiteral("SELECT STATISTIC#, VALUE FROM V$SESSTAT WHERE SID = :SID");
    const QString joinedCursor = QStringLiteral(
        "SELECT A.ADDRESS, A.HASH_VALUE, B.SQL_TEXT FROM V$OPEN_CURSOR A, V$SQLTEXT B WHERE A.SID = :SID AND "
        "A.ADDRESS = B.ADDRESS AND A.HASH_VALUE = B.HASH_VALUE ORDER BY B.ADDRESS, B.HASH_VALUE, "
        "B.COMMAND_TYPE, "
        "B.PIECE");
    const QString rowCursor = QStringLiteral(
        "SELECT ADDRESS, HASH_VALUE FROM V$OPEN_CURSOR WHERE SID = :SID ORDER BY ADDRESS, HASH_VALUE");
    struct Case {
        int dbVer;
        bool lookups;
    };
    for (const Case& c :
         {Case{70100, false}, Case{89999, false}, Case{qzo::app::release::kOracle9, true},
          Case{qzo::app::release::kOracle9_2, true}, Case{100200, true}, Case{109999, true},
          Case{qzo::app::release::kOracle11, false}, Case{qzo::app::release::kOracle19, false}}) {
        EXPECT_EQ(UsesRowLookups(c.dbVer), c.lookups) << c.dbVer;
        EXPECT_EQ(StatisticsQuery(c.dbVer), c.lookups ? rowStat : joinedStat) << c.dbVer;
        EXPECT_EQ(CursorQuery(c.dbVer), c.lookups ? rowCursor : joinedCursor) << c.dbVer;
    }
    EXPECT_EQ(StatisticNameLookup(),
              QStringLiteral("SELECT CLASS, NAME FROM V$STATNAME WHERE STATISTIC# = :STATISTIC#"));
    EXPECT_EQ(CursorTextLookup(),
              QStringLiteral("SELECT SQL_TEXT SQL_TEXT FROM V$SQLTEXT WHERE HASH_VALUE = "
                             ":HASH_VALUE ORDER BY ADDRESS, HASH_VALUE, COMMAND_TYPE, PIECE"));
}

TEST(SessionSql, ObjectsInUseLeaveOutPublicThenSysUnlessShown) {
    const QString old = QStringLiteral(
        "SELECT A.OBJECT, A.OWNER, B.OBJECT_TYPE, B.OBJECT_ID FROM V$ACCESS A, ALL_OBJECTS B WHERE A.OWNER = "
        "B.OWNER AND A.OBJECT = B.OBJECT_NAME AND A.SID = :SID");
    EXPECT_EQ(AccessQuery(70100, false, false),
              old + QStringLiteral(" AND A.OWNER <> 'PUBLIC' AND A.OWNER <> 'SYS'"));
    EXPECT_EQ(AccessQuery(70100, true, false), old + QStringLiteral(" AND A.OWNER <> 'SYS'"));
    EXPECT_EQ(AccessQuery(70100, false, true), old + QStringLiteral(" AND A.OWNER <> 'PUBLIC'"));
    EXPECT_EQ(AccessQuery(70100, true, true), old);

    const QString nine = QStringLiteral(
        " SELECT VA.OBJECT,       VA.OWNER,       VA.OBJECT,       CASE          WHEN (AO.OBJECT_TYPE IS NOT "
        "NULL)            THEN  AO.OBJECT_TYPE          ELSE    VA.TYPE        END                 TYPE FROM "
        "  "
        "V$ACCESS            VA INNER JOIN ALL_OBJECTS     AO  ON  VA.OWNER    = AO.OWNER  AND VA.OBJECT   = "
        "AO.OBJECT_NAME LEFT JOIN ALL_MVIEWS       AM  ON  VA.OWNER    = AM.OWNER  AND VA.OBJECT   = "
        "AM.MVIEW_NAME WHERE  VA.SID    = :SID AND    NOT (              (AO.OBJECT_TYPE = 'TABLE')          "
        "AND "
        "(AM.MVIEW_NAME  IS NOT NULL)        )");
    for (int v : {qzo::app::release::kOracle9_2, 100200}) {
        EXPECT_EQ(AccessQuery(v, false, false),
                  nine + QStringLiteral(" AND    VA.OWNER  <> 'PUBLIC' AND    VA.OWNER  <> 'SYS'"));
        EXPECT_EQ(AccessQuery(v, true, true), nine);
    }

    const QString head = QStringLiteral(
        " SELECT VA.OBJECT,       VA.OWNER,       VA.TYPE,       AO.OBJECT_ID FROM   (    SELECT  VA.OBJECT, "
        "    "
        "      VA.OWNER,           CASE              WHEN (                      (VA.TYPE        = 'TABLE')  "
        "      "
        "          AND (AM.MVIEW_NAME  IS NOT NULL)                ) THEN  'MATERIALIZED VIEW'              "
        "ELSE "
        "     VA.TYPE            END                 TYPE    FROM    V$ACCESS          VA    LEFT JOIN "
        "ALL_MVIEWS      AM      ON  VA.OWNER    = AM.OWNER      AND VA.OBJECT   = AM.MVIEW_NAME    WHERE   "
        "VA.SID    = :SID");
    const QString tail = QStringLiteral(" )                          VA INNER JOIN ALL_OBJECTS     AO  ON  "
                                        "VA.OWNER    = AO.OWNER  AND VA.OBJECT  "
                                        " = AO.OBJECT_NAME  AND VA.TYPE     = AO.OBJECT_TYPE");
    for (int v :
         {qzo::app::release::kOracle7_2, qzo::app::release::kOracle11, qzo::app::release::kOracle19}) {
        EXPECT_EQ(AccessQuery(v, false, false),
                  head + QStringLiteral("    AND     VA.OWNER  <> 'PUBLIC'    AND     VA.OWNER  <> 'SYS'") +
                      tail);
        EXPECT_EQ(AccessQuery(v, false, true),
                  head + QStringLiteral("    AND     VA.OWNER  <> 'PUBLIC'") + tail);
        EXPECT_EQ(AccessQuery(v, true, true), head + tail);
    }
}

TEST(SessionSql, SessionKeyTakesWholeNumbersOnly) {
    EXPECT_EQ(ParseSessionKey(QStringLiteral("  23"), QStringLiteral("4711 ")), (TSessionKey{23, 4711}));
    for (const char* bad : {"", "1.5", "-3", "1,2", "12' IMMEDIATE --", "0x1F", "１２"}) {
        EXPECT_FALSE(ParseSessionKey(QString::fromUtf8(bad), QStringLiteral("1"))) << bad;
        EXPECT_FALSE(ParseSessionKey(QStringLiteral("1"), QString::fromUtf8(bad))) << bad;
    }
}

TEST(SessionSql, KillCancelAndTraceStatements) {
    const TSessionKey key{23, 4711};
    EXPECT_EQ(KillStatement(key, false, qzo::app::release::kOracle19),
              QStringLiteral("ALTER SYSTEM KILL SESSION '23,4711' IMMEDIATE"));
    EXPECT_EQ(KillStatement(key, false, qzo::app::release::kOracle8_1),
              QStringLiteral("ALTER SYSTEM KILL SESSION '23,4711' IMMEDIATE"));
    EXPECT_EQ(KillStatement(key, false, qzo::app::release::kOracle8),
              QStringLiteral("ALTER SYSTEM KILL SESSION '23,4711'"));
    EXPECT_EQ(KillStatement(key, true, qzo::app::release::kOracle19),
              QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.KILL( 23,4711 ); END;"));
    EXPECT_EQ(CancelSqlStatement(key), QStringLiteral("ALTER SYSTEM CANCEL SQL '23,4711'"));
    EXPECT_EQ(TraceStatement(key, true),
              QStringLiteral("BEGIN SYS.DBMS_SYSTEM.SET_SQL_TRACE_IN_SESSION(23, 4711, TRUE); END;"));
    EXPECT_EQ(TraceStatement(key, false),
              QStringLiteral("BEGIN SYS.DBMS_SYSTEM.SET_SQL_TRACE_IN_SESSION(23, 4711, FALSE); END;"));
    EXPECT_FALSE(CanCancelSql(120200));
    EXPECT_FALSE(CanCancelSql(179999));
    EXPECT_TRUE(CanCancelSql(qzo::app::release::kOracle18));
}

TEST(SessionSql, CommandNames) {
    struct Case {
        int code;
        const char* name;
    };
    for (const Case& c :
         {Case{0, ""}, Case{1, "CREATE TABLE"}, Case{47, "PL/SQL EXECUTE"}, Case{68, "DROP PROCEDURE"},
          Case{69, "DROP PROCEDURE"}, Case{74, "CREATE MATERIALIZED VIEW "}, Case{77, "77"},
          Case{79, "ALTER ROLE"}, Case{85, "TRUNCATE TABLE"}, Case{87, "87"}, Case{88, "ALTER VIEW"},
          Case{90, "90"}, Case{99, "DROP PACKAGE BODY"}, Case{100, "100"}, Case{-1, "-1"}})
        EXPECT_EQ(CommandName(c.code), QString::fromLatin1(c.name)) << c.code;
}

TEST(SessionSql, OwnSessionBlueEvenWhenActiveActiveRedInStatusAndId) {
    using qzo::app::TSchemeRole;
    ASSERT_EQ(qzo::app::SchemeColor(TSchemeRole::NoticeText, false), QColor(Qt::blue));
    EXPECT_EQ(SessionCellColour(true, 1, QStringLiteral("ACTIVE")), TSchemeRole::NoticeText);
    EXPECT_EQ(SessionCellColour(true, 5, QStringLiteral("INACTIVE")), TSchemeRole::NoticeText);
    EXPECT_EQ(SessionCellColour(false, 1, QStringLiteral("ACTIVE")), TSchemeRole::ErrorText);
    EXPECT_EQ(SessionCellColour(false, 0, QStringLiteral("ACTIVE")), TSchemeRole::ErrorText);
    EXPECT_EQ(SessionCellColour(false, 3, QStringLiteral("ACTIVE")), std::nullopt);
    EXPECT_EQ(SessionCellColour(false, 1, QStringLiteral("active")), std::nullopt);
    EXPECT_EQ(SessionCellColour(false, 1, QStringLiteral("INACTIVE")), std::nullopt);
}
