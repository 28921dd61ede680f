// A text column sorts as QString::localeAwareCompare orders its texts, in the
// C locale and in collating ones, both ways, equal texts keeping their order.

#include "controls/list_view.h"
#include "controls/text_sort_keys.h"

#include <QApplication>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace qzo::controls;

namespace {
// The default locale for one test, the one before it again afterwards.
struct DefaultLocale {
    QLocale before;
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
};

QStringList MixedTexts() {
    QStringList texts = {QString(),
                         QStringLiteral(""),
                         QStringLiteral("a"),
                         QStringLiteral("A"),
                         QStringLiteral("b"),
                         QStringLiteral("B"),
                         QStringLiteral("ab"),
                         QStringLiteral("aB"),
                         QStringLiteral("Ab"),
                         QStringLiteral("a b"),
                         QStringLiteral("a-b"),
                         QStringLiteral("a_b"),
                         QStringLiteral("a1"),
                         QStringLiteral("a10"),
                         QStringLiteral("a2"),
                         QStringLiteral("1"),
                         QStringLiteral("10"),
                         QStringLiteral("9"),
                         QStringLiteral("_x"),
                         QStringLiteral("-x"),
                         QStringLiteral(" x"),
                         QStringLiteral("x"),
                         QStringLiteral("e"),
                         QStringLiteral("é"),
                         QStringLiteral("e\u0301"),
                         QStringLiteral("f"),
                         QStringLiteral("ä"),
                         QStringLiteral("Ä"),
                         QStringLiteral("z"),
                         QStringLiteral("あ"),
                         QStringLiteral("ア"),
                         QStringLiteral("ｱ"),
                         QStringLiteral("ぁ"),
                         QStringLiteral("か"),
                         QStringLiteral("が"),
                         QStringLiteral("カ"),
                         QStringLiteral("かんじ"),
                         QStringLiteral("カンジ"),
                         QStringLiteral("漢字"),
                         QStringLiteral("漢"),
                         QStringLiteral("字"),
                         QStringLiteral("日本"),
                         QStringLiteral("にほん"),
                         QStringLiteral("ー"),
                         QStringLiteral("Ａ"),
                         QStringLiteral("\U0001F600"),
                         QStringLiteral("\uE000"),
                         QStringLiteral("\u0001"),
                         QStringLiteral("TABLE_1"),
                         QStringLiteral("TABLE_1"),
                         QStringLiteral("TABLE_10"),
                         QStringLiteral("TABLE_ABCDEFGHIJ"),
                         QStringLiteral("TABLE_ABCDEFGH"),
                         QStringLiteral("TABLE_ABCDEFGHIJ"),
                         QStringLiteral("TABLE_ABCDEFGHIJ2"),
                         QStringLiteral("TABLE_ABCDEFGHIJKLMNOPQRSTU"),
                         QStringLiteral("TABLE_ABCDEFGHIJKLMNOPQRSTUV"),
                         QStringLiteral("TABLE_ABCDEFGHIJKLMNOPQRSTU"),
                         QStringLiteral("表_テーブル"),
                         QStringLiteral("表_てーぶる"),
                         QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
                         QStringLiteral("a") + QChar(0),
                         QStringLiteral("a\u0302\u0323"),
                         QStringLiteral("a\u0323\u0302"),
                         QStringLiteral("\u1EAD")};
    texts << texts.mid(20, 12);  // more equal texts, apart from their twins
    // Many texts of few letters: long shared beginnings and many equal ones.
    const QStringList pieces = {QStringLiteral("a"),  QStringLiteral("A"),  QStringLiteral("_"),
                                QStringLiteral("か"), QStringLiteral("カ"), QStringLiteral("1"),
                                QStringLiteral("ab"), QStringLiteral("漢")};
    quint32 seed = 12345;
    for (int i = 0; i < 400; ++i) {
        QString text;
        seed = seed * 1103515245u + 12345u;
        for (int n = int(seed >> 28); n > 0; --n) {
            seed = seed * 1103515245u + 12345u;
            text += pieces[int(seed >> 29)];
        }
        texts << text;
    }
    return texts;
}

std::vector<QTreeWidgetItem*> Rows(const TqzListView& view) {
    std::vector<QTreeWidgetItem*> rows;
    for (int i = 0; i < view.ItemCount(); ++i)
        rows.push_back(view.Items(i));
    return rows;
}

// What the texts' order was always meant to be: localeAwareCompare itself.
std::vector<QTreeWidgetItem*> StableSorted(std::vector<QTreeWidgetItem*> rows, bool descending) {
    std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int c = QString::localeAwareCompare(a->text(0), b->text(0));
        return descending ? c > 0 : c < 0;
    });
    return rows;
}

