// The chunks that hold a large result's rows: kept for the next result within a
// bound once released, lent to the system within a second bound beyond it,
// given back beyond both, and reused without a byte of the result before
// showing through.
#include "db/fake_oci/oci_test_fixture.h"

#include "db/data_set.h"
#include "db/row_block_store.h"

using namespace qzo::db;
using namespace qzo::test;

namespace {

constexpr size_t kChunk = RowBlockStore::kChunkBytes;

// A query and the data set of all its rows.
struct Result {
    std::unique_ptr<Query> query;
    std::unique_ptr<DataSet> rows;
};

// Rows of an ID and a text of the result's own; every seventh text of a
// `withNulls` result is NULL, and the texts' length varies by `width`, and by
// 170 more in every other run of `wideRuns` rows when that is set.
struct Kind {
    QString name;
    int width;
    bool withNulls;
    int wideRuns = 0;
    Row row(qint64 r) const {
        Row out(2);
        out[0] = Value::number(QString::number(r));
        const int wide = wideRuns && (r / wideRuns) % 2 ? 170 : 0;
        if (!(withNulls && r % 7 == 0))
            out[1] =
                Value(QStringLiteral("%1 %2 %3").arg(name).arg(r).arg(QString(int(r % width) + wide, u'x')));
        return out;
    }
    QString sql(qint64 rows) const {
        return QStringLiteral("SELECT LEVEL AS ID, '%1' AS TXT FROM DUAL CONNECT BY LEVEL <= %2")
            .arg(name)
            .arg(rows);
    }
};

// Puts the cache's bound back however the test ends, and lets go of what it kept.
struct CacheLimit {
    size_t was;
    explicit CacheLimit(size_t bytes) : was(RowBlockStore::setCacheLimit(bytes)) {}
    ~CacheLimit() {
        RowBlockStore::setCacheLimit(0);
        RowBlockStore::setCacheLimit(was);
    }
};

size_t inUse() {
    return RowBlockStore::mappedBytes() - RowBlockStore::cachedBytes() - RowBlockStore::lentBytes();
}

class RowBlockStoreTest : public OciTest {
protected:
    Result fetch(const Kind& kind, qint64 count, int rowsetSize = 500) {
        server.on(kind.sql(count))
            .generates({{"ID", FieldType::Number, 22}, {"TXT", FieldType::Varchar2, 200}}, count,
                       [kind](qint64 r, Row& out) { out = kind.row(r + 1); });
        Result r;
        r.query = std::make_unique<Query>(conn.get());
        r.query->SetRowsetSize(rowsetSize);
        r.query->SetSQL(kind.sql(count));
        r.query->Open();
        r.rows = std::make_unique<DataSet>(*r.query);
        r.rows->FetchAll();
        return r;
    }
    static void expectRows(const Result& r, const Kind& kind, qint64 count) {
        ASSERT_EQ(r.rows->RecordCount(), count);
        for (int i = 0; i < count; ++i) {
            const Row want = kind.row(i + 1);
            for (int c = 0; c < 2; ++c)
                ASSERT_EQ(r.rows->value(i, c), want[size_t(c)])
                    << kind.name.toStdString() << " row " << i + 1 << " column " << c << ": "
                    << r.rows->value(i, c).toString().toStdString();
        }
    }
    void SetUp() override {
        OciTest::SetUp();
        if (real())
            GTEST_SKIP() << "the rows are staged by the fake";
        conn = logon();
    }
    std::unique_ptr<Connection> conn;
};

}  // namespace

TEST_F(RowBlockStoreTest, ChunksAResultLetGoHoldTheNextResultsRowsAndNoneOfTheirOldBytes) {
    CacheLimit limit(RowBlockStore::kCacheBytes);
    const qint64 n = 80000;  // some megabytes: past the heap's share, in several chunks
    const Kind first{QStringLiteral("first result with a longer text"), 40, false};
    const Kind second{QStringLiteral("second"), 30, false};
    const Kind third{QStringLiteral("third"), 45, true};
    const size_t before = inUse();
    Result a = fetch(first, n);
    Result b = fetch(second, n);
    ASSERT_GE(inUse(), before + 2 * kChunk) << "the rows are not in chunks";
    a = Result();
    const size_t kept = RowBlockStore::cachedBytes();
    ASSERT_GE(kept, kChunk) << "the first result's chunks were not kept";
    // The third result is written over the first one's bytes, beside the
    // second's, which stays as it was.
    Result c = fetch(third, n);
    EXPECT_LT(RowBlockStore::cachedBytes(), kept) << "the kept chunks were not reused";
    expectRows(b, second, n);
    expectRows(c, third, n);
    b = Result();
    c = Result();
    EXPECT_EQ(inUse(), before);
}

