// The builder's canvas driven by real mouse input.

#include "builder_fixture.h"

#include "sql/builder/designer_canvas.h"
#include "support/dialog_responder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace qzo::sql;

class BuilderCanvas : public BuilderModel {
protected:
    void SetUp() override {
        BuilderModel::SetUp();
        canvas = std::make_unique<TqzSQLDesignerCanvas>(&d);
        a = d.AddTable(QStringLiteral("T1"));
        b = d.AddTable(QStringLiteral("T2"));
        canvas->LayoutBoxes();
        canvas->show();
    }
    // The middle of a column's row in a box.
    QPoint rowPoint(TqzSQLBuildTable* box, int row) const {
        return QPoint(box->Bounds.left() + 20, box->Bounds.top() + box->ListTop +
                                                   (row - box->TopIndex) * box->ItemHeight +
                                                   box->ItemHeight / 2);
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(canvas.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas.get(), (from + to) / 2);
        QTest::mouseMove(canvas.get(), to);
        QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, to);
    }
    std::unique_ptr<TqzSQLDesignerCanvas> canvas;
    TqzSQLBuildTable* a = nullptr;
    TqzSQLBuildTable* b = nullptr;
};

TEST_F(BuilderCanvas, DraggingAColumnOntoAnotherBoxsColumnJoinsThem) {
    drag(rowPoint(a, 1), rowPoint(b, 3));  // ID onto Z
    ASSERT_EQ(d.Connects().size(), 1u);
    EXPECT_EQ(d.Connects()[0]->FromColumn, QStringLiteral("ID"));
    EXPECT_EQ(d.Connects()[0]->ToColumn, QStringLiteral("Z"));
    EXPECT_TRUE(d.Text.contains(QStringLiteral("WHERE"))) << d.Text.toStdString();
    // "*" on either side makes no join
    drag(rowPoint(a, 0), rowPoint(b, 1));
    drag(rowPoint(a, 2), rowPoint(b, 0));
    EXPECT_EQ(d.Connects().size(), 1u);
}

TEST_F(BuilderCanvas, DoubleClickOnAColumnAddsARowAndOnALineOpensTheJoin) {
    QTest::mouseDClick(canvas.get(), Qt::LeftButton, {}, rowPoint(a, 2));
    EXPECT_EQ(rows(),
              (QVector<QStringList>{{QStringLiteral("a.X"), {}, QStringLiteral("1"), {}, {}, {}, {}}}));
    TqzSQLBuildConnect* opened = nullptr;
    canvas->OnConnectDblClick = [&](TqzSQLBuildConnect* c) { opened = c; };
    auto* c = d.AddConnect(a, b, QStringLiteral("ID"), QStringLiteral("ID"));
    c->CalcLines(QPoint(0, 0));
    QTest::mouseDClick(canvas.get(), Qt::LeftButton, {}, (c->FLines[1] + c->FLines[2]) / 2);
    EXPECT_EQ(opened, c);
}

TEST_F(BuilderCanvas, DraggingAHeaderMovesTheBoxNeverAboveTheTop) {
    const QPoint header = a->Bounds.topLeft() + QPoint(30, 5);
    drag(header, header + QPoint(40, 100));
    EXPECT_EQ(a->Bounds.topLeft(), QPoint(56, 116));
    EXPECT_EQ(d.Selected(), a);
    EXPECT_EQ(canvas->State(), TqzDesignState::dsNormal);
    const QPoint again = a->Bounds.topLeft() + QPoint(30, 5);
    drag(again, QPoint(again.x(), 1));
    EXPECT_EQ(a->Bounds.top(), 0);
}

TEST_F(BuilderCanvas, FocusTakesOverAnEditedTextAndShowsARefusal) {
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    d.Text = QStringLiteral("SELECT a.X FROM T1 a UNION SELECT b.Y FROM T2 b");
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(canvas.get(), &focus);
    EXPECT_TRUE(d.Tables().empty());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, RefuseText());
}

