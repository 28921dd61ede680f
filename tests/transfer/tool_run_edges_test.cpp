// The edges of a tool run: a run the user stops with Esc is told as a stop, with
// what it left behind (a Data Pump job going on in the server, rows loaded up to
// a commit), never as a tool that failed or did not end normally; the loader's
// own files go where their fields say or the run is refused.

#include "transfer_fixture.h"

#include "controls/memo.h"
#include "transfer/datapump_params.h"
#include "transfer/dump_contents.h"
#include "transfer/expdp_window.h"
#include "transfer/imp_window.h"
#include "transfer/impdp_params.h"
#include "transfer/impdp_window.h"
#include "transfer/loader_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

using namespace qzo::connection;
using namespace qzo::app;
using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class ToolRunEdgesTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_expdp = G_ExpdpOption;
        m_impdp = G_ImpdpOption;
        m_load = G_LoadOption;
        m_imp = G_ImpOption;
        G_ExpdpOption = TExpdpOption();
        G_ExpdpOption.ExpdpFile = QStringLiteral("EXPDPDAT.DMP");
        G_ExpdpOption.ProcessMax = QStringLiteral("1");
        G_ExpdpOption.LogFile = QStringLiteral("EXPDP.LOG");
        G_ImpdpOption = TImpdpOption();
        G_ImpdpOption.ImpFile = QStringLiteral("EXPDPDAT.DMP");
        G_ImpdpOption.ProcessMax = QStringLiteral("1");
        G_LoadOption = OptionDefaults(LoadOptionFields());
        G_ImpOption = TImpOption();
        G_ImpOption.ImpFile = QStringLiteral("EXPDAT.DMP");
        for (const char* tool : {"impdp", "imp", "sqlldr"})
            installTool(QString::fromLatin1(tool));
        server->on(kDirectoryObjectsSql)
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
        server->on(kDirectoryPathSql).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{dumpFolder()}});
        server->on(kImpdpDirectoriesSql)
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
        server->on(kImpdpDirectoryPathSql)
            .returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{dumpFolder()}});
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        server
            ->on(QStringLiteral(
                "SELECT RTRIM(OWNER), OBJECT_NAME FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'TABLE'"))
            .returns({{"RTRIM(OWNER)", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                     {{"SCOTT", "EMP"}});
        cw = open();
        // Every tool waits after its first lines until it is stopped.
        writeBinFile(QStringLiteral("hang"), {});
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_ExpdpOption = m_expdp;
        G_ImpdpOption = m_impdp;
        G_LoadOption = m_load;
        G_ImpOption = m_imp;
    }

    // Presses Esc in the window once the tool has printed its first lines, as
    // the user does while it runs.
    void PressEscWhileItRuns(qzo::controls::TqzMemo* log) {
        QApplication::setActiveWindow(&host->area);
        QPointer<qzo::controls::TqzMemo> target(log);
        m_esc = std::make_unique<QTimer>();
        m_esc->setInterval(20);
        QObject::connect(m_esc.get(), &QTimer::timeout, [this, target] {
            if (!target || !target->text().contains(QLatin1String("Connected as")))
                return;
            m_esc->stop();
            QCoreApplication::postEvent(target,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        });
        m_esc->start();
    }

    // The loader window on its load page with a control file that names no data.
    TfrmLoader* ShowLoader() {
        TfrmLoader* w = TfrmLoader::ShowWindow(cw, QString());
        w->show();
        const QString control = m_home.filePath(QStringLiteral("EMP.CTL"));
        QFile f(control);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("LOAD DATA\r\n");
        f.close();
        w->pagMain->setCurrentWidget(w->tabLoad);
        w->txtControlFile->setText(control);
        w->txtControlFileExit();
        w->txtDataFile->clear();
        return w;
    }

    TfrmObject* cw = nullptr;
    std::unique_ptr<QTimer> m_esc;

private:
    TExpdpOption m_expdp;
    TImpdpOption m_impdp;
    TLoadOption m_load;
    TImpOption m_imp;
};

}  // namespace

TEST_F(ToolRunEdgesTest, AnExportStoppedByEscIsToldAsAStopWithTheJobLeftInTheServer) {
    const QString stopped = QStringLiteral("エクスポートを中断しました。結果ログを確認して下さい。");
    struct Case {
        const char* name;
        std::vector<qzo::test::Row> jobs;
        QString message;
        unsigned icon;
    };
    const std::vector<Case> cases = {
        {"a job goes on",
         {{"SYS_EXPORT_FULL_01"}},
         stopped +
             QStringLiteral("\nData Pump のジョブ SYS_EXPORT_FULL_01 はサーバーで続いています。止めるには "
                            "expdp ATTACH=ジョブ名 で接続し、KILL_JOB を実行して下さい。"),
         mb::ICONWARNING},
        {"no job goes on", {}, stopped, mb::ICONINFORMATION},
    };
    TfrmExpdp* w = TfrmExpdp::ShowWindow(cw, emFull, QString());
    w->show();
    for (const Case& c : cases) {
        server->on(kRunningDataPumpJobsSql).returns({{"JOB_NAME", FieldType::Varchar2}}, c.jobs);
        PressEscWhileItRuns(w->txtLog);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 2) << c.name;
        EXPECT_EQ(responder.messages()[1].text, c.message) << c.name;
        EXPECT_EQ(responder.messages()[1].icon(), c.icon) << c.name;
        // What the tool printed before the stop stays for the user to read.
        EXPECT_TRUE(w->txtLog->text().contains(QStringLiteral("Export: Release"))) << c.name;
        EXPECT_FALSE(QFile::exists(bin(QStringLiteral("expdp.done")))) << c.name;
    }
}

