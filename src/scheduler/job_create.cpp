#include "app/server_release.h"
#include "app/text_services.h"
#include "scheduler/job_builder.h"
#include "scheduler/job_sql.h"

using namespace qzo::app;

namespace qzo::scheduler::detail {

namespace {

// Which arguments a new job's call carries: 1 inline action timed by start, repeat
// and end; 2 named program and schedule; 3 named program timed by start, repeat
// and end; 4 inline action and named schedule; 5 inline action on an event; 6 named
// program on an event; 0 none of them.
int ChooseCreateJobPattern(const TJobInf& job) {
    const auto inlineRule = [&] {
        if (!job.sSchObject.isEmpty())
            return 4;
        return job.sRepeat.isEmpty() ? 5 : 1;
    };
    if (job.wJobType != typSTORED_PROCEDURE)
        return inlineRule();
    if (!job.wAction.sObject.isEmpty() || !job.wAction.sRemote.isEmpty())
        return inlineRule();
    if (!job.sPgObject.isEmpty()) {
        if (!job.sSchObject.isEmpty())
            return 2;
        return job.sRepeat.isEmpty() ? 6 : 3;
    }
    return 0;
}

bool In(int pattern, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), pattern) != set.end();
}

QString JobStyleText(TJobStyle style) {
    switch (style) {
    case styREGULAR: return QStringLiteral("REGULAR");
    case styLIGHTWEIGHT: return QStringLiteral("LIGHTWEIGHT");
    case styNONE: break;
    }
    return QString();
}

}  // namespace

// The argument definitions a program's create (and a changed program's alter)
// writes after its call.
QStringList ProgramArgumentDefinitions(const TProgramInf& program) {
    QStringList calls;
    for (const TArgumentDetails& a : FirstArguments(program.wArgument)) {
        const QString argName = a.sName.isEmpty() ? QString() : QuoteName(a.sName);
        if (!a.sDefault.isEmpty())
            calls << DefineProgramArgumentDefault(program.sSchema, program.sObject, argName, a.iPos, a.sType,
                                                  a.sDefault);
        else
            calls << DefineProgramArgument(program.sSchema, program.sObject, argName, a.iPos, a.sType);
    }
    return calls;
}

QStringList TJobBuilder::CreateJobs() const {
    QStringList calls;
    for (const TJobInf& job : s.JobInf) {
        const int pattern = ChooseCreateJobPattern(job);
        const QString program = Qualified(job.sPgSchema, job.sPgObject);
        const QString schedule = Qualified(job.sSchSchema, job.sSchObject);
        const QString type = JobTypeText(job.wJobType);
        const QString action = ActionText(job.wAction, true);
        const QString queue = QueueSpec(job.wRunTimeType, job.sQueSchema, job.sQueObject, job.sQueAgent,
                                        job.sFWSchema, job.sFWObject);
        const QString style = JobStyleText(job.wJobStyle);
        calls << QStringLiteral("DBMS_SCHEDULER.CREATE_JOB(");
        calls << QStringLiteral(" job_name            => ") + NameLiteral(job.sSchema, job.sObject);
        if (In(pattern, {2, 3, 6}) && !program.isEmpty())
            calls << QStringLiteral(",program_name        => ") + QuoteStr(program);
        if (In(pattern, {2, 4}) && !schedule.isEmpty())
            calls << QStringLiteral(",schedule_name       => ") + QuoteStr(schedule);
        if (In(pattern, {1, 4, 5})) {
            if (!type.isEmpty())
                calls << QStringLiteral(",job_type            => ") + QuoteStr(type);
            if (!action.isEmpty())
                calls << QStringLiteral(",job_action          => ") + QuoteStr(action);
            calls << QStringLiteral(",number_of_arguments => ") + QString::number(job.wArgument.iArgumentNum);
        }
        if (In(pattern, {1, 3, 5, 6}) && !job.sStDate.isEmpty())
            calls << QStringLiteral(",start_date          => ") + job.sStDate;
        if (In(pattern, {1, 3}) && !job.sRepeat.isEmpty())
            calls << QStringLiteral(",repeat_interval     => ") + QuoteStr(job.sRepeat);
        if (In(pattern, {5, 6}) && !job.sCond.isEmpty())
            calls << QStringLiteral(",event_condition     => ") + QuoteStr(job.sCond);
        if (In(pattern, {5, 6}) && !queue.isEmpty())
            calls << QStringLiteral(",queue_spec          => ") + QuoteStr(queue);
        if (In(pattern, {1, 3, 5, 6}) && !job.sEdDate.isEmpty())
            calls << QStringLiteral(",end_date            => ") + job.sEdDate;
        if (!job.sClsObject.isEmpty())
            // The class by the rule of every other name: owner and name, each
            // quoted where it needs it, as the alter writes it.
            calls << QStringLiteral(",job_class           => ") + NameLiteral(job.sClsSchema, job.sClsObject);
        calls << QStringLiteral(",enabled             => FALSE");
        calls << QStringLiteral(",auto_drop           => ") + BoolWord(job.bAutoDrop);
        if (!job.sComment.isEmpty())
            calls << QStringLiteral(",comments            => ") + QuoteStr(job.sComment);
        if (In(pattern, {2, 3}) && ver >= app::release::kOracle11_1Ex && !style.isEmpty())
            calls << QStringLiteral(",job_style           => ") + QuoteStr(style);
        calls << QStringLiteral(");");
        for (const TArgumentDetails& a : FirstArguments(job.wArgument))
            calls << SetJobArgumentValue(job.sSchema, job.sObject, a.iPos, a.sValue);
        if (job.bEnabled)
            calls << Enable();
    }
    return calls;
}