TEST_F(BuilderCanvas, DraggingAColumnOntoTheGridAddsARow) {
    QWidget grid;
    grid.resize(300, 200);
    grid.move(canvas->mapToGlobal(QPoint(0, 0)) + QPoint(0, 1100));
    grid.show();
    canvas->GridWidget = &grid;
    const QPoint onGrid = canvas->mapFromGlobal(grid.mapToGlobal(QPoint(50, 50)));
    drag(rowPoint(b, 3), onGrid);
    EXPECT_EQ(rows(),
              (QVector<QStringList>{{QStringLiteral("b.Z"), {}, QStringLiteral("1"), {}, {}, {}, {}}}));
    EXPECT_TRUE(d.Connects().empty());
    drag(rowPoint(b, 3), onGrid + QPoint(0, 400));  // beside the grid: nothing
    EXPECT_EQ(d.RowCount(), 3);
}

TEST_F(BuilderCanvas, TypingANewAliasRenamesItsReferencesAndAStaleTextGreysTheEdit) {
    canvas->SyncBoxes();
    QLineEdit* edit = canvas->AliasEdit(a);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_EQ(edit->geometry().top(), a->Bounds.top() + TqzSQLDesignerCanvas::kHeaderHeight);
    d.AddColumnRows(a, {QStringLiteral("X")});
    row({QStringLiteral("A.Y"), {}, QStringLiteral("1"), {}, {}, {}, QStringLiteral("= A.X")});
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("emp"));
    EXPECT_EQ(a->Alias(), QStringLiteral("emp"));
    EXPECT_EQ(rows()[0][gcExpr], QStringLiteral("emp.X"));
    EXPECT_EQ(rows()[1][gcExpr], QStringLiteral("emp.Y"));
    EXPECT_EQ(rows()[1][gcWhere], QStringLiteral("= emp.X"));
    EXPECT_TRUE(d.Text.contains(QStringLiteral("FROM T1 EMP"))) << d.Text.toStdString();

    d.Text += QStringLiteral(" ");  // edited in the editor, not yet taken over
    canvas->SyncBoxes();
    EXPECT_FALSE(edit->isEnabled());
}

TEST_F(BuilderCanvas, AnAliasTypedThroughAnotherBoxsAliasLeavesThatBoxsReferences) {
    canvas->SyncBoxes();
    d.AddColumnRows(a, {QStringLiteral("X")});
    d.AddColumnRows(b, {QStringLiteral("Z")});
    QLineEdit* edit = canvas->AliasEdit(a);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("bx"));  // passes through "b" on the way
    EXPECT_EQ(rows()[0][gcExpr], QStringLiteral("bx.X"));
    EXPECT_EQ(rows()[1][gcExpr], QStringLiteral("b.Z"));
}

