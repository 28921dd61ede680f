// The object matrix's table without a window: ordered placement of related
// objects and table columns, the minimum size, the template block arithmetic
// and the workbook as it is read back.

#include "tools/matrix/matrix_model.h"
#include "tools/matrix/matrix_workbook.h"

#include "app/object_types.h"
#include "platform/excel/excel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::tools;
namespace excel = qzo::platform::excel;

TEST(MatrixTable, NothingSelectedGivesThreeByThree) {
    const TMatrixTable t = TMatrixBuilder().Table();
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.ColCount(), 3);
    for (const QStringList& row : t.cells)
        EXPECT_EQ(row, QStringList({"", "", ""}));
}

TEST(MatrixTable, PackageAndBodyStandSideBySideWithOneColumnEach) {
    TMatrixBuilder b;
    b.AddObjectRow("EMP", "SCOTT", otTable);
    b.MarkRelated("SCOTT", "PKG", otPackageBody);
    b.MarkRelated("SCOTT", "PKG", otPackage);
    b.MarkRelated("HR", "V_EMP", otView);
    b.AddObjectRow("DEPT", "SCOTT", otTable);
    b.MarkRelated("SCOTT", "PKG", otPackage);
    b.MarkRelated("SCOTT", "PKG", otPackageBody);
    b.AddObjectRow("BONUS", "SCOTT", otTable);  // nothing references it: a row all the same
    const TMatrixTable t = b.Table();
    ASSERT_EQ(t.ColCount(), 5);
    ASSERT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.cells[0], QStringList({"", "", "HR", "SCOTT", "SCOTT"}));
    EXPECT_EQ(t.cells[1], QStringList({"", "", "V_EMP", "PKG", "PKG"}));
    // a new column goes before the equal key, so the body placed first ends up last
    EXPECT_EQ(t.Code(3, 1), otPackage);
    EXPECT_EQ(t.Code(4, 1), otPackageBody);
    EXPECT_EQ(t.cells[2], QStringList({"EMP", "SCOTT", "○", "○", "○"}));
    EXPECT_EQ(t.cells[3], QStringList({"DEPT", "SCOTT", "", "○", "○"}));
    EXPECT_EQ(t.cells[4], QStringList({"BONUS", "SCOTT", "", "", ""}));
    EXPECT_EQ(t.Code(0, 2), otTable);
}

TEST(MatrixTable, ColumnsWithTwoTypeTextsGetTwoRowsAndSharedOnesOneRow) {
    TMatrixBuilder b;
    b.AddObjectColumn("SCOTT", "EMP", otTable);
    b.MarkColumn("ID", "NUMBER(4)", true);
    b.MarkColumn("NAME", "VARCHAR2(10)", false);
    b.AddObjectColumn("SCOTT", "DEPT", otTable);
    b.MarkColumn("ID", "NUMBER(2)", true);
    b.MarkColumn("NAME", "VARCHAR2(10)", false);
    b.AddObjectColumn("SCOTT", "EMP_IX", otIndex);  // an index without columns: a column without marks
    const TMatrixTable t = b.Table();
    ASSERT_EQ(t.RowCount(), 5);
    ASSERT_EQ(t.ColCount(), 5);
    EXPECT_EQ(t.cells[0], QStringList({"", "", "SCOTT", "SCOTT", "SCOTT"}));
    EXPECT_EQ(t.cells[1], QStringList({"", "", "EMP", "DEPT", "EMP_IX"}));
    EXPECT_EQ(t.Code(4, 1), otIndex);
    EXPECT_EQ(t.cells[2], QStringList({"ID", "NUMBER(2)", "", "◎", ""}));
    EXPECT_EQ(t.cells[3], QStringList({"ID", "NUMBER(4)", "◎", "", ""}));
    EXPECT_EQ(t.cells[4], QStringList({"NAME", "VARCHAR2(10)", "○", "○", ""}));
    EXPECT_EQ(MatrixTypeText("DATE", ""), "DATE");
    EXPECT_EQ(MatrixTypeText("NUMBER", "8,2"), "NUMBER(8,2)");
}

