// A block's rows read whole give every cell as the cell-by-cell reading does.
#include "db/oci/oci_codec.h"
#include "db/row_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

using namespace qzo::db;

namespace {

using CellText = RowBlock::CellText;

OraDateTime zoned(qint16 minutes) {
    OraDateTime dt = OraDateTime::fromParts(QDate(2024, 2, 29), QTime(23, 59, 58), 123456789);
    dt.hasTz = true;
    dt.tzMinutes = minutes;
    return dt;
}

// Every row of the block read whole, each cell against utf8Text(): the same
// kind, and for a cell with a text the same bytes. All of a row's cells are
// compared after the one read, so that no cell's text overwrites another's.
void ExpectRowsReadAsCells(const RowBlock& block, const char* what) {
    const int columns = block.columnCount();
    std::vector<CellText> kinds(static_cast<size_t>(columns));
    std::vector<QByteArrayView> texts(static_cast<size_t>(columns));
    std::unique_ptr<char[]> buffer(new char[size_t(columns) * RowBlock::kNumberTextRoom]);
    for (int row = 0; row < block.rowCount(); ++row) {
        block.utf8Row(row, kinds.data(), texts.data(), buffer.get());
        for (int c = 0; c < columns; ++c) {
            SCOPED_TRACE(testing::Message() << what << " row " << row << " column " << c);
            char one[RowBlock::kNumberTextRoom];
            QByteArrayView text;
            const CellText kind = block.utf8Text(row, c, one, text);
            ASSERT_EQ(kinds[size_t(c)], kind);
            const bool hasText = kind == CellText::String || kind == CellText::RowId ||
                                 kind == CellText::Number || kind == CellText::Integer;
            EXPECT_EQ(texts[size_t(c)].toByteArray(), hasText ? text.toByteArray() : QByteArray());
        }
    }
}

}  // namespace

TEST(RowBlockReadTest, EveryKindOfCellReadsAsItsOwnReadingGivesIt) {
    // Every form a value is kept in; each row starts the values one further on,
    // so that each kind stands in every column once.
    std::vector<Value> values = {
        Value(),
        Value(qint64(0)),
        Value(qint64(-7)),
        Value(std::numeric_limits<qint64>::min()),
        Value(std::numeric_limits<qint64>::max()),
        Value::number(QStringLiteral("-42")),
        Value::number(QStringLiteral("-12345678901234567890.125")),
        Value::number(QStringLiteral("1.5E+300")),
        Value::number(QStringLiteral("007")),
        Value::number(QStringLiteral("1,5")),  // kept as its text
        Value::number(QString(255, u'9')),
        Value::number(QString(256, u'9')),  // too long to pack: kept as its text
        Value(QString()),
        Value(QStringLiteral("a")),
        Value(QStringLiteral("seven b")),
        Value(QStringLiteral("eight by")),
        Value(QStringLiteral("製品名 \U0001F600 Ä 'q'\r\n")),
        Value(QString(200, u'長')),
        Value::rowId(QStringLiteral("AAAR3sAAEAAAACXAAA")),
        Value(-0.1),
        Value(OraDateTime::fromParts(QDate(2024, 1, 31), QTime(1, 2, 3))),
        Value(OraDateTime::fromParts(QDate(-4712, 1, 1), QTime(0, 0))),
        Value(OraDateTime::fromParts(QDate(9999, 12, 31), QTime(23, 59, 59), 999999999)),
        Value(zoned(-210)),
        Value(zoned(840)),
        Value(QByteArray("\x00\xff", 2)),
        Value(QByteArray()),
        Value(makeMemoryLob(QStringLiteral("clob text"))),
    };
    const int n = int(values.size());
    const int columns = n + 5;
    RowBlock block(columns);
    for (int row = 0; row < 2 * n; ++row) {
        block.appendRow();
        for (int c = 0; c < n; ++c)
            block.set(c, values[size_t((c + row) % n)]);
        const QByteArray number = oci::numberFromText(row % 2 ? u"-0.000125" : u"98765432109876543210");
        block.setOraNumber(n, reinterpret_cast<const std::uint8_t*>(number.constData()), int(number.size()));
        const std::uint8_t broken[] = {0xff, 0xff, 0xff};  // no NUMBER: NULL
        block.setOraNumber(n + 1, broken, 3);
        const std::uint8_t date[] = {120, 124, 2, 29, 24, 60, 60};
        block.setOraDate(n + 2, date, row % 3 ? 5000 : 0, row % 2, qint16(-60 * row));
        block.setNumber(n + 3, qint64(row) * -1000003);
        // The last column is left out of every third row: past the row's end, NULL.
        if (row % 3)
            block.setStringUtf8(n + 4, "a repeated text", 15);
    }
    block.finish();
    ExpectRowsReadAsCells(block, "every kind");
}

