// The export window offscreen on the scripted server, running a fake exp from a
// temporary Oracle home.

#include "app/server_release.h"
#include "transfer_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/services.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "transfer/exp_window.h"
#include "transfer/select_panel.h"
#include "transfer/transfer_registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kConfirm = QStringLiteral("エクスポートを開始します。よろしいですか？");
const QString kOverwrite = QStringLiteral("指定したファイルは既に存在しています。上書きしますか？");

class ExpWindowTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_saved = G_ExpOption;
        installTool(QStringLiteral("exp"));
        TExpOption o;
        o.ExpFile = m_home.filePath(QStringLiteral("dump/EXPDAT.DMP"));
        o.Grants = o.Indexes = o.Rows = o.Constraints = o.Compress = o.Records = true;
        o.BufSize = 65536;
        G_ExpOption = o;
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SYS"}, {"SCOTT"}, {"HR"}});
        server->on(ExpdpListSql(emTables, qzo::app::release::kOracle12_1))
            .returns({{"RTRIM(OWNER)", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2}},
                     {{"SCOTT", "EMP"}, {"SCOTT", "Dept"}});
        cw = open();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_ExpOption = m_saved;
    }

    TfrmExp* show(int mode, const QString& items = QString()) {
        TfrmExp* w = TfrmExp::ShowWindow(cw, mode, items);
        w->show();
        return w;
    }
    static QStringList entries(const qzo::controls::TqzListView* list) {
        QStringList out;
        for (int i = 0; i < list->ItemCount(); ++i)
            out << list->Items(i)->text(0) + QLatin1Char('|') + list->Items(i)->text(1);
        return out;
    }
    QString workFile() const { return m_home.filePath(QStringLiteral("work/EXP.PRM")); }
    QString dumpPath(const QString& name) const { return QDir(dumpFolder()).absolutePath() + '/' + name; }

    TfrmObject* cw = nullptr;
    TExpOption m_saved;
};

}  // namespace

TEST_F(ExpWindowTest, UserListHandOff_TwoUsersRunAsOwnerListWithThePasswordOnlyInTheParameterFile) {
    // The export hand-off opens this window for the classic tool.
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterTransfer();
    qzo::app::catalog().Get<qzo::app::SvcShowExport>()(cw, false, emSchemas,
                                                       QStringLiteral("SCOTT\r\nHR\r\n"));
    TfrmExp* w = nullptr;
    for (QMdiSubWindow* child : host->area.subWindowList())
        if (auto* found = qobject_cast<TfrmExp*>(child->widget()))
            w = found;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("エクスポート - SCOTT @ ORCL"));
    EXPECT_EQ(w->pagMain->currentWidget(), w->tabSelect);
    EXPECT_EQ(w->txtPgm->text(), bin(QStringLiteral("exp")));
    EXPECT_EQ(w->txtBufSize->text(), QStringLiteral("65536"));
    EXPECT_TRUE(w->txtRecSize->text().isEmpty());
    EXPECT_FALSE(w->chkLog->isChecked());
    EXPECT_FALSE(w->txtLogFile->isEnabled());
    EXPECT_EQ(entries(w->pnlSelect2->lstSelect), (QStringList{"SCOTT|", "HR|"}));
    EXPECT_EQ(entries(w->pnlSelect2->lstAll), (QStringList{"SYS|"}));

    w->rdoUserID->SetItemIndex(1);
    w->rdoUserIDClick();
    w->txtUserID->setText(QStringLiteral("SYSTEM"));
    w->txtPass->setText(QStringLiteral("se'cret"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, kConfirm);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("エクスポートを完了しました。"));

    const QByteArray prm = "FILE=\"" + dumpPath("EXPDAT.DMP").toUtf8() +
                           "\"\r\nBUFFER=65536\r\nCOMPRESS=Y\r\nGRANTS=Y\r\nINDEXES=Y\r\nROWS=Y\r\n"
                           "CONSTRAINTS=Y\r\nRECORD=Y\r\nCONSISTENT=N\r\nSTATISTICS=NONE\r\n"
                           "OWNER=(\r\n\"SCOTT\"\r\n,\r\n\"HR\"\r\n)\r\n";
    EXPECT_EQ(readBytes(workFile()), prm);
    const QStringList args = recordedArgs(QStringLiteral("exp"));
    ASSERT_EQ(args.size(), 1);
    EXPECT_TRUE(args[0].startsWith(QLatin1String("PARFILE="))) << args[0].toStdString();
    EXPECT_EQ(readBytes(bin(QStringLiteral("exp.parfile"))),
              QByteArray("userid='SYSTEM/se''cret@ORCL'\r\n") + prm);
    EXPECT_EQ(G_ExpOption.UserID, QStringLiteral("SYSTEM"));
    EXPECT_EQ(G_ExpOption.Pass, QStringLiteral("se'cret"));
}