QStringList TJobBuilder::CreateJobClasses() const {
    QStringList calls;
    for (const TJobClassInf& jobClass : s.JobClassInf) {
        calls << QStringLiteral("DBMS_SCHEDULER.CREATE_JOB_CLASS(");
        calls << QStringLiteral(" job_class_name          => ") + QuoteStr(QuoteName(jobClass.sObject));
        if (!jobClass.sResource.isEmpty())
            calls << QStringLiteral(",resource_consumer_group => ") + QuoteStr(jobClass.sResource);
        if (!jobClass.sService.isEmpty())
            calls << QStringLiteral(",service                 => ") + QuoteStr(jobClass.sService);
        calls << QStringLiteral(",logging_level           => ") + LogLevelConstant(jobClass.wLogLevel);
        calls << QStringLiteral(",log_history             => ") + QString::number(jobClass.iLogHistory);
        calls << QStringLiteral(",comments                => ") + QuoteStr(jobClass.sComment);
        calls << QStringLiteral(");");
    }
    return calls;
}

QStringList TJobBuilder::CreatePrograms() const {
    QStringList calls;
    for (const TProgramInf& program : s.ProgramInf) {
        const QString type = program.wJobType == typCHAIN ? QString() : JobTypeText(program.wJobType);
        calls << QStringLiteral("DBMS_SCHEDULER.CREATE_PROGRAM(");
        calls << QStringLiteral(" program_name        => ") + NameLiteral(program.sSchema, program.sObject);
        calls << QStringLiteral(",program_type        => ") + QuoteStr(type);
        calls << QStringLiteral(",program_action      => ") + QuoteStr(ActionText(program.wAction, false));
        calls << QStringLiteral(",number_of_arguments => ") + QString::number(program.wArgument.iArgumentNum);
        calls << QStringLiteral(",enabled             => FALSE");
        if (!program.sComment.isEmpty())
            calls << QStringLiteral(",comments            => ") + QuoteStr(program.sComment);
        calls << QStringLiteral(");");
        calls << ProgramArgumentDefinitions(program);
        if (program.bEnabled)
            calls << Enable();
    }
    return calls;
}

