// Rows kept in their compact forms give back exactly the values they were given.
#include "db/oci/oci_codec.h"
#include "db/row_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>

using namespace qzo::db;

namespace {

OraDateTime zoned(qint16 minutes) {
    OraDateTime dt = OraDateTime::fromParts(QDate(2024, 2, 29), QTime(23, 59, 58), 123456789);
    dt.hasTz = true;
    dt.tzMinutes = minutes;
    return dt;
}

}  // namespace

TEST(RowBlockTest, EveryKindOfValueComesBackExactly) {
    const QString longText = QString(300, QChar(u'長')) + QStringLiteral("x");
    const std::vector<Value> values = {
        Value(),
        Value(qint64(0)),
        Value(std::numeric_limits<qint64>::min()),
        Value(std::numeric_limits<qint64>::max()),
        Value(-0.1),
        Value::number(QStringLiteral("-12345678901234567890.125")),
        Value::number(QStringLiteral("1.5E+300")),
        Value::number(QStringLiteral("007")),  // as the text stands, not as a number reads it
        Value::number(QStringLiteral("1,5")),  // packs no other way than as text
        Value(QString()),
        Value(QStringLiteral("abc")),
        Value(QStringLiteral("製品名 \U0001F600 Ä")),
        Value(longText),
        Value::rowId(QStringLiteral("AAAR3sAAEAAAACXAAA")),
        Value(OraDateTime::fromParts(QDate(-4712, 1, 1), QTime(0, 0))),
        Value(OraDateTime::fromParts(QDate(9999, 12, 31), QTime(23, 59, 59), 999999999)),
        Value(zoned(-210)),
        Value(zoned(840)),
        Value(QByteArray("\x00\xff\x01", 3)),
        Value(QByteArray()),
        Value(makeMemoryLob(QStringLiteral("clob text"))),
    };
    const int n = int(values.size());
    RowBlock block(n);
    for (int row = 0; row < 3; ++row) {
        block.appendRow();
        for (int c = 0; c < n; ++c)
            block.set(c, values[size_t((c + row) % n)]);
    }
    block.finish();
    ASSERT_EQ(block.rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < n; ++c) {
            const Value& want = values[size_t((c + row) % n)];
            EXPECT_EQ(block.value(row, c), want)
                << "row " << row << " column " << c << ": " << block.value(row, c).toString().toStdString();
            EXPECT_EQ(block.isNull(row, c), want.isNull());
        }
}

TEST(RowBlockTest, TheClientsFormsReadAsTheirValues) {
    RowBlock block(4);
    block.appendRow();
    const QByteArray number = oci::numberFromText(u"-123.45");
    block.setOraNumber(0, reinterpret_cast<const std::uint8_t*>(number.constData()), int(number.size()));
    const QByteArray text = QStringLiteral("ä-1").toUtf8();
    block.setStringUtf8(1, text.constData(), int(text.size()));
    block.setRowIdUtf8(2, "AAAB", 4);
    block.setNumber(3, qint64(-42));
    EXPECT_EQ(block.value(0, 0), Value::number(QStringLiteral("-123.45")));
    EXPECT_EQ(block.value(0, 1), Value(QStringLiteral("ä-1")));
    EXPECT_EQ(block.value(0, 2), Value::rowId(QStringLiteral("AAAB")));
    EXPECT_EQ(block.value(0, 3), Value::number(QStringLiteral("-42")));
}

TEST(RowBlockTest, TheClientsDateBytesReadAsTheirDates) {
    struct Case {
        std::uint8_t bytes[7];
        quint32 nanos;
        bool hasTz;
        qint16 zone;
    };
    // clang-format off
    const Case cases[] = {
        {{120, 124, 4, 1, 10, 31, 1}, 0, false, 0},            // 2024-04-01 09:30:00
        {{53, 88, 1, 1, 1, 1, 1}, 0, false, 0},                // -4712-01-01, the earliest
        {{199, 199, 12, 31, 24, 60, 60}, 999999999, false, 0}, // 9999-12-31 23:59:59.999999999
        {{120, 124, 2, 29, 24, 60, 59}, 5, true, -570},        // a fraction and a zone west
        {{100, 101, 1, 1, 1, 1, 1}, 0, true, 840},             // year 1, a zone east
        {{100, 100, 1, 1, 1, 1, 1}, 0, false, 0},              // year 0: no date, as the calendar reads it
        {{120, 124, 13, 1, 1, 1, 1}, 7, true, 60},             // month 13
        {{120, 124, 4, 1, 25, 1, 1}, 0, false, 0},             // hour 24
    };
    // clang-format on
    RowBlock block(3);
    for (const Case& c : cases) {
        block.appendRow();
        block.setOraDate(0, c.bytes, c.nanos, c.hasTz, c.zone);
        block.setOraDate(1, c.bytes);
        block.setInteger(2, 1);  // the cells after a date are found
    }
    block.finish();
    for (int r = 0; r < int(std::size(cases)); ++r) {
        const Case& c = cases[r];
        OraDateTime want = oci::dateFromBytes(c.bytes);
        want.nanos = 0;  // what the calendar makes of an hour 24 has no fraction
        EXPECT_EQ(block.value(r, 1), Value(want)) << r;
        want.nanos = c.nanos;
        want.hasTz = c.hasTz;
        want.tzMinutes = c.zone;
        EXPECT_EQ(block.value(r, 0), Value(want)) << r;
        EXPECT_EQ(block.value(r, 2), Value(qint64(1))) << r;
    }
    // Written twice, the last value stands.
    block.appendRow();
    block.setOraDate(0, cases[0].bytes);
    block.setOraDate(0, cases[2].bytes, 1);
    OraDateTime last = oci::dateFromBytes(cases[2].bytes);
    last.nanos = 1;
    EXPECT_EQ(block.value(block.rowCount() - 1, 0), Value(last));
}

