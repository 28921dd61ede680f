#include "app/text_services.h"
#include "scheduler/job_builder.h"
#include "scheduler/job_sql.h"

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

QString TJobBuilder::Create(int kind) const {
    QStringList l;
    switch (kind) {
    case sqlCreateJob:
        for (const TJobInf& job : s.JobInf) {
            const int p = ChooseCreateJobPattern(job);
            const QString program = Qualified(job.sPgSchema, job.sPgObject);
            const QString schedule = Qualified(job.sSchSchema, job.sSchObject);
            const QString type = JobTypeText(job.wJobType);
            const QString action = ActionText(job.wAction, true);
            const QString queue = QueueSpec(job.wRunTimeType, job.sQueSchema, job.sQueObject, job.sQueAgent,
                                            job.sFWSchema, job.sFWObject);
            const QString style = JobStyleText(job.wJobStyle);
            l << QStringLiteral("DBMS_SCHEDULER.CREATE_JOB(");
            l << QStringLiteral(" job_name            => ") + NameLiteral(job.sSchema, job.sObject);
            if (In(p, {2, 3, 6}) && !program.isEmpty())
                l << QStringLiteral(",program_name        => ") + QuoteStr(program);
            if (In(p, {2, 4}) && !schedule.isEmpty())
                l << QStringLiteral(",schedule_name       => ") + QuoteStr(schedule);
            if (In(p, {1, 4, 5})) {
                if (!type.isEmpty())
                    l << QStringLiteral(",job_type            => ") + QuoteStr(type);
                if (!action.isEmpty())
                    l << QStringLiteral(",job_action          => ") + QuoteStr(action);
                l << QStringLiteral(",number_of_arguments => ") + QString::number(job.wArgument.iArgumentNum);
            }
            if (In(p, {1, 3, 5, 6}) && !job.sStDate.isEmpty())
                l << QStringLiteral(",start_date          => ") + job.sStDate;
            if (In(p, {1, 3}) && !job.sRepeat.isEmpty())
                l << QStringLiteral(",repeat_interval     => ") + QuoteStr(job.sRepeat);
            if (In(p, {5, 6}) && !job.sCond.isEmpty())
                l << QStringLiteral(",event_condition     => ") + QuoteStr(job.sCond);
            if (In(p, {5, 6}) && !queue.isEmpty())
                l << QStringLiteral(",queue_spec          => ") + QuoteStr(queue);
            if (In(p, {1, 3, 5, 6}) && !job.sEdDate.isEmpty())
                l << QStringLiteral(",end_date            => ") + job.sEdDate;
            if (!job.sClsObject.isEmpty())
                // The class by the rule of every other name: owner and name, each
                // quoted where it needs it, as the alter writes it.
                l << QStringLiteral(",job_class           => ") + NameLiteral(job.sClsSchema, job.sClsObject);
            l << QStringLiteral(",enabled             => FALSE");
            l << QStringLiteral(",auto_drop           => ") + BoolWord(job.bAutoDrop);
            if (!job.sComment.isEmpty())
                l << QStringLiteral(",comments            => ") + QuoteStr(job.sComment);
            if (In(p, {2, 3}) && ver >= kV11100 && !style.isEmpty())
                l << QStringLiteral(",job_style           => ") + QuoteStr(style);
            l << QStringLiteral(");");
            for (const TArgumentDetails& a : FirstArguments(job.wArgument))
                l << SetJobArgumentValue(job.sSchema, job.sObject, a.iPos, a.sValue);
            if (job.bEnabled)
                l << Enable();
        }
        break;
    case sqlCreateJobCls:
        for (const TJobClassInf& c : s.JobClassInf) {
            l << QStringLiteral("DBMS_SCHEDULER.CREATE_JOB_CLASS(");
            l << QStringLiteral(" job_class_name          => ") + QuoteStr(QuoteName(c.sObject));
            if (!c.sResource.isEmpty())
                l << QStringLiteral(",resource_consumer_group => ") + QuoteStr(c.sResource);
            if (!c.sService.isEmpty())
                l << QStringLiteral(",service                 => ") + QuoteStr(c.sService);
            l << QStringLiteral(",logging_level           => ") + LogLevelConstant(c.wLogLevel);
            l << QStringLiteral(",log_history             => ") + QString::number(c.iLogHistory);
            l << QStringLiteral(",comments                => ") + QuoteStr(c.sComment);
            l << QStringLiteral(");");
        }
        break;
    case sqlCreateProgram:
        for (const TProgramInf& pg : s.ProgramInf) {
            const QString type = pg.wJobType == typCHAIN ? QString() : JobTypeText(pg.wJobType);
            l << QStringLiteral("DBMS_SCHEDULER.CREATE_PROGRAM(");
            l << QStringLiteral(" program_name        => ") + NameLiteral(pg.sSchema, pg.sObject);
            l << QStringLiteral(",program_type        => ") + QuoteStr(type);
            l << QStringLiteral(",program_action      => ") + QuoteStr(ActionText(pg.wAction, false));
            l << QStringLiteral(",number_of_arguments => ") + QString::number(pg.wArgument.iArgumentNum);
            l << QStringLiteral(",enabled             => FALSE");
            if (!pg.sComment.isEmpty())
                l << QStringLiteral(",comments            => ") + QuoteStr(pg.sComment);
            l << QStringLiteral(");");
            l << ProgramArgumentDefinitions(pg);
            if (pg.bEnabled)
                l << Enable();
        }
        break;
    case sqlCreateSchedule:
        for (const TScheduleInf& sc : s.ScheduleInf) {
            if (sc.wRunTimeType == rttREPEAT) {
                l << QStringLiteral("DBMS_SCHEDULER.CREATE_SCHEDULE(");
                l << QStringLiteral(" schedule_name   => ") + NameLiteral(sc.sSchema, sc.sObject);
                if (!sc.sStDate.isEmpty())
                    l << QStringLiteral(",start_date      => ") + sc.sStDate;
                l << QStringLiteral(",repeat_interval => ") + QuoteStr(sc.sRepeat);
            } else if (sc.wRunTimeType == rttQUE || sc.wRunTimeType == rttFILEWATCHER) {
                l << QStringLiteral("DBMS_SCHEDULER.CREATE_EVENT_SCHEDULE(");
                l << QStringLiteral(" schedule_name   => ") + NameLiteral(sc.sSchema, sc.sObject);
                if (!sc.sStDate.isEmpty())
                    l << QStringLiteral(",start_date      => ") + sc.sStDate;
                if (!sc.sCond.isEmpty())
                    l << QStringLiteral(",event_condition => ") + QuoteStr(sc.sCond);
                l << QStringLiteral(",queue_spec      => ") +
                         QuoteStr(QueueSpec(sc.wRunTimeType, sc.sQueSchema, sc.sQueObject, sc.sQueAgent,
                                            sc.sFWSchema, sc.sFWObject));
            } else {
                continue;
            }
            if (!sc.sEdDate.isEmpty())
                l << QStringLiteral(",end_date        => ") + sc.sEdDate;
            if (!sc.sComment.isEmpty())
                l << QStringLiteral(",comments        => ") + QuoteStr(sc.sComment);
            l << QStringLiteral(");");
        }
        break;
    case sqlCreateCredentials:
        for (const TCredentialInf& c : s.CredentialsInf) {
            l << (ver < kV12102 ? QStringLiteral("DBMS_SCHEDULER.CREATE_CREDENTIAL(")
                                : QStringLiteral("DBMS_CREDENTIAL.CREATE_CREDENTIAL("));
            l << QStringLiteral(" credential_name => ") + NameLiteral(c.sSchema, c.sObject);
            l << QStringLiteral(",username        => ") + QuoteStr(c.sUserName);
            l << QStringLiteral(",password        => ") +
                     (c.sPassword.isEmpty() ? QStringLiteral("NULL") : PasswordLiteral(c.sPassword));
            if (!c.sDBRole.isEmpty())
                l << QStringLiteral(",database_role   => ") + QuoteStr(c.sDBRole);
            if (!c.sWinDomain.isEmpty())
                l << QStringLiteral(",windows_domain  => ") + QuoteStr(c.sWinDomain);
            if (!c.sComment.isEmpty())
                l << QStringLiteral(",comments        => ") + QuoteStr(c.sComment);
            if (ver >= kV12102)
                l << QStringLiteral(",enabled         => ") + BoolWord(c.bEnabled);
            l << QStringLiteral(");");
        }
        break;
    case sqlCreateFileWatcher:
        for (const TFileWatcherInf& f : s.FileWatcherInf) {
            l << QStringLiteral("DBMS_SCHEDULER.CREATE_FILE_WATCHER(");
            l << QStringLiteral(" file_watcher_name     => ") + NameLiteral(f.sSchema, f.sObject);
            l << QStringLiteral(",directory_path        => ") + QuoteStr(f.sDirPath);
            l << QStringLiteral(",file_name             => ") + QuoteStr(f.sFile);
            l << QStringLiteral(",credential_name       => ") + NameLiteral(f.sCreSchema, f.sCreObject);
            l << (f.sDesObject.isEmpty() ? QStringLiteral(",destination           => NULL")
                                         : QStringLiteral(",destination           => ") +
                                               NameLiteral(f.sDesSchema, f.sDesObject));
            l << QStringLiteral(",min_file_size         => ") + QString::number(f.iFileMinSize);
            l << (f.bFilePeriodNull
                      ? QStringLiteral(",steady_state_duration => NULL")
                      : QStringLiteral(",steady_state_duration => ") + DayToSecond(f.sFilePeriod));
            l << (f.sComment.isEmpty() ? QStringLiteral(",comments              => NULL")
                                       : QStringLiteral(",comments              => ") + QuoteStr(f.sComment));
            l << QStringLiteral(",enabled               => ") + BoolWord(f.bEnabled);
            l << QStringLiteral(");");
        }
        break;
    case sqlCreateDBConnect:
        for (const TDBConnectInf& d : s.DBConnectInf) {
            l << QStringLiteral("DBMS_SCHEDULER.CREATE_DATABASE_DESTINATION(");
            l << QStringLiteral(" destination_name  => ") + NameLiteral(d.sSchema, d.sObject);
            l << QStringLiteral(",agent             => ") + NameLiteral(d.sAgtSchema, d.sAgtObject);
            l << QStringLiteral(",tns_name          => ") + QuoteStr(d.sConnect);
            l << (d.sComment.isEmpty() ? QStringLiteral(",comments          => NULL")
                                       : QStringLiteral(",comments          => ") + QuoteStr(d.sComment));
            l << QStringLiteral(");");
            l << (d.bEnabled ? Enable() : Disable());
        }
        break;
    case sqlCreateGroup:
        for (const TGroupInf& g : s.GroupInf) {
            const QString members = MemberList(g.wMemberInf);
            l << QStringLiteral("DBMS_SCHEDULER.CREATE_GROUP(");
            l << QStringLiteral(" group_name  => ") + NameLiteral(g.sSchema, g.sObject);
            l << QStringLiteral(",group_type  => ") + QuoteStr(g.sGroupType);
            l << (members.isEmpty() ? QStringLiteral(",member      => NULL")
                                    : QStringLiteral(",member      => ") + QuoteStr(members));
            l << (g.sComment.isEmpty() ? QStringLiteral(",comments    => NULL")
                                       : QStringLiteral(",comments    => ") + QuoteStr(g.sComment));
            l << QStringLiteral(");");
            l << (g.bEnabled ? Enable() : Disable());
        }
        break;
    case sqlCreateChain:
        for (const TChainInf& c : s.ChainInf) {
            l << QStringLiteral("DBMS_SCHEDULER.create_chain(");
            l << QStringLiteral(" chain_name          => ") + NameLiteral(c.sSchema, c.sObject);
            if (!c.sEvaluationInterval.isEmpty())
                l << QStringLiteral(",evaluation_interval => ") + DayToSecond(c.sEvaluationInterval);
            if (!c.sComment.isEmpty())
                l << QStringLiteral(",comments            => ") + QuoteStr(c.sComment);
            l << QStringLiteral(");");
            if (c.bEnabled)
                l << Enable();
        }
        break;
    case sqlCreateChainRule:
        for (const TChainRuleInf& r : s.ChainRuleInf) {
            l << QStringLiteral("DBMS_SCHEDULER.DEFINE_CHAIN_RULE(");
            if (!r.sChainObject.isEmpty())
                l << QStringLiteral("  chain_name          => ") +
                         NameLiteral(r.sChainSchema, r.sChainObject);
            if (!r.sObject.isEmpty())
                l << QStringLiteral(", rule_name           => ") + QuoteStr(r.sObject);
            if (!r.sCondition.isEmpty())
                l << QStringLiteral(", condition           => ") + QuoteStr(r.sCondition);
            if (!r.sAction.isEmpty())
                l << QStringLiteral(", action              => ") + QuoteStr(r.sAction);
            if (!r.sComment.isEmpty())
                l << QStringLiteral(", comments            => ") + QuoteStr(r.sComment);
            l << QStringLiteral(");");
        }
        break;
    case sqlCreateChainStep:
        for (const TChainStepInf& st : s.ChainStepInf) {
            const bool event = st.sStepType == QLatin1String("EVENT_SCHEDULE");
            l << (event ? QStringLiteral("DBMS_SCHEDULER.DEFINE_CHAIN_EVENT_STEP(")
                        : QStringLiteral("DBMS_SCHEDULER.DEFINE_CHAIN_STEP("));
            if (!st.sChainObject.isEmpty())
                l << QStringLiteral("  chain_name          => ") +
                         NameLiteral(st.sChainSchema, st.sChainObject);
            if (!st.sObject.isEmpty())
                l << QStringLiteral(", step_name           => ") + QuoteStr(st.sObject);
            if (!st.sProgramObject.isEmpty()) {
                // An event step takes its target as event_schedule_name, with or
                // without the chain's owner: DEFINE_CHAIN_EVENT_STEP has no
                // program_name argument.
                const QString head = event ? QStringLiteral(", event_schedule_name => ")
                                           : QStringLiteral(", program_name        => ");
                if (TrimBlank(st.sChainSchema).isEmpty())
                    l << head + QuoteStr(QuoteName(st.sProgramObject));
                else
                    l << head + NameLiteral(st.sProgramSchema, st.sProgramObject);
            }
            l << QStringLiteral(");");
            const auto attr = [&](int attribute, const QString& value, bool isChar) {
                l << AlterChainStep(st.sChainSchema, st.sChainObject, st.sObject, attribute, value, isChar);
            };
            if (ver >= kV11200 && !st.sCreObject.isEmpty())
                attr(jaSTEP_CREDENTIAL_NAME, Qualified(st.sCreSchema, st.sCreObject), true);
            if (ver >= kV11200 && !st.sDesObject.isEmpty())
                attr(jaDESTINATION_NAME, Qualified(st.sDesSchema, st.sDesObject), true);
            attr(jaSKIP, StepBool(st.bSkip), false);
            attr(jaPAUSE, StepBool(st.bPause), false);
            if (ver >= kV11202)
                attr(jaPAUSE_BEFORE, StepBool(st.bPauseBefore), false);
            attr(jaRESTART_ON_RECOVERY, StepBool(st.bRestartOnRecovery), false);
            if (ver >= kV11200)
                attr(jaRESTART_ON_FAILURE, StepBool(st.bRestartOnFailure), false);
        }
        break;
    default: return QString();
    }
    return Lines(l);
}

}  // namespace qzo::scheduler::detail
