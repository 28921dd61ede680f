#include "db/row_block.h"

#include "db/oci/oci_codec.h"
#include "db/row_block_text.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

namespace qzo::db {

namespace {

using u8 = std::uint8_t;

// Texts remembered per text column and block: a table of a power of two slots
// that doubles when a quarter is taken (a look-up then mostly finds its text at
// the first slot it tries, where a fuller table sends many on to the next),
// up to kMostTexts texts in kMaxSlots slots; a column with more stops looking.
// The look-ups of a column are judged in windows of an eighth of the block's
// rows (within bounds): a window that finds fewer than one repeat in eight ends them.
constexpr size_t kFirstSlots = 64, kMaxSlots = 32768;
constexpr int kMostTexts = 6144;
static_assert(kMaxSlots / 4 >= size_t(kMostTexts));
constexpr int kMinWindow = 8, kMaxWindow = 128;
// A reference costs two to four bytes: below eight bytes of text the few it
// saves are not worth the look-up.
constexpr int kShortestShared = 8;
// Rows appendRows() writes in one run of its plan.
constexpr int kRunRows = 128;
// The date key of no packed date: no seven bytes give it, since its copies of
// a DATE's fourth byte differ, and no DateFields, whose key's top byte is 0.
constexpr quint64 kNoDateKey = 0xffffffff00ffffffull;

quint64 zigzag(qint64 v) {
    return (quint64(v) << 1) ^ quint64(v >> 63);
}
qint64 unzigzag(quint64 v) {
    return qint64(v >> 1) ^ -qint64(v & 1);
}

using stored::readVarint;

[[gnu::always_inline]] inline char* putVarint(char* w, quint64 v) {
    if (v < 0x80) {  // most lengths
        *w++ = char(u8(v));
        return w;
    }
    // Up to three bytes (a TIMESTAMP's microseconds) without a loop.
    if (v < 0x200000) {
        w[0] = char(u8(v) | 0x80);
        if (v < 0x4000) {
            w[1] = char(u8(v >> 7));
            return w + 2;
        }
        w[1] = char(u8(v >> 7) | 0x80);
        w[2] = char(u8(v >> 14));
        return w + 3;
    }
    while (v >= 0x80) {
        *w++ = char(u8(v) | 0x80);
        v >>= 7;
    }
    *w++ = char(u8(v));
    return w;
}

using stored::passVarint;

}  // namespace

// A shared text's cell (after its tag): the tag of the text it refers to, and
// the end of the reference.
std::pair<const std::uint8_t*, const std::uint8_t*> RowBlock::sharedText(const std::uint8_t* p,
                                                                         std::uint8_t tag) {
    const u8* at = p - 1;
    quint64 back = 0;
    switch (tag & 0xf0) {
    case kWide1: back = p[0], p += 1; break;
    case kWide2: back = p[0] | quint64(p[1]) << 8, p += 2; break;
    case kWide3: back = p[0] | quint64(p[1]) << 8 | quint64(p[2]) << 16, p += 3; break;
    default: p = readVarint(p, back);
    }
    return {at - back, p};
}

namespace {

using stored::kPackedNumberChars;

int nibbleOf(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    switch (c) {
    case u'.': return 10;
    case u'-': return 11;
    case u'E': return 12;
    case u'e': return 13;
    case u'+': return 14;
    default: return -1;
    }
}

quint64 load64(const void* p) {
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
}

// A text of kShortestShared to kShortWords bytes is hashed and compared by
// words read without a loop: up to kTwoWords bytes its first and last eight
// bytes (which overlap below 16), above that its first and last sixteen (as
// four words).
constexpr int kShortWords = 32, kTwoWords = 16;
struct Words {
    quint64 a, b, c, d;
};
// The four words of a text of 17 to kShortWords bytes.
[[gnu::always_inline]] inline Words wordsOf(const char* data, int len) {
    static_assert(kShortestShared >= 8);
    return {load64(data), load64(data + 8), load64(data + len - 16), load64(data + len - 8)};
}

// A multiply carries a byte's difference only upwards: the shift brings the
// high bits down again before the last one, else texts differing in their
// last bytes ("C000012", "C000013") would share their table slot's bits and
// probe in one long run. The slot is taken from the high half, which every
// bit reaches.
[[gnu::always_inline]] inline quint32 finishHash(quint64 h) {
    h ^= h >> 32;
    h *= 0xc4ceb9fe1a85ec53ull;
    return quint32(h >> 32);
}

constexpr quint64 kHashStep = 0x9E3779B97F4A7C15ull;

// A short text's hash from its words, as shortHash() reads them.
[[gnu::always_inline]] inline quint32 shortHash(const char* data, int len) {
    quint64 h = (quint64(len) + load64(data)) * kHashStep;
    if (len > kTwoWords) {
        h = (h + load64(data + 8)) * kHashStep;
        h = (h + load64(data + len - 16)) * kHashStep;
    }
    h = (h + load64(data + len - 8)) * kHashStep;
    return finishHash(h);
}

// A hash of a text's bytes, eight at a time; the text is eight bytes or more,
// so that its last word is read whole, overlapping the word before.
[[gnu::always_inline]] inline quint32 textHash(const char* data, int len) {
    if (len <= kShortWords)
        return shortHash(data, len);
    quint64 h = quint64(len);
    for (int i = 0; i + 8 < len; i += 8)
        h = (h + load64(data + i)) * kHashStep;
    h = (h + load64(data + len - 8)) * kHashStep;
    return finishHash(h);
}

// Copies n <= 32 bytes without a call: two copies of a fixed width that
// overlap in the middle, reading and writing only the n bytes.
[[gnu::always_inline]] inline void copyShort(char* w, const void* from, size_t n) {
    const char* s = static_cast<const char*>(from);
    auto two = [&](auto word) {
        constexpr size_t k = sizeof word;
        std::memcpy(&word, s, k);
        std::memcpy(w, &word, k);
        std::memcpy(&word, s + n - k, k);
        std::memcpy(w + n - k, &word, k);
    };
    struct Bytes16 {
        quint64 a, b;
    };
    if (n >= 16)
        two(Bytes16{});
    else if (n >= 8)
        two(quint64());
    else if (n >= 4)
        two(quint32());
    else if (n > 0) {
        w[0] = s[0];
        w[n / 2] = s[n / 2];
        w[n - 1] = s[n - 1];
    }
}

// Whether two texts of `len` bytes (eight or more) are the same: the texts of a
// column are short, and a call of memcmp costs more than their comparison by
// the words the hash read, without a branch.
[[gnu::always_inline]] inline bool sameBytes(const u8* a, const char* b, int len) {
    if (len <= kTwoWords)
        return ((load64(a) ^ load64(b)) | (load64(a + len - 8) ^ load64(b + len - 8))) == 0;
    if (len <= kShortWords) {
        const Words x = wordsOf(reinterpret_cast<const char*>(a), len), y = wordsOf(b, len);
        return ((x.a ^ y.a) | (x.b ^ y.b) | (x.c ^ y.c) | (x.d ^ y.d)) == 0;
    }
    return std::memcmp(a, b, size_t(len)) == 0;
}

// A short text's words as pairs, held in vector registers while its look-up
// compares them with the texts its hash finds: the writer of whole rows keeps
// its own values in the general registers, which the words would otherwise
// push onto the stack. Up to kTwoWords bytes, one pair (its first and last
// words); above, two (its first and last sixteen bytes). The pairs are read
// from memory apart from the hash's words (the empty asm hides that they are
// the same bytes): moving words from the one kind of register to the other
// takes more instructions.
using WordPair = quint64 __attribute__((vector_size(16)));
struct Pairs {
    WordPair front, back;
};
template <bool kFour> [[gnu::always_inline]] inline Pairs pairsOf(const char* data, int len) {
    asm("" : "+r"(data));
    Pairs t{};
    if constexpr (kFour) {
        std::memcpy(&t.front, data, 16);
        std::memcpy(&t.back, data + len - 16, 16);
    } else {
        t.front = WordPair{load64(data), load64(data + len - 8)};
    }
    return t;
}
template <bool kFour> [[gnu::always_inline]] inline bool samePairs(const Pairs& x, const Pairs& y) {
    WordPair d = x.front ^ y.front;
    if constexpr (kFour)
        d |= x.back ^ y.back;
    return (d[0] | d[1]) == 0;
}

// The values of cells written a second time, which a fetch never does: out of
// the way of the setters, whose hot paths then need no stack arrays.
[[gnu::noinline]] Value oraNumberValue(const std::uint8_t* bytes, int len) {
    char16_t text[oci::kNumberTextMax];
    const int w = oci::numberToText(bytes, len, text);
    return w < 0 ? Value() : Value::number(QString::fromUtf16(text, w));
}

// A DATE's bytes with a TIMESTAMP's fraction and zone, by the calendar.
[[gnu::noinline]] OraDateTime oraDate(const std::uint8_t* bytes, quint32 nanos, bool hasTz,
                                      qint16 tzMinutes) {
    OraDateTime dt = oci::dateFromBytes(bytes);
    dt.nanos = nanos;
    dt.hasTz = hasTz;
    dt.tzMinutes = hasTz ? tzMinutes : 0;
    return dt;
}

[[gnu::noinline]] Value utf8Value(bool rowId, const char* data, int len) {
    const QString text = QString::fromUtf8(data, len);
    return rowId ? Value::rowId(text) : Value(text);
}

}  // namespace

void RowBlock::reserve(int rows, size_t bytes) {
    m_sized = true;
    if (size_t(rows) > m_rowCapacity)
        reserveRowStarts(size_t(rows));
    // Without a size from earlier rows, a first guess; growth takes care of the rest.
    if (bytes == 0)
        bytes = size_t(rows) * size_t(m_columns) * 6;
    if (m_size == 0 ? bytes != m_capacity : bytes > m_capacity)
        reallocate(bytes);
}

void RowBlock::grow(size_t needed) {
    reallocate(std::max(needed, m_capacity + m_capacity / 2 + 64));
}

void RowBlock::reserveRowStarts(size_t rows) {
    rows = std::max(rows, m_rows);
    auto* starts =
        static_cast<quint32*>(std::realloc(m_rowStarts.get(), std::max<size_t>(rows, 1) * sizeof(quint32)));
    if (!starts)
        throw std::bad_alloc();
    (void)m_rowStarts.release();
    m_rowStarts.reset(starts);
    m_rowCapacity = rows;
}

void RowBlock::reallocate(size_t capacity) {
    capacity = std::max<size_t>(capacity, 1);
    Room& room = m_data.get_deleter();
    if (room.chunk && m_size > 0) {
        // In place where the chunk allows: a shrink always, growth when nothing
        // was taken after the block.
        char* end = m_data.get() + m_capacity;
        if (capacity <= m_capacity) {
            RowBlockStore::shrink(room.chunk, end, m_data.get() + capacity);
            m_capacity = capacity;
            return;
        }
        if (RowBlockStore::extend(room.chunk, end, capacity - m_capacity)) {
            m_capacity = capacity;
            return;
        }
    }
    if (m_size == 0) {
        m_data.reset();  // nothing to keep: no copy
        room.chunk = nullptr;
    }
    RowBlockStore::Chunk* chunk = nullptr;
    char* data = m_store ? m_store->take(capacity, chunk) : nullptr;
    if (!data && !room.chunk) {
        // The heap's own growth, which may move the bytes without a copy.
        data = static_cast<char*>(std::realloc(m_data.get(), capacity));
        if (!data)
            throw std::bad_alloc();
        (void)m_data.release();
        m_data.reset(data);
        m_capacity = capacity;
        return;
    }
    if (!data && !(data = static_cast<char*>(std::malloc(capacity))))
        throw std::bad_alloc();
    if (m_size > 0)
        std::memcpy(data, m_data.get(), m_size);
    const Room was = room;
    char* old = m_data.release();
    room.chunk = chunk;
    m_data.reset(data);
    if (old)
        was(old);
    m_capacity = capacity;
}

void RowBlock::setNull(int col) {
    if (!place(col))
        return rewrite(col, Value());
    *room(1) = char(kNull);
    ++m_size;
}

void RowBlock::setInteger(int col, qint64 v) {
    if (!place(col))
        return rewrite(col, Value(v));
    char* w = room(11);
    *w++ = char(kInteger);
    setEnd(putVarint(w, zigzag(v)));
}

void RowBlock::setNumber(int col, qint64 v) {
    if (!place(col))
        return rewrite(col, Value::number(QString::number(v)));
    char* w = room(11);
    *w++ = char(kNumberInt);
    setEnd(putVarint(w, zigzag(v)));
}

void RowBlock::setDouble(int col, double v) {
    if (!place(col))
        return rewrite(col, Value(v));
    char* w = room(9);
    *w++ = char(kFloat);
    std::memcpy(w, &v, 8);
    setEnd(w + 8);
}

void RowBlock::setNumber(int col, QStringView s) {
    if (!place(col))
        return rewrite(col, Value::number(s.toString()));
    bool packs = s.size() <= 255;
    for (qsizetype i = 0; packs && i < s.size(); ++i)
        packs = nibbleOf(s[i].unicode()) >= 0;
    if (!packs) {
        const QByteArray utf8 = s.toUtf8();
        putText(kNumberText, utf8.constData(), int(utf8.size()));
        return;
    }
    char* w = room(2 + size_t(s.size() + 1) / 2);
    *w++ = char(kNumberBcd);
    *w++ = char(u8(s.size()));
    for (qsizetype i = 0; i < s.size(); i += 2) {
        const int hi = nibbleOf(s[i].unicode());
        const int lo = i + 1 < s.size() ? nibbleOf(s[i + 1].unicode()) : 0;
        *w++ = char(u8(hi << 4 | lo));
    }
    setEnd(w);
}

// The room a cell takes at most: a date's five bytes are written as eight.
constexpr size_t kMaxNumberCell = 23, kMaxDateCell = 19, kMaxTextHead = 6;

[[gnu::always_inline]] inline char* RowBlock::putNumber(char* w, const std::uint8_t* bytes, int len) {
    if (len < 1 || len > 21)
        len = 0;  // not a NUMBER: read as NULL
    *w++ = char(kNumberOra);
    *w++ = char(u8(len));
    copyShort(w, bytes, size_t(len));
    return w + len;
}

void RowBlock::setOraNumber(int col, const std::uint8_t* bytes, int len) {
    if (!place(col)) [[unlikely]]
        return rewrite(col, oraNumberValue(bytes, len));
    setEnd(putNumber(room(kMaxNumberCell), bytes, len));
}

// A date's fields as the five bytes they pack into; false when they make no
// date, for the general way. `lanes` holds the day less one, the hour, the
// minute and the second, a byte each from the lowest.
[[gnu::always_inline]] inline bool RowBlock::packDate(int y, unsigned m, quint32 lanes, quint64& fields) {
    // The four byte lanes are checked at once against their bounds (31, 24, 60,
    // 60): a lane's bit 7 ends up set when it is out of bounds, and a day of 0
    // wraps to 0xff.
    const quint32 outside = (((lanes & 0x7f7f7f7fu) + 0x44446861u) | lanes) & 0x80808080u;
    // The fields as they stand, without the calendar: the seconds are counted
    // when the value is read.
    const bool packs = y != 0 && unsigned(y + 4712) <= 4712u + 9999u && m - 1 < 12 && outside == 0;
    if (!packs) [[unlikely]]
        return false;
    const quint64 d = (lanes & 0xff) + 1, hh = lanes >> 8 & 0xff, mi = lanes >> 16 & 0xff, ss = lanes >> 24;
    fields = quint64(y + 4712) << 26 | quint64(m) << 22 | d << 17 | hh << 12 | mi << 6 | ss;
    return true;
}

// A packed date's cell from its five bytes of fields.
[[gnu::always_inline]] inline char* RowBlock::putPacked(char* w, quint64 fields, quint32 nanos, bool hasTz,
                                                        qint16 tzMinutes) {
    *w++ = char(kDateParts | (nanos ? kHasNanos : 0) | (hasTz ? kHasTz : 0));
    const quint64 le = qToLittleEndian(fields);
    std::memcpy(w, &le, 8);  // the low five bytes are kept; the cell's room holds eight
    w += 5;
    if (nanos)
        w = putVarint(w, nanos);
    if (hasTz) {
        const quint16 tz = quint16(tzMinutes);
        *w++ = char(u8(tz & 0xff));
        *w++ = char(u8(tz >> 8));
    }
    return w;
}

// A DATE's bytes as packDate() takes them.
[[gnu::always_inline]] inline bool RowBlock::packDateBytes(const std::uint8_t* bytes, quint64& fields) {
    const int y = (int(bytes[0]) - 100) * 100 + (int(bytes[1]) - 100);
    // Day, hour, minute and second are stored plus one.
    quint32 lanes;
    std::memcpy(&lanes, bytes + 3, 4);
    return packDate(y, bytes[2], qFromLittleEndian(lanes) - 0x01010101u, fields);
}

// DateFields as packDate() takes them.
[[gnu::always_inline]] inline bool RowBlock::packDateFields(const DateFields& f, quint64& fields) {
    static_assert(offsetof(DateFields, hour) == offsetof(DateFields, day) + 1 &&
                  offsetof(DateFields, second) == offsetof(DateFields, day) + 3);
    quint32 lanes;
    std::memcpy(&lanes, &f.day, 4);
    return packDate(f.year, f.month, qFromLittleEndian(lanes) - 1u, fields);
}

[[gnu::always_inline]] inline char* RowBlock::putDate(char* w, const std::uint8_t* bytes, quint32 nanos,
                                                      bool hasTz, qint16 tzMinutes) {
    if (quint64 fields; packDateBytes(bytes, fields)) [[likely]]
        return putPacked(w, fields, nanos, hasTz, tzMinutes);
    // What is no date takes the general way.
    return putDateTime(w, oraDate(bytes, nanos, hasTz, tzMinutes));
}

[[gnu::always_inline]] inline char* RowBlock::putDateFields(char* w, const DateFields& f, quint32 nanos,
                                                            bool hasTz, qint16 tzMinutes) {
    if (quint64 fields; packDateFields(f, fields)) [[likely]]
        return putPacked(w, fields, nanos, hasTz, tzMinutes);
    // As a DATE's bytes, read by the calendar as the general way reads them.
    const std::uint8_t bytes[7] = {std::uint8_t(100 + f.year / 100),
                                   std::uint8_t(100 + f.year % 100),
                                   f.month,
                                   f.day,
                                   std::uint8_t(f.hour + 1),
                                   std::uint8_t(f.minute + 1),
                                   std::uint8_t(f.second + 1)};
    return putDateTime(w, oraDate(bytes, nanos, hasTz, tzMinutes));
}

void RowBlock::setOraDate(int col, const std::uint8_t* bytes, quint32 nanos, bool hasTz, qint16 tzMinutes) {
    if (!place(col)) [[unlikely]]
        return rewrite(col, Value(oraDate(bytes, nanos, hasTz, tzMinutes)));
    setEnd(putDate(room(kMaxDateCell), bytes, nanos, hasTz, tzMinutes));
}

void RowBlock::setText(int col, Tag tag, QStringView s) {
    // UTF-8 of a short text on the stack, without a temporary string.
    char buf[3 * 256];
    if (s.size() <= 256) {
        char* w = buf;
        const char16_t* p = s.utf16();
        const char16_t* end = p + s.size();
        bool valid = true;
        while (p < end && valid) {
            char32_t c = *p++;
            if (c >= 0xd800 && c < 0xdc00 && p < end && *p >= 0xdc00 && *p < 0xe000)
                c = 0x10000 + ((c - 0xd800) << 10) + (*p++ - 0xdc00);
            else if (c >= 0xd800 && c < 0xe000)
                valid = false;  // a lone surrogate: as the general conversion writes it
            if (c < 0x80) {
                *w++ = char(c);
            } else if (c < 0x800) {
                *w++ = char(0xc0 | c >> 6);
                *w++ = char(0x80 | (c & 0x3f));
            } else if (c < 0x10000) {
                *w++ = char(0xe0 | c >> 12);
                *w++ = char(0x80 | (c >> 6 & 0x3f));
                *w++ = char(0x80 | (c & 0x3f));
            } else {
                *w++ = char(0xf0 | c >> 18);
                *w++ = char(0x80 | (c >> 12 & 0x3f));
                *w++ = char(0x80 | (c >> 6 & 0x3f));
                *w++ = char(0x80 | (c & 0x3f));
            }
        }
        if (valid)
            return setUtf8(col, tag, buf, int(w - buf));
    }
    const QByteArray utf8 = s.toUtf8();
    setUtf8(col, tag, utf8.constData(), int(utf8.size()));
}

void RowBlock::prepareSeen(size_t columns) {
    if (m_seen.size() >= columns)
        return;
    const size_t from = m_seen.size();
    m_seen.resize(std::max(columns, size_t(m_columns)));
    for (size_t c = from; c < m_seen.size() && c < 64; ++c)
        m_seen[c].off = m_plain >> c & 1;
}

size_t RowBlock::RepeatTables::memoryUsage() const {
    size_t n = m_seen.capacity() * sizeof(Seen);
    for (const Seen& s : m_seen)
        n += s.table.capacity() * sizeof(Seen::Slot);
    return n;
}

quint64 RowBlock::nextSerial() {
    static std::atomic<quint64> serial{0};
    return ++serial;
}

void RowBlock::borrowRepeatTables(RepeatTables& tables) {
    // Back to the block they served, as it was left: its texts are still
    // theirs, and its windows go on.
    const bool same = m_rows > 0 && tables.m_block == m_serial && tables.m_blockSize == m_size;
    // Whatever the block remembered itself is forgotten, which costs at most
    // the sharing of a text with one written before.
    m_seen.swap(tables.m_seen);
    tables.m_seen.clear();
    tables.m_block = 0;
    if (same)
        return;
    // Each table as a fresh one would start, with the room it grew to kept,
    // unless that is far more than the block's rows could take.
    const int rows = window();
    const size_t most = std::max(kFirstSlots, std::bit_ceil(m_rowCapacity * 4));
    for (size_t c = 0; c < m_seen.size(); ++c) {
        Seen& s = m_seen[c];
        s.off = c < 64 && (m_plain >> c & 1);
        // A column without a table (no text to share yet, or none at all) has
        // the rest of its state set by its first text.
        if (s.table.empty())
            continue;
        s.used = s.misses = 0;
        s.last = s.guess = 0;
        s.countdown = s.window = rows;
        if (s.off || s.table.size() > most)
            s.table.clear();  // started again at its first size by the first text
        else
            std::fill(s.table.begin(), s.table.end(), Seen::Slot());
    }
}

void RowBlock::returnRepeatTables(RepeatTables& tables) {
    tables.m_seen.swap(m_seen);
    m_seen.clear();
    tables.m_block = m_serial;
    tables.m_blockSize = m_size;
}

void RowBlock::truncate(int rows) {
    if (rows < 0 || size_t(rows) >= m_rows)
        return;
    m_size = m_rowStarts.get()[rows];
    m_rows = size_t(rows);
    m_next = m_columns;  // the last row kept is whole
    m_walkedRow = -1;
    forgetFrom(quint32(m_size));
}

void RowBlock::setUtf8(int col, Tag tag, const char* data, int len) {
    if (!place(col)) [[unlikely]]
        return rewrite(col, utf8Value(tag == kRowId, data, len));
    if (len >= kShortestShared && col < 4096)
        prepareSeen(size_t(col) + 1);
    setEnd(putUtf8(room(kMaxTextHead + size_t(len)), col, tag, data, len));
}

// A text cell of a column whose seen texts are ready (from a column under 4096).
[[gnu::always_inline]] inline char* RowBlock::putUtf8(char* w, int col, Tag tag, const char* data, int len) {
    if (len >= kShortestShared && col < 4096) {
        Seen& seen = m_seen[size_t(col)];
        if (!seen.off) {
            if (seen.table.empty()) [[unlikely]]
                startSeen(seen);
            return shareAt<0>(w, m_data.get(), seen, tag, data, len, [] {});
        }
    }
    return putPlain(w, tag, data, len);
}

// The column's text at `slot` (plus one) was the last: the one that followed it
// before is the guess for the next.
[[gnu::always_inline]] inline void RowBlock::follow(Seen& seen, quint32 slot) {
    seen.last = slot;
    seen.guess = seen.first[slot - 1].next;
}

// The look-up of a repeat is the most frequent step of a fetch of repeating
// texts: it is written in line, and only what a new text needs (remembering it,
// growing the table, judging the window) is called, after which `judged` learns
// that the column may have stopped looking. `base` is the block's bytes. The
// column's table is ready (see startSeen()). A text known to be of
// kShortestShared to kTwoWords bytes (kWords 2), or of more up to kShortWords
// bytes (kWords 4), is hashed by its words and compared by them as pairs;
// kWords 0 takes a text of any length.
template <int kWords, typename Judged>
[[gnu::always_inline]] inline char* RowBlock::shareAt(char* w, const char* base, Seen& seen, Tag tag,
                                                      const char* data, int len, Judged judged) {
    constexpr bool kShort = kWords != 0;
    Pairs t{};
    if constexpr (kShort)
        t = pairsOf<kWords == 4>(data, len);
    // Whether the text cell at p holds the text.
    auto same = [&](const u8* p) __attribute__((always_inline)) {
        // The cell's tag and length, then its bytes: a length under 128 is one
        // byte, and the two are compared at once.
        const u8* text = p + 2;
        if (kShort || len < 0x80) [[likely]] {
            quint16 head;
            std::memcpy(&head, p, 2);
            if (qFromLittleEndian(head) != quint16(tag | len << 8))
                return false;
        } else {
            if (p[0] != tag)
                return false;
            quint64 n = 0;
            text = readVarint(p + 1, n);
            if (n != quint64(len))
                return false;
        }
        if constexpr (kShort)
            return samePairs<kWords == 4>(pairsOf<kWords == 4>(reinterpret_cast<const char*>(text), len), t);
        else
            return sameBytes(text, data, len);
    };
    // A reference to the text's first copy at p, and the look-up counted.
    auto shared = [&](const u8* p) __attribute__((always_inline)) {
        const quint32 back = quint32(w - reinterpret_cast<const char*>(p));
        // A fixed width writes faster than a varint and takes no more room.
        if (back < 0x100) {
            w[0] = char(kShared | kWide1);
            w[1] = char(u8(back));
            w += 2;
        } else if (back < 0x10000) {
            w[0] = char(kShared | kWide2);
            w[1] = char(u8(back));
            w[2] = char(u8(back >> 8));
            w += 3;
        } else if (back < 0x1000000) {
            w[0] = char(kShared | kWide3);
            w[1] = char(u8(back));
            w[2] = char(u8(back >> 8));
            w[3] = char(u8(back >> 16));
            w += 4;
        } else {
            *w++ = char(kShared);
            w = putVarint(w, back);
        }
        if (--seen.countdown == 0) [[unlikely]] {
            endWindow(seen);
            judged();
        }
        return w;
    };
    Seen::Slot* const table = seen.first;
    // First the text that came after the column's last text the time before:
    // a column's texts often come in the same order again (the rows of a join,
    // a run of equal values), and the guess costs one comparison, without the
    // hash and its probe.
    if (seen.guess) {
        const u8* p = reinterpret_cast<const u8*>(base) + table[seen.guess - 1].at - 1;
        if (same(p)) [[likely]] {
            follow(seen, seen.guess);
            return shared(p);
        }
    }
    quint32 hash = kShort ? shortHash(data, len) : textHash(data, len);
    // Never 0, the hash of a free slot, so that a slot of the same hash is taken;
    // the top bit is above any slot index.
    hash |= 0x80000000u;
    static_assert(kMaxSlots <= 0x80000000u);
    const quint32 mask = seen.mask;
    quint32 i = hash & mask;
    for (;; i = (i + 1) & mask) {
        const Seen::Slot slot = table[i];
        if (slot.hash != hash) {
            if (slot.at == 0)  // a free slot: the text is new
                break;
            continue;
        }
        const u8* p = reinterpret_cast<const u8*>(base) + slot.at - 1;
        if (!same(p))
            continue;
        // This text follows the last one from now on.
        if (seen.last)
            table[seen.last - 1].next = i + 1;
        follow(seen, i + 1);
        return shared(p);
    }
    if (seen.last)
        table[seen.last - 1].next = i + 1;
    seen.last = i + 1;
    seen.guess = 0;  // nothing has followed a new text yet
    rememberAt(seen, i, hash, quint32(w - base));
    judged();
    if constexpr (kShort) {
        w[0] = char(tag);
        w[1] = char(u8(len));
        copyShort(w + 2, data, size_t(len));
        return w + 2 + len;
    }
    return putPlain(w, tag, data, len);
}

void RowBlock::Seen::setTable(std::vector<Slot> made) {
    table = std::move(made);
    first = table.data();
    mask = quint32(table.size() - 1);
}

void RowBlock::startSeen(Seen& seen) {
    // In the room a lent table had, if any.
    seen.table.assign(kFirstSlots, Seen::Slot());
    seen.first = seen.table.data();
    seen.mask = quint32(kFirstSlots - 1);
    seen.last = seen.guess = 0;
    seen.used = seen.misses = 0;
    seen.countdown = seen.window = window();
}

int RowBlock::window() const {
    // (growth row by row starts at a few rows: a window of an eighth of those
    // would judge a column by its first eight texts)
    return m_sized ? std::clamp(int(m_rowCapacity / 8), kMinWindow, kMaxWindow) : kMaxWindow;
}

// A new text of the column: remembered in the free slot its look-up ended on.
void RowBlock::rememberAt(Seen& seen, size_t slot, quint32 hash, quint32 offset) {
    seen.table[slot] = {hash, offset + 1};
    ++seen.misses;
    if (size_t(++seen.used) > seen.table.size() / 4 || seen.used > kMostTexts)
        growSeen(seen);
    if (--seen.countdown == 0)
        endWindow(seen);
}

// A column whose texts rarely repeat is not worth the look-ups: once a window
// of them finds fewer than one repeat in eight, the rest of the block is
// written plainly. Each look-up of the window found a repeat or a new text.
void RowBlock::endWindow(Seen& seen) {
    const int hits = seen.window - seen.misses;
    seen.off = seen.off || hits * 8 < seen.window;
    seen.misses = 0;
    seen.countdown = seen.window = window();
    if (seen.off) {
        seen.table.clear();  // its room kept for a block it is lent to next
        seen.last = seen.guess = 0;
    }
}

// Doubles a column's table of texts as it fills, up to its largest size; past
// that it stays full and takes no more.
void RowBlock::growSeen(Seen& seen) {
    if (seen.used > kMostTexts) {
        seen.off = true;
        seen.table.clear();
        seen.last = seen.guess = 0;
        return;
    }
    std::vector<Seen::Slot> table(seen.table.size() * 2);
    const size_t mask = table.size() - 1;
    // Where each slot went (plus one), for the links between texts that follow each other.
    std::vector<quint32> moved(seen.table.size());
    for (size_t k = 0; k < seen.table.size(); ++k) {
        const Seen::Slot& slot = seen.table[k];
        if (slot.at == 0)
            continue;
        size_t i = slot.hash & mask;
        while (table[i].at != 0)
            i = (i + 1) & mask;
        table[i] = slot;
        moved[k] = quint32(i + 1);
    }
    auto to = [&moved](quint32 slot) { return slot ? moved[slot - 1] : 0; };
    for (Seen::Slot& slot : table)
        slot.next = to(slot.next);
    seen.last = to(seen.last);
    seen.guess = to(seen.guess);
    seen.setTable(std::move(table));
}

[[gnu::always_inline]] inline char* RowBlock::putPlain(char* w, Tag tag, const char* data, int len) {
    *w++ = char(tag);
    w = putVarint(w, quint64(len));
    if (len <= 32)
        copyShort(w, data, size_t(len));
    else
        std::memcpy(w, data, size_t(len));
    return w + len;
}

void RowBlock::putText(Tag tag, const char* data, int len) {
    setEnd(putPlain(room(kMaxTextHead + size_t(len)), tag, data, len));
}

void RowBlock::setDateTime(int col, const OraDateTime& dt) {
    if (!place(col))
        return rewrite(col, Value(dt));
    setEnd(putDateTime(room(kMaxDateCell), dt));
}

char* RowBlock::putDateTime(char* w, const OraDateTime& dt) {
    u8 tag = kDateTime;
    if (dt.nanos)
        tag |= kHasNanos;
    if (dt.hasTz)
        tag |= kHasTz;
    *w++ = char(tag);
    w = putVarint(w, zigzag(dt.seconds));
    if (dt.nanos)
        w = putVarint(w, dt.nanos);
    if (dt.hasTz) {
        const quint16 tz = quint16(dt.tzMinutes);
        *w++ = char(u8(tz & 0xff));
        *w++ = char(u8(tz >> 8));
    }
    return w;
}

// A column of appendRows(): its source, with the way its cells are written
// chosen once for the run, so that a cell costs one dispatch and no test of
// what its source has beside its values.
struct RowBlock::Step {
    enum Kind : std::uint8_t {
        Text,         // UTF-8 of a column that looks for no repeats in the run
        Text4,        // the same in a stride of 4 to 15 bytes, which holds a text of up to 4 in one copy
        Text16,       // the same in a stride of 16 bytes or more, which holds one of up to 16
        Looking,      // UTF-8, shared with an earlier equal text while the column looks for repeats
        Number,       // a NUMBER's length byte and bytes, in a stride of 17 bytes or more
        Double,       // eight bytes
        Date,         // a DATE's seven bytes
        DateNanos,    // with a fraction
        DateZone,     // with a zone, and a fraction when nanos is set
        Fields,       // DateFields
        FieldsNanos,  // with a fraction
        FieldsZone,   // with a zone, and a fraction when nanos is set
        End,          // the row is whole
        // Added to a column's kind for a run of rows that holds a NULL or a
        // cut value: only then are its indicators read.
        Checked = 0x10,
    };
    Kind kind = End;
    Tag tag = kNull;  // Text: kString or kRowId
    const char* data = nullptr;
    size_t stride = 0;
    const qint16* ind = nullptr;
    const quint16* len = nullptr;
    const quint32* nanos = nullptr;
    const qint16* zone = nullptr;
    Seen* seen = nullptr;
    // The dates: the last packed date's seven bytes and its fields. A column's
    // dates often repeat from row to row (a day's rows, the time of a load),
    // and an equal date costs a comparison instead of its packing.
    quint64 dateKey = kNoDateKey;
    quint64 dateFields = 0;
    void* writer = nullptr;  // where writeRows() writes the column's cells, by kind
    void* plain = nullptr;   // Looking: the writer once the column stops looking
    // The kind of the column's plain texts, by its stride: chosen once, so that
    // a cell does not test the stride again.
    Kind plainKind = Text;
};

namespace {
// A DATE's seven bytes as one word, from two reads that overlap in the fourth
// byte and stay within the seven.
[[gnu::always_inline]] inline quint64 dateBytesKey(const char* p) {
    quint32 lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + 3, 4);
    return quint64(lo) | quint64(hi) << 32;
}
// DateFields' seven bytes of fields as one word, without the byte of room after them.
[[gnu::always_inline]] inline quint64 dateFieldsKey(const char* p) {
    static_assert(sizeof(RowBlock::DateFields) == 8 && offsetof(RowBlock::DateFields, second) == 6);
    return load64(p) & 0x00ffffffffffffffull;
}
}  // namespace

