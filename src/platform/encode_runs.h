#pragma once
// Inside the platform folder only: the character-by-character writing that the
// text files and the Oracle character sets share when a text holds characters its
// target cannot write.

#include "platform/text_file.h"

#include <QString>
#include <QStringView>

namespace qzo::platform::detail {

// Bytes that make no character stay in the text as U+DC00 + byte: half of a
// surrogate pair on its own, which is no character either, and which the encoder
// turns back into that byte.
inline constexpr char16_t kRawByteBase = 0xDC00;

inline bool isRawByte(QChar c) {
    return c.unicode() >= kRawByteBase && c.unicode() <= kRawByteBase + 0xFF;
}

// Writes the runs the target holds in one piece each (`append(bytes, run)`), a raw
// byte as itself and "?" for each character `holds(ch)` refuses (the converter's
// own substitute is not "?" in every code page); a surrogate pair is one character.
template <class Holds, class Append>
void encodeRuns(const QString& text, EncodedText& result, Holds&& holds, Append&& append) {
    result.bytes.clear();
    result.bytes.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView ch = QStringView(text).mid(i, width);
        const bool raw = width == 1 && isRawByte(text[i]);
        if (raw || !holds(ch)) {
            append(result.bytes, QStringView(text).mid(runStart, i - runStart));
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
    append(result.bytes, QStringView(text).mid(runStart));
}

}  // namespace qzo::platform::detail
