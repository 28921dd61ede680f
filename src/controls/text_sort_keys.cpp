#include "controls/text_sort_keys.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

namespace qzo::controls {

TextSortKeys::TextSortKeys(size_t count, const QLocale& locale) : m_keys(count) {
    m_bytes.reserve(count * 16);
    // Set up as QCollator sets up the collator localeAwareCompare uses; where
    // it has none (the C locale, or a locale the collation library cannot
    // open) texts compare by their UTF-16 code units, and so do these keys.
    if (locale.language() == QLocale::C)
        return;
    const QByteArray name = locale.bcp47Name().replace('-', '_').toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) {
        if (m_collator)
            ucol_close(m_collator);
        m_collator = nullptr;
        return;
    }
    // Each attribute set on its own, a failed one leaving the rest as they are.
    const std::pair<UColAttribute, UColAttributeValue> attributes[] = {
        {UCOL_NORMALIZATION_MODE, UCOL_ON},
        {UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH},
        {UCOL_NUMERIC_COLLATION, UCOL_OFF},
        {UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE},
    };
    for (const auto& [attribute, value] : attributes) {
        status = U_ZERO_ERROR;
        ucol_setAttribute(m_collator, attribute, value, &status);
    }
}

TextSortKeys::~TextSortKeys() {
    if (m_collator)
        ucol_close(m_collator);
}

void TextSortKeys::Set(size_t place, QStringView text) {
    const size_t start = m_bytes.size();
    // An empty text comes before every other (as localeAwareCompare has it,
    // even before a text the collator ignores whole): its key is empty, and
    // every other key has at least the collator's level separators.
    if (!text.isEmpty()) {
        if (m_collator) {
            const auto* units = reinterpret_cast<const UChar*>(text.utf16());
            const auto length = int32_t(text.size());
            constexpr size_t kMostRoom = size_t(std::numeric_limits<int32_t>::max());
            size_t room = std::min(size_t(text.size()) * 4 + 16, kMostRoom);
            for (;;) {
                m_bytes.resize(start + room);
                const int32_t needed =
                    ucol_getSortKey(m_collator, units, length, m_bytes.data() + start, int32_t(room));
                if (needed <= 0) {
                    m_bytes.resize(start);
                    break;
                }
                if (size_t(needed) <= room) {
                    m_bytes.resize(start + size_t(needed) - 1);  // without the closing zero byte
                    break;
                }
                room = size_t(needed);
            }
        } else {
            // Each code unit as UTF-8 writes a value of its size: the bytes
            // order as the units do, and no unit's bytes begin another's.
            for (const QChar c : text) {
                const char16_t u = c.unicode();
                if (u < 0x80) {
                    m_bytes.push_back(std::uint8_t(u));
                } else if (u < 0x800) {
                    m_bytes.push_back(std::uint8_t(0xc0 | (u >> 6)));
                    m_bytes.push_back(std::uint8_t(0x80 | (u & 0x3f)));
                } else {
                    m_bytes.push_back(std::uint8_t(0xe0 | (u >> 12)));
                    m_bytes.push_back(std::uint8_t(0x80 | ((u >> 6) & 0x3f)));
                    m_bytes.push_back(std::uint8_t(0x80 | (u & 0x3f)));
                }
            }
        }
    }
    m_keys[place] = {start, m_bytes.size()};
}

size_t TextSortKeys::CommonPrefix() const {
    if (m_keys.empty())
        return 0;
    const std::uint8_t* first = m_bytes.data() + m_keys[0].start;
    size_t common = m_keys[0].end - m_keys[0].start;
    for (size_t i = 1; i < m_keys.size() && common > 0; ++i) {
        const std::uint8_t* key = m_bytes.data() + m_keys[i].start;
        const size_t n = std::min(common, m_keys[i].end - m_keys[i].start);
        common = size_t(std::mismatch(first, first + n, key).first - first);
    }
    return common;
}

namespace {
// One text while it is being placed: eight bytes of its key from the depth
// reached, as a number, then how many bytes were left from there (nine for
// "more than eight") and its place. Inverted for a descending order, except
// the place: equal texts keep their order both ways.
struct Entry {
    quint64 prefix;
    quint64 tail;  // the bytes left (0..9) above, the place below
};
constexpr int kPlaceBits = 32;
constexpr quint64 kMore = 9;
}  // namespace

std::vector<int> TextSortKeys::Order(bool descending) const {
    const size_t count = m_keys.size();
    std::vector<Entry> entries(count);
    for (size_t i = 0; i < count; ++i)
        entries[i].tail = i;
    // Runs of entries whose keys agree up to a depth: first all of them, after
    // the bytes every key shares. Each run is ordered by the next eight bytes;
    // among those equal there, keys that end there are equal (and keep their
    // order) and the others go on as a run of their own, eight bytes deeper.
    std::vector<std::tuple<Entry*, Entry*, size_t>> runs;
    if (count > 1)
        runs.emplace_back(entries.data(), entries.data() + count, CommonPrefix());
    const quint64 goesOn = descending ? 0 : kMore;
    while (!runs.empty()) {
        const auto [first, last, depth] = runs.back();
        runs.pop_back();
        for (Entry* e = first; e != last; ++e) {
            const size_t place = size_t(e->tail & ((quint64(1) << kPlaceBits) - 1));
            const std::uint8_t* key = m_bytes.data() + m_keys[place].start + depth;
            const size_t left = m_keys[place].end - m_keys[place].start - depth;
            quint64 prefix = 0;
            for (size_t k = 0, n = std::min<size_t>(left, 8); k < n; ++k)
                prefix |= quint64(key[k]) << (56 - 8 * k);
            quint64 rest = std::min<quint64>(left, kMore);
            if (descending) {
                prefix = ~prefix;
                rest = kMore - rest;
            }
            e->prefix = prefix;
            e->tail = rest << kPlaceBits | place;
        }
        std::sort(first, last, [](const Entry& a, const Entry& b) {
            return a.prefix != b.prefix ? a.prefix < b.prefix : a.tail < b.tail;
        });
        for (Entry* run = first; run != last;) {
            Entry* end = run + 1;
            while (end != last && end->prefix == run->prefix &&
                   (end->tail >> kPlaceBits) == (run->tail >> kPlaceBits))
                ++end;
            if (end - run > 1 && (run->tail >> kPlaceBits) == goesOn)
                runs.emplace_back(run, end, depth + 8);
            run = end;
        }
    }
    std::vector<int> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = int(entries[i].tail & ((quint64(1) << kPlaceBits) - 1));
    return order;
}

}  // namespace qzo::controls
