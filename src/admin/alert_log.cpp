#include "admin/alert_log.h"

#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QByteArrayMatcher>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringDecoder>

namespace qzo::admin {

namespace {

using platform::TextEncoding;

constexpr qint64 kBlock = 1 << 20;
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

// Reads a file block by block and hands on each line (without its line end)
// with the line before it; only the unfinished line is kept between blocks.
template <class Buffer, class Decode>
TScanResult scanLines(QFile& file, Decode decode,
                      const std::function<void(const Buffer& line, const Buffer& before)>& onLine,
                      const TScanStop& stop) {
    using C = typename Buffer::value_type;
    Buffer before;
    Buffer buffer;
    while (true) {
        if (stop && stop())
            return TScanResult::Stopped;
        const QByteArray block = file.read(kBlock);
        if (block.isEmpty() && file.error() != QFileDevice::NoError)
            return TScanResult::Unreadable;
        const bool atEnd = block.isEmpty();
        buffer += decode(block);
        qsizetype start = 0;
        while (true) {
            qsizetype end = buffer.indexOf(C(u'\n'), start);
            if (end < 0) {
                if (!atEnd || start >= buffer.size())
                    break;
                end = buffer.size();
            }
            Buffer line = buffer.sliced(start, end - start);
            if (line.endsWith(C(u'\r')))
                line.chop(1);
            onLine(line, before);
            before = std::move(line);
            start = end + 1;
        }
        buffer.remove(0, std::min(start, buffer.size()));
        if (atEnd)
            return TScanResult::Done;
    }
}

// UTF-8 and the ANSI code page keep every ASCII byte as itself (no trail byte
// of a double-byte character is a line feed), so their lines are matched as
// bytes and only the few that matter are decoded.
TScanResult scanBytes(QFile& file, TextEncoding encoding,
                      const std::function<void(const TDeadLockEntry&)>& found, const TScanStop& stop) {
    static const QByteArrayMatcher marker(kMarker);
    auto text = [encoding](const QByteArray& bytes) { return platform::decodeText(bytes, encoding).text; };
    return scanLines<QByteArray>(
        file, [](const QByteArray& block) { return block; },
        [&](const QByteArray& line, const QByteArray& before) {
            if (marker.indexIn(line) >= 0)
                found(deadLock(text(before), text(line)));
        },
        stop);
}

TScanResult scanDecoded(QFile& file, TextEncoding encoding,
                        const std::function<void(const TDeadLockEntry&)>& found, const TScanStop& stop) {
    QStringDecoder decoder(platform::textEncodingCodec(encoding));
    return scanLines<QString>(
        file, [&decoder](const QByteArray& block) { return QString(decoder.decode(block)); },
        [&](const QString& line, const QString& before) {
            if (line.contains(QLatin1String(kMarker)))
                found(deadLock(before, line));
        },
        stop);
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
    QFileDialog dialog(parent, QStringLiteral("アラートログファイル格納フォルダの選択"), start);
    dialog.setObjectName(QStringLiteral("dlgAlertLogFolder"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (platform::execModal(&dialog) != QDialog::Accepted)
        return QString();
    QString folder =
        dialog.selectedFiles().isEmpty() ? dialog.directory().absolutePath() : dialog.selectedFiles().first();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QStringList AlertLogFiles(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (name.endsWith(QLatin1String(".log"), Qt::CaseInsensitive))
            files << dir.filePath(name);
    return files;
}

TScanResult ScanDeadLocks(const QString& path, const std::function<void(const TDeadLockEntry&)>& found,
                          const TScanStop& stop) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TScanResult::Unreadable;
    const QByteArray head = file.peek(3);
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        file.skip(2);
        return scanDecoded(file, head.startsWith("\xFF\xFE") ? TextEncoding::Utf16LE : TextEncoding::Utf16BE,
                           found, stop);
    }
    if (head == "\xEF\xBB\xBF") {
        file.skip(3);
        return scanBytes(file, TextEncoding::Utf8, found, stop);
    }
    return scanBytes(file, TextEncoding::Ansi, found, stop);
}

}  // namespace qzo::admin
