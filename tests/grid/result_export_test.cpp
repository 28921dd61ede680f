// The export texts of the result frame: clipboard copy, CSV values and files,
// aggregate statements and messages.

#include "grid/result_export.h"
#include "support/disk_full.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace qzo::grid;
using qzo::db::FieldType;
using qzo::db::Value;
using qzo::platform::TextEncoding;

namespace {

const std::vector<ExportField> kFields = {{0, QStringLiteral("ID"), FieldType::Number},
                                          {1, QStringLiteral("NAME\r\nX"), FieldType::Varchar2},
                                          {2, QStringLiteral("NOTE"), FieldType::Clob},
                                          {3, QStringLiteral("BIN"), FieldType::Raw}};

struct Table {
    std::vector<std::vector<Value>> rows;
    ExportValueFn fn() const {
        return [this](int r, int f) { return rows.at(size_t(r)).at(size_t(f)); };
    }
};

Table sample() {
    Table t;
    t.rows.push_back({Value(1), Value(QStringLiteral("a,b")), Value(QStringLiteral("lob")),
                      Value(QByteArray("\x01\xAB", 2))});
    t.rows.push_back({Value(), Value(QStringLiteral("x\ty\r\nz\"q")), Value(), Value()});
    return t;
}

}  // namespace

TEST(ResultExport, CopyTabAndCommaWithTitleLobEmptyBytesHex) {
    const Table t = sample();
    EXPECT_EQ(FormatResultCopy(kFields, true, false, 2, t.fn()),
              QStringLiteral("ID\tNAME X\tNOTE\tBIN\r\n1\ta,b\t\t01AB\r\n\t\"x\ty\nz\"\"q\"\t\t\r\n"));
    // With commas, a value holding a comma is quoted so the columns stay in place.
    EXPECT_EQ(FormatResultCopy(kFields, false, true, 1, t.fn()), QStringLiteral("1,\"a,b\",,01AB\r\n"));
    // A hidden field is simply not among the fields given; Esc keeps what was gathered.
    const std::vector<ExportField> firstOnly(kFields.begin(), kFields.begin() + 1);
    EXPECT_EQ(FormatResultCopy(firstOnly, false, false, 2, t.fn(), [](int r) { return r == 1; }),
              QStringLiteral("1\r\n"));
}

TEST(ResultExport, CsvQuotingChoices) {
    const ExportField str{0, QStringLiteral("S"), FieldType::Varchar2};
    const ExportField num{0, QStringLiteral("N"), FieldType::Number};
    const ExportField ts{0, QStringLiteral("T"), FieldType::Varchar2, true};
    struct Case {
        QString text;
        CsvQuoting q;
        ExportField f;
        QString expected;
    } cases[] = {
        {"abc", CsvQuoting::WhenNeeded, str, "abc"},
        {"a b", CsvQuoting::WhenNeeded, str, "\"a b\""},
        {"1,5", CsvQuoting::WhenNeeded, num, "\"1,5\""},
        {QStringLiteral("a\u3000b"), CsvQuoting::WhenNeeded, str, QStringLiteral("\"a\u3000b\"")},
        {"q\"q", CsvQuoting::WhenNeeded, str, "\"q\"\"q\""},
        {"", CsvQuoting::Strings, str, "\"\""},
        {"12", CsvQuoting::Strings, num, "12"},
        {"2020-01-01 00:00:00", CsvQuoting::Strings, ts, "2020-01-01 00:00:00"},
        {"", CsvQuoting::Always, num, "\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvValue(c.text, c.q, c.f), c.expected) << c.text.toStdString();
    EXPECT_EQ(CsvTitleLine({str, num}), QStringLiteral("\"S\",\"N\""));
}

TEST(ResultExport, CsvFileEncodingsLineEndsNoBom) {
    QTemporaryDir dir;
    Table t;
    t.rows.push_back({Value(1), Value(QStringLiteral("日本"))});
    const std::vector<ExportField> fields = {{0, QStringLiteral("ID"), FieldType::Number},
                                             {1, QStringLiteral("名"), FieldType::Varchar2}};
    const QString text = QStringLiteral("\"ID\",\"名\"\n1,\"日本\"\n");
    for (TextEncoding enc : {TextEncoding::Ansi, TextEncoding::Utf7, TextEncoding::Utf8,
                             TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        const QString path = dir.filePath(QStringLiteral("e%1.csv").arg(int(enc)));
        const CsvResult r = WriteCsvFile(path, fields, {enc, true, true, CsvQuoting::Strings}, 1, t.fn());
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes, qzo::platform::encodeText(text, enc).bytes) << int(enc);
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                     bytes.startsWith("\xFE\xFF"));
    }
}

TEST(ResultExport, CsvFileFailuresSayWhyAndKeepTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    auto writeOld = [&] {
        QFile old(path);
        return old.open(QIODevice::WriteOnly) && old.write("old") == 3;
    };
    auto oldKept = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == QByteArray("old");
    };
    const std::vector<ExportField> f = {{0, QStringLiteral("ID"), FieldType::Number},
                                        {1, QStringLiteral("NAME"), FieldType::Varchar2}};

    // A character Shift-JIS cannot hold: the character, its row and its column,
    // so the user can find and mend it.
    ASSERT_TRUE(writeOld());
    Table t;
    t.rows.push_back({Value(1), Value(QStringLiteral("日本"))});
    t.rows.push_back({Value(2), Value(QStringLiteral("日本\U0001F600"))});
    const CsvResult r =
        WriteCsvFile(path, f, {TextEncoding::Ansi, false, false, CsvQuoting::WhenNeeded}, 2, t.fn());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(
        r.error,
        QStringLiteral("2 行目の列「NAME」の文字「\U0001F600」(U+1F600)は選択した文字コードで表せません。"));
    EXPECT_TRUE(oldKept());

    // A disk that fills up during the write: the system's reason.
    Table many;
    for (int i = 0; i < 5000; ++i)
        many.rows.push_back({Value(i), Value(QStringLiteral("row %1 of the export").arg(i))});
    CsvResult full;
    {
        qzo::test::DiskFull disk(16 * 1024);
        full = WriteCsvFile(path, f, {}, 5000, many.fn());
    }
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_TRUE(oldKept());
}