TEST_F(ExpWindowTest, Exec_ARenamedToolNeverGetsThePasswordAsAnArgument) {
    TfrmExp* w = show(emFull);
    w->rdoUserID->SetItemIndex(1);
    w->rdoUserIDClick();
    w->txtUserID->setText(QStringLiteral("HR"));
    w->txtPass->setText(QStringLiteral("Secret#1"));
    const QStringList args = runRenamedTool(w, QStringLiteral("exp-11"));
    ASSERT_EQ(args.size(), 1);
    EXPECT_FALSE(args[0].contains(QLatin1String("Secret#1"))) << args[0].toStdString();
    EXPECT_EQ(renamedToolLogon(QStringLiteral("exp-11")), QStringLiteral("userid='HR/Secret#1@ORCL'"));
}

TEST_F(ExpWindowTest, ASmallWindowScrollsItsOptionsInsteadOfSqueezingTheLogonChoice) {
    TfrmExp* w = show(emFull);
    w->pagMain->setCurrentWidget(w->sbxOption);
    w->window()->resize(846, 380);
    w->window()->show();
    if (auto* child = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        child->resize(846, 380);
    for (int i = 0; i < 4; ++i)  // each nested layout is laid out on its own turn
        QCoreApplication::processEvents();
    for (QWidget* control : w->tabOption->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(w->tabOption) || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        EXPECT_GE(control->height(), control->minimumSizeHint().height())
            << control->objectName().toStdString();
    }
    QRadioButton* named = w->rdoUserID->Button(1);
    EXPECT_EQ(named->text(), QStringLiteral("ユーザーを指定"));
    w->sbxOption->ensureWidgetVisible(named);
    QTest::mouseClick(named, Qt::LeftButton, {}, QPoint(8, named->height() / 2));
    EXPECT_EQ(w->rdoUserID->ItemIndex(), 1);
    w->btnExit->trigger();
}

TEST_F(ExpWindowTest, WholeDatabaseAndTablePreselection) {
    TfrmExp* w = show(emFull);
    EXPECT_EQ(w->pnlSelect2->lstAll->ItemCount(), 0);
    EXPECT_EQ(w->pnlSelect2->lstSelect->ItemCount(), 0);
    w->btnExit->trigger();

    w = show(emTables, QStringLiteral("SCOTT.Dept\r\nHR.GONE\r\nNODOT\r\n.X\r\n"));
    EXPECT_EQ(entries(w->pnlSelect2->lstSelect), (QStringList{"SCOTT|Dept", "HR|GONE"}));
    EXPECT_EQ(entries(w->pnlSelect2->lstAll), (QStringList{"SCOTT|EMP"}));
    EXPECT_THROW(TfrmExp::ShowWindow(cw, emFull, QString()), qzo::platform::EAbort);
}

TEST_F(ExpWindowTest, Exec_ChecksInOrderWithTheirPageAndFocus) {
    TfrmExp* w = show(emSchemas);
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
             w->txtExpFile->setText(QStringLiteral(" "));
         },
         QStringLiteral("出力ファイル名を入力して下さい。"), w->tabSelect, w->txtExpFile},
        {[w, this] { w->txtExpFile->setText(m_home.filePath(QStringLiteral("gone/X.DMP"))); },
         QStringLiteral("フォルダ %1 が見つかりません。").arg(m_home.filePath(QStringLiteral("gone"))),
         w->tabSelect, w->txtExpFile},
        {[w] { w->txtExpFile->setText(QStringLiteral("X.DMP")); },
         QStringLiteral("対象オブジェクトを選択して下さい。"), w->tabSelect, w->txtExpFile},
        {[w] {
             w->pnlSelect2->btnAddAllClick();
             w->rdoUserID->SetItemIndex(1);
             w->rdoUserIDClick();
         },
         QStringLiteral("ユーザーを入力して下さい。"), w->sbxOption, w->txtUserID},
        {[w] { w->txtUserID->setText(QStringLiteral("HR")); }, QStringLiteral("パスワードを入力して下さい。"),
         w->sbxOption, w->txtPass},
        {[w] {
             w->txtPass->setText(QStringLiteral("pw"));
             w->chkLog->setChecked(true);
             w->chkLogClick();
         },
         QStringLiteral("ログ出力ファイルを入力して下さい。"), w->sbxOption, w->txtLogFile},
        {[w] { w->txtLogFile->setText(QStringLiteral("/no/such/folder/X.LOG")); },
         QStringLiteral("フォルダ /no/such/folder が見つかりません。"), w->sbxOption, w->txtLogFile},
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
    EXPECT_FALSE(QFile::exists(workFile()));
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("exp.args"))));
}

