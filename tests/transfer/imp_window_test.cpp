// The import window offscreen on the scripted server running a fake imp, its
// mapping and table editors, and the pick list over a scanned export file.

#include "transfer_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "controls/input_controls.h"
#include "platform/dialogs.h"
#include "transfer/exp_contents.h"
#include "transfer/exp_list.h"
#include "transfer/imp_window.h"
#include "transfer/impdp_params.h"
#include "transfer/transfer_registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringEncoder>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// Fixture for the import window tests. SetUp builds a known run (file, two tables, one mapping) in
// G_ImpOption, installs the fake tool and scripts the user query, all before open() makes the
// connection in cw. Tests then drive the TfrmImp by setting its widgets and calling its click
// handlers directly, with a ScriptedResponder answering the dialogs that would otherwise block.
class ImpWindowTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        // Taken before the option is overwritten below, since G_ImpOption is global and outlives
        // the test.
        m_saved = G_ImpOption;
        installTool(QStringLiteral("imp"));
        TImpOption o;
        o.ImpFile = QStringLiteral("EXPDAT.DMP");
        o.Grants = o.Indexes = o.Rows = o.Constraints = true;
        // Both lists are stored as text with CRLF after each entry, the last one included. This is
        // also the form a run writes back.
        o.UserList = MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT")) + QStringLiteral("\r\n");
        o.TableList = QStringLiteral("DEPT\r\nEMP\r\n");
        G_ImpOption = o;
        // Scripted before open(), so the reply is in place whenever the query comes. These three
        // names are what the target combo offers besides PUBLIC.
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"HR2"}, {"SCOTT"}});
        cw = open();
    }
    void TearDown() override {
        TransferTest::TearDown();
        // Restored after the base teardown, so whatever that teardown does to the option is
        // overwritten too.
        G_ImpOption = m_saved;
    }

    // Call it once per test: while an import window for cw is open, ShowWindow throws EAbort
    // instead of giving a second one.
    TfrmImp* show() {
        TfrmImp* w = TfrmImp::ShowWindow(cw);
        w->show();
        return w;
    }
    // Row texts in display order, so a comparison with the result also checks how the list is
    // sorted.
    static QStringList items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Writes the bytes into the dump folder, replacing a file of the same name, and returns the
    // absolute path. The file is closed when f goes out of scope, so the caller can have it
    // scanned at once.
    QString writeDump(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(dumpFolder()).absoluteFilePath(name);
        QFile f(path);
        // EXPECT rather than ASSERT, because the fatal form cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Answers the pick list by choosing the rows (none: closes it with "選択(&S)").
    void pick(qzo::test::ScriptedResponder& responder, QList<int> rows, QStringList* shown = nullptr) {
        // The answer is only queued here and runs when the dialog opens, so call pick() before
        // btnListClick(). The rows are copied, but shown is kept as a pointer and must live until
        // then. It is assigned rather than appended to, so one variable can serve several picks.
        responder.answerDialogOf<TfrmImpList>([rows, shown](TfrmImpList* list) {
            if (shown)
                *shown = items(list->lstObject);
            for (int row : rows)
                list->lstObject->item(row)->setSelected(true);
            return int(QDialog::Accepted);
        });
    }
    QString workFile() const { return m_home.filePath(QStringLiteral("work/Imp.PRM")); }

    TfrmObject* cw = nullptr;
    TImpOption m_saved;
};

// A small scan source: DSCOTT sets the first owner and CONNECT HR switches it, so the TABLE lines
// read as SCOTT.EMP, HR.EMP and HR.JOBS. EMP occurs under both owners to exercise the merging of
// equal table names.
const QByteArray kDump =
    "\x03\x01EXPORT:V10.02.01\nDSCOTT\nRUSERS\nTABLE \"EMP\"\nCONNECT HR\nTABLE \"EMP\"\n"
    "TABLE \"JOBS\"\n";

}  // namespace

