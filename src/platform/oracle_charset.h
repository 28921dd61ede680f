#pragma once
// The character sets Oracle's client tools and the server speak, as converters of
// our own text service. An Oracle tool reads and writes its files, standard input
// and output in the character set of its NLS_LANG; the server writes its trace
// files and alert logs in the database character set. Both are named the way
// Oracle names them ("AL32UTF8", "JA16SJIS"); this table turns such a name into
// the converter that reads and writes the same bytes.

#include "platform/text_file.h"

#include <QByteArray>
#include <QString>

namespace qzo::platform {

struct OracleCharset {
    QString name;        // as Oracle spells it, upper case ("AL32UTF8"); empty for the locale's
    QByteArray codec;    // the converter name for QStringEncoder / QStringDecoder
    bool known = false;  // false: the name is not in the table and the locale's codec stands in
};

// The converter of an Oracle character-set name (case-insensitive). A name the
// table does not hold falls back to the locale's character set, with a warning in
// the log naming it once; an empty name is the locale's without a warning.
OracleCharset oracleCharset(const QString& oracleName);

// The locale's character set (UTF-8 on every current Linux desktop), the one the
// user's own files use where no encoding was chosen.
OracleCharset localeCharset();

// The character set part of an NLS_LANG value ("JAPANESE_JAPAN.AL32UTF8" gives
// "AL32UTF8"); empty when the value names none.
QString nlsLangCharset(const QString& nlsLang);

// Text in an Oracle character set. Encoding refuses nothing by itself: the result
// names every character the set cannot hold (written as "?" in bytes), so that the
// caller can refuse before a tool reads it. Decoding keeps bytes that make no
// character as U+DC00 + byte, as the text files do.
EncodedText encodeTextAs(const QString& text, const OracleCharset& charset);
DecodedText decodeTextAs(const QByteArray& bytes, const OracleCharset& charset);

// A file the server wrote: a UTF-8 byte-order mark, or bytes that are valid UTF-8
// and not plain ASCII, win over the database character set (a trace copied through
// a UTF-8 tool, a 19c alert log of an AL32UTF8 database); otherwise the database
// character set reads it.
DecodedText decodeServerText(const QByteArray& bytes, const OracleCharset& databaseCharset);

}  // namespace qzo::platform
