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

// Each test works in a temporary folder of its own: it writes a package there from the support
// header's parts, drives it through Application, Workbook and Worksheet, and saves beside it. The
// round-trip tests then look at the result twice, once by opening it again and once by reading the
// raw parts of the package, because a value can read back correctly while a part, count or
// relationship in the file is wrong. The free functions below do the checks that hold for a whole
// package; the tests add what is special to their input.
class ExcelWorkbook : public ::testing::Test {
protected:
    // Joins only and creates nothing, so a name with folders in it points into folders that do not
    // exist; the refused saves rely on that.
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    // EXPECT_TRUE and not ASSERT_TRUE, because gtest's fatal assertions need a function returning
    // void. After a failed write the path is still returned and the test runs on.
    QString writeTemplate(const QString& name = QStringLiteral("form.xlsx"), bool macro = false) {
        const QString p = path(name);
        EXPECT_TRUE(writeZip(p, templateParts(macro)));
        return p;
    }
    // Removes the folder and its files when the fixture goes, which needs the folder to be
    // writable again by then.
    QTemporaryDir dir;
};

// The top-level element names of a sheet part in document order.
QStringList topElements(const QByteArray& xml) {
    QStringList names;
    QXmlStreamReader r(xml);
    // Number of elements open at this point. The root makes it 1, so its direct children are met
    // at 2: in worksheet/sheetData/row, sheetData is listed at 2 and row, at 3, is not. A
    // self-closing element is reported as a start and an end, so it leaves the depth balanced.
    int depth = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            // name() is the local name without its prefix, which is the form the order list below
            // uses.
            if (++depth == 2)
                names << r.name().toString();
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // A syntax error also makes atEnd() true, so a broken part ends the loop early and returns the
    // names found so far; only this check tells it from a short part.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return names;
}

// Compares positions in the list below and asks that they never fall. sheetData (5) followed by
// mergeCells (14) passes, the reverse fails. An equal position passes too, since an element such
// as conditionalFormatting may occur several times in a row.
bool inSchemaOrder(const QStringList& names) {
    // The position in this list is the rank of the element, so a name added here must go in its
    // schema place and not at the end.
    static const QStringList order = {"sheetPr",
                                      "dimension",
                                      "sheetViews",
                                      "sheetFormatPr",
                                      "cols",
                                      "sheetData",
                                      "sheetCalcPr",
                                      "sheetProtection",
                                      "protectedRanges",
                                      "scenarios",
                                      "autoFilter",
                                      "sortState",
                                      "dataConsolidate",
                                      "customSheetViews",
                                      "mergeCells",
                                      "phoneticPr",
                                      "conditionalFormatting",
                                      "dataValidations",
                                      "hyperlinks",
                                      "printOptions",
                                      "pageMargins",
                                      "pageSetup",
                                      "headerFooter",
                                      "rowBreaks",
                                      "colBreaks",
                                      "customProperties",
                                      "cellWatches",
                                      "ignoredErrors",
                                      "smartTags",
                                      "drawing",
                                      "legacyDrawing",
                                      "legacyDrawingHF",
                                      "drawingHF",
                                      "picture",
                                      "oleObjects",
                                      "controls",
                                      "webPublishItems",
                                      "tableParts",
                                      "extLst"};
    int last = -1;
    for (const QString& n : names) {
        // A name that is not in the list gives -1 and so fails after any listed element.
        const int i = int(order.indexOf(n));
        if (i < last)
            return false;
        last = i;
    }
    return true;
}