TEST_F(ImpWindowTest, OpensInTableModeWithTheLastRunsListsAndRunsTheMapping) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    RegisterTransfer();
    // Opened through the registered command instead of ShowWindow, so the registration is tested
    // as well. The command hands back no window, hence the search through the MDI children.
    qzo::app::catalog().Command(QStringLiteral("actAdminImport")).run(cw);
    TfrmImp* w = nullptr;
    for (QMdiSubWindow* child : host->area.subWindowList())
        if (auto* found = qobject_cast<TfrmImp*>(child->widget()))
            w = found;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("インポート - SCOTT @ ORCL"));
    EXPECT_EQ(w->rdoMode->ItemIndex(), imTables);
    EXPECT_EQ(items(w->lstUser), (QStringList{MappingEntry("SCOTT", "SCOTT")}));
    EXPECT_EQ(items(w->lstTable), (QStringList{"DEPT", "EMP"}));
    EXPECT_EQ(w->cmbToUser->count(), 4);  // the users and PUBLIC
    EXPECT_EQ(w->txtPgm->text(), bin(QStringLiteral("imp")));
    EXPECT_THROW(TfrmImp::ShowWindow(cw), qzo::platform::EAbort);

    // HR onto HR2: a blank target first maps it onto itself, the chosen one replaces it.
    w->txtFromUser->setText(QStringLiteral("HR"));
    // The new mapping lands before SCOTT although it was added later, because the list is kept
    // sorted.
    w->btnAddUserClick();
    EXPECT_EQ(items(w->lstUser), (QStringList{MappingEntry("HR", "HR"), MappingEntry("SCOTT", "SCOTT")}));
    w->cmbToUser->setCurrentText(QStringLiteral("HR2"));
    w->cmbToUserChange();
    EXPECT_EQ(items(w->lstUser), (QStringList{MappingEntry("HR", "HR2"), MappingEntry("SCOTT", "SCOTT")}));
    // Selecting a row must load both halves of its mapping back into the editors.
    w->lstUser->setCurrentRow(1);
    w->lstUserClick();
    EXPECT_EQ(w->txtFromUser->text(), QStringLiteral("SCOTT"));
    EXPECT_EQ(w->cmbToUser->currentText(), QStringLiteral("SCOTT"));

    // Index 1 logs on with a typed user instead of the connection's. The blanks around SYSTEM must
    // be gone in the logon line checked below.
    w->rdoUserID->SetItemIndex(1);
    w->rdoUserIDClick();
    w->txtUserID->setText(QStringLiteral(" SYSTEM "));
    w->txtPass->setText(QStringLiteral("pw"));
    w->chkIgnore->setChecked(true);
    // With this on, table names are written with backslash-escaped quotes, while user names keep
    // plain ones. The expected parameter text below shows both forms.
    G_Option.UseLowerName = true;
    qzo::test::ScriptedResponder responder;
    // Answers are used in order: Yes to the start question, OK to the completion message.
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("インポートを開始します。よろしいですか？"));
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("インポートを完了しました。"));
    // FROMUSER and TOUSER are parallel lists matched by position: the first entries give HR to
    // HR2, the second SCOTT to SCOTT. An entry missing from one of them would shift the mappings
    // after it.
    const QByteArray prm =
        "FILE=\"EXPDAT.DMP\"\r\nGRANTS=Y\r\nINDEXES=Y\r\nROWS=Y\r\nCONSTRAINTS=Y\r\n"
        "IGNORE=Y\r\nCOMMIT=N\r\nDESTROY=N\r\n"
        "FROMUSER=(\r\n\"HR\",\r\n\"SCOTT\"\r\n)\r\nTOUSER=(\r\n\"HR2\",\r\n\"SCOTT\"\r\n)\r\n"
        "TABLES=(\r\n\\\"DEPT\\\",\r\n\\\"EMP\\\"\r\n)\r\n";
    // The work file on disk holds no logon. What the fake tool received is the same text with a
    // userid line in front.
    EXPECT_EQ(readBytes(workFile()), prm);
    EXPECT_EQ(readBytes(bin(QStringLiteral("imp.parfile"))), QByteArray("userid='SYSTEM/pw@ORCL'\r\n") + prm);
    EXPECT_EQ(recordedArgs(QStringLiteral("imp")).size(), 1);
    // A run stores the window's current lists in the global option, which is where the next window
    // gets its starting lists.
    EXPECT_EQ(G_ImpOption.UserList,
              MappingEntry("HR", "HR2") + "\r\n" + MappingEntry("SCOTT", "SCOTT") + "\r\n");
    EXPECT_EQ(G_ImpOption.TableList, QStringLiteral("DEPT\r\nEMP\r\n"));
}

