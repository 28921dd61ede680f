// The grid of column settings bound to the builder's model.

#include "builder_fixture.h"

#include "controls/string_grid.h"
#include "sql/builder/designer_grid.h"

#include <QTest>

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
