#include "connection/object_list_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::connection {

namespace {

using S = QString;

S L(const QString& s) {
    return QuoteStr(s);
}

TListColumn col(const char* caption, int width, bool right = false) {
    return {QString::fromUtf8(caption), width, right};
}

}  // namespace

QString ListColumnCaption(const QString& caption) {
    return QCoreApplication::translate("qzo::connection::ObjectListColumns", caption.toUtf8().constData());
}

namespace {

// The object name, with the subobject (partition) name appended from 8.0 on.
// A list that can hold partitions also selects the subobject name alone as its
// last field (TObjectListQuery::subobject), so that the entry knows where the table's name ends.
S nameExpr(const TObjectListParams& p, const S& alias) {
    if (p.dbVer >= app::release::kOracle8)
        return alias + S("OBJECT_NAME || DECODE(") + alias + S("SUBOBJECT_NAME , NULL, NULL, '.' || ") +
               alias + S("SUBOBJECT_NAME) OBJECT_NAME, ");
    return alias + S("OBJECT_NAME, ");
}

bool hasSubobjects(const TObjectListParams& p) {
    return p.dbVer >= app::release::kOracle8;
}

S upperPattern(const TObjectListParams& p) {
    return L(p.pattern.toUpper());
}

const char* const kModified =
    "CREATED, GREATEST(LAST_DDL_TIME, TO_DATE(DECODE(TIMESTAMP, '0000-00-00:00:00:00', "
    "TO_CHAR(LAST_DDL_TIME, 'YYYY-MM-DD:HH24:MI:SS'), TIMESTAMP), 'yyyy-mm-dd:hh24:mi:ss'))";

// --- generic shapes

TObjectListQuery shape1(const TObjectListParams& p) {
    TObjectListQuery q;
    q.lines
        << S("SELECT B.OBJECT_TYPE, ") + nameExpr(p, S("B.")) +
               S("B.OWNER, B.OBJECT_TYPE, DECODE(B.STATUS, 'INVALID', '*', ' ') STATUS, ") +
               S("B.CREATED, GREATEST(B.LAST_DDL_TIME, TO_DATE(DECODE(B.TIMESTAMP, '0000-00-00:00:00:00', "
                 "TO_CHAR(B.LAST_DDL_TIME, 'YYYY-MM-DD:HH24:MI:SS'), B.TIMESTAMP), "
                 "'yyyy-mm-dd:hh24:mi:ss')), "
                 "C.COMMENTS ") +
               S("FROM ALL_OBJECTS B, ALL_TAB_COMMENTS C WHERE B.OWNER = C.OWNER AND B.OBJECT_NAME = "
                 "C.TABLE_NAME ") +
               S("AND B.OWNER ") + p.ownerCondition + S(" AND B.OBJECT_TYPE LIKE ") + L(p.typeText) +
               S(" AND UPPER(B.OBJECT_NAME) LIKE") + upperPattern(p);
    if (p.dbVer >= app::release::kOracle10)
        q.lines << (p.dbaMode ? S("AND B.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)")
                              : S("AND B.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)"));
    return q;
}

TObjectListQuery shape2(const TObjectListParams& p) {
    TObjectListQuery q;
    const bool index = p.typeText == S("INDEX");
    if (index && p.dbVer >= app::release::kOracle11 && p.dbVer < app::release::kOracle12) {
        q.lines << S("SELECT 'INDEX', INDEX_NAME, OWNER, 'INDEX', '0', DECODE(STATUS, 'INVALID', '*', ' ') "
                     "STATUS, NULL, NULL, ' ' FROM ALL_INDEXES WHERE OWNER ") +
                       p.ownerCondition + S(" AND UPPER(INDEX_NAME) LIKE") + upperPattern(p);
        q.placeholder = 4;
        return q;
    }
    q.lines << S("SELECT OBJECT_TYPE, ") + nameExpr(p, S());
    q.lines << (index ? S("OWNER, OBJECT_TYPE, '0', DECODE(STATUS, 'INVALID', '*', ' ') STATUS, ")
                      : S("OWNER, OBJECT_TYPE, DECODE(STATUS, 'INVALID', '*', ' ') STATUS, "));
    q.lines << S(kModified) + S(", ' ' FROM ALL_OBJECTS WHERE OWNER ") + p.ownerCondition +
                   S(" AND OBJECT_TYPE LIKE ") + L(p.typeText) + S(" AND UPPER(OBJECT_NAME) LIKE") +
                   upperPattern(p);
    if (p.dbVer >= app::release::kOracle10) {
        const S bin = p.dbaMode ? S("DBA_RECYCLEBIN") : S("USER_RECYCLEBIN");
        q.lines << S("AND (OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM ") + bin +
                       S(") AND OBJECT_NAME NOT IN (SELECT OBJECT_NAME FROM ") + bin + S("))");
    }
    if (index)
        q.placeholder = 4;
    return q;
}

TObjectListQuery shape3(const TObjectListParams& p) {
    TObjectListQuery q;
    const bool sub = hasSubobjects(p);
    q.lines << S("SELECT OBJECT_TYPE, ") + nameExpr(p, S()) +
                   S("OWNER, OBJECT_TYPE, DECODE(STATUS, 'INVALID', '*', ' ') STATUS, ") + S(kModified) +
                   (sub ? S(", SUBOBJECT_NAME") : S()) + S(" ") + S("FROM ALL_OBJECTS ") + S("WHERE OWNER ") +
                   p.ownerCondition + S(" AND OBJECT_TYPE LIKE ") + L(p.typeText) +
                   S(" AND UPPER(OBJECT_NAME) LIKE") + upperPattern(p);
    if (sub)
        q.subobject = 7;
    return q;
}

TObjectListQuery shape4(const TObjectListParams& p) {
    TObjectListQuery q;
    const S& oc = p.ownerCondition;
    const bool sub = hasSubobjects(p);
    // the other branches of the union have no subobject
    const S none = sub ? S(", NULL ") : S();
    q.lines
        << S("SELECT A.OBJECT_TYPE, ") + nameExpr(p, S("A.")) +
               S("A.OWNER, A.OBJECT_TYPE, DECODE(A.STATUS, 'INVALID', '*', ' ') STATUS, ") +
               S("A.CREATED, GREATEST(A.LAST_DDL_TIME, TO_DATE(DECODE(A.TIMESTAMP, '0000-00-00:00:00:00', "
                 "TO_CHAR(A.LAST_DDL_TIME, 'YYYY-MM-DD:HH24:MI:SS'), A.TIMESTAMP), "
                 "'yyyy-mm-dd:hh24:mi:ss')) ") +
               S(" , COALESCE(B.COMMENTS, '') ") + S(" , '' ") + (sub ? S(", A.SUBOBJECT_NAME ") : S()) +
               S("FROM ALL_OBJECTS A LEFT JOIN ALL_TAB_COMMENTS B ON A.OWNER = B.OWNER AND A.OBJECT_NAME = "
                 "B.TABLE_NAME ") +
               S("WHERE A.OWNER ") + oc + S(" AND UPPER(A.OBJECT_NAME) LIKE ") + upperPattern(p) + S(" ") +
               S("AND (A.OBJECT_TYPE NOT LIKE 'TABLE' OR B.OWNER IS NOT NULL)");
    if (p.dbVer >= app::release::kOracle10) {
        if (p.dbaMode)
            q.lines
                << S("AND (A.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN) AND A.OBJECT_NAME "
                     "NOT "
                     "IN (SELECT OBJECT_NAME FROM DBA_RECYCLEBIN)) AND ((A.OBJECT_TYPE <> 'TABLE PARTITION' "
                     "AND "
                     "A.OBJECT_TYPE <> 'TABLE SUBPARTITION') OR (A.OBJECT_TYPE = 'TABLE PARTITION' AND "
                     "A.OBJECT_NAME NOT IN (SELECT B.OBJECT_NAME FROM ALL_TAB_PARTITIONS A, DBA_RECYCLEBIN B "
                     "WHERE  A.TABLE_NAME = B.OBJECT_NAME AND B.OWNER ") +
                       oc + S(")) OR ") +
                       S("(A.OBJECT_TYPE = 'TABLE SUBPARTITION' AND A.OBJECT_NAME NOT IN ") +
                       S("(SELECT B.OBJECT_NAME FROM ALL_TAB_SUBPARTITIONS A, DBA_RECYCLEBIN B ") +
                       S("WHERE  A.TABLE_NAME = B.OBJECT_NAME AND B.OWNER ") + oc + S("))") + S(")");
        else
            q.lines << S(
                "AND (A.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN) AND A.OBJECT_NAME NOT "
                "IN (SELECT OBJECT_NAME FROM USER_RECYCLEBIN)) AND ((A.OBJECT_TYPE <> 'TABLE PARTITION' AND "
                "A.OBJECT_TYPE <> 'TABLE SUBPARTITION') OR (A.OBJECT_TYPE = 'TABLE PARTITION' AND "
                "A.OBJECT_NAME NOT IN (SELECT B.OBJECT_NAME FROM ALL_TAB_PARTITIONS A, USER_RECYCLEBIN B "
                "WHERE  A.TABLE_NAME = B.OBJECT_NAME )) OR (A.OBJECT_TYPE = 'TABLE SUBPARTITION' AND "
                "A.OBJECT_NAME NOT IN (SELECT B.OBJECT_NAME FROM ALL_TAB_SUBPARTITIONS A, USER_RECYCLEBIN B "
                "WHERE  A.TABLE_NAME = B.OBJECT_NAME )))");
    }
    q.lines << S("UNION ALL");
    q.lines << (p.dbaMode
                    ? S("SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER, 'MATERIALIZED VIEW LOG', '  ', "
                        "NULL, NULL, '', '' ") +
                          none + S("FROM DBA_MVIEW_LOGS WHERE LOG_OWNER ")
                    : S("SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER, 'MATERIALIZED VIEW LOG', '  ', "
                        "NULL, NULL, '', '' ") +
                          none + S("FROM ALL_MVIEW_LOGS WHERE LOG_OWNER ")) +
                   oc + S(" AND UPPER(MASTER) LIKE") + upperPattern(p);
    q.lines << S("UNION ALL");
    q.lines << (p.dbaMode
                    ? S("SELECT 'DATABASE LINK', DB_LINK, OWNER, 'DATABASE LINK', '  ', CREATED, CREATED  , "
                        "''  , '' ") +
                          none + S("FROM DBA_DB_LINKS WHERE OWNER ")
                    : S("SELECT 'DATABASE LINK', DB_LINK, OWNER, 'DATABASE LINK', '  ', CREATED, CREATED  , "
                        "''  , '' ") +
                          none + S("FROM ALL_DB_LINKS WHERE OWNER ")) +
                   oc + S(" AND UPPER(DB_LINK) LIKE") + upperPattern(p);
    q.lines << S("UNION ALL");
    q.lines << S("SELECT 'REFRESH GROUP', RNAME, ROWNER, 'REFRESH GROUP', '  ', NEXT_DATE, NEXT_DATE  , ''  "
                 ", '' ") +
                   none + S("FROM ALL_REFRESH WHERE ROWNER ") + oc + S(" AND UPPER(RNAME) LIKE") +
                   upperPattern(p);
    q.lines << S("UNION ALL");
    if (p.dbVer < app::release::kOracle10)
        q.lines << S("SELECT 'CONSTRAINT', CONSTRAINT_NAME, OWNER, 'CONSTRAINT', '  ', NULL, NULL, '  ', "
                     "TABLE_NAME ") +
                       none + S("FROM ALL_CONSTRAINTS WHERE OWNER ") + oc + S(" AND CONSTRAINT_NAME LIKE") +
                       L(p.pattern);
    else
        q.lines << S("SELECT 'CONSTRAINT', C.CONSTRAINT_NAME, C.OWNER, 'CONSTRAINT', '  ', NULL, NULL, '  ', "
                     "C.TABLE_NAME ") +
                       none + S("FROM ALL_TABLES B, ALL_CONSTRAINTS C WHERE C.OWNER ") + oc +
                       S(" AND UPPER(C.CONSTRAINT_NAME) LIKE") + upperPattern(p) + S(" ") +
                       S("AND C.OWNER = B.OWNER AND C.TABLE_NAME = B.TABLE_NAME AND B.DROPPED <> 'YES'");
    if (sub)
        q.subobject = 9;
    return q;
}

// --- detail lists

QList<TListColumn> head() {
    return {col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "オブジェクト名"), 200),
            col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "スキーマ"), 100),
            col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "タイプ"), 140)};
}

