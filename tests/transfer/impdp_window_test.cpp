// The Data Pump import window: its parameter lines and mapping entries, and the
// window offscreen on the scripted server running a fake impdp.

#include "app/server_release.h"
#include "transfer_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "transfer/datapump_params.h"
#include "transfer/impdp_params.h"
#include "transfer/impdp_window.h"
#include "transfer/transfer_registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

TImpdpRun baseRun() {
    TImpdpRun r;
    r.dirObj = QStringLiteral("DATA_PUMP_DIR");
    r.file = QStringLiteral("EXPDPDAT.DMP");
    r.logDirObj = QStringLiteral("DATA_PUMP_DIR");
    r.logFile = QStringLiteral("IMPDP.LOG");
    r.processMax = QStringLiteral("1");
    r.dbVer = 170000;
    return r;
}

}  // namespace

TEST(ImpdpParams, ParameterLinesFollowModeMappingAndSwitches) {
    const QStringList head = {QStringLiteral("DUMPFILE=\"DATA_PUMP_DIR:EXPDPDAT.DMP\""),
                              QStringLiteral("LOGFILE=\"DATA_PUMP_DIR:IMPDP.LOG\""),
                              QStringLiteral("PARALLEL=1"), QStringLiteral("CONTENT=ALL")};
    const QStringList mapping = {MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("HR")),
                                 MappingEntry(QStringLiteral("HR"), QStringLiteral("HR"))};
    struct Case {
        const char* name;
        std::function<void(TImpdpRun&)> change;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"whole dump, ignore and data files",
         [](TImpdpRun& r) {
             r.mode = imFull;
             r.ignore = true;
             r.ignoreItem = 2;
             r.destroy = true;
         },
         head + QStringList{QStringLiteral("TABLE_EXISTS_ACTION=TRUNCATE"),
                            QStringLiteral("REUSE_DATAFILES=Y"), QStringLiteral("FULL=Y")}},
        {"users onto another and onto itself",
         [&](TImpdpRun& r) {
             r.mode = imSchemas;
             r.userEntries = mapping;
         },
         head + QStringList{QStringLiteral("REUSE_DATAFILES=N"), QStringLiteral("SCHEMAS=SCOTT,HR"),
                            QStringLiteral("REMAP_SCHEMA=SCOTT:HR"), QStringLiteral("REMAP_SCHEMA=HR:HR")}},
        {"lower-case user, the same user twice",
         [&](TImpdpRun& r) {
             r.mode = imSchemas;
             r.useLowerName = true;
             r.userEntries = {MappingEntry(QStringLiteral("scott"), QStringLiteral("hr")),
                              MappingEntry(QStringLiteral("scott"), QString())};
         },
         head + QStringList{QStringLiteral("REUSE_DATAFILES=N"), QStringLiteral("SCHEMAS=\\\"scott\\\""),
                            QStringLiteral("REMAP_SCHEMA=\\\"scott\\\":\\\"hr\\\""),
                            QStringLiteral("REMAP_SCHEMA=\\\"scott\\\":\\\"scott\\\"")}},
        {"an 18c server with a 17c tool writes no error skip",
         [&](TImpdpRun& r) {
             r.mode = imFull;
             r.skipError = true;
             r.dbVer = qzo::app::release::kOracle18;
             r.toolVer = 170000;
         },
         head + QStringList{QStringLiteral("REUSE_DATAFILES=N"), QStringLiteral("FULL=Y")}},
        {"two tables, lower names, info file, 18c error skip",
         [&](TImpdpRun& r) {
             r.mode = imTables;
             r.useLowerName = true;
             r.userEntries = {mapping[0]};
             r.tables = {QStringLiteral(" SCOTT.Emp "), QStringLiteral("DEPT")};
             r.indexFile = QStringLiteral("ddl.sql");
             r.infoDirObj = QStringLiteral("INFO_DIR");
             r.skipError = true;
             r.dbVer = qzo::app::release::kOracle18;
         },
         head + QStringList{QStringLiteral("SQLFILE=\"INFO_DIR:ddl.sql\""),
                            QStringLiteral("REUSE_DATAFILES=N"),
                            QStringLiteral("REMAP_SCHEMA=\\\"SCOTT\\\":\\\"HR\\\""),
                            QStringLiteral("DATA_OPTIONS=CONTINUE_LOAD_ON_FORMAT_ERROR"),
                            QStringLiteral("TABLES=("), QStringLiteral("\\\"SCOTT\\\".\\\"Emp\\\","),
                            QStringLiteral("\\\"DEPT\\\""), QStringLiteral(")")}},
        {"two tables, 17c ignores the error skip, no log, kinds off",
         [&](TImpdpRun& r) {
             r.mode = imTables;
             r.userEntries = {mapping[1]};
             r.tables = {QStringLiteral("SCOTT.EMP"), QStringLiteral("SCOTT.Dept"), QStringLiteral("EMP#1")};
             r.skipError = true;
             r.log = false;
             r.grants = r.indexes = r.rows = r.constraints = false;
             r.dirObj.clear();
         },
         QStringList{QStringLiteral("DUMPFILE=\"EXPDPDAT.DMP\""), QStringLiteral("NOLOGFILE=YES"), head[2],
                     QStringLiteral("EXCLUDE=GRANT"), QStringLiteral("EXCLUDE=INDEX"),
                     QStringLiteral("CONTENT=METADATA_ONLY"), QStringLiteral("EXCLUDE=CONSTRAINT"),
                     QStringLiteral("REUSE_DATAFILES=N"), QStringLiteral("REMAP_SCHEMA=HR:HR"),
                     QStringLiteral("TABLES=("), QStringLiteral("SCOTT.EMP,"),
                     QStringLiteral("'\"SCOTT\".\"Dept\"',"), QStringLiteral("'\"EMP#1\"'"),
                     QStringLiteral(")")}},
    };
    for (const Case& c : cases) {
        TImpdpRun run = baseRun();
        c.change(run);
        EXPECT_EQ(ImpdpParameterLines(run), c.lines) << c.name;
    }
}

