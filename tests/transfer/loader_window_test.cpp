// The SQL*Loader window offscreen on the scripted server, running a fake sqlldr
// from a temporary Oracle home and unloading tables into a folder of the test.

#include "app/server_release.h"
#include "transfer_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/services.h"
#include "app/startup.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "transfer/loader_params.h"
#include "transfer/loader_window.h"
#include "transfer/select_panel.h"
#include "transfer/transfer_registration.h"
#include "transfer/unload.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTabWidget>

#include <atomic>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kQuestion = QStringLiteral("ファイルの内容をデータベースに読み込みます。よろしいですか？");
const QString kUnloadQuestion =
    QStringLiteral("データベースの内容をファイルに書き込みます。よろしいですか？");

class LoaderWindowTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_saved = G_LoadOption;
        G_LoadOption = OptionDefaults(LoadOptionFields());
        G_Option.Encoding = 2;
        installTool(QStringLiteral("sqlldr"));
        QDir(m_home.path()).mkpath(QStringLiteral("data"));
        QDir(m_home.path()).mkpath(QStringLiteral("out"));
        server
            ->on(QStringLiteral(
                "SELECT RTRIM(OWNER), OBJECT_NAME FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'TABLE'"))
            .returns({{"RTRIM(OWNER)", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                     {{"SCOTT", "EMP"}, {"SCOTT", "DEPT"}, {"HR", "JOBS"}});
        cw = open();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_LoadOption = m_saved;
    }

    TfrmLoader* show(const QString& items = QString()) {
        TfrmLoader* w = TfrmLoader::ShowWindow(cw, items);
        w->show();
        return w;
    }
    QList<TfrmLoader*> windows() const {
        QList<TfrmLoader*> found;
        for (QMdiSubWindow* child : host->area.subWindowList())
            if (auto* w = qobject_cast<TfrmLoader*>(child->widget()))
                found << w;
        return found;
    }
    static QStringList entries(const qzo::controls::TqzListView* list) {
        QStringList out;
        for (int i = 0; i < list->ItemCount(); ++i)
            out << list->Items(i)->text(0) + QLatin1Char('|') + list->Items(i)->text(1);
        return out;
    }
    QString data(const QString& name) const { return m_home.filePath(QStringLiteral("data/") + name); }
    QString out(const QString& name = QString()) const {
        return m_home.filePath(QStringLiteral("out")) + (name.isEmpty() ? QString() : '/' + name);
    }
    static void touch(const QString& path, const QByteArray& content = {}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString workFile() const { return m_home.filePath(QStringLiteral("work/LOAD.PRM")); }
    // A pair's data file has a new name on every unload, the (fixed) time in it,
    // and its control file names it: listed here as "X.DAT" once that holds.
    QStringList pairFiles(const QString& folder) const {
        QStringList names;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            const qsizetype at = name.indexOf(QLatin1Char('.') + kStamp);
            const QString base = name.left(at);
            const bool named =
                at >= 0 && ControlFileInfile(readText(QDir(folder).filePath(base + ".CTL"))) == name;
            names << (named ? base + QStringLiteral(".DAT") : name);
        }
        names.sort();
        return names;
    }
    QByteArray pairData(const QString& folder, const QString& base) const {
        return readBytes(
            QDir(folder).filePath(ControlFileInfile(readText(QDir(folder).filePath(base + ".CTL")))));
    }
    static inline const QString kStamp = QStringLiteral("20261230040012345");
    qzo::platform::ClockOverride m_clock{QDateTime(QDate(2026, 12, 30), QTime(4, 0, 12, 345))};
    void answerEmp() {
        server->on(UnloadColumnSql(qzo::app::release::kOracle12_1))
            .returns({{"COLUMN_NAME", FieldType::Varchar2},
                      {"DATA_TYPE", FieldType::Varchar2},
                      {"VIRTUAL_COLUMN", FieldType::Varchar2},
                      {"COLUMN_ID", FieldType::Number}},
                     {{"EMPNO", "NUMBER", "NO", 1}, {"ENAME", "VARCHAR2", "NO", 2}});
        server->onFragment("SELECT \"EMPNO\",\"ENAME\" FROM")
            .returns({{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}}, {{7369, "SMITH"}});
    }

    TfrmObject* cw = nullptr;
    TLoadOption m_saved;
};

}  // namespace