// The logon must reach the tool by another way than its command line even when the program does
// not have the usual name.
TEST_F(ImpWindowTest, Exec_ARenamedToolNeverGetsThePasswordAsAnArgument) {
    TfrmImp* w = show();
    // Full mode, so that the run depends on neither the user list nor the table list.
    w->rdoMode->SetItemIndex(imFull);
    w->rdoModeClick();
    w->rdoUserID->SetItemIndex(1);
    w->rdoUserIDClick();
    w->txtUserID->setText(QStringLiteral("HR"));
    w->txtPass->setText(QStringLiteral("Secret#1"));
    const QStringList args = runRenamedTool(w, QStringLiteral("imp_wrapper"));
    // Fatal, because args[0] is read next.
    ASSERT_EQ(args.size(), 1);
    EXPECT_FALSE(args[0].contains(QLatin1String("Secret#1"))) << args[0].toStdString();
    // The password does arrive, inside a quoted userid value. The quotes matter for this one, as a
    // bare # starts a comment in an Oracle parameter file.
    EXPECT_EQ(renamedToolLogon(QStringLiteral("imp_wrapper")), QStringLiteral("userid='HR/Secret#1@ORCL'"));
}

TEST_F(ImpWindowTest, EditorsAndWhatEmptiesTheLists) {
    TfrmImp* w = show();
    // QApplication::focusWidget() is null unless a window of the application is active, so the
    // focus checks need this.
    QApplication::setActiveWindow(&host->area);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    w->btnAddUserClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ユーザー名を指定して下さい。"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFromUser);
    // Blanks alone count as no name.
    w->txtFromTable->setPlainText(QStringLiteral("  "));
    w->btnAddTableClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("テーブル名を指定して下さい。"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtFromTable);

    // Trimmed, this is EMP, which is already listed, so the list must stay as it was.
    w->txtFromTable->setPlainText(QStringLiteral(" EMP "));
    w->btnAddTableClick();
    EXPECT_EQ(items(w->lstTable), (QStringList{"DEPT", "EMP"}));
    w->txtFromTable->setPlainText(QStringLiteral("BONUS"));
    w->btnAddTableClick();
    EXPECT_EQ(items(w->lstTable), (QStringList{"BONUS", "DEPT", "EMP"}));
    EXPECT_EQ(w->txtFromTable->toPlainText(), QStringLiteral("BONUS"));

    // Setting the text is enough to empty both lists, since their entries belong to the file named
    // before.
    w->txtImpFile->setText(QStringLiteral("OTHER.DMP"));
    EXPECT_EQ(w->lstUser->count() + w->lstTable->count(), 0);
    // Put in by hand so the mode change has something to clear.
    w->lstTable->addItem(QStringLiteral("X"));
    w->rdoMode->SetItemIndex(imSchemas);
    w->rdoModeClick();
    EXPECT_EQ(w->lstTable->count(), 0);
    // isVisibleTo() asks only about the state relative to w, so the answer does not hang on
    // whether w itself is on screen.
    EXPECT_TRUE(w->grpUser->isVisibleTo(w));
    EXPECT_FALSE(w->grpTable->isVisibleTo(w));
    w->rdoMode->SetItemIndex(imFull);
    w->rdoModeClick();
    // A full import takes everything, so there is nothing to pick.
    EXPECT_FALSE(w->btnList->isEnabled());
}