// Every XML part parses, every sheet's elements are in schema order, and the
// shared-string counts match the cells that use them.
void expectConsistentPackage(const QString& file) {
    const QStringList names = partNames(file);
    // A fatal failure returns from this helper only; the calling test goes on with its own checks.
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front(), QStringLiteral("[Content_Types].xml"));
    const QByteArray types = readPart(file, QStringLiteral("[Content_Types].xml"));
    qint64 textCells = 0;
    for (const QString& n : names) {
        const QByteArray bytes = readPart(file, n);
        // Relationship parts are XML under another extension. Binary parts, such as images,
        // printer settings and the macro project, are left out of the parse.
        if (n.endsWith(QLatin1String(".xml")) || n.endsWith(QLatin1String(".rels"))) {
            QXmlStreamReader r(bytes);
            while (!r.atEnd())
                r.readNext();
            EXPECT_FALSE(r.hasError()) << n.toStdString() << ": " << r.errorString().toStdString();
        }
        // The prefix ends in "sheet", so the relationship parts under xl/worksheets/_rels do not
        // match and are not taken for sheets.
        if (n.startsWith(QLatin1String("xl/worksheets/sheet"))) {
            EXPECT_TRUE(inSchemaOrder(topElements(bytes)))
                << n.toStdString() << topElements(bytes).join(u',').toStdString();
            // Content types name a part with a leading slash, the zip entry has none:
            // xl/worksheets/sheet2.xml is looked up as /xl/worksheets/sheet2.xml.
            EXPECT_TRUE(types.contains(("/" + n).toUtf8())) << n.toStdString();
            // The closing quote belongs to the pattern: it keeps t="str" and t="inlineStr" out of
            // the count, as neither refers to the shared table.
            textCells += bytes.count("t=\"s\"");
        }
    }
    const QByteArray sst = readPart(file, QStringLiteral("xl/sharedStrings.xml"));
    if (!sst.isEmpty()) {
        // Needs count directly before uniqueCount with one space between, so a writer that changes
        // the order or spacing of these attributes fails at the assertion below.
        const QRegularExpression counts(QStringLiteral("count=\"(\\d+)\" uniqueCount=\"(\\d+)\""));
        const auto m = counts.match(QString::fromUtf8(sst));
        ASSERT_TRUE(m.hasMatch());
        // count is the number of cells referring to the table, uniqueCount the number of items in
        // it. Three cells holding "a", "a" and "b" give 3 and 2.
        EXPECT_EQ(m.captured(1).toLongLong(), textCells);
        EXPECT_EQ(m.captured(2).toLongLong(), sst.count("<si>"));
    }
}

}  // namespace

