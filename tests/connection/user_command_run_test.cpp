// Running a user command on a connected window: per selected object with the
// placeholders filled, errors ignored or shown, SQL windows, refused files.

#include "connection_fixture.h"
#include "support/esc_when_held.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/services.h"
#include "app/startup.h"
#include "connection/connection_registration.h"
#include "connection/object_actions.h"
#include "connection/user_commands.h"
#include "controls/list_view.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

using namespace qzo::connection;

using namespace qzo::app;

namespace mb = qzo::platform::mb;

class UserCommandRunTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedDataDir = G_sDataDir;
        G_sDataDir = m_data.path() + "/";
        QDir(m_data.path()).mkpath("USERCMD");
        cw = open();
        ASSERT_NE(cw, nullptr);
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
        for (const char* n : {"A", "B", "C"}) {
            auto* item = new QTreeWidgetItem(cw->lstObject, {n, "HR", "TABLE"});
            item->setData(0, Qt::UserRole + 1, int(otTable));
            item->setSelected(true);
        }
    }
    void TearDown() override {
        G_sDataDir = m_savedDataDir;
        ConnectionTest::TearDown();
    }
    void command(const QString& name, const QString& sql, bool error = false, bool window = false,
                 const QString& version = "2") {
        QFile f(m_data.path() + "/USERCMD/" + name + ".cmd");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<QZDOC QZDOC-VERSION=\"%1\"><USERCMD DIALOG=\"false\" SQLWINDOW=\"%2\" "
                               "ERROR=\"%3\" SQL=\"%4\"/></QZDOC>")
                    .arg(version, window ? "true" : "false", error ? "true" : "false", sql.toHtmlEscaped())
                    .toUtf8());
    }
    QStringList ran(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    QStringList selected() const {
        QStringList out;
        for (auto* i : cw->lstObject->selectedItems())
            out << i->text(0);
        return out;
    }

    TfrmObject* cw = nullptr;
    QTemporaryDir m_data;
    QString m_savedDataDir;
    qzo::app::CatalogSnapshot snapshot;
};

TEST_F(UserCommandRunTest, PerObjectRunIgnoresErrorsWhenAskedAndLeavesFailuresSelected) {
    command("an", "ANALYZE TABLE &owner.&NAME COMPUTE STATISTICS", true);
    server->on("ANALYZE TABLE HR.B COMPUTE STATISTICS").fails(942, "ORA-00942: table or view does not exist");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->ObjectActions()->UserCommandClick("an");
    EXPECT_EQ(ran("ANALYZE"),
              QStringList({"ANALYZE TABLE HR.A COMPUTE STATISTICS", "ANALYZE TABLE HR.B COMPUTE STATISTICS",
                           "ANALYZE TABLE HR.C COMPUTE STATISTICS"}));
    EXPECT_EQ(selected(), QStringList{"B"});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("コマンドを実行しました。"));
}

// Selected rows apart from each other: one statement per selected row in list
// order, the failed row still selected afterwards and the rows between never.
TEST_F(UserCommandRunTest, ScatteredSelectionRunsInListOrder) {
    for (const char* n : {"D", "E", "F", "G"}) {
        auto* item = new QTreeWidgetItem(cw->lstObject, {n, "HR", "TABLE"});
        item->setData(0, Qt::UserRole + 1, int(otTable));
    }
    cw->lstObject->clearSelection();
    for (int row : {0, 2, 3, 6})
        cw->lstObject->topLevelItem(row)->setSelected(true);
    command("an", "ANALYZE TABLE &OWNER.&NAME COMPUTE STATISTICS", true);
    server->on("ANALYZE TABLE HR.D COMPUTE STATISTICS").fails(942, "ORA-00942: table or view does not exist");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->ObjectActions()->UserCommandClick("an");
    EXPECT_EQ(
        ran("ANALYZE"),
        QStringList({"ANALYZE TABLE HR.A COMPUTE STATISTICS", "ANALYZE TABLE HR.C COMPUTE STATISTICS",
                     "ANALYZE TABLE HR.D COMPUTE STATISTICS", "ANALYZE TABLE HR.G COMPUTE STATISTICS"}));
    EXPECT_EQ(selected(), QStringList{"D"});
}

