// The "»" of a tool bar whose commands do not all fit is the only way to the
// ones it hides (a narrow SQL window's Save and Close Result, a table editor's
// Exit): it has to read on the bar in both schemes.

#include "app/color_scheme.h"
#include "shell/image_list.h"
#include "support/screenshot.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qzo::app;
using qzo::shell::TLazyIconStyle;

namespace {

// The program's style over the platform's, as the program runs; the tests'
// own style comes back after each.
class ToolBarExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(DarkScheme());
        m_styleName = QApplication::style()->name();
        QApplication::setStyle(new TLazyIconStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    }
    void TearDown() override {
        ApplyScheme(false);
        QApplication::setStyle(QStyleFactory::create(m_styleName));
    }

    QString m_styleName;
};

// The strongest contrast of the button's picture with the bar behind it (the
// colour most of the button's pixels have).
double pictureContrast(QToolBar* bar, QToolButton* button) {
    const QImage shot = bar->grab(button->geometry()).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb back = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(back))
            back = it.key();
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, ContrastRatio(QColor::fromRgb(it.key()), QColor::fromRgb(back)));
    return best;
}

}  // namespace

// Made in either scheme, lying or standing, shown in either: a bar made before
// the scheme changed keeps its button, whose picture has to follow.
TEST_F(ToolBarExtensionTest, TheOverflowButtonReadsOnTheBarInBothSchemes) {
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const bool madeDark : {false, true}) {
            ApplyScheme(madeDark);
            QToolBar bar;
            bar.setOrientation(orientation);
            bar.setToolButtonStyle(Qt::ToolButtonTextOnly);
            for (int i = 0; i < 12; ++i)
                bar.addAction(QStringLiteral("Command %1").arg(i));
            bar.resize(orientation == Qt::Horizontal ? QSize(160, 30) : QSize(30, 120));
            bar.show();
            auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            ASSERT_TRUE(more);
            ASSERT_TRUE(more->isVisible()) << "the commands fit";
            for (const bool dark : {false, true}) {
                ApplyScheme(dark);
                // WCAG's 3:1 for a control's picture
                EXPECT_GE(pictureContrast(&bar, more), 3.0)
                    << (orientation == Qt::Horizontal ? "lying" : "standing") << ", made "
                    << (madeDark ? "dark" : "light") << ", shown " << (dark ? "dark" : "light");
                qzo::test::KeepShot(bar.grab(), QStringLiteral("toolbar_ext_%1_%2_%3")
                                                    .arg(int(orientation))
                                                    .arg(madeDark ? "madedark" : "madelight")
                                                    .arg(dark ? "dark" : "light"));
            }
        }
    }
}
