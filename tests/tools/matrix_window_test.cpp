// The object matrix window on a connection window with objects selected in its
// list, on the scripted server: the probe, the statements of the three views
// with their binds, the table built from the answers, the failure and Esc
// paths, the outputs and the catalog entry.

#include "matrix_answers.h"
#include "tool_window_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/excel/excel.h"
#include "support/esc_when_held.h"
#include "tools/matrix/matrix_registration.h"
#include "tools/matrix/matrix_sql.h"
#include "tools/matrix/matrix_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTemporaryDir>

#include <optional>

using namespace qzo::app;

using namespace qzo::tools;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;
namespace excel = qzo::platform::excel;

namespace {

std::function<bool(const qzo::test::Call&)> bound(const QString& name, const QString& value) {
    return [=](const qzo::test::Call& c) {
        for (const auto& b : c.binds)
            if (b.name == name)
                return !b.values.empty() && b.values[0] == qzo::db::Value(value);
        return false;
    };
}

}  // namespace

class MatrixWindowTest : public qzo::tools::test::ToolWindowTest {
protected:
    void probe(bool readable) {
        if (readable)
            server->on(kMatrixProbeSql).returns({{"1", FieldType::Number}}, {{1}});
        else
            server->on(kMatrixProbeSql).fails(942, "ORA-00942: table or view does not exist");
    }
    // The objects that reference (or are referenced by) an object of a name.
    qzo::test::Rule& related(TMatrixView view, bool sys, bool mview, const QString& name,
                             std::vector<qzo::test::Row> rows) {
        return server->on(MatrixDependencySql(view, sys, mview))
            .when(bound("NAME", name))
            .returns(qzo::tools::test::kMatrixDependencyColumns, std::move(rows));
    }
};

TEST_F(MatrixWindowTest, Create_ReferencedViewOfTwoTablesFromTheDependencyView) {
    probe(false);
    add("EMP", otTable);
    add("SALGRADE", otTable, "SCOTT", false);
    add("DEPT", otTable);
    related(TMatrixView::Referenced, false, false, "EMP",
            {{"SCOTT", "PKG", "PACKAGE", "PACKAGE"}, {"SCOTT", "PKG", "PACKAGE BODY", "PACKAGE BODY"}});
    related(TMatrixView::Referenced, false, false, "DEPT",
            {{"HR", "V_DEPT", "VIEW", "VIEW"}, {"SCOTT", "PKG", "PACKAGE BODY", "PACKAGE BODY"}});
    server->setStrict(true);
    server->clearLog();

    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "マトリックス表 - SCOTT @ ORCL");
    EXPECT_EQ(w->TaskCaption(), "SCOTT @ ORCL");
    EXPECT_FALSE(w->L_bAccessDbaTable);
    EXPECT_EQ(w->pagMatrix->currentWidget(), w->tabObject2);
    EXPECT_EQ(w->grdMatrix->parentWidget(), w->tabObject2);
    const QString sql = MatrixDependencySql(TMatrixView::Referenced, false, false);
    EXPECT_EQ(sent(" SELECT"), QStringList({sql, sql}));
    EXPECT_EQ(binds(" SELECT"),
              QStringList({"OWNER=SCOTT,NAME=EMP,TYPE=TABLE", "OWNER=SCOTT,NAME=DEPT,TYPE=TABLE"}));
    EXPECT_EQ(sent("SELECT 1"), QStringList{kMatrixProbeSql});

    qzo::controls::TqzStringGrid* g = w->grdMatrix;
    ASSERT_EQ(g->RowCount(), 4);
    ASSERT_EQ(g->ColCount(), 5);
    EXPECT_EQ(g->FixedRows(), 2);
    EXPECT_EQ(g->FixedCols(), 2);
    EXPECT_EQ(g->Rows(0), QStringList({"", "", "HR", "SCOTT", "SCOTT"}));
    EXPECT_EQ(g->Rows(1), QStringList({"", "", "V_DEPT", "PKG", "PKG"}));
    EXPECT_EQ(g->Rows(2), QStringList({"EMP", "SCOTT", "", "○", "○"}));
    EXPECT_EQ(g->Rows(3), QStringList({"DEPT", "SCOTT", "○", "○", ""}));
    // the body, read after the package, goes in before it
    EXPECT_EQ(g->Objects(3, 1).toInt(), otPackageBody);
    EXPECT_EQ(g->Objects(4, 1).toInt(), otPackage);
    EXPECT_EQ(g->Objects(2, 1).toInt(), otView);
    EXPECT_EQ(g->Objects(0, 2).toInt(), otTable);
    EXPECT_GE(host->defMessages, 1) << "the status bar gets its default text back";
    // the fixed rows and columns are as large as their texts, written upward in row 0 and 1
    EXPECT_GT(g->horizontalHeader()->height(), g->fontMetrics().horizontalAdvance("SCOTT"));
    EXPECT_GT(g->rowHeight(0), g->fontMetrics().horizontalAdvance("V_DEPT") + 20);
    EXPECT_GT(g->verticalHeader()->width(), g->fontMetrics().horizontalAdvance("DEPT") + 20);
    w->resize(600, 400);
    EXPECT_FALSE(w->grab().isNull());
}

