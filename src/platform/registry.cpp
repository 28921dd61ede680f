#include "platform/registry.h"

#include "platform/atomic_file.h"
#include "platform/utf8_sequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringTokenizer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace qzo::platform {

namespace {

// Keys deeper than this are refused when made and read as damaged from a file.
constexpr int kMaxKeyDepth = 256;

// A name as the maps key it: case-folded. Names are nearly always ASCII, for
// which the fold is A-Z to a-z and nothing else, done here without the general
// tables; a name already folded is given back as it is, without a new string.
// Anything with a character beyond ASCII takes the full fold.
QString foldName(const QString& name) {
    const char16_t* p = reinterpret_cast<const char16_t*>(name.constData());
    const qsizetype n = name.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x80)
            return name.toCaseFolded();
        if (char16_t(c - u'A') < 26)
            break;
    }
    if (i == n)
        return name;
    QString folded(n, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    std::memcpy(out, p, size_t(i) * sizeof(char16_t));
    for (; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x80)
            return name.toCaseFolded();
        out[i] = char16_t(c - u'A') < 26 ? char16_t(c + 0x20) : c;
    }
    return folded;
}

// The folded form of a name for a look-up only: an ASCII name that fits is
// folded into a buffer of its own and seen through a string that does not own
// it, so a look-up makes no string. It must not outlive the look-up, nor be
// stored in a map (the buffer goes with it); others are folded by foldName().
class FoldedLookup {
public:
    explicit FoldedLookup(QStringView name) {
        const qsizetype n = name.size();
        if (n <= qsizetype(std::size(m_buffer))) {
            const char16_t* p = name.utf16();
            qsizetype i = 0;
            for (; i < n; ++i) {
                const char16_t c = p[i];
                if (c >= 0x80)
                    break;
                m_buffer[i] = char16_t(c - u'A') < 26 ? char16_t(c + 0x20) : c;
            }
            if (i == n) {
                m_key = QString::fromRawData(reinterpret_cast<const QChar*>(m_buffer), n);
                m_raw = true;
                return;
            }
        }
        m_key = foldName(name.toString());
    }
    FoldedLookup(const FoldedLookup&) = delete;
    FoldedLookup& operator=(const FoldedLookup&) = delete;

    const QString& key() const { return m_key; }
    // The folded name as a string of its own, to be kept.
    QString owned() const { return m_raw ? QString(m_key.constData(), m_key.size()) : m_key; }

private:
    char16_t m_buffer[64];
    QString m_key;
    bool m_raw = false;
};

bool sameValue(const RegValue& a, const RegValue& b) {
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case RegDataType::Integer: return a.dword == b.dword;
    case RegDataType::String:
    case RegDataType::ExpandString: return a.text == b.text;
    default: return a.binary == b.binary;
    }
}

// A stretch of a text: where it starts and how many bytes it takes.
struct TextSpan {
    qsizetype at = 0;
    qsizetype size = 0;
};

using NamedValues = std::vector<std::pair<QString, RegValue>>;

// A key's values by folded name: places in its list of values, each beside the
// hash of its name folded, in one open-addressed table. No folded copy of a name
// is made or kept (names are folded for the look-up, on the stack), so a key of
// a hundred thousand values costs one block here rather than a string and a
// node per value.
class ValueIndex {
public:
    qsizetype size() const { return m_count; }

    void reserve(qsizetype values) {
        if (capacityFor(values) > qsizetype(m_slots.size()))
            regrow(capacityFor(values));
    }

    // The place of the value whose folded name is `folded`, or -1.
    qsizetype find(const QString& folded, const NamedValues& values) const {
        if (m_count == 0)
            return -1;
        const quint32 h = hashOf(folded);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = m_slots[i];
            if (s.place < 0)
                return -1;
            if (s.hash == h && FoldedLookup(values[size_t(s.place)].first).key() == folded)
                return s.place;
        }
    }

    // Files the value at `place` under its folded name `folded`; false (and
    // nothing filed) when a value of that name is filed already.
    bool insert(const QString& folded, qsizetype place, const NamedValues& values) {
        if (capacityFor(m_count + 1) > qsizetype(m_slots.size()))
            regrow(capacityFor(m_count + 1));
        return insertHashed(hashOf(folded), &folded, place, values);
    }

    // Files the values from `from` on; false when one of them has the name of one
    // filed before it. The table of a large key is far bigger than a cache, and
    // every value lands in another part of it: the hashes are taken first, and
    // each value's part of the table is fetched while those before it are filed.
    bool insertFrom(qsizetype from, const NamedValues& values) {
        const qsizetype n = qsizetype(values.size());
        if (from >= n)
            return true;
        reserve(m_count + n - from);
        std::vector<quint32> hashes(size_t(n - from));
        for (qsizetype i = from; i < n; ++i)
            hashes[size_t(i - from)] = hashOf(FoldedLookup(values[size_t(i)].first).key());
        const size_t mask = m_slots.size() - 1;
        constexpr qsizetype kAhead = 16;
        for (qsizetype i = from; i < n; ++i) {
#if defined(__GNUC__)
            if (i + kAhead < n)
                __builtin_prefetch(&m_slots[hashes[size_t(i + kAhead - from)] & mask], 1);
#endif
            if (!insertHashed(hashes[size_t(i - from)], nullptr, i, values))
                return false;
        }
        return true;
    }

    // Files every value afresh (after values were taken out of the list).
    void rebuild(const NamedValues& values) {
        m_slots.assign(size_t(capacityFor(qsizetype(values.size()))), Slot{});
        m_count = 0;
        insertFrom(0, values);
    }

private:
    struct Slot {
        quint32 hash = 0;
        qint32 place = -1;
    };

    // `folded` is the folded name of the value at `place`; null: fold it when
    // a value of the same hash is met.
    bool insertHashed(quint32 h, const QString* folded, qsizetype place, const NamedValues& values) {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& s = m_slots[i];
            if (s.place < 0) {
                s = Slot{h, qint32(place)};
                ++m_count;
                return true;
            }
            if (s.hash != h)
                continue;
            const FoldedLookup other(values[size_t(s.place)].first);
            if (folded ? other.key() == *folded
                       : other.key() == FoldedLookup(values[size_t(place)].first).key())
                return false;
        }
    }

    // At most half full, in a power of two.
    static qsizetype capacityFor(qsizetype values) {
        qsizetype capacity = 8;
        while (capacity < 2 * values)
            capacity *= 2;
        return capacity;
    }
    static quint32 hashOf(const QString& folded) {
        return quint32(qHash(QStringView(folded)));
    }

    void regrow(qsizetype capacity) {
        std::vector<Slot> old(size_t(capacity), Slot{});
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot& s : old) {
            if (s.place < 0)
                continue;
            size_t i = s.hash & mask;
            while (m_slots[i].place >= 0)
                i = (i + 1) & mask;
            m_slots[i] = s;
        }
    }

    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
};

struct Node {
    QString name;
    NamedValues values;     // in order of first write
    ValueIndex valueIndex;  // folded name -> place in values
    // Where each value stands, as the file writes it, in the text this tree was
    // last written as, or read from when laid out as this program writes it
    // (`spanText`, shared with the store's copy of the file), kept while the
    // value stands, so that a save of one change copies every other value's line
    // instead of formatting it again. An empty span is a value to format; spans
    // out of step with `values` (after a merge) mean none is kept.
    mutable QByteArray spanText;
    mutable std::vector<TextSpan> valueSpans;
    std::map<QString, std::unique_ptr<Node>> children;  // keyed by folded name

    RegValue* findValue(const QString& valueName) { return findFoldedValue(FoldedLookup(valueName).key()); }
    RegValue* findFoldedValue(const QString& folded) {
        const qsizetype at = valueIndex.find(folded, values);
        return at < 0 ? nullptr : &values[size_t(at)].second;
    }
    const RegValue* findValue(const QString& valueName) const {
        return const_cast<Node*>(this)->findValue(valueName);
    }

    // Replaces the value of that name (keeping its spelling and place) or appends it.
    void setValue(const QString& valueName, const RegValue& v) {
        const FoldedLookup folded(valueName);
        const qsizetype at = valueIndex.find(folded.key(), values);
        if (at >= 0) {
            values[size_t(at)].second = v;
            if (size_t(at) < valueSpans.size())
                valueSpans[size_t(at)] = TextSpan{};
            return;
        }
        values.emplace_back(valueName, v);
        valueIndex.insert(folded.key(), qsizetype(values.size()) - 1, values);
        if (valueSpans.size() + 1 == values.size())
            valueSpans.emplace_back();
    }