TEST_F(LoaderWindowTest, HandOff_OpensOnceWithFreshDefaultsAndThePreselectedTables) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterTransfer();
    const auto& c = qzo::app::catalog();
    c.Get<qzo::app::SvcShowLoader>()(cw, QStringLiteral("SCOTT.DEPT\r\nHR.GONE\r\n.X\r\nNODOT\r\n"));
    ASSERT_EQ(windows().size(), 1);
    TfrmLoader* w = windows().first();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ロード - SCOTT @ ORCL"));
    EXPECT_EQ(w->pagMain->currentWidget(), w->tabUnload);
    EXPECT_EQ(w->txtPgm->objectName(), QStringLiteral("txtLoader"));
    EXPECT_EQ(w->txtPgm->text(), bin(QStringLiteral("sqlldr")));
    EXPECT_EQ(w->txtErrors->text(), QStringLiteral("50"));
    EXPECT_EQ(w->txtRows->text(), QStringLiteral("64"));
    EXPECT_EQ(w->txtBindSize->text(), QStringLiteral("65536"));
    EXPECT_TRUE(w->txtSkip->text().isEmpty());
    EXPECT_TRUE(w->chkCtlFile->isChecked());
    EXPECT_TRUE(w->chkDataFile->isChecked());
    EXPECT_EQ(w->rdoUserID->ItemIndex(), 0);
    EXPECT_FALSE(w->txtUserID->isEnabled());
    EXPECT_EQ(entries(w->pnlSelect2->lstSelect), (QStringList{"SCOTT|DEPT", "HR|GONE"}));
    EXPECT_EQ(entries(w->pnlSelect2->lstAll), (QStringList{"HR|JOBS", "SCOTT|EMP"}));

    // A second opening, from either entry, brings up the window that is open.
    c.Get<qzo::app::SvcShowLoader>()(cw, QString());
    qzo::app::TCommand load = c.Command(QStringLiteral("actAdminLoad"));
    ASSERT_TRUE(load.run);
    EXPECT_EQ(load.caption, QStringLiteral("ロード(&O)"));
    load.run(cw);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_THROW(TfrmLoader::ShowWindow(cw, QString()), qzo::platform::EAbort);

    // The window goes with its connection window.
    QPointer<TfrmLoader> kept(w);
    ASSERT_TRUE(closeWindow(cw));
    QApplication::processEvents();
    if (kept)
        kept->DBChange();
    QApplication::processEvents();
    EXPECT_TRUE(kept.isNull() || !kept->isVisible());
}

