#include "controls/list_view.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

using namespace qzo::controls;

namespace {
QStringList captions(const TqzListView& v) {
    QStringList out;
    for (int i = 0; i < v.ItemCount(); ++i)
        out << v.Items(i)->text(0);
    return out;
}

struct ListViewFixture : ::testing::Test {
    TqzListView view;
    void SetUp() override {
        view.setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("SIZE"), QStringLiteral("CREATED")});
        view.setColumnAlignment(1, Qt::AlignRight);
        view.AddItem(QStringLiteral("b"), {QStringLiteral("1,200"), QStringLiteral("2024/03/01 10:00:00")});
        view.AddItem(QStringLiteral("c"), {QStringLiteral("999"), QStringLiteral("2023/12/31 23:59:59")});
        view.AddItem(QStringLiteral("a"), {QStringLiteral("x"), QStringLiteral("2024/03/01 09:00:00")});
        view.AddItem(QStringLiteral("d"), {QStringLiteral("1.001")});
        view.AddItem(QStringLiteral("e"), {QStringLiteral("1.004")});
    }
};
}  // namespace

TEST(ListViewHeader, AListWithoutColumnsShowsNoMadeUpCaption) {
    TqzListView fresh;
    ASSERT_EQ(fresh.columnCount(), 1);
    EXPECT_EQ(fresh.model()->headerData(0, Qt::Horizontal).toString(), QString());
    fresh.setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("SIZE")});
    EXPECT_EQ(fresh.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("SIZE"));
}

TEST_F(ListViewFixture, BeforeAnyClickItOrdersByCaptionAscending) {
    EXPECT_EQ(view.SortID(), 1);
    EXPECT_LT(view.Compare(view.Items(2), view.Items(0)), 0);
    view.Sort();
    EXPECT_EQ(captions(view), (QStringList{"a", "b", "c", "d", "e"}));
}

TEST_F(ListViewFixture, HeaderClicksSortAscendingThenDescending) {
    std::vector<int> clicked;
    view.OnColumnClick = [&](TqzListView*, int column) { clicked.push_back(column); };
    view.ColumnClick(1);
    EXPECT_EQ(view.SortID(), 2);
    // Numbers: commas ignored, no number counts as 0, close values still ordered.
    EXPECT_EQ(captions(view), (QStringList{"a", "d", "e", "c", "b"}));
    view.ColumnClick(1);
    EXPECT_EQ(view.SortID(), -2);
    EXPECT_EQ(captions(view), (QStringList{"b", "c", "e", "d", "a"}));
    view.ColumnClick(2);
    EXPECT_EQ(view.SortID(), 3);
    // Date-times as the program writes them order as text; a missing sub-item is empty.
    EXPECT_EQ(captions(view), (QStringList{"e", "d", "c", "a", "b"})) << "equal items keep their order";
    EXPECT_EQ(clicked, (std::vector<int>{1, 1, 2}));
}

TEST_F(ListViewFixture, TextCompareIsCaseSensitiveAndCompareEventCanOverride) {
    auto* lower = view.AddItem(QStringLiteral("abc"));
    auto* upper = view.AddItem(QStringLiteral("ABC"));
    EXPECT_NE(view.Compare(lower, upper), 0);
    view.OnCompare = [](TqzListView*, QTreeWidgetItem*, QTreeWidgetItem*, int, int& compare) { compare = 0; };
    EXPECT_EQ(view.Compare(lower, upper), 0);
    view.setSortID(9);
    int raised = 0;
    view.OnCompare = [&](TqzListView*, QTreeWidgetItem*, QTreeWidgetItem*, int, int&) { ++raised; };
    EXPECT_EQ(view.Compare(lower, upper), 0);
    EXPECT_EQ(raised, 0) << "a sort column beyond the columns compares equal without the event";
}

TEST_F(ListViewFixture, CopyJoinsSelectedCaptionsWithLineBreaks) {
    view.setMultiSelect(true);
    view.Items(0)->setText(0, QStringLiteral("A"));
    view.Items(1)->setText(0, QString());
    view.Items(2)->setText(0, QStringLiteral("c"));
    for (int i = 0; i < 3; ++i)
        view.Items(i)->setSelected(true);
    view.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\r\n\r\nc"));

    view.clearSelection();
    view.Items(1)->setSelected(true);
    view.Items(2)->setSelected(true);
    view.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("c"))
        << "an empty first caption adds no break";
}

TEST_F(ListViewFixture, SelectAllOnlyInMultiSelection) {
    view.selectAll();
    EXPECT_TRUE(view.selectedItems().isEmpty());
    view.setMultiSelect(true);
    view.selectAll();
    EXPECT_EQ(view.selectedItems().size(), 5);
}

