#include "editors/table/table_rows.h"

#include "app/text_services.h"
#include "grid/grid_text.h"
#include "platform/text_file.h"

#include <QDir>

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace qzo::app;

namespace qzo::editors::table {

using qzo::db::FieldType;

QStringList SplitTextBytes(const QString& text, int maxBytes) {
    QStringList pieces;
    qsizetype start = 0;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = i;
        const char16_t c = text.at(i).unicode();
        int size;
        if (c < 0x80) {
            size = 1;
        } else if (c < 0x800) {
            size = 2;
        } else if (!QChar::isSurrogate(c)) {
            size = 3;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            size = 4;
            ++i;
        } else {
            // A lone half of a pair: as many bytes as its encoding writes for it.
            QString ch = text.at(i);
            if (QChar::isHighSurrogate(c) && i + 1 < text.size())
                ch += text.at(++i);
            size = int(ch.toUtf8().size());
        }
        if (bytes + size > maxBytes && at > start) {
            pieces << text.mid(start, at - start);
            start = at;
            bytes = 0;
        }
        bytes += size;
    }
    if (start < text.size() || pieces.isEmpty())
        pieces << text.mid(start);
    return pieces;
}

namespace {

// v in decimal, zero-padded to at least `width` digits.
void AppendDigits(QString& out, quint64 v, int width) {
    char16_t digits[24];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    while (n < width)
        digits[n++] = u'0';
    std::reverse(digits, digits + n);
    out.append(reinterpret_cast<const QChar*>(digits), n);
}

void AppendInteger(QString& out, qint64 v) {
    if (v < 0) {
        out += u'-';
        AppendDigits(out, quint64(0) - quint64(v), 1);
    } else {
        AppendDigits(out, quint64(v), 1);
    }
}

void AppendAscii(QString& out, QLatin1StringView text) {
    out += text;
}
void AppendAscii(QByteArray& out, QLatin1StringView text) {
    out.append(text.data(), text.size());
}

// A quoted literal of n code units (UTF-16 into a QString, UTF-8 into a
// QByteArray: a quote is one unit in both).
template <class Out, class Char> void AppendQuoted(Out& out, const Char* text, qsizetype n) {
    // Written in place: room for a quote doubled in every character, then cut to
    // what was written.
    const qsizetype size = out.size();
    out.resize(size + 2 * n + 2);
    Char* const begin = reinterpret_cast<Char*>(out.data());
    Char* w = begin + size;
    *w++ = Char('\'');
    for (qsizetype i = 0; i < n; ++i) {
        const Char c = text[i];
        *w++ = c;
        if (c == Char('\''))
            *w++ = c;
    }
    *w++ = Char('\'');
    out.resize(w - begin);
}

void AppendQuoted(QString& out, QStringView text) {
    AppendQuoted(out, reinterpret_cast<const char16_t*>(text.data()), text.size());
}

// A text literal whose line breaks are CHR(10) and CHR(13) joined in: a raw break
// inside quotes (a lone "/" line above all) would split the statement for the
// program's own script runner and for SQL*Plus.
template <class Out, class Char> void AppendTextLiteral(Out& out, const Char* text, qsizetype n) {
    bool first = true;
    auto join = [&] {
        if (!first)
            AppendAscii(out, QLatin1StringView(" || "));
        first = false;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Char c = text[i];
        if (c != Char('\n') && c != Char('\r'))
            continue;
        if (i > start) {
            join();
            AppendQuoted(out, text + start, i - start);
        }
        join();
        AppendAscii(out, c == Char('\n') ? QLatin1StringView("CHR(10)") : QLatin1StringView("CHR(13)"));
        start = i + 1;
    }
    // Most texts hold no line break: one quoted literal (an empty text too).
    if (start < n || first) {
        join();
        AppendQuoted(out, text + start, n - start);
    }
}

void AppendTextLiteral(QString& out, QStringView text) {
    AppendTextLiteral(out, reinterpret_cast<const char16_t*>(text.data()), text.size());
}

// The text of a value: a view of the value's own text where it holds one.
QStringView TextOf(const qzo::db::Value& value, QString& holder) {
    using Kind = qzo::db::Value::Kind;
    if (value.kind() == Kind::String || value.kind() == Kind::Number || value.kind() == Kind::RowId)
        return value.textView();
    holder = value.toString();
    return holder;
}

// "YYYY<sep>MM<sep>DD HH:MI:SS"; false, with nothing appended, for a year the
// four digits cannot hold (those go the general way).
bool AppendDateTime(QString& out, const qzo::db::OraDateTime& t, char16_t sep) {
    const QDate date = t.date();
    const QTime time = t.time();
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > 9999)
        return false;
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    AppendDigits(out, quint64(year), 4);
    out += sep;
    AppendDigits(out, quint64(month), 2);
    out += sep;
    AppendDigits(out, quint64(day), 2);
    out += u' ';
    AppendDigits(out, quint64(time.hour()), 2);
    out += u':';
    AppendDigits(out, quint64(time.minute()), 2);
    out += u':';
    AppendDigits(out, quint64(time.second()), 2);
    return true;
}