// Writes up to `rows` rows by the plan; stops before a row that holds a cut value.
// Out of line: its writers' addresses are kept in a table, which no copy of it could share.
[[gnu::noinline]] int RowBlock::writeRows(Step* steps, int rows, size_t rowRoom) {
    // A text cell of a column that looks for repeats: shared with an earlier
    // equal text. Once the column stops looking, its writer is the plain one
    // for the rest of the run, so that no cell tests whether it still looks.
    auto textCell = [this](char* at, const char* base, Step& st, const char* data, int len)
        __attribute__((always_inline)) {
        Seen& seen = *st.seen;
        auto judged = [&st, &seen] {
            if (seen.off) [[unlikely]]
                st.writer = st.plain;
        };
        if (unsigned(len - kShortestShared) <= unsigned(kTwoWords - kShortestShared))
            return shareAt<2>(at, base, seen, st.tag, data, len, judged);
        if (unsigned(len - kTwoWords - 1) <= unsigned(kShortWords - kTwoWords - 1))
            return shareAt<4>(at, base, seen, st.tag, data, len, judged);
        if (len < kShortestShared)
            return putPlain(at, st.tag, data, len);
        return shareAt<0>(at, base, seen, st.tag, data, len, judged);
    };
    // A short text is copied in one fixed width that its buffer's row and the
    // cell's room both hold (a length under 128 is one byte).
    auto fixedText =
        [](auto width, char* at, Tag tag, const char* p, int len) __attribute__((always_inline)) {
        if (len > width)
            return putPlain(at, tag, p, len);
        at[0] = char(tag);
        at[1] = char(u8(len));
        std::memcpy(at + 2, p, width);
        return at + 2 + len;
    };
    auto fieldsAt = [](const char* p) -> const DateFields& {
        return *reinterpret_cast<const DateFields*>(p);
    };
    // A date cell: the last one's fields again when its date is the same.
    auto dateCell = [](char* at, Step& st, const char* p, quint32 nanos, bool hasTz, qint16 tz)
        __attribute__((always_inline)) {
        if (const quint64 key = dateBytesKey(p); key != st.dateKey) {
            if (!packDateBytes(reinterpret_cast<const u8*>(p), st.dateFields)) [[unlikely]] {
                st.dateKey = kNoDateKey;
                return putDate(at, reinterpret_cast<const u8*>(p), nanos, hasTz, tz);
            }
            st.dateKey = key;
        }
        return putPacked(at, st.dateFields, nanos, hasTz, tz);
    };
    auto fieldsCell = [&fieldsAt](char* at, Step& st, const char* p, quint32 nanos, bool hasTz, qint16 tz)
        __attribute__((always_inline)) {
        if (const quint64 key = dateFieldsKey(p); key != st.dateKey) {
            if (!packDateFields(fieldsAt(p), st.dateFields)) [[unlikely]] {
                st.dateKey = kNoDateKey;
                return putDateFields(at, fieldsAt(p), nanos, hasTz, tz);
            }
            st.dateKey = key;
        }
        return putPacked(at, st.dateFields, nanos, hasTz, tz);
    };
    // Each cell's writer goes on to the next column's by the address its step
    // holds: one indirect jump a cell, told apart by column, with no loop or
    // range check around it. A kind with Checked added starts at its indicator.
    static void* const writers[] = {&&text,        &&text4,      &&text16,    &&looking,  &&number,
                                    &&doubles,     &&date,       &&dateNanos, &&dateZone, &&fields,
                                    &&fieldsNanos, &&fieldsZone, &&end};
    static void* const checkedWriters[] = {&&textChecked,    &&text4Checked,       &&text16Checked,
                                           &&lookingChecked, &&numberChecked,      &&doublesChecked,
                                           &&dateChecked,    &&dateNanosChecked,   &&dateZoneChecked,
                                           &&fieldsChecked,  &&fieldsNanosChecked, &&fieldsZoneChecked};
    static_assert(std::size(writers) == Step::End + 1 && std::size(checkedWriters) == Step::End);
    for (Step* st = steps;; ++st) {
        const int kind = st->kind & ~Step::Checked;
        st->writer = st->kind & Step::Checked ? checkedWriters[kind] : writers[kind];
        st->plain = st->kind & Step::Checked ? checkedWriters[st->plainKind] : writers[st->plainKind];
        if (st->kind == Step::End)
            break;
    }
    // In locals: the cells' bytes are written through a char pointer, which
    // could alias the members, so the compiler would read those again after each.
    char* base = m_data.get();
    char* w = base + m_size;
    // A row is begun with rowRoom bytes of room left: from this address on, the
    // block grows first (from any address when its room is less than rowRoom).
    auto roomEnd = [&] {
        return m_capacity < rowRoom ? 0 : reinterpret_cast<quintptr>(base) + (m_capacity - rowRoom) + 1;
    };
    quintptr full = roomEnd();
    // Each row's start is written as the row begins, and kept by moving on past
    // it once the row is whole.
    quint32* starts = m_rowStarts.get() + m_rows;
    int r = 0;
    // Declared before the first jump, which no declaration may follow.
    Step* st;
    const char* p;
    // The next column's cell, which begins at its indicator when it has to.
#define QZO_NEXT_CELL                                                                                        \
    do {                                                                                                     \
        ++st;                                                                                                \
        p = st->data + size_t(r) * st->stride;                                                               \
        goto * st->writer;                                                                                   \
    } while (false)
    // A cell of a column with NULLs or cut values in the run begins with its
    // indicator: NULL, a cut value (the row is left out), or a value.
#define QZO_INDICATOR                                                                                        \
    if (const qint16 ind = st->ind[r]; ind != 0) {                                                           \
        if (ind != -1)                                                                                       \
            goto cut;                                                                                        \
        *w++ = char(kNull);                                                                                  \
        QZO_NEXT_CELL;                                                                                       \
    }
    for (; r < rows; ++r) {
        if (reinterpret_cast<quintptr>(w) >= full) [[unlikely]] {
            m_size = size_t(w - base);
            grow(m_size + rowRoom);
            base = m_data.get();
            w = base + m_size;
            full = roomEnd();
        }
        *starts = quint32(w - base);
        st = steps;
        p = st->data + size_t(r) * st->stride;
        goto * st->writer;
    text16Checked:
        QZO_INDICATOR
    text16:
        w = fixedText(std::integral_constant<int, 16>(), w, st->tag, p, st->len[r]);
        QZO_NEXT_CELL;
    text4Checked:
        QZO_INDICATOR
    text4:
        w = fixedText(std::integral_constant<int, 4>(), w, st->tag, p, st->len[r]);
        QZO_NEXT_CELL;
    textChecked:
        QZO_INDICATOR
    text:
        w = putPlain(w, st->tag, p, st->len[r]);
        QZO_NEXT_CELL;
    lookingChecked:
        QZO_INDICATOR
    looking:
        w = textCell(w, base, *st, p, st->len[r]);
        QZO_NEXT_CELL;
    numberChecked:
        QZO_INDICATOR
    number:
        // A define buffer holds 22 bytes a NUMBER: one copy of a fixed 16 reads
        // no further than its own.
        if (const int len = u8(p[0]); len >= 1 && len <= 15) {
            w[0] = char(kNumberOra);
            w[1] = char(u8(len));
            std::memcpy(w + 2, p + 1, 16);
            w += 2 + len;
        } else {
            w = putNumber(w, reinterpret_cast<const u8*>(p) + 1, len);
        }
        QZO_NEXT_CELL;
    doublesChecked:
        QZO_INDICATOR
    doubles:
        *w = char(kFloat);
        std::memcpy(w + 1, p, 8);
        w += 9;
        QZO_NEXT_CELL;
    dateChecked:
        QZO_INDICATOR
    date:
        w = dateCell(w, *st, p, 0, false, 0);
        QZO_NEXT_CELL;
    dateNanosChecked:
        QZO_INDICATOR
    dateNanos:
        w = dateCell(w, *st, p, st->nanos[r], false, 0);
        QZO_NEXT_CELL;
    dateZoneChecked:
        QZO_INDICATOR
    dateZone:
        w = dateCell(w, *st, p, st->nanos ? st->nanos[r] : 0, true, st->zone[r]);
        QZO_NEXT_CELL;
    fieldsChecked:
        QZO_INDICATOR
    fields:
        w = fieldsCell(w, *st, p, 0, false, 0);
        QZO_NEXT_CELL;
    fieldsNanosChecked:
        QZO_INDICATOR
    fieldsNanos:
        w = fieldsCell(w, *st, p, st->nanos[r], false, 0);
        QZO_NEXT_CELL;
    fieldsZoneChecked:
        QZO_INDICATOR
    fieldsZone:
        w = fieldsCell(w, *st, p, st->nanos ? st->nanos[r] : 0, true, st->zone[r]);
        QZO_NEXT_CELL;
    end:
        ++starts;
    }
#undef QZO_INDICATOR
#undef QZO_NEXT_CELL
    m_size = size_t(w - base);
    m_rows = size_t(starts - m_rowStarts.get());
    return r;
cut:
    m_size = *starts;  // the row left out
    m_rows = size_t(starts - m_rowStarts.get());
    forgetFrom(quint32(m_size));
    return r;
}

