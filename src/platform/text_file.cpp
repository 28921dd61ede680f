#include "platform/text_file.h"

#include "platform/encode_runs.h"

#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace qzo::platform {

const char* textEncodingCodec(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Ansi: return "CP932";  // the Japanese ANSI code page, with its vendor characters
    case TextEncoding::Utf7: return "UTF-7";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Utf8: break;
    }
    return "UTF-8";
}

void ansiDecodedControlsAsThemselves(QString& text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0x1C: c = QChar(char16_t(0x1A)); break;
        case 0x7F: c = QChar(char16_t(0x1C)); break;
        case 0x1A: c = QChar(char16_t(0x7F)); break;
        default: break;
        }
    }
}

namespace {
QByteArray bomOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8: return QByteArray("\xEF\xBB\xBF", 3);
    case TextEncoding::Utf16LE: return QByteArray("\xFF\xFE", 2);
    case TextEncoding::Utf16BE: return QByteArray("\xFE\xFF", 2);
    default: return {};
    }
}

using detail::isRawByte;
using detail::kRawByteBase;

// UTF-7 (RFC 2152) with the characters of sets D and O and the blanks written
// directly. Written here because the converter library leaves the last bits of a
// base64 run unwritten.
bool utf7Direct(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return true;
    return c < 0x80 && std::strchr("'(),-./:? \t\r\n!\"#$%&*;<=>@[]^_`{|}", char(c)) != nullptr && c != 0;
}

bool utf7Base64Char(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' ||
           c == u'/';
}

void appendUtf7(QByteArray& out, QStringView text) {
    static const char b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (c == u'+') {
            out += "+-";
            ++i;
        } else if (utf7Direct(c)) {
            out += char(c);
            ++i;
        } else {
            out += '+';
            quint32 bits = 0;
            int count = 0;
            while (i < text.size() && !utf7Direct(text[i].unicode()) && text[i] != u'+') {
                bits = (bits << 16) | text[i].unicode();
                count += 16;
                while (count >= 6) {
                    count -= 6;
                    out += b64[(bits >> count) & 0x3F];
                }
                ++i;
            }
            if (count > 0)
                out += b64[(bits << (6 - count)) & 0x3F];
            // The run ends explicitly where the next character could be read as part of it.
            if (i == text.size() || utf7Base64Char(text[i].unicode()) || text[i] == u'-')
                out += '-';
        }
    }
}

// The code page's converter reads three control bytes as other control
// characters (0x1A as U+001C, 0x1C as U+007F, 0x7F as U+001A) and writes them
// back the same way round. The ANSI code page, and the Oracle tools reading
// Shift-JIS, take every byte below 0x80 as itself: the converter's output is
// put right on both sides. None of the three is ever the second byte of a
// double-byte character, so a byte or a character alone is enough to know it.
void ansiControlsAsThemselves(QByteArray& bytes) {
    for (char& b : bytes) {
        switch (b) {
        case '\x7F': b = '\x1A'; break;
        case '\x1A': b = '\x1C'; break;
        case '\x1C': b = '\x7F'; break;
        default: break;
        }
    }
}
void ansiControlsAsThemselves(QString& text) {
    ansiDecodedControlsAsThemselves(text);
}

// Encodes text known to hold only characters the encoding can hold.
class RunEncoder {
public:
    explicit RunEncoder(TextEncoding encoding)
        : m_encoding(encoding), m_encoder(textEncodingCodec(encoding), QStringConverter::Flag::Stateless) {}
    void append(QByteArray& out, QStringView run) {
        if (run.isEmpty())
            return;
        if (m_encoding == TextEncoding::Utf7) {
            appendUtf7(out, run);
        } else {
            QByteArray bytes = m_encoder.encode(run);
            if (m_encoding == TextEncoding::Ansi)
                ansiControlsAsThemselves(bytes);
            out += bytes;
        }
    }

private:
    TextEncoding m_encoding;
    QStringEncoder m_encoder;
};