TEST_F(ToolRunEdgesTest, ALoadStoppedByEscIsToldAsAStopAndKeepsWhatTheLoaderPrinted) {
    TfrmLoader* w = ShowLoader();
    PressEscWhileItRuns(w->txtLog);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("ロードを中断しました。結果ログを確認して下さい。"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONINFORMATION);
    EXPECT_EQ(w->pagMain->currentWidget(), w->tabLog);
    EXPECT_TRUE(w->txtLog->text().contains(QStringLiteral("Connected as")));
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("sqlldr.done"))));
}

TEST_F(ToolRunEdgesTest, ADumpListingStoppedByEscIsToldAsAStopAndReadAgainNextTime) {
    TfrmImpdp* w = TfrmImpdp::ShowWindow(cw);
    w->show();
    PressEscWhileItRuns(w->txtLog);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    EXPECT_THROW(w->btnListClick(), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("ダンプファイルの一覧の作成を中断しました。"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONINFORMATION);
    EXPECT_TRUE(w->FImpdpBack.isEmpty());
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("impdp.done"))));
}

// A log, bad or discard file in a folder that is not there would reach the
// loader as a bare name, which it writes into the folder it runs in. The folder
// is named before the question, the field gets the focus, and nothing is
// written or started.
TEST_F(ToolRunEdgesTest, ALoaderFileInAMissingFolderIsRefusedBeforeTheRun) {
    TfrmLoader* w = ShowLoader();
    const QString missing = m_home.filePath(QStringLiteral("gone"));
    QApplication::setActiveWindow(&host->area);
    for (qzo::controls::TqzStrEdit* field : {w->txtLogFile, w->txtBadFile, w->txtDiscardFile}) {
        const QString kept = field->text();
        field->setText(missing + QStringLiteral("/EMP.X"));
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 1) << field->objectName().toStdString();
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("フォルダ %1 が見つかりません。").arg(missing));
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_EQ(w->pagMain->currentWidget(), w->tabLoad);
        EXPECT_TRUE(field->hasFocus()) << field->objectName().toStdString();
        EXPECT_FALSE(QFileInfo::exists(bin(QStringLiteral("sqlldr.args"))));
        EXPECT_FALSE(QFileInfo::exists(m_home.filePath(QStringLiteral("work/LOAD.PRM"))));
        field->setText(kept);
    }
}

// With a definitions file the import tools write the dump's DDL into it and
// import nothing: a run that ended well says so, not that the import completed.
TEST_F(ToolRunEdgesTest, AnImportThatWritesDefinitionsSaysItImportedNothing) {
    QFile::remove(bin(QStringLiteral("hang")));
    TfrmImpdp* dp = TfrmImpdp::ShowWindow(cw);
    dp->show();
    dp->txtFromUser->setText(QStringLiteral("SCOTT"));
    dp->btnAddUserClick();
    dp->txtFromTable->setPlainText(QStringLiteral("SCOTT.EMP"));
    dp->btnAddTableClick();
    dp->chkInfo->setChecked(true);
    dp->chkInfoClick();
    dp->txtIndexFile->setText(QStringLiteral("EMP.SQL"));
    TfrmImp* classic = TfrmImp::ShowWindow(cw);
    classic->show();
    classic->rdoMode->SetItemIndex(imSchemas);
    classic->lstUser->addItem(MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT")));
    classic->chkLog->setChecked(false);
    classic->chkLogClick();
    const QString index = m_home.filePath(QStringLiteral("EMP_INDEX.SQL"));
    classic->txtIndexFile->setText(index);
    const auto run = [](TfrmToolRun* w, const std::function<void()>& exec) {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        exec();
        EXPECT_EQ(responder.messages().size(), 2) << w->objectName().toStdString();
        return responder.messages().size() == 2 ? responder.messages()[1] : qzo::test::ShownMessage();
    };
    const auto shownDp = run(dp, [dp] { dp->btnExecClick(); });
    EXPECT_EQ(shownDp.text, QStringLiteral("表/索引情報を DATA_PUMP_DIR:EMP.SQL に書き出しました。"
                                           "データベースには何もインポートしていません。"));
    EXPECT_EQ(shownDp.icon(), mb::ICONINFORMATION);
    EXPECT_TRUE(readText(bin(QStringLiteral("impdp.parfile")))
                    .contains(QStringLiteral("\r\nSQLFILE=\"DATA_PUMP_DIR:EMP.SQL\"\r\n")));
    const auto shownClassic = run(classic, [classic] { classic->btnExecClick(); });
    EXPECT_EQ(shownClassic.text, QStringLiteral("表/索引情報を %1 に書き出しました。"
                                                "データベースには何もインポートしていません。")
                                     .arg(index));
    EXPECT_TRUE(readText(bin(QStringLiteral("imp.parfile")))
                    .contains(QStringLiteral("\r\nINDEXFILE=\"") + index + QStringLiteral("\"\r\n")));

    // Without one the run imports and says it completed.
    classic->txtIndexFile->clear();
    EXPECT_EQ(run(classic, [classic] { classic->btnExecClick(); }).text,
              QStringLiteral("インポートを完了しました。"));
}
