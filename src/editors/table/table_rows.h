#pragma once
// A table's rows as INSERT statements for the script output: the literal of
// each value, the statement's lines and the place of the data files.

#include "db/connection.h"
#include "db/row_block.h"
#include "db/value.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

namespace qzo::editors::table {

// The SQL literal of one value. Line breaks in text go as CHR(10) and CHR(13)
// joined with "||", so no statement holds a raw break inside quotes. Dates and
// timestamps use fixed formats with a four-digit year, so the script reads back
// whatever the display options are;
// CLOB text goes in literals of at most 4,000 bytes joined by TO_CLOB; a
// non-null BLOB cannot be written and gives null with *lostBlob set.
// A CLOB on the server is read as a call of `connection`, the one of the
// session the value came from (in the busy state; Esc ends the read with
// ORA-01013, which is thrown, as is any error of the read); a value held in
// memory needs none.
QString InsertValue(qzo::db::FieldType type, const qzo::db::Value& value, qzo::db::Connection* connection,
                    bool* lostBlob = nullptr);
// The same literal appended to `out`, without a string of its own.
void AppendInsertValue(QString& out, qzo::db::FieldType type, const qzo::db::Value& value,
                       qzo::db::Connection* connection, bool* lostBlob = nullptr);

// The literal pieces of a long text: each at most maxBytes in UTF-8, never
// splitting a character.
QStringList SplitTextBytes(const QString& text, int maxBytes);

// One row's statement appended to `out` value by value: "INSERT INTO " + target +
// columnList + " VALUES(", the values separated by "," with a new line once a
// line passes 70 characters, ")" and the line "/", each line ended by CR LF.
// The values' LOBs are read through `connection` (see AppendInsertValue).
class TInsertRow {
public:
    TInsertRow(QString& out, const QString& target, const QString& columnList,
               qzo::db::Connection* connection);
    void add(qzo::db::FieldType type, const qzo::db::Value& value, bool* lostBlob = nullptr);
    void end();

private:
    QString& m_out;
    qzo::db::Connection* m_connection;
    qsizetype m_lineStart;
    bool m_first = true;
};

// The same statements as TInsertRow's, as UTF-8 bytes (what the platform's
// encodeText makes of them), written from a fetched block's cells: a text or
// number goes from the block's bytes into its literal without a QString of its
// own; any other value, and bytes that are not well-formed UTF-8, go through
// the literal of AppendInsertValue. A line still breaks after 70 UTF-16 units,
// as TInsertRow counts. The block's LOBs are read through `connection`; a row
// whose read fails or is stopped leaves nothing of its statement behind.
class TInsertRowUtf8 {
public:
    TInsertRowUtf8(const QString& target, const QString& columnList, qzo::db::Connection* connection);
    // The block's columns that addRow() writes, in order, with their types: what
    // each column's cells become is chosen here once, not for every cell.
    void setColumns(const std::vector<int>& columns, const std::vector<qzo::db::FieldType>& types);
    // Row `row`'s statement from the columns set. True when the row held a BLOB
    // that was written as null; lost(c) then says which of the columns did.
    bool addRow(const qzo::db::RowBlock& block, int row);
    bool lost(size_t column) const { return m_lost[column] != 0; }

    // A statement written cell by cell: begin(), add() for each value, end().
    void begin();
    void add(qzo::db::FieldType type, const qzo::db::RowBlock& block, int row, int col,
             bool* lostBlob = nullptr);
    void end();
    // The statements written since the last clear(); clear between rows only.
    QByteArrayView bytes() const { return QByteArrayView(m_data.get(), m_size); }
    void clear() { m_size = 0; }

    // What a column's cells are written as.
    enum class Literal : std::uint8_t {
        Text,       // quoted, line breaks joined in as CHR(10) and CHR(13)
        Quoted,     // quoted as it stands
        Bare,       // the text as it stands: numbers
        Converted,  // always the general way: dates, raw bytes, LOBs
    };

private:
    // Room for n more bytes at the end of what is written; gives that end.
    char* room(qsizetype n) {
        if (m_size + n > m_capacity) [[unlikely]]
            grow(n);
        return m_data.get() + m_size;
    }
    void grow(qsizetype n);
    void setEnd(const char* w) { m_size = w - m_data.get(); }
    // A cell given as RowBlock::utf8Text() reads it; `digits` when its text was
    // written by the reader (a number's ASCII, never quoted or broken).
    void cell(Literal literal, qzo::db::FieldType type, const qzo::db::RowBlock& block, int row, int col,
              qzo::db::RowBlock::CellText kind, QByteArrayView text, bool digits, bool* lostBlob);
    // A text that the fast forms do not write: with a quote, a control
    // character or bytes past ASCII; w is where its literal starts.
    void slowCell(char* w, Literal literal, qzo::db::FieldType type, const qzo::db::RowBlock& block, int row,
                  int col, QByteArrayView text, bool* lostBlob);
    // The literal of the cell's value, as AppendInsertValue writes it.
    void generalCell(char* w, qzo::db::FieldType type, const qzo::db::RowBlock& block, int row, int col,
                     bool* lostBlob);
    void appendEncoded(QStringView text);
    // A plain array, not a QByteArray, whose every access would check for a
    // shared copy; the first m_size bytes of m_capacity are written.
    std::unique_ptr<char[]> m_data;
    qsizetype m_capacity = 0;
    qsizetype m_size = 0;
    qzo::db::Connection* m_connection;
    QByteArray m_head;      // "INSERT INTO " + target + columnList + " VALUES(" in UTF-8
    qsizetype m_headExtra;  // its bytes beyond its UTF-16 units
    // Where the current line passes 70 UTF-16 units: its start, 70 and its
    // bytes beyond their units.
    qsizetype m_lineEnd = 0;
    bool m_first = true;
    struct Column {
        int column;  // of the block
        qzo::db::FieldType type;
        Literal literal;
    };
    std::vector<Column> m_columns;
    std::vector<char> m_lost;  // of the last row, per column
    // A row's cells as the block's whole-row reader gives them, per block column,
    // with the room for their numbers' texts.
    std::vector<qzo::db::RowBlock::CellText> m_kinds;
    std::vector<QByteArrayView> m_texts;
    std::unique_ptr<char[]> m_numbers;
    size_t m_numberRoom = 0;
    bool m_anyLost = false;
    QString m_literal;    // a value written the general way
    QByteArray m_broken;  // a text with line breaks
};

// Where the rows of a table go outside the script (insert mode 1: a file per
// table, 2: one shared file); every name part made safe and kept inside path.
struct TDataFile {
    QString file;
    QStringList folders;  // to create, outermost first
};
TDataFile DataFilePath(const QString& path, const QString& schema, const QString& name, int insertMode,
                       bool subDir, bool userFirst);

}  // namespace qzo::editors::table
