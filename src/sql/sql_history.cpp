#include "sql/sql_history.h"

#include "app/options.h"
#include "app/startup.h"
#include "db/sql_log.h"
#include "platform/application.h"
#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <utility>

using namespace qzo::app;

namespace qzo::sql {

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    qzo::platform::AtomicWriteOptions options;
    options.privateFile = true;
    const qzo::platform::AtomicWriteResult result = qzo::platform::writeFileAtomically(path, bytes, options);
    if (!result.ok)
        throw qzo::platform::Exception(result.error);
}

QByteArray WithBom(const QString& text) {
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// Several running instances share the history folder: the index on disk, read and
// written under this lock, is the truth about which names are taken.
class HistoryLock {
public:
    explicit HistoryLock(const QString& folder) : m_lock(lockPath(folder)) {
        if (!m_lock.locked())
            throw qzo::platform::Exception(
                QCoreApplication::translate("qzo::sql::SqlHistory",
                                            "ファイルを書き込めませんでした。\r\n%1\r\n%2")
                    .arg(lockPath(folder), m_lock.error()));
    }

private:
    static QString lockPath(const QString& folder) {
        QDir().mkpath(folder);
        return folder + QStringLiteral("SQLLOG.LCK");
    }
    qzo::platform::FileLock m_lock;
};

QString EntryName(int n) {
    return QStringLiteral("SQLLOG") + QString::number(n) + QStringLiteral(".SQL");
}

// An entry written by an instance killed before it wrote the index has no index
// line and is newer than the index: it goes first in the index, as its run meant.
// Entries whose lines went out of the ring are older than the index and stay out.
void RecoverUnindexedEntries(QStringList& index, const QString& folder, int size) {
    const QFileInfo indexFile(folder + QStringLiteral("SQLLOG.IDX"));
    if (!indexFile.exists())
        return;
    const QDateTime indexed = indexFile.fileTime(QFileDevice::FileModificationTime);
    QList<QFileInfo> found;
    for (int n = 1; n <= size; ++n) {
        const QString name = EntryName(n);
        if (index.contains(name, Qt::CaseInsensitive))
            continue;
        const QFileInfo entry(folder + name);
        if (entry.exists() && entry.fileTime(QFileDevice::FileModificationTime) >= indexed)
            found << entry;
    }
    if (found.isEmpty())
        return;
    std::sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileTime(QFileDevice::FileModificationTime) < b.fileTime(QFileDevice::FileModificationTime);
    });
    QStringList next = index;
    for (const QFileInfo& entry : found)
        next.prepend(entry.fileName());
    while (next.size() > size)
        next.removeLast();
    WriteIndexFile(folder + QStringLiteral("SQLLOG.IDX"), next);
    index = next;
}

}  // namespace

QString HistoryFolder() {
    QString folder = G_Option.TempDir;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

void WriteIndexFile(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    WriteFile(path, WithBom(text));
}

bool ReadIndexFile(const QString& path, QStringList* lines) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList read = text.split(QLatin1Char('\n'));
    if (!read.isEmpty() && read.last().isEmpty())
        read.removeLast();
    *lines = read;
    return true;
}

QString AddHistoryEntry(QStringList& index, const QString& folder, int size, const QString& text) {
    if (size <= 0)
        return {};
    const HistoryLock lock(folder);
    const QString indexPath = folder + QStringLiteral("SQLLOG.IDX");
    QStringList onDisk;
    if (ReadIndexFile(indexPath, &onDisk))
        index = onDisk;
    RecoverUnindexedEntries(index, folder, size);
    QStringList next = index;
    while (next.size() >= size)
        next.removeLast();
    for (int n = 1; n <= size; ++n) {
        const QString name = EntryName(n);
        if (next.contains(name, Qt::CaseInsensitive))
            continue;
        // The oldest entry's name is taken again: its line leaves the index before
        // the file is overwritten, so a kill in between never shows the new text
        // as the oldest entry.
        if (index.contains(name, Qt::CaseInsensitive))
            WriteIndexFile(indexPath, next);
        next.prepend(name);
        // A password typed into the text (IDENTIFIED BY, a CONNECT line) went to
        // the server only: the entry keeps it masked, to be typed again.
        QString body = qzo::db::SqlForLog(text);
        body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        WriteFile(folder + name, body.toUtf8());
        WriteIndexFile(indexPath, next);
        index = next;
        return name;
    }
    return {};
}

