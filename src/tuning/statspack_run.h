#pragma once
// One SQL*Plus run of a STATSPACK script: SQL*Plus starts with /nolog and reads
// the logon, the script call and the answers to the script's prompts from its
// standard input, which is closed after them. The password stands only on
// standard input: never on the command line, in a file, in the output or in a
// log.

#include <QString>
#include <QStringList>

namespace qzo::tuning {

struct TStatsPackRun {
    QString sqlPlus;           // the program
    QString connectCommand;    // StatsPackConnectCommand
    QString startCommand;      // StatsPackStartCommand of the script
    QStringList answers;       // the answer lines, "EXIT" last
    QString workingDirectory;  // created when missing
    QString nlsLang;           // the child's NLS_LANG when not blank
};

struct TStatsPackRunResult {
    bool finished = false;  // SQL*Plus started, logged on and ran to its end
    QString error;          // why not; never holds the password
};

// Runs SQL*Plus to its end under the wait cursor (Esc stops it). The lines go
// in the ANSI code page, each ended by a line feed; its output is read and
// dropped, so that it never stops on a full pipe.
TStatsPackRunResult RunStatsPackScript(const TStatsPackRun& run);

}  // namespace qzo::tuning
