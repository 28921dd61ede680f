// Sizes read back from a stored layout keep every window and pane usable.

#include "app/pane_size.h"

#include "app/qz_registry.h"
#include "support/settings_sandbox.h"

#include <QLabel>
#include <QSplitter>

#include <gtest/gtest.h>

using namespace qzo::app;

TEST(PaneSize, StoredSplitKeepsBothPanesOpen) {
    struct Case {
        const char* name;
        int total, stored, index;
        QList<int> want;
    };
    const Case cases[] = {
        {"as stored", 500, 190, 1, {310, 190}},
        {"the head pane stored", 500, 190, 0, {190, 310}},
        {"nothing", 500, 0, 1, {440, 60}},
        {"less than nothing", 500, -300, 1, {440, 60}},
        {"more than the splitter", 500, 9000, 1, {60, 440}},
        {"more than the splitter, head", 500, 9000, 0, {440, 60}},
        // Before the window has its size: both keep their least.
        {"a splitter of nothing", 0, 190, 1, {60, 60}},
        {"a splitter smaller than both", 90, 50, 1, {60, 60}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredSplit(c.total, c.stored, c.index), c.want) << c.name;
    EXPECT_EQ(StoredSplit(500, 10, 0, 30), (QList<int>{30, 470}));
    EXPECT_EQ(StoredPaneSize(120, 500), 120);
    EXPECT_EQ(StoredPaneSize(480, 500), 440);
}

TEST(PaneSize, AWindowSideStoredTooSmallOpensAtItsOwnSize) {
    const QSize own(760, 600);
    EXPECT_EQ(StoredWindowSize(QSize(705, 505), own), QSize(705, 505));
    EXPECT_EQ(StoredWindowSize(QSize(0, 0), own), own);
    EXPECT_EQ(StoredWindowSize(QSize(-300, 505), own), QSize(760, 505));
    EXPECT_EQ(StoredWindowSize(QSize(705, 100), own), QSize(705, 600));
    // The least size is a choice the user could make.
    EXPECT_EQ(StoredWindowSize(kMinWindowSize, own), kMinWindowSize);
    // Larger than any screen is the caller's to cut to its screen.
    EXPECT_EQ(StoredWindowSize(QSize(9000, 9000), own), QSize(9000, 9000));
    // A window without a size of its own yet still opens at the least.
    EXPECT_EQ(StoredWindowSize(QSize(0, 0), QSize(0, 0)), kMinWindowSize);
}

class PaneSizeSettings : public SettingsTest {};

TEST_F(PaneSizeSettings, ReadWindowSizeTakesTheStoredValuesOrTheFallback) {
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\PANETEST"), true));
    EXPECT_EQ(ReadWindowSize(reg, QSize(640, 480)), QSize(640, 480));
    reg.WriteInteger(QStringLiteral("Width"), 705);
    EXPECT_EQ(ReadWindowSize(reg, QSize(640, 480)), QSize(705, 480));
    reg.WriteInteger(QStringLiteral("Height"), 0);
    EXPECT_EQ(ReadWindowSize(reg, QSize(640, 480)), QSize(705, 480));
    reg.CloseKey();
}

TEST(PaneSize, KeepPanesOpenAlongTheSplittersOrientation) {
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QSplitter splitter(orientation);
        auto* head = new QLabel(&splitter);
        auto* tail = new QLabel(&splitter);
        head->setMinimumHeight(80);
        KeepPanesOpen(&splitter, 1);
        EXPECT_FALSE(splitter.childrenCollapsible());
        if (orientation == Qt::Vertical) {
            EXPECT_EQ(head->minimumHeight(), 80);  // a larger least of its own stands
            EXPECT_EQ(tail->minimumHeight(), kMinPaneSize);
            EXPECT_EQ(tail->minimumWidth(), 0);
        } else {
            EXPECT_EQ(head->minimumWidth(), kMinPaneSize);
            EXPECT_EQ(tail->minimumWidth(), kMinPaneSize);
            EXPECT_EQ(tail->minimumHeight(), 0);
        }
        // The room the splitter gains goes to the growing pane.
        splitter.resize(orientation == Qt::Vertical ? QSize(200, 300) : QSize(300, 200));
        splitter.setSizes({150, 150});
        splitter.resize(orientation == Qt::Vertical ? QSize(200, 500) : QSize(500, 200));
        EXPECT_EQ(splitter.sizes().value(0), 150);
    }
}
