// The report-definition editor driven offscreen: tabs, fields, grids, the
// questions of switching and closing, and the files it leaves.

#include "tools/reports/xls_setup.h"

#include "settings_docs_fixture.h"

#include "app/qz_registry.h"
#include "app/services.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "support/dialog_responder.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QTabBar>
#include <QTest>

using namespace qzo::app;

using namespace qzo::tools;
namespace mb = qzo::platform::mb;
using qzo::test::ScriptedResponder;

namespace {

const QString kTable = QStringLiteral("テーブル定義");
const QString kView = QStringLiteral("ビュー定義");
const QString kAsk = QStringLiteral("情報が変更されています。保存しますか？");

class XlsSetupTest : public SettingsDocsTest {
protected:
    void SetUp() override {
        SettingsDocsTest::SetUp();
        // Counts requests for a menu rebuild in place of rebuilding; the lambda is tied to the
        // fixture's lifetime.
        qzo::app::catalog().Provide<qzo::app::SvcRebuildReportMenu>([this] { ++m_rebuilds; });
    }

    // The body values pass the dialog's own check, so a test can save the definition again without
    // correcting it first. Only the table kind gets items: one in the header and two in the first
    // body grid. Other kinds are saved with empty grids.
    void save(const QString& name, const QString& kind = kTable) {
        TReportDefinition d;
        d.name = name;
        d.bodyTop = 3;
        d.bodyCount = 1;
        d.kindCaption = kind;
        if (kind == kTable) {
            // Each cell holds row, column and item, in the order of the grid's columns 0 to 2.
            d.cells[raHeader] = {{"1", "1", QStringLiteral("テーブル名")}};
            d.cells[raBody1] = {{"1", "1", QStringLiteral("カラム名")},
                                {"1", "2", QStringLiteral("データ型")}};
        }
        SaveReportDefinition(dataPath("xlsdef"), d, QString());
    }

    // Prepare() fills the tabs and shows the first definition, so it has to run before a test
    // reads any field. The caller owns the dialog.
    std::unique_ptr<TfrmXLSSetup> open() {
        auto w = std::make_unique<TfrmXLSSetup>();
        w->Prepare();
        w->show();
        return w;
    }

    // Tab captions from left to right, which is also how tests see a definition renamed, added or
    // removed.
    static QStringList tabs(const TfrmXLSSetup& w) {
        QStringList names;
        for (int i = 0; i < w.tabReport->count(); ++i)
            names << w.tabReport->tabText(i);
        return names;
    }

    // Menu rebuilds asked for since SetUp.
    int m_rebuilds = 0;
};

}  // namespace

TEST_F(XlsSetupTest, ShowsTheFirstDefinitionAndAnIndexDefinitionWithoutKind) {
    save("A");
    // A definition of the INDEX type matches no entry of the kind list. It must still open, with
    // its output type shown but not open to change.
    writeFile("xlsdef/B.def", "<QZDOC QZDOC-VERSION=\"2\"><XLSDEF TYPE=\"INDEX\" OUTPUTTYPE=\"1\"/></QZDOC>");
    auto w = open();
    EXPECT_EQ(tabs(*w), QStringList({"A", "B"}));
    EXPECT_EQ(w->txtName->text(), "A");
    EXPECT_EQ(w->cmbDataType->Text(), kTable);
    EXPECT_TRUE(w->rdoOutputType->isEnabled());
    EXPECT_EQ(w->grdBodyCol1->RowCount(), 4);  // title, two items, the empty row
    // The grid is addressed by column first, then row, and row 0 holds the titles. This is the
    // item of the second line.
    EXPECT_EQ(w->grdBodyCol1->Cells(2, 2), QStringLiteral("データ型"));
    // Filling the fields from a file must not count as an edit. OK needs a change, while Add needs
    // there to be none.
    EXPECT_FALSE(w->Changed());
    EXPECT_FALSE(w->actOk->isEnabled());
    EXPECT_TRUE(w->actAdd->isEnabled());

    w->tabReport->setCurrentIndex(1);
    EXPECT_EQ(w->txtName->text(), "B");
    EXPECT_EQ(w->cmbDataType->currentIndex(), -1);
    EXPECT_FALSE(w->rdoOutputType->isEnabled());
    EXPECT_EQ(w->m_outputGroup->checkedId(), 1);
    // Moving to a definition without a kind leaves the combo at -1, and that is not a change
    // either.
    EXPECT_FALSE(w->Changed());
}

