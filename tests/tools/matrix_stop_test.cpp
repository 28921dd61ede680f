// The object matrix walk stopped with Esc between two objects: the table shows
// the objects read so far and the status bar says the walk was stopped, in the
// dependency views and in the columns view; a walk that reaches its end says
// nothing of the kind.

#include "matrix_answers.h"
#include "tool_window_fixture.h"

#include "app/object_types.h"
#include "controls/string_grid.h"
#include "tools/matrix/matrix_sql.h"
#include "tools/matrix/matrix_window.h"

#include <QAction>
#include <QTabWidget>

#include <algorithm>

using namespace qzo::app;
using namespace qzo::tools;
using qzo::db::FieldType;

namespace {

const QString kStopped = QStringLiteral("処理を中断しました。");

class MatrixStopTest : public qzo::tools::test::ToolWindowTest {
protected:
    void SetUp() override {
        ToolWindowTest::SetUp();
        server->on(kMatrixProbeSql).fails(942, "ORA-00942: table or view does not exist");
        add("EMP", otTable);
        add("DEPT", otTable);
        for (const TMatrixView view : {TMatrixView::Referenced, TMatrixView::References})
            server->on(MatrixDependencySql(view, false, false))
                .returns(qzo::tools::test::kMatrixDependencyColumns,
                         {{"SCOTT", "PKG", "PACKAGE", "PACKAGE"}});
        server->on("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'")
            .returns({{"PARAMETER", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                     {{"NLS_LENGTH_SEMANTICS", "BYTE"}});
        for (const char* table : {"EMP", "DEPT"})
            server->on(MatrixKeySql(cw->DBVer, "SCOTT", table))
                .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {});
        server->on(MatrixColumnSql(otTable, cw->DBVer))
            .returns(qzo::tools::test::kMatrixColumnColumns, {{"ID", "NUMBER", 22, 4, nullptr, 0, nullptr}});
    }
};

// Each view, stopped before its second object or left to its end: the
// objects read, and whether the status bar tells a stop.
TEST_F(MatrixStopTest, EscBetweenObjectsIsToldAsAStopAndAFullWalkIsNot) {
    TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(host->status, kStopped) << "the first, whole walk";
    struct Case {
        QWidget* page;
        int stopAtPoll;  // 0: never
        int read;        // objects in the table
    };
    const Case cases[] = {{w->tabObject1, 2, 1}, {w->tabObject2, 2, 1}, {w->tabField, 2, 1},
                          {w->tabField, 1, 0},   {w->tabObject2, 0, 2}, {w->tabField, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page->objectName().toStdString() << " stop at " << c.stopAtPoll);
        w->pagMatrix->setCurrentWidget(c.page);
        host->status.clear();
        int polls = 0;
        w->EscapePoll = [&polls, &c] { return ++polls == c.stopAtPoll; };
        w->actRefresh->trigger();
        w->EscapePoll = nullptr;
        // A dependency view has a row per object, the columns view a column,
        // after the two fixed ones; an empty table keeps one empty line.
        const qzo::controls::TqzStringGrid* g = w->grdMatrix;
        const bool dependency = c.page != w->tabField;
        EXPECT_EQ(dependency ? g->RowCount() : g->ColCount(), 2 + std::max(c.read, 1));
        EXPECT_EQ(dependency ? g->Rows(2).value(0) : g->Rows(1).value(2), c.read ? "EMP" : "");
        EXPECT_EQ(host->status == kStopped, c.stopAtPoll != 0) << host->status.toStdString();
    }
}

}  // namespace
