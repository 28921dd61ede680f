#pragma once
// What the STATSPACK window sends: the dictionary queries, the snapshot block,
// the SQL*Plus logon and the answer lines of the report, purge and truncate
// scripts, and the checks of the values it takes from the user. Plain values in,
// text out; the window only gathers the values and shows the results.

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace qzo::tuning {

// One row (the package's name, the table's name) when the logged-on user owns
// both the STATSPACK package and its snapshot table.
extern const QString kStatsPackUserSQL;
// The user's snapshots, oldest first.
extern const QString kSnapshotListSQL;

// The rows of kStatsPackUserSQL name the package and the table.
bool IsStatsPackUserRow(const QString& first, const QString& second);

// The snapshot levels offered for a server version (DBVer), the default one
// marked; and the level of each position of that list (-1 outside it).
QStringList StatsPackLevelItems(int dbVer);
inline constexpr int kDefaultLevelIndex = 1;
int StatsPackLevel(int position);

// The block that takes a snapshot at a level, its lines ended by CR LF: the
// function form from server 9 on (it returns the snapshot id), the procedure
// before.
QString StatsPackSnapBlock(int dbVer, int level);

// The begin and end snapshot of a report from the captions of the two chosen
// snapshots, the smaller id first; none when a caption is no whole number, is
// negative, or both are the same.
std::optional<std::pair<qint64, qint64>> ReportSnapRange(const QString& first, const QString& second);

// The report file as the report script is told it: quoted for SQL*Plus from
// server 10 on, as it stands before (the older scripts take the path whole).
QString ReportFileAnswer(int dbVer, const QString& reportPath);

// What a script run reads on SQL*Plus's standard input around the script call:
// the lines before it (the DEFINEs that answer its prompts, the error rule) and
// after it ("EXIT" last).
struct TStatsPackInput {
    QStringList before;
    QStringList after;
};
// The report script reads num_days (empty: every snapshot is listed),
// begin_snap, end_snap and report_name, in that order, from defined variables.
TStatsPackInput ReportInput(qint64 beginId, qint64 endId, const QString& reportAnswer);
// The purge reads losnapid and hisnapid and undefines them at its end; an error
// inside it ends SQL*Plus with a failure.
TStatsPackInput PurgeInput(const QString& snapId);
// The truncate undefines its variable before it asks: one empty line answers it.
TStatsPackInput TruncateInput();

// What the SQL*Plus logon needs of the connection.
struct TStatsPackLogon {
    QString userName;
    QString password;
    QString database;
    QString authMode;  // NORMAL (or empty), SYSDBA, SYSOPER
};

// "CONNECT user/"password"@database [AS mode]": the password always in double
// quotes, so that "/", "@" or a blank in it cannot change the logon; the user
// name in double quotes when lower-case names are allowed; no "@" part for the
// local database ("<LOCAL>"). Holds the password in the clear: it goes to
// SQL*Plus's standard input only.
QString StatsPackConnectCommand(const TStatsPackLogon& logon, bool useLowerName);

// "@" and the script path, quoted for SQL*Plus when it needs it.
QString StatsPackStartCommand(const QString& scriptPath);

// Whether a script's file name (any case) is one of the expected names.
bool IsExpectedScript(const QString& path, const QStringList& upperNames);

// The four paths of the window.
struct TStatsPackFiles {
    QString statsPack;
    QString report;
    QString purge;
    QString truncate;
    bool operator==(const TStatsPackFiles&) const = default;
};

// Scripts that do not exist give way to those of the Oracle home
// (rdbms/admin/spreport.sql, sppurge.sql, sptrunc.sql) where those exist; a
// report file whose folder does not exist gives way to REPORT.LST in the
// documents folder when that file exists.
TStatsPackFiles StatsPackDefaultFiles(TStatsPackFiles files, const QString& oracleHome,
                                      const QString& documentsDir);

}  // namespace qzo::tuning
