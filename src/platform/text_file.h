#pragma once
// Text files in the five encodings the options offer. Reading recognises a
// byte-order mark and otherwise uses the encoding it is given; writing is atomic
// (a failed write leaves the old file as it was) and never drops a character
// silently: characters the encoding cannot hold are reported.
//
// Bytes that do not make a character (a file cut off in the middle of a multi-byte
// character, an odd byte of UTF-16, bytes of another encoding in UTF-8 or the ANSI
// code page) are reported and kept: they stay in the text as the characters
// U+DC00 + byte, which writing turns back into the same bytes, so reading and saving
// again loses nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qzo::platform {

// In the order and with the numbers of the option value.
enum class TextEncoding : int { Ansi = 0, Utf7 = 1, Utf8 = 2, Utf16LE = 3, Utf16BE = 4 };

// The encoding of an option value; values out of range mean the ANSI code page.
TextEncoding textEncodingFromOption(int value);

// The name the options show ("SHIFT-JIS" for the ANSI code page), and all five in
// option order.
QString textEncodingLabel(TextEncoding encoding);
QStringList textEncodingLabels();

// The converter name of an encoding for QStringEncoder / QStringDecoder.
const char* textEncodingCodec(TextEncoding encoding);

// The ANSI code page's converter reads the bytes 0x1A, 0x1C and 0x7F as other
// control characters; this puts what it decoded right, each byte below 0x80 as
// itself, as the code page and the Oracle tools read them. For text decoded
// with textEncodingCodec(TextEncoding::Ansi) outside the readers here.
void ansiDecodedControlsAsThemselves(QString& text);

struct EncodedText {
    QByteArray bytes;     // each unencodable character written as "?", U+DC00 + byte as the byte
    QString unencodable;  // the characters that could not be encoded, each once, in order
    bool ok() const { return unencodable.isEmpty(); }
};

struct DecodedText {
    QString text;
    bool malformed = false;   // bytes that are not valid in the encoding were found
    qsizetype keptBytes = 0;  // of those, the ones kept as U+DC00 + byte
};

// Without a byte-order mark.
EncodedText encodeText(const QString& text, TextEncoding encoding);
DecodedText decodeText(const QByteArray& bytes, TextEncoding encoding);

struct TextFileContent {
    bool ok = false;
    QString error;  // when !ok
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;  // as found by the byte-order mark, else the fallback
    bool hadBom = false;
    bool malformed = false;
    qsizetype keptBytes = 0;  // as DecodedText::keptBytes
};

// Reads a whole file. A UTF-8, UTF-16 LE or UTF-16 BE byte-order mark decides the
// encoding and is not part of the text; without one the fallback is used.
TextFileContent readTextFile(const QString& path, TextEncoding fallback = TextEncoding::Utf8);
// The same for the bytes of a file already read (a checked regular file).
TextFileContent textFileContent(QByteArray bytes, TextEncoding fallback = TextEncoding::Utf8);

enum class UnencodableCharacters {
    Refuse,  // nothing is written; the result names the characters
    Replace  // they are written as "?" and the result still names them
};

struct TextWriteOptions {
    bool utf8Bom = false;  // UTF-16 files always get their byte-order mark
    UnencodableCharacters unencodable = UnencodableCharacters::Refuse;
};

struct TextWriteResult {
    bool ok = false;
    QString error;         // when !ok; it names the file, unless refused
    QString unencodable;   // characters the encoding could not hold
    bool refused = false;  // nothing was written for those characters
};

// Writes the text as it stands (line breaks included) through a temporary file
// that replaces the target only once everything was written.
TextWriteResult writeTextFile(const QString& path, const QString& text, TextEncoding encoding,
                              const TextWriteOptions& options = {});

// The message of a failed write, naming the file once: a failure of the write
// names it already, a refusal of the characters does not.
QString writeFailureMessage(const QString& path, const TextWriteResult& result);

}  // namespace qzo::platform
