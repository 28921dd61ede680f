// The table editor's definition page: a new table's categories and split, the
// column grid's rules with keys, mouse and the input method, and the
// page-change question.
#include "table_editor_fixture.h"

using namespace qzo::app;

TEST_F(TableEditorTest, NewTableShowsThreeEmptyCategoriesAndKeepsTypedColumns) {
    TfrmTable* w = Open(QString(), QString());
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(w->windowTitle(), "TABLE - 新規");
    EXPECT_EQ(w->cmbSchema->Text(), form->UserName());  // the logon user's schema
    EXPECT_FALSE(form->UserName().isEmpty());
    EXPECT_EQ(w->lstConst->topLevelItemCount(), 3);
    EXPECT_TRUE(Nodes(w).isEmpty());
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    EXPECT_TRUE(server.statements().filter("ALL_").isEmpty());
    // A second new table is another window.
    EXPECT_NE(Open(QString(), QString()), w);
}

// The split is placed when the page has its size: every new table opens with
// its column grid in sight, the constraint panel as high as it was left where
// there is room for both.
TEST_F(TableEditorTest, NewTablesOpenWithTheColumnGridInSight) {
    main.area.resize(1000, 700);
    main.area.show();
    struct Case {
        int stored;
        int constHeight;  // at least
    };
    const auto store = [](int height) {
        TqzRegistry& reg = qzRegistry();
        EXPECT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\TABLE"), true));
        const int before = reg.GetInteger(QStringLiteral("ConstHeight"), -1);
        reg.WriteInteger(QStringLiteral("ConstHeight"), height);
        reg.CloseKey();
        return before;
    };
    struct Restore {
        std::function<int(int)> store;
        int before;
        ~Restore() { store(before); }
    } restore{store, store(-1)};
    for (const Case& c : {Case{150, 50}, Case{5000, 50}}) {
        store(c.stored);
        for (int window = 0; window < 2; ++window) {
            TfrmTable* w = Open(QString(), QString());
            w->parentWidget()->resize(900, 600);
            QApplication::processEvents();
            const int total = w->spl1->height();
            ASSERT_GT(total, 200) << c.stored << " window " << window;
            EXPECT_GE(w->grdColumn->height(), total / 3 - w->spl1->handleWidth())
                << c.stored << " " << window;
            EXPECT_GE(w->pnlConst->height(), c.constHeight) << c.stored << " " << window;
        }
    }
}

TEST_F(TableEditorTest, NewTableKeepsCreateEnabledAfterLeavingTheDefinitionWithoutCompiling) {
    TfrmTable* w = Open(QString(), QString());
    w->txtName->setText("T1");
    w->grdColumn->setCells(tcName, 0, "ID");
    w->SetModified(true);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->pagObject->setCurrentWidget(w->tabStorage);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, "情報が変更されています。コンパイルしますか？");
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabStorage);
    EXPECT_FALSE(w->Modified());
    EXPECT_TRUE(w->actCompileUpdate());
    w->pagObject->setCurrentWidget(w->tabDefine);
    EXPECT_TRUE(w->actCompileUpdate());
    EXPECT_EQ(w->grdColumn->Cells(tcName, 0), "ID");
}

TEST_F(TableEditorTest, JapaneseNameThroughTheInputMethodAddsTheNextRow) {
    TfrmTable* w = Open(QString(), QString());
    main.area.resize(1000, 700);
    main.area.show();
    w->parentWidget()->showMaximized();
    QApplication::setActiveWindow(&main.area);
    QApplication::processEvents();
    TqzStringGrid* grid = w->grdColumn;
    const int rows = grid->RowCount();
    grid->setFocus();
    grid->setCurrentCell(tcKey, rows - 1);
    grid->setCurrentCell(tcName, rows - 1);
    QInputMethodEvent preedit(QStringLiteral("しゃいんめい"), {});
    QApplication::sendEvent(grid, &preedit);
    ASSERT_TRUE(grid->EditorMode());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("社員名"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(tcName, rows - 1), QStringLiteral("社員名"));
    EXPECT_EQ(grid->RowCount(), rows + 1) << "a blank row follows the typed one";
    w->SetModified(false);
}

