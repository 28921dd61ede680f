#pragma once
// The columns of the scheduler's dictionary queries (job_queries.cpp), named
// for the readers that take them by position. Every release's text of a kind
// has the same select list, so one set of constants serves all of them; the
// names beside each enum are the select list's column names in that order.

#include <QStringList>

#include <iterator>
#include <span>

namespace qzo::scheduler {

// A job as its editor reads it.
enum TJobCol {
    jcOwner,
    jcJobName,
    jcJobStyle,
    jcProgramOwner,
    jcProgramName,
    jcJobType,
    jcJobAction,
    jcNumberOfArguments,
    jcScheduleOwner,
    jcScheduleName,
    jcScheduleType,
    jcStartDate,
    jcRepeatInterval,
    jcEventQueueOwner,
    jcEventQueueName,
    jcEventQueueAgent,
    jcEventCondition,
    jcFileWatcherOwner,
    jcFileWatcherName,
    jcEndDate,
    jcJobClass,
    jcEnabled,
    jcAutoDrop,
    jcNextRunDate,
    jcState,
    jcComments,
    jcStartDateText,
    jcEndDateText,
    jcCount
};
inline constexpr const char* kJobColNames[] = {
    "OWNER",
    "JOB_NAME",
    "JOB_STYLE",
    "PROGRAM_OWNER",
    "PROGRAM_NAME",
    "JOB_TYPE",
    "JOB_ACTION",
    "NUMBER_OF_ARGUMENTS",
    "SCHEDULE_OWNER",
    "SCHEDULE_NAME",
    "SCHEDULE_TYPE",
    "START_DATE",
    "REPEAT_INTERVAL",
    "EVENT_QUEUE_OWNER",
    "EVENT_QUEUE_NAME",
    "EVENT_QUEUE_AGENT",
    "EVENT_CONDITION",
    "FILE_WATCHER_OWNER",
    "FILE_WATCHER_NAME",
    "END_DATE",
    "JOB_CLASS",
    "ENABLED",
    "AUTO_DROP",
    "NEXT_RUN_DATE",
    "STATE",
    "COMMENTS",
    "TO_CHAR(START_DATE)",
    "TO_CHAR(END_DATE)",
};
static_assert(std::size(kJobColNames) == jcCount);

// A job's argument values beside its program's declared arguments.
enum TJobArgCol {
    jacOwner,
    jacJobName,
    jacProgramOwner,
    jacProgramName,
    jacJobType,
    jacJobAction,
    jacArgumentName,
    jacArgumentPosition,
    jacArgumentType,
    jacValue,
    jacProgramArgumentName,
    jacProgramArgumentPosition,
    jacProgramArgumentType,
    jacProgramDefaultValue,
    jacCount
};
inline constexpr const char* kJobArgColNames[] = {
    "OWNER",         "JOB_NAME",          "PROGRAM_OWNER",     "PROGRAM_NAME",  "JOB_TYPE",
    "JOB_ACTION",    "ARGUMENT_NAME",     "ARGUMENT_POSITION", "ARGUMENT_TYPE", "VALUE",
    "ARGUMENT_NAME", "ARGUMENT_POSITION", "ARGUMENT_TYPE",     "DEFAULT_VALUE",
};
static_assert(std::size(kJobArgColNames) == jacCount);

// A stored procedure's declared parameters.
enum TArgDetailCol {
    adcOwner,
    adcObjectName,
    adcProcedureName,
    adcArgumentName,
    adcPosition,
    adcDataType,
    adcCount
};
inline constexpr const char* kArgDetailColNames[] = {
    "OWNER", "OBJECT_NAME", "PROCEDURE_NAME", "ARGUMENT_NAME", "POSITION", "DATA_TYPE",
};
static_assert(std::size(kArgDetailColNames) == adcCount);

// A program's declared arguments.
enum TProgramArgCol {
    pacOwner,
    pacProgramName,
    pacArgumentName,
    pacArgumentPosition,
    pacArgumentType,
    pacDefaultValue,
    pacCount
};
inline constexpr const char* kProgramArgColNames[] = {
    "OWNER", "PROGRAM_NAME", "ARGUMENT_NAME", "ARGUMENT_POSITION", "ARGUMENT_TYPE", "DEFAULT_VALUE",
};
static_assert(std::size(kProgramArgColNames) == pacCount);

// A job class.
enum TJobClassCol {
    jccOwner,
    jccJobClassName,
    jccResourceConsumerGroup,
    jccService,
    jccLoggingLevel,
    jccLogHistory,
    jccComments,
    jccCount
};
inline constexpr const char* kJobClassColNames[] = {
    "OWNER",       "JOB_CLASS_NAME", "RESOURCE_CONSUMER_GROUP", "SERVICE", "LOGGING_LEVEL",
    "LOG_HISTORY", "COMMENTS",
};
static_assert(std::size(kJobClassColNames) == jccCount);

// A program.
enum TProgramCol {
    pgcOwner,
    pgcProgramName,
    pgcProgramType,
    pgcProgramAction,
    pgcNumberOfArguments,
    pgcEnabled,
    pgcComments,
    pgcCount
};
inline constexpr const char* kProgramColNames[] = {
    "OWNER", "PROGRAM_NAME", "PROGRAM_TYPE", "PROGRAM_ACTION", "NUMBER_OF_ARGUMENTS", "ENABLED", "COMMENTS",
};
static_assert(std::size(kProgramColNames) == pgcCount);

// A schedule.
enum TScheduleCol {
    shcOwner,
    shcScheduleName,
    shcScheduleType,
    shcStartDate,
    shcRepeatInterval,
    shcEventQueueOwner,
    shcEventQueueName,
    shcEventQueueAgent,
    shcEventCondition,
    shcFileWatcherOwner,
    shcFileWatcherName,
    shcEndDate,
    shcComments,
    shcStartDateText,
    shcEndDateText,
    shcCount
};
inline constexpr const char* kScheduleColNames[] = {
    "OWNER",           "SCHEDULE_NAME",       "SCHEDULE_TYPE",     "START_DATE",
    "REPEAT_INTERVAL", "EVENT_QUEUE_OWNER",   "EVENT_QUEUE_NAME",  "EVENT_QUEUE_AGENT",
    "EVENT_CONDITION", "FILE_WATCHER_OWNER",  "FILE_WATCHER_NAME", "END_DATE",
    "COMMENTS",        "TO_CHAR(START_DATE)", "TO_CHAR(END_DATE)",
};
static_assert(std::size(kScheduleColNames) == shcCount);

// A credential.
enum TCredentialCol {
    cdcOwner,
    cdcCredentialName,
    cdcUsername,
    cdcDatabaseRole,
    cdcWindowsDomain,
    cdcEnabled,
    cdcComments,
    cdcCount
};
inline constexpr const char* kCredentialColNames[] = {
    "OWNER", "CREDENTIAL_NAME", "USERNAME", "DATABASE_ROLE", "WINDOWS_DOMAIN", "ENABLED", "COMMENTS",
};
static_assert(std::size(kCredentialColNames) == cdcCount);

// A file watcher.
enum TFileWatcherCol {
    fwcOwner,
    fwcFileWatcherName,
    fwcEnabled,
    fwcDestinationOwner,
    fwcDestination,
    fwcDirectoryPath,
    fwcFileName,
    fwcCredentialOwner,
    fwcCredentialName,
    fwcMinFileSize,
    fwcSteadyStateDuration,
    fwcComments,
    fwcCount
};
inline constexpr const char* kFileWatcherColNames[] = {
    "OWNER",
    "FILE_WATCHER_NAME",
    "ENABLED",
    "DESTINATION_OWNER",
    "DESTINATION",
    "DIRECTORY_PATH",
    "FILE_NAME",
    "CREDENTIAL_OWNER",
    "CREDENTIAL_NAME",
    "MIN_FILE_SIZE",
    "STEADY_STATE_DURATION",
    "COMMENTS",
};
static_assert(std::size(kFileWatcherColNames) == fwcCount);

// A database destination.
enum TDBConnectCol {
    dccOwner,
    dccDestinationName,
    dccConnectInfo,
    dccAgentOwner,
    dccAgent,
    dccEnabled,
    dccComments,
    dccCount
};
inline constexpr const char* kDBConnectColNames[] = {
    "OWNER", "DESTINATION_NAME", "CONNECT_INFO", "AGENT_OWNER", "AGENT", "ENABLED", "COMMENTS",
};
static_assert(std::size(kDBConnectColNames) == dccCount);

// A group.
enum TGroupCol {
    grcOwner,
    grcGroupName,
    grcGroupType,
    grcEnabled,
    grcNumberOfMembers,
    grcComments,
    grcCount
};
inline constexpr const char* kGroupColNames[] = {
    "OWNER", "GROUP_NAME", "GROUP_TYPE", "ENABLED", "NUMBER_OF_MEMBERS", "COMMENTS",
};
static_assert(std::size(kGroupColNames) == grcCount);

// A group's members.
enum TGroupMemberCol { gmcOwner, gmcGroupName, gmcMemberName, gmcCount };
inline constexpr const char* kGroupMemberColNames[] = {
    "OWNER",
    "GROUP_NAME",
    "MEMBER_NAME",
};
static_assert(std::size(kGroupMemberColNames) == gmcCount);

// A chain.
enum TChainCol { chcOwner, chcChainName, chcEvaluationInterval, chcComments, chcEnabled, chcCount };
inline constexpr const char* kChainColNames[] = {
    "OWNER", "CHAIN_NAME", "EVALUATION_INTERVAL", "COMMENTS", "ENABLED",
};
static_assert(std::size(kChainColNames) == chcCount);

// A chain rule.
enum TChainRuleCol {
    crcRuleOwner,
    crcRuleName,
    crcOwner,
    crcChainName,
    crcCondition,
    crcAction,
    crcComments,
    crcCount
};
inline constexpr const char* kChainRuleColNames[] = {
    "RULE_OWNER", "RULE_NAME", "OWNER", "CHAIN_NAME", "CONDITION", "ACTION", "COMMENTS",
};
static_assert(std::size(kChainRuleColNames) == crcCount);

// A chain step.
enum TChainStepCol {
    cscOwner,
    cscChainName,
    cscStepName,
    cscCredentialOwner,
    cscCredentialName,
    cscDestination,
    cscSkip,
    cscPause,
    cscPauseBefore,
    cscRestartOnRecovery,
    cscRestartOnFailure,
    cscStepType,
    cscProgramOwner,
    cscProgramName,
    cscEventScheduleOwner,
    cscEventScheduleName,
    cscCount
};
inline constexpr const char* kChainStepColNames[] = {
    "OWNER",
    "CHAIN_NAME",
    "STEP_NAME",
    "CREDENTIAL_OWNER",
    "CREDENTIAL_NAME",
    "DESTINATION",
    "SKIP",
    "PAUSE",
    "PAUSE_BEFORE",
    "RESTART_ON_RECOVERY",
    "RESTART_ON_FAILURE",
    "STEP_TYPE",
    "PROGRAM_OWNER",
    "PROGRAM_NAME",
    "EVENT_SCHEDULE_OWNER",
    "EVENT_SCHEDULE_NAME",
};
static_assert(std::size(kChainStepColNames) == cscCount);

// The rules of a chain's list.
enum TRuleListCol { rlcOwner, rlcRuleName, rlcCondition, rlcAction, rlcComments, rlcCount };
inline constexpr const char* kRuleListColNames[] = {
    "OWNER", "RULE_NAME", "CONDITION", "ACTION", "COMMENTS",
};
static_assert(std::size(kRuleListColNames) == rlcCount);

// The steps of a chain's list.
enum TStepListCol {
    slcOwner,
    slcStepName,
    slcProgramOwner,
    slcProgramName,
    slcEventScheduleOwner,
    slcEventScheduleName,
    slcCredentialOwner,
    slcCredentialName,
    slcDestination,
    slcSkip,
    slcPause,
    slcPauseBefore,
    slcRestartOnRecovery,
    slcRestartOnFailure,
    slcCount
};
inline constexpr const char* kStepListColNames[] = {
    "OWNER",
    "STEP_NAME",
    "PROGRAM_OWNER",
    "PROGRAM_NAME",
    "EVENT_SCHEDULE_OWNER",
    "EVENT_SCHEDULE_NAME",
    "CREDENTIAL_OWNER",
    "CREDENTIAL_NAME",
    "DESTINATION",
    "SKIP",
    "PAUSE",
    "PAUSE_BEFORE",
    "RESTART_ON_RECOVERY",
    "RESTART_ON_FAILURE",
};
static_assert(std::size(kStepListColNames) == slcCount);

// Every query that lists scheduler objects begins with the object's owner and
// name: the job list and the group's candidate lists read just these two.
enum TObjectCol { ocOwner, ocName };

// The column names of a kind's select list in the order of its constants;
// empty for a kind whose readers take its columns by name.
std::span<const char* const> JobQueryColumns(int kind);

// Every text a kind has, one per release (and the packaged procedure's
// argument detail): what the constants are checked against.
QStringList JobQueryTexts(int kind);

}  // namespace qzo::scheduler