QStringList TJobBuilder::CreateSchedules() const {
    QStringList calls;
    for (const TScheduleInf& schedule : s.ScheduleInf) {
        if (schedule.wRunTimeType == rttREPEAT) {
            calls << QStringLiteral("DBMS_SCHEDULER.CREATE_SCHEDULE(");
            calls << QStringLiteral(" schedule_name   => ") + NameLiteral(schedule.sSchema, schedule.sObject);
            if (!schedule.sStDate.isEmpty())
                calls << QStringLiteral(",start_date      => ") + schedule.sStDate;
            calls << QStringLiteral(",repeat_interval => ") + QuoteStr(schedule.sRepeat);
        } else if (schedule.wRunTimeType == rttQUE || schedule.wRunTimeType == rttFILEWATCHER) {
            calls << QStringLiteral("DBMS_SCHEDULER.CREATE_EVENT_SCHEDULE(");
            calls << QStringLiteral(" schedule_name   => ") + NameLiteral(schedule.sSchema, schedule.sObject);
            if (!schedule.sStDate.isEmpty())
                calls << QStringLiteral(",start_date      => ") + schedule.sStDate;
            if (!schedule.sCond.isEmpty())
                calls << QStringLiteral(",event_condition => ") + QuoteStr(schedule.sCond);
            calls << QStringLiteral(",queue_spec      => ") +
                         QuoteStr(QueueSpec(schedule.wRunTimeType, schedule.sQueSchema, schedule.sQueObject,
                                            schedule.sQueAgent, schedule.sFWSchema, schedule.sFWObject));
        } else {
            continue;
        }
        if (!schedule.sEdDate.isEmpty())
            calls << QStringLiteral(",end_date        => ") + schedule.sEdDate;
        if (!schedule.sComment.isEmpty())
            calls << QStringLiteral(",comments        => ") + QuoteStr(schedule.sComment);
        calls << QStringLiteral(");");
    }
    return calls;
}

QStringList TJobBuilder::CreateCredentials() const {
    QStringList calls;
    for (const TCredentialInf& credential : s.CredentialsInf) {
        calls << (ver < app::release::kOracle12_1_0_2Ex
                      ? QStringLiteral("DBMS_SCHEDULER.CREATE_CREDENTIAL(")
                      : QStringLiteral("DBMS_CREDENTIAL.CREATE_CREDENTIAL("));
        calls << QStringLiteral(" credential_name => ") + NameLiteral(credential.sSchema, credential.sObject);
        calls << QStringLiteral(",username        => ") + QuoteStr(credential.sUserName);
        calls << QStringLiteral(",password        => ") + (credential.sPassword.isEmpty()
                                                               ? QStringLiteral("NULL")
                                                               : PasswordLiteral(credential.sPassword));
        if (!credential.sDBRole.isEmpty())
            calls << QStringLiteral(",database_role   => ") + QuoteStr(credential.sDBRole);
        if (!credential.sWinDomain.isEmpty())
            calls << QStringLiteral(",windows_domain  => ") + QuoteStr(credential.sWinDomain);
        if (!credential.sComment.isEmpty())
            calls << QStringLiteral(",comments        => ") + QuoteStr(credential.sComment);
        if (ver >= app::release::kOracle12_1_0_2Ex)
            calls << QStringLiteral(",enabled         => ") + BoolWord(credential.bEnabled);
        calls << QStringLiteral(");");
    }
    return calls;
}