TEST_F(LoaderWindowTest, LoadRun_WritesLoadPrmAndTheToolGetsTheLogonOnlyThroughItsPrivateFile) {
    TfrmLoader* w = show();
    touch(data(QStringLiteral("EMP.CTL")), "LOAD DATA\r\n");
    touch(data(QStringLiteral("EMP.DAT")), "1,\"A\"\r\n");
    w->pagMain->setCurrentWidget(w->tabLoad);
    w->txtDataFile->setText(QStringLiteral("typed before"));
    w->txtControlFile->setText(data(QStringLiteral("EMP.CTL")));
    w->txtControlFileExit();
    EXPECT_EQ(w->txtDataFile->text(), data(QStringLiteral("EMP.DAT")));
    EXPECT_EQ(w->txtLogFile->text(), m_home.filePath(QStringLiteral("work/EMP.LOG")));
    w->txtSkip->setText(QStringLiteral("0"));
    w->txtDiscard->setText(QStringLiteral("5"));
    w->chkDirect->setChecked(true);
    w->rdoUserID->SetItemIndex(1);
    w->rdoUserIDClick();
    w->txtUserID->setText(QStringLiteral(" HR "));
    w->txtPass->setText(QStringLiteral("p'w"));
    // The log the tool writes, in UTF-8 with its mark, replaces its console output.
    writeBinFile(QStringLiteral("toollog.txt"), "\xEF\xBB\xBF" + QStringLiteral("ロード結果: 1 行").toUtf8());

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, kQuestion);
    EXPECT_EQ(responder.messages()[0].flags, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("ロードを完了しました。"));

    const QString folder = QDir(m_home.path()).absolutePath();
    const QByteArray prm =
        "CONTROL=\"" + (folder + "/data/EMP.CTL").toUtf8() + "\"\r\nDATA=\"" +
        (folder + "/data/EMP.DAT").toUtf8() + "\"\r\nLOG=\"" + (folder + "/work/EMP.LOG").toUtf8() +
        "\"\r\nDISCARDMAX=5\r\nSKIP=0\r\nERRORS=50\r\nROWS=64\r\nBINDSIZE=65536\r\nDIRECT=TRUE\r\n";
    EXPECT_EQ(readBytes(workFile()), prm);
    const QStringList args = recordedArgs(QStringLiteral("sqlldr"));
    ASSERT_EQ(args.size(), 1);
    EXPECT_TRUE(args[0].startsWith(QLatin1String("PARFILE="))) << args[0].toStdString();
    EXPECT_FALSE(args[0].contains(QLatin1String("p'w")));
    EXPECT_EQ(readBytes(bin(QStringLiteral("sqlldr.parfile"))),
              QByteArray("userid='HR/p''w@ORCL'\r\n") + prm);
    EXPECT_EQ(w->pagMain->currentWidget(), w->tabLog);
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("ロード結果: 1 行"));

    EXPECT_EQ(G_LoadOption.ControlFile, data(QStringLiteral("EMP.CTL")));
    EXPECT_EQ(G_LoadOption.UserID, QStringLiteral(" HR "));
    EXPECT_EQ(G_LoadOption.Skip, 0);
    EXPECT_EQ(G_LoadOption.Discard, 5);
    EXPECT_EQ(G_LoadOption.Load, 0);
    EXPECT_TRUE(G_LoadOption.Direct);
    EXPECT_EQ(G_LoadOption.Loader, bin(QStringLiteral("sqlldr")));

    // The same run through a renamed tool keeps the logon in the private file.
    w->pagMain->setCurrentWidget(w->tabLoad);
    const QStringList renamed = runRenamedTool(w, QStringLiteral("sqlldr19c"));
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_FALSE(renamed[0].contains(QLatin1String("p'w"))) << renamed[0].toStdString();
    EXPECT_EQ(renamedToolLogon(QStringLiteral("sqlldr19c")), QStringLiteral("userid='HR/p''w@ORCL'"));
}

// A run that leaves the log file as it was (the loader stopped before writing
// one) keeps what it printed on the page: an earlier run's log would tell that
// run's rows after this one failed. So does a run ended before its end.
TEST_F(LoaderWindowTest, LoadRun_OnlyALogTheRunWroteToItsEndReplacesTheToolsOutput) {
    TfrmLoader* w = show();
    touch(data(QStringLiteral("EMP.CTL")), "LOAD DATA\r\n");
    w->pagMain->setCurrentWidget(w->tabLoad);
    w->txtControlFile->setText(data(QStringLiteral("EMP.CTL")));
    w->txtControlFileExit();
    w->txtDataFile->clear();
    QDir(m_home.path()).mkpath(QStringLiteral("work"));
    const QByteArray earlier = "Table EMP:\n  14 Rows successfully loaded.\n";
    touch(w->txtLogFile->text(), earlier);
    QFile(w->txtLogFile->text())
        .setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    for (const char* code : {"1", "0"}) {
        writeBinFile(QStringLiteral("exit"), code);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_TRUE(w->txtLog->text().contains(QStringLiteral("Export: Release"))) << code;
        EXPECT_FALSE(w->txtLog->text().contains(QStringLiteral("successfully"))) << code;
        EXPECT_EQ(readBytes(w->txtLogFile->text()), earlier);
        w->pagMain->setCurrentWidget(w->tabLoad);
    }
    // A loader ended before its end wrote a log without the counts; its commit
    // points are in what it printed.
    writeBinFile(QStringLiteral("toollog.txt"), "SQL*Loader: Release 19.0.0.0.0\n");
    writeBinFile(QStringLiteral("crash"), {});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(readBytes(w->txtLogFile->text()), "SQL*Loader: Release 19.0.0.0.0\n");
    EXPECT_TRUE(w->txtLog->text().contains(QStringLiteral("Export: Release")));
    EXPECT_FALSE(w->txtLog->text().contains(QStringLiteral("SQL*Loader")));
}