TEST_F(MatrixWindowTest, NothingSelectedGivesAnEmptyThreeByThree) {
    probe(false);
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    EXPECT_EQ(w->grdMatrix->RowCount(), 3);
    EXPECT_EQ(w->grdMatrix->ColCount(), 3);
    EXPECT_EQ(w->grdMatrix->FixedRows(), 2);
    EXPECT_EQ(w->grdMatrix->FixedCols(), 2);
    EXPECT_EQ(w->grdMatrix->Rows(2), QStringList({"", "", ""}));
}

TEST_F(MatrixWindowTest, ADbaWhoMayReadSysTablesReadsThemAndAMaterializedViewLeavesItselfOut) {
    probe(true);
    cw->DBAMODE = true;
    add("MV_SALES", otMaterializedView);
    related(TMatrixView::Referenced, true, true, "MV_SALES", {{"SCOTT", "RPT", "PROCEDURE", "PROCEDURE"}});
    related(TMatrixView::References, true, true, "MV_SALES", {{"SCOTT", "SALES", "TABLE", "TABLE"}});
    server->setStrict(true);
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    EXPECT_TRUE(w->L_bAccessDbaTable);
    EXPECT_EQ(w->grdMatrix->Rows(2), QStringList({"MV_SALES", "SCOTT", "○"}));
    server->clearLog();
    w->pagMatrix->setCurrentWidget(w->tabObject1);
    EXPECT_EQ(w->grdMatrix->parentWidget(), w->tabObject1);
    EXPECT_EQ(sent(" SELECT"), QStringList{MatrixDependencySql(TMatrixView::References, true, true)});
    EXPECT_EQ(binds(" SELECT"), QStringList{"OWNER=SCOTT,NAME=MV_SALES,TYPE=MATERIALIZED VIEW"});
    EXPECT_EQ(w->grdMatrix->Rows(1), QStringList({"", "", "SALES"}));
    EXPECT_EQ(w->ActiveView(), TMatrixView::References);

    // the referrers of a materialized view are found through its table
    server->clearLog();
    w->pagMatrix->setCurrentWidget(w->tabObject2);
    EXPECT_EQ(binds(" SELECT"), QStringList{"OWNER=SCOTT,NAME=MV_SALES,TYPE=TABLE"});
}

TEST_F(MatrixWindowTest, ADbaWithoutSysRightsAndAUserWithThemBothReadTheDependencyView) {
    for (bool dba : {false, true}) {
        server->clearLog();
        probe(!dba);
        cw->DBAMODE = dba;
        add("EMP", otTable);
        TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
        EXPECT_EQ(sent(" SELECT").value(0), MatrixDependencySql(TMatrixView::Referenced, false, false))
            << dba;
        delete qobject_cast<QMdiSubWindow*>(w->parentWidget());
        cw->lstObject->clear();
    }
}

