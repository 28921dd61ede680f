// Building a connection window: sessions and their parameters, server facts,
// registrations, and what a failure leaves behind.

#include "connection_fixture.h"

#include "connection/connection_registration.h"
#include "controls/input_controls.h"
#include "db/errors.h"
#include "platform/window_messages.h"

#include <QAction>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::db::AuthMode;
using qzo::db::FieldType;

namespace {

// An MDI child that counts the connection-list messages it gets.
class Listener : public QWidget {
public:
    int changes = 0;

protected:
    bool event(QEvent* e) override {
        if (qzo::platform::WindowMessage::messageOf(e) == qzo::platform::WM_DBCHANGE) {
            ++changes;
            return true;
        }
        return QWidget::event(e);
    }
};

}  // namespace

TEST_F(ConnectionTest, Create_connectsTheMainSessionAndPreparesTheOthers) {
    struct Case {
        int mode;
        qint64 client;
        AuthMode main;
        const char* mainText;
        bool charSet;
    } cases[] = {
        {0, 1903000000, AuthMode::Normal, "Normal", true},
        {1, 1903000000, AuthMode::SysDba, "SysDBA", true},
        {2, 1200000000, AuthMode::SysOper, "SysOper", true},
        {0, 901999999, AuthMode::Normal, "Normal", false},  // 9.0/9.1 client: no character set
        {0, 817000000, AuthMode::Normal, "Normal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10000000000LL + c.client);
        OCIVersion = c.client;
        server->clearLog();
        TfrmObject* cw = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"), c.mode);
        ASSERT_TRUE(cw->dbsMain()->Connected());
        EXPECT_FALSE(cw->dbsBG()->Connected());
        EXPECT_FALSE(cw->dbsTrace()->Connected());

        const auto sessions = server->sessions();
        ASSERT_FALSE(sessions.empty());
        const qzo::db::ConnectParams& p = sessions.back().params;
        EXPECT_EQ(p.name, QStringLiteral("dbsMain"));
        EXPECT_EQ(p.userName, QStringLiteral("SCOTT"));
        EXPECT_EQ(p.password, QStringLiteral("tiger"));
        EXPECT_EQ(p.database, QStringLiteral("ORCL"));
        EXPECT_EQ(p.authMode, c.main);
        EXPECT_FALSE(p.osAuthent);
        EXPECT_EQ(p.characterSet, c.charSet ? QStringLiteral("AL32UTF8") : QString());

        EXPECT_EQ(cw->dbsBG()->Params().Values("AuthMode"), QString::fromLatin1(c.mainText));
        EXPECT_EQ(cw->dbsTrace()->Params().Values("AuthMode"), QStringLiteral("SysDBA"));
        for (qzo::db::Connection* other : {cw->dbsBG(), cw->dbsTrace()}) {
            EXPECT_EQ(other->Params().UserName(), QStringLiteral("SCOTT"));
            EXPECT_EQ(other->Params().Password(), QStringLiteral("tiger"));
            EXPECT_EQ(other->Params().Database(), QStringLiteral("ORCL"));
            EXPECT_EQ(other->Params().CharacterSet(), c.charSet ? QStringLiteral("AL32UTF8") : QString());
        }
        EXPECT_EQ(cw->qryExecTrace.GetConnection(), cw->dbsTrace());
        EXPECT_EQ(cw->dbsMain()->Params().Values("Instance"), QStringLiteral("orcl1"));
        EXPECT_EQ(cw->dbsMain()->Params().Values("MetadefSchema"), QStringLiteral("SCOTT"));
        EXPECT_EQ(cw->G_sCharSet, QStringLiteral("AL32UTF8"));
        ASSERT_TRUE(closeWindow(cw));
    }
}

TEST_F(ConnectionTest, Create_readsTheServerVersion) {
    struct Case {
        const char* version;      // VERSION
        const char* versionFull;  // VERSION_FULL, when asked
        int assumed;              // "/V="
        int dbVer, dbVerEx;
        bool versionQueries;
    } cases[] = {
        {"12.1.0.2.0", nullptr, 0, 120100, 12010002, true},
        {"19.0.0.0.0", "19.3.0.0.0", 0, 190300, 19030000, true},
        {"12.1.0.2", nullptr, 0, 999999, 99999999, true},   // four components
        {"X.1.0.2.0", nullptr, 0, 999999, 99999999, true},  // no number
        {"", nullptr, 0, 999999, 99999999, true},
        {"19.0.0.0.0", "19.x", 0, 999999, 99999999, true},
        {"12.1.0.2.0", nullptr, 110200, 110200, 11020000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        restartServer(QString::fromLatin1(c.version), 55, QStringLiteral("SCOTT"));
        if (c.versionFull)
            server->on(qzo::connection::kSqlVersionFull)
                .returns({{"V", FieldType::Varchar2}}, {{QString::fromLatin1(c.versionFull)}});
        G_nAssumedDBVer = c.assumed;
        TfrmObject* cw = open();
        EXPECT_EQ(cw->DBVer, c.dbVer);
        EXPECT_EQ(cw->DBVerEx, c.dbVerEx);
        EXPECT_EQ(server->statements().contains(qzo::connection::kSqlVersion), c.versionQueries);
        EXPECT_EQ(server->statements().contains(qzo::connection::kSqlVersionFull), c.versionFull != nullptr);
        ASSERT_TRUE(closeWindow(cw));
    }
}

TEST_F(ConnectionTest, Create_guardedReadingsLeaveTheirDefaults) {
    server->on(qzo::connection::kSqlVersion).fails(942, "ORA-00942: table or view does not exist");
    server->on(qzo::connection::kSqlInstanceName).fails(942, "ORA-00942: table or view does not exist");
    server->on(qzo::connection::kSqlSessionId).fails(1031, "ORA-01031: insufficient privileges");
    server->on(qzo::connection::kSqlDBARole).returns({{"C", FieldType::Number}}, {{1}});
    G_Option.NLSDateFormat = 1;
    server->onFragment("NLS_DATE_FORMAT").fails(1821, "ORA-01821: date format not recognized");
    TfrmObject* cw = open();
    EXPECT_EQ(cw->DBVer, 0);  // the version query itself failed
    EXPECT_EQ(cw->DBVerEx, 0);
    EXPECT_EQ(cw->MYSID, 0);
    EXPECT_TRUE(cw->DBAMODE);
    EXPECT_EQ(cw->dbsMain()->Params().Values("Instance"), QString());
    EXPECT_EQ(cw->G_wDBType, TDBType::dbtNomal);
    // the date format statement went out as one literal, its colons not taken for binds
    const auto nls = server->lastStatement("NLS_DATE_FORMAT");
    ASSERT_TRUE(nls);
    EXPECT_EQ(nls->sql, QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = 'yyyy/MM/dd hh24:mi:ss'"));
    EXPECT_TRUE(nls->binds.empty());
}

TEST_F(ConnectionTest, Create_readsTheKindOfDatabaseFrom12cOn) {
    struct Case {
        const char* version;
        const char* cdb;
        const char* pdb;
        TDBType type;
    } cases[] = {
        {"12.1.0.2.0", "YES", "PDB1", TDBType::dbtPDB},
        {"12.1.0.2.0", "YES", nullptr, TDBType::dbtCDB},
        {"19.0.0.0.0", "NO", nullptr, TDBType::dbtNomal},
        {"11.2.0.4.0", "YES", "PDB1", TDBType::dbtNomal},  // not asked before 12c
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        restartServer(QString::fromLatin1(c.version), 55, QStringLiteral("SCOTT"));
        server->on(qzo::connection::kSqlVersionFull).returns({{"V", FieldType::Varchar2}}, {{"19.3.0.0.0"}});
        server->on(qzo::connection::kSqlDBType)
            .returns({{"CDB", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}},
                     {{QString::fromLatin1(c.cdb), c.pdb ? qzo::db::Value(c.pdb) : qzo::db::Value()}});
        TfrmObject* cw = open();
        EXPECT_EQ(cw->G_wDBType, c.type);
        EXPECT_EQ(server->statements().contains(qzo::connection::kSqlDBType),
                  QByteArray(c.version) != "11.2.0.4.0");
        ASSERT_TRUE(closeWindow(cw));
    }
}

TEST_F(ConnectionTest, Create_registersUnderTheServersSpellingOfTheUser) {
    // typed in lower case, reported in upper case
    TfrmObject* cw = open(QStringLiteral("scott"), QStringLiteral("ORCL"), 0, 0x00C0E0FF);
    EXPECT_EQ(cw->windowTitle(), QStringLiteral("オブジェクトリスト - scott @ ORCL"));
    EXPECT_EQ(cw->UserName(), QStringLiteral("SCOTT"));
    EXPECT_EQ(cw->MYSID, 55);
    ASSERT_EQ(host->combo.count(), 1);
    EXPECT_EQ(host->combo.itemText(0), QStringLiteral("SCOTT @ ORCL"));
    EXPECT_EQ(ComboDBForm(&host->combo, 0), cw);
    EXPECT_EQ(host->combo.currentIndex(), 0);
    EXPECT_GE(host->comboChanges, 1);
    TqzConnectionData data;
    ASSERT_TRUE(qzConectionMgr->connectionData(cw->ConnectionKey(), &data));
    EXPECT_EQ(data.Schema, QStringLiteral("SCOTT"));
    EXPECT_EQ(data.DatabaseName, QStringLiteral("ORCL"));
    EXPECT_EQ(data.BackgroundColor, 0x00C0E0FF);
    EXPECT_EQ(qzConectionMgr->L_fncGetSessionID(cw->FormID()), cw->ConnectionKey());
    ASSERT_EQ(host->tabs.count(), 1);
    EXPECT_EQ(host->tabs.tabText(0), QStringLiteral("SCOTT@ORCL"));
    EXPECT_EQ(host->tabs.tabData(0).toInt(), cw->FormID());
    EXPECT_EQ(host->tabs.tabToolTip(0), cw->windowTitle());
    EXPECT_EQ(host->workSpaceCalls, QList<TqzDBForm*>{nullptr});
    EXPECT_GE(host->defMessages, 1);  // the status text is restored at the end
    EXPECT_FALSE(cw->SessionKilledQuery);
    EXPECT_EQ(host->area.subWindowList().size(), 1);

    // After a caption change the tab shows the whole caption.
    cw->setWindowTitle(QStringLiteral("オブジェクトリスト - SCOTT @ ORCL (2)"));
    EXPECT_EQ(host->tabs.tabText(0), QStringLiteral("オブジェクトリスト - SCOTT @ ORCL (2)"));
    // An "&" goes doubled, so that the tab takes no Alt key from the menus
    // and the bar draws it.
    cw->setWindowTitle(QStringLiteral("オブジェクトリスト - SCOTT @ R&D"));
    EXPECT_EQ(host->tabs.tabText(0), QStringLiteral("オブジェクトリスト - SCOTT @ R&&D"));
}

TEST_F(ConnectionTest, Create_osLogonTakesTheServersUserName) {
    restartServer(QStringLiteral("19.0.0.0.0"), 77, QStringLiteral("OPS$ALICE"));
    TLogonRequest request;
    request.DBName = QStringLiteral("ORCL");
    request.UserID = QStringLiteral("ignored");
    request.Password = QStringLiteral("ignored");
    request.OS = true;
    TfrmObject* cw = LogonConnect(request);
    EXPECT_EQ(server->sessions().back().params.userName, QString());
    EXPECT_EQ(server->sessions().back().params.password, QString());
    EXPECT_EQ(cw->dbsMain()->Params().Values("OSAuthent"), QStringLiteral("Yes"));
    EXPECT_EQ(cw->UserName(), QStringLiteral("OPS$ALICE"));
    EXPECT_EQ(host->combo.itemText(0), QStringLiteral("OPS$ALICE @ ORCL"));
    EXPECT_EQ(host->tabs.tabText(0), QStringLiteral("OPS$ALICE@ORCL"));
}

TEST_F(ConnectionTest, Create_cutsLongTaskCaptions) {
    struct Case {
        const char* user;
        const char* sid;
        const char* tab;
    } cases[] = {
        {"ABCDEFGHIJ", "ORCLX", "ABCDEFGHIJ@ORCLX"},  // 16 characters: whole
        {"ABCDEFGHIJK", "ORCLX", "ABCDEFGHIJK@OR…"},  // 17: 14 and "…"
        {"SCOTT", "R&D", "SCOTT@R&&D"},               // an "&" doubled, no mnemonic
    };
    for (const Case& c : cases) {
        restartServer(QStringLiteral("19.0.0.0.0"), 5, QString::fromLatin1(c.user));
        TfrmObject* cw = open(QString::fromLatin1(c.user), QString::fromLatin1(c.sid));
        EXPECT_EQ(host->tabs.tabText(0), QString::fromUtf8(c.tab));
        ASSERT_TRUE(closeWindow(cw));
    }
}

TEST_F(ConnectionTest, Create_appliesTheOptionsAndTheStoredLayout) {
    G_Option.TreeSort = 1;
    G_Option.ShowLevel0 = false;
    G_Option.ShowLevel1 = true;
    G_Option.Find = true;
    G_Option.ShowFragment = true;
    G_Option.KeepAliveEnabled = true;
    G_Option.KeepAliveInterval = 180;
    {
        TqzRegistry& reg = qzRegistry();
        ASSERT_TRUE(reg.OpenKey(kQzRegKey + "\\GUI\\OBJECT", true));
        reg.WriteInteger("WindowState", 2);
        reg.WriteInteger("Width", 640);
        reg.WriteInteger("Height", 480);
        reg.WriteInteger("TreeWidth", 10);  // below the splitter's minimum
        reg.CloseKey();
        ASSERT_TRUE(reg.OpenKey(kQzRegKey + "\\OBJECTTREE\\ORCL", true));
        reg.WriteInteger("Disp", 2);
        reg.CloseKey();
    }
    TfrmObject* first = open();
    auto* frame = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);  // the only child takes the stored state
    EXPECT_TRUE(first->btnTree2->isChecked());
    EXPECT_FALSE(first->btnTree1->isChecked());
    EXPECT_FALSE(first->btnLevel0->isChecked());
    EXPECT_TRUE(first->btnLevel1->isChecked());
    EXPECT_TRUE(first->btnShowFragment->isChecked());
    EXPECT_FALSE(first->pnlFind->isHidden());
    EXPECT_EQ(first->Disp, 2);
    EXPECT_EQ(first->cmbTree->currentIndex(), 2);
    EXPECT_TRUE(first->tmrConnect->isActive());
    EXPECT_EQ(first->tmrConnect->interval(), 180000);

    // a second window keeps its normal state and takes the stored size
    server->on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"56"}});
    TfrmObject* second = open();
    auto* secondFrame = qobject_cast<QMdiSubWindow*>(second->parentWidget());
    EXPECT_FALSE(secondFrame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(secondFrame->size(), QSize(640, 480));
    second->SaveLayout();
    ASSERT_TRUE(qzRegistry().OpenKey(kQzRegKey + "\\GUI\\OBJECT", false));
    EXPECT_EQ(qzRegistry().GetInteger("TreeWidth", -1), 30);
    EXPECT_EQ(qzRegistry().GetInteger("WindowState", -1), 0);
    qzRegistry().CloseKey();
}