TEST_F(LoaderWindowTest, Exec_LoadChecksInOrderAndTheLogPageOnlyChecksTheFiles) {
    TfrmLoader* w = show();
    touch(data(QStringLiteral("EMP.CTL")));
    touch(data(QStringLiteral("EMP.DAT")));
    struct Step {
        std::function<void()> breakIt;
        QString message;
        QWidget* focus;
    };
    const std::vector<Step> steps = {
        {[w] { w->txtControlFile->setText(QStringLiteral("  ")); },
         QStringLiteral("制御ファイル名を入力して下さい。"), w->txtControlFile},
        {[w, this] { w->txtControlFile->setText(data(QStringLiteral("GONE.CTL"))); },
         QStringLiteral("制御ファイルが見つかりません。"), w->txtControlFile},
        {[w, this] {
             w->txtControlFile->setText(data(QStringLiteral("EMP.CTL")));
             w->txtDataFile->setText(data(QStringLiteral("GONE.DAT")));
         },
         QStringLiteral("データファイルが見つかりません。"), w->txtDataFile},
        {[w] {
             w->txtDataFile->setText(QStringLiteral(" "));
             w->rdoUserID->SetItemIndex(1);
             w->rdoUserIDClick();
         },
         QStringLiteral("ユーザーを入力して下さい。"), w->txtUserID},
        {[w] { w->txtUserID->setText(QStringLiteral("  ")); }, QStringLiteral("パスワードを入力して下さい。"),
         w->txtPass},
        {[w] {
             w->txtPass->setText(QStringLiteral(" "));
             w->txtPgm->setText(QStringLiteral("  "));
         },
         QStringLiteral("使用ツールを指定してください。"), w->txtPgm},
        {[w, this] { w->txtPgm->setText(bin(QStringLiteral("none"))); },
         QStringLiteral("使用ツールで指定されたパスが見つかりません。\n") + bin(QStringLiteral("none")),
         w->txtPgm},
    };
    QApplication::setActiveWindow(&host->area);
    qzo::test::ScriptedResponder responder;
    int n = 0;
    for (const Step& s : steps) {
        // The file checks bring the load page up from the log page. The page
        // turns first: the control file field losing the focus fills the others.
        w->pagMain->setCurrentWidget(n++ < 3 ? w->tabLog : w->tabLoad);
        s.breakIt();
        responder.answer(mb::IDOK);
        w->btnExecClick();
        ASSERT_FALSE(responder.messages().isEmpty());
        EXPECT_EQ(responder.messages().last().text, s.message);
        EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING) << s.message.toStdString();
        EXPECT_EQ(w->pagMain->currentWidget(), w->tabLoad) << s.message.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), s.focus) << s.message.toStdString();
    }
    const int shown = responder.messages().size();
    // With the files in order the log page stops before logon, tool and question.
    w->pagMain->setCurrentWidget(w->tabLog);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().size(), shown);
    // No to the question runs nothing and stores nothing.
    w->txtPgm->setText(bin(QStringLiteral("sqlldr")));
    w->pagMain->setCurrentWidget(w->tabLoad);
    responder.answer(mb::IDNO);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, kQuestion);
    EXPECT_FALSE(QFile::exists(workFile()));
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("sqlldr.args"))));
    EXPECT_TRUE(G_LoadOption.ControlFile.isEmpty());
}

TEST_F(LoaderWindowTest, LogPageShowsTheLogFileInItsEncodingAndKeepsItsTextWhenThereIsNone) {
    TfrmLoader* w = show();
    const QString log = m_home.filePath(QStringLiteral("EMP.LOG"));
    w->txtLogFile->setText(log);
    // The tool writes its log in the character set of the NLS_LANG it gets: the
    // option's, else the program's own choice, Unicode.
    const QString text = QStringLiteral("表 𠮷田 にロードしました。");
    for (const char* nls : {"JAPANESE_JAPAN.JA16SJIS", ""}) {
        G_Option.NLS_LANG = QString::fromLatin1(nls);
        const QString written = *nls ? QString(text).remove(QStringLiteral("𠮷")) : text;
        touch(log, QStringEncoder(*nls ? "CP932" : "UTF-8").encode(written));
        w->pagMain->setCurrentWidget(w->tabLog);
        EXPECT_EQ(w->txtLog->text(), written) << nls;
        w->pagMain->setCurrentWidget(w->tabLoad);
    }
    touch(log, QByteArray("\xFE\xFF") + QStringEncoder("UTF-16BE").encode(QStringLiteral("ＢＥ")));
    w->pagMain->setCurrentWidget(w->tabLog);
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("ＢＥ"));
    w->pagMain->setCurrentWidget(w->tabLoad);
    w->txtLogFile->setText(m_home.filePath(QStringLiteral("GONE.LOG")));
    qzo::test::ScriptedResponder responder;  // nothing may be asked or shown
    w->pagMain->setCurrentWidget(w->tabLog);
    EXPECT_EQ(w->txtLog->text(), QStringLiteral("ＢＥ"));
}