// Whether the encoding holds one character (a surrogate pair counts as one), asked
// of a fresh converter once per distinct character.
class CharacterCheck {
public:
    explicit CharacterCheck(TextEncoding encoding) : m_encoding(encoding) {}
    bool holds(QStringView ch) {
        if (ch.size() == 1 && ch[0].isSurrogate())
            return false;
        if (m_encoding != TextEncoding::Ansi)
            return true;  // the Unicode encodings hold every character
        const char32_t code = ch.size() == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : ch[0].unicode();
        const auto it = m_known.constFind(code);
        if (it != m_known.cend())
            return *it;
        QStringEncoder encoder(textEncodingCodec(m_encoding), QStringConverter::Flag::Stateless);
        const QByteArray bytes = encoder.encode(ch);  // converted only when taken
        const bool ok = !bytes.isEmpty() && !encoder.hasError();
        m_known.insert(code, ok);
        return ok;
    }

private:
    TextEncoding m_encoding;
    QHash<char32_t, bool> m_known;
};

// UTF-16: how many bytes at the end start a character they do not finish (an odd
// byte, the first half of a pair).
qsizetype incompleteUtf16Tail(const QByteArray& bytes, TextEncoding encoding) {
    const qsizetype n = bytes.size();
    auto byteAt = [&](qsizetype i) { return quint8(bytes[i]); };
    qsizetype tail = n % 2;
    if (n - tail >= 2) {
        const qsizetype at = n - tail - 2;
        const quint16 unit = encoding == TextEncoding::Utf16LE ? quint16(byteAt(at) | (byteAt(at + 1) << 8))
                                                               : quint16((byteAt(at) << 8) | byteAt(at + 1));
        if (QChar::isHighSurrogate(unit))
            tail += 2;
    }
    return tail;
}