// A timestamp's text with its nine fraction digits and, when it has one, its offset.
void AppendTimestamp(QString& out, const qzo::db::OraDateTime& t) {
    if (!AppendDateTime(out, t, u'-')) {
        out += t.toString(true);
        return;
    }
    out += u'.';
    AppendDigits(out, t.nanos, 9);
    if (t.hasTz) {
        const int minutes = t.tzMinutes < 0 ? -t.tzMinutes : t.tzMinutes;
        out += u' ';
        out += t.tzMinutes < 0 ? u'-' : u'+';
        AppendDigits(out, quint64(minutes / 60), 2);
        out += u':';
        AppendDigits(out, quint64(minutes % 60), 2);
    }
}

}  // namespace

QString InsertValue(FieldType type, const qzo::db::Value& value, qzo::db::Connection* connection,
                    bool* lostBlob) {
    QString out;
    AppendInsertValue(out, type, value, connection, lostBlob);
    return out;
}

void AppendInsertValue(QString& out, FieldType type, const qzo::db::Value& value,
                       qzo::db::Connection* connection, bool* lostBlob) {
    using Kind = qzo::db::Value::Kind;
    if (value.isNull()) {
        out += QLatin1String("null");
        return;
    }
    QString holder;
    switch (type) {
    case FieldType::Varchar2:
    case FieldType::NVarchar2:
    case FieldType::Char:
    case FieldType::NChar:
    case FieldType::Long: AppendTextLiteral(out, TextOf(value, holder)); return;
    case FieldType::IntervalYM:
    case FieldType::IntervalDS:
    case FieldType::RowId: AppendQuoted(out, TextOf(value, holder)); return;
    case FieldType::Date: {
        const qzo::db::OraDateTime t = value.toOraDateTime();
        out += QLatin1String("to_date('");
        if (!AppendDateTime(out, t, u'/'))
            out += t.date().toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') +
                   t.time().toString(QStringLiteral("HH:mm:ss"));
        out += QLatin1String("', 'YYYY/MM/DD HH24:MI:SS')");
        return;
    }
    case FieldType::Timestamp:
    case FieldType::TimestampLTZ:
        out += QLatin1String("TO_TIMESTAMP('");
        AppendTimestamp(out, value.toOraDateTime());
        out += QLatin1String("', 'YYYY-MM-DD HH24:MI:SS.FF9')");
        return;
    case FieldType::TimestampTZ: {
        qzo::db::OraDateTime t = value.toOraDateTime();
        t.hasTz = true;  // the text ends with the offset
        out += QLatin1String("TO_TIMESTAMP_TZ('");
        AppendTimestamp(out, t);
        out += QLatin1String("', 'YYYY-MM-DD HH24:MI:SS.FF9 TZH:TZM')");
        return;
    }
    case FieldType::Raw:
    case FieldType::LongRaw: {
        static constexpr char16_t kHex[] = u"0123456789ABCDEF";
        const QByteArray bytes = value.toBytes();
        out += QLatin1String("HEXTORAW('");
        for (const char b : bytes) {
            out += kHex[(uchar(b) >> 4) & 0xF];
            out += kHex[uchar(b) & 0xF];
        }
        out += QLatin1String("')");
        return;
    }
    case FieldType::Clob:
    case FieldType::NClob: {
        const QString text =
            value.kind() == Kind::Lob ? qzo::grid::LobText(connection, value.toLob()) : value.toString();
        const QStringList pieces = SplitTextBytes(text, 4000);
        if (pieces.size() == 1) {
            AppendTextLiteral(out, pieces.first());
            return;
        }
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                out += QLatin1String(" || ");
            out += QLatin1String("TO_CLOB(");
            AppendTextLiteral(out, pieces.at(i));
            out += u')';
        }
        return;
    }
    case FieldType::Blob:
    case FieldType::BFile:
        if (lostBlob)
            *lostBlob = true;
        out += QLatin1String("null");
        return;
    default:
        if (value.kind() == Kind::Integer)
            AppendInteger(out, value.toInteger());
        else
            out += TextOf(value, holder);
        return;
    }
}