// Walks through the checks made by btnExecClick in their order. The steps build on one another:
// each repairs what the one before broke and leaves the next check to fail, so they cannot be
// reordered or run alone.
TEST_F(ImpWindowTest, Exec_ChecksInOrderWithTheirPageAndFocus) {
    TfrmImp* w = show();
    qzo::test::ScriptedResponder responder;
    struct Step {
        // Changes the window so that exactly the check under test is the first to fail.
        std::function<void()> breakIt;
        QString message;
        QWidget* page;
        QWidget* focus;
    };
    const std::vector<Step> steps = {
        {[w] { w->rdoMode->SetItemIndex(-1); }, QStringLiteral("インポート方法を選択して下さい。"),
         w->tabSelect, w->rdoMode->Button(0)},
        {[w] {
             w->rdoMode->SetItemIndex(imTables);
             // A blank name fails like an empty one. Changing the name also empties both lists,
             // here and in the next step, which is why the user check and then the table check
             // fail after it.
             w->txtImpFile->setText(QStringLiteral(" "));
         },
         QStringLiteral("入力ファイル名を入力して下さい。"), w->tabSelect, w->txtImpFile},
        {[w] { w->txtImpFile->setText(QStringLiteral("X.DMP")); },
         QStringLiteral("対象ユーザーを選択して下さい。"), w->tabSelect, w->lstUser},
        {[w] { w->lstUser->addItem(MappingEntry("A", "A")); },
         QStringLiteral("対象テーブルを選択して下さい。"), w->tabSelect, w->lstTable},
        {[w] {
             // Completes the selection page, so the checks move on to the option page, where a
             // typed logon has no user yet.
             w->lstTable->addItem(QStringLiteral("T"));
             w->rdoUserID->SetItemIndex(1);
             w->rdoUserIDClick();
         },
         QStringLiteral("ユーザーを入力して下さい。"), w->sbxOption, w->txtUserID},
        {[w] { w->txtUserID->setText(QStringLiteral("HR")); }, QStringLiteral("パスワードを入力して下さい。"),
         w->sbxOption, w->txtPass},
        {[w] {
             w->txtPass->setText(QStringLiteral("pw"));
             // Logging is switched on with no file name given.
             w->chkLog->setChecked(true);
             w->chkLogClick();
         },
         QStringLiteral("ログ出力ファイルを入力して下さい。"), w->sbxOption, w->txtLogFile},
        {[w] {
             w->txtLogFile->setText(QStringLiteral("X.LOG"));
             // The log file is now named, and the missing tool is next.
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
        // Starts from the other page, so the page check below proves that the failed check
        // switched to it.
        w->pagMain->setCurrentWidget(s.page == w->tabSelect ? w->sbxOption : w->tabSelect);
        w->btnExecClick();
        ASSERT_FALSE(responder.messages().isEmpty());
        EXPECT_EQ(responder.messages().last().text, s.message);
        EXPECT_EQ(w->pagMain->currentWidget(), s.page) << s.message.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), s.focus) << s.message.toStdString();
    }
    // Not one of the refused runs got as far as writing the parameter file.
    EXPECT_FALSE(QFile::exists(workFile()));
}

TEST_F(ImpWindowTest, PickList_ScansOncePerNameAndFillsMappingAndTables) {
    TfrmImp* w = show();
    // The new name also empties the lists preset by the fixture, so only picked entries are
    // counted below.
    w->txtImpFile->setText(writeDump(QStringLiteral("a.dmp"), kDump));
    qzo::test::ScriptedResponder responder;
    QStringList shown;
    // The same table of two users: one table entry, two mappings.
    pick(responder, {0, 1}, &shown);
    w->btnListClick();
    EXPECT_EQ(shown, (QStringList{"SCOTT.EMP", "HR.EMP", "HR.JOBS"}));
    EXPECT_EQ(items(w->lstTable), (QStringList{"EMP"}));
    // SCOTT was picked first but HR leads, because the window sorts the mappings.
    EXPECT_EQ(items(w->lstUser), (QStringList{MappingEntry("HR", "HR"), MappingEntry("SCOTT", "SCOTT")}));

    // The same name again: the file is not read, though it changed.
    writeDump(QStringLiteral("a.dmp"), QByteArray("x\nCONNECT NEW\n"));
    pick(responder, {}, &shown);
    w->btnListClick();
    EXPECT_EQ(shown, (QStringList{"SCOTT.EMP", "HR.EMP", "HR.JOBS"}));
    EXPECT_EQ(w->lstUser->count() + w->lstTable->count(), 0);  // nothing chosen empties them

    // "最新(&R)" reads it again.
    w->rdoMode->SetItemIndex(imSchemas);
    w->rdoModeClick();
    responder.answerDialogOf<TfrmImpList>([&shown](TfrmImpList* list) {
        list->actRefresh->trigger();
        // The refresh is delivered as a posted event, so it has to be flushed before the rows are
        // read. Without this, shown would still hold the old names.
        QCoreApplication::sendPostedEvents(list);
        shown = items(list->lstObject);
        list->lstObject->item(0)->setSelected(true);
        return int(QDialog::Accepted);
    });
    w->btnListClick();
    EXPECT_EQ(shown, (QStringList{"NEW"}));
    EXPECT_EQ(items(w->lstUser), (QStringList{MappingEntry("NEW", "NEW")}));

    // A file that cannot be opened is named; the previous scan stays, no list shows.
    w->txtImpFile->setText(m_home.filePath(QStringLiteral("dump/none.dmp")));
    try {
        w->btnListClick();
        ADD_FAILURE() << "no error";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("none.dmp"))) << e.what();
    }
    // The failed open leaves both the user names and FImpBack, the path of the last complete scan,
    // as they were. Comparing the file name with that path decides whether a click reads the file.
    EXPECT_EQ(w->UserList(), (QStringList{"NEW"}));
    EXPECT_EQ(w->FImpBack, QDir(dumpFolder()).absoluteFilePath(QStringLiteral("a.dmp")));
}