TEST_F(ConnectionTest, Create_opensAtItsDesignedSizeOnAFreshHome) {
    TfrmObject* cw = open();
    auto* frame = qobject_cast<QMdiSubWindow*>(cw->parentWidget());
    ASSERT_TRUE(frame);
    frame->showNormal();
    const QSize area = frame->mdiArea()->viewport()->size();
    // Fits the workspace of a 1366 x 768 screen and is no postage stamp.
    EXPECT_EQ(frame->size(), QSize(960, 540).boundedTo(area.width() >= 480 ? area : QSize(960, 540)));
    EXPECT_GE(frame->width(), 480);
    EXPECT_GE(frame->height(), 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(cw->spl1->sizes().value(0), 240);
}

TEST_F(ConnectionTest, Create_componentsCarryTheirProgramNames) {
    TfrmObject* cw = open();
    for (const char* name :
         {"lstTree", "lstObject", "pnlFind", "pnlTree", "pnlTool", "pnlObject", "pnlObjectPersonalizeHeader",
          "cmbTree", "cmbFind", "btnTree1", "btnTree2", "btnLevel0", "btnLevel1", "btnWhere", "btnGrep",
          "btnShowFragment", "spl1", "tmrConnect"})
        EXPECT_TRUE(cw->findChild<QObject*>(QString::fromLatin1(name))) << name;
    ASSERT_TRUE(cw->Action("actNewTable"));
    EXPECT_EQ(cw->Action("actNewTable")->property("ImageIndex").toInt(), 45);
    EXPECT_EQ(cw->Action("actNewConst")->property("ImageIndex").toInt(), 66);
    EXPECT_EQ(cw->Action("actDBExportdp")->property("ImageIndex").toInt(), 124);
    EXPECT_EQ(cw->qryExec.GetConnection(), cw->dbsMain());
    EXPECT_EQ(cw->qryExecBG.GetConnection(), cw->dbsBG());
    EXPECT_EQ(cw->cmbTree->count(), 3);
}

TEST_F(ConnectionTest, Create_failingLogonLeavesNothing) {
    server->onLogon().fails(1017, "ORA-01017: invalid username/password; logon denied");
    host->SetStatusText(QStringLiteral("前のテキスト"));
    try {
        open();
        FAIL() << "no error";
    } catch (const qzo::db::EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), 1017);
        EXPECT_FALSE(e.message().contains("tiger"));
    }
    EXPECT_EQ(host->combo.count(), 0);
    EXPECT_EQ(host->tabs.count(), 0);
    EXPECT_TRUE(host->area.subWindowList().isEmpty());
    EXPECT_FALSE(qzConectionMgr->connectionData(55, nullptr));
    EXPECT_GE(host->defMessages, 1);
    // "connecting ..." does not outlive the failed logon
    EXPECT_EQ(host->status, QStringLiteral("前のテキスト"));
    for (const QString& text : host->statusLog)
        EXPECT_FALSE(text.contains("tiger"));
}