TEST_F(MatrixWindowTest, ColumnsViewMarksKeyColumnsAndSortsColumnsByNameAndType) {
    probe(false);
    add("EMP", otTable);
    add("DEPT", otTable, "HR");
    add("EMP_PK", otIndex);
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    server->on("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'")
        .returns({{"PARAMETER", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                 {{"NLS_LENGTH_SEMANTICS", "BYTE"}});
    const std::vector<qzo::db::ColumnInfo>& columns = qzo::tools::test::kMatrixColumnColumns;
    server->on(MatrixKeySql(cw->DBVer, "SCOTT", "EMP"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}});
    server->on(MatrixKeySql(cw->DBVer, "HR", "DEPT"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"DEPTNO"}});
    server->on(MatrixKeySql(cw->DBVer, "SCOTT", "EMP_PK"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {});
    server->on(MatrixColumnSql(otTable, cw->DBVer))
        .when(bound("NAME", "EMP"))
        .returns(columns, {{"EMPNO", "NUMBER", 22, 4, nullptr, 0, nullptr},
                           {"ENAME", "VARCHAR2", 10, nullptr, nullptr, 10, "C"},
                           {"DEPTNO", "NUMBER", 22, 2, nullptr, 0, nullptr}});
    server->on(MatrixColumnSql(otTable, cw->DBVer))
        .when(bound("NAME", "DEPT"))
        .returns(columns, {{"DEPTNO", "NUMBER", 22, 2, nullptr, 0, nullptr},
                           {"DNAME", "VARCHAR2", 14, nullptr, nullptr, 14, "B"}});
    server->on(MatrixColumnSql(otIndex, cw->DBVer))
        .returns(columns, {{"EMPNO", "NUMBER", 22, 4, nullptr, 0, nullptr}});
    server->setStrict(true);
    server->clearLog();

    w->pagMatrix->setCurrentWidget(w->tabField);
    EXPECT_EQ(sent("SELECT col.column_name"),
              QStringList({MatrixKeySql(cw->DBVer, "SCOTT", "EMP"), MatrixKeySql(cw->DBVer, "HR", "DEPT"),
                           MatrixKeySql(cw->DBVer, "SCOTT", "EMP_PK")}));
    EXPECT_EQ(binds("SELECT COLUMN_NAME"), QStringList({"OWNER=SCOTT,NAME=EMP", "OWNER=HR,NAME=DEPT"}));
    EXPECT_EQ(sent("SELECT A.COLUMN_NAME"), QStringList{MatrixColumnSql(otIndex, cw->DBVer)});
    qzo::controls::TqzStringGrid* g = w->grdMatrix;
    EXPECT_EQ(g->Rows(0), QStringList({"", "", "SCOTT", "HR", "SCOTT"}));
    EXPECT_EQ(g->Rows(1), QStringList({"", "", "EMP", "DEPT", "EMP_PK"}));
    EXPECT_EQ(g->Objects(4, 1).toInt(), otIndex);
    ASSERT_EQ(g->RowCount(), 6);
    EXPECT_EQ(g->Rows(2), QStringList({"DEPTNO", "NUMBER(2)", "○", "◎", ""}));
    EXPECT_EQ(g->Rows(3), QStringList({"DNAME", "VARCHAR2(14)", "", "○", ""}));
    EXPECT_EQ(g->Rows(4), QStringList({"EMPNO", "NUMBER(4)", "◎", "", "○"}));
    EXPECT_EQ(g->Rows(5), QStringList({"ENAME", "VARCHAR2(10 CHAR)", "○", "", ""}));
    EXPECT_EQ(g->Objects(0, 4), QVariant()) << "column rows carry no object";
}

class MatrixWindow11Test : public MatrixWindowTest {
protected:
    QString version() const override { return QStringLiteral("11.2.0.4.0"); }
};

TEST_F(MatrixWindow11Test, KeyColumnsAreBoundBefore121) {
    probe(false);
    add("EMP", otTable);
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    server->on(MatrixKeySql(cw->DBVer, "SCOTT", "EMP"))
        .when(bound("NAME", "EMP"))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}});
    server->on(MatrixColumnSql(otTable, cw->DBVer))
        .returns(qzo::tools::test::kMatrixColumnColumns, {{"EMPNO", "NUMBER", 22, 4, nullptr, 0, nullptr}});
    server->clearLog();
    w->pagMatrix->setCurrentWidget(w->tabField);
    EXPECT_EQ(binds("SELECT B.COLUMN_NAME"), QStringList{"OWNER=SCOTT,NAME=EMP"});
    EXPECT_EQ(w->grdMatrix->Rows(2), QStringList({"EMPNO", "NUMBER(4)", "◎"}));
}