TInsertRow::TInsertRow(QString& out, const QString& target, const QString& columnList,
                       qzo::db::Connection* connection)
    : m_out(out), m_connection(connection), m_lineStart(out.size()) {
    out += QLatin1String("INSERT INTO ");
    out += target;
    out += columnList;
    out += QLatin1String(" VALUES(");
}

void TInsertRow::add(FieldType type, const qzo::db::Value& value, bool* lostBlob) {
    if (!m_first) {
        m_out += u',';
        if (m_out.size() - m_lineStart > 70) {
            m_out += QLatin1String("\r\n");
            m_lineStart = m_out.size();
        }
    }
    m_first = false;
    AppendInsertValue(m_out, type, value, m_connection, lostBlob);
}

void TInsertRow::end() {
    m_out += QLatin1String(")\r\n/\r\n");
}

namespace {

// Whether `n` bytes are UTF-8 that reads back as the same bytes: no overlong
// form, no surrogate, nothing above U+10FFFF, no character cut off, and no
// byte-order mark first (the decoder drops it). Gives the UTF-16 units the text is.
bool WellFormedUtf8(const char* text, qsizetype n, qsizetype& units) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const auto* const end = p + n;
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return false;
    // Most texts are ASCII: eight bytes at a time first.
    while (end - p >= 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        if (w & 0x8080808080808080ull)
            break;
        p += 8;
    }
    qsizetype extra = 0;  // bytes beyond the units
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int more;
        unsigned lowest, highest = 0xBF;  // of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1, lowest = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            lowest = b == 0xE0 ? 0xA0 : 0x80;
            if (b == 0xED)
                highest = 0x9F;  // U+D800..U+DFFF are no characters
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            lowest = b == 0xF0 ? 0x90 : 0x80;
            if (b == 0xF4)
                highest = 0x8F;
        } else {
            return false;
        }
        if (end - p <= more || p[1] < lowest || p[1] > highest)
            return false;
        for (int i = 2; i <= more; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        // Two or three bytes are one unit; four bytes a pair of two.
        extra += more == 3 ? 2 : more;
        p += more + 1;
    }
    units = n - extra;
    return true;
}

bool IsAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

}  // namespace

TInsertRowUtf8::TInsertRowUtf8(const QString& target, const QString& columnList,
                               qzo::db::Connection* connection)
    : m_connection(connection) {
    const QString head = QLatin1String("INSERT INTO ") + target + columnList + QLatin1String(" VALUES(");
    m_head = qzo::platform::encodeText(head, qzo::platform::TextEncoding::Utf8).bytes;
    m_headExtra = m_head.size() - head.size();
}

void TInsertRowUtf8::appendEncoded(QStringView text) {
    if (IsAscii(text)) {
        char* w = room(text.size());
        for (const QChar c : text)
            *w++ = char(c.unicode());
        setEnd(w);
        return;
    }
    const QByteArray bytes =
        qzo::platform::encodeText(text.toString(), qzo::platform::TextEncoding::Utf8).bytes;
    char* w = room(bytes.size());
    std::memcpy(w, bytes.constData(), size_t(bytes.size()));
    setEnd(w + bytes.size());
    m_lineEnd += bytes.size() - text.size();
}

void TInsertRowUtf8::grow(qsizetype n) {
    const qsizetype capacity = std::max(2 * m_capacity, m_size + n + 4096);
    std::unique_ptr<char[]> data(new char[size_t(capacity)]);
    if (m_size)
        std::memcpy(data.get(), m_data.get(), size_t(m_size));
    m_data = std::move(data);
    m_capacity = capacity;
}

