// The database character set, read once per session, and the block reader of
// server files: lines across block boundaries, cut lines, byte-order marks.

#include "app/server_text.h"

#include "db/connection.h"
#include "db/query.h"
#include "support/connected_session.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using qzo::app::ServerTextEncoding;
using qzo::app::ServerTextReader;
using qzo::db::FieldType;

namespace {

class DatabaseCharsetTest : public ::testing::Test, public qzo::test::ConnectedSession {};

TEST_F(DatabaseCharsetTest, ReadOncePerSessionAndAgainAfterANewLogon) {
    const QString sql = qzo::app::DatabaseCharsetSql();
    server.on(sql).returns({{"VALUE", FieldType::Varchar2}}, {{"JA16SJIS"}});
    const auto first = qzo::app::DatabaseCharset(&conn);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, QStringLiteral("JA16SJIS"));
    EXPECT_EQ(first->codec, QByteArray("CP932"));
    EXPECT_EQ(qzo::app::DatabaseCharset(&conn)->name, QStringLiteral("JA16SJIS"));
    EXPECT_EQ(server.statements(), QStringList{sql});

    // Something may still hold the old session (a block fetched ahead, say): the
    // new logon is known by its own session, not by the old one's end.
    const std::shared_ptr<qzo::db::DriverSession> oldSession = conn.sessionPtr();
    conn.Close();
    EXPECT_FALSE(qzo::app::DatabaseCharset(&conn)) << "a closed connection asks nothing";
    conn.Open();
    server.on(sql).returns({{"VALUE", FieldType::Varchar2}}, {{"AL32UTF8"}});
    EXPECT_EQ(qzo::app::DatabaseCharset(&conn)->codec, QByteArray("UTF-8"));
    EXPECT_EQ(server.statements().count(sql), 2);
}

TEST_F(DatabaseCharsetTest, ARefusalIsNotKept) {
    const QString sql = qzo::app::DatabaseCharsetSql();
    server.on(sql)
        .fails(942, "ORA-00942: table or view does not exist")
        .then()
        .returns({{"VALUE", FieldType::Varchar2}}, {{"AL32UTF8"}});
    EXPECT_FALSE(qzo::app::DatabaseCharset(&conn));
    EXPECT_EQ(qzo::app::DatabaseCharset(&conn)->name, QStringLiteral("AL32UTF8"));
    EXPECT_EQ(server.statements().count(sql), 2);
}

