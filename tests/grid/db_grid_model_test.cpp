/*
 * Checks the parts beneath the grid's input handling: the columns made from a result, the link
 * that maps fields by name, the list of selected records, and the widths, headers and menus that
 * columns give the view. An internal column keeps its attributes on the link's field, while a
 * stored one keeps its own, so the tests look at both places to see where a change went. Selected
 * records are kept as record numbers, which must shift when a record before them is deleted.
 */
#include "grid_fixture.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>

using namespace qzo::app;

using namespace gridtest;

TEST_F(GridTest, WideResultsOpenWithoutAColumnLimit) {
    for (int width : {300, 1000}) {
        std::vector<ColumnInfo> cols;
        Row row;
        QStringList names;
        for (int i = 0; i < width; ++i) {
            cols.push_back({QStringLiteral("C%1").arg(i), FieldType::Varchar2, 10});
            row.push_back(QStringLiteral("v%1").arg(i));
            names << cols.back().name;
        }
        const QString sql = QStringLiteral("SELECT %1 FROM WIDE").arg(names.join(QStringLiteral(", ")));
        // Two equal records let the check below read the last column of the second one, for
        // example v299 at a width of 300.
        open({row, row}, cols, sql);
        EXPECT_EQ(grid->Columns().Count(), width);
        EXPECT_EQ(grid->Model()->columnCount(), width);
        key(Qt::Key_End);
        EXPECT_EQ(grid->SelectedIndex(), width - 1);
        EXPECT_EQ(cell(1, width - 1), QStringLiteral("v%1").arg(width - 1));
        // Taken down from the top: the grid, the data set it shows, then the query, so that the
        // next width opens afresh.
        grid.reset();
        ds.reset();
        query.Close();
    }
}

TEST_F(GridTest, SelectionNeedsAnOpenLink) {
    TqzDBGridV closed;
    try {
        // Even asking about the selection throws without a data set. The try block, unlike
        // EXPECT_THROW below, lets the message be compared as well.
        closed.SelectedRows().CurrentRowSelected();
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_EQ(e.message(), QStringLiteral("データセットは閉じているため, この操作は実行できません"));
    }
    EXPECT_THROW(closed.SelectedRows().SetCurrentRowSelected(true), EInvalidGridOperation);
    EXPECT_EQ(closed.Model()->rowCount(), 0);
}

TEST_F(GridTest, FieldMapFindsFieldsByNameOrReportsTheMissingOne) {
    open(fiveRows());
    // A second link on the same data set keeps these mappings away from the grid's own.
    TGridDataLink link;
    link.SetDataSet(ds.get(), &conn);
    // Lower case finds NOTE, so names match without regard to case.
    link.AddMapping(QStringLiteral("note"));
    EXPECT_EQ(link.MappedIndex(0), 2);
    EXPECT_TRUE(link.DefaultFields());
    try {
        link.AddMapping(QStringLiteral("NOPE"));
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("フィールド 'NOPE' が見つかりません。"));
    }
    // A sparse map accepts an unknown name and maps it to -1 instead of throwing.
    link.SetSparseMap(true);
    link.AddMapping(QStringLiteral("NOPE"));
    // One entry for note and one for the sparse name; the call that threw added nothing.
    EXPECT_EQ(link.FieldCount(), 2);
    EXPECT_EQ(link.MappedIndex(1), -1);
    EXPECT_FALSE(link.DefaultFields());
    EXPECT_EQ(link.MappedIndex(7), -1);
}

