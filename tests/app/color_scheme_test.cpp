// The light and dark colour schemes: one table of colours, every text readable
// on its background in both, and the scheme the option and the desktop give.

#include "app/color_scheme.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace {

// The platform's roles are drawn by the light style itself; the program's own
// colours are its to keep readable in both schemes.
bool programsOwn(TSchemeRole role) {
    return role >= TSchemeRole::HoverPanel;
}

}  // namespace

TEST(ColorScheme, TheTableHoldsEveryRoleOnceInItsOrder) {
    const std::vector<TSchemeColor>& colors = SchemeColors();
    ASSERT_EQ(colors.size(), size_t(TSchemeRole::Count));
    for (size_t i = 0; i < colors.size(); ++i)
        EXPECT_EQ(size_t(colors[i].role), i) << colors[i].name;
}

// WCAG AA for normal text: 4.5:1, for every text colour on the background it is
// read on, in the dark scheme and, for the program's own colours, the light one.
TEST(ColorScheme, EveryTextMeetsAaContrastInBothSchemes) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0xFF0000), Qt::white), 4.0, 0.01);  // the old string red fails
    for (const TSchemeContrastPair& pair : SchemeContrastPairs()) {
        const auto name = [&](TSchemeRole r) { return SchemeColors().at(size_t(r)).name; };
        for (bool dark : {false, true}) {
            if (!dark && !(programsOwn(pair.text) && programsOwn(pair.back)))
                continue;
            EXPECT_GE(ContrastRatio(SchemeColor(pair.text, dark), SchemeColor(pair.back, dark)), 4.5)
                << name(pair.text) << " on " << name(pair.back) << (dark ? " (dark)" : " (light)");
        }
    }
}

TEST(ColorScheme, TextOnAChosenColourFollowsItsContrast) {
    EXPECT_EQ(ReadableTextOn(QColor(0xFFFF80)), QColor(Qt::black));
    EXPECT_EQ(ReadableTextOn(QColor(0x202060)), QColor(Qt::white));
    EXPECT_EQ(ReadableTextOn(QColor(0xD02020)), QColor(Qt::white));
    // the connection's own text colour where it reads, else black or white
    EXPECT_EQ(ReadableTextOn(QColor(0xFFFF80), QColor(0x9F9F20)), QColor(Qt::black)) << "2.6:1";
    EXPECT_EQ(ReadableTextOn(QColor(0xFFFF80), QColor(0x000080)), QColor(0x000080));
}

TEST(ColorScheme, TheOptionOverridesTheDesktopAndAutoFollowsIt) {
    const struct {
        TColorScheme option;
        std::optional<bool> desktop;
        bool dark;
    } cases[] = {
        {TColorScheme::Auto, std::nullopt, false}, {TColorScheme::Auto, true, true},
        {TColorScheme::Auto, false, false},        {TColorScheme::Light, true, false},
        {TColorScheme::Dark, false, true},         {TColorScheme::Dark, std::nullopt, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SchemeIsDark(c.option, c.desktop), c.dark) << int(c.option);
}

// Putting the dark scheme in force gives the application its dark palette and
// tells the windows once; the light one gives the style's palette back.
TEST(ColorScheme, ApplyingASchemeSetsThePaletteAndTellsTheWindowsOnce) {
    ASSERT_FALSE(DarkScheme());
    const QPalette light = QApplication::palette();
    QSignalSpy spy(TSchemeNotifier::instance(), &TSchemeNotifier::changed);
    ApplyScheme(true);
    ApplyScheme(true);
    EXPECT_TRUE(DarkScheme());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toBool(), true);
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), SchemeColor(TSchemeRole::Base, true));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), SchemeColor(TSchemeRole::Text, true));
    ApplyScheme(false);
    EXPECT_FALSE(DarkScheme());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), light.color(QPalette::Base));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), light.color(QPalette::Text));
}

// A window open while the scheme changes (the start's question, when the
// desktop's answer comes after it showed) takes the scheme's background with
// its controls, both ways.
TEST(ColorScheme, AWindowOpenWhileTheSchemeChangesFollowsIt) {
    ASSERT_FALSE(DarkScheme());
    const auto restore = qScopeGuard([] { ApplyScheme(false); });
    const QColor light = QApplication::palette().color(QPalette::Window);
    QDialog question;
    auto* label = new QLabel(QStringLiteral("?"), &question);
    question.show();
    for (bool dark : {true, false}) {
        ApplyScheme(dark);
        const QColor expected = dark ? SchemeColor(TSchemeRole::Window, true) : light;
        EXPECT_EQ(question.palette().color(QPalette::Window), expected) << (dark ? "dark" : "light");
        EXPECT_EQ(label->palette().color(QPalette::Window), expected) << (dark ? "dark" : "light");
    }
}