namespace {
// Whether any of n indicators is other than 0 (a NULL or a cut value), read
// four to a word.
bool anyIndicator(const qint16* ind, int n) {
    quint64 any = 0;
    int i = 0;
    for (; i + 16 <= n; i += 16)
        any |= (load64(ind + i) | load64(ind + i + 4)) | (load64(ind + i + 8) | load64(ind + i + 12));
    for (; i + 4 <= n; i += 4)
        any |= load64(ind + i);
    for (; i < n; ++i)
        any |= quint16(ind[i]);
    return any != 0;
}
// Whether any of n text lengths is kShortestShared or more: the lengths ORed
// together, four to a word, hold a bit of 8 or above then.
// A column of mostly long texts answers at its first row.
bool anyLong(const quint16* len, int n) {
    static_assert(kShortestShared == 8);
    constexpr quint64 kLong = 0xfff8fff8fff8fff8ull;
    int i = 0;
    for (; i + 16 <= n; i += 16)
        if (((load64(len + i) | load64(len + i + 4)) | (load64(len + i + 8) | load64(len + i + 12))) & kLong)
            return true;
    quint64 any = 0;
    for (; i + 4 <= n; i += 4)
        any |= load64(len + i);
    for (; i < n; ++i)
        any |= len[i];
    return (any & kLong) != 0;
}
}  // namespace

