// The Data Pump export window offscreen on the scripted server, running a fake
// expdp from a temporary Oracle home.

#include "app/server_release.h"
#include "transfer_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/services.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "platform/dialogs.h"
#include "transfer/expdp_window.h"
#include "transfer/select_panel.h"
#include "transfer/transfer_registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kUsersSql = QStringLiteral("SELECT USERNAME FROM ALL_USERS");
const QString kConfirm = QStringLiteral("エクスポートを開始します。よろしいですか？");

class ExpdpWindowTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        TExpdpOption o;
        o.ExpdpFile = QStringLiteral("EXPDPDAT.DMP");
        o.Grants = o.Indexes = o.Rows = o.Constraints = true;
        o.CompTarget = 2;
        o.ProcessMax = QStringLiteral("1");
        o.Threshold = QStringLiteral("250");
        o.ParaUnit = 2;
        o.LogFile = QStringLiteral("EXPDP.LOG");
        G_ExpdpOption = o;
        server->on(kDirectoryObjectsSql)
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}, {"LOG_DIR"}});
        server->on(kUsersSql).returns({{"USERNAME", FieldType::Varchar2}},
                                      {{"SYS"}, {"SCOTT"}, {"HR"}, {"hr2"}});
        server->on(ExpdpListSql(emTables, qzo::app::release::kOracle12_1))
            .returns({{"RTRIM(OWNER)", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                     {{"SCOTT", "EMP"}, {"SCOTT", "Dept"}, {"HR", "JOBS"}});
        server->on(kDirectoryPathSql).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{dumpFolder()}});
        cw = open();
    }

    TfrmExpdp* show(int mode, const QString& items = QString()) {
        TfrmExpdp* w = TfrmExpdp::ShowWindow(cw, mode, items);
        w->show();
        return w;
    }
    static QStringList captions(const qzo::controls::TqzListView* list) {
        QStringList out;
        for (int i = 0; i < list->ItemCount(); ++i) {
            const QString sub = list->Items(i)->text(1);
            out << (sub.isEmpty() ? list->Items(i)->text(0)
                                  : list->Items(i)->text(0) + QLatin1Char('.') + sub);
        }
        return out;
    }
    QString workFile() const { return m_home.filePath(QStringLiteral("work/EXPDP.PRM")); }

    TfrmObject* cw = nullptr;
};

}  // namespace

TEST_F(ExpdpWindowTest, ShowWindow_OpensWithCaptionOptionsAndPreselectedUsers) {
    G_ExpdpOption.ExpdpDirObj = QStringLiteral("LOG");
    G_ExpdpOption.ExpdpLogDirObj = QStringLiteral("PUMP");
    TfrmExpdp* w = show(emSchemas, QStringLiteral("SCOTT\r\nHR\r\nNOBODY\r\n"));

    EXPECT_EQ(w->windowTitle(), QStringLiteral("エクスポート DataPump - SCOTT @ ORCL"));
    EXPECT_EQ(w->TaskCaption(), QStringLiteral("SCOTT @ ORCL"));
    EXPECT_EQ(w->cmbExpdpDirObj->currentText(), QStringLiteral("LOG_DIR"));
    EXPECT_EQ(w->cmbExpdpLogDirObj->currentText(), QStringLiteral("DATA_PUMP_DIR"));
    EXPECT_EQ(w->txtPgm->text(), bin(QStringLiteral("expdp")));
    EXPECT_EQ(w->cmbCompTarget->currentText(), QStringLiteral("METADATA_ONLY"));
    // No Data Pump parameter takes a parallel threshold: the page has none.
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("txtThreshold")));
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("cmbUnit")));
    for (const QLabel* label : w->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("閾値"))) << label->text().toStdString();
    EXPECT_EQ(w->rdoUserID->ItemIndex(), 0);
    EXPECT_FALSE(w->txtUserID->isEnabled());
    EXPECT_TRUE(w->chkLog->isChecked());
    // The preselected users left the choosable list; one that is not there is
    // chosen all the same.
    EXPECT_EQ(captions(w->pnlSelect2->lstAll), (QStringList{"SYS", "hr2"}));
    EXPECT_EQ(captions(w->pnlSelect2->lstSelect), (QStringList{"SCOTT", "HR", "NOBODY"}));
    EXPECT_TRUE(w->pnlSelect2->lstAll->isColumnHidden(1));
}