// Esc ends a scan with the names found so far: the pick list shows them, but the
// next "一覧" reads the file again instead of offering the half as the whole.
TEST_F(ImpWindowTest, PickList_AScanStoppedByEscIsReadAgainOnTheNextClick) {
    TfrmImp* w = show();
    // A user record past the head and the first block, which a stopped scan
    // never reaches.
    QByteArray dump = kDump;
    // Pads with lines that name nothing until the last record lies beyond head plus one block. The
    // loop follows the constants, so a changed block size does not break the test.
    while (dump.size() <= kExpScanHead + kExpScanBlock)
        dump += "x\n";
    dump += "CONNECT LATE\n";
    w->txtImpFile->setText(writeDump(QStringLiteral("long.dmp"), dump));
    w->rdoMode->SetItemIndex(imSchemas);
    w->rdoModeClick();
    QApplication::setActiveWindow(&host->area);
    w->txtImpFile->setFocus();
    // Posted, not sent: the key waits in the queue until the scan lets events through, and so
    // arrives in the middle of it. The event queue owns and deletes the event.
    QCoreApplication::postEvent(w->txtImpFile,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    qzo::test::ScriptedResponder responder;
    QStringList shown;
    pick(responder, {}, &shown);
    w->btnListClick();
    EXPECT_EQ(shown, (QStringList{"SCOTT", "HR"}));
    // An empty path marks the scan as incomplete, so the next click cannot match it and reads
    // again.
    EXPECT_TRUE(w->FImpBack.isEmpty());

    pick(responder, {}, &shown);
    w->btnListClick();
    // LATE appears only when the whole file was read.
    EXPECT_EQ(shown, (QStringList{"SCOTT", "HR", "LATE"}));
    EXPECT_EQ(w->FImpBack, w->txtImpFile->text());
}

// The conversion needs no window. It keeps the order of the pick and leaves sorting to the lists.
TEST(ImpPick, ConversionsOfTheModes) {
    const TImpPick tables = PickConversion(
        imTables, {QStringLiteral("SCOTT.EMP"), QStringLiteral("HR.emp"), QStringLiteral("HR.JOBS")});
    // EMP and emp stay apart, because names are compared with case. HR, picked twice, gives one
    // mapping.
    EXPECT_EQ(tables.tables, (QStringList{"EMP", "emp", "JOBS"}));
    EXPECT_EQ(tables.userEntries, (QStringList{MappingEntry("SCOTT", "SCOTT"), MappingEntry("HR", "HR")}));
    EXPECT_EQ(PickConversion(imSchemas, {QStringLiteral("A")}).userEntries,
              (QStringList{MappingEntry("A", "A")}));
    EXPECT_TRUE(PickConversion(imSchemas, {QStringLiteral("A")}).tables.isEmpty());
    EXPECT_TRUE(PickConversion(imTables, {}).userEntries.isEmpty());
}

// The character set comes from two bytes in the dump's head, high byte first: 03 40 is 3 * 256 +
// 64 = 832. Only when that number is unknown does the NLS_LANG field decide, and with that field
// empty the names are read as UTF-8.
TEST_F(ImpWindowTest, PickList_ReadsTheDumpsNamesInTheSetItsHeadNames) {
    TfrmImp* w = show();
    // clang-format off
    struct Case { const char* nls; QByteArray id; const char* codec; QString table; };
    // In the first two rows the field contradicts the head, so a wrong choice shows up as garbled
    // names. The character 𠮷 takes four bytes in UTF-8 and does not exist in CP932, which makes
    // the UTF-8 rows unmistakable.
    const Case cases[] = {
        // A Windows JA16SJIS dump (832) imported under AL32UTF8: the head decides.
        {"JAPANESE_JAPAN.AL32UTF8",      QByteArray("\x03\x40", 2), "CP932", QStringLiteral("営業.社員")},
        {"JAPANESE_JAPAN.JA16SJISTILDE", QByteArray("\x03\x69", 2), "UTF-8", QStringLiteral("営業.𠮷田")},
        // A set the table does not know (854): the tool's NLS_LANG stands in.
        {"JAPANESE_JAPAN.JA16SJIS",      QByteArray("\x03\x56", 2), "CP932", QStringLiteral("営業.社員")},
        {"",                             QByteArray("\x03\x56", 2), "UTF-8", QStringLiteral("営業.社員𠮷")},
    };
    // clang-format on
    int n = 0;
    for (const Case& c : cases) {
        w->txtNLSLANG->setText(QString::fromLatin1(c.nls));
        // Split at the dot, because the dump holds the owner in its D line and the table in a
        // TABLE line of its own.
        const QString owner = c.table.section(QLatin1Char('.'), 0, 0);
        const QString table = c.table.section(QLatin1Char('.'), 1);
        const QByteArray dump =
            "\x03" + c.id + "EXPORT:V10.02.01\nD" +
            QByteArray(QStringEncoder(c.codec).encode(owner + QStringLiteral("\nRUSERS\nTABLE \"") + table +
                                                      QStringLiteral("\"\n")));
        // A new file name for each case, since a name already scanned is not read again.
        w->txtImpFile->setText(writeDump(QStringLiteral("j%1.dmp").arg(++n), dump));
        qzo::test::ScriptedResponder responder;
        QStringList shown;
        pick(responder, {}, &shown);
        w->btnListClick();
        EXPECT_EQ(shown, QStringList{c.table}) << c.nls;
    }

    // The Shift-JIS dump picked and run under AL32UTF8: the parameter file holds
    // the names themselves, in UTF-8.
    w->txtNLSLANG->setText(QStringLiteral("JAPANESE_JAPAN.AL32UTF8"));
    // The last scan was of the fourth file, so this name differs from it and the first dump is
    // scanned afresh.
    w->txtImpFile->setText(QDir(dumpFolder()).absoluteFilePath(QStringLiteral("j1.dmp")));
    qzo::test::ScriptedResponder responder;
    pick(responder, {0});
    w->btnListClick();
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->btnExecClick();
    // The names went in as CP932 and come out as UTF-8: 営業 is four bytes in the dump and six here.
    // The table name has plain quotes, as this test does not turn UseLowerName on.
    const QByteArray prm = "FILE=\"" + w->txtImpFile->text().toUtf8() +
                           "\"\r\nGRANTS=Y\r\nINDEXES=Y\r\nROWS=Y\r\nCONSTRAINTS=Y\r\n"
                           "IGNORE=N\r\nCOMMIT=N\r\nDESTROY=N\r\n"
                           "FROMUSER=(\r\n\"\xE5\x96\xB6\xE6\xA5\xAD\"\r\n)\r\n"
                           "TOUSER=(\r\n\"\xE5\x96\xB6\xE6\xA5\xAD\"\r\n)\r\n"
                           "TABLES=(\r\n\"\xE7\xA4\xBE\xE5\x93\xA1\"\r\n)\r\n";
    // Compared as std::string, so that a mismatch prints readable text.
    EXPECT_EQ(readBytes(workFile()).toStdString(), prm.toStdString());
    // The tool itself runs under the NLS_LANG of the field, not under the set of the dump, and
    // that must agree with the encoding of the parameter file.
    EXPECT_EQ(readText(bin(QStringLiteral("imp.nls"))), QStringLiteral("JAPANESE_JAPAN.AL32UTF8"));
}

// A name that does not decode stops the scan with an error giving file, line and bytes, instead of
// offering a damaged name for the import.
TEST_F(ImpWindowTest, PickList_ANameThatIsNoTextInTheHeadsSetIsRefusedAndNothingRuns) {
    TfrmImp* w = show();
    w->txtNLSLANG->setText(QStringLiteral("JAPANESE_JAPAN.AL32UTF8"));
    // The head says AL32UTF8 (873), the names are Shift-JIS.
    const QByteArray dump = "\x03\x03\x69"
                            "EXPORT:V10.02.01\nDSCOTT\nRUSERS\nTABLE \"" +
                            QByteArray(QStringEncoder("CP932").encode(QStringLiteral("社員"))) + "\"\n";
    const QString path = writeDump(QStringLiteral("bad.dmp"), dump);
    w->txtImpFile->setText(path);
    qzo::test::ScriptedResponder responder;
    try {
        w->btnListClick();
        ADD_FAILURE() << "no error";
    } catch (const qzo::platform::Exception& e) {
        // The TABLE line is the fourth, counting the EXPORT line as the first. 社員 is 8E D0 88 F5
        // in CP932: 8E and F5 are invalid in UTF-8 and shown as escapes, while D0 88 happens to
        // form the valid letter Ј.
        EXPECT_EQ(
            QString::fromUtf8(e.what()),
            path + QStringLiteral(" の 4 行目の名前を AL32UTF8 として読めません。\nTABLE \"\\x8eЈ\\xf5\""));
    }
    // Read again on the next click, not shown half.
    EXPECT_THROW(w->btnListClick(), qzo::platform::Exception);
    // The error comes as an exception alone, with no message box, and the missing argument record
    // shows that the fake tool was never started.
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(bin(QStringLiteral("imp.args"))));
}

