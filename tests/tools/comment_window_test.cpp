// The comment check window on a connection window with programs selected, on
// the scripted server: the source statements by version, the rows and what is
// kept with them, the failure and Esc paths, opening the source at the line,
// and the outputs.

#include "tool_window_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/errors.h"
#include "editors/source/source_editor.h"
#include "editors/source/source_registration.h"
#include "editors/source/source_text.h"
#include "platform/excel/excel.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "support/esc_when_held.h"
#include "tools/comments/comment_scan.h"
#include "tools/comments/comment_window.h"
#include "tools/matrix/matrix_registration.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::tools;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;
namespace excel = qzo::platform::excel;

namespace {

const std::vector<qzo::db::ColumnInfo> kLines = {{"LINE", FieldType::Number}, {"TEXT", FieldType::Varchar2}};

}  // namespace

class CommentWindowTest : public qzo::tools::test::ToolWindowTest {
protected:
    qzo::test::Rule& source(const QString& name, const QString& type, std::vector<qzo::test::Row> lines,
                            const QString& owner = QStringLiteral("SCOTT")) {
        return server->on(CommentSourceSql(cw->DBVer, owner, name, type)).returns(kLines, std::move(lines));
    }
    static QList<QStringList> rows(const TfrmComment* w) {
        QList<QStringList> out;
        for (int r = 0; r < w->grdComment->RowCount(); ++r)
            out << w->grdComment->Rows(r);
        return out;
    }
};

TEST_F(CommentWindowTest, Create_ListsTheCommentLinesOfEachProgramInItsOrder) {
    add("PKG", otPackageBody);
    add("OTHER", otProcedure, "SCOTT", false);
    add("P2", otProcedure, "HR");
    source("PKG", "PACKAGE BODY",
           {{1, "PACKAGE BODY PKG IS\n"},
            {2, "  -- state\n"},
            {3, "  X NUMBER; /* one\n"},
            {4, "  two\n"},
            {5, "  */ Y NUMBER;\r\n"},
            {6, "  S VARCHAR2(9) := '--';\n"},
            {7, "END;"}});
    source("P2", "PROCEDURE", {{1, "PROCEDURE P2 IS BEGIN NULL; END;"}}, "HR");
    server->setStrict(true);
    server->clearLog();

    TfrmComment* w = TfrmComment::ShowWindow(cw);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "コメントチェック - SCOTT @ ORCL");
    EXPECT_EQ(w->TaskCaption(), "SCOTT @ ORCL");
    EXPECT_EQ(sent("SELECT LINE, TEXT"),
              QStringList({"SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = 'SCOTT' AND NAME = 'PKG' AND "
                           "TYPE = 'PACKAGE BODY' ORDER BY LINE",
                           "SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = 'HR' AND NAME = 'P2' AND "
                           "TYPE = 'PROCEDURE' ORDER BY LINE"}));
    const QList<QStringList> expected = {
        {"プログラム名", "タイプ", "行番号", "コメント"},
        {"PKG", "PACKAGE BODY", "2", "  -- state"},
        {"", "", "3", "  X NUMBER; /* one"},
        {"", "", "4", "  two"},
        {"", "", "5", "  */ Y NUMBER;"},
        {"P2", "PROCEDURE", "-", "（コメントはありません）"},
    };
    EXPECT_EQ(rows(w), expected);
    qzo::controls::TqzStringGrid* g = w->grdComment;
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 0);
    EXPECT_EQ(g->columnWidth(0), 150);
    EXPECT_EQ(g->columnWidth(1), 100);
    EXPECT_EQ(g->columnWidth(2), 50);
    // what is kept with a row: name, code, owner and the state the line starts in
    EXPECT_EQ(g->Objects(0, 3).toString(), "PKG");
    EXPECT_EQ(g->Objects(1, 3).toInt(), otPackageBody);
    EXPECT_EQ(g->Objects(2, 3).toString(), "SCOTT");
    EXPECT_EQ(g->Objects(3, 3).toInt(), csBlock);
    EXPECT_EQ(g->Objects(3, 2).toInt(), csCode);
    EXPECT_EQ(g->Objects(2, 5).toString(), "HR");
    EXPECT_FALSE(g->Objects(3, 5).isValid());
    EXPECT_EQ(w->ProgramList.size(), 2);
    w->resize(700, 300);
    EXPECT_FALSE(w->grab().isNull());
}