namespace {

using Literal = TInsertRowUtf8::Literal;

Literal LiteralOf(FieldType type) {
    switch (type) {
    case FieldType::Varchar2:
    case FieldType::NVarchar2:
    case FieldType::Char:
    case FieldType::NChar:
    case FieldType::Long: return Literal::Text;
    case FieldType::IntervalYM:
    case FieldType::IntervalDS:
    case FieldType::RowId: return Literal::Quoted;
    case FieldType::Date:
    case FieldType::Timestamp:
    case FieldType::TimestampLTZ:
    case FieldType::TimestampTZ:
    case FieldType::Raw:
    case FieldType::LongRaw:
    case FieldType::Clob:
    case FieldType::NClob:
    case FieldType::Blob:
    case FieldType::BFile: return Literal::Converted;  // a text in such a column is converted too
    default: return Literal::Bare;
    }
}

// Writes at w the quoted literal of n bytes (room for 2n + 2) and gives its end.
char* PutQuoted(char* w, const char* text, qsizetype n) {
    const char* const end = text + n;
    *w++ = '\'';
    while (const char* q = static_cast<const char*>(std::memchr(text, '\'', size_t(end - text)))) {
        std::memcpy(w, text, size_t(q + 1 - text));
        w += q + 1 - text;
        *w++ = '\'';
        text = q + 1;
    }
    std::memcpy(w, text, size_t(end - text));
    w += end - text;
    *w++ = '\'';
    return w;
}

bool HasLineBreak(const char* text, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (text[i] == '\n' || text[i] == '\r')
            return true;
    return false;
}

constexpr quint64 kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;

// Bit 7 of some byte set when the eight bytes hold a byte past ASCII, a quote or
// a control character below 0x0E (the line breaks among them; a tab only costs
// the slower way).
inline quint64 Special(quint64 x) {
    const quint64 q = x ^ (kOnes * '\'');
    return (x | ((x - kOnes * 0x0E) & ~x) | ((q - kOnes) & ~q)) & kHighs;
}

// Copies n bytes from p to w in whole words, as memcpy would without its call
// for the short texts of most cells; reads and writes no byte beyond the n.
// Gives Special() of the bytes when `check`.
template <bool check> [[gnu::always_inline]] inline quint64 CopyWords(char* w, const char* p, qsizetype n) {
    quint64 bad = 0;
    if (n >= 8) {
        quint64 x;
        qsizetype i = 0;
        for (; i + 8 < n; i += 8) {
            std::memcpy(&x, p + i, 8);
            if (check)
                bad |= Special(x);
            std::memcpy(w + i, &x, 8);
        }
        // The last eight bytes, overlapping the word before when n is no multiple of eight.
        std::memcpy(&x, p + n - 8, 8);
        std::memcpy(w + n - 8, &x, 8);
        return check ? bad | Special(x) : 0;
    }
    // Fewer than eight: two halves that overlap, the rest of the word harmless letters.
    quint64 x = kOnes * 'a';
    if (n >= 4) {
        quint32 lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        std::memcpy(w, &lo, 4);
        std::memcpy(w + n - 4, &hi, 4);
        x = lo | quint64(hi) << 32;
    } else if (n >= 2) {
        quint16 lo, hi;
        std::memcpy(&lo, p, 2);
        std::memcpy(&hi, p + n - 2, 2);
        std::memcpy(w, &lo, 2);
        std::memcpy(w + n - 2, &hi, 2);
        x = (x & ~quint64(0xFFFFFFFF)) | lo | quint64(hi) << 16;
    } else if (n == 1) {
        *w = *p;
        x = (x & ~quint64(0xFF)) | static_cast<unsigned char>(*p);
    }
    return check ? Special(x) : 0;
}

}  // namespace

void TInsertRowUtf8::setColumns(const std::vector<int>& columns, const std::vector<FieldType>& types) {
    m_columns.clear();
    for (size_t c = 0; c < columns.size(); ++c)
        m_columns.push_back({columns[c], types[c], LiteralOf(types[c])});
    m_lost.assign(m_columns.size(), 0);
    m_anyLost = false;
}

void TInsertRowUtf8::begin() {
    m_lineEnd = m_size + 70 + m_headExtra;
    m_first = true;
    char* w = room(m_head.size());
    std::memcpy(w, m_head.constData(), size_t(m_head.size()));
    setEnd(w + m_head.size());
}

