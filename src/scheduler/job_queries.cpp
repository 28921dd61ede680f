#include "app/server_release.h"
#include "scheduler/job_builder.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"

namespace qzo::scheduler::detail {

namespace {

// The first release of an entry that every server reads.
constexpr int kEveryRelease = 0;

// One dictionary query as a server reads it from firstRelease on, up to the next
// entry of the same kind. The text is the whole statement on one line: it begins
// with a blank, and every item of a select, GROUP BY or ORDER BY list after the
// first is written with its comma.
struct TQueryEntry {
    int kind;
    int firstRelease;
    const char16_t* text;
};

// clang-format off
constexpr TQueryEntry kQueries[] = {
    {sqlSelListJob, kEveryRelease,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       'REGULAR' AS JOB_STYLE"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       JOB_TYPE"
     u",       JOB_ACTION"
     u",       NUMBER_OF_ARGUMENTS"
     u",       SCHEDULE_OWNER"
     u",       SCHEDULE_NAME"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       END_DATE"
     u",       JOB_CLASS"
     u",       ENABLED"
     u",       AUTO_DROP"
     u",       STATE"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_JOBS"
     u" WHERE  OWNER = :OWNER"},
    {sqlSelListJob, app::release::kOracle11_1Ex,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_STYLE"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       JOB_TYPE"
     u",       JOB_ACTION"
     u",       NUMBER_OF_ARGUMENTS"
     u",       SCHEDULE_OWNER"
     u",       SCHEDULE_NAME"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       END_DATE"
     u",       JOB_CLASS"
     u",       ENABLED"
     u",       AUTO_DROP"
     u",       STATE"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_JOBS"
     u" WHERE  OWNER = :OWNER"},
    {sqlSelListJobCls, kEveryRelease,
     u" SELECT 'SYS'     AS OWNER"
     u",       JOB_CLASS_NAME"
     u",       RESOURCE_CONSUMER_GROUP"
     u",       SERVICE"
     u",       LOGGING_LEVEL"
     u",       LOG_HISTORY"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_JOB_CLASSES"},
    {sqlSelListJobCls, app::release::kOracle12_1_0_2Ex,
     u" SELECT OWNER"
     u",       JOB_CLASS_NAME"
     u",       RESOURCE_CONSUMER_GROUP"
     u",       SERVICE"
     u",       LOGGING_LEVEL"
     u",       LOG_HISTORY"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_JOB_CLASSES"
     u" WHERE  OWNER = :OWNER"},
    {sqlSelListProgram, kEveryRelease,
     u" SELECT OWNER"
     u",       PROGRAM_NAME"
     u",       PROGRAM_TYPE"
     u",       PROGRAM_ACTION"
     u",       NUMBER_OF_ARGUMENTS"
     u",       ENABLED"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_PROGRAMS"
     u" WHERE  OWNER = :OWNER"},
    {sqlSelListSchedule, kEveryRelease,
     u" SELECT OWNER"
     u",       SCHEDULE_NAME"
     u",       SCHEDULE_TYPE"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       END_DATE"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_SCHEDULES"
     u" WHERE  OWNER = :OWNER"},
    {sqlSelListCredentials, kEveryRelease,
     u" SELECT TASC.OWNER"
     u",       TASC.CREDENTIAL_NAME"
     u",       TASC.USERNAME"
     u",       TASC.DATABASE_ROLE"
     u",       TASC.WINDOWS_DOMAIN"
     u",       'FALSE'   AS ENABLED"
     u",       TASC.COMMENTS"
     u" FROM   ALL_SCHEDULER_CREDENTIALS     TASC"
     u" WHERE  OWNER             = :OWNER"},
    {sqlSelListCredentials, app::release::kOracle12_1_0_2Ex,
     u" SELECT TAC.OWNER"
     u",       TAC.CREDENTIAL_NAME"
     u",       TAC.USERNAME"
     u",       TASC.DATABASE_ROLE"
     u",       TAC.WINDOWS_DOMAIN"
     u",       TAC.ENABLED"
     u",       TAC.COMMENTS"
     u" FROM   ALL_CREDENTIALS               TAC"
     u" LEFT JOIN ALL_SCHEDULER_CREDENTIALS  TASC"
     u"  ON  TAC.OWNER           = TASC.OWNER"
     u"  AND TAC.CREDENTIAL_NAME = TASC.CREDENTIAL_NAME"
     u" WHERE  TAC.OWNER         = :OWNER"},
    {sqlSelListFileWatcher, kEveryRelease,
     u" SELECT OWNER"
     u",       FILE_WATCHER_NAME"
     u",       DIRECTORY_PATH"
     u",       FILE_NAME"
     u",       CREDENTIAL_OWNER"
     u",       CREDENTIAL_NAME"
     u",       DESTINATION_OWNER"
     u",       DESTINATION"
     u",       MIN_FILE_SIZE"
     u",       STEADY_STATE_DURATION"
     u",       ENABLED"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_FILE_WATCHERS"
     u" WHERE  OWNER = :OWNER"},
    {sqlSelListDBConnect, kEveryRelease,
     u" SELECT OWNER"
     u",       DESTINATION_NAME"
     u",       CONNECT_INFO"
     u",       AGENT"
     u",       ENABLED"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_DB_DESTS"
     u" WHERE  OWNER = :OWNER"},
    {sqlSelListGroup, kEveryRelease,
     u" SELECT TASG.OWNER"
     u",       TASG.GROUP_NAME"
     u",       TASG.GROUP_TYPE"
     u",       TASGM.MEMBER_NAME"
     u",       TASG.ENABLED"
     u",       TASG.COMMENTS"
     u" FROM   ALL_SCHEDULER_GROUPS  TASG"
     u" LEFT JOIN ("
     u"  SELECT  OWNER"
     u",         GROUP_NAME"
     u",         LISTAGG(MEMBER_NAME, ',') WITHIN GROUP (ORDER BY NULL) AS MEMBER_NAME"
     u"  FROM    ALL_SCHEDULER_GROUP_MEMBERS"
     u"  GROUP"
     u"  BY      OWNER"
     u",         GROUP_NAME"
     u" )  TASGM"
     u"  ON  TASG.OWNER      = TASGM.OWNER"
     u"  AND TASG.GROUP_NAME = TASGM.GROUP_NAME"
     u" WHERE  TASG.OWNER    = :OWNER"},
    {sqlSelListChain, kEveryRelease,
     u" SELECT OWNER"
     u",       CHAIN_NAME"
     u",       NUMBER_OF_RULES"
     u",       NUMBER_OF_STEPS"
     u",       EVALUATION_INTERVAL"
     u",       USER_RULE_SET"
     u",       RULE_SET_OWNER"
     u",       RULE_SET_NAME"
     u",       ENABLED"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_CHAINS"
     u" WHERE  OWNER = :OWNER"},
    {sqlSelListRule, kEveryRelease,
     u" SELECT OWNER"
     u",       RULE_NAME"
     u",       CONDITION"
     u",       ACTION"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_CHAIN_RULES"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :CHAIN_NAME"},
    {sqlSelListStep, kEveryRelease,
     u" SELECT OWNER"
     u",       STEP_NAME"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       EVENT_SCHEDULE_OWNER"
     u",       EVENT_SCHEDULE_NAME"
     u",       '' AS CREDENTIAL_OWNER"
     u",       '' AS CREDENTIAL_NAME"
     u",       '' AS DESTINATION"
     u",       SKIP"
     u",       PAUSE"
     u",       '' AS PAUSE_BEFORE"
     u",       RESTART_ON_RECOVERY"
     u",       '' AS RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_CHAIN_STEPS"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :CHAIN_NAME"},
    {sqlSelListStep, app::release::kOracle11_2Ex,
     u" SELECT OWNER"
     u",       STEP_NAME"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       EVENT_SCHEDULE_OWNER"
     u",       EVENT_SCHEDULE_NAME"
     u",       CREDENTIAL_OWNER"
     u",       CREDENTIAL_NAME"
     u",       DESTINATION"
     u",       SKIP"
     u",       PAUSE"
     u",       'FALSE' AS PAUSE_BEFORE"
     u",       RESTART_ON_RECOVERY"
     u",       RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_CHAIN_STEPS"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :CHAIN_NAME"},
    {sqlSelListStep, app::release::kOracle11_2_0_2Ex,
     u" SELECT OWNER"
     u",       STEP_NAME"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       EVENT_SCHEDULE_OWNER"
     u",       EVENT_SCHEDULE_NAME"
     u",       CREDENTIAL_OWNER"
     u",       CREDENTIAL_NAME"
     u",       DESTINATION"
     u",       SKIP"
     u",       PAUSE"
     u",       PAUSE_BEFORE"
     u",       RESTART_ON_RECOVERY"
     u",       RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_CHAIN_STEPS"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :CHAIN_NAME"},
    {sqlSelListJobRunning, kEveryRelease,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_SUBNAME"
     u",       CHAIN_OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       STEP_JOB_SUBNAME"
     u",       STATE"
     u",       ERROR_CODE"
     u",       START_DATE"
     u",       END_DATE"
     u",       DURATION"
     u",       PAUSE"
     u",       'FALSE' AS PAUSE_BEFORE"
     u",       SKIP"
     u",       RESTART_ON_RECOVERY"
     u",       '' AS RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_RUNNING_CHAINS"},
    {sqlSelListJobRunning, app::release::kOracle11_2Ex,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_SUBNAME"
     u",       CHAIN_OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       STEP_JOB_SUBNAME"
     u",       STATE"
     u",       ERROR_CODE"
     u",       START_DATE"
     u",       END_DATE"
     u",       DURATION"
     u",       PAUSE"
     u",       'FALSE' AS PAUSE_BEFORE"
     u",       SKIP"
     u",       RESTART_ON_RECOVERY"
     u",       RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_RUNNING_CHAINS"},
    {sqlSelListJobRunning, app::release::kOracle11_2_0_2Ex,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_SUBNAME"
     u",       CHAIN_OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       STEP_JOB_SUBNAME"
     u",       STATE"
     u",       ERROR_CODE"
     u",       START_DATE"
     u",       END_DATE"
     u",       DURATION"
     u",       PAUSE"
     u",       PAUSE_BEFORE"
     u",       SKIP"
     u",       RESTART_ON_RECOVERY"
     u",       RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_RUNNING_CHAINS"},
    {sqlSelListJobLog, kEveryRelease,
     u" SELECT l.OWNER"
     u",       l.JOB_NAME"
     u",       l.JOB_SUBNAME"
     u",       l.JOB_CLASS"
     u",       l.OPERATION"
     u",       l.STATUS"
     u",       l.USER_NAME"
     u",       '' AS CREDENTIAL_NAME"
     u",       '' AS DESTINATION"
     u",       d.ERROR#"
     u",       d.REQ_START_DATE"
     u",       d.ACTUAL_START_DATE"
     u",       d.RUN_DURATION"
     u",       d.CPU_USED"
     u",       d.INSTANCE_ID"
     u",       d.SESSION_ID"
     u" FROM   ALL_SCHEDULER_JOB_LOG l"
     u" LEFT OUTER JOIN ALL_SCHEDULER_JOB_RUN_DETAILS d"
     u" ON     l.LOG_ID = d.LOG_ID"},
    {sqlSelListJobLog, app::release::kOracle11_2Ex,
     u" SELECT l.OWNER"
     u",       l.JOB_NAME"
     u",       l.JOB_SUBNAME"
     u",       l.JOB_CLASS"
     u",       l.OPERATION"
     u",       l.STATUS"
     u",       l.USER_NAME"
     u",       l.CREDENTIAL_NAME"
     u",       l.DESTINATION"
     u",       d.ERROR#"
     u",       d.REQ_START_DATE"
     u",       d.ACTUAL_START_DATE"
     u",       d.RUN_DURATION"
     u",       d.CPU_USED"
     u",       d.INSTANCE_ID"
     u",       d.SESSION_ID"
     u" FROM   ALL_SCHEDULER_JOB_LOG l"
     u" LEFT OUTER JOIN ALL_SCHEDULER_JOB_RUN_DETAILS d"
     u" ON     l.LOG_ID = d.LOG_ID"},
    {sqlSelJob, kEveryRelease,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       'REGULAR' AS JOB_STYLE"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       JOB_TYPE"
     u",       JOB_ACTION"
     u",       NUMBER_OF_ARGUMENTS"
     u",       SCHEDULE_OWNER"
     u",       SCHEDULE_NAME"
     u",       SCHEDULE_TYPE"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       EVENT_QUEUE_OWNER"
     u",       EVENT_QUEUE_NAME"
     u",       EVENT_QUEUE_AGENT"
     u",       EVENT_CONDITION"
     u",       '' AS FILE_WATCHER_OWNER"
     u",       '' AS FILE_WATCHER_NAME"
     u",       END_DATE"
     u",       JOB_CLASS"
     u",       ENABLED"
     u",       AUTO_DROP"
     u",       NEXT_RUN_DATE"
     u",       STATE"
     u",       COMMENTS"
     u",       TO_CHAR(START_DATE)"
     u",       TO_CHAR(END_DATE)"
     u" FROM   ALL_SCHEDULER_JOBS"
     u" WHERE  OWNER     = :OWNER"
     u" AND    JOB_NAME  = :NAME"},
    {sqlSelJob, app::release::kOracle11_1Ex,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_STYLE"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       JOB_TYPE"
     u",       JOB_ACTION"
     u",       NUMBER_OF_ARGUMENTS"
     u",       SCHEDULE_OWNER"
     u",       SCHEDULE_NAME"
     u",       SCHEDULE_TYPE"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       EVENT_QUEUE_OWNER"
     u",       EVENT_QUEUE_NAME"
     u",       EVENT_QUEUE_AGENT"
     u",       EVENT_CONDITION"
     u",       '' AS FILE_WATCHER_OWNER"
     u",       '' AS FILE_WATCHER_NAME"
     u",       END_DATE"
     u",       JOB_CLASS"
     u",       ENABLED"
     u",       AUTO_DROP"
     u",       NEXT_RUN_DATE"
     u",       STATE"
     u",       COMMENTS"
     u",       TO_CHAR(START_DATE)"
     u",       TO_CHAR(END_DATE)"
     u" FROM   ALL_SCHEDULER_JOBS"
     u" WHERE  OWNER     = :OWNER"
     u" AND    JOB_NAME  = :NAME"},
    {sqlSelJob, app::release::kOracle11_2Ex,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_STYLE"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       JOB_TYPE"
     u",       JOB_ACTION"
     u",       NUMBER_OF_ARGUMENTS"
     u",       SCHEDULE_OWNER"
     u",       SCHEDULE_NAME"
     u",       SCHEDULE_TYPE"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       EVENT_QUEUE_OWNER"
     u",       EVENT_QUEUE_NAME"
     u",       EVENT_QUEUE_AGENT"
     u",       EVENT_CONDITION"
     u",       FILE_WATCHER_OWNER"
     u",       FILE_WATCHER_NAME"
     u",       END_DATE"
     u",       JOB_CLASS"
     u",       ENABLED"
     u",       AUTO_DROP"
     u",       NEXT_RUN_DATE"
     u",       STATE"
     u",       COMMENTS"
     u",       TO_CHAR(START_DATE)"
     u",       TO_CHAR(END_DATE)"
     u" FROM   ALL_SCHEDULER_JOBS"
     u" WHERE  OWNER     = :OWNER"
     u" AND    JOB_NAME  = :NAME"},
    {sqlSelJobArg, kEveryRelease,
     u" SELECT TJOB.OWNER"
     u",       TJOB.JOB_NAME"
     u",       TJOB.PROGRAM_OWNER"
     u",       TJOB.PROGRAM_NAME"
     u",       TJOB.JOB_TYPE"
     u",       TJOB.JOB_ACTION"
     u",       TJOBARG.ARGUMENT_NAME"
     u",       TJOBARG.ARGUMENT_POSITION"
     u",       TJOBARG.ARGUMENT_TYPE"
     u",       TJOBARG.VALUE"
     u",       TPRGARG.ARGUMENT_NAME"
     u",       TPRGARG.ARGUMENT_POSITION"
     u",       TPRGARG.ARGUMENT_TYPE"
     u",       TPRGARG.DEFAULT_VALUE"
     u" FROM   ALL_SCHEDULER_JOBS              TJOB"
     u" LEFT JOIN ALL_SCHEDULER_JOB_ARGS       TJOBARG"
     u"  ON  TJOB.OWNER                = TJOBARG.OWNER"
     u"  AND TJOB.JOB_NAME             = TJOBARG.JOB_NAME"
     u" LEFT JOIN ALL_SCHEDULER_PROGRAM_ARGS   TPRGARG"
     u"  ON  TJOB.PROGRAM_OWNER        = TPRGARG.OWNER"
     u"  AND TJOB.PROGRAM_NAME         = TPRGARG.PROGRAM_NAME"
     u"  AND TJOBARG.ARGUMENT_POSITION = TPRGARG.ARGUMENT_POSITION"
     u" WHERE  TJOB.OWNER              = :OWNER"
     u" AND    TJOB.JOB_NAME           = :NAME"
     u" ORDER"
     u" BY     TJOB.JOB_NAME"
     u",       TJOBARG.ARGUMENT_POSITION"
     u",       TPRGARG.ARGUMENT_POSITION"},
    {sqlSelJobArgDetail, kEveryRelease,
     u" SELECT TPRC.OWNER"
     u",       TPRC.OBJECT_NAME"
     u",       TPRC.PROCEDURE_NAME"
     u",       TARG.ARGUMENT_NAME"
     u",       TARG.POSITION"
     u",       TARG.DATA_TYPE"
     u" FROM   ALL_PROCEDURES                  TPRC"
     u" INNER JOIN ALL_ARGUMENTS                TARG"
     u"  ON  TPRC.OWNER                = TARG.OWNER"
     u"  AND TPRC.OBJECT_ID            = TARG.OBJECT_ID"
     u"  AND TPRC.SUBPROGRAM_ID        = TARG.SUBPROGRAM_ID"
     u" WHERE  TARG.POSITION           > 0"
     u" AND    TPRC.OWNER              = :OWNER"
     u" AND    TPRC.OBJECT_NAME        = :NAME"
     u" ORDER"
     u" BY     TPRC.OBJECT_NAME"
     u",       TPRC.PROCEDURE_NAME"
     u",       TARG.POSITION"},
    {sqlSelJobCls, kEveryRelease,
     u" SELECT 'SYS'     AS OWNER"
     u",       JOB_CLASS_NAME"
     u",       RESOURCE_CONSUMER_GROUP"
     u",       SERVICE"
     u",       LOGGING_LEVEL"
     u",       LOG_HISTORY"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_JOB_CLASSES"
     u" WHERE  JOB_CLASS_NAME  = :NAME"},
    {sqlSelJobCls, app::release::kOracle12_1_0_2Ex,
     u" SELECT OWNER"
     u",       JOB_CLASS_NAME"
     u",       RESOURCE_CONSUMER_GROUP"
     u",       SERVICE"
     u",       LOGGING_LEVEL"
     u",       LOG_HISTORY"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_JOB_CLASSES"
     u" WHERE  OWNER           = :OWNER"
     u" AND    JOB_CLASS_NAME  = :NAME"},
    {sqlSelProgram, kEveryRelease,
     u" SELECT OWNER"
     u",       PROGRAM_NAME"
     u",       PROGRAM_TYPE"
     u",       PROGRAM_ACTION"
     u",       NUMBER_OF_ARGUMENTS"
     u",       ENABLED"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_PROGRAMS"
     u" WHERE  OWNER         = :OWNER"
     u" AND    PROGRAM_NAME  = :NAME"},
    {sqlSelProgramArg, kEveryRelease,
     u" SELECT OWNER"
     u",       PROGRAM_NAME"
     u",       ARGUMENT_NAME"
     u",       ARGUMENT_POSITION"
     u",       ARGUMENT_TYPE"
     u",       DEFAULT_VALUE"
     u" FROM   ALL_SCHEDULER_PROGRAM_ARGS"
     u" WHERE  OWNER         = :OWNER"
     u" AND    PROGRAM_NAME  = :NAME"
     u" ORDER"
     u" BY     ARGUMENT_POSITION"},
    {sqlSelSchedule, kEveryRelease,
     u" SELECT OWNER"
     u",       SCHEDULE_NAME"
     u",       SCHEDULE_TYPE"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       EVENT_QUEUE_OWNER"
     u",       EVENT_QUEUE_NAME"
     u",       EVENT_QUEUE_AGENT"
     u",       EVENT_CONDITION"
     u",       FILE_WATCHER_OWNER"
     u",       FILE_WATCHER_NAME"
     u",       END_DATE"
     u",       COMMENTS"
     u",       TO_CHAR(START_DATE)"
     u",       TO_CHAR(END_DATE)"
     u" FROM   ALL_SCHEDULER_SCHEDULES"
     u" WHERE  OWNER         = :OWNER"
     u" AND    SCHEDULE_NAME = :NAME"},
    {sqlSelCredentials, kEveryRelease,
     u" SELECT OWNER"
     u",       CREDENTIAL_NAME"
     u",       USERNAME"
     u",       DATABASE_ROLE"
     u",       WINDOWS_DOMAIN"
     u",       NULL"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_CREDENTIALS"
     u" WHERE  OWNER                 = :OWNER"
     u" AND    CREDENTIAL_NAME       = :NAME"},
    {sqlSelCredentials, app::release::kOracle12_1_0_2Ex,
     u" SELECT TCRE.OWNER"
     u",       TCRE.CREDENTIAL_NAME"
     u",       TCRE.USERNAME"
     u",       TSCHCRE.DATABASE_ROLE"
     u",       TCRE.WINDOWS_DOMAIN"
     u",       TCRE.ENABLED"
     u",       TCRE.COMMENTS"
     u" FROM   ALL_CREDENTIALS           TCRE"
     u" JOIN ALL_SCHEDULER_CREDENTIALS   TSCHCRE"
     u"  ON  TCRE.OWNER              = TSCHCRE.OWNER"
     u"  AND TCRE.CREDENTIAL_NAME    = TSCHCRE.CREDENTIAL_NAME"
     u" WHERE  TCRE.OWNER            = :OWNER"
     u" AND    TCRE.CREDENTIAL_NAME  = :NAME"},
    {sqlSelFileWatcher, kEveryRelease,
     u" SELECT OWNER"
     u",       FILE_WATCHER_NAME"
     u",       ENABLED"
     u",       DESTINATION_OWNER"
     u",       DESTINATION"
     u",       DIRECTORY_PATH"
     u",       FILE_NAME"
     u",       CREDENTIAL_OWNER"
     u",       CREDENTIAL_NAME"
     u",       MIN_FILE_SIZE"
     u",       STEADY_STATE_DURATION"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_FILE_WATCHERS"
     u" WHERE  OWNER             = :OWNER"
     u" AND    FILE_WATCHER_NAME = :NAME"},
    // The agents' view has no owner before 12.1.0.2.
    {sqlSelDBConnect, kEveryRelease,
     u" SELECT TDES.OWNER"
     u",       TDES.DESTINATION_NAME"
     u",       TDES.CONNECT_INFO"
     u",       NULL               AS AGENT_OWNER"
     u",       TDES.AGENT"
     u",       TDES.ENABLED"
     u",       TDES.COMMENTS"
     u" FROM   ALL_SCHEDULER_DB_DESTS            TDES"
     u" WHERE  TDES.OWNER            = :OWNER"
     u" AND    TDES.DESTINATION_NAME = :NAME"},
    {sqlSelDBConnect, app::release::kOracle12_1_0_2Ex,
     u" SELECT TDES.OWNER"
     u",       TDES.DESTINATION_NAME"
     u",       TDES.CONNECT_INFO"
     u",       NVL(TEX.OWNER, '')  AS AGENT_OWNER"
     u",       TDES.AGENT"
     u",       TDES.ENABLED"
     u",       TDES.COMMENTS"
     u" FROM   ALL_SCHEDULER_DB_DESTS            TDES"
     u" LEFT JOIN ALL_SCHEDULER_EXTERNAL_DESTS   TEX"
     u"  ON  TDES.AGENT              = TEX.DESTINATION_NAME"
     u" WHERE  TDES.OWNER            = :OWNER"
     u" AND    TDES.DESTINATION_NAME = :NAME"},
    {sqlSelGroup, kEveryRelease,
     u" SELECT OWNER"
     u",       GROUP_NAME"
     u",       GROUP_TYPE"
     u",       ENABLED"
     u",       NUMBER_OF_MEMBERS"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_GROUPS"
     u" WHERE  OWNER       = :OWNER"
     u" AND"
     u"    GROUP_NAME  = :NAME"},
    {sqlSelGroupMember, kEveryRelease,
     u" SELECT OWNER"
     u",       GROUP_NAME"
     u",       MEMBER_NAME"
     u" FROM   ALL_SCHEDULER_GROUP_MEMBERS"
     u" WHERE  OWNER       = :OWNER"
     u" AND"
     u"    GROUP_NAME  = :NAME"},
    {sqlSelChain, kEveryRelease,
     u" SELECT OWNER"
     u",       CHAIN_NAME"
     u",       EVALUATION_INTERVAL"
     u",       COMMENTS"
     u",       ENABLED"
     u" FROM   ALL_SCHEDULER_CHAINS"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :NAME"},
    {sqlSelChainHistory, kEveryRelease,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_SUBNAME"
     u",       CHAIN_OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       STATE"
     u",       ERROR_CODE"
     u",       START_DATE"
     u",       END_DATE"
     u",       DURATION"
     u",       PAUSE"
     u",       'FALSE' AS PAUSE_BEFORE"
     u",       SKIP"
     u",       RESTART_ON_RECOVERY"
     u",       '' AS RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_RUNNING_CHAINS"
     u" WHERE  CHAIN_OWNER = :OWNER"
     u" AND    CHAIN_NAME  = :NAME"},
    {sqlSelChainHistory, app::release::kOracle11_2Ex,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_SUBNAME"
     u",       CHAIN_OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       STATE"
     u",       ERROR_CODE"
     u",       START_DATE"
     u",       END_DATE"
     u",       DURATION"
     u",       PAUSE"
     u",       'FALSE' AS PAUSE_BEFORE"
     u",       SKIP"
     u",       RESTART_ON_RECOVERY"
     u",       RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_RUNNING_CHAINS"
     u" WHERE  CHAIN_OWNER = :OWNER"
     u" AND    CHAIN_NAME  = :NAME"},
    {sqlSelChainHistory, app::release::kOracle11_2_0_2Ex,
     u" SELECT OWNER"
     u",       JOB_NAME"
     u",       JOB_SUBNAME"
     u",       CHAIN_OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       STATE"
     u",       ERROR_CODE"
     u",       START_DATE"
     u",       END_DATE"
     u",       DURATION"
     u",       PAUSE"
     u",       PAUSE_BEFORE"
     u",       SKIP"
     u",       RESTART_ON_RECOVERY"
     u",       RESTART_ON_FAILURE"
     u" FROM   ALL_SCHEDULER_RUNNING_CHAINS"
     u" WHERE  CHAIN_OWNER = :OWNER"
     u" AND    CHAIN_NAME  = :NAME"},
    {sqlSelChainRule, kEveryRelease,
     u" SELECT RULE_OWNER"
     u",       RULE_NAME"
     u",       OWNER"
     u",       CHAIN_NAME"
     u",       CONDITION"
     u",       ACTION"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_CHAIN_RULES"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :CHAIN_NAME"
     u" AND    RULE_NAME  = :RULE_NAME"},
    {sqlSelChainStep, kEveryRelease,
     u" SELECT OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       '' AS CREDENTIAL_OWNER"
     u",       '' AS CREDENTIAL_NAME"
     u",       '' AS DESTINATION"
     u",       SKIP"
     u",       PAUSE"
     u",       '' AS PAUSE_BEFORE"
     u",       RESTART_ON_RECOVERY"
     u",       '' AS RESTART_ON_FAILURE"
     u",       STEP_TYPE"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       EVENT_SCHEDULE_OWNER"
     u",       EVENT_SCHEDULE_NAME"
     u" FROM   ALL_SCHEDULER_CHAIN_STEPS"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :CHAIN_NAME"
     u" AND    STEP_NAME  = :STEP_NAME"},
    {sqlSelChainStep, app::release::kOracle11_2Ex,
     u" SELECT OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       CREDENTIAL_OWNER"
     u",       CREDENTIAL_NAME"
     u",       DESTINATION"
     u",       SKIP"
     u",       PAUSE"
     u",       'FALSE' AS PAUSE_BEFORE"
     u",       RESTART_ON_RECOVERY"
     u",       RESTART_ON_FAILURE"
     u",       STEP_TYPE"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       EVENT_SCHEDULE_OWNER"
     u",       EVENT_SCHEDULE_NAME"
     u" FROM   ALL_SCHEDULER_CHAIN_STEPS"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :CHAIN_NAME"
     u" AND    STEP_NAME  = :STEP_NAME"},
    {sqlSelChainStep, app::release::kOracle11_2_0_2Ex,
     u" SELECT OWNER"
     u",       CHAIN_NAME"
     u",       STEP_NAME"
     u",       CREDENTIAL_OWNER"
     u",       CREDENTIAL_NAME"
     u",       DESTINATION"
     u",       SKIP"
     u",       PAUSE"
     u",       PAUSE_BEFORE"
     u",       RESTART_ON_RECOVERY"
     u",       RESTART_ON_FAILURE"
     u",       STEP_TYPE"
     u",       PROGRAM_OWNER"
     u",       PROGRAM_NAME"
     u",       EVENT_SCHEDULE_OWNER"
     u",       EVENT_SCHEDULE_NAME"
     u" FROM   ALL_SCHEDULER_CHAIN_STEPS"
     u" WHERE  OWNER      = :OWNER"
     u" AND    CHAIN_NAME = :CHAIN_NAME"
     u" AND    STEP_NAME  = :STEP_NAME"},
    {sqlSelDBDests, kEveryRelease,
     u" SELECT OWNER"
     u",       DESTINATION_NAME"
     u",       CONNECT_INFO"
     u",       AGENT"
     u",       ENABLED"
     u",       REFS_ENABLED"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_DB_DESTS"},
    {sqlSelExternalDests, kEveryRelease,
     u" SELECT NULL  AS OWNER"
     u",       DESTINATION_NAME"
     u",       HOSTNAME"
     u",       PORT"
     u",       IP_ADDRESS"
     u",       ENABLED"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_EXTERNAL_DESTS"},
    {sqlSelExternalDests, app::release::kOracle12_1_0_2Ex,
     u" SELECT OWNER"
     u",       DESTINATION_NAME"
     u",       HOSTNAME"
     u",       PORT"
     u",       IP_ADDRESS"
     u",       ENABLED"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_EXTERNAL_DESTS"},
    {sqlSelWindows, kEveryRelease,
     u" SELECT NULL  AS OWNER"
     u",       WINDOW_NAME"
     u",       RESOURCE_PLAN"
     u",       SCHEDULE_OWNER"
     u",       SCHEDULE_NAME"
     u",       SCHEDULE_TYPE"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       END_DATE"
     u",       DURATION"
     u",       WINDOW_PRIORITY"
     u",       NEXT_START_DATE"
     u",       LAST_START_DATE"
     u",       ENABLED"
     u",       ACTIVE"
     u",       MANUAL_OPEN_TIME"
     u",       MANUAL_DURATION"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_WINDOWS"},
    {sqlSelWindows, app::release::kOracle12_1_0_2Ex,
     u" SELECT OWNER"
     u",       WINDOW_NAME"
     u",       RESOURCE_PLAN"
     u",       SCHEDULE_OWNER"
     u",       SCHEDULE_NAME"
     u",       SCHEDULE_TYPE"
     u",       START_DATE"
     u",       REPEAT_INTERVAL"
     u",       END_DATE"
     u",       DURATION"
     u",       WINDOW_PRIORITY"
     u",       NEXT_START_DATE"
     u",       LAST_START_DATE"
     u",       ENABLED"
     u",       ACTIVE"
     u",       MANUAL_OPEN_TIME"
     u",       MANUAL_DURATION"
     u",       COMMENTS"
     u" FROM   ALL_SCHEDULER_WINDOWS"},
};

// The arguments of one procedure of a package: the standalone procedure's query
// narrowed to the procedure's name.
constexpr const char16_t* kPackageArgumentDetail =
    u" SELECT TPRC.OWNER"
    u",       TPRC.OBJECT_NAME"
    u",       TPRC.PROCEDURE_NAME"
    u",       TARG.ARGUMENT_NAME"
    u",       TARG.POSITION"
    u",       TARG.DATA_TYPE"
    u" FROM   ALL_PROCEDURES                  TPRC"
    u" INNER JOIN ALL_ARGUMENTS                TARG"
    u"  ON  TPRC.OWNER                = TARG.OWNER"
    u"  AND TPRC.OBJECT_ID            = TARG.OBJECT_ID"
    u"  AND TPRC.SUBPROGRAM_ID        = TARG.SUBPROGRAM_ID"
    u" WHERE  TARG.POSITION           > 0"
    u" AND    TPRC.OWNER              = :OWNER"
    u" AND    TPRC.OBJECT_NAME        = :NAME"
    u" AND    TPRC.PROCEDURE_NAME     = :PRCNAME"
    u" ORDER"
    u" BY     TPRC.OBJECT_NAME"
    u",       TPRC.PROCEDURE_NAME"
    u",       TARG.POSITION";
// clang-format on

// Every query kind has exactly one entry that every server reads, and no two
// entries of a kind begin at the same release.
constexpr bool EachKindHasOneTextPerRelease() {
    for (int kind = sqlSelListJob; kind <= sqlSelWindows; ++kind) {
        int everyRelease = 0;
        for (const TQueryEntry& e : kQueries) {
            if (e.kind != kind)
                continue;
            if (e.firstRelease == kEveryRelease)
                ++everyRelease;
            for (const TQueryEntry& other : kQueries)
                if (&other != &e && other.kind == kind && other.firstRelease == e.firstRelease)
                    return false;
        }
        if (everyRelease != 1)
            return false;
    }
    for (const TQueryEntry& e : kQueries)
        if (e.kind < sqlSelListJob || e.kind > sqlSelWindows)
            return false;
    return true;
}
static_assert(EachKindHasOneTextPerRelease());

}  // namespace

QString DictionaryQuery(int kind, int dbVerEx) {
    const TQueryEntry* found = nullptr;
    for (const TQueryEntry& e : kQueries) {
        if (e.kind != kind || (e.firstRelease != kEveryRelease && e.firstRelease > dbVerEx))
            continue;
        if (!found || e.firstRelease > found->firstRelease)
            found = &e;
    }
    return found ? QString::fromUtf16(found->text) : QString();
}

QString TJobBuilder::Query(int kind) const {
    if (kind == sqlSelJobArgDetail && s.ArgumentOption.bPackage)
        return QString::fromUtf16(kPackageArgumentDetail);
    return DictionaryQuery(kind, ver);
}

}  // namespace qzo::scheduler::detail

namespace qzo::scheduler {

QStringList JobQueryTexts(int kind) {
    QStringList texts;
    for (const detail::TQueryEntry& e : detail::kQueries)
        if (e.kind == kind)
            texts << QString::fromUtf16(e.text);
    if (kind == sqlSelJobArgDetail)
        texts << QString::fromUtf16(detail::kPackageArgumentDetail);
    return texts;
}

QString GroupCandidateQuery(const QString& groupType, int dbVerEx, bool* ownerBound) {
    const QString ofOwner = QStringLiteral(" WHERE OWNER = :OWNER");
    QString sql;
    bool owner = true;
    if (groupType == QLatin1String("WINDOW")) {
        // Windows are SYS's; the view names their owner from 12.1.0.2 only.
        owner = dbVerEx >= app::release::kOracle12_1_0_2Ex;
        sql = BuildJobSQL(sqlSelWindows, TJobStructure{}, dbVerEx) + (owner ? ofOwner : QString()) +
              QStringLiteral(" ORDER BY WINDOW_NAME");
    } else if (groupType == QLatin1String("EXTERNAL_DEST")) {
        // External destinations are listed whoever owns them.
        sql = BuildJobSQL(sqlSelExternalDests, TJobStructure{}, dbVerEx) +
              QStringLiteral(" ORDER BY DESTINATION_NAME");
        owner = false;
    } else {
        sql = BuildJobSQL(sqlSelDBDests, TJobStructure{}, dbVerEx) + ofOwner +
              QStringLiteral(" ORDER BY DESTINATION_NAME");
    }
    if (ownerBound)
        *ownerBound = owner;
    return sql;
}

QString CredentialNamesQuery() {
    return QStringLiteral("SELECT CREDENTIAL_NAME FROM ALL_SCHEDULER_CREDENTIALS WHERE OWNER LIKE :OWNER "
                          "ORDER BY CREDENTIAL_NAME");
}

QString DBDestinationNamesQuery() {
    return QStringLiteral("SELECT DESTINATION_NAME FROM ALL_SCHEDULER_DB_DESTS WHERE OWNER LIKE :OWNER "
                          "ORDER BY DESTINATION_NAME");
}

}  // namespace qzo::scheduler