class CommentWindow11Test : public CommentWindowTest {
protected:
    QString version() const override { return QStringLiteral("11.2.0.4.0"); }
};

TEST_F(CommentWindow11Test, SourceIsReadWithBoundValuesBefore121) {
    add("P'1", otProcedure);
    source("P'1", "PROCEDURE", {{1, "-- x"}});
    server->clearLog();
    TfrmComment::ShowWindow(cw);
    const auto entry = server->lastStatement("ALL_SOURCE");
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->sql, "SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = :OWNER AND NAME = :NAME AND TYPE "
                          "= :TYPE ORDER BY LINE");
    EXPECT_EQ(entry->bind("OWNER"), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(entry->bind("NAME"), qzo::db::Value(QStringLiteral("P'1")));
    EXPECT_EQ(entry->bind("TYPE"), qzo::db::Value(QStringLiteral("PROCEDURE")));
}

TEST_F(CommentWindowTest, RefreshReadsTheSameProgramsWhateverTheListShowsNow) {
    QTreeWidgetItem* p1 = add("P1", otProcedure);
    source("P1", "PROCEDURE", {{1, "-- a"}});
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    p1->setSelected(false);
    add("P2", otProcedure);
    server->clearLog();
    w->actRefresh->trigger();
    EXPECT_EQ(sent("SELECT LINE, TEXT").size(), 1);
    EXPECT_TRUE(sent("SELECT LINE, TEXT").value(0).contains("'P1'"));
}

TEST_F(CommentWindowTest, AFailingSourceKeepsTheRowsSoFarAndAFailingFirstLoadLeavesNoWindow) {
    add("P1", otProcedure);
    add("GONE", otProcedure);
    source("P1", "PROCEDURE", {{1, "-- a"}});
    source("GONE", "PROCEDURE", {}).fails(942, "ORA-00942: table or view does not exist");
    const int before = int(host->area.subWindowList().size());
    EXPECT_THROW(TfrmComment::ShowWindow(cw), qzo::db::DbError);
    EXPECT_EQ(int(host->area.subWindowList().size()), before);

    source("GONE", "PROCEDURE", {});
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    source("GONE", "PROCEDURE", {}).fails(942, "ORA-00942: table or view does not exist");
    EXPECT_THROW(w->Reload(), qzo::db::DbError);
    EXPECT_EQ(w->grdComment->Rows(1), QStringList({"P1", "PROCEDURE", "1", "-- a"}));
    EXPECT_EQ(w->grdComment->RowCount(), 2);
}

TEST_F(CommentWindowTest, EscBeforeTheSecondProgramKeepsTheFirstProgramsRows) {
    add("P1", otProcedure);
    add("P2", otProcedure);
    source("P1", "PROCEDURE", {{1, "-- a"}, {2, "-- b"}});
    source("P2", "PROCEDURE", {{1, "-- c"}});
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    int polls = 0;
    w->EscapePoll = [&] { return ++polls == 2; };
    server->clearLog();
    w->actRefresh->trigger();
    EXPECT_EQ(sent("SELECT LINE, TEXT").size(), 1);
    EXPECT_EQ(w->grdComment->RowCount(), 3);
    EXPECT_EQ(w->grdComment->Rows(2), QStringList({"", "", "2", "-- b"}));
}