// A statement Esc stopped ends the run even while errors are ignored, without
// an error box: the status bar says the run was stopped. The same code sent by
// the server for another reason is an error the run passes over.
TEST_F(UserCommandRunTest, AStatementStoppedByEscEndsAnIgnoringRun) {
    command("an", "ANALYZE TABLE &OWNER.&NAME COMPUTE STATISTICS", true);
    qzo::test::Rule& slow = server->on("ANALYZE TABLE HR.A COMPUTE STATISTICS").hold();
    {
        qzo::test::ScriptedResponder responder;
        const qzo::test::EscWhenHeld esc(cw, slow);
        qzo::platform::Guard([this] { cw->ObjectActions()->UserCommandClick("an"); });  // as the menu runs it
        EXPECT_TRUE(esc.pressed());
        EXPECT_EQ(ran("ANALYZE").size(), 1);
        EXPECT_EQ(responder.messages().size(), 0);
        EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
        EXPECT_EQ(selected(), QStringList({"A", "B", "C"}));
    }
    server->on("ANALYZE TABLE HR.A COMPUTE STATISTICS")
        .fails(1013, "ORA-01013: user requested cancel of current operation");
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->ObjectActions()->UserCommandClick("an");
    EXPECT_EQ(ran("ANALYZE").size(), 3);
    EXPECT_EQ(selected(), QStringList({"A"}));
}

TEST_F(UserCommandRunTest, ErrorStopsWithItsTextWhenNotIgnored) {
    command("an", "ANALYZE TABLE &OWNER.&NAME COMPUTE STATISTICS");
    server->on("ANALYZE TABLE HR.B COMPUTE STATISTICS").fails(942, "ORA-00942: table or view does not exist");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->ObjectActions()->UserCommandClick("an");
    EXPECT_EQ(ran("ANALYZE").size(), 2);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("ORA-00942"));
    EXPECT_TRUE(responder.messages()[0].text.endsWith("\n\nANALYZE TABLE HR.B COMPUTE STATISTICS"));
    EXPECT_EQ(selected(), QStringList({"B", "C"}));
}

TEST_F(UserCommandRunTest, SqlWindowPerObjectAndRefusedFilesRunNothing) {
    QStringList windows;
    qzo::app::catalog().Provide<qzo::connection::SvcRunInSQLWindow>([&](TqzDBForm* form, const QString& sql) {
        EXPECT_EQ(form, cw);
        windows << sql;
    });
    command("win", "SELECT * FROM &2 &1.&0", false, true);
    {
        qzo::test::ScriptedResponder responder;  // no completion message
        cw->ObjectActions()->UserCommandClick("win");
    }
    EXPECT_EQ(windows, QStringList({"SELECT * FROM TABLE HR.A", "SELECT * FROM TABLE HR.B",
                                    "SELECT * FROM TABLE HR.C"}));
    command("v3", "DROP TABLE &NAME", false, false, "3");
    command("nover", "DROP TABLE &NAME", false, false, "");
    qzo::test::ScriptedResponder responder;
    cw->ObjectActions()->UserCommandClick("v3");
    cw->ObjectActions()->UserCommandClick("nover");
    cw->ObjectActions()->UserCommandClick("missing");
    EXPECT_TRUE(ran("DROP").isEmpty());
}

// The object list's pop-up carries the main window's user commands (those above
// its separator) and runs them on this window.
TEST_F(UserCommandRunTest, SavedCommandsAppearInTheObjectListsPopupAndRunThere) {
    command("an", "ANALYZE TABLE &owner.&NAME COMPUTE STATISTICS");
    QMenu source(&host->main);
    source.setObjectName(QStringLiteral("mnuCommandMenu"));
    QAction* an = source.addAction(QStringLiteral("an"));
    an->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    source.addSeparator()->setObjectName(QStringLiteral("mnuTB1"));
    source.addAction(QStringLiteral("コマンドの設定"));  // the menu's own item, not a command

    const auto commandMenu = [this]() -> QMenu* {
        QMenu* popup = cw->findChild<QMenu*>(QStringLiteral("mnuObject"));
        if (!popup)
            return nullptr;
        for (QAction* a : popup->actions())
            if (a->objectName() == QLatin1String("mnuCommand"))
                return a->menu();
        return nullptr;
    };
    ASSERT_TRUE(commandMenu());
    EXPECT_TRUE(commandMenu()->actions().isEmpty());
    RegisterConnection();  // what the main window asks for after the command editor closed
    qzo::app::catalog().Get<qzo::app::SvcSetCommandList>()(cw);
    QMenu* menu = commandMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* copy = menu->actions().first();
    EXPECT_EQ(copy->text(), QStringLiteral("an"));
    EXPECT_EQ(copy->shortcut(), an->shortcut());

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    copy->trigger();
    EXPECT_EQ(ran("ANALYZE"),
              QStringList({"ANALYZE TABLE HR.A COMPUTE STATISTICS", "ANALYZE TABLE HR.B COMPUTE STATISTICS",
                           "ANALYZE TABLE HR.C COMPUTE STATISTICS"}));

    // rebuilt, not appended to
    qzo::app::catalog().Get<qzo::app::SvcSetCommandList>()(cw);
    EXPECT_EQ(commandMenu()->actions().size(), 1);
}