// select + owner condition + name clause + quoted pattern.
S line(const TObjectListParams& p, const S& select, const S& nameClause, bool upper = true) {
    return select + p.ownerCondition + nameClause + (upper ? upperPattern(p) : L(p.pattern));
}

bool detailTable(const TObjectListParams& p, TObjectListQuery& q) {
    const S select =
        p.dbVerEx >= app::release::kOracle12_1_0_2Ex
            ? S("SELECT 'TABLE', B.TABLE_NAME, B.OWNER, 'TABLE', B.TABLESPACE_NAME, B.PCT_FREE, B.PCT_USED, "
                "B.NUM_ROWS, B.AVG_ROW_LEN, B.BACKED_UP, B.INMEMORY, C.COMMENTS FROM ALL_TABLES B, "
                "ALL_TAB_COMMENTS "
                "C WHERE B.OWNER = C.OWNER AND B.TABLE_NAME = C.TABLE_NAME AND B.OWNER ")
            : S("SELECT 'TABLE', B.TABLE_NAME, B.OWNER, 'TABLE', B.TABLESPACE_NAME, B.PCT_FREE, B.PCT_USED, "
                "B.NUM_ROWS, B.AVG_ROW_LEN, B.BACKED_UP, '' AS INMEMORY, C.COMMENTS FROM ALL_TABLES B, "
                "ALL_TAB_COMMENTS C WHERE B.OWNER = C.OWNER AND B.TABLE_NAME = C.TABLE_NAME AND B.OWNER ");
    q.lines << line(p, select, S(" AND UPPER(B.TABLE_NAME) LIKE"));
    if (p.dbVer >= app::release::kOracle10)
        q.lines << S("AND B.DROPPED <> 'YES'");
    q.viewType = S("TABLE");
    q.columns = head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "表領域名"), 100)
                       << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "空き領域"), 70, true)
                       << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "使用領域"), 70, true)
                       << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "行数"), 80, true)
                       << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "REC長"), 60, true)
                       << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "バックアップ"), 100)
                       << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "IM列ストア"), 100)
                       << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "コメント"), 200);
    return true;
}