TEST_F(ExpdpWindowTest, ShowWindow_PreselectsTablesExactlyAndTheWholeDatabaseWithoutLists) {
    TfrmExpdp* w = show(emTables, QStringLiteral("SCOTT.Dept\r\nSCOTT.emp\r\n.X"));
    EXPECT_EQ(captions(w->pnlSelect2->lstAll), (QStringList{"HR.JOBS", "SCOTT.EMP"}));
    EXPECT_EQ(captions(w->pnlSelect2->lstSelect), (QStringList{"SCOTT.Dept", "SCOTT.emp"}));
    EXPECT_FALSE(w->pnlSelect2->lstAll->isColumnHidden(1));
    w->btnExit->trigger();

    server->clearLog();
    w = show(emFull);
    EXPECT_EQ(w->pnlSelect2->lstAll->ItemCount(), 0);
    EXPECT_FALSE(server->statements().contains(kUsersSql));
}

TEST_F(ExpdpWindowTest, ShowWindow_SecondOpenBringsUpTheFirst) {
    TfrmExpdp* first = show(emSchemas);
    EXPECT_THROW(TfrmExpdp::ShowWindow(cw, emTables, QString()), qzo::platform::EAbort);
    int windows = 0;
    for (QMdiSubWindow* child : host->area.subWindowList())
        windows += qobject_cast<TfrmExpdp*>(child->widget()) != nullptr;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(first->rdoMode->ItemIndex(), emSchemas);
}

TEST_F(ExpdpWindowTest, SelectPanel_MovesEntriesWithTheirTablesAndKeys) {
    TfrmExpdp* w = show(emTables);
    TfraSelect* p = w->pnlSelect2;
    ASSERT_EQ(captions(p->lstAll), (QStringList{"HR.JOBS", "SCOTT.Dept", "SCOTT.EMP"}));
    p->lstAll->Items(1)->setSelected(true);
    p->btnAddClick();
    EXPECT_EQ(captions(p->lstSelect), (QStringList{"SCOTT.Dept"}));
    p->btnAddAllClick();
    EXPECT_EQ(p->lstAll->ItemCount(), 0);
    EXPECT_EQ(captions(p->lstSelect), (QStringList{"HR.JOBS", "SCOTT.Dept", "SCOTT.EMP"}));
    p->lstSelect->Items(0)->setSelected(true);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(p->lstSelect, &del);
    EXPECT_EQ(captions(p->lstAll), (QStringList{"HR.JOBS"}));
    p->lstAll->Items(0)->setSelected(true);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(p->lstAll, &enter);
    EXPECT_EQ(p->lstAll->ItemCount(), 0);
    p->btnDelAllClick();
    EXPECT_EQ(captions(p->lstAll), (QStringList{"HR.JOBS", "SCOTT.Dept", "SCOTT.EMP"}));

    // Enter in the find box finds and stays there.
    p->txtFind->setText(QStringLiteral("dept"));
    QApplication::sendEvent(p->txtFind, &enter);
    ASSERT_EQ(p->lstAll->selectedItems().size(), 1);
    EXPECT_EQ(p->lstAll->selectedItems().first()->text(1), QStringLiteral("Dept"));
}

TEST(SelectPanel, ListsShareThePanelAndTheButtonsStandInItsMiddle) {
    TfraSelect p;
    p.resize(440, 300);
    p.pnlSelect2Resize();
    // The caption row is as tall as the find box needs, and the find box and its
    // button are not squeezed below what they need.
    const int caption = std::max(24, p.txtFind->minimumSizeHint().height() + 2);
    EXPECT_EQ(p.lstAll->geometry(), QRect(0, caption, 200, 300 - caption));
    EXPECT_EQ(p.lstSelect->geometry(), QRect(240, caption, 200, 300 - caption));
    EXPECT_GE(p.txtFind->height(), p.txtFind->minimumSizeHint().height());
    EXPECT_GE(p.btnFind->width(), p.btnFind->minimumSizeHint().width());
    EXPECT_EQ(p.btnFind->geometry().right(), 199);
    EXPECT_EQ(p.btnAddAll->geometry(), QRect(208, 102, 24, 24));
    EXPECT_EQ(p.btnDelAll->geometry().top(), 102 + 72);
    EXPECT_EQ(p.lstAll->columnWidth(0), 175);
    p.SetTwoColumns(true);
    EXPECT_EQ(p.lstAll->columnWidth(0), 120);
    EXPECT_FALSE(p.lstAll->isColumnHidden(1));
}