TEST(MatrixTable, BlockCopiesCoverTheGridDownThenAcross) {
    struct Case {
        int rows, cols, R, C;
        QList<TBlockCopy> expected;
    };
    const Case cases[] = {
        // fits the block: nothing to copy
        {62, 32, 60, 30, {}},
        {3, 3, 60, 30, {}},
        // one row more than the block: a second block below
        {63, 32, 60, 30, {{3, 1, 62, 32, 63, 1, 122, 32}}},
        // one column more: a second block beside, over the whole height
        {62, 33, 60, 30, {{1, 3, 62, 32, 1, 33, 62, 62}}},
        // both, small block
        {9,
         7,
         3,
         2,
         {{3, 1, 5, 4, 6, 1, 8, 4},
          {3, 1, 5, 4, 9, 1, 11, 4},
          {1, 3, 11, 4, 1, 5, 11, 6},
          {1, 3, 11, 4, 1, 7, 11, 8}}},
        // a template without a block size repeats nothing
        {100, 100, 0, 30, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatrixBlockCopies(c.rows, c.cols, c.R, c.C), c.expected) << c.rows << "x" << c.cols;
}

class MatrixWorkbookTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    static TMatrixTable table(int rows, int cols) {
        TMatrixTable t;
        t.cells.fill(QStringList(QList<QString>(cols)), rows);
        t.codes.fill(QVector<int>(cols), rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (r >= 2 && c >= 2 && (r + c) % 2 == 0)
                    t.cells[r][c] = "○";
        return t;
    }
    // A template: a header, a formatted block of 2 x 2 from C3 with a text in it.
    QString makeTemplate(const QString& name) {
        excel::Application app;
        excel::Workbook book = app.WorkBooks().Add();
        excel::Worksheet s = book.ActiveSheet();
        s.Range("B2").SetValue("header");
        s.Range("C3:D4").SetNumberFormat("@");
        s.Range("A3").SetValue("left");
        book.SaveAs(path(name));
        app.Quit();
        return path(name);
    }
    QTemporaryDir dir;
};

TEST_F(MatrixWorkbookTest, TemplateBlockIsRepeatedAndCellsStayText) {
    makeTemplate("form.xlsx");
    TMatrixTable t = table(6, 5);
    t.cells[2][0] = "=SUM(A1)";  // an object name that looks like a formula
    t.cells[2][1] = "0012";
    TMatrixWorkbook out;
    out.file = path("out.xlsx");
    out.form = path("form.xlsx");
    out.blockRows = 2;
    out.blockCols = 2;
    out.viewName = "項目＼表";
    WriteMatrixWorkbook(t, out);

    excel::Application app;
    excel::Worksheet s = app.WorkBooks().Open(out.file).ActiveSheet();
    EXPECT_EQ(s.Range("A1").Value().toString(), "項目＼表");
    EXPECT_FALSE(s.Range("A3").HasFormula());
    EXPECT_EQ(s.Range("A3").Value().toString(), "=SUM(A1)");
    EXPECT_EQ(s.Range("B3").Value().toString(), "0012");
    EXPECT_EQ(s.Range("C3").Value().toString(), "○");
    // nR = (6 + 2 - 3) / 2 - 1 = 1: the block copied once below (C5:D6), and
    // nC = (5 + 2 - 3) / 2 - 1 = 1 across (E1:F6) with its formats
    EXPECT_EQ(s.Range("C5").NumberFormat(), "@");
    EXPECT_EQ(s.Range("E3").NumberFormat(), "@");
    EXPECT_EQ(s.Range("E5").NumberFormat(), "@");
    EXPECT_EQ(s.Range("G3").NumberFormat(), "General");
    EXPECT_EQ(s.Range("F6").NumberFormat(), "@");
}

TEST_F(MatrixWorkbookTest, AnExistingOutputIsFilledAgainWithoutRepetition) {
    makeTemplate("form.xlsx");
    makeTemplate("out.xlsx");
    TMatrixWorkbook out;
    out.file = path("out.xlsx");
    out.form = path("form.xlsx");
    out.blockRows = 2;
    out.blockCols = 2;
    out.viewName = "OBJECT＼参照";
    WriteMatrixWorkbook(table(8, 8), out);
    excel::Application app;
    excel::Worksheet s = app.WorkBooks().Open(out.file).ActiveSheet();
    EXPECT_EQ(s.Range("A1").Value().toString(), "OBJECT＼参照");
    EXPECT_EQ(s.Range("C5").NumberFormat(), "General") << "no block repetition";
    EXPECT_EQ(s.Range("E5").Value().toString(), "○");
}

TEST_F(MatrixWorkbookTest, WithoutATemplateANewWorkbookIsWrittenAndAStopKeepsTheRowsSoFar) {
    TMatrixWorkbook out;
    out.file = path("new.xlsx");
    out.form = path("missing.xlsx");
    out.viewName = "OBJECT＼被参照";
    WriteMatrixWorkbook(table(6, 4), out, [](int row) { return row == 4; });
    excel::Application app;
    excel::Worksheet s = app.WorkBooks().Open(out.file).ActiveSheet();
    EXPECT_EQ(s.Range("C3").Value().toString(), "○");
    EXPECT_EQ(s.Range("D4").Value().toString(), "○");
    EXPECT_FALSE(s.Range("C5").Value().isValid()) << "rows after the stop are not written";
}

TEST_F(MatrixWorkbookTest, AWideTableGoesInBlockByBlockWithEveryRowInItsPlace) {
    // 700 columns make blocks of 93 rows; 250 rows take three of them
    const int rows = 250, cols = 700;
    TMatrixTable t;
    t.cells.fill(QStringList(QList<QString>(cols)), rows);
    t.codes.fill(QVector<int>(cols), rows);
    for (int r = 2; r < rows; ++r)
        t.cells[r][2 + r % (cols - 2)] = QString::number(r);
    TMatrixWorkbook out;
    out.file = path("wide.xlsx");
    out.viewName = "項目＼表";
    WriteMatrixWorkbook(t, out);
    excel::Application app;
    excel::Worksheet s = app.WorkBooks().Open(out.file).ActiveSheet();
    for (int r : {2, 92, 93, 94, 185, 186, 187, 249})
        EXPECT_EQ(s.Cells(r + 1, 3 + r % (cols - 2)).Value().toString(), QString::number(r)) << r;
    EXPECT_FALSE(s.Cells(95, 3 + 93 % (cols - 2)).Value().isValid());
}

TEST_F(MatrixWorkbookTest, TheTemplateOfTheOutputsKindIsPreferred) {
    makeTemplate("form.xlsm");
    EXPECT_EQ(MatrixTemplateFile(path("form.xlsx"), path("out.xlsm")), path("form.xlsm"));
    EXPECT_EQ(MatrixTemplateFile(path("form.xlsm"), path("out.xlsx")), path("form.xlsm"));
    EXPECT_EQ(MatrixTemplateFile(path("none.xlsx"), path("out.xlsx")), QString());
}

TEST_F(MatrixWorkbookTest, AFailedWriteLeavesTheOldFileAlone) {
    QFile old(path("out.xls"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    TMatrixWorkbook out;
    out.file = path("out.xls");
    out.viewName = "項目＼表";
    EXPECT_THROW(WriteMatrixWorkbook(table(3, 3), out), excel::ExcelError);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}
