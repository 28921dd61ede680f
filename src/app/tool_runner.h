#pragma once
// Running the Oracle command-line tools (sqlplus, exp, imp, expdp, impdp, sqlldr,
// tkprof) and the small routines the tool windows need around a run: the connect
// string of a connection, a folder for a command line, the text-file encoding of
// the options, and the per-object history of WHERE conditions.
//
// A tool always runs as a child process with an argument list, never through a
// shell. The logon of a tool (user/password) is never put on the child's command
// line, where any local user could read it: it goes to the tool through a private
// parameter file (exp, imp, expdp, impdp, sqlldr) or a private start script
// (sqlplus), readable by the owner only, in a folder of the run's own in the
// private temporary folder; it is removed after the run, and by the next start
// when the program was killed during one.

#include "platform/oracle_charset.h"
#include "platform/text_file.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::db {
class Connection;
}

namespace qzo::app {

// Receives each output line of a tool, without its line break, as it arrives (the
// tool window appends it to its log editor and repaints it).
using ConsoleLineSink = std::function<void(const QString& line)>;

struct ConsoleToolResult {
    bool started = false;    // the tool could be started
    bool finished = false;   // it ran to its end (not cancelled, not crashed)
    bool cancelled = false;  // the user's Esc ended it before its end
    int exitCode = -1;       // when finished
    QString error;           // why it did not start or did not finish; never holds a password
};

// What the caller runs, which decides where the logon goes: the window knows its
// tool, whatever the tool's file is called (expdp.sh, sqlldr19c). ByName guesses
// from the file name, for callers that run a tool the user cannot rename.
enum class ConsoleToolKind {
    ByName,
    ParameterFile,  // exp, imp, expdp, impdp, sqlldr: the logon goes to a private parameter file
    SqlPlus,        // the logon goes to a private start script
    Tkprof,         // the logon stays on the command line (the tool takes it nowhere else), masked
    Other           // no logon to move
};

// The NLS_LANG a tool gets: the window's field, else the option NLS_LANG, else the
// program's environment, else the locale's language and territory with AL32UTF8
// (childNlsLang). Every file the program writes for the tool and everything it
// reads from it uses this value's character set (ToolCharset), so the two agree.
QString ToolNlsLang(const QString& windowField);
qzo::platform::OracleCharset ToolCharset(const QString& windowField);

// Why a tool cannot run with ToolNlsLang(windowField): its character set is none
// the program knows (a typo, or a set the table lacks), so nothing could be
// written for the tool in its set, and the tool itself would refuse the value
// (ORA-12705) after it started. Empty when the set is known.
QString ToolNlsLangProblem(const QString& windowField);

// What the child's environment gets besides the program's own: NLS_LANG as
// ToolNlsLang, and, when nobody chose an NLS_LANG and the program took the
// locale's territory, NLS_NUMERIC_CHARACTERS ".," (unless the environment sets
// it): every number the program writes for a tool has a full stop as its decimal
// character, which a territory such as GERMANY would not read.
QMap<QString, QString> ToolEnvironment(const QString& windowField);

// Runs a tool command line and hands its standard output and standard error, read
// as text in the character set of ToolNlsLang(nlsLang), line by line to output while it runs
// (lines end at LF or CR LF; a last line without a break comes when the tool
// ends; a character split between two reads is joined first). The
// command line is split into arguments (blanks separate; double quotes group and
// are removed, \" is a literal quote; single quotes group and stay, because the
// Oracle tools read them themselves). A program without a folder is looked for in
// the bin folder of the Oracle home in use first.
// The child gets NLS_LANG = ToolNlsLang(nlsLang) (the window's field, or blank);
// the program's own environment is never changed. The private logon file is
// written in that character set; a logon it cannot hold is refused before the
// tool starts. Shows the wait cursor; Esc stops the tool.
// The command line is not shown; every occurrence of the logon's password in an
// output line is masked. workingDirectory: the folder the tool starts in (empty:
// the program's own).
ConsoleToolResult RunConsoleToolEx(const QString& commandLine, const ConsoleLineSink& output,
                                   const QString& nlsLang, ConsoleToolKind kind = ConsoleToolKind::ByName,
                                   const QString& workingDirectory = QString());

// True when the tool could be started. The caller judges the run from the output.
bool RunConsoleTool(const QString& commandLine, const ConsoleLineSink& output, const QString& nlsLang,
                    ConsoleToolKind kind = ConsoleToolKind::ByName);

// Starts a tool command line as RunConsoleToolEx runs it, without waiting and
// without its output. The logon's private files stay until the tool has ended.
// started tells whether it could be started, error why not.
ConsoleToolResult StartConsoleTool(const QString& commandLine, const QString& nlsLang,
                                   ConsoleToolKind kind = ConsoleToolKind::ByName,
                                   const QString& workingDirectory = QString());

// The Oracle home the tools are taken from: the option OracleHome, else the
// registered home, else $ORACLE_HOME.
QString OracleHomeInUse();

// A command line split into its arguments as RunConsoleTool splits it.
QStringList SplitToolCommandLine(const QString& commandLine);

// An existing path, made absolute, with a trailing "/", for a command line (there
// are no short names here; arguments are passed whole, so blanks do no harm).
// Empty when the path does not exist.
QString GetShortPath(const QString& path);

// The parts of a tool's logon.
struct TToolLogon {
    QString user;  // as the tool reads it (already in double quotes where wanted)
    QString password;
    QString database;        // empty: no "@" part
    QString mode;            // empty or NORMAL: no " AS " part
    bool osAuthent = false;  // "/" and the database: no user, no password
};

// The one way a logon for a tool is written: user "/" password "@" database
// " AS " mode; a password holding "@" or a blank in double quotes, as the tools
// read such a password (unquoted, "p@w" would be password "p" at database "w@...").
// Holds the password in the clear: hand it only to the runner.
QString BuildToolLogon(const TToolLogon& logon);

// user "/" password "@" database of the connection's parameters; with the option
// UseLowerName the user name in double quotes; a password holding "@" or a blank
// in double quotes; " AS " and the connect mode after it unless the mode is NORMAL.
// Holds the password in the clear: hand it only to
// RunConsoleTool, never show, log or keep it.
QString GetConnectString(const qzo::db::Connection& connection);

// The connect string with its password replaced by "********", for anything that
// is shown or logged.
QString MaskConnectString(const QString& connectString);

// The text-file encoding chosen by the option Encoding.
qzo::platform::TextEncoding GetFileEncoding();

// Text as it comes back from the byte form of the chosen encoding: unchanged with
// UTF-8; otherwise through CP932 (the option's SHIFT-JIS), characters it cannot
// hold becoming "?".
QString StrToUTF8(const QString& text);

// The WHERE-condition history file of an object: SanitizeFileName of
// owner "." name ".ini" in the SQL history folder (the option TempDir).
QString WhereHistoryFileName(const QString& owner, const QString& name);

// Empties list; for a named object adds the non-empty conditions "00" .. "19" of
// section WHERE of its history file, in key order.
void LoadWhereHistory(const QString& owner, const QString& name, QStringList& list);

// Writes the first 20 entries of list under "00", "01", ... of section WHERE and
// removes the keys beyond them, so a shortened list does not bring old conditions
// back. The file is replaced atomically; false when it could not be written. Line
// breaks inside a condition are stored as blanks (an ini value is one line).
bool SaveWhereHistory(const QString& owner, const QString& name, const QStringList& list);

}  // namespace qzo::app
