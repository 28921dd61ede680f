#include "app/server_text.h"

#include "db/connection.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qzo::app {

namespace {

using platform::TextEncoding;

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

struct CachedCharset {
    std::weak_ptr<db::DriverSession> session;
    platform::OracleCharset charset;
};

QMutex& cacheMutex() {
    static QMutex mutex;
    return mutex;
}

// Connection -> the character set read for its current session. An entry whose
// session has ended is stale: the connection logged on again, or is gone and its
// address may be reused.
QHash<const db::Connection*, CachedCharset>& cache() {
    static QHash<const db::Connection*, CachedCharset> entries;
    return entries;
}

bool hasNonAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (quint8(c) >= 0x80)
            return true;
    return false;
}

bool isUtf8(const platform::OracleCharset& charset) {
    return charset.codec == "UTF-8";
}

}  // namespace

QString DatabaseCharsetSql() {
    return QStringLiteral("SELECT VALUE FROM NLS_DATABASE_PARAMETERS WHERE PARAMETER = 'NLS_CHARACTERSET'");
}

std::optional<platform::OracleCharset> DatabaseCharset(db::Connection* connection) {
    if (!connection || !connection->Connected())
        return std::nullopt;
    const std::shared_ptr<db::DriverSession> session = connection->sessionPtr();
    {
        QMutexLocker lock(&cacheMutex());
        for (auto it = cache().begin(); it != cache().end();)
            it = it->session.expired() ? cache().erase(it) : std::next(it);
        const auto it = cache().constFind(connection);
        if (it != cache().cend() && it->session.lock() == session)
            return it->charset;
    }
    QString name;
    try {
        db::Query query(connection);
        query.SetSQL(DatabaseCharsetSql());
        query.Open();
        if (!query.Eof())
            name = query.Fields(0).AsString().trimmed();
        query.Close();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (name.isEmpty())
        return std::nullopt;
    const platform::OracleCharset charset = platform::oracleCharset(name);
    QMutexLocker lock(&cacheMutex());
    cache().insert(connection, CachedCharset{session, charset});
    return charset;
}

QString DecodeServerFile(const QByteArray& bytes, const ServerTextEncoding& encoding) {
    if (bytes.startsWith(kUtf16LeBom))
        return platform::decodeText(bytes.mid(2), TextEncoding::Utf16LE).text;
    if (bytes.startsWith(kUtf16BeBom))
        return platform::decodeText(bytes.mid(2), TextEncoding::Utf16BE).text;
    if (bytes.startsWith(kUtf8Bom))
        return platform::decodeText(bytes.mid(3), TextEncoding::Utf8).text;
    if (encoding.database)
        return platform::decodeServerText(bytes, *encoding.database).text;
    return platform::decodeText(bytes, encoding.fallback).text;
}

// ---------------------------------------------------------------------------
// ServerTextReader

ServerTextReader::ServerTextReader(ServerTextEncoding encoding, qsizetype maxLineBytes)
    : m_encoding(std::move(encoding)), m_maxLine(std::max<qsizetype>(1, maxLineBytes)) {}

bool OpenServerFile(QFile& file, const QString& path, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QCoreApplication::translate("qzo::app::ServerText", "通常のファイルではありません。"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}

bool ServerTextReader::open(const QString& path) {
    if (!OpenServerFile(m_file, path, &m_error))
        return false;
    chooseDecoding();
    if (m_failed) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void ServerTextReader::chooseDecoding() {
    const QByteArray head = m_file.peek(3);
    if (head.startsWith(kUtf16LeBom) || head.startsWith(kUtf16BeBom)) {
        m_utf16.emplace(head.startsWith(kUtf16LeBom) ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        m_file.skip(2);
        m_mode = Mode::Utf8;
        return;
    }
    if (head == kUtf8Bom) {
        m_file.skip(3);
        m_mode = Mode::Utf8;
        return;
    }
    if (const std::optional<platform::OracleCharset>& db = m_encoding.database) {
        if (db->codec == "UTF-16BE") {
            m_utf16.emplace(QStringConverter::Utf16BE);
            m_mode = Mode::Utf8;
            return;
        }
        m_mode = Mode::Charset;
        if (isUtf8(*db))
            return;
        // Bytes that are valid UTF-8 beyond plain ASCII win over the database
        // character set (a file copied through a UTF-8 tool): one pass over the
        // file, a block at a time, before the lines are read.
        QStringDecoder check(QStringDecoder::Utf8);
        bool nonAscii = false;
        while (true) {
            const QByteArray block = m_file.read(kBlock);
            if (block.isEmpty()) {
                if (m_file.error() != QFileDevice::NoError)
                    m_failed = true;
                break;
            }
            nonAscii = nonAscii || hasNonAscii(block);
            // The decoder converts only when its result is taken.
            const QString decoded = check.decode(block);
            if (check.hasError())
                break;
        }
        if (nonAscii && !check.hasError() && !m_failed)
            m_mode = Mode::Utf8;
        if (!m_failed && !m_file.seek(0))
            m_failed = true;
        return;
    }
    m_fallback = m_encoding.fallback;
    if (m_fallback == TextEncoding::Utf16LE || m_fallback == TextEncoding::Utf16BE) {
        m_utf16.emplace(m_fallback == TextEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        m_mode = Mode::Utf8;
        return;
    }
    m_mode = Mode::Fallback;
}

bool ServerTextReader::readBlock() {
    const QByteArray block = m_file.read(kBlock);
    if (block.isEmpty()) {
        if (m_file.error() != QFileDevice::NoError)
            m_failed = true;
        m_atEnd = true;
        return false;
    }
    if (m_utf16)
        m_buffer += QString(m_utf16->decode(block)).toUtf8();
    else
        m_buffer += block;
    return true;
}

ServerTextReader::Next ServerTextReader::next(QByteArrayView& line) {
    while (true) {
        const char* data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        // The first CR or LF from where the search stopped (memchr runs far
        // faster than a loop over the bytes). The next LF is kept while the
        // lines before it end in CR alone, so that a file of CR line ends is not
        // searched to the end of the block once per line.
        if (m_lfAt < m_scan) {
            const char* lf =
                static_cast<const char*>(std::memchr(data + m_scan, '\n', size_t(size - m_scan)));
            m_lfAt = lf ? lf - data : size;
        }
        const qsizetype lfAt = m_lfAt;
        const char* cr = static_cast<const char*>(std::memchr(data + m_scan, '\r', size_t(lfAt - m_scan)));
        const qsizetype end = cr ? cr - data : lfAt;
        if (end < size && data[end] == '\r' && end + 1 == size && !m_atEnd) {
            // A CR at the end of the block: whether an LF follows decides
            // where the next line starts.
            m_scan = end;
        } else if (end < size) {
            const qsizetype after = end + 1 + (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n');
            const qsizetype from = m_pos;
            m_pos = m_scan = after;
            if (m_skipping) {
                m_skipping = false;
                continue;
            }
            line = cutLine(QByteArrayView(data + from, end - from));
            return Next::Line;
        } else if (m_skipping) {
            m_pos = m_scan = size;
        } else if (size - m_pos > m_maxLine) {
            // No line end within the cut: hand on the cut and pass over the rest.
            line = cutLine(QByteArrayView(data + m_pos, size - m_pos));
            m_skipping = true;
            m_pos = m_scan = size;
            return Next::Line;
        } else {
            m_scan = size;
            if (m_atEnd) {
                if (m_failed)
                    return Next::Unreadable;
                if (m_pos >= size)
                    return Next::End;
                line = QByteArrayView(data + m_pos, size - m_pos);
                m_pos = m_scan = size;
                return Next::Line;
            }
        }
        if (m_atEnd) {
            if (m_failed)
                return Next::Unreadable;
            if (m_pos >= m_buffer.size())
                return Next::End;
            continue;
        }
        // Only the unfinished line stays; the search goes on where it stopped.
        m_buffer.remove(0, m_pos);
        m_scan -= m_pos;
        m_pos = 0;
        m_lfAt = -1;  // the block grows: the LF may lie in what is read next
        if (m_stop && m_stop())
            return Next::Stopped;
        if (!readBlock() && m_failed)
            return Next::Unreadable;
    }
}

QByteArrayView ServerTextReader::cutLine(QByteArrayView line) const {
    if (line.size() <= m_maxLine)
        return line;
    // A character the cut splits would decode as a stray byte of its own (or a
    // replacement character): the cut moves back before it, by at most as many
    // bytes as a character can have beyond its first (five in Oracle's UTF8,
    // whose characters beyond the BMP are two 3-byte halves). When no such cut ends on
    // a character, the bytes are no character anyway and the cut stays.
    const QByteArrayView cut = line.first(m_maxLine);
    for (qsizetype back = 0; back < 6 && back < cut.size(); ++back) {
        const QString text = decode(cut.first(cut.size() - back));
        const char16_t last = text.isEmpty() ? 0 : text.back().unicode();
        if (last != 0xFFFD && (last < 0xDC80 || last > 0xDCFF))
            return cut.first(cut.size() - back);
    }
    return cut;
}

QString ServerTextReader::decode(QByteArrayView line) const {
    const QByteArray bytes = QByteArray::fromRawData(line.data(), line.size());
    switch (m_mode) {
    case Mode::Utf8: return platform::decodeText(bytes, TextEncoding::Utf8).text;
    case Mode::Charset: return platform::decodeTextAs(bytes, *m_encoding.database).text;
    case Mode::Fallback: break;
    }
    return platform::decodeText(bytes, m_fallback).text;
}

}  // namespace qzo::app
