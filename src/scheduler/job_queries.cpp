#include "scheduler/job_builder.h"
#include "scheduler/job_sql.h"

#include <initializer_list>
#include <vector>

namespace qzo::scheduler::detail {

namespace {

using TPieceRun = std::vector<const char16_t*>;

// One piece of a query, or a run of pieces that several queries read alike.
class TPieces {
public:
    TPieces(const char16_t* piece) : m_pieces{piece} {}
    TPieces(TPieceRun run) : m_pieces(std::move(run)) {}
    const TPieceRun& pieces() const { return m_pieces; }

private:
    TPieceRun m_pieces;
};

// The pieces of one query on one line: a comma before a piece that begins with
// seven or more blanks (an item of a select, GROUP BY or ORDER BY list), a blank
// before any other piece. A null piece is left out.
QString Assemble(std::initializer_list<TPieces> runs) {
    static const QString kItemIndent(7, u' ');
    QString text;
    for (const TPieces& run : runs)
        for (const char16_t* p : run.pieces()) {
            if (!p)
                continue;
            const QString piece = QString::fromUtf16(p);
            text += piece.startsWith(kItemIndent) ? u',' : u' ';
            text += piece;
        }
    return text;
}

// clang-format off
// A job's owner, name, program, action and schedule, as the list and the
// editor read them.
TPieceRun JobHeadColumns(int ver) {
    return {
        u"SELECT OWNER",
        u"       JOB_NAME",
        ver < kV11100 ? u"       'REGULAR' AS JOB_STYLE" : u"       JOB_STYLE",
        u"       PROGRAM_OWNER",
        u"       PROGRAM_NAME",
        u"       JOB_TYPE",
        u"       JOB_ACTION",
        u"       NUMBER_OF_ARGUMENTS",
        u"       SCHEDULE_OWNER",
        u"       SCHEDULE_NAME",
    };
}

// A chain step's credential, destination and run settings, as the step list
// and the step editor read them.
TPieceRun StepSettingColumns(int ver) {
    return {
        ver < kV11200 ? u"       '' AS CREDENTIAL_OWNER" : u"       CREDENTIAL_OWNER",
        ver < kV11200 ? u"       '' AS CREDENTIAL_NAME" : u"       CREDENTIAL_NAME",
        ver < kV11200 ? u"       '' AS DESTINATION" : u"       DESTINATION",
        u"       SKIP",
        u"       PAUSE",
        ver < kV11200 ? u"       '' AS PAUSE_BEFORE" : ver < kV11202 ? u"       'FALSE' AS PAUSE_BEFORE" : u"       PAUSE_BEFORE",
        u"       RESTART_ON_RECOVERY",
        ver < kV11200 ? u"       '' AS RESTART_ON_FAILURE" : u"       RESTART_ON_FAILURE",
    };
}

// A program's columns and view, as the list and the editor read them.
const TPieceRun kProgramColumns = {
    u"SELECT OWNER",
    u"       PROGRAM_NAME",
    u"       PROGRAM_TYPE",
    u"       PROGRAM_ACTION",
    u"       NUMBER_OF_ARGUMENTS",
    u"       ENABLED",
    u"       COMMENTS",
    u"FROM   ALL_SCHEDULER_PROGRAMS",
};

// A job class's columns after its owner, and its view.
const TPieceRun kJobClassColumns = {u"       JOB_CLASS_NAME", u"       RESOURCE_CONSUMER_GROUP", u"       SERVICE", u"       LOGGING_LEVEL", u"       LOG_HISTORY", u"       COMMENTS", u"FROM   ALL_SCHEDULER_JOB_CLASSES"};
// clang-format on

}  // namespace

QString TJobBuilder::Query(int kind) const {
    // clang-format off
    switch (kind) {
    case sqlSelListJob:
        return Assemble({
            JobHeadColumns(ver),
            u"       START_DATE",
            u"       REPEAT_INTERVAL",
            u"       END_DATE",
            u"       JOB_CLASS",
            u"       ENABLED",
            u"       AUTO_DROP",
            u"       STATE",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_JOBS",
            u"WHERE  OWNER = :OWNER",
        });
    case sqlSelListJobCls:
        if (ver < kV12102)
            return Assemble({u"SELECT 'SYS'     AS OWNER", kJobClassColumns});
        return Assemble({u"SELECT OWNER", kJobClassColumns, u"WHERE  OWNER = :OWNER"});
    case sqlSelListProgram:
        return Assemble({
            kProgramColumns,
            u"WHERE  OWNER = :OWNER",
        });
    case sqlSelListSchedule:
        return Assemble({
            u"SELECT OWNER",
            u"       SCHEDULE_NAME",
            u"       SCHEDULE_TYPE",
            u"       START_DATE",
            u"       REPEAT_INTERVAL",
            u"       END_DATE",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_SCHEDULES",
            u"WHERE  OWNER = :OWNER",
        });
    case sqlSelListCredentials:
        if (ver < kV12102)
            return Assemble({u"SELECT TASC.OWNER", u"       TASC.CREDENTIAL_NAME", u"       TASC.USERNAME", u"       TASC.DATABASE_ROLE", u"       TASC.WINDOWS_DOMAIN", u"       'FALSE'   AS ENABLED", u"       TASC.COMMENTS", u"FROM   ALL_SCHEDULER_CREDENTIALS     TASC", u"WHERE  OWNER             = :OWNER"});
        return Assemble({u"SELECT TAC.OWNER", u"       TAC.CREDENTIAL_NAME", u"       TAC.USERNAME", u"       TASC.DATABASE_ROLE", u"       TAC.WINDOWS_DOMAIN", u"       TAC.ENABLED", u"       TAC.COMMENTS", u"FROM   ALL_CREDENTIALS               TAC", u"LEFT JOIN ALL_SCHEDULER_CREDENTIALS  TASC", u" ON  TAC.OWNER           = TASC.OWNER", u" AND TAC.CREDENTIAL_NAME = TASC.CREDENTIAL_NAME", u"WHERE  TAC.OWNER         = :OWNER"});
    case sqlSelListFileWatcher:
        return Assemble({
            u"SELECT OWNER",
            u"       FILE_WATCHER_NAME",
            u"       DIRECTORY_PATH",
            u"       FILE_NAME",
            u"       CREDENTIAL_OWNER",
            u"       CREDENTIAL_NAME",
            u"       DESTINATION_OWNER",
            u"       DESTINATION",
            u"       MIN_FILE_SIZE",
            u"       STEADY_STATE_DURATION",
            u"       ENABLED",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_FILE_WATCHERS",
            u"WHERE  OWNER = :OWNER",
        });
    case sqlSelListDBConnect:
        return Assemble({
            u"SELECT OWNER",
            u"       DESTINATION_NAME",
            u"       CONNECT_INFO",
            u"       AGENT",
            u"       ENABLED",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_DB_DESTS",
            u"WHERE  OWNER = :OWNER",
        });
    case sqlSelListGroup:
        return Assemble({
            u"SELECT TASG.OWNER",
            u"       TASG.GROUP_NAME",
            u"       TASG.GROUP_TYPE",
            u"       TASGM.MEMBER_NAME",
            u"       TASG.ENABLED",
            u"       TASG.COMMENTS",
            u"FROM   ALL_SCHEDULER_GROUPS  TASG",
            u"LEFT JOIN (",
            u" SELECT  OWNER",
            u"         GROUP_NAME",
            u"         LISTAGG(MEMBER_NAME, ',') WITHIN GROUP (ORDER BY NULL) AS MEMBER_NAME",
            u" FROM    ALL_SCHEDULER_GROUP_MEMBERS",
            u" GROUP",
            u" BY      OWNER",
            u"         GROUP_NAME",
            u")  TASGM",
            u" ON  TASG.OWNER      = TASGM.OWNER",
            u" AND TASG.GROUP_NAME = TASGM.GROUP_NAME",
            u"WHERE  TASG.OWNER    = :OWNER",
        });
    case sqlSelListChain:
        return Assemble({
            u"SELECT OWNER",
            u"       CHAIN_NAME",
            u"       NUMBER_OF_RULES",
            u"       NUMBER_OF_STEPS",
            u"       EVALUATION_INTERVAL",
            u"       USER_RULE_SET",
            u"       RULE_SET_OWNER",
            u"       RULE_SET_NAME",
            u"       ENABLED",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_CHAINS",
            u"WHERE  OWNER = :OWNER",
        });
    case sqlSelListRule:
        return Assemble({
            u"SELECT OWNER",
            u"       RULE_NAME",
            u"       CONDITION",
            u"       ACTION",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_CHAIN_RULES",
            u"WHERE  OWNER      = :OWNER",
            u"AND    CHAIN_NAME = :CHAIN_NAME",
        });
    case sqlSelListStep:
        return Assemble({
            u"SELECT OWNER",
            u"       STEP_NAME",
            u"       PROGRAM_OWNER",
            u"       PROGRAM_NAME",
            u"       EVENT_SCHEDULE_OWNER",
            u"       EVENT_SCHEDULE_NAME",
            StepSettingColumns(ver),
            u"FROM   ALL_SCHEDULER_CHAIN_STEPS",
            u"WHERE  OWNER      = :OWNER",
            u"AND    CHAIN_NAME = :CHAIN_NAME",
        });
    case sqlSelListJobRunning:
        return Assemble({
            u"SELECT OWNER",
            u"       JOB_NAME",
            u"       JOB_SUBNAME",
            u"       CHAIN_OWNER",
            u"       CHAIN_NAME",
            u"       STEP_NAME",
            u"       STEP_JOB_SUBNAME",
            u"       STATE",
            u"       ERROR_CODE",
            u"       START_DATE",
            u"       END_DATE",
            u"       DURATION",
            u"       PAUSE",
            ver < kV11202 ? u"       'FALSE' AS PAUSE_BEFORE" : u"       PAUSE_BEFORE",
            u"       SKIP",
            u"       RESTART_ON_RECOVERY",
            ver < kV11200 ? u"       '' AS RESTART_ON_FAILURE" : u"       RESTART_ON_FAILURE",
            u"FROM   ALL_SCHEDULER_RUNNING_CHAINS",
        });
    case sqlSelListJobLog:
        return Assemble({
            u"SELECT l.OWNER",
            u"       l.JOB_NAME",
            u"       l.JOB_SUBNAME",
            u"       l.JOB_CLASS",
            u"       l.OPERATION",
            u"       l.STATUS",
            u"       l.USER_NAME",
            ver < kV11200 ? u"       '' AS CREDENTIAL_NAME" : u"       l.CREDENTIAL_NAME",
            ver < kV11200 ? u"       '' AS DESTINATION" : u"       l.DESTINATION",
            u"       d.ERROR#",
            u"       d.REQ_START_DATE",
            u"       d.ACTUAL_START_DATE",
            u"       d.RUN_DURATION",
            u"       d.CPU_USED",
            u"       d.INSTANCE_ID",
            u"       d.SESSION_ID",
            u"FROM   ALL_SCHEDULER_JOB_LOG l",
            u"LEFT OUTER JOIN ALL_SCHEDULER_JOB_RUN_DETAILS d",
            u"ON     l.LOG_ID = d.LOG_ID",
        });
    case sqlSelJob:
        return Assemble({
            JobHeadColumns(ver),
            u"       SCHEDULE_TYPE",
            u"       START_DATE",
            u"       REPEAT_INTERVAL",
            u"       EVENT_QUEUE_OWNER",
            u"       EVENT_QUEUE_NAME",
            u"       EVENT_QUEUE_AGENT",
            u"       EVENT_CONDITION",
            ver < kV11200 ? u"       '' AS FILE_WATCHER_OWNER" : u"       FILE_WATCHER_OWNER",
            ver < kV11200 ? u"       '' AS FILE_WATCHER_NAME" : u"       FILE_WATCHER_NAME",
            u"       END_DATE",
            u"       JOB_CLASS",
            u"       ENABLED",
            u"       AUTO_DROP",
            u"       NEXT_RUN_DATE",
            u"       STATE",
            u"       COMMENTS",
            u"       TO_CHAR(START_DATE)",
            u"       TO_CHAR(END_DATE)",
            u"FROM   ALL_SCHEDULER_JOBS",
            u"WHERE  OWNER     = :OWNER",
            u"AND    JOB_NAME  = :NAME",
        });
    case sqlSelJobArg:
        return Assemble({
            u"SELECT TJOB.OWNER",
            u"       TJOB.JOB_NAME",
            u"       TJOB.PROGRAM_OWNER",
            u"       TJOB.PROGRAM_NAME",
            u"       TJOB.JOB_TYPE",
            u"       TJOB.JOB_ACTION",
            u"       TJOBARG.ARGUMENT_NAME",
            u"       TJOBARG.ARGUMENT_POSITION",
            u"       TJOBARG.ARGUMENT_TYPE",
            u"       TJOBARG.VALUE",
            u"       TPRGARG.ARGUMENT_NAME",
            u"       TPRGARG.ARGUMENT_POSITION",
            u"       TPRGARG.ARGUMENT_TYPE",
            u"       TPRGARG.DEFAULT_VALUE",
            u"FROM   ALL_SCHEDULER_JOBS              TJOB",
            u"LEFT JOIN ALL_SCHEDULER_JOB_ARGS       TJOBARG",
            u" ON  TJOB.OWNER                = TJOBARG.OWNER",
            u" AND TJOB.JOB_NAME             = TJOBARG.JOB_NAME",
            u"LEFT JOIN ALL_SCHEDULER_PROGRAM_ARGS   TPRGARG",
            u" ON  TJOB.PROGRAM_OWNER        = TPRGARG.OWNER",
            u" AND TJOB.PROGRAM_NAME         = TPRGARG.PROGRAM_NAME",
            u" AND TJOBARG.ARGUMENT_POSITION = TPRGARG.ARGUMENT_POSITION",
            u"WHERE  TJOB.OWNER              = :OWNER",
            u"AND    TJOB.JOB_NAME           = :NAME",
            u"ORDER",
            u"BY     TJOB.JOB_NAME",
            u"       TJOBARG.ARGUMENT_POSITION",
            u"       TPRGARG.ARGUMENT_POSITION",
        });
    case sqlSelJobArgDetail:
        return Assemble({
            u"SELECT TPRC.OWNER",
            u"       TPRC.OBJECT_NAME",
            u"       TPRC.PROCEDURE_NAME",
            u"       TARG.ARGUMENT_NAME",
            u"       TARG.POSITION",
            u"       TARG.DATA_TYPE",
            u"FROM   ALL_PROCEDURES                  TPRC",
            u"INNER JOIN ALL_ARGUMENTS                TARG",
            u" ON  TPRC.OWNER                = TARG.OWNER",
            u" AND TPRC.OBJECT_ID            = TARG.OBJECT_ID",
            u" AND TPRC.SUBPROGRAM_ID        = TARG.SUBPROGRAM_ID",
            u"WHERE  TARG.POSITION           > 0",
            u"AND    TPRC.OWNER              = :OWNER",
            u"AND    TPRC.OBJECT_NAME        = :NAME",
            s.ArgumentOption.bPackage ? u"AND    TPRC.PROCEDURE_NAME     = :PRCNAME" : nullptr,
            u"ORDER",
            u"BY     TPRC.OBJECT_NAME",
            u"       TPRC.PROCEDURE_NAME",
            u"       TARG.POSITION",
        });
    case sqlSelJobCls:
        if (ver < kV12102)
            return Assemble({u"SELECT 'SYS'     AS OWNER", kJobClassColumns, u"WHERE  JOB_CLASS_NAME  = :NAME"});
        return Assemble({u"SELECT OWNER", kJobClassColumns, u"WHERE  OWNER           = :OWNER", u"AND    JOB_CLASS_NAME  = :NAME"});
    case sqlSelProgram:
        return Assemble({
            kProgramColumns,
            u"WHERE  OWNER         = :OWNER",
            u"AND    PROGRAM_NAME  = :NAME",
        });
    case sqlSelProgramArg:
        return Assemble({
            u"SELECT OWNER",
            u"       PROGRAM_NAME",
            u"       ARGUMENT_NAME",
            u"       ARGUMENT_POSITION",
            u"       ARGUMENT_TYPE",
            u"       DEFAULT_VALUE",
            u"FROM   ALL_SCHEDULER_PROGRAM_ARGS",
            u"WHERE  OWNER         = :OWNER",
            u"AND    PROGRAM_NAME  = :NAME",
            u"ORDER",
            u"BY     ARGUMENT_POSITION",
        });
    case sqlSelSchedule:
        return Assemble({
            u"SELECT OWNER",
            u"       SCHEDULE_NAME",
            u"       SCHEDULE_TYPE",
            u"       START_DATE",
            u"       REPEAT_INTERVAL",
            u"       EVENT_QUEUE_OWNER",
            u"       EVENT_QUEUE_NAME",
            u"       EVENT_QUEUE_AGENT",
            u"       EVENT_CONDITION",
            u"       FILE_WATCHER_OWNER",
            u"       FILE_WATCHER_NAME",
            u"       END_DATE",
            u"       COMMENTS",
            u"       TO_CHAR(START_DATE)",
            u"       TO_CHAR(END_DATE)",
            u"FROM   ALL_SCHEDULER_SCHEDULES",
            u"WHERE  OWNER         = :OWNER",
            u"AND    SCHEDULE_NAME = :NAME",
        });
    case sqlSelCredentials:
        if (ver < kV12102)
            return Assemble({u"SELECT OWNER", u"       CREDENTIAL_NAME", u"       USERNAME", u"       DATABASE_ROLE", u"       WINDOWS_DOMAIN", u"       NULL", u"       COMMENTS", u"FROM   ALL_SCHEDULER_CREDENTIALS", u"WHERE  OWNER                 = :OWNER", u"AND    CREDENTIAL_NAME       = :NAME"});
        return Assemble({u"SELECT TCRE.OWNER", u"       TCRE.CREDENTIAL_NAME", u"       TCRE.USERNAME", u"       TSCHCRE.DATABASE_ROLE", u"       TCRE.WINDOWS_DOMAIN", u"       TCRE.ENABLED", u"       TCRE.COMMENTS", u"FROM   ALL_CREDENTIALS           TCRE", u"JOIN ALL_SCHEDULER_CREDENTIALS   TSCHCRE", u" ON  TCRE.OWNER              = TSCHCRE.OWNER", u" AND TCRE.CREDENTIAL_NAME    = TSCHCRE.CREDENTIAL_NAME", u"WHERE  TCRE.OWNER            = :OWNER", u"AND    TCRE.CREDENTIAL_NAME  = :NAME"});
    case sqlSelFileWatcher:
        return Assemble({
            u"SELECT OWNER",
            u"       FILE_WATCHER_NAME",
            u"       ENABLED",
            u"       DESTINATION_OWNER",
            u"       DESTINATION",
            u"       DIRECTORY_PATH",
            u"       FILE_NAME",
            u"       CREDENTIAL_OWNER",
            u"       CREDENTIAL_NAME",
            u"       MIN_FILE_SIZE",
            u"       STEADY_STATE_DURATION",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_FILE_WATCHERS",
            u"WHERE  OWNER             = :OWNER",
            u"AND    FILE_WATCHER_NAME = :NAME",
        });
    case sqlSelDBConnect:
        return Assemble({
            u"SELECT TDES.OWNER",
            u"       TDES.DESTINATION_NAME",
            u"       TDES.CONNECT_INFO",
            // The agents' view has no owner before 12.1.0.2.
            ver < kV12102 ? u"       NULL               AS AGENT_OWNER" : u"       NVL(TEX.OWNER, '')  AS AGENT_OWNER",
            u"       TDES.AGENT",
            u"       TDES.ENABLED",
            u"       TDES.COMMENTS",
            u"FROM   ALL_SCHEDULER_DB_DESTS            TDES",
            ver < kV12102 ? nullptr : u"LEFT JOIN ALL_SCHEDULER_EXTERNAL_DESTS   TEX",
            ver < kV12102 ? nullptr : u" ON  TDES.AGENT              = TEX.DESTINATION_NAME",
            u"WHERE  TDES.OWNER            = :OWNER",
            u"AND    TDES.DESTINATION_NAME = :NAME",
        });
    case sqlSelGroup:
        return Assemble({
            u"SELECT OWNER",
            u"       GROUP_NAME",
            u"       GROUP_TYPE",
            u"       ENABLED",
            u"       NUMBER_OF_MEMBERS",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_GROUPS",
            u"WHERE  OWNER       = :OWNER",
            u"AND    GROUP_NAME  = :NAME",
        });
    case sqlSelGroupMember:
        return Assemble({
            u"SELECT OWNER",
            u"       GROUP_NAME",
            u"       MEMBER_NAME",
            u"FROM   ALL_SCHEDULER_GROUP_MEMBERS",
            u"WHERE  OWNER       = :OWNER",
            u"AND    GROUP_NAME  = :NAME",
        });
    case sqlSelChain:
        return Assemble({
            u"SELECT OWNER",
            u"       CHAIN_NAME",
            u"       EVALUATION_INTERVAL",
            u"       COMMENTS",
            u"       ENABLED",
            u"FROM   ALL_SCHEDULER_CHAINS",
            u"WHERE  OWNER      = :OWNER",
            u"AND    CHAIN_NAME = :NAME",
        });
    case sqlSelChainHistory:
        return Assemble({
            u"SELECT OWNER",
            u"       JOB_NAME",
            u"       JOB_SUBNAME",
            u"       CHAIN_OWNER",
            u"       CHAIN_NAME",
            u"       STEP_NAME",
            u"       STATE",
            u"       ERROR_CODE",
            u"       START_DATE",
            u"       END_DATE",
            u"       DURATION",
            u"       PAUSE",
            ver < kV11202 ? u"       'FALSE' AS PAUSE_BEFORE" : u"       PAUSE_BEFORE",
            u"       SKIP",
            u"       RESTART_ON_RECOVERY",
            ver < kV11200 ? u"       '' AS RESTART_ON_FAILURE" : u"       RESTART_ON_FAILURE",
            u"FROM   ALL_SCHEDULER_RUNNING_CHAINS",
            u"WHERE  CHAIN_OWNER = :OWNER",
            u"AND    CHAIN_NAME  = :NAME",
        });
    case sqlSelChainRule:
        return Assemble({
            u"SELECT RULE_OWNER",
            u"       RULE_NAME",
            u"       OWNER",
            u"       CHAIN_NAME",
            u"       CONDITION",
            u"       ACTION",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_CHAIN_RULES",
            u"WHERE  OWNER      = :OWNER",
            u"AND    CHAIN_NAME = :CHAIN_NAME",
            u"AND    RULE_NAME  = :RULE_NAME",
        });
    case sqlSelChainStep:
        return Assemble({
            u"SELECT OWNER",
            u"       CHAIN_NAME",
            u"       STEP_NAME",
            StepSettingColumns(ver),
            u"       STEP_TYPE",
            u"       PROGRAM_OWNER",
            u"       PROGRAM_NAME",
            u"       EVENT_SCHEDULE_OWNER",
            u"       EVENT_SCHEDULE_NAME",
            u"FROM   ALL_SCHEDULER_CHAIN_STEPS",
            u"WHERE  OWNER      = :OWNER",
            u"AND    CHAIN_NAME = :CHAIN_NAME",
            u"AND    STEP_NAME  = :STEP_NAME",
        });
    case sqlSelDBDests:
        return Assemble({
            u"SELECT OWNER",
            u"       DESTINATION_NAME",
            u"       CONNECT_INFO",
            u"       AGENT",
            u"       ENABLED",
            u"       REFS_ENABLED",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_DB_DESTS",
        });
    case sqlSelExternalDests:
        return Assemble({
            ver < kV12102 ? u"SELECT NULL  AS OWNER" : u"SELECT OWNER",
            u"       DESTINATION_NAME",
            u"       HOSTNAME",
            u"       PORT",
            u"       IP_ADDRESS",
            u"       ENABLED",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_EXTERNAL_DESTS",
        });
    case sqlSelWindows:
        return Assemble({
            ver < kV12102 ? u"SELECT NULL  AS OWNER" : u"SELECT OWNER",
            u"       WINDOW_NAME",
            u"       RESOURCE_PLAN",
            u"       SCHEDULE_OWNER",
            u"       SCHEDULE_NAME",
            u"       SCHEDULE_TYPE",
            u"       START_DATE",
            u"       REPEAT_INTERVAL",
            u"       END_DATE",
            u"       DURATION",
            u"       WINDOW_PRIORITY",
            u"       NEXT_START_DATE",
            u"       LAST_START_DATE",
            u"       ENABLED",
            u"       ACTIVE",
            u"       MANUAL_OPEN_TIME",
            u"       MANUAL_DURATION",
            u"       COMMENTS",
            u"FROM   ALL_SCHEDULER_WINDOWS",
        });
    default:
        return QString();
    }
    // clang-format on
}

}  // namespace qzo::scheduler::detail