// Items belong to a kind, so a new kind makes the old lines meaningless and all three grids are
// emptied.
TEST_F(XlsSetupTest, ChangingTheKindEmptiesTheGridsAndTheItemListsFollowIt) {
    save("A");
    auto w = open();
    w->cmbDataType->setCurrentIndex(w->cmbDataType->findText(kView));
    for (auto* grid : {w->grdHeaderCol, w->grdBodyCol1, w->grdBodyCol2}) {
        // The title row and the empty row for input remain.
        EXPECT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->Cells(2, 1), "");
    }
    EXPECT_TRUE(w->Changed());
    EXPECT_TRUE(w->actOk->isEnabled());
    EXPECT_FALSE(w->actAdd->isEnabled());
    EXPECT_EQ(w->txtName->text(), "A");  // a name that is there is never replaced
    QStringList items;
    // Calls the grid's callback directly to get the choices it would offer. A view has no items
    // for the second body grid, but the header grid has some.
    w->grdBodyCol2->OnGetPickListitems(2, 1, items);
    EXPECT_TRUE(items.isEmpty());
    w->grdHeaderCol->OnGetPickListitems(2, 1, items);
    EXPECT_EQ(items.last(), QStringLiteral("DDL文"));
    w->cmbDataType->setCurrentIndex(0);
    EXPECT_FALSE(w->rdoOutputType->isEnabled());
}

TEST_F(XlsSetupTest, FirstDefinitionIsFilledOnTheEmptyPageAndRegistered) {
    auto w = open();
    EXPECT_EQ(w->tabReport->count(), 0);
    EXPECT_FALSE(w->actAdd->isEnabled());
    // With no name entered, choosing a kind offers its caption as the name.
    w->cmbDataType->setCurrentIndex(1);
    EXPECT_EQ(w->txtName->text(), kTable);
    w->txtBodyTop->setText("4");
    w->txtBodyCount->setText("2");

    // A value typed into the last row adds the next empty row.
    auto* grid = w->grdBodyCol1;
    // The editor is closed first, so that the key press itself opens it on the chosen cell, as it
    // does for a user.
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    grid->setEditorMode(false);
    QTest::keyClicks(grid, "2");
    // The next line uses the in-place editor, so the test stops here when typing did not open it.
    ASSERT_TRUE(grid->EditorMode());
    QTest::keyClick(grid->InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(0, 1), "2");
    // Return takes the value over, and since the last row is no longer empty a new one follows:
    // two rows become three.
    EXPECT_EQ(grid->RowCount(), 3);
    grid->setCells(1, 1, "5");
    grid->setCells(2, 1, QStringLiteral("カラム名"));

    w->actOk->trigger();
    EXPECT_FALSE(w->Changed());
    EXPECT_EQ(tabs(*w), QStringList({kTable}));
    const TReportDefinition d = ReadReportDefinition(dataPath("xlsdef/" + kTable + ".def"), kTable);
    EXPECT_EQ(d.bodyTop, 4);
    EXPECT_EQ(d.bodyCount, 2);
    // One cell only: the empty row at the end of the grid is not saved.
    EXPECT_EQ(d.cells[raBody1], QList<TReportCell>({{"2", "5", QStringLiteral("カラム名")}}));

    // Another one: the kind's caption is taken, so the next number is offered.
    w->actAdd->trigger();
    EXPECT_EQ(tabs(*w), QStringList({kTable, ""}));
    EXPECT_EQ(w->txtName->text(), "");
    // A new definition counts as changed from the start, before anything is entered.
    EXPECT_TRUE(w->Changed());
    w->cmbDataType->setCurrentIndex(1);
    // The caption is already used by the first definition, so 1 is appended.
    EXPECT_EQ(w->txtName->text(), kTable + "1");
}

