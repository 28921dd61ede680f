// The size the user drags the workspace list to is the one the main window
// keeps: the side commands place it so and the exit stores it.
#include "app/catalog.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "shell/workspace_strip.h"
#include "support/settings_sandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSplitter>
#include <QSplitterHandle>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

class WorkSpaceSize : public SettingsTest, public ShellCatalog {
protected:
    void TearDown() override {
        m_main.reset();
        SettingsTest::TearDown();
    }
    // Drags the splitter's handle by `by` pixels along the splitter, as a mouse does.
    static void drag(QSplitter* splitter, int by) {
        QSplitterHandle* handle = splitter->handle(1);
        ASSERT_TRUE(handle && handle->isVisible());
        const QPoint local = handle->rect().center();
        const QPoint from = handle->mapToGlobal(local);
        const QPoint step = splitter->orientation() == Qt::Vertical ? QPoint(0, by) : QPoint(by, 0);
        const auto send = [handle](QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                                   Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(handle->mapFromGlobal(global)), QPointF(global), button, buttons,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + step / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + step, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + step, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    static int storedSize() {
        TqzRegistry& reg = qzRegistry();
        EXPECT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\MAIN"), false));
        const int size = reg.ReadInteger(QStringLiteral("WorkSpaceSize"));
        reg.CloseKey();
        return size;
    }

    std::unique_ptr<TfrmMain> m_main;
};

}  // namespace

TEST_F(WorkSpaceSize, TheDraggedSizeIsKeptBySideCommandsAndStoredAtExit) {
    struct Case {
        int align;  // 2 bottom, 4 right
        int by;     // the drag; the list grows as the handle moves away from it
    };
    for (const Case& c : {Case{2, -80}, Case{4, -120}}) {
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1000, 700);
        bool started = false;
        catalog().Provide<SvcLogon>([&started](const TLogonRequest&) { started = true; });
        m_main->show();
        // The start reads the stored layout (the case before stored one): it
        // has run before the test places the list.
        QElapsedTimer clock;
        clock.start();
        while (!started && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(started);
        m_main->SetWorkSpaceAlign(c.align);
        m_main->SetWorkSpaceSize(100);
        QCoreApplication::processEvents();
        QWidget* list = m_main->WorkSpaceList();
        const bool vertical = c.align == 2;
        const auto extent = [&] { return vertical ? list->height() : list->width(); };
        ASSERT_EQ(extent(), 100);

        drag(m_main->findChild<QSplitter*>(QStringLiteral("splWorkSpace")), c.by);
        const int dragged = extent();
        ASSERT_EQ(dragged, 100 - c.by) << "the drag did not reach the splitter";

        // The side command for the side it is on places it again: as dragged.
        m_main->SetWorkSpaceAlign(c.align);
        QCoreApplication::processEvents();
        EXPECT_EQ(extent(), dragged) << "the list went back to its earlier size";

        m_main->SaveMainLayout();
        EXPECT_EQ(storedSize(), dragged) << "the exit stored the size before the drag";
        m_main.reset();
    }
}
