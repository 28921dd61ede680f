#include "app/text_services.h"
#include "scheduler/job_builder.h"
#include "scheduler/job_sql.h"

namespace qzo::scheduler::detail {

namespace {

// The objects of several records as one list "A, B.C", each name qualified and
// quoted where it needs it.
template <typename Records> void AddNames(QStringList& names, const Records& records) {
    for (const auto& r : records)
        names << Qualified(r.sSchema, r.sObject);
}

QString NameList(const QStringList& names) {
    return QuoteStr(names.join(QLatin1String(", ")));
}

}  // namespace

QString TJobBuilder::Act(int kind) const {
    QStringList names;
    switch (kind) {
    case sqlDropJob:
    case sqlRunJob:
    case sqlStopJob: AddNames(names, s.JobInf); break;
    case sqlDropJobCls: AddNames(names, s.JobClassInf); break;
    case sqlDropProgram: AddNames(names, s.ProgramInf); break;
    case sqlDropSchedule: AddNames(names, s.ScheduleInf); break;
    case sqlDropCredentials:
    case sqlEnableCredential:
    case sqlDisableCredential: AddNames(names, s.CredentialsInf); break;
    case sqlDropFileWatcher: AddNames(names, s.FileWatcherInf); break;
    case sqlDropDBConnect: AddNames(names, s.DBConnectInf); break;
    case sqlDropGroup: AddNames(names, s.GroupInf); break;
    case sqlDropChain:
    case sqlStopChain: AddNames(names, s.ChainInf); break;
    case sqlStopChainStep:
        // The job running the chain, a dot and the step.
        for (const TChainStepInf& st : s.ChainStepInf)
            names << Qualified(st.sSchema, st.sJobObject) + u'.' + QuoteName(st.sObject);
        break;
    case sqlEnable:
    case sqlDisable:
        AddNames(names, s.JobInf);
        AddNames(names, s.ProgramInf);
        AddNames(names, s.CredentialsInf);
        AddNames(names, s.FileWatcherInf);
        AddNames(names, s.DBConnectInf);
        AddNames(names, s.GroupInf);
        AddNames(names, s.ChainInf);
        break;
    default: break;
    }
    const QString list = NameList(names);
    const TDropOption& drop = s.DropOption;
    QStringList l;
    // Drops of one kind: the call, its name line and the force line where the
    // procedure has one.
    const auto simpleDrop = [&](const QString& procedure, const QString& nameHead, const QString& forceLine) {
        l << procedure << nameHead + list;
        if (drop.bForce && !forceLine.isEmpty())
            l << forceLine;
        l << QStringLiteral(");");
    };
    switch (kind) {
    case sqlDropJob:
        l << QStringLiteral("DBMS_SCHEDULER.DROP_JOB(") << QStringLiteral(" job_name          => ") + list;
        if (drop.bForce)
            l << QStringLiteral(",force             => TRUE");
        if (drop.bDefer)
            l << QStringLiteral(",defer             => TRUE");
        if (!drop.sCommit.isEmpty())
            l << QStringLiteral(",commit_semantics  => ") + QuoteStr(drop.sCommit);
        l << QStringLiteral(");");
        break;
    case sqlDropJobCls:
        simpleDrop(QStringLiteral("DBMS_SCHEDULER.DROP_JOB_CLASS("), QStringLiteral(" job_class_name => "),
                   QStringLiteral(",force          => TRUE"));
        break;
    case sqlDropProgram:
        simpleDrop(QStringLiteral("DBMS_SCHEDULER.DROP_PROGRAM("), QStringLiteral(" program_name => "),
                   QStringLiteral(",force        => TRUE"));
        break;
    case sqlDropSchedule:
        simpleDrop(QStringLiteral("DBMS_SCHEDULER.DROP_SCHEDULE("), QStringLiteral(" schedule_name => "),
                   QStringLiteral(",force         => TRUE"));
        break;
    case sqlDropCredentials:
        // One call per credential, so that each name gets its own error.
        for (const QString& name : names) {
            l << (ver >= kV12102 ? QStringLiteral("DBMS_CREDENTIAL.DROP_CREDENTIAL(")
                                 : QStringLiteral("DBMS_SCHEDULER.DROP_CREDENTIAL("))
              << QStringLiteral(" credential_name => ") + QuoteStr(name);
            if (drop.bForce)
                l << QStringLiteral(",force           => TRUE");
            l << QStringLiteral(");");
        }
        break;
    case sqlDropFileWatcher:
        simpleDrop(QStringLiteral("DBMS_SCHEDULER.DROP_FILE_WATCHER("),
                   QStringLiteral(" file_watcher_name => "), QStringLiteral(",force             => TRUE"));
        break;
    case sqlDropDBConnect:
        simpleDrop(QStringLiteral("DBMS_SCHEDULER.DROP_DATABASE_DESTINATION("),
                   QStringLiteral(" destination_name  => "), QString());
        break;
    case sqlDropGroup:
        simpleDrop(QStringLiteral("DBMS_SCHEDULER.DROP_GROUP("), QStringLiteral(" group_name  => "),
                   QStringLiteral(",force       => TRUE"));
        break;
    case sqlDropChain:
        simpleDrop(QStringLiteral("DBMS_SCHEDULER.DROP_CHAIN("), QStringLiteral(" chain_name  => "),
                   QStringLiteral(",force       => TRUE"));
        break;
    case sqlDropChainRule:
        for (const TChainRuleInf& r : s.ChainRuleInf) {
            l << QStringLiteral("DBMS_SCHEDULER.DROP_CHAIN_RULE(");
            l << QStringLiteral("  chain_name => ") + NameLiteral(r.sSchema, r.sChainObject);
            l << QStringLiteral(", rule_name  => ") + QuoteStr(QuoteName(r.sObject));
            if (drop.bForce)
                l << QStringLiteral(",force       => TRUE");
            l << QStringLiteral(");");
        }
        break;
    case sqlDropChainStep:
        for (const TChainStepInf& st : s.ChainStepInf) {
            l << QStringLiteral("DBMS_SCHEDULER.DROP_CHAIN_STEP(");
            l << QStringLiteral("  chain_name => ") + NameLiteral(st.sSchema, st.sChainObject);
            l << QStringLiteral(", step_name  => ") + QuoteStr(QuoteName(st.sObject));
            if (drop.bForce)
                l << QStringLiteral(",force       => TRUE");
            l << QStringLiteral(");");
        }
        break;
    case sqlRunJob:
        l << QStringLiteral("DBMS_SCHEDULER.RUN_JOB(") << QStringLiteral(" job_name            => ") + list;
        if (!s.RunOption.bUseCurrent)
            l << QStringLiteral(",use_current_session => FALSE");
        l << QStringLiteral(");");
        break;
    case sqlRunChain: {
        const TRunChainOption& o = s.RunChainOption;
        const QString chain = Qualified(o.sChainSchema, o.sChainName);
        const QString job = o.sJobName.isEmpty() ? QString() : QuoteName(o.sJobName);
        QString startSteps;
        if (o.bSpecify) {
            QStringList steps;
            for (const TStepInf& st : o.wStepInf)
                steps << QuoteName(st.sStepName);
            startSteps = steps.join(QLatin1String(", "));
        } else if (o.bMiddle) {
            // The step states go into the caller's DECLAREd wStepList first.
            l << QStringLiteral("wStepList := sys.scheduler$_step_type_list(");
            for (int i = 0; i < o.wStepInf.size(); ++i) {
                const TStepInf& st = o.wStepInf.at(i);
                const QString state = st.sState == QLatin1String("FAILED")
                                          ? st.sState + u' ' + QString::number(st.iErrNo)
                                          : st.sState;
                l << (i > 0 ? QStringLiteral(", ") : QString()) +
                         QStringLiteral("sys.scheduler$_step_type(") + QuoteStr(QuoteName(st.sStepName)) +
                         QStringLiteral(", ") + QuoteStr(state) + u')';
            }
            l << QStringLiteral(");");
        }
        l << QStringLiteral("DBMS_SCHEDULER.RUN_CHAIN(");
        l << QStringLiteral(" CHAIN_NAME      => ") + QuoteStr(chain);
        if (o.bSpecify)
            l << (startSteps.isEmpty() ? QStringLiteral(",START_STEPS     => NULL")
                                       : QStringLiteral(",START_STEPS     => ") + QuoteStr(startSteps));
        if (o.bMiddle)
            l << QStringLiteral(",STEP_STATE_LIST => wStepList");
        if (!job.isEmpty())
            l << QStringLiteral(",JOB_NAME        => ") + QuoteStr(job);
        l << QStringLiteral(");");
        break;
    }
    case sqlStopJob:
    case sqlStopChain:
    case sqlStopChainStep:
        l << QStringLiteral("DBMS_SCHEDULER.STOP_JOB(") << QStringLiteral(" job_name          => ") + list;
        if (s.StopOption.bForce)
            l << QStringLiteral(",force             => TRUE");
        if (!s.StopOption.sCommit.isEmpty())
            l << QStringLiteral(",commit_semantics  => ") + QuoteStr(s.StopOption.sCommit);
        l << QStringLiteral(");");
        break;
    case sqlEnable:
        l << QStringLiteral("DBMS_SCHEDULER.ENABLE(") << QStringLiteral(" name             => ") + list;
        if (!s.EnableOption.sCommit.isEmpty())
            l << QStringLiteral(",commit_semantics => ") + QuoteStr(s.EnableOption.sCommit);
        l << QStringLiteral(");");
        break;
    case sqlDisable:
        l << QStringLiteral("DBMS_SCHEDULER.DISABLE(") << QStringLiteral(" name             => ") + list;
        if (s.DisableOption.bForce)
            l << QStringLiteral(",force            => TRUE");
        if (!s.DisableOption.sCommit.isEmpty())
            l << QStringLiteral(",commit_semantics => ") + QuoteStr(s.DisableOption.sCommit);
        l << QStringLiteral(");");
        break;
    case sqlEnableCredential:
    case sqlDisableCredential:
        // DBMS_CREDENTIAL exists from 12.1.0.2; its procedures take one name each.
        if (ver < kV12102)
            return QString();
        for (const QString& name : names) {
            l << (kind == sqlEnableCredential ? QStringLiteral("DBMS_CREDENTIAL.ENABLE_CREDENTIAL(")
                                              : QStringLiteral("DBMS_CREDENTIAL.DISABLE_CREDENTIAL("))
              << QStringLiteral(" credential_name => ") + QuoteStr(name);
            if (kind == sqlDisableCredential && s.DisableOption.bForce)
                l << QStringLiteral(",force           => TRUE");
            l << QStringLiteral(");");
        }
        break;
    default: return QString();
    }
    return Lines(l);
}

}  // namespace qzo::scheduler::detail
