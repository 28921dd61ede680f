// The builder's canvas driven by real mouse input.

#include "builder_fixture.h"

#include "sql/builder/designer_canvas.h"
#include "support/dialog_responder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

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
        return QPoint(box->Bounds.left() + 20,
                      box->Bounds.top() + box->ListTop + row * box->ItemHeight + box->ItemHeight / 2);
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
    EXPECT_EQ(responder.messages()[0].text, kRefuseText);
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