QStringList TJobBuilder::CreateFileWatchers() const {
    QStringList calls;
    for (const TFileWatcherInf& watcher : s.FileWatcherInf) {
        calls << QStringLiteral("DBMS_SCHEDULER.CREATE_FILE_WATCHER(");
        calls << QStringLiteral(" file_watcher_name     => ") + NameLiteral(watcher.sSchema, watcher.sObject);
        calls << QStringLiteral(",directory_path        => ") + QuoteStr(watcher.sDirPath);
        calls << QStringLiteral(",file_name             => ") + QuoteStr(watcher.sFile);
        calls << QStringLiteral(",credential_name       => ") +
                     NameLiteral(watcher.sCreSchema, watcher.sCreObject);
        calls << (watcher.sDesObject.isEmpty() ? QStringLiteral(",destination           => NULL")
                                               : QStringLiteral(",destination           => ") +
                                                     NameLiteral(watcher.sDesSchema, watcher.sDesObject));
        calls << QStringLiteral(",min_file_size         => ") + QString::number(watcher.iFileMinSize);
        calls << (watcher.bFilePeriodNull
                      ? QStringLiteral(",steady_state_duration => NULL")
                      : QStringLiteral(",steady_state_duration => ") + DayToSecond(watcher.sFilePeriod));
        calls << (watcher.sComment.isEmpty()
                      ? QStringLiteral(",comments              => NULL")
                      : QStringLiteral(",comments              => ") + QuoteStr(watcher.sComment));
        calls << QStringLiteral(",enabled               => ") + BoolWord(watcher.bEnabled);
        calls << QStringLiteral(");");
    }
    return calls;
}

QStringList TJobBuilder::CreateDatabaseDestinations() const {
    QStringList calls;
    for (const TDBConnectInf& destination : s.DBConnectInf) {
        calls << QStringLiteral("DBMS_SCHEDULER.CREATE_DATABASE_DESTINATION(");
        calls << QStringLiteral(" destination_name  => ") +
                     NameLiteral(destination.sSchema, destination.sObject);
        calls << QStringLiteral(",agent             => ") +
                     NameLiteral(destination.sAgtSchema, destination.sAgtObject);
        calls << QStringLiteral(",tns_name          => ") + QuoteStr(destination.sConnect);
        calls << (destination.sComment.isEmpty()
                      ? QStringLiteral(",comments          => NULL")
                      : QStringLiteral(",comments          => ") + QuoteStr(destination.sComment));
        calls << QStringLiteral(");");
        calls << (destination.bEnabled ? Enable() : Disable());
    }
    return calls;
}

QStringList TJobBuilder::CreateGroups() const {
    QStringList calls;
    for (const TGroupInf& group : s.GroupInf) {
        const QString members = MemberList(group.wMemberInf);
        calls << QStringLiteral("DBMS_SCHEDULER.CREATE_GROUP(");
        calls << QStringLiteral(" group_name  => ") + NameLiteral(group.sSchema, group.sObject);
        calls << QStringLiteral(",group_type  => ") + QuoteStr(group.sGroupType);
        calls << (members.isEmpty() ? QStringLiteral(",member      => NULL")
                                    : QStringLiteral(",member      => ") + QuoteStr(members));
        calls << (group.sComment.isEmpty() ? QStringLiteral(",comments    => NULL")
                                           : QStringLiteral(",comments    => ") + QuoteStr(group.sComment));
        calls << QStringLiteral(");");
        calls << (group.bEnabled ? Enable() : Disable());
    }
    return calls;
}

QStringList TJobBuilder::CreateChains() const {
    QStringList calls;
    for (const TChainInf& chain : s.ChainInf) {
        calls << QStringLiteral("DBMS_SCHEDULER.create_chain(");
        calls << QStringLiteral(" chain_name          => ") + NameLiteral(chain.sSchema, chain.sObject);
        if (!chain.sEvaluationInterval.isEmpty())
            calls << QStringLiteral(",evaluation_interval => ") + DayToSecond(chain.sEvaluationInterval);
        if (!chain.sComment.isEmpty())
            calls << QStringLiteral(",comments            => ") + QuoteStr(chain.sComment);
        calls << QStringLiteral(");");
        if (chain.bEnabled)
            calls << Enable();
    }
    return calls;
}

QStringList TJobBuilder::CreateChainRules() const {
    QStringList calls;
    for (const TChainRuleInf& rule : s.ChainRuleInf) {
        calls << QStringLiteral("DBMS_SCHEDULER.DEFINE_CHAIN_RULE(");
        if (!rule.sChainObject.isEmpty())
            calls << QStringLiteral("  chain_name          => ") +
                         NameLiteral(rule.sChainSchema, rule.sChainObject);
        if (!rule.sObject.isEmpty())
            calls << QStringLiteral(", rule_name           => ") + QuoteStr(rule.sObject);
        if (!rule.sCondition.isEmpty())
            calls << QStringLiteral(", condition           => ") + QuoteStr(rule.sCondition);
        if (!rule.sAction.isEmpty())
            calls << QStringLiteral(", action              => ") + QuoteStr(rule.sAction);
        if (!rule.sComment.isEmpty())
            calls << QStringLiteral(", comments            => ") + QuoteStr(rule.sComment);
        calls << QStringLiteral(");");
    }
    return calls;
}

