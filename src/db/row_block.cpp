#include "db/row_block.h"

namespace qzo::db {

void RowBlock::setDateTime(int col, const OraDateTime& dt) {
    Cell& c = last(col);
    c = Cell();
    c.kind = Value::Kind::DateTime;
    c.i = dt.seconds;
    c.len = dt.nanos;
    c.hasTz = dt.hasTz;
    c.tzMinutes = dt.tzMinutes;
}

void RowBlock::setBytes(int col, const QByteArray& bytes) {
    Cell& c = last(col);
    c = Cell();
    c.kind = Value::Kind::Bytes;
    c.off = m_arena.size();
    c.len = quint32(bytes.size());
    size_t units = (size_t(bytes.size()) + 1) / 2;
    m_arena.resize(m_arena.size() + units);
    if (!bytes.isEmpty())
        std::memcpy(m_arena.data() + c.off, bytes.constData(), size_t(bytes.size()));
}

void RowBlock::setLob(int col, LobPtr lob) {
    if (!lob) {
        setNull(col);
        return;
    }
    Cell& c = last(col);
    c = Cell();
    c.kind = Value::Kind::Lob;
    c.off = m_lobs.size();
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

void RowBlock::setNumber(int col, qint64 v) {
    // Digits straight into the arena: no string is made for the common case of
    // integer NUMBER values.
    char16_t buf[24];
    int n = 0;
    quint64 u = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    do {
        buf[n++] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        buf[n++] = u'-';
    for (int i = 0; i < n / 2; ++i)
        std::swap(buf[i], buf[n - 1 - i]);
    setNumber(col, QStringView(buf, n));
}

void RowBlock::finish() {
    m_arena.shrink_to_fit();
    m_cells.shrink_to_fit();
    m_lobs.shrink_to_fit();
}

Value RowBlock::value(int row, int col) const {
    const Cell& c = cell(row, col);
    switch (c.kind) {
    case Value::Kind::Null: return Value();
    case Value::Kind::Integer: return Value(c.i);
    case Value::Kind::Float: return Value(c.d);
    case Value::Kind::Number: return Value::number(text(row, col).toString());
    case Value::Kind::String: return Value(text(row, col).toString());
    case Value::Kind::RowId: return Value::rowId(text(row, col).toString());
    case Value::Kind::DateTime: {
        OraDateTime dt;
        dt.seconds = c.i;
        dt.nanos = c.len;
        dt.hasTz = c.hasTz;
        dt.tzMinutes = c.tzMinutes;
        return Value(dt);
    }
    case Value::Kind::Bytes:
        return Value(QByteArray(reinterpret_cast<const char*>(m_arena.data() + c.off), qsizetype(c.len)));
    case Value::Kind::Lob: return Value(m_lobs[c.off]);
    }
    return Value();
}

}  // namespace qzo::db