TEST(ImpdpParams, MappingEntriesPadAndReadBack) {
    const QString entry = MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("HR"));
    EXPECT_EQ(entry, QStringLiteral("SCOTT") + QString(25, QLatin1Char(' ')) + QStringLiteral(" → HR"));
    EXPECT_EQ(MappingFromUser(entry), QStringLiteral("SCOTT"));
    EXPECT_EQ(MappingToUser(entry), QStringLiteral("HR"));
    const QString longName(40, QLatin1Char('A'));
    const QString wide = MappingEntry(longName, QStringLiteral("B"));
    EXPECT_EQ(wide, longName + QStringLiteral(" → B"));
    EXPECT_EQ(MappingFromUser(wide), longName);
    EXPECT_EQ(MappingToUser(wide), QStringLiteral("B"));
    EXPECT_EQ(MappingToUser(MappingEntry(QStringLiteral("X"), QString())), QString());
    // Quoted user names may hold "%": they stay as typed.
    const QString percent = MappingEntry(QStringLiteral("A%2B"), QStringLiteral("C%1"));
    EXPECT_EQ(MappingFromUser(percent), QStringLiteral("A%2B"));
    EXPECT_EQ(MappingToUser(percent), QStringLiteral("C%1"));
}

namespace {

class ImpdpWindowTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_savedImpdp = G_ImpdpOption;
        TImpdpOption o;
        o.ImpFile = QStringLiteral("EXPDPDAT.DMP");
        o.Grants = o.Indexes = o.Rows = o.Constraints = true;
        o.ProcessMax = QStringLiteral("1");
        o.Threshold = QStringLiteral("250");
        o.ParaUnit = 2;
        o.LogFile = QStringLiteral("IMPDP.LOG");
        G_ImpdpOption = o;
        installTool(QStringLiteral("impdp"));
        server->on(kImpdpDirectoriesSql)
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}, {"IMP_DIR"}});
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
        cw = open();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_ImpdpOption = m_savedImpdp;
    }
    TfrmImpdp* show() {
        TfrmImpdp* w = TfrmImpdp::ShowWindow(cw);
        w->show();
        return w;
    }
    static QStringList lines(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    TfrmObject* cw = nullptr;

private:
    TImpdpOption m_savedImpdp;
};

}  // namespace

