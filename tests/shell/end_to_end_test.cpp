// The whole path a user takes on the first day: the main window's logon command,
// the logon dialog, the client library found by the discovery and loaded by the
// client driver, the connection window with its navigator, and a query run on it.
//
// Here the client library is the fake one, answered by the scripted server. With
// QZO_TEST_ORACLE_CONNECT ("user/password@database") and ORACLE_HOME set, the same
// test logs on to that database through the installed client instead.

#include "app/catalog.h"
#include "app/options.h"
#include "connection/client_discovery.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "connection/logon_dialog.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/tree_view.h"
#include "db/driver.h"
#include "db/fake_oci/oci_test_fixture.h"
#include "db/fake_oci/scripted_backend.h"
#include "db/oci/oci_driver.h"
#include "db/query.h"
#include "every_window.h"
#include "grid/db_grid_v.h"
#include "grid/grid_data_link.h"
#include "grid/result_frame.h"
#include "shell/composition.h"
#include "shell/main_window.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/settings_sandbox.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>

#include <functional>

#include <memory>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;
using namespace qzo::shell;

namespace {

using qzo::db::FieldType;

class EndToEnd : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_savedOption = G_Option;
        G_Option.KeepAliveEnabled = false;
        m_savedHome = qgetenv("ORACLE_HOME");
        m_savedTns = qgetenv("TNS_ADMIN");
        qzo::connection::ClientInfo() = {};
        RegisterAllFolders();
    }
    void TearDown() override {
        m_main.reset();
        m_backend.reset();
        m_server.reset();
        qzo::db::DriverRegistry::setDefaultName(m_savedDefault);
        qzo::connection::ClientInfo() = {};
        restoreEnv("ORACLE_HOME", m_savedHome);
        restoreEnv("TNS_ADMIN", m_savedTns);
        G_Option = m_savedOption;
        SettingsTest::TearDown();
    }
    static void restoreEnv(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    // An Oracle home holding the fake client library under the name an installed
    // client has, and a tnsnames.ora naming the database.
    void fakeOracleHome() {
        const QString home = m_dir.path() + QStringLiteral("/oracle");
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/lib")));
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/network/admin")));
        const QString lib = home + QStringLiteral("/lib/libclntsh.so.19.1");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QZO_FAKE_OCI_LIBRARY), lib));
        QFile tns(home + QStringLiteral("/network/admin/tnsnames.ora"));
        ASSERT_TRUE(tns.open(QIODevice::WriteOnly));
        tns.write("ORCL = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = db)(PORT = 1521))"
                  "(CONNECT_DATA = (SERVICE_NAME = orcl)))\n");
        tns.close();
        qputenv("ORACLE_HOME", QFile::encodeName(home));
        qunsetenv("TNS_ADMIN");

        // The server behind the fake library: the scripted one, reached through
        // the client driver, which stays the connections' default.
        m_server = std::make_unique<qzo::test::ScriptedServer>();
        qzo::db::DriverRegistry::setDefaultName(m_savedDefault);
        m_backend = std::make_unique<qzo::test::ScriptedBackend>(lib);
        m_backend->setPassword(QStringLiteral("SCOTT"), QStringLiteral("tiger"));
        using namespace qzo::connection;
        m_server->on(kSqlInstanceName).returns({{"INSTANCE_NAME", FieldType::Varchar2, 16}}, {{"orcl1"}});
        m_server->on(kSqlVersion).returns({{"V", FieldType::Varchar2, 17}}, {{"19.0.0.0.0"}});
        m_server->on(kSqlDBARole).returns({{"C", FieldType::Number, 22}}, {{0}});
        m_server->on(kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2, 40}}, {{"37"}});
        m_server->on(kSqlUserName).returns({{"USERNAME", FieldType::Varchar2, 128}}, {{"SCOTT"}});
        m_server->on(kSqlDBType)
            .returns({{"CDB", FieldType::Varchar2, 3}, {"NAME", FieldType::Varchar2, 128}},
                     {{"NO", nullptr}});
        m_server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2, 128}}, {{"HR"}, {"SCOTT"}});
        const std::vector<qzo::db::ColumnInfo> objects = {
            {"OBJECT_TYPE", FieldType::Varchar2, 23}, {"OBJECT_NAME", FieldType::Varchar2, 128},
            {"OWNER", FieldType::Varchar2, 128},      {"TYPE", FieldType::Varchar2, 23},
            {"STATUS", FieldType::Varchar2, 1},       {"CREATED", FieldType::Date, 7},
            {"MODIFIED", FieldType::Date, 7},         {"COMMENTS", FieldType::Varchar2, 4000}};
        const QDateTime when(QDate(2026, 1, 1), QTime(9, 0));
        m_server->onFragment(QStringLiteral("B.OBJECT_TYPE LIKE 'TABLE'"))
            .returns(objects, {{"TABLE", "EMP", "SCOTT", "TABLE", " ", when, when, "社員"},
                               {"TABLE", "DEPT", "SCOTT", "TABLE", " ", when, when, nullptr}});
        m_server->on(QStringLiteral("SELECT USER FROM DUAL"))
            .returns({{"USER", FieldType::Varchar2, 128}}, {{"SCOTT"}});
    }

    // The main window, and a logon through its dialog; the connection window it opened.
    TfrmObject* logOn(const qzo::test::Account& account, int& dialogs) {
        m_main = std::make_unique<TfrmMain>();
        m_main->resize(1000, 700);
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<qzo::connection::TfrmLogon>([&](qzo::connection::TfrmLogon* d) {
            ++dialogs;
            d->findChild<qzo::controls::TqzStrEdit*>(QStringLiteral("txtUserID"))->setText(account.user);
            d->findChild<qzo::controls::TqzStrEdit*>(QStringLiteral("txtPassword"))
                ->setText(account.password);
            d->findChild<qzo::controls::TqzComboBox*>(QStringLiteral("cmbDatabase"))
                ->setText(account.database);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            return d->result();
        });
        m_main->actDBLogonExecute();
        for (QMdiSubWindow* child : m_main->findChild<QMdiArea*>()->subWindowList())
            if (auto* w = qobject_cast<TfrmObject*>(child->widget()))
                return w;
        return nullptr;
    }

    // Logged on through the dialog with posts left uncommitted, and a table T of
    // one row whose A the results below can edit.
    const QString kEditSelect = QStringLiteral("SELECT A, ROWID FROM T");
    const QString kEditUpdate =
        QStringLiteral("UPDATE T SET A = :N1 WHERE ROWID = :RID RETURNING ROWID INTO :NRID");
    // A changed row read back as the server stored it.
    const QString kEditReadBack = QStringLiteral("SELECT A FROM T WHERE ROWID = :RID");
    TfrmObject* logOnWithAnEditableRow() {
        fakeOracleHome();
        int dialogs = 0;
        TfrmObject* cw = logOn(qzo::test::testAccount(), dialogs);
        G_Option.UpdateToCommit = false;
        m_server->on(kEditSelect)
            .returns({{"A", FieldType::Number}, {"ROWID", FieldType::RowId}},
                     {{1, qzo::db::Value::rowId(QStringLiteral("AAAR1"))}});
        m_server->on(kEditUpdate).affects(1);
        m_main->show();
        return cw;
    }

    // A SQL window of the connection, its result editable, having run the text.
    qzo::sql::TfrmSQL* runInNewSqlWindow(TfrmObject* cw, const QString& text) {
        qzo::app::catalog().RunCommand(QStringLiteral("actViewSQL"), cw);
        auto* sql = qobject_cast<qzo::sql::TfrmSQL*>(MdiChildWindow(m_main->MdiArea()->activeSubWindow()));
        if (sql) {
            sql->fraData->btnUpdate->setChecked(true);
            sql->fraMemo->txtSQL->SetText(text);
            sql->actExecExecute();
        }
        return sql;
    }

    QString m_savedDefault = qzo::db::DriverRegistry::defaultName();
    std::unique_ptr<qzo::test::ScriptedServer> m_server;
    std::unique_ptr<qzo::test::ScriptedBackend> m_backend;
    std::unique_ptr<TfrmMain> m_main;
    qzo::app::CatalogSnapshot m_keepCatalog;