// The length of the well-formed UTF-8 sequence at i, 0 when there is none.
qsizetype utf8Unit(const QByteArray& bytes, qsizetype i) {
    const qsizetype n = bytes.size();
    auto b = [&](qsizetype k) { return k < n ? quint8(bytes[k]) : quint8(0); };
    auto cont = [&](qsizetype k, quint8 lo = 0x80, quint8 hi = 0xBF) {
        return k < n && b(k) >= lo && b(k) <= hi;
    };
    const quint8 lead = b(i);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return cont(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const quint8 lo = lead == 0xE0 ? 0xA0 : 0x80, hi = lead == 0xED ? 0x9F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const quint8 lo = lead == 0xF0 ? 0x90 : 0x80, hi = lead == 0xF4 ? 0x8F : 0xBF;
        return cont(i + 1, lo, hi) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

// The length of the character of the code page at i that the converter reads, 0
// when there is none; each distinct byte or byte pair is asked of the converter once.
class Cp932Units {
public:
    qsizetype at(const QByteArray& bytes, qsizetype i) {
        const quint8 lead = quint8(bytes[i]);
        if (lead < 0x80)
            return 1;
        const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        if (!isLead)
            return reads(bytes.mid(i, 1)) ? 1 : 0;
        if (i + 1 >= bytes.size())
            return 0;
        return reads(bytes.mid(i, 2)) ? 2 : 0;
    }

private:
    bool reads(const QByteArray& unit) {
        const quint32 key =
            unit.size() == 1 ? quint8(unit[0]) : 0x10000u | (quint8(unit[0]) << 8) | quint8(unit[1]);
        const auto it = m_known.constFind(key);
        if (it != m_known.cend())
            return *it;
        QStringDecoder decoder(textEncodingCodec(TextEncoding::Ansi), QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(unit);
        const bool ok = !decoder.hasError() && text.size() == 1 && text[0] != QChar::ReplacementCharacter;
        m_known.insert(key, ok);
        return ok;
    }
    QHash<quint32, bool> m_known;
};

// Decodes bytes that hold something the encoding cannot read: the readable runs in
// one piece each, every other byte as U+DC00 + byte.
DecodedText decodeKeepingBytes(const QByteArray& bytes, TextEncoding encoding) {
    DecodedText result;
    result.malformed = true;
    QStringDecoder decoder(textEncodingCodec(encoding),
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    Cp932Units cp932;
    qsizetype runStart = 0;
    qsizetype i = 0;
    auto endRun = [&] {
        if (i > runStart) {
            QString run = decoder.decode(QByteArrayView(bytes).sliced(runStart, i - runStart));
            if (encoding == TextEncoding::Ansi)
                ansiControlsAsThemselves(run);
            result.text += run;
        }
    };
    while (i < bytes.size()) {
        const qsizetype unit = encoding == TextEncoding::Utf8 ? utf8Unit(bytes, i) : cp932.at(bytes, i);
        if (unit > 0) {
            i += unit;
            continue;
        }
        endRun();
        result.text += QChar(char16_t(kRawByteBase + quint8(bytes[i])));
        ++result.keptBytes;
        runStart = ++i;
    }
    endRun();
    return result;
}
}  // namespace

TextEncoding textEncodingFromOption(int value) {
    return value >= 1 && value <= 4 ? TextEncoding(value) : TextEncoding::Ansi;
}

QString textEncodingLabel(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Ansi: return QStringLiteral("SHIFT-JIS");
    case TextEncoding::Utf7: return QStringLiteral("UTF-7");
    case TextEncoding::Utf16LE: return QStringLiteral("UTF-16 (LE)");
    case TextEncoding::Utf16BE: return QStringLiteral("UTF-16 (BE)");
    case TextEncoding::Utf8: break;
    }
    return QStringLiteral("UTF-8");
}

QStringList textEncodingLabels() {
    QStringList labels;
    for (int i = 0; i <= 4; ++i)
        labels << textEncodingLabel(TextEncoding(i));
    return labels;
}

EncodedText encodeText(const QString& text, TextEncoding encoding) {
    EncodedText result;
    // Text of ASCII alone is the same bytes in the ANSI code page and in UTF-8: a
    // script of many rows is mostly such text, and opening a converter for each
    // row would cost more than the row.
    if (encoding == TextEncoding::Ansi || encoding == TextEncoding::Utf8) {
        const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
        qsizetype i = 0;
        while (i < text.size() && data[i] < 0x80)
            ++i;
        if (i == text.size()) {
            result.bytes = text.toLatin1();
            return result;
        }
    }
    RunEncoder runs(encoding);
    CharacterCheck check(encoding);
    bool loneSurrogate = false;
    for (qsizetype i = 0; i < text.size() && !loneSurrogate; ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else
            loneSurrogate = text[i].isSurrogate();
    }
    if (!loneSurrogate) {
        if (encoding != TextEncoding::Ansi) {
            runs.append(result.bytes, text);  // the Unicode encodings hold everything else
            return result;
        }
        QStringEncoder whole(textEncodingCodec(encoding), QStringConverter::Flag::Stateless);
        result.bytes = whole.encode(text);
        if (!whole.hasError()) {
            ansiControlsAsThemselves(result.bytes);
            return result;
        }
    }

    // Some characters cannot be written: write the runs that can in one piece each,
    // and "?" for each one that cannot (the converter's own substitute is not "?" in
    // every code page). Each distinct character is looked at once, so the time stays
    // in proportion to the length of the text.
    detail::encodeRuns(
        text, result, [&](QStringView ch) { return check.holds(ch); },
        [&](QByteArray& out, QStringView run) { runs.append(out, run); });
    return result;
}

DecodedText decodeText(const QByteArray& bytes, TextEncoding encoding) {
    // A byte-order mark inside the bytes stays part of the text. The bytes are taken
    // as complete: a character cut off at their end is not waited for.
    const auto flags = QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;
    DecodedText result;
    if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Ansi) {
        // Bytes of ASCII alone are the same characters in UTF-8 and in the ANSI
        // code page. A log or report of many megabytes mostly is such text: it is
        // widened as it stands, many times faster than through the converter.
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        unsigned char high = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            high |= data[i];
        if (high < 0x80) {
            result.text = QString::fromLatin1(bytes);
            return result;
        }
        QStringDecoder decoder(textEncodingCodec(encoding), flags);
        result.text = decoder.decode(bytes);
        if (!decoder.hasError()) {
            if (encoding == TextEncoding::Ansi)
                ansiControlsAsThemselves(result.text);
            return result;
        }
        return decodeKeepingBytes(bytes, encoding);
    }
    const qsizetype tail = encoding == TextEncoding::Utf7 ? 0 : incompleteUtf16Tail(bytes, encoding);
    QStringDecoder decoder(textEncodingCodec(encoding), flags);
    const QString decoded = decoder.decode(QByteArrayView(bytes).first(bytes.size() - tail));
    result.malformed = decoder.hasError() || tail > 0;
    if (encoding == TextEncoding::Utf7) {
        result.text = decoded;
    } else {
        // The UTF-16 decoder passes half a pair on its own through: keep its two bytes.
        result.text.reserve(decoded.size());
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            const QChar c = decoded[i];
            if (c.isHighSurrogate() && i + 1 < decoded.size() && decoded[i + 1].isLowSurrogate()) {
                result.text += c;
                result.text += decoded[++i];
            } else if (c.isSurrogate()) {
                const quint8 high = quint8(c.unicode() >> 8), low = quint8(c.unicode() & 0xFF);
                const bool le = encoding == TextEncoding::Utf16LE;
                result.text += QChar(char16_t(kRawByteBase + (le ? low : high)));
                result.text += QChar(char16_t(kRawByteBase + (le ? high : low)));
                result.keptBytes += 2;
                result.malformed = true;
            } else {
                result.text += c;
            }
        }
    }
    for (qsizetype i = bytes.size() - tail; i < bytes.size(); ++i)
        result.text += QChar(char16_t(kRawByteBase + quint8(bytes[i])));
    result.keptBytes += tail;
    return result;
}

