#include "scheduler/job_sql.h"

#include "app/text_services.h"
#include "scheduler/job_builder.h"

using namespace qzo::app;

namespace qzo::scheduler {

namespace detail {

QString Lines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QString Qualified(const QString& owner, const QString& name) {
    return QualifyName(owner, name, 1);
}

QString NameLiteral(const QString& owner, const QString& name) {
    return QuoteStr(Qualified(owner, name));
}

QString BoolWord(bool value) {
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString StepBool(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString JobTypeText(TJobType type) {
    switch (type) {
    case typPLSQL_BLOCK: return QStringLiteral("PLSQL_BLOCK");
    case typSTORED_PROCEDURE: return QStringLiteral("STORED_PROCEDURE");
    case typEXECUTABLE: return QStringLiteral("EXECUTABLE");
    case typCHAIN: return QStringLiteral("CHAIN");
    case typEXTERNAL_SCRIPT: return QStringLiteral("EXTERNAL_SCRIPT");
    case typSQL_SCRIPT: return QStringLiteral("SQL_SCRIPT");
    case typBACKUP_SCRIPT: return QStringLiteral("BACKUP_SCRIPT");
    }
    return QString();
}

QString LogLevelConstant(TJobLevel level) {
    switch (level) {
    case lvLOGGING_OFF: return QStringLiteral("DBMS_SCHEDULER.LOGGING_OFF");
    case lvLOGGING_RUNS: return QStringLiteral("DBMS_SCHEDULER.LOGGING_RUNS");
    case lvLOGGING_FAILED_RUNS: return QStringLiteral("DBMS_SCHEDULER.LOGGING_FAILED_RUNS");
    case lvLOGGING_FULL: return QStringLiteral("DBMS_SCHEDULER.LOGGING_FULL");
    }
    return QString();
}

QString ActionText(const TActionInf& action, bool forJob) {
    switch (action.wActionType) {
    case actPLSQL_BLOCK:
    case actEXTERNAL_SCRIPT:
    case actSQL_SCRIPT:
    case actBACKUP_SCRIPT: return Lines(action.sSQL);
    case actEXECUTABLE: return action.sFile;
    case actCHAIN:
        if (!forJob)
            return QString();
        [[fallthrough]];
    case actSTORED_PROCEDURE:
        if (!action.sObject.isEmpty()) {
            if (action.sPackage.isEmpty())
                return Qualified(action.sSchema, action.sObject);
            QString text;
            if (!TrimBlank(action.sSchema).isEmpty())
                text = QuoteName(action.sSchema) + u'.';
            return text + QuoteName(action.sPackage) + u'.' + QuoteName(action.sObject);
        }
        return action.sRemote;
    }
    return QString();
}

QString QueueSpec(TRunTimeType type, const QString& queSchema, const QString& queObject,
                  const QString& queAgent, const QString& fwSchema, const QString& fwObject) {
    if (type == rttQUE) {
        QString queue = Qualified(queSchema, queObject);
        if (!queAgent.isEmpty()) {
            if (!queue.isEmpty())
                queue += QLatin1String(", ");
            queue += QuoteName(queAgent);
        }
        return queue;
    }
    if (type == rttFILEWATCHER)
        return Qualified(fwSchema, fwObject);
    return QString();
}

QString MemberList(const TMemberInf& members) {
    QString list;
    const int count = std::min<int>(members.iMemberNum, members.wDetails.size());
    for (int j = 0; j < count; ++j) {
        const TMemberDetails& m = members.wDetails.at(j);
        if (j > 0)
            list += u',';
        if (!m.sCreObject.isEmpty())
            list += Qualified(m.sCreSchema, m.sCreObject) + u'@';
        // LOCAL without an owner is the keyword for the local database or host,
        // never a quoted destination of that name.
        if (m.sSchema.isEmpty() && m.sObject == QLatin1String("LOCAL"))
            list += m.sObject;
        else
            list += Qualified(m.sSchema, m.sObject);
    }
    return list;
}

QString DayToSecond(const QString& interval) {
    return QStringLiteral("INTERVAL ") + QuoteStr(interval) + QStringLiteral(" DAY TO SECOND");
}

QVector<TArgumentDetails> FirstArguments(const TArgumentInf& arguments) {
    return arguments.wDetails.mid(
        0, std::max(0, std::min<int>(arguments.iArgumentNum, arguments.wDetails.size())));
}

QString TJobBuilder::PasswordLiteral(const QString& password) const {
    if (mask)
        return QStringLiteral("'********'");
    // Never a literal: the text reaches logs, traces and the server's SQL area.
    QStringList ignored;
    QStringList& binds = m_binds ? *m_binds : ignored;
    binds << password;
    return binds.size() == 1 ? QStringLiteral(":PASSWORD") : QStringLiteral(":PASSWORD%1").arg(binds.size());
}

QString TJobBuilder::Build(int kind) const {
    if (kind >= sqlSelListJob && kind <= sqlSelWindows)
        return Query(kind);
    if (kind >= sqlCreateJob && kind <= sqlCreateChainStep)
        return Create(kind);
    if (kind >= sqlAlterJob && kind <= sqlAlterRunChainStep)
        return Alter(kind);
    if (kind >= sqlDropJob && kind <= sqlDisableCredential)
        return Act(kind);
    return QString();
}

}  // namespace detail

using namespace detail;

QString BuildJobSQL(int sqlType, const TJobStructure& structure, int dbVerEx) {
    return TJobBuilder(structure, dbVerEx, false).Build(sqlType);
}

TJobSQL BuildJobSQLBound(int sqlType, const TJobStructure& structure, int dbVerEx) {
    TJobSQL sql;
    sql.text = TJobBuilder(structure, dbVerEx, false, &sql.binds).Build(sqlType);
    return sql;
}

QString BuildJobSQLShown(int sqlType, const TJobStructure& structure, int dbVerEx) {
    return TJobBuilder(structure, dbVerEx, true).Build(sqlType);
}

QString JobAttributeName(int attribute) {
    // clang-format off
    static const char* const kNames[] = {
        "ALLOW_RUNS_IN_RESTRICTED_MODE", "AUTO_DROP", "COMMENTS", "CONNECT_CREDENTIAL_NAME",
        "CREDENTIAL_NAME", "DATABASE_ROLE", "DESTINATION", "DESTINATION_NAME", "END_DATE",
        "EVENT_SPEC", "FOLLOW_DEFAULT_TIMEZONE", "INSTANCE_ID", "INSTANCE_STICKINESS", "JOB_ACTION",
        "JOB_CLASS", "JOB_PRIORITY", "JOB_TYPE", "JOB_WEIGHT", "LOGGING_LEVEL", "MAX_FAILURES",
        "MAX_RUN_DURATION", "MAX_RUNS", "NUMBER_OF_ARGUMENTS", "PARALLEL_INSTANCES", "PROGRAM_NAME",
        "RAISE_EVENTS", "REPEAT_INTERVAL", "RESTARTABLE", "SCHEDULE_LIMIT", "SCHEDULE_NAME",
        "START_DATE", "STOP_ON_WINDOW_CLOSE", "STORE_OUTPUT", "JOB_ALL_EVENTS", "JOB_BROKEN",
        "JOB_CHAIN_STALLED", "JOB_COMPLETED", "JOB_DISABLED", "JOB_FAILED", "JOB_OVER_MAX_DUR",
        "JOB_RUN_COMPLETED", "JOB_SCH_LIM_REACHED", "JOB_STARTED", "JOB_STOPPED", "JOB_SUCCEEDED",
        "DETACHED", "PROGRAM_ACTION", "PROGRAM_TYPE", "DIRECTORY_PATH", "FILE_NAME", "MIN_FILE_SIZE",
        "STEADY_STATE_DURATION", "LOG_HISTORY", "RESOURCE_CONSUMER_GROUP", "SERVICE", "DURATION",
        "RESOURCE_PLAN", "WINDOW_PRIORITY", "EVALUATION_INTERVAL", "RULE_SET_NAME", "SKIP", "PAUSE",
        "PAUSE_BEFORE", "RESTART_ON_RECOVERY", "RESTART_ON_FAILURE", "CREDENTIAL_NAME", "STATE",
        "AGENT", "CONNECT_INFO", "ENABLED", "HOSTNAME", "PORT", "IP_ADDRESS", "GROUP_TYPE",
        "MEMBER_NAME", "NUMBER_OF_MEMBERS", "USERNAME", "PASSWORD", "WINDOWS_DOMAIN",
    };
    // clang-format on
    static_assert(std::size(kNames) == jaWINDOWS_DOMAIN + 1);
    if (attribute < 0 || attribute >= int(std::size(kNames)))
        return QString();
    return QString::fromLatin1(kNames[attribute]);
}

namespace {

QString AttributeLiteral(int attribute) {
    return QuoteStr(JobAttributeName(attribute));
}

// One call: the procedure line, the argument lines (the first after a blank, the
// rest after a comma, names padded to the call's width, "=>", two blanks, value)
// and ");".
struct TCall {
    TCall(const char* procedure, int width) : width(width) { lines << QString::fromLatin1(procedure); }
    TCall& Arg(const char* name, const QString& value) {
        QString line = lines.size() == 1 ? QStringLiteral(" ") : QStringLiteral(",");
        line += QString::fromLatin1(name).leftJustified(width);
        line += QStringLiteral("=>  ");
        line += value;
        lines << line;
        return *this;
    }
    QString Text() {
        lines << QStringLiteral(");");
        return Lines(lines);
    }
    int width;
    QStringList lines;
};

QString SetAttribute(const QString& owner, const QString& name, int attribute, const QString& valueExpr) {
    return TCall("DBMS_SCHEDULER.SET_ATTRIBUTE(", 10)
        .Arg("NAME", NameLiteral(owner, name))
        .Arg("ATTRIBUTE", AttributeLiteral(attribute))
        .Arg("VALUE", valueExpr)
        .Text();
}

QString UpdateCredential(const QString& owner, const QString& name, int attribute, const QString& valueExpr) {
    return TCall("DBMS_CREDENTIAL.UPDATE_CREDENTIAL(", 16)
        .Arg("CREDENTIAL_NAME", NameLiteral(owner, name))
        .Arg("ATTRIBUTE", AttributeLiteral(attribute))
        .Arg("VALUE", valueExpr)
        .Text();
}

}  // namespace

QString SetAttributeBool(const QString& owner, const QString& name, int attribute, bool value) {
    return SetAttribute(owner, name, attribute, BoolWord(value));
}

QString SetAttributeExpr(const QString& owner, const QString& name, int attribute, const QString& value) {
    return SetAttribute(owner, name, attribute, value);
}

QString SetAttributeText(const QString& owner, const QString& name, int attribute, const QString& value) {
    // The package refuses a NULL value (and '' is NULL in PL/SQL): a cleared
    // text is set to NULL through its own call.
    if (value.isEmpty())
        return SetAttributeNull(owner, name, attribute);
    return SetAttribute(owner, name, attribute, QuoteStr(value));
}

QString SetAttributeText2(const QString& owner, const QString& name, int attribute, const QString& value,
                          const QString& value2) {
    return TCall("DBMS_SCHEDULER.SET_ATTRIBUTE(", 10)
        .Arg("NAME", NameLiteral(owner, name))
        .Arg("ATTRIBUTE", AttributeLiteral(attribute))
        .Arg("VALUE", QuoteStr(value))
        .Arg("VALUE2", QuoteStr(value2))
        .Text();
}

QString SetAttributeNumber(const QString& owner, const QString& name, int attribute, std::int64_t value) {
    return SetAttribute(owner, name, attribute, QString::number(value));
}

QString SetAttributeNull(const QString& owner, const QString& name, int attribute) {
    return TCall("DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", 10)
        .Arg("NAME", NameLiteral(owner, name))
        .Arg("ATTRIBUTE", AttributeLiteral(attribute))
        .Text();
}

QString SetJobArgumentValue(const QString& owner, const QString& name, int position, const QString& value) {
    return TCall("DBMS_SCHEDULER.SET_JOB_ARGUMENT_VALUE(", 18)
        .Arg("JOB_NAME", NameLiteral(owner, name))
        .Arg("ARGUMENT_POSITION", QString::number(position))
        .Arg("ARGUMENT_VALUE", QuoteStr(value))
        .Text();
}

QString ResetJobArgumentValue(const QString& owner, const QString& name, int position) {
    return TCall("DBMS_SCHEDULER.RESET_JOB_ARGUMENT_VALUE(", 18)
        .Arg("JOB_NAME", NameLiteral(owner, name))
        .Arg("ARGUMENT_POSITION", QString::number(position))
        .Text();
}

namespace {

QString DefineArgument(const QString& owner, const QString& name, const QString& argumentName, int position,
                       const QString& argumentType, const QString* defaultValue) {
    TCall call("DBMS_SCHEDULER.DEFINE_PROGRAM_ARGUMENT(", 18);
    call.Arg("PROGRAM_NAME", NameLiteral(owner, name))
        .Arg("ARGUMENT_NAME", argumentName.isEmpty() ? QStringLiteral("NULL") : QuoteStr(argumentName))
        .Arg("ARGUMENT_POSITION", QString::number(position))
        .Arg("ARGUMENT_TYPE", QuoteStr(argumentType));
    if (defaultValue)
        call.Arg("DEFAULT_VALUE", QuoteStr(*defaultValue));
    return call.Arg("OUT_ARGUMENT", QStringLiteral("FALSE")).Text();
}

}  // namespace

QString DefineProgramArgumentDefault(const QString& owner, const QString& name, const QString& argumentName,
                                     int position, const QString& argumentType, const QString& defaultValue) {
    return DefineArgument(owner, name, argumentName, position, argumentType, &defaultValue);
}

QString DefineProgramArgument(const QString& owner, const QString& name, const QString& argumentName,
                              int position, const QString& argumentType) {
    return DefineArgument(owner, name, argumentName, position, argumentType, nullptr);
}

QString DropProgramArgument(const QString& owner, const QString& name, int position) {
    return TCall("DBMS_SCHEDULER.DROP_PROGRAM_ARGUMENT(", 18)
        .Arg("PROGRAM_NAME", NameLiteral(owner, name))
        .Arg("ARGUMENT_POSITION", QString::number(position))
        .Text();
}

QString UpdateCredentialExpr(const QString& owner, const QString& name, int attribute, const QString& value) {
    return UpdateCredential(owner, name, attribute, value);
}

QString AlterChainStep(const QString& chainOwner, const QString& chainName, const QString& stepName,
                       int attribute, const QString& value, bool isChar) {
    TCall call("DBMS_SCHEDULER.ALTER_CHAIN(", 16);
    call.Arg("CHAIN_NAME", NameLiteral(chainOwner, chainName))
        .Arg("STEP_NAME", QuoteStr(stepName))
        .Arg("ATTRIBUTE", AttributeLiteral(attribute));
    if (!isChar)
        return call.Arg("VALUE", value).Text();
    return call.Arg("CHAR_VALUE", value.isEmpty() ? QStringLiteral("NULL") : QuoteStr(value)).Text();
}

QString AlterRunningChainSteps(const TChainStepsInf& steps, int attribute, const QString& value,
                               bool isChar) {
    if (steps.isEmpty())
        return QString();
    QStringList names;
    for (const TChainStepInf& step : steps)
        names << QuoteName(step.sObject);
    // ALTER_RUNNING_CHAIN takes every value as VALUE (a BOOLEAN and a VARCHAR2
    // overload); a character value goes as a literal, '' for none, which picks the
    // VARCHAR2 overload where a bare NULL would match both.
    return TCall("DBMS_SCHEDULER.ALTER_RUNNING_CHAIN(", 16)
        .Arg("JOB_NAME", NameLiteral(steps.first().sJobSchema, steps.first().sJobObject))
        .Arg("STEP_NAME", QuoteStr(names.join(QLatin1String(", "))))
        .Arg("ATTRIBUTE", AttributeLiteral(attribute))
        .Arg("VALUE", isChar ? QuoteStr(value) : value)
        .Text();
}

QString AddGroupMember(const QString& owner, const QString& name, const QString& members) {
    return TCall("DBMS_SCHEDULER.ADD_GROUP_MEMBER(", 12)
        .Arg("GROUP_NAME", NameLiteral(owner, name))
        .Arg("MEMBER", QuoteStr(members))
        .Text();
}

QString RemoveGroupMember(const QString& owner, const QString& name, const QString& members) {
    return TCall("DBMS_SCHEDULER.REMOVE_GROUP_MEMBER(", 12)
        .Arg("GROUP_NAME", NameLiteral(owner, name))
        .Arg("MEMBER", QuoteStr(members))
        .Text();
}

}  // namespace qzo::scheduler