private:
    TqzOption m_savedOption;
    QByteArray m_savedHome, m_savedTns;
};

TEST_F(EndToEnd, LogonThroughTheDialogOpensTheNavigatorAndRunsAQuery) {
    const bool real = qzo::test::againstRealDatabase();
    if (!real)
        fakeOracleHome();
    const qzo::test::Account account = qzo::test::testAccount();

    int dialogs = 0;
    TfrmObject* cw = logOn(account, dialogs);
    EXPECT_EQ(dialogs, 1) << "a failed logon would have asked again";

    // The client the discovery found is the one the driver loaded.
    EXPECT_GT(OCIVersion, 0);
    EXPECT_EQ(qzo::db::oci::OciDriver::instance()->clientLibrary(), OCIDLL);
    if (!real) {
        EXPECT_EQ(OCIVersion, 1901000000);
        EXPECT_TRUE(TNSNamesFile.endsWith(QStringLiteral("/network/admin/tnsnames.ora")));
        EXPECT_EQ(m_backend->lastPassword(), "tiger");
    }

    ASSERT_TRUE(cw) << "no connection window";
    EXPECT_EQ(cw->UserName(), account.user.toUpper());

    // The navigator: the login user's tables.
    QTreeWidgetItem* tables = nullptr;
    QTreeWidgetItem* user = cw->lstTree->topLevelItem(0);
    for (int i = 0; user && i < user->childCount() && !tables; ++i)
        for (int k = 0; k < user->child(i)->childCount() && !tables; ++k)
            if (user->child(i)->child(k)->text(0) == QStringLiteral("TABLE"))
                tables = user->child(i)->child(k);
    for (int i = 0; user && i < user->childCount() && !tables; ++i)
        if (user->child(i)->text(0) == QStringLiteral("TABLE"))
            tables = user->child(i);
    ASSERT_TRUE(tables) << "no TABLE node in the navigator";
    cw->lstTree->setCurrentItem(tables);
    QTest::qWait(200);
    if (!real) {
        QStringList names;
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            names << cw->lstObject->topLevelItem(i)->text(0);
        EXPECT_EQ(names, QStringList({"DEPT", "EMP"}));
    }

    // A query on the window's own session.
    qzo::db::Query q(cw->dbsMain());
    q.SetSQL(QStringLiteral("SELECT USER FROM DUAL"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsString(), account.user.toUpper());
    if (!real) {
        EXPECT_TRUE(m_server->lastStatement(QStringLiteral("SELECT USER FROM DUAL")).has_value());
    }

    // The SQL window: F5 in its editor runs the text, though the main window's
    // refresh holds F5 too.
    m_main->show();
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    qzo::app::catalog().RunCommand(QStringLiteral("actViewSQL"), cw);
    auto* sql = qobject_cast<qzo::sql::TfrmSQL*>(MdiChildWindow(m_main->MdiArea()->activeSubWindow()));
    ASSERT_TRUE(sql) << "no SQL window";
    TqzMemo* memo = sql->fraMemo->txtSQL;
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("SELECT 'F5' A FROM DUAL"));
    if (!real)
        m_server->on(QStringLiteral("SELECT 'F5' A FROM DUAL"))
            .returns({{"A", FieldType::Char, 2}}, {{"F5"}});
    QTest::keyClick(memo, Qt::Key_F5);
    ASSERT_NE(sql->fraData->DataSet(), nullptr) << "F5 ran nothing";
    EXPECT_EQ(sql->fraData->qryData.Fields(0).AsString(), QStringLiteral("F5"));
    // back on the connection window, F5 refreshes again
    auto* reload = m_main->findChild<QAction*>(QStringLiteral("mnuReload"));
    EXPECT_TRUE(reload->shortcut().isEmpty());
    m_main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cw->parentWidget()));
    EXPECT_EQ(reload->shortcut(), QKeySequence(Qt::Key_F5));
}

