#pragma once
// What the windows that run an Oracle client tool (Data Pump export and import,
// export, import, SQL*Loader) share: the table of each window's tool, the connect
// argument, the command line, the parameter file in the work folder, the lookup of
// the tool in the Oracle home and the recognition of the tool's own help text.
// Everything here is free of widgets so that tests check it directly.

#include "platform/oracle_charset.h"

#include <QString>
#include <QStringList>

namespace qzo::db {
class Connection;
}

namespace qzo::transfer {

enum class TTransferTool { Expdp, Impdp, Exp, Imp, Loader };

// One row of the tool table.
struct TToolKind {
    QString parFile;          // the parameter file's name in the work folder
    QStringList executables;  // looked for in the Oracle home's bin folder, in order
    const char* actionWord;  // "エクスポート": "...を開始しました。", "...を完了しました。" (see ActionWord)
    bool nlsLang = true;    // the window has an NLS_LANG field
    bool trimUser = false;  // blanks removed from the typed logon's parts
    bool trimPassword = false;
    bool trimDatabase = false;
    QString helpMark;  // the first help line holds it; empty: no tool help
};

const TToolKind& ToolKind(TTransferTool tool);
// The kind's action word in the interface's language.
QString ActionWord(const TToolKind& kind);

// The connect argument of a run: the logon in single quotes (inner ones doubled),
// "@<LOCAL>" taken out so that a local connection passes user and password alone.
// specifyUser off: the connection's own logon as GetConnectString writes it
// (AS SYSDBA / SYSOPER, the user quoted under UseLowerName); on: the typed user
// and password with the connection's database, trimmed as the tool's row says.
// Holds the password: it goes only to the runner, which keeps it off the child's
// command line.
QString ConnectArgument(const TToolKind& kind, const qzo::db::Connection& connection, bool specifyUser,
                        const QString& user, const QString& password);
// The logon of a dump listing, from the connection's parameters: "/" and the
// database under OS authentication, else user/password@database; no "@" part
// for a local database; AS SYSDBA / SYSOPER by the connect mode. Written by
// BuildToolLogon (a password with "@" or a blank in double quotes); not in
// single quotes.
QString ListingLogon(const qzo::db::Connection& connection);

// The quoting and "@<LOCAL>" rule alone, for a logon already put together.
QString QuoteLogon(const QString& logon);

// The tool's program as a command-line word (in double quotes when it holds a blank).
QString ProgramWord(const QString& toolPath);

// KEY=value of a file on a command line, one word however it is split: the
// tool reads a blank or a comma as the start of the next value, so a value
// holding one reaches it in double quotes, which it reads as one name.
QString FileParameterWord(const QString& key, const QString& value);

// tool, connect argument and PARFILE="<work folder>/<parameter file>".
QString ToolCommandLine(const QString& toolPath, const QString& connectArgument, const QString& workFolder,
                        const QString& parFile);

// The work folder (the option TempDir), with its trailing separator.
QString WorkFolder();

// Writes the lines (CR LF after each, in the character set of the tool's NLS_LANG
// without byte-order mark, replaced atomically) as the tool's parameter file in
// the work folder, creating the folder when missing. Throws
// qzo::platform::Exception naming the file when it cannot be written, or the
// parameter and the characters when a line holds one the character set cannot
// hold (the tool would read a "?").
void WriteParameterFile(const QString& workFolder, const QString& parFile, const QStringList& lines,
                        const qzo::platform::OracleCharset& charset);

// The tool field after the lookup: unchanged when a file is at its path, else the
// first executable of the row found in oracleHome's bin folder, else unchanged.
QString FindToolPath(const QString& field, const TToolKind& kind, const QString& oracleHome);

// Whether a run that ended with code 0 printed a message of the tool or the
// server (EXP-00011, IMP-00019, ORA-00001 at the start of a line, in any
// language): exp and imp end with 0 also when they ended "with warnings", a
// table left out or rows refused. Always false for the other tools, whose
// code tells.
bool WarnedAtCodeZero(TTransferTool tool, const QStringList& lines);

// Whether a help run printed the tool's help: a first non-empty line holding mark.
bool IsToolHelp(const QStringList& lines, const QString& mark);

// A server folder path with a trailing separator: kept when it ends in "\" or
// "/"; else "/" added when it holds "/" and no "\", otherwise "\".
QString ServerFolderWithSeparator(const QString& path);

}  // namespace qzo::transfer
