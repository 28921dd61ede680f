#pragma once
// Fetched rows, stored compactly: a block holds a run of rows as one byte string,
// each row its cells one after the other, each cell a tag byte and its value in
// a compact form: text and ROWIDs as UTF-8 (as the client hands them over), a
// NUMBER as the server's own bytes or its digits packed two to a byte, integers
// as variable-length integers, dates as their fields packed into five bytes (or
// seconds as a variable-length integer). A text that a column repeats within
// the block is kept once and referred to. A row thus costs four bytes of index
// plus its cells, with no allocation of its own; a cell is found by walking its
// row, which for the width of a result is cheap against turning it into a Value.

#include "db/row_block_store.h"
#include "db/value.h"

#include <QByteArrayView>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace qzo::db {

class RowBlock {
public:
    explicit RowBlock(int columns = 0) : m_columns(columns) {}

    int columnCount() const { return m_columns; }
    int rowCount() const { return int(m_rows); }
    void reserveRows(int rows) { reserve(rows, 0); }
    // Room for `rows` rows in `bytes` bytes (0: a guess from the column count).
    void reserve(int rows, size_t bytes);
    // Bytes the rows' cells take.
    size_t byteSize() const { return m_size; }

    // Writing: appendRow() adds a row of NULLs; the setters fill the last row,
    // fastest in column order.
    void appendRow() {
        if (m_rows == m_rowCapacity)
            reserveRowStarts(std::max<size_t>(m_rows * 2, 8));
        m_rowStarts.get()[m_rows++] = quint32(m_size);
        m_next = 0;
    }
    void setNull(int col);
    void setInteger(int col, qint64 v);
    void setDouble(int col, double v);
    void setString(int col, QStringView s) { setText(col, kString, s); }
    void setNumber(int col, QStringView s);
    void setNumber(int col, qint64 v);
    void setRowId(int col, QStringView s) { setText(col, kRowId, s); }
    void setDateTime(int col, const OraDateTime& dt);
    void setBytes(int col, const QByteArray& bytes);
    void setLob(int col, LobPtr lob);
    void set(int col, const Value& v);
    // The forms the client library hands over: UTF-8 text, and a NUMBER's bytes
    // (exponent byte first, without length byte).
    void setStringUtf8(int col, const char* data, int len) { setUtf8(col, kString, data, len); }
    void setRowIdUtf8(int col, const char* data, int len) { setUtf8(col, kRowId, data, len); }
    void setOraNumber(int col, const std::uint8_t* bytes, int len);
    // A DATE's seven bytes, with a TIMESTAMP's fraction and zone when it has them.
    void setOraDate(int col, const std::uint8_t* bytes, quint32 nanos = 0, bool hasTz = false,
                    qint16 tzMinutes = 0);
    // A TIMESTAMP's date and time fields as the client library's calls hand them
    // over, for a Source of kind Fields.
    struct DateFields {
        qint16 year = 0;
        std::uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
    };
    // Gives back space that growth left unused; call when the block is full.
    void finish();
    // Drops the rows from `rows` on (a fetch that failed after writing some).
    void truncate(int rows);

    // The rows a reader of every row means the block to hold, written by
    // several fetches one after the other (0: one fetch fills it). A writer
    // reserves for them at the first fetch, and the block's repeated texts are
    // shared across the fetches, as they are within one.
    int plannedRows() const { return m_planned; }
    void planRows(int rows) { m_planned = rows; }

    // One column of a run of rows as a client library's define buffers hold it,
    // for appendRows(): row r's value at data + r * stride, its indicator at
    // ind[r] (-1 NULL, 0 a whole value, else a value cut to the buffer).
    struct Source {
        enum Kind : std::uint8_t {
            Text,    // UTF-8 of len[r] bytes
            RowId,   // UTF-8 of len[r] bytes
            Number,  // a NUMBER: its length byte, then its bytes, in a stride of 17 bytes or more
            Double,  // eight bytes
            Date,    // a DATE's seven bytes; a TIMESTAMP's with nanos (and zones) beside them
            Fields,  // a TIMESTAMP's DateFields, with nanos (and zones) beside them
        };
        Kind kind = Text;
        const char* data = nullptr;
        size_t stride = 0;
        const qint16* ind = nullptr;
        const quint16* len = nullptr;    // Text, RowId
        const quint32* nanos = nullptr;  // Date: the fraction of each row, when it has one
        const qint16* zone = nullptr;    // Date: the zone of each row in minutes, when it has one
    };
    // Appends `rows` rows whose every column c comes from sources[c], a whole
    // row at a time without a check per cell. Stops before a row that holds a
    // cut value and gives the number of rows appended.
    int appendRows(const Source* sources, int rows);

    // The text columns (a bit each, the first 64) that stopped looking for
    // repeats because few of their texts repeated. A reader of many blocks hands
    // them on to the next block, which then writes those columns plainly from
    // its first row; read them before finish().
    quint64 plainColumns() const;
    void setPlainColumns(quint64 columns) { m_plain = columns; }