TEST_F(XlsSetupTest, RenameRefusesAnotherDefinitionsNameAndMovesTheFile) {
    save("A");
    save("B");
    auto w = open();
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // The lower-case b clashes with B, so names are compared without regard to case.
    w->txtName->setText("b");
    w->actOk->trigger();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("同じExcel定義名が既に存在しています。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    // The refusal puts the focus on the field to correct, and the edits stay.
    EXPECT_EQ(QApplication::focusWidget(), w->txtName);
    EXPECT_TRUE(w->Changed());

    w->txtName->setText("C");
    w->actOk->trigger();
    // Tabs are in name order, so the renamed definition moves from the first place to the second
    // and the selection goes with it.
    EXPECT_EQ(tabs(*w), QStringList({"B", "C"}));
    EXPECT_EQ(w->tabReport->currentIndex(), 1);
    // A rename leaves one file: the one under the old name is gone once the new one is there.
    EXPECT_FALSE(exists("xlsdef/A.def"));
    EXPECT_TRUE(exists("xlsdef/C.def"));
}

TEST_F(XlsSetupTest, AGridFaultPutsTheCursorOnItsCell) {
    save("A");
    auto w = open();
    // Column 0 is the row position, which must be a number; "abc" is put into the second line so
    // that the reported cell is not simply the first.
    w->grdBodyCol1->setCells(0, 2, "abc");
    w->txtXlsFile->setText("x");  // something changed
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->actOk->trigger();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("行の指定が無効です。"));
    EXPECT_EQ(w->grdBodyCol1->Row(), 2);
    EXPECT_EQ(w->grdBodyCol1->Col(), 0);
    // Focus may be on the grid or on the cell editor inside it; either lets the user correct the
    // value.
    EXPECT_TRUE(w->grdBodyCol1->hasFocus() || w->grdBodyCol1->isAncestorOf(QApplication::focusWidget()));
}

// Yes differs from the command editor: after saving, the dialog stays on the saved definition and
// does not go on to the chosen tab. Cancel stays with the edits, and only No moves on.
TEST_F(XlsSetupTest, SwitchingTabsWithChangesAsksFirst) {
    save("A");
    save("B");
    auto w = open();
    ScriptedResponder responder;

    // Cancel keeps the tab and the edits.
    w->txtXlsFile->setText("/f/a.xlsx");
    responder.answer(mb::IDCANCEL);
    w->tabReport->setCurrentIndex(1);
    EXPECT_EQ(w->tabReport->currentIndex(), 0);
    EXPECT_EQ(w->txtXlsFile->text(), "/f/a.xlsx");
    EXPECT_EQ(responder.messages().last().text, kAsk);
    EXPECT_EQ(responder.messages().last().buttons(), mb::YESNOCANCEL);

    // Yes saves and shows the saved definition again.
    responder.answer(mb::IDYES);
    w->tabReport->setCurrentIndex(1);
    EXPECT_EQ(w->tabReport->currentIndex(), 0);
    EXPECT_FALSE(w->Changed());
    EXPECT_EQ(ReadReportDefinition(dataPath("xlsdef/A.def"), "A").xlsFile, "/f/a.xlsx");

    // No switches and drops the edits.
    w->txtXlsFile->setText("/f/lost.xlsx");
    responder.answer(mb::IDNO);
    w->tabReport->setCurrentIndex(1);
    EXPECT_EQ(w->tabReport->currentIndex(), 1);
    EXPECT_EQ(w->txtName->text(), "B");
    // Still the path saved by the Yes step, so the dropped edit never reached the file.
    EXPECT_EQ(ReadReportDefinition(dataPath("xlsdef/A.def"), "A").xlsFile, "/f/a.xlsx");
    // One question per attempt. Putting the selection back to the old tab must not raise another.
    EXPECT_EQ(responder.messages().size(), 3);
}