    bool removeValue(const QString& valueName) {
        const qsizetype at = valueIndex.find(FoldedLookup(valueName).key(), values);
        if (at < 0)
            return false;
        values.erase(values.begin() + at);
        if (size_t(at) < valueSpans.size() && valueSpans.size() == values.size() + 1)
            valueSpans.erase(valueSpans.begin() + at);
        else
            valueSpans.clear();
        valueIndex.rebuild(values);
        return true;
    }

    std::unique_ptr<Node> clone() const {
        auto copy = std::make_unique<Node>();
        copy->name = name;
        copy->values = values;
        copy->valueIndex = valueIndex;
        for (const auto& [f, child] : children)
            copy->children.emplace(f, child->clone());
        return copy;
    }

    bool sameValues(const Node& other) const {
        if (values.size() != other.values.size())
            return false;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i].first != other.values[i].first ||
                !sameValue(values[i].second, other.values[i].second))
                return false;
        return true;
    }

    bool sameTree(const Node& other) const {
        if (!sameValues(other) || children.size() != other.children.size())
            return false;
        for (auto a = children.begin(), b = other.children.begin(); a != children.end(); ++a, ++b)
            if (a->first != b->first || !a->second->sameTree(*b->second))
                return false;
        return true;
    }
};

// The three-way merge that lets several processes share one settings file the way
// they share the registry: a key of `mine` that differs from `base` (the file as this
// store last read or wrote it) carries this process's writes and deletions; whatever
// this process left alone is taken from `disk` (the file as it is now). Null means
// the key does not exist there. A value set to what it already held is no change.
std::unique_ptr<Node> mergeNode(const Node* base, const Node* mine, const Node* disk) {
    if (!mine) {
        if (base)
            return nullptr;  // deleted here
        return disk ? disk->clone() : nullptr;
    }
    if (base && !disk && base->sameTree(*mine))
        return nullptr;  // deleted elsewhere, untouched here

    auto result = std::make_unique<Node>();
    result->name = mine->name;
    if (base && disk && base->sameValues(*mine)) {
        result->values = disk->values;
        result->valueIndex = disk->valueIndex;
    } else {
        for (const auto& [name, v] : mine->values) {
            const RegValue* before = base ? base->findValue(name) : nullptr;
            if (before && sameValue(*before, v)) {
                // Left alone here: whatever the file holds now (or its deletion) stands.
                if (const RegValue* now = disk ? disk->findValue(name) : nullptr)
                    result->setValue(name, *now);
            } else {
                result->setValue(name, v);
            }
        }
        if (disk)
            for (const auto& [name, v] : disk->values)
                if (!mine->findValue(name) && !(base && base->findValue(name)))
                    result->setValue(name, v);  // added elsewhere
    }

    auto childOf = [](const Node* n, const QString& f) -> const Node* {
        if (!n)
            return nullptr;
        const auto it = n->children.find(f);
        return it == n->children.end() ? nullptr : it->second.get();
    };
    for (const auto& [f, child] : mine->children)
        if (auto merged = mergeNode(childOf(base, f), child.get(), childOf(disk, f)))
            result->children.emplace(f, std::move(merged));
    if (disk)
        for (const auto& [f, child] : disk->children)
            if (!mine->children.count(f) && !childOf(base, f))
                result->children.emplace(f, child->clone());  // made elsewhere
    return result;
}

QStringList splitPath(const QString& path) {
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    return parts;
}

// splitPath(path) joined again, without the list, when the path already is so
// but for the backslash an absolute path begins with (as the program's own paths
// are): parts parted by one backslash, none empty and none beginning or ending
// with a blank. Without that backslash it is the path itself, not a new string.
QString normalPath(const QString& path) {
    const QChar* p = path.constData();
    const qsizetype n = path.size();
    const qsizetype from = n > 1 && p[0] == QLatin1Char('\\') ? 1 : 0;
    qsizetype start = from;
    for (qsizetype i = from; i <= n; ++i) {
        if (i < n && p[i] != QLatin1Char('\\'))
            continue;
        if (i == start || p[start].isSpace() || p[i - 1].isSpace())
            return splitPath(path).join(QLatin1Char('\\'));
        start = i + 1;
    }
    return from == 0 ? path : path.sliced(from);
}

// A key's identity across spellings of its path, for the values seen in it.
QString seenPath(const QString& path) {
    QStringList parts = splitPath(path);
    for (QString& part : parts)
        part = foldName(part);
    return parts.join(QLatin1Char('\\'));
}

const char* typeName(RegDataType t) {
    switch (t) {
    case RegDataType::String: return "sz";
    case RegDataType::ExpandString: return "expand_sz";
    case RegDataType::Integer: return "dword";
    case RegDataType::Binary: return "binary";
    default: return "unknown";
    }
}

RegDataType typeFromName(const QString& s) {
    if (s == QLatin1String("sz"))
        return RegDataType::String;
    if (s == QLatin1String("expand_sz"))
        return RegDataType::ExpandString;
    if (s == QLatin1String("dword"))
        return RegDataType::Integer;
    if (s == QLatin1String("binary"))
        return RegDataType::Binary;
    return RegDataType::Unknown;
}

// The file's text, written straight from the tree: a save costs one pass over
// the values, without a document model in between. Strings are encoded as UTF-8
// in place, with no copy of their own; a lone half of a surrogate pair goes as
// the converter writes it.
constexpr qsizetype kMaxJsonBytesPerChar = 6;  // "\u001f"

// How many of the (up to) eight characters at `data` a JSON string holds as they
// are, from the first: printable ASCII that is neither a quote nor a backslash.
// Nearly every character of the settings is one of these; they are copied eight
// at a time.
inline int plainAsciiRun8(const char16_t* data, qsizetype left, char* w) {
#if defined(__SSE2__)
    if (left >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
        // Signed compares: a character from 0x8000 up counts as below 0x20.
        const __m128i bad = _mm_or_si128(
            _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(0x20)), _mm_cmpgt_epi16(v, _mm_set1_epi16(0x7F))),
            _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('"')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\\'))));
        if (_mm_movemask_epi8(bad) == 0) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(w), _mm_packus_epi16(v, v));
            return 8;
        }
    }
#else
    Q_UNUSED(data);
    Q_UNUSED(left);
    Q_UNUSED(w);
#endif
    return 0;
}

// Writes the character at data[i] (with the low half of its pair) as a JSON
// string holds it, and steps i past it.
char* putJsonChar(char* w, const char16_t* data, qsizetype n, qsizetype& i) {
    const char16_t c = data[i++];
    if (c < 0x80) {
        if (c >= 0x20 && c != u'"' && c != u'\\') {
            *w++ = char(c);
            return w;
        }
        *w++ = '\\';
        switch (c) {
        case u'"': *w++ = '"'; break;
        case u'\\': *w++ = '\\'; break;
        case u'\n': *w++ = 'n'; break;
        case u'\r': *w++ = 'r'; break;
        case u'\t': *w++ = 't'; break;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            *w++ = 'u';
            *w++ = '0';
            *w++ = '0';
            *w++ = kHex[c >> 4];
            *w++ = kHex[c & 0xF];
        }
        }
    } else if (c < 0x800) {
        *w++ = char(0xC0 | (c >> 6));
        *w++ = char(0x80 | (c & 0x3F));
    } else if (!QChar::isSurrogate(c)) {
        *w++ = char(0xE0 | (c >> 12));
        *w++ = char(0x80 | ((c >> 6) & 0x3F));
        *w++ = char(0x80 | (c & 0x3F));
    } else if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(data[i])) {
        const char32_t u = QChar::surrogateToUcs4(c, data[i++]);
        *w++ = char(0xF0 | (u >> 18));
        *w++ = char(0x80 | ((u >> 12) & 0x3F));
        *w++ = char(0x80 | ((u >> 6) & 0x3F));
        *w++ = char(0x80 | (u & 0x3F));
    } else {
        const QByteArray lone = QStringView(data + i - 1, 1).toUtf8();
        std::memcpy(w, lone.constData(), size_t(lone.size()));  // at most three bytes
        w += lone.size();
    }
    return w;
}