TEST_F(MatrixWindowTest, AFailingFirstRefreshReachesTheCallerAndLeavesNoWindow) {
    probe(false);
    add("EMP", otTable);
    server->on(MatrixDependencySql(TMatrixView::Referenced, false, false))
        .fails(3113, "ORA-03113: end-of-file on communication channel");
    const int before = int(host->area.subWindowList().size());
    EXPECT_THROW(TfrmMatrix::ShowWindow(cw), qzo::db::DbError);
    EXPECT_EQ(int(host->area.subWindowList().size()), before);
}

// Esc during the probe of the system tables is no missing right: the opening
// stops (the handler says so in the status bar), with no window and no
// dependencies read from the other view instead.
TEST_F(MatrixWindowTest, EscDuringTheProbeStopsTheOpening) {
    add("EMP", otTable);
    qzo::test::Rule& held = server->on(kMatrixProbeSql).returns({{"1", FieldType::Number}}, {{1}}).hold();
    related(TMatrixView::Referenced, false, false, "EMP", {});
    const int before = int(host->area.subWindowList().size());
    server->clearLog();
    std::exception_ptr error;
    {
        qzo::test::EscWhenHeld esc(cw, held);
        try {
            TfrmMatrix::ShowWindow(cw);
        } catch (...) {
            error = std::current_exception();
        }
        esc.Stopped();
    }
    EXPECT_TRUE(qzo::platform::isUserCancel(error));
    EXPECT_EQ(int(host->area.subWindowList().size()), before);
    EXPECT_EQ(server->statements(), QStringList{kMatrixProbeSql});
}

TEST_F(MatrixWindowTest, ALaterFailureKeepsTheRowsBuiltSoFar) {
    probe(false);
    add("EMP", otTable);
    add("DEPT", otTable);
    related(TMatrixView::Referenced, false, false, "EMP", {{"SCOTT", "PKG", "PACKAGE", "PACKAGE"}});
    related(TMatrixView::Referenced, false, false, "DEPT", {});
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    related(TMatrixView::Referenced, false, false, "DEPT", {})
        .fails(942, "ORA-00942: table or view does not exist");
    const int defaults = host->defMessages;
    EXPECT_THROW(w->Reload(), qzo::db::DbError);
    EXPECT_EQ(w->grdMatrix->Rows(2), QStringList({"EMP", "SCOTT", "○"}));
    EXPECT_EQ(w->grdMatrix->RowCount(), 3);
    EXPECT_EQ(w->grdMatrix->FixedRows(), 2);
    EXPECT_GT(host->defMessages, defaults);
}

TEST_F(MatrixWindowTest, EscStopsTheWalkWithTheRowsSoFar) {
    probe(false);
    add("EMP", otTable);
    add("DEPT", otTable);
    related(TMatrixView::Referenced, false, false, "EMP", {});
    related(TMatrixView::Referenced, false, false, "DEPT", {});
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    int polls = 0;
    w->EscapePoll = [&] { return ++polls == 2; };
    server->clearLog();
    w->actRefresh->trigger();
    EXPECT_EQ(binds(" SELECT"), QStringList{"OWNER=SCOTT,NAME=EMP,TYPE=TABLE"});
    EXPECT_EQ(w->grdMatrix->RowCount(), 3);
    EXPECT_EQ(w->grdMatrix->Rows(2).value(0), "EMP");
}

TEST_F(MatrixWindowTest, RefreshReadsTheSelectionAsItIsNow) {
    probe(false);
    QTreeWidgetItem* emp = add("EMP", otTable);
    related(TMatrixView::Referenced, false, false, "EMP", {});
    related(TMatrixView::Referenced, false, false, "DEPT", {});
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    emp->setSelected(false);
    add("DEPT", otTable);
    w->actRefresh->trigger();
    EXPECT_EQ(w->grdMatrix->Rows(2).value(0), "DEPT");
}

