// A rebuild of a table with invisible columns: the editor never shows them,
// the backup copy (SELECT *) leaves them out and the new CREATE has none, so
// dropping the table loses them with their values. The user is asked first.
#include "table_editor_fixture.h"

using namespace qzo::app;

namespace {

const QString kInvisibleColumns =
    "SELECT COLUMN_NAME FROM ALL_TAB_COLS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND HIDDEN_COLUMN = "
    "'YES' AND USER_GENERATED = 'YES' ORDER BY INTERNAL_COLUMN_ID";

class TableRebuildInvisibleTest : public TableEditorTest {
protected:
    void SetUp() override {
        TableEditorTest::SetUp();
        G_Option.ShowDDL = true;
        G_Option.BackupData = true;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            while (!script.IsEmpty())
                owner->ExecuteSQL(script.TakeFirst().run);
            return 0;
        });
        ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                    ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
        ServeConstraints({});
        server.on(kInvisibleColumns)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"SECRET"}, {"Note"}});
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith("SELECT"))
                out << s;
        return out;
    }
    QList<QStringList> previews;
};

}  // namespace

TEST_F(TableRebuildInvisibleTest, ARebuildAsksBeforeItLosesTheInvisibleColumns) {
    TfrmTable* w = Open("SCOTT", "EMP");
    // The first column moved down: only a rebuild can do that.
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    server.clearLog();
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              "次の不可視列は再作成後のテーブルに作られず、列の値は全て失われます。よろしいですか？\n"
              "SECRET, \"Note\"");
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->grdColumn->Cells(tcName, 1), "ENAME");

    responder.answer(mb::IDYES);
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(Changes().contains("DROP TABLE SCOTT.EMP"));
}
