#include "platform/text_file.h"

#include "support/disk_full.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

using namespace qzo::platform;

namespace {
const QString kJapanese = QStringLiteral("SELECT * FROM 社員 -- ｶﾀｶﾅ ①～\r\n二行目");

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class TextFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(TextFileTest, JapaneseTextRoundTripsInEveryEncodingWithTheRightBom) {
    const struct {
        TextEncoding encoding;
        QByteArray bom;
    } cases[] = {
        {TextEncoding::Ansi, {}},
        {TextEncoding::Utf7, {}},
        {TextEncoding::Utf8, {}},
        {TextEncoding::Utf16LE, QByteArray("\xFF\xFE", 2)},
        {TextEncoding::Utf16BE, QByteArray("\xFE\xFF", 2)},
    };
    for (const auto& c : cases) {
        const QString file = path("round.sql");
        const TextWriteResult written = writeTextFile(file, kJapanese, c.encoding);
        ASSERT_TRUE(written.ok) << textEncodingLabel(c.encoding).toStdString() << written.error.toStdString();
        const QByteArray bytes = fileBytes(file);
        EXPECT_EQ(bytes.left(c.bom.size()), c.bom);
        EXPECT_EQ(bytes.size() > 3 && bytes.startsWith("\xEF\xBB\xBF"), false);

        // Read back naming the encoding as fallback; the BOM, where written, decides on its own.
        const TextEncoding fallback = c.bom.isEmpty() ? c.encoding : TextEncoding::Ansi;
        const TextFileContent read = readTextFile(file, fallback);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text, kJapanese) << textEncodingLabel(c.encoding).toStdString();
        EXPECT_EQ(read.encoding, c.encoding);
        EXPECT_EQ(read.hadBom, !c.bom.isEmpty());
        EXPECT_FALSE(read.malformed);
    }
}

TEST_F(TextFileTest, AnsiIsTheJapaneseCodePageWithSingleByteKatakana) {
    const EncodedText encoded = encodeText(QStringLiteral("ｱ日"), TextEncoding::Ansi);
    EXPECT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, QByteArray("\xB1\x93\xFA"));
    EXPECT_EQ(decodeText(QByteArray("\x87\x40\x81\x60"), TextEncoding::Ansi).text, QStringLiteral("①～"));
    EXPECT_EQ(textEncodingLabels(),
              (QStringList{"SHIFT-JIS", "UTF-7", "UTF-8", "UTF-16 (LE)", "UTF-16 (BE)"}));
    EXPECT_EQ(textEncodingFromOption(9), TextEncoding::Ansi);
    EXPECT_EQ(textEncodingFromOption(2), TextEncoding::Utf8);
}

// Every ASCII byte, NUL and controls included, is itself in both encodings,
// read and written, alone and beside a character of more than one byte. The
// code page's converter takes 0x1A, 0x1C and 0x7F for other controls; the code
// page itself and the Oracle tools do not.
TEST_F(TextFileTest, AsciiBytesAreThemselvesReadAndWritten) {
    QByteArray ascii;
    for (int b = 0; b < 0x80; ++b)
        ascii += char(b);
    for (const auto& [encoding, codec, wide, wideText] :
         {std::tuple{TextEncoding::Ansi, "CP932", QByteArray("\x93\xFA"), QStringLiteral("日")},
          std::tuple{TextEncoding::Utf8, "UTF-8", QByteArray("\xE6\x97\xA5"), QStringLiteral("日")}}) {
        SCOPED_TRACE(codec);
        const QString asciiText = QString::fromLatin1(ascii);
        const QByteArray printable = ascii.mid(0x20, 0x5F) + "\r\n\t";
        for (const auto& [bytes, text] :
             {std::pair{ascii, asciiText}, std::pair{printable, QString::fromLatin1(printable)},
              std::pair{ascii + wide + ascii, asciiText + wideText + asciiText},
              std::pair{printable + wide, QString::fromLatin1(printable) + wideText},
              std::pair{QByteArray("\x1A") + wide + "\x1C\x7F", QStringLiteral("\x1A日\x1C\x7F")}}) {
            const DecodedText decoded = decodeText(bytes, encoding);
            EXPECT_EQ(decoded.text, text);
            EXPECT_FALSE(decoded.malformed);
            const EncodedText encoded = encodeText(text, encoding);
            EXPECT_EQ(encoded.bytes, bytes);
            EXPECT_TRUE(encoded.ok());
        }
        EXPECT_EQ(decodeText(ascii + wide, encoding).text.size(), 0x81);
    }
    // The same when a character the code page cannot hold is written as "?", and
    // when a byte it cannot read is kept.
    TextWriteOptions replace;
    replace.unencodable = UnencodableCharacters::Replace;
    const QString file = path("controls.txt");
    ASSERT_TRUE(writeTextFile(file, QStringLiteral("\x1A€\x7F日"), TextEncoding::Ansi, replace).ok);
    EXPECT_EQ(fileBytes(file), QByteArray("\x1A?\x7F\x93\xFA"));
    const DecodedText kept = decodeText(QByteArray("\x1A\xFD\x1C"), TextEncoding::Ansi);
    EXPECT_TRUE(kept.malformed);
    EXPECT_EQ(kept.text.front(), QChar(0x1A));
    EXPECT_EQ(kept.text.back(), QChar(0x1C));
}

