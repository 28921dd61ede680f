#pragma once
// The texts of the load test that need no window: the command list read from a
// script or a trace file and written back as a script, the text a session sends
// for one command, the statements the run sends on the owner's connection, the
// status report and the system statistics the run lists at its end.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace qzo::tuning {

// The run's statements on the owner's main connection.
extern const QString kDBTestGatherStartSQL;
extern const QString kDBTestGatherStopSQL;
extern const QString kDBTestTotalWaitSQL;
extern const QString kDBTestAuxStatsSQL;

// A text's lines as a list of lines reads them: CR LF, LF and CR end a line, and
// a final line break opens no empty line.
QStringList DBTestSplitLines(const QString& text);

// The statements of a script: a line that is "/" after trimming ends one; lines
// before a "/" that are all blank lead the next statement; what follows the last
// "/" is the last statement unless it is blank. Lines are joined by CR LF.
QStringList ScriptCommands(const QString& text);

// The statements of an Oracle trace file: the lines after a line
// "=====================" directly followed by a line beginning
// "PARSING IN CURSOR ", up to a line "END OF STMT" or the end, joined by CR LF.
// An empty cursor text is a statement too.
QStringList TraceCommands(const QString& text);

// The same statements taken from a file fed a line at a time, so that a trace
// of gigabytes is never held whole.
class TTraceCommandWalk {
public:
    void line(QStringView line);
    // The end of the file: a statement without end line runs to it.
    QStringList finish();

private:
    enum class State { Scan, AfterSeparator, InText };
    State m_state = State::Scan;
    QStringList m_commands;
    QString m_text;
    bool m_textHasLine = false;
};

// Whether a file of the import is read as a trace file (".trc" in any case).
bool IsTraceFileName(const QString& fileName);

// Stored PL/SQL (a block, or CREATE of a procedure, function, package, trigger or
// type): its final ";" is part of the code and must stay.
bool IsPlSqlText(const QString& text);

// The script of the command list: each command trimmed, a final ";" dropped
// (except from PL/SQL), blank commands and "/" skipped, each followed by a line
// "/"; CR LF line breaks.
QString ExportScriptText(const QStringList& commands);

// The text a session sends for a command: a final "/" dropped, then a final ";"
// (except from PL/SQL), with the line break before it; lines joined by CR LF.
QString SessionStatementText(const QString& command);

// What the status memo shows of a run.
struct TDBTestStatus {
    bool finished = false;
    bool aborted = false;
    bool sampling = false;            // the sampling timer runs (sessions are being created otherwise)
    std::optional<qint64> elapsedMs;  // none while sampling has not begun
    QString sessionCountText;
    int doneCount = 0;
    int logonFailures = 0;
    int sessionCount = 0;
    bool dbaMode = false;
    qint64 lockWaits = 0;
};
QStringList DBTestStatusLines(const TDBTestStatus& status);

// One row of SYS.AUX_STATS$ as the run lists it: caption, value and description;
// none for parameters the list leaves out.
struct TSystemStatItem {
    QString name;
    QString value;
    QString description;
};
// pval1 and pval2 as the server returns them (empty for NULL).
std::optional<TSystemStatItem> SystemStatItem(const QString& pname, const QString& pval1,
                                              const QString& pval2);

// A chart axis from 0 whose labels are whole numbers, each a different one:
// the top at or above the largest value, and the count of labels so that the
// step between them is 1, 2 or 5 times a power of ten (at most six labels).
struct TIntegerAxis {
    qint64 max = 1;
    int ticks = 2;
};
TIntegerAxis IntegerAxis(double largest);

}  // namespace qzo::tuning