[[gnu::always_inline]] inline void TInsertRowUtf8::cell(Literal literal, FieldType type,
                                                        const qzo::db::RowBlock& block, int row, int col,
                                                        qzo::db::RowBlock::CellText kind, QByteArrayView text,
                                                        bool digits, bool* lostBlob) {
    using CellText = qzo::db::RowBlock::CellText;
    const qsizetype n = text.size();
    // Room for the separator and a line break, and for any literal of the bytes
    // that is written here (each byte a doubled quote at most).
    char* w = room(2 * n + 8);
    if (!m_first) {
        *w++ = ',';
        if (w - m_data.get() > m_lineEnd) {
            *w++ = '\r';
            *w++ = '\n';
            m_lineEnd = w - m_data.get() + 70;
        }
    }
    m_first = false;
    if (kind == CellText::Null) {
        std::memcpy(w, "null", 4);
        setEnd(w + 4);
        return;
    }
    if (kind == CellText::Other || literal == Literal::Converted)
        return generalCell(w, type, block, row, col, lostBlob);
    const char* const p = text.data();
    // A number's digits, signs and point, written by the reader: ASCII without a
    // quote or a line break.
    if (literal == Literal::Bare) {
        if (!digits)
            return slowCell(w, literal, type, block, row, col, text, lostBlob);
        CopyWords<false>(w, p, n);
        setEnd(w + n);
        return;
    }
    // Text and Quoted: most texts stand between the quotes as they are.
    *w = '\'';
    if (digits) {
        CopyWords<false>(w + 1, p, n);
    } else if (CopyWords<true>(w + 1, p, n)) {
        return slowCell(w, literal, type, block, row, col, text, lostBlob);
    }
    w[n + 1] = '\'';
    setEnd(w + n + 2);
}

void TInsertRowUtf8::add(FieldType type, const qzo::db::RowBlock& block, int row, int col, bool* lostBlob) {
    char buffer[qzo::db::RowBlock::kNumberTextRoom];
    QByteArrayView text;
    const auto kind = block.utf8Text(row, col, buffer, text);
    const bool digits = text.data() >= buffer && text.data() < buffer + sizeof(buffer);
    cell(LiteralOf(type), type, block, row, col, kind, text, digits, lostBlob);
}

void TInsertRowUtf8::end() {
    char* w = room(7);
    std::memcpy(w, ")\r\n/\r\n", 6);
    setEnd(w + 6);
}

bool TInsertRowUtf8::addRow(const qzo::db::RowBlock& block, int row) {
    using CellText = qzo::db::RowBlock::CellText;
    if (m_anyLost) {
        std::fill(m_lost.begin(), m_lost.end(), 0);
        m_anyLost = false;
    }
    // The row's cells in one walk over it.
    const size_t columns = size_t(block.columnCount());
    if (m_kinds.size() != columns) {
        m_kinds.resize(columns);
        m_texts.resize(columns);
    }
    if (m_numberRoom < columns * qzo::db::RowBlock::kNumberTextRoom) {
        m_numberRoom = columns * qzo::db::RowBlock::kNumberTextRoom;
        m_numbers.reset(new char[m_numberRoom]);
    }
    const std::uintptr_t numbers = reinterpret_cast<std::uintptr_t>(m_numbers.get());
    const std::uintptr_t numberRoom = m_numberRoom;
    block.utf8Row(row, m_kinds.data(), m_texts.data(), m_numbers.get());
    // The bytes go through a local pointer, with the line's end and the row's
    // columns in locals too: a write through a char pointer could be a write
    // of any member, which would have to be read again after every byte. Room
    // for the whole row's fast forms is made once.
    const Column* const cols = m_columns.data();
    const size_t count = m_columns.size();
    const QByteArrayView* const texts = m_texts.data();
    const CellText* const kinds = m_kinds.data();
    const qsizetype rowStart = m_size;
    qsizetype need = m_head.size() + 8;
    for (size_t c = 0; c < count; ++c)
        need += 2 * texts[size_t(cols[c].column)].size() + 8;
    room(need);
    char* base = m_data.get();
    char* w = base + m_size;
    qsizetype lineEnd = m_size + 70 + m_headExtra;
    std::memcpy(w, m_head.constData(), size_t(m_head.size()));
    w += m_head.size();
    // A form this loop does not write goes through the members: they take the
    // end and line end, and give them back after.
    auto handOver = [&] {
        setEnd(w);
        m_lineEnd = lineEnd;
    };
    auto takeBack = [&] {
        base = m_data.get();
        w = base + m_size;
        lineEnd = m_lineEnd;
    };
    for (size_t c = 0; c < count; ++c) {
        const Column& column = cols[c];
        const QByteArrayView text = texts[size_t(column.column)];
        const CellText kind = kinds[size_t(column.column)];
        if (c > 0) {
            *w++ = ',';
            if (w - base > lineEnd) {
                *w++ = '\r';
                *w++ = '\n';
                lineEnd = w - base + 70;
            }
        }
        if (kind == CellText::Null) {
            std::memcpy(w, "null", 4);
            w += 4;
            continue;
        }
        const char* const p = text.data();
        const qsizetype n = text.size();
        // A number's digits, signs and point, written by the reader: ASCII
        // without a quote or a line break.
        const bool digits = reinterpret_cast<std::uintptr_t>(p) - numbers < numberRoom;
        bool slow;
        if (kind == CellText::Other || column.literal == Literal::Converted) {
            slow = true;
        } else if (column.literal == Literal::Bare) {
            slow = !digits;
            if (digits) {
                CopyWords<false>(w, p, n);
                w += n;
            }
        } else {
            // Text and Quoted: most texts stand between the quotes as they are.
            *w = '\'';
            if (digits)
                CopyWords<false>(w + 1, p, n);
            slow = !digits && CopyWords<true>(w + 1, p, n);
            if (!slow) {
                w[n + 1] = '\'';
                w += n + 2;
            }
        }
        if (slow) [[unlikely]] {
            handOver();
            bool lostBlob = false;
            try {
                if (kind == CellText::Other || column.literal == Literal::Converted)
                    generalCell(w, column.type, block, row, column.column, &lostBlob);
                else
                    slowCell(w, column.literal, column.type, block, row, column.column, text, &lostBlob);
            } catch (...) {
                // A LOB read that failed or was stopped: the row's statement goes whole.
                m_size = rowStart;
                throw;
            }
            if (lostBlob) {
                m_lost[c] = 1;
                m_anyLost = true;
            }
            takeBack();
            // Room for the rest of the row's fast forms again.
            qsizetype rest = 8;
            for (size_t d = c + 1; d < count; ++d)
                rest += 2 * texts[size_t(cols[d].column)].size() + 8;
            room(rest);
            takeBack();
        }
    }
    std::memcpy(w, ")\r\n/\r\n", 6);
    w += 6;
    handOver();
    m_first = false;
    return m_anyLost;
}

