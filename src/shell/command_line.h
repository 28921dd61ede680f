#pragma once
// The program's command line: a logon to make at start and the switches that
// hold for the whole run. Every argument is compared upper-cased and exactly.

#include <QString>
#include <QStringList>

struct TCommandLine {
    QString UserName; // "/U=user[/password][@database]", the last one wins
    QString Password;
    QString Database;
    int Mode = 0;         // "/SYSDBA" 1, "/SYSOPER" 2, the last one wins
    QString CharSet;      // "/CHARSET=", upper case
    int AcsPoint = 0;     // 1 after any argument beginning with "/RDS"
    int AssumedDBVer = 0; // "/V=": DBVer to assume, 0 when not a number
    bool Debug = false;   // "/D"

    bool operator==(const TCommandLine&) const = default;
};

// The arguments without the program name.
TCommandLine ParseCommandLine(const QStringList& arguments);
