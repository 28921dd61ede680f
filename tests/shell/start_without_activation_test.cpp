// The main window's start (layout, command line, logon) runs once the window
// is up, whether or not the platform ever activates it.
#include "app/catalog.h"
#include "app/services.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "support/settings_sandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

// The platform that never activates the window: a display without a window
// manager, a tiling one that does not focus new windows, focus-stealing
// prevention for a window started from a terminal.
class NoActivation : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::WindowActivate)
            return false;
        ++kept;
        return true;
    }
    int kept = 0;
};

class StartWithoutActivation : public SettingsTest, public ShellCatalog {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        catalog().Provide<SvcLogon>([this](const TLogonRequest& r) { m_logons << r; });
    }
    void TearDown() override {
        m_main.reset();
        G_nAssumedDBVer = 0;
        G_bDebugMode = false;
        SettingsTest::TearDown();
    }
    void waitForLogon() {
        QElapsedTimer clock;
        clock.start();
        while (m_logons.isEmpty() && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QList<TLogonRequest> m_logons;
    std::unique_ptr<TfrmMain> m_main;
};

}  // namespace

TEST_F(StartWithoutActivation, AShownWindowNeverActivatedStartsOnceAndAnActivationLaterAddsNothing) {
    struct Case {
        QStringList args;
        QString user;  // empty: the empty logon dialog
    };
    for (const Case& c :
         {Case{{}, {}}, Case{{QStringLiteral("/U=Scott/Tiger@Orcl")}, QStringLiteral("Scott")}}) {
        m_logons.clear();
        m_main = std::make_unique<TfrmMain>();
        m_main->Arguments = c.args;
        m_main->resize(1000, 700);
        NoActivation never;
        m_main->installEventFilter(&never);
        m_main->show();
        waitForLogon();
        ASSERT_EQ(m_logons.size(), 1)
            << "no logon for a window that is shown but never activated: " << c.args.join(u' ').toStdString();
        EXPECT_EQ(m_logons[0].UserID, c.user);
        EXPECT_EQ(m_logons[0].AutoPass, !c.user.isEmpty());
        EXPECT_GT(never.kept, 0) << "the platform never tried to activate the window: the case is not shown";

        // The user clicks the window at last, and paints come again: the start
        // is not run a second time.
        m_main->removeEventFilter(&never);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m_main.get(), &activate);
        m_main->activateWindow();
        m_main->repaint();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(m_logons.size(), 1) << "the start ran again on activation";
        m_main.reset();
    }
}