// Writes the quoted text at w, which has room for kMaxJsonBytesPerChar bytes a
// character and the quotes; returns the end.
char* putJsonString(char* w, const QString& text) {
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    *w++ = '"';
    qsizetype i = 0;
    while (i < n) {
        if (const int run = plainAsciiRun8(data + i, n - i, w)) {
            w += run;
            i += run;
            continue;
        }
        // Fewer than eight left after plain ones: when the last eight are all plain,
        // they go at once over the plain ones already written, which are those
        // same characters a byte each.
        if (n >= 8 && i > n - 8 && plainAsciiRun8(data + n - 8, 8, w - (i - (n - 8)))) {
            w += n - i;
            break;
        }
        // The next eight (or the last few) one by one.
        for (const qsizetype end = std::min(n, i + 8); i < end;)
            w = putJsonChar(w, data, n, i);
    }
    *w++ = '"';
    return w;
}

template <size_t N> char* putText(char* w, const char (&text)[N]) {
    std::memcpy(w, text, N - 1);
    return w + N - 1;
}

// The text being made: room is made ahead of each piece, which is then written in
// place. Made once for the whole file, in a buffer about the size of the last one.
class TextWriter {
public:
    explicit TextWriter(qsizetype sizeHint) { m_text.resize(sizeHint); }

    // At least n bytes to write at the end; wrote() says how many were.
    char* room(qsizetype n) {
        if (m_text.size() - m_used < n)
            m_text.resize(std::max(2 * m_text.size(), m_used + n));
        return m_text.data() + m_used;
    }
    void wrote(const char* end) { m_used = end - m_text.constData(); }
    qsizetype offsetOf(const char* p) const { return p - m_text.constData(); }

    template <size_t N> void append(const char (&text)[N]) { wrote(putText(room(N - 1), text)); }
    void append(char c) { *room(1) = c, ++m_used; }
    void appendString(const QString& text) {
        wrote(putJsonString(room(kMaxJsonBytesPerChar * text.size() + 2), text));
    }
    void appendIndent(int depth) {
        char* w = room(1 + 2 * qsizetype(depth));
        *w++ = '\n';
        std::memset(w, ' ', 2 * size_t(depth));
        wrote(w + 2 * depth);
    }

    QByteArray take() {
        m_text.resize(m_used);
        // A buffer that grew past the text (a first write from a file laid out more
        // tightly) is not kept at twice its size for the rest of the run.
        if (m_text.capacity() > m_used + m_used / 8 + (1 << 12))
            m_text.squeeze();
        return std::exchange(m_text, QByteArray());
    }

private:
    QByteArray m_text;  // its size is the room made; m_used of it is written
    qsizetype m_used = 0;
};

// The most bytes one value's line can take.
qsizetype valueRoom(const QString& name, const RegValue& v) {
    const qsizetype data = v.type == RegDataType::Integer ? 10
                           : v.type == RegDataType::String || v.type == RegDataType::ExpandString
                               ? kMaxJsonBytesPerChar * v.text.size() + 2
                               : 2 * v.binary.size() + 2;
    return 64 + data + kMaxJsonBytesPerChar * name.size();
}

// One value on one line, its members in the order a JSON document model writes
// them (readers of the file, people among them, find them where they were).
char* putValue(char* w, const QString& name, const RegValue& v) {
    w = putText(w, "{\"data\": ");
    switch (v.type) {
    case RegDataType::Integer: w = std::to_chars(w, w + 10, v.dword).ptr; break;
    case RegDataType::String:
    case RegDataType::ExpandString: w = putJsonString(w, v.text); break;
    default: {
        static constexpr char kHex[] = "0123456789abcdef";
        *w++ = '"';
        for (const char b : v.binary) {
            *w++ = kHex[(uchar(b) >> 4) & 0xF];
            *w++ = kHex[uchar(b) & 0xF];
        }
        *w++ = '"';
        break;
    }
    }
    w = putText(w, ", \"name\": ");
    w = putJsonString(w, name);
    w = putText(w, ", \"type\": \"");
    const char* type = typeName(v.type);
    const size_t typeLength = std::strlen(type);  // "expand_sz" the longest
    std::memcpy(w, type, typeLength);
    w += typeLength;
    return putText(w, "\"}");
}

// Writes the key and everything below it, and notes in `written` every key whose
// spans now point into the text being made.
void appendNode(TextWriter& out, const Node& node, int depth, std::vector<const Node*>& written) {
    written.push_back(&node);
    out.append('{');
    out.appendIndent(depth + 1);
    out.append("\"keys\": [");
    bool first = true;
    for (const auto& [f, child] : node.children) {
        if (!first)
            out.append(',');
        first = false;
        out.appendIndent(depth + 2);
        appendNode(out, *child, depth + 2, written);
    }
    if (!node.children.empty())
        out.appendIndent(depth + 1);
    out.append("],");
    out.appendIndent(depth + 1);
    out.append("\"name\": ");
    out.appendString(node.name);
    out.append(',');
    out.appendIndent(depth + 1);
    out.append("\"values\": [");
    if (node.valueSpans.size() != node.values.size())
        node.valueSpans.assign(node.values.size(), TextSpan{});
    // A value that stands is copied from the text last written, a run of them that
    // stood there one after another (the whole key, after a change of one value)
    // in one copy; the others are formatted in place. Either way their spans then
    // point into the new text. A key stays at its depth, so the text between two
    // values is the same there and here.
    const char* const before = node.spanText.constData();
    const qsizetype indent = qsizetype(depth + 2) * 2;
    const qsizetype separator = 2 + indent;  // ",\n" and the indent
    const size_t count = node.values.size();
    for (size_t i = 0; i < count;) {
        TextSpan& span = node.valueSpans[i];
        size_t next = i + 1;
        qsizetype end = span.at + span.size;
        if (span.size > 0)
            for (; next < count && node.valueSpans[next].size > 0 &&
                   node.valueSpans[next].at == end + separator;
                 ++next)
                end = node.valueSpans[next].at + node.valueSpans[next].size;
        const auto& [name, value] = node.values[i];
        char* w = out.room(separator + (span.size > 0 ? end - span.at : valueRoom(name, value)));
        if (i > 0)
            *w++ = ',';
        *w++ = '\n';
        std::memset(w, ' ', size_t(indent));
        w += indent;
        if (span.size > 0) {
            const qsizetype run = end - span.at;
            std::memcpy(w, before + span.at, size_t(run));
            const qsizetype moved = out.offsetOf(w) - span.at;
            for (size_t k = i; k < next; ++k)
                node.valueSpans[k].at += moved;
            w += run;
        } else {
            char* const start = w;
            w = putValue(w, name, value);
            span = TextSpan{out.offsetOf(start), w - start};
        }
        out.wrote(w);
        i = next;
    }
    if (!node.values.empty())
        out.appendIndent(depth + 1);
    out.append(']');
    out.appendIndent(depth);
    out.append('}');
}

QByteArray nodeToText(const Node& node, qsizetype sizeHint) {
    TextWriter out(sizeHint + (1 << 12));
    std::vector<const Node*> written;
    // Spans already moved to a text that is never finished would point nowhere.
    auto unfinished = qScopeGuard([&] {
        for (const Node* n : written) {
            n->valueSpans.clear();
            n->spanText.clear();
        }
    });
    appendNode(out, node, 0, written);
    out.append('\n');
    QByteArray text = out.take();
    unfinished.dismiss();
    for (const Node* n : written)
        n->spanText = text;
    return text;
}

// One value of the file; false when it is damaged (unknown kind, data of another
// kind, a number no DWORD holds), which leaves that value out and nothing else.
bool valueFromJson(const QJsonObject& ov, RegValue* v) {
    v->type = typeFromName(ov.value(QStringLiteral("type")).toString());
    const QJsonValue data = ov.value(QStringLiteral("data"));
    switch (v->type) {
    case RegDataType::Integer: {
        if (!data.isDouble())
            return false;
        const double number = data.toDouble();
        // Written as 0 .. 4294967295; a negative int is taken as its DWORD bits.
        if (!std::isfinite(number) || number != std::floor(number) || number < -2147483648.0 ||
            number > 4294967295.0)
            return false;
        v->dword = quint32(qint64(number));
        return true;
    }
    case RegDataType::String:
    case RegDataType::ExpandString:
        if (!data.isString())
            return false;
        v->text = data.toString();
        return true;
    case RegDataType::Binary: {
        if (!data.isString())
            return false;
        const QByteArray hex = data.toString().toLatin1();
        v->binary = QByteArray::fromHex(hex);
        return v->binary.toHex() == hex.toLower();
    }
    default: return false;
    }
}

