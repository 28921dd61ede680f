// The dictionary queries and package calls of the scheduler windows as each
// release gets them: every version gate at the release itself and at the one
// before it, the whole text compared. Each row was checked by hand against the
// release's Reference (the view's columns) or its packages reference (the
// procedure and its parameters) before it went in.
#include "app/server_release.h"
#include "scheduler/group_editor.h"
#include "scheduler/job_sql.h"

#include <gtest/gtest.h>

using namespace qzo::scheduler;

namespace {

// One expected dictionary query: which builder to ask, for which server version, and the exact
// text that must come back. The rows are independent of each other, so their order does not matter
// and a new one can go anywhere in the table. Two rows of a query may hold the same text on both
// sides of a version: sqlSelFileWatcher, sqlSelListDBConnect and sqlSelListGroup do, and such a
// pair fails as soon as one side starts to differ from the other.
struct GoldenQuery {
    // Used only in the failure message, never to choose the query. It repeats the enumerator as a
    // string because kind is a plain int and would print as a bare number. Nothing ties the two
    // together, so when a row is copied for another query both have to be changed.
    const char* name;
    // Passed to BuildJobSQL as it is when zero or above. Any negative value, not just -1, sends
    // the row to GroupCandidateQuery instead, so this table relies on the query enumerators not
    // being negative.
    int kind;  // -1: the window group's candidate query
    // A plain integer on the same scale as the release constants, so versions compare as numbers:
    // 10020005 is below 11010007. Subtracting 1 from a constant gives the highest value still
    // below that release. For example, kOracle11_2_0_2Ex expects the PAUSE_BEFORE column itself in
    // sqlSelListStep, while kOracle11_2_0_2Ex - 1 expects 'FALSE' AS PAUSE_BEFORE.
    int version;
    // Raw UTF-16 literal on a single line, with one leading space, runs of padding spaces and no
    // closing semicolon. All of that is compared, so a change of layout in the builder needs the
    // same change here. Within one query the select list keeps its length and order at each
    // version: a column the release lacks is replaced by a constant in the same place, as
    // 'REGULAR' AS JOB_STYLE is at 10020005. A reader that takes columns by position therefore
    // works with each of the texts.
    const char16_t* text;
};

// clang-format off
const GoldenQuery kGolden[] = {
    {"sqlSelListJob", sqlSelListJob, qzo::app::release::kOracle11_1Ex,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_STYLE,       PROGRAM_OWNER,       PROGRAM_NAME,       JOB_TYPE,       JOB_ACTION,       NUMBER_OF_ARGUMENTS,       SCHEDULE_OWNER,       SCHEDULE_NAME,       START_DATE,       REPEAT_INTERVAL,       END_DATE,       JOB_CLASS,       ENABLED,       AUTO_DROP,       STATE,       COMMENTS FROM   ALL_SCHEDULER_JOBS WHERE  OWNER = :OWNER)"},
    {"sqlSelListJob", sqlSelListJob, 10020005,
     uR"( SELECT OWNER,       JOB_NAME,       'REGULAR' AS JOB_STYLE,       PROGRAM_OWNER,       PROGRAM_NAME,       JOB_TYPE,       JOB_ACTION,       NUMBER_OF_ARGUMENTS,       SCHEDULE_OWNER,       SCHEDULE_NAME,       START_DATE,       REPEAT_INTERVAL,       END_DATE,       JOB_CLASS,       ENABLED,       AUTO_DROP,       STATE,       COMMENTS FROM   ALL_SCHEDULER_JOBS WHERE  OWNER = :OWNER)"},
    {"sqlSelJob", sqlSelJob, qzo::app::release::kOracle11_2Ex,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_STYLE,       PROGRAM_OWNER,       PROGRAM_NAME,       JOB_TYPE,       JOB_ACTION,       NUMBER_OF_ARGUMENTS,       SCHEDULE_OWNER,       SCHEDULE_NAME,       SCHEDULE_TYPE,       START_DATE,       REPEAT_INTERVAL,       EVENT_QUEUE_OWNER,       EVENT_QUEUE_NAME,       EVENT_QUEUE_AGENT,       EVENT_CONDITION,       FILE_WATCHER_OWNER,       FILE_WATCHER_NAME,       END_DATE,       JOB_CLASS,       ENABLED,       AUTO_DROP,       NEXT_RUN_DATE,       STATE,       COMMENTS,       TO_CHAR(START_DATE),       TO_CHAR(END_DATE) FROM   ALL_SCHEDULER_JOBS WHERE  OWNER     = :OWNER AND    JOB_NAME  = :NAME)"},
    {"sqlSelJob", sqlSelJob, 11010007,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_STYLE,       PROGRAM_OWNER,       PROGRAM_NAME,       JOB_TYPE,       JOB_ACTION,       NUMBER_OF_ARGUMENTS,       SCHEDULE_OWNER,       SCHEDULE_NAME,       SCHEDULE_TYPE,       START_DATE,       REPEAT_INTERVAL,       EVENT_QUEUE_OWNER,       EVENT_QUEUE_NAME,       EVENT_QUEUE_AGENT,       EVENT_CONDITION,       '' AS FILE_WATCHER_OWNER,       '' AS FILE_WATCHER_NAME,       END_DATE,       JOB_CLASS,       ENABLED,       AUTO_DROP,       NEXT_RUN_DATE,       STATE,       COMMENTS,       TO_CHAR(START_DATE),       TO_CHAR(END_DATE) FROM   ALL_SCHEDULER_JOBS WHERE  OWNER     = :OWNER AND    JOB_NAME  = :NAME)"},
    {"sqlSelJob", sqlSelJob, qzo::app::release::kOracle11_1Ex,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_STYLE,       PROGRAM_OWNER,       PROGRAM_NAME,       JOB_TYPE,       JOB_ACTION,       NUMBER_OF_ARGUMENTS,       SCHEDULE_OWNER,       SCHEDULE_NAME,       SCHEDULE_TYPE,       START_DATE,       REPEAT_INTERVAL,       EVENT_QUEUE_OWNER,       EVENT_QUEUE_NAME,       EVENT_QUEUE_AGENT,       EVENT_CONDITION,       '' AS FILE_WATCHER_OWNER,       '' AS FILE_WATCHER_NAME,       END_DATE,       JOB_CLASS,       ENABLED,       AUTO_DROP,       NEXT_RUN_DATE,       STATE,       COMMENTS,       TO_CHAR(START_DATE),       TO_CHAR(END_DATE) FROM   ALL_SCHEDULER_JOBS WHERE  OWNER     = :OWNER AND    JOB_NAME  = :NAME)"},
    {"sqlSelJob", sqlSelJob, 10020005,
     uR"( SELECT OWNER,       JOB_NAME,       'REGULAR' AS JOB_STYLE,       PROGRAM_OWNER,       PROGRAM_NAME,       JOB_TYPE,       JOB_ACTION,       NUMBER_OF_ARGUMENTS,       SCHEDULE_OWNER,       SCHEDULE_NAME,       SCHEDULE_TYPE,       START_DATE,       REPEAT_INTERVAL,       EVENT_QUEUE_OWNER,       EVENT_QUEUE_NAME,       EVENT_QUEUE_AGENT,       EVENT_CONDITION,       '' AS FILE_WATCHER_OWNER,       '' AS FILE_WATCHER_NAME,       END_DATE,       JOB_CLASS,       ENABLED,       AUTO_DROP,       NEXT_RUN_DATE,       STATE,       COMMENTS,       TO_CHAR(START_DATE),       TO_CHAR(END_DATE) FROM   ALL_SCHEDULER_JOBS WHERE  OWNER     = :OWNER AND    JOB_NAME  = :NAME)"},
    {"sqlSelListStep", sqlSelListStep, qzo::app::release::kOracle11_2_0_2Ex,
     uR"( SELECT OWNER,       STEP_NAME,       PROGRAM_OWNER,       PROGRAM_NAME,       EVENT_SCHEDULE_OWNER,       EVENT_SCHEDULE_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       DESTINATION,       SKIP,       PAUSE,       PAUSE_BEFORE,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER      = :OWNER AND    CHAIN_NAME = :CHAIN_NAME)"},
    {"sqlSelListStep", sqlSelListStep, qzo::app::release::kOracle11_2_0_2Ex - 1,
     uR"( SELECT OWNER,       STEP_NAME,       PROGRAM_OWNER,       PROGRAM_NAME,       EVENT_SCHEDULE_OWNER,       EVENT_SCHEDULE_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       DESTINATION,       SKIP,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER      = :OWNER AND    CHAIN_NAME = :CHAIN_NAME)"},
    {"sqlSelListStep", sqlSelListStep, qzo::app::release::kOracle11_2Ex,
     uR"( SELECT OWNER,       STEP_NAME,       PROGRAM_OWNER,       PROGRAM_NAME,       EVENT_SCHEDULE_OWNER,       EVENT_SCHEDULE_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       DESTINATION,       SKIP,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER      = :OWNER AND    CHAIN_NAME = :CHAIN_NAME)"},
    {"sqlSelListStep", sqlSelListStep, 11010007,
     uR"( SELECT OWNER,       STEP_NAME,       PROGRAM_OWNER,       PROGRAM_NAME,       EVENT_SCHEDULE_OWNER,       EVENT_SCHEDULE_NAME,       '' AS CREDENTIAL_OWNER,       '' AS CREDENTIAL_NAME,       '' AS DESTINATION,       SKIP,       PAUSE,       '' AS PAUSE_BEFORE,       RESTART_ON_RECOVERY,       '' AS RESTART_ON_FAILURE FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER      = :OWNER AND    CHAIN_NAME = :CHAIN_NAME)"},
    {"sqlSelChainStep", sqlSelChainStep, qzo::app::release::kOracle11_2_0_2Ex,
     uR"( SELECT OWNER,       CHAIN_NAME,       STEP_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       DESTINATION,       SKIP,       PAUSE,       PAUSE_BEFORE,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE,       STEP_TYPE,       PROGRAM_OWNER,       PROGRAM_NAME,       EVENT_SCHEDULE_OWNER,       EVENT_SCHEDULE_NAME FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER      = :OWNER AND    CHAIN_NAME = :CHAIN_NAME AND    STEP_NAME  = :STEP_NAME)"},
    {"sqlSelChainStep", sqlSelChainStep, qzo::app::release::kOracle11_2_0_2Ex - 1,
     uR"( SELECT OWNER,       CHAIN_NAME,       STEP_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       DESTINATION,       SKIP,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE,       STEP_TYPE,       PROGRAM_OWNER,       PROGRAM_NAME,       EVENT_SCHEDULE_OWNER,       EVENT_SCHEDULE_NAME FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER      = :OWNER AND    CHAIN_NAME = :CHAIN_NAME AND    STEP_NAME  = :STEP_NAME)"},
    {"sqlSelChainStep", sqlSelChainStep, qzo::app::release::kOracle11_2Ex,
     uR"( SELECT OWNER,       CHAIN_NAME,       STEP_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       DESTINATION,       SKIP,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE,       STEP_TYPE,       PROGRAM_OWNER,       PROGRAM_NAME,       EVENT_SCHEDULE_OWNER,       EVENT_SCHEDULE_NAME FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER      = :OWNER AND    CHAIN_NAME = :CHAIN_NAME AND    STEP_NAME  = :STEP_NAME)"},
    {"sqlSelChainStep", sqlSelChainStep, 11010007,
     uR"( SELECT OWNER,       CHAIN_NAME,       STEP_NAME,       '' AS CREDENTIAL_OWNER,       '' AS CREDENTIAL_NAME,       '' AS DESTINATION,       SKIP,       PAUSE,       '' AS PAUSE_BEFORE,       RESTART_ON_RECOVERY,       '' AS RESTART_ON_FAILURE,       STEP_TYPE,       PROGRAM_OWNER,       PROGRAM_NAME,       EVENT_SCHEDULE_OWNER,       EVENT_SCHEDULE_NAME FROM   ALL_SCHEDULER_CHAIN_STEPS WHERE  OWNER      = :OWNER AND    CHAIN_NAME = :CHAIN_NAME AND    STEP_NAME  = :STEP_NAME)"},
    {"sqlSelListJobRunning", sqlSelListJobRunning, qzo::app::release::kOracle11_2_0_2Ex,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_SUBNAME,       CHAIN_OWNER,       CHAIN_NAME,       STEP_NAME,       STEP_JOB_SUBNAME,       STATE,       ERROR_CODE,       START_DATE,       END_DATE,       DURATION,       PAUSE,       PAUSE_BEFORE,       SKIP,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_RUNNING_CHAINS)"},
    {"sqlSelListJobRunning", sqlSelListJobRunning, qzo::app::release::kOracle11_2_0_2Ex - 1,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_SUBNAME,       CHAIN_OWNER,       CHAIN_NAME,       STEP_NAME,       STEP_JOB_SUBNAME,       STATE,       ERROR_CODE,       START_DATE,       END_DATE,       DURATION,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       SKIP,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_RUNNING_CHAINS)"},
    {"sqlSelListJobRunning", sqlSelListJobRunning, qzo::app::release::kOracle11_2Ex,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_SUBNAME,       CHAIN_OWNER,       CHAIN_NAME,       STEP_NAME,       STEP_JOB_SUBNAME,       STATE,       ERROR_CODE,       START_DATE,       END_DATE,       DURATION,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       SKIP,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_RUNNING_CHAINS)"},
    {"sqlSelListJobRunning", sqlSelListJobRunning, 11010007,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_SUBNAME,       CHAIN_OWNER,       CHAIN_NAME,       STEP_NAME,       STEP_JOB_SUBNAME,       STATE,       ERROR_CODE,       START_DATE,       END_DATE,       DURATION,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       SKIP,       RESTART_ON_RECOVERY,       '' AS RESTART_ON_FAILURE FROM   ALL_SCHEDULER_RUNNING_CHAINS)"},
    {"sqlSelChainHistory", sqlSelChainHistory, qzo::app::release::kOracle11_2_0_2Ex,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_SUBNAME,       CHAIN_OWNER,       CHAIN_NAME,       STEP_NAME,       STATE,       ERROR_CODE,       START_DATE,       END_DATE,       DURATION,       PAUSE,       PAUSE_BEFORE,       SKIP,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_RUNNING_CHAINS WHERE  CHAIN_OWNER = :OWNER AND    CHAIN_NAME  = :NAME)"},
    {"sqlSelChainHistory", sqlSelChainHistory, qzo::app::release::kOracle11_2_0_2Ex - 1,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_SUBNAME,       CHAIN_OWNER,       CHAIN_NAME,       STEP_NAME,       STATE,       ERROR_CODE,       START_DATE,       END_DATE,       DURATION,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       SKIP,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_RUNNING_CHAINS WHERE  CHAIN_OWNER = :OWNER AND    CHAIN_NAME  = :NAME)"},
    {"sqlSelChainHistory", sqlSelChainHistory, qzo::app::release::kOracle11_2Ex,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_SUBNAME,       CHAIN_OWNER,       CHAIN_NAME,       STEP_NAME,       STATE,       ERROR_CODE,       START_DATE,       END_DATE,       DURATION,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       SKIP,       RESTART_ON_RECOVERY,       RESTART_ON_FAILURE FROM   ALL_SCHEDULER_RUNNING_CHAINS WHERE  CHAIN_OWNER = :OWNER AND    CHAIN_NAME  = :NAME)"},
    {"sqlSelChainHistory", sqlSelChainHistory, 11010007,
     uR"( SELECT OWNER,       JOB_NAME,       JOB_SUBNAME,       CHAIN_OWNER,       CHAIN_NAME,       STEP_NAME,       STATE,       ERROR_CODE,       START_DATE,       END_DATE,       DURATION,       PAUSE,       'FALSE' AS PAUSE_BEFORE,       SKIP,       RESTART_ON_RECOVERY,       '' AS RESTART_ON_FAILURE FROM   ALL_SCHEDULER_RUNNING_CHAINS WHERE  CHAIN_OWNER = :OWNER AND    CHAIN_NAME  = :NAME)"},
    {"sqlSelListJobLog", sqlSelListJobLog, qzo::app::release::kOracle11_2Ex,
     uR"( SELECT l.OWNER,       l.JOB_NAME,       l.JOB_SUBNAME,       l.JOB_CLASS,       l.OPERATION,       l.STATUS,       l.USER_NAME,       l.CREDENTIAL_NAME,       l.DESTINATION,       d.ERROR#,       d.REQ_START_DATE,       d.ACTUAL_START_DATE,       d.RUN_DURATION,       d.CPU_USED,       d.INSTANCE_ID,       d.SESSION_ID FROM   ALL_SCHEDULER_JOB_LOG l LEFT OUTER JOIN ALL_SCHEDULER_JOB_RUN_DETAILS d ON     l.LOG_ID = d.LOG_ID)"},
    {"sqlSelListJobLog", sqlSelListJobLog, 11010007,
     uR"( SELECT l.OWNER,       l.JOB_NAME,       l.JOB_SUBNAME,       l.JOB_CLASS,       l.OPERATION,       l.STATUS,       l.USER_NAME,       '' AS CREDENTIAL_NAME,       '' AS DESTINATION,       d.ERROR#,       d.REQ_START_DATE,       d.ACTUAL_START_DATE,       d.RUN_DURATION,       d.CPU_USED,       d.INSTANCE_ID,       d.SESSION_ID FROM   ALL_SCHEDULER_JOB_LOG l LEFT OUTER JOIN ALL_SCHEDULER_JOB_RUN_DETAILS d ON     l.LOG_ID = d.LOG_ID)"},
    {"sqlSelListJobCls", sqlSelListJobCls, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT OWNER,       JOB_CLASS_NAME,       RESOURCE_CONSUMER_GROUP,       SERVICE,       LOGGING_LEVEL,       LOG_HISTORY,       COMMENTS FROM   ALL_SCHEDULER_JOB_CLASSES WHERE  OWNER = :OWNER)"},
    {"sqlSelListJobCls", sqlSelListJobCls, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT 'SYS'     AS OWNER,       JOB_CLASS_NAME,       RESOURCE_CONSUMER_GROUP,       SERVICE,       LOGGING_LEVEL,       LOG_HISTORY,       COMMENTS FROM   ALL_SCHEDULER_JOB_CLASSES)"},
    {"sqlSelJobCls", sqlSelJobCls, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT OWNER,       JOB_CLASS_NAME,       RESOURCE_CONSUMER_GROUP,       SERVICE,       LOGGING_LEVEL,       LOG_HISTORY,       COMMENTS FROM   ALL_SCHEDULER_JOB_CLASSES WHERE  OWNER           = :OWNER AND    JOB_CLASS_NAME  = :NAME)"},
    {"sqlSelJobCls", sqlSelJobCls, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT 'SYS'     AS OWNER,       JOB_CLASS_NAME,       RESOURCE_CONSUMER_GROUP,       SERVICE,       LOGGING_LEVEL,       LOG_HISTORY,       COMMENTS FROM   ALL_SCHEDULER_JOB_CLASSES WHERE  JOB_CLASS_NAME  = :NAME)"},
    {"sqlSelListCredentials", sqlSelListCredentials, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT TAC.OWNER,       TAC.CREDENTIAL_NAME,       TAC.USERNAME,       TASC.DATABASE_ROLE,       TAC.WINDOWS_DOMAIN,       TAC.ENABLED,       TAC.COMMENTS FROM   ALL_CREDENTIALS               TAC LEFT JOIN ALL_SCHEDULER_CREDENTIALS  TASC  ON  TAC.OWNER           = TASC.OWNER  AND TAC.CREDENTIAL_NAME = TASC.CREDENTIAL_NAME WHERE  TAC.OWNER         = :OWNER)"},
    {"sqlSelListCredentials", sqlSelListCredentials, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT TASC.OWNER,       TASC.CREDENTIAL_NAME,       TASC.USERNAME,       TASC.DATABASE_ROLE,       TASC.WINDOWS_DOMAIN,       'FALSE'   AS ENABLED,       TASC.COMMENTS FROM   ALL_SCHEDULER_CREDENTIALS     TASC WHERE  OWNER             = :OWNER)"},
    {"sqlSelCredentials", sqlSelCredentials, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT TCRE.OWNER,       TCRE.CREDENTIAL_NAME,       TCRE.USERNAME,       TSCHCRE.DATABASE_ROLE,       TCRE.WINDOWS_DOMAIN,       TCRE.ENABLED,       TCRE.COMMENTS FROM   ALL_CREDENTIALS           TCRE JOIN ALL_SCHEDULER_CREDENTIALS   TSCHCRE  ON  TCRE.OWNER              = TSCHCRE.OWNER  AND TCRE.CREDENTIAL_NAME    = TSCHCRE.CREDENTIAL_NAME WHERE  TCRE.OWNER            = :OWNER AND    TCRE.CREDENTIAL_NAME  = :NAME)"},
    {"sqlSelCredentials", sqlSelCredentials, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT OWNER,       CREDENTIAL_NAME,       USERNAME,       DATABASE_ROLE,       WINDOWS_DOMAIN,       NULL,       COMMENTS FROM   ALL_SCHEDULER_CREDENTIALS WHERE  OWNER                 = :OWNER AND    CREDENTIAL_NAME       = :NAME)"},
    {"sqlSelDBConnect", sqlSelDBConnect, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT TDES.OWNER,       TDES.DESTINATION_NAME,       TDES.CONNECT_INFO,       NVL(TEX.OWNER, '')  AS AGENT_OWNER,       TDES.AGENT,       TDES.ENABLED,       TDES.COMMENTS FROM   ALL_SCHEDULER_DB_DESTS            TDES LEFT JOIN ALL_SCHEDULER_EXTERNAL_DESTS   TEX  ON  TDES.AGENT              = TEX.DESTINATION_NAME WHERE  TDES.OWNER            = :OWNER AND    TDES.DESTINATION_NAME = :NAME)"},
    {"sqlSelDBConnect", sqlSelDBConnect, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT TDES.OWNER,       TDES.DESTINATION_NAME,       TDES.CONNECT_INFO,       NULL               AS AGENT_OWNER,       TDES.AGENT,       TDES.ENABLED,       TDES.COMMENTS FROM   ALL_SCHEDULER_DB_DESTS            TDES WHERE  TDES.OWNER            = :OWNER AND    TDES.DESTINATION_NAME = :NAME)"},
    {"sqlSelExternalDests", sqlSelExternalDests, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT OWNER,       DESTINATION_NAME,       HOSTNAME,       PORT,       IP_ADDRESS,       ENABLED,       COMMENTS FROM   ALL_SCHEDULER_EXTERNAL_DESTS)"},
    {"sqlSelExternalDests", sqlSelExternalDests, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT NULL  AS OWNER,       DESTINATION_NAME,       HOSTNAME,       PORT,       IP_ADDRESS,       ENABLED,       COMMENTS FROM   ALL_SCHEDULER_EXTERNAL_DESTS)"},
    {"sqlSelWindows", sqlSelWindows, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT OWNER,       WINDOW_NAME,       RESOURCE_PLAN,       SCHEDULE_OWNER,       SCHEDULE_NAME,       SCHEDULE_TYPE,       START_DATE,       REPEAT_INTERVAL,       END_DATE,       DURATION,       WINDOW_PRIORITY,       NEXT_START_DATE,       LAST_START_DATE,       ENABLED,       ACTIVE,       MANUAL_OPEN_TIME,       MANUAL_DURATION,       COMMENTS FROM   ALL_SCHEDULER_WINDOWS)"},
    {"sqlSelWindows", sqlSelWindows, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT NULL  AS OWNER,       WINDOW_NAME,       RESOURCE_PLAN,       SCHEDULE_OWNER,       SCHEDULE_NAME,       SCHEDULE_TYPE,       START_DATE,       REPEAT_INTERVAL,       END_DATE,       DURATION,       WINDOW_PRIORITY,       NEXT_START_DATE,       LAST_START_DATE,       ENABLED,       ACTIVE,       MANUAL_OPEN_TIME,       MANUAL_DURATION,       COMMENTS FROM   ALL_SCHEDULER_WINDOWS)"},
    {"sqlSelListFileWatcher", sqlSelListFileWatcher, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT OWNER,       FILE_WATCHER_NAME,       DIRECTORY_PATH,       FILE_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       DESTINATION_OWNER,       DESTINATION,       MIN_FILE_SIZE,       STEADY_STATE_DURATION,       ENABLED,       COMMENTS FROM   ALL_SCHEDULER_FILE_WATCHERS WHERE  OWNER = :OWNER)"},
    {"sqlSelListFileWatcher", sqlSelListFileWatcher, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT OWNER,       FILE_WATCHER_NAME,       DIRECTORY_PATH,       FILE_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       DESTINATION_OWNER,       DESTINATION,       MIN_FILE_SIZE,       STEADY_STATE_DURATION,       ENABLED,       COMMENTS FROM   ALL_SCHEDULER_FILE_WATCHERS WHERE  OWNER = :OWNER)"},
    {"sqlSelFileWatcher", sqlSelFileWatcher, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT OWNER,       FILE_WATCHER_NAME,       ENABLED,       DESTINATION_OWNER,       DESTINATION,       DIRECTORY_PATH,       FILE_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       MIN_FILE_SIZE,       STEADY_STATE_DURATION,       COMMENTS FROM   ALL_SCHEDULER_FILE_WATCHERS WHERE  OWNER             = :OWNER AND    FILE_WATCHER_NAME = :NAME)"},
    {"sqlSelFileWatcher", sqlSelFileWatcher, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT OWNER,       FILE_WATCHER_NAME,       ENABLED,       DESTINATION_OWNER,       DESTINATION,       DIRECTORY_PATH,       FILE_NAME,       CREDENTIAL_OWNER,       CREDENTIAL_NAME,       MIN_FILE_SIZE,       STEADY_STATE_DURATION,       COMMENTS FROM   ALL_SCHEDULER_FILE_WATCHERS WHERE  OWNER             = :OWNER AND    FILE_WATCHER_NAME = :NAME)"},
    {"sqlSelListDBConnect", sqlSelListDBConnect, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT OWNER,       DESTINATION_NAME,       CONNECT_INFO,       AGENT,       ENABLED,       COMMENTS FROM   ALL_SCHEDULER_DB_DESTS WHERE  OWNER = :OWNER)"},
    {"sqlSelListDBConnect", sqlSelListDBConnect, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT OWNER,       DESTINATION_NAME,       CONNECT_INFO,       AGENT,       ENABLED,       COMMENTS FROM   ALL_SCHEDULER_DB_DESTS WHERE  OWNER = :OWNER)"},
    {"sqlSelListGroup", sqlSelListGroup, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT TASG.OWNER,       TASG.GROUP_NAME,       TASG.GROUP_TYPE,       TASGM.MEMBER_NAME,       TASG.ENABLED,       TASG.COMMENTS FROM   ALL_SCHEDULER_GROUPS  TASG LEFT JOIN (  SELECT  OWNER,         GROUP_NAME,         LISTAGG(MEMBER_NAME, ',') WITHIN GROUP (ORDER BY NULL) AS MEMBER_NAME  FROM    ALL_SCHEDULER_GROUP_MEMBERS  GROUP  BY      OWNER,         GROUP_NAME )  TASGM  ON  TASG.OWNER      = TASGM.OWNER  AND TASG.GROUP_NAME = TASGM.GROUP_NAME WHERE  TASG.OWNER    = :OWNER)"},
    {"sqlSelListGroup", sqlSelListGroup, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT TASG.OWNER,       TASG.GROUP_NAME,       TASG.GROUP_TYPE,       TASGM.MEMBER_NAME,       TASG.ENABLED,       TASG.COMMENTS FROM   ALL_SCHEDULER_GROUPS  TASG LEFT JOIN (  SELECT  OWNER,         GROUP_NAME,         LISTAGG(MEMBER_NAME, ',') WITHIN GROUP (ORDER BY NULL) AS MEMBER_NAME  FROM    ALL_SCHEDULER_GROUP_MEMBERS  GROUP  BY      OWNER,         GROUP_NAME )  TASGM  ON  TASG.OWNER      = TASGM.OWNER  AND TASG.GROUP_NAME = TASGM.GROUP_NAME WHERE  TASG.OWNER    = :OWNER)"},
    {"window-cand", -1, qzo::app::release::kOracle12_1_0_2Ex,
     uR"( SELECT OWNER,       WINDOW_NAME,       RESOURCE_PLAN,       SCHEDULE_OWNER,       SCHEDULE_NAME,       SCHEDULE_TYPE,       START_DATE,       REPEAT_INTERVAL,       END_DATE,       DURATION,       WINDOW_PRIORITY,       NEXT_START_DATE,       LAST_START_DATE,       ENABLED,       ACTIVE,       MANUAL_OPEN_TIME,       MANUAL_DURATION,       COMMENTS FROM   ALL_SCHEDULER_WINDOWS WHERE OWNER = :OWNER ORDER BY WINDOW_NAME)"},
    {"window-cand", -1, qzo::app::release::kOracle12_1_0_2Ex - 1,
     uR"( SELECT NULL  AS OWNER,       WINDOW_NAME,       RESOURCE_PLAN,       SCHEDULE_OWNER,       SCHEDULE_NAME,       SCHEDULE_TYPE,       START_DATE,       REPEAT_INTERVAL,       END_DATE,       DURATION,       WINDOW_PRIORITY,       NEXT_START_DATE,       LAST_START_DATE,       ENABLED,       ACTIVE,       MANUAL_OPEN_TIME,       MANUAL_DURATION,       COMMENTS FROM   ALL_SCHEDULER_WINDOWS ORDER BY WINDOW_NAME)"},
};
// clang-format on

struct GoldenCall {
    // Only labels a failed comparison, as in GoldenQuery. Several rows share a name,
    // sqlCreateChainStep having four, so the message needs the version beside it to point at one
    // row.
    const char* name;
    // Always goes to BuildJobSQL. There is no negative escape value in this table, since the loop
    // over it does not look at the sign.
    int kind;
    // Decides both the package and the parameters that are expected. At kOracle12_1_0_2Ex the
    // create row expects DBMS_CREDENTIAL with an enabled parameter; one lower it expects
    // DBMS_SCHEDULER and no such parameter. For the chain step it decides how many ALTER_CHAIN
    // calls follow DEFINE_CHAIN_STEP: seven at kOracle11_2_0_2Ex, six just below it and at
    // kOracle11_2Ex, where PAUSE_BEFORE drops out, and three at 11010007, where only SKIP, PAUSE
    // and RESTART_ON_RECOVERY are left.
    int version;
    // Blank lines and the final line end belong to the expected text. A blank line follows each
    // ALTER_CHAIN call, the last one included, but none follows DEFINE_CHAIN_STEP or the
    // credential calls. An editor that trims trailing blank lines or indents the raw literal would
    // break the comparison.
    const char* text;  // lines ended by LF here, by CR LF in the statement
};

// clang-format off
const GoldenCall kGoldenCalls[] = {
    {"sqlCreateCredentials", sqlCreateCredentials, qzo::app::release::kOracle12_1_0_2Ex,
     R"(DBMS_CREDENTIAL.CREATE_CREDENTIAL(
 credential_name => 'SCOTT.CRED1'
,username        => 'batch'
,password        => :PASSWORD
,comments        => 'nightly'
,enabled         => TRUE
);
)"},
    {"sqlCreateCredentials", sqlCreateCredentials, qzo::app::release::kOracle12_1_0_2Ex - 1,
     R"(DBMS_SCHEDULER.CREATE_CREDENTIAL(
 credential_name => 'SCOTT.CRED1'
,username        => 'batch'
,password        => :PASSWORD
,comments        => 'nightly'
);
)"},
    {"sqlEnableCredential", sqlEnableCredential, qzo::app::release::kOracle12_1_0_2Ex,
     R"(DBMS_CREDENTIAL.ENABLE_CREDENTIAL(
 credential_name => 'SCOTT.CRED1'
);
)"},
    {"sqlEnableCredential", sqlEnableCredential, qzo::app::release::kOracle12_1_0_2Ex - 1,
     R"()"},
    {"sqlDropCredentials", sqlDropCredentials, qzo::app::release::kOracle12_1_0_2Ex,
     R"(DBMS_CREDENTIAL.DROP_CREDENTIAL(
 credential_name => 'SCOTT.CRED1'
);
)"},
    {"sqlDropCredentials", sqlDropCredentials, qzo::app::release::kOracle12_1_0_2Ex - 1,
     R"(DBMS_SCHEDULER.DROP_CREDENTIAL(
 credential_name => 'SCOTT.CRED1'
);
)"},
    {"sqlCreateChainStep", sqlCreateChainStep, qzo::app::release::kOracle11_2_0_2Ex,
     R"(DBMS_SCHEDULER.DEFINE_CHAIN_STEP(
  chain_name          => 'SCOTT.CH1'
, step_name           => 'S1'
, program_name        => 'SCOTT.P1'
);
DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'CREDENTIAL_NAME'
,CHAR_VALUE      =>  'SCOTT.CRED1'
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'DESTINATION_NAME'
,CHAR_VALUE      =>  'SCOTT.DEST1'
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'SKIP'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'PAUSE'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'PAUSE_BEFORE'
,VALUE           =>  True
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'RESTART_ON_RECOVERY'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'RESTART_ON_FAILURE'
,VALUE           =>  True
);

)"},
    {"sqlCreateChainStep", sqlCreateChainStep, qzo::app::release::kOracle11_2_0_2Ex - 1,
     R"(DBMS_SCHEDULER.DEFINE_CHAIN_STEP(
  chain_name          => 'SCOTT.CH1'
, step_name           => 'S1'
, program_name        => 'SCOTT.P1'
);
DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'CREDENTIAL_NAME'
,CHAR_VALUE      =>  'SCOTT.CRED1'
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'DESTINATION_NAME'
,CHAR_VALUE      =>  'SCOTT.DEST1'
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'SKIP'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'PAUSE'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'RESTART_ON_RECOVERY'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'RESTART_ON_FAILURE'
,VALUE           =>  True
);

)"},
    {"sqlCreateChainStep", sqlCreateChainStep, qzo::app::release::kOracle11_2Ex,
     R"(DBMS_SCHEDULER.DEFINE_CHAIN_STEP(
  chain_name          => 'SCOTT.CH1'
, step_name           => 'S1'
, program_name        => 'SCOTT.P1'
);
DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'CREDENTIAL_NAME'
,CHAR_VALUE      =>  'SCOTT.CRED1'
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'DESTINATION_NAME'
,CHAR_VALUE      =>  'SCOTT.DEST1'
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'SKIP'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'PAUSE'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'RESTART_ON_RECOVERY'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'RESTART_ON_FAILURE'
,VALUE           =>  True
);

)"},
    {"sqlCreateChainStep", sqlCreateChainStep, 11010007,
     R"(DBMS_SCHEDULER.DEFINE_CHAIN_STEP(
  chain_name          => 'SCOTT.CH1'
, step_name           => 'S1'
, program_name        => 'SCOTT.P1'
);
DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'SKIP'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'PAUSE'
,VALUE           =>  False
);