TEST_F(ConnectionTest, Create_failureAfterRegisteringUndoesEveryRegistration) {
    TfrmObject* other = open();
    auto* listener = new Listener;
    host->area.addSubWindow(listener)->show();
    const int before = listener->changes;

    server->on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"77"}});
    // the last step fails, after the combo entry, the notice and the task tab
    host->onWorkSpace = [] { throw qzo::platform::Exception(QStringLiteral("workspace")); };
    EXPECT_THROW(open(QStringLiteral("SCOTT"), QStringLiteral("TEST")), qzo::platform::Exception);
    host->onWorkSpace = nullptr;

    // only the first window is left, everywhere
    ASSERT_EQ(host->combo.count(), 1);
    EXPECT_EQ(ComboDBForm(&host->combo, 0), other);
    EXPECT_EQ(host->combo.currentIndex(), 0);
    ASSERT_EQ(host->tabs.count(), 1);
    EXPECT_EQ(host->tabs.tabData(0).toInt(), other->FormID());
    EXPECT_FALSE(qzConectionMgr->connectionData(77, nullptr));
    EXPECT_TRUE(qzConectionMgr->connectionData(other->ConnectionKey(), nullptr));
    EXPECT_EQ(host->area.subWindowList().size(), 2);
    // the other windows heard of the new connection and of its end
    EXPECT_EQ(listener->changes, before + 2);

    // a failure in the combo change after the entry was added
    host->onComboChange = [] { throw qzo::platform::Exception(QStringLiteral("combo")); };
    EXPECT_THROW(open(QStringLiteral("SCOTT"), QStringLiteral("TEST")), qzo::platform::Exception);
    host->onComboChange = nullptr;
    EXPECT_EQ(host->combo.count(), 1);
    EXPECT_EQ(host->tabs.count(), 1);
    EXPECT_FALSE(qzConectionMgr->connectionData(77, nullptr));
}

