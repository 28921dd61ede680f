// The comment check and object matrix windows at release 12.1 itself and one
// below: the statement each window sends for a selected object, with its
// values bound or written as quoted literals, and the rows the answer gives.

#include "app/server_release.h"
#include "tool_window_fixture.h"

#include "app/object_types.h"
#include "controls/string_grid.h"
#include "tools/comments/comment_window.h"
#include "tools/matrix/matrix_sql.h"
#include "tools/matrix/matrix_window.h"

#include <QTabWidget>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::tools;
using qzo::db::FieldType;

namespace {

// Checks which SQL the comment and matrix windows send on each side of release 12.1. Each test
// runs its window twice on one connection, changing only the version number held by the connection
// window, and compares the statements and binds in the server's log with the expected ones. The
// log is cleared before the step under test, so statements sent earlier do not count. Between the
// passes the tool windows are closed and deleted, so that each pass starts with a new window.
class ToolGateTest : public qzo::tools::test::ToolWindowTest {
protected:
    // The connection window must stay open, because the tests keep using cw after the call. The
    // list of subwindows is a copy, so closing entries does not upset the loop.
    void closeAll() {
        for (QMdiSubWindow* child : host->area.subWindowList())
            if (!qobject_cast<TfrmObject*>(child->widget()))
                child->close();
        // Qt delays such deletions until an event loop runs, and none runs between the passes.
        // Without this call a closed window could still be around when the next pass starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

// The quote in P'1 tells the two forms apart: a literal has to double it to P''1, while a bind
// carries the name unchanged.
TEST_F(ToolGateTest, CommentSourceIsReadWithBindsBelow121AndQuotedLiteralsFromIt) {
    add("P'1", otProcedure);
    const QString literal = QStringLiteral(
        "SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = 'SCOTT' AND NAME = 'P''1' AND TYPE = 'PROCEDURE' "
        "ORDER BY LINE");
    const QString bound = QStringLiteral("SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = :OWNER AND NAME = "
                                         ":NAME AND TYPE = :TYPE ORDER BY LINE");
    // The two statements get different source lines, so the text in the grid shows which answer
    // reached it.
    server->on(literal).returns({{"LINE", FieldType::Number}, {"TEXT", FieldType::Varchar2}},
                                {{1, "-- lit"}});
    // Answered only when NAME is bound to the plain P'1. A name already doubled for a literal
    // would find no answer here.
    server->on(bound)
        .when([](const qzo::test::Call& c) {
            for (const auto& b : c.binds)
                if (b.name == QLatin1String("NAME"))
                    return !b.values.empty() && b.values[0] == qzo::db::Value(QStringLiteral("P'1"));
            return false;
        })
        .returns({{"LINE", FieldType::Number}, {"TEXT", FieldType::Varchar2}}, {{1, "-- bnd"}});
    struct Case {
        int dbVer;
        QString sql;
        QStringList binds;
        QString comment;
    };
    // The release itself belongs to the literal side, so the switch is "at or above". The single
    // empty string in the first case means one statement without binds, not zero statements.
    const Case cases[] = {
        {qzo::app::release::kOracle12_1, literal, {QString()}, QStringLiteral("-- lit")},
        {120099, bound, {QStringLiteral("OWNER=SCOTT,NAME=P'1,TYPE=PROCEDURE")}, QStringLiteral("-- bnd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        cw->DBVer = c.dbVer;
        // Cleared before the window opens, because opening it is what sends the statement.
        server->clearLog();
        TfrmComment* w = TfrmComment::ShowWindow(cw);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(sent(QStringLiteral("SELECT LINE")), QStringList{c.sql});
        EXPECT_EQ(binds(QStringLiteral("SELECT LINE")), c.binds);
        bool shown = false;
        // Looks through all rows, so the test does not depend on where the grid places the
        // comment.
        for (int r = 0; r < w->grdComment->RowCount(); ++r)
            shown = shown || w->grdComment->Rows(r).contains(c.comment);
        EXPECT_TRUE(shown) << "the answer to the statement sent fills the grid";
        closeAll();
    }
}

// The statements differ in more than the quoting. From 12.1 the key columns come from the
// constraint's own columns in position order; below it they come from the index that has the
// constraint's name. Both are given the same answer, so the marked row must be the same.
TEST_F(ToolGateTest, MatrixKeyColumnsAreBoundBelow121AndQuotedLiteralsFromIt) {
    // ORA-00942 is Oracle's reply for a table that is missing or not visible to the user. The key
    // statements are expected with the probe failing this way.
    server->on(kMatrixProbeSql).fails(942, "ORA-00942: table or view does not exist");
    add("E'MP", otTable);
    const QString literal = QStringLiteral(
        "SELECT col.column_name FROM ALL_CONS_COLUMNS col INNER JOIN ALL_CONSTRAINTS con ON col.owner = "
        "con.owner AND col.constraint_name = con.constraint_name WHERE con.OWNER = 'SCOTT' AND "
        "con.TABLE_NAME = "
        "'E''MP' AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position ");
    const QString bound = QStringLiteral("SELECT B.COLUMN_NAME FROM ALL_CONSTRAINTS A, ALL_IND_COLUMNS B "
                                         "WHERE A.OWNER = :OWNER AND A.TABLE_NAME "
                                         "= :NAME AND A.CONSTRAINT_TYPE = 'P' AND A.OWNER = B.INDEX_OWNER "
                                         "AND A.CONSTRAINT_NAME = B.INDEX_NAME");
    server->on(literal).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}});
    server->on(bound).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}});
    struct Case {
        int dbVer;
        QString sql;
        QString binds;
    };
    const Case cases[] = {
        {qzo::app::release::kOracle12_1, literal, QString()},
        {120099, bound, QStringLiteral("OWNER=SCOTT,NAME=E'MP")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        cw->DBVer = c.dbVer;
        TfrmMatrix* w = TfrmMatrix::ShowWindow(cw);
        ASSERT_NE(w, nullptr);
        // Has to be registered before the tab changes, since that change makes the window read the
        // columns.
        server->on(MatrixColumnSql(otTable, c.dbVer))
            .returns({{"COLUMN_NAME", FieldType::Varchar2},
                      {"DATA_TYPE", FieldType::Varchar2},
                      {"DATA_LENGTH", FieldType::Number},
                      {"DATA_PRECISION", FieldType::Number},
                      {"DATA_SCALE", FieldType::Number},
                      {"CHAR_LENGTH", FieldType::Number},
                      {"CHAR_USED", FieldType::Varchar2}},
                     {{"EMPNO", "NUMBER", 22, 4, nullptr, 0, nullptr}});
        server->clearLog();
        w->pagMatrix->setCurrentWidget(w->tabField);

        // Collected by a part of the text, because the two statements begin differently and one
        // prefix for sent() would not find both.
        QStringList keys, keyBinds;
        for (const qzo::test::LogEntry& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute &&
                e.sql.contains(QLatin1String("CONSTRAINT_TYPE = 'P'"))) {
                keys << e.sql;
                QStringList values;
                for (const auto& b : e.binds)
                    values << b.name + "=" + b.values.at(0).toString();
                keyBinds << values.join(",");
            }
        EXPECT_EQ(keys, QStringList{c.sql});
        EXPECT_EQ(keyBinds, QStringList{c.binds});
        // Precision 4 with no scale becomes NUMBER(4); the length of 22 does not appear. The mark
        // in the last column comes from EMPNO being in the key answer.
        EXPECT_EQ(w->grdMatrix->Rows(2), QStringList({"EMPNO", "NUMBER(4)", "◎"}))
            << "the key column is marked";
        closeAll();
    }
}