TEST_F(XlsSetupTest, AValueStillInAGridsEditorAsksBeforeTheTabChanges) {
    save("A");
    save("B");
    auto w = open();
    w->activateWindow();
    // Keyboard focus and the opening and closing of the cell editor need an active window, so the
    // test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ScriptedResponder responder;
    // Types into the first row's cell under the cursor, and names that cell.
    const auto type = [](qzo::controls::TqzStringGrid* grid, const QString& text) {
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        // Leaves any open editor, so that the first key replaces the cell's text and is not added
        // to it: typing 7 over 1 gives 7.
        grid->setEditorMode(false);
        QTest::keyClicks(grid, text);
        EXPECT_TRUE(grid->EditorMode());
        return grid->Col();
    };
    // Turns a grid column into the matching part of the saved cell: 0 is the row, otherwise the
    // column. It reads the first line only, and an empty list gives an empty cell, not an error.
    const auto cell = [](const TReportDefinition& d, TReportArea area, int col) {
        const TReportCell first = d.cells[area].value(0);
        return col == 0 ? first.row : first.col;
    };

    // A click on the other tab: Cancel keeps the tab and the value.
    const int body = type(w->grdBodyCol1, "7");
    responder.answer(mb::IDCANCEL);
    QTest::mouseClick(w->tabReport, Qt::LeftButton, {}, w->tabReport->tabRect(1).center());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, kAsk);
    EXPECT_EQ(w->tabReport->currentIndex(), 0);
    // The value was moved from the editor into the grid before the question, so Cancel does not
    // lose it.
    EXPECT_EQ(w->grdBodyCol1->Cells(body, 1), "7");

    // Ctrl+PgDn: Yes saves the value into the definition it was typed for.
    const int header = type(w->grdHeaderCol, "8");
    responder.answer(mb::IDYES);
    // Sent to the widget with the focus, so the shortcut has to work while a cell is being edited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(w->tabReport->currentIndex(), 0);
    const TReportDefinition a = ReadReportDefinition(dataPath("xlsdef/A.def"), "A");
    EXPECT_EQ(cell(a, raHeader, header), "8");
    // The 7 kept by the earlier Cancel is still an unsaved edit, so this Yes saves it together
    // with the 8.
    EXPECT_EQ(cell(a, raBody1, body), "7");
    // B keeps its own 1; a value taken over after the switch would have landed here.
    EXPECT_EQ(cell(ReadReportDefinition(dataPath("xlsdef/B.def"), "B"), raHeader, header), "1");
    EXPECT_FALSE(w->Changed());

    // No drops the value: it does not turn up in the definition shown next.
    type(w->grdBodyCol1, "9");
    responder.answer(mb::IDNO);
    QTest::mouseClick(w->tabReport, Qt::LeftButton, {}, w->tabReport->tabRect(1).center());
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(w->tabReport->currentIndex(), 1);
    // Moving the focus away would make an editor left open write its value now, into B's grid. The
    // 1, 1 below shows that none did.
    w->txtXlsFile->setFocus();
    EXPECT_EQ(w->grdBodyCol1->Rows(1).mid(0, 2), QStringList({"1", "1"}));
    EXPECT_FALSE(w->Changed());
    EXPECT_EQ(cell(ReadReportDefinition(dataPath("xlsdef/A.def"), "A"), raBody1, body), "7");
}

TEST_F(XlsSetupTest, ADefinitionThatCannotBeReadLeavesNothingToSave) {
    save("A");
    writeFile("xlsdef/B.def", "not xml");
    auto w = open();
    ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // The failure is reported in a message box, not thrown, because the dialog is already open.
    // The fields must not end up as a change, or closing would offer to save them over the
    // unreadable file.
    w->tabReport->setCurrentIndex(1);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("指定されたファイルの形式を認識できません。"));
    EXPECT_FALSE(w->Changed());
    EXPECT_FALSE(w->actOk->isEnabled());
    // Nothing was typed: the dialog closes without a question.
    w->actExit->trigger();
    EXPECT_FALSE(w->isVisible());
    // Still the one message from the failed read.
    EXPECT_EQ(responder.messages().size(), 1);
}

