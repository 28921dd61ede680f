// Cells and ranges: value types through a save and a read back, texts that look
// like formulas, characters XML cannot hold, limits, block writes, row-block
// copies and the tab-separated paste.
#include "excel_test_support.h"
#include "platform/excel/excel.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qzo::platform::excel;
using namespace qzo::test::excel;

namespace {

class ExcelCells : public ::testing::Test {
protected:
    // Saves the active workbook and opens the file again in a second application.
    Worksheet roundTrip(Workbook book) {
        const QString file = dir.path() + QStringLiteral("/cells.xlsx");
        notices = book.SaveAs(file);
        return reader.WorkBooks().Open(file).ActiveSheet();
    }
    QTemporaryDir dir;
    Application app;
    Application reader;
    QStringList notices;
};

}  // namespace

TEST_F(ExcelCells, ValuesKeepTheirTypesAndFormulaLikeTextStaysText) {
    Workbook book = app.WorkBooks().Add();
    Worksheet s = book.ActiveSheet();
    const QDateTime when(QDate(2026, 12, 17), QTime(9, 30));
    const struct {
        QVariant in;
        QVariant out;
    } cases[] = {
        {QStringLiteral("=SUM(A1)"), QStringLiteral("=SUM(A1)")},
        {QStringLiteral("'=SUM(A1)"), QStringLiteral("=SUM(A1)")},  // the apostrophe only marks text
        {QStringLiteral("0012"), QStringLiteral("0012")},
        {QStringLiteral(" lead and trail "), QStringLiteral(" lead and trail ")},
        {QStringLiteral("行1\r\n行2\ttab"), QStringLiteral("行1\r\n行2\ttab")},
        {QStringLiteral("_x0041_ & <b> \"q\""), QStringLiteral("_x0041_ & <b> \"q\"")},
        {42, 42.0},
        {-1.5e-7, -1.5e-7},
        {0.1 + 0.2, 0.1 + 0.2},
        {qint64(9007199254740993LL), double(9007199254740993LL)},
        {true, true},
        {false, false},
        {QDate(2024, 2, 29), QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {when, when},
        {QVariant(), QVariant()},
        {QString(), QVariant()},
        {std::numeric_limits<double>::quiet_NaN(), QStringLiteral("NaN")},
        {-std::numeric_limits<double>::infinity(), QStringLiteral("-Infinity")},
    };
    int row = 1;
    for (const auto& c : cases)
        s.Cells(row++, 2).SetValue(c.in);
    const Worksheet back = roundTrip(book);
    row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toString().toStdString());
        const QVariant v = back.Cells(row, 2).Value();
        EXPECT_EQ(v.typeId(), c.out.typeId());
        EXPECT_EQ(v, c.out);
        EXPECT_FALSE(back.Cells(row, 2).HasFormula());
        ++row;
    }
    EXPECT_EQ(back.Cells(1, 2).Formula(), QStringLiteral("=SUM(A1)"));  // text, shown as typed
    EXPECT_EQ(back.Cells(14, 2).NumberFormat(), QStringLiteral("yyyy/m/d h:mm"));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(ExcelCells, ControlCharactersAreEscapedAndLongTextsCutWithANotice) {
    Workbook book = app.WorkBooks().Add();
    Worksheet s = book.ActiveSheet();
    QString controls = QStringLiteral("a");
    for (char16_t u = 1; u < 0x20; ++u)
        controls += QChar(u);
    controls += QChar(0xFFFF);
    controls += QStringLiteral("😀z");
    s.Cells(1, 1).SetValue(controls);
    s.Cells(2, 1).SetValue(QString(kMaxCellText - 1, u'x') + QStringLiteral("😀"));  // the pair would be split
    s.Cells(3, 1).SetValue(QString(kMaxCellText, u'y'));
    const Worksheet back = roundTrip(book);

    const QByteArray sst =
        readPart(dir.path() + QStringLiteral("/cells.xlsx"), QStringLiteral("xl/sharedStrings.xml"));
    QXmlStreamReader xml(sst);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(sst.contains("_x0001_")) << sst.left(300).constData();
    EXPECT_EQ(back.Cells(1, 1).Value().toString(), controls);
    EXPECT_EQ(back.Cells(2, 1).Value().toString(), QString(kMaxCellText - 1, u'x'));
    EXPECT_EQ(back.Cells(3, 1).Value().toString().size(), kMaxCellText);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("Sheet1!A2"))) << notices[0].toStdString();
}