TEST_F(ImpdpWindowTest, ShowWindow_OpensOnTablesWithTheStoredListsAndDirectory) {
    G_ImpdpOption.ImpdpDirObj = QStringLiteral("IMP_DIR");
    G_ImpdpOption.Ignore = true;
    G_ImpdpOption.UserList =
        MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("HR")) + QStringLiteral("\r\n");
    G_ImpdpOption.TableList = QStringLiteral("SCOTT.EMP\r\nSCOTT.DEPT\r\n");
    TfrmImpdp* w = show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("インポート DataPump - SCOTT @ ORCL"));
    EXPECT_EQ(w->rdoMode->ItemIndex(), imTables);
    EXPECT_EQ(w->cmbImpdpDirObj->currentText(), QStringLiteral("IMP_DIR"));
    EXPECT_EQ(lines(w->lstUser), QStringList{G_ImpdpOption.UserList.trimmed()});
    EXPECT_EQ(lines(w->lstTable), (QStringList{"SCOTT.DEPT", "SCOTT.EMP"}));
    EXPECT_TRUE(w->chkIgnore->isChecked());
    EXPECT_FALSE(w->chkIgnore->isEnabled());
    EXPECT_FALSE(w->chkDestroy->isEnabled());
    // The users alone: PUBLIC is no schema a REMAP_SCHEMA could name.
    EXPECT_EQ(w->cmbToUser->count(), 2);
    EXPECT_EQ(w->cmbToUser->findText(QStringLiteral("PUBLIC")), -1);
    EXPECT_EQ(w->txtPgm->text(), bin(QStringLiteral("impdp")));
    EXPECT_TRUE(w->chkSkipError->isHidden());  // the server is 12.1

    w->rdoMode->SetItemIndex(imSchemas);
    w->rdoModeClick();
    EXPECT_EQ(w->lstUser->count(), 0);
    EXPECT_FALSE(w->grpUser->isHidden());
    EXPECT_TRUE(w->grpTable->isHidden());
    EXPECT_TRUE(w->chkIgnore->isEnabled());
    EXPECT_TRUE(w->rdoIgnore->isEnabled());
}

TEST_F(ImpdpWindowTest, Mapping_AddReplacesTheSameFromUserAndBlankMapsOntoItself) {
    TfrmImpdp* w = show();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->btnAddUserClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ユーザー名を指定して下さい。"));

    w->txtFromUser->setText(QStringLiteral("SCOTT"));
    w->cmbToUser->setCurrentIndex(-1);
    w->btnAddUserClick();
    EXPECT_EQ(lines(w->lstUser), QStringList{MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT"))});
    w->cmbToUser->setCurrentIndex(w->cmbToUser->findText(QStringLiteral("HR")));
    w->btnAddUserClick();
    EXPECT_EQ(lines(w->lstUser), QStringList{MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("HR"))});
    // Choosing another to-user rewrites the entry of the typed from-user.
    w->cmbToUser->setCurrentIndex(w->cmbToUser->findText(QStringLiteral("SCOTT")));
    w->cmbToUserChange();
    EXPECT_EQ(lines(w->lstUser), QStringList{MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT"))});
    w->txtFromUser->setText(QStringLiteral("NOBODY"));
    w->cmbToUserChange();
    EXPECT_EQ(w->lstUser->count(), 1);
    // A click reads the entry back.
    w->lstUser->setCurrentRow(0);
    w->lstUserClick();
    EXPECT_EQ(w->txtFromUser->text(), QStringLiteral("SCOTT"));
    EXPECT_EQ(w->cmbToUser->currentText(), QStringLiteral("SCOTT"));

    // Tables: every typed line, unless the text is listed already.
    w->txtFromTable->setPlainText(QStringLiteral("SCOTT.EMP\nSCOTT.DEPT"));
    w->btnAddTableClick();
    w->btnAddTableClick();
    EXPECT_EQ(lines(w->lstTable), (QStringList{"SCOTT.DEPT", "SCOTT.EMP"}));
    w->txtFromTable->setPlainText(QStringLiteral("SCOTT.EMP"));
    w->btnAddTableClick();
    EXPECT_EQ(w->lstTable->count(), 2);
    // Another dump file empties both lists.
    w->txtImpdpFile->setText(QStringLiteral("OTHER.DMP"));
    EXPECT_EQ(w->lstUser->count(), 0);
    EXPECT_EQ(w->lstTable->count(), 0);
}

TEST_F(ImpdpWindowTest, Exec_ChecksThenRunsImpdpWithItsParameterFile) {
    TfrmImpdp* w = show();
    QApplication::setActiveWindow(&host->area);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("対象ユーザーを選択して下さい。"));
    EXPECT_EQ(QApplication::focusWidget(), w->lstUser);
    w->txtFromUser->setText(QStringLiteral("SCOTT"));
    w->btnAddUserClick();
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("対象テーブルを選択して下さい。"));
    EXPECT_EQ(QApplication::focusWidget(), w->lstTable);
    w->txtFromTable->setPlainText(QStringLiteral("SCOTT.EMP"));
    w->btnAddTableClick();
    w->txtProcessMax->setText(QStringLiteral("0"));
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("並列化設定のプロセス最大数は1以上の整数値を入力して下さい。"));
    EXPECT_EQ(w->pagMain->currentWidget(), static_cast<QWidget*>(w->sbxOption));
    EXPECT_FALSE(QFile::exists(m_home.filePath(QStringLiteral("work/IMPDP.PRM"))));

    w->txtProcessMax->setText(QStringLiteral("1"));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("インポートを完了しました。"));
    EXPECT_EQ(readBytes(m_home.filePath(QStringLiteral("work/IMPDP.PRM"))),
              QByteArray("DUMPFILE=\"DATA_PUMP_DIR:EXPDPDAT.DMP\"\r\n"
                         "LOGFILE=\"DATA_PUMP_DIR:IMPDP.LOG\"\r\n"
                         "PARALLEL=1\r\nCONTENT=ALL\r\n"
                         "REUSE_DATAFILES=N\r\nREMAP_SCHEMA=SCOTT:SCOTT\r\n"
                         "TABLES=(\r\nSCOTT.EMP\r\n)\r\n"));
    const QStringList args = recordedArgs(QStringLiteral("impdp"));
    ASSERT_EQ(args.size(), 1);
    EXPECT_FALSE(args[0].contains(QLatin1String("tiger")));
    EXPECT_TRUE(readText(bin(QStringLiteral("impdp.parfile")))
                    .startsWith(QStringLiteral("userid='SCOTT/tiger@ORCL'")));
    EXPECT_EQ(G_ImpdpOption.UserList,
              MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT")) + QStringLiteral("\r\n"));
    EXPECT_EQ(G_ImpdpOption.TableList, QStringLiteral("SCOTT.EMP\r\n"));

    // The same run through a renamed tool keeps the logon in the private file.
    const QStringList renamed = runRenamedTool(w, QStringLiteral("impdp.sh"));
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_FALSE(renamed[0].contains(QLatin1String("tiger"))) << renamed[0].toStdString();
    EXPECT_EQ(renamedToolLogon(QStringLiteral("impdp.sh")), QStringLiteral("userid='SCOTT/tiger@ORCL'"));
}