int RowBlock::appendRows(const Source* sources, int rows) {
    m_walkedRow = -1;  // the last row changes
    prepareSeen(size_t(m_columns));
    // The plan, and the most a row can take: with that much room left at its
    // start, its cells are written without a check of their own.
    // The steps of a narrow result on the stack, each made as it is planned: a
    // call writes a run of a few rows, and clearing room for the widest plan
    // first would cost it more than a row.
    union Local {
        Local() {}
        Step steps[17];
    } local;
    std::vector<Step> heap;
    Step* const steps = m_columns < 17 ? local.steps : (heap.resize(size_t(m_columns) + 1), heap.data());
    size_t rowRoom = 0;
    for (int c = 0; c < m_columns; ++c) {
        const Source& s = sources[c];
        new (&steps[c])
            Step{Step::End, kNull, s.data, s.stride, s.ind, s.len, s.nanos, s.zone, &m_seen[size_t(c)]};
        Step& st = steps[c];
        switch (s.kind) {
        case Source::Text:
        case Source::RowId:
            st.plainKind = s.stride >= 16 ? Step::Text16 : s.stride >= 4 ? Step::Text4 : Step::Text;
            st.kind = st.plainKind;
            st.tag = s.kind == Source::RowId ? kRowId : kString;
            rowRoom += kMaxTextHead + s.stride;
            break;
        case Source::Number:
            st.kind = Step::Number;
            rowRoom += kMaxNumberCell;
            break;
        case Source::Double:
            st.kind = Step::Double;
            rowRoom += 9;
            break;
        case Source::Date:
        case Source::Fields: {
            const bool fields = s.kind == Source::Fields;
            st.kind = s.zone    ? (fields ? Step::FieldsZone : Step::DateZone)
                      : s.nanos ? (fields ? Step::FieldsNanos : Step::DateNanos)
                                : (fields ? Step::Fields : Step::Date);
            rowRoom += kMaxDateCell;
            break;
        }
        }
    }
    // Runs of up to kRunRows rows, each from the sources' rows moved on by the
    // runs before.
    new (&steps[m_columns]) Step();
    if (m_rowCapacity < m_rows + size_t(rows))
        reserveRowStarts(m_rows + size_t(rows));
    int done = 0;
    while (done < rows) {
        const int n = std::min(rows - done, kRunRows);
        for (Step* st = steps; st->kind != Step::End; ++st) {
            int kind = st->kind & ~Step::Checked;
            // A text column looks for repeats in the run only while it still
            // does and some of its texts are long enough to share.
            if (st->tag != kNull) {
                kind = !st->seen->off && st->stride >= size_t(kShortestShared) && anyLong(st->len, n)
                           ? Step::Looking
                           : st->plainKind;
                // Its table made ready before its first text, as that text would:
                // no check of it per cell.
                if (kind == Step::Looking && st->seen->table.empty())
                    startSeen(*st->seen);
            }
            st->kind = Step::Kind(anyIndicator(st->ind, n) ? kind | Step::Checked : kind);
        }
        const int written = writeRows(steps, n, rowRoom);
        done += written;
        if (written < n)
            break;
        for (Step* st = steps; st->kind != Step::End; ++st) {
            st->data += size_t(n) * st->stride;
            st->ind += n;
            if (st->len)
                st->len += n;
            if (st->nanos)
                st->nanos += n;
            if (st->zone)
                st->zone += n;
        }
    }
    m_next = m_columns;
    return done;
}

