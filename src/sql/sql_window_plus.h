#pragma once
// Handing the SQL window's text over to SQL*Plus: the script it runs, the
// argument list that logs it on (it asks for the password itself), finding the
// program, and starting it detached in a terminal emulator. Pure builders; the
// start goes through a replaceable starter so tests see what would run.

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::sql {

// The script: the lines of the SQLPlusOP option (when not empty), then, when
// there is text to run, its lines; the last line that is not blank gets ";"
// unless it already ends (trimmed) in ";" or "/".
QStringList SQLPlusScriptLines(const QString& sqlPlusOP, const QStringList& textLines, bool hasText);

// What the logon needs of the connection.
struct TSQLPlusLogon {
    QString userName;
    QString database;
    QString authMode;  // "SYSDBA", "SYSOPER", or anything else for a normal logon
    bool osAuthent = false;
};

// The arguments of SQL*Plus: the logon ("/" for operating-system
// authentication, else the user name, in double quotes with useLowerName), with
// "@" and the database unless the database names "<LOCAL>" (any case); then
// "AS", "SYSDBA"/"SYSOPER" for those modes; then "@" and the script when one
// was written. Never a password.
QStringList SQLPlusArguments(const TSQLPlusLogon& logon, bool useLowerName, const QString& scriptPath);

// The SQL*Plus program: the option when it names an existing file, else
// bin/sqlplus in the Oracle home, else sqlplus in the folder of the client
// library; empty when there is none.
QString FindSQLPlusPath(const QString& option, const QString& oracleHome, const QString& clientLibrary);

// A detached start: a terminal emulator ($TERMINAL, else x-terminal-emulator)
// running SQL*Plus with its arguments, in SQL*Plus's folder, with NLS_LANG for
// the child when the option is set.
struct TSQLPlusLaunch {
    QString program;
    QStringList arguments;
    QString workingDirectory;
    QMap<QString, QString> environment;
};
TSQLPlusLaunch SQLPlusLaunch(const QString& sqlPlusPath, const QStringList& arguments,
                             const QString& terminal, const QString& nlsLang);

// Starts a launch without waiting for it; false with the reason when it did not start.
using SQLPlusStarter = std::function<bool(const TSQLPlusLaunch& launch, QString* error)>;
// The starter in use (tests replace it).
SQLPlusStarter& SQLPlusStarterHook();

}  // namespace qzo::sql
