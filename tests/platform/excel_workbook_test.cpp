// Workbooks from templates and from scratch: what a template carries survives a
// fill, a sheet copy and a save; the written package stays consistent; sheet
// rules; refused inputs leave the target as it was.
#include "excel_test_support.h"
#include "platform/excel/excel.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace qzo::platform::excel;
using namespace qzo::test::excel;

namespace {

class ExcelWorkbook : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    QString writeTemplate(const QString& name = QStringLiteral("form.xlsx"), bool macro = false) {
        const QString p = path(name);
        EXPECT_TRUE(writeZip(p, templateParts(macro)));
        return p;
    }
    QTemporaryDir dir;
};

// The top-level element names of a sheet part in document order.
QStringList topElements(const QByteArray& xml) {
    QStringList names;
    QXmlStreamReader r(xml);
    int depth = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (++depth == 2) names << r.name().toString();
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return names;
}

bool inSchemaOrder(const QStringList& names) {
    static const QStringList order = {
        "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr", "sheetProtection",
        "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate", "customSheetViews", "mergeCells",
        "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions", "pageMargins",
        "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors",
        "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls",
        "webPublishItems", "tableParts", "extLst"};
    int last = -1;
    for (const QString& n : names) {
        const int i = int(order.indexOf(n));
        if (i < last) return false;
        last = i;
    }
    return true;
}

// Every XML part parses, every sheet's elements are in schema order, and the
// shared-string counts match the cells that use them.
void expectConsistentPackage(const QString& file) {
    const QStringList names = partNames(file);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front(), QStringLiteral("[Content_Types].xml"));
    const QByteArray types = readPart(file, QStringLiteral("[Content_Types].xml"));
    qint64 textCells = 0;
    for (const QString& n : names) {
        const QByteArray bytes = readPart(file, n);
        if (n.endsWith(QLatin1String(".xml")) || n.endsWith(QLatin1String(".rels"))) {
            QXmlStreamReader r(bytes);
            while (!r.atEnd()) r.readNext();
            EXPECT_FALSE(r.hasError()) << n.toStdString() << ": " << r.errorString().toStdString();
        }
        if (n.startsWith(QLatin1String("xl/worksheets/sheet"))) {
            EXPECT_TRUE(inSchemaOrder(topElements(bytes))) << n.toStdString() << topElements(bytes).join(u',').toStdString();
            EXPECT_TRUE(types.contains(("/" + n).toUtf8())) << n.toStdString();
            textCells += bytes.count("t=\"s\"");
        }
    }
    const QByteArray sst = readPart(file, QStringLiteral("xl/sharedStrings.xml"));
    if (!sst.isEmpty()) {
        const QRegularExpression counts(QStringLiteral("count=\"(\\d+)\" uniqueCount=\"(\\d+)\""));
        const auto m = counts.match(QString::fromUtf8(sst));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1).toLongLong(), textCells);
        EXPECT_EQ(m.captured(2).toLongLong(), sst.count("<si>"));
    }
}

}  // namespace

