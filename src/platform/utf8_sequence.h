#pragma once
// Inside the platform folder only: one character of strict UTF-8 (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF), for the readers that must
// refuse what the converters would let through as a substitute.

#include <QtGlobal>

namespace qzo::platform::detail {

// The character whose sequence starts at p (a byte of 0x80 or more), with `left`
// bytes from p on: the sequence's length, 0 when the bytes make no character.
inline int utf8Sequence(const uchar* p, qsizetype left, char32_t* code) {
    const uchar lead = p[0];
    int length = 0;
    char32_t u = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        u = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        u = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        u = lead & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        u = (u << 6) | (p[k] & 0x3F);
    }
    if ((length == 3 && (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF))) ||
        (length == 4 && (u < 0x10000 || u > 0x10FFFF)))
        return 0;
    *code = u;
    return length;
}

}  // namespace qzo::platform::detail