// A widget the program styles with a style sheet (a bold header, a frame) takes
// the scheme's text and background too when the scheme changes while it is
// shown, as every other widget does: a light text left on the dark panel, or a
// dark one, is not read.
TEST(ColorScheme, AWidgetWithAStyleSheetFollowsTheSchemeWhileShown) {
    ASSERT_FALSE(DarkScheme());
    const auto restore = qScopeGuard([] { ApplyScheme(false); });
    QWidget panel;
    auto* header = new QPushButton(QStringLiteral("Object Tree"), &panel);
    header->setFlat(true);
    header->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px; font-weight: bold;"));
    panel.resize(200, 40);
    panel.show();
    const auto ink = [header] {
        QImage image(header->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        header->render(&image);
        return image;
    };
    const QImage before = ink();
    for (bool dark : {true, false}) {
        ApplyScheme(dark);
        EXPECT_EQ(header->palette().color(QPalette::ButtonText),
                  QApplication::palette().color(QPalette::ButtonText))
            << (dark ? "dark" : "light");
    }
    EXPECT_EQ(ink(), before);
    ApplyScheme(true);
    const QImage dark = ink();
    const QColor text = SchemeColor(TSchemeRole::ButtonText, true);
    bool found = false;
    for (int y = 0; y < dark.height() && !found; ++y)
        for (int x = 0; x < dark.width() && !found; ++x)
            found = dark.pixelColor(x, y).rgb() == text.rgb();
    EXPECT_TRUE(found) << "the dark scheme's text colour is nowhere in the header";
}

// A list's cell coloured by a role of the scheme (an active session in red, the
// own one in blue) takes that role's colour in the other scheme when the scheme
// changes while the list is open, in a tree list and a plain one, nested rows
// too; a cell whose role was taken away, and one coloured by hand, are left.
TEST(ColorScheme, ListCellsColouredByARoleFollowTheScheme) {
    ASSERT_FALSE(DarkScheme());
    const auto restore = qScopeGuard([] { ApplyScheme(false); });
    QWidget window;
    auto* tree = new QTreeWidget(&window);
    tree->setColumnCount(2);
    auto* top = new QTreeWidgetItem(tree, QStringList{QStringLiteral("a"), QStringLiteral("b")});
    auto* child = new QTreeWidgetItem(top, QStringList{QStringLiteral("c"), QStringLiteral("d")});
    SetSchemeForeground(top, 1, TSchemeRole::ErrorText);
    SetSchemeForeground(child, 0, TSchemeRole::NoticeText);
    SetSchemeForeground(child, 1, TSchemeRole::ErrorText);
    SetSchemeForeground(child, 1, std::nullopt);
    top->setForeground(0, QColor(0x123456));
    auto* plain = new QListWidget(&window);
    auto* marked = new QListWidgetItem(QStringLiteral("m"), plain);
    auto* unmarked = new QListWidgetItem(QStringLiteral("u"), plain);
    SetSchemeForeground(marked, TSchemeRole::ErrorText);
    SetSchemeForeground(unmarked, TSchemeRole::ErrorText);
    SetSchemeForeground(unmarked, std::nullopt);
    for (bool dark : {false, true, false}) {
        ApplyScheme(dark);
        const char* scheme = dark ? "dark" : "light";
        EXPECT_EQ(top->foreground(1).color(), SchemeColor(TSchemeRole::ErrorText, dark)) << scheme;
        EXPECT_EQ(child->foreground(0).color(), SchemeColor(TSchemeRole::NoticeText, dark)) << scheme;
        EXPECT_EQ(child->foreground(1).style(), Qt::NoBrush) << scheme;
        EXPECT_EQ(top->foreground(0).color(), QColor(0x123456)) << scheme;
        EXPECT_EQ(marked->foreground().color(), SchemeColor(TSchemeRole::ErrorText, dark)) << scheme;
        EXPECT_EQ(unmarked->foreground().style(), Qt::NoBrush) << scheme;
    }
}