TEST_F(ExcelWorkbook, TemplateFilledCopiedAndSavedKeepsStylesMergesWidthsPrintSettingsAndFormulas) {
    const QString form = writeTemplate();
    const QString out = path(QStringLiteral("report.xlsx"));
    {
        Application app;
        app.SetSheetsInNewWorkbook(1);
        app.SetDisplayAlerts(false);
        app.SetAutomationSecurity(3);
        app.WorkBooks().Open(form);
        Workbook book = app.ActiveWorkbook();
        Worksheet tmpl = book.ActiveSheet();
        EXPECT_EQ(tmpl.Name(), QStringLiteral("Form"));
        for (const QString& name : {QStringLiteral("SCOTT.EMP"), QStringLiteral("SCOTT.DEPT")}) {
            Worksheet s = tmpl.Copy(tmpl);
            EXPECT_EQ(book.ActiveSheet(), s);
            s.SetName(name);
            s.Cells(5, 1).SetValue(21);
            s.Cells(6, 1).SetValue(QStringLiteral("ename"));
            s.Range(QStringLiteral("A1")).Activate();
        }
        tmpl.Delete();
        EXPECT_TRUE(book.SaveAs(out).isEmpty());
        app.Quit();
    }
    expectConsistentPackage(out);

    Application app;
    Workbook book = app.WorkBooks().Open(out);
    ASSERT_EQ(book.WorkSheets().Count(), 2);
    EXPECT_EQ(book.WorkSheets()[1].Name(), QStringLiteral("SCOTT.EMP"));
    EXPECT_EQ(book.WorkSheets()[2].Name(), QStringLiteral("SCOTT.DEPT"));
    for (int i = 1; i <= 2; ++i) {
        Worksheet s = book.WorkSheets()[i];
        SCOPED_TRACE(s.Name().toStdString());
        EXPECT_EQ(s.Cells(1, 1).Value(), QVariant(QStringLiteral("テーブル定義書")));
        EXPECT_EQ(s.Cells(3, 2).Value(), QVariant(QStringLiteral("備考")));  // the phonetic guide is no text
        EXPECT_EQ(s.Cells(5, 1).Value(), QVariant(21.0));
        EXPECT_EQ(s.Cells(6, 1).Value(), QVariant(QStringLiteral("ename")));
        EXPECT_EQ(s.Cells(5, 1).NumberFormat(), QStringLiteral("#,##0.00_ "));
        EXPECT_EQ(s.Cells(6, 1).NumberFormat(), QStringLiteral("#,##0.00_ "));
        EXPECT_EQ(s.Cells(5, 2).Formula(), QStringLiteral("=A5*2"));
        EXPECT_EQ(s.Cells(6, 3).Formula(), QStringLiteral("=A6+B6"));  // the shared formula, expanded
        EXPECT_EQ(s.Cells(10, 2).Formula(), QStringLiteral("=SUM(B5:B9)"));
        EXPECT_EQ(s.Cells(1, 3).MergeArea().Address(), QStringLiteral("A1:D1"));
        EXPECT_EQ(s.Cells(6, 4).MergeArea().Address(), QStringLiteral("C6:D6"));
        EXPECT_DOUBLE_EQ(s.Columns(1).ColumnWidth(), 20);
        EXPECT_DOUBLE_EQ(s.Columns(3).ColumnWidth(), 12);
    }
    const QByteArray sheet1 = readPart(out, QStringLiteral("xl/worksheets/sheet2.xml"));
    const QByteArray sheet2 = readPart(out, QStringLiteral("xl/worksheets/sheet3.xml"));
    for (const QByteArray& x : {sheet1, sheet2}) {
        EXPECT_TRUE(x.contains("<pageSetup paperSize=\"9\" orientation=\"landscape\" r:id=\"rId1\"/>"));
        EXPECT_TRUE(x.contains("<headerFooter><oddFooter>&amp;P / &amp;N</oddFooter></headerFooter>"));
        EXPECT_TRUE(x.contains("<row r=\"1\" ht=\"24\" customHeight=\"1\">"));
        // attributes in any order
        EXPECT_TRUE(QString::fromUtf8(x).contains(QRegularExpression(
            QStringLiteral("<selection (activeCell=\"A1\" sqref=\"A1\"|sqref=\"A1\" activeCell=\"A1\")/>"))));
    }
    // Each copy has its own printer settings; the template's went with it.
    const QStringList names = partNames(out);
    EXPECT_EQ(names.filter(QStringLiteral("printerSettings")).size(), 2);
    EXPECT_FALSE(names.contains(QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_FALSE(names.contains(QStringLiteral("xl/calcChain.xml")));
    const QByteArray wb = readPart(out, QStringLiteral("xl/workbook.xml"));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(wb));
    QStringList printAreas;
    for (QDomElement n = doc.documentElement().firstChildElement("definedNames").firstChildElement(); !n.isNull();
         n = n.nextSiblingElement())
        printAreas << n.attribute("localSheetId") + u' ' + n.text();
    printAreas.sort();
    EXPECT_EQ(printAreas, (QStringList{"0 'SCOTT.EMP'!$A$1:$D$20", "1 'SCOTT.DEPT'!$A$1:$D$20"}));
    EXPECT_FALSE(wb.contains("Form!"));
    EXPECT_TRUE(wb.contains("fullCalcOnLoad=\"1\""));
    // The template's styles are all there: bold title font, thin borders.
    const QByteArray styles = readPart(out, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains("<b/>"));
    EXPECT_TRUE(styles.contains("<left style=\"thin\"/>"));
}