TEST_F(GridTest, SelectedRecordsStaySortedAndFollowDeletions) {
    server.on(QStringLiteral("DELETE FROM EMP WHERE ID = :O1 AND NAME = :O2 AND NOTE = :O3 AND QTY = :O4"))
        .affects(1);
    open(fiveRows());
    TBookmarkList& rows = grid->SelectedRows();
    TGridDataLink* link = grid->DataLink();
    // Out of order and with a repeat, to show that the list sorts its entries and keeps each once.
    for (int r : {3, 1, 3}) {
        link->GotoBookmark(r);
        rows.SetCurrentRowSelected(true);
    }
    EXPECT_EQ(rows.Items(), (std::vector<int>{1, 3}));
    int at = -1;
    EXPECT_FALSE(rows.Find(2, at));
    // On a miss, Find gives the place where the entry would go: 2 belongs between 1 and 3, at
    // position 1.
    EXPECT_EQ(at, 1);
    EXPECT_EQ(rows.IndexOf(3), 1);
    // deleting record 0 elsewhere in the grid keeps the entries on the same records
    link->GotoBookmark(0);
    link->Delete();
    // Both numbers drop by one, and record 2 is still the one named d that was record 3.
    EXPECT_EQ(rows.Items(), (std::vector<int>{0, 2}));
    link->GotoBookmark(2);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("d"));
    EXPECT_TRUE(rows.CurrentRowSelected());
    // records the data set no longer has drop out on Refresh
    rows.SelectAll(4);
    // Four records were left and selected, 0 to 3. Discarding the last leaves a stale entry 3
    // until Refresh removes it; Refresh returns true only when it changed the list.
    ds->DiscardRow(3);
    EXPECT_TRUE(rows.Refresh());
    EXPECT_EQ(rows.Items(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(rows.Refresh());
}

TEST_F(GridTest, ColumnAttributesFollowTheirDefaultsUntilSet) {
    open(fiveRows());
    TColumn* name = grid->Columns()[1];
    EXPECT_FALSE(name->Stored());
    // an internal column keeps its caption, alignment and read-only flag on the field
    name->Title().SetCaption(QStringLiteral("名前"));
    EXPECT_EQ(grid->DataLink()->FieldAttrs(1).displayLabel, QStringLiteral("名前"));
    // The caption went to the field, so the column itself has nothing assigned.
    EXPECT_EQ(name->AssignedValues(), 0u);
    EXPECT_EQ(grid->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("名前"));
    EXPECT_EQ(grid->Columns()[0]->Alignment(), Qt::AlignRight) << "numbers align right";

    // stored columns keep their own values
    TDBGridColumns& cols = grid->Columns();
    cols.SetState(TDBGridColumnsState::csCustomized);
    ASSERT_EQ(cols.Count(), 4);
    TColumn* c = cols[2];
    EXPECT_TRUE(c->Stored());
    EXPECT_EQ(c->Field(), 2);
    c->SetWidth(c->DefaultWidth());
    EXPECT_FALSE(c->AssignedValues() & cvWidth) << "the default width keeps following the default";
    c->SetWidth(123);
    EXPECT_TRUE(c->AssignedValues() & cvWidth);
    EXPECT_EQ(grid->columnWidth(2), 123);
    c->SetVisible(false);
    EXPECT_EQ(c->Width(), -1);
    EXPECT_TRUE(grid->isColumnHidden(2));
    // A hidden column reports -1 as its width. Writing that value back must not replace the real
    // width, so 123 returns when the column is shown.
    c->SetWidth(-1);
    c->SetVisible(true);
    EXPECT_EQ(c->Width(), 123);
    QFont f = grid->font();
    f.setBold(true);
    c->SetFont(f);
    c->PickList()->append(QStringLiteral("x"));
    c->SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
    c->RestoreDefaults();
    EXPECT_EQ(c->Font(), grid->font());
    EXPECT_FALSE(c->HasPickList());
    EXPECT_EQ(c->ButtonStyle(), TColumnButtonStyle::cbsAuto);
    EXPECT_EQ(c->AssignedValues(), 0u);
    c->SetReadOnly(true);
    EXPECT_TRUE(c->ReadOnly());
    // Unlike an internal column, a stored one keeps read-only to itself and leaves the field
    // alone.
    EXPECT_FALSE(grid->DataLink()->FieldAttrs(2).readOnly);
    cols.SetState(TDBGridColumnsState::csDefault);
    EXPECT_EQ(cols.Count(), 4) << "the grid makes its own columns again";
    EXPECT_FALSE(cols[0]->Stored());
}

TEST_F(GridTest, DateColumnsTakeTheWidthOfTheConfiguredFormat) {
    // G_Option is shared across tests, so the formats are saved here and put back at the end.
    const QString savedDate = G_Option.DateFormat, savedTime = G_Option.TimeFormat;
    G_Option.DateFormat = QStringLiteral("yyyy/MM/dd");
    G_Option.TimeFormat = QStringLiteral("HH:mm:ss");
    open({{1, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))}},
         {{"ID", FieldType::Number, 22, 6, 0}, {"HIRED", FieldType::Date}},
         QStringLiteral("SELECT ID, HIRED FROM EMP"));
    // The date takes 10 characters, the space 1 and the time 8, which makes 19.
    EXPECT_EQ(grid->DataLink()->FieldAttrs(1).displayWidth, 19);
    EXPECT_EQ(cell(0, 1), QStringLiteral("2024/05/06 07:08:09"));
    const int digit = QFontMetrics(grid->font()).horizontalAdvance(QLatin1Char('0'));
    EXPECT_GE(grid->columnWidth(1), 19 * digit);
    // a user's resize of an internal column goes to the field's display width
    grid->horizontalHeader()->resizeSection(1, 40 * digit);
    EXPECT_GT(grid->DataLink()->FieldAttrs(1).displayWidth, 19);
    G_Option.DateFormat = savedDate;
    G_Option.TimeFormat = savedTime;
}

TEST_F(GridTest, AColumnWithItsOwnMenuShowsIt) {
    open(fiveRows());
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    grid->Columns()[2]->SetPopupMenu(&menu);
    const QPoint at = grid->visualRect(grid->Model()->index(1, 2)).center();
    QContextMenuEvent ev(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &ev);
    // The menu is still open when sendEvent returns, so it has to pop up without blocking; one
    // that waited for a choice would stop the test.
    EXPECT_TRUE(menu.isVisible());
    // Hidden again first, so that the last check can tell whether column 1, which has no menu of
    // its own, opened it.
    menu.hide();
    const QPoint other = grid->visualRect(grid->Model()->index(1, 1)).center();
    QContextMenuEvent ev2(QContextMenuEvent::Mouse, other, grid->viewport()->mapToGlobal(other));
    QApplication::sendEvent(grid->viewport(), &ev2);
    EXPECT_FALSE(menu.isVisible());
}