bool detailIndex(const TObjectListParams& p, TObjectListQuery& q) {
    const S ql = L(p.loginUser);
    // Whether the condition takes in the login user: all users, or the login
    // user among those listed.
    const bool mixed = p.ownerCondition == S("LIKE '%'") || p.ownerCondition.contains(ql);
    if (p.dbVer >= app::release::kOracle9) {
        const S usage = p.dbVer >= app::release::kOracle12_1 ? S("USER_OBJECT_USAGE") : S("V$OBJECT_USAGE");
        const S nvl = S(" NVL(B.MONITORING, '(NULL)'), NVL(B.START_MONITORING, '(NULL)'), "
                        "NVL(B.END_MONITORING, '(NULL)'), NVL(B.USED, '(NULL)'), A.STATUS");
        const auto viewSelect = [&](const S& view) {
            return S("SELECT 'INDEX', A.INDEX_NAME, A.OWNER, 'INDEX', A.TABLE_NAME, '0', A.TABLE_OWNER, "
                     "A.TABLE_TYPE, A.TABLESPACE_NAME, ") +
                   nvl + S(" FROM ") + view + S(" A LEFT OUTER JOIN ") + usage +
                   S(" B ON A.INDEX_NAME = B.INDEX_NAME AND A.TABLE_NAME = B.TABLE_NAME WHERE A.OWNER ");
        };
        const S own =
            S("SELECT 'INDEX', A.INDEX_NAME, ") + ql +
            S(" AS OWNER, 'INDEX', A.TABLE_NAME, '0', A.TABLE_OWNER, A.TABLE_TYPE, A.TABLESPACE_NAME, ") +
            nvl + S(" FROM USER_INDEXES A LEFT OUTER JOIN ") + usage +
            S(" B ON A.INDEX_NAME = B.INDEX_NAME AND A.TABLE_NAME = B.TABLE_NAME") +
            S(" WHERE UPPER(A.INDEX_NAME) LIKE") + upperPattern(p);
        const S nameClause = S(" AND UPPER(A.INDEX_NAME) LIKE");
        if (p.dbaMode)
            q.lines << line(p, viewSelect(S("DBA_INDEXES")), nameClause);
        else if (p.otherOwner && mixed)
            q.lines << line(p, viewSelect(S("ALL_INDEXES")), nameClause) + S(" AND A.OWNER <> ") + ql +
                           S(" UNION ALL ") + own;
        else if (p.otherOwner)
            q.lines << line(p, viewSelect(S("ALL_INDEXES")), nameClause);
        else
            q.lines << own;
    } else {
        const S fields = S("'INDEX', INDEX_NAME, OWNER, 'INDEX', TABLE_NAME, '0', TABLE_OWNER, TABLE_TYPE, "
                           "TABLESPACE_NAME, STATUS");
        const S own =
            S("SELECT 'INDEX', INDEX_NAME, ") + ql +
            S(" AS OWNER, 'INDEX', TABLE_NAME, '0', TABLE_OWNER, TABLE_TYPE, TABLESPACE_NAME, STATUS ") +
            S("FROM USER_INDEXES WHERE INDEX_NAME LIKE") + L(p.pattern);
        if (p.dbaMode)
            q.lines << line(p, S("SELECT ") + fields + S(" FROM DBA_INDEXES WHERE OWNER "),
                            S(" AND INDEX_NAME LIKE"), false);
        else if (p.otherOwner && mixed)
            q.lines << line(p, S("SELECT ") + fields + S(" FROM ALL_INDEXES WHERE OWNER "),
                            p.showFragment ? S(" AND INDEX_NAME LIKE") : S(" AND UPPER(INDEX_NAME) LIKE"),
                            false) +
                           S(" AND OWNER <> ") + ql + S(" UNION ALL ") + own;
        else if (p.otherOwner)
            q.lines << line(p, S("SELECT ") + fields + S(" FROM ALL_INDEXES WHERE OWNER "),
                            S(" AND INDEX_NAME LIKE"), false);
        else
            q.lines << own;
    }
    q.viewType = S("INDEX");
    q.placeholder = 5;
    q.columns = head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "テーブル名"), 200);
    if (p.showFragment)
        q.columns << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "断片化割合"), 100);
    q.columns << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "テーブル所有者"), 110)
              << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "テーブルタイプ"), 110)
              << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "表領域名"), 100);
    if (p.dbVer >= app::release::kOracle9)
        q.columns << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "監視ステータス"), 110)
                  << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "監視開始日"), 100)
                  << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "監視終了日"), 100)
                  << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "使用有無"), 100);
    q.columns << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "状態"), 50);
    return true;
}

