// User commands and report definitions named with an "&" ("R&D report"): the
// menus show the name as it is, with no mnemonic made of the letter after the
// "&", and choosing the item, in the main window's menu or in the connection
// window's copy of it, runs the command of that very name.

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/options.h"
#include "app/qzdoc.h"
#include "catalog_walk.h"
#include "connection/object_window.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"
#include "support/way_out_responder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qzo::app;
using namespace qzo::connection;
using namespace qzo::shell;

namespace {

namespace mb = qzo::platform::mb;

class UserMenuNames : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_TRUE(m_data.isValid());
        G_sDataDir = m_data.path() + QLatin1Char('/');
        m_savedOption = G_Option;
        G_Option.KeepAliveEnabled = false;
        RegisterAllFolders();
        catalog_walk::answerSession(m_server, false);
        m_server.onFragment(kRun).affects(1);
        command(QStringLiteral("R&D report"), 1, kRun + QStringLiteral("1"));
        command(QStringLiteral("A&&B"), 2, kRun + QStringLiteral("2"));
        report(QStringLiteral("R&D 一覧"));
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1000, 700);
        qzo::test::WayOutResponder firstLogon;  // the start offers the logon, which the test makes
        m_main->show();
        m_main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get())) << "the main window never became active";
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        {
            qzo::test::WayOutResponder quiet;
            m_main.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        G_Option = m_savedOption;
        SettingsTest::TearDown();
    }
    void command(const QString& name, int seq, const QString& sql) {
        TQzDocElement cmd(QStringLiteral("USERCMD"));
        cmd.SetAttribute(QStringLiteral("SEQ"), seq);
        cmd.SetAttribute(QStringLiteral("DIALOG"), QStringLiteral("False"));
        cmd.SetAttribute(QStringLiteral("SQLWINDOW"), QStringLiteral("False"));
        cmd.SetAttribute(QStringLiteral("ERROR"), QStringLiteral("False"));
        cmd.SetAttribute(QStringLiteral("SQL"), sql);
        WriteQzDoc(m_data.filePath(QStringLiteral("USERCMD/") + name + QStringLiteral(".cmd")), cmd);
    }
    void report(const QString& name) {
        TQzDocElement def(QStringLiteral("XLSDEF"));
        def.SetAttribute(QStringLiteral("TYPE"), QStringLiteral("TABLE"));
        def.SetAttribute(QStringLiteral("OUTPUTTYPE"), 0);
        WriteQzDoc(m_data.filePath(QStringLiteral("xlsdef/") + name + QStringLiteral(".def")), def);
    }
    TfrmObject* logOn() {
        TfrmObject* cw =
            TfrmObject::Create(m_main.get(), QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                               QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
        QCoreApplication::processEvents();
        return cw;
    }
    // The items made from the files, above the menu's separator.
    static QList<QAction*> generated(const QMenu* menu) {
        QList<QAction*> items;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                break;
            items << a;
        }
        return items;
    }
    QMenu* mainMenu(const char* name) const { return m_main->findChild<QMenu*>(QString::fromLatin1(name)); }
    // The connection window's copy of a main menu: the submenu of its item of that name.
    static QMenu* copyMenu(const TfrmObject* cw, const char* name) {
        for (QAction* a : cw->findChildren<QAction*>(QString::fromLatin1(name)))
            if (a->menu())
                return a->menu();
        return nullptr;
    }
    QStringList ran() const {
        QStringList texts;
        for (const QString& s : m_server.statements())
            if (s.startsWith(kRun))
                texts << s;
        return texts;
    }

    const QString kRun = QStringLiteral("UPDATE T SET A = ");
    QTemporaryDir m_data;
    TqzOption m_savedOption;
    qzo::app::CatalogSnapshot m_keepCatalog;
    qzo::test::ScriptedServer m_server;
    std::unique_ptr<TfrmMain> m_main;
};

// What the user reads, the Alt key the item would take, and what choosing it
// runs: the command whose file carries the name, from either menu.
TEST_F(UserMenuNames, ItemsShowTheNameAsItIsAndRunTheCommandOfThatName) {
    TfrmObject* cw = logOn();
    ASSERT_TRUE(cw);
    const QStringList commands = {QStringLiteral("R&D report"), QStringLiteral("A&&B")};
    const QStringList reports = {QStringLiteral("R&D 一覧")};
    const struct {
        QMenu* menu;
        QStringList names;
    } menus[] = {
        {mainMenu("mnuCommandMenu"), commands},
        {copyMenu(cw, "mnuCommand"), commands},
        {mainMenu("mnuReportMenu"), reports},
        {copyMenu(cw, "mnuReport"), reports},
    };
    for (const auto& m : menus) {
        ASSERT_TRUE(m.menu);
        SCOPED_TRACE(m.menu->objectName().toStdString());
        const QList<QAction*> items = generated(m.menu);
        ASSERT_EQ(items.size(), m.names.size());
        for (int i = 0; i < items.size(); ++i) {
            // The menu draws a doubled "&" as one and underlines nothing.
            QString shown = items[i]->text().section(QLatin1Char('\t'), 0, 0);
            EXPECT_TRUE(QKeySequence::mnemonic(shown).isEmpty()) << shown.toStdString();
            EXPECT_EQ(shown.replace(QStringLiteral("&&"), QStringLiteral("&")), m.names[i]);
        }
        if (m.names == reports) {
            EXPECT_EQ(ReportNameOf(items[0]), reports[0]);
        }
    }
    for (QMenu* menu : {mainMenu("mnuCommandMenu"), copyMenu(cw, "mnuCommand")}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        m_server.clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK).answer(mb::IDOK);
        for (QAction* item : generated(menu))
            item->trigger();
        EXPECT_EQ(ran().join(QStringLiteral(" | ")).toStdString(),
                  (kRun + QStringLiteral("1 | ") + kRun + QStringLiteral("2")).toStdString());
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text, QStringLiteral("コマンドを実行しました。"));
    }
}

}  // namespace