QStringList TJobBuilder::CreateChainSteps() const {
    QStringList calls;
    for (const TChainStepInf& step : s.ChainStepInf) {
        const bool event = step.sStepType == QLatin1String("EVENT_SCHEDULE");
        calls << (event ? QStringLiteral("DBMS_SCHEDULER.DEFINE_CHAIN_EVENT_STEP(")
                        : QStringLiteral("DBMS_SCHEDULER.DEFINE_CHAIN_STEP("));
        if (!step.sChainObject.isEmpty())
            calls << QStringLiteral("  chain_name          => ") +
                         NameLiteral(step.sChainSchema, step.sChainObject);
        if (!step.sObject.isEmpty())
            calls << QStringLiteral(", step_name           => ") + QuoteStr(step.sObject);
        if (!step.sProgramObject.isEmpty()) {
            // An event step takes its target as event_schedule_name, with or
            // without the chain's owner: DEFINE_CHAIN_EVENT_STEP has no
            // program_name argument.
            const QString head = event ? QStringLiteral(", event_schedule_name => ")
                                       : QStringLiteral(", program_name        => ");
            if (TrimBlank(step.sChainSchema).isEmpty())
                calls << head + QuoteStr(QuoteName(step.sProgramObject));
            else
                calls << head + NameLiteral(step.sProgramSchema, step.sProgramObject);
        }
        calls << QStringLiteral(");");
        const auto attr = [&](int attribute, const QString& value, bool isChar) {
            calls << AlterChainStep(step.sChainSchema, step.sChainObject, step.sObject, attribute, value,
                                    isChar);
        };
        if (ver >= app::release::kOracle11_2Ex && !step.sCreObject.isEmpty())
            attr(jaSTEP_CREDENTIAL_NAME, Qualified(step.sCreSchema, step.sCreObject), true);
        if (ver >= app::release::kOracle11_2Ex && !step.sDesObject.isEmpty())
            attr(jaDESTINATION_NAME, Qualified(step.sDesSchema, step.sDesObject), true);
        attr(jaSKIP, StepBool(step.bSkip), false);
        attr(jaPAUSE, StepBool(step.bPause), false);
        if (ver >= app::release::kOracle11_2_0_2Ex)
            attr(jaPAUSE_BEFORE, StepBool(step.bPauseBefore), false);
        attr(jaRESTART_ON_RECOVERY, StepBool(step.bRestartOnRecovery), false);
        if (ver >= app::release::kOracle11_2Ex)
            attr(jaRESTART_ON_FAILURE, StepBool(step.bRestartOnFailure), false);
    }
    return calls;
}

QString TJobBuilder::Create(int kind) const {
    switch (kind) {
    case sqlCreateJob: return Lines(CreateJobs());
    case sqlCreateJobCls: return Lines(CreateJobClasses());
    case sqlCreateProgram: return Lines(CreatePrograms());
    case sqlCreateSchedule: return Lines(CreateSchedules());
    case sqlCreateCredentials: return Lines(CreateCredentials());
    case sqlCreateFileWatcher: return Lines(CreateFileWatchers());
    case sqlCreateDBConnect: return Lines(CreateDatabaseDestinations());
    case sqlCreateGroup: return Lines(CreateGroups());
    case sqlCreateChain: return Lines(CreateChains());
    case sqlCreateChainRule: return Lines(CreateChainRules());
    case sqlCreateChainStep: return Lines(CreateChainSteps());
    default: return QString();
    }
}

}  // namespace qzo::scheduler::detail
