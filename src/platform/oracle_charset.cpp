#include "platform/oracle_charset.h"

#include "platform/encode_runs.h"

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/utf8_sequence.h"

#include <algorithm>

#include <QCoreApplication>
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
    int id;  // NLS_CHARSET_ID
    CharsetMapping mapping = CharsetMapping::AsCodec;
};

// Oracle's names and numbers of the character sets a client of this program meets,
// and the converter that writes the same bytes (with the set's own mapping where
// it differs, see CharsetMapping). The converters' Japanese sets map as Microsoft
// does, which is what the TILDE variants are.
// clang-format off
constexpr std::array kCharsets{
    CharsetEntry{"AL32UTF8",       "UTF-8",        873},
    CharsetEntry{"UTF8",           "UTF-8",        871, CharsetMapping::Cesu8},
    CharsetEntry{"JA16SJIS",       "CP932",        832, CharsetMapping::JisCharacters},
    CharsetEntry{"JA16SJISTILDE",  "CP932",        838},
    CharsetEntry{"JA16EUC",        "EUC-JP",       830, CharsetMapping::JisCharacters},
    CharsetEntry{"JA16EUCTILDE",   "EUC-JP",       837},
    CharsetEntry{"US7ASCII",       "US-ASCII",       1},
    CharsetEntry{"WE8ISO8859P1",   "ISO-8859-1",    31},
    CharsetEntry{"WE8ISO8859P15",  "ISO-8859-15",   46},
    CharsetEntry{"WE8MSWIN1252",   "windows-1252", 178},
    CharsetEntry{"ZHS16GBK",       "GBK",          852},
    CharsetEntry{"ZHT16MSWIN950",  "windows-950",  867},
    CharsetEntry{"KO16MSWIN949",   "windows-949",  846},
    CharsetEntry{"AL16UTF16",      "UTF-16BE",    2000},
};

// The characters JIS and Microsoft map differently: the JIS character, then the
// fullwidth or other form the Microsoft mapping gives the same bytes.
struct JisPair { char16_t jis; char16_t microsoft; };
constexpr std::array kJisPairs{
    JisPair{0x301C, 0xFF5E},  // wave dash / fullwidth tilde
    JisPair{0x2016, 0x2225},  // double vertical line / parallel to
    JisPair{0x2212, 0xFF0D},  // minus sign / fullwidth hyphen-minus
    JisPair{0x00A2, 0xFFE0},  // cent sign
    JisPair{0x00A3, 0xFFE1},  // pound sign
    JisPair{0x00AC, 0xFFE2},  // not sign
    JisPair{0x2014, 0x2015},  // em dash / horizontal bar
};
// clang-format on

OracleCharset fromEntry(const CharsetEntry& e) {
    OracleCharset cs;
    cs.name = QLatin1String(e.oracle);
    cs.codec = QByteArray(e.codec);
    cs.known = true;
    cs.id = e.id;
    cs.mapping = e.mapping;
    return cs;
}

// 0: not one of the pairs; else the pair's other side.
char16_t jisForMicrosoft(char16_t c) {
    for (const JisPair& p : kJisPairs)
        if (p.microsoft == c)
            return p.jis;
    return 0;
}
char16_t microsoftForJis(char16_t c) {
    for (const JisPair& p : kJisPairs)
        if (p.jis == c)
            return p.microsoft;
    return 0;
}
bool holdsJisPairCharacter(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xA2 && (microsoftForJis(u) || jisForMicrosoft(u)))
            return true;
    }
    return false;
}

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
    return isValidUtf8(bytes) &&
           std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) >= 0x80; });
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
    return nlsLangForLocale(QLocale());
}

OracleCharset oracleCharset(const QString& oracleName) {
    const QString name = oracleName.trimmed().toUpper();
    if (name.isEmpty())
        return localeCharset();
    for (const CharsetEntry& e : kCharsets) {
        if (name == QLatin1String(e.oracle))
            return fromEntry(e);
    }
    warnUnknownOnce(name);
    OracleCharset fallback = localeCharset();
    fallback.name = name;
    return fallback;
}

