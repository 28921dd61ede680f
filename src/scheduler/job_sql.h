#pragma once
// The one place where scheduler statements are written: every dictionary query
// over the scheduler views and every DBMS_SCHEDULER / DBMS_CREDENTIAL call of the
// program comes from BuildJobSQL. It runs nothing; the caller runs the text.
//
// Queries (kinds 0..31) are one line beginning with a blank; their values are
// bind variables (:OWNER, :NAME, :CHAIN_NAME, :RULE_NAME, :STEP_NAME, :PRCNAME)
// that the caller sets. Calls (kinds 32..75) are lines each ended by CR LF, without
// BEGIN/END of their own. Kind 53 and kinds outside 0..75 give the empty text.

#include "scheduler/job_structure.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qzo::scheduler {

// The text the server gets. A credential's password is a bind variable in it
// (:PASSWORD, :PASSWORD2, ...).
QString BuildJobSQL(int sqlType, const TJobStructure& structure, int dbVerEx);
// The same text with the values of its bind variables, in marker order.
struct TJobSQL {
    QString text;
    QStringList binds;
};
TJobSQL BuildJobSQLBound(int sqlType, const TJobStructure& structure, int dbVerEx);
// The same text with every password literal masked: what a preview shows and what
// a log or history keeps.
QString BuildJobSQLShown(int sqlType, const TJobStructure& structure, int dbVerEx);
// Whether the alter of kind sqlType disables its object before the changes (an
// enabled program or database destination cannot be changed): a failure after
// that call leaves the object disabled.
bool AlterDisablesFirst(int sqlType, const TJobStructure& structure);

// The candidate query of a group type ("DB_DEST", "EXTERNAL_DEST", "WINDOW"):
// the type's list narrowed to the owner (bound as :OWNER where ownerBound) and
// ordered by name.
QString GroupCandidateQuery(const QString& groupType, int dbVerEx, bool* ownerBound = nullptr);
// The credential names of the owners that match :OWNER (a LIKE pattern),
// ordered by name: the credential pickers' list.
QString CredentialNamesQuery();
// The database destination names of the owners that match :OWNER (a LIKE
// pattern), ordered by name: the destination pickers' list.
QString DBDestinationNamesQuery();

// Attribute names of the scheduler packages, by number.
enum TJobAttribute {
    jaALLOW_RUNS_IN_RESTRICTED_MODE,
    jaAUTO_DROP,
    jaCOMMENTS,
    jaCONNECT_CREDENTIAL_NAME,
    jaCREDENTIAL_NAME,  // file watchers
    jaDATABASE_ROLE,
    jaDESTINATION,
    jaDESTINATION_NAME,
    jaEND_DATE,
    jaEVENT_SPEC,
    jaFOLLOW_DEFAULT_TIMEZONE,
    jaINSTANCE_ID,
    jaINSTANCE_STICKINESS,
    jaJOB_ACTION,
    jaJOB_CLASS,
    jaJOB_PRIORITY,
    jaJOB_TYPE,
    jaJOB_WEIGHT,
    jaLOGGING_LEVEL,
    jaMAX_FAILURES,
    jaMAX_RUN_DURATION,
    jaMAX_RUNS,
    jaNUMBER_OF_ARGUMENTS,
    jaPARALLEL_INSTANCES,
    jaPROGRAM_NAME,
    jaRAISE_EVENTS,
    jaREPEAT_INTERVAL,
    jaRESTARTABLE,
    jaSCHEDULE_LIMIT,
    jaSCHEDULE_NAME,
    jaSTART_DATE,
    jaSTOP_ON_WINDOW_CLOSE,
    jaSTORE_OUTPUT,
    jaJOB_ALL_EVENTS,
    jaJOB_BROKEN,
    jaJOB_CHAIN_STALLED,
    jaJOB_COMPLETED,
    jaJOB_DISABLED,
    jaJOB_FAILED,
    jaJOB_OVER_MAX_DUR,
    jaJOB_RUN_COMPLETED,
    jaJOB_SCH_LIM_REACHED,
    jaJOB_STARTED,
    jaJOB_STOPPED,
    jaJOB_SUCCEEDED,
    jaDETACHED,
    jaPROGRAM_ACTION,
    jaPROGRAM_TYPE,
    jaDIRECTORY_PATH,
    jaFILE_NAME,
    jaMIN_FILE_SIZE,
    jaSTEADY_STATE_DURATION,
    jaLOG_HISTORY,
    jaRESOURCE_CONSUMER_GROUP,
    jaSERVICE,
    jaDURATION,
    jaRESOURCE_PLAN,
    jaWINDOW_PRIORITY,
    jaEVALUATION_INTERVAL,
    jaRULE_SET_NAME,
    jaSKIP,
    jaPAUSE,
    jaPAUSE_BEFORE,
    jaRESTART_ON_RECOVERY,
    jaRESTART_ON_FAILURE,
    jaSTEP_CREDENTIAL_NAME,  // chain steps: the same name as jaCREDENTIAL_NAME
    jaSTATE,
    jaAGENT,
    jaCONNECT_INFO,
    jaENABLED,
    jaHOSTNAME,
    jaPORT,
    jaIP_ADDRESS,
    jaGROUP_TYPE,
    jaMEMBER_NAME,
    jaNUMBER_OF_MEMBERS,
    jaUSERNAME,
    jaPASSWORD,
    jaWINDOWS_DOMAIN,
};

