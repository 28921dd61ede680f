#pragma once
// The Data Pump export's parameter file and the dictionary queries of its window,
// and the lines both Data Pump tools share, built from plain values so that tests
// compare them line by line.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qzo::transfer {

// Export modes, the items of the window's mode group.
enum TExpdpMode { emFull = 0, emSchemas = 1, emTables = 2, emTablespaces = 3 };

// One entry of the chosen list: the caption (user, tablespace or owner) and the
// sub-item (the table name; empty otherwise).
using TListEntry = QPair<QString, QString>;

struct TExpdpRun {
    int mode = emFull;
    QString dirObj;  // directory object of the dump
    QString file;    // as typed
    bool reuse = false;
    bool log = true;
    QString logDirObj;
    QString logFile;  // as typed
    QString compTarget;
    QString compLevel;
    QString processMax;
    bool grants = true;
    bool indexes = true;
    bool rows = true;
    bool constraints = true;
    QList<TListEntry> entries;
    int dbVer = 0;
    int toolVer = 0;  // the tool's own release, 0 when unknown
    bool useLowerName = false;
};

// "DIR:" before a file name, or nothing without a directory object.
QString DirectoryPrefix(const QString& dirObj);
// LOGFILE="DIR:file", or NOLOGFILE=YES without a log.
QString LogLine(bool log, const QString& dirObj, const QString& file);
// PARALLEL when the process count is a number above 0.
QStringList ParallelLines(const QString& processMax);
// The EXCLUDE lines of the kinds left out and the CONTENT line.
QStringList ObjectKindLines(bool grants, bool indexes, bool rows, bool constraints);

// The window's lines of EXPDP.PRM (the free option lines follow them).
QStringList ExpdpParameterLines(const TExpdpRun& run);

// One list line of an entry in a mode.
QString ExpdpListEntry(int mode, const TListEntry& entry, bool useLowerName);

// The query that fills the choosable list of a mode; empty for the whole database.
QString ExpdpListSql(int mode, int dbVer);

// The directory objects the user can use.
inline const QString kDirectoryObjectsSql =
    QStringLiteral("SELECT DIRECTORY_NAME FROM ALL_DIRECTORIES ORDER BY DIRECTORY_NAME");
// The server folder of a directory object (bind DIRECTORY_NAME).
inline const QString kDirectoryPathSql =
    QStringLiteral("SELECT DIRECTORY_PATH FROM ALL_DIRECTORIES WHERE DIRECTORY_NAME = :DIRECTORY_NAME");

// The Data Pump jobs of the session's user that go on in the server (bind
// OPERATION: "EXPORT" or "IMPORT"): a job outlives the tool that started it
// when the tool is ended.
inline const QString kRunningDataPumpJobsSql =
    QStringLiteral("SELECT JOB_NAME FROM USER_DATAPUMP_JOBS WHERE OPERATION = :OPERATION "
                   "AND STATE IN ('DEFINING', 'EXECUTING') ORDER BY JOB_NAME");

// A parallel field as a number: nullopt-like -1 when it is not a whole number or
// does not fit one (the checks then ask for a value of 1 or more).
int ParallelValue(const QString& text);

}  // namespace qzo::transfer