TEST_F(ExpWindowTest, Exec_ExistingDumpAsksAfterTheConfirmationAndNoKeepsEverything) {
    TfrmExp* w = show(emSchemas, QStringLiteral("SCOTT"));
    QFile existing(dumpPath(QStringLiteral("EXPDAT.DMP")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    w->chkConsistent->setChecked(true);
    const TExpOption before = G_ExpOption;

    QApplication::setActiveWindow(&host->area);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDNO);
    w->pagMain->setCurrentWidget(w->sbxOption);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, kOverwrite);
    EXPECT_EQ(responder.messages()[1].flags, mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2);
    EXPECT_EQ(w->pagMain->currentWidget(), w->tabSelect);
    EXPECT_EQ(QApplication::focusWidget(), w->txtExpFile);
    EXPECT_EQ(G_ExpOption, before);
    EXPECT_FALSE(QFile::exists(workFile()));

    responder.answer(mb::IDYES).answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_TRUE(QFile::exists(bin(QStringLiteral("exp.done"))));
    EXPECT_TRUE(G_ExpOption.Consistent);
}

// exp writes its dump in place: a run that does not end well leaves the dump
// that was there before, and never a half one under its name.
TEST_F(ExpWindowTest, Exec_ARunThatFailsKeepsTheDumpThatWasThereAndLeavesNoHalfOne) {
    TfrmExp* w = show(emFull);
    const QString dump = dumpPath(QStringLiteral("EXPDAT.DMP"));
    w->txtExpFile->setText(dump);
    writeBinFile(QStringLiteral("toolfile.txt"), "NEW");
    struct Case {
        const char* end;  // "crash" or the exit code
        QByteArray before;
        QByteArray after;
        QString told;
    };
    const Case cases[] = {
        {"crash", "OLD", "OLD",
         dump + QStringLiteral(" は書き込みを終えていないため、実行前のファイルに戻しました。")},
        {"1", "OLD", "OLD",
         dump + QStringLiteral(" は書き込みを終えていないため、実行前のファイルに戻しました。")},
        {"1", {}, "<missing>", dump + QStringLiteral(" は書き込みを終えていないため削除しました。")},
        {"0", "OLD", "NEW", {}},
    };
    for (const Case& c : cases) {
        QFile::remove(dump);
        QFile::remove(bin(QStringLiteral("crash")));
        if (!c.before.isEmpty()) {
            QFile f(dump);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.before);
        }
        if (QByteArray(c.end) == "crash")
            writeBinFile(QStringLiteral("crash"), {});
        else
            writeBinFile(QStringLiteral("exit"), c.end);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);
        if (!c.before.isEmpty())
            responder.answer(mb::IDYES);
        responder.answer(mb::IDOK);
        if (!c.told.isEmpty())
            responder.answer(mb::IDOK);
        w->btnExecClick();
        EXPECT_EQ(readBytes(dump), c.after) << c.end;
        EXPECT_EQ(responder.messages().size(), 2 + !c.before.isEmpty() + !c.told.isEmpty()) << c.end;
        if (!c.told.isEmpty() && !responder.messages().isEmpty()) {
            EXPECT_EQ(responder.messages().last().text, c.told) << c.end;
            EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING) << c.end;
        }
        const QStringList left = QDir(dumpFolder()).entryList(QDir::Files);
        EXPECT_EQ(left, c.after == "<missing>" ? QStringList() : QStringList{"EXPDAT.DMP"}) << c.end;
        w->pagMain->setCurrentWidget(w->tabSelect);
    }
}