void RowBlock::setBytes(int col, const QByteArray& bytes) {
    if (!place(col))
        return rewrite(col, Value(bytes));
    putText(kBytes, bytes.constData(), int(bytes.size()));
}

void RowBlock::setLob(int col, LobPtr lob) {
    if (!lob)
        return setNull(col);
    if (!place(col))
        return rewrite(col, Value(std::move(lob)));
    char* w = room(11);
    *w++ = char(kLob);
    setEnd(putVarint(w, m_lobs.size()));
    m_lobs.push_back(std::move(lob));
}

void RowBlock::set(int col, const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Null: setNull(col); break;
    case Value::Kind::Integer: setInteger(col, v.toInteger()); break;
    case Value::Kind::Float: setDouble(col, v.toDouble()); break;
    case Value::Kind::Number: setNumber(col, v.textView()); break;
    case Value::Kind::String: setString(col, v.textView()); break;
    case Value::Kind::RowId: setRowId(col, v.textView()); break;
    case Value::Kind::DateTime: setDateTime(col, v.toOraDateTime()); break;
    case Value::Kind::Bytes: setBytes(col, v.toBytes()); break;
    case Value::Kind::Lob: setLob(col, v.toLob()); break;
    }
}

// A column of the last row written a second time: the row is written again
// with the new value, which a fetch never needs.
void RowBlock::rewrite(int col, const Value& v) {
    const int row = rowCount() - 1;
    std::vector<Value> values(size_t(std::max(m_columns, col + 1)));
    for (int c = 0; c < m_next; ++c)
        values[size_t(c)] = value(row, c);
    values[size_t(col)] = v;
    const int written = std::max(m_next, col + 1);
    // The row's texts are not shared with others: earlier rows never refer to a
    // later one, and the remembered texts of this row go with it.
    const quint32 start = m_rowStarts.get()[m_rows - 1];
    forgetFrom(start);
    m_size = start;
    m_next = 0;
    for (int c = 0; c < written; ++c)
        set(c, values[size_t(c)]);
}