OracleCharset oracleCharsetOfId(int id) {
    for (const CharsetEntry& e : kCharsets)
        if (e.id == id)
            return fromEntry(e);
    OracleCharset unknown = localeCharset();
    unknown.id = id;
    return unknown;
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

namespace {

EncodedText encodeWithCodec(const QString& text, const QByteArray& codec) {
    TextEncoding encoding;
    if (asTextEncoding(codec, encoding))
        return encodeText(text, encoding);
    EncodedText result;
    QHash<char32_t, bool> known;
    QStringEncoder encoder(codec.constData(), QStringConverter::Flag::Stateless);
    auto holds = [&](QStringView ch) {
        if (ch.size() == 1 && ch[0].unicode() < 0x80)
            return true;
        if (ch.size() == 1 && ch[0].isSurrogate())
            return false;
        const char32_t code = ch.size() == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : ch[0].unicode();
        auto it = known.constFind(code);
        if (it == known.cend())
            it = known.insert(code, holdsInCodec(codec, ch));
        return *it;
    };
    detail::encodeRuns(text, result, holds, [&](QByteArray& out, QStringView run) {
        if (!run.isEmpty())
            out += QByteArray(encoder.encode(run));
    });
    return result;
}

DecodedText decodeWithCodec(const QByteArray& bytes, const QByteArray& codec) {
    TextEncoding encoding;
    if (asTextEncoding(codec, encoding))
        return decodeText(bytes, encoding);
    DecodedText result;
    QStringDecoder decoder(codec.constData(), QStringConverter::Flag::Stateless);
    result.text = decoder.decode(bytes);
    result.malformed = decoder.hasError();
    return result;
}

QString microsoftFormsOf(QStringView text) {
    QString mapped = text.toString();
    for (QChar& c : mapped)
        if (const char16_t m = microsoftForJis(c.unicode()))
            c = QChar(m);
    return mapped;
}

// The converter writes the JIS characters' bytes for their Microsoft forms, so the
// JIS characters are written as those; the Microsoft forms themselves are not in
// the set (the same bytes read back as the JIS character, another name).
EncodedText encodeJis(const QString& text, const QByteArray& codec) {
    if (!holdsJisPairCharacter(text))
        return encodeWithCodec(text, codec);
    bool microsoftForm = false;
    for (const QChar c : text)
        microsoftForm = microsoftForm || jisForMicrosoft(c.unicode()) != 0;
    if (!microsoftForm)
        return encodeWithCodec(microsoftFormsOf(text), codec);
    EncodedText result;
    QHash<char32_t, bool> known;
    auto holds = [&](QStringView ch) {
        if (ch.size() == 1 && jisForMicrosoft(ch[0].unicode()))
            return false;
        if (ch.size() == 1 && microsoftForJis(ch[0].unicode()))
            return true;
        const char32_t code = ch.size() == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : ch[0].unicode();
        auto it = known.constFind(code);
        if (it == known.cend())
            it = known.insert(code, encodeWithCodec(ch.toString(), codec).ok());
        return *it;
    };
    detail::encodeRuns(text, result, holds, [&](QByteArray& out, QStringView run) {
        if (!run.isEmpty())
            out += encodeWithCodec(microsoftFormsOf(run), codec).bytes;
    });
    return result;
}

DecodedText decodeJis(const QByteArray& bytes, const QByteArray& codec) {
    DecodedText result = decodeWithCodec(bytes, codec);
    for (QChar& c : result.text)
        if (const char16_t j = jisForMicrosoft(c.unicode()))
            c = QChar(j);
    return result;
}

void appendUtf8Unit(QByteArray& out, char16_t u) {
    out += char(0xE0 | (u >> 12));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
}

// CESU-8: UTF-8 of each UTF-16 unit, so a pair is two 3-byte sequences.
EncodedText encodeCesu8(const QString& text) {
    bool pairs = false;
    for (const QChar c : text)
        pairs = pairs || c.isHighSurrogate();
    if (!pairs)
        return encodeText(text, TextEncoding::Utf8);
    EncodedText result;
    auto holds = [](QStringView ch) { return ch.size() == 2 || !ch[0].isSurrogate(); };
    detail::encodeRuns(text, result, holds, [](QByteArray& out, QStringView run) {
        qsizetype start = 0;
        for (qsizetype i = 0; i < run.size(); ++i) {
            if (!run[i].isSurrogate())
                continue;
            out += encodeText(run.mid(start, i - start).toString(), TextEncoding::Utf8).bytes;
            appendUtf8Unit(out, run[i].unicode());
            start = i + 1;
        }
        out += encodeText(run.mid(start).toString(), TextEncoding::Utf8).bytes;
    });
    return result;
}

DecodedText decodeCesu8(const QByteArray& bytes) {
    if (!bytes.contains('\xED'))
        return decodeText(bytes, TextEncoding::Utf8);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    auto unit = [&](qsizetype i, unsigned char lo, unsigned char hi) -> char16_t {
        if (i + 2 >= n || p[i] != 0xED || p[i + 1] < lo || p[i + 1] > hi || (p[i + 2] & 0xC0) != 0x80)
            return 0;
        return char16_t(0xD000 | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F));
    };
    QByteArray utf8;
    utf8.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const char16_t high = i + 5 < n ? unit(i, 0xA0, 0xAF) : 0;
        const char16_t low = high ? unit(i + 3, 0xB0, 0xBF) : 0;
        if (!low) {
            utf8 += char(p[i++]);
            continue;
        }
        const char32_t code = QChar::surrogateToUcs4(high, low);
        utf8 += char(0xF0 | (code >> 18));
        utf8 += char(0x80 | ((code >> 12) & 0x3F));
        utf8 += char(0x80 | ((code >> 6) & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
        i += 6;
    }
    return decodeText(utf8, TextEncoding::Utf8);
}

}  // namespace

EncodedText encodeTextAs(const QString& text, const OracleCharset& charset) {
    switch (charset.mapping) {
    case CharsetMapping::JisCharacters: return encodeJis(text, charset.codec);
    case CharsetMapping::Cesu8: return encodeCesu8(text);
    case CharsetMapping::AsCodec: break;
    }
    return encodeWithCodec(text, charset.codec);
}

DecodedText decodeTextAs(const QByteArray& bytes, const OracleCharset& charset) {
    switch (charset.mapping) {
    case CharsetMapping::JisCharacters: return decodeJis(bytes, charset.codec);
    case CharsetMapping::Cesu8: return decodeCesu8(bytes);
    case CharsetMapping::AsCodec: break;
    }
    return decodeWithCodec(bytes, charset.codec);
}

TextFileContent readTextFileAs(const QString& path, const OracleCharset& charset) {
    TextEncoding fallback;
    if (charset.mapping == CharsetMapping::AsCodec && asTextEncoding(charset.codec, fallback))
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
        result.error = QCoreApplication::translate("qzo::platform", "%1 で表せない文字が含まれています: %2")
                           .arg(charsetLabel(charset), encoded.unencodable);
        result.refused = true;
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

bool isValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = detail::utf8Sequence(p + i, n - i, &code);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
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
