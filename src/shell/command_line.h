#pragma once
// The program's command line: a logon to make at start and the switches that
// hold for the whole run. Every switch is compared upper-cased and exactly.

#include <QString>
#include <QStringList>

#include <optional>

class QTranslator;

namespace qzo::shell {

struct TCommandLine {
    QString UserName;  // "/U=user[/password][@database]", the last one wins
    QString Password;
    QString Database;
    int Mode = 0;          // "/SYSDBA" 1, "/SYSOPER" 2, the last one wins
    QString CharSet;       // "/CHARSET=", upper case
    int AcsPoint = 0;      // 1 after any argument beginning with "/RDS" but a path ("/rdsdata/q.sql")
    int AssumedDBVer = 0;  // "/V=": DBVer to assume, 0 when not a number
    bool Debug = false;    // "/D"

    bool operator==(const TCommandLine&) const = default;
};

// The switches among the arguments (without the program name); every other
// argument is left to the caller.
TCommandLine ParseCommandLine(const QStringList& arguments);

// What the start makes of its arguments (the program name first): the options
// of a Unix program ("--help", "--version") are answered here and end the run;
// an unknown option is an error. Everything else is the program's own switches.
struct TProgramArguments {
    std::optional<int> exitCode;  // set when the run ends here
    QString output;               // for stdout when the exit code is 0, else stderr
    TCommandLine commandLine;
    QStringList files;  // the files to open, as given
};

// Whether an argument is one of the program's switches ("/U=...", "/SYSDBA",
// ...). Any other argument names a file to open, except one that begins with
// "/" and is neither a path with a folder in it nor an existing file: an
// unknown switch, ignored as ever.
bool IsProgramSwitch(const QString& argument);
bool NamesAFile(const QString& argument);
// The texts it prints are read through `translation` when one is given (the
// interface's language is chosen before there is an application object to
// install it on).
TProgramArguments ReadProgramArguments(const QStringList& arguments, const QString& version,
                                       const QTranslator* translation = nullptr);

// Whether a copy of the program that runs already is to take this start's
// files, this start ending at once: only files to open, and no logon asked for
// ("/U="), which the running copy would never make.
bool HandsFilesOver(const TProgramArguments& start);

// The usage text that "--help" prints.
QString ProgramUsage(const QTranslator* translation = nullptr);

// Reads the program's own argument vector once, first thing in main and before
// the application object is made (no display is needed to answer "--help"): the
// result is what ReadProgramArguments gives. When the run goes on, the password
// of every "/U=user/password@database" is then taken out of the argument bytes
// in place, leaving "/U=user@database": what the process list shows and what
// QCoreApplication::arguments() gives no longer hold it (until then it is
// visible to other users of the machine, which is why a saved connection is the
// better way). The switches read here are kept for ParseStartCommandLine.
TProgramArguments TakeProgramArguments(int argc, char** argv, const QString& version,
                                       const QTranslator* translation = nullptr);

// The switches of the program's arguments as TakeProgramArguments read them
// before it hid the password, when `arguments` are the ones it left (the
// password is handed out once and then forgotten); ParseCommandLine of
// `arguments` otherwise.
TCommandLine ParseStartCommandLine(const QStringList& arguments);

}  // namespace qzo::shell
