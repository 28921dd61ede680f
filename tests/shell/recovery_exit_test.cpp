// The recovery copies around the program's exit, with the real windows: what a
// close called off leaves open is kept.

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "catalog_walk.h"
#include "connection/object_window.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_store.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"
#include "support/way_out_responder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::connection;
using namespace qzo::shell;

namespace {

namespace mb = qzo::platform::mb;
using qzo::recovery::TRecovery;
using qzo::test::ScriptedResponder;
using qzo::test::WayOutResponder;

class RecoveryAroundTheExit : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        TRecovery::instance().SetFolder(m_folder.filePath(QStringLiteral("recovery")));
        m_savedOption = G_Option;
        G_Option.KeepAliveEnabled = false;
        G_Option.SQLCloseConfirm = true;
        RegisterAllFolders();
        catalog_walk::answerSession(m_server, false);
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1200, 760);
        WayOutResponder firstLogon;  // the start offers the logon
        m_main->show();
        m_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get())) << "the main window never became active";
        QCoreApplication::processEvents();
        m_cw = TfrmObject::Create(m_main.get(), QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                                  QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_cw);
    }
    void TearDown() override {
        {
            WayOutResponder quiet;
            m_main.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TRecovery::instance().Flush();
        TRecovery::instance().SetFolder(qzo::recovery::TRecoveryStore::DefaultFolder());
        G_Option = m_savedOption;
        SettingsTest::TearDown();
    }
    QWidget* active() const { return MdiChildWindow(m_main->MdiArea()->activeSubWindow()); }
    // The texts a kill would leave now.
    QList<QByteArray> keptTexts() const {
        TRecovery::instance().Flush();
        QList<QByteArray> texts;
        const QDir dir(m_folder.filePath(QStringLiteral("recovery")));
        for (const QString& name : dir.entryList({QStringLiteral("*.qzr")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            if (const auto entry = qzo::recovery::DecodeEntry(f.readAll()))
                texts << entry->text;
        }
        return texts;
    }

    QTemporaryDir m_folder;
    qzo::test::ScriptedServer m_server;
    qzo::app::CatalogSnapshot m_keepCatalog;
    std::unique_ptr<TfrmMain> m_main;
    TfrmObject* m_cw = nullptr;

private:
    TqzOption m_savedOption;
};

// 破棄 answered for the SQL window, then キャンセル for an editor asked after
// it: the program stays open, the SQL window with its text, and that text is
// kept again, without another keystroke.
TEST_F(RecoveryAroundTheExit, AnExitCalledOffKeepsTheTextsLetGoForItAgain) {
    qzo::app::catalog().RunCommand(QStringLiteral("actViewSQL"), m_cw);
    QPointer<qzo::sql::TfrmSQL> sql = qobject_cast<qzo::sql::TfrmSQL*>(active());
    ASSERT_TRUE(sql);
    QTest::keyClicks(sql->fraMemo->txtSQL, QStringLiteral("SELECT 'open' FROM DUAL"));
    TOpenRequest request;
    request.objectType = otView;
    request.schema = QStringLiteral("SCOTT");
    request.newObject = true;
    qzo::app::catalog().OpenObject(m_cw, request);
    auto* view = qobject_cast<TqzForm*>(active());
    ASSERT_TRUE(view && view != sql);
    view->SetModified(true);
    TRecovery::instance().WriteAllNow();
    ASSERT_TRUE(keptTexts().contains(QByteArrayLiteral("SELECT 'open' FROM DUAL")));

    {
        ScriptedResponder responder;
        responder
            .answerDialog([](QDialog*) { return int(mb::IDNO); })  // 破棄
            .answer(mb::IDCANCEL);                                 // the view: キャンセル
        EXPECT_FALSE(m_main->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(responder.dialogs().size(), 1);
    }
    ASSERT_TRUE(sql) << "the SQL window closed";
    EXPECT_TRUE(m_main->isVisible());
    EXPECT_TRUE(keptTexts().contains(QByteArrayLiteral("SELECT 'open' FROM DUAL")))
        << "the text still on screen would be lost by a crash";

    // Let go again for an exit that happens: nothing is left.
    ScriptedResponder responder;
    responder.answerDialog([](QDialog*) { return int(mb::IDNO); }).answer(mb::IDNO);
    EXPECT_TRUE(m_main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sql);
    EXPECT_TRUE(keptTexts().isEmpty());
}

}  // namespace
