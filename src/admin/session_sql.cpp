#include "admin/session_sql.h"

#include "app/color_scheme.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::admin {

namespace {

std::optional<qint64> wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString pair(const TSessionKey& key) {
    return QString::number(key.sid) + u',' + QString::number(key.serial);
}

bool nineOrTen(int dbVer) {
    return dbVer >= app::release::kOracle9 && dbVer < app::release::kOracle11;
}

}  // namespace

std::optional<TSessionKey> ParseSessionKey(const QString& sid, const QString& serial) {
    const auto s = wholeNumber(sid);
    const auto n = wholeNumber(serial);
    if (!s || !n)
        return std::nullopt;
    return TSessionKey{*s, *n};
}

QString SessionListQuery(bool userSessions, bool backgroundSessions) {
    QString sql = QStringLiteral("SELECT SID, STATUS, USERNAME, SCHEMANAME, OSUSER, MACHINE, PROGRAM, "
                                 "SERIAL#, COMMAND FROM V$SESSION");
    if (userSessions && !backgroundSessions)
        sql += QStringLiteral(" WHERE TYPE = 'USER'");
    else if (backgroundSessions && !userSessions)
        sql += QStringLiteral(" WHERE TYPE = 'BACKGROUND'");
    return sql;
}

QString InstanceNameQuery() {
    return QStringLiteral("SELECT INSTANCE_NAME FROM V$INSTANCE");
}

bool UsesRowLookups(int dbVer) {
    return nineOrTen(dbVer);
}

QString StatisticsQuery(int dbVer) {
    return nineOrTen(dbVer)
               ? QStringLiteral("SELECT STATISTIC#, VALUE FROM V$SESSTAT WHERE SID = :SID")
               : QStringLiteral("SELECT A.STATISTIC#, B.CLASS, B.NAME, A.VALUE FROM V$SESSTAT A, "
                                "V$STATNAME B WHERE A.SID = :SID AND A.STATISTIC# = B.STATISTIC#");
}

QString StatisticNameLookup() {
    return QStringLiteral("SELECT CLASS, NAME FROM V$STATNAME WHERE STATISTIC# = :STATISTIC#");
}

QString CursorQuery(int dbVer) {
    return nineOrTen(dbVer)
               ? QStringLiteral(
                     "SELECT ADDRESS, HASH_VALUE FROM V$OPEN_CURSOR WHERE SID = :SID ORDER BY ADDRESS, "
                     "HASH_VALUE")
               : QStringLiteral(
                     "SELECT A.ADDRESS, A.HASH_VALUE, B.SQL_TEXT FROM V$OPEN_CURSOR A, V$SQLTEXT B "
                     "WHERE A.SID = :SID AND A.ADDRESS = B.ADDRESS AND A.HASH_VALUE = B.HASH_VALUE "
                     "ORDER BY B.ADDRESS, B.HASH_VALUE, B.COMMAND_TYPE, B.PIECE");
}

QString CursorTextLookup() {
    return QStringLiteral("SELECT SQL_TEXT SQL_TEXT FROM V$SQLTEXT WHERE HASH_VALUE = :HASH_VALUE ORDER BY "
                          "ADDRESS, HASH_VALUE, COMMAND_TYPE, PIECE");
}