DBMS_SCHEDULER.ALTER_CHAIN(
 CHAIN_NAME      =>  'SCOTT.CH1'
,STEP_NAME       =>  'S1'
,ATTRIBUTE       =>  'RESTART_ON_RECOVERY'
,VALUE           =>  False
);

)"},
};
// clang-format on

}  // namespace

// Covers the query texts, which depend on the kind and the version alone. Besides the columns, the
// rows fix the filter: below kOracle12_1_0_2Ex the sqlSelListJobCls, sqlSelJobCls and window-cand
// texts have no :OWNER condition, because there the owner is a constant in the select list and not
// a column to filter on. Code that binds values to these queries has to follow the same split, or
// it would bind a name that the statement does not contain.
TEST(JobQueriesGolden, EachReleaseGetsTheColumnsItsViewsHave) {
    // One test walks the whole table, so the test runner reports a single result for all rows. The
    // row that failed can be told only from the message attached to the comparison.
    for (const GoldenQuery& g : kGolden) {
        // The group query takes its type as a string, and "WINDOW" is the only type tried here.
        // Its two rows expect the select list of sqlSelWindows with an ORDER BY WINDOW_NAME added,
        // and at kOracle12_1_0_2Ex also a WHERE on OWNER before it. A change to the window columns
        // therefore normally means editing four rows: two for sqlSelWindows and two for
        // window-cand. The other branch passes an empty TJobStructure, which is enough because
        // these texts carry bind names such as :OWNER and :NAME where values would go.
        const QString sql = g.kind < 0 ? GroupCandidateQuery(QStringLiteral("WINDOW"), g.version)
                                       : BuildJobSQL(g.kind, TJobStructure{}, g.version);
        // EXPECT_EQ, not ASSERT_EQ, so a mismatch is recorded and the loop goes on; one run then
        // shows every row that a change to a shared column has touched. fromUtf16 is called
        // without a length and reads up to the terminating zero, which the literal supplies. The
        // comparison is exact, with case and spacing counted.
        EXPECT_EQ(sql, QString::fromUtf16(g.text)) << g.name << " " << g.version;
    }
}

