#include "transfer/exp_contents.h"

#include "platform/application.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QSet>

namespace qzo::transfer {

namespace {

// Far longer than any user or table record: a longer line is data, not a record.
constexpr qsizetype kMaxRecord = 4096;

class Collector {
public:
    Collector(TExpFileScan& result, const QString& fileName) : m_result(result), m_fileName(fileName) {}

    // One whole line (without its line feed). The first line of the file is no
    // record: every marker is a line feed followed by its word.
    void Line(const QByteArray& line, bool first, qint64 number) {
        if (first)
            return;
        if (line.startsWith("CONNECT ")) {
            m_user = Decode(line, 8, number).trimmed();
            Add(m_result.users, m_users, m_user);
        } else if (line.startsWith("TABLE ")) {
            QString name = Decode(line, 6, number);
            if (name.startsWith(QLatin1Char('"')))
                name.remove(0, 1);
            if (name.endsWith(QLatin1Char('"')))
                name.chop(1);
            Add(m_result.tables, m_tables, m_user + QLatin1Char('.') + name);
        }
    }
    // The head's "D" line: the exporting user.
    void HeadUser(const QByteArray& line, qint64 number) {
        m_user = Decode(line, 1, number).trimmed();
        Add(m_result.users, m_users, m_user);
    }

private:
    QString Decode(const QByteArray& line, qsizetype skip, qint64 number) {
        // A whole line never ends inside a double-byte character (a line feed is no
        // trail byte), so each line decodes on its own. Bytes that make no character
        // would reach the tool's parameter file as another name: refused here.
        const platform::DecodedText decoded = platform::decodeTextAs(line.mid(skip), m_result.charset);
        if (!decoded.malformed)
            return decoded.text;
        const platform::DecodedText whole = platform::decodeTextAs(line.left(200), m_result.charset);
        QString shown;
        for (const QChar c : whole.text)
            shown += c.unicode() >= 0xDC00 && c.unicode() <= 0xDCFF
                         ? QStringLiteral("\\x%1").arg(c.unicode() - 0xDC00, 2, 16, QLatin1Char('0'))
                         : QString(c);
        throw platform::Exception(
            QCoreApplication::translate("qzo::transfer", "%1 の %2 行目の名前を %3 として読めません。\n%4")
                .arg(m_fileName)
                .arg(number)
                .arg(platform::charsetLabel(m_result.charset), shown));
    }
    // Oracle's quoted names differ by case: "Emp" and "EMP" are two tables.
    static void Add(QStringList& list, QSet<QString>& seen, const QString& name) {
        if (seen.contains(name))
            return;
        seen.insert(name);
        list << name;
    }

    TExpFileScan& m_result;
    QString m_fileName;
    QSet<QString> m_users;
    QSet<QString> m_tables;
    QString m_user;
};

}  // namespace

int ExportFileCharsetId(const QByteArray& head) {
    if (head.size() < 3)
        return 0;
    return (quint8(head[1]) << 8) | quint8(head[2]);
}

void ScanExportFile(QIODevice& file, const QString& fileName, TExpFileScan& result,
                    const std::function<bool()>& escapePressed, const platform::OracleCharset& fallback) {
    result = TExpFileScan();
    result.charset = fallback;
    Collector collect(result, fileName);
    qint64 lineNumber = 1;  // of the pending line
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
            collect.HeadUser(pending, lineNumber);
        } else {
            collect.Line(pending, firstLine, lineNumber);
        }
    };
    const auto readBlock = [&](qint64 size) {
        block.resize(size);
        const qint64 got = file.read(block.data(), size);
        if (got < 0)
            throw platform::Exception(
                QCoreApplication::translate("qzo::transfer", "%1 を読み込めません。\n%2")
                    .arg(fileName, file.errorString()));
        block.resize(got);
        if (offset == 0) {
            const platform::OracleCharset named = platform::oracleCharsetOfId(ExportFileCharsetId(block));
            if (named.known)
                result.charset = named;
        }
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
            ++lineNumber;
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
