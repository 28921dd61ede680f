#pragma once
// Fetched rows, stored compactly: a block holds a run of rows as one vector of
// 16-byte cells (row-major) and one character arena for the text, NUMBER, ROWID
// and RAW values of all its rows. A row thus costs 16 bytes per column plus its
// characters, with no allocation of its own.

#include "db/value.h"

#include <QStringView>

#include <cstring>
#include <vector>

namespace qzo::db {

struct Cell {
    Value::Kind kind = Value::Kind::Null;
    bool hasTz = false;
    qint16 tzMinutes = 0;
    quint32 len = 0;  // arena characters (text kinds), bytes (Bytes), nanoseconds (DateTime)
    union {
        qint64 i = 0;  // Integer; DateTime seconds
        double d;      // Float
        quint64 off;   // arena offset (text kinds, Bytes); LOB index
    };
};
static_assert(sizeof(Cell) == 16);

class RowBlock {
public:
    explicit RowBlock(int columns = 0) : m_columns(columns) {}

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_columns ? int(m_cells.size() / size_t(m_columns)) : m_rowsNoColumns; }
    void reserveRows(int rows) { m_cells.reserve(size_t(rows) * size_t(m_columns)); }

    // Writing: appendRow() adds a row of NULLs; the setters fill the last row.
    void appendRow() {
        if (m_columns == 0)
            ++m_rowsNoColumns;
        m_cells.resize(m_cells.size() + size_t(m_columns));
    }
    void setNull(int col) { last(col) = Cell(); }
    void setInteger(int col, qint64 v) {
        Cell& c = last(col);
        c = Cell();
        c.kind = Value::Kind::Integer;
        c.i = v;
    }
    void setDouble(int col, double v) {
        Cell& c = last(col);
        c = Cell();
        c.kind = Value::Kind::Float;
        c.d = v;
    }
    void setString(int col, QStringView s) { setText(col, Value::Kind::String, s); }
    void setNumber(int col, QStringView s) { setText(col, Value::Kind::Number, s); }
    void setNumber(int col, qint64 v);
    void setRowId(int col, QStringView s) { setText(col, Value::Kind::RowId, s); }
    void setDateTime(int col, const OraDateTime& dt);
    void setBytes(int col, const QByteArray& bytes);
    void setLob(int col, LobPtr lob);
    void set(int col, const Value& v);
    // Gives back arena space that growth left unused; call when the block is full.
    void finish();

    const Cell& cell(int row, int col) const {
        return m_cells[size_t(row) * size_t(m_columns) + size_t(col)];
    }
    bool isNull(int row, int col) const { return cell(row, col).kind == Value::Kind::Null; }
    // Text of a String, Number or RowId cell without copying.
    QStringView text(int row, int col) const {
        const Cell& c = cell(row, col);
        return QStringView(m_arena.data() + c.off, qsizetype(c.len));
    }
    Value value(int row, int col) const;

    // Bytes held by the block (cells, arena and LOB slots), for measurement.
    size_t memoryUsage() const {
        return sizeof(*this) + m_cells.capacity() * sizeof(Cell) + m_arena.capacity() * sizeof(char16_t) +
               m_lobs.capacity() * sizeof(LobPtr);
    }

private:
    Cell& last(int col) { return m_cells[m_cells.size() - size_t(m_columns) + size_t(col)]; }
    void setText(int col, Value::Kind kind, QStringView s) {
        Cell& c = last(col);
        c = Cell();
        c.kind = kind;
        c.off = m_arena.size();
        c.len = quint32(s.size());
        m_arena.insert(m_arena.end(), s.utf16(), s.utf16() + s.size());
    }

    int m_columns;
    int m_rowsNoColumns = 0;
    std::vector<Cell> m_cells;
    std::vector<char16_t> m_arena;
    std::vector<LobPtr> m_lobs;
};

}  // namespace qzo::db