QString AccessQuery(int dbVer, bool showPublic, bool showSys) {
    const QString table = QuoteStr(GetObjectTypeName(otTable));
    const QString mview = QuoteStr(GetObjectTypeName(otMaterializedView));
    QString sql;
    if (nineOrTen(dbVer)) {
        sql = QStringLiteral(
                  " SELECT VA.OBJECT,       VA.OWNER,       VA.OBJECT,       CASE          WHEN "
                  "(AO.OBJECT_TYPE IS NOT NULL)            THEN  AO.OBJECT_TYPE          ELSE    "
                  "VA.TYPE        END                 TYPE FROM   V$ACCESS            VA INNER JOIN "
                  "ALL_OBJECTS     AO  ON  VA.OWNER    = AO.OWNER  AND VA.OBJECT   = AO.OBJECT_NAME "
                  "LEFT JOIN ALL_MVIEWS       AM  ON  VA.OWNER    = AM.OWNER  AND VA.OBJECT   = "
                  "AM.MVIEW_NAME WHERE  VA.SID    = :SID AND    NOT (              (AO.OBJECT_TYPE = ") +
              table + QStringLiteral(")          AND (AM.MVIEW_NAME  IS NOT NULL)        )");
        if (!showPublic)
            sql += QStringLiteral(" AND    VA.OWNER  <> 'PUBLIC'");
        if (!showSys)
            sql += QStringLiteral(" AND    VA.OWNER  <> 'SYS'");
        return sql;
    }
    if (dbVer < app::release::kOracle7_2) {
        sql = QStringLiteral(
            "SELECT A.OBJECT, A.OWNER, B.OBJECT_TYPE, B.OBJECT_ID FROM V$ACCESS A, ALL_OBJECTS B "
            "WHERE A.OWNER = B.OWNER AND A.OBJECT = B.OBJECT_NAME AND A.SID = :SID");
        if (!showPublic)
            sql += QStringLiteral(" AND A.OWNER <> 'PUBLIC'");
        if (!showSys)
            sql += QStringLiteral(" AND A.OWNER <> 'SYS'");
        return sql;
    }
    sql = QStringLiteral(
              " SELECT VA.OBJECT,       VA.OWNER,       VA.TYPE,       AO.OBJECT_ID FROM   (    SELECT  "
              "VA.OBJECT,           VA.OWNER,           CASE              WHEN (                      "
              "(VA.TYPE        = ") +
          table +
          QStringLiteral(")                  AND (AM.MVIEW_NAME  IS NOT NULL)                ) THEN  ") +
          mview +
          QStringLiteral(
              "              ELSE      VA.TYPE            END                 TYPE    FROM    V$ACCESS "
              "         VA    LEFT JOIN ALL_MVIEWS      AM      ON  VA.OWNER    = AM.OWNER      AND "
              "VA.OBJECT   = AM.MVIEW_NAME    WHERE   VA.SID    = :SID");
    if (!showPublic)
        sql += QStringLiteral("    AND     VA.OWNER  <> 'PUBLIC'");
    if (!showSys)
        sql += QStringLiteral("    AND     VA.OWNER  <> 'SYS'");
    sql += QStringLiteral(
        " )                          VA INNER JOIN ALL_OBJECTS     AO  ON  VA.OWNER    = AO.OWNER  "
        "AND VA.OBJECT   = AO.OBJECT_NAME  AND VA.TYPE     = AO.OBJECT_TYPE");
    return sql;
}

QString AccessObjectLookup() {
    return QStringLiteral("SELECT OBJECT_ID FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME "
                          "AND OBJECT_TYPE = :TYPE");
}

QString TableLockQuery() {
    return QStringLiteral("SELECT ID1 FROM V$LOCK WHERE SID = :SID AND TYPE = 'TM'");
}

QString KillStatement(const TSessionKey& key, bool managedRds, int dbVer) {
    if (managedRds)
        return QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.KILL( ") + pair(key) + QStringLiteral(" ); END;");
    QString sql = QStringLiteral("ALTER SYSTEM KILL SESSION ") + QuoteStr(pair(key));
    if (dbVer >= app::release::kOracle8_1)
        sql += QStringLiteral(" IMMEDIATE");
    return sql;
}

QString CancelSqlStatement(const TSessionKey& key) {
    return QStringLiteral("ALTER SYSTEM CANCEL SQL ") + QuoteStr(pair(key));
}

bool CanCancelSql(int dbVer) {
    return dbVer >= app::release::kOracle18;
}