// Every entry of every menu of the windows a user meets has its caption, and an
// entry whose window is not built yet is greyed and says so.
TEST_F(EndToEnd, EveryMenuEntryOfTheBuiltWindowsHasItsCaption) {
    fakeOracleHome();
    int dialogs = 0;
    TfrmObject* cw = logOn(qzo::test::testAccount(), dialogs);
    ASSERT_TRUE(cw) << "no connection window";
    qzo::app::catalog().RunCommand(QStringLiteral("actViewSQL"), cw);
    // an editor of each built kind, for a new object
    for (const qzo::app::TWindowKind* kind : qzo::test::ObjectWindowKinds()) {
        try {
            qzo::app::catalog().OpenObject(cw, qzo::test::NewObjectRequest(*kind));
        } catch (const std::exception& e) {
            ADD_FAILURE() << kind->name.toStdString() << ": " << e.what();
        }
    }
    QList<QWidget*> windows{m_main.get(), cw};
    for (QMdiSubWindow* child : m_main->MdiArea()->subWindowList())
        windows << child->widget();
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& path) {
        emit menu->aboutToShow();  // menus filled as they open
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || qobject_cast<QWidgetAction*>(a))
                continue;
            const QString where = path + QStringLiteral(" › ") + a->objectName();
            EXPECT_FALSE(a->text().trimmed().isEmpty()) << where.toStdString() << " has no caption";
            if (QMenu* sub = a->menu())
                walk(sub, path + QStringLiteral(" › ") + sub->title());
        }
    };
    EXPECT_GT(windows.size(), 8) << "the editors did not open";
    int menus = 0;
    for (QWidget* window : windows)
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            ++menus;
            walk(menu, window->objectName() + QStringLiteral(" ") + menu->objectName());
        }
    EXPECT_GT(menus, 10);

    // the connection window's entries whose windows came later (the synonym
    // editor, the script-option dialog, the user list, the object tools, the
    // object matrix, the comment check, both export windows and the SQL*Loader
    // window are built, so their entries work)
    for (const char* name : {"actSynonym", "actScript", "actUser", "actGrep", "actGrant", "actAnalyze",
                             "actExport", "actExportdp", "actMatrix", "actComment", "actLoad"})
        EXPECT_TRUE(cw->Action(QString::fromLatin1(name))->toolTip() != qzo::app::NotBuiltTip()) << name;
    // enabled once the object menu has worked out what the selection allows
    (new QTreeWidgetItem(cw->lstObject, {QStringLiteral("EMP"), QStringLiteral("SCOTT")}))->setSelected(true);
    QMenu* objectMenu = cw->findChild<QMenu*>(QStringLiteral("mnuObject"));
    ASSERT_TRUE(objectMenu);
    emit objectMenu->aboutToShow();
    EXPECT_TRUE(cw->Action(QStringLiteral("actCompile"))->isEnabled());
}

