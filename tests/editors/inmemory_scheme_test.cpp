// The in-memory frame's read-only columns follow a change of colour scheme
// while the frame is open.
#include "inmemory_fixture.h"

#include "app/color_scheme.h"

#include <QScopeGuard>
#include <QTableWidget>

using namespace qzo::app;
using namespace qzo::editors;

TEST_F(InMemoryFrameTest, ReadOnlyColumnsTakeTheNewSchemesColours) {
    InMemoryHostForm* h = MakeHost();
    h->SetColumns({{"ID", "NUMBER", "10", "1", "", "key"}});
    TableRow(QStringLiteral("ENABLED"));
    Load();
    QTableWidget* grid = h->fraInMemory->Grid();
    ASSERT_GE(grid->columnCount(), 4);
    const auto restore = qScopeGuard([] { ApplyScheme(false); });
    for (bool dark : {true, false}) {
        ApplyScheme(dark);
        for (int c = 3; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(0, c);
            ASSERT_NE(item, nullptr) << c;
            EXPECT_EQ(item->background().color(), SchemeColor(TSchemeRole::ReadOnlyCell, dark)) << dark << c;
            EXPECT_EQ(item->foreground().color(), SchemeColor(TSchemeRole::ReadOnlyCellText, dark))
                << dark << c;
        }
        // The editable columns keep the list's own colours.
        EXPECT_EQ(grid->item(0, 2)->foreground().style(), Qt::NoBrush) << dark;
    }
}