// The attribute's name as the packages expect it; empty outside 0..78.
QString JobAttributeName(int attribute);

// --- One package call each, every line ended by CR LF --------------------------
// Owner and Name name the object: 'OWNER.NAME' with each part quoted where it needs
// it, the name alone when the owner is blank.

QString SetAttributeBool(const QString& owner, const QString& name, int attribute, bool value);
// The value unquoted: a date or interval expression, a package constant, NULL.
QString SetAttributeExpr(const QString& owner, const QString& name, int attribute, const QString& value);
// A text as a string literal; an empty text sets the attribute to NULL
// (SET_ATTRIBUTE_NULL), the only way the package takes none.
QString SetAttributeText(const QString& owner, const QString& name, int attribute, const QString& value);
QString SetAttributeText2(const QString& owner, const QString& name, int attribute, const QString& value,
                          const QString& value2);
QString SetAttributeNumber(const QString& owner, const QString& name, int attribute, std::int64_t value);
QString SetAttributeNull(const QString& owner, const QString& name, int attribute);
QString SetJobArgumentValue(const QString& owner, const QString& name, int position, const QString& value);
QString ResetJobArgumentValue(const QString& owner, const QString& name, int position);
// argumentName as passed (callers pass it through QuoteName); empty writes NULL.
QString DefineProgramArgumentDefault(const QString& owner, const QString& name, const QString& argumentName,
                                     int position, const QString& argumentType, const QString& defaultValue);
QString DefineProgramArgument(const QString& owner, const QString& name, const QString& argumentName,
                              int position, const QString& argumentType);
QString DropProgramArgument(const QString& owner, const QString& name, int position);
QString UpdateCredentialExpr(const QString& owner, const QString& name, int attribute, const QString& value);
// isChar: CHAR_VALUE as a literal (NULL when empty); otherwise VALUE unquoted.
QString AlterChainStep(const QString& chainOwner, const QString& chainName, const QString& stepName,
                       int attribute, const QString& value, bool isChar);
// The job of the first step and every step's name in one list; empty text when
// there is no step.
QString AlterRunningChainSteps(const TChainStepsInf& steps, int attribute, const QString& value, bool isChar);
QString AddGroupMember(const QString& owner, const QString& name, const QString& members);
QString RemoveGroupMember(const QString& owner, const QString& name, const QString& members);

}  // namespace qzo::scheduler