TEST_F(TextFileTest, CharactersTheCodePageCannotHoldAreRefusedOrReplacedButAlwaysReported) {
    const QString text = QStringLiteral("価格€ 😀 €ok");
    const QString file = path("ansi.txt");
    writeBytes(file, "old");

    const TextWriteResult refused = writeTextFile(file, text, TextEncoding::Ansi);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.unencodable, QStringLiteral("€😀"));
    EXPECT_TRUE(refused.error.contains(QStringLiteral("€😀")));
    EXPECT_EQ(fileBytes(file), QByteArray("old"));  // untouched

    TextWriteOptions replace;
    replace.unencodable = UnencodableCharacters::Replace;
    const TextWriteResult replaced = writeTextFile(file, text, TextEncoding::Ansi, replace);
    EXPECT_TRUE(replaced.ok);
    EXPECT_EQ(replaced.unencodable, QStringLiteral("€😀"));
    EXPECT_EQ(readTextFile(file, TextEncoding::Ansi).text, QStringLiteral("価格? ? ?ok"));

    // The Unicode encodings hold everything, except a lone surrogate.
    EXPECT_TRUE(encodeText(text, TextEncoding::Utf7).ok());
    EXPECT_EQ(encodeText(QString(QChar(0xD800)) + QStringLiteral("a"), TextEncoding::Utf8).bytes,
              QByteArray("?a"));
}

TEST_F(TextFileTest, AFailedWriteIsToldWithItsFileNamedOnce) {
    const QString gone = path("gone/a.sql");
    const QString ansi = path("ansi.sql");
    struct Case {
        QString file;
        TextEncoding encoding;
        QString text;
        QString because;  // what the message goes on to say after the file
    };
    const Case cases[] = {
        {gone, TextEncoding::Utf8, QStringLiteral("SELECT 1 FROM DUAL"), QString()},
        {ansi, TextEncoding::Ansi, QStringLiteral("価格€"), QStringLiteral("€")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const TextWriteResult result = writeTextFile(c.file, c.text, c.encoding);
        ASSERT_FALSE(result.ok);
        const QString message = writeFailureMessage(c.file, result);
        EXPECT_TRUE(message.startsWith(QStringLiteral("ファイルを書き込めませんでした。\r\n") + c.file +
                                       QStringLiteral("\r\n")))
            << message.toStdString();
        EXPECT_EQ(message.count(c.file), 1) << message.toStdString();
        EXPECT_EQ(message.count(QStringLiteral("ファイルを書き込めませんでした。")), 1)
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.because));
    }
}

TEST_F(TextFileTest, BomDecidesOverTheFallbackAndUtf8BomIsOptional) {
    const QString file = path("bom.txt");
    TextWriteOptions withBom;
    withBom.utf8Bom = true;
    ASSERT_TRUE(writeTextFile(file, QStringLiteral("日本"), TextEncoding::Utf8, withBom).ok);
    EXPECT_EQ(fileBytes(file), QByteArray("\xEF\xBB\xBF\xE6\x97\xA5\xE6\x9C\xAC"));
    TextFileContent read = readTextFile(file, TextEncoding::Ansi);
    EXPECT_EQ(read.text, QStringLiteral("日本"));
    EXPECT_EQ(read.encoding, TextEncoding::Utf8);

    writeBytes(file, QByteArray("\xFE\xFF\x65\xE5", 4));
    read = readTextFile(file, TextEncoding::Utf8);
    EXPECT_EQ(read.text, QStringLiteral("日"));
    EXPECT_EQ(read.encoding, TextEncoding::Utf16BE);

    // Without a BOM the fallback is used, and bytes it cannot read are flagged.
    writeBytes(file, QByteArray("\x93\xFA"));
    read = readTextFile(file, TextEncoding::Ansi);
    EXPECT_EQ(read.text, QStringLiteral("日"));
    EXPECT_FALSE(read.hadBom);
    read = readTextFile(file, TextEncoding::Utf8);
    EXPECT_TRUE(read.malformed);

    EXPECT_FALSE(readTextFile(path("missing.txt")).ok);
    EXPECT_FALSE(writeTextFile(path("no/such/folder/x.txt"), QStringLiteral("x"), TextEncoding::Utf8).ok);
}