// A run that the program's end cut off (killed, crashed) leaves the dump that
// was there set aside and its own half dump under the dump's name. The next run
// to that file puts the dump back first and says so; a dump another running
// process set aside is its own.
TEST_F(ExpWindowTest, Exec_TheNextRunTakesBackTheDumpAKilledRunSetAside) {
    TfrmExp* w = show(emFull);
    const QString dump = dumpPath(QStringLiteral("EXPDAT.DMP"));
    w->txtExpFile->setText(dump);
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(dump, "HALF");
    put(dump + ".2147483646.old", "OLD");  // no such process
    put(dump + ".1.old", "RUNNING");       // a process that runs
    writeBinFile(QStringLiteral("exit"), "1");
    qzo::test::ScriptedResponder responder;
    // Taken back, start?, overwrite?, the tool's exit code.
    responder.answer(mb::IDOK).answer(mb::IDYES).answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 4);
    EXPECT_EQ(
        responder.messages()[0].text,
        dump + QStringLiteral(" への前回のエクスポートは終わっていなかったため、書きかけのファイルを削除し、"
                              "実行前のファイルに戻しました。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONINFORMATION);
    // The failed run gives the taken-back dump its place again.
    EXPECT_EQ(readBytes(dump), "OLD");
    EXPECT_EQ(readBytes(dump + ".1.old"), "RUNNING");
    EXPECT_EQ(QDir(dumpFolder()).entryList(QDir::Files), (QStringList{"EXPDAT.DMP", "EXPDAT.DMP.1.old"}));
}

TEST_F(ExpWindowTest, SaveDialogAppendsTheDumpExtensionToUnknownOnes) {
    TfrmExp* w = show(emFull);
    qzo::test::ScriptedResponder responder;
    const auto choose = [&](const QString& name) {
        responder.answerDialogOf<QFileDialog>([&, name](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("エクスポートするファイル名の設定"));
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
            d->selectFile(dumpPath(name));
            return int(QDialog::Accepted);
        });
        w->btnExpFileClick();
    };
    choose(QStringLiteral("a.dat"));
    EXPECT_EQ(w->txtExpFile->text(), dumpPath(QStringLiteral("a.dat.DMP")));
    choose(QStringLiteral("b.dMp"));
    EXPECT_EQ(w->txtExpFile->text(), dumpPath(QStringLiteral("b.dMp")));
    responder.answerDialogOf<QFileDialog>([](QFileDialog*) { return int(QDialog::Rejected); });
    w->btnExpFileClick();
    EXPECT_EQ(w->txtExpFile->text(), dumpPath(QStringLiteral("b.dMp")));
}
