#pragma once
// The records of the Oracle Scheduler objects the program lists, creates, alters,
// drops, runs, stops, enables and disables. A window fills one TJobStructure with
// exactly the fields its statement kind reads (see BuildJobSQL) and leaves the rest
// empty; the structure is the only contract between the windows and the builder.
//
// Text fields: the empty string means "not given". Object names are stored as the
// dictionary gives them or as typed, without quotes or schema; the builder quotes.

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

namespace qzo::scheduler {

// The statement kinds, in this order: 0..31 dictionary queries, 32..42 create,
// 43..55 alter, 56..75 drop, run, stop, enable and disable.
enum TJobSQLType {
    sqlSelListJob,
    sqlSelListJobCls,
    sqlSelListProgram,
    sqlSelListSchedule,
    sqlSelListCredentials,
    sqlSelListFileWatcher,
    sqlSelListDBConnect,
    sqlSelListGroup,
    sqlSelListChain,
    sqlSelListRule,
    sqlSelListStep,
    sqlSelListJobRunning,
    sqlSelListJobLog,
    sqlSelJob,
    sqlSelJobArg,
    sqlSelJobArgDetail,
    sqlSelJobCls,
    sqlSelProgram,
    sqlSelProgramArg,
    sqlSelSchedule,
    sqlSelCredentials,
    sqlSelFileWatcher,
    sqlSelDBConnect,
    sqlSelGroup,
    sqlSelGroupMember,
    sqlSelChain,
    sqlSelChainHistory,
    sqlSelChainRule,
    sqlSelChainStep,
    sqlSelDBDests,
    sqlSelExternalDests,
    sqlSelWindows,
    sqlCreateJob,
    sqlCreateJobCls,
    sqlCreateProgram,
    sqlCreateSchedule,
    sqlCreateCredentials,
    sqlCreateFileWatcher,
    sqlCreateDBConnect,
    sqlCreateGroup,
    sqlCreateChain,
    sqlCreateChainRule,
    sqlCreateChainStep,
    sqlAlterJob,
    sqlAlterJobArg,
    sqlAlterJobCls,
    sqlAlterProgram,
    sqlAlterSchedule,
    sqlAlterCredentials,
    sqlAlterFileWatcher,
    sqlAlterDBConnect,
    sqlAlterGroup,
    sqlAlterChain,
    sqlAlterChainRule,
    sqlAlterChainStep,
    sqlAlterRunChainStep,
    sqlDropJob,
    sqlDropJobCls,
    sqlDropProgram,
    sqlDropSchedule,
    sqlDropCredentials,
    sqlDropFileWatcher,
    sqlDropDBConnect,
    sqlDropGroup,
    sqlDropChain,
    sqlDropChainRule,
    sqlDropChainStep,
    sqlRunJob,
    sqlRunChain,
    sqlStopJob,
    sqlStopChain,
    sqlStopChainStep,
    sqlEnable,
    sqlEnableCredential,
    sqlDisable,
    sqlDisableCredential,
};

// Job and program types; each stands for the scheduler type of its name without
// the prefix.
enum TJobType {
    typPLSQL_BLOCK,
    typSTORED_PROCEDURE,
    typEXECUTABLE,
    typCHAIN,
    typEXTERNAL_SCRIPT,
    typSQL_SCRIPT,
    typBACKUP_SCRIPT,
};

enum TActionType {
    actPLSQL_BLOCK,
    actSTORED_PROCEDURE,
    actEXECUTABLE,
    actCHAIN,
    actEXTERNAL_SCRIPT,
    actSQL_SCRIPT,
    actBACKUP_SCRIPT,
};

// When a job or schedule runs: at once, once, by a repeat interval, on a queue
// event, on a file watcher, or by a named schedule.
enum TRunTimeType {
    rttIMMEDIATE,
    rttONETIME,
    rttREPEAT,
    rttQUE,
    rttFILEWATCHER,
    rttSCHEDULE,
};

enum TJobStyle {
    styNONE,
    styREGULAR,
    styLIGHTWEIGHT,
};

enum TJobLevel {
    lvLOGGING_OFF,
    lvLOGGING_RUNS,
    lvLOGGING_FAILED_RUNS,
    lvLOGGING_FULL,
};

// The action of a job or program.
struct TActionInf {
    TActionType wActionType = actPLSQL_BLOCK;
    // A PL/SQL block or script text, one entry per line.
    QStringList sSQL;
    QString sSchema;   // owner of the procedure or chain
    QString sPackage;  // package of the procedure; empty for a stand-alone one
    QString sObject;   // procedure or chain
    QString sRemote;   // a remote procedure as typed, used when sObject is empty
    QString sFile;     // path of the executable
};

struct TArgumentDetails {
    int iPos = 0;  // from 1
    QString sName;
    QString sType;
    QString sDefault;  // program arguments
    QString sValue;    // job arguments
};
using TArgumentDetailsInf = QVector<TArgumentDetails>;

struct TArgumentInf {
    int iArgumentNum = 0;
    TArgumentDetailsInf wDetails;
};

struct TMemberDetails {
    QString sCreSchema;  // credential of a destination group's member
    QString sCreObject;
    QString sSchema;
    QString sObject;
};
using TMemberDetailsInf = QVector<TMemberDetails>;

struct TMemberInf {
    int iMemberNum = 0;
    TMemberDetailsInf wDetails;
};

struct TJobInf {
    QString sSchema;
    QString sObject;
    bool bTypeChange = false;    // job type or inline action against named program changed
    bool bActionChange = false;  // the action changed
    bool bArgInit = false;       // every argument value is reset and given again
    bool bArgUpd = false;        // argument values changed
    TJobType wJobType = typPLSQL_BLOCK;
    QString sClsSchema;
    QString sClsObject;
    TActionInf wAction;
    QString sPgSchema;  // a named program: the job has no inline action then
    QString sPgObject;
    TRunTimeType wRunTimeType = rttIMMEDIATE;
    QString sRepeat;
    // Start and end date: SQL expressions placed unquoted; empty when not given.
    QString sStDate;
    QString sEdDate;
    QString sCond;
    QString sQueSchema;
    QString sQueObject;
    QString sQueAgent;
    QString sFWSchema;
    QString sFWObject;
    QString sSchSchema;
    QString sSchObject;
    TJobStyle wJobStyle = styNONE;
    bool bEnabled = false;
    bool bAutoDrop = false;
    QString sComment;
    TArgumentInf wArgument;
};

struct TJobClassInf {
    QString sSchema;
    QString sObject;
    QString sResource;
    QString sService;
    TJobLevel wLogLevel = lvLOGGING_OFF;
    int iLogHistory = 0;
    QString sComment;
};

struct TProgramInf {
    QString sSchema;
    QString sObject;
    bool bTypeChange = false;
    bool bActionChange = false;
    bool bArgInit = false;
    bool bArgUpd = false;
    TJobType wJobType = typPLSQL_BLOCK;
    TActionInf wAction;
    bool bEnabled = false;
    QString sComment;
    TArgumentInf wArgument;
};

struct TScheduleInf {
    QString sSchema;
    QString sObject;
    TRunTimeType wRunTimeType = rttREPEAT;
    QString sRepeat;
    QString sStDate;
    QString sEdDate;
    QString sCond;
    QString sQueSchema;
    QString sQueObject;
    QString sQueAgent;
    QString sFWSchema;
    QString sFWObject;
    QString sComment;
};

struct TCredentialInf {
    QString sSchema;
    QString sObject;
    QString sUserName;
    QString sPassword;  // empty when not to be set
    QString sDBRole;
    QString sWinDomain;
    bool bEnabled = false;
    QString sComment;
};

struct TFileWatcherInf {
    QString sSchema;
    QString sObject;
    QString sDirPath;
    QString sFile;
    QString sCreSchema;
    QString sCreObject;
    QString sDesSchema;
    QString sDesObject;
    std::int64_t iFileMinSize = 0;
    QString sFilePeriod;  // a day-to-second interval's text
    bool bFilePeriodNull = false;
    bool bEnabled = false;
    QString sComment;
};

struct TDBConnectInf {
    QString sSchema;
    QString sObject;
    QString sAgtSchema;
    QString sAgtObject;
    QString sConnect;  // TNS name
    bool bEnabled = false;
    QString sComment;
};

struct TGroupInf {
    QString sSchema;
    QString sObject;
    QString sGroupType;  // "DB_DEST", "EXTERNAL_DEST" or "WINDOW"
    TMemberInf wMemberInf;
    bool bEnabled = false;
    QString sComment;
};

// A chain; for the stop-chain statement sObject is the job running the chain.
struct TChainInf {
    QString sSchema;
    QString sObject;
    QString sEvaluationInterval;  // a day-to-second interval's text
    QString sComment;
    bool bEnabled = false;
};

struct TChainRuleInf {
    QString sSchema;
    QString sObject;
    QString sChainSchema;
    QString sChainObject;
    QString sCondition;
    QString sAction;
    QString sComment;
};

struct TChainStepInf {
    QString sSchema;
    QString sObject;
    QString sCreSchema;
    QString sCreObject;
    QString sDesSchema;
    QString sDesObject;
    QString sJobSchema;  // the job running the chain (steps of a running chain)
    QString sJobObject;
    bool bSkip = false;
    bool bPause = false;
    bool bPauseBefore = false;
    bool bRestartOnRecovery = false;
    bool bRestartOnFailure = false;
    QString sState;
    QString sStepType;  // "EVENT_SCHEDULE" marks a step waiting for an event schedule
    // The step's target: program, sub-chain or (EVENT_SCHEDULE) event schedule.
    QString sProgramSchema;
    QString sProgramObject;
    // The event schedule as listed; statements name it through sProgram*.
    QString sEventScheduleSchema;
    QString sEventScheduleObject;
    QString sChainSchema;
    QString sChainObject;
};

struct TDropOption {
    bool bForce = false;
    bool bDefer = false;
    QString sCommit;
};

struct TRunOption {
    bool bUseCurrent = false;
};

struct TStepInf {
    QString sStepName;
    QString sState;  // "SUCCEEDED" or "FAILED"
    int iErrNo = 0;
};
using TStepsInf = QVector<TStepInf>;

struct TRunChainOption {
    QString sChainSchema;
    QString sChainName;
    bool bSpecify = false;  // start at the chosen steps
    bool bMiddle = false;   // start from the middle with the given step states
    QString sJobName;       // empty: the scheduler names the job
    TStepsInf wStepInf;
};

struct TStopOption {
    bool bForce = false;
    QString sCommit;
};

struct TEnableOption {
    QString sCommit;
};

struct TDisableOption {
    bool bForce = false;
    QString sCommit;
};

struct TArgumentOption {
    bool bPackage = false;  // the argument query asks for one procedure of a package
};

using TJobsInf = QVector<TJobInf>;
using TJobClasssInf = QVector<TJobClassInf>;
using TProgramsInf = QVector<TProgramInf>;
using TSchedulesInf = QVector<TScheduleInf>;
using TCredentialsInf = QVector<TCredentialInf>;
using TFileWatchersInf = QVector<TFileWatcherInf>;
using TDBConnectsInf = QVector<TDBConnectInf>;
using TGroupsInf = QVector<TGroupInf>;
using TChainsInf = QVector<TChainInf>;
using TChainRulesInf = QVector<TChainRuleInf>;
using TChainStepsInf = QVector<TChainStepInf>;

// The new values (no suffix) and the values loaded from the dictionary (Old), plus
// the options of the drop, run, stop, enable and disable calls.
struct TJobStructure {
    TJobsInf JobInf;
    TJobsInf JobInfOld;
    TJobClasssInf JobClassInf;
    TJobClasssInf JobClassInfOld;
    TProgramsInf ProgramInf;
    TProgramsInf ProgramInfOld;
    TSchedulesInf ScheduleInf;
    TSchedulesInf ScheduleInfOld;
    TCredentialsInf CredentialsInf;
    TCredentialsInf CredentialsInfOld;
    TFileWatchersInf FileWatcherInf;
    TFileWatchersInf FileWatcherInfOld;
    TDBConnectsInf DBConnectInf;
    TDBConnectsInf DBConnectInfOld;
    TGroupsInf GroupInf;
    TGroupsInf GroupInfOld;
    TChainsInf ChainInf;
    TChainsInf ChainInfOld;
    TChainRulesInf ChainRuleInf;
    TChainRulesInf ChainRuleInfOld;
    TChainStepsInf ChainStepInf;
    TChainStepsInf ChainStepInfOld;
    TDropOption DropOption;
    TRunOption RunOption;
    TRunChainOption RunChainOption;
    TStopOption StopOption;
    TEnableOption EnableOption;
    TDisableOption DisableOption;
    TArgumentOption ArgumentOption;
};

}  // namespace qzo::scheduler