// Esc while the server still reads a program's source stops the check there as
// Esc between programs does: no error box, the rows so far stay.
TEST_F(CommentWindowTest, EscDuringASourceReadKeepsTheRowsSoFar) {
    add("P1", otProcedure);
    add("P2", otProcedure);
    source("P1", "PROCEDURE", {{1, "-- a"}});
    source("P2", "PROCEDURE", {{1, "-- c"}});
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    ASSERT_NE(w, nullptr);
    qzo::test::Rule& slow = source("P2", "PROCEDURE", {{1, "-- c"}}).hold();
    w->EscapePoll = [] { return qzo::platform::escapePressed(); };
    const qzo::test::EscWhenHeld esc(w, slow);
    EXPECT_NO_THROW(w->actRefresh->trigger());
    EXPECT_EQ(w->grdComment->RowCount(), 2);
    EXPECT_EQ(w->grdComment->Rows(1), QStringList({"P1", "PROCEDURE", "1", "-- a"}));
}

TEST_F(CommentWindowTest, ZeroBasedLineNumbersShowOneLessAndTheJumpLandsOnTheSameLine) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::editors::RegisterSourceEditors();
    G_EditorSettings.LBarZeroBase = true;
    add("P1", otProcedure);
    std::vector<qzo::test::Row> lines;
    std::vector<qzo::test::Row> editorLines;
    for (int i = 1; i <= 12; ++i) {
        const QString text = i == 10 ? QStringLiteral("  x := 1; -- ten\n") : QStringLiteral("  null;\n");
        lines.push_back({i, text});
        editorLines.push_back({text, i});
    }
    source("P1", "PROCEDURE", lines);
    server->on(qzo::editors::SourceLiteralQuery("SCOTT", "P1", "PROCEDURE"))
        .returns({{"TEXT", FieldType::Varchar2}, {"LINE", FieldType::Number}}, editorLines);
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    ASSERT_EQ(w->grdComment->Rows(1).value(2), "9");
    w->grdComment->setCurrentCell(2, 1);
    w->mnuSourceClick();
    auto* editor = qobject_cast<qzo::editors::TfrmSource*>(
        host->FindWindow(&qzo::editors::TfrmSource::staticMetaObject, "PROCEDURE - SCOTT.P1 @ ORCL", false));
    ASSERT_NE(editor, nullptr);
    TqzMemo* memo = editor->fraMemo->txtSQL;
    ASSERT_TRUE(memo->ZeroBase());
    // the editor's text starts with the CREATE line, so source line 10 is row 9
    EXPECT_EQ(memo->Row(), 9);
    EXPECT_TRUE(memo->RowText(9).contains("-- ten"));

    // an open editor of that caption is used again, and jumped in again
    memo->SetRowCol(0, 0);
    w->mnuSourceClick();
    EXPECT_EQ(memo->Row(), 9);
    EXPECT_EQ(windowsOf<qzo::editors::TfrmSource>(), 1);
}