TextFileContent readTextFile(const QString& path, TextEncoding fallback) {
    TextFileContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.error = file.errorString();
        return content;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        content.error = file.errorString();
        return content;
    }
    return textFileContent(std::move(bytes), fallback);
}

TextFileContent textFileContent(QByteArray bytes, TextEncoding fallback) {
    TextFileContent content;
    content.encoding = fallback;
    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const QByteArray bom = bomOf(e);
        if (bytes.startsWith(bom)) {
            content.encoding = e;
            content.hadBom = true;
            bytes.remove(0, bom.size());
            break;
        }
    }
    DecodedText decoded = decodeText(bytes, content.encoding);
    content.text = std::move(decoded.text);
    content.malformed = decoded.malformed;
    content.keptBytes = decoded.keptBytes;
    content.ok = true;
    return content;
}

TextWriteResult writeTextFile(const QString& path, const QString& text, TextEncoding encoding,
                              const TextWriteOptions& options) {
    TextWriteResult result;
    EncodedText encoded = encodeText(text, encoding);
    result.unencodable = encoded.unencodable;
    if (!encoded.ok() && options.unencodable == UnencodableCharacters::Refuse) {
        result.error = QCoreApplication::translate("qzo::platform", "%1 で表せない文字が含まれています: %2")
                           .arg(textEncodingLabel(encoding), encoded.unencodable);
        result.refused = true;
        return result;
    }
    const bool bom = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ||
                     (encoding == TextEncoding::Utf8 && options.utf8Bom);
    const AtomicWriteResult written =
        writeFileAtomically(path, bom ? bomOf(encoding) + encoded.bytes : encoded.bytes);
    if (!written.ok) {
        result.error = written.error;
        return result;
    }
    result.ok = true;
    return result;
}

QString writeFailureMessage(const QString& path, const TextWriteResult& result) {
    if (!result.refused)
        return result.error;
    return QCoreApplication::translate("qzo::platform", "ファイルを書き込めませんでした。\r\n%1\r\n%2")
        .arg(path, result.error);
}

}  // namespace qzo::platform
