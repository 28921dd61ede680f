#pragma once
// The program's command line: a logon to make at start and the switches that
// hold for the whole run. Every argument is compared upper-cased and exactly.

#include <QString>
#include <QStringList>

struct TCommandLine {
    QString UserName;  // "/U=user[/password][@database]", the last one wins
    QString Password;
    QString Database;
    int Mode = 0;          // "/SYSDBA" 1, "/SYSOPER" 2, the last one wins
    QString CharSet;       // "/CHARSET=", upper case
    int AcsPoint = 0;      // 1 after any argument beginning with "/RDS"
    int AssumedDBVer = 0;  // "/V=": DBVer to assume, 0 when not a number
    bool Debug = false;    // "/D"

    bool operator==(const TCommandLine&) const = default;
};

// The arguments without the program name.
TCommandLine ParseCommandLine(const QStringList& arguments);

// Takes the password of every "/U=user/password@database" out of the program's own
// argument vector, in place, leaving "/U=user@database": what the process list shows
// and what QCoreApplication::arguments() gives no longer hold it. The password of
// the last "/U=" is kept for ParseStartCommandLine. Run first thing in main, before
// the application object is made: until then the password is visible to other
// users of the machine, which is why a saved connection is the better way.
void HideCommandLinePassword(int argc, char** argv);

// ParseCommandLine of the program's arguments, with the password that
// HideCommandLinePassword took out put back. The kept password is handed out once
// and then forgotten.
TCommandLine ParseStartCommandLine(const QStringList& arguments);