void RowBlock::forgetFrom(quint32 offset) {
    for (Seen& seen : m_seen) {
        for (Seen::Slot& slot : seen.table)
            if (slot.at > offset) {
                slot = Seen::Slot();
                --seen.used;
            }
        // No text is followed by one forgotten: its slot may hold another later.
        for (Seen::Slot& slot : seen.table)
            if (slot.next && seen.table[slot.next - 1].at == 0)
                slot.next = 0;
        // The last text may be one of those: the next one starts afresh.
        seen.last = seen.guess = 0;
    }
}

quint64 RowBlock::plainColumns() const {
    quint64 plain = m_plain;
    for (size_t c = 0; c < m_seen.size() && c < 64; ++c)
        if (m_seen[c].off)
            plain |= quint64(1) << c;
    return plain;
}

void RowBlock::finish() {
    // Shrinking gives the room back in place: no copy.
    if (m_capacity > m_size)
        reallocate(m_size);
    if (m_rowCapacity > m_rows)
        reserveRowStarts(m_rows);
    m_lobs.shrink_to_fit();
    // Only writing needs the remembered texts.
    m_seen.clear();
    m_seen.shrink_to_fit();
}

const std::uint8_t* RowBlock::find(int row, int col) const {
    if (col >= m_columns)
        return nullptr;
    const u8* base = reinterpret_cast<const u8*>(m_data.get());
    if (row != m_walkedRow) {
        // One walk over the row notes where each of its cells begins; a cell past
        // the row's end is NULL.
        const quint32* starts = m_rowStarts.get();
        const u8* p = base + starts[size_t(row)];
        const u8* end = base + (size_t(row) + 1 < m_rows ? starts[size_t(row) + 1] : m_size);
        m_walked.resize(size_t(m_columns));
        for (int c = 0; c < m_columns; ++c) {
            if (p >= end) {
                m_walked[size_t(c)] = 0;
                continue;
            }
            m_walked[size_t(c)] = quint32(p - base) + 1;
            const u8 tag = *p++;
            switch (tag & 0x0f) {
            case kNull: break;
            case kInteger:
            case kNumberInt:
            case kLob: p = passVarint(p); break;
            case kShared: p = sharedText(p, tag).second; break;
            case kDateParts:
                p += 5;
                if (tag & kHasNanos)
                    p = passVarint(p);
                if (tag & kHasTz)
                    p += 2;
                break;
            case kNumberBcd: p += 1 + (*p + 1) / 2; break;
            case kNumberOra: p += 1 + *p; break;
            case kFloat: p += 8; break;
            case kDateTime:
                p = passVarint(p);
                if (tag & kHasNanos)
                    p = passVarint(p);
                if (tag & kHasTz)
                    p += 2;
                break;
            default: {  // texts and bytes
                quint64 n = 0;
                p = readVarint(p, n) + n;
            }
            }
        }
        m_walkedRow = row;
    }
    const quint32 at = m_walked[size_t(col)];
    return at ? base + at - 1 : nullptr;
}