TEST_F(ExpdpWindowTest, Exec_ChecksInOrderWithTheirPageAndFocus) {
    TfrmExpdp* w = show(emSchemas);
    qzo::test::ScriptedResponder responder;
    struct Step {
        std::function<void()> breakIt;
        QString message;
        QWidget* page;
        QWidget* focus;
    };
    const std::vector<Step> steps = {
        {[w] { w->rdoMode->SetItemIndex(-1); }, QStringLiteral("エクスポート方法を選択して下さい。"),
         w->tabSelect, w->rdoMode->Button(0)},
        {[w] {
             w->rdoMode->SetItemIndex(emSchemas);
             w->cmbExpdpDirObj->setCurrentIndex(-1);
         },
         QStringLiteral("ディレクトリオブジェクトを入力して下さい。"), w->tabSelect, w->cmbExpdpDirObj},
        {[w] {
             w->cmbExpdpDirObj->setCurrentIndex(0);
             w->txtExpdpFile->setText(QStringLiteral("  "));
         },
         QStringLiteral("出力ファイル名を入力して下さい。"), w->tabSelect, w->txtExpdpFile},
        {[w] { w->txtExpdpFile->setText(QStringLiteral("X.DMP")); },
         QStringLiteral("対象オブジェクトを選択して下さい。"), w->tabSelect, w->txtExpdpFile},
        {[w] {
             w->pnlSelect2->btnAddAllClick();
             w->cmbExpdpLogDirObj->setCurrentIndex(-1);
         },
         QStringLiteral("ログのディレクトリオブジェクトを入力して下さい。"), w->sbxOption,
         w->cmbExpdpLogDirObj},
        {[w] {
             w->cmbExpdpLogDirObj->setCurrentIndex(1);
             w->rdoUserID->SetItemIndex(1);
             w->rdoUserIDClick();
         },
         QStringLiteral("ユーザーを入力して下さい。"), w->sbxOption, w->txtUserID},
        {[w] { w->txtUserID->setText(QStringLiteral("HR")); }, QStringLiteral("パスワードを入力して下さい。"),
         w->sbxOption, w->txtPass},
        {[w] {
             w->txtPass->setText(QStringLiteral("pw"));
             w->txtProcessMax->clear();
         },
         QStringLiteral("並列化設定のプロセス最大数を入力して下さい。"), w->sbxOption, w->txtProcessMax},
        {[w] { w->txtProcessMax->setText(QStringLiteral("0")); },
         QStringLiteral("並列化設定のプロセス最大数は1以上の整数値を入力して下さい。"), w->sbxOption,
         w->txtProcessMax},
        {[w] { w->txtProcessMax->setText(QStringLiteral("99999999999")); },
         QStringLiteral("並列化設定のプロセス最大数は1以上の整数値を入力して下さい。"), w->sbxOption,
         w->txtProcessMax},
        {[w] {
             w->txtProcessMax->setText(QStringLiteral("2"));
             w->txtLogFile->clear();
         },
         QStringLiteral("ログ出力ファイルを入力して下さい。"), w->sbxOption, w->txtLogFile},
        {[w] {
             w->txtLogFile->setText(QStringLiteral("X.LOG"));
             w->txtPgm->clear();
         },
         QStringLiteral("使用ツールを入力して下さい。"), w->sbxOption, w->txtPgm},
        {[w, this] { w->txtPgm->setText(m_home.filePath(QStringLiteral("bin/none"))); },
         QStringLiteral("使用ツールで指定されたパスが見つかりません。\n") +
             m_home.filePath(QStringLiteral("bin/none")),
         w->sbxOption, w->txtPgm},
    };
    QApplication::setActiveWindow(&host->area);
    for (const Step& s : steps) {
        s.breakIt();
        responder.answer(mb::IDOK);
        w->pagMain->setCurrentWidget(s.page == w->tabSelect ? w->sbxOption : w->tabSelect);
        w->btnExecClick();
        ASSERT_FALSE(responder.messages().isEmpty());
        EXPECT_EQ(responder.messages().last().text, s.message);
        EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING) << s.message.toStdString();
        EXPECT_EQ(w->pagMain->currentWidget(), s.page) << s.message.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), s.focus) << s.message.toStdString();
    }
    // Nothing was written or run on the way.
    EXPECT_FALSE(QFile::exists(workFile()));
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("expdp.args"))));

    // All well now: the question comes, and No ends the click.
    w->txtPgm->setText(bin(QStringLiteral("expdp")));
    responder.answer(mb::IDNO);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, kConfirm);
    EXPECT_EQ(responder.messages().last().flags, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2);
    EXPECT_FALSE(QFile::exists(workFile()));
}

