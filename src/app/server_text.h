#pragma once
// Files the database server writes (SQL trace files, alert logs, reports made
// from them): the database character set they are written in, and a reader that
// walks such a file line by line in blocks, so that memory stays bounded
// whatever the size of the file and however few line ends it holds.

#include "platform/oracle_charset.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <functional>
#include <optional>

namespace qzo::db {
class Connection;
}

namespace qzo::app {

// The statement that reads the database character set.
QString DatabaseCharsetSql();

// The database character set of the connection's session (NLS_CHARACTERSET of
// NLS_DATABASE_PARAMETERS), read once per session and kept until the session
// ends (a new logon reads it again). A connection that is not open, or a server
// that refuses the view, gives nothing and nothing is kept: the caller falls
// back to the encoding of the options.
std::optional<platform::OracleCharset> DatabaseCharset(db::Connection* connection);

// How a server file without a byte-order mark is decoded: in the database
// character set when it is known (bytes that are valid UTF-8 and not plain
// ASCII winning over it), else in the fallback encoding.
struct ServerTextEncoding {
    std::optional<platform::OracleCharset> database;
    platform::TextEncoding fallback = platform::TextEncoding::Utf8;
};

// Opens a server file for reading when it is a regular file (a link to one
// too), without waiting: a FIFO or a device in a server folder would otherwise
// hold the reader for good, beyond the reach of Esc. False with the reason
// otherwise.
bool OpenServerFile(QFile& file, const QString& path, QString* error = nullptr);

// A whole server file's bytes as text by the rule above; a UTF-16 or UTF-8
// byte-order mark decides before anything else.
QString DecodeServerFile(const QByteArray& bytes, const ServerTextEncoding& encoding);

// Reads a file line by line in blocks of 1 MB. Lines end at CR LF, CR or LF
// and come without their line end; a line longer than the cut is handed on
// with its first `maxLineBytes` bytes only, less those of a character the cut
// would split, and the rest of it is skipped.
// Lines are bytes in an encoding that keeps ASCII as itself (UTF-16 files are
// turned into UTF-8 block by block); decode() makes them text.
class ServerTextReader {
public:
    enum class Next { Line, End, Unreadable, Stopped };

    explicit ServerTextReader(ServerTextEncoding encoding, qsizetype maxLineBytes = 64 * 1024);

    // False when the file cannot be opened; error() says why.
    bool open(const QString& path);
    QString error() const { return m_error; }

    // Asked before each block is read; true ends the walk with Stopped.
    void setStop(std::function<bool()> stop) { m_stop = std::move(stop); }

    // The next line; valid until the next call.
    Next next(QByteArrayView& line);

    QString decode(QByteArrayView line) const;

    static constexpr qint64 kBlock = 1 << 20;

private:
    enum class Mode { Utf8, Charset, Fallback };
    bool readBlock();  // false at the end of the file or on an error (m_failed)
    // The line as handed on: at most the cut, ending on a whole character.
    QByteArrayView cutLine(QByteArrayView line) const;
    void chooseDecoding();

    ServerTextEncoding m_encoding;
    qsizetype m_maxLine;
    QFile m_file;
    QString m_error;
    std::function<bool()> m_stop;
    Mode m_mode = Mode::Fallback;
    platform::TextEncoding m_fallback = platform::TextEncoding::Utf8;
    std::optional<QStringDecoder> m_utf16;  // a UTF-16 file, turned into UTF-8
    QByteArray m_buffer;
    qsizetype m_pos = 0;    // start of the unfinished line
    qsizetype m_scan = 0;   // where the search for its end goes on
    qsizetype m_lfAt = -1;  // the next LF at or after m_scan, or the block's end; -1: not searched
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_skipping = false;  // the rest of an overlong line is being passed over
};

}  // namespace qzo::app