bool detailSimple(const TObjectListParams& p, TObjectListQuery& q) {
    const S& t = p.typeText;
    if (t == S("TRIGGER")) {
        q.lines << line(p,
                        S("SELECT 'TRIGGER', TRIGGER_NAME, OWNER, 'TRIGGER', TRIGGER_TYPE, TRIGGERING_EVENT, "
                          "TABLE_NAME, TABLE_OWNER, STATUS FROM ALL_TRIGGERS WHERE OWNER "),
                        S(" AND UPPER(TRIGGER_NAME) LIKE"));
        q.viewType = S("TRIGGER");
        q.columns =
            head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "トリガータイプ"), 110)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "イベント"), 100)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "テーブル名"), 100)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "テーブル所有者"), 110)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "使用"), 80);
    } else if (t == S("SEQUENCE")) {
        q.lines << line(
            p,
            S("SELECT 'SEQUENCE', SEQUENCE_NAME, SEQUENCE_OWNER, 'SEQUENCE', LAST_NUMBER, MIN_VALUE, "
              "MAX_VALUE, INCREMENT_BY, CYCLE_FLAG, ORDER_FLAG, CACHE_SIZE FROM ALL_SEQUENCES WHERE "
              "SEQUENCE_OWNER "),
            S(" AND UPPER(SEQUENCE_NAME) LIKE"));
        q.viewType = S("SEQUENCE");
        q.columns =
            head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "最終番号"), 70, true)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "最小値"), 60, true)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "最大値"), 60, true)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "増分"), 50, true)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "サイクル"), 100)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "順序生成"), 100)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "キャッシュ"), 100, true);
    } else if (t == S("CLUSTER")) {
        q.lines << line(p,
                        S("SELECT 'CLUSTER', CLUSTER_NAME, OWNER, 'CLUSTER', CLUSTER_TYPE, TABLESPACE_NAME, "
                          "PCT_FREE, PCT_USED FROM ALL_CLUSTERS WHERE OWNER "),
                        S(" AND UPPER(CLUSTER_NAME) LIKE"));
        q.viewType = S("CLUSTER");
        q.columns =
            head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "クラスタタイプ"), 110)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "表領域名"), 100)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "空き領域"), 70, true)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "使用領域"), 70, true);
    } else if (t == S("SYNONYM")) {
        q.lines << line(p,
                        p.dbaMode
                            ? S("SELECT 'SYNONYM', SYNONYM_NAME, OWNER, 'SYNONYM', TABLE_NAME, TABLE_OWNER, "
                                "DB_LINK FROM DBA_SYNONYMS WHERE OWNER ")
                            : S("SELECT 'SYNONYM', SYNONYM_NAME, OWNER, 'SYNONYM', TABLE_NAME, TABLE_OWNER, "
                                "DB_LINK FROM ALL_SYNONYMS WHERE OWNER "),
                        S(" AND UPPER(SYNONYM_NAME) LIKE"));
        q.viewType = S("SYNONYM");
        q.columns =
            head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "テーブル名"), 200)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "テーブル所有者"), 110)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "ＤＢリンク"), 100);
    } else {
        return false;
    }
    return true;
}

