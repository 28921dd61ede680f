// Renders the main window offscreen into the build folder (artifacts/main_window.png)
// so its look, the Japanese texts above all, can be checked by eye.
#include "app/connection_mgr.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "support/settings_sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

class Tool : public TqzForm {
protected:
    void AfterCreate() override {
        setWindowTitle(QStringLiteral("セッション情報 - SCOTT @ ORCL"));
        CreateTaskButton();
        SetTaskImage(5);
        SetTaskCaption(windowTitle());
    }
};

class ScreenshotTest : public SettingsTest, public ShellCatalog {};

TEST_F(ScreenshotTest, MainWindowRendersWithItsJapaneseTexts) {
    auto main = std::make_unique<TfrmMain>();
    main->resize(1000, 620);
    main->show();
    FakeDBForm* cw = FakeDBForm::open(main.get(), "SCOTT", "ORCL", 7);
    cw->resize(420, 260);
    cw->items = 42;
    qzConectionMgr->L_fncAddConnection("SCOTT", "ORCL", 0x00C0E0FF, 7);
    CreateForm<Tool>(cw);
    main->DBCombo()->setCurrentIndex(0);
    main->cmbDBNameChange();
    main->SetDefMessage();
    QCoreApplication::processEvents();

    const QPixmap shot = main->grab();
    ASSERT_FALSE(shot.isNull());
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    ASSERT_TRUE(shot.save(folder + QStringLiteral("/main_window.png")));
    // The menu bar carries the bar colour right of its last item.
    const QImage image = shot.toImage();
    const QRect bar = main->menuBar()->geometry();
    EXPECT_EQ(QColor(image.pixel(bar.right() - 3, bar.center().y())), QColor(0xD9, 0xD7, 0xFB));
    EXPECT_EQ(main->StatusText(), QStringLiteral("42個のオブジェクトがあります。"));

    // Each menu of the bar as it drops down, for the same look.
    for (QAction* top : main->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu || !top->isVisible())
            continue;
        menu->popup(main->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::processEvents();
        const QPixmap drop = menu->grab();
        menu->hide();
        EXPECT_FALSE(drop.isNull()) << menu->objectName().toStdString();
        drop.save(folder + QStringLiteral("/") + menu->objectName() + QStringLiteral(".png"));
    }
}

}  // namespace