TEST_F(XlsSetupTest, ClosingWithChangesAsksToSave) {
    save("A");
    // One responder serves the three dialogs below in turn, and each dialog starts from the file
    // the one before it left.
    ScriptedResponder responder;
    {
        auto w = open();
        w->txtXlsFile->setText("/f/1.xlsx");
        responder.answer(mb::IDCANCEL);
        w->actExit->trigger();
        EXPECT_TRUE(w->isVisible());
        responder.answer(mb::IDNO);
        w->actExit->trigger();
        EXPECT_FALSE(w->isVisible());
        // The result tells the caller how the dialog ended: Rejected after No, Accepted after a
        // save.
        EXPECT_EQ(w->result(), QDialog::Rejected);
        EXPECT_EQ(ReadReportDefinition(dataPath("xlsdef/A.def"), "A").xlsFile, "");
    }
    {
        auto w = open();
        w->txtXlsFile->setText("/f/2.xlsx");
        responder.answer(mb::IDYES);
        w->actExit->trigger();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(ReadReportDefinition(dataPath("xlsdef/A.def"), "A").xlsFile, "/f/2.xlsx");
    }
    {
        // A failing check keeps the dialog open.
        auto w = open();
        w->txtBodyTop->setText("0");
        // Yes leads to the check, whose message needs an answer of its own.
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->actExit->trigger();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(responder.messages().last().text, QStringLiteral("行の指定が無効です。"));
    }
}

TEST_F(XlsSetupTest, RowActionsInsertDeleteAndMoveAboveTheEmptyRow) {
    save("A");
    auto w = open();
    auto* grid = w->grdBodyCol1;  // rows: カラム名, データ型, empty
    // Row 3 is the empty one. It always has to stay last, so nothing is inserted at it and it
    // cannot be deleted.
    grid->setCurrentCell(2, 3);
    EXPECT_FALSE(w->findChild<QAction*>("actBody1Add")->isEnabled());
    EXPECT_FALSE(w->findChild<QAction*>("actBody1Delete")->isEnabled());
    grid->setCurrentCell(2, 1);
    // Row 1 has nothing but the titles above it, so it can only go down.
    EXPECT_FALSE(w->findChild<QAction*>("actBody1Up")->isEnabled());
    EXPECT_TRUE(w->findChild<QAction*>("actBody1Down")->isEnabled());
    w->findChild<QAction*>("actBody1Down")->trigger();
    EXPECT_EQ(grid->Cells(2, 2), QStringLiteral("カラム名"));
    // The cursor goes along with the moved line, so repeated moves act on the same one.
    EXPECT_EQ(grid->Row(), 2);
    // Below row 2 is only the empty row, which a line may not pass.
    EXPECT_FALSE(w->findChild<QAction*>("actBody1Down")->isEnabled());
    w->findChild<QAction*>("actBody1Add")->trigger();
    // The new line goes in above the current one and takes the cursor: the blank is row 2, カラム名
    // moves to row 3, and four rows become five.
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Cells(2, 2), "");
    EXPECT_EQ(grid->Cells(2, 3), QStringLiteral("カラム名"));
    // Deleting the blank brings カラム名 back to row 2 under the cursor, so Up moves that line to row
    // 1 again.
    w->findChild<QAction*>("actBody1Delete")->trigger();
    w->findChild<QAction*>("actBody1Up")->trigger();
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("カラム名"));
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_TRUE(w->Changed());
}