TEST_F(LoaderWindowTest, Unload_ChecksAskAndWriteTheFilesIntoTheFolderWithItsSeparator) {
    answerEmp();
    TfrmLoader* w = show(QStringLiteral("SCOTT.EMP"));
    QApplication::setActiveWindow(&host->area);
    qzo::test::ScriptedResponder responder;

    w->txtSaveDir->setText(QStringLiteral("   "));
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("保存先ディレクトリ名を入力して下さい。"));
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);
    EXPECT_EQ(QApplication::focusWidget(), w->txtSaveDir);

    w->txtSaveDir->setText(out());
    G_Option.Encoding = 1;
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("オプション設定がUTF-7に設定されている為、出力できません。"));
    G_Option.Encoding = 0;
    responder.answer(mb::IDNO);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, kUnloadQuestion);
    EXPECT_EQ(w->txtSaveDir->text(), out());
    EXPECT_TRUE(QDir(out()).isEmpty());

    w->chkCtlFile->setChecked(false);
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("処理を完了しました。"));
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONINFORMATION);
    EXPECT_EQ(w->txtSaveDir->text(), out() + '/');
    EXPECT_EQ(G_LoadOption.SaveDir, out() + '/');
    EXPECT_FALSE(G_LoadOption.WriteCtlFile);
    EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{"SCOTT.EMP.DAT"});
    EXPECT_EQ(readBytes(out("SCOTT.EMP.DAT")), "7369,\"SMITH\",");
    EXPECT_TRUE(host->statusLog.join('\n').contains(
        QStringLiteral("SCOTT.EMP (0 行) 1 / 1 [ESC]キーを押すと処理を中断")));
}

TEST_F(LoaderWindowTest, Unload_AFailedTableIsNamedInsteadOfTheCompletion) {
    answerEmp();
    server->onFragment("FROM   \"SCOTT\".\"DEPT\"").fails(942, "ORA-00942: table or view does not exist");
    TfrmLoader* w = show(QStringLiteral("SCOTT.EMP\r\nSCOTT.DEPT"));
    w->txtSaveDir->setText(out() + '/');
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONWARNING);
    EXPECT_TRUE(
        responder.messages()[1].text.startsWith(QStringLiteral("SCOTT.DEPT を出力できませんでした。\n")))
        << responder.messages()[1].text.toStdString();
    EXPECT_TRUE(responder.messages()[1].text.contains(QStringLiteral("ORA-00942")));
    EXPECT_EQ(pairFiles(out()), (QStringList{"SCOTT.EMP.CTL", "SCOTT.EMP.DAT"}));
}

TEST_F(LoaderWindowTest, Unload_EscStopsALongTableAndKeepsTheFinishedOnes) {
    answerEmp();
    TfrmLoader* w = show(QStringLiteral("SCOTT.EMP\r\nSCOTT.DEPT"));
    w->txtSaveDir->setText(out() + '/');
    QApplication::setActiveWindow(&host->area);
    w->txtSaveDir->setFocus();
    // The user presses Esc while the rows are being written (the key made here:
    // the rows are made on the session's own thread).
    QPointer<QWidget> target(w->txtSaveDir);
    auto* esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    std::atomic<bool> posted{false};
    server->onFragment("FROM   \"SCOTT\".\"DEPT\"")
        .generates({{"EMPNO", FieldType::Number}, {"ENAME", FieldType::Varchar2}}, 1000000,
                   [target, esc, &posted](qint64 row, qzo::test::Row& out) {
                       if (row == 20000 && target && !posted.exchange(true))
                           QCoreApplication::postEvent(target, esc);
                       out = {qzo::db::Value(row), qzo::db::Value("X")};
                   });
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("処理を中断しました。"));
    EXPECT_EQ(pairFiles(out()), (QStringList{"SCOTT.EMP.CTL", "SCOTT.EMP.DAT"}));
    EXPECT_TRUE(host->statusLog.join('\n').contains(QStringLiteral("SCOTT.DEPT (10000 行) 2 / 2")));
    if (!posted)
        delete esc;
}