    // The tables that find a column's repeated texts, kept by a writer of many
    // blocks so that each block does not allocate and grow its own: lent to a
    // block for its writing (after setPlainColumns(), since they start from its
    // plain columns, and after reserve(), since they judge repeats by its rows),
    // they hold none of the texts of the block they served before (unless
    // lent to that block again with nothing written in between: then they go
    // on from where it stopped), and come back with the block's look-ups as
    // they ended.
    class RepeatTables;
    void borrowRepeatTables(RepeatTables& tables);
    void returnRepeatTables(RepeatTables& tables);

    // The room of a writer of many blocks, lent for the block's writing (before
    // reserve(), which takes the room): the block's bytes then come from its
    // chunks where they fit. Outside the loan the block grows on the heap.
    void borrowStore(RowBlockStore& store) { m_store = &store; }
    void returnStore() { m_store = nullptr; }

    bool isNull(int row, int col) const;
    Value value(int row, int col) const;

    // A cell's text as UTF-8 without a Value, for a writer of many cells. A text or
    // ROWID is a view of the block's own bytes (a repeated text's first copy); a
    // NUMBER or integer is its decimal text, the same as value() gives, which is
    // written into `buffer` (kNumberTextRoom bytes) when the block holds it in
    // another form. Returns what the cell holds; `text` is set for String, RowId,
    // Number and Integer only. The view lives as long as the block and `buffer`.
    enum class CellText : std::uint8_t { Null, String, RowId, Number, Integer, Other };
    static constexpr int kNumberTextRoom = 256;
    CellText utf8Text(int row, int col, char* buffer, QByteArrayView& text) const;

    // Bytes held by the block (rows, index and LOB table), for measurement.
    size_t memoryUsage() const;

    // Every cell of a row as utf8Text() gives it, in one walk over the row, for
    // a writer of whole rows: kinds[c] and texts[c] for each of the
    // columnCount() columns (texts[c] empty where utf8Text() sets no text). The
    // numbers' texts are written into `buffer`, which holds kNumberTextRoom bytes
    // for each column.
    void utf8Row(int row, CellText* kinds, QByteArrayView* texts, char* buffer) const;

private:
    // Cell tags (the low four bits; the high bits carry a cell's flags).
    enum Tag : std::uint8_t {
        kNull,
        kInteger,     // zig-zag varint
        kNumberInt,   // a NUMBER that is an integer: zig-zag varint
        kNumberBcd,   // a NUMBER's text, two characters to a byte: count, nibbles
        kNumberOra,   // a NUMBER's server bytes: count, bytes
        kNumberText,  // a NUMBER's text that packs no other way: UTF-8
        kFloat,       // eight bytes
        kString,      // varint length, UTF-8
        kRowId,       // varint length, UTF-8
        kShared,      // the text of an earlier cell of the block: offset back to its tag, in
                      // one to three bytes (kWide1..kWide3) or else a varint
        kDateTime,    // zig-zag varint seconds [varint nanoseconds] [two bytes zone minutes]
        kBytes,       // varint length, bytes
        kLob,         // varint slot
        kDateParts,   // five bytes of packed date and time fields [varint nanoseconds] [zone]
    };
    static constexpr std::uint8_t kHasNanos = 0x10, kHasTz = 0x20;
    static constexpr std::uint8_t kWide1 = 0x30, kWide2 = 0x10, kWide3 = 0x20;