TEST(ResultExport, CsvFileStopKeepsRowsAndFailureLeavesOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.csv"));
    Table t;
    for (int i = 0; i < 3000; ++i)
        t.rows.push_back({Value(i)});
    const std::vector<ExportField> f = {{0, QStringLiteral("N"), FieldType::Number}};
    std::vector<int> progress;
    const CsvResult r = WriteCsvFile(
        path, f, {TextEncoding::Utf8, false, false, CsvQuoting::WhenNeeded}, 3000, t.fn(),
        [](int rec) { return rec == 2500; }, [&](int rec) { progress.push_back(rec); });
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.written, 2500);
    EXPECT_EQ(progress, (std::vector<int>{1024, 2048}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 2500);
    file.close();
    const CsvResult bad = WriteCsvFile(dir.filePath(QStringLiteral("missing/b.csv")), f, {}, 1, t.fn());
    EXPECT_FALSE(bad.ok);
}

TEST(ResultExport, CsvReadBackByPythonCsvReader) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not present";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.csv"));
    Table t;
    t.rows.push_back({Value(QStringLiteral("日本語")), Value(QStringLiteral("a,\"b\"\nc"))});
    t.rows.push_back({Value(), Value(QStringLiteral(" x "))});
    const std::vector<ExportField> f = {{0, QStringLiteral("A"), FieldType::Varchar2},
                                        {1, QStringLiteral("B"), FieldType::Varchar2}};
    for (CsvQuoting q : {CsvQuoting::Always, CsvQuoting::Strings, CsvQuoting::WhenNeeded}) {
        ASSERT_TRUE(WriteCsvFile(path, f, {TextEncoding::Utf8, true, true, q}, 2, t.fn()).ok);
        QProcess p;
        p.start(python,
                {QStringLiteral("-c"),
                 QStringLiteral("import csv,sys,json;print(json.dumps(list(csv.reader(open(sys.argv[1],"
                                "encoding='utf-8',newline='')))))"),
                 path});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                  QStringLiteral(
                      "[[\"A\", \"B\"], [\"\\u65e5\\u672c\\u8a9e\", \"a,\\\"b\\\"\\nc\"], [\"\", \" x \"]]"))
            << int(q);
    }
}

TEST(ResultExport, AggregateStatementAndMessages) {
    EXPECT_EQ(
        AggregateSql(QStringLiteral("COUNT"), QStringLiteral("SAL"), QStringLiteral("  SELECT * FROM T ; ")),
        QStringLiteral("SELECT COUNT(SAL) FROM (SELECT * FROM T\n)"));
    EXPECT_EQ(AggregateSql(QStringLiteral("MAX"), QStringLiteral("a b"),
                           QStringLiteral("SELECT 1 \"a b\" FROM DUAL")),
              QStringLiteral("SELECT MAX(\"a b\") FROM (SELECT 1 \"a b\" FROM DUAL\n)"));
    // a statement that ends in a line comment: the wrapper closes on its own line;
    // a ";" before the comment goes with it, one inside a literal stays
    EXPECT_EQ(AggregateSql(QStringLiteral("SUM"), QStringLiteral("SAL"),
                           QStringLiteral("SELECT SAL FROM EMP -- all rows")),
              QStringLiteral("SELECT SUM(SAL) FROM (SELECT SAL FROM EMP -- all rows\n)"));
    EXPECT_EQ(AggregateSql(QStringLiteral("SUM"), QStringLiteral("SAL"),
                           QStringLiteral("SELECT SAL FROM EMP; -- all rows")),
              QStringLiteral("SELECT SUM(SAL) FROM (SELECT SAL FROM EMP\n)"));
    EXPECT_EQ(AggregateSql(QStringLiteral("SUM"), QStringLiteral("SAL"),
                           QStringLiteral("SELECT SAL FROM EMP WHERE NOTE = 'a;'")),
              QStringLiteral("SELECT SUM(SAL) FROM (SELECT SAL FROM EMP WHERE NOTE = 'a;'\n)"));
    EXPECT_EQ(AggregateMessage(QStringLiteral("SUM"), QStringLiteral("SAL"), QStringLiteral("3345")),
              QStringLiteral("\"SAL\"列の合計 = 3,345"));
    EXPECT_EQ(AggregateMessage(QStringLiteral("AVG"), QStringLiteral("SAL"), QStringLiteral("1.5")),
              QStringLiteral("\"SAL\"列の平均 = 1.5"));
    EXPECT_EQ(AggregateMessage(QStringLiteral("MIN"), QStringLiteral("D"), QStringLiteral("1000")),
              QStringLiteral("\"D\"列の最小 = 1000"));
}