bool nodeFromJson(const QJsonObject& o, Node* node, int depth) {
    node->name = o.value(QStringLiteral("name")).toString();
    const QJsonValue vs = o.value(QStringLiteral("values"));
    const QJsonValue ks = o.value(QStringLiteral("keys"));
    if (!vs.isArray() || !ks.isArray())
        return false;
    const QJsonArray valueArray = vs.toArray();
    node->values.reserve(size_t(valueArray.size()));
    for (const QJsonValue& jv : valueArray) {
        if (!jv.isObject())
            return false;
        const QJsonObject ov = jv.toObject();
        RegValue v;
        if (valueFromJson(ov, &v))
            node->setValue(ov.value(QStringLiteral("name")).toString(), v);
    }
    for (const QJsonValue& jk : ks.toArray()) {
        if (!jk.isObject())
            return false;
        if (depth + 1 > kMaxKeyDepth)
            continue;  // a damaged key: left out with everything below it
        auto child = std::make_unique<Node>();
        if (!nodeFromJson(jk.toObject(), child.get(), depth + 1))
            return false;
        const QString f = foldName(child->name);
        if (f.isEmpty())
            return false;
        node->children[f] = std::move(child);
    }
    return true;
}

// Reads a file laid out exactly as nodeToText() writes it, and notes where each
// value stands in it, so that the first save after a start copies the values it
// did not change as every later save does. It takes only what the writer makes
// (one spelling of each character, number and kind, one layout), so a value read
// here formats to the very bytes it was read from. Any other file (edited by
// hand, written by an older version or another writer, damaged) gives false
// part way, and the general JSON reading takes it from the start.
class LaidOutReader {
public:
    explicit LaidOutReader(const QByteArray& text)
        : m_text(text), m_begin(text.constData()), m_p(m_begin), m_end(m_begin + text.size()) {}

    bool read(Node* root) { return node(root, 0, 0) && literal("\n") && m_p == m_end; }

private:
    template <size_t N> bool literal(const char (&text)[N]) {
        if (m_end - m_p < qsizetype(N - 1) || std::memcmp(m_p, text, N - 1) != 0)
            return false;
        m_p += N - 1;
        return true;
    }

    bool at(char c) const { return m_p < m_end && *m_p == c; }

    // A line break and the indent of `depth`.
    bool indent(int depth) {
        const qsizetype n = 1 + 2 * qsizetype(depth);
        if (m_end - m_p < n || *m_p != '\n')
            return false;
        for (qsizetype i = 1; i < n; ++i)
            if (m_p[i] != ' ')
                return false;
        m_p += n;
        return true;
    }

    // A key at the indent `depth`, `level` keys below the root.
    bool node(Node* n, int depth, int level) {
        n->spanText = m_text;
        if (!literal("{") || !indent(depth + 1) || !literal("\"keys\": ["))
            return false;
        if (!at(']')) {
            do {
                if (!indent(depth + 2) || level + 1 > kMaxKeyDepth)
                    return false;
                auto child = std::make_unique<Node>();
                if (!node(child.get(), depth + 2, level + 1))
                    return false;
                QString folded = foldName(child->name);
                if (folded.isEmpty() || n->children.count(folded))
                    return false;
                n->children.emplace(std::move(folded), std::move(child));
            } while (literal(","));
            if (!indent(depth + 1))
                return false;
        }
        if (!literal("],") || !indent(depth + 1) || !literal("\"name\": ") || !string(&n->name) ||
            !literal(",") || !indent(depth + 1) || !literal("\"values\": ["))
            return false;
        if (!at(']')) {
            reserveValues(n, depth);
            do {
                if (!indent(depth + 2) || !value(n))
                    return false;
            } while (literal(","));
            if (!n->valueIndex.insertFrom(n->valueIndex.size(), n->values))
                return false;
            if (!indent(depth + 1))
                return false;
        }
        return literal("]") && indent(depth) && literal("}");
    }

    // Makes room for the values that follow, one a line (a text in the file
    // holds no line break of its own), so that a large key is not copied and
    // filed again as it grows. Only lines that begin as a value's line count: a
    // damaged file makes no room for lines it does not hold.
    void reserveValues(Node* n, int depth) const {
        const QByteArray lead = '\n' + QByteArray(2 * (depth + 2), ' ') + "{\"data\": ";
        qsizetype lines = 0;
        for (const char* p = m_p;
             m_end - p >= lead.size() && std::memcmp(p, lead.constData(), size_t(lead.size())) == 0;) {
            ++lines;
            const char* next = static_cast<const char*>(std::memchr(p + 1, '\n', size_t(m_end - p - 1)));
            if (!next)
                break;
            p = next;
        }
        n->values.reserve(size_t(lines));
        n->valueSpans.reserve(size_t(lines));
        n->valueIndex.reserve(lines);
    }

    // One value's line, as putValue() writes it.
    bool value(Node* n) {
        const qsizetype start = m_p - m_begin;
        RegValue v;
        QString data;
        bool number = false;
        if (!literal("{\"data\": "))
            return false;
        if (at('"')) {
            if (!string(&data))
                return false;
        } else if (!dword(&v.dword)) {
            return false;
        } else {
            number = true;
        }
        QString name;
        if (!literal(", \"name\": ") || !string(&name) || !literal(", \"type\": \""))
            return false;
        if (literal("sz\"}"))
            v.type = RegDataType::String;
        else if (literal("expand_sz\"}"))
            v.type = RegDataType::ExpandString;
        else if (literal("dword\"}"))
            v.type = RegDataType::Integer;
        else if (literal("binary\"}"))
            v.type = RegDataType::Binary;
        else
            return false;
        if (number != (v.type == RegDataType::Integer))
            return false;
        if (v.type == RegDataType::Binary) {
            if (data.size() % 2 != 0)
                return false;
            for (const QChar c : std::as_const(data))
                if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
                    return false;
            v.binary = QByteArray::fromHex(data.toLatin1());
        } else if (!number) {
            v.text = std::move(data);
        }
        // Filed by name once the list is read (node()), which finds a name given twice.
        n->values.emplace_back(std::move(name), std::move(v));
        n->valueSpans.push_back(TextSpan{start, m_p - m_begin - start});
        return true;
    }

    // A DWORD as std::to_chars writes it: no sign, no leading zero.
    bool dword(quint32* out) {
        const char* p = m_p;
        quint64 number = 0;
        while (p < m_end && *p >= '0' && *p <= '9' && p - m_p < 11)
            number = number * 10 + quint64(*p++ - '0');
        const qsizetype digits = p - m_p;
        if (digits == 0 || digits > 10 || (digits > 1 && *m_p == '0') || number > 0xFFFFFFFFu)
            return false;
        *out = quint32(number);
        m_p = p;
        return true;
    }

    static bool plain(uchar c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }
    static int hexDigit(char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    }

