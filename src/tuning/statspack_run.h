#pragma once
// One SQL*Plus run of a STATSPACK script: SQL*Plus starts with /nolog and reads
// the logon, the script call and the answers to the script's prompts from its
// standard input, which is closed after them. The password stands only on
// standard input: never on the command line, in a file, in the output or in a
// log.

#include "platform/oracle_charset.h"

#include <QString>
#include <QStringList>

namespace qzo::tuning {

struct TStatsPackRun {
    QString sqlPlus;           // the program
    QString connectCommand;    // StatsPackConnectCommand
    QString startCommand;      // StatsPackStartCommand of the script
    QStringList before;        // the lines before the script call (DEFINEs, the error rule)
    QStringList answers;       // the lines after it, "EXIT" last
    QString workingDirectory;  // created when missing
    QString nlsLang;           // the child's NLS_LANG when not blank
    QString password;          // masked wherever SQL*Plus's output would repeat it
};

struct TStatsPackRunResult {
    bool finished = false;  // SQL*Plus started, logged on and ran to its end with exit code 0
    bool stopped = false;   // Esc ended SQL*Plus: no failure of the tool's, nor a result
    QString error;          // why not; never holds the password
    QStringList output;     // what SQL*Plus printed, line by line, the password masked
};

// The lines of SQL*Plus's output that tell the user why a run failed: those
// that carry a message of the server or the tools ("ORA-01017: ...",
// "SP2-0640: ...", "ERROR at line 1:"), each once and at most max of them; the
// last max lines where none does (a report the script did not write).
QStringList StatsPackFailureLines(const QStringList& output, int max = 15);

// A failure's message: the fixed text, then what SQL*Plus printed about it
// (StatsPackFailureLines); the fixed text alone where it printed nothing.
QString StatsPackFailureMessage(const QString& text, const TStatsPackRunResult& result);

// The character set SQL*Plus reads its standard input in and writes its spool
// files in: that of its NLS_LANG, the locale's when it names none.
qzo::platform::OracleCharset StatsPackCharset(const QString& nlsLang);

// The bytes of SQL*Plus's standard input: the logon, the lines before the
// script call, the call and the lines after it, each ended by a line feed, in
// the run's character set. Empty, with the characters named, when the set
// cannot hold every character.
qzo::platform::EncodedText StatsPackStandardInput(const TStatsPackRun& run);

// Runs SQL*Plus to its end under the wait cursor (Esc stops it); its output is
// read as it comes, so that it never stops on a full pipe, and kept (its last
// kMaxStatsPackOutput lines) in the character set of the run's NLS_LANG.
inline constexpr int kMaxStatsPackOutput = 20000;
TStatsPackRunResult RunStatsPackScript(const TStatsPackRun& run);

}  // namespace qzo::tuning