class ServerTextReaderTest : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes) {
        const QString path = m_dir.filePath(QStringLiteral("f.log"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Every line decoded, or "<stopped>" / "<unreadable>" at the end.
    QStringList lines(const QString& path, const ServerTextEncoding& e, qsizetype cut,
                      std::function<bool()> stop = {}) {
        ServerTextReader reader(e, cut);
        EXPECT_TRUE(reader.open(path));
        reader.setStop(std::move(stop));
        QStringList out;
        QByteArrayView line;
        while (true) {
            const ServerTextReader::Next n = reader.next(line);
            if (n == ServerTextReader::Next::Line) {
                out << reader.decode(line);
                continue;
            }
            if (n == ServerTextReader::Next::Stopped)
                out << QStringLiteral("<stopped>");
            if (n == ServerTextReader::Next::Unreadable)
                out << QStringLiteral("<unreadable>");
            return out;
        }
    }
    QTemporaryDir m_dir;
};

TEST_F(ServerTextReaderTest, LinesAcrossBlocksLineEndsAndCutLines) {
    const qsizetype block = ServerTextReader::kBlock;
    const QByteArray crAtBoundary = QByteArray(block - 1, 'a') + "\r\nb\rc\n\nd";
    EXPECT_EQ(lines(write(crAtBoundary), {}, 2 * block),
              (QStringList{QString(block - 1, u'a'), "b", "c", "", "d"}));
    // A line over the cut gives its first bytes; the rest, even across
    // several blocks, is passed over.
    const QByteArray longLine = "x\n" + QByteArray(3 * block, 'y') + "\nz\n";
    EXPECT_EQ(lines(write(longLine), {}, 10), (QStringList{"x", "yyyyyyyyyy", "z"}));
    EXPECT_EQ(lines(write(QByteArray(3 * block, 'q')), {}, 4), (QStringList{"qqqq"}));
    EXPECT_EQ(lines(write(QByteArray("a\nb\n")), {}, 64, [] { return true; }), (QStringList{"<stopped>"}));
}

// Lines ending in CR alone, mixed with the other line ends and across blocks,
// and read in time linear in the file: the LF beyond many CR lines is looked for
// once, not once per line (a 4 MB file of short CR lines took six seconds so).
// A cut that falls inside a character hands on the characters before it, never
// a stray byte of the split one; bytes that are no character are kept as they are.
TEST_F(ServerTextReaderTest, ACutLineEndsOnAWholeCharacter) {
    ServerTextEncoding utf8;
    utf8.database = qzo::platform::oracleCharset(QStringLiteral("AL32UTF8"));
    ServerTextEncoding sjis;
    sjis.database = qzo::platform::oracleCharset(QStringLiteral("JA16SJIS"));
    ServerTextEncoding cesu;
    cesu.database = qzo::platform::oracleCharset(QStringLiteral("UTF8"));
    const QByteArray cesuKana("\xE3\x81\x82\xED\xA1\x82\xED\xBE\xB7");  // あ𠮷, 𠮷 in halves
    const QByteArray kana = QStringLiteral("あい𠮷").toUtf8();          // 3 + 3 + 4 bytes
    QByteArray utf16le("\xFF\xFE", 2);
    for (const QChar c : QStringLiteral("あい\nx"))
        utf16le += char(c.unicode() & 0xFF), utf16le += char(c.unicode() >> 8);
    const struct {
        QByteArray bytes;
        ServerTextEncoding encoding;
        qsizetype cut;
        QStringList lines;
    } cases[] = {
        {kana + "\nx", utf8, 4, {"あ", "x"}},
        {kana + "\nx", utf8, 5, {"あ", "x"}},
        {kana + "\nx", utf8, 9, {"あい", "x"}},
        {kana + "\nx", {}, 8, {"あい", "x"}},  // the option's UTF-8, no database set
        {kana, utf8, 7, {"あい"}},             // no line end: the cut of the block
        {utf16le, sjis, 4, {"あ", "x"}},       // UTF-16, read as UTF-8
        {"\x8e\xd0\x88\xf5\nx", sjis, 3, {"社", "x"}},
        {"\x8e\xd0\x88\xf5\nx", sjis, 2, {"社", "x"}},
        {cesuKana + "\nx", cesu, 8, {"あ", "x"}},
        {cesuKana + "\nx", cesu, 9, {"あ𠮷", "x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(write(c.bytes), c.encoding, c.cut), c.lines)
            << c.bytes.toHex().constData() << " cut " << c.cut;
    const QStringList bad = lines(write("\xFF\xFF\xFF\xFF\xFF\xFF\nx"), utf8, 4);
    ASSERT_EQ(bad.size(), 2);
    EXPECT_EQ(bad[0].size(), 4) << "bytes that are no character are not dropped";
}

TEST_F(ServerTextReaderTest, LinesEndingInCrAloneAreReadInOnePass) {
    const qsizetype block = ServerTextReader::kBlock;
    EXPECT_EQ(lines(write("a\rb\rc\nd\r\ne\rf"), {}, 64), (QStringList{"a", "b", "c", "d", "e", "f"}));
    QByteArray many;
    int count = 0;
    while (many.size() < 4 * block)
        many += QByteArray::number(count++) + '\r';
    many += "last\n";
    const QString path = write(many);
    QElapsedTimer timer;
    timer.start();
    ServerTextReader reader({}, 64);
    ASSERT_TRUE(reader.open(path));
    QByteArrayView line;
    int read = 0;
    bool inOrder = true;
    while (reader.next(line) == ServerTextReader::Next::Line) {
        inOrder = inOrder && (read < count ? line == QByteArray::number(read) : line == "last");
        ++read;
    }
    EXPECT_LT(timer.elapsed(), 2000) << "the CR lines were searched again and again";
    EXPECT_EQ(read, count + 1);
    EXPECT_TRUE(inOrder);
}

// A FIFO or a device where a server file was expected is refused at once: opened
// as a file it would hold the reader (and the window) for good.
TEST_F(ServerTextReaderTest, OnlyRegularFilesAreOpened) {
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.trc"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), m_dir.path()}) {
        ServerTextReader reader({}, 64);
        EXPECT_FALSE(reader.open(path)) << path.toStdString();
        EXPECT_FALSE(reader.error().isEmpty());
    }
    ServerTextReader missing({}, 64);
    EXPECT_FALSE(missing.open(m_dir.filePath(QStringLiteral("gone.trc"))));
    EXPECT_FALSE(missing.error().isEmpty());
    const QString link = m_dir.filePath(QStringLiteral("link.trc"));
    ASSERT_TRUE(QFile::link(write("a\nb\n"), link));
    EXPECT_EQ(lines(link, {}, 64), (QStringList{"a", "b"})) << "a link to a regular file is read";
}

TEST_F(ServerTextReaderTest, ByteOrderMarksAndTheDatabaseCharacterSet) {
    const QString text = QStringLiteral("社員𠮷");
    ServerTextEncoding sjis;
    sjis.database = qzo::platform::oracleCharset(QStringLiteral("JA16SJIS"));
    QByteArray utf16le("\xFF\xFE", 2);
    for (const QChar c : text + QStringLiteral("\r\nX"))
        utf16le += char(c.unicode() & 0xFF), utf16le += char(c.unicode() >> 8);
    EXPECT_EQ(lines(write(utf16le), sjis, 64), (QStringList{text, "X"}));
    EXPECT_EQ(lines(write("\xEF\xBB\xBF" + text.toUtf8()), sjis, 64), QStringList{text});
    EXPECT_EQ(lines(write(text.toUtf8()), sjis, 64), QStringList{text}) << "valid UTF-8 wins";
    EXPECT_EQ(lines(write(QByteArray("\x8e\xd0\x88\xf5")), sjis, 64), QStringList{QStringLiteral("社員")});
    EXPECT_EQ(qzo::app::DecodeServerFile(QByteArray("\x8e\xd0\x88\xf5"), sjis), QStringLiteral("社員"));
    EXPECT_EQ(qzo::app::DecodeServerFile(text.toUtf8(), sjis), text);
}

}  // namespace
