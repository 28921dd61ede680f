// Moving a row keeps the current row on the content that was current, also when
// the move starts or ends on the current row itself.
#include "controls/string_grid.h"

#include <gtest/gtest.h>

using qzo::controls::TqzStringGrid;

TEST(TqzStringGrid, MoveRowKeepsTheCurrentRowOnItsContent) {
    const struct {
        int from, to, current, expectedRow;
    } cases[] = {
        {2, 4, 2, 4},  // the current row itself moves down
        {4, 2, 4, 2},  // ... and up
        {2, 4, 4, 3},  // a row moves onto the current row from above
        {4, 2, 2, 3},  // ... and from below
        {1, 3, 5, 5},  // a move elsewhere leaves it alone
        {3, 3, 3, 3},  // no move
    };
    for (const auto& c : cases) {
        TqzStringGrid grid;
        grid.setColCount(2);
        grid.setRowCount(6);  // the header and five rows
        for (int r = 1; r < 6; ++r)
            grid.setCells(1, r, QStringLiteral("R%1").arg(r));
        grid.setCurrentCell(1, c.current);
        const QString currentText = grid.Cells(1, c.current);
        grid.MoveRow(c.from, c.to);
        EXPECT_EQ(grid.Row(), c.expectedRow) << c.from << "->" << c.to << " current " << c.current;
        EXPECT_EQ(grid.Cells(1, grid.Row()), currentText) << c.from << "->" << c.to;
        EXPECT_EQ(grid.Cells(1, c.to), QStringLiteral("R%1").arg(c.from));
    }
}