TEST_F(ExpdpWindowTest, Exec_TheToolsOwnReleaseKeepsLaterParametersOut) {
    // A 12.1 server, but the tool's banner names 11.2: no COMPRESSION_ALGORITHM.
    writeBinFile(QStringLiteral("help.txt"), "\nExport: Release 11.2.0.4.0 - Production on Sat\n");
    TfrmExpdp* w = show(emFull, QString());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(readBytes(workFile()), QByteArray("DUMPFILE=\"DATA_PUMP_DIR:EXPDPDAT.DMP\"\r\n"
                                                "LOGFILE=\"DATA_PUMP_DIR:EXPDP.LOG\"\r\n"
                                                "COMPRESSION=METADATA_ONLY\r\n"
                                                "PARALLEL=1\r\n"
                                                "CONTENT=ALL\r\n"
                                                "FULL=Y\r\n"));
}

TEST_F(ExpdpWindowTest, Exec_RunsTheToolWithThePasswordOnlyInItsPrivateFile) {
    TfrmExpdp* w = show(emTables, QStringLiteral("SCOTT.EMP\r\nSCOTT.Dept"));
    w->txtNLSLANG->setText(QStringLiteral(" JAPANESE_JAPAN.JA16SJISTILDE "));
    w->txtOption->setText(QStringLiteral("FLASHBACK_TIME=SYSTIMESTAMP\n\nVERSION=LATEST"));
    w->rdoUserID->SetItemIndex(1);
    w->rdoUserIDClick();
    w->txtUserID->setText(QStringLiteral("HR"));
    w->txtPass->setText(QStringLiteral(" p'w=x "));
    const QByteArray nlsBefore = qgetenv("NLS_LANG");

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();

    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("エクスポートを完了しました。"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONINFORMATION);
    EXPECT_EQ(server->lastStatement(QStringLiteral("DIRECTORY_PATH"))->bind(QStringLiteral("DIRECTORY_NAME")),
              qzo::db::Value(QStringLiteral("DATA_PUMP_DIR")));

    const QByteArray prm = "DUMPFILE=\"DATA_PUMP_DIR:EXPDPDAT.DMP\"\r\n"
                           "LOGFILE=\"DATA_PUMP_DIR:EXPDP.LOG\"\r\n"
                           "COMPRESSION=METADATA_ONLY\r\n"
                           "COMPRESSION_ALGORITHM=BASIC\r\n"
                           "PARALLEL=1\r\n"
                           "CONTENT=ALL\r\n"
                           "TABLES=(\r\n\"SCOTT.EMP\"\r\n,\r\n'\"SCOTT\".\"Dept\"'\r\n)\r\n"
                           "FLASHBACK_TIME=SYSTIMESTAMP\r\n\r\nVERSION=LATEST\r\n";
    EXPECT_EQ(readBytes(workFile()), prm);
    // The child's command line holds the private parameter file alone; that file
    // starts with the logon and goes on with EXPDP.PRM, and is gone after the run.
    const QStringList args = recordedArgs();
    ASSERT_EQ(args.size(), 1);
    EXPECT_TRUE(args[0].startsWith(QLatin1String("PARFILE="))) << args[0].toStdString();
    EXPECT_FALSE(args[0].contains(QLatin1String("p'w"))) << args[0].toStdString();
    EXPECT_EQ(readBytes(bin(QStringLiteral("expdp.parfile"))),
              QByteArray("userid='HR/p''w=x@ORCL'\r\n") + prm);
    EXPECT_FALSE(QFile::exists(readText(bin(QStringLiteral("expdp.parpath")))));
    EXPECT_EQ(readText(bin(QStringLiteral("expdp.nls"))), QStringLiteral("JAPANESE_JAPAN.JA16SJISTILDE"));
    EXPECT_EQ(qgetenv("NLS_LANG"), nlsBefore);

    EXPECT_EQ(w->pagMain->currentWidget(), w->tabLog);
    EXPECT_TRUE(w->txtLog->text().contains(QStringLiteral("Export: Release 19.0.0.0.0")));
    EXPECT_FALSE(w->txtLog->text().contains(QStringLiteral("p'w=x")));

    // The run was confirmed: the options keep it, the password scrambled by the store.
    EXPECT_EQ(G_ExpdpOption.UserID, QStringLiteral("HR"));
    EXPECT_EQ(G_ExpdpOption.LogFile, QStringLiteral("EXPDP.LOG"));
    EXPECT_EQ(G_ExpdpOption.Parameter, QStringLiteral("FLASHBACK_TIME=SYSTIMESTAMP\n\nVERSION=LATEST"));
    EXPECT_EQ(G_Option.NLS_LANG, QStringLiteral("JAPANESE_JAPAN.JA16SJISTILDE"));
}

