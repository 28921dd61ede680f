#pragma once
// The order of many texts as QString::localeAwareCompare gives it, found
// without comparing the texts themselves: each text becomes a string of bytes
// that compares as the text does (the collator's sort key, or in the C locale
// an encoding of its UTF-16 code units), all of them in one block, and the
// texts are ordered by those bytes a few at a time from a small array. A sort
// of a hundred thousand texts then reads a few megabytes once instead of
// following two pointers per key in every comparison.

#include <QLocale>
#include <QStringView>

#include <cstdint>
#include <vector>

struct UCollator;

namespace qzo::controls {

class TextSortKeys {
public:
    // Keys for count texts (each empty until it is set), in the collation of
    // locale, which localeAwareCompare takes from the default locale (the
    // system's unless QLocale::setDefault chose another).
    explicit TextSortKeys(size_t count, const QLocale& locale = QLocale());
    ~TextSortKeys();
    TextSortKeys(const TextSortKeys&) = delete;
    TextSortKeys& operator=(const TextSortKeys&) = delete;

    // The text at place (below size()), set once, in any order of places.
    void Set(size_t place, QStringView text);
    size_t size() const { return m_keys.size(); }

    // The places 0..size()-1 ordered by their texts, ascending or descending;
    // equal texts keep the order of their places.
    std::vector<int> Order(bool descending) const;

private:
    struct Key {
        size_t start = 0, end = 0;  // in m_bytes
    };
    size_t CommonPrefix() const;

    UCollator* m_collator = nullptr;  // none: the C locale's order of code units
    std::vector<std::uint8_t> m_bytes;
    std::vector<Key> m_keys;  // by place
};

}  // namespace qzo::controls
