#include "platform/text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

namespace {
QByteArray bomOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8: return QByteArray("\xEF\xBB\xBF", 3);
    case TextEncoding::Utf16LE: return QByteArray("\xFF\xFE", 2);
    case TextEncoding::Utf16BE: return QByteArray("\xFE\xFF", 2);
    default: return {};
    }
}

QByteArray encodeRun(const QString& text, const char* codec, bool* error) {
    QStringEncoder encoder(codec, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    *error = encoder.hasError();
    return bytes;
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
    const char* codec = textEncodingCodec(encoding);
    EncodedText result;
    bool error = false;
    result.bytes = encodeRun(text, codec, &error);
    if (!error)
        return result;

    // Find the characters at fault: encode character by character, keeping the
    // runs that encode cleanly together and writing "?" for each one that does not
    // (the encoder's own substitute is not "?" in every code page).
    result.bytes.clear();
    qsizetype runStart = 0;
    auto flush = [&](qsizetype end) {
        bool e = false;
        result.bytes += encodeRun(text.mid(runStart, end - runStart), codec, &e);
    };
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString ch = text.mid(i, width);
        bool bad = ch.size() == 1 && ch[0].isSurrogate();
        if (!bad)
            encodeRun(ch, codec, &bad);
        if (bad) {
            flush(i);
            result.bytes += '?';
            if (!result.unencodable.contains(ch))
                result.unencodable += ch;
            runStart = i + width;
        }
        i += width;
    }
    flush(text.size());
    return result;
}

DecodedText decodeText(const QByteArray& bytes, TextEncoding encoding) {
    // Stateless: a byte-order mark inside the bytes stays part of the text.
    QStringDecoder decoder(textEncodingCodec(encoding), QStringConverter::Flag::ConvertInitialBom);
    DecodedText result;
    result.text = decoder.decode(bytes);
    result.malformed = decoder.hasError();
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
    content.ok = true;
    return content;
}

TextWriteResult writeTextFile(const QString& path, const QString& text, TextEncoding encoding,
                              const TextWriteOptions& options) {
    TextWriteResult result;
    EncodedText encoded = encodeText(text, encoding);
    result.unencodable = encoded.unencodable;
    if (!encoded.ok() && options.unencodable == UnencodableCharacters::Refuse) {
        result.error = QStringLiteral("%1 で表せない文字が含まれています: %2")
                           .arg(textEncodingLabel(encoding), encoded.unencodable);
        return result;
    }
    const bool bom = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ||
                     (encoding == TextEncoding::Utf8 && options.utf8Bom);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    if ((bom && file.write(bomOf(encoding)) < 0) || file.write(encoded.bytes) < 0 || !file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace qzo::platform