TEST_F(ExpdpWindowTest, Exec_ARenamedToolNeverGetsThePasswordAsAnArgument) {
    TfrmExpdp* w = show(emFull);
    w->rdoUserID->SetItemIndex(1);
    w->rdoUserIDClick();
    w->txtUserID->setText(QStringLiteral("HR"));
    w->txtPass->setText(QStringLiteral("Secret#1"));
    for (const QString& name :
         {QStringLiteral("expdp.sh"), QStringLiteral("expdp-19"), QStringLiteral("expdp_wrapper")}) {
        const QStringList args = runRenamedTool(w, name);
        ASSERT_EQ(args.size(), 1) << name.toStdString();
        EXPECT_TRUE(args[0].startsWith(QLatin1String("PARFILE="))) << args[0].toStdString();
        EXPECT_FALSE(args[0].contains(QLatin1String("Secret#1"))) << args[0].toStdString();
        EXPECT_EQ(renamedToolLogon(name), QStringLiteral("userid='HR/Secret#1@ORCL'")) << name.toStdString();
    }
}

TEST_F(ExpdpWindowTest, Exec_ConnectionLogonUnderLowerNamesAndLocalDatabase) {
    G_Option.UseLowerName = true;
    TfrmExpdp* w = show(emFull);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(recordedArgs().size(), 1);
    EXPECT_TRUE(readText(bin(QStringLiteral("expdp.parfile")))
                    .startsWith(QStringLiteral("userid='\"SCOTT\"/tiger@ORCL'\r\n")));
    EXPECT_TRUE(readText(workFile()).endsWith(QStringLiteral("FULL=Y\r\n")));
}

TEST_F(ExpdpWindowTest, Exec_ToolThatFailsOrCrashesIsReportedWithItsLog) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString message;
    };
    const QString tool = bin(QStringLiteral("expdp"));
    const std::vector<Case> cases = {
        {"exit 5", [this] { writeBinFile(QStringLiteral("exit"), "5"); },
         tool + QStringLiteral(" は終了コード 5 で終了しました。結果ログを確認して下さい。")},
        {"crash", [this] { writeBinFile(QStringLiteral("crash"), ""); },
         tool + QStringLiteral(" は正常に終了しませんでした。結果ログを確認して下さい。")},
    };
    TfrmExpdp* w = show(emFull);
    for (const Case& c : cases) {
        c.prepare();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 2) << c.name;
        EXPECT_EQ(responder.messages()[1].text, c.message) << c.name;
        EXPECT_EQ(responder.messages()[1].icon(), mb::ICONWARNING) << c.name;
        EXPECT_EQ(w->pagMain->currentWidget(), w->tabLog) << c.name;
        EXPECT_TRUE(w->txtLog->text().contains(QStringLiteral("Export:"))) << c.name;
    }
}

