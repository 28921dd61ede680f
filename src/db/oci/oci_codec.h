#pragma once
// The client's binary forms of NUMBER and DATE, converted without the session's
// language settings: a NUMBER travels as its variable-length form (a length byte,
// an exponent byte and base-100 digits) and is read to exact decimal text; a
// DATE travels as its seven bytes.

#include "db/value.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace qzo::db::oci {

// Writes the text of the NUMBER in `bytes` (exponent byte first, `len` bytes)
// into `out` (kNumberTextMax characters); returns the characters written, -1 when
// the bytes are not a NUMBER. The longest text is a negative number of 40 digits
// at the smallest exponent: a sign, "0.", 128 zeros and the digits.
constexpr int kNumberTextMax = 172;
int numberToText(const std::uint8_t* bytes, int len, char16_t* out);
QString numberToText(const QByteArray& bytes);

// The NUMBER bytes (exponent byte first, without length byte) of a decimal text
// such as "-12.5", "1e3" or "0.001". Throws EDatabaseError for text that is not a
// number or has more digits than a NUMBER holds.
QByteArray numberFromText(QStringView text);

// DATE's seven bytes (century, year, month, day, hour, minute, second, each
// with its offset) and back; the fraction and time zone are not kept.
void dateToBytes(const OraDateTime& dt, std::uint8_t out[7]);
OraDateTime dateFromBytes(const std::uint8_t in[7]);

}  // namespace qzo::db::oci