TEST_F(LoaderWindowTest, LeavingTheControlFileOrItsDialogFillsDataAndLogFiles) {
    G_LoadOption.LogFile = QStringLiteral("/logs/LAST.LOG");
    TfrmLoader* w = show();
    QApplication::setActiveWindow(&host->area);
    w->pagMain->setCurrentWidget(w->tabLoad);
    w->txtControlFile->setFocus();
    w->txtControlFile->setText(QStringLiteral("/in/EMP.CTL"));
    w->txtBadFile->setFocus();
    EXPECT_EQ(w->txtDataFile->text(), QStringLiteral("/in/EMP.DAT"));
    EXPECT_EQ(w->txtLogFile->text(), QStringLiteral("/logs/EMP.LOG"));

    // Typed afterwards, the fields keep what was typed; the browse button
    // applies the defaults again, also after Cancel.
    w->txtDataFile->setText(QStringLiteral("/in/OTHER.DAT"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("制御ファイルの選択"));
        return int(QDialog::Rejected);
    });
    w->btnLoadFileClick();
    EXPECT_EQ(w->txtDataFile->text(), QStringLiteral("/in/EMP.DAT"));
}

// On a German desktop with no NLS_LANG the program chooses GERMAN_GERMANY, whose
// decimal character is the comma; the unload writes numbers with a full stop,
// and the loader is told so.
TEST_F(LoaderWindowTest, GermanDesktop_TheLoaderReadsTheNumbersAsTheUnloadWritesThem) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    server->on(UnloadColumnSql(qzo::app::release::kOracle12_1))
        .returns({{"COLUMN_NAME", FieldType::Varchar2},
                  {"DATA_TYPE", FieldType::Varchar2},
                  {"VIRTUAL_COLUMN", FieldType::Varchar2},
                  {"COLUMN_ID", FieldType::Number}},
                 {{"SAL", "NUMBER", "NO", 1}});
    server->onFragment("SELECT \"SAL\" FROM")
        .returns({{"SAL", FieldType::Number}}, {{qzo::db::Value::number("1234.56")}});
    TfrmLoader* w = show(QStringLiteral("SCOTT.EMP"));
    w->txtSaveDir->setText(out());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("処理を完了しました。"));
    EXPECT_EQ(pairData(out(), "SCOTT.EMP"), "\xEF\xBB\xBF"
                                            "1234.56,");

    w->pagMain->setCurrentWidget(w->tabLoad);
    w->txtControlFile->setText(out("SCOTT.EMP.CTL"));
    w->txtControlFileExit();
    // The control file names the data file made with it.
    EXPECT_EQ(w->txtDataFile->text(), out("SCOTT.EMP." + kStamp + ".DAT"));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(readText(bin(QStringLiteral("sqlldr.nls"))), QStringLiteral("GERMAN_GERMANY.AL32UTF8"));
    EXPECT_EQ(readText(bin(QStringLiteral("sqlldr.numeric"))), QStringLiteral(".,"));

    // An NLS_LANG the user chose is left as it is, and so are its numbers.
    G_Option.NLS_LANG = QStringLiteral("GERMAN_GERMANY.AL32UTF8");
    w->pagMain->setCurrentWidget(w->tabLoad);
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(readText(bin(QStringLiteral("sqlldr.nls"))), QStringLiteral("GERMAN_GERMANY.AL32UTF8"));
    EXPECT_EQ(readText(bin(QStringLiteral("sqlldr.numeric"))), QStringLiteral("<unset>"));
}

TEST_F(LoaderWindowTest, Unload_AControlFileInAnUnknownCharacterSetIsRefusedBeforeTheQuestion) {
    answerEmp();
    TfrmLoader* w = show(QStringLiteral("SCOTT.EMP"));
    w->txtSaveDir->setText(out());
    G_Option.NLS_LANG = QStringLiteral("JAPANESE_JAPAN.FOO");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("NLS_LANG「JAPANESE_JAPAN.FOO」の文字セット FOO には対応していません。\n"
                             "AL32UTF8、JA16SJISTILDE など、対応する文字セットを指定して下さい。"));
    EXPECT_TRUE(QDir(out()).isEmpty());
}

