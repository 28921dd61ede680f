#pragma once
// What the readers of a block's stored form share: its lengths, and the texts
// of its numbers as they are written to UTF-8.

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <cstring>

namespace qzo::db::stored {

// A length or integer of seven bits a byte, lowest first.
[[gnu::always_inline]] inline const std::uint8_t* readVarint(const std::uint8_t* p, quint64& v) {
    if (!(*p & 0x80)) [[likely]] {  // most lengths
        v = *p;
        return p + 1;
    }
    v = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t b = *p++;
        v |= quint64(b & 0x7f) << shift;
        if (!(b & 0x80))
            return p;
    }
}

[[gnu::always_inline]] inline const std::uint8_t* passVarint(const std::uint8_t* p) {
    while (*p++ & 0x80) {
    }
    return p;
}

// The characters a NUMBER's packed text is made of, four bits each.
inline constexpr char kPackedNumberChars[] = "0123456789.-Ee+";

// A packed NUMBER's `count` characters.
[[gnu::always_inline]] inline void unpackNumber(const std::uint8_t* p, int count, char* to) {
    for (int i = 0; i < count; ++i)
        to[i] = kPackedNumberChars[i % 2 ? p[i / 2] & 0x0f : p[i / 2] >> 4];
}

// "00" to "99", each pair's two digits in writing order.
inline constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[size_t(i) * 2] = char('0' + i / 10);
        pairs[size_t(i) * 2 + 1] = char('0' + i % 10);
    }
    return pairs;
}();

// An integer's decimal text, as QString::number writes it, written backwards
// from `end` two digits at a time (a writer of many rows reads mostly
// numbers); gives its start. The longest takes 20 bytes.
[[gnu::always_inline]] inline char* putDecimal(char* end, qint64 v) {
    char* w = end;
    quint64 u = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    while (u >= 100) {
        const size_t pair = size_t(u % 100) * 2;
        u /= 100;
        w -= 2;
        std::memcpy(w, kDigitPairs.data() + pair, 2);
    }
    if (u >= 10) {
        w -= 2;
        std::memcpy(w, kDigitPairs.data() + size_t(u) * 2, 2);
    } else {
        *--w = char('0' + u);
    }
    if (v < 0)
        *--w = '-';
    return w;
}

}  // namespace qzo::db::stored