// An import ended before its end leaves its job importing in the server: the
// warning names the user's import job that goes on and how to stop it.
TEST_F(ImpdpWindowTest, Exec_AnImportEndedBeforeItsEndNamesItsJobLeftInTheServer) {
    server->on(kRunningDataPumpJobsSql)
        .returns({{"JOB_NAME", FieldType::Varchar2}}, {{"SYS_IMPORT_TABLE_01"}});
    TfrmImpdp* w = show();
    w->txtFromUser->setText(QStringLiteral("SCOTT"));
    w->btnAddUserClick();
    w->txtFromTable->setPlainText(QStringLiteral("SCOTT.EMP"));
    w->btnAddTableClick();
    writeBinFile(QStringLiteral("crash"), "");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(
        responder.messages()[1].text,
        bin(QStringLiteral("impdp")) +
            QStringLiteral(" は正常に終了しませんでした。結果ログを確認して下さい。\nData Pump のジョブ "
                           "SYS_IMPORT_TABLE_01 はサーバーで続いています。止めるには impdp ATTACH=ジョブ名 "
                           "で接続し、KILL_JOB を実行して下さい。"));
    const auto query = server->lastStatement("USER_DATAPUMP_JOBS");
    ASSERT_TRUE(query);
    EXPECT_EQ(query->bind("OPERATION"), qzo::db::Value("IMPORT"));
}

TEST_F(ImpdpWindowTest, Registration_MenuEntryNeedsDirectoryRights) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterTransfer();
    server->on(QStringLiteral("SELECT DIRECTORY_NAME FROM DBA_DIRECTORIES"))
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {})
        .then()
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
    const qzo::app::TCommand& command = qzo::app::catalog().Command(QStringLiteral("actAdminImportdp"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    command.run(cw);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("権限不足により機能を利用できません。"));
    EXPECT_EQ(host->FindWindow(&TfrmImpdp::staticMetaObject, TfrmImpdp::CaptionOf(cw), false), nullptr);
    command.run(cw);
    EXPECT_NE(host->FindWindow(&TfrmImpdp::staticMetaObject, TfrmImpdp::CaptionOf(cw), false), nullptr);
    command.run(cw);  // brought up again, quietly
}