// Fills two copies of the template sheet, deletes the template and saves, then checks that the
// copies kept everything the sheet carried and that nothing in the package still refers to the
// deleted sheet.
TEST_F(ExcelWorkbook, TemplateFilledCopiedAndSavedKeepsStylesMergesWidthsPrintSettingsAndFormulas) {
    const QString form = writeTemplate();
    const QString out = path(QStringLiteral("report.xlsx"));
    {
        // The writing application lives in this block only. The checks below use a second one, so
        // they see what reached the file and not what was still in memory.
        Application app;
        app.SetSheetsInNewWorkbook(1);
        app.SetDisplayAlerts(false);
        app.SetAutomationSecurity(3);
        app.WorkBooks().Open(form);
        Workbook book = app.ActiveWorkbook();
        Worksheet tmpl = book.ActiveSheet();
        EXPECT_EQ(tmpl.Name(), QStringLiteral("Form"));
        for (const QString& name : {QStringLiteral("SCOTT.EMP"), QStringLiteral("SCOTT.DEPT")}) {
            // The argument is the sheet the copy is placed before. The order goes from Form to
            // SCOTT.EMP, Form and then to SCOTT.EMP, SCOTT.DEPT, Form, which is why the sheets are
            // expected at 1 and 2 in the order of this list.
            Worksheet s = tmpl.Copy(tmpl);
            EXPECT_EQ(book.ActiveSheet(), s);
            s.SetName(name);
            // Rows 5 and 6 already have a number format in the template. A number goes into one
            // and a text into the other, and neither may disturb the format, as checked after
            // reopening.
            s.Cells(5, 1).SetValue(21);
            s.Cells(6, 1).SetValue(QStringLiteral("ename"));
            // Sets the selection that is looked for in the sheet XML further down.
            s.Range(QStringLiteral("A1")).Activate();
        }
        // Only after the loop, since each pass copies from this sheet.
        tmpl.Delete();
        EXPECT_TRUE(book.SaveAs(out).isEmpty());
        app.Quit();
    }
    expectConsistentPackage(out);

    Application app;
    Workbook book = app.WorkBooks().Open(out);
    // Fatal, because the loop below takes sheets 1 and 2 by index.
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
        // Asked from C1, a cell inside the merge but not its top left one: the area must be found
        // from any cell it covers. D6 below does the same for C6:D6.
        EXPECT_EQ(s.Cells(1, 3).MergeArea().Address(), QStringLiteral("A1:D1"));
        EXPECT_EQ(s.Cells(6, 4).MergeArea().Address(), QStringLiteral("C6:D6"));
        EXPECT_DOUBLE_EQ(s.Columns(1).ColumnWidth(), 20);
        EXPECT_DOUBLE_EQ(s.Columns(3).ColumnWidth(), 12);
    }
    // The variables count the copies, the parts count from the template: sheet1.xml was the
    // template's part and its number is not used again after the deletion, so the copies are in
    // sheet2.xml and sheet3.xml.
    const QByteArray sheet1 = readPart(out, QStringLiteral("xl/worksheets/sheet2.xml"));
    const QByteArray sheet2 = readPart(out, QStringLiteral("xl/worksheets/sheet3.xml"));
    for (const QByteArray& x : {sheet1, sheet2}) {
        // Both copies may say rId1, because a relationship id is looked up in the sheet's own
        // .rels part. That the ids lead to separate printer settings is checked by the part count
        // below.
        EXPECT_TRUE(x.contains("<pageSetup paperSize=\"9\" orientation=\"landscape\" r:id=\"rId1\"/>"));
        EXPECT_TRUE(x.contains("<headerFooter><oddFooter>&amp;P / &amp;N</oddFooter></headerFooter>"));
        EXPECT_TRUE(x.contains("<row r=\"1\" ht=\"24\" customHeight=\"1\">"));
        EXPECT_TRUE(x.contains("<row r=\"3\" x14ac:dyDescent=\"0.15\">"));
        EXPECT_TRUE(x.contains("<x14:dataValidations count=\"0\""));
        // A codeName ties a sheet to its code module and has to be unique in a workbook, so copies
        // must not inherit it.
        EXPECT_FALSE(x.contains("codeName"));
        // attributes in any order
        EXPECT_TRUE(QString::fromUtf8(x).contains(QRegularExpression(
            QStringLiteral("<selection (activeCell=\"A1\" sqref=\"A1\"|sqref=\"A1\" activeCell=\"A1\")/>"))));
    }
    // Each copy has its own printer settings; the template's went with it.
    const QStringList names = partNames(out);
    EXPECT_EQ(names.filter(QStringLiteral("printerSettings")).size(), 2);
    EXPECT_FALSE(names.contains(QStringLiteral("xl/worksheets/sheet1.xml")));
    // The calculation chain lists formula cells sheet by sheet and would be stale after copying
    // and deleting sheets. It is an optional part, and fullCalcOnLoad, checked below, asks for a
    // full recalculation on opening.
    EXPECT_FALSE(names.contains(QStringLiteral("xl/calcChain.xml")));
    const QByteArray wb = readPart(out, QStringLiteral("xl/workbook.xml"));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(wb));
    QStringList printAreas;
    // localSheetId is the zero-based position of the sheet a name belongs to, not its sheetId.
    // With the template gone, the copies must be 0 and 1, each print area naming its own sheet.
    for (QDomElement n = doc.documentElement().firstChildElement("definedNames").firstChildElement();
         !n.isNull(); n = n.nextSiblingElement())
        printAreas << n.attribute("localSheetId") + u' ' + n.text();
    // Makes the comparison independent of the order in which the names were written.
    printAreas.sort();
    EXPECT_EQ(printAreas, (QStringList{"0 'SCOTT.EMP'!$A$1:$D$20", "1 'SCOTT.DEPT'!$A$1:$D$20"}));
    EXPECT_FALSE(wb.contains("Form!"));
    EXPECT_TRUE(wb.contains("fullCalcOnLoad=\"1\""));
    // The template's styles are all there: bold title font, thin borders.
    const QByteArray styles = readPart(out, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains("<b/>"));
    EXPECT_TRUE(styles.contains("<left style=\"thin\"/>"));
}

