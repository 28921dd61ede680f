// A column's repeated texts are found whatever order they come back in: the
// same order again, another one, runs of one text, new texts among the old,
// across the runs of a fetch, a row cut short and the blocks that a writer
// lends its tables to one after the other.
#include "db/row_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

using namespace qzo::db;

namespace {

// Texts of every shape a look-up takes: up to 16 bytes, up to 32, longer, and
// longer than a one-byte length.
constexpr int kColumns = 4;
constexpr size_t kStride = 200;

QByteArray textOf(int column, int v) {
    switch (column) {
    case 0: return "code " + QByteArray::number(v).rightJustified(4, '0');                 // 9 bytes
    case 1: return QStringLiteral("製品名 %1 Standard Edition").arg(v).toUtf8();           // 28 to 30
    case 2: return "remark number " + QByteArray::number(v) + QByteArray(v % 5 * 7, '.');  // 15 to 45
    default: return QByteArray(130 + v % 17, char('a' + v % 26)) + QByteArray::number(v);  // over 130
    }
}

// Which text of the pool row r holds: the pool in one order, then in the
// reverse order, then runs of one text, then new texts among the old ones.
int poolIndex(int r) {
    if (r < 600)
        return r % 97;
    if (r < 1200)
        return 96 - r % 97;
    if (r < 1500)
        return r / 5 % 40;
    return r * 7 % 300;
}

// Rows as a client library's define buffers hold them.
struct Defined {
    int rows;
    std::vector<char> data[kColumns];
    std::vector<quint16> len[kColumns];
    std::vector<qint16> ind[kColumns];
    std::vector<QByteArray> texts[kColumns];  // empty for NULL

    Defined(int n, int shift) : rows(n) {
        for (int c = 0; c < kColumns; ++c) {
            data[c].assign(size_t(n) * kStride, 0);
            len[c].assign(size_t(n), 0);
            ind[c].assign(size_t(n), 0);
            texts[c].resize(size_t(n));
            for (int r = 0; r < n; ++r) {
                if (c == 1 && r % 11 == 3) {
                    ind[c][size_t(r)] = -1;
                    continue;
                }
                const QByteArray t = textOf(c, poolIndex(r + shift));
                texts[c][size_t(r)] = t;
                std::memcpy(&data[c][size_t(r) * kStride], t.constData(), size_t(t.size()));
                len[c][size_t(r)] = quint16(t.size());
            }
        }
    }
    std::vector<RowBlock::Source> sources(int from) const {
        std::vector<RowBlock::Source> s(kColumns);
        for (int c = 0; c < kColumns; ++c)
            s[size_t(c)] = {RowBlock::Source::Text, data[c].data() + size_t(from) * kStride, kStride,
                            ind[c].data() + from, len[c].data() + from};
        return s;
    }
    void writeCells(RowBlock& b, int r) const {
        b.appendRow();
        for (int c = 0; c < kColumns; ++c) {
            const QByteArray& t = texts[c][size_t(r)];
            if (ind[c][size_t(r)] == -1)
                b.setNull(c);
            else
                b.setStringUtf8(c, t.constData(), int(t.size()));
        }
    }
};

// Every value as written; every repeat of a text the view of its first copy;
// and no more bytes than the texts once each and a short reference a repeat.
void expectRepeatsShared(const RowBlock& b, const Defined& d) {
    ASSERT_EQ(b.rowCount(), d.rows);
    size_t most = 0;
    for (int c = 0; c < kColumns; ++c) {
        std::map<QByteArray, const char*> first;
        char buffer[RowBlock::kNumberTextRoom];
        for (int r = 0; r < d.rows; ++r) {
            const QByteArray& t = d.texts[c][size_t(r)];
            QByteArrayView view;
            const RowBlock::CellText kind = b.utf8Text(r, c, buffer, view);
            if (d.ind[c][size_t(r)] == -1) {
                ASSERT_EQ(kind, RowBlock::CellText::Null) << r << " " << c;
                most += 1;
                continue;
            }
            ASSERT_EQ(kind, RowBlock::CellText::String) << r << " " << c;
            ASSERT_EQ(view, QByteArrayView(t)) << r << " " << c;
            const auto [at, isNew] = first.emplace(t, view.data());
            ASSERT_EQ(view.data(), at->second)
                << "a repeat of row " << r << ", column " << c << " is not its first copy";
            most += isNew ? size_t(t.size()) + 3 : 4;
        }
    }
    EXPECT_LE(b.byteSize(), most);
}

}  // namespace

TEST(RowBlockOrderTest, RepeatsInAnyOrderReferToTheirFirstCopy) {
    const int kRows = 2400;
    RowBlock::RepeatTables tables;
    // A first block, and one lent the tables after it whose rows start
    // elsewhere in the pattern: what the tables knew of the first block's
    // texts is no guess for the second's.
    const int runs[] = {1, 7, 50, 128, 333};
    for (const int shift : {0, 13}) {
        SCOPED_TRACE(shift);
        const Defined d(kRows, shift);
        RowBlock rows(kColumns), cells(kColumns);
        rows.reserve(kRows, 0);
        cells.reserve(kRows, 0);
        rows.borrowRepeatTables(tables);
        // Runs of every size, and a row cut short in the middle, written the
        // general way (as a client driver does) before the runs go on.
        const int cutAt = 1777;
        Defined cut = d;
        cut.ind[2][size_t(cutAt)] = 30;
        int from = 0;
        for (int k = 0; from < kRows; ++k) {
            const int n = std::min(kRows - from, runs[k % 5]);
            const int written = rows.appendRows(cut.sources(from).data(), n);
            const int expected = from <= cutAt && cutAt < from + n ? cutAt - from : n;
            ASSERT_EQ(written, expected);
            from += written;
            if (written < n) {
                d.writeCells(rows, from);
                ++from;
            }
        }
        for (int r = 0; r < kRows; ++r)
            d.writeCells(cells, r);
        // Every column went on looking to the end.
        EXPECT_EQ(rows.plainColumns(), quint64(0));
        EXPECT_EQ(cells.plainColumns(), quint64(0));
        rows.returnRepeatTables(tables);
        rows.finish();
        cells.finish();
        expectRepeatsShared(rows, d);
        expectRepeatsShared(cells, d);
        // The whole rows and the cells one by one, the same forms.
        EXPECT_EQ(rows.byteSize(), cells.byteSize());
    }
}