TEST(RowBlockTest, TextsAndNumbersOfEveryShortLengthComeBackWhole) {
    // Every byte of each length is its own, so a byte copied from the wrong
    // place or left out shows.
    auto textOf = [](int n) {
        QByteArray text;
        for (int i = 0; i < n; ++i)
            text += char('a' + (i * 7 + n) % 26);
        return text;
    };
    auto digitsOf = [](int n) { return QString::number(n) + QString(std::min(n, 36), u'7'); };
    RowBlock block(2);
    for (int n = 0; n <= 40; ++n) {
        const QByteArray text = textOf(n);
        const QByteArray number = oci::numberFromText(digitsOf(n));
        block.appendRow();
        block.setStringUtf8(0, text.constData(), int(text.size()));
        block.setOraNumber(1, reinterpret_cast<const std::uint8_t*>(number.constData()), int(number.size()));
    }
    for (int n = 0; n <= 40; ++n) {
        EXPECT_EQ(block.value(n, 0), Value(QString::fromLatin1(textOf(n)))) << n;
        EXPECT_EQ(block.value(n, 1), Value::number(digitsOf(n))) << n;
    }
}

TEST(RowBlockTest, CellsWrittenOutOfOrderOrTwiceAndColumnsLeftOut) {
    RowBlock block(4);
    block.appendRow();
    block.setString(0, u"first text");
    block.appendRow();
    block.setString(2, u"first text");   // columns 0 and 1 left NULL
    block.setInteger(0, 7);              // an earlier column after a later one
    block.setString(2, u"second text");  // the same column again
    block.appendRow();                   // a row of NULLs
    EXPECT_EQ(block.value(0, 0), Value(QStringLiteral("first text")));
    EXPECT_TRUE(block.isNull(0, 3));
    EXPECT_EQ(block.value(1, 0), Value(qint64(7)));
    EXPECT_TRUE(block.isNull(1, 1));
    EXPECT_EQ(block.value(1, 2), Value(QStringLiteral("second text")));
    EXPECT_TRUE(block.isNull(1, 3));
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(block.isNull(2, c));
}

TEST(RowBlockTest, ATextAColumnRepeatsIsKeptOnce) {
    const QString name = QStringLiteral("製品名 12 Standard Edition, the long name of a product");
    RowBlock once(1), repeated(1);
    for (int r = 0; r < 1000; ++r) {
        repeated.appendRow();
        repeated.setString(0, r % 2 ? QStringView(name) : QStringView(u"other text"));
        once.appendRow();
        once.setString(0, r ? QStringView(u"x") : QStringView(name));
    }
    once.finish();
    repeated.finish();
    for (int r = 0; r < 1000; ++r)
        ASSERT_EQ(repeated.value(r, 0), Value(r % 2 ? name : QStringLiteral("other text"))) << r;
    // Each repeat costs a reference of a few bytes, not the text's 70.
    EXPECT_LT(repeated.memoryUsage(), once.memoryUsage() + 1000 * 8);
}