bool detailAlways(const TObjectListParams& p, TObjectListQuery& q) {
    const S& t = p.typeText;
    if (t == S("MATERIALIZED VIEW")) {
        if (p.dbVerEx >= app::release::kOracle12_1_0_2Ex)
            q.lines << line(
                p,
                S("SELECT 'MATERIALIZED VIEW', A.MVIEW_NAME, A.OWNER, 'MATERIALIZED VIEW', A.UPDATABLE, "
                  "A.REFRESH_MODE, A.REFRESH_METHOD, B.INMEMORY, A.LAST_REFRESH_DATE FROM ALL_MVIEWS A "
                  "LEFT JOIN ALL_TABLES B ON A.OWNER = B.OWNER AND A.MVIEW_NAME = B.TABLE_NAME WHERE "
                  "A.OWNER "),
                S(" AND UPPER(A.MVIEW_NAME) LIKE"));
        else
            q.lines << line(
                p,
                S("SELECT 'MATERIALIZED VIEW', MVIEW_NAME, OWNER, 'MATERIALIZED VIEW', UPDATABLE, "
                  "REFRESH_MODE, REFRESH_METHOD, '' AS INMEMORY, LAST_REFRESH_DATE FROM ALL_MVIEWS WHERE "
                  "OWNER "),
                S(" AND UPPER(MVIEW_NAME) LIKE"));
        q.viewType = S("MATERIALIZED VIEW");
        q.columns = head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "変更可能"), 90)
                           << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "更新属性"), 140)
                           << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "更新方法"), 140)
                           << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "IM列ストア"), 100)
                           << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "更新日"), 160);
    } else if (t == S("MATERIALIZED VIEW LOG")) {
        q.lines << line(p,
                        p.dbaMode
                            ? S("SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER, 'MATERIALIZED VIEW LOG', "
                                "LOG_TABLE FROM DBA_MVIEW_LOGS WHERE LOG_OWNER ")
                            : S("SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER, 'MATERIALIZED VIEW LOG', "
                                "LOG_TABLE FROM USER_MVIEW_LOGS WHERE LOG_OWNER "),
                        S(" AND UPPER(MASTER) LIKE"));
        q.viewType = S("MATERIALIZED VIEW LOG");
        q.columns =
            head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "ログテーブル名"), 200);
    } else if (t == S("REFRESH GROUP")) {
        q.lines << line(p,
                        S("SELECT 'REFRESH GROUP', RNAME, ROWNER, 'REFRESH GROUP', NEXT_DATE, INTERVAL FROM "
                          "ALL_REFRESH WHERE ROWNER "),
                        S(" AND UPPER(RNAME) LIKE"));
        q.viewType = S("REFRESHGROUP");
        q.columns = head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "次回更新日"), 200)
                           << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "間隔"), 140);
    } else if (t == S("DATABASE LINK")) {
        q.lines << line(p,
                        p.dbaMode
                            ? S("SELECT 'DATABASE LINK', DB_LINK, OWNER, 'DATABASE LINK', USERNAME, HOST, "
                                "CREATED FROM DBA_DB_LINKS WHERE OWNER ")
                            : S("SELECT 'DATABASE LINK', DB_LINK, OWNER, 'DATABASE LINK', USERNAME, HOST, "
                                "CREATED FROM ALL_DB_LINKS WHERE OWNER "),
                        S(" AND UPPER(DB_LINK) LIKE"));
        q.viewType = S("DATABASELINK");
        q.columns =
            head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "ユーザーＩＤ"), 200)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "接続先名"), 200)
                   << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "作成日"), 160);
    } else if (t == S("CONSTRAINT")) {
        if (p.dbVer >= app::release::kOracle10)
            q.lines
                << line(p,
                        S("SELECT 'CONSTRAINT', C.CONSTRAINT_NAME, C.OWNER, 'CONSTRAINT', C.CONSTRAINT_TYPE, "
                          "C.TABLE_NAME, C.STATUS FROM ALL_TABLES B, ALL_CONSTRAINTS C WHERE C.OWNER "),
                        S(" AND UPPER(C.CONSTRAINT_NAME) LIKE")) +
                       S(" ") +
                       S("AND C.OWNER = B.OWNER AND C.TABLE_NAME = B.TABLE_NAME AND B.DROPPED <> 'YES'");
        else
            q.lines << line(p,
                            S("SELECT 'CONSTRAINT', CONSTRAINT_NAME, OWNER, 'CONSTRAINT', CONSTRAINT_TYPE, "
                              "TABLE_NAME, STATUS FROM ALL_CONSTRAINTS WHERE OWNER "),
                            S(" AND CONSTRAINT_NAME LIKE"), false);
        q.viewType = S("CONSTRAINT");
        q.columns = head() << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "制約タイプ"), 90)
                           << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "テーブル名"), 110)
                           << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "状態"), 70);
    } else {
        return false;
    }
    return true;
}

}  // namespace