TEST(RowBlockReadTest, RepeatedTextsNearAndFarAndRowsOfDefineBuffersReadWhole) {
    // Blocks of define-buffer rows as a fetch writes them: a column whose text
    // repeats in every row, referred to from near and, past a long unique text
    // in each row, from ever farther back in the block; texts of every short
    // length; a NUMBER, a DATE and a double. Three blocks, the last partly full.
    constexpr int kRows = 700, kBlockRows = 300;
    constexpr size_t kLong = 400;
    std::vector<char> repeated(kRows * 16), unique(kRows * kLong), shortText(kRows * 32);
    std::vector<quint16> repeatedLen(kRows), uniqueLen(kRows), shortLen(kRows);
    std::vector<char> numbers(kRows * 22), dates(kRows * 7), doubles(kRows * 8);
    std::vector<qint16> ind(kRows, 0), someNull(kRows, 0);
    for (int r = 0; r < kRows; ++r) {
        const QByteArray rep = r % 5 == 4 ? QByteArray("another repeat") : QByteArray("the repeated one");
        std::memcpy(&repeated[size_t(r) * 16], rep.constData(), size_t(rep.size()));
        repeatedLen[size_t(r)] = quint16(rep.size());
        const QByteArray u = QByteArray::number(r).rightJustified(int(kLong), 'u');
        std::memcpy(&unique[size_t(r) * kLong], u.constData(), kLong);
        uniqueLen[size_t(r)] = quint16(kLong);
        const QByteArray s = QByteArray("äbcdefghijklmnopqrstuvwxyz0123").left(r % 31);
        std::memcpy(&shortText[size_t(r) * 32], s.constData(), size_t(s.size()));
        shortLen[size_t(r)] = quint16(s.size());
        const QByteArray num = oci::numberFromText(QString::number(r * 37 - 5000) + QStringLiteral(".5"));
        numbers[size_t(r) * 22] = char(num.size());
        std::memcpy(&numbers[size_t(r) * 22 + 1], num.constData(), size_t(num.size()));
        const std::uint8_t date[] = {120, std::uint8_t(100 + r % 100), std::uint8_t(1 + r % 12), 28, 1, 1, 1};
        std::memcpy(&dates[size_t(r) * 7], date, 7);
        const double d = r / 3.0;
        std::memcpy(&doubles[size_t(r) * 8], &d, 8);
        someNull[size_t(r)] = r % 4 == 1 ? -1 : 0;
    }
    using Source = RowBlock::Source;
    Source sources[6];
    sources[0] = {Source::Text, repeated.data(), 16, ind.data(), repeatedLen.data()};
    sources[1] = {Source::Text, unique.data(), kLong, ind.data(), uniqueLen.data()};
    sources[2] = {Source::RowId, shortText.data(), 32, someNull.data(), shortLen.data()};
    sources[3] = {Source::Number, numbers.data(), 22, someNull.data()};
    sources[4] = {Source::Date, dates.data(), 7, ind.data()};
    sources[5] = {Source::Double, doubles.data(), 8, someNull.data()};
    for (int first = 0; first < kRows; first += kBlockRows) {
        const int rows = std::min(kBlockRows, kRows - first);
        Source moved[6];
        for (int c = 0; c < 6; ++c) {
            moved[c] = sources[c];
            moved[c].data += size_t(first) * moved[c].stride;
            moved[c].ind += first;
            if (moved[c].len)
                moved[c].len += first;
        }
        RowBlock block(6);
        block.reserveRows(rows);
        ASSERT_EQ(block.appendRows(moved, rows), rows);
        block.finish();
        // The repeats are kept once: the block holds less than its rows' texts.
        EXPECT_LT(block.byteSize(), size_t(rows) * (kLong + 16 + 2 + 32 + 12 + 8 + 9));
        ExpectRowsReadAsCells(block, first == 0 ? "first block" : "later block");
    }
}