// A value still in a grid's editor when a line or a definition is added: it
// stays in the definition it was typed for.
TEST_F(XlsSetupTest, TheAddActionsKeepAValueStillInAGridsEditor) {
    save("A");
    auto w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto* grid = w->grdBodyCol1;  // rows: カラム名, データ型, empty
    grid->setFocus();

    // A new line above the row typed into: the value goes down with its row.
    grid->setCurrentCell(0, 2);
    grid->setEditorMode(false);
    QTest::keyClicks(grid, "7");
    ASSERT_TRUE(grid->EditorMode());
    // Remembered because the value is looked for in this column after the insert has moved the
    // row.
    const int col = grid->Col();
    w->findChild<QAction*>("actBody1Add")->trigger();
    // Row 2 is the new blank and the typed 7 is in row 3 beside its own item. An insert that ran
    // before the editor was emptied would leave the 7 in the blank row.
    EXPECT_EQ(grid->Rows(2).mid(0, 3), QStringList({"", "", ""}));
    EXPECT_EQ(grid->Cells(col, 3), "7");
    EXPECT_EQ(grid->Cells(2, 3), QStringLiteral("データ型"));
    // The blank line between two filled ones does not stop the save.
    w->actOk->trigger();
    ASSERT_FALSE(w->Changed());

    // A new definition: the item the input method put into the editor stays,
    // unsaved, and no tab is added.
    grid->setFocus();
    grid->setCurrentCell(2, 1);
    grid->setEditorMode(true);
    ASSERT_TRUE(grid->EditorMode());
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("コメント"));
    // Committed text arrives without key presses, so the dialog has no sign of a change until the
    // editor's value is taken over.
    QApplication::sendEvent(grid->InplaceEditor(), &typed);
    EXPECT_TRUE(w->actAdd->isEnabled()) << "nothing taken over yet";
    // Add is therefore still enabled. It has to take over the value itself, notice that the
    // definition is now changed, and stop there.
    w->actAdd->trigger();
    EXPECT_EQ(tabs(*w), QStringList({"A"}));
    EXPECT_EQ(w->txtName->text(), "A");
    // Only the end is compared, since the editor may already hold the cell's earlier item.
    EXPECT_TRUE(grid->Cells(2, 1).endsWith(QStringLiteral("コメント"))) << grid->Cells(2, 1).toStdString();
    EXPECT_TRUE(w->Changed());
    EXPECT_FALSE(w->actAdd->isEnabled());

    // Delete likewise: the value is a change of the definition, which stays.
    ScriptedResponder responder;
    // Answers the refresh, which drops the edit just made. Delete gets no answer, as it is
    // expected to stop before asking.
    responder.answer(mb::IDYES);
    w->actRefresh->trigger();
    ASSERT_FALSE(w->Changed());
    grid->setFocus();
    grid->setCurrentCell(2, 1);
    grid->setEditorMode(true);
    QApplication::sendEvent(grid->InplaceEditor(), &typed);
    w->actDelete->trigger();
    EXPECT_EQ(responder.messages().size(), 1) << "no question of deleting";
    EXPECT_TRUE(exists("xlsdef/A.def"));
    EXPECT_TRUE(w->Changed());
}

// A definition whose file stays is reported by name, and the tabs show the
// folder as it is.
TEST_F(XlsSetupTest, ADeleteThatFailsIsReportedNamingTheDefinition) {
    save("A");
    save(QStringLiteral("売上"));
    auto w = open();
    w->tabReport->setCurrentIndex(1);
    ASSERT_EQ(w->txtName->text(), QStringLiteral("売上"));
    keepFromDeleting(QStringLiteral("xlsdef/売上.def"));
    expectFailureBox([&] { w->actDelete->trigger(); }, true,
                     QStringLiteral("Excel定義「売上」を削除できませんでした。"));
    EXPECT_TRUE(exists(QStringLiteral("xlsdef/売上.def")));
    // The path is still there but no longer gets a tab, and the dialog shows the remaining
    // definition.
    EXPECT_EQ(tabs(*w), QStringList({"A"}));
    EXPECT_EQ(w->txtName->text(), "A");

    // A file already gone is no failure.
    ASSERT_TRUE(QFile::remove(dataPath("xlsdef/A.def")));
    {
        ScriptedResponder responder;
        responder.answer(mb::IDYES);
        w->actDelete->trigger();
        // Just the question of deleting; a failure message would be a second one.
        EXPECT_EQ(responder.messages().size(), 1);
    }
    EXPECT_TRUE(tabs(*w).isEmpty());

    // A rename whose old file stays: saved under the new name, the old reported.
    save("C");
    // The file was written behind the dialog's back, so the dialog has to read the folder again
    // before it can show it.
    w->RefreshDefinitionList();
    ASSERT_EQ(w->txtName->text(), "C");
    keepFromDeleting("xlsdef/C.def");
    w->txtName->setText("D");
    expectFailureBox([&] { w->actOk->trigger(); }, false,
                     QStringLiteral("Excel定義「C」を削除できませんでした。"));
    // Saving under the new name comes first, so a failed removal of the old file costs no data.
    // The definition counts as saved.
    EXPECT_TRUE(exists("xlsdef/D.def"));
    EXPECT_EQ(tabs(*w), QStringList({"D"}));
    EXPECT_FALSE(w->Changed());
}