    // A quoted text as putJsonString() writes it: printable ASCII as itself, the
    // quote, the backslash, line feed, return and tab as their short escapes,
    // the other controls as \u00xx, and the rest as well-formed UTF-8.
    bool string(QString* out) {
        if (!at('"'))
            return false;
        const char* const from = ++m_p;
        const char* p = from;
        while (p < m_end && plain(uchar(*p)))
            ++p;
        if (p < m_end && *p == '"') {
            *out = QString::fromLatin1(from, p - from);
            m_p = p + 1;
            return true;
        }
        // Some character needs care: decoded one at a time from the start.
        m_chars.clear();
        p = from;
        while (p < m_end) {
            const uchar c = uchar(*p);
            if (plain(c)) {
                m_chars.push_back(char16_t(c));
                ++p;
            } else if (c == '"') {
                *out = QString(reinterpret_cast<const QChar*>(m_chars.data()), qsizetype(m_chars.size()));
                m_p = p + 1;
                return true;
            } else if (c == '\\') {
                if (m_end - p < 2)
                    return false;
                switch (p[1]) {
                case '"': m_chars.push_back(u'"'); break;
                case '\\': m_chars.push_back(u'\\'); break;
                case 'n': m_chars.push_back(u'\n'); break;
                case 'r': m_chars.push_back(u'\r'); break;
                case 't': m_chars.push_back(u'\t'); break;
                case 'u': {
                    if (m_end - p < 6 || p[2] != '0' || p[3] != '0')
                        return false;
                    const int high = hexDigit(p[4]), low = hexDigit(p[5]);
                    if (high < 0 || high > 1 || low < 0)
                        return false;
                    const char16_t control = char16_t(high * 16 + low);
                    if (control == u'\n' || control == u'\r' || control == u'\t')
                        return false;
                    m_chars.push_back(control);
                    p += 4;
                    break;
                }
                default: return false;
                }
                p += 2;
            } else if (c < 0x80) {
                return false;  // a control character as itself
            } else if (!utf8Character(&p)) {
                return false;
            }
        }
        return false;
    }

    // One character of well-formed UTF-8 at *at, as UTF-16.
    bool utf8Character(const char** at) {
        char32_t u = 0;
        const int length = detail::utf8Sequence(reinterpret_cast<const uchar*>(*at), m_end - *at, &u);
        if (length == 0)
            return false;
        if (u >= 0x10000) {
            m_chars.push_back(QChar::highSurrogate(u));
            m_chars.push_back(QChar::lowSurrogate(u));
        } else {
            m_chars.push_back(char16_t(u));
        }
        *at += length;
        return true;
    }

    const QByteArray& m_text;
    const char* const m_begin;
    const char* m_p;
    const char* const m_end;
    std::vector<char16_t> m_chars;  // a text being decoded
};

}  // namespace

struct RegistryStore::Impl {
    mutable QRecursiveMutex mutex;
    QString location;
    struct RootState {
        std::unique_ptr<Node> node;  // what this process sees
        // The file as this process last read or wrote it, as bytes: parsed only
        // when another process has replaced the file since, for the merge.
        QByteArray baseText;
        // That version of the file, held open: while it is, no other file can
        // take its inode, so an unchanged inode, size and time stamp of the name
        // mean nobody replaced the file since.
        int versionFd = -1;
        bool loaded = false;
        bool dirty = false;
        // The file could not be read nor moved aside: it stays as the user's,
        // and this store writes nothing over it (keptReason says why it stayed).
        bool keptInPlace = false;
        QString keptReason;
        // Each value as this process last read or wrote it. A merge can bring in
        // another process's newer value behind the program's back; writing back
        // what the program last saw (a save of every option, say) is then no
        // change of this process's and must not undo the other's.
        // By key (seenPath()), then by folded value name. A node-based map, so
        // that the table of the key found last can be held by address.
        std::unordered_map<QString, QHash<QString, RegValue>> seen;
    } roots[2];
    bool temporariesCleaned = false;
    int batchDepth = 0;
    int updateDepth = 0;
    QString lastError;
    // What the first unreadable file was, to be told in the interface's
    // language when it is taken: the store is read for the language itself
    // before any translation is installed.
    struct RecoveryNotice {
        enum class Kind { None, SetAside, KeptInPlace } kind = Kind::None;
        QString path, detail;  // the file set aside and where, or the file kept and why
    } recoveryNotice;
    std::function<void()> beforeCommit;

    // The key the last lookup resolved, by its path as the caller spelled it: the
    // reads of one open key (a whole options load) walk the path once. Missing keys
    // are remembered too. Everything that makes, removes or replaces keys drops it,
    // so it never names a key that has gone or hides one that came.
    struct FoundKey {
        bool valid = false;
        RegRoot root = RegRoot::CurrentUser;
        QString path;
        Node* node = nullptr;
        QHash<QString, RegValue>* seen = nullptr;  // its values seen, once one is
    } found;

    void forgetFound() { found = FoundKey{}; }

    ~Impl() {
        for (auto& s : roots)
            forgetVersion(s);
    }

    RootState& state(RegRoot r) { return roots[r == RegRoot::CurrentUser ? 0 : 1]; }

    static QString fileName(RegRoot r) {
        return r == RegRoot::CurrentUser ? QStringLiteral("current-user.json")
                                         : QStringLiteral("local-machine.json");
    }
    QString file(RegRoot r) const { return location + QLatin1Char('/') + fileName(r); }

    static void forgetVersion(RootState& s) {
        if (s.versionFd >= 0)
            ::close(s.versionFd);
        s.versionFd = -1;
    }

    // Closes the version just replaced. That close is the old file's last use, and
    // the system then frees all of it, which for a large file takes about as long
    // as writing it took (ten milliseconds for ten megabytes on a disk): a large
    // one is closed on a thread of its own, off the save.
    static void closeReplaced(int fd, qsizetype size) {
        constexpr qsizetype kCloseAsideFrom = 1 << 20;
        if (size >= kCloseAsideFrom) {
            try {
                std::thread([fd] { ::close(fd); }).detach();
                return;
            } catch (const std::system_error&) {
                // No thread to be had: closed here.
            }
        }
        ::close(fd);
    }

    void reset() {
        forgetFound();
        for (auto& s : roots) {
            forgetVersion(s);
            s = RootState{};
        }
    }

    Node* root(RegRoot r) {
        RootState& s = state(r);
        if (!s.loaded) {
            forgetFound();
            s.loaded = true;
            cleanTemporaries();
            s.node = std::make_unique<Node>();
            load(r, s);
        }
        return s.node.get();
    }

    // Writers killed in the middle of a write leave their temporaries behind: the
    // next start removes them (the settings they hold are the ones that never made it).
    void cleanTemporaries() {
        if (temporariesCleaned)
            return;
        temporariesCleaned = true;
        // Earlier versions' temporaries had no writer's mark in their names.
        removeStaleTemporaries(location, {fileName(RegRoot::CurrentUser), fileName(RegRoot::LocalMachine)});
    }

    enum class ReadOutcome { Missing, Read, Unreadable };