// The pick list opens beside the window, its tool bar and lists left in sight;
// where the screen has no room beside it, below that tool bar.
TEST_F(ImpWindowTest, PickList_OpensBesideTheWindowNotOverItsToolBar) {
    TfrmImp* w = show();
    w->txtImpFile->setText(writeDump(QStringLiteral("a.dmp"), kDump));
    QRect listGeometry;
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmImpList>([&listGeometry](TfrmImpList* list) {
        // Read while the dialog is open, since its position matters only then. Both rectangles
        // compared below are in global coordinates.
        listGeometry = QRect(list->pos(), list->size());
        return int(QDialog::Rejected);
    });
    w->btnListClick();
    const QRect window(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QRect bar(w->tolCmd->mapToGlobal(QPoint(0, 0)), w->tolCmd->size());
    EXPECT_FALSE(listGeometry.intersects(bar)) << listGeometry.x() << "," << listGeometry.y();

    const QRect screen = w->screen()->availableGeometry();
    // Small enough to fit beside a 200 pixel window on one side, yet wider than the gap left in
    // the second case.
    const QSize size(120, 100);
    // A window with room on its right, one with room on its left only, one as
    // wide as the screen.
    QWidget owner;
    QVBoxLayout layout(&owner);
    auto* tools = new QToolBar(&owner);
    // The bar needs an action to have content to lay out, and its lower edge is the limit in the
    // last case.
    tools->addAction(QStringLiteral("x"));
    layout.addWidget(tools);
    owner.setGeometry(screen.left() + 10, screen.top() + 20, 200, 150);
    owner.show();
    const QRect right(owner.mapToGlobal(QPoint(0, 0)), owner.size());
    // QRect::right() is left + width - 1, so counted from the screen's left edge the list starts
    // at 10 + 199 + 4 = 213.
    EXPECT_EQ(TfrmPickList::PickListPosition(&owner, size), QPoint(right.right() + 4, right.top()));
    // The window now ends 11 pixels before the screen's right edge, too little for 120. The list
    // goes left instead, leaving the same gap of 4.
    owner.setGeometry(screen.right() - 210, screen.top() + 20, 200, 150);
    const QRect left(owner.mapToGlobal(QPoint(0, 0)), owner.size());
    EXPECT_EQ(TfrmPickList::PickListPosition(&owner, size),
              QPoint(left.left() - 4 - size.width(), left.top()));
    // With no room on either side the list is set against the right edge of the screen. Its height
    // is checked only as a lower bound: anywhere from the bottom of the tool bar down.
    owner.setGeometry(screen);
    const QPoint below = TfrmPickList::PickListPosition(&owner, size);
    EXPECT_EQ(below.x(), screen.right() - size.width());
    EXPECT_GE(below.y(), tools->mapToGlobal(QPoint(0, tools->height())).y());
}