// Ending the tool (Esc, a crash) ends only the client: the job goes on in the
// server. The user is told which job of the connection's user goes on and how to
// stop it; where the program cannot know, what to look for.
TEST_F(ExpdpWindowTest, Exec_AToolEndedBeforeItsEndTellsOfTheJobLeftInTheServer) {
    const QString ended = bin(QStringLiteral("expdp")) +
                          QStringLiteral(" は正常に終了しませんでした。結果ログを確認して下さい。\n");
    const QString unknown =
        ended + QStringLiteral("Data Pump のジョブはサーバーで続いている場合があります。USER_DATAPUMP_JOBS "
                               "で確かめ、expdp ATTACH=ジョブ名 で接続して KILL_JOB を実行して下さい。");
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool otherUser;
        bool asked;
        QString message;
    };
    const std::vector<Case> cases = {
        {"a job of the user goes on",
         [this] {
             server->on(kRunningDataPumpJobsSql)
                 .returns({{"JOB_NAME", FieldType::Varchar2}}, {{"SYS_EXPORT_FULL_01"}});
         },
         false, true,
         ended + QStringLiteral(
                     "Data Pump のジョブ SYS_EXPORT_FULL_01 はサーバーで続いています。止めるには expdp "
                     "ATTACH=ジョブ名 で接続し、KILL_JOB を実行して下さい。")},
        {"no job goes on",
         [this] {
             server->on(kRunningDataPumpJobsSql).returns({{"JOB_NAME", FieldType::Varchar2}}, {});
         },
         false, true, ended.chopped(1)},
        {"the view cannot be read",
         [this] {
             server->on(kRunningDataPumpJobsSql).fails(942, "ORA-00942: table or view does not exist");
         },
         false, true, unknown},
        {"another user's tool", [] {}, true, false, unknown},
    };
    writeBinFile(QStringLiteral("crash"), "");
    TfrmExpdp* w = show(emFull);
    for (const Case& c : cases) {
        c.prepare();
        if (c.otherUser) {
            w->rdoUserID->SetItemIndex(1);
            w->rdoUserIDClick();
            w->txtUserID->setText(QStringLiteral("HR"));
            w->txtPass->setText(QStringLiteral("hr"));
        }
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 2) << c.name;
        EXPECT_EQ(responder.messages()[1].text, c.message) << c.name;
        EXPECT_EQ(responder.messages()[1].icon(), mb::ICONWARNING) << c.name;
        const auto query = server->lastStatement("USER_DATAPUMP_JOBS");
        ASSERT_EQ(query.has_value(), c.asked) << c.name;
        if (query) {
            EXPECT_EQ(query->bind("OPERATION"), qzo::db::Value("EXPORT")) << c.name;
        }
    }
}

TEST_F(ExpdpWindowTest, Exec_ToolThatCannotStartLoadsTheLogFileAndNamesAMissingOne) {
    TfrmExpdp* w = show(emFull);
    installTool(QStringLiteral("expdp"), false);  // there, but not executable
    const QString log = m_home.filePath(QStringLiteral("EXPDP.LOG"));
    w->txtLogFile->setText(log);
    {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x83\x65\x83\x58\x83\x67\r\n");  // テスト in CP932
    }
    // The tool writes its log in the character set of the window's NLS_LANG.
    w->txtNLSLANG->setText(QStringLiteral("JAPANESE_JAPAN.JA16SJIS"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text,
              bin(QStringLiteral("expdp")) + QStringLiteral(" の実行に失敗しました。"));
    EXPECT_TRUE(w->txtLog->text().startsWith(QStringLiteral("テスト")));

    QFile::remove(log);
    w->txtLog->clear();
    responder.answer(mb::IDYES).answer(mb::IDOK);
    try {
        w->btnExecClick();
        FAIL() << "a missing log file went unnoticed";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_TRUE(e.message().contains(log)) << e.message().toStdString();
    }
}

TEST_F(ExpdpWindowTest, Exec_BackgroundStartKeepsTheLogonPrivateUntilTheToolEnds) {
    TfrmExpdp* w = show(emFull);
    w->chkBackground->setChecked(true);
    w->txtNLSLANG->setText(QStringLiteral("AMERICAN_AMERICA.AL32UTF8"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("エクスポートを開始しました。\n終了確認はセッション情報画面で行って下さい。"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONINFORMATION);
    EXPECT_NE(w->pagMain->currentWidget(), w->tabLog);

    ASSERT_TRUE(waitFor([this] { return QFile::exists(bin(QStringLiteral("expdp.done"))); }));
    const QStringList args = recordedArgs();
    ASSERT_EQ(args.size(), 1);
    EXPECT_FALSE(args[0].contains(QLatin1String("tiger")));
    EXPECT_TRUE(readText(bin(QStringLiteral("expdp.parfile")))
                    .startsWith(QStringLiteral("userid='SCOTT/tiger@ORCL'")));
    EXPECT_EQ(readText(bin(QStringLiteral("expdp.nls"))), QStringLiteral("AMERICAN_AMERICA.AL32UTF8"));
    const QString privateFile = readText(bin(QStringLiteral("expdp.parpath")));
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(privateFile); }))
        << "the private logon outlived the tool";
}