TEST_F(ExcelCells, SharedTextsAreListedOnceInFirstUseOrderPastManyDistinctTexts) {
    // Enough distinct texts for the table of shared texts to grow several times,
    // each text twice in a column: repeats enough for both to stay shared.
    constexpr int kTexts = 5000;
    constexpr int kRows = 2 * kTexts;
    Workbook book = app.WorkBooks().Add();
    Worksheet s = book.ActiveSheet();
    ValueBlock block(kRows, 2);
    for (int r = 0; r < kRows; ++r) {
        block.at(r, 0) = QStringLiteral("T%1").arg(r / 2);
        block.at(r, 1) = QStringLiteral("T%1").arg(kTexts - 1 - r / 2);
    }
    s.Range(s.Cells(1, 1), s.Cells(kRows, 2)).SetValues(block);
    const Worksheet back = roundTrip(book);

    const QByteArray sst =
        readPart(dir.path() + QStringLiteral("/cells.xlsx"), QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(sst.contains("count=\"20000\" uniqueCount=\"5000\"")) << sst.left(300).constData();
    EXPECT_EQ(sst.count("<si>"), kTexts);
    // Row by row: the first row's two texts, then the third row's first.
    EXPECT_LT(sst.indexOf("<t>T0</t>"), sst.indexOf("<t>T4999</t>"));
    EXPECT_LT(sst.indexOf("<t>T4999</t>"), sst.indexOf("<t>T1</t>"));
    for (int r : {1, 2, 3, 1234, kRows}) {
        EXPECT_EQ(back.Cells(r, 1).Value().toString(), QStringLiteral("T%1").arg((r - 1) / 2));
        EXPECT_EQ(back.Cells(r, 2).Value().toString(), QStringLiteral("T%1").arg(kTexts - 1 - (r - 1) / 2));
    }
}

TEST_F(ExcelCells, WritingOutsideTheSheetIsRefused) {
    Worksheet s = app.WorkBooks().Add().ActiveSheet();
    EXPECT_NO_THROW(s.Cells(kMaxRows, kMaxColumns).SetValue(1));
    EXPECT_THROW(s.Cells(kMaxRows + 1, 1), ExcelError);
    EXPECT_THROW(s.Cells(1, kMaxColumns + 1), ExcelError);
    EXPECT_THROW(s.Cells(0, 1), ExcelError);
    EXPECT_THROW(s.Cells(kMaxRows - 1, 1).PasteSpecial(QStringLiteral("1\n2\n3\n")), ExcelError);
    EXPECT_TRUE(s.Cells(kMaxRows - 1, 1).Value().isNull());  // nothing of the refused paste landed
    EXPECT_THROW(s.Range(QStringLiteral("A0")), ExcelError);
    EXPECT_THROW(s.Columns(1).SetColumnWidth(256), ExcelError);
}

TEST_F(ExcelCells, BlockFillsTheRangeAndEmptiesWhatTheBlockDoesNotCover) {
    Workbook book = app.WorkBooks().Add();
    Worksheet s = book.ActiveSheet();
    s.Range(QStringLiteral("A1:D4")).SetValue(QStringLiteral("old"));
    ValueBlock block(2, 3);
    block.at(0, 0) = QStringLiteral("SCOTT");
    block.at(0, 1) = 7839;
    block.at(1, 2) = QStringLiteral("=A1");
    s.Range(QStringLiteral("A1:D3")).SetValues(block);
    const Worksheet back = roundTrip(book);
    EXPECT_EQ(back.Cells(1, 1).Value(), QVariant(QStringLiteral("SCOTT")));
    EXPECT_EQ(back.Cells(1, 2).Value(), QVariant(7839.0));
    EXPECT_TRUE(back.Cells(1, 3).Value().isNull());
    EXPECT_EQ(back.Cells(2, 3).Value(), QVariant(QStringLiteral("=A1")));
    EXPECT_TRUE(back.Cells(3, 4).Value().isNull());  // inside the range, beyond the block
    EXPECT_EQ(back.Cells(4, 1).Value(), QVariant(QStringLiteral("old")));  // outside the range
    EXPECT_EQ(back.UsedRange().Address(), QStringLiteral("A1:D4"));
    const QByteArray sheet =
        readPart(dir.path() + QStringLiteral("/cells.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains("<dimension ref=\"A1:D4\"/>"));
}

TEST_F(ExcelCells, RowBlockCopyRepeatsFormatsMergesHeightsAndMovesFormulas) {
    const QString form = dir.path() + QStringLiteral("/form.xlsx");
    ASSERT_TRUE(writeZip(form, templateParts()));
    Workbook book = app.WorkBooks().Open(form);
    Worksheet s = book.ActiveSheet();
    // The body block is rows 5-6; two more copies below it, as a report with three pages would.
    for (int k = 1; k <= 2; ++k)
        s.Range(s.Cells(5, 1), s.Cells(6, 255)).Copy(s.Range(s.Cells(5 + 2 * k, 1), s.Cells(6 + 2 * k, 255)));
    const Worksheet back = roundTrip(book);
    for (int top : {5, 7, 9}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(back.Cells(top, 1).NumberFormat(), QStringLiteral("#,##0.00_ "));
        EXPECT_EQ(back.Cells(top + 1, 2).NumberFormat(), QStringLiteral("#,##0.00_ "));
        EXPECT_EQ(back.Cells(top, 2).Formula(), QStringLiteral("=A%1*2").arg(top));
        EXPECT_EQ(back.Cells(top + 1, 3).Formula(), QStringLiteral("=A%1+B%1").arg(top + 1));
        EXPECT_EQ(back.Cells(top + 1, 4).MergeArea().Address(), QStringLiteral("C%1:D%1").arg(top + 1));
    }
    const QByteArray sheet =
        readPart(dir.path() + QStringLiteral("/cells.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains("<row r=\"9\" ht=\"18\" customHeight=\"1\">"));
    // Row 10 lay inside the last copy: the copy of row 6 replaced the template's total there.
    EXPECT_FALSE(back.Cells(10, 2).HasFormula());
    EXPECT_EQ(back.Cells(10, 3).Formula(), QStringLiteral("=A10+B10"));
}

TEST_F(ExcelCells, PasteSpecialSplitsQuotedFieldsAndKeepsTextColumnsAsText) {
    Workbook book = app.WorkBooks().Add();
    Worksheet s = book.ActiveSheet();
    s.Columns(3).SetNumberFormat(QStringLiteral("@"));
    s.Cells(1, 1).PasteSpecial(QStringLiteral("ID\tNAME\tCODE\r\n"
                                              "1\t\"two\tparts\"\t0012345678901234567\r\n"
                                              "2.5\t\"line\nbreak \"\"q\"\"\"\t007\r\n"
                                              "2026/12/17\t=SUM(A1)\t\r\n"));
    // A second chunk lands below the first, as the export pastes them.
    s.Cells(5, 1).PasteSpecial(QStringLiteral("-3e2\t\t12\n"));
    const Worksheet back = roundTrip(book);
    const struct {
        int row, col;
        QVariant value;
    } cells[] = {
        {1, 1, QStringLiteral("ID")},
        {2, 1, 1.0},
        {2, 2, QStringLiteral("two\tparts")},
        {2, 3, QStringLiteral("0012345678901234567")},  // text column: every digit kept
        {3, 1, 2.5},
        {3, 2, QStringLiteral("line\nbreak \"q\"")},
        {3, 3, QStringLiteral("007")},
        {4, 1, QDateTime(QDate(2026, 12, 17), QTime(0, 0))},
        {4, 2, QStringLiteral("=SUM(A1)")},
        {4, 3, QVariant()},
        {5, 1, -300.0},
        {5, 2, QVariant()},
        {5, 3, QStringLiteral("12")},
        {6, 1, QVariant()},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        EXPECT_EQ(back.Cells(c.row, c.col).Value(), c.value);
        EXPECT_FALSE(back.Cells(c.row, c.col).HasFormula());
    }
    EXPECT_EQ(back.Cells(100, 3).NumberFormat(), QStringLiteral("@"));  // the column's format
}

TEST(ExcelTabSeparated, RecordsAndFieldsAsAPasteReadsThem) {
    const struct {
        const char* text;
        std::vector<QStringList> records;
    } cases[] = {
        {"", {}},
        {"a", {{"a"}}},
        {"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\rb\nc", {{"a"}, {"b"}, {"c"}}},
        {"\t\n", {{"", ""}}},
        {"x\r\n\r\ny", {{"x"}, {""}, {"y"}}},
        {"\"a\tb\"\t\"\"\"\"", {{"a\tb", "\""}}},
        {"\"multi\r\nline\"\tz\n", {{"multi\r\nline", "z"}}},
        {"in\"side\tq", {{"in\"side", "q"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTabSeparated(QString::fromUtf8(c.text)), c.records);
    }
}

TEST_F(ExcelCells, ColumnWidthsAndTextFormatSplitTheTemplatesColumnRanges) {
    const QString form = dir.path() + QStringLiteral("/form.xlsx");
    ASSERT_TRUE(writeZip(form, templateParts()));
    Workbook book = app.WorkBooks().Open(form);
    Worksheet s = book.ActiveSheet();
    s.Columns(3).SetColumnWidth(30);    // inside the template's B:C range
    s.Cells(1, 6).SetColumnWidth(100);  // a cell's column
    s.Columns(4).SetNumberFormat(QStringLiteral("@"));
    s.Rows(20).SetNumberFormat(QStringLiteral("@"));
    s.Columns(9).SetColumnWidth(0);
    s.Cells(20, 1).PasteSpecial(QStringLiteral("0001\t0002\n"));
    s.Cells(21, 4).PasteSpecial(QStringLiteral("0003\n"));
    const Worksheet back = roundTrip(book);
    EXPECT_DOUBLE_EQ(back.Columns(1).ColumnWidth(), 20);
    EXPECT_DOUBLE_EQ(back.Columns(2).ColumnWidth(), 12);
    EXPECT_DOUBLE_EQ(back.Columns(3).ColumnWidth(), 30);
    EXPECT_DOUBLE_EQ(back.Columns(5).ColumnWidth(), 8.43);  // the default
    EXPECT_DOUBLE_EQ(back.Columns(6).ColumnWidth(), 100);
    EXPECT_DOUBLE_EQ(back.Columns(9).ColumnWidth(), 0);
    EXPECT_EQ(back.Cells(1, 4).NumberFormat(), QStringLiteral("@"));  // the template's title cell
    EXPECT_EQ(back.Cells(1, 4).MergeArea().Address(), QStringLiteral("A1:D1"));
    EXPECT_EQ(back.Cells(20, 1).Value(), QVariant(QStringLiteral("0001")));  // the text row
    EXPECT_EQ(back.Cells(21, 4).Value(), QVariant(QStringLiteral("0003")));  // the text column
    EXPECT_EQ(back.Cells(21, 5).NumberFormat(), QStringLiteral("General"));
    const QByteArray sheet =
        readPart(dir.path() + QStringLiteral("/cells.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sheet.contains("<col min=\"2\" max=\"2\" width=\"12.7109375\" customWidth=\"1\"/>"
                               "<col min=\"3\" max=\"3\" width=\"30.7109375\" customWidth=\"1\"/>"))
        << sheet.constData();
}
