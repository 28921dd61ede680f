// The table editor's other pages and menu: the data page, the drop menu, the
// cross references, the In-Memory page, a new index from the tree and the
// move of the table.
#include "table_editor_fixture.h"

#include "grid/db_grid_v.h"
#include "grid/result_sql.h"

#include <QFileInfo>

using namespace qzo::app;

TEST_F(TableEditorTest, DataPageOpensTheRowsAndAsksForBindValuesFirst) {
    // The grid keeps its column widths in the temporary folder: this test's own,
    // not the working folder.
    QTemporaryDir temp;
    G_Option.TempDir = temp.path() + u'/';
    G_Option.InitShowDataGrid = true;
    G_Option.DateFormat = "yyyy/MM/dd";
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
    const QString select = "SELECT \"EMPNO\", \"ENAME\", ROWID FROM \"SCOTT\".\"EMP\"";
    server.on(select).returns(
        {{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}, {"ROWID", FieldType::RowId}},
        {{7369, "SMITH", "AAA"}});
    qzo::test::ScriptedResponder responder;  // any box shown here fails the test
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP", omData);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabData);
    EXPECT_TRUE(server.statements().contains(select));
    EXPECT_TRUE(w->fraData->qryData.Active());

    // A bind variable in a condition: the first query asks for its value.
    const QString bound = select + " WHERE EMPNO = :N";
    server.on(bound).returns(
        {{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}, {"ROWID", FieldType::RowId}},
        {{7499, "ALLEN", "AAB"}});
    w->grdWhere->setCells(2, 1, ":N");
    server.clearLog();
    EXPECT_THROW(w->pagObjectChange(), qzo::platform::EAbort);
    EXPECT_FALSE(server.statements().contains(bound));
    EXPECT_TRUE(w->grdParam->isVisible() || !w->grdParam->isHidden());
    EXPECT_EQ(w->grdParam->Cells(0, 1), "N");
    w->grdParam->setCells(1, 1, "7499");
    w->pagObjectChange();
    const auto sent = server.lastStatement("WHERE EMPNO");
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->bind("N").toString(), "7499");
}