// The main window's COMMIT and ROLLBACK with a value typed into a result of a
// SQL window: their buttons take no focus, so the value is still in the cell.
// COMMIT posts it first. ROLLBACK throws it away, the cell showing its value
// from before again, and nothing of it goes out afterwards; a row posted before
// the ROLLBACK is read again, as the server has it now.
TEST_F(EndToEnd, CommitTakesAndRollbackThrowsAwayTheValueBeingTyped) {
    if (qzo::test::againstRealDatabase())
        GTEST_SKIP() << "needs a table of its own";
    TfrmObject* cw = logOnWithAnEditableRow();
    ASSERT_TRUE(cw) << "no connection window";
    const QString select = kEditSelect, update = kEditUpdate;
    qzo::sql::TfrmSQL* sql = runInNewSqlWindow(cw, select);
    ASSERT_TRUE(sql) << "no SQL window";
    qzo::grid::TqzDBGridV* grid = sql->fraData->grdData1;
    grid->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(grid->InplaceEditor()->isVisible());
    const auto cell = [grid] {
        return grid->Model()->data(grid->Model()->index(0, 0), Qt::DisplayRole).toString();
    };
    const auto type = [grid](const QString& text) { QTest::keyClicks(grid->InplaceEditor(), text); };
    const auto press = [&](const char* action) {
        m_server->clearLog();
        m_main->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        return m_server->sequence();
    };
    const auto sentValue = [&] {
        const auto sent = m_server->lastStatement(QStringLiteral("UPDATE"));
        return sent ? sent->bind(QStringLiteral("N1")) : qzo::db::Value();
    };

    type(QStringLiteral("7"));
    EXPECT_EQ(press("actDBRollback"), QStringList{QStringLiteral("ROLLBACK")});
    EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("1"));
    EXPECT_EQ(grid->DataLink()->GetState(), qzo::grid::TGridDataLink::State::Browse);
    EXPECT_EQ(press("actDBCommit"), QStringList{QStringLiteral("COMMIT")}) << "the value came back";

    // a post the server refuses commits nothing, and the record stays as typed
    type(QStringLiteral("8"));
    m_server->on(update).fails(1, QStringLiteral("ORA-00001: unique constraint (SCOTT.PK_T) violated"));
    m_server->clearLog();
    EXPECT_THROW(m_main->findChild<QAction*>(QStringLiteral("actDBCommit"))->trigger(), qzo::db::DbError);
    EXPECT_EQ(m_server->sequence(), QStringList{update}) << "no COMMIT after the refused post";
    EXPECT_NE(grid->DataLink()->GetState(), qzo::grid::TGridDataLink::State::Browse);
    m_server->on(update).affects(1);
    m_server->on(kEditReadBack)
        .returns({{"A", FieldType::Number}}, {{8}})
        .then()
        .returns({{"A", FieldType::Number}}, {{9}});
    EXPECT_EQ(press("actDBCommit"), (QStringList{update, kEditReadBack, QStringLiteral("COMMIT")}));
    EXPECT_EQ(sentValue(), qzo::db::Value::number(QStringLiteral("8")));
    // the COMMIT took the posted row: a ROLLBACK of what came after it reads
    // nothing again
    cw->ExecuteSQL(QStringLiteral("UPDATE T2 SET A = 1"));
    EXPECT_EQ(press("actDBRollback"), QStringList{QStringLiteral("ROLLBACK")});

    // posted, then rolled back: the cell shows what the server reads back, not 9
    type(QStringLiteral("9"));
    grid->PostEdit();
    EXPECT_EQ(cell(), QStringLiteral("9"));
    EXPECT_EQ(press("actDBRollback"), (QStringList{QStringLiteral("ROLLBACK"), select}));
    EXPECT_EQ(cell(), QStringLiteral("1"));
    EXPECT_EQ(press("actDBRollback"), QStringList{QStringLiteral("ROLLBACK")})
        << "nothing posted since the read";
}

