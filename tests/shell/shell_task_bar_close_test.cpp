// The task bar's "閉じる" closes the window of the tab it was chosen on, also
// when the tabs changed under a pointer that did not move (the next tab slides
// into the place of a closed one), and never aims at a window that has gone.

#include "app/base_form.h"
#include "app/connection_mgr.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "shell/task_bar.h"
#include "support/settings_sandbox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>

#include <memory>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

class TabWindow : public TqzForm {
    Q_OBJECT
public:
    explicit TabWindow(const QString& caption) { setWindowTitle(caption); }
};

class TaskBarClose : public SettingsTest, public ShellCatalog {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1000, 700);
        m_main->show();
        QCoreApplication::processEvents();
        FakeDBForm* cw = FakeDBForm::open(m_main.get(), "SCOTT", "ORCL", 10);
        qzConectionMgr->L_fncAddConnection("SCOTT", "ORCL", 0x00FFE0C0, 10);
        for (const char* caption : {"A", "B", "C"}) {
            TabWindow* w = CreateForm<TabWindow>(cw, QString::fromLatin1(caption));
            w->CreateTaskButton();
            m_windows << w;
        }
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        m_main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SettingsTest::TearDown();
    }
    QTabBar* bar() const { return m_main->TaskBar(); }
    void activate(TqzForm* w) {
        m_main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        QCoreApplication::processEvents();
    }
    QPoint tabCentre(const TqzForm* w) const {
        return bar()->tabRect(TaskTabIndex(bar(), w->FormID())).center();
    }
    void moveTo(const QPoint& pos) {
        QMouseEvent move(QEvent::MouseMove, pos, bar()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar(), &move);
    }
    // A right-click at pos and "閉じる" in the menu it opens.
    void closeFromMenuAt(const QPoint& pos) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, pos, bar()->mapToGlobal(pos));
        QCoreApplication::sendEvent(bar(), &click);
        auto* menu = m_main->findChild<QMenu*>(QStringLiteral("popTask"));
        ASSERT_TRUE(menu && menu->isVisible()) << "the task bar's menu did not open";
        menu->close();
        m_main->findChild<QAction*>(QStringLiteral("mnuCloseWindow"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The captions of the windows still open.
    std::string open() const {
        QStringList captions;
        for (const QPointer<TqzForm>& w : m_windows)
            if (w)
                captions << w->windowTitle();
        return captions.join(u',').toStdString();
    }

    std::unique_ptr<TfrmMain> m_main;
    QList<QPointer<TqzForm>> m_windows;
};

TEST_F(TaskBarClose, TabsClosedOneAfterAnotherUnderAStillPointer) {
    activate(m_windows[2]);  // the active window is not the one the tabs name
    const QPoint first = tabCentre(m_windows[0]);
    moveTo(first);
    closeFromMenuAt(first);
    ASSERT_EQ(open(), "B,C");
    // B's tab now lies under the pointer, which has not moved.
    ASSERT_EQ(bar()->tabAt(first), TaskTabIndex(bar(), m_windows[1]->FormID()));
    closeFromMenuAt(first);
    EXPECT_EQ(open(), "C") << "the second 閉じる closed nothing, or another window";
}

TEST_F(TaskBarClose, TheTabOfAWindowClosedOtherwiseIsForgotten) {
    auto* bar = qobject_cast<TqzTaskBar*>(this->bar());
    ASSERT_TRUE(bar);
    moveTo(tabCentre(m_windows[0]));
    ASSERT_EQ(bar->MouseOverFormID(), m_windows[0]->FormID());
    qobject_cast<QMdiSubWindow*>(m_windows[0]->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(open(), "B,C");
    EXPECT_EQ(bar->MouseOverFormID(), 0);
    // With no tab remembered, "閉じる" closes the active window.
    activate(m_windows[1]);
    ASSERT_EQ(MdiChildWindow(m_main->MdiArea()->activeSubWindow()), m_windows[1]);
    m_main->findChild<QAction*>(QStringLiteral("mnuCloseWindow"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(open(), "C");
}

}  // namespace

#include "shell_task_bar_close_test.moc"