TEST_F(TableEditorTest, GridRulesWithKeysAndMouse) {
    SetVersion(qzo::app::release::kOracle12_1, 12010000);
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "", nullptr),
                ColumnRow("FLAG", "CHAR", 1, nullptr, nullptr, "", "ON NULL 'N'", nullptr, "NO", "NO")});
    TfrmTable* w = Open("SCOTT", "EMP");
    main.area.resize(1000, 700);
    main.area.show();
    w->parentWidget()->showMaximized();
    QApplication::setActiveWindow(&main.area);
    QApplication::processEvents();
    TqzStringGrid* g = w->grdColumn;
    ASSERT_EQ(g->RowCount(), 4);
    g->setFocus();
    QApplication::processEvents();

    // Ticking the key mark ticks NOT NULL, which then stays ticked.
    g->setCurrentCell(tcKey, 1);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(g->Cells(tcKey, 1), "1");
    EXPECT_EQ(g->Cells(tcNotNull, 1), "1");
    EXPECT_TRUE(w->Modified());
    g->setCurrentCell(tcNotNull, 1);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(g->Cells(tcNotNull, 1), "1");

    // The NOT NULL cell of an ON NULL default cannot be entered from 12c on.
    g->setCurrentCell(tcSize, 2);
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->Col(), tcSize);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(g->Cells(tcNotNull, 2), "");
    g->setCurrentCell(tcSize, 1);
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->Col(), tcNotNull);

    // A name typed into the blank row adds the next blank row.
    g->setCurrentCell(tcName, 3);
    g->setEditorMode(false);
    QTest::keyClicks(g, "n");
    ASSERT_TRUE(g->EditorMode());
    QTest::keyClicks(g->InplaceEditor(), "ew_col");
    EXPECT_EQ(g->RowCount(), 5);
    QTest::keyClick(g->InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(g->Cells(tcName, 3), "NEW_COL");
    EXPECT_EQ(g->RowCount(), 5);
    EXPECT_EQ(g->Objects(tcName, 3).toInt(), 0);

    // The type cell of a row without a name takes no editor; DATE empties the size.
    g->setCurrentCell(tcType, 4);
    EXPECT_FALSE(g->Editing());
    g->setCells(tcSize, 1, "4");
    g->setCurrentCell(tcType, 1);
    EXPECT_TRUE(g->Editing());
    g->setCells(tcType, 1, "DATE");
    w->grdColumnSetEditText(tcType, 1, "DATE");
    EXPECT_EQ(g->Cells(tcSize, 1), "");
    g->setCells(tcType, 2, "NUMBER");
    g->setCells(tcSize, 2, "5");
    w->grdColumnSetEditText(tcType, 2, "NUMBER");
    EXPECT_EQ(g->Cells(tcSize, 2), "5");

    // Up and down by position; delete on the blank row only empties it.
    g->setCurrentCell(tcName, 1);
    EXPECT_FALSE(w->actColUpUpdate());
    EXPECT_TRUE(w->actColDownUpdate());
    w->actColDownExecute();
    EXPECT_EQ(g->Cells(tcName, 2), "EMPNO");
    EXPECT_EQ(g->Row(), 2);
    g->setCurrentCell(tcName, g->RowCount() - 1);
    EXPECT_FALSE(w->actColUpUpdate());
    EXPECT_FALSE(w->actColDownUpdate());
    g->setCells(tcComment, g->RowCount() - 1, "x");
    const int rows = g->RowCount();
    w->btnColDeleteClick();
    EXPECT_EQ(g->RowCount(), rows);
    EXPECT_EQ(g->Cells(tcComment, rows - 1), "");
}

TEST_F(TableEditorTest, PageChangeAsksAndCancelKeepsTheEdits) {
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, 0, "", nullptr)});
    TfrmTable* w = Open("SCOTT", "EMP");
    w->txtComment->setText("changed");
    EXPECT_TRUE(w->Modified());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDCANCEL);
    w->pagObject->setCurrentWidget(w->tabStorage);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine);
    EXPECT_EQ(w->txtComment->text(), "changed");
    EXPECT_EQ(responder.messages().at(0).text, "情報が変更されています。コンパイルしますか？");

    responder.answer(mb::IDNO);
    w->pagObject->setCurrentWidget(w->tabSource);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    EXPECT_EQ(w->txtComment->text(), "社員");
    EXPECT_FALSE(w->Modified());
    // The source page shows the CREATE text of the loaded table.
    EXPECT_TRUE(w->fraMemo->txtSQL->Text().startsWith("CREATE TABLE SCOTT.EMP\n(\n    EMPNO"));
    EXPECT_TRUE(w->fraMemo->txtSQL->Text().contains("COMMENT ON TABLE SCOTT.EMP IS '社員'\n/"));
}

// A window narrower than its bar (the workspace of a main window not yet
// maximised) hides the bar's last items behind its "»", which offers only the
// buttons: the schema and name boxes of a new table stay in sight beside it.
TEST_F(TableEditorTest, ANarrowWindowKeepsTheSchemaAndNameBoxesInSight) {
    main.area.resize(1000, 700);
    main.area.show();
    TfrmTable* w = Open(QString(), QString());
    for (const int width : {1000, 760}) {
        w->parentWidget()->resize(width, 600);
        QApplication::processEvents();
        for (QWidget* box : {static_cast<QWidget*>(w->cmbSchema), static_cast<QWidget*>(w->txtName)}) {
            EXPECT_TRUE(box->isVisible()) << width << " " << box->objectName().toStdString();
            EXPECT_GE(box->width(), box->minimumWidth()) << width;
            const QRect shown(box->mapTo(w, QPoint(0, 0)), box->size());
            EXPECT_TRUE(w->rect().contains(shown)) << width << " " << box->objectName().toStdString();
        }
    }
}