TEST_F(BuilderCanvas, SeveralSelectedColumnsGoToTheGridInListOrder) {
    QWidget grid;
    grid.resize(300, 200);
    grid.move(canvas->mapToGlobal(QPoint(0, 0)) + QPoint(0, 1100));
    grid.show();
    canvas->GridWidget = &grid;
    canvas->SyncBoxes();
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, rowPoint(b, 3));
    QTest::mouseClick(canvas.get(), Qt::LeftButton, Qt::ControlModifier, rowPoint(b, 1));
    EXPECT_EQ(canvas->SelectedRows(b), QList<int>({1, 3}));
    const QPoint onGrid = canvas->mapFromGlobal(grid.mapToGlobal(QPoint(50, 50)));
    drag(rowPoint(b, 3), onGrid);
    EXPECT_EQ(rows(),
              (QVector<QStringList>{{QStringLiteral("b.\"ID\""), {}, QStringLiteral("1"), {}, {}, {}, {}},
                                    {QStringLiteral("b.Z"), {}, QStringLiteral("1"), {}, {}, {}, {}}}));
    // a shift click selects from the last clicked row; a plain click one row alone
    QTest::mouseClick(canvas.get(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(b, 0));
    EXPECT_EQ(canvas->SelectedRows(b), QList<int>({0, 1}));
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, rowPoint(b, 2));
    EXPECT_EQ(canvas->SelectedRows(b), QList<int>({2}));
    // leaving the list for another box drops its selection
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, rowPoint(a, 1));
    EXPECT_TRUE(canvas->SelectedRows(b).isEmpty());
    // a double click adds every selected column
    QTest::mouseClick(canvas.get(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(a, 2));
    QTest::mouseDClick(canvas.get(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(a, 2));
    ASSERT_EQ(d.RowCount(), 6);
    EXPECT_EQ(d.Cell(gcExpr, 3), QStringLiteral("a.\"ID\""));
    EXPECT_EQ(d.Cell(gcExpr, 4), QStringLiteral("a.X"));
}

TEST_F(BuilderCanvas, ALongColumnListScrollsAndItsJoinLinesFollow) {
    QStringList wide;
    for (int i = 0; i < 10; ++i)
        wide << QStringLiteral("C%1").arg(i);
    dictionary[QStringLiteral("WIDE")] = wide;
    TqzSQLBuildTable* w = d.AddTable(QStringLiteral("WIDE"));
    canvas->SyncBoxes();
    QScrollBar* bar = canvas->ListScrollBar(w);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisibleTo(canvas.get()));
    EXPECT_EQ(bar->maximum(), 11 - 5);  // "*" and ten columns, five rows shown
    EXPECT_FALSE(canvas->ListScrollBar(a)->isVisibleTo(canvas.get()));

    auto* c = d.AddConnect(a, w, QStringLiteral("ID"), QStringLiteral("C5"));  // row 6: below the list
    c->CalcLines(QPoint(0, 0));
    const int clampedY = c->FLines[3].y();
    EXPECT_EQ(clampedY, w->Bounds.top() + w->ListTop + w->ListClientHeight + 4);

    const QPoint over = rowPoint(w, 1);
    QWheelEvent wheel(over, canvas->mapToGlobal(over), {}, QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas.get(), &wheel);
    EXPECT_EQ(w->TopIndex, 2);
    EXPECT_EQ(bar->value(), 2);
    c->CalcLines(QPoint(0, 0));
    EXPECT_EQ(c->FLines[3].y(), w->Bounds.top() + w->ListTop + 4 * w->ItemHeight + w->ItemHeight / 2 + 4);
    // the rows under the mouse are the scrolled ones
    int row = -1;
    canvas->BoxAt(QPoint(w->Bounds.left() + 20, w->Bounds.top() + w->ListTop + w->ItemHeight / 2), &row);
    EXPECT_EQ(row, 2);
}

TEST_F(BuilderCanvas, DeletingTheSelectedBoxTakesItsJoinsRowsAndWidgets) {
    canvas->SyncBoxes();
    d.AddConnect(a, b, QStringLiteral("ID"), QStringLiteral("ID"));
    d.AddColumnRows(a, {QStringLiteral("X")});
    d.AddColumnRows(b, {QStringLiteral("Z")});
    canvas->DeleteSelected();  // nothing selected: nothing happens
    EXPECT_EQ(d.Tables().size(), 2u);
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, a->Bounds.topLeft() + QPoint(30, 5));
    ASSERT_EQ(d.Selected(), a);
    canvas->DeleteSelected();
    ASSERT_EQ(d.Tables().size(), 1u);
    EXPECT_EQ(d.Tables()[0].get(), b);
    EXPECT_TRUE(d.Connects().empty());
    EXPECT_EQ(rows(),
              (QVector<QStringList>{{QStringLiteral("b.Z"), {}, QStringLiteral("1"), {}, {}, {}, {}}}));
    EXPECT_EQ(canvas->findChildren<QLineEdit*>(QStringLiteral("FAlias")).size(), 1);
    EXPECT_EQ(d.Selected(), nullptr);
}

TEST_F(BuilderCanvas, TheScrollBoxScrollsTheCanvasBy32Pixels) {
    QWidget host;
    QScrollArea* area = TqzSQLDesignerCanvas::MakeScrollBox(canvas.get(), &host);
    area->resize(300, 200);
    host.show();
    EXPECT_EQ(area->widget(), canvas.get());
    EXPECT_EQ(area->verticalScrollBar()->singleStep(), 32);
    EXPECT_EQ(area->horizontalScrollBar()->singleStep(), 32);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 700);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 700);
    canvas.release();  // the scroll box owns it now
}
