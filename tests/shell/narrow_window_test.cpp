// Every window of the catalog, opened at its own size on a main window of
// 1024 x 768 that is not maximised (the first start's), keeps the boxes that go
// with its tool bars (the connection combo, a schema, name, file or find box)
// where the user reaches them: none in a bar, whose "»" hides them in a narrow
// window and offers only the buttons, and each one beside a bar inside its
// window at no less than its least width. The dialogs the windows ask are held
// to the same as they would show.

#include "app/catalog.h"
#include "app/options.h"
#include "catalog_walk.h"
#include "platform/application.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "support/bar_boxes.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"
#include "support/way_out_responder.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::connection;
using namespace qzo::shell;

namespace {

constexpr QSize kMain(1024, 768);

class NarrowWindow : public SettingsTest {
protected:
    // Declines every dialog as the way-out responder does, after the dialog's
    // boxes were checked as it shows.
    class CheckingResponder : public qzo::test::WayOutResponder {
    public:
        explicit CheckingResponder(NarrowWindow* test) : m_test(test) {}
        int answerDialog(QDialog* dialog) override {
            dialog->show();
            QCoreApplication::processEvents();
            m_test->check(dialog,
                          QStringLiteral("dialog ") + QString::fromLatin1(dialog->metaObject()->className()));
            dialog->hide();
            return WayOutResponder::answerDialog(dialog);
        }

    private:
        NarrowWindow* m_test;
    };

    void SetUp() override {
        SettingsTest::SetUp();
        m_savedOption = G_Option;
        G_Option.KeepAliveEnabled = false;
        RegisterAllFolders();
        m_server = std::make_unique<qzo::test::ScriptedServer>();
        catalog_walk::answerSession(*m_server, true);
        m_responder = std::make_unique<CheckingResponder>(this);
        m_main = std::make_unique<TfrmMain>();
        m_cw = catalog_walk::openConnection(m_main.get(), kMain);
        ASSERT_TRUE(m_cw);
    }
    void TearDown() override {
        closeAll();
        m_main.reset();
        m_responder.reset();
        m_server.reset();
        G_Option = m_savedOption;
        SettingsTest::TearDown();
    }

    void check(QWidget* window, const QString& name) {
        QCoreApplication::processEvents();
        for (const QString& box : qzo::test::BoxesInToolBars(window))
            m_faults << name + QStringLiteral(": in a tool bar: ") + box;
        for (const QString& fault : qzo::test::BoxesBesideBarsOutOfSight(window, &m_beside))
            m_faults << name + QStringLiteral(": ") + fault;
    }

    void closeAll() {
        if (m_main)
            catalog_walk::closeAllBut(m_main.get(), m_main->MdiArea(), m_cw);
    }

    void openCheckClose(const QString& name, const std::function<void()>& open) {
        try {
            open();
        } catch (const qzo::platform::EAbort&) {
            // refused after telling the user why
        } catch (const std::exception& e) {
            m_faults << name + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
        QCoreApplication::processEvents();
        for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
            if (child->widget() != m_cw) {
                if (child->isMaximized())
                    m_faults << name + QStringLiteral(": opened maximised");
                check(child->widget(), name);
            }
        for (QWidget* w : catalog_walk::openTopLevels(m_main.get()))
            check(w, name);
        closeAll();
    }

    qzo::app::CatalogSnapshot m_keepCatalog;
    std::unique_ptr<qzo::test::ScriptedServer> m_server;
    std::unique_ptr<CheckingResponder> m_responder;
    std::unique_ptr<TfrmMain> m_main;
    TfrmObject* m_cw = nullptr;
    QStringList m_faults;
    int m_beside = 0;

private:
    TqzOption m_savedOption;
};

TEST_F(NarrowWindow, EveryBoxThatGoesWithAToolBarStaysInSight) {
    const auto [kinds, commands] =
        catalog_walk::forEachWindow(m_cw, true, [&](const QString& name, const std::function<void()>& open) {
            openCheckClose(name, open);
        });
    EXPECT_GT(kinds, 20);
    EXPECT_GT(commands, 20);
    // The connection combos of the tool windows and the name boxes of the
    // editors, at the least.
    EXPECT_GT(m_beside, kinds + 10);
    m_faults.removeDuplicates();
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n"
                                    << m_faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