TEST_F(CommentWindowTest, OpeningSourceFailsSilentlyAndAnEmptyRowOpensNothing) {
    qzo::app::CatalogSnapshot snapshot;
    QStringList opened;
    qzo::app::TWindowKind kind;
    kind.name = "TfrmSource";
    kind.objectTypes = {otProcedure};
    kind.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        opened << QString("%1 %2.%3 %4").arg(r.objectType).arg(r.schema, r.objectName).arg(r.openMode);
        throw qzo::db::DbError(QStringLiteral("ORA-04043: object does not exist"));
    };
    qzo::app::catalog().AddWindowKind(std::move(kind));
    add("P1", otProcedure);
    source("P1", "PROCEDURE", {{3, "-- a"}});
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    qzo::test::ScriptedResponder responder;  // nothing may be shown
    w->grdComment->setCurrentCell(0, 1);
    w->mnuSource->trigger();
    EXPECT_EQ(opened, QStringList{QString("%1 SCOTT.P1 %2").arg(int(otProcedure)).arg(int(omSource))});
    // a double-click does the same
    w->resize(700, 300);
    w->show();
    const QRect cell = w->grdComment->visualRect(w->grdComment->model()->index(0, 3));
    QTest::mouseDClick(w->grdComment->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(opened.size(), 2);
    // a row without row data opens nothing
    w->ProgramList.clear();
    w->Reload();
    w->grdComment->setCurrentCell(0, 1);
    w->mnuSourceClick();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(CommentWindowTest, RightPressMakesTheCellUnderTheMouseCurrent) {
    add("P1", otProcedure);
    source("P1", "PROCEDURE", {{1, "-- a"}, {2, "-- b"}, {3, "-- c"}});
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    w->resize(700, 400);
    w->show();
    qzo::controls::TqzStringGrid* g = w->grdComment;
    const QModelIndex target = g->model()->index(2, 1);  // grid row 3, column 1
    const QPoint at = g->visualRect(target).center();
    QTest::mousePress(g->viewport(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 1);
}

TEST_F(CommentWindowTest, CopyWritesTheDataRowsQuotingCellsWithTheSeparator) {
    add("P1", otProcedure);
    source("P1", "PROCEDURE", {{1, "  a := f(1, 2); -- \"x\"\tz\n"}, {2, "  b := 1; /* c */"}});
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    w->actCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "P1\tPROCEDURE\t1\t\"  a := f(1, 2); -- \"\"x\"\"\tz\"\r\n\t\t2\t  b := 1; /* c */\r\n");
    G_Option.PasteColumn = 1;
    w->actCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "P1,PROCEDURE,1,\"  a := f(1, 2); -- \"\"x\"\"\tz\"\r\n,,2,  b := 1; /* c */\r\n");
    EXPECT_EQ(host->status, "クリップボードに出力しました。");
}

TEST_F(CommentWindowTest, ExcelWritesTitlesAndRowsFromA1) {
    add("P1", otProcedure);
    source("P1", "PROCEDURE", {{1, "-- =SUM(A1)"}});
    TfrmComment* w = TfrmComment::ShowWindow(cw);
    QTemporaryDir out;
    QString proposal;
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
            proposal = QFileInfo(d->selectedFiles().value(0)).fileName();
            d->selectFile(out.filePath("comments.xlsx"));
            return int(QDialog::Accepted);
        });
        responder.answer(mb::IDOK);
        w->actExcel->trigger();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, "ファイルに出力しました。");
    }
    EXPECT_EQ(proposal, "COMMENT.xlsx");
    excel::Application app;
    excel::Worksheet s = app.WorkBooks().Open(out.filePath("comments.xlsx")).ActiveSheet();
    EXPECT_EQ(s.Range("A1").Value().toString(), "プログラム名");
    EXPECT_EQ(s.Range("D1").Value().toString(), "コメント");
    EXPECT_EQ(s.Range("A2").Value().toString(), "P1");
    EXPECT_EQ(s.Range("C2").Value().toString(), "1");
    EXPECT_EQ(s.Range("D2").Value().toString(), "-- =SUM(A1)");
    EXPECT_FALSE(s.Range("D2").HasFormula());
    EXPECT_DOUBLE_EQ(s.Columns(4).ColumnWidth(), 100);
    EXPECT_EQ(QDir(G_Option.ExcelDir).absolutePath(), QDir(out.path()).absolutePath());
}

TEST_F(CommentWindowTest, TheConnectionWindowOpensTheRegisteredKind) {
    qzo::app::CatalogSnapshot snapshot;
    RegisterMatrixAndCommentTools();
    add("P1", otProcedure);
    source("P1", "PROCEDURE", {});
    EXPECT_EQ(qzo::app::catalog().WindowKind("TfrmComment").helpTopic, 51501);
    QAction* act = cw->Action("actComment");
    ASSERT_NE(act, nullptr);
    act->setEnabled(true);
    act->trigger();
    act->trigger();
    EXPECT_EQ(windowsOf<TfrmComment>(), 2);
}
