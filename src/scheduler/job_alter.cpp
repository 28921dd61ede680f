#include "app/text_services.h"
#include "scheduler/job_builder.h"
#include "scheduler/job_sql.h"

namespace qzo::scheduler::detail {

namespace {

// Element i of the loaded values; an empty record when the caller gave fewer.
template <typename T> T OldOf(const QVector<T>& olds, int i) {
    return i < olds.size() ? olds.at(i) : T();
}

// A stored procedure's name as the job or program action names it.
QString ProcedureName(const TActionInf& action) {
    TActionInf procedure = action;
    procedure.wActionType = actSTORED_PROCEDURE;
    return ActionText(procedure, true);
}

// SET_ATTRIBUTE with a date expression, or SET_ATTRIBUTE_NULL when it is empty.
QString SetDate(const QString& owner, const QString& name, int attribute, const QString& date) {
    return date.isEmpty() ? SetAttributeNull(owner, name, attribute)
                          : SetAttributeExpr(owner, name, attribute, date);
}

QString SetTextOrNull(const QString& owner, const QString& name, int attribute, const QString& value) {
    return value.isEmpty() ? SetAttributeNull(owner, name, attribute)
                           : SetAttributeText(owner, name, attribute, value);
}

// Clears an attribute only while the dictionary still holds it, so that a job that
// never had it does not fail the block.
QStringList ClearIfSet(const TJobInf& job, const char* variable, const char* column, int attribute) {
    const QString var = QString::fromLatin1(variable);
    const QString col = QString::fromLatin1(column);
    return {
        QStringLiteral("DECLARE  %1 SYS.ALL_SCHEDULER_JOBS.%2%TYPE;").arg(var, col),
        QStringLiteral("   BEGIN"),
        QStringLiteral("     SELECT %1 INTO %2 FROM SYS.ALL_SCHEDULER_JOBS WHERE OWNER = ").arg(col, var) +
            QuoteStr(job.sSchema) + QStringLiteral(" AND JOB_NAME = ") + QuoteStr(job.sObject) + u';',
        QStringLiteral("     IF %1 IS NOT NULL THEN").arg(var),
        SetAttributeNull(job.sSchema, job.sObject, attribute),
        QStringLiteral("     END IF;"),
        QStringLiteral("   END;")};
}

bool SameMembers(const TMemberInf& a, const TMemberInf& b) {
    if (a.iMemberNum != b.iMemberNum)
        return false;
    const int n = std::min<int>(a.iMemberNum, std::min(a.wDetails.size(), b.wDetails.size()));
    for (int j = 0; j < n; ++j) {
        const TMemberDetails& x = a.wDetails.at(j);
        const TMemberDetails& y = b.wDetails.at(j);
        if (x.sCreSchema != y.sCreSchema || x.sCreObject != y.sCreObject || x.sSchema != y.sSchema ||
            x.sObject != y.sObject)
            return false;
    }
    return true;
}

}  // namespace

QString TJobBuilder::Alter(int kind) const {
    QStringList l;
    // Job and program alters: set by every call that counts as a change. Nothing
    // counted and the enabled state unchanged means there is nothing to run.
    bool changed = false;
    const auto change = [&](const QString& call) {
        l << call;
        changed = true;
    };
    switch (kind) {
    case sqlAlterJob:
        for (int i = 0; i < s.JobInf.size(); ++i) {
            const TJobInf& n = s.JobInf.at(i);
            const TJobInf o = OldOf(s.JobInfOld, i);
            const QString &own = n.sSchema, &nam = n.sObject;
            const int args = n.wArgument.iArgumentNum;
            // 1. The old argument values go before new ones are given.
            if (n.bArgInit || (n.bArgUpd && o.wArgument.iArgumentNum != args)) {
                for (int pos = 1; pos <= o.wArgument.iArgumentNum; ++pos)
                    change(ResetJobArgumentValue(o.sSchema, o.sObject, pos));
            }
            // 2. What no longer applies after the way the work is given changed.
            if (n.bTypeChange) {
                if (n.wJobType == typSTORED_PROCEDURE && !n.sPgObject.isEmpty()) {
                    l << ClearIfSet(n, "vJobType", "JOB_TYPE", jaJOB_TYPE);
                    l << ClearIfSet(n, "vJobAction", "JOB_ACTION", jaJOB_ACTION);
                } else {
                    l << ClearIfSet(n, "vPgNm", "PROGRAM_NAME", jaPROGRAM_NAME);
                }
                changed = true;
            }
            // 3. The old timing's attributes.
            const bool timingChanged = o.wRunTimeType != n.wRunTimeType;
            if (timingChanged) {
                QList<int> clear;
                switch (o.wRunTimeType) {
                case rttONETIME: clear = {jaSTART_DATE}; break;
                case rttREPEAT: clear = {jaREPEAT_INTERVAL, jaSTART_DATE, jaEND_DATE}; break;
                case rttQUE:
                case rttFILEWATCHER: clear = {jaSTART_DATE, jaEND_DATE, jaEVENT_SPEC}; break;
                case rttSCHEDULE: clear = {jaSCHEDULE_NAME}; break;
                case rttIMMEDIATE: break;
                }
                for (int attribute : clear)
                    change(SetAttributeNull(o.sSchema, o.sObject, attribute));
            }
            // 4. Type and action.
            const bool tc = n.bTypeChange, ac = n.bActionChange;
            const auto jobType = [&] {
                return SetAttributeText(own, nam, jaJOB_TYPE, JobTypeText(n.wJobType));
            };
            const auto argCount = [&] { return SetAttributeNumber(own, nam, jaNUMBER_OF_ARGUMENTS, args); };
            const TActionInf &na = n.wAction, &oa = o.wAction;
            switch (n.wJobType) {
            case typPLSQL_BLOCK:
                if (tc) {
                    change(jobType());
                    change(argCount());
                }
                if (ac)
                    change(SetAttributeText(own, nam, jaJOB_ACTION, Lines(na.sSQL)));
                break;
            case typSTORED_PROCEDURE:
                if (!na.sObject.isEmpty()) {
                    if (tc && oa.sRemote.isEmpty())
                        change(jobType());
                    if (tc || ac || na.sSchema != oa.sSchema || na.sObject != oa.sObject) {
                        change(SetAttributeText(own, nam, jaJOB_ACTION, ProcedureName(na)));
                        change(argCount());
                    }
                } else if (!na.sRemote.isEmpty()) {
                    if (tc && (oa.sObject.isEmpty() || o.wJobType == typCHAIN))
                        l << jobType();
                    if (tc || ac || na.sRemote != oa.sRemote || args != o.wArgument.iArgumentNum)
                        l << argCount();
                    if (tc || ac || na.sRemote != oa.sRemote)
                        change(SetAttributeText(own, nam, jaJOB_ACTION, na.sRemote));
                } else if (!n.sPgObject.isEmpty()) {
                    if (tc)
                        l << SetAttributeNull(own, nam, jaNUMBER_OF_ARGUMENTS);
                    if (ac || n.sPgSchema != o.sPgSchema || n.sPgObject != o.sPgObject)
                        change(
                            SetAttributeText(own, nam, jaPROGRAM_NAME, Qualified(n.sPgSchema, n.sPgObject)));
                }
                break;
            case typEXECUTABLE:
                if (tc)
                    l << jobType();
                if (tc || ac || na.sFile != oa.sFile || args != o.wArgument.iArgumentNum)
                    l << argCount();
                if (tc || ac || na.sFile != oa.sFile)
                    change(SetAttributeText(own, nam, jaJOB_ACTION, na.sFile));
                break;
            case typCHAIN:
                if (tc) {
                    change(jobType());
                    change(argCount());
                }
                if (tc || ac || na.sSchema != oa.sSchema || na.sObject != oa.sObject)
                    change(SetAttributeText(own, nam, jaJOB_ACTION, Qualified(na.sSchema, na.sObject)));
                break;
            case typEXTERNAL_SCRIPT:
            case typSQL_SCRIPT:
            case typBACKUP_SCRIPT:
                if (tc) {
                    change(jobType());
                    change(argCount());
                }
                if (ac || Lines(na.sSQL) != Lines(oa.sSQL))
                    change(SetAttributeText(own, nam, jaJOB_ACTION, Lines(na.sSQL)));
                break;
            }
            // 5. The class (its owner is not compared).
            if (n.sClsObject != o.sClsObject)
                change(SetAttributeText(own, nam, jaJOB_CLASS, Qualified(n.sClsSchema, n.sClsObject)));
            // 6. Timing: all of the new timing after a change of kind, else what differs.
            const bool all = timingChanged;
            const auto dates = [&] {
                if (all || n.sStDate != o.sStDate)
                    change(SetDate(own, nam, jaSTART_DATE, n.sStDate));
                if (all || n.sEdDate != o.sEdDate)
                    change(SetDate(own, nam, jaEND_DATE, n.sEdDate));
            };
            switch (n.wRunTimeType) {
            case rttIMMEDIATE: break;
            case rttONETIME:
                if (all || n.sStDate != o.sStDate)
                    change(SetDate(own, nam, jaSTART_DATE, n.sStDate));
                break;
            case rttREPEAT:
                if (all || n.sRepeat != o.sRepeat)
                    change(SetAttributeText(own, nam, jaREPEAT_INTERVAL, n.sRepeat));
                dates();
                break;
            case rttQUE:
                if (all || n.sCond != o.sCond || n.sQueSchema != o.sQueSchema ||
                    n.sQueObject != o.sQueObject || n.sQueAgent != o.sQueAgent)
                    change(SetAttributeText2(
                        own, nam, jaEVENT_SPEC, n.sCond,
                        QueueSpec(rttQUE, n.sQueSchema, n.sQueObject, n.sQueAgent, QString(), QString())));
                dates();
                break;
            case rttFILEWATCHER:
                if (all || n.sCond != o.sCond || n.sFWSchema != o.sFWSchema || n.sFWObject != o.sFWObject)
                    change(SetAttributeText2(own, nam, jaEVENT_SPEC, n.sCond,
                                             Qualified(n.sFWSchema, n.sFWObject)));
                dates();
                break;
            case rttSCHEDULE:
                if (all || n.sSchSchema != o.sSchSchema || n.sSchObject != o.sSchObject)
                    change(
                        SetAttributeText(own, nam, jaSCHEDULE_NAME, Qualified(n.sSchSchema, n.sSchObject)));
                break;
            }
            // 7., 8.
            if (n.bAutoDrop != o.bAutoDrop)
                change(SetAttributeBool(own, nam, jaAUTO_DROP, n.bAutoDrop));
            if (n.sComment != o.sComment)
                change(SetAttributeText(own, nam, jaCOMMENTS, n.sComment));
            // 9. The argument values are given again after any of these changes.
            if (tc || ac || n.bArgInit || n.bArgUpd) {
                for (const TArgumentDetails& a : FirstArguments(n.wArgument))
                    change(SetJobArgumentValue(own, nam, a.iPos, a.sValue));
            }
            // 10., 11.
            if (n.bEnabled != o.bEnabled)
                l << (n.bEnabled ? Enable() : Disable());
            if (!changed && n.bEnabled == o.bEnabled)
                l.clear();
        }
        break;
    case sqlAlterJobArg:
        for (int i = 0; i < s.JobInf.size(); ++i) {
            const TJobInf& n = s.JobInf.at(i);
            const TJobInf o = OldOf(s.JobInfOld, i);
            for (int pos = 1; pos <= o.wArgument.iArgumentNum; ++pos)
                l << ResetJobArgumentValue(o.sSchema, o.sObject, pos);
            if (n.sPgObject.isEmpty())
                l << SetAttributeNumber(n.sSchema, n.sObject, jaNUMBER_OF_ARGUMENTS,
                                        n.wArgument.iArgumentNum);
            for (const TArgumentDetails& a : FirstArguments(n.wArgument))
                l << SetJobArgumentValue(n.sSchema, n.sObject, a.iPos, a.sValue);
        }
        break;
    case sqlAlterJobCls:
        for (int i = 0; i < s.JobClassInf.size(); ++i) {
            const TJobClassInf& n = s.JobClassInf.at(i);
            const TJobClassInf o = OldOf(s.JobClassInfOld, i);
            if (n.sResource != o.sResource)
                l << SetTextOrNull(n.sSchema, n.sObject, jaRESOURCE_CONSUMER_GROUP, n.sResource);
            if (n.sService != o.sService)
                l << SetTextOrNull(n.sSchema, n.sObject, jaSERVICE, n.sService);
            if (n.wLogLevel != o.wLogLevel)
                l << SetAttributeExpr(n.sSchema, n.sObject, jaLOGGING_LEVEL, LogLevelConstant(n.wLogLevel));
            if (n.iLogHistory != o.iLogHistory)
                l << SetAttributeNumber(n.sSchema, n.sObject, jaLOG_HISTORY, n.iLogHistory);
            if (n.sComment != o.sComment)
                l << SetAttributeText(n.sSchema, n.sObject, jaCOMMENTS, n.sComment);
        }
        break;
    case sqlAlterProgram:
        for (int i = 0; i < s.ProgramInf.size(); ++i) {
            const TProgramInf& n = s.ProgramInf.at(i);
            const TProgramInf o = OldOf(s.ProgramInfOld, i);
            const QString &own = n.sSchema, &nam = n.sObject;
            const bool tc = n.bTypeChange, ac = n.bActionChange;
            const bool countChanged = n.bArgUpd && o.wArgument.iArgumentNum != n.wArgument.iArgumentNum;
            // An enabled program cannot be changed: disable it around the changes.
            if (o.bEnabled)
                l << Disable();
            if (n.bArgInit || countChanged) {
                // A definition at a position replaces the argument there, so an
                // old argument is dropped only where no new one takes its place.
                // One whose name moves to another position first loses only its
                // name, in place (the server refuses a name held at a different
                // position). A refused definition then leaves every old argument
                // where it was.
                const QVector<TArgumentDetails> fresh = FirstArguments(n.wArgument);
                const QVector<TArgumentDetails> former = FirstArguments(o.wArgument);
                const auto formerAt = [&](int pos) -> const TArgumentDetails* {
                    for (const TArgumentDetails& a : former)
                        if (a.iPos == pos)
                            return &a;
                    return nullptr;
                };
                const auto nameMoves = [&](const TArgumentDetails& was) {
                    if (was.sName.isEmpty())
                        return false;
                    for (const TArgumentDetails& a : fresh)
                        if (a.iPos != was.iPos && a.sName.compare(was.sName, Qt::CaseInsensitive) == 0)
                            return true;
                    return false;
                };
                for (int pos = 1; pos <= o.wArgument.iArgumentNum; ++pos) {
                    const TArgumentDetails* was = formerAt(pos);
                    if (pos > n.wArgument.iArgumentNum)
                        change(DropProgramArgument(o.sSchema, o.sObject, pos));
                    else if (was && nameMoves(*was))
                        change(was->sDefault.isEmpty()
                                   ? DefineProgramArgument(o.sSchema, o.sObject, QString(), pos, was->sType)
                                   : DefineProgramArgumentDefault(o.sSchema, o.sObject, QString(), pos,
                                                                  was->sType, was->sDefault));
                }
            }
            if (tc)
                change(SetAttributeText(own, nam, jaPROGRAM_TYPE,
                                        n.wJobType == typCHAIN ? QString() : JobTypeText(n.wJobType)));
            const TActionInf &na = n.wAction, &oa = o.wAction;
            bool actionDue = false;
            switch (na.wActionType) {
            case actPLSQL_BLOCK:
            case actEXTERNAL_SCRIPT:
            case actSQL_SCRIPT:
            case actBACKUP_SCRIPT: actionDue = tc || ac || Lines(na.sSQL) != Lines(oa.sSQL); break;
            case actSTORED_PROCEDURE:
                actionDue = (!na.sObject.isEmpty() || !na.sRemote.isEmpty()) && (tc || ac || n.bArgInit);
                break;
            case actEXECUTABLE: actionDue = tc || ac || na.sFile != oa.sFile; break;
            case actCHAIN: break;
            }
            if (actionDue)
                change(SetAttributeText(own, nam, jaPROGRAM_ACTION, ActionText(na, false)));
            if (tc || ac || n.bArgInit || countChanged)
                change(SetAttributeNumber(own, nam, jaNUMBER_OF_ARGUMENTS, n.wArgument.iArgumentNum));
            if (n.sComment != o.sComment)
                change(SetAttributeText(own, nam, jaCOMMENTS, n.sComment));
            if (tc || ac || n.bArgInit || n.bArgUpd) {
                const QStringList definitions = ProgramArgumentDefinitions(n);
                for (const QString& d : definitions)
                    change(d);
            }
            if (n.bEnabled)
                l << Enable();
            if (!changed && n.bEnabled == o.bEnabled)
                l.clear();
        }
        break;
    case sqlAlterSchedule:
        for (int i = 0; i < s.ScheduleInf.size(); ++i) {
            const TScheduleInf& n = s.ScheduleInf.at(i);
            const TScheduleInf o = OldOf(s.ScheduleInfOld, i);
            const QString &own = n.sSchema, &nam = n.sObject;
            const auto tail = [&] {
                if (n.sStDate != o.sStDate)
                    l << SetDate(own, nam, jaSTART_DATE, n.sStDate);
                if (n.sEdDate != o.sEdDate)
                    l << SetDate(own, nam, jaEND_DATE, n.sEdDate);
                if (n.sComment != o.sComment)
                    l << SetAttributeText(own, nam, jaCOMMENTS, n.sComment);
            };
            if (n.wRunTimeType == rttREPEAT) {
                if (o.wRunTimeType != rttREPEAT || n.sRepeat != o.sRepeat) {
                    if (!n.sRepeat.isEmpty())
                        l << SetAttributeText(own, nam, jaREPEAT_INTERVAL, n.sRepeat);
                    else
                        l << SetAttributeNull(own, nam,
                                              o.wRunTimeType == rttREPEAT ? jaREPEAT_INTERVAL : jaEVENT_SPEC);
                }
                tail();
            } else if (n.wRunTimeType == rttQUE || n.wRunTimeType == rttFILEWATCHER) {
                const bool typeChanged = n.wRunTimeType != o.wRunTimeType;
                if (o.wRunTimeType == rttFILEWATCHER && n.wRunTimeType == rttQUE)
                    l << SetAttributeNull(own, nam, jaEVENT_SPEC);
                // A schedule without an interval takes no event; give it one first.
                if (o.wRunTimeType == rttREPEAT && o.sRepeat.isEmpty())
                    l << SetAttributeText(own, nam, jaREPEAT_INTERVAL, QStringLiteral("FREQ=YEARLY"));
                if (n.wRunTimeType == rttQUE) {
                    if (!n.sQueSchema.isEmpty() && !n.sQueObject.isEmpty() && !n.sCond.isEmpty() &&
                        (typeChanged || n.sQueSchema != o.sQueSchema || n.sQueObject != o.sQueObject ||
                         n.sQueAgent != o.sQueAgent || n.sCond != o.sCond))
                        l << SetAttributeText2(
                            own, nam, jaEVENT_SPEC, n.sCond,
                            QueueSpec(rttQUE, n.sQueSchema, n.sQueObject, n.sQueAgent, QString(), QString()));
                } else if (!n.sFWSchema.isEmpty() && !n.sFWObject.isEmpty() && !n.sCond.isEmpty() &&
                           (typeChanged || n.sFWSchema != o.sFWSchema || n.sFWObject != o.sFWObject ||
                            n.sCond != o.sCond)) {
                    l << SetAttributeText2(own, nam, jaEVENT_SPEC, n.sCond,
                                           Qualified(n.sFWSchema, n.sFWObject));
                }
                tail();
            }
        }
        break;
    case sqlAlterCredentials:
        for (int i = 0; i < s.CredentialsInf.size(); ++i) {
            const TCredentialInf& n = s.CredentialsInf.at(i);
            const TCredentialInf o = OldOf(s.CredentialsInfOld, i);
            const QString &own = n.sSchema, &nam = n.sObject;
            const bool old = ver < kV12102;
            // Below 12.1.0.2 credentials change through SET_ATTRIBUTE, from it
            // through DBMS_CREDENTIAL.
            const auto expr = [&](int attribute, const QString& value) {
                return old ? SetAttributeExpr(own, nam, attribute, value)
                           : UpdateCredentialExpr(own, nam, attribute, value);
            };
            if (n.sUserName != o.sUserName)
                l << expr(jaUSERNAME, QuoteStr(n.sUserName));
            if (n.sPassword != o.sPassword) {
                // SET_ATTRIBUTE is overloaded on the value's type, so a bare NULL
                // matches several of them and the block does not compile.
                if (n.sPassword.isEmpty())
                    l << (old ? SetAttributeNull(own, nam, jaPASSWORD)
                              : UpdateCredentialExpr(own, nam, jaPASSWORD, QStringLiteral("NULL")));
                else
                    l << expr(jaPASSWORD, PasswordLiteral(n.sPassword));
            }
            if (n.sDBRole != o.sDBRole)
                l << SetTextOrNull(own, nam, jaDATABASE_ROLE, n.sDBRole);
            if (n.sWinDomain != o.sWinDomain)
                l << expr(jaWINDOWS_DOMAIN, QuoteStr(n.sWinDomain));
            if (n.sComment != o.sComment)
                l << expr(jaCOMMENTS, QuoteStr(n.sComment));
            // Credentials are switched on and off from 12.1.0.2 only.
            if (!old && n.bEnabled != o.bEnabled)
                l << Act(n.bEnabled ? sqlEnableCredential : sqlDisableCredential);
        }
        break;
    case sqlAlterFileWatcher:
        for (int i = 0; i < s.FileWatcherInf.size(); ++i) {
            const TFileWatcherInf& n = s.FileWatcherInf.at(i);
            const TFileWatcherInf o = OldOf(s.FileWatcherInfOld, i);
            const QString &own = n.sSchema, &nam = n.sObject;
            if (n.sDirPath != o.sDirPath)
                l << SetAttributeText(own, nam, jaDIRECTORY_PATH, n.sDirPath);
            if (n.sFile != o.sFile)
                l << SetAttributeText(own, nam, jaFILE_NAME, n.sFile);
            if (n.sCreSchema != o.sCreSchema || n.sCreObject != o.sCreObject)
                l << SetAttributeText(own, nam, jaCREDENTIAL_NAME, Qualified(n.sCreSchema, n.sCreObject));
            if (n.sDesSchema != o.sDesSchema || n.sDesObject != o.sDesObject) {
                if (n.sDesSchema.isEmpty() && n.sDesObject.isEmpty())
                    l << SetAttributeNull(own, nam, jaDESTINATION);
                else
                    l << SetAttributeText(own, nam, jaDESTINATION, Qualified(n.sDesSchema, n.sDesObject));
            }
            if (n.iFileMinSize != o.iFileMinSize)
                l << SetAttributeNumber(own, nam, jaMIN_FILE_SIZE, n.iFileMinSize);
            if (n.sFilePeriod != o.sFilePeriod || n.bFilePeriodNull != o.bFilePeriodNull)
                l << (n.bFilePeriodNull
                          ? SetAttributeNull(own, nam, jaSTEADY_STATE_DURATION)
                          : SetAttributeExpr(own, nam, jaSTEADY_STATE_DURATION, DayToSecond(n.sFilePeriod)));
            if (n.bEnabled != o.bEnabled)
                l << (n.bEnabled ? Enable() : Disable());
            if (n.sComment != o.sComment)
                l << SetAttributeText(own, nam, jaCOMMENTS, n.sComment);
        }
        break;
    case sqlAlterDBConnect:
        for (int i = 0; i < s.DBConnectInf.size(); ++i) {
            const TDBConnectInf& n = s.DBConnectInf.at(i);
            const TDBConnectInf o = OldOf(s.DBConnectInfOld, i);
            const QString &own = n.sSchema, &nam = n.sObject;
            if (o.bEnabled)
                l << Disable();
            if (n.sAgtSchema != o.sAgtSchema || n.sAgtObject != o.sAgtObject)
                l << SetAttributeText(own, nam, jaAGENT, Qualified(n.sAgtSchema, n.sAgtObject));
            if (n.sConnect != o.sConnect)
                l << SetTextOrNull(own, nam, jaCONNECT_INFO, n.sConnect);
            if (n.sComment != o.sComment)
                l << SetAttributeText(own, nam, jaCOMMENTS, n.sComment);
            if (n.bEnabled)
                l << Enable();
        }
        break;
    case sqlAlterGroup:
        for (int i = 0; i < s.GroupInf.size(); ++i) {
            const TGroupInf& n = s.GroupInf.at(i);
            const TGroupInf o = OldOf(s.GroupInfOld, i);
            const QString &own = n.sSchema, &nam = n.sObject;
            if (!SameMembers(n.wMemberInf, o.wMemberInf)) {
                const QString oldList = MemberList(o.wMemberInf);
                const QString newList = MemberList(n.wMemberInf);
                if (!oldList.isEmpty())
                    l << RemoveGroupMember(own, nam, oldList);
                if (!newList.isEmpty())
                    l << AddGroupMember(own, nam, newList);
            }
            if (n.bEnabled != o.bEnabled)
                l << (n.bEnabled ? Enable() : Disable());
            if (n.sComment != o.sComment)
                l << SetAttributeText(own, nam, jaCOMMENTS, n.sComment);
        }
        break;
    case sqlAlterChain:
        for (int i = 0; i < s.ChainInf.size(); ++i) {
            const TChainInf& n = s.ChainInf.at(i);
            const TChainInf o = OldOf(s.ChainInfOld, i);
            const QString &own = n.sSchema, &nam = n.sObject;
            if (n.sEvaluationInterval != o.sEvaluationInterval)
                l << (n.sEvaluationInterval.isEmpty() ? SetAttributeNull(own, nam, jaEVALUATION_INTERVAL)
                                                      : SetAttributeExpr(own, nam, jaEVALUATION_INTERVAL,
                                                                         DayToSecond(n.sEvaluationInterval)));
            if (n.sComment != o.sComment)
                l << SetAttributeText(own, nam, jaCOMMENTS, n.sComment);
            if (n.bEnabled != o.bEnabled)
                l << (n.bEnabled ? Enable() : Disable());
        }
        break;
    case sqlAlterChainStep:
    case sqlAlterRunChainStep: {
        const bool running = kind == sqlAlterRunChainStep;
        // A running chain's steps are compared by their first elements only.
        const int count = running
                              ? std::min<int>(1, std::min(s.ChainStepInf.size(), s.ChainStepInfOld.size()))
                              : s.ChainStepInf.size();
        for (int i = 0; i < count; ++i) {
            const TChainStepInf& n = s.ChainStepInf.at(i);
            const TChainStepInf o = OldOf(s.ChainStepInfOld, i);
            const auto attr = [&](int attribute, const QString& value, bool isChar) {
                l << (running ? AlterRunningChainSteps(s.ChainStepInf, attribute, value, isChar)
                              : AlterChainStep(n.sChainSchema, n.sChainObject, n.sObject, attribute, value,
                                               isChar));
            };
            if (ver >= kV11200 && (n.sCreSchema != o.sCreSchema || n.sCreObject != o.sCreObject))
                attr(jaSTEP_CREDENTIAL_NAME, Qualified(n.sCreSchema, n.sCreObject), true);
            if (ver >= kV11200 && (n.sDesSchema != o.sDesSchema || n.sDesObject != o.sDesObject))
                attr(jaDESTINATION_NAME, Qualified(n.sDesSchema, n.sDesObject), true);
            if (n.bSkip != o.bSkip)
                attr(jaSKIP, StepBool(n.bSkip), false);
            if (n.bPause != o.bPause)
                attr(jaPAUSE, StepBool(n.bPause), false);
            if (ver >= kV11202 && n.bPauseBefore != o.bPauseBefore)
                attr(jaPAUSE_BEFORE, StepBool(n.bPauseBefore), false);
            if (n.bRestartOnRecovery != o.bRestartOnRecovery)
                attr(jaRESTART_ON_RECOVERY, StepBool(n.bRestartOnRecovery), false);
            if (ver >= kV11200 && n.bRestartOnFailure != o.bRestartOnFailure)
                attr(jaRESTART_ON_FAILURE, StepBool(n.bRestartOnFailure), false);
            if (running && n.sState != o.sState)
                attr(jaSTATE, QuoteStr(n.sState), false);
        }
        break;
    }
    default: return QString();
    }
    return Lines(l);
}

}  // namespace qzo::scheduler::detail