TEST_F(ListViewFixture, SortKeepsEverySelectedRowAndTheCurrentOne) {
    view.setMultiSelect(true);
    for (int i = 0; i < 300; ++i)
        view.AddItem(QStringLiteral("n%1").arg(i, 3, 10, QLatin1Char('0')), {QString::number(300 - i)});
    QSet<QString> chosen;
    for (int i = 0; i < view.ItemCount(); i += 3) {
        view.Items(i)->setSelected(true);
        chosen.insert(view.Items(i)->text(0));
    }
    QTreeWidgetItem* current = view.Items(7);
    view.setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (int column : {1, 1, 0}) {
        view.ColumnClick(column);
        QSet<QString> after;
        for (QTreeWidgetItem* it : view.selectedItems())
            after.insert(it->text(0));
        EXPECT_EQ(after, chosen) << "column " << column;
        EXPECT_EQ(view.currentItem(), current);
        EXPECT_FALSE(current->isSelected());
    }
    // The numbers run against the names, so each sort really moved the rows.
    view.ColumnClick(1);
    EXPECT_EQ(view.Items(0)->text(0), QStringLiteral("a"));
    EXPECT_EQ(view.Items(1)->text(0), QStringLiteral("n299"));
    EXPECT_EQ(view.Items(view.ItemCount() - 3)->text(0), QStringLiteral("n000"));
}

// Rows of equal keys keep the order they had before the click, both ways, with
// enough of them that an order-keeping sort is needed; every row selected stays so.
TEST(ListViewSort, EqualKeysKeepTheirOrderBothWaysAndAFullSelectionStays) {
    TqzListView view;
    view.setMultiSelect(true);
    view.setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("SIZE"), QStringLiteral("KIND")});
    view.setColumnAlignment(1, Qt::AlignRight);
    for (int i = 0; i < 200; ++i)
        view.AddItem(QStringLiteral("r%1").arg((i * 37) % 200, 3, 10, QLatin1Char('0')),
                     {QString::number(i % 3 * 1000), QString::number(i % 4)});
    view.selectAll();
    for (int column : {1, 1, 2, 2, 1}) {
        const bool descending = std::abs(view.SortID()) == column + 1 && view.SortID() > 0;
        std::vector<QTreeWidgetItem*> expected;
        for (int i = 0; i < view.ItemCount(); ++i)
            expected.push_back(view.Items(i));
        std::stable_sort(expected.begin(), expected.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            // Numbers and single digits: their order as text is their order as numbers.
            const double x = a->text(column).toDouble(), y = b->text(column).toDouble();
            return descending ? y < x : x < y;
        });
        view.ColumnClick(column);
        ASSERT_EQ(view.SortID(), descending ? -(column + 1) : column + 1);
        std::vector<QTreeWidgetItem*> now;
        for (int i = 0; i < view.ItemCount(); ++i)
            now.push_back(view.Items(i));
        EXPECT_TRUE(now == expected) << "column " << column << (descending ? " descending" : "");
        EXPECT_EQ(view.selectedItems().size(), view.ItemCount()) << "column " << column;
    }
}

// A sort moves the rows without touching the selection: every item says it is
// selected exactly when the list has it selected, nobody is told the selection
// changed, and the current item is announced last, where it now stands.
TEST(ListViewSort, ItemsAgreeWithTheSelectionAndNoSelectionChangeIsAnnounced) {
    for (const bool multi : {true, false}) {
        TqzListView view;
        view.setMultiSelect(multi);
        view.setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("SIZE")});
        view.setColumnAlignment(1, Qt::AlignRight);
        for (int i = 0; i < 60; ++i)
            view.AddItem(QStringLiteral("r%1").arg((i * 7) % 60, 2, 10, QLatin1Char('0')),
                         {QString::number((i + 1) % 5)});
        for (int i = 0; i < view.ItemCount(); i += multi ? 4 : 100)
            view.Items(i)->setSelected(true);
        QTreeWidgetItem* const current = view.Items(9);
        view.setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        const QList<QTreeWidgetItem*> before = view.selectedItems();
        int selectionChanges = 0;
        QTreeWidgetItem* lastCurrent = nullptr;
        QObject::connect(&view, &QTreeWidget::itemSelectionChanged, [&] { ++selectionChanges; });
        QObject::connect(&view, &QTreeWidget::currentItemChanged,
                         [&](QTreeWidgetItem* now, QTreeWidgetItem*) { lastCurrent = now; });
        for (int column : {1, 0, 0}) {
            const QString first = view.Items(0)->text(0);
            view.ColumnClick(column);
            EXPECT_NE(view.Items(0)->text(0), first) << "the rows moved";
            for (int i = 0; i < view.ItemCount(); ++i) {
                QTreeWidgetItem* item = view.Items(i);
                EXPECT_EQ(item->isSelected(), view.selectionModel()->isSelected(view.indexFromItem(item)))
                    << qPrintable(item->text(0)) << (multi ? " multi" : " single");
                EXPECT_EQ(item->isSelected(), before.contains(item)) << qPrintable(item->text(0));
            }
            EXPECT_EQ(view.currentItem(), current);
            EXPECT_EQ(lastCurrent, current);
        }
        EXPECT_EQ(selectionChanges, 0) << (multi ? "multi" : "single");
    }
}
