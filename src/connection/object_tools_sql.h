#pragma once
// The statements and small rules of the object list's tool actions, built by pure
// functions: index usage monitoring, enabling and disabling constraints, the
// export item lists, the server trace file name of a session, the shortcut
// table and the full-text search match. Every name reaches SQL through
// QuoteName; dictionary values are binds or quoted literals.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qzo::connection {

// --- index usage monitoring -----------------------------------------------------

// The current monitoring state of one of the login user's indexes (bind :INDEXNAME).
QString IndexMonitoringStateQuery(int dbVer);
// A MONITORING value that means the index is monitored.
bool IsMonitoredValue(const QString& value);
// "ALTER INDEX <name> MONITORING USAGE" or "... NOMONITORING USAGE".
QString IndexMonitoringStatement(const QString& indexName, bool start);

// --- constraints --------------------------------------------------------------

// "ALTER TABLE owner.table ENABLE [NOVALIDATE] CONSTRAINT name" or
// "ALTER TABLE owner.table DISABLE CONSTRAINT name [CASCADE]"; option is the
// NOVALIDATE or CASCADE box.
QString ConstraintStatement(const QString& owner, const QString& table, const QString& constraint,
                            bool enable, bool option);

// The query that reads a constraint's status again and its bind values (empty
// when the values are written into the text as literals).
struct TStatusQuery {
    QString sql;
    QStringList binds;
};
TStatusQuery ConstraintStatusQuery(int dbVer, const QString& owner, const QString& table,
                                   const QString& constraint);

// --- hand-offs ----------------------------------------------------------------

// OWNER.NAME lines, each ended by CR LF, of the export and loader windows.
QString ExportItems(const QList<QPair<QString, QString>>& ownerAndName);

// Export modes of the export windows.
enum TExportMode { emDatabase = 0, emUser = 1, emTable = 2, emTablespace = 3 };

// --- trace files ----------------------------------------------------------------

inline constexpr const char* kSqlTraceDBName = "SELECT VALUE FROM V$PARAMETER WHERE NAME = 'db_name'";
inline constexpr const char* kSqlTraceProcess =
    "SELECT A.SPID FROM V$PROCESS A, V$SESSION B WHERE A.ADDR = B.PADDR AND B.SID = :SID AND B.SERIAL# = "
    ":SERIAL";

// The trace folder of a database from the "database=folder" lines (compared
// without regard to case); empty when there is none.
QString TraceFolderFor(const QStringList& pathLines, const QString& database);
// The file name part (without ".trc") of a server process: "<db>_ora_<spid>"
// from release 9 on, "ora" + five digits before (the 8.0 id is hexadecimal and
// cut to 16 bits, the 8.1 id decimal; an unreadable id counts as 0).
QString TraceProcessFileName(int dbVer, const QString& dbName, const QString& spid);

// --- shortcuts ----------------------------------------------------------------

// The connection window's actions and the main-window actions whose shortcuts
// they take, in table order.
const QList<QPair<QString, QString>>& ShortCutTable();

// --- full-text search -----------------------------------------------------------

// Whether a search candidate matches: with caseSensitive the word must occur in
// the text as it is; otherwise the (already upper-cased) word in the text upper-
// cased by the locale's rules. JAVA CLASS and JAVA RESOURCE entries, which have
// no script, also match by their name.
bool GrepMatches(const QString& text, const QString& word, bool caseSensitive, int objectType,
                 const QString& objectName);

// The completion message of a search; objects whose script could not be built
// are named below it.
QString GrepDoneText(const QStringList& unsearched);

}  // namespace qzo::connection
