#pragma once
// The statements, rates, colours and number texts of the database information
// window, its memory page and its advice dialogs, from plain values. The window
// only reads the server and puts these texts on its controls.

#include "app/server_release.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qzo::admin {

// --- Queries --------------------------------------------------------------------

QString ParameterListQuery();
enum TParameterListCol { plcNum, plcName, plcValue, plcModifiable, plcType, plcCount };
// Every member of every redo log group, with its group's size, thread, first
// change and time and status, then the member's own status.
QString LogFileQuery();
enum TLogFileCol {
    lfcGroup,
    lfcMember,
    lfcBytes,
    lfcThread,
    lfcFirstChange,
    lfcFirstTime,
    lfcGroupStatus,
    lfcMemberStatus,
    lfcCount
};
// BANNER_FULL from 18c on, where BANNER no longer names the release update.
QString VersionQuery(int dbVer);

// The guarded reads of the SGA page, in the order they run for a release.
QStringList SgaPageQueries(int dbVer, int dbVerEx);

// --- Rates and colours ----------------------------------------------------------

// (1 - part / whole) * 100; 0 when whole is 0.
double HitRate(double part, double whole);
// part / whole * 100; 0 when whole is 0.
double ShareRate(double part, double whole);

enum class TRateColour { Window, Yellow, Red };

// A threshold counts as reached at equality.
TRateColour LibraryCacheColour(double rate);     // 99.2 / 99
TRateColour DictionaryCacheColour(double rate);  // 90 / 85
TRateColour BufferCacheColour(double rate);      // 90 / 80
TRateColour FreeSpaceColour(double rate);        // up to 15 / up to 30
TRateColour RedoRetryColour(double count);       // 0 or less / up to 100

// The hint under the buffer-cache rate: which parameter sizes the cache.
QString BufferCacheHint(int dbVer);

// --- Number texts (fixed locale: "," groups, "." decimals) ----------------------

// A count with group separators, right-aligned in 12 ("%12.0n").
QString CountText(double value);
// Bytes in whole MB as a count.
QString MegabyteText(double bytes);
// Bytes in MB with group separators and two decimals (the total SGA).
QString MegabyteText2(double bytes);
// A rate with two decimals and "%" ("%3.2f").
QString RateText(double rate);
// Exact decimal MB with group separators, two decimals and " MB" (SGA use).
QString SgaUsedText(qint64 bytes);
// Free memory: MB with two decimals right-aligned in 10, then " MB" ("%10f").
QString FreeMemoryText(double bytes);
// Bytes / 1024 with one decimal and group separators, right-aligned in 12.
QString KilobyteText(double bytes);

// --- Parameter list and change --------------------------------------------------

// ISSYS_MODIFIABLE as the list shows it.
QString ChangeText(const QString& issysModifiable);

struct TParameterChange {
    QString name;        // as V$PARAMETER gives it
    QString type;        // V$PARAMETER.TYPE as text
    QString changeText;  // as ChangeText shows it
    QString value;       // as typed
    // The reason a hidden parameter is set for; a server with a parameter
    // file (the default scope then is BOTH) refuses such a change without it.
    QString comment;
};
// A hidden parameter: its name begins with an underscore and is double-quoted.
bool IsHiddenParameter(const QString& name);
// The comment offered for a hidden parameter: the tags the server asks for,
// the reason left for the user.
QString HiddenParameterCommentTemplate(const QString& user, const QDate& date);

// The statement, or the message that refuses the value (nothing is sent then).
struct TParameterStatement {
    QString sql;
    QString refusal;
};
TParameterStatement ParameterChangeStatement(const TParameterChange& change);

// --- Memory page ------------------------------------------------------------------

enum class TMemoryScope { Whole = 0, SgaPga = 1, Single = 2 };

// One size edit and its unit box as the commit sees them.
struct TMemoryValue {
    QString text;  // the edit's text
    QString unit;  // "GB", "MB", "KB", "B"
    bool changed = false;
};

