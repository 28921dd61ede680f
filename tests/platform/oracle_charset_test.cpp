#include "platform/oracle_charset.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace qzo::platform;

namespace {

struct CharsetCase {
    const char* oracle;
    QString text;
    QByteArray bytes;
};

}  // namespace

TEST(OracleCharset, EveryNameOfTheTableWritesTheBytesOfItsCharacterSet) {
    const QString kanji = QStringLiteral("社員");
    const QString yoshi = QString::fromUcs4(U"\U00020BB7");  // 𠮷, outside the Basic Multilingual Plane
    // clang-format off
    const CharsetCase cases[] = {
        {"AL32UTF8",      kanji + yoshi,            QByteArray("\xE7\xA4\xBE\xE5\x93\xA1\xF0\xA0\xAE\xB7")},
        {"utf8",          kanji,                    QByteArray("\xE7\xA4\xBE\xE5\x93\xA1")},
        {"JA16SJIS",      kanji,                    QByteArray("\x8E\xD0\x88\xF5")},
        {"JA16SJISTILDE", kanji,                    QByteArray("\x8E\xD0\x88\xF5")},
        {"JA16EUC",       kanji,                    QByteArray("\xBC\xD2\xB0\xF7")},
        {"US7ASCII",      QStringLiteral("EMP"),    QByteArray("EMP")},
        {"WE8ISO8859P1",  QStringLiteral("Ä"),      QByteArray("\xC4")},
        {"WE8ISO8859P15", QStringLiteral("€"),      QByteArray("\xA4")},
        {"WE8MSWIN1252",  QStringLiteral("€"),      QByteArray("\x80")},
        {"ZHS16GBK",      QStringLiteral("中"),     QByteArray("\xD6\xD0")},
        {"ZHT16MSWIN950", QStringLiteral("中"),     QByteArray("\xA4\xA4")},
        {"KO16MSWIN949",  QStringLiteral("한"),     QByteArray("\xC7\xD1")},
        {"AL16UTF16",     QStringLiteral("社"),     QByteArray("\x79\x3E")},
    };
    // clang-format on
    for (const CharsetCase& c : cases) {
        const OracleCharset cs = oracleCharset(QString::fromLatin1(c.oracle));
        EXPECT_TRUE(cs.known) << c.oracle;
        const EncodedText encoded = encodeTextAs(c.text, cs);
        EXPECT_TRUE(encoded.ok()) << c.oracle;
        EXPECT_EQ(encoded.bytes.toHex(), c.bytes.toHex()) << c.oracle;
        EXPECT_EQ(decodeTextAs(c.bytes, cs).text, c.text) << c.oracle;
    }
}

TEST(OracleCharset, CharactersTheSetCannotHoldAreNamedOnce) {
    const QString text = QStringLiteral("社員 𠮷 € 社");
    const EncodedText sjis = encodeTextAs(text, oracleCharset(QStringLiteral("JA16SJIS")));
    EXPECT_FALSE(sjis.ok());
    EXPECT_EQ(sjis.unencodable, QStringLiteral("𠮷€"));
    const EncodedText ascii = encodeTextAs(text, oracleCharset(QStringLiteral("US7ASCII")));
    EXPECT_EQ(ascii.unencodable, QStringLiteral("社員𠮷€"));
    EXPECT_EQ(ascii.bytes, QByteArray("?? ? ? ?"));
    const EncodedText latin =
        encodeTextAs(QStringLiteral("ÄÖ社"), oracleCharset(QStringLiteral("WE8ISO8859P1")));
    EXPECT_EQ(latin.unencodable, QStringLiteral("社"));
    EXPECT_EQ(latin.bytes, QByteArray("\xC4\xD6?"));
}

TEST(OracleCharset, NlsLangNamesItsCharacterSetAfterTheDot) {
    EXPECT_EQ(nlsLangCharset(QStringLiteral("JAPANESE_JAPAN.AL32UTF8")), QStringLiteral("AL32UTF8"));
    EXPECT_EQ(nlsLangCharset(QStringLiteral("american_america.ja16sjis")), QStringLiteral("JA16SJIS"));
    EXPECT_EQ(nlsLangCharset(QStringLiteral("JAPANESE_JAPAN")), QString());
    EXPECT_EQ(nlsLangCharset(QString()), QString());
}

TEST(OracleCharset, AnUnknownOrEmptyNameFallsBackToTheLocale) {
    const OracleCharset unknown = oracleCharset(QStringLiteral("XX99NOSUCH"));
    EXPECT_FALSE(unknown.known);
    EXPECT_EQ(unknown.name, QStringLiteral("XX99NOSUCH"));
    EXPECT_EQ(unknown.codec, localeCharset().codec);
    EXPECT_FALSE(oracleCharset(QString()).known);
    EXPECT_TRUE(QStringEncoder(localeCharset().codec.constData()).isValid());
}

TEST(OracleCharset, ServerTextPrefersAByteOrderMarkOrValidUtf8) {
    const OracleCharset sjis = oracleCharset(QStringLiteral("JA16SJIS"));
    const QByteArray utf8("\xE7\xA4\xBE\xE5\x93\xA1");
    EXPECT_EQ(decodeServerText(QByteArray("\xEF\xBB\xBF") + utf8, sjis).text, QStringLiteral("社員"));
    EXPECT_EQ(decodeServerText(utf8, sjis).text, QStringLiteral("社員"));
    EXPECT_EQ(decodeServerText(QByteArray("\x8E\xD0\x88\xF5"), sjis).text, QStringLiteral("社員"));
    // Bytes that are neither: kept as they were, so nothing is lost.
    const DecodedText bad = decodeServerText(QByteArray("A\xFF"), oracleCharset(QStringLiteral("AL32UTF8")));
    EXPECT_TRUE(bad.malformed);
    EXPECT_EQ(bad.text, QStringLiteral("A") + QChar(char16_t(0xDCFF)));
}
