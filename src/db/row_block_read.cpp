// A whole row of a block read as UTF-8 in one walk: a writer of many rows reads
// every cell of each, and a cell found by its own look-up costs more than
// reading it.
#include "db/oci/oci_codec.h"
#include "db/row_block.h"
#include "db/row_block_text.h"

namespace qzo::db {

namespace {

using u8 = std::uint8_t;

using stored::passVarint;
using stored::putDecimal;
using stored::readVarint;

}  // namespace

void RowBlock::utf8Row(int row, CellText* kinds, QByteArrayView* texts, char* buffer) const {
    const u8* const base = reinterpret_cast<const u8*>(m_data.get());
    const quint32* starts = m_rowStarts.get();
    const u8* p = base + starts[size_t(row)];
    const u8* const end = base + (size_t(row) + 1 < m_rows ? starts[size_t(row) + 1] : m_size);
    // The count in a local: the stores into kinds and texts could otherwise be
    // stores into the block, and it would be read again for every cell.
    const int columns = m_columns;
    int c = 0;
    for (; c < columns && p < end; ++c, buffer += kNumberTextRoom) {
        // Every case below sets the cell's text (none where it has none).
        u8 tag = *p++;
        // A repeated text is read at its first copy; the walk goes on after the reference.
        const u8* v = p;
        const u8* next = nullptr;
        if ((tag & 0x0f) == kShared) {
            const auto [at, after] = sharedText(p, tag);
            next = after;
            tag = *at;
            v = at + 1;
        }
        quint64 n = 0;
        switch (tag & 0x0f) {
        case kNull:
            kinds[c] = CellText::Null;
            texts[c] = QByteArrayView();
            break;
        case kInteger:
        case kNumberInt: {
            v = readVarint(v, n);
            // The longest integer, its sign and 19 digits, ends 20 bytes in.
            char* const digitsEnd = buffer + 20;
            const char* start = putDecimal(digitsEnd, qint64(n >> 1) ^ -qint64(n & 1));
            texts[c] = QByteArrayView(start, digitsEnd - start);
            kinds[c] = (tag & 0x0f) == kInteger ? CellText::Integer : CellText::Number;
            break;
        }
        case kNumberBcd: {
            const int count = *v++;
            stored::unpackNumber(v, count, buffer);
            texts[c] = QByteArrayView(buffer, count);
            kinds[c] = CellText::Number;
            v += (count + 1) / 2;
            break;
        }
        case kNumberOra: {
            char16_t wide[oci::kNumberTextMax];
            const int w = oci::numberToText(v + 1, *v, wide);
            v += 1 + *v;
            if (w < 0) {  // bytes that are no NUMBER read as NULL
                kinds[c] = CellText::Null;
                texts[c] = QByteArrayView();
                break;
            }
            for (int i = 0; i < w; ++i)
                buffer[i] = char(wide[i]);
            texts[c] = QByteArrayView(buffer, w);
            kinds[c] = CellText::Number;
            break;
        }
        case kFloat:
            v += 8;
            kinds[c] = CellText::Other;
            texts[c] = QByteArrayView();
            break;
        case kLob:
            v = passVarint(v);
            kinds[c] = CellText::Other;
            texts[c] = QByteArrayView();
            break;
        case kDateTime:
        case kDateParts:
            v = (tag & 0x0f) == kDateParts ? v + 5 : passVarint(v);
            if (tag & kHasNanos)
                v = passVarint(v);
            if (tag & kHasTz)
                v += 2;
            kinds[c] = CellText::Other;
            texts[c] = QByteArrayView();
            break;
        case kNumberText:
        case kString:
        case kRowId: {
            v = readVarint(v, n);
            // A flagged tag reads as NULL, as value() reads it.
            kinds[c] = tag == kString       ? CellText::String
                       : tag == kRowId      ? CellText::RowId
                       : tag == kNumberText ? CellText::Number
                                            : CellText::Null;
            texts[c] = kinds[c] != CellText::Null
                           ? QByteArrayView(reinterpret_cast<const char*>(v), qsizetype(n))
                           : QByteArrayView();
            v += n;
            break;
        }
        default:  // raw bytes
            v = readVarint(v, n) + n;
            kinds[c] = CellText::Other;
            texts[c] = QByteArrayView();
        }
        p = next ? next : v;
    }
    // The cells past the row's end are NULL.
    for (; c < columns; ++c) {
        kinds[c] = CellText::Null;
        texts[c] = QByteArrayView();
    }
}

}  // namespace qzo::db
