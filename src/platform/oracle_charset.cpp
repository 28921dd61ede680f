#include "platform/oracle_charset.h"

#include "platform/encode_runs.h"

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/utf8_sequence.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace qzo::platform {

namespace {

struct CharsetEntry {
    const char* oracle;
    const char* codec;
};

// Oracle's names of the character sets a client of this program meets, and the
// converter that writes the same bytes. Oracle's UTF8 is CESU-8 in theory; for every
// character of the Basic Multilingual Plane (all that such a database can hold
// as one character) it is the same bytes as UTF-8.
// clang-format off
constexpr std::array kCharsets{
    CharsetEntry{"AL32UTF8",       "UTF-8"},
    CharsetEntry{"UTF8",           "UTF-8"},
    CharsetEntry{"JA16SJIS",       "CP932"},
    CharsetEntry{"JA16SJISTILDE",  "CP932"},
    CharsetEntry{"JA16EUC",        "EUC-JP"},
    CharsetEntry{"JA16EUCTILDE",   "EUC-JP"},
    CharsetEntry{"US7ASCII",       "US-ASCII"},
    CharsetEntry{"WE8ISO8859P1",   "ISO-8859-1"},
    CharsetEntry{"WE8ISO8859P15",  "ISO-8859-15"},
    CharsetEntry{"WE8MSWIN1252",   "windows-1252"},
    CharsetEntry{"ZHS16GBK",       "GBK"},
    CharsetEntry{"ZHT16MSWIN950",  "windows-950"},
    CharsetEntry{"KO16MSWIN949",   "windows-949"},
    CharsetEntry{"AL16UTF16",      "UTF-16BE"},
};
// clang-format on

// The encodings the text files already handle keep their careful paths (raw bytes
// kept, UTF-16 halves); the rest go through the converter by name.
bool asTextEncoding(const QByteArray& codec, TextEncoding& encoding) {
    if (codec == "UTF-8") {
        encoding = TextEncoding::Utf8;
        return true;
    }
    if (codec == "CP932") {
        encoding = TextEncoding::Ansi;
        return true;
    }
    if (codec == "UTF-16BE") {
        encoding = TextEncoding::Utf16BE;
        return true;
    }
    return false;
}

void warnUnknownOnce(const QString& name) {
    static QMutex mutex;
    static QSet<QString> warned;
    QMutexLocker lock(&mutex);
    if (warned.contains(name))
        return;
    warned.insert(name);
    qCWarning(lc, "Unknown Oracle character set %s: the locale's character set is used instead",
              qPrintable(name));
}

bool holdsInCodec(const QByteArray& codec, QStringView ch) {
    QStringEncoder encoder(codec.constData(), QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(ch);
    if (bytes.isEmpty() || encoder.hasError())
        return false;
    // Some converters write their own substitute instead of failing: a character
    // holds only when it reads back as itself.
    QStringDecoder decoder(codec.constData(), QStringConverter::Flag::Stateless);
    const QString back = decoder.decode(bytes);
    return !decoder.hasError() && back == ch;
}

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing past
// U+10FFFF; the converter library does not say so for every such sequence.
bool isValidUtf8NonAscii(const QByteArray& bytes) {
    bool nonAscii = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        char32_t code = 0;
        const int length = detail::utf8Sequence(p + i, n - i, &code);
        if (length == 0)
            return false;
        i += length;
    }
    return nonAscii;
}

// Oracle's names of the languages and territories of the locales a user of this
// program meets; the rest is AMERICAN and AMERICA, which every tool knows.
// clang-format off
struct LanguageEntry { QLocale::Language language; const char* oracle; };
constexpr std::array kLanguages{
    LanguageEntry{QLocale::Japanese, "JAPANESE"},
    LanguageEntry{QLocale::German,   "GERMAN"},
    LanguageEntry{QLocale::French,   "FRENCH"},
    LanguageEntry{QLocale::Korean,   "KOREAN"},
    LanguageEntry{QLocale::Spanish,  "SPANISH"},
    LanguageEntry{QLocale::Italian,  "ITALIAN"},
};
struct TerritoryEntry { QLocale::Territory territory; const char* oracle; };
constexpr std::array kTerritories{
    TerritoryEntry{QLocale::UnitedStates,   "AMERICA"},
    TerritoryEntry{QLocale::Japan,          "JAPAN"},
    TerritoryEntry{QLocale::Germany,        "GERMANY"},
    TerritoryEntry{QLocale::France,         "FRANCE"},
    TerritoryEntry{QLocale::SouthKorea,     "KOREA"},
    TerritoryEntry{QLocale::China,          "CHINA"},
    TerritoryEntry{QLocale::Taiwan,         "TAIWAN"},
    TerritoryEntry{QLocale::UnitedKingdom,  "UNITED KINGDOM"},
    TerritoryEntry{QLocale::Spain,          "SPAIN"},
    TerritoryEntry{QLocale::Italy,          "ITALY"},
};
// clang-format on

const QString kUnicodeCharset = QStringLiteral("AL32UTF8");

}  // namespace

QString nlsLangForLocale(const QLocale& locale) {
    QString language = QStringLiteral("AMERICAN");
    for (const LanguageEntry& e : kLanguages)
        if (locale.language() == e.language)
            language = QLatin1String(e.oracle);
    if (locale.language() == QLocale::Chinese)
        language = locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong
                       ? QStringLiteral("TRADITIONAL CHINESE")
                       : QStringLiteral("SIMPLIFIED CHINESE");
    if (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedKingdom)
        language = QStringLiteral("ENGLISH");
    QString territory = QStringLiteral("AMERICA");
    for (const TerritoryEntry& e : kTerritories)
        if (locale.territory() == e.territory)
            territory = QLatin1String(e.oracle);
    return language + QLatin1Char('_') + territory + QLatin1Char('.') + kUnicodeCharset;
}

QString childNlsLang(const QString& field, const QString& option, const QString& environment) {
    for (const QString& given : {field, option, environment}) {
        const QString value = given.trimmed();
        if (value.isEmpty())
            continue;
        if (nlsLangCharset(value).isEmpty())
            return (value.endsWith(QLatin1Char('.')) ? value : value + QLatin1Char('.')) + kUnicodeCharset;
        return value;
    }
    return nlsLangForLocale(QLocale::system());
}

OracleCharset oracleCharset(const QString& oracleName) {
    const QString name = oracleName.trimmed().toUpper();
    if (name.isEmpty())
        return localeCharset();
    for (const CharsetEntry& e : kCharsets) {
        if (name == QLatin1String(e.oracle))
            return {name, QByteArray(e.codec), true};
    }
    warnUnknownOnce(name);
    OracleCharset fallback = localeCharset();
    fallback.name = name;
    return fallback;
}

QString charsetLabel(const OracleCharset& charset) {
    return charset.name.isEmpty() ? QString::fromLatin1(charset.codec) : charset.name;
}

OracleCharset localeCharset() {
    const auto codec = QStringConverter::nameForEncoding(QStringConverter::System);
    const QByteArray name = codec ? QByteArray(codec) : QByteArray("UTF-8");
    OracleCharset cs;
    cs.codec = name.compare("UTF-8", Qt::CaseInsensitive) == 0 ? QByteArray("UTF-8") : name;
    cs.known = false;
    return cs;
}

QString nlsLangCharset(const QString& nlsLang) {
    const qsizetype dot = nlsLang.lastIndexOf(u'.');
    return dot < 0 ? QString() : nlsLang.mid(dot + 1).trimmed().toUpper();
}

EncodedText encodeTextAs(const QString& text, const OracleCharset& charset) {
    TextEncoding encoding;
    if (asTextEncoding(charset.codec, encoding))
        return encodeText(text, encoding);
    EncodedText result;
    QHash<char32_t, bool> known;
    QStringEncoder encoder(charset.codec.constData(), QStringConverter::Flag::Stateless);
    auto holds = [&](QStringView ch) {
        if (ch.size() == 1 && ch[0].unicode() < 0x80)
            return true;
        if (ch.size() == 1 && ch[0].isSurrogate())
            return false;
        const char32_t code = ch.size() == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : ch[0].unicode();
        auto it = known.constFind(code);
        if (it == known.cend())
            it = known.insert(code, holdsInCodec(charset.codec, ch));
        return *it;
    };
    detail::encodeRuns(text, result, holds, [&](QByteArray& out, QStringView run) {
        if (!run.isEmpty())
            out += QByteArray(encoder.encode(run));
    });
    return result;
}

DecodedText decodeTextAs(const QByteArray& bytes, const OracleCharset& charset) {
    TextEncoding encoding;
    if (asTextEncoding(charset.codec, encoding))
        return decodeText(bytes, encoding);
    DecodedText result;
    QStringDecoder decoder(charset.codec.constData(), QStringConverter::Flag::Stateless);
    result.text = decoder.decode(bytes);
    result.malformed = decoder.hasError();
    return result;
}

TextFileContent readTextFileAs(const QString& path, const OracleCharset& charset) {
    TextEncoding fallback;
    if (asTextEncoding(charset.codec, fallback))
        return readTextFile(path, fallback);
    TextFileContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = file.errorString();
        return content;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        content.error = file.errorString();
        return content;
    }
    // A byte-order mark names its encoding whatever the character set says.
    static const QByteArray utf8Bom("\xEF\xBB\xBF", 3);
    if (bytes.startsWith(utf8Bom) || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return readTextFile(path, TextEncoding::Utf8);
    DecodedText decoded = decodeTextAs(bytes, charset);
    content.text = std::move(decoded.text);
    content.malformed = decoded.malformed;
    content.ok = true;
    return content;
}

TextWriteResult writeTextFileAs(const QString& path, const QString& text, const OracleCharset& charset,
                                bool privateFile) {
    TextWriteResult result;
    const EncodedText encoded = encodeTextAs(text, charset);
    result.unencodable = encoded.unencodable;
    if (!encoded.ok()) {
        result.error = QStringLiteral("%1 で表せない文字が含まれています: %2")
                           .arg(charsetLabel(charset), encoded.unencodable);
        return result;
    }
    AtomicWriteOptions options;
    options.privateFile = privateFile;
    const AtomicWriteResult written = writeFileAtomically(path, encoded.bytes, options);
    if (!written.ok) {
        result.error = written.error;
        return result;
    }
    result.ok = true;
    return result;
}

DecodedText decodeServerText(const QByteArray& bytes, const OracleCharset& databaseCharset) {
    static const QByteArray utf8Bom("\xEF\xBB\xBF", 3);
    if (bytes.startsWith(utf8Bom))
        return decodeText(bytes.mid(3), TextEncoding::Utf8);
    if (databaseCharset.codec != "UTF-8" && isValidUtf8NonAscii(bytes))
        return decodeText(bytes, TextEncoding::Utf8);
    return decodeTextAs(bytes, databaseCharset);
}

}  // namespace qzo::platform
