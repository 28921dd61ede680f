#pragma once
// The trace window's pure parts: the TKPROF sort entries, the checks before a
// run in their order, the command line of a run, the report's file name, the
// trace folder kept per database and the cleaning of a report's NUL bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::app {
struct ServerTextEncoding;
}

namespace qzo::admin {

// The sort entries in their design order: a label, blanks and the TKPROF code,
// the code standing at bytes 41 to 46 of the entry in the ANSI code page (a
// five-letter code followed by one blank). The labels are in the interface's
// language.
QStringList TraceSortEntries();
// The entry of a code as the settings keep it (its label in the source text, so
// that a settings file reads back whatever the language), or "" for no kind.
QString StoredTraceSortEntry(const QString& code);
// The code of an entry: the word that ends it.
QString TraceSortCode(const QString& entry);
// Whether entry a stands before entry b in the sorted list of chosen entries
// (by the bytes of the ANSI code page, so the kinds keep their design order).
bool TraceSortLess(const QString& a, const QString& b);

// What a run is made of, as the window's controls hold it.
struct TTkprofRun {
    QString tool;        // txtTracePgm
    QString traceFile;   // txtTraceFile, trimmed
    QString outputFile;  // the report
    bool explain = false;
    QString explainLogon;  // user/password@database, when explain
    QString planTable;     // txtPlanTable
    QString print;         // txtPrint
    bool aggregate = true;
    bool sys = false;
    QStringList sortEntries;  // lstSelect, in list order
};

// The command line for the console-tool runner: the tool, trace and report
// paths each one argument, then explain=user/password@db (one argument, the
// logon as it stands) and
// table= when explain is on, print= when above 0, Aggregate=, sys=, sort=.
// Holds the explain logon's password: hand it to the runner only.
QString TkprofCommandLine(const TTkprofRun& run);
// The explain logon: the owner's connect string when no user is given, else
// the trimmed user "/" the trimmed password "@" the database.
QString TkprofExplainLogon(const QString& userId, const QString& password, const QString& database,
                           const QString& connectString);
// The report beside the other temporary files: folder (with its trailing "/")
// + the trace file's name with the extension ".prf".
QString TkprofOutputFile(const QString& folder, const QString& traceFile);

// The first check of a run that fails, in their order; None when all pass.
enum class TTraceCheck {
    None,
    NoTraceFile,
    TraceFileMissing,
    NoPlanUser,
    NoPlanPassword,
    NoTool,
    ToolMissing
};
struct TTraceCheckInput {
    QString traceFile;
    bool traceFileExists = false;
    bool explain = false;
    bool selectUser = false;
    QString userId;
    QString password;
    QString tool;
    bool toolExists = false;
};
TTraceCheck CheckTkprofRun(const TTraceCheckInput& input);
QString TraceCheckMessage(TTraceCheck check);

// The trace folders per database ("database=folder" lines): the entry of the
// database (letters compared without regard to case) replaced by the folder, or
// appended; an empty folder removes the entry.
QStringList WithTraceFolder(const QStringList& lines, const QString& database, const QString& folder);

// A report read with every NUL byte made a blank, in the file too. Not ok when it
// cannot be read (nothing is shown then and the file is left as it was). `show`,
// when given, gets the clean bytes on the calling thread while the file is
// rewritten on another, so that the disk write of a large report overlaps showing
// it; the call returns once both are done. A report that cannot be rewritten keeps
// its old file, is still shown clean, and rewriteError says why.
struct TCleanReport {
    bool ok = false;
    QByteArray bytes;
    QString error;         // names the file and the reason
    QString rewriteError;  // names the file and the reason; empty when rewritten or clean
};
TCleanReport ReadCleanReport(const QString& path, const std::function<void(const QByteArray&)>& show = {});

// Whether the editor may take the report's bytes as UTF-8 as they are: they are
// valid UTF-8 (platform::isValidUtf8) and the report's character set reads them
// as the same characters, that is the set is UTF-8 (a byte-order mark is left to
// the decoder, which drops it), or the bytes are ASCII only and the set is one
// that keeps ASCII as itself. Anything else is decoded in that character set.
bool ReportIsUtf8Text(const QByteArray& bytes, const app::ServerTextEncoding& encoding);

}  // namespace qzo::admin