// A session lost with a posted, uncommitted row took the row's change with it:
// once the connection is back, the result is read again and shows what the
// server has, not the value the user still takes for stored. A result that
// posted nothing is not read again.
TEST_F(EndToEnd, AReconnectAfterALostTransactionReadsAgainTheResultsThatPostedIntoIt) {
    if (qzo::test::againstRealDatabase())
        GTEST_SKIP() << "needs a session that is lost on purpose";
    TfrmObject* cw = logOnWithAnEditableRow();
    ASSERT_TRUE(cw) << "no connection window";
    const QString other = QStringLiteral("SELECT B FROM U");
    const QString lost = QStringLiteral("UPDATE U SET B = 3");
    m_server->on(other).returns({{"B", FieldType::Number}}, {{2}});
    m_server->on(lost).fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::sql::TfrmSQL* edited = runInNewSqlWindow(cw, kEditSelect);
    ASSERT_TRUE(edited);
    ASSERT_TRUE(runInNewSqlWindow(cw, other));
    qzo::grid::TqzDBGridV* grid = edited->fraData->grdData1;
    ASSERT_TRUE(grid->DataLink()->Edit());
    grid->DataLink()->SetFieldText(0, QStringLiteral("9"));
    grid->PostEdit();
    ASSERT_TRUE(cw->dbsMain()->InTransaction());

    {
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDNO).allowUnused();  // no new logon yet
        EXPECT_THROW(cw->dbsMain()->ExecSQL(lost), qzo::db::DbError);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(cw->dbsMain()->Lost());
    m_server->clearLog();
    ASSERT_TRUE(cw->Reconnect());
    EXPECT_EQ(m_server->statements().count(kEditSelect), 1)
        << m_server->statements().join(u'\n').toStdString();
    EXPECT_EQ(m_server->statements().count(other), 0) << "it posted nothing";
    EXPECT_EQ(grid->Model()->data(grid->Model()->index(0, 0), Qt::DisplayRole).toString(),
              QStringLiteral("1"));
}

TEST_F(EndToEnd, ALogonInThePasswordsGracePeriodShowsTheServersWarningOnce) {
    if (qzo::test::againstRealDatabase())
        GTEST_SKIP() << "needs an account in its grace period";
    fakeOracleHome();
    const QString warning = QStringLiteral("ORA-28002: the password will expire within 7 days");
    m_backend->setLogonWarning(QStringLiteral("SCOTT"), 28002, warning);
    m_main = std::make_unique<TfrmMain>();
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<qzo::connection::TfrmLogon>([&](qzo::connection::TfrmLogon* d) {
        d->findChild<qzo::controls::TqzStrEdit*>(QStringLiteral("txtUserID"))
            ->setText(QStringLiteral("SCOTT"));
        d->findChild<qzo::controls::TqzStrEdit*>(QStringLiteral("txtPassword"))
            ->setText(QStringLiteral("tiger"));
        d->findChild<qzo::controls::TqzComboBox*>(QStringLiteral("cmbDatabase"))
            ->setText(QStringLiteral("ORCL"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return d->result();
    });
    responder.answer(qzo::platform::mb::IDOK);
    m_main->actDBLogonExecute();
    TfrmObject* cw = m_main->findChild<TfrmObject*>();
    ASSERT_TRUE(cw) << "the warning stopped the logon";
    // The background session logs on with the same password: no second box.
    cw->dbsBG()->Open();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, warning);
    EXPECT_EQ(responder.messages()[0].icon(), qzo::platform::mb::ICONWARNING);
}

}  // namespace
