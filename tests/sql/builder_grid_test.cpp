// The grid of column settings bound to the builder's model.

#include "builder_fixture.h"

#include "controls/string_grid.h"
#include "sql/builder/designer_grid.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace qzo::sqltext;

using namespace qzo::sql;
using qzo::controls::TqzStringGrid;

TEST_F(BuilderModel, GridShowsTheModelAndEditsRewriteTheStatement) {
    TqzStringGrid grid;
    TqzSQLDesignerGrid binding(&d, &grid);
    auto* a = d.AddTable(QStringLiteral("T1"));
    d.AddColumnRows(a, {QStringLiteral("X")});
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cells(gcExpr, 1), QStringLiteral("a.X"));
    EXPECT_EQ(grid.Cells(gcAlias, 0), QStringLiteral("別名"));

    // typing into the empty last row adds a shown row and the next empty one
    grid.setCells(gcExpr, 2, QStringLiteral("a.Y"));
    grid.OnSetEditText(&grid, gcExpr, 2, QStringLiteral("a.Y"));
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Cells(gcShow, 2), QStringLiteral("1"));
    EXPECT_TRUE(d.Text.contains(QStringLiteral("A.Y")) || d.Text.contains(QStringLiteral("a.Y")))
        << d.Text.toStdString();

    QStringList picks;
    grid.OnGetPickListitems(gcExpr, 1, picks);
    EXPECT_EQ(picks, (QStringList{QStringLiteral("a.*"), QStringLiteral("a.\"ID\""), QStringLiteral("a.X"),
                                  QStringLiteral("a.Y")}));
    grid.OnGetPickListitems(gcGroup, 1, picks);
    EXPECT_EQ(picks.size(), 15);

    d.SetSQLType(TqzSQLType::sqltDelete);
    d.OnChanged();
    EXPECT_EQ(grid.Cells(gcAlias, 0), QStringLiteral("値"));
    EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(BuilderModel, CellsThatDoNotApplyAreDrawnInTheButtonFace) {
    TqzStringGrid grid;
    TqzSQLDesignerGrid binding(&d, &grid);
    d.SetSQLType(TqzSQLType::sqltDelete);
    d.OnChanged();
    grid.resize(900, 200);
    grid.show();
    QApplication::processEvents();
    const QImage shot = grid.viewport()->grab().toImage();
    const QColor face = grid.palette().color(QPalette::Button);
    const auto at = [&](int col) {
        const QRect r = grid.visualRect(grid.model()->index(0, col));
        return QColor(shot.pixel(r.left() + r.width() * 3 / 4, r.center().y()));
    };
    for (int col : {int(gcAlias), int(gcSort), int(gcSortNo), int(gcGroup)})
        EXPECT_EQ(at(col), face) << col;
    for (int col : {int(gcExpr), int(gcWhere)})
        EXPECT_NE(at(col), face) << col;
    // every cell applies to a query
    d.SetSQLType(TqzSQLType::sqltSelect);
    d.OnChanged();
    QApplication::processEvents();
    const QImage select = grid.viewport()->grab().toImage();
    const QRect r = grid.visualRect(grid.model()->index(0, gcSort));
    EXPECT_NE(QColor(select.pixel(r.left() + r.width() * 3 / 4, r.center().y())), face);
}