TEST_F(TextFileTest, BytesThatMakeNoCharacterAreReportedAndKeptThroughASave) {
    const struct {
        const char* what;
        TextEncoding encoding;
        QByteArray bytes;
        qsizetype kept;
    } cases[] = {
        {"UTF-8, two of three bytes", TextEncoding::Utf8, QByteArray("ab\xE6\x97"), 2},
        {"UTF-8, a lead byte alone", TextEncoding::Utf8, QByteArray("ab\xF0"), 1},
        {"CP932, a lead byte alone", TextEncoding::Ansi, QByteArray("\x93\xFA\x93"), 1},
        {"UTF-16 LE, an odd byte", TextEncoding::Utf16LE,
         QByteArray("\xFF\xFE"
                    "a\0b",
                    5),
         1},
        {"UTF-16 BE, half a pair", TextEncoding::Utf16BE, QByteArray("\xFE\xFF\0a\xD8\x3D", 6), 2},
        {"UTF-8, a Latin-1 byte inside", TextEncoding::Utf8, QByteArray("a\xE9t\xC3\xA9"), 1},
        {"CP932, a lead byte before a line break", TextEncoding::Ansi, QByteArray("a\x93\n\x93\xFA"), 1},
        {"UTF-16 LE, half a pair inside", TextEncoding::Utf16LE,
         QByteArray("\xFF\xFE"
                    "a\0\x41\xDC"
                    "b\0",
                    8),
         2},
    };
    for (const auto& c : cases) {
        const QString file = path("tail.sql");
        writeBytes(file, c.bytes);
        const TextFileContent read = readTextFile(file, c.encoding);
        ASSERT_TRUE(read.ok) << c.what;
        EXPECT_TRUE(read.malformed) << c.what;
        EXPECT_EQ(read.keptBytes, c.kept) << c.what;
        EXPECT_TRUE(read.text.startsWith(QLatin1Char('a')) || read.text.startsWith(QStringLiteral("日")))
            << c.what;
        ASSERT_TRUE(writeTextFile(file, read.text, read.encoding).ok) << c.what;
        EXPECT_EQ(fileBytes(file), c.bytes) << c.what;
    }
    // Complete text is not touched; the readable rest around a kept byte is read.
    EXPECT_EQ(decodeText(QByteArray("ab\xE6\x97\xA5"), TextEncoding::Utf8).keptBytes, 0);
    EXPECT_EQ(decodeText(QByteArray("a\x93\n\x93\xFA"), TextEncoding::Ansi).text,
              QStringLiteral("a") + QChar(0xDC93) + QStringLiteral("\n日"));
    EXPECT_FALSE(decodeText(QByteArray("\x93\xFA"
                                       "a"),
                            TextEncoding::Ansi)
                     .malformed);
}

TEST_F(TextFileTest, Utf7RoundTripsExactly) {
    const QString texts[] = {
        QStringLiteral("-- 日本語のコメント"),
        QStringLiteral("日本-語"),
        QStringLiteral("a+b=c ~ \\ 1-2 日"),
        QStringLiteral("日a"),
        QStringLiteral("😀"),
        QStringLiteral("x日本"),
    };
    for (const QString& text : texts) {
        const EncodedText encoded = encodeText(text, TextEncoding::Utf7);
        EXPECT_TRUE(encoded.ok());
        const DecodedText decoded = decodeText(encoded.bytes, TextEncoding::Utf7);
        EXPECT_EQ(decoded.text, text) << encoded.bytes.constData();
        EXPECT_FALSE(decoded.malformed) << encoded.bytes.constData();
    }
    EXPECT_EQ(encodeText(QStringLiteral("a+b 日本"), TextEncoding::Utf7).bytes, QByteArray("a+-b +ZeVnLA-"));
}

TEST_F(TextFileTest, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    const QString file = path("big.sql");
    writeBytes(file, "old script");
    TextWriteResult result;
    {
        qzo::test::DiskFull full(40 * 1024);
        result = writeTextFile(file, QString(200 * 1024, QLatin1Char('x')), TextEncoding::Utf8);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(file)) << result.error.toStdString();
    EXPECT_EQ(fileBytes(file), QByteArray("old script"));
}

TEST_F(TextFileTest, OneUnencodableCharacterKeepsTheEncodingFast) {
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("日本語 text ");
    QElapsedTimer timer;
    timer.start();
    encodeText(text, TextEncoding::Ansi);
    const qint64 clean = timer.restart();
    text += QStringLiteral("€");
    const EncodedText encoded = encodeText(text, TextEncoding::Ansi);
    const qint64 withOne = timer.elapsed();
    // Character by character through a fresh converter this took about a hundred
    // times as long as the clean text.
    EXPECT_LT(withOne, 20 * clean + 100) << "clean " << clean << " ms";
    EXPECT_EQ(encoded.unencodable, QStringLiteral("€"));
    EXPECT_TRUE(encoded.bytes.endsWith(" ?"));
    EXPECT_EQ(decodeText(encoded.bytes, TextEncoding::Ansi).text.size(), text.size());
}