const std::uint8_t* RowBlock::findValue(int row, int col) const {
    const u8* p = find(row, col);
    if (p && (*p & 0x0f) == kShared)
        p = sharedText(p + 1, *p).first;
    return p;
}

bool RowBlock::isNull(int row, int col) const {
    const u8* p = find(row, col);
    return !p || *p == kNull;
}

Value RowBlock::value(int row, int col) const {
    const u8* p = findValue(row, col);
    if (!p)
        return Value();
    const u8 tag = *p++;
    quint64 n = 0;
    switch (tag & 0x0f) {
    case kNull: return Value();
    case kInteger: readVarint(p, n); return Value(unzigzag(n));
    case kNumberInt: readVarint(p, n); return Value::number(QString::number(unzigzag(n)));
    case kNumberBcd: {
        const int count = *p++;
        char16_t text[256];
        for (int i = 0; i < count; ++i)
            text[i] = char16_t(kPackedNumberChars[i % 2 ? p[i / 2] & 0x0f : p[i / 2] >> 4]);
        return Value::number(QString::fromUtf16(text, count));
    }
    case kNumberOra: {
        char16_t text[oci::kNumberTextMax];
        const int w = oci::numberToText(p + 1, *p, text);
        return w < 0 ? Value() : Value::number(QString::fromUtf16(text, w));
    }
    case kFloat: {
        double d;
        std::memcpy(&d, p, 8);
        return Value(d);
    }
    case kDateTime: {
        OraDateTime dt;
        p = readVarint(p, n);
        dt.seconds = unzigzag(n);
        if (tag & kHasNanos) {
            p = readVarint(p, n);
            dt.nanos = quint32(n);
        }
        if (tag & kHasTz) {
            dt.hasTz = true;
            dt.tzMinutes = qint16(quint16(p[0] | p[1] << 8));
        }
        return Value(dt);
    }
    case kDateParts: {
        quint64 fields = 0;
        for (int i = 0; i < 5; ++i)
            fields |= quint64(p[i]) << (8 * i);
        p += 5;
        const int y = int(fields >> 26) - 4712;
        const std::uint8_t bytes[7] = {std::uint8_t(100 + y / 100),
                                       std::uint8_t(100 + y % 100),
                                       std::uint8_t(fields >> 22 & 0x0f),
                                       std::uint8_t(fields >> 17 & 0x1f),
                                       std::uint8_t((fields >> 12 & 0x1f) + 1),
                                       std::uint8_t((fields >> 6 & 0x3f) + 1),
                                       std::uint8_t((fields & 0x3f) + 1)};
        OraDateTime dt = oci::dateFromBytes(bytes);
        if (tag & kHasNanos) {
            p = readVarint(p, n);
            dt.nanos = quint32(n);
        }
        if (tag & kHasTz) {
            dt.hasTz = true;
            dt.tzMinutes = qint16(quint16(p[0] | p[1] << 8));
        }
        return Value(dt);
    }
    case kLob: readVarint(p, n); return Value(m_lobs[size_t(n)]);
    default: break;
    }
    p = readVarint(p, n);
    const char* data = reinterpret_cast<const char*>(p);
    switch (tag) {
    case kNumberText: return Value::number(QString::fromUtf8(data, qsizetype(n)));
    case kString: return Value(QString::fromUtf8(data, qsizetype(n)));
    case kRowId: return Value::rowId(QString::fromUtf8(data, qsizetype(n)));
    case kBytes: return Value(QByteArray(data, qsizetype(n)));
    }
    return Value();
}

