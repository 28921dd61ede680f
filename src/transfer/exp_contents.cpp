#include "transfer/exp_contents.h"

#include "platform/application.h"
#include "platform/text_file.h"

#include <QIODevice>
#include <QSet>
#include <QStringDecoder>

namespace qzo::transfer {

namespace {

// Far longer than any user or table record: a longer line is data, not a record.
constexpr qsizetype kMaxRecord = 4096;

class Collector {
public:
    Collector(TExpFileScan& result, const QByteArray& codec) : m_result(result), m_codec(codec) {}

    // One whole line (without its line feed). The first line of the file is no
    // record: every marker is a line feed followed by its word.
    void Line(const QByteArray& line, bool first) {
        if (first)
            return;
        if (line.startsWith("CONNECT ")) {
            m_user = Decode(line.mid(8)).trimmed();
            Add(m_result.users, m_users, m_user);
        } else if (line.startsWith("TABLE ")) {
            QString name = Decode(line.mid(6));
            if (name.startsWith(QLatin1Char('"')))
                name.remove(0, 1);
            if (name.endsWith(QLatin1Char('"')))
                name.chop(1);
            Add(m_result.tables, m_tables, m_user + QLatin1Char('.') + name);
        }
    }
    // The head's "D" line: the exporting user.
    void HeadUser(const QByteArray& rest) {
        m_user = Decode(rest).trimmed();
        Add(m_result.users, m_users, m_user);
    }

private:
    QString Decode(const QByteArray& bytes) {
        // A whole line never ends inside a double-byte character (a line feed is no
        // trail byte), so each line decodes on its own.
        QStringDecoder decoder(m_codec.isEmpty() ? "UTF-8" : m_codec.constData());
        return decoder.decode(bytes);
    }
    static void Add(QStringList& list, QSet<QString>& seen, const QString& name) {
        const QString key = name.toUpper();
        if (seen.contains(key))
            return;
        seen.insert(key);
        list << name;
    }

    TExpFileScan& m_result;
    QByteArray m_codec;
    QSet<QString> m_users;
    QSet<QString> m_tables;
    QString m_user;
};

}  // namespace

void ScanExportFile(QIODevice& file, const QString& fileName, TExpFileScan& result,
                    const std::function<bool()>& escapePressed, const QByteArray& codec) {
    result = TExpFileScan();
    Collector collect(result, codec);
    QByteArray pending;     // the unfinished last line of the bytes read so far
    bool skipping = false;  // inside a line too long to be a record
    bool firstLine = true;  // no line feed seen yet
    bool headUser = false;  // the head's "D" line was taken
    qint64 lineStart = 0;   // file offset of the pending line
    qint64 offset = 0;      // file offset of the block being fed
    QByteArray block;

    const auto line = [&] {
        if (!headUser && !firstLine && lineStart < kExpScanHead && pending.startsWith('D')) {
            headUser = true;
            collect.HeadUser(pending.mid(1));
        } else {
            collect.Line(pending, firstLine);
        }
    };
    const auto readBlock = [&](qint64 size) {
        block.resize(size);
        const qint64 got = file.read(block.data(), size);
        if (got < 0)
            throw platform::Exception(
                QStringLiteral("%1 を読み込めません。\n%2").arg(fileName, file.errorString()));
        block.resize(got);
        qsizetype start = 0;
        while (start < block.size()) {
            const qsizetype lf = block.indexOf('\n', start);
            const qsizetype end = lf < 0 ? block.size() : lf;
            if (!skipping) {
                pending.append(block.constData() + start, end - start);
                if (pending.size() > kMaxRecord) {
                    pending.clear();
                    skipping = true;
                }
            }
            if (lf < 0)
                break;
            if (!skipping)
                line();
            firstLine = false;
            skipping = false;
            pending.clear();
            start = lf + 1;
            lineStart = offset + start;
        }
        offset += got;
        return got;
    };

    if (readBlock(kExpScanHead) < kExpScanHead)
        return;
    // A line still unfinished at the end of the file is no record.
    while (readBlock(kExpScanBlock) == kExpScanBlock && !(escapePressed && escapePressed())) {
    }
}

}  // namespace qzo::transfer
