#pragma once
// The table unload of the SQL*Loader window: for each chosen table a delimited
// data file and, beside it, a control file that loads that data file back into
// the same table. The statements, the control lines and the data records are
// built by plain functions that tests call directly; UnloadTables runs them on a
// connection and streams the rows into the files.

#include "platform/oracle_charset.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::db {
class Connection;
}

namespace qzo::transfer {

// One table of the target list: the owner and the table name as the list shows
// them (an owner may hold a ".").
struct TUnloadTable {
    QString owner;
    QString table;
    bool operator==(const TUnloadTable&) const = default;
};

// One row of the column query.
struct TUnloadColumn {
    QString name;
    QString dataType;
    QString virtualColumn;  // "YES" for a virtual column
    int columnId = 0;
};

// What the column rows make of a table: the control file's lines and, for the
// data query, its select list with the kind of each item.
struct TUnloadPlan {
    QStringList controlLines;
    QString selectList;
    // Per select-list position: the item is a DATE or TIMESTAMP text made by
    // TO_CHAR, written without enclosure.
    QList<bool> dateText;
    QStringList columnNames;  // per select-list position
    // Per select-list position: a BLOB, written into a file of its own that the
    // record names (its field then holds that name).
    QList<bool> binaryLob;
    // Per select-list position: the index of its line in controlLines.
    QList<qsizetype> fieldLine;
};

// The character-set name of the data file the control file names, for the option
// Encoding (0 SHIFT-JIS, 3 UTF-16 LE, 4 UTF-16 BE, anything else UTF-8, which
// Oracle calls AL32UTF8: its UTF8 is CESU-8 and misreads characters beyond the
// Basic Multilingual Plane).
QString GetLoaderCharacterSet(int encoding);

// The column query, with :OWNER and :NAME; the virtual-column flag is read from
// the server from release 11.1 on.
QString UnloadColumnSql(int dbVer);

// The file name of a table's files without extension: owner "." table, made a
// plain file name (no folder part, no separator, no device name).
QString UnloadBaseName(const TUnloadTable& table);

// The control lines and select list of a table from its column rows; the
// control file's INFILE names dataFile (empty: the table's base name ".DAT").
TUnloadPlan PlanUnload(const TUnloadTable& table, const QList<TUnloadColumn>& columns, int encoding,
                       const QString& dataFile = QString());

// The data query of a table for its select list.
QString UnloadDataSql(const TUnloadTable& table, const QString& selectList);

// Appends one field of a data record: nothing for NULL, a character value in
// double quotes (inner ones doubled, an empty value as a blank), anything else
// as its text; then the comma.
void AppendUnloadField(QString& record, bool isNull, bool enclose, QStringView text);

// The length of a field holding text as SQL*Loader measures it in a data file
// of the option Encoding (bytes; characters in UTF-16), its doubled quotes
// included.
qint64 UnloadFieldLength(QStringView text, int encoding);

// The control lines of a plan for the data written: a field longer than
// SQL*Loader's default for a delimited field (255) names its length as
// CHAR(n), else the reload would reject its row. fieldLengths holds the longest
// field per select-list position (empty when no data file was written).
QStringList ControlLinesFor(const TUnloadPlan& plan, const QList<qint64>& fieldLengths);

// The byte-order mark a data file of the option Encoding starts with.
QByteArray UnloadByteOrderMark(int encoding);

struct TUnloadSettings {
    QString saveDir;  // the destination folder
    bool writeCtlFile = true;
    bool writeDataFile = true;
    int encoding = 0;  // the option Encoding: the data file's
    int dbVer = 0;
    // The control file's: SQL*Loader reads it in the character set of its
    // NLS_LANG. Empty codec: ToolCharset of the loader (no NLS_LANG field).
    qzo::platform::OracleCharset controlCharset;
};

struct TUnloadHooks {
    // Before each table (0-based) and now and then while its rows are written.
    std::function<void(int table, int tables, qint64 rows)> progress;
    // Asked once per row; true stops the run.
    std::function<bool()> stopRequested;
};

// A column whose values hold CR LF, the data file's record terminator: each such
// row is read back as two records, both rejected.
struct TUnloadSplitRows {
    QString table;  // owner "." table
    QString column;
    qint64 rows = 0;
    bool operator==(const TUnloadSplitRows&) const = default;
};

struct TUnloadResult {
    int finished = 0;                   // tables whose files are complete
    QList<TUnloadSplitRows> splitRows;  // of the finished tables, in their order
    bool stopped = false;               // the user stopped the run
    QString failedTable;                // owner "." table of the table that failed
    QString error;                      // why it failed
    bool ok() const { return !stopped && failedTable.isEmpty(); }
};

// What the window says after an unload whose data holds CR LF inside values.
QString UnloadSplitRowsMessage(const QList<TUnloadSplitRows>& splitRows);

// The data file of a new pair: the table's base name, the time and ".DAT"
// ("SCOTT.EMP.20261230040012345.DAT"), a name no file of the folder has.
QString FreshUnloadDataName(const QString& folder, const QString& base);

// Unloads the tables in order. Each file is written under a temporary name and
// takes its place only once both of a table are complete and on disk. When both
// files are written, the data file is a new one (FreshUnloadDataName) that the
// control file names in its INFILE, and the pair switches with one rename, the
// control file's: a kill at any moment leaves a control file beside the data
// file it was made with (at worst an unnamed new data file too), and a control
// file never loads another run's data. The data file the old control file named
// goes once the new pair is in place. The values of a BLOB column go into files
// of their own in a folder named as the data file with ".LOB" for ".DAT", which
// the records name relative to the data file's folder (where the loader runs);
// the folder goes with its data file. A table that fails or is stopped leaves no
// new file of its own and keeps both its old files and the files the tables
// before it wrote; the run ends there. Throws nothing the server or the disk reports: that
// goes into the result.
TUnloadResult UnloadTables(qzo::db::Connection& connection, const QList<TUnloadTable>& tables,
                           const TUnloadSettings& settings, const TUnloadHooks& hooks = {});

}  // namespace qzo::transfer