    // Makes the last row ready for a cell of `col` at its end; false when the
    // row already holds that column (then the row is written again).
    bool place(int col) {
        m_walkedRow = -1;  // the last row changes
        if (col < m_next)
            return false;
        if (m_next < col) {
            char* w = room(size_t(col - m_next));
            while (m_next < col) {
                *w++ = char(kNull);
                ++m_next;
            }
            m_size = size_t(w - m_data.get());
        }
        ++m_next;
        return true;
    }
    // Room for n more bytes at the end; write there, then set m_size.
    char* room(size_t n) {
        if (m_size + n > m_capacity)
            grow(m_size + n);
        return m_data.get() + m_size;
    }
    void grow(size_t needed);
    // Room for the starts of `rows` rows (no fewer than the block holds).
    void reserveRowStarts(size_t rows);
    void reallocate(size_t capacity);
    void setEnd(const char* w) { m_size = size_t(w - m_data.get()); }
    void rewrite(int col, const Value& v);
    void setText(int col, Tag tag, QStringView s);
    void setUtf8(int col, Tag tag, const char* data, int len);
    void putText(Tag tag, const char* data, int len);
    // Cell writers: each writes its cell at w and gives its end.
    static char* putPlain(char* w, Tag tag, const char* data, int len);
    static char* putNumber(char* w, const std::uint8_t* bytes, int len);
    static char* putDate(char* w, const std::uint8_t* bytes, quint32 nanos, bool hasTz, qint16 tzMinutes);
    static char* putDateFields(char* w, const DateFields& f, quint32 nanos, bool hasTz, qint16 tzMinutes);
    // A date's fields as five bytes of packed fields, false for what packs into no date.
    static bool packDate(int year, unsigned month, quint32 lanes, quint64& fields);
    static bool packDateBytes(const std::uint8_t* bytes, quint64& fields);
    static bool packDateFields(const DateFields& f, quint64& fields);
    static char* putPacked(char* w, quint64 fields, quint32 nanos, bool hasTz, qint16 tzMinutes);
    // appendRows()'s plan: a step a column, its kind settled once for the run.
    struct Step;
    int writeRows(Step* steps, int rows, size_t rowRoom);
    static char* putDateTime(char* w, const OraDateTime& dt);
    char* putUtf8(char* w, int col, Tag tag, const char* data, int len);
    struct Seen;
    void prepareSeen(size_t columns);
    // Forgets the remembered texts written at `offset` or after it.
    void forgetFrom(quint32 offset);
    // Writes at w a reference to an earlier equal text of the column, else the
    // text itself, which it remembers; gives the cell's end. Calls `judged`
    // where the column may have stopped looking.
    template <int kWords, typename Judged>
    char* shareAt(char* w, const char* base, Seen& seen, Tag tag, const char* data, int len, Judged judged);
    void startSeen(Seen& seen);
    static void follow(Seen& seen, quint32 slot);
    void rememberAt(Seen& seen, size_t slot, quint32 hash, quint32 offset);
    void endWindow(Seen& seen);
    // Look-ups of a column judged at once: an eighth of the block's rows, within bounds.
    int window() const;
    void growSeen(Seen& seen);
    static std::pair<const std::uint8_t*, const std::uint8_t*> sharedText(const std::uint8_t* p,
                                                                          std::uint8_t tag);
    // The tag of a cell; nullptr for a cell past the end of its row (NULL).
    const std::uint8_t* find(int row, int col) const;
    // The tag of the cell's value, a repeated text's first copy for a reference;
    // nullptr as find() gives it.
    const std::uint8_t* findValue(int row, int col) const;

    int m_columns;
    int m_next = 0;  // the next column of the last row
    // The rows' bytes (not a std::string: growing it would clear each byte first),
    // from malloc, so that the end of growth gives back the unused room in place.
    struct Free {
        void operator()(void* p) const { std::free(p); }
    };
    // The rows' bytes are from malloc, or a room in a store's chunk (no member
    // initializer: the pointer's default construction value-initializes it).
    struct Room {
        RowBlockStore::Chunk* chunk;
        void operator()(char* p) const {
            if (chunk)
                RowBlockStore::release(chunk);
            else
                std::free(p);
        }
    };
    std::unique_ptr<char, Room> m_data;
    RowBlockStore* m_store = nullptr;  // while lent
    size_t m_size = 0;
    size_t m_capacity = 0;
    // Where each row begins, from malloc like the rows: appendRows() writes them
    // through a pointer, without a vector's check of its room a row.
    std::unique_ptr<quint32, Free> m_rowStarts;
    size_t m_rows = 0;
    size_t m_rowCapacity = 0;
    std::vector<LobPtr> m_lobs;
    // Per column, the offsets of texts seen in this block, by a hash of their
    // bytes: a repeated text becomes a reference to the first.
    struct Seen {
        struct Slot {
            quint32 hash = 0;
            quint32 at = 0;    // the offset of a text cell's tag, plus one; 0 when free
            quint32 next = 0;  // the slot (plus one) of the text that followed this one last
        };
        std::vector<Slot> table;  // empty until the first text, and once off
        // The table's first slot and its size less one, as the look-up reads them.
        Slot* first = nullptr;
        quint32 mask = 0;
        int used = 0;
        // The slot (plus one) of the column's last text, and of the text that
        // followed that one the time before, which the next look-up tries first.
        quint32 last = 0, guess = 0;
        int window = 0;     // look-ups judged at once
        int countdown = 0;  // look-ups left in the current window
        int misses = 0;     // new texts found in it
        void setTable(std::vector<Slot> table);
        bool off = false;  // the texts rarely repeat: no more look-ups
    };
    std::vector<Seen> m_seen;
    quint64 m_plain = 0;  // columns written plainly from the first row
    int m_planned = 0;
    // Tells blocks apart for the repeat tables they return (an address may be
    // taken again by another block).
    quint64 m_serial = nextSerial();
    static quint64 nextSerial();
    // reserve() gave the rows the block is for: its windows are judged by them.
    // A block filled row by row without one cannot tell how many rows will
    // come, and judges by the largest window.
    bool m_sized = false;
    // Where the cells of the row read last begin: a grid reads a row's cells one
    // after the other, and each then costs no walk. A block is read by one thread.
    mutable int m_walkedRow = -1;
    mutable std::vector<quint32> m_walked;

public:
    class RepeatTables {
    public:
        RepeatTables() = default;
        RepeatTables(const RepeatTables&) = delete;
        RepeatTables& operator=(const RepeatTables&) = delete;
        size_t memoryUsage() const;

    private:
        friend class RowBlock;
        std::vector<Seen> m_seen;
        // The block they came back from and its size then.
        quint64 m_block = 0;
        size_t m_blockSize = 0;
    };
};

}  // namespace qzo::db