TEST_F(RowBlockStoreTest, ReleasedChunksBeyondBothBoundsGoBackToTheSystem) {
    CacheLimit limit(2 * kChunk);
    const size_t lent = 2 * kChunk * RowBlockStore::kLentPerCached;
    const size_t before = inUse();
    const Kind kind{QStringLiteral("a result of some fifteen megabytes in all"), 60, false};
    const qint64 n = 200000;
    Result r = fetch(kind, n);
    ASSERT_GE(inUse(), before + 2 * kChunk + lent + kChunk);
    expectRows(r, kind, n);
    r = Result();
    EXPECT_EQ(RowBlockStore::cachedBytes(), 2 * kChunk);
    EXPECT_EQ(RowBlockStore::lentBytes(), lent);
    EXPECT_EQ(RowBlockStore::mappedBytes(), before + 2 * kChunk + lent);
    // A lower bound gives back what both then exceed.
    RowBlockStore::setCacheLimit(kChunk);
    EXPECT_EQ(RowBlockStore::cachedBytes(), kChunk);
    EXPECT_EQ(RowBlockStore::lentBytes(), lent / 2);
    EXPECT_EQ(RowBlockStore::mappedBytes(), before + kChunk + lent / 2);
    RowBlockStore::setCacheLimit(0);
    EXPECT_EQ(RowBlockStore::mappedBytes(), before);
}

TEST_F(RowBlockStoreTest, ALargeResultAfterAnotherTakesTheChunksLentBeyondTheBoundAgain) {
    // Past the bound of those kept, the chunks lent to the system are taken
    // again, their heads made anew, with the rows written into them whole.
    CacheLimit limit(2 * kChunk);
    const Kind first{QStringLiteral("the first of two results of many chunks"), 60, false};
    const Kind second{QStringLiteral("the second, of texts that are longer than the first's"), 90, true};
    const qint64 n = 150000;
    Result a = fetch(first, n);
    a = Result();
    ASSERT_GT(RowBlockStore::lentBytes(), 0u) << "no chunk was lent beyond the bound";
    const size_t mapped = RowBlockStore::mappedBytes();
    Result b = fetch(second, n);
    EXPECT_EQ(RowBlockStore::lentBytes(), 0u) << "the lent chunks were not taken again";
    EXPECT_LE(RowBlockStore::mappedBytes(), mapped + kChunk) << "fresh chunks were mapped instead";
    expectRows(b, second, n);
}

TEST_F(RowBlockStoreTest, ASmallResultTakesNoChunk) {
    CacheLimit limit(0);
    const size_t before = RowBlockStore::mappedBytes();
    const Kind kind{QStringLiteral("small"), 20, true};
    Result r = fetch(kind, 2000);
    EXPECT_EQ(RowBlockStore::mappedBytes(), before);
    expectRows(r, kind, 2000);
}

TEST_F(RowBlockStoreTest, BlocksThatOutgrowTheRoomTheirRowsWereExpectedToTakeKeepEveryValue) {
    // Runs of narrow rows, then of rows many times as wide: a block sized by the
    // narrow ones grows in its chunk, or moves into the next one when that is
    // full, with the rows before it and the next block's rows after it intact.
    CacheLimit limit(RowBlockStore::kCacheBytes);
    const size_t before = inUse();
    const Kind kind{QStringLiteral("growing"), 10, true, 3000};
    const qint64 n = 60000;
    Result r = fetch(kind, n, 2000);
    ASSERT_GE(inUse(), before + 2 * kChunk);
    expectRows(r, kind, n);
}
