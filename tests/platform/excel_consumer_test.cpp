// A real spreadsheet program reads what the stand-in writes: a report written
// from a template, and a list whose texts went inline and shared, are converted
// to CSV by LibreOffice and compared. Skipped where LibreOffice is not installed.
#include "excel_test_support.h"
#include "platform/excel/excel.h"
#include "platform/excel/excel_model.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::platform::excel;
using namespace qzo::test::excel;

namespace {

// Records of CSV text: quoted fields may hold commas, line breaks and doubled
// quotes; empty fields at the end of a record are left off.
std::vector<QStringList> csvRecords(const QString& text) {
    std::vector<QStringList> out;
    QStringList record;
    QString field;
    bool quoted = false;
    auto endRecord = [&] {
        record << field;
        field.clear();
        while (!record.isEmpty() && record.back().isEmpty())
            record.removeLast();
        out.push_back(record);
        record.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
        } else if (c == u'\n') {
            endRecord();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (!field.isEmpty() || !record.isEmpty())
        endRecord();
    return out;
}

// The workbook converted to CSV by the office program, in the workbook's folder
// (with a profile of its own there); empty, with the program's complaint in
// *why, when it made none.
QByteArray officeCsv(const QString& office, const QString& workbook, QString* why) {
    const QFileInfo info(workbook);
    const QString folder = info.absolutePath();
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(office,
            {QStringLiteral("--headless"),
             QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("/lo"),
             // Comma, double quote, UTF-8 (76), from the first line: the
             // locale's 8-bit default would turn Japanese into "?".
             QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
             QStringLiteral("--outdir"), folder, workbook});
    if (!p.waitForFinished(120000)) {
        *why = QStringLiteral("the office program did not finish");
        return {};
    }
    *why = QString::fromLocal8Bit(p.readAllStandardError());
    return fileBytes(folder + u'/' + info.completeBaseName() + QStringLiteral(".csv"));
}

}  // namespace

TEST(ExcelConsumer, LibreOfficeReadsAReportWrittenFromATemplate) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "libreoffice is not installed";
    QTemporaryDir dir;
    const QString form = dir.path() + QStringLiteral("/form.xlsx");
    ASSERT_TRUE(writeZip(form, templateParts()));
    const QString out = dir.path() + QStringLiteral("/report.xlsx");
    {
        Application app;
        Workbook book = app.WorkBooks().Open(form);
        Worksheet s = book.ActiveSheet();
        s.Range(s.Cells(5, 1), s.Cells(6, 255)).Copy(s.Range(s.Cells(7, 1), s.Cells(8, 255)));
        ValueBlock block(4, 1);
        for (int i = 0; i < 4; ++i)
            block.at(i, 0) = i + 1;
        s.Range(s.Cells(5, 1), s.Cells(8, 1)).SetValues(block);
        s.Cells(2, 1).SetValue(QStringLiteral("=SUM(A1)"));
        s.Cells(2, 2).SetValue(QStringLiteral("a,b \"c\""));
        book.SaveAs(out);
    }
    QString why;
    const QByteArray csv = officeCsv(office, out, &why);
    ASSERT_FALSE(csv.isEmpty()) << why.toStdString();
    // Read as CSV (whether the converter quotes a value is its own choice), each
    // record as far as its last value: how many empty cells follow depends on
    // the used area, not on the report.
    const std::vector<QStringList> records = csvRecords(QString::fromUtf8(csv));
    ASSERT_GE(records.size(), 8u);
    EXPECT_EQ(records[0].value(0), QStringLiteral("テーブル定義書"));
    EXPECT_EQ(records[1], (QStringList{QStringLiteral("=SUM(A1)"), QStringLiteral("a,b \"c\"")}));
    // Numbers as the template's format shows them ("#,##0.00_ "): A5 = 1, B5 = A5*2,
    // and in the copied block A7 = 3, B7 = 6.
    const QRegularExpression number(QStringLiteral("^(\\d+)(\\.00)? ?$"));
    auto shown = [&](const QStringList& r, int i) {
        const QRegularExpressionMatch m = number.match(r.value(i));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    EXPECT_EQ(shown(records[4], 0), 1);
    EXPECT_EQ(shown(records[4], 1), 2);
    EXPECT_EQ(shown(records[6], 0), 3);
    EXPECT_EQ(shown(records[6], 1), 6);  // the copied block's formula
}

TEST(ExcelConsumer, LibreOfficeReadsTextsWrittenInlineAndShared) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "libreoffice is not installed";
    QTemporaryDir dir;
    const QString out = dir.path() + QStringLiteral("/list.xlsx");
    // Column A's texts are each its own, so past the first window of look-ups
    // they go inline; column B's repeat and stay shared.
    const int rows = detail::TextColumns::kWindow + 200;
    const auto text = [](int r) {
        return r % 2 ? QStringLiteral("  名前 \"%1\" & <x>").arg(r) : QStringLiteral("😀,%1  ").arg(r);
    };
    {
        Application app;
        Workbook book = app.WorkBooks().Add();
        Worksheet s = book.ActiveSheet();
        ValueBlock block(rows, 2);
        for (int r = 0; r < rows; ++r) {
            block.at(r, 0) = text(r);
            block.at(r, 1) = QStringLiteral("SYS%1").arg(r % 3);
        }
        s.Range(s.Cells(1, 1), s.Cells(rows, 2)).SetValues(block);
        book.SaveAs(out);
    }
    ASSERT_TRUE(readPart(out, QStringLiteral("xl/worksheets/sheet1.xml")).contains("t=\"inlineStr\""));
    QString why;
    const QByteArray csv = officeCsv(office, out, &why);
    ASSERT_FALSE(csv.isEmpty()) << why.toStdString();
    const std::vector<QStringList> records = csvRecords(QString::fromUtf8(csv));
    ASSERT_EQ(records.size(), size_t(rows));
    int wrong = 0;
    for (int r = 0; r < rows && wrong < 5; ++r) {
        const QStringList expected{text(r), QStringLiteral("SYS%1").arg(r % 3)};
        EXPECT_EQ(records[size_t(r)], expected) << "row " << r + 1;
        wrong += records[size_t(r)] == expected ? 0 : 1;
    }
}