TEST_F(TableEditorTest, MenuDropsAnIndexOfAnotherSchemaAndTheTableDropTakesItsBoxes) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    ServeConstraints({});
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"hr", "emp_ix", "NONUNIQUE", "NORMAL", "VISIBLE"}});
    ServeIndexColumns("hr", "emp_ix", {{"EMPNO"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    auto* index = dynamic_cast<TqzTreeNode*>(w->lstConst->topLevelItem(1))->Item(0);
    w->lstConst->setCurrentItem(index);
    w->popConstPopup();
    EXPECT_TRUE(w->mnuConstDelete->isEnabled());
    EXPECT_TRUE(w->mnuConstDisable->isEnabled());
    EXPECT_FALSE(w->mnuConstEnable->isEnabled());
    qzo::test::ScriptedResponder responder;
    // The Delete key asks the same question; No runs nothing.
    responder.answer(mb::IDNO);
    server.clearLog();
    QTest::keyClick(w->lstConst, Qt::Key_Delete);
    EXPECT_EQ(responder.messages().at(0).text, "インデックスを削除しますか？");
    EXPECT_FALSE(server.statements().contains("DROP INDEX \"hr\".\"emp_ix\""));
    w->lstConst->setCurrentItem(dynamic_cast<TqzTreeNode*>(w->lstConst->topLevelItem(1))->Item(0));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->mnuConstDelete->trigger();
    EXPECT_TRUE(server.statements().contains("DROP INDEX \"hr\".\"emp_ix\""));
    EXPECT_EQ(responder.messages().at(2).text, "インデックスが削除されました。");

    QStringList boxes;
    responder
        .answerDialog([&](QDialog* d) {
            for (auto* box : d->findChildren<QCheckBox*>()) {
                boxes << box->text();
                box->setChecked(true);
            }
            return int(mb::IDYES);
        })
        .answer(mb::IDOK);
    w->actDelete->trigger();
    EXPECT_EQ(boxes, QStringList({"CASCADE CONSTRAINTS オプション", "PURGE オプション"}));
    EXPECT_TRUE(server.statements().contains("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS PURGE"));
    EXPECT_EQ(responder.messages().last().text, "オブジェクトが削除されました。");
}

// The pages of the window that Tab passes, in the order it passes them: each
// named stop as the index of the page it is on.
static QList<int> TabPages(TfrmTable* w) {
    QList<int> pages;
    QWidget* window = w->window();
    for (QWidget* s = window->nextInFocusChain(); s != window; s = s->nextInFocusChain()) {
        if (!(s->focusPolicy() & Qt::TabFocus) || s->objectName().isEmpty())
            continue;
        for (int i = 0; i < w->pagObject->count(); ++i)
            if (w->pagObject->widget(i)->isAncestorOf(s))
                pages << i;
    }
    return pages;
}

// The cross references are made when their page first loads; Tab goes through
// the pages in their order, the late-made frame in its place among them.
TEST_F(TableEditorTest, CrossReferencesAreMadeWhenTheirPageFirstLoads) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    main.area.resize(1000, 700);
    main.area.show();
    TfrmTable* w = Open("SCOTT", "EMP");
    EXPECT_EQ(w->fraCross, nullptr);
    const int cross = w->pagObject->indexOf(w->tabCross);
    w->pagObject->setCurrentWidget(w->tabCross);
    ASSERT_NE(w->fraCross, nullptr);
    EXPECT_TRUE(w->fraCross->isVisible());
    EXPECT_TRUE(w->fraCross->lstTree1->isVisible());
    const QList<int> pages = TabPages(w);
    QStringList order;
    for (int p : pages)
        order << QString::number(p);
    EXPECT_TRUE(std::is_sorted(pages.begin(), pages.end())) << order.join(' ').toStdString();
    EXPECT_TRUE(pages.contains(cross));
    EXPECT_TRUE(pages.contains(w->pagObject->indexOf(w->tabInMemory)));
    // Loaded again on the page, the frame is the same one.
    TfraCross* frame = w->fraCross;
    w->pagObject->setCurrentWidget(w->tabDefine);
    w->pagObject->setCurrentWidget(w->tabCross);
    EXPECT_EQ(w->fraCross, frame);
}

TEST_F(TableEditorTest, InMemoryPageListsTheTablesColumns) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, nullptr, nullptr)});
    main.area.resize(1000, 700);
    main.area.show();
    TfrmTable* w = Open("SCOTT", "EMP");
    // The page shown builds its grid, which shows the rows loaded before.
    EXPECT_EQ(w->fraInMemory->BuiltGrid(), nullptr);
    w->pagObject->setCurrentWidget(w->tabInMemory);
    QTableWidget* grid = w->fraInMemory->BuiltGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    QStringList names;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (auto* item = grid->item(r, 1))
            names << item->text();
    EXPECT_EQ(names, QStringList({"EMPNO", "ENAME"}));
}

// A load of the In-Memory frame asks once whether the column-level view can be
// read, however many of its parts need to know, and then reads it. The page
// shows the area's and the segment's sizes; a script's hidden editor, which
// shows nothing, sends none of those reads (what it writes is the shown
// source's text, AScriptWritesTheCreateTextTheSourcePageShows).
TEST_F(TableEditorTest, AScriptSendsNoInMemoryStatusReadsThatOnlyThePageShows) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    const QString columnLevel = InMemoryQueryText(TInMemoryQuery::ColumnLevel);
    auto count = [&](const QString& sql) { return server.statements().count(sql); };
    TfrmTable* w = Open("SCOTT", "EMP");
    server.clearLog();
    w->pagObject->setCurrentWidget(w->tabInMemory);
    EXPECT_EQ(count(columnLevel), 2);
    EXPECT_EQ(count(InMemoryAreaQuery(false)), 1);
    EXPECT_EQ(count(InMemorySegmentSizeQuery()), 1);
    EXPECT_EQ(count(InMemoryPopulatingQuery()), 1);

    const TScriptOption saved = G_ScriptOption;
    const auto restore = qScopeGuard([&] { G_ScriptOption = saved; });
    G_ScriptOption.Insert = G_ScriptOption.Index = false;
    server.clearLog();
    EXPECT_TRUE(MemoryScript("SCOTT", "EMP").startsWith("CREATE TABLE"));
    EXPECT_EQ(count(columnLevel), 2);
    EXPECT_EQ(count(InMemoryAreaQuery(false)), 0);
    EXPECT_EQ(count(InMemorySegmentSizeQuery()), 0);
    EXPECT_EQ(count(InMemoryPopulatingQuery()), 0);
}