TEST(RowBlockTest, RepeatsReferToTheirTextFromNearAndFar) {
    // A text repeated after ever longer rows: the references back span one byte,
    // two, three and more than three.
    const QString text = QStringLiteral("repeated text");
    const int fillers[] = {1, 10, 200, 1000, 40000, 100000, 17000000, 1};
    RowBlock block(2);
    for (const int n : fillers) {
        block.appendRow();
        block.setString(0, text);
        const QByteArray filler(n, 'x');
        block.setBytes(1, filler);
    }
    block.finish();
    for (int r = 0; r < int(std::size(fillers)); ++r) {
        ASSERT_EQ(block.value(r, 0), Value(text)) << r;
        ASSERT_EQ(block.value(r, 1).toBytes().size(), fillers[r]) << r;
    }
    // Kept once: seven more copies would take 105 bytes more than the bound.
    size_t fill = 0;
    for (const int n : fillers)
        fill += size_t(n);
    EXPECT_LE(block.byteSize(), fill + 90);
}

TEST(RowBlockTest, RepeatsAmongManyTextsAreSharedAndUniqueTextsStayPlain) {
    // 1500 texts, each written twice, over 3000 rows: the table of texts grows
    // several times and every text still reads back as written.
    auto text = [](int k) { return QStringLiteral("製品名 %1 Standard Edition").arg(k); };
    RowBlock pooled(2), unique(2);
    pooled.reserveRows(3000);
    unique.reserveRows(3000);
    for (int r = 0; r < 3000; ++r) {
        pooled.appendRow();
        pooled.setString(0, text(r / 2));
        pooled.setInteger(1, r);
        unique.appendRow();
        unique.setString(0, text(r));
        unique.setInteger(1, r);
    }
    pooled.finish();
    unique.finish();
    for (int r = 0; r < 3000; ++r) {
        ASSERT_EQ(pooled.value(r, 0), Value(text(r / 2))) << r;
        ASSERT_EQ(unique.value(r, 0), Value(text(r))) << r;
        ASSERT_EQ(pooled.value(r, 1), Value(qint64(r))) << r;
    }
    // The 1500 repeats cost references, not their 30 bytes each.
    EXPECT_LT(pooled.memoryUsage() + 1500 * 20, unique.memoryUsage());
}

TEST(RowBlockTest, ColumnsWhoseTextsDidNotRepeatStartPlainInTheNextBlock) {
    // The first block: column 0 never repeats, column 1 always does.
    auto unique = [](int r) { return QStringLiteral("unique text %1").arg(r); };
    const QString same = QStringLiteral("the same text in every row");
    RowBlock first(3);
    first.reserveRows(200);
    for (int r = 0; r < 200; ++r) {
        first.appendRow();
        first.setString(0, unique(r));
        first.setString(1, same);
        first.setInteger(2, r);
    }
    EXPECT_EQ(first.plainColumns(), quint64(1));
    // The next block, where column 0 repeats too: handed the first block's
    // columns, it keeps column 0 plain and still shares column 1.
    auto fill = [&](RowBlock& b) {
        b.reserveRows(200);
        for (int r = 0; r < 200; ++r) {
            b.appendRow();
            b.setString(0, same);
            b.setString(1, same);
            b.setInteger(2, r);
        }
    };
    RowBlock handedOn(3), fresh(3);
    handedOn.setPlainColumns(first.plainColumns());
    fill(handedOn);
    fill(fresh);
    EXPECT_EQ(handedOn.plainColumns(), quint64(1));
    EXPECT_EQ(fresh.plainColumns(), quint64(0));
    handedOn.finish();
    fresh.finish();
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 2; ++c) {
            ASSERT_EQ(handedOn.value(r, c), Value(same)) << r << c;
            ASSERT_EQ(fresh.value(r, c), Value(same)) << r << c;
        }
    // Column 0's 199 repeats are whole texts in the one, references in the other;
    // column 1's are references in both.
    const size_t text = size_t(same.size()) + 2;
    EXPECT_GE(handedOn.byteSize(), fresh.byteSize() + 199 * (text - 4));
    EXPECT_LT(handedOn.byteSize(), fresh.byteSize() + 200 * text);
}

TEST(RowBlockTest, NumberTextsReadAsFloatsLikeTheGeneralConversion) {
    struct Case {
        const char* text;
        double value;
        bool ok;
    };
    for (const Case& c :
         {Case{"123", 123, true}, Case{"-1.5", -1.5, true}, Case{"1.5E+20", 1.5e20, true},
          Case{"-.25", -0.25, true}, Case{"2e-3", 0.002, true}, Case{"+5", 5, true}, Case{" 7", 7, true},
          Case{"1-2", 0, false}, Case{"1,5", 0, false}, Case{"", 0, false}, Case{"abc", 0, false}}) {
        bool ok = !c.ok;
        EXPECT_EQ(Value::number(QString::fromLatin1(c.text)).toDouble(&ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(Value(QString::fromLatin1(c.text)).toDouble(), QString::fromLatin1(c.text).toDouble())
            << c.text;
    }
}
