// The table's Move action rebuilds the table's indexes when asked. A
// partitioned index is refused a rebuild as a whole (the server answers
// ORA-14086 after the table has moved): it is rebuilt partition by partition,
// or subpartition by subpartition when it has them.
#include "editors/table/table_menu.h"
#include "table_editor_fixture.h"

namespace {

const std::vector<qzo::db::ColumnInfo> kSegmentCols = {{"PARTITION_NAME", FieldType::Varchar2},
                                                       {"SUBPARTITION_NAME", FieldType::Varchar2}};

class TableMoveIndexTest : public TableEditorTest {
protected:
    // SCOTT.EMP with the one index SCOTT.EMP_IX.
    void ServeDictionary() {
        ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
        ServeConstraints({});
        server.on(texts.const2)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns(kIndexCols, {{"SCOTT", "EMP_IX", "NONUNIQUE", "NORMAL", "VISIBLE"}});
        ServeIndexColumns("SCOTT", "EMP_IX", {{"EMPNO"}});
    }
    // The editor on its storage page with a change to move with.
    TfrmTable* OpenForMove() {
        TfrmTable* w = Open("SCOTT", "EMP");
        w->pagObject->setCurrentWidget(w->tabStorage);
        w->SetModified(true);
        return w;
    }
    // Runs the move with the rebuild choice given and gives what the preview
    // showed; told: a box is expected after the options dialog.
    QStringList Move(TfrmTable* w, const char* choice, bool* previewed = nullptr, bool told = false) {
        QStringList shown;
        bool asked = false;
        qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
            [&](const qzo::app::TDDLScript& script, const QString&, const QString&) {
                shown = script.ShownLines();
                asked = true;
                return false;
            });
        responder.answerDialog([choice](QDialog* d) {
            d->findChild<QRadioButton*>(choice)->setChecked(true);
            return int(QDialog::Accepted);
        });
        if (told)
            responder.answer(mb::IDOK);
        // As the action runs it: a failure is told in a box.
        qzo::platform::Guard([w] { w->actMoveExecute(); });
        if (previewed)
            *previewed = asked;
        return shown;
    }
    qzo::app::CatalogSnapshot keep;
    qzo::test::ScriptedResponder responder;
};

}  // namespace

TEST_F(TableMoveIndexTest, EachIndexIsRebuiltByWhatItHolds) {
    struct Case {
        const char* name;
        const char* choice;
        std::vector<Row> segments;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"not partitioned", "CmbIndexMove0", {}, {"ALTER INDEX SCOTT.EMP_IX REBUILD", "/"}},
        {"partitioned",
         "CmbIndexMove0",
         {{"P1", nullptr}, {"p 2", nullptr}},
         {"ALTER INDEX SCOTT.EMP_IX REBUILD PARTITION P1", "/",
          "ALTER INDEX SCOTT.EMP_IX REBUILD PARTITION \"p 2\"", "/"}},
        {"partitioned, online",
         "CmbIndexMove1",
         {{"P1", nullptr}},
         {"ALTER INDEX SCOTT.EMP_IX REBUILD PARTITION P1 ONLINE", "/"}},
        {"composite",
         "CmbIndexMove0",
         {{"P1", "P1_S1"}, {"P1", "P1_S2"}},
         {"ALTER INDEX SCOTT.EMP_IX REBUILD SUBPARTITION P1_S1", "/",
          "ALTER INDEX SCOTT.EMP_IX REBUILD SUBPARTITION P1_S2", "/"}},
    };
    ServeDictionary();
    for (const Case& c : cases) {
        server.on(IndexSegmentQuery()).when(BindsAre({"SCOTT", "EMP_IX"})).returns(kSegmentCols, c.segments);
        TfrmTable* w = OpenForMove();
        const QStringList shown = Move(w, c.choice);
        ASSERT_GE(shown.size(), 2) << c.name;
        EXPECT_EQ(shown.mid(0, 2), QStringList({"ALTER TABLE SCOTT.EMP MOVE", "/"})) << c.name;
        EXPECT_EQ(shown.mid(2), c.expected) << c.name;
        CloseWindows();
    }
}

// What the rebuild needs is read before anything is shown or run: a failed
// read is told and nothing moves.
TEST_F(TableMoveIndexTest, AFailedReadOfTheIndexMovesNothing) {
    ServeDictionary();
    server.on(IndexSegmentQuery()).fails(942, "ORA-00942: table or view does not exist");
    TfrmTable* w = OpenForMove();
    server.clearLog();
    bool previewed = true;
    Move(w, "CmbIndexMove0", &previewed, true);
    EXPECT_FALSE(previewed);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.contains("ORA-00942"))
        << responder.messages().at(0).text.toStdString();
    EXPECT_FALSE(server.lastStatement(QStringLiteral("MOVE")).has_value());
}