RowBlock::CellText RowBlock::utf8Text(int row, int col, char* buffer, QByteArrayView& text) const {
    const u8* p = findValue(row, col);
    if (!p)
        return CellText::Null;
    const u8 tag = *p++;
    quint64 n = 0;
    switch (tag & 0x0f) {
    case kNull: return CellText::Null;
    case kInteger:
    case kNumberInt: {
        readVarint(p, n);
        char* const end = buffer + 24;
        const char* const w = stored::putDecimal(end, unzigzag(n));
        text = QByteArrayView(w, end - w);
        return (tag & 0x0f) == kInteger ? CellText::Integer : CellText::Number;
    }
    case kNumberBcd: {
        const int count = *p++;
        stored::unpackNumber(p, count, buffer);
        text = QByteArrayView(buffer, count);
        return CellText::Number;
    }
    case kNumberOra: {
        char16_t wide[oci::kNumberTextMax];
        const int w = oci::numberToText(p + 1, *p, wide);
        if (w < 0)
            return CellText::Null;  // value() gives NULL for bytes that are no NUMBER
        for (int i = 0; i < w; ++i)
            buffer[i] = char(wide[i]);
        text = QByteArrayView(buffer, w);
        return CellText::Number;
    }
    case kNumberText:
    case kString:
    case kRowId: {
        p = readVarint(p, n);
        text = QByteArrayView(reinterpret_cast<const char*>(p), qsizetype(n));
        if (tag == kString)
            return CellText::String;
        if (tag == kRowId)
            return CellText::RowId;
        return tag == kNumberText ? CellText::Number : CellText::Null;  // as value() reads a flagged tag
    }
    default: return CellText::Other;
    }
}

size_t RowBlock::memoryUsage() const {
    size_t n = sizeof(*this) + m_capacity + m_rowCapacity * sizeof(quint32) +
               m_lobs.capacity() * sizeof(LobPtr) + m_seen.capacity() * sizeof(Seen) +
               m_walked.capacity() * sizeof(quint32);
    for (const Seen& s : m_seen)
        n += s.table.capacity() * sizeof(Seen::Slot);
    return n;
}

}  // namespace qzo::db
