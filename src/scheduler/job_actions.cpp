/*
 * Builds the PL/SQL calls that drop, run, stop, enable and disable scheduler objects; nothing is
 * run here. Act is the way in: it gathers the names for the statement kind through ActedNames,
 * joins them into one quoted list and hands the list or the single names to the builder of that
 * kind. The builders read the records and options from the shared structure s and the server
 * release from ver, and return a call as separate lines that Lines turns into the final text. An
 * unknown kind gives an empty text, and so does switching a credential on a release without
 * DBMS_CREDENTIAL.
 */
#include "app/server_release.h"
#include "app/text_services.h"
#include "scheduler/job_builder.h"
#include "scheduler/job_sql.h"

using namespace qzo::app;

namespace qzo::scheduler::detail {

namespace {

// The objects of several records as one list "A, B.C", each name qualified and
// quoted where it needs it.
template <typename Records> void AddNames(QStringList& names, const Records& records) {
    // Appends to the caller's list instead of returning one, so that sqlEnable and sqlDisable can
    // gather seven record vectors into a single list; an empty vector adds nothing.
    for (const auto& r : records)
        names << Qualified(r.sSchema, r.sObject);
}

QString NameList(const QStringList& names) {
    return QuoteStr(names.join(QLatin1String(", ")));
}

// A chain's rules or steps dropped one call each: the chain, the member's name.
template <typename Members>
QStringList DropChainMembers(const QString& procedure, const QString& memberHead, const Members& members,
                             bool force) {
    QStringList calls;
    for (const auto& member : members) {
        // A call spans several entries from its opening line to its closing one, so two members
        // with force give ten entries. The order is fixed, because the later parameters bring
        // their own leading comma.
        calls << procedure;
        calls << QStringLiteral("  chain_name => ") + NameLiteral(member.sSchema, member.sChainObject);
        // Two layers of quoting: QuoteName makes the name a valid identifier, then QuoteStr makes
        // that identifier a string literal. Without the inner layer a mixed-case name would lose
        // its case on the server.
        calls << memberHead + QuoteStr(QuoteName(member.sObject));
        if (force)
            calls << QStringLiteral(",force       => TRUE");
        calls << QStringLiteral(");");
    }
    return calls;
}

}  // namespace

// Which record vectors count depends on the kind alone. Dropping chain rules or steps and running
// a chain have no case here and get an empty list, because their builders read their records or
// options directly.
QStringList TJobBuilder::ActedNames(int kind) const {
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
    // The job qualifies the step, not the chain the step was defined in: owner SCOTT, job J1 and
    // step S1 give SCOTT.J1.S1.
    case sqlStopChainStep:
        // The job running the chain, a dot and the step.
        for (const TChainStepInf& step : s.ChainStepInf)
            names << Qualified(step.sSchema, step.sJobObject) + u'.' + QuoteName(step.sObject);
        break;
    // These kinds are not tied to one object type: whichever vectors the caller filled contribute,
    // in this order, and all of them end up in one call.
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
    return names;
}

// A drop of one kind: the call, its name line and the force line where the
// procedure has one.
QStringList TJobBuilder::DropNamed(const QString& procedure, const QString& nameHead, const QString& list,
                                   const QString& forceLine) const {
    // An empty forceLine marks a procedure without a force parameter, as Act passes for
    // DROP_DATABASE_DESTINATION; bForce is then ignored, since naming an unknown parameter would
    // keep the block from compiling.
    QStringList calls{procedure, nameHead + list};
    if (s.DropOption.bForce && !forceLine.isEmpty())
        calls << forceLine;
    calls << QStringLiteral(");");
    return calls;
}

// Jobs need their own builder because their drop takes defer and commit_semantics besides force.
// An option that is not set is left out altogether, so the procedure's own default applies.
QStringList TJobBuilder::DropJobs(const QString& list) const {
    const TDropOption& drop = s.DropOption;
    QStringList calls{QStringLiteral("DBMS_SCHEDULER.DROP_JOB("),
                      QStringLiteral(" job_name          => ") + list};
    if (drop.bForce)
        calls << QStringLiteral(",force             => TRUE");
    if (drop.bDefer)
        calls << QStringLiteral(",defer             => TRUE");
    if (!drop.sCommit.isEmpty())
        calls << QStringLiteral(",commit_semantics  => ") + QuoteStr(drop.sCommit);
    calls << QStringLiteral(");");
    return calls;
}

// One call per credential, so that each name gets its own error.
QStringList TJobBuilder::DropCredentials(const QStringList& names) const {
    QStringList calls;
    for (const QString& name : names) {
        // Only the opening line depends on the release; the parameters are written alike for both
        // packages. The names come from ActedNames already qualified, so only the literal's quotes
        // are added.
        calls << (ver >= app::release::kOracle12_1_0_2Ex ? QStringLiteral("DBMS_CREDENTIAL.DROP_CREDENTIAL(")
                                                         : QStringLiteral("DBMS_SCHEDULER.DROP_CREDENTIAL("))
              << QStringLiteral(" credential_name => ") + QuoteStr(name);
        if (s.DropOption.bForce)
            calls << QStringLiteral(",force           => TRUE");
        calls << QStringLiteral(");");
    }
    return calls;
}

// Works from ChainRuleInf, not from a name list: each rule record brings its own chain, so one
// statement can drop rules of different chains.
QStringList TJobBuilder::DropChainRules() const {
    return DropChainMembers(QStringLiteral("DBMS_SCHEDULER.DROP_CHAIN_RULE("),
                            QStringLiteral(", rule_name  => "), s.ChainRuleInf, s.DropOption.bForce);
}

// The step counterpart of DropChainRules, reading ChainStepInf. The step is named within its
// chain, whereas stopping a step names it within its job.
QStringList TJobBuilder::DropChainSteps() const {
    return DropChainMembers(QStringLiteral("DBMS_SCHEDULER.DROP_CHAIN_STEP("),
                            QStringLiteral(", step_name  => "), s.ChainStepInf, s.DropOption.bForce);
}

QStringList TJobBuilder::RunJobs(const QString& list) const {
    QStringList calls{QStringLiteral("DBMS_SCHEDULER.RUN_JOB("),
                      QStringLiteral(" job_name            => ") + list};
    // Written only to leave the current session: with bUseCurrent set the line is omitted and the
    // procedure's default, which is the current session, applies.
    if (!s.RunOption.bUseCurrent)
        calls << QStringLiteral(",use_current_session => FALSE");
    calls << QStringLiteral(");");
    return calls;
}

// Starts a chain in one of three ways: from its beginning, at chosen steps (bSpecify) or with a
// given state for each step (bMiddle). The code counts on bSpecify and bMiddle not being set
// together, since only one of the two preparations below is made while both parameters could be
// written.
QStringList TJobBuilder::RunChain() const {
    QStringList calls;
    const TRunChainOption& option = s.RunChainOption;
    const QString chain = Qualified(option.sChainSchema, option.sChainName);
    const QString job = option.sJobName.isEmpty() ? QString() : QuoteName(option.sJobName);
    QString startSteps;
    // Each step name is quoted as an identifier before the join; the whole list becomes one
    // literal only when the call is written.
    if (option.bSpecify) {
        QStringList steps;
        for (const TStepInf& step : option.wStepInf)
            steps << QuoteName(step.sStepName);
        startSteps = steps.join(QLatin1String(", "));
    } else if (option.bMiddle) {
        // The step states go into the caller's DECLAREd wStepList first.
        calls << QStringLiteral("wStepList := sys.scheduler$_step_type_list(");
        for (int i = 0; i < option.wStepInf.size(); ++i) {
            const TStepInf& step = option.wStepInf.at(i);
            // A failed step also needs its error number: FAILED with iErrNo 1403 is sent as
            // 'FAILED 1403', while other states go as they are.
            const QString state = step.sState == QLatin1String("FAILED")
                                      ? step.sState + u' ' + QString::number(step.iErrNo)
                                      : step.sState;
            // The comma leads each entry after the first, so a list of one step needs no special
            // handling.
            calls << (i > 0 ? QStringLiteral(", ") : QString()) +
                         QStringLiteral("sys.scheduler$_step_type(") + QuoteStr(QuoteName(step.sStepName)) +
                         QStringLiteral(", ") + QuoteStr(state) + u')';
        }
        calls << QStringLiteral(");");
    }
    calls << QStringLiteral("DBMS_SCHEDULER.RUN_CHAIN(");
    calls << QStringLiteral(" CHAIN_NAME      => ") + QuoteStr(chain);
    // With no step chosen the parameter is still written, as NULL, which keeps the call on the
    // RUN_CHAIN overload that takes START_STEPS.
    if (option.bSpecify)
        calls << (startSteps.isEmpty() ? QStringLiteral(",START_STEPS     => NULL")
                                       : QStringLiteral(",START_STEPS     => ") + QuoteStr(startSteps));
    if (option.bMiddle)
        calls << QStringLiteral(",STEP_STATE_LIST => wStepList");
    // Without a job name the parameter is left out. A given name is quoted as an identifier but
    // carries no owner.
    if (!job.isEmpty())
        calls << QStringLiteral(",JOB_NAME        => ") + QuoteStr(job);
    calls << QStringLiteral(");");
    return calls;
}

// Jobs, chains and chain steps stop through the same procedure.
QStringList TJobBuilder::StopJobs(const QString& list) const {
    // The list alone tells what is stopped: a job or chain is an owner and a name, a running step
    // has a third part from ActedNames.
    QStringList calls{QStringLiteral("DBMS_SCHEDULER.STOP_JOB("),
                      QStringLiteral(" job_name          => ") + list};
    if (s.StopOption.bForce)
        calls << QStringLiteral(",force             => TRUE");
    if (!s.StopOption.sCommit.isEmpty())
        calls << QStringLiteral(",commit_semantics  => ") + QuoteStr(s.StopOption.sCommit);
    calls << QStringLiteral(");");
    return calls;
}

// Commit semantics are the only option here; there is no force line, unlike in DisableObjects.
QStringList TJobBuilder::EnableObjects(const QString& list) const {
    QStringList calls{QStringLiteral("DBMS_SCHEDULER.ENABLE("),
                      QStringLiteral(" name             => ") + list};
    if (!s.EnableOption.sCommit.isEmpty())
        calls << QStringLiteral(",commit_semantics => ") + QuoteStr(s.EnableOption.sCommit);
    calls << QStringLiteral(");");
    return calls;
}

// Takes its options from DisableOption, so force and commit semantics chosen for a drop or a stop
// have no influence here.
QStringList TJobBuilder::DisableObjects(const QString& list) const {
    QStringList calls{QStringLiteral("DBMS_SCHEDULER.DISABLE("),
                      QStringLiteral(" name             => ") + list};
    if (s.DisableOption.bForce)
        calls << QStringLiteral(",force            => TRUE");
    if (!s.DisableOption.sCommit.isEmpty())
        calls << QStringLiteral(",commit_semantics => ") + QuoteStr(s.DisableOption.sCommit);
    calls << QStringLiteral(");");
    return calls;
}

// DBMS_CREDENTIAL's procedures take one name each.
QStringList TJobBuilder::SwitchCredentials(bool enable, const QStringList& names) const {
    QStringList calls;
    for (const QString& name : names) {
        calls << (enable ? QStringLiteral("DBMS_CREDENTIAL.ENABLE_CREDENTIAL(")
                         : QStringLiteral("DBMS_CREDENTIAL.DISABLE_CREDENTIAL("))
              << QStringLiteral(" credential_name => ") + QuoteStr(name);
        // Force belongs to the disable call only; an enable ignores DisableOption even when it is
        // set.
        if (!enable && s.DisableOption.bForce)
            calls << QStringLiteral(",force           => TRUE");
        calls << QStringLiteral(");");
    }
    return calls;
}

// Both forms of the names are prepared before the switch: the joined list for procedures that take
// several objects in one call, the single names for the credential calls. Kinds that ActedNames
// does not cover leave both unused.
QString TJobBuilder::Act(int kind) const {
    const QStringList names = ActedNames(kind);
    const QString list = NameList(names);
    switch (kind) {
    case sqlDropJob: return Lines(DropJobs(list));
    case sqlDropJobCls:
        return Lines(DropNamed(QStringLiteral("DBMS_SCHEDULER.DROP_JOB_CLASS("),
                               QStringLiteral(" job_class_name => "), list,
                               QStringLiteral(",force          => TRUE")));
    case sqlDropProgram:
        return Lines(DropNamed(QStringLiteral("DBMS_SCHEDULER.DROP_PROGRAM("),
                               QStringLiteral(" program_name => "), list,
                               QStringLiteral(",force        => TRUE")));
    case sqlDropSchedule:
        return Lines(DropNamed(QStringLiteral("DBMS_SCHEDULER.DROP_SCHEDULE("),
                               QStringLiteral(" schedule_name => "), list,
                               QStringLiteral(",force         => TRUE")));
    case sqlDropCredentials: return Lines(DropCredentials(names));
    case sqlDropFileWatcher:
        return Lines(DropNamed(QStringLiteral("DBMS_SCHEDULER.DROP_FILE_WATCHER("),
                               QStringLiteral(" file_watcher_name => "), list,
                               QStringLiteral(",force             => TRUE")));
    case sqlDropDBConnect:
        return Lines(DropNamed(QStringLiteral("DBMS_SCHEDULER.DROP_DATABASE_DESTINATION("),
                               QStringLiteral(" destination_name  => "), list, QString()));
    case sqlDropGroup:
        return Lines(DropNamed(QStringLiteral("DBMS_SCHEDULER.DROP_GROUP("),
                               QStringLiteral(" group_name  => "), list,
                               QStringLiteral(",force       => TRUE")));
    case sqlDropChain:
        return Lines(DropNamed(QStringLiteral("DBMS_SCHEDULER.DROP_CHAIN("),
                               QStringLiteral(" chain_name  => "), list,
                               QStringLiteral(",force       => TRUE")));
    case sqlDropChainRule: return Lines(DropChainRules());
    case sqlDropChainStep: return Lines(DropChainSteps());
    case sqlRunJob: return Lines(RunJobs(list));
    case sqlRunChain: return Lines(RunChain());
    // Three kinds share one builder, because ActedNames has already given each of them the right
    // form of name.
    case sqlStopJob:
    case sqlStopChain:
    case sqlStopChainStep: return Lines(StopJobs(list));
    case sqlEnable: return Lines(EnableObjects(list));
    case sqlDisable: return Lines(DisableObjects(list));
    case sqlEnableCredential:
    case sqlDisableCredential:
        // DBMS_CREDENTIAL exists from 12.1.0.2.
        if (ver < app::release::kOracle12_1_0_2Ex)
            return QString();
        return Lines(SwitchCredentials(kind == sqlEnableCredential, names));
    default: return QString();
    }
}

}  // namespace qzo::scheduler::detail
