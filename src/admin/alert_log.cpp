#include "admin/alert_log.h"

#include "app/db_form.h"
#include "app/server_text.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QByteArrayMatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>

using namespace qzo::app;

namespace qzo::admin {

namespace {

using platform::TextEncoding;

app::ServerTextEncoding alertLogEncoding(const std::optional<platform::OracleCharset>& databaseCharset) {
    app::ServerTextEncoding e;
    e.database = databaseCharset;
    e.fallback = TextEncoding::Ansi;
    return e;
}

// A line longer than this is cut: a dead-lock message is far shorter, and a
// file with few line feeds must not be held whole.
constexpr qsizetype kMaxLine = 64 * 1024;
const QByteArray kMarker = QByteArrayLiteral("ORA-00060: Deadlock");
const QString kMoreInfo = QStringLiteral("More info in file ");

bool entryOf(const QString& entry, const QString& database) {
    return entry.size() > database.size() && entry.at(database.size()) == QLatin1Char('=') &&
           entry.startsWith(database, Qt::CaseInsensitive);
}

TDeadLockEntry deadLock(const QString& before, const QString& line) {
    TDeadLockEntry e;
    e.date = before;
    const qsizetype at = line.indexOf(kMoreInfo);
    if (at >= 0) {
        e.path = line.mid(at + kMoreInfo.size());
        e.path.replace(QStringLiteral(".trc."), QStringLiteral(".trc"));
    }
    return e;
}

}  // namespace

QString AlertLogFolder(const QStringList& entries, const QString& database) {
    for (const QString& e : entries)
        if (entryOf(e, database))
            return e.mid(database.size() + 1);
    return QString();
}

QStringList WithAlertLogFolder(const QStringList& entries, const QString& database, const QString& folder) {
    const QString value = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QStringList out = entries;
    for (QString& e : out)
        if (entryOf(e, database)) {
            e = e.left(database.size() + 1) + value;
            return out;
        }
    out << database + QLatin1Char('=') + value;
    return out;
}

QString AskAlertLogFolder(QWidget* parent, const QString& start) {
    QString folder = qzo::platform::AskFolder(
        parent, QCoreApplication::translate("qzo::admin", "アラートログファイル格納フォルダの選択"), start,
        QStringLiteral("dlgAlertLogFolder"));
    if (folder.isEmpty())
        return QString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QStringList AlertLogFiles(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    // Files and links (a broken one is a log that cannot be read), but no FIFO,
    // device or socket named "*.log": opened, they would hold the scan.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (info.fileName().endsWith(QLatin1String(".log"), Qt::CaseInsensitive) &&
            (info.isSymLink() || info.isFile()))
            files << info.filePath();
    return files;
}

TScanResult ScanDeadLocks(const QString& path, const std::function<void(const TDeadLockEntry&)>& found,
                          const TScanStop& stop,
                          const std::optional<platform::OracleCharset>& databaseCharset) {
    app::ServerTextReader reader(alertLogEncoding(databaseCharset), kMaxLine);
    if (!reader.open(path))
        return TScanResult::Unreadable;
    if (stop)
        reader.setStop(stop);
    // Lines are matched as bytes (the reader's lines keep ASCII as itself) and
    // only the few that matter are decoded.
    static const QByteArrayMatcher marker(kMarker);
    QByteArray before;
    QByteArrayView line;
    while (true) {
        switch (reader.next(line)) {
        case app::ServerTextReader::Next::Line: break;
        case app::ServerTextReader::Next::End: return TScanResult::Done;
        case app::ServerTextReader::Next::Unreadable: return TScanResult::Unreadable;
        case app::ServerTextReader::Next::Stopped: return TScanResult::Stopped;
        }
        if (marker.indexIn(line.data(), line.size()) >= 0)
            found(deadLock(reader.decode(before), reader.decode(line)));
        before.resize(line.size());
        if (!line.isEmpty())
            std::memcpy(before.data(), line.data(), size_t(line.size()));
    }
}

std::optional<platform::OracleCharset> AlertLogCharset(TqzDBForm* owner) {
    return owner ? app::DatabaseCharset(owner->dbsMain()) : std::nullopt;
}

QString ReadAlertLogText(const QString& path, const std::optional<platform::OracleCharset>& databaseCharset,
                         bool* ok) {
    QFile file;
    const bool opened = app::OpenServerFile(file, path);
    QByteArray bytes;
    if (opened)
        bytes = file.readAll();
    const bool read = opened && file.error() == QFileDevice::NoError;
    if (ok)
        *ok = read;
    return read ? app::DecodeServerFile(bytes, alertLogEncoding(databaseCharset)) : QString();
}

}  // namespace qzo::admin
