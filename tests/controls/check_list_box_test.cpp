/*
 * Drives a two-column check list box with simulated mouse and key input and compares the box
 * states with the events raised. The fixture shows three items, logs the left and right click
 * callbacks as L and R in one shared list, and turns an item index and a column into a click
 * position. The rule behind most checks is a coupling: checking the right box checks the left one,
 * and clearing the left box clears the right one, but for clicks only, not for the setters. SetUp
 * waits until the window is active, since key input depends on it.
 */
#include "controls/check_list_box.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace qzo::controls;

namespace {
struct CheckListFixture : ::testing::Test {
    TqzCheckListBox list;
    QStringList events;
    void SetUp() override {
        list.addItems({QStringLiteral("CONNECT"), QStringLiteral("RESOURCE"), QStringLiteral("DBA")});
        list.OnClickCheckL = [this](TqzCheckListBox*) { events << QStringLiteral("L"); };
        list.OnClickCheckR = [this](TqzCheckListBox*) { events << QStringLiteral("R"); };
        list.resize(300, 200);
        list.show();
        QApplication::setActiveWindow(&list);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
    }
    // A left click in the left (column 0) or right (column 1) box of an item.
    void clickBox(int index, int column) {
        const QRect r = list.visualItemRect(list.item(index));
        // Aims at the middle of the box: with a box width of 16, column 1 is hit 24 pixels from
        // the item's left edge.
        QTest::mouseClick(
            list.viewport(), Qt::LeftButton, {},
            QPoint(r.left() + column * list.CheckWidth() + list.CheckWidth() / 2, r.center().y()));
    }
};
}  // namespace

// The clicked box reports first and the coupled one after it, so the order of the log matters.
TEST_F(CheckListFixture, CheckingTheRightBoxChecksTheLeftOne) {
    clickBox(0, 1);
    EXPECT_TRUE(list.CheckedR(0));
    EXPECT_TRUE(list.CheckedL(0));
    EXPECT_EQ(events, (QStringList{QStringLiteral("R"), QStringLiteral("L")}));
}

TEST_F(CheckListFixture, ClearingTheLeftBoxClearsTheRightOne) {
    list.setCheckedL(1, true);
    list.setCheckedR(1, true);
    EXPECT_TRUE(events.isEmpty()) << "states set by program raise no event";
    clickBox(1, 0);
    EXPECT_FALSE(list.CheckedL(1));
    EXPECT_FALSE(list.CheckedR(1));
    EXPECT_EQ(events, (QStringList{QStringLiteral("L"), QStringLiteral("R")}));
}

TEST_F(CheckListFixture, CouplingAndDisabledBoxes) {
    list.setCheckedR(0, true);
    EXPECT_FALSE(list.CheckedL(0)) << "no coupling by program";

    list.setCheckedL(2, true);
    list.setCheckedR(2, true);
    list.setItemEnabledR(2, false);
    clickBox(2, 1);
    EXPECT_TRUE(list.CheckedR(2)) << "a disabled box cannot be clicked";
    clickBox(2, 0);
    EXPECT_FALSE(list.CheckedR(2)) << "clearing the left box still clears a disabled right box";

    list.setItemEnabledL(1, false);
    clickBox(1, 1);
    EXPECT_TRUE(list.CheckedL(1)) << "the coupling reaches a disabled left box";

    // With grayed allowed, one click moves an unchecked box to PartiallyChecked. That does not
    // count as checked, so the left box is not pulled along.
    list.setAllowGrayed(true);
    list.setStateL(0, Qt::Unchecked);
    list.setStateR(0, Qt::Unchecked);
    clickBox(0, 1);
    EXPECT_EQ(list.StateR(0), Qt::PartiallyChecked);
    EXPECT_EQ(list.StateL(0), Qt::Unchecked);
    EXPECT_FALSE(list.CheckedR(0)) << "grayed reads unchecked";
}

TEST_F(CheckListFixture, SpaceTogglesOnlyTheLeftBoxOfTheCurrentItem) {
    list.setFocus();
    list.setCurrentRow(1);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(list.CheckedL(1));
    EXPECT_FALSE(list.CheckedR(1));
    EXPECT_FALSE(list.CheckedL(0));
}

TEST_F(CheckListFixture, BaselineOfAllStates) {
    list.setCheckedL(0, true);
    list.Save();
    EXPECT_FALSE(list.IsChanged());
    clickBox(2, 0);
    EXPECT_TRUE(list.IsChanged());
    EXPECT_TRUE(list.IsChangedLines(2));
    EXPECT_FALSE(list.IsChangedLines(0));
    // The second click returns to the saved state, so the comparison is by value and not by a flag
    // set on the first click.
    clickBox(2, 0);
    EXPECT_FALSE(list.IsChanged());

    // An item added after Save() has no baseline and counts as changed, as does index -1.
    list.addItem(QStringLiteral("NEW"));
    EXPECT_TRUE(list.IsChanged());
    EXPECT_TRUE(list.IsChangedLines(3));
    EXPECT_TRUE(list.IsChangedLines(-1));
    EXPECT_THROW(list.CheckedL(9), std::out_of_range);

    list.setItemData(3, 42);
    EXPECT_EQ(list.ItemData(3), 42);
    EXPECT_EQ(list.ItemData(0), 0);
}

TEST_F(CheckListFixture, ADoubleClickOnABoxTogglesItTwice) {
    // Through the window, as the system delivers it: press, release, double-click, release.
    const QRect r = list.visualItemRect(list.item(0));
    const QPoint inLeftBox =
        list.viewport()->mapTo(&list, QPoint(r.left() + list.CheckWidth() / 2, r.center().y()));
    QTest::mouseDClick(list.windowHandle(), Qt::LeftButton, {}, inLeftBox);
    EXPECT_FALSE(list.CheckedL(0));
    EXPECT_EQ(events, (QStringList{QStringLiteral("L"), QStringLiteral("L")}));
}
