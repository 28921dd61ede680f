// The Excel export through the spreadsheet model, read back from the saved file.

#include "grid/result_export.h"
#include "platform/excel/excel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::grid;
using qzo::db::FieldType;
using qzo::db::Value;
namespace xl = qzo::platform::excel;

namespace {

const std::vector<ExportField> kFields = {{0, QStringLiteral("ID"), FieldType::Number},
                                          {1, QStringLiteral("TEXT"), FieldType::Varchar2},
                                          {2, QStringLiteral("NOTE"), FieldType::Clob}};

std::vector<std::vector<Value>> table() {
    return {{Value(QStringLiteral("12345678901234567890")), Value(QStringLiteral("=1+1")),
             Value(QStringLiteral("lob"))},
            {Value(2), Value(QStringLiteral("a\tb")), Value()}};
}

QVariant cell(const QString& file, const QString& sheet, const QString& address) {
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Open(file);
    return book.WorkSheets().Item(sheet).Range(address).Value();
}

}  // namespace

TEST(ResultExcel, ModesFromAD5WithTitlesTextFormatsAndNoFormulas) {
    QTemporaryDir dir;
    const auto rows = table();
    const ExportValueFn value = [&](int r, int f) { return rows.at(size_t(r)).at(size_t(f)); };
    const int ad = ExcelColumnLetters().indexOf(QStringLiteral("AD"));
    ASSERT_EQ(ad, 29);
    ExcelExportOptions o;
    o.file = dir.filePath(QStringLiteral("m0.xlsx"));
    o.sheet = QStringLiteral("DATA");
    o.top = 4;
    o.left = ad;
    o.header = true;
    o.asString = true;
    EXPECT_EQ(WriteExcelFile(kFields, 2, value, o), 2);
    EXPECT_EQ(cell(o.file, "DATA", "AD5").toString(), QStringLiteral("ID"));
    EXPECT_EQ(cell(o.file, "DATA", "AE5").toString(), QStringLiteral("TEXT"));
    EXPECT_EQ(cell(o.file, "DATA", "AD6").toString(), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(cell(o.file, "DATA", "AE6").toString(), QStringLiteral("=1+1"));
    EXPECT_FALSE(cell(o.file, "DATA", "AF6").isValid());
    EXPECT_EQ(cell(o.file, "DATA", "AE7").toString(), QStringLiteral("a\tb"));

    o.file = dir.filePath(QStringLiteral("m1.xlsx"));
    o.mode = 1;
    EXPECT_EQ(WriteExcelFile(kFields, 2, value, o), 2);
    EXPECT_EQ(cell(o.file, "DATA", "AD5").toString(), QStringLiteral("ID"));
    EXPECT_EQ(cell(o.file, "DATA", "AD6").toString(), QStringLiteral("TEXT"));
    EXPECT_EQ(cell(o.file, "DATA", "AE5").toString(), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(cell(o.file, "DATA", "AF6").toString(), QStringLiteral("a\tb"));
}

TEST(ResultExcel, TemplateWithoutTheSheetGetsANewOneAndLimitsAreChecked) {
    QTemporaryDir dir;
    const QString form = dir.filePath(QStringLiteral("form.xlsx"));
    {
        xl::Application app;
        xl::Workbook book = app.WorkBooks().Add();
        book.ActiveSheet().SetName(QStringLiteral("Cover"));
        book.ActiveSheet().Range(QStringLiteral("A1")).SetValue(QStringLiteral("kept"));
        book.SaveAs(form);
    }
    const auto rows = table();
    ExcelExportOptions o;
    o.file = dir.filePath(QStringLiteral("out/t.xlsx"));
    o.form = form;
    o.sheet = QStringLiteral("Result");
    WriteExcelFile(
        kFields, 1, [&](int r, int f) { return rows.at(size_t(r)).at(size_t(f)); }, o);
    EXPECT_EQ(cell(o.file, "Cover", "A1").toString(), QStringLiteral("kept"));
    EXPECT_EQ(cell(o.file, "Result", "B1").toString(), QStringLiteral("=1+1"));

    ExcelExportOptions limits;
    EXPECT_TRUE(ExcelLimitError(300, 10, limits).isEmpty());  // past the old 256 columns
    EXPECT_FALSE(ExcelLimitError(16385, 10, limits).isEmpty());
    ExcelExportOptions titled;
    titled.header = true;
    EXPECT_FALSE(ExcelLimitError(1, 1048576, titled).isEmpty());
    limits.mode = 1;
    EXPECT_EQ(ExcelLimitError(2, 16384, limits),
              QStringLiteral("Excelの最大列数を超えているため、出力できません。"));
    EXPECT_TRUE(ExcelLimitError(2, 16383, limits).isEmpty());
}

TEST(ResultExcel, CellsKeepTheDatabaseValueOneTypePerColumnAndColumnsFitTheirValues) {
    QTemporaryDir dir;
    const std::vector<ExportField> fields = {
        {0, QStringLiteral("TEXT"), FieldType::Varchar2},
        {1, QStringLiteral("D"), FieldType::Date},
        {2, QStringLiteral("TS"), FieldType::Timestamp},
        {3, QStringLiteral("TSTEXT"), FieldType::Varchar2, true},
        {4, QStringLiteral("N"), FieldType::Number},
    };
    using qzo::db::OraDateTime;
    const std::vector<std::vector<Value>> rows = {
        {Value(QStringLiteral("'quoted")), Value(QDate(1900, 1, 1)),
         Value(OraDateTime::fromParts(QDate(2024, 1, 2), QTime(3, 4, 5), 123456000)),
         Value(QStringLiteral("2024-01-02 03:04:05.250000")), Value::number(QStringLiteral("12.5"))},
        {Value(QStringLiteral("日本語の長い説明文です")), Value(QDateTime(QDate(2026, 12, 17), QTime(9, 30))),
         Value(OraDateTime::fromParts(QDate(2024, 1, 2), QTime(3, 4, 5))),
         Value(QStringLiteral("2024-01-02 03:04:05")), Value(7)},
    };
    ExcelExportOptions o;
    o.file = dir.filePath(QStringLiteral("typed.xlsx"));
    o.header = true;
    ASSERT_EQ(WriteExcelFile(
                  fields, 2, [&](int r, int f) { return rows.at(size_t(r)).at(size_t(f)); }, o),
              2);
    xl::Application app;
    const xl::Worksheet s = app.WorkBooks().Open(o.file).ActiveSheet();
    // A database value is literal: its leading apostrophe is part of it.
    EXPECT_EQ(s.Range(QStringLiteral("A2")).Value().toString(), QStringLiteral("'quoted"));
    EXPECT_EQ(s.Range(QStringLiteral("B2")).Value().toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    // Every TIMESTAMP cell is a date, with or without a fraction, the fraction in its format.
    for (const char* cell : {"C2", "C3", "D2", "D3"}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(s.Range(QLatin1String(cell)).Value().typeId(), QMetaType::QDateTime);
        EXPECT_EQ(s.Range(QLatin1String(cell)).NumberFormat(), QStringLiteral("yyyy/mm/dd hh:mm:ss.000"));
    }
    EXPECT_EQ(s.Range(QStringLiteral("C2")).Value().toDateTime().time(), QTime(3, 4, 5, 123));
    EXPECT_EQ(s.Range(QStringLiteral("D2")).Value().toDateTime().time(), QTime(3, 4, 5, 250));
    EXPECT_EQ(s.Range(QStringLiteral("B3")).NumberFormat(), QStringLiteral("yyyy/mm/dd hh:mm:ss"));
    EXPECT_EQ(s.Range(QStringLiteral("E2")).Value(), QVariant(12.5));
    // Widths follow the widest value (wide characters count two), not the title.
    EXPECT_GE(s.Range(QStringLiteral("A1")).ColumnWidth(), 22);
    EXPECT_GE(s.Range(QStringLiteral("B1")).ColumnWidth(), 19);
    EXPECT_GE(s.Range(QStringLiteral("C1")).ColumnWidth(), 23);
    EXPECT_LE(s.Range(QStringLiteral("E1")).ColumnWidth(), 8);
}

// A sheet's date has no zone: a TIMESTAMP WITH TIME ZONE value goes in as its
// text, zone and fraction included, so that one wall clock in two zones stays
// two moments. The other date columns stay dates.
TEST(ResultExcel, ZonedTimestampsKeepTheirZone) {
    QTemporaryDir dir;
    using qzo::db::OraDateTime;
    auto zoned = [](int minutes) {
        OraDateTime v = OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 123456789);
        v.nanos = 123456789;
        v.hasTz = true;
        v.tzMinutes = qint16(minutes);
        return Value(v);
    };
    const std::vector<ExportField> fields = {{0, QStringLiteral("AT"), FieldType::TimestampTZ},
                                             {1, QStringLiteral("LOCAL"), FieldType::TimestampLTZ}};
    const Value local(OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 500000000));
    const std::vector<std::vector<Value>> rows = {{zoned(9 * 60), local}, {zoned(-(4 * 60 + 30)), local}};
    ExcelExportOptions o;
    o.file = dir.filePath(QStringLiteral("zoned.xlsx"));
    ASSERT_EQ(WriteExcelFile(
                  fields, 2, [&](int r, int f) { return rows.at(size_t(r)).at(size_t(f)); }, o),
              2);
    xl::Application app;
    const xl::Worksheet s = app.WorkBooks().Open(o.file).ActiveSheet();
    EXPECT_EQ(s.Range(QStringLiteral("A1")).Value(),
              QVariant(QStringLiteral("2024-05-06 07:08:09.123456789 +09:00")));
    EXPECT_EQ(s.Range(QStringLiteral("A2")).Value(),
              QVariant(QStringLiteral("2024-05-06 07:08:09.123456789 -04:30")));
    EXPECT_EQ(s.Range(QStringLiteral("A1")).NumberFormat(), QStringLiteral("@"));
    EXPECT_GE(s.Range(QStringLiteral("A1")).ColumnWidth(), 36);
    EXPECT_EQ(s.Range(QStringLiteral("B1")).Value().typeId(), QMetaType::QDateTime);
    EXPECT_EQ(s.Range(QStringLiteral("B2")).Value().toDateTime().time(), QTime(7, 8, 9, 500));
}
