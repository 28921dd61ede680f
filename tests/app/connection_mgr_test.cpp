#include "app/connection_mgr.h"

#include "app/color_scheme.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qzo::app;

using qzo::colors::clBtnFace;
using qzo::colors::clBtnText;

TEST(ConectionMgr, TextColourIsBackgroundLess96PerChannelModulo256) {
    TqzConectionMgr mgr;
    struct Case {
        TColor in, out;
    } cases[] = {
        {0x00FFFFFF, 0x009F9F9F},                            // white
        {0x00101010, 0x00B0B0B0},                            // 16 wraps to 176
        {0x00000000, 0x00A0A0A0}, {0x0060FF10, 0x00009FB0},  // each byte on its own, red in the low byte
        {0x0060C810, 0x000068B0},                            // (16, 200, 96) gives (176, 104, 0)
    };
    for (const Case& c : cases)
        EXPECT_EQ(mgr.L_fncGetInvertColor(c.in), c.out) << std::hex << c.in;
}

TEST(ConectionMgr, SystemColoursAreConvertedAndBadValuesGiveButtonFace) {
    TqzConectionMgr mgr;
    std::uint32_t face = 0;
    ASSERT_TRUE(ColorToRGB(clBtnFace, &face));
    const TColor inverted = mgr.L_fncGetInvertColor(clBtnFace);
    EXPECT_EQ(std::uint32_t(inverted) >> 24, 0u);  // no system-colour bits left
    EXPECT_EQ(std::uint32_t(inverted) & 0xFF, ((face & 0xFF) - 96) & 0xFF);
    EXPECT_EQ(mgr.L_fncGetInvertColor(TColor(0x1FFFFFFF)), clBtnFace);  // "no colour"
    EXPECT_EQ(mgr.L_fncGetInvertColor(TColor(0xFF0000FF)), clBtnFace);  // no such system colour
}

TEST(ConectionMgr, ConnectionsKeepTheirFirstRegistration) {
    TqzConectionMgr mgr;
    EXPECT_EQ(mgr.L_fncAddConnection(QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 0x00FFFFFF, 101), 101);
    EXPECT_EQ(mgr.L_fncGetBackgroundColor(101), 0x00FFFFFF);
    EXPECT_EQ(mgr.L_fncGetForegroundColor(101), 0x009F9F9F);

    // the same session again: unchanged
    EXPECT_EQ(mgr.L_fncAddConnection(QStringLiteral("HR"), QStringLiteral("ORCL"), 0x000000FF, 101), 101);
    TqzConnectionData data;
    ASSERT_TRUE(mgr.connectionData(101, &data));
    EXPECT_EQ(data.Schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(data.BackgroundColor, 0x00FFFFFF);

    EXPECT_EQ(mgr.L_fncGetBackgroundColor(999), clBtnFace);
    EXPECT_EQ(mgr.L_fncGetForegroundColor(999), clBtnText);
    mgr.L_prcRemoveConnection(101);
    mgr.L_prcRemoveConnection(101);  // a second removal is harmless
    EXPECT_EQ(mgr.L_fncGetBackgroundColor(101), clBtnFace);
}

TEST(ConectionMgr, SameSessionIdOfAnotherDatabaseGetsItsOwnKey) {
    TqzConectionMgr mgr;
    const int a = mgr.L_fncAddConnection(QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 0x000000FF, 42);
    const int b = mgr.L_fncAddConnection(QStringLiteral("SCOTT"), QStringLiteral("TEST"), 0x0000FF00, 42);
    const int c = mgr.L_fncAddConnection(QStringLiteral("HR"), QStringLiteral("DEV"), 0x00FF0000, 42);
    EXPECT_EQ(a, 42);
    EXPECT_NE(b, 42);
    EXPECT_NE(c, 42);
    EXPECT_NE(b, c);
    EXPECT_LT(b, 0);  // never a real session id, never 0 ("no session")
    EXPECT_EQ(mgr.L_fncGetBackgroundColor(a), 0x000000FF);
    EXPECT_EQ(mgr.L_fncGetBackgroundColor(b), 0x0000FF00);
    EXPECT_EQ(mgr.L_fncGetBackgroundColor(c), 0x00FF0000);

    mgr.L_prcRemoveConnection(b);
    EXPECT_EQ(mgr.L_fncGetBackgroundColor(a), 0x000000FF);
    mgr.L_prcRemoveConnection(a);
    EXPECT_EQ(mgr.L_fncGetBackgroundColor(c), 0x00FF0000);
}

TEST(ConectionMgr, EmptySchemaOrDatabaseIsRefusedBeforeAnythingIsStored) {
    TqzConectionMgr mgr;
    try {
        mgr.L_fncAddConnection(QString(), QStringLiteral("ORCL"), 0, 7);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Schema name []");
    }
    try {
        mgr.L_fncAddConnection(QStringLiteral("SCOTT"), QString(), 0, 7);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Database name []");
    }
    EXPECT_FALSE(mgr.connectionData(7, nullptr));
}

TEST(ConectionMgr, KnownWindowKeepsItsSessionUntilChangedAndRemovedOnesAreForgotten) {
    TqzConectionMgr mgr;
    mgr.L_prcAddHandle(1000, 11);
    mgr.L_prcAddHandle(1000, 12);  // a known window keeps its session
    EXPECT_EQ(mgr.L_fncGetSessionID(1000), 11);
    mgr.ChangeSessionID(1000, 12);
    EXPECT_EQ(mgr.L_fncGetSessionID(1000), 12);
    mgr.ChangeSessionID(2000, 13);  // unknown: added
    EXPECT_EQ(mgr.L_fncGetSessionID(2000), 13);
    mgr.L_prcRemoveHandle(1000);
    EXPECT_EQ(mgr.L_fncGetSessionID(1000), 0);
    EXPECT_EQ(mgr.L_fncGetSessionID(2000), 13);
    mgr.L_prcRemoveHandle(4242);  // unknown: nothing happens
    EXPECT_EQ(mgr.L_fncGetSessionID(-5), 0);
}

// A panel in a connection's colour: the default colour (the button face) is
// the face of the scheme in force, also after the scheme changed while the
// panel was open; a colour the user chose stays as chosen.
TEST(ConectionMgr, APanelInTheConnectionsColourFollowsTheScheme) {
    struct Restore {
        TqzConectionMgr* before = qzConectionMgr;
        ~Restore() {
            qzo::app::ApplyScheme(false);
            qzConectionMgr = before;
        }
    } restore;
    TqzConectionMgr mgr;
    qzConectionMgr = &mgr;
    const int plain = mgr.L_fncAddConnection(QStringLiteral("SCOTT"), QStringLiteral("ORCL"), clBtnFace, 1);
    const int chosen = mgr.L_fncAddConnection(QStringLiteral("HR"), QStringLiteral("ORCL"), 0x000000FF, 2);
    QWidget plainPanel, chosenPanel;
    ShowConnectionColor(&plainPanel, plain);
    ShowConnectionColor(&chosenPanel, chosen);
    for (const bool dark : {false, true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        qzo::app::ApplyScheme(dark);
        EXPECT_EQ(plainPanel.palette().color(QPalette::Window),
                  QApplication::palette().color(QPalette::Button));
        EXPECT_EQ(chosenPanel.palette().color(QPalette::Window), QColor(0xFF, 0, 0));
        EXPECT_TRUE(plainPanel.autoFillBackground());
    }
}