TEST_F(XlsSetupTest, DeleteAndRefreshAskBeforeTheyAct) {
    save("A");
    save("B");
    auto w = open();
    ScriptedResponder responder;
    // Taken in this order by the two deletes: the first is declined, the second goes through.
    responder.answer(mb::IDNO).answer(mb::IDYES);
    w->tabReport->setCurrentIndex(1);
    w->actDelete->trigger();
    EXPECT_TRUE(exists("xlsdef/B.def"));
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("このExcel定義を削除しますか？"));
    // The second button is No, so Enter alone does not delete.
    EXPECT_EQ(responder.messages()[0].defaultButton(), mb::DEFBUTTON2);
    w->actDelete->trigger();
    EXPECT_FALSE(exists("xlsdef/B.def"));
    EXPECT_EQ(tabs(*w), QStringList({"A"}));

    w->txtName->setText("Z");
    responder.answer(mb::IDYES);
    w->actRefresh->trigger();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("全ての変更を取り消しますか？"));
    // Yes to the refresh reads the folder again, and the name comes back from the file, which the
    // edit never reached.
    EXPECT_EQ(w->txtName->text(), "A");
    EXPECT_FALSE(w->Changed());
}

TEST_F(XlsSetupTest, CtrlPageDownMovesToTheNextTab) {
    save("A");
    save("B");
    auto w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->grdBodyCol1->setFocus();
    // Goes to the focused widget in the grid, so the grid must let the shortcut through to the
    // tabs.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(w->tabReport->currentIndex(), 1);
    // After the switch the focus is on the tab bar, and the way back is sent there.
    EXPECT_TRUE(w->tabReport->hasFocus());
    QTest::keyClick(w->tabReport, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(w->tabReport->currentIndex(), 0);
}

TEST_F(XlsSetupTest, ShowWindowRebuildsTheMenusAlsoWhenOpeningFailsAndKeepsTheLayout) {
    save("A");
    ScriptedResponder responder;
    // Changes the layout inside the running dialog and then leaves it as cancelled: sizes are kept
    // even when no definition is saved.
    responder.answerDialogOf<TfrmXLSSetup>([](TfrmXLSSetup* w) {
        w->resize(700, 500);
        w->grdHeaderCol->setColumnWidth(2, 111);
        return int(QDialog::Rejected);
    });
    TfrmXLSSetup::ShowWindow();
    EXPECT_EQ(m_rebuilds, 1);
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + "\\GUI\\XLSSETUP", false));
    // HEADER2 is the width of column 2 of the header grid, set to 111 above.
    EXPECT_EQ(reg.GetInteger("HEADER2", 0), 111);
    EXPECT_EQ(reg.GetInteger("Width", 0), 700);
    // The registry object is a shared one, so the key is closed before the dialog is opened again.
    reg.CloseKey();

    // The name 0 comes before A, so the unreadable file is the first one shown and opening throws.
    writeFile("xlsdef/0.def", "not xml");
    EXPECT_THROW(TfrmXLSSetup::ShowWindow(), EQzDocFormat);
    // The second rebuild shows that it also happens when the exception leaves ShowWindow.
    EXPECT_EQ(m_rebuilds, 2);
}