// A DATA parameter would replace the control file's INFILE clause with its
// record terminator: the unload's own pair runs without it, from its folder.
TEST_F(LoaderWindowTest, LoadRun_TheControlFilesOwnDataFileIsLeftToItsInfile) {
    TfrmLoader* w = show();
    touch(data(QStringLiteral("EMP.CTL")), "LOAD DATA\r\nINFILE 'EMP.DAT' \"str '\\r\\n'\"\r\nAPPEND\r\n");
    touch(data(QStringLiteral("EMP.DAT")), "1,\"A\nB\"\r\n");
    touch(data(QStringLiteral("OTHER.DAT")), "2,\"C\"\r\n");
    w->pagMain->setCurrentWidget(w->tabLoad);
    w->txtControlFile->setText(data(QStringLiteral("EMP.CTL")));
    w->txtControlFileExit();
    const QString folder = QDir(m_home.path()).absolutePath();
    const QByteArray rest = "\"\r\nLOG=\"" + (folder + "/work/EMP.LOG").toUtf8() +
                            "\"\r\nERRORS=50\r\nROWS=64\r\nBINDSIZE=65536\r\n";
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(readBytes(workFile()).toStdString(),
              ("CONTROL=\"" + (folder + "/data/EMP.CTL").toUtf8() + rest).toStdString());
    EXPECT_EQ(readText(bin(QStringLiteral("sqlldr.cwd"))).trimmed(), folder + QStringLiteral("/data"));

    // Another data file is the user's choice: DATA names it.
    w->pagMain->setCurrentWidget(w->tabLoad);
    w->txtDataFile->setText(data(QStringLiteral("OTHER.DAT")));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(readBytes(workFile()).toStdString(),
              ("CONTROL=\"" + (folder + "/data/EMP.CTL").toUtf8() + "\"\r\nDATA=\"" +
               (folder + "/data/OTHER.DAT").toUtf8() + rest)
                  .toStdString());
}

// CR LF ends a record: a value holding it would load as two rejected records.
TEST_F(LoaderWindowTest, Unload_ValuesHoldingTheRecordTerminatorAreNamedInsteadOfTheCompletion) {
    server->on(UnloadColumnSql(qzo::app::release::kOracle12_1))
        .returns({{"COLUMN_NAME", FieldType::Varchar2},
                  {"DATA_TYPE", FieldType::Varchar2},
                  {"VIRTUAL_COLUMN", FieldType::Varchar2},
                  {"COLUMN_ID", FieldType::Number}},
                 {{"ID", "NUMBER", "NO", 1}, {"NOTE", "VARCHAR2", "NO", 2}, {"Memo", "CLOB", "NO", 3}});
    server->onFragment("SELECT \"ID\",\"NOTE\",\"Memo\" FROM")
        .returns({{"ID", FieldType::Number}, {"NOTE", FieldType::Varchar2}, {"Memo", FieldType::Clob}},
                 {{1, "a\r\nb", "x"}, {2, "a\nb", "y\r\n"}, {3, "\r\n", "z"}});
    TfrmLoader* w = show(QStringLiteral("SCOTT.EMP"));
    w->txtSaveDir->setText(out());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral(
                  "処理を完了しました。\n"
                  "ただし次の列の値は改行 (CR LF) を含むため、SQL*Loader では1行が2つのレコードに分かれ、"
                  "読み込まれません。\n"
                  "SCOTT.EMP の列 NOTE: 2 行\nSCOTT.EMP の列 Memo: 1 行"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONWARNING);
}

// The documents folder is the default destination, and a fresh home may not
// have it yet.
TEST_F(LoaderWindowTest, Unload_CreatesTheDocumentsFolderItDefaultsTo) {
    answerEmp();
    const QString saved = G_sDocDir;
    const auto restore = qScopeGuard([&saved] { G_sDocDir = saved; });
    G_sDocDir = m_home.filePath(QStringLiteral("home/Documents"));
    G_LoadOption.SaveDir = G_sDocDir;
    TfrmLoader* w = show(QStringLiteral("SCOTT.EMP"));
    ASSERT_EQ(w->txtSaveDir->text(), G_sDocDir);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("処理を完了しました。"));
    EXPECT_EQ(pairFiles(G_sDocDir), (QStringList{"SCOTT.EMP.CTL", "SCOTT.EMP.DAT"}));

    // Another folder that is not there is not made on a guess.
    QDir(G_sDocDir).removeRecursively();
    w->txtSaveDir->setText(m_home.filePath(QStringLiteral("typo")));
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_FALSE(QFileInfo::exists(m_home.filePath(QStringLiteral("typo"))));
}