// Runs in three stages on shared state: renaming one sheet, then copying, adding and deleting
// until a single sheet is left, then a second workbook for copying cells between sheets. The
// indexes and counts in each step depend on the steps before it.
TEST_F(ExcelWorkbook, SheetNamesFollowThePlatformRulesAndTheLastSheetStays) {
    Application app;
    app.SetSheetsInNewWorkbook(2);
    Workbook book = app.WorkBooks().Add();
    Worksheets sheets = book.WorkSheets();
    ASSERT_EQ(sheets.Count(), 2);
    Worksheet first = sheets[1];
    EXPECT_EQ(sheets[QStringLiteral("sheet2")], sheets[2]);  // found ignoring case
    // Tried in this order on the same sheet, so each case starts from the name the last accepted
    // one left: while the name of 32 characters is refused, the sheet is called by the 31 x's
    // before it. The first two cases are the two sides of the length limit.
    const struct {
        QString name;
        bool accepted;
    } cases[] = {
        {QString(31, u'x'), true},
        {QString(32, u'x'), false},
        {QString(), false},
        {QStringLiteral("SHEET2"), false},  // taken, compared ignoring case
        {QStringLiteral("Sheet1"), true},   // its own name
        {QStringLiteral("テーブル定義"), true},
        {QStringLiteral("a:b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a?b"), false},
        {QStringLiteral("a*b"), false},
        {QStringLiteral("a[b"), false},
        {QStringLiteral("a]b"), false},
        {QStringLiteral("'ab"), false},
        {QStringLiteral("a\tb"), false},
        {QStringLiteral("SCOTT.EMP"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A refused name must leave the old one in place, not an empty or shortened one.
        const QString before = first.Name();
        if (c.accepted) {
            EXPECT_NO_THROW(first.SetName(c.name));
            EXPECT_EQ(first.Name(), c.name);
        } else {
            EXPECT_THROW(first.SetName(c.name), ExcelError);
            EXPECT_EQ(first.Name(), before);
        }
    }
    // A copy of a 31-character name is cut to make room for its number.
    first.SetName(QString(31, u'n'));
    Worksheet copy = first.Copy(first);
    // The suffix " (2)" takes 4 characters, so 27 of the 31 remain: 27 + 4 = 31, the longest name
    // allowed.
    EXPECT_EQ(copy.Name(), QString(27, u'n') + QStringLiteral(" (2)"));
    // The copy was placed before its source and takes index 1; the source moves to 2, and its
    // handle still refers to it.
    EXPECT_EQ(copy.Index(), 1);

    Worksheet added = sheets.Add();
    // Sheet1 is free again because the first sheet was renamed; Sheet2 is still taken.
    EXPECT_EQ(added.Name(), QStringLiteral("Sheet1"));
    EXPECT_EQ(book.ActiveSheet(), added);
    // The copy, its source, Sheet2 and the added sheet.
    EXPECT_EQ(sheets.Count(), 4);
    added.Delete();
    copy.Delete();
    // With the added sheet and the copy gone, the renamed sheet is at 1 and Sheet2 at 2, so this
    // removes Sheet2.
    sheets[2].Delete();
    EXPECT_EQ(sheets.Count(), 1);
    EXPECT_THROW(sheets[1].Delete(), ExcelError);
    EXPECT_THROW(added.Name(), ExcelError);  // a deleted sheet's handle
    EXPECT_THROW(sheets[QStringLiteral("nope")], ExcelError);
    EXPECT_EQ(book.ActiveSheet(), sheets[1]);

    // Renaming a sheet follows into the formulas that refer to it.
    const QString form = writeTemplate();
    Workbook tmpl = app.WorkBooks().Open(form);
    Worksheet f = tmpl.ActiveSheet();
    Worksheet other = tmpl.WorkSheets().Add();
    other.Range(QStringLiteral("B2")).Copy(other.Range(QStringLiteral("C3")));  // empty: clears only
    // Copied to the same address on another sheet, so the relative references have no offset to
    // follow and the formula stays as it was.
    f.Range(QStringLiteral("B10")).Copy(other.Range(QStringLiteral("B10")));
    EXPECT_EQ(other.Range(QStringLiteral("B10")).Formula(), QStringLiteral("=SUM(B5:B9)"));
}

// Saves one open workbook in both formats. The project shows in three places, the part itself, the
// content type of the workbook and a relationship, and these have to agree: all present in the
// .xlsm, all absent from the .xlsx.
TEST_F(ExcelWorkbook, MacroWorkbookKeepsItsProjectAsXlsmAndDropsItAsXlsx) {
    const QString form = writeTemplate(QStringLiteral("form.xlsm"), true);
    Application app;
    Workbook book = app.WorkBooks().Open(form);
    book.ActiveSheet().Cells(2, 2).SetValue(QStringLiteral("x"));
    const QString xlsm = path(QStringLiteral("out.xlsm"));
    const QString xlsx = path(QStringLiteral("out.xlsx"));
    book.SaveAs(xlsm);
    book.SaveAs(xlsx);
    // Read after both saves and compared byte for byte: the project passes through unchanged.
    EXPECT_EQ(readPart(xlsm, QStringLiteral("xl/vbaProject.bin")),
              templateParts(true)[QStringLiteral("xl/vbaProject.bin")]);
    EXPECT_TRUE(readPart(xlsm, QStringLiteral("[Content_Types].xml")).contains("macroEnabled.main+xml"));
    EXPECT_TRUE(readPart(xlsm, QStringLiteral("xl/_rels/workbook.xml.rels")).contains("vbaProject"));
    EXPECT_FALSE(partNames(xlsx).contains(QStringLiteral("xl/vbaProject.bin")));
    EXPECT_FALSE(readPart(xlsx, QStringLiteral("[Content_Types].xml")).contains("macroEnabled"));
    EXPECT_FALSE(readPart(xlsx, QStringLiteral("xl/_rels/workbook.xml.rels")).contains("vbaProject"));
    expectConsistentPackage(xlsm);
    expectConsistentPackage(xlsx);
    // The workbook goes by the name of the file it was last saved to.
    EXPECT_EQ(book.Name(), QStringLiteral("out.xlsx"));
}

// Goes through failing opens, failing saves and use after closing. An error must name the file,
// and a failure must leave nothing behind: no workbook in the collection, no new file and no
// change to an existing one.
TEST_F(ExcelWorkbook, RefusedInputsNameTheFileAndLeaveTheTargetAsItWas) {
    // Holds a known text that is no workbook, so any write to it shows when the bytes are
    // compared.
    const QString target = path(QStringLiteral("target.xlsx"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous report");
    }
    const QString notZip = path(QStringLiteral("notzip.xlsx"));
    {
        QFile f(notZip);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a zip at all");
    }
    const QString truncated = path(QStringLiteral("truncated.xlsx"));
    {
        // A zip keeps its directory at the end, so the first half of the file starts like a
        // package but has lost the list of its entries.
        const QByteArray whole = fileBytes(writeTemplate(QStringLiteral("whole.xlsx")));
        QFile f(truncated);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.left(whole.size() / 2));
    }
    const QString noWorkbook = path(QStringLiteral("noworkbook.xlsx"));
    {
        auto parts = templateParts();
        // A sound zip whose main part is missing: the refusal has to come from the package's
        // content, not from the zip layer.
        parts.erase(QStringLiteral("xl/workbook.xml"));
        ASSERT_TRUE(writeZip(noWorkbook, parts));
    }
    const QString badSheet = path(QStringLiteral("badsheet.xlsx"));
    {
        auto parts = templateParts();
        // Cuts off the closing tags, so the package opens and only the sheet's XML is broken.
        parts[QStringLiteral("xl/worksheets/sheet1.xml")].chop(20);
        ASSERT_TRUE(writeZip(badSheet, parts));
    }
    Application app;
    for (const QString& bad : {path(QStringLiteral("old.xls")), notZip, truncated, noWorkbook, badSheet,
                               path(QStringLiteral("missing.xlsx"))}) {
        SCOPED_TRACE(bad.toStdString());
        // This file is created here so that it is refused for what it is and not for being absent,
        // which missing.xlsx, never written, covers.
        if (bad.endsWith(QLatin1String(".xls"))) {
            QFile f(bad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("\xD0\xCF\x11\xE0");
        }
        try {
            app.WorkBooks().Open(bad);
            // Reached only if Open returned without throwing.
            ADD_FAILURE() << "opened";
        } catch (const ExcelError& e) {
            EXPECT_TRUE(e.message().contains(bad)) << e.message().toStdString();
        }
    }
    // None of the failed opens may leave a half-loaded workbook in the collection.
    EXPECT_EQ(app.WorkBooks().Count(), 0);

    Workbook book = app.WorkBooks().Add();
    book.ActiveSheet().Cells(1, 1).SetValue(1);
    for (const QString& bad : {path(QStringLiteral("target.xls")), path(QStringLiteral("target.csv")),
                               path(QStringLiteral("no/such/folder/target.xlsx"))}) {
        SCOPED_TRACE(bad.toStdString());
        try {
            book.SaveAs(bad);
            ADD_FAILURE() << "saved";
        } catch (const ExcelError& e) {
            EXPECT_TRUE(e.message().contains(bad)) << e.message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(bad));
    }
    // A folder that cannot be written: the old report stays, no temporary file is left.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Some users, such as root, can write despite the permissions, so the folder is really tried
    // by creating a file. If that succeeds, the refusal cannot be provoked and the check below is
    // skipped.
    const bool writable =
        QFileInfo(dir.path()).isWritable() && QFile(dir.path() + "/probe").open(QIODevice::WriteOnly);
    if (!writable) {
        EXPECT_THROW(book.SaveAs(target), ExcelError);
        EXPECT_EQ(fileBytes(target), QByteArray("previous report"));
    }
    // Must be undone before going on: the successful save below and the removal of the temporary
    // folder both need to write here.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The file exists only if the attempt above could write; otherwise remove() just returns
    // false.
    QFile::remove(dir.path() + "/probe");
    // Taken before the successful save, so it shows what the refused ones left: a temporary file
    // named after the target would appear beside target.xlsx.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("target")),
              QStringList{"target.xlsx"});
    // The earlier failures must not have spoiled the workbook; the same object can still be saved,
    // this time replacing the old file.
    EXPECT_NO_THROW(book.SaveAs(target));
    EXPECT_NE(fileBytes(target), QByteArray("previous report"));

    // Closed workbooks and a quit application refuse further use.
    book.Close();
    // Checked while the application is still running, so the refusal comes from the closed
    // workbook itself.
    EXPECT_THROW(book.ActiveSheet(), ExcelError);
    app.Quit();
    EXPECT_THROW(app.WorkBooks(), ExcelError);
}

// Replaces the workbook part with one that has prefixed elements and an extension list, then
// checks that a sheet copy and a save keep them, in their places.
TEST_F(ExcelWorkbook, WorkbookPartOfACurrentProgramKeepsItsExtensionsAndElementOrder) {
    auto parts = templateParts();
    // The other parts stay those of the template, so the sheet's r:id here has to match the id in
    // the template's workbook relationships.
    parts[QStringLiteral("xl/workbook.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"x15 xr\" "
        "xmlns:x15=\"http://schemas.microsoft.com/office/spreadsheetml/2010/11/main\" "
        "xmlns:xr=\"http://schemas.microsoft.com/office/spreadsheetml/2014/revision\">"
        "<fileVersion appName=\"xl\" lastEdited=\"7\"/><workbookPr/>"
        "<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
        "<mc:Choice Requires=\"x15\"><x15ac:absPath url=\"C:\\forms\\\" "
        "xmlns:x15ac=\"http://schemas.microsoft.com/office/spreadsheetml/2010/11/ac\"/></mc:Choice></"
        "mc:AlternateContent>"
        "<xr:revisionPtr revIDLastSave=\"0\" documentId=\"8_{1}\"/>"
        "<bookViews><workbookView xWindow=\"0\" yWindow=\"0\" activeTab=\"0\"/></bookViews>"
        "<sheets><sheet name=\"Form\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
        "<extLst><ext uri=\"{140A7094-0E35-4892-8432-C4D2E57EDEB5}\"><x15:workbookPr "
        "chartTrackingRefBase=\"1\"/></ext></extLst>"
        "</workbook>";
    const QString form = path(QStringLiteral("current.xlsx"));
    ASSERT_TRUE(writeZip(form, parts));
    const QString out = path(QStringLiteral("current-out.xlsx"));
    Application app;
    Workbook book = app.WorkBooks().Open(form);
    // The copy goes before Form and becomes the active sheet, which gives the activeTab of 0 and
    // the first sheet name expected below.
    book.ActiveSheet().Copy(book.ActiveSheet()).SetName(QStringLiteral("Copy"));
    book.SaveAs(out);
    expectConsistentPackage(out);

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(readPart(out, QStringLiteral("xl/workbook.xml"))));
    QStringList children;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    // tagName() keeps the prefixes, so the extension elements are compared by their full names.
    // calcPr is not in the input: the save adds it, and the schema wants it after sheets and
    // before extLst, not at the end.
    EXPECT_EQ(children, (QStringList{"fileVersion", "workbookPr", "mc:AlternateContent", "xr:revisionPtr",
                                     "bookViews", "sheets", "calcPr", "extLst"}));
    EXPECT_EQ(doc.documentElement().firstChildElement("bookViews").firstChildElement().attribute("activeTab"),
              "0");
    EXPECT_EQ(app.WorkBooks().Open(out).WorkSheets()[1].Name(), QStringLiteral("Copy"));
}

// A copied sheet needs its own drawing, chart and table parts, or a change to one sheet would show
// in the other. An image is only referred to, so one part can serve both.
TEST_F(ExcelWorkbook, SheetCopyOwnsItsDrawingChartAndTableButSharesImages) {
    auto parts = templateParts();
    QByteArray& types = parts[QStringLiteral("[Content_Types].xml")];
    // A reference into the parts, so the replacement changes the package about to be written. The
    // image type is declared by extension, the other parts each by name.
    types.replace("</Types>",
                  "<Default Extension=\"png\" ContentType=\"image/png\"/>"
                  "<Override PartName=\"/xl/drawings/drawing1.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>"
                  "<Override PartName=\"/xl/charts/chart1.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>"
                  "<Override PartName=\"/xl/tables/table1.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml\"/>"
                  "</Types>");
    QByteArray& sheet = parts[QStringLiteral("xl/worksheets/sheet1.xml")];
    // Inserted directly before extLst to keep the input in schema order, which the package check
    // later asks of the saved sheets.
    sheet.replace(
        "<extLst>",
        "<drawing r:id=\"rId2\"/><tableParts count=\"1\"><tablePart r:id=\"rId3\"/></tableParts><extLst>");
    // Replaces the template's whole relationship part, so the printer settings have to be listed
    // again as rId1, the id used by the sheet's pageSetup.
    parts[QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/printerSettings\" "
        "Target=\"../printerSettings/printerSettings1.bin\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing\" "
        "Target=\"../drawings/drawing1.xml\"/>"
        "<Relationship Id=\"rId3\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/table\" "
        "Target=\"../tables/table1.xml\"/>"
        "<Relationship Id=\"rId4\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" "
        "Target=\"https://example.com/\" TargetMode=\"External\"/>"
        "</Relationships>";
    parts[QStringLiteral("xl/drawings/drawing1.xml")] =
        "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\"/>";
    // The second level of the chain: the sheet refers to the drawing, the drawing to the image and
    // the chart. Copying only what the sheet names directly would leave the chart shared.
    parts[QStringLiteral("xl/drawings/_rels/drawing1.xml.rels")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
        "Target=\"../media/image1.png\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart\" "
        "Target=\"../charts/chart1.xml\"/>"
        "</Relationships>";
    parts[QStringLiteral("xl/media/image1.png")] = QByteArray("\x89PNG\r\n\x1a\n", 8);
    parts[QStringLiteral("xl/charts/chart1.xml")] =
        "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"/>";
    parts[QStringLiteral("xl/tables/table1.xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<table xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" id=\"1\" name=\"Table1\" "
        "displayName=\"Table1\" ref=\"A12:B13\"><tableColumns count=\"2\"><tableColumn id=\"1\" name=\"a\"/>"
        "<tableColumn id=\"2\" name=\"b\"/></tableColumns></table>";
    const QString form = path(QStringLiteral("drawing.xlsx"));
    ASSERT_TRUE(writeZip(form, parts));
    const QString out = path(QStringLiteral("drawing-out.xlsx"));
    Application app;
    Workbook book = app.WorkBooks().Open(form);
    book.ActiveSheet().Copy(book.ActiveSheet());
    book.SaveAs(out);
    expectConsistentPackage(out);

    const QStringList names = partNames(out);
    // After one copy, the drawing, chart and table exist twice and the image once.
    for (const char* part :
         {"xl/drawings/drawing1.xml", "xl/drawings/drawing2.xml", "xl/charts/chart1.xml",
          "xl/charts/chart2.xml", "xl/tables/table1.xml", "xl/tables/table2.xml", "xl/media/image1.png"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(part))) << part;
    EXPECT_FALSE(names.contains(QStringLiteral("xl/media/image2.png")));
    const QByteArray copyRels = readPart(out, QStringLiteral("xl/worksheets/_rels/sheet2.xml.rels"));
    EXPECT_TRUE(copyRels.contains("Target=\"../drawings/drawing2.xml\""));
    EXPECT_TRUE(copyRels.contains("Target=\"../tables/table2.xml\""));
    // An external target is an address and not a part, so it must come through without being
    // renumbered or resolved against the package.
    EXPECT_TRUE(copyRels.contains("Target=\"https://example.com/\" TargetMode=\"External\""));
    const QByteArray drawingRels = readPart(out, QStringLiteral("xl/drawings/_rels/drawing2.xml.rels"));
    // The copied drawing mixes both kinds: it still points to the shared image1.png but to its own
    // chart2.xml.
    EXPECT_TRUE(drawingRels.contains("Target=\"../media/image1.png\""));
    EXPECT_TRUE(drawingRels.contains("Target=\"../charts/chart2.xml\""));
    QDomDocument table;
    ASSERT_TRUE(table.setContent(readPart(out, QStringLiteral("xl/tables/table2.xml"))));
    // Table ids and names must be unique across the workbook, so a byte copy of the table part
    // would not do: 1 and Table1 become 2 and Table2, in name and displayName alike.
    EXPECT_EQ(table.documentElement().attribute("id"), "2");
    EXPECT_EQ(table.documentElement().attribute("name"), "Table2");
    EXPECT_EQ(table.documentElement().attribute("displayName"), "Table2");
    const QByteArray types2 = readPart(out, QStringLiteral("[Content_Types].xml"));
    // Parts typed by name do not pass their type on to a copy, so each new part needs an entry of
    // its own.
    EXPECT_TRUE(
        types2.contains("/xl/charts/chart2.xml\" "
                        "ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\""));
    EXPECT_TRUE(types2.contains(
        "/xl/tables/table2.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml\""));
}