TEST_F(ConnectionTest, TwoLogonsWithOneSessionIdKeepTheirOwnKeys) {
    TfrmObject* a = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"), 0, 0x000000FF);
    server->on(qzo::connection::kSqlUserName).returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    TfrmObject* b = open(QStringLiteral("HR"), QStringLiteral("ORCL"), 0, 0x0000FF00);
    EXPECT_EQ(a->MYSID, 55);
    EXPECT_EQ(b->MYSID, 55);
    EXPECT_NE(a->ConnectionKey(), b->ConnectionKey());
    EXPECT_EQ(qzConectionMgr->L_fncGetBackgroundColor(a->ConnectionKey()), 0x000000FF);
    EXPECT_EQ(qzConectionMgr->L_fncGetBackgroundColor(b->ConnectionKey()), 0x0000FF00);
    TqzConnectionData data;
    ASSERT_TRUE(qzConectionMgr->connectionData(b->ConnectionKey(), &data));
    EXPECT_EQ(data.Schema, QStringLiteral("HR"));

    // closing one leaves the other's entry
    const std::int32_t keyA = a->ConnectionKey();
    ASSERT_TRUE(closeWindow(a));
    EXPECT_FALSE(qzConectionMgr->connectionData(keyA, nullptr));
    EXPECT_EQ(qzConectionMgr->L_fncGetBackgroundColor(b->ConnectionKey()), 0x0000FF00);
}