// Covers the generated package calls, whose text depends on the data as well as on the version.
// One structure holding both a credential and a chain step is built first and then serves all the
// rows. This also checks that the two do not mix: the credential rows expect nothing of the step,
// and the step rows expect no CREATE_CREDENTIAL call. Each value set below turns up in the
// expected texts, except the password, so changing one here means changing the literals too.
TEST(JobCallsGolden, EachReleaseGetsTheProceduresAndAttributesItsPackagesHave) {
    // A credential with a password and a comment; a step with a credential, a
    // destination, pause-before and restart-on-failure set.
    TJobStructure s;
    // Feeds the create, enable and drop rows. The last two expect no more than the credential's
    // name, so the user name, password and comment matter to the create rows alone.
    TCredentialInf c;
    // The schema and object names are held apart here and are expected joined by a dot inside one
    // pair of quotes: SCOTT and CRED1 give 'SCOTT.CRED1'.
    c.sSchema = QStringLiteral("SCOTT");
    c.sObject = QStringLiteral("CRED1");
    // Expected as a quoted literal, 'batch', in both create rows, unlike the password beside it.
    c.sUserName = QStringLiteral("batch");
    // This value must not show up in the statement. Both create rows expect the bind name
    // :PASSWORD, without quotes, in its place, so a builder that wrote 'pw' into the text would
    // fail them. The field is filled so that the check has a real password to work with; whoever
    // runs the statement has to supply the value as a bind.
    c.sPassword = QStringLiteral("pw");
    // Expected as the comments argument on both sides of kOracle12_1_0_2Ex. In the newer text it
    // is followed by enabled, in the older one it is the last argument before the closing bracket.
    c.sComment = QStringLiteral("nightly");
    // Visible only from kOracle12_1_0_2Ex on, as enabled => TRUE. The DBMS_SCHEDULER form of the
    // call is expected without that argument, so there the flag must leave no trace in the text
    // even though it is set.
    c.bEnabled = true;
    // Appended once its fields are all set, so the list receives the complete record. It holds
    // this one entry, and the expected texts accordingly contain one call each.
    s.CredentialsInf << c;
    // Feeds the four sqlCreateChainStep rows. Only some of its flags are set below. SKIP, PAUSE
    // and RESTART_ON_RECOVERY are expected as False without being assigned here, so those parts of
    // the texts rest on the defaults of TChainStepInf.
    TChainStepInf st;
    // One schema serves the chain, the program, the credential and the destination, so in the
    // expected text only the part after the dot tells the four names apart.
    st.sChainSchema = st.sProgramSchema = st.sCreSchema = st.sDesSchema = QStringLiteral("SCOTT");
    // Expected as 'SCOTT.CH1' in DEFINE_CHAIN_STEP and again in each ALTER_CHAIN call, since every
    // one of those calls has to name the chain it changes.
    st.sChainObject = QStringLiteral("CH1");
    // The step's own name, expected as plain 'S1' with no schema before it, because a step is
    // identified within its chain. Together with the chain name it is repeated in each ALTER_CHAIN
    // call.
    st.sObject = QStringLiteral("S1");
    // Goes into DEFINE_CHAIN_STEP itself, as program_name => 'SCOTT.P1'. The step's remaining
    // settings are expected as separate ALTER_CHAIN calls after it, since the step must exist
    // before its attributes can be changed.
    st.sProgramObject = QStringLiteral("P1");
    // Expected in the CREDENTIAL_NAME attribute, passed through CHAR_VALUE because it is a string;
    // the true and false attributes go through VALUE. The call is expected from kOracle11_2Ex on.
    // At 11010007 the name is set all the same, and the row checks that no call is written for it.
    st.sCreObject = QStringLiteral("CRED1");
    // Follows the same rule as the credential: a CHAR_VALUE call for DESTINATION_NAME with
    // 'SCOTT.DEST1' from kOracle11_2Ex on, and no call at 11010007.
    st.sDesObject = QStringLiteral("DEST1");
    // These two flags start at different versions, which is why both are switched on.
    // RESTART_ON_FAILURE is expected from kOracle11_2Ex, PAUSE_BEFORE only from kOracle11_2_0_2Ex.
    // At kOracle11_2_0_2Ex - 1 the text therefore has the first and not the second, and at
    // 11010007 it has neither. Being True, they also stand out from the False of the other flags,
    // so a call that took its value from the wrong flag would be noticed.
    st.bPauseBefore = st.bRestartOnFailure = true;
    // The chain is not created in the expected texts; they start at DEFINE_CHAIN_STEP, so this
    // single step is all that the rows need.
    s.ChainStepInf << st;
    // The same structure goes into each call and only the kind and the version change, so a
    // difference between two rows of one kind comes from the version alone.
    for (const GoldenCall& g : kGoldenCalls) {
        // Makes a copy that can be edited, since the line ends have to be changed before
        // comparing. The literals are narrow and are read as UTF-8, unlike the UTF-16 ones of the
        // query table.
        QString expected = QString::fromUtf8(g.text);
        // Each LF becomes CR LF, blank lines included, so ");" followed by an empty line ends up
        // as ");" with two CR LF pairs. The literals must hold bare LF: a CR already written into
        // one would be doubled to CR CR LF and the row would fail. Only the expected side is
        // converted, so a builder that ended a line with LF alone is still caught.
        expected.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        // Carries on after a mismatch, as the query test does. The name and version matter even
        // more here, because the chain step texts run to dozens of lines and differ from one
        // version to the next by only a few calls.
        EXPECT_EQ(BuildJobSQL(g.kind, s, g.version), expected) << g.name << " " << g.version;
    }
}