TEST_F(MatrixWindowTest, CopyQuotesCellsHoldingTheSeparatorAndNoLeavesTheClipboard) {
    probe(false);
    add("EMP", otTable);
    related(TMatrixView::Referenced, false, false, "EMP", {{"SCOTT", "A,B", "VIEW", "VIEW"}});
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    QGuiApplication::clipboard()->setText("before");
    G_Option.PasteDialog = true;
    G_Option.PasteCompDialog = true;
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([](QDialog*) { return int(mb::IDNO); });
        w->actCopy->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    }
    {
        qzo::test::ScriptedResponder responder;
        QStringList boxes;
        responder.answerDialog([&](QDialog* d) {
            for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
                boxes << box->text();
                box->setChecked(true);
            }
            return int(mb::IDYES);
        });
        responder.answer(mb::IDOK);
        w->actCopy->trigger();
        EXPECT_EQ(boxes, QStringList{"カンマ区切りにする(非チェック時はタブ区切り)"});
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, "クリップボードに出力しました。");
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ",,SCOTT\r\n,,\"A,B\"\r\nEMP,SCOTT,○\r\n");
    EXPECT_EQ(G_Option.PasteColumn, 1);

    // without the question: the stored choice, and the status text
    G_Option.PasteDialog = false;
    G_Option.PasteCompDialog = false;
    G_Option.PasteColumn = 0;
    w->actCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\t\tSCOTT\r\n\t\tA,B\r\nEMP\tSCOTT\t○\r\n");
    EXPECT_EQ(host->status, "クリップボードに出力しました。");
}

TEST_F(MatrixWindowTest, ExcelWritesTheTableNamesA1AndUpdatesTheFolder) {
    probe(false);
    add("EMP", otTable);
    related(TMatrixView::Referenced, false, false, "EMP", {{"SCOTT", "=PKG", "PACKAGE", "PACKAGE"}});
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    QTemporaryDir out;
    const QString file = out.filePath("result");  // no known extension: ".xlsx" is added
    QString proposal;
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), "名前を付けて保存");
            proposal = QFileInfo(d->selectedFiles().value(0)).fileName();
            d->selectFile(file);
            return int(QDialog::Accepted);
        });
        responder.answer(mb::IDOK);
        w->actExcel->trigger();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, "ファイルが出力されました。");
    }
    EXPECT_EQ(proposal, "MATRIX.xlsx");
    EXPECT_EQ(QDir(G_Option.ExcelDir).absolutePath(), QDir(out.path()).absolutePath());
    excel::Application app;
    excel::Worksheet s = app.WorkBooks().Open(file + ".xlsx").ActiveSheet();
    EXPECT_EQ(s.Range("A1").Value().toString(), "OBJECT＼被参照");
    EXPECT_EQ(s.Range("C2").Value().toString(), "=PKG");
    EXPECT_FALSE(s.Range("C2").HasFormula());
    EXPECT_EQ(s.Range("A3").Value().toString(), "EMP");
    EXPECT_EQ(s.Range("C3").Value().toString(), "○");
}

TEST_F(MatrixWindowTest, ExcelRefusesABlankNameAndReportsAWriteFailure) {
    probe(false);
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    QTemporaryDir out;
    const QString dirBefore = G_Option.ExcelDir;
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            d->selectFile(out.filePath(" .xlsx"));
            return int(QDialog::Accepted);
        });
        responder.answer(mb::IDOK);
        w->actExcel->trigger();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, "ファイル名を入力して下さい。");
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    }
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            d->selectFile(out.filePath("old.xls"));
            return int(QDialog::Accepted);
        });
        responder.answer(mb::IDOK);
        w->actExcel->trigger();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.startsWith("ファイルを書き込めませんでした。"));
    }
    EXPECT_EQ(G_Option.ExcelDir, dirBefore);
}

TEST_F(MatrixWindowTest, TheConnectionWindowOpensIsRegisteredKind) {
    qzo::app::CatalogSnapshot snapshot;
    RegisterMatrixAndCommentTools();
    probe(false);
    add("EMP", otTable);
    related(TMatrixView::Referenced, false, false, "EMP", {});
    const auto* kind = qzo::app::catalog().FindWindowKind("TfrmMatrix");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->helpTopic, 20700);
    QAction* act = cw->Action("actMatrix");
    ASSERT_NE(act, nullptr);
    act->setEnabled(true);
    act->trigger();
    act->trigger();  // several may be open
    EXPECT_EQ(windowsOf<TfrmMatrix>(), 2);
}
