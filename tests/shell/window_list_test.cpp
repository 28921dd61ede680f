// The window menu lists the open windows by their captions, as they read.
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "support/settings_sandbox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

class WindowList : public SettingsTest, public ShellCatalog {
protected:
    void TearDown() override {
        m_main.reset();
        SettingsTest::TearDown();
    }
    std::unique_ptr<TfrmMain> m_main;
};

}  // namespace

TEST_F(WindowList, CaptionsWithAmpersandsReadAsTheyAreAndChooseTheirWindow) {
    m_main = std::make_unique<TfrmMain>();
    m_main->resize(1000, 700);
    m_main->show();
    QCoreApplication::processEvents();
    FakeDBForm* rd = FakeDBForm::open(m_main.get(), QStringLiteral("SCOTT"), QStringLiteral("R&D"), 1);
    FakeDBForm* plain = FakeDBForm::open(m_main.get(), QStringLiteral("HR"), QStringLiteral("ORCL"), 2);
    ASSERT_EQ(m_main->MdiArea()->activeSubWindow()->widget(), plain);

    auto* menu = m_main->findChild<QMenu*>(QStringLiteral("mnuWindow"));
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    QStringList shown;
    QAction* rdItem = nullptr;
    for (QAction* item : menu->actions())
        if (item->isCheckable() && !item->objectName().startsWith(QLatin1String("act"))) {
            shown << item->iconText();  // the text as the menu shows it, mnemonics taken out
            if (item->iconText().contains(QStringLiteral("R&D")))
                rdItem = item;
        }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1 SCOTT @ R&D"), QStringLiteral("2 HR @ ORCL")}));
    ASSERT_TRUE(rdItem) << shown.join(u'|').toStdString();
    rdItem->trigger();
    EXPECT_EQ(m_main->MdiArea()->activeSubWindow()->widget(), rd);
}
