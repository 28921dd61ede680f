/*
 * Builds the PL/SQL calls that take existing scheduler objects from their loaded state to their
 * edited one. Alter picks a builder by statement kind; the builder pairs edited record i with
 * loaded record i through OldOf and writes calls for what differs, so both vectors must keep the
 * same order. Call order matters: attributes that no longer apply are cleared before new ones are
 * set, and programs and destinations are disabled before their changes and enabled after them.
 * AlterDisablesFirst repeats the opening test of those two builders and must be changed together
 * with them.
 */
#include "app/server_release.h"
#include "app/text_services.h"
#include "scheduler/job_builder.h"
#include "scheduler/job_sql.h"

using namespace qzo::app;

namespace qzo::scheduler::detail {

namespace {

// Element i of the loaded values; an empty record when the caller gave fewer.
template <typename T> T OldOf(const QVector<T>& olds, int i) {
    // Returns by value because the fallback is a temporary; a reference to it would dangle.
    // Callers keep the result in a local for the whole pass.
    return i < olds.size() ? olds.at(i) : T();
}

// A stored procedure's name as the job or program action names it.
QString ProcedureName(const TActionInf& action) {
    // Works on a copy with the type forced, so that ActionText uses the procedure form whatever
    // action type the record carries.
    TActionInf procedure = action;
    procedure.wActionType = actSTORED_PROCEDURE;
    return ActionText(procedure, true);
}

// SET_ATTRIBUTE with a date expression, or SET_ATTRIBUTE_NULL when it is empty.
QString SetDate(const QString& owner, const QString& name, int attribute, const QString& date) {
    // An empty date needs the separate null call: SET_ATTRIBUTE is overloaded on the value's type,
    // and a bare NULL would fit more than one overload. A filled date is passed on unquoted, as an
    // expression.
    return date.isEmpty() ? SetAttributeNull(owner, name, attribute)
                          : SetAttributeExpr(owner, name, attribute, date);
}

// Clears an attribute only while the dictionary still holds it, so that a job that
// never had it does not fail the block.
QStringList ClearIfSet(const TJobInf& job, const char* variable, const char* column, int attribute) {
    // The test runs on the server when the block executes, not against the loaded record, so it
    // also holds if the job changed in between. For vPgNm and PROGRAM_NAME the lines select that
    // column into the variable and clear the attribute only if it is not null. The job must be
    // visible in ALL_SCHEDULER_JOBS, or the SELECT INTO raises NO_DATA_FOUND.
    const QString var = QString::fromLatin1(variable);
    const QString col = QString::fromLatin1(column);
    // The lines form a complete nested block with its own DECLARE, so several of them can follow
    // each other within one statement. The %T of %TYPE is not a place marker, so arg leaves it
    // alone.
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

// Compares position by position, so order counts: A, B against B, A already differs at the first
// place. A change of credential alone also makes the lists differ.
bool SameMembers(const TMemberInf& a, const TMemberInf& b) {
    if (a.iMemberNum != b.iMemberNum)
        return false;
    // iMemberNum is held apart from the vector, so the loop is bounded by both vector sizes as
    // well: a count of 3 with two details on one side compares two places instead of reading past
    // the end.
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

// A job's type and action as they changed. Calls that count as a change set
// changed; the type and the argument count that only go with another call do not.
void JobTypeAndActionCalls(const TJobInf& edited, const TJobInf& loaded, QStringList& calls, bool& changed) {
    // bTypeChange and bActionChange come with the edited record and are not worked out here; the
    // field comparisons below add to them. Whoever fills the record has to set them for what is
    // not compared.
    const QString &owner = edited.sSchema, &name = edited.sObject;
    // Going through this lambda or appending to calls directly decides whether a call keeps the
    // alter alive: AlterJobs drops the list when changed stays false and the enabled state is the
    // same.
    const auto change = [&](const QString& call) {
        calls << call;
        changed = true;
    };
    const int argumentCount = edited.wArgument.iArgumentNum;
    const bool typeChanged = edited.bTypeChange, actionChanged = edited.bActionChange;
    // A lambda, so that the type call is built only in the branches that need it.
    const auto jobType = [&] {
        return SetAttributeText(owner, name, jaJOB_TYPE, JobTypeText(edited.wJobType));
    };
    const auto argCount = [&] {
        return SetAttributeNumber(owner, name, jaNUMBER_OF_ARGUMENTS, argumentCount);
    };
    const TActionInf &action = edited.wAction, &loadedAction = loaded.wAction;
    switch (edited.wJobType) {
    case typPLSQL_BLOCK:
        if (typeChanged) {
            change(jobType());
            change(argCount());
        }
        // The block's text is not compared with the loaded one: an edit reaches the server only if
        // bActionChange is set. The script types below do compare their text.
        if (actionChanged)
            change(SetAttributeText(owner, name, jaJOB_ACTION, Lines(action.sSQL)));
        break;
    case typSTORED_PROCEDURE:
        // One job type covers three forms, tried in this order: a local procedure (sObject), a
        // remote one (sRemote) and a program (sPgObject). The first that is filled decides, so a
        // record should fill only the form it means.
        if (!action.sObject.isEmpty()) {
            // A loaded remote name means the job already ran a stored procedure, so its type need
            // not be sent again even though the form changed.
            if (typeChanged && loadedAction.sRemote.isEmpty())
                change(jobType());
            if (typeChanged || actionChanged || action.sSchema != loadedAction.sSchema ||
                action.sObject != loadedAction.sObject) {
                // The name and the argument count go together: another procedure may take another
                // number of arguments, and the values that AlterJobs gives later rely on this
                // count.
                change(SetAttributeText(owner, name, jaJOB_ACTION, ProcedureName(action)));
                change(argCount());
            }
        } else if (!action.sRemote.isEmpty()) {
            // The type is already right if the loaded job named a local procedure. A filled
            // sObject alone does not prove that, because a chain keeps its name in the same field;
            // hence the extra test for typCHAIN.
            if (typeChanged && (loadedAction.sObject.isEmpty() || loaded.wJobType == typCHAIN))
                calls << jobType();
            if (typeChanged || actionChanged || action.sRemote != loadedAction.sRemote ||
                argumentCount != loaded.wArgument.iArgumentNum)
                calls << argCount();
            if (typeChanged || actionChanged || action.sRemote != loadedAction.sRemote)
                change(SetAttributeText(owner, name, jaJOB_ACTION, action.sRemote));
        } else if (!edited.sPgObject.isEmpty()) {
            // With a program the argument count is the program's affair, so the job's own is
            // cleared. The job's type and action were cleared earlier by AlterJobs.
            if (typeChanged)
                calls << SetAttributeNull(owner, name, jaNUMBER_OF_ARGUMENTS);
            // The job is tied to its program through PROGRAM_NAME instead of an action, so this is
            // the one form that writes no JOB_ACTION.
            if (actionChanged || edited.sPgSchema != loaded.sPgSchema || edited.sPgObject != loaded.sPgObject)
                change(SetAttributeText(owner, name, jaPROGRAM_NAME,
                                        Qualified(edited.sPgSchema, edited.sPgObject)));
        }
        break;
    case typEXECUTABLE:
        if (typeChanged)
            calls << jobType();
        // The count follows a change of the file as well as of the number itself, since another
        // executable may take other arguments. It precedes the action call.
        if (typeChanged || actionChanged || action.sFile != loadedAction.sFile ||
            argumentCount != loaded.wArgument.iArgumentNum)
            calls << argCount();
        if (typeChanged || actionChanged || action.sFile != loadedAction.sFile)
            change(SetAttributeText(owner, name, jaJOB_ACTION, action.sFile));
        break;
    case typCHAIN:
        if (typeChanged) {
            change(jobType());
            change(argCount());
        }
        // A chain job's action is the chain's qualified name, so a different owner with the same
        // chain name is also a change.
        if (typeChanged || actionChanged || action.sSchema != loadedAction.sSchema ||
            action.sObject != loadedAction.sObject)
            change(SetAttributeText(owner, name, jaJOB_ACTION, Qualified(action.sSchema, action.sObject)));
        break;
    case typEXTERNAL_SCRIPT:
    case typSQL_SCRIPT:
    case typBACKUP_SCRIPT:
        if (typeChanged) {
            change(jobType());
            change(argCount());
        }
        // The texts are compared in the form in which they would be sent, so a difference in the
        // script is found even without bActionChange.
        if (actionChanged || Lines(action.sSQL) != Lines(loadedAction.sSQL))
            change(SetAttributeText(owner, name, jaJOB_ACTION, Lines(action.sSQL)));
        break;
    }
}

// A job's timing: all of the new timing after a change of kind (wholeTiming),
// else what differs. Every call counts as a change.
void JobTimingCalls(const TJobInf& edited, const TJobInf& loaded, bool wholeTiming, QStringList& calls,
                    bool& changed) {
    // Expects that the attributes of the former timing are already cleared when wholeTiming is
    // set; AlterJobs does this just before. Then each value of the new kind is sent, equal to the
    // loaded one or not, because the clearing may have removed it.
    const QString &owner = edited.sSchema, &name = edited.sObject;
    const auto change = [&](const QString& call) {
        calls << call;
        changed = true;
    };
    // Shared by the kinds that have both a start and an end. Under wholeTiming an empty date is
    // also sent, as a null, so nothing of the former timing survives.
    const auto dates = [&] {
        if (wholeTiming || edited.sStDate != loaded.sStDate)
            change(SetDate(owner, name, jaSTART_DATE, edited.sStDate));
        if (wholeTiming || edited.sEdDate != loaded.sEdDate)
            change(SetDate(owner, name, jaEND_DATE, edited.sEdDate));
    };
    switch (edited.wRunTimeType) {
    // An immediate job has no timing attributes: clearing the former ones is all that a change to
    // it needs.
    case rttIMMEDIATE: break;
    // Only the start applies to a single run; an end date in the record is ignored.
    case rttONETIME:
        if (wholeTiming || edited.sStDate != loaded.sStDate)
            change(SetDate(owner, name, jaSTART_DATE, edited.sStDate));
        break;
    case rttREPEAT:
        if (wholeTiming || edited.sRepeat != loaded.sRepeat)
            change(SetAttributeText(owner, name, jaREPEAT_INTERVAL, edited.sRepeat));
        dates();
        break;
    case rttQUE:
        // The event attribute holds the condition and the queue together, so a change in any part,
        // the agent included, sends them all again.
        if (wholeTiming || edited.sCond != loaded.sCond || edited.sQueSchema != loaded.sQueSchema ||
            edited.sQueObject != loaded.sQueObject || edited.sQueAgent != loaded.sQueAgent)
            change(SetAttributeText2(owner, name, jaEVENT_SPEC, edited.sCond,
                                     QueueSpec(rttQUE, edited.sQueSchema, edited.sQueObject, edited.sQueAgent,
                                               QString(), QString())));
        dates();
        break;
    case rttFILEWATCHER:
        // Uses the same attribute as a queue, with the file watcher's name as the second value.
        // That is why AlterJobs clears the two kinds alike.
        if (wholeTiming || edited.sCond != loaded.sCond || edited.sFWSchema != loaded.sFWSchema ||
            edited.sFWObject != loaded.sFWObject)
            change(SetAttributeText2(owner, name, jaEVENT_SPEC, edited.sCond,
                                     Qualified(edited.sFWSchema, edited.sFWObject)));
        dates();
        break;
    case rttSCHEDULE:
        // A named schedule brings its own dates and interval, so the job gets only the name and
        // dates() is not called.
        if (wholeTiming || edited.sSchSchema != loaded.sSchSchema || edited.sSchObject != loaded.sSchObject)
            change(SetAttributeText(owner, name, jaSCHEDULE_NAME,
                                    Qualified(edited.sSchSchema, edited.sSchObject)));
        break;
    }
}
}  // namespace

// Each job's changes in the order the server needs them; an alter with nothing
// counted and the enabled state unchanged is dropped.
QStringList TJobBuilder::AlterJobs() const {
    QStringList calls;
    // Set by every call that counts as a change.
    bool changed = false;
    // Same contract as the lambda in the two helpers, which receive calls and changed by reference
    // so that their calls count here as well.
    const auto change = [&](const QString& call) {
        calls << call;
        changed = true;
    };
    for (int i = 0; i < s.JobInf.size(); ++i) {
        const TJobInf& edited = s.JobInf.at(i);
        const TJobInf loaded = OldOf(s.JobInfOld, i);
        const QString &owner = edited.sSchema, &name = edited.sObject;
        const int argumentCount = edited.wArgument.iArgumentNum;
        // 1. The old argument values go before new ones are given.
        if (edited.bArgInit || (edited.bArgUpd && loaded.wArgument.iArgumentNum != argumentCount)) {
            // Positions start at 1 and run to the loaded count, under the loaded name. With three
            // loaded arguments, two edited ones and bArgUpd set, positions 1, 2 and 3 are reset
            // here and step 9 gives values for the two.
            for (int pos = 1; pos <= loaded.wArgument.iArgumentNum; ++pos)
                change(ResetJobArgumentValue(loaded.sSchema, loaded.sObject, pos));
        }
        // 2. What no longer applies after the way the work is given changed.
        if (edited.bTypeChange) {
            // A job runs either a program or its own action. Switching to a program clears the
            // job's type and action; switching to anything else clears the program name. Both
            // happen before step 4 writes the new form.
            if (edited.wJobType == typSTORED_PROCEDURE && !edited.sPgObject.isEmpty()) {
                calls << ClearIfSet(edited, "vJobType", "JOB_TYPE", jaJOB_TYPE);
                calls << ClearIfSet(edited, "vJobAction", "JOB_ACTION", jaJOB_ACTION);
            } else {
                calls << ClearIfSet(edited, "vPgNm", "PROGRAM_NAME", jaPROGRAM_NAME);
            }
            // The clearing lines are appended as whole lists, past the lambda, so the flag is set
            // by hand.
            changed = true;
        }
        // 3. The old timing's attributes.
        const bool timingChanged = loaded.wRunTimeType != edited.wRunTimeType;
        if (timingChanged) {
            QList<int> clear;
            // The loaded kind decides what goes, not the edited one. From repeating to one-time,
            // REPEAT_INTERVAL, START_DATE and END_DATE are nulled, and step 6 then sets START_DATE
            // from the edited record.
            switch (loaded.wRunTimeType) {
            case rttONETIME: clear = {jaSTART_DATE}; break;
            case rttREPEAT: clear = {jaREPEAT_INTERVAL, jaSTART_DATE, jaEND_DATE}; break;
            case rttQUE:
            case rttFILEWATCHER: clear = {jaSTART_DATE, jaEND_DATE, jaEVENT_SPEC}; break;
            case rttSCHEDULE: clear = {jaSCHEDULE_NAME}; break;
            case rttIMMEDIATE: break;
            }
            for (int attribute : clear)
                change(SetAttributeNull(loaded.sSchema, loaded.sObject, attribute));
        }
        // 4. Type and action.
        JobTypeAndActionCalls(edited, loaded, calls, changed);
        const bool typeChanged = edited.bTypeChange, actionChanged = edited.bActionChange;
        // 5. The class (its owner is not compared).
        if (edited.sClsObject != loaded.sClsObject)
            change(
                SetAttributeText(owner, name, jaJOB_CLASS, Qualified(edited.sClsSchema, edited.sClsObject)));
        // 6. Timing: all of the new timing after a change of kind, else what differs.
        JobTimingCalls(edited, loaded, timingChanged, calls, changed);
        // 7., 8.
        if (edited.bAutoDrop != loaded.bAutoDrop)
            change(SetAttributeBool(owner, name, jaAUTO_DROP, edited.bAutoDrop));
        // Comparing first means an unchanged comment causes no call; an emptied one differs from
        // the loaded text and is sent as empty.
        if (edited.sComment != loaded.sComment)
            change(SetAttributeText(owner, name, jaCOMMENTS, edited.sComment));
        // 9. The argument values are given again after any of these changes.
        if (typeChanged || actionChanged || edited.bArgInit || edited.bArgUpd) {
            // Comes after steps 1 and 4 on purpose: the old values are reset and the new argument
            // count is in place before a value is given for its position.
            for (const TArgumentDetails& a : FirstArguments(edited.wArgument))
                change(SetJobArgumentValue(owner, name, a.iPos, a.sValue));
        }
        // 10., 11.
        if (edited.bEnabled != loaded.bEnabled)
            calls << (edited.bEnabled ? Enable() : Disable());
        if (!changed && edited.bEnabled == loaded.bEnabled)
            calls.clear();
    }
    return calls;
}

// The old argument values reset, then the new ones given.
QStringList TJobBuilder::AlterJobArguments() const {
    // Nothing is compared: every loaded position is reset and every edited value is given. With
    // two loaded and three edited arguments, positions 1 and 2 are reset, the count is set to 3
    // and three values follow.
    QStringList calls;
    for (int i = 0; i < s.JobInf.size(); ++i) {
        const TJobInf& edited = s.JobInf.at(i);
        const TJobInf loaded = OldOf(s.JobInfOld, i);
        for (int pos = 1; pos <= loaded.wArgument.iArgumentNum; ++pos)
            calls << ResetJobArgumentValue(loaded.sSchema, loaded.sObject, pos);
        // A job that runs a program takes the number of arguments from it, so only a job with its
        // own action sets one. The count must precede the values, which are given by position.
        if (edited.sPgObject.isEmpty())
            calls << SetAttributeNumber(edited.sSchema, edited.sObject, jaNUMBER_OF_ARGUMENTS,
                                        edited.wArgument.iArgumentNum);
        for (const TArgumentDetails& a : FirstArguments(edited.wArgument))
            calls << SetJobArgumentValue(edited.sSchema, edited.sObject, a.iPos, a.sValue);
    }
    return calls;
}

QStringList TJobBuilder::AlterJobClasses() const {
    // Each attribute is compared and written by itself. The class stays as it is otherwise: it has
    // no enabled state, so nothing is switched around the changes.
    QStringList calls;
    for (int i = 0; i < s.JobClassInf.size(); ++i) {
        const TJobClassInf& edited = s.JobClassInf.at(i);
        const TJobClassInf loaded = OldOf(s.JobClassInfOld, i);
        if (edited.sResource != loaded.sResource)
            calls << SetAttributeText(edited.sSchema, edited.sObject, jaRESOURCE_CONSUMER_GROUP,
                                      edited.sResource);
        if (edited.sService != loaded.sService)
            calls << SetAttributeText(edited.sSchema, edited.sObject, jaSERVICE, edited.sService);
        // The level is a named constant of the package, so it is passed as an expression; in
        // quotes it would be plain text.
        if (edited.wLogLevel != loaded.wLogLevel)
            calls << SetAttributeExpr(edited.sSchema, edited.sObject, jaLOGGING_LEVEL,
                                      LogLevelConstant(edited.wLogLevel));
        if (edited.iLogHistory != loaded.iLogHistory)
            calls << SetAttributeNumber(edited.sSchema, edited.sObject, jaLOG_HISTORY, edited.iLogHistory);
        if (edited.sComment != loaded.sComment)
            calls << SetAttributeText(edited.sSchema, edited.sObject, jaCOMMENTS, edited.sComment);
    }
    return calls;
}

// A program is disabled around its changes; an alter with nothing counted and
// the enabled state unchanged is dropped.
QStringList TJobBuilder::AlterPrograms() const {
    QStringList calls;
    // Set by every call that counts as a change.
    bool changed = false;
    const auto change = [&](const QString& call) {
        calls << call;
        changed = true;
    };
    for (int i = 0; i < s.ProgramInf.size(); ++i) {
        const TProgramInf& edited = s.ProgramInf.at(i);
        const TProgramInf loaded = OldOf(s.ProgramInfOld, i);
        const QString &owner = edited.sSchema, &name = edited.sObject;
        const bool typeChanged = edited.bTypeChange, actionChanged = edited.bActionChange;
        // A differing count matters only when bArgUpd says that the arguments were edited;
        // bArgInit starts the arguments anew whatever the counts are.
        const bool countChanged =
            edited.bArgUpd && loaded.wArgument.iArgumentNum != edited.wArgument.iArgumentNum;
        // An enabled program cannot be changed: disable it around the changes.
        if (loaded.bEnabled)
            calls << Disable();
        if (edited.bArgInit || countChanged) {
            // A definition at a position replaces the argument there, so an
            // old argument is dropped only where no new one takes its place.
            // One whose name moves to another position first loses only its
            // name, in place (the server refuses a name held at a different
            // position). A refused definition then leaves every old argument
            // where it was.
            const QVector<TArgumentDetails> fresh = FirstArguments(edited.wArgument);
            // The former arguments are cut down by the same function as the new ones, so the two
            // lists can be matched by position.
            const QVector<TArgumentDetails> former = FirstArguments(loaded.wArgument);
            // Points into former, which does not change while the pointers are in use. Null means
            // the loaded program had no definition at that position, and then there is no name to
            // take away.
            const auto formerAt = [&](int pos) -> const TArgumentDetails* {
                for (const TArgumentDetails& a : former)
                    if (a.iPos == pos)
                        return &a;
                return nullptr;
            };
            // Compares without case. With X, Y loaded and Y, X edited, both names move, so both
            // are taken away first; redefining position 1 as Y while position 2 still held that
            // name would be refused. A nameless argument cannot collide and stays.
            const auto nameMoves = [&](const TArgumentDetails& was) {
                if (was.sName.isEmpty())
                    return false;
                for (const TArgumentDetails& a : fresh)
                    if (a.iPos != was.iPos && a.sName.compare(was.sName, Qt::CaseInsensitive) == 0)
                        return true;
                return false;
            };
            // With four loaded and two edited arguments, positions 3 and 4 are dropped, while 1
            // and 2 stay and lose at most their names. The real definitions follow near the end,
            // after the new count is set.
            for (int pos = 1; pos <= loaded.wArgument.iArgumentNum; ++pos) {
                const TArgumentDetails* was = formerAt(pos);
                if (pos > edited.wArgument.iArgumentNum)
                    change(DropProgramArgument(loaded.sSchema, loaded.sObject, pos));
                else if (was && nameMoves(*was))
                    change(was->sDefault.isEmpty()
                               ? DefineProgramArgument(loaded.sSchema, loaded.sObject, QString(), pos,
                                                       was->sType)
                               : DefineProgramArgumentDefault(loaded.sSchema, loaded.sObject, QString(), pos,
                                                              was->sType, was->sDefault));
            }
        }
        if (typeChanged)
            change(SetAttributeText(owner, name, jaPROGRAM_TYPE,
                                    edited.wJobType == typCHAIN ? QString() : JobTypeText(edited.wJobType)));
        const TActionInf &action = edited.wAction, &loadedAction = loaded.wAction;
        // The switch only decides whether the action has to be sent; the single call after it then
        // serves every action type through ActionText.
        bool actionDue = false;
        switch (action.wActionType) {
        case actPLSQL_BLOCK:
        case actEXTERNAL_SCRIPT:
        case actSQL_SCRIPT:
        case actBACKUP_SCRIPT:
            actionDue = typeChanged || actionChanged || Lines(action.sSQL) != Lines(loadedAction.sSQL);
            break;
        case actSTORED_PROCEDURE:
            // Needs a local or a remote name, as there is no action to send otherwise. The names
            // themselves are not compared with the loaded ones, so a changed procedure must come
            // with one of the flags.
            actionDue = (!action.sObject.isEmpty() || !action.sRemote.isEmpty()) &&
                        (typeChanged || actionChanged || edited.bArgInit);
            break;
        case actEXECUTABLE:
            actionDue = typeChanged || actionChanged || action.sFile != loadedAction.sFile;
            break;
        case actCHAIN: break;
        }
        if (actionDue)
            change(SetAttributeText(owner, name, jaPROGRAM_ACTION, ActionText(action, false)));
        // Stands between the drops and the definitions: surplus arguments are gone before the
        // count shrinks, and a definition's position must lie within the count when it arrives.
        if (typeChanged || actionChanged || edited.bArgInit || countChanged)
            change(SetAttributeNumber(owner, name, jaNUMBER_OF_ARGUMENTS, edited.wArgument.iArgumentNum));
        if (edited.sComment != loaded.sComment)
            change(SetAttributeText(owner, name, jaCOMMENTS, edited.sComment));
        // All definitions are written again, also when only the type or action changed. One at an
        // existing position replaces it, so repeating an unchanged argument does no harm.
        if (typeChanged || actionChanged || edited.bArgInit || edited.bArgUpd) {
            const QStringList definitions = ProgramArgumentDefinitions(edited);
            for (const QString& d : definitions)
                change(d);
        }
        // Depends on the edited state alone, because an enabled program was disabled at the start.
        // If it was enabled and is now to be disabled, that first call has already done it and
        // nothing follows.
        if (edited.bEnabled)
            calls << Enable();
        // For an untouched enabled program the list would hold just the disable and the enable;
        // emptying it avoids switching the program off and on for nothing.
        if (!changed && edited.bEnabled == loaded.bEnabled)
            calls.clear();
    }
    return calls;
}

QStringList TJobBuilder::AlterSchedules() const {
    QStringList calls;
    for (int i = 0; i < s.ScheduleInf.size(); ++i) {
        const TScheduleInf& edited = s.ScheduleInf.at(i);
        const TScheduleInf loaded = OldOf(s.ScheduleInfOld, i);
        const QString &owner = edited.sSchema, &name = edited.sObject;
        // The dates and the comment are common to both branches and follow the interval or event,
        // so that a change of kind is complete before they are set.
        const auto tail = [&] {
            if (edited.sStDate != loaded.sStDate)
                calls << SetDate(owner, name, jaSTART_DATE, edited.sStDate);
            if (edited.sEdDate != loaded.sEdDate)
                calls << SetDate(owner, name, jaEND_DATE, edited.sEdDate);
            if (edited.sComment != loaded.sComment)
                calls << SetAttributeText(owner, name, jaCOMMENTS, edited.sComment);
        };
        if (edited.wRunTimeType == rttREPEAT) {
            // Coming from an event the interval is always due, even when the two texts are equal,
            // since the loaded schedule was not driven by it.
            if (loaded.wRunTimeType != rttREPEAT || edited.sRepeat != loaded.sRepeat) {
                // With an empty interval the attribute to clear is the one that drove the loaded
                // schedule: REPEAT_INTERVAL if it repeated, EVENT_SPEC if it waited for an event.
                if (!edited.sRepeat.isEmpty())
                    calls << SetAttributeText(owner, name, jaREPEAT_INTERVAL, edited.sRepeat);
                else
                    calls << SetAttributeNull(
                        owner, name, loaded.wRunTimeType == rttREPEAT ? jaREPEAT_INTERVAL : jaEVENT_SPEC);
            }
            tail();
        } else if (edited.wRunTimeType == rttQUE || edited.wRunTimeType == rttFILEWATCHER) {
            const bool typeChanged = edited.wRunTimeType != loaded.wRunTimeType;
            // Queue and file watcher share EVENT_SPEC, so the watcher's entry is cleared before a
            // queue takes its place.
            if (loaded.wRunTimeType == rttFILEWATCHER && edited.wRunTimeType == rttQUE)
                calls << SetAttributeNull(owner, name, jaEVENT_SPEC);
            // A schedule without an interval takes no event; give it one first.
            if (loaded.wRunTimeType == rttREPEAT && loaded.sRepeat.isEmpty())
                calls << SetAttributeText(owner, name, jaREPEAT_INTERVAL, QStringLiteral("FREQ=YEARLY"));
            if (edited.wRunTimeType == rttQUE) {
                // Owner, queue and condition must all be filled, otherwise no event is written.
                // The agent is optional: it is compared but not required. Without a change of
                // kind, one differing part is enough to send the whole event.
                if (!edited.sQueSchema.isEmpty() && !edited.sQueObject.isEmpty() && !edited.sCond.isEmpty() &&
                    (typeChanged || edited.sQueSchema != loaded.sQueSchema ||
                     edited.sQueObject != loaded.sQueObject || edited.sQueAgent != loaded.sQueAgent ||
                     edited.sCond != loaded.sCond))
                    calls << SetAttributeText2(owner, name, jaEVENT_SPEC, edited.sCond,
                                               QueueSpec(rttQUE, edited.sQueSchema, edited.sQueObject,
                                                         edited.sQueAgent, QString(), QString()));
            } else if (!edited.sFWSchema.isEmpty() && !edited.sFWObject.isEmpty() &&
                       !edited.sCond.isEmpty() &&
                       (typeChanged || edited.sFWSchema != loaded.sFWSchema ||
                        edited.sFWObject != loaded.sFWObject || edited.sCond != loaded.sCond)) {
                // The watcher takes the place of the queue as the second value and has no agent,
                // so its qualified name is enough.
                calls << SetAttributeText2(owner, name, jaEVENT_SPEC, edited.sCond,
                                           Qualified(edited.sFWSchema, edited.sFWObject));
            }
            tail();
        }
    }
    return calls;
}

QStringList TJobBuilder::AlterCredentials() const {
    // The release decides between two packages, and the lambdas below hide that choice, so that
    // most comparisons read the same for both. Switching on or off is left to Act, which takes its
    // names from CredentialsInf.
    QStringList calls;
    for (int i = 0; i < s.CredentialsInf.size(); ++i) {
        const TCredentialInf& edited = s.CredentialsInf.at(i);
        const TCredentialInf loaded = OldOf(s.CredentialsInfOld, i);
        const QString &owner = edited.sSchema, &name = edited.sObject;
        const bool noCredentialPackage = ver < app::release::kOracle12_1_0_2Ex;
        // Below 12.1.0.2 credentials change through SET_ATTRIBUTE, from it
        // through DBMS_CREDENTIAL.
        const auto expr = [&](int attribute, const QString& value) {
            return noCredentialPackage ? SetAttributeExpr(owner, name, attribute, value)
                                       : UpdateCredentialExpr(owner, name, attribute, value);
        };
        // The older call receives the plain text, the newer one an expression, so only for the
        // latter is the value quoted here.
        const auto text = [&](int attribute, const QString& value) {
            return noCredentialPackage ? SetAttributeText(owner, name, attribute, value)
                                       : UpdateCredentialExpr(owner, name, attribute, QuoteStr(value));
        };
        if (edited.sUserName != loaded.sUserName)
            calls << text(jaUSERNAME, edited.sUserName);
        // An emptied password is a change too and means removing it. A filled one goes through
        // PasswordLiteral and is passed as an expression, so it must not be quoted a second time.
        if (edited.sPassword != loaded.sPassword) {
            // SET_ATTRIBUTE is overloaded on the value's type, so a bare NULL
            // matches several of them and the block does not compile.
            if (edited.sPassword.isEmpty())
                calls << (noCredentialPackage
                              ? SetAttributeNull(owner, name, jaPASSWORD)
                              : UpdateCredentialExpr(owner, name, jaPASSWORD, QStringLiteral("NULL")));
            else
                calls << expr(jaPASSWORD, PasswordLiteral(edited.sPassword));
        }
        if (edited.sDBRole != loaded.sDBRole)
            calls << SetAttributeText(owner, name, jaDATABASE_ROLE, edited.sDBRole);
        if (edited.sWinDomain != loaded.sWinDomain)
            calls << text(jaWINDOWS_DOMAIN, edited.sWinDomain);
        if (edited.sComment != loaded.sComment)
            calls << text(jaCOMMENTS, edited.sComment);
        // Credentials are switched on and off from 12.1.0.2 only.
        if (!noCredentialPackage && edited.bEnabled != loaded.bEnabled)
            calls << Act(edited.bEnabled ? sqlEnableCredential : sqlDisableCredential);
    }
    return calls;
}

QStringList TJobBuilder::AlterFileWatchers() const {
    // Only differing attributes are written, and the watcher is not disabled around them. Its
    // enabled state is switched after the other attributes but before the comment.
    QStringList calls;
    for (int i = 0; i < s.FileWatcherInf.size(); ++i) {
        const TFileWatcherInf& edited = s.FileWatcherInf.at(i);
        const TFileWatcherInf loaded = OldOf(s.FileWatcherInfOld, i);
        const QString &owner = edited.sSchema, &name = edited.sObject;
        if (edited.sDirPath != loaded.sDirPath)
            calls << SetAttributeText(owner, name, jaDIRECTORY_PATH, edited.sDirPath);
        if (edited.sFile != loaded.sFile)
            calls << SetAttributeText(owner, name, jaFILE_NAME, edited.sFile);
        // Owner and name form one attribute, so a change in either sends the qualified name whole.
        if (edited.sCreSchema != loaded.sCreSchema || edited.sCreObject != loaded.sCreObject)
            calls << SetAttributeText(owner, name, jaCREDENTIAL_NAME,
                                      Qualified(edited.sCreSchema, edited.sCreObject));
        if (edited.sDesSchema != loaded.sDesSchema || edited.sDesObject != loaded.sDesObject) {
            // The destination is optional and is cleared only when both parts are empty; a name
            // without an owner still counts as a destination.
            if (edited.sDesSchema.isEmpty() && edited.sDesObject.isEmpty())
                calls << SetAttributeNull(owner, name, jaDESTINATION);
            else
                calls << SetAttributeText(owner, name, jaDESTINATION,
                                          Qualified(edited.sDesSchema, edited.sDesObject));
        }
        if (edited.iFileMinSize != loaded.iFileMinSize)
            calls << SetAttributeNumber(owner, name, jaMIN_FILE_SIZE, edited.iFileMinSize);
        // The flag outranks the text: with bFilePeriodNull set the duration is cleared whatever
        // sFilePeriod holds. Comparing both catches a switch between no duration and one whose
        // text stayed the same.
        if (edited.sFilePeriod != loaded.sFilePeriod || edited.bFilePeriodNull != loaded.bFilePeriodNull)
            calls << (edited.bFilePeriodNull ? SetAttributeNull(owner, name, jaSTEADY_STATE_DURATION)
                                             : SetAttributeExpr(owner, name, jaSTEADY_STATE_DURATION,
                                                                DayToSecond(edited.sFilePeriod)));
        if (edited.bEnabled != loaded.bEnabled)
            calls << (edited.bEnabled ? Enable() : Disable());
        if (edited.sComment != loaded.sComment)
            calls << SetAttributeText(owner, name, jaCOMMENTS, edited.sComment);
    }
    return calls;
}

// A destination is disabled around its changes.
QStringList TJobBuilder::AlterDatabaseDestinations() const {
    QStringList calls;
    for (int i = 0; i < s.DBConnectInf.size(); ++i) {
        const TDBConnectInf& edited = s.DBConnectInf.at(i);
        const TDBConnectInf loaded = OldOf(s.DBConnectInfOld, i);
        const QString &owner = edited.sSchema, &name = edited.sObject;
        // The loaded state decides here and the edited state at the end. For an enabled
        // destination with a new connect text the calls are disable, CONNECT_INFO, enable; if it
        // is to end up disabled, the last one is missing.
        if (loaded.bEnabled)
            calls << Disable();
        // The agent's owner and name are one attribute, so a change in either sends both.
        if (edited.sAgtSchema != loaded.sAgtSchema || edited.sAgtObject != loaded.sAgtObject)
            calls << SetAttributeText(owner, name, jaAGENT, Qualified(edited.sAgtSchema, edited.sAgtObject));
        if (edited.sConnect != loaded.sConnect)
            calls << SetAttributeText(owner, name, jaCONNECT_INFO, edited.sConnect);
        if (edited.sComment != loaded.sComment)
            calls << SetAttributeText(owner, name, jaCOMMENTS, edited.sComment);
        // Not compared with the loaded state: a destination that was enabled has just been
        // disabled and needs this call to return to its state.
        if (edited.bEnabled)
            calls << Enable();
    }
    return calls;
}

QStringList TJobBuilder::AlterGroups() const {
    QStringList calls;
    for (int i = 0; i < s.GroupInf.size(); ++i) {
        const TGroupInf& edited = s.GroupInf.at(i);
        const TGroupInf loaded = OldOf(s.GroupInfOld, i);
        const QString &owner = edited.sSchema, &name = edited.sObject;
        // With A, B loaded and B, C edited, A and B are both removed and then B and C added. B
        // goes too, so that the group ends up in the edited order.
        if (!SameMembers(edited.wMemberInf, loaded.wMemberInf)) {
            const QString oldList = MemberList(loaded.wMemberInf);
            const QString newList = MemberList(edited.wMemberInf);
            // An empty list gets no call: emptying a group writes only the remove, and filling an
            // empty one only the add. The remove comes first, so that a member that stays is not
            // added while it is still in the group.
            if (!oldList.isEmpty())
                calls << RemoveGroupMember(owner, name, oldList);
            if (!newList.isEmpty())
                calls << AddGroupMember(owner, name, newList);
        }
        // The members are settled before the switch, so a group that is being enabled already has
        // its new list.
        if (edited.bEnabled != loaded.bEnabled)
            calls << (edited.bEnabled ? Enable() : Disable());
        if (edited.sComment != loaded.sComment)
            calls << SetAttributeText(owner, name, jaCOMMENTS, edited.sComment);
    }
    return calls;
}

QStringList TJobBuilder::AlterChains() const {
    QStringList calls;
    for (int i = 0; i < s.ChainInf.size(); ++i) {
        const TChainInf& edited = s.ChainInf.at(i);
        const TChainInf loaded = OldOf(s.ChainInfOld, i);
        const QString &owner = edited.sSchema, &name = edited.sObject;
        // Compared as the text held in the record; DayToSecond turns it into the interval
        // expression only for the call. An emptied interval is cleared by the null call.
        if (edited.sEvaluationInterval != loaded.sEvaluationInterval)
            calls << (edited.sEvaluationInterval.isEmpty()
                          ? SetAttributeNull(owner, name, jaEVALUATION_INTERVAL)
                          : SetAttributeExpr(owner, name, jaEVALUATION_INTERVAL,
                                             DayToSecond(edited.sEvaluationInterval)));
        if (edited.sComment != loaded.sComment)
            calls << SetAttributeText(owner, name, jaCOMMENTS, edited.sComment);
        // Comes last, so that the chain is enabled only after its other attributes are set.
        if (edited.bEnabled != loaded.bEnabled)
            calls << (edited.bEnabled ? Enable() : Disable());
    }
    return calls;
}

// A step's attributes as they differ; running: the running chain's steps, compared
// by their first elements only.
QStringList TJobBuilder::AlterChainSteps(bool running) const {
    QStringList calls;
    // A running chain's steps are compared by their first elements only.
    const int count = running ? std::min<int>(1, std::min(s.ChainStepInf.size(), s.ChainStepInfOld.size()))
                              : s.ChainStepInf.size();
    // For a running chain this makes one pass at most, and none when either vector is empty; a
    // stored chain's steps are each compared with their loaded record.
    for (int i = 0; i < count; ++i) {
        const TChainStepInf& edited = s.ChainStepInf.at(i);
        const TChainStepInf loaded = OldOf(s.ChainStepInfOld, i);
        // For a running chain the whole vector is handed over, so a difference found in the first
        // step is written for the steps together. isChar tells the call that the value is text:
        // names pass true, while booleans and the state, quoted already, pass false.
        const auto attr = [&](int attribute, const QString& value, bool isChar) {
            calls << (running ? AlterRunningChainSteps(s.ChainStepInf, attribute, value, isChar)
                              : AlterChainStep(edited.sChainSchema, edited.sChainObject, edited.sObject,
                                               attribute, value, isChar));
        };
        // Attributes are gated by release: credential, destination and restart on failure from
        // 11.2, pause before from 11.2.0.2. An older server would reject the unknown attribute, so
        // the difference is ignored there.
        if (ver >= app::release::kOracle11_2Ex &&
            (edited.sCreSchema != loaded.sCreSchema || edited.sCreObject != loaded.sCreObject))
            attr(jaSTEP_CREDENTIAL_NAME, Qualified(edited.sCreSchema, edited.sCreObject), true);
        if (ver >= app::release::kOracle11_2Ex &&
            (edited.sDesSchema != loaded.sDesSchema || edited.sDesObject != loaded.sDesObject))
            attr(jaDESTINATION_NAME, Qualified(edited.sDesSchema, edited.sDesObject), true);
        // Skip and pause have no release test, unlike PAUSE_BEFORE below. StepBool gives the value
        // in the form the call needs, hence no quoting.
        if (edited.bSkip != loaded.bSkip)
            attr(jaSKIP, StepBool(edited.bSkip), false);
        if (edited.bPause != loaded.bPause)
            attr(jaPAUSE, StepBool(edited.bPause), false);
        if (ver >= app::release::kOracle11_2_0_2Ex && edited.bPauseBefore != loaded.bPauseBefore)
            attr(jaPAUSE_BEFORE, StepBool(edited.bPauseBefore), false);
        if (edited.bRestartOnRecovery != loaded.bRestartOnRecovery)
            attr(jaRESTART_ON_RECOVERY, StepBool(edited.bRestartOnRecovery), false);
        if (ver >= app::release::kOracle11_2Ex && edited.bRestartOnFailure != loaded.bRestartOnFailure)
            attr(jaRESTART_ON_FAILURE, StepBool(edited.bRestartOnFailure), false);
        // Only a step of a running chain has a state to change; for a stored chain a difference
        // here is ignored.
        if (running && edited.sState != loaded.sState)
            attr(jaSTATE, QuoteStr(edited.sState), false);
    }
    return calls;
}

}  // namespace qzo::scheduler::detail

namespace qzo::scheduler {

// Tells from the loaded record whether the alter begins by disabling the object, in which case a
// run that stops midway may leave it disabled. Only the first record is looked at, so it fits an
// alter of a single object; with no loaded record the answer is false, as OldOf would then supply
// a blank one.
bool AlterDisablesFirst(int sqlType, const TJobStructure& structure) {
    // As AlterPrograms and AlterDatabaseDestinations begin their calls.
    if (sqlType == sqlAlterProgram)
        return !structure.ProgramInfOld.isEmpty() && structure.ProgramInfOld.first().bEnabled;
    if (sqlType == sqlAlterDBConnect)
        return !structure.DBConnectInfOld.isEmpty() && structure.DBConnectInfOld.first().bEnabled;
    return false;
}

}  // namespace qzo::scheduler

namespace qzo::scheduler::detail {

// An unknown kind gives an empty text, so a new alter kind has to be added here as well as given a
// builder.
QString TJobBuilder::Alter(int kind) const {
    switch (kind) {
    case sqlAlterJob: return Lines(AlterJobs());
    case sqlAlterJobArg: return Lines(AlterJobArguments());
    case sqlAlterJobCls: return Lines(AlterJobClasses());
    case sqlAlterProgram: return Lines(AlterPrograms());
    case sqlAlterSchedule: return Lines(AlterSchedules());
    case sqlAlterCredentials: return Lines(AlterCredentials());
    case sqlAlterFileWatcher: return Lines(AlterFileWatchers());
    case sqlAlterDBConnect: return Lines(AlterDatabaseDestinations());
    case sqlAlterGroup: return Lines(AlterGroups());
    case sqlAlterChain: return Lines(AlterChains());
    // Stored and running steps share one builder; the flag selects the call that is written, how
    // many records are compared and whether the state counts.
    case sqlAlterChainStep: return Lines(AlterChainSteps(false));
    case sqlAlterRunChainStep: return Lines(AlterChainSteps(true));
    default: return QString();
    }
}

}  // namespace qzo::scheduler::detail
