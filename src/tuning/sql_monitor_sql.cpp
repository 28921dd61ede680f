#include "tuning/sql_monitor_sql.h"

#include <QCoreApplication>

namespace qzo::tuning {

namespace {

bool HasText(QString s) {
    s.remove(u'\t');
    s.remove(u'\r');
    s.remove(u'\n');
    return !s.trimmed().isEmpty();
}

}  // namespace

TMonitorQuery SQLMonitorListQuery(const TSQLMonitorFilter& filter, bool excludeOwn) {
    TMonitorQuery q;
    QStringList lines;
    lines << QStringLiteral(
        "SELECT  S.SID,  S.FETCHES,  S.CPU_TIME,  S.ELAPSED_TIME,  S.DISK_READS,  S.SQL_EXEC_START,  "
        "S.PROGRAM,  S.USERNAME,  S.SQL_TEXT,  S.SQL_EXEC_ID,  S.SQL_ID,  S.SQL_PLAN_HASH_VALUE,  "
        "S.SQL_FULL_PLAN_HASH_VALUE FROM V$ALL_SQL_MONITOR S");
    if (filter.Top10 != TSfTop10Type::rtNone)
        lines << QStringLiteral(" INNER JOIN (   SELECT SQL_ID, NVL(SUM(COST), 0) AS TOTAL_COST, "
                                "NVL(SUM(BYTES), 0) AS TOTAL_BYTE "
                                "FROM V$ALL_SQL_PLAN GROUP BY SQL_ID) P ON S.SQL_ID = P.SQL_ID");
    lines << QStringLiteral(" WHERE S.SQL_TEXT IS NOT NULL");
    if (excludeOwn)
        // Under Windows the server records the executable's name; elsewhere the
        // client's process name, "qzo@host (...)".
        lines << QStringLiteral(
            " AND NOT((S.PROGRAM IN ('qzo.exe', 'qzor.exe') OR S.PROGRAM LIKE 'qzo@%') AND "
            "INSTR(S.SQL_TEXT, 'SELECT TO_NUMBER(NULL) AS RECNO,') = 1)");
    if (filter.ElapsedTime > 0) {
        lines << QStringLiteral(" AND S.ELAPSED_TIME >= :ELAPSED");
        q.binds.emplace_back(QStringLiteral("ELAPSED"), qzo::db::Value(qint64(filter.ElapsedTime) * 1000000));
    }
    if (!filter.SearchUsers.isEmpty()) {
        QString line = QStringLiteral(" AND S.USERNAME IN (");
        for (int i = 0; i < filter.SearchUsers.size(); ++i) {
            if (i > 0)
                line += QStringLiteral(" ,");
            const QString name = QStringLiteral("U") + QString::number(i);
            line += QStringLiteral(" :") + name;
            q.binds.emplace_back(name, qzo::db::Value(filter.SearchUsers.at(i)));
        }
        lines << line + u')';
    }
    if (HasText(filter.SearchWords.join(u'\n'))) {
        QString line = QStringLiteral(" AND (");
        bool first = true;
        for (int i = 0; i < filter.SearchWords.size(); ++i) {
            const QString& word = filter.SearchWords.at(i);
            if (QString(word).remove(u'\t').trimmed().isEmpty())
                continue;  // the numbers keep their gaps
            if (!first)
                line += QStringLiteral(" OR");
            first = false;
            const QString name = QStringLiteral("P") + QString::number(i);
            line += QStringLiteral(" S.SQL_TEXT LIKE :") + name;
            q.binds.emplace_back(name, qzo::db::Value(u'%' + word + u'%'));
        }
        lines << line + u')';
    }
    if (filter.AccessFull)
        lines << QStringLiteral(
            " AND S.SQL_ID IN (SELECT DISTINCT SQL_ID FROM V$ALL_SQL_PLAN WHERE OPERATION = 'TABLE ACCESS' "
            "AND OPTIONS = 'FULL')");
    switch (filter.Top10) {
    case TSfTop10Type::rtCost:
        lines << QStringLiteral(" ORDER BY P.TOTAL_COST DESC FETCH FIRST 10 ROWS ONLY");
        break;
    case TSfTop10Type::rtByte:
        lines << QStringLiteral(" ORDER BY P.TOTAL_BYTE DESC FETCH FIRST 10 ROWS ONLY");
        break;
    case TSfTop10Type::rtNone: lines << QStringLiteral(" ORDER BY S.SQL_EXEC_START DESC"); break;
    }
    q.sql = lines.join(u'\n');
    return q;
}

const QString kSQLMonitorPlanSQL = QStringLiteral(
    "SELECT LEVEL - 1,  OPERATION,  OPTIONS,  OBJECT_OWNER,  OBJECT_NAME,  COST,  BYTES,  OPTIMIZER FROM "
    "V$ALL_SQL_PLAN START WITH ID = 0 AND CHILD_NUMBER = 0 AND SQL_ID = :SQL_ID AND PLAN_HASH_VALUE = "
    ":PLAN_HASH_VALUE AND FULL_PLAN_HASH_VALUE = :FULL_PLAN_HASH_VALUE CONNECT BY PRIOR ID = PARENT_ID AND "
    "SQL_ID = :SQL_ID AND CHILD_NUMBER = 0 AND PLAN_HASH_VALUE = :PLAN_HASH_VALUE AND FULL_PLAN_HASH_VALUE = "
    ":FULL_PLAN_HASH_VALUE ORDER BY ID, PARENT_ID, POSITION");

const QString kSQLMonitorReportSQL = QStringLiteral(
    "SELECT DBMS_SQL_MONITOR.REPORT_SQL_MONITOR(sql_id => :SQL_ID, sql_exec_id => :SQL_EXEC_ID, type => "
    "'HTML') FROM DUAL");

QString MonitorSeconds(const QString& microseconds) {
    bool ok = false;
    const qlonglong us = microseconds.trimmed().toLongLong(&ok);
    if (!ok)
        return microseconds;
    return QString::number(double(us) / 1e6, 'f', 6);
}

QStringList SQLMonitorListColumns() {
    return {QStringLiteral("SID"),
            QStringLiteral("FETCHES"),
            QCoreApplication::translate("qzo::tuning::TfrmSQLMonitor", "CPU(秒)"),
            QCoreApplication::translate("qzo::tuning::TfrmSQLMonitor", "ELAPSED(秒)"),
            QStringLiteral("DISK"),
            QCoreApplication::translate("qzo::tuning::TfrmSQLMonitor", "実行開始日時"),
            QCoreApplication::translate("qzo::tuning::TfrmSQLMonitor", "プログラム"),
            QCoreApplication::translate("qzo::tuning::TfrmSQLMonitor", "ユーザー"),
            QStringLiteral("SQL"),
            QStringLiteral("SQL_EXEC_ID"),
            QStringLiteral("SQL_ID"),
            QStringLiteral("PLAN_HASH_VALUE"),
            QStringLiteral("FULL_PLAN_HASH_VALUE")};
}

}  // namespace qzo::tuning
