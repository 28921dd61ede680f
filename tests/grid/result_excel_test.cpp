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