TEST_F(ExpdpWindowTest, Exec_FailedBackgroundStartSaysWhy) {
    TfrmExpdp* w = show(emFull);
    w->chkBackground->setChecked(true);
    installTool(QStringLiteral("expdp"), false);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.startsWith(bin(QStringLiteral("expdp")) +
                                                        QStringLiteral(" の実行に失敗しました。\n")))
        << responder.messages()[1].text.toStdString();
    EXPECT_GT(responder.messages()[1].text.size(),
              (bin(QStringLiteral("expdp")) + QStringLiteral(" の実行に失敗しました。\n")).size());
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONWARNING);
}

TEST_F(ExpdpWindowTest, Exec_ExistingDumpIsRefusedUnlessOverwriteIsTicked) {
    {
        QFile f(m_home.filePath(QStringLiteral("dump/EXPDPDAT.DMP")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TfrmExpdp* w = show(emFull);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("指定したファイルは既に存在しています。別名で保存してください。"));
    EXPECT_EQ(w->ImpdpFilePath, dumpFolder() + QLatin1Char('/'));
    EXPECT_EQ(w->pagMain->currentWidget(), w->tabSelect);
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("expdp.args"))));

    w->chkReuseDump->setChecked(true);
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("エクスポートを完了しました。"));
    EXPECT_TRUE(readText(workFile()).contains(QStringLiteral("\r\nREUSE_DUMPFILES=YES\r\n")));
}

TEST_F(ExpdpWindowTest, Exec_FailedDumpCheckDoesNotStopTheRun) {
    server->on(kDirectoryPathSql).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    TfrmExpdp* w = show(emFull);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("エクスポートを完了しました。"));
}

TEST_F(ExpdpWindowTest, Help_ShowsRecognisedHelpAndKeepsTheLogPage) {
    qzo::app::CatalogSnapshot snapshot;
    QStringList shown;
    bool exportWindow = false;
    qzo::app::catalog().Provide<qzo::app::SvcShowToolHelp>(
        [&](QWidget*, bool isExport, const QStringList& lines) {
            exportWindow = isExport;
            shown = lines;
        });
    TfrmExpdp* w = show(emFull);
    w->txtLog->setText(QStringLiteral("earlier run"));

    writeBinFile(QStringLiteral("help.txt"), "\nExport: Release 19.0\nUSERID\n");
    w->actHelpExecute();
    EXPECT_TRUE(exportWindow);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Export: Release 19.0"), QStringLiteral("USERID")}));
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("earlier run"));
    EXPECT_EQ(recordedArgs(), (QStringList{QStringLiteral("-help")}));

    struct Case {
        const char* name;
        QByteArray help;
    };
    for (const Case& c : {Case{"other tool", "Import: Release 19.0\n"}, Case{"empty", "\n  \n"}}) {
        shown.clear();
        writeBinFile(QStringLiteral("help.txt"), c.help);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->actHelpExecute();
        EXPECT_EQ(responder.messages().last().text, QStringLiteral("ヘルプを表示できませんでした。"))
            << c.name;
        EXPECT_TRUE(shown.isEmpty()) << c.name;
        EXPECT_EQ(w->txtLog->text(), QStringLiteral("earlier run")) << c.name;
    }

    w->txtPgm->clear();
    EXPECT_FALSE(w->actHelp->isEnabled());
}

TEST_F(ExpdpWindowTest, Help_WithoutTheViewerSaysItIsNotBuiltAndKeepsTheLog) {
    qzo::app::CatalogSnapshot snapshot;
    TfrmExpdp* w = show(emFull);
    if (qzo::app::catalog().Has<qzo::app::SvcShowToolHelp>())
        GTEST_SKIP() << "the help viewer is provided";
    w->txtLog->setText(QStringLiteral("kept"));
    writeBinFile(QStringLiteral("help.txt"), "Export: Release 19.0\n");
    EXPECT_THROW(w->actHelpExecute(), qzo::app::ENotBuilt);
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("kept"));
}

