#include "scheduler/job_history_sql.h"

#include "app/text_services.h"
#include "platform/error.h"
#include "scheduler/job_list_sql.h"
#include "scheduler/job_sql.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

using namespace qzo::app;

namespace qzo::scheduler {

namespace {

const QString kNewLine = QStringLiteral("\r\n");

// One FROM / TO / NULL group: the NULL box wins over the dates.
void AddDateRange(QStringList& lines, TJobLogQuery& q, const QString& column, const QString& startVar,
                  const QString& endVar, const TJobLogDateRange& r) {
    const QString toDate = QStringLiteral("TO_DATE(:%1, 'yyyy/mm/dd hh24:mi:ss')");
    const QString col = QStringLiteral(" AND d.") + column;
    if (r.isNull) {
        lines << col + QStringLiteral(" IS NULL");
    } else if (r.from && r.to) {
        lines << col + QStringLiteral(" BETWEEN ") + toDate.arg(startVar) + QStringLiteral(" AND ") +
                     toDate.arg(endVar);
        q.binds.append({startVar, db::Value(JobLogDateText(r.fromValue))});
        q.binds.append({endVar, db::Value(JobLogDateText(r.toValue))});
    } else if (r.from) {
        lines << col + QStringLiteral(" >= ") + toDate.arg(startVar);
        q.binds.append({startVar, db::Value(JobLogDateText(r.fromValue))});
    } else if (r.to) {
        lines << col + QStringLiteral(" <= ") + toDate.arg(endVar);
        q.binds.append({endVar, db::Value(JobLogDateText(r.toValue))});
    }
}

}  // namespace

QString JobLogDateText(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

TJobLogQuery BuildJobLogQuery(const TJobLogFilter& f, int dbVerEx) {
    TJobLogQuery q;
    QStringList lines;
    lines << BuildJobSQL(sqlSelListJobLog, TJobStructure{}, dbVerEx);
    lines << QStringLiteral(" WHERE 1=1");
    if (!f.owner.isEmpty()) {
        lines << QStringLiteral(" AND l.OWNER LIKE :OWNER");
        q.binds.append({QStringLiteral("OWNER"), db::Value(f.owner)});
    }
    auto like = [&](const QString& text, const QString& column, const QString& var) {
        lines << QStringLiteral(" AND %1 LIKE :%2").arg(column, var);
        q.binds.append({var, db::Value(QStringLiteral("%") + text + QStringLiteral("%"))});
    };
    if (!f.jobName.isEmpty())
        like(f.jobName, QStringLiteral("l.JOB_NAME"), QStringLiteral("JOB_NAME"));
    if (f.jobSubNameNull)
        lines << QStringLiteral(" AND l.JOB_SUBNAME IS NULL");
    else if (!f.jobSubName.isEmpty())
        like(f.jobSubName, QStringLiteral("l.JOB_SUBNAME"), QStringLiteral("JOB_SUBNAME"));
    QStringList statuses;
    if (f.succeeded)
        statuses << QStringLiteral("'SUCCEEDED'");
    if (f.failed)
        statuses << QStringLiteral("'FAILED'");
    if (f.stopped)
        statuses << QStringLiteral("'STOPPED'");
    if (!statuses.isEmpty()) {
        lines << QStringLiteral(" AND l.STATUS IN(");
        lines << statuses.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    if (f.errorNull)
        lines << QStringLiteral(" AND d.ERROR# IS NULL");
    else if (!f.error.isEmpty())
        like(f.error, QStringLiteral("d.ERROR#"), QStringLiteral("ERROR"));
    AddDateRange(lines, q, QStringLiteral("REQ_START_DATE"), QStringLiteral("REQ_START_DATE"),
                 QStringLiteral("REQ_END_DATE"), f.requested);
    AddDateRange(lines, q, QStringLiteral("ACTUAL_START_DATE"), QStringLiteral("ACTUAL_START_DATE"),
                 QStringLiteral("ACTUAL_END_DATE"), f.actual);
    lines << QStringLiteral(" ORDER BY d.REQ_START_DATE DESC");
    q.sql = lines.join(kNewLine);
    const QString record = f.record.trimmed();
    if (!record.isEmpty()) {
        bool ok = false;
        const qlonglong limit = record.toLongLong(&ok);
        if (!ok || limit < 0)
            throw Error(
                QCoreApplication::translate("qzo::scheduler", "表示件数には整数を入力してください。"));
        // The limit cuts the ordered rows, so the newest entries are kept.
        q.sql = QStringLiteral("SELECT * FROM (") + kNewLine + q.sql + kNewLine +
                QStringLiteral(") WHERE ROWNUM <= :RECORD_LIMIT");
        q.binds.append({QStringLiteral("RECORD_LIMIT"), qint64(limit)});
    }
    return q;
}

QList<TRunningStep> DistinctRunningJobs(const QList<TRunningStep>& rows) {
    QList<TRunningStep> jobs;
    QSet<QString> seen;
    for (const TRunningStep& r : rows) {
        const QString key = QualifyName(r.owner, r.job, 1);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        jobs << r;
    }
    return jobs;
}

namespace {

int ErrorNumber(const QString& text, const QString& steps) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error(QCoreApplication::translate("qzo::scheduler",
                                                "ステップ「%1」のエラー番号には整数を指定してください。")
                        .arg(steps));
    return number;
}

}  // namespace

QString BuildStepAttributeBlock(const QString& owner, const QString& job, const QStringList& steps,
                                const TStepAttributeChange& change, int dbVerEx) {
    TJobStructure s;
    const bool on = change.value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    QString state = change.value;
    if (change.attribute == TStepAttribute::State && state == QLatin1String("FAILED"))
        state +=
            u' ' + QString::number(ErrorNumber(
                       change.errorCode, steps.join(QCoreApplication::translate("qzo::scheduler", "」「"))));
    for (const QString& step : steps) {
        TChainStepInf n;
        n.sJobSchema = owner;
        n.sJobObject = job;
        n.sObject = step;
        TChainStepInf o = n;
        // New and old differ in exactly the chosen attribute.
        switch (change.attribute) {
        case TStepAttribute::Skip: n.bSkip = on, o.bSkip = !on; break;
        case TStepAttribute::Pause: n.bPause = on, o.bPause = !on; break;
        case TStepAttribute::PauseBefore: n.bPauseBefore = on, o.bPauseBefore = !on; break;
        case TStepAttribute::RestartOnRecovery: n.bRestartOnRecovery = on, o.bRestartOnRecovery = !on; break;
        case TStepAttribute::RestartOnFailure: n.bRestartOnFailure = on, o.bRestartOnFailure = !on; break;
        case TStepAttribute::State: n.sState = state, o.sState = QStringLiteral(" "); break;
        }
        s.ChainStepInf.append(n);
        s.ChainStepInfOld.append(o);
    }
    return JobBlock(sqlAlterRunChainStep, s, dbVerEx);
}

TRunChainOption ChainFromMiddle(const QString& owner, const QString& chain, const QString& job,
                                const QList<TStepGridRow>& grid) {
    TRunChainOption o;
    o.sChainSchema = owner;
    o.sChainName = chain;
    o.sJobName = job;
    o.bMiddle = true;
    for (const TStepGridRow& row : grid) {
        if (row.state != QLatin1String("SUCCEEDED") && row.state != QLatin1String("FAILED"))
            continue;
        TStepInf st;
        st.sStepName = row.step;
        st.sState = row.state;
        if (row.state == QLatin1String("FAILED"))
            st.iErrNo = ErrorNumber(row.error, row.step);
        o.wStepInf.append(st);
    }
    return o;
}

QString BuildRunChainBlock(const TRunChainOption& option, int dbVerEx) {
    TJobStructure s;
    s.RunChainOption = option;
    const QString block = JobBlock(sqlRunChain, s, dbVerEx);
    return option.bMiddle ? QStringLiteral("DECLARE wStepList sys.scheduler$_step_type_list; ") + block
                          : block;
}

QString BuildStopChainBlock(const QList<TRunningStep>& rows, bool force, int dbVerEx) {
    TJobStructure s;
    for (const TRunningStep& r : DistinctRunningJobs(rows)) {
        TChainInf c;
        c.sSchema = r.owner;
        c.sObject = r.job;
        s.ChainInf.append(c);
    }
    s.StopOption.bForce = force;
    return JobBlock(sqlStopChain, s, dbVerEx);
}

QString BuildStopStepBlock(const QList<TRunningStep>& rows, bool force, int dbVerEx) {
    TJobStructure s;
    for (const TRunningStep& r : rows) {
        TChainStepInf st;
        st.sSchema = r.owner;
        st.sObject = r.stepJobSubName.isEmpty() ? r.step : r.stepJobSubName;
        st.sJobObject = r.job;
        s.ChainStepInf.append(st);
    }
    s.StopOption.bForce = force;
    return JobBlock(sqlStopChainStep, s, dbVerEx);
}

}  // namespace qzo::scheduler