QString Describe(const std::vector<QTreeWidgetItem*>& rows) {
    QStringList texts;
    for (QTreeWidgetItem* row : rows)
        texts << QStringLiteral("[%1]").arg(row->text(0));
    return texts.join(QLatin1Char(' '));
}
}  // namespace

TEST(ListViewTextSort, OrdersAsLocaleAwareCompareInEachLocaleBothWays) {
    for (const char* name : {"C", "ja_JP", "en_US"}) {
        const DefaultLocale locale(QLatin1String(name) == QLatin1String("C") ? QLocale::c()
                                                                             : QLocale(QLatin1String(name)));
        // The locale took: only the C locale puts capitals first.
        ASSERT_EQ(QString::localeAwareCompare(QStringLiteral("a"), QStringLiteral("B")) > 0,
                  QLatin1String(name) == QLatin1String("C"))
            << name;
        TqzListView view;
        view.setHeaderLabels({QStringLiteral("NAME")});
        for (const QString& text : MixedTexts())
            view.AddItem(text);
        for (int click = 0; click < 3; ++click) {
            const bool descending = view.SortID() == 1;
            const std::vector<QTreeWidgetItem*> expected = StableSorted(Rows(view), descending);
            view.ColumnClick(0);
            ASSERT_EQ(view.SortID(), descending ? -1 : 1);
            const std::vector<QTreeWidgetItem*> now = Rows(view);
            EXPECT_TRUE(now == expected)
                << name << (descending ? " descending" : " ascending") << "\n got "
                << qPrintable(Describe(now)) << "\n want " << qPrintable(Describe(expected));
        }
    }
}

// The keys alone, without a list: no text, one, and texts the collator cannot
// tell apart, which stay where they were.
TEST(ListViewTextSort, KeysOrderFewTextsAndKeepEqualOnesInPlace) {
    const DefaultLocale locale(QLocale(QStringLiteral("ja_JP")));
    struct Case {
        QStringList texts;
        std::vector<int> ascending, descending;
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{QStringLiteral("x")}, {0}, {0}},
        {{QStringLiteral("b"), QString(), QStringLiteral("a")}, {1, 2, 0}, {0, 2, 1}},
        {{QStringLiteral("é"), QStringLiteral("e"), QStringLiteral("e\u0301")}, {1, 0, 2}, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        // Set from the last place to the first: the order of places decides ties.
        TextSortKeys keys(size_t(c.texts.size()));
        for (qsizetype i = c.texts.size() - 1; i >= 0; --i)
            keys.Set(size_t(i), c.texts[i]);
        EXPECT_EQ(keys.Order(false), c.ascending) << qPrintable(c.texts.join(QLatin1Char(',')));
        EXPECT_EQ(keys.Order(true), c.descending) << qPrintable(c.texts.join(QLatin1Char(',')));
    }
}

// The rows go back a block at a time in a long list: the list still shows its
// current item (it scrolls to follow it), every row is there once, and the
// rows selected are still the ones selected.
TEST(ListViewTextSort, ALongListFollowsItsCurrentItemAndKeepsEveryRowOnce) {
    TqzListView view;
    view.setMultiSelect(true);
    view.resize(300, 200);
    view.setHeaderLabels({QStringLiteral("NAME")});
    for (int i = 0; i < 3000; ++i)
        view.AddItem(QStringLiteral("r%1").arg((i * 7919) % 3000, 4, 10, QLatin1Char('0')));
    for (int i = 0; i < view.ItemCount(); i += 5)
        view.Items(i)->setSelected(true);
    const QList<QTreeWidgetItem*> selected = view.selectedItems();
    QTreeWidgetItem* const current = view.Items(1000);
    view.setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    view.show();
    QApplication::processEvents();
    for (int click = 0; click < 3; ++click) {
        view.verticalScrollBar()->setValue(0);
        view.ColumnClick(0);
        QApplication::processEvents();
        EXPECT_NE(view.verticalScrollBar()->value(), 0) << "click " << click;
        EXPECT_TRUE(view.viewport()->rect().contains(view.visualItemRect(current))) << "click " << click;
        ASSERT_EQ(view.ItemCount(), 3000);
        QSet<QTreeWidgetItem*> rows;
        for (int i = 0; i < view.ItemCount(); ++i) {
            rows.insert(view.Items(i));
            const QString want =
                QStringLiteral("r%1").arg(view.SortID() > 0 ? i : 2999 - i, 4, 10, QLatin1Char('0'));
            ASSERT_EQ(view.Items(i)->text(0), want) << "row " << i;
        }
        EXPECT_EQ(rows.size(), 3000);
        const QList<QTreeWidgetItem*> now = view.selectedItems();
        EXPECT_EQ(QSet<QTreeWidgetItem*>(selected.begin(), selected.end()),
                  QSet<QTreeWidgetItem*>(now.begin(), now.end()));
        EXPECT_EQ(view.currentItem(), current);
    }
}