QString TraceStatement(const TSessionKey& key, bool on) {
    return QStringLiteral("BEGIN SYS.DBMS_SYSTEM.SET_SQL_TRACE_IN_SESSION(") + QString::number(key.sid) +
           QStringLiteral(", ") + QString::number(key.serial) +
           (on ? QStringLiteral(", TRUE); END;") : QStringLiteral(", FALSE); END;"));
}

QString CommandName(int code) {
    // clang-format off
    static const char* const names[100] = {
        "",                        "CREATE TABLE",            "INSERT",                  "SELECT",
        "CREATE CLUSTER",          "ALTER CLUSTER",           "UPDATE",                  "DELETE",
        "DROP CLUSTER",            "CREATE INDEX",            "DROP INDEX",              "ALTER INDEX",
        "DROP TABLE",              "CREATE SEQUENCE",         "ALTER SEQUENCE",          "ALTER TABLE",
        "DROP SEQUENCE",           "GRANT",                   "REVOKE",                  "CREATE SYNONYM",
        "DROP SYNONYM",            "CREATE VIEW",             "DROP VIEW",               "VALIDATE INDEX",
        "CREATE PROCEDURE",        "ALTER PROCEDURE",         "LOCK TABLE",              "NO OPERATION",
        "RENAME",                  "COMMENT",                 "AUDIT",                   "NOAUDIT",
        "CREATE DATABASE LINK",    "DROP DATABASE LINK",      "CREATE DATABASE",         "ALTER DATABASE",
        "CREATE ROLLBACK SEGMENT", "ALTER ROLLBACK SEGMENT",  "DROP ROLLBACK SEGMENT",   "CREATE TABLESPACE",
        "ALTER TABLESPACE",        "DROP TABLESPACE",         "ALTER SESSION",           "ALTER USER",
        "COMMIT",                  "ROLLBACK",                "SAVEPOINT",               "PL/SQL EXECUTE",
        "SET TRANSACTION",         "ALTER SYSTEM SWITCH LOG", "EXPLAIN",                 "CREATE USER",
        "CREATE ROLE",             "DROP USER",               "DROP ROLE",               "SET ROLE",
        "CREATE SCHEMA",           "CREATE CONTROL FILE",     "ALTER TRACING",           "CREATE TRIGGER",
        "ALTER TRIGGER",           "DROP TRIGGER",            "ANALYZE TABLE",           "ANALYZE INDEX",
        "ANALYZE CLUSTER",         "CREATE PROFILE",          "DROP PROFILE",            "ALTER PROFILE",
        "DROP PROCEDURE",          "DROP PROCEDURE",          "ALTER RESOURCE COST",     "CREATE SNAPSHOT LOG",
        "ALTER SNAPSHOT LOG",      "DROP MATERIALIZED VIEW LOG", "CREATE MATERIALIZED VIEW ", "ALTER MATERIALIZED VIEW",
        "DROP MATERIALIZED VIEW",  nullptr,                   nullptr,                   "ALTER ROLE",
        nullptr,                   nullptr,                   nullptr,                   nullptr,
        nullptr,                   "TRUNCATE TABLE",          "TRUNCATE CLUSTER",        nullptr,
        "ALTER VIEW",              nullptr,                   nullptr,                   "CREATE FUNCTION",
        "ALTER FUNCTION",          "DROP FUNCTION",           "CREATE PACKAGE",          "ALTER PACKAGE",
        "DROP PACKAGE",            "CREATE PACKAGE BODY",     "ALTER PACKAGE BODY",      "DROP PACKAGE BODY",
    };
    // clang-format on
    if (code >= 0 && code < 100 && names[code])
        return QString::fromLatin1(names[code]);
    return QString::number(code);
}

std::optional<qzo::app::TSchemeRole> SessionCellColour(bool ownSession, int column, const QString& status) {
    if (ownSession)
        return qzo::app::TSchemeRole::NoticeText;
    if (column <= 1 && status == QLatin1String("ACTIVE"))
        return qzo::app::TSchemeRole::ErrorText;
    return std::nullopt;
}

}  // namespace qzo::admin