void AddSQLHistory(const QString& text) {
    // Without a folder the files would land wherever the program was started.
    if (G_Option.TempDir.trimmed().isEmpty())
        return;
    AddHistoryEntry(G_SQLLogIndex, HistoryFolder(), G_Option.SQLBuf, text);
}

void WriteHistoryIndexes() {
    if (G_Option.TempDir.trimmed().isEmpty())
        return;
    const QString folder = HistoryFolder();
    const HistoryLock lock(folder);
    // An index another instance wrote since this one started is taken, not
    // overwritten; only a missing one is written from memory.
    for (auto [name, index] : {std::pair{QStringLiteral("SQLLOG.IDX"), &G_SQLLogIndex},
                               std::pair{QStringLiteral("SQLLOGF.IDX"), &G_SQLLogFIndex}}) {
        QStringList onDisk;
        if (ReadIndexFile(folder + name, &onDisk))
            *index = onDisk;
        else
            WriteIndexFile(folder + name, *index);
    }
    RecoverUnindexedEntries(G_SQLLogIndex, folder, G_Option.SQLBuf);
}

void WriteChangedIndex(const QString& folder, const QString& fileName, QStringList& index,
                       QStringList& seen) {
    const HistoryLock lock(folder);
    const auto key = [](const QString& line) { return FavoriteFile(line).trimmed().toUpper(); };
    const auto keys = [&key](const QStringList& lines) {
        QSet<QString> out;
        for (const QString& line : lines)
            out.insert(key(line));
        return out;
    };
    QStringList next = index;
    QStringList onDisk;
    if (ReadIndexFile(folder + fileName, &onDisk)) {
        const QSet<QString> seenKeys = keys(seen), diskKeys = keys(onDisk), ours = keys(index);
        next.clear();
        for (const QString& line : std::as_const(onDisk))
            if (!seenKeys.contains(key(line)) && !ours.contains(key(line)))
                next << line;
        for (const QString& line : std::as_const(index))
            if (diskKeys.contains(key(line)) || !seenKeys.contains(key(line)))
                next << line;
    }
    WriteIndexFile(folder + fileName, next);
    index = next;
    seen = next;
}

}  // namespace qzo::sql

namespace qzo::sql {

QString ReadEntryFile(const QString& path, bool* ok) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (ok)
        *ok = true;
    return text;
}

QString FavoriteFile(const QString& line) {
    const int end = int(line.indexOf(QLatin1String(".SQL")));
    return end < 0 ? line : line.left(end + 4);
}

QString FavoriteName(const QString& line) {
    const int end = int(line.indexOf(QLatin1String(".SQL")));
    if (end < 0)
        return {};
    return line.mid(end + 5).trimmed();
}

QString FavoriteLine(const QString& file, const QString& name) {
    return file.trimmed() + QLatin1Char(' ') + name.trimmed();
}

int FreeFavoriteNumber(const QStringList& favorites) {
    const QString all = favorites.join(QLatin1Char('\n'));
    int n = 1;
    while (all.contains(QStringLiteral("SQLLOGF") + QString::number(n) + QStringLiteral(".SQL")))
        ++n;
    return n;
}

void RegisterFavorite(QStringList& favorites, const QString& folder, const QString& historyFile) {
    const HistoryLock lock(folder);
    QFile source(folder + historyFile);
    if (!source.open(QIODevice::ReadOnly))
        throw qzo::platform::Exception(
            QCoreApplication::translate("qzo::sql::SqlHistory", "ファイルを読み込めませんでした。\r\n%1")
                .arg(source.fileName()));
    const QByteArray bytes = source.readAll();
    QStringList onDisk;  // another instance's favourites keep their numbers
    if (ReadIndexFile(folder + QStringLiteral("SQLLOGF.IDX"), &onDisk))
        favorites = onDisk;
    const QString name =
        QStringLiteral("SQLLOGF") + QString::number(FreeFavoriteNumber(favorites)) + QStringLiteral(".SQL");
    QStringList next = favorites;
    next.prepend(FavoriteLine(name, QStringLiteral("お気に入りSQL")));
    WriteFile(folder + name, bytes);
    WriteIndexFile(folder + QStringLiteral("SQLLOGF.IDX"), next);
    favorites = next;
}

}  // namespace qzo::sql