void TInsertRowUtf8::slowCell(char* w, Literal literal, FieldType type, const qzo::db::RowBlock& block,
                              int row, int col, QByteArrayView text, bool* lostBlob) {
    qsizetype units = 0;
    if (WellFormedUtf8(text.data(), text.size(), units)) {
        const char* const p = text.data();
        const qsizetype n = text.size();
        if (literal == Literal::Bare) {
            std::memcpy(w, p, size_t(n));
            setEnd(w + n);
        } else if (literal == Literal::Quoted || !HasLineBreak(p, n)) {
            setEnd(PutQuoted(w, p, n));
        } else {
            setEnd(w);
            m_broken.resize(0);
            AppendTextLiteral(m_broken, p, n);
            w = room(m_broken.size());
            std::memcpy(w, m_broken.constData(), size_t(m_broken.size()));
            setEnd(w + m_broken.size());
        }
        m_lineEnd += n - units;
        return;
    }
    generalCell(w, type, block, row, col, lostBlob);
}

void TInsertRowUtf8::generalCell(char* w, FieldType type, const qzo::db::RowBlock& block, int row, int col,
                                 bool* lostBlob) {
    setEnd(w);
    m_literal.resize(0);
    AppendInsertValue(m_literal, type, block.value(row, col), m_connection, lostBlob);
    appendEncoded(m_literal);
}

TDataFile DataFilePath(const QString& path, const QString& schema, const QString& name, int insertMode,
                       bool subDir, bool userFirst) {
    // Every part is a single safe name, so nothing leaves the output folder.
    auto part = [](const QString& s) {
        QString safe = SanitizeFileName(s);
        safe.replace(QLatin1Char('/'), QLatin1Char('_'));
        return safe.isEmpty() ? QStringLiteral("_") : safe;
    };
    const QString base = QDir::cleanPath(path);
    auto join = [](const QString& a, const QString& b) { return a + QLatin1Char('/') + b; };
    TDataFile out;
    const QString s = part(schema);
    if (insertMode == 1) {
        const QString file = part(name + QStringLiteral(".SQL"));
        if (userFirst) {
            out.folders = {join(base, s), join(join(base, s), QStringLiteral("DATA"))};
        } else {
            out.folders = {join(base, QStringLiteral("DATA")), join(join(base, QStringLiteral("DATA")), s)};
        }
        out.file = join(out.folders.last(), file);
    } else if (insertMode == 2) {
        if (subDir) {
            out.folders = {join(base, userFirst ? s : QStringLiteral("TABLE"))};
            out.file = join(out.folders.last(), QStringLiteral("_DATA.SQL"));
        } else {
            out.file = join(base, QStringLiteral("_DATA.SQL"));
        }
    }
    return out;
}

}  // namespace qzo::editors::table