    // Reads the file as it is now into `into`, its bytes into `text`; a file read
    // stays open in `fd` (the caller keeps or closes it).
    ReadOutcome read(RegRoot r, Node* into, QByteArray* text, int* fd) {
        *fd = -1;
        // Missing is told by the open itself: asking afterwards whether the file
        // exists would call a file another process has just created unreadable, and
        // set the good settings aside. A file standing where one of the folders
        // would be (ENOTDIR) leaves no settings file either: nothing to set aside,
        // and the first write names the folder it cannot make.
        const int opened = ::open(QFile::encodeName(file(r)).constData(), O_RDONLY | O_CLOEXEC);
        if (opened < 0)
            return errno == ENOENT || errno == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Unreadable;
        QFile f;
        bool ok = f.open(opened, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        if (ok) {
            *text = f.readAll();
            ok = f.error() == QFileDevice::NoError && parse(*text, into);
            f.close();
        }
        if (!ok) {
            ::close(opened);
            return ReadOutcome::Unreadable;
        }
        *fd = opened;
        return ReadOutcome::Read;
    }

    static bool parse(const QByteArray& text, Node* into) {
        if (LaidOutReader(text).read(into))
            return true;
        *into = Node();
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            return false;
        return nodeFromJson(doc.object(), into, 0);
    }

    // True when the file under its name is still the version this store holds
    // open (or is still missing, as it was).
    bool unchangedOnDisk(RegRoot r) const {
        const RootState& s = roots[r == RegRoot::CurrentUser ? 0 : 1];
        struct stat now {};
        const bool exists = ::stat(QFile::encodeName(file(r)).constData(), &now) == 0;
        if (s.versionFd < 0)
            return !exists && s.baseText.isEmpty();
        struct stat held {};
        if (!exists || ::fstat(s.versionFd, &held) != 0)
            return false;
        return now.st_dev == held.st_dev && now.st_ino == held.st_ino && now.st_size == held.st_size &&
               now.st_mtim.tv_sec == held.st_mtim.tv_sec && now.st_mtim.tv_nsec == held.st_mtim.tv_nsec;
    }

    // Keeps an unreadable file for the user under another name and says so once.
    // The name is one nothing holds yet: a file set aside before (by this run,
    // or another in the same second) is never taken for it. False when the file
    // could not be moved: it then stays where it is, the notice says so, and
    // nothing of this run is written over it (the user's settings in it would
    // be gone for good).
    bool setAside(RegRoot r) {
        RootState& s = state(r);
        const QString path = file(r);
        const QString stamp = path + QStringLiteral(".corrupt-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        QString aside = stamp;
        for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
            aside = stamp + QStringLiteral("-%1").arg(n);
        const bool moved =
            ::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
        const int reason = errno;
        s.keptInPlace = !moved;
        if (moved) {
            QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (recoveryNotice.kind == RecoveryNotice::Kind::None)
                recoveryNotice = {RecoveryNotice::Kind::SetAside, path, aside};
            return true;
        }
        s.keptReason = systemErrorText(reason);
        if (recoveryNotice.kind == RecoveryNotice::Kind::None)
            recoveryNotice = {RecoveryNotice::Kind::KeptInPlace, path, s.keptReason};
        return false;
    }

    void load(RegRoot r, RootState& s) {
        auto node = std::make_unique<Node>();
        QByteArray text;
        int fd = -1;
        switch (read(r, node.get(), &text, &fd)) {
        case ReadOutcome::Missing: return;
        case ReadOutcome::Read:
            s.node = std::move(node);
            s.baseText = text;
            s.versionFd = fd;
            return;
        case ReadOutcome::Unreadable:
            // Go on with defaults.
            setAside(r);
            return;
        }
    }

    // Takes in what other processes wrote since this store last read or wrote the
    // file, keeping this store's own changes on top. The caller holds the file lock.
    void takeInDisk(RegRoot r) {
        RootState& s = state(r);
        root(r);
        if (unchangedOnDisk(r))
            return;
        forgetFound();
        auto disk = std::make_unique<Node>();
        QByteArray text;
        int fd = -1;
        switch (read(r, disk.get(), &text, &fd)) {
        case ReadOutcome::Read: {
            auto base = std::make_unique<Node>();
            if (!s.baseText.isEmpty())
                parse(s.baseText, base.get());
            auto merged = mergeNode(base.get(), s.node.get(), disk.get());
            s.node = merged ? std::move(merged) : std::make_unique<Node>();
            // Whatever differs from the file now is this store's own change.
            s.dirty = !s.node->sameTree(*disk);
            forgetVersion(s);
            s.baseText = text;
            s.versionFd = fd;
            s.keptInPlace = false;
            return;
        }
        case ReadOutcome::Unreadable: setAside(r); break;
        case ReadOutcome::Missing: s.keptInPlace = false; break;
        }
        // Nothing to merge with: what this process holds is all there is.
        forgetVersion(s);
        s.baseText.clear();
        s.dirty = true;
    }

    Node* find(RegRoot r, const QString& path) {
        Node* n = root(r);  // first, as loading drops what was found
        if (found.valid && found.root == r && found.path == path)
            return found.node;
        // Splits without a list: the parts are trimmed and the empty ones skipped,
        // as splitPath() does.
        for (QStringView part : QStringView(path).tokenize(u'\\', Qt::SkipEmptyParts)) {
            part = part.trimmed();
            if (part.isEmpty())
                continue;
            auto it = n->children.find(FoldedLookup(part).key());
            if (it == n->children.end()) {
                n = nullptr;
                break;
            }
            n = it->second.get();
        }
        found = FoundKey{true, r, path, n, nullptr};
        return n;
    }

    // The values seen in the key of `path`; the key find() resolved last keeps
    // its table at hand.
    QHash<QString, RegValue>& seenIn(RegRoot r, const QString& path) {
        const bool isFound = found.valid && found.root == r && found.path == path;
        if (isFound && found.seen)
            return *found.seen;
        QHash<QString, RegValue>& values = state(r).seen[seenPath(path)];
        if (isFound)
            found.seen = &values;
        return values;
    }

    // Notes `value` as the one this process last read or wrote under that name.
    static void noteSeen(QHash<QString, RegValue>& values, const FoldedLookup& name, const RegValue& value) {
        const auto it = values.find(name.key());
        if (it != values.end())
            *it = value;
        else
            values.insert(name.owned(), value);
    }

    Node* create(RegRoot r, const QString& path) {
        // The writes of one open key find it as its reads do (only a loaded root
        // has a key found).
        if (found.valid && found.node && found.root == r && found.path == path)
            return found.node;
        // The parts as splitPath() gives them, without a list.
        const auto tokens = QStringView(path).tokenize(u'\\', Qt::SkipEmptyParts);
        int depth = 0;
        for (QStringView part : tokens)
            depth += part.trimmed().isEmpty() ? 0 : 1;
        if (depth > kMaxKeyDepth)
            return nullptr;
        Node* n = root(r);
        for (QStringView part : tokens) {
            part = part.trimmed();
            if (part.isEmpty())
                continue;
            auto it = n->children.find(FoldedLookup(part).key());
            if (it == n->children.end()) {
                forgetFound();
                auto child = std::make_unique<Node>();
                child->name = part.toString();
                it = n->children.emplace(foldName(child->name), std::move(child)).first;
                state(r).dirty = true;
            }
            n = it->second.get();
        }
        return n;
    }

    bool prepareFolder(RegRoot r) {
        if (!QDir().mkpath(location)) {
            lastError = QCoreApplication::translate(
                            "qzo::platform",
                            "ファイルを書き込めませんでした。\r\n%1\r\nフォルダ %2 を作成できません。")
                            .arg(file(r), location);
            return false;
        }
        // The folder and the files hold the scrambled passwords: the owner's alone.
        QFile::setPermissions(location,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return true;
    }

    QString lockPath(RegRoot r) const { return file(r) + QStringLiteral(".lock"); }

    bool lockFailed(RegRoot r, const FileLock& lock) {
        lastError =
            QCoreApplication::translate("qzo::platform", "ファイルを書き込めませんでした。\r\n%1\r\n%2")
                .arg(file(r), lock.error());
        return false;
    }

    bool save(RegRoot r) {
        RootState& s = state(r);
        if (!s.dirty || !s.node)
            return true;
        if (!prepareFolder(r))
            return false;
        FileLock lock(lockPath(r));
        if (!lock.locked())
            return lockFailed(r, lock);
        return saveLocked(r);
    }

    // Applies this process's changes to the file as it is now (another process
    // may have written other values since this one last read or wrote it) and
    // replaces it. The caller holds the file lock.
    bool saveLocked(RegRoot r) {
        RootState& s = state(r);
        takeInDisk(r);
        if (s.keptInPlace) {
            lastError = QCoreApplication::translate("qzo::platform",
                                                    "ファイルを書き込めませんでした。\r\n%1\r\n"
                                                    "読み込めなかった設定ファイルを別の名前に移せないため、"
                                                    "上書きしません: %2")
                            .arg(file(r), s.keptReason);
            return false;
        }
        if (!s.dirty)
            return true;
        const QByteArray text = nodeToText(*s.node, s.baseText.size());
        AtomicWriteOptions options;
        options.privateFile = true;
        options.beforeCommit = beforeCommit;
        const AtomicWriteResult written = writeFileAtomically(file(r), text, options);
        if (!written.ok) {
            lastError = written.error;
            return false;
        }
        const int replaced = std::exchange(s.versionFd, -1);
        s.versionFd = ::open(QFile::encodeName(file(r)).constData(), O_RDONLY | O_CLOEXEC);
        if (replaced >= 0)
            closeReplaced(replaced, s.baseText.size());
        s.baseText = text;
        s.dirty = false;
        return true;
    }

    bool saveAll() {
        bool ok = save(RegRoot::CurrentUser);
        ok = save(RegRoot::LocalMachine) && ok;
        return ok;
    }
};

RegistryStore& RegistryStore::instance() {
    static RegistryStore store;
    return store;
}

RegistryStore::RegistryStore() : d(new Impl) {
    const QString env = qEnvironmentVariable("QZO_CONFIG_DIR");
    if (!env.isEmpty())
        d->location = env;
    else
        d->location =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qzo");
}

RegistryStore::RegistryStore(const QString& folder) : d(new Impl) {
    d->location = folder;
}

RegistryStore::~RegistryStore() {
    d->saveAll();
    delete d;
}

QString RegistryStore::location() const {
    QMutexLocker lock(&d->mutex);
    return d->location;
}

void RegistryStore::setLocation(const QString& folder) {
    QMutexLocker lock(&d->mutex);
    d->saveAll();
    d->location = folder;
    d->reset();
    d->temporariesCleaned = false;
}

QString RegistryStore::filePath(RegRoot root) const {
    QMutexLocker lock(&d->mutex);
    return d->file(root);
}

bool RegistryStore::keyExists(RegRoot root, const QString& path) const {
    QMutexLocker lock(&d->mutex);
    if (d->find(root, path))
        return true;
    // The Oracle home of the machine comes from the environment when no setting holds it.
    return root == RegRoot::LocalMachine &&
           splitPath(path)
                   .join(QLatin1Char('\\'))
                   .compare(QLatin1String("SOFTWARE\\ORACLE"), Qt::CaseInsensitive) == 0 &&
           !qEnvironmentVariableIsEmpty("ORACLE_HOME");
}

bool RegistryStore::createKey(RegRoot root, const QString& path) {
    QMutexLocker lock(&d->mutex);
    return d->create(root, path) != nullptr;
}

bool RegistryStore::deleteKey(RegRoot root, const QString& path) {
    QMutexLocker lock(&d->mutex);
    QStringList parts = splitPath(path);
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    Node* parent = d->find(root, parts.join(QLatin1Char('\\')));
    if (!parent)
        return false;
    d->forgetFound();
    if (parent->children.erase(FoldedLookup(last).key()) == 0)
        return false;
    d->state(root).dirty = true;
    return true;
}

QStringList RegistryStore::subKeyNames(RegRoot root, const QString& path) const {
    QMutexLocker lock(&d->mutex);
    QStringList names;
    if (Node* n = d->find(root, path))
        for (const auto& [f, child] : n->children)
            names << child->name;
    return names;  // the map orders them by folded name
}

QStringList RegistryStore::valueNames(RegRoot root, const QString& path) const {
    QMutexLocker lock(&d->mutex);
    QStringList names;
    if (Node* n = d->find(root, path))
        for (const auto& [name, v] : n->values)
            names << name;
    return names;
}

bool RegistryStore::value(RegRoot root, const QString& path, const QString& name, RegValue* out) const {
    QMutexLocker lock(&d->mutex);
    if (Node* n = d->find(root, path)) {
        const FoldedLookup folded(name);
        if (RegValue* v = n->findFoldedValue(folded.key())) {
            *out = *v;
            d->noteSeen(d->seenIn(root, path), folded, *v);
            return true;
        }
    }
    if (root == RegRoot::LocalMachine &&
        splitPath(path)
                .join(QLatin1Char('\\'))
                .compare(QLatin1String("SOFTWARE\\ORACLE"), Qt::CaseInsensitive) == 0 &&
        name.compare(QLatin1String("ORACLE_HOME"), Qt::CaseInsensitive) == 0 &&
        !qEnvironmentVariableIsEmpty("ORACLE_HOME")) {
        out->type = RegDataType::String;
        out->text = qEnvironmentVariable("ORACLE_HOME");
        return true;
    }
    return false;
}

bool RegistryStore::setValue(RegRoot root, const QString& path, const QString& name, const RegValue& value) {
    QMutexLocker lock(&d->mutex);
    Node* n = d->create(root, path);
    if (!n)
        return false;
    const FoldedLookup folded(name);
    QHash<QString, RegValue>& seen = d->seenIn(root, path);
    const auto last = seen.constFind(folded.key());
    const RegValue* now = n->findFoldedValue(folded.key());
    if (last != seen.cend() && now && sameValue(*last, value) && !sameValue(*now, value))
        return true;  // another process changed it since; this one writes back what it saw
    n->setValue(name, value);
    Impl::noteSeen(seen, folded, value);
    d->state(root).dirty = true;
    return true;
}

bool RegistryStore::deleteValue(RegRoot root, const QString& path, const QString& name) {
    QMutexLocker lock(&d->mutex);
    Node* n = d->find(root, path);
    if (!n || !n->removeValue(name))
        return false;
    d->state(root).dirty = true;
    return true;
}

bool RegistryStore::flush() {
    QMutexLocker lock(&d->mutex);
    if (d->batchDepth > 0)
        return true;
    return d->saveAll();
}

bool RegistryStore::update(const std::function<void()>& change) {
    QMutexLocker lock(&d->mutex);
    if (d->updateDepth > 0) {
        change();
        return true;
    }
    d->forgetFound();
    const RegRoot r = RegRoot::CurrentUser;
    d->root(r);
    std::optional<FileLock> fileLock;
    if (d->prepareFolder(r))
        fileLock.emplace(d->lockPath(r));
    const bool locked = fileLock && fileLock->locked();
    if (locked)
        d->takeInDisk(r);
    else if (fileLock)
        d->lockFailed(r, *fileLock);
    ++d->updateDepth;
    ++d->batchDepth;
    {
        const auto leave = qScopeGuard([this] {
            --d->batchDepth;
            --d->updateDepth;
        });
        change();
    }
    // Written now, inside an outer batch too: the lock is let go only after the
    // change is on disk, so that the next writer sees it.
    return locked && d->saveLocked(r);
}

void RegistryStore::beginBatch() {
    QMutexLocker lock(&d->mutex);
    ++d->batchDepth;
}

bool RegistryStore::endBatch(bool write) {
    QMutexLocker lock(&d->mutex);
    d->forgetFound();
    if (d->batchDepth > 0)
        --d->batchDepth;
    if (d->batchDepth > 0 || !write)
        return true;
    return d->saveAll();
}

QString RegistryStore::lastError() const {
    QMutexLocker lock(&d->mutex);
    return d->lastError;
}

QString RegistryStore::takeRecoveryNotice() {
    QMutexLocker lock(&d->mutex);
    d->root(RegRoot::CurrentUser);
    d->root(RegRoot::LocalMachine);
    using Kind = Impl::RecoveryNotice::Kind;
    const auto notice = std::exchange(d->recoveryNotice, {});
    switch (notice.kind) {
    case Kind::None: break;
    case Kind::SetAside:
        return QCoreApplication::translate("qzo::platform",
                                           "設定ファイルを読み込めなかったため、既定の設定で起動します。\n"
                                           "元のファイルは %1 に保存しました。")
            .arg(QDir::toNativeSeparators(notice.detail));
    case Kind::KeptInPlace:
        return QCoreApplication::translate(
                   "qzo::platform", "設定ファイル %1 を読み込めなかったため、既定の設定で起動します。\n"
                                    "ファイルを別の名前に移せませんでした: %2\n"
                                    "元のファイルはそのまま残し、この実行の設定はそこに保存しません。")
            .arg(QDir::toNativeSeparators(notice.path), notice.detail);
    }
    return QString();
}

void RegistryStore::setBeforeCommitHookForTest(std::function<void()> hook) {
    QMutexLocker lock(&d->mutex);
    d->beforeCommit = std::move(hook);
}

RegistryBatch::RegistryBatch(RegistryStore& store) : m_store(store) {
    m_store.beginBatch();
}

RegistryBatch::~RegistryBatch() {
    if (!m_ended)
        m_store.endBatch(false);
}

bool RegistryBatch::commit() {
    if (m_ended)
        return true;
    m_ended = true;
    return m_store.endBatch(true);
}

// ---------------------------------------------------------------------------

Registry::Registry(RegRoot root) : m_root(root) {}

Registry::~Registry() {
    CloseKey();
}

void Registry::SetRootKey(RegRoot root) {
    CloseKey();
    m_root = root;
}

QString Registry::resolve(const QString& key) const {
    if (key.startsWith(QLatin1Char('\\')) || !m_open)
        return normalPath(key);
    // The open key's path came from here: it needs no second pass.
    const QString relative = normalPath(key);
    if (m_path.isEmpty() || relative.isEmpty())
        return m_path.isEmpty() ? relative : m_path;
    return m_path + QLatin1Char('\\') + relative;
}

bool Registry::OpenKey(const QString& key, bool canCreate) {
    const QString path = resolve(key);
    RegistryStore& store = RegistryStore::instance();
    // The new key opens with the access the read-only key had suspended.
    const Access access = m_readOnlyScope ? m_accessBefore : m_access;
    if (!store.keyExists(m_root, path)) {
        if (!canCreate || access == Access::Read)
            return false;
        if (!store.createKey(m_root, path))
            return false;
    }
    CloseKey();
    m_path = path;
    m_open = true;
    return true;
}

bool Registry::OpenKeyReadOnly(const QString& key) {
    const QString path = resolve(key);
    if (!RegistryStore::instance().keyExists(m_root, path))
        return false;
    CloseKey();
    m_accessBefore = m_access;
    m_access = Access::Read;
    m_readOnlyScope = true;
    m_path = path;
    m_open = true;
    return true;
}

void Registry::endReadOnlyScope() {
    if (m_readOnlyScope) {
        m_readOnlyScope = false;
        m_access = m_accessBefore;
    }
}

void Registry::CloseKey() {
    endReadOnlyScope();
    if (m_open) {
        m_open = false;
        m_path.clear();
        RegistryStore::instance().flush();
    }
}

bool Registry::KeyExists(const QString& key) const {
    return RegistryStore::instance().keyExists(m_root, resolve(key));
}

bool Registry::CreateKey(const QString& key) {
    if (m_access == Access::Read)
        throw ERegistryException(QStringLiteral("Failed to create key %1").arg(key));
    return RegistryStore::instance().createKey(m_root, resolve(key));
}

bool Registry::DeleteKey(const QString& key) {
    const QString path = resolve(key);
    const bool ok = RegistryStore::instance().deleteKey(m_root, path);
    if (m_open && (m_path.compare(path, Qt::CaseInsensitive) == 0 ||
                   m_path.startsWith(path + QLatin1Char('\\'), Qt::CaseInsensitive)))
        CloseKey();
    else if (ok && !m_open)
        RegistryStore::instance().flush();
    return ok;
}

bool Registry::ValueExists(const QString& name) const {
    RegValue v;
    return RegistryStore::instance().value(m_root, m_path, name, &v);
}

bool Registry::DeleteValue(const QString& name) {
    return RegistryStore::instance().deleteValue(m_root, m_path, name);
}

QStringList Registry::GetValueNames() const {
    return RegistryStore::instance().valueNames(m_root, m_path);
}

QStringList Registry::GetKeyNames() const {
    return RegistryStore::instance().subKeyNames(m_root, m_path);
}

bool Registry::HasSubKeys() const {
    return !GetKeyNames().isEmpty();
}

RegDataType Registry::GetDataType(const QString& name) const {
    RegValue v;
    if (!RegistryStore::instance().value(m_root, m_path, name, &v))
        return RegDataType::Unknown;
    return v.type;
}

int Registry::GetDataSize(const QString& name) const {
    RegValue v;
    if (!RegistryStore::instance().value(m_root, m_path, name, &v))
        return -1;
    switch (v.type) {
    case RegDataType::Integer: return 4;
    case RegDataType::String:
    case RegDataType::ExpandString: return int((v.text.size() + 1) * 2);
    default: return int(v.binary.size());
    }
}

RegValue Registry::readValue(const QString& name) const {
    RegValue v;
    RegistryStore::instance().value(m_root, m_path, name, &v);
    return v;
}

static ERegistryException invalidType(const QString& name) {
    return ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
}

// What each typed read takes from a value; false when the value is of another kind.
static bool integerOf(const RegValue& v, int* out) {
    if (v.type != RegDataType::Integer)
        return false;
    *out = int(v.dword);
    return true;
}

static bool textOf(const RegValue& v, QString* out) {
    if (v.type != RegDataType::String && v.type != RegDataType::ExpandString)
        return false;
    *out = v.text;
    return true;
}

static bool doubleOf(const RegValue& v, double* out) {
    if (v.type != RegDataType::Binary || v.binary.size() != 8)
        return false;
    *out = qFromLittleEndian<double>(v.binary.constData());
    return true;
}

static bool currencyOf(const RegValue& v, double* out) {
    if (v.type != RegDataType::Binary || v.binary.size() != 8)
        return false;
    *out = double(qFromLittleEndian<qint64>(v.binary.constData())) / 10000.0;
    return true;
}

bool Registry::ReadBool(const QString& name) const {
    return ReadInteger(name) != 0;
}

int Registry::ReadInteger(const QString& name) const {
    int result = 0;
    if (!integerOf(readValue(name), &result))
        throw invalidType(name);
    return result;
}

QString Registry::ReadString(const QString& name) const {
    const RegValue v = readValue(name);
    if (v.type == RegDataType::Unknown)
        return QString();
    QString result;
    if (!textOf(v, &result))
        throw invalidType(name);
    return result;
}

double Registry::ReadFloat(const QString& name) const {
    double result = 0;
    if (!doubleOf(readValue(name), &result))
        throw invalidType(name);
    return result;
}

double Registry::ReadDateTime(const QString& name) const {
    return ReadFloat(name);
}

double Registry::ReadCurrency(const QString& name) const {
    double result = 0;
    if (!currencyOf(readValue(name), &result))
        throw invalidType(name);
    return result;
}

QByteArray Registry::ReadBinaryData(const QString& name) const {
    const RegValue v = readValue(name);
    if (v.type != RegDataType::Binary)
        throw invalidType(name);
    return v.binary;
}

bool Registry::TryReadBool(const QString& name, bool* out) const {
    int number = 0;
    if (!TryReadInteger(name, &number))
        return false;
    *out = number != 0;
    return true;
}

bool Registry::TryReadInteger(const QString& name, int* out) const {
    return integerOf(readValue(name), out);
}

bool Registry::TryReadString(const QString& name, QString* out) const {
    return textOf(readValue(name), out);
}

bool Registry::TryReadFloat(const QString& name, double* out) const {
    return doubleOf(readValue(name), out);
}

bool Registry::TryReadDateTime(const QString& name, double* out) const {
    return TryReadFloat(name, out);
}

bool Registry::TryReadCurrency(const QString& name, double* out) const {
    return currencyOf(readValue(name), out);
}

void Registry::writeValue(const QString& name, const RegValue& value) {
    if (m_access == Access::Read)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    if (!RegistryStore::instance().setValue(m_root, m_path, name, value))
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    if (!m_open)
        RegistryStore::instance().flush();
}

void Registry::WriteBool(const QString& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void Registry::WriteInteger(const QString& name, int value) {
    RegValue v;
    v.type = RegDataType::Integer;
    v.dword = quint32(value);
    writeValue(name, v);
}

void Registry::WriteString(const QString& name, const QString& value) {
    RegValue v;
    v.type = RegDataType::String;
    v.text = value;
    writeValue(name, v);
}

void Registry::WriteExpandString(const QString& name, const QString& value) {
    RegValue v;
    v.type = RegDataType::ExpandString;
    v.text = value;
    writeValue(name, v);
}

static RegValue doubleValue(double value) {
    RegValue v;
    v.type = RegDataType::Binary;
    v.binary.resize(8);
    qToLittleEndian(value, v.binary.data());
    return v;
}

void Registry::WriteFloat(const QString& name, double value) {
    writeValue(name, doubleValue(value));
}

void Registry::WriteDateTime(const QString& name, double value) {
    writeValue(name, doubleValue(value));
}

void Registry::WriteCurrency(const QString& name, double value) {
    RegValue v;
    v.type = RegDataType::Binary;
    v.binary.resize(8);
    qToLittleEndian(qint64(std::llround(value * 10000.0)), v.binary.data());
    writeValue(name, v);
}

void Registry::WriteBinaryData(const QString& name, const QByteArray& value) {
    RegValue v;
    v.type = RegDataType::Binary;
    v.binary = value;
    writeValue(name, v);
}

// ---------------------------------------------------------------------------

static const QDateTime& oleEpoch() {
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return epoch;
}

double toOleDateTime(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    const qint64 days = oleEpoch().date().daysTo(local.date());
    const double frac = local.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the fraction still counts forward from midnight, with the sign of the day.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime fromOleDateTime(double value) {
    const qint64 days = qint64(value);  // truncates toward zero
    const double frac = std::abs(value - double(days));
    qint64 ms = std::llround(frac * 86400000.0);
    if (ms >= 86400000)
        ms = 86399999;
    return QDateTime(oleEpoch().date().addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

}  // namespace qzo::platform
