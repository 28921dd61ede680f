#include "platform/oracle_charset.h"

#include "platform/log.h"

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

constexpr char16_t kRawByteBase = 0xDC00;

bool isRawByte(QChar c) {
    return c.unicode() >= kRawByteBase && c.unicode() <= kRawByteBase + 0xFF;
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

bool isValidUtf8NonAscii(const QByteArray& bytes) {
    bool nonAscii = false;
    for (char c : bytes) {
        if (quint8(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    }
    if (!nonAscii)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);  // converted only when taken
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

}  // namespace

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
    result.bytes.reserve(text.size());
    QStringEncoder encoder(charset.codec.constData(), QStringConverter::Flag::Stateless);
    qsizetype runStart = 0;
    auto endRun = [&](qsizetype end) {
        if (end > runStart)
            result.bytes += QByteArray(encoder.encode(QStringView(text).mid(runStart, end - runStart)));
    };
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView ch = QStringView(text).mid(i, width);
        const bool raw = width == 1 && isRawByte(text[i]);
        bool holds = true;
        if (!raw && (width == 2 || text[i].unicode() >= 0x80 || text[i].isSurrogate())) {
            const char32_t code = width == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : ch[0].unicode();
            auto it = known.constFind(code);
            if (it == known.cend())
                it = known.insert(code, !text[i].isSurrogate() || width == 2 ? holdsInCodec(charset.codec, ch)
                                                                             : false);
            holds = *it;
        }
        if (raw || !holds) {
            endRun(i);
            if (raw) {
                result.bytes += char(text[i].unicode() - kRawByteBase);
            } else {
                result.bytes += '?';
                if (!result.unencodable.contains(ch))
                    result.unencodable += ch;
            }
            runStart = i + width;
        }
        i += width;
    }
    endRun(text.size());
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

DecodedText decodeServerText(const QByteArray& bytes, const OracleCharset& databaseCharset) {
    static const QByteArray utf8Bom("\xEF\xBB\xBF", 3);
    if (bytes.startsWith(utf8Bom))
        return decodeText(bytes.mid(3), TextEncoding::Utf8);
    if (databaseCharset.codec != "UTF-8" && isValidUtf8NonAscii(bytes))
        return decodeText(bytes, TextEncoding::Utf8);
    return decodeTextAs(bytes, databaseCharset);
}

}  // namespace qzo::platform