TEST_F(ExpdpWindowTest, DBChange_ClosesTheWindowWhenItsConnectionWindowHasGone) {
    QPointer<TfrmExpdp> w = show(emFull);
    w->DBChange();
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(w->cmbDBName->currentIndex(), 0);
    ASSERT_TRUE(closeWindow(cw));
    QApplication::processEvents();
    if (w)
        w->DBChange();
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(ExpdpWindowTest, Registration_HandOffsOpenTheWindowAndTheMenuNeedsDirectoryRights) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterTransfer();
    auto& catalog = qzo::app::catalog();

    catalog.Get<qzo::app::SvcShowExport>()(cw, true, emSchemas, QStringLiteral("HR\r\nSYS\r\nSCOTT\r\n"));
    auto* w = qobject_cast<TfrmExpdp*>(
        host->FindWindow(&TfrmExpdp::staticMetaObject, TfrmExpdp::CaptionOf(cw), false));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(captions(w->pnlSelect2->lstSelect), (QStringList{"HR", "SYS", "SCOTT"}));
    // Again: the open window comes up, quietly.
    catalog.Get<qzo::app::SvcShowExport>()(cw, true, emTables, QString());
    EXPECT_EQ(w->rdoMode->ItemIndex(), emSchemas);
    w->btnExit->trigger();

    server->on(QStringLiteral("SELECT DIRECTORY_NAME FROM DBA_DIRECTORIES"))
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {})
        .then()
        .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
    const qzo::app::TCommand& command = catalog.Command(QStringLiteral("actAdminExportdp"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    command.run(cw);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("権限不足により機能を利用できません。"));
    EXPECT_EQ(host->FindWindow(&TfrmExpdp::staticMetaObject, TfrmExpdp::CaptionOf(cw), false), nullptr);
    command.run(cw);
    w = qobject_cast<TfrmExpdp*>(
        host->FindWindow(&TfrmExpdp::staticMetaObject, TfrmExpdp::CaptionOf(cw), false));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(captions(w->pnlSelect2->lstSelect), (QStringList{"SCOTT"}));
}

// A set the program does not know would have the files written in a guessed one
// and the tool refuse the value after it started: the window says so first.
TEST_F(ExpdpWindowTest, Exec_AnNlsLangOfAnUnknownCharacterSetIsRefusedBeforeTheRun) {
    TfrmExpdp* w = show(emFull, QString());
    QApplication::setActiveWindow(&host->area);
    struct Case {
        QString field, option, environment, shown, set;
    };
    const Case cases[] = {
        {"JAPANESE_JAPAN.FOO", "", "", "JAPANESE_JAPAN.FOO", "FOO"},
        {"", "SIMPLIFIED CHINESE_CHINA.ZHS32GB18030", "", "SIMPLIFIED CHINESE_CHINA.ZHS32GB18030",
         "ZHS32GB18030"},
        {"", "", "KOREAN_KOREA.KO16KSC5601", "KOREAN_KOREA.KO16KSC5601", "KO16KSC5601"},
    };
    for (const Case& c : cases) {
        w->txtNLSLANG->setText(c.field);
        G_Option.NLS_LANG = c.option;
        qputenv("NLS_LANG", c.environment.toUtf8());
        w->pagMain->setCurrentWidget(w->tabSelect);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->btnExecClick();
        qunsetenv("NLS_LANG");
        ASSERT_EQ(responder.messages().size(), 1) << c.shown.toStdString();
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("NLS_LANG「%1」の文字セット %2 には対応していません。\n"
                                 "AL32UTF8、JA16SJISTILDE など、対応する文字セットを指定して下さい。")
                      .arg(c.shown, c.set));
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_EQ(w->pagMain->currentWidget(), w->sbxOption);
        if (!c.field.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget(), w->txtNLSLANG);
        }
        EXPECT_FALSE(QFile::exists(workFile()));
        EXPECT_FALSE(QFile::exists(bin(QStringLiteral("expdp.args"))));
    }
}

// The result log holds the tool's output: plain text, no SQL colouring, ruler,
// line numbers or marks of blanks and line ends.
TEST_F(ExpdpWindowTest, ResultLog_ShowsTheToolsOutputAsPlainText) {
    TfrmExpdp* w = show(emFull, QString());
    TqzMemo* log = w->txtLog;
    EXPECT_TRUE(log->ReserveWordList().isEmpty());
    EXPECT_EQ(log->marginWidth(0), 0);
    EXPECT_EQ(log->whitespaceVisibility(), QsciScintilla::WsInvisible);
    QsciLexer* lexer = log->lexer();
    ASSERT_TRUE(lexer);
    for (int style : {TqzMemoLexer::Comment, TqzMemoLexer::Str, TqzMemoLexer::Reserve, TqzMemoLexer::Int})
        EXPECT_EQ(lexer->color(style), lexer->color(TqzMemoLexer::Default)) << style;
    // The ruler takes a strip above the text when it shows.
    EXPECT_EQ(log->viewport()->geometry().top(), log->frameWidth());
}