TEST_F(TableEditorTest, NewIndexFromTheTreeIsOpenedForThisTable) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    ServeConstraints({});
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"SCOTT", "EMP_IX", "NONUNIQUE", "NORMAL", "VISIBLE"}});
    ServeIndexColumns("SCOTT", "EMP_IX", {{"EMPNO"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    qzo::app::CatalogSnapshot keep;
    std::optional<qzo::app::TOpenRequest> asked;
    qzo::app::TWindowKind kind;
    kind.name = QStringLiteral("IndexStandIn");
    kind.objectTypes = {46};
    kind.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        asked = r;
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(std::move(kind));
    w->lstConst->setCurrentItem(dynamic_cast<TqzTreeNode*>(w->lstConst->topLevelItem(1))->Item(0));
    w->mnuConstNewClick();
    ASSERT_TRUE(asked.has_value());
    EXPECT_TRUE(asked->newObject);
    EXPECT_EQ(asked->schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(asked->tableName, QStringLiteral("EMP"));
    EXPECT_TRUE(asked->objectName.isEmpty());
}

TEST_F(TableEditorTest, MoveNeedsAStorageChangeAndPreviewsTheMoveOfTheTable) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr)});
    TfrmTable* w = Open("SCOTT", "EMP");
    EXPECT_FALSE(w->actMoveUpdate());
    w->pagObject->setCurrentWidget(w->tabStorage);
    EXPECT_FALSE(w->actMoveUpdate());
    w->SetModified(true);
    EXPECT_TRUE(w->actMoveUpdate());
    // A table that is not partitioned always moves as a whole (a reorganisation);
    // the preview shows it and Cancel runs nothing.
    qzo::app::CatalogSnapshot keep;
    QStringList shown;
    qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
        [&](const qzo::app::TDDLScript& script, const QString&, const QString&) {
            shown = script.ShownLines();
            return false;
        });
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        d->findChild<QRadioButton*>("CmbIndexMove1")->setChecked(true);
        return int(QDialog::Accepted);
    });
    server.clearLog();
    w->actMoveExecute();
    EXPECT_EQ(shown.mid(0, 2), QStringList({"ALTER TABLE SCOTT.EMP MOVE", "/"}));
    EXPECT_FALSE(server.lastStatement(QStringLiteral("MOVE")).has_value());
    w->SetModified(false);
}

// Closing the editor posts a value typed into its data page and keeps the
// page's column widths, as every other close of the result does.
TEST_F(TableEditorTest, ClosingPostsTheDataPagesEditAndKeepsItsColumnWidths) {
    QTemporaryDir temp;
    G_Option.TempDir = temp.path() + u'/';
    G_Option.InitShowDataGrid = true;
    G_Option.UpdateMode = true;
    G_Option.UpdateToCommit = false;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
    const QString select = "SELECT \"EMPNO\", \"ENAME\", ROWID FROM \"SCOTT\".\"EMP\"";
    server.on(select).returns(
        {{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}, {"ROWID", FieldType::RowId}},
        {{7369, "SMITH", qzo::db::Value::rowId("AAA")}});
    auto& update = server.onFragment("UPDATE").affects(1);
    qzo::test::ScriptedResponder responder;  // any box shown here fails the test
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP", omData);
    ASSERT_TRUE(w->fraData->qryData.Active());
    qzo::grid::TGridDataLink* link = w->fraData->grdData1->DataLink();
    ASSERT_TRUE(link->Edit());
    link->SetFieldText(1, "JONES");
    EXPECT_TRUE(w->CloseQuery());
    ASSERT_EQ(update.calls(), 1);
    EXPECT_EQ(server.lastStatement("UPDATE")->bind("N1").toString(), "JONES");
    EXPECT_EQ(w->fraData->DataSet(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(qzo::grid::ColumnWidthFileName(G_Option.TempDir, w->fraData->TableName())));
}