// The values of the memory page, in table order.
struct TMemoryValues {
    TMemoryValue sharedPool, bufferCache, largePool, javaPool, sga, inMemory, pga, memory, memoryMax;
};

// The statements of a commit for a scope, only for the changed values, or the
// refusal when a changed value is not a whole number of 0 or more.
struct TMemoryCommit {
    QStringList statements;
    QString refusal;
};
TMemoryCommit MemoryCommitStatements(TMemoryScope scope, int dbVerEx, const TMemoryValues& values);
QString MemoryCommitMessage(TMemoryScope scope);

// --- Advice dialogs ---------------------------------------------------------------

// "%12d" and "%10.4f".
QString AdviceCountText(qint64 value);
QString AdviceFactorText(double value);
// Whether a factor cell, trimmed and read as a number (0 when none), is 1.
bool IsFactorOne(const QString& cell);
// Bytes in whole MB, the remainder dropped.
qint64 WholeMegabytes(qint64 bytes);
// The buffer-cache hit rate with two decimals and " %"; 0 when nothing was read.
QString CacheHitRateText(qint64 logicalReads, qint64 physicalReads);

// The two-column tree of names and values: a heading with its children; a child
// before any heading stands at the top level on its own.
struct THintNode {
    QString name;
    QString value;
    std::vector<THintNode> children;
};
std::vector<THintNode> HintTree(const QStringList& names, const QList<bool>& isChild,
                                const QStringList& values);

// --- Pluggable database logging --------------------------------------------------

// The pluggable database the connection is in: CON_ID, NAME, OPENMODE, MODE.
QString PdbCurrentQuery();

// The state of the current pluggable database as last read from the server.
class TclsPdbStatusBase {
public:
    virtual ~TclsPdbStatusBase() = default;

    // The first server version (DBVerEx) whose pluggable state is read: DBA_PDBS
    // has LOGGING, FORCE_LOGGING and FORCE_NOLOGGING, and a PDB takes its own
    // logging clauses, from 12.1.0.2.
    qint32 L_DBVersion = app::release::kOracle12_1_0_2Ex;
    // Which rows of the page are shown; the force rows also decide what is read.
    bool L_bolEnabledStatus = true;
    bool L_bolEnabledLogging = true;
    bool L_bolEnabledForceLogging = true;
    bool L_bolEnabledNoForceLogging = true;
    // LOGGING, FORCE LOGGING on, FORCE NOLOGGING on.
    bool L_bolEnabledLoggingLastValue = false;
    bool L_bolEnabledForceLoggingLastValue = false;
    bool L_bolEnabledForceNoLoggingLastValue = false;
    QString L_sCurrentPDBName;
    QString L_sCurrentPDBOpenMode;
    qint32 L_nCurrentPDBCID = 0;
    bool L_bIsPDBModeRestricted = false;

    // The logging state of the current pluggable database (its container id is a number).
    virtual QString fncGetLoggingStatusQuery() const;
    void prcSetCurrentValue(const QString& i_sName, const QString& i_sOpenMode, qint32 i_nCID,
                            bool i_bRestricted);
    void prcSetLastValue(bool i_bLogging, bool i_bForceLogging, bool i_bForceNoLogging);
};

// The page's choices: LOGGING, force logging NO, force nologging YES.
struct TPdbLoggingChoice {
    bool logging = true;
    bool forceLoggingNo = true;
    bool forceNoLoggingYes = false;
};

// Whether the choice differs from the state last read.
bool IsPdbLoggingChanged(const TclsPdbStatusBase& status, const TPdbLoggingChoice& choice);

// The statement list that brings the pluggable database from the state last read
// to the choice: per clause "ALTER PLUGGABLE DATABASE " + the quoted name, the
// clause after indent blanks, and "/".
QStringList PdbLoggingStatements(const TclsPdbStatusBase& status, const TPdbLoggingChoice& choice,
                                 int indent);

}  // namespace qzo::admin
