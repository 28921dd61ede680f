// A real spreadsheet program reads what the stand-in writes: a report written
// from a template is converted to CSV by LibreOffice and compared. Skipped where
// LibreOffice is not installed.
#include "excel_test_support.h"
#include "platform/excel/excel.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::platform::excel;
using namespace qzo::test::excel;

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
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(office, {QStringLiteral("--headless"),
                     QStringLiteral("-env:UserInstallation=file://") + dir.path() + QStringLiteral("/lo"),
                     QStringLiteral("--convert-to"), QStringLiteral("csv"), QStringLiteral("--outdir"),
                     dir.path(), out});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QByteArray csv = fileBytes(dir.path() + QStringLiteral("/report.csv"));
    ASSERT_FALSE(csv.isEmpty()) << p.readAllStandardError().constData();
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith("テーブル定義書"));
    EXPECT_EQ(lines[1].trimmed(), QByteArray("=SUM(A1),\"a,b \"\"c\"\"\",,"));
    // Numbers as the template's format shows them ("#,##0.00_ "): A5 = 1, B5 = A5*2.
    const QRegularExpression row5(QStringLiteral("^1(\\.00)? ?,2(\\.00)? ?,"));
    const QRegularExpression row7(QStringLiteral("^3(\\.00)? ?,6(\\.00)? ?,"));  // the copied block's formula
    EXPECT_TRUE(row5.match(QString::fromUtf8(lines[4])).hasMatch()) << lines[4].constData();
    EXPECT_TRUE(row7.match(QString::fromUtf8(lines[6])).hasMatch()) << lines[6].constData();
}
