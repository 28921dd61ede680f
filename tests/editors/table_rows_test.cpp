// The INSERT statements of the table script output and the data-file places.
#include "db/errors.h"
#include "editors/table/table_rows.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qzo::editors::table;
using qzo::db::FieldType;
using qzo::db::Value;

TEST(TableRowScript, ValuesAsLiterals) {
    const auto at = qzo::db::OraDateTime::fromParts(QDate(2024, 1, 31), QTime(10, 5, 7), 123456789);
    auto tz = at;
    tz.hasTz = true;
    tz.tzMinutes = -(9 * 60 + 30);
    struct Case {
        const char* name;
        FieldType type;
        Value value;
        QString text;
    };
    const std::vector<Case> cases = {
        {"null", FieldType::Varchar2, Value(), "null"},
        {"text with a quote", FieldType::Varchar2, Value(QStringLiteral("O'Neil")), "'O''Neil'"},
        {"empty text", FieldType::Char, Value(QString("")), "''"},
        {"number", FieldType::Number, Value(QStringLiteral("-1.5")), "-1.5"},
        {"exact number", FieldType::Number, Value::number("12345678901234567890.25"),
         "12345678901234567890.25"},
        {"integer", FieldType::Number, Value(qint64(-42)), "-42"},
        {"smallest integer", FieldType::Number, Value(std::numeric_limits<qint64>::min()),
         "-9223372036854775808"},
        {"integer as text", FieldType::Varchar2, Value(qint64(7)), "'7'"},
        {"quotes in a row", FieldType::Varchar2, Value(QStringLiteral("''x'")), "'''''x'''"},
        {"early year", FieldType::Date,
         Value(qzo::db::OraDateTime::fromParts(QDate(44, 3, 5), QTime(0, 0, 9))),
         "to_date('0044/03/05 00:00:09', 'YYYY/MM/DD HH24:MI:SS')"},
        {"timestamp with an offset", FieldType::Timestamp, Value(tz),
         "TO_TIMESTAMP('2024-01-31 10:05:07.123456789 -09:30', 'YYYY-MM-DD HH24:MI:SS.FF9')"},
        {"whole second", FieldType::TimestampLTZ,
         Value(qzo::db::OraDateTime::fromParts(QDate(2024, 1, 31), QTime(23, 59, 59))),
         "TO_TIMESTAMP('2024-01-31 23:59:59.000000000', 'YYYY-MM-DD HH24:MI:SS.FF9')"},
        {"date", FieldType::Date, Value(at), "to_date('2024/01/31 10:05:07', 'YYYY/MM/DD HH24:MI:SS')"},
        {"timestamp", FieldType::Timestamp, Value(at),
         "TO_TIMESTAMP('2024-01-31 10:05:07.123456789', 'YYYY-MM-DD HH24:MI:SS.FF9')"},
        {"timestamp with zone", FieldType::TimestampTZ, Value(tz),
         "TO_TIMESTAMP_TZ('2024-01-31 10:05:07.123456789 -09:30', 'YYYY-MM-DD HH24:MI:SS.FF9 TZH:TZM')"},
        {"raw", FieldType::Raw, Value(QByteArray("\x01\xAB\xF0", 3)), "HEXTORAW('01ABF0')"},
        {"short clob", FieldType::Clob, Value(qzo::db::makeMemoryLob(QStringLiteral("a'b"))), "'a''b'"},
        // Line breaks never stand raw inside quotes: a "/" line would end the statement.
        {"text with breaks", FieldType::Varchar2, Value(QStringLiteral("a\n/\r\nb")),
         "'a' || CHR(10) || '/' || CHR(13) || CHR(10) || 'b'"},
        {"breaks only", FieldType::Char, Value(QStringLiteral("\n")), "CHR(10)"},
        {"break at the end", FieldType::NVarchar2, Value(QStringLiteral("x\n")), "'x' || CHR(10)"},
        {"clob with a break", FieldType::Clob, Value(qzo::db::makeMemoryLob(QStringLiteral("a\nb"))),
         "'a' || CHR(10) || 'b'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsertValue(c.type, c.value, nullptr).toStdString(), c.text.toStdString()) << c.name;

    // A long CLOB goes in pieces of at most 4,000 bytes; a character is never split.
    const QString text = QString(3999, 'x') + QStringLiteral("あい");
    EXPECT_EQ(InsertValue(FieldType::NClob, Value(qzo::db::makeMemoryLob(text)), nullptr).toStdString(),
              ("TO_CLOB('" + QString(3999, 'x') + "') || TO_CLOB('あい')").toStdString());
    EXPECT_EQ(SplitTextBytes(QString(8000, 'y'), 4000).size(), 2);
    // A character outside the basic plane is four bytes and one piece.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(SplitTextBytes(QString(3997, 'x') + face + "z", 4000),
              QStringList({QString(3997, 'x'), face + "z"}));
    EXPECT_EQ(SplitTextBytes(QString::fromUtf8("ab\xC3\xA9"), 2),
              QStringList({"ab", QString::fromUtf8("\xC3\xA9")}));

    bool lost = false;
    EXPECT_EQ(InsertValue(FieldType::Blob, Value(), nullptr, &lost), "null");
    EXPECT_FALSE(lost);
    EXPECT_EQ(InsertValue(FieldType::Blob, Value(qzo::db::makeMemoryLob(QByteArray("x"))), nullptr, &lost),
              "null");
    EXPECT_TRUE(lost);
}

TEST(TableRowScript, LinesWrapAfterSeventyCharactersWithoutSplittingAValue) {
    const QString long58 = QString(58, 'v');
    const QString long60 = "'" + long58 + "'";
    // Rows are appended one after the other; each line counts from its own start.
    QString out = "earlier text";
    for (int r = 0; r < 2; ++r) {
        TInsertRow row(out, "SCOTT.EMP", "", nullptr);
        row.add(FieldType::Number, Value(1));
        row.add(FieldType::Varchar2, Value(long58));
        row.add(FieldType::Varchar2, Value("x"));
        row.end();
    }
    const QString one = "INSERT INTO SCOTT.EMP VALUES(1," + long60 + ",\r\n'x')\r\n/\r\n";
    EXPECT_EQ(out, "earlier text" + one + one);
    out.clear();
    TInsertRow row(out, "T", "(A,B)", nullptr);
    row.add(FieldType::Number, Value::number("2.5"));
    row.add(FieldType::Date, Value());
    row.end();
    EXPECT_EQ(out, "INSERT INTO T(A,B) VALUES(2.5,null)\r\n/\r\n");
}

TEST(TableRowScript, RowsFromABlocksUtf8AreTheBytesOfTheTextStatements) {
    // Every kind of cell in a column of every type: the UTF-8 writer gives the
    // bytes that the text statements of the cells' values encode to. Texts of
    // other alphabets move the 70-unit line breaks; bytes that are no UTF-8 read
    // as the decoder reads them.
    using qzo::db::RowBlock;
    const auto at = qzo::db::OraDateTime::fromParts(QDate(2024, 1, 31), QTime(10, 5, 7), 123456789);
    const std::vector<Value> values = {
        Value(),
        Value(QStringLiteral("O'Neil")),
        Value(QString("")),
        Value(QStringLiteral("a\n/\r\nb'")),
        Value(QStringLiteral("日本語のテキストです、とても長い")),
        Value(QStringLiteral("\U0001F600 x")),
        Value(QString(40, u'ä')),
        // A quote, a break and a letter past ASCII in the second and third eight bytes.
        Value(QStringLiteral("abcdefgh'ijklmnop")),
        Value(QStringLiteral("abcdefghij\rk")),
        Value(QStringLiteral("abcdefghijklmnopé")),
        Value::number(QStringLiteral("-12345678901234567890.125")),
        Value::number(QStringLiteral("1,5")),
        Value(qint64(-42)),
        Value(std::numeric_limits<qint64>::min()),
        Value::rowId(QStringLiteral("AAAR3sAAEAAAACXAAA")),
        Value(-0.1),
        Value(at),
        Value(QByteArray("\x01\xAB", 2)),
        Value(qzo::db::makeMemoryLob(QStringLiteral("clob 'text'"))),
    };
    // Bytes as a client may hand them over, well-formed or not.
    const std::vector<QByteArray> raw = {
        "\xE3\x81\x82",
        "\xEF\xBB\xBF"
        "bom",
        "\xEF\xBF\xBF",
        "\xF4\x8F\xBF\xBF",
        "\xC0\xAF",
        "\xED\xA0\x80",
        "\xE3\x81",
        "\xF4\x90\x80\x80",
        "x\x80y",
        "\xF8\x88\x80\x80\x80",
    };
    // The last column the same text in every row: kept once in the block.
    const int n = int(values.size() + raw.size()) + 1;
    const std::vector<FieldType> types = {
        FieldType::Varchar2,   FieldType::NChar,     FieldType::Long,         FieldType::RowId,
        FieldType::IntervalDS, FieldType::Number,    FieldType::BinaryDouble, FieldType::Unknown,
        FieldType::Date,       FieldType::Timestamp, FieldType::TimestampTZ,  FieldType::Raw,
        FieldType::Clob,       FieldType::Blob,
    };
    RowBlock block(n);
    for (size_t t = 0; t < types.size(); ++t) {
        block.appendRow();
        // Each row its cells in another order, so that breaks fall elsewhere.
        for (int c = 0; c < n; ++c) {
            const int k = int((size_t(c) + t * 3) % size_t(n - 1));
            if (c == n - 1)
                block.setString(c, QStringLiteral("同じテキスト 'repeated'"));
            else if (k < int(values.size()))
                block.set(c, values[size_t(k)]);
            else
                block.setStringUtf8(c, raw[size_t(k) - values.size()].constData(),
                                    int(raw[size_t(k) - values.size()].size()));
        }
    }
    block.finish();
    QString text = QStringLiteral("-- earlier\r\n");
    TInsertRowUtf8 utf8Row(QStringLiteral("\"表\".T"), QStringLiteral("(\"列\",B)"), nullptr);
    // The same rows a whole row at a time, their columns in another order.
    TInsertRowUtf8 wholeRows(QStringLiteral("\"表\".T"), QStringLiteral("(\"列\",B)"), nullptr);
    QString reordered;
    std::vector<int> columns;
    for (int c = n - 1; c >= 0; --c)
        columns.push_back(c);
    bool lostText = false, lostUtf8 = false;
    for (int r = 0; r < block.rowCount(); ++r) {
        TInsertRow row(text, QStringLiteral("\"表\".T"), QStringLiteral("(\"列\",B)"), nullptr);
        TInsertRow backwards(reordered, QStringLiteral("\"表\".T"), QStringLiteral("(\"列\",B)"), nullptr);
        utf8Row.begin();
        for (int c = 0; c < n; ++c) {
            row.add(types[size_t(r)], block.value(r, c), &lostText);
            utf8Row.add(types[size_t(r)], block, r, c, &lostUtf8);
            backwards.add(types[size_t(r)], block.value(r, n - 1 - c));
        }
        row.end();
        backwards.end();
        utf8Row.end();
        wholeRows.setColumns(columns, std::vector<FieldType>(size_t(n), types[size_t(r)]));
        // Only a BLOB column loses its values, and each non-null one is named.
        const bool lost = wholeRows.addRow(block, r);
        EXPECT_EQ(lost, types[size_t(r)] == FieldType::Blob) << r;
        for (size_t c = 0; lost && c < columns.size(); ++c)
            EXPECT_EQ(wholeRows.lost(c), !block.isNull(r, columns[c])) << c;
    }
    EXPECT_EQ(wholeRows.bytes().toByteArray(),
              qzo::platform::encodeText(reordered, qzo::platform::TextEncoding::Utf8).bytes);
    const QByteArray want = qzo::platform::encodeText(text, qzo::platform::TextEncoding::Utf8)
                                .bytes.mid(QByteArray("-- earlier\r\n").size());
    const QByteArray bytes = utf8Row.bytes().toByteArray();
    ASSERT_GT(text.count(QStringLiteral(",\r\n")), 20);  // the lines did break
    qsizetype same = 0;
    while (same < std::min(want.size(), bytes.size()) && want[same] == bytes[same])
        ++same;
    EXPECT_EQ(bytes, want) << "from byte " << same << ": " << bytes.mid(same, 80).toStdString()
                           << "\ninstead of: " << want.mid(same, 80).toStdString();
    EXPECT_TRUE(lostUtf8);
    EXPECT_EQ(lostUtf8, lostText);
}

TEST(TableRowScript, TextsOfEveryShortLengthWithACharacterThatNeedsCareAnywhere) {
    // Short texts are read and checked in words and halves of words: each length
    // up to three words, plain and with a quote, a line break, a tab, a letter
    // past ASCII or well-formed bytes that are no UTF-8 at each place, in a text
    // column, a quoted one and a bare one, and in a number column as its digits.
    using qzo::db::RowBlock;
    const std::vector<QByteArray> specials = {"'", "\n", "\r", "\t", "\x0E", "\x7F", "\xC3\xA9", "\xFF", ""};
    std::vector<QByteArray> texts;
    for (int n = 0; n <= 24; ++n)
        for (const QByteArray& special : specials)
            for (int at = 0; at < std::max(n, 1); ++at) {
                QByteArray t = QByteArray(n, 'x');
                for (int i = 0; i < n; ++i)
                    t[i] = char('a' + i % 26);
                if (n > 0 && !special.isEmpty())
                    t.replace(at, 1, special);
                texts.push_back(t);
                if (special.isEmpty())
                    break;
            }
    const std::vector<FieldType> types = {FieldType::Varchar2, FieldType::RowId, FieldType::Number};
    RowBlock block(int(types.size()) + 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        block.appendRow();
        for (int c = 0; c < int(types.size()); ++c)
            block.setStringUtf8(c, texts[i].constData(), int(texts[i].size()));
        block.setNumber(int(types.size()), QString::fromLatin1(QByteArray::number(qint64(i) * 7919 - 500000) +
                                                               (i % 3 ? ".25" : "")));
    }
    block.finish();
    std::vector<FieldType> all = types;
    all.push_back(FieldType::Number);
    TInsertRowUtf8 rows(QStringLiteral("T"), QString(), nullptr);
    rows.setColumns({0, 1, 2, 3}, all);
    QString text;
    for (int r = 0; r < block.rowCount(); ++r) {
        TInsertRow row(text, QStringLiteral("T"), QString(), nullptr);
        for (int c = 0; c < 4; ++c)
            row.add(all[size_t(c)], block.value(r, c));
        row.end();
        EXPECT_FALSE(rows.addRow(block, r));
    }
    const QByteArray want = qzo::platform::encodeText(text, qzo::platform::TextEncoding::Utf8).bytes;
    const QByteArray bytes = rows.bytes().toByteArray();
    qsizetype same = 0;
    while (same < std::min(want.size(), bytes.size()) && want[same] == bytes[same])
        ++same;
    EXPECT_EQ(bytes, want) << "from byte " << same << ": " << bytes.mid(same, 80).toStdString()
                           << "\ninstead of: " << want.mid(same, 80).toStdString();
}

TEST(TableRowScript, DataFilesStayInsideTheOutputFolder) {
    struct Case {
        int mode;
        bool subDir, userFirst;
        QString schema, name, file;
        QStringList folders;
    };
    const std::vector<Case> cases = {
        {1, false, false, "SCOTT", "EMP", "/out/DATA/SCOTT/EMP.SQL", {"/out/DATA", "/out/DATA/SCOTT"}},
        {1, false, true, "SCOTT", "EMP", "/out/SCOTT/DATA/EMP.SQL", {"/out/SCOTT", "/out/SCOTT/DATA"}},
        {1,
         false,
         false,
         "..",
         "../../etc/passwd",
         "/out/DATA/_../....etcpasswd.SQL",
         {"/out/DATA", "/out/DATA/_.."}},
        {2, true, true, "A/B", "T", "/out/AB/_DATA.SQL", {"/out/AB"}},
        {2, true, false, "S", "T", "/out/TABLE/_DATA.SQL", {"/out/TABLE"}},
        {2, false, false, "S", "T", "/out/_DATA.SQL", {}},
    };
    for (const Case& c : cases) {
        const TDataFile f = DataFilePath("/out/", c.schema, c.name, c.mode, c.subDir, c.userFirst);
        EXPECT_EQ(f.file.toStdString(), c.file.toStdString());
        EXPECT_EQ(f.folders, c.folders) << c.file.toStdString();
        EXPECT_TRUE(f.file.startsWith("/out/"));
        EXPECT_FALSE(f.file.mid(5).contains("/../"));
    }
}

// A row is written with room made for its plain cells at once; a value written
// the general way, or a text the fast forms leave, can move the buffer in the
// middle of a row (a long CLOB, a long text with breaks or past ASCII), and the
// cells after it still go after it, each row after the buffer was cleared too.
TEST(TableRowScript, AValueThatMovesTheBufferMidRowLeavesTheRestOfTheRowWhole) {
    using qzo::db::RowBlock;
    const std::vector<FieldType> types = {FieldType::Varchar2, FieldType::Clob, FieldType::Number,
                                          FieldType::Varchar2, FieldType::Varchar2};
    // Far longer than the room the row's plain cells ask for.
    const QString longClob = QString(20000, u'c') + QStringLiteral("'é\n") + QString(300, u'd');
    const QByteArray longBroken = QByteArray(100, 'b') + "\r\n'é" + QByteArray(50, 'e');
    RowBlock block(int(types.size()));
    for (int r = 0; r < 4; ++r) {
        block.appendRow();
        block.setStringUtf8(0, "first", 5);
        if (r % 2 == 0)
            block.set(1, Value(longClob));
        block.setNumber(2, qint64(r) * 1000 - 1);
        block.setStringUtf8(3, longBroken.constData(), int(longBroken.size()));
        block.setStringUtf8(4, "last 'one'", 10);
    }
    block.finish();
    QString text;
    QByteArray bytes;
    TInsertRowUtf8 rows(QStringLiteral("T"), QString(), nullptr);
    rows.setColumns({0, 1, 2, 3, 4}, types);
    for (int r = 0; r < block.rowCount(); ++r) {
        TInsertRow row(text, QStringLiteral("T"), QString(), nullptr);
        for (int c = 0; c < int(types.size()); ++c)
            row.add(types[size_t(c)], block.value(r, c));
        row.end();
        EXPECT_FALSE(rows.addRow(block, r));
        // Cleared after every other row, as the script's chunks are.
        if (r % 2) {
            bytes += rows.bytes().toByteArray();
            rows.clear();
        }
    }
    EXPECT_EQ(bytes, qzo::platform::encodeText(text, qzo::platform::TextEncoding::Utf8).bytes);
}

// A row whose CLOB cannot be read (or whose read the user stopped) leaves no
// part of its statement: what the rows before it wrote stays as it was.
TEST(TableRowScript, ARowWhoseClobCannotBeReadLeavesNothingOfItsStatement) {
    class Unreadable : public qzo::db::LobLocator {
    public:
        bool isBinary() const override { return false; }
        qint64 length() override { return 1; }
        QString readText() override {
            throw qzo::db::EOracleError(22922, "ORA-22922: nonexistent LOB value");
        }
        QByteArray readBytes() override { return readText().toUtf8(); }
    };
    qzo::db::RowBlock block(2);
    block.appendRow();
    block.set(0, Value(1));
    block.setLob(1, qzo::db::makeMemoryLob(QStringLiteral("a")));
    block.appendRow();
    block.set(0, Value(2));
    block.setLob(1, std::make_shared<Unreadable>());
    block.finish();
    const std::vector<FieldType> types = {FieldType::Number, FieldType::Clob};
    TInsertRowUtf8 rows(QStringLiteral("T"), QString(), nullptr);
    rows.setColumns({0, 1}, types);
    EXPECT_FALSE(rows.addRow(block, 0));
    const QByteArray first = rows.bytes().toByteArray();
    try {
        rows.addRow(block, 1);
        ADD_FAILURE() << "the row was written";
    } catch (const qzo::db::EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), 22922);
    }
    EXPECT_EQ(rows.bytes().toByteArray(), first);
    EXPECT_EQ(first, "INSERT INTO T VALUES(1,'a')\r\n/\r\n");
}
