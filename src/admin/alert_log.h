#pragma once
// The alert logs of a database: the folder the user named for it (kept in the
// option AlertLogPas, shared by the lock monitor and the database information
// window), the "*.log" files in it, and the dead-locks they record.

#include "platform/oracle_charset.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
namespace qzo::app {
class TqzDBForm;
}

namespace qzo::admin {

// The folder stored for a database ("database=folder" entries): the first entry
// that starts with the database name and "=", letters compared without regard to
// case (a name may itself hold "="); empty when there is none.
QString AlertLogFolder(const QStringList& entries, const QString& database);
// The entries with the database's folder replaced, or appended; the folder ends
// with "/".
QStringList WithAlertLogFolder(const QStringList& entries, const QString& database, const QString& folder);

// The folder picker "アラートログファイル格納フォルダの選択" opened on start; the
// chosen folder with its trailing "/", or empty when the user cancelled.
QString AskAlertLogFolder(QWidget* parent, const QString& start);

// The files of a folder whose name ends in ".log" in any case, hidden ones too,
// in the order the file system lists them.
QStringList AlertLogFiles(const QString& folder);

// One dead-lock: the alert-log line before its message and the trace file
// named in the message.
struct TDeadLockEntry {
    QString date;
    QString path;
};

// Asked between blocks of a file; true stops the scan.
using TScanStop = std::function<bool()>;

enum class TScanResult { Done, Unreadable, Stopped };

// Reads one alert log line by line in blocks, keeping only the line before
// (lines over 64 KB cut), and hands on every line holding "ORA-00060:
// Deadlock": its date is the line before (empty on a file's first line), its
// path the text after the first "More info in file " (empty without it), every
// ".trc." made ".trc". The file is decoded by its byte-order mark, else in the
// database character set when it is known (bytes that are valid UTF-8 beyond
// ASCII winning), else as the ANSI code page.
TScanResult ScanDeadLocks(const QString& file, const std::function<void(const TDeadLockEntry&)>& found,
                          const TScanStop& stop = {},
                          const std::optional<platform::OracleCharset>& databaseCharset = {});

// The database character set of the owner's connection (read once per
// session); nothing without an owner or when the server does not say.
std::optional<platform::OracleCharset> AlertLogCharset(app::TqzDBForm* owner);

// A whole alert log as text by the same rule, for showing it; ok (when given)
// says whether the file could be read.
QString ReadAlertLogText(const QString& file, const std::optional<platform::OracleCharset>& databaseCharset,
                         bool* ok = nullptr);

}  // namespace qzo::admin