QString OwnerCondition(const QString& ownerText, int disp, const QStringList& schemas) {
    if (ownerText == S("%") && disp == 2 && !schemas.isEmpty()) {
        QStringList quoted;
        for (const QString& s : schemas)
            quoted << QuoteStr(s);
        return S("IN (") + quoted.join(QLatin1Char(',')) + S(")");
    }
    if (ownerText == S("%"))
        return S("LIKE '%'");
    // A user's node names that user alone: "_" and "%" in the name are no
    // wildcards, or the list would hold the objects of look-alike users too.
    if (!ownerText.contains(u'_') && !ownerText.contains(u'%'))
        return S("LIKE ") + QuoteStr(ownerText);
    QString escaped = ownerText;
    escaped.replace(u'\\', S("\\\\")).replace(u'_', S("\\_")).replace(u'%', S("\\%"));
    return S("LIKE ") + QuoteStr(escaped) + S(" ESCAPE '\\'");
}

QString NamePattern(bool find, bool findAuto, bool isGrep, const QString& boxText) {
    const QString text = boxText.trimmed();
    // A box of blanks alone names nothing: it lists every object, as an empty box does.
    if (!find || isGrep || text.isEmpty())
        return S("%");
    if (findAuto && !boxText.contains(QLatin1Char('%')))
        return S("%") + text + S("%");
    return text;
}

QList<TListColumn> GenericColumns(bool fragmentColumn) {
    QList<TListColumn> c = head();
    if (fragmentColumn)
        c << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "断片化割合"), 100);
    c << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "状態"), 50)
      << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "作成日時"), 160)
      << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "更新日時"), 160)
      << col(QT_TRANSLATE_NOOP("qzo::connection::ObjectListColumns", "コメント"), 200);
    return c;
}

TObjectListQuery ObjectListQuery(const TObjectListParams& p) {
    TObjectListQuery q;
    const S& t = p.typeText;
    bool detail = false;
    if (p.treeData) {
        if (t == S("TABLE"))
            detail = detailTable(p, q);
        else if (t == S("INDEX"))
            detail = detailIndex(p, q);
        else
            detail = detailSimple(p, q);
    }
    if (!detail)
        detail = detailAlways(p, q);
    if (detail)
        return q;

    if (t == S("%"))
        q = shape4(p);
    else if (t == S("TABLE") || t == S("VIEW"))
        q = shape1(p);
    else if (t == S("INDEX") || t == S("TRIGGER"))
        q = shape2(p);
    else
        q = shape3(p);
    q.viewType = S("SOURCE");
    q.columns = GenericColumns(t == S("INDEX") && p.showFragment);
    return q;
}

}  // namespace qzo::connection
