// The load-test window before a run: its command, creation from the settings,
// the user choice, the command grid, the import of scripts and trace files and
// the script output.

#include "tuning/db_test_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/server_text.h"
#include "platform/application.h"
#include "platform/text_file.h"
#include "tuning/tuning_registration.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::tuning;
using namespace qzo::tuning::test;
namespace mb = qzo::platform::mb;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST_F(DBTestWindowTest, ToolMenuCommandOpensOneWindowPerConnection) {
    qzo::app::CatalogSnapshot snapshot;
    qzo::app::RegisterPlanned();
    EXPECT_FALSE(qzo::app::catalog().Command(QStringLiteral("actToolDBTest")).Built());
    RegisterTuning();
    const qzo::app::TCommand& command = qzo::app::catalog().Command(QStringLiteral("actToolDBTest"));
    EXPECT_FALSE(command.EnabledFor(nullptr));
    ASSERT_TRUE(command.EnabledFor(cw));
    const auto windows = [this] {
        int n = 0;
        for (QMdiSubWindow* child : host->area.subWindowList())
            n += qobject_cast<TfrmDBTest*>(child->widget()) != nullptr;
        return n;
    };
    qzo::app::catalog().RunCommand(QStringLiteral("actToolDBTest"), cw);
    qzo::app::catalog().RunCommand(QStringLiteral("actToolDBTest"), cw);
    EXPECT_EQ(windows(), 1);
    window = TfrmDBTest::Open(cw);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DB負荷テスト - SCOTT @ ORCL"));
}

TEST_F(DBTestWindowTest, SettingsFillTheControlsAndTheUserChoiceEnablesItsEdits) {
    G_DBTestOption = TDBTestOption{25, 3, QStringLiteral("LOAD"), QStringLiteral("secret"), false};
    openWindow();
    EXPECT_EQ(window->txtSesCount->text(), QStringLiteral("25"));
    EXPECT_EQ(window->spnTime->value(), 3);
    EXPECT_TRUE(window->rdoUserSpecify->isChecked());
    EXPECT_EQ(window->txtUserID->text(), QStringLiteral("LOAD"));
    EXPECT_EQ(window->txtPassword->text(), QStringLiteral("secret"));
    EXPECT_EQ(window->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(window->chkError->isChecked());
    EXPECT_TRUE(window->txtUserID->isEnabled());

    window->rdoUserCurrent->setChecked(true);
    window->rdoUserIDClick();
    EXPECT_FALSE(window->txtUserID->isEnabled());
    EXPECT_FALSE(window->txtPassword->isEnabled());
    EXPECT_TRUE(window->txtUserID->text().isEmpty());
    EXPECT_TRUE(window->txtPassword->text().isEmpty());
    window->rdoUserSpecify->setChecked(true);
    window->rdoUserIDClick();
    EXPECT_TRUE(window->txtUserID->isEnabled());
    EXPECT_TRUE(window->lblPassword->isEnabled());

    // outside DBA mode there is no lock series and no statistics list
    EXPECT_TRUE(window->pnlStat->isHidden());
    EXPECT_FALSE(window->chtPerform->IsSeriesVisible(window->serLock));
    EXPECT_TRUE(window->pnlExec->isHidden());
}

TEST_F(DBTestWindowTest, AnotherConnectionBringsItsOwnLockSeriesAndStatistics) {
    openWindow();
    TfrmObject* dba = open(QStringLiteral("SYSTEM"));
    dba->DBAMODE = true;
    window->DBChange();
    ASSERT_EQ(window->cmbDBName->count(), 2);
    const auto switchTo = [this](TfrmObject* form) {
        const int index = window->cmbDBName->findData(ComboDBFormData(form));
        window->cmbDBName->setCurrentIndex(index);
        window->cmbDBNameChange(index);
        ASSERT_EQ(window->OwnerForm(), form);
    };
    switchTo(dba);
    EXPECT_FALSE(window->pnlStat->isHidden());
    EXPECT_TRUE(window->chtPerform->IsSeriesVisible(window->serLock));
    switchTo(cw);
    EXPECT_TRUE(window->pnlStat->isHidden());
    EXPECT_FALSE(window->chtPerform->IsSeriesVisible(window->serLock));
}

TEST_F(DBTestWindowTest, GridKeepsANumberedNewRowBelowTheCommands) {
    openWindow();
    qzo::controls::TqzStringGrid* grid = window->grdCommand;
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_FALSE(window->actExec->isEnabled());

    // a text set in the new row appends a fresh one
    grid->setCells(1, 1, QStringLiteral("SELECT 1 FROM DUAL"));
    window->grdCommandSetEditText(1, QStringLiteral("SELECT 1 FROM DUAL"));
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("1"));
    EXPECT_TRUE(grid->Cells(0, 2).isEmpty());
    EXPECT_TRUE(window->actExec->isEnabled());
    EXPECT_TRUE(window->mnuOutputScript->isEnabled());
    EXPECT_FALSE(window->mnuOutputExcel->isEnabled());

    // insert puts an empty row at the current one
    grid->setCurrentCell(1, 1);
    window->btnInsertClick();
    EXPECT_EQ(window->Commands(), (QStringList{QString(), QStringLiteral("SELECT 1 FROM DUAL"), QString()}));
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("2"));

    // delete on a command removes it; on the new row it only empties that row
    grid->setCurrentCell(1, 1);
    window->btnDeleteClick();
    EXPECT_EQ(window->Commands(), (QStringList{QStringLiteral("SELECT 1 FROM DUAL"), QString()}));
    grid->setCells(1, 2, QStringLiteral("typed"));
    grid->setCurrentCell(1, 2);
    window->btnDeleteClick();
    EXPECT_EQ(window->Commands(), (QStringList{QStringLiteral("SELECT 1 FROM DUAL"), QString()}));

    // clearing asks; No keeps the rows, Yes leaves the new row alone
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO).answer(mb::IDYES);
    window->btnClearClick();
    EXPECT_EQ(grid->RowCount(), 3);
    window->btnClearClick();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_FALSE(window->actExec->isEnabled());
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("コマンドをすべて削除します。よろしいですか？"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONQUESTION);
    EXPECT_EQ(responder.messages()[0].buttons(), mb::YESNO);
}

TEST_F(DBTestWindowTest, EllipsisEditsTheCellInTheLongTextEditor) {
    openWindow();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        auto* memo = d->findChild<TqzMemo*>(QStringLiteral("txtComment"));
        EXPECT_TRUE(memo);
        if (memo)
            memo->SetText(QStringLiteral("SELECT 1\r\nFROM DUAL"));
        return int(QDialog::Accepted);
    });
    window->grdCommand->setCurrentCell(1, 1);
    window->grdCommandEditButtonClick();
    EXPECT_EQ(window->Commands(), (QStringList{QStringLiteral("SELECT 1\r\nFROM DUAL"), QString()}));
}

TEST_F(DBTestWindowTest, ImportInsertsStatementsAboveTheCurrentRow) {
    openWindow();
    setCommands({QStringLiteral("FIRST"), QStringLiteral("LAST")});
    const QString script = m_dir.path() + QStringLiteral("/in/load.sql");
    writeFile(script, "SELECT 1 FROM DUAL;\r\n/\r\nSELECT 2 FROM DUAL\r\n");
    const QString trace = m_dir.path() + QStringLiteral("/in/orcl_ora_7.trc");
    writeFile(trace, "=====================\nPARSING IN CURSOR #1 len=1\nEND OF STMT\n");

    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("ファイルを開く"));
        EXPECT_EQ(d->nameFilters(), (QStringList{QStringLiteral("SQLファイル(*.sql)"),
                                                 QStringLiteral("トレースファイル(*.TRC)"),
                                                 QStringLiteral("すべてのファイル(*.*)")}));
        return chooseFile(script)(d);
    });
    responder.answerDialogOf<QFileDialog>(chooseFile(trace));
    window->grdCommand->setCurrentCell(1, 2);
    window->btnTraceClick();
    EXPECT_EQ(window->Commands(),
              (QStringList{QStringLiteral("FIRST"), QStringLiteral("SELECT 1 FROM DUAL;"),
                           QStringLiteral("SELECT 2 FROM DUAL"), QStringLiteral("LAST"), QString()}));
    // the trace file's cursor with no text makes an empty row before "LAST"
    window->btnTraceClick();
    EXPECT_EQ(window->Commands().mid(3), (QStringList{QString(), QStringLiteral("LAST"), QString()}));
    EXPECT_EQ(window->grdCommand->Cells(0, 5), QStringLiteral("5"));
    EXPECT_GE(host->defMessages, 2);
}

TEST_F(DBTestWindowTest, AnUnreadableImportFileIsNamedAndAddsNothing) {
    openWindow();
    const QString missing = m_dir.path() + QStringLiteral("/none.sql");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(window->ImportScriptCommands(missing), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QDir::toNativeSeparators(missing)));
    EXPECT_EQ(window->grdCommand->RowCount(), 2);
}

TEST_F(DBTestWindowTest, ScriptOutputIntoAFolderThatIsGoneNamesTheFileOnce) {
    openWindow();
    setCommands({QStringLiteral("SELECT 1 FROM DUAL;")});
    const QString file = m_dir.path() + QStringLiteral("/gone/run.sql");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>(chooseFile(file));
    try {
        window->mnuOutputScriptClick();
        ADD_FAILURE() << "the failed write went unreported";
    } catch (const qzo::Error& e) {
        EXPECT_EQ(e.message().count(file), 1) << e.what();
        EXPECT_EQ(e.message().count(QStringLiteral("ファイルを書き込めませんでした。")), 1) << e.what();
    }
}

TEST_F(DBTestWindowTest, ScriptOutputWritesTheCommandsWithSlashLines) {
    openWindow();
    setCommands(
        {QStringLiteral("SELECT 1 FROM DUAL;"), QStringLiteral("/"), QStringLiteral("BEGIN P; END;")});
    const QString file = m_dir.path() + QStringLiteral("/files/run");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("名前を付けて保存"));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(QFileInfo(d->selectedFiles().value(0)).fileName(), QStringLiteral("DBTEST.sql"));
        return chooseFile(file)(d);
    });
    responder.answer(mb::IDOK);
    window->mnuOutputScriptClick();
    const auto content = qzo::platform::readTextFile(file + QStringLiteral(".sql"));
    ASSERT_TRUE(content.ok) << content.error.toStdString();
    EXPECT_FALSE(content.hadBom);
    EXPECT_EQ(content.text, QStringLiteral("SELECT 1 FROM DUAL\r\n/\r\nBEGIN P; END;\r\n/\r\n"));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("スクリプトに出力しました。"));

    // the written script reads back as the same statements
    setCommands({});
    window->ImportScriptCommands(file + QStringLiteral(".sql"));
    EXPECT_EQ(window->Commands(), (QStringList{QStringLiteral("SELECT 1 FROM DUAL"),
                                               QStringLiteral("BEGIN P; END;"), QString()}));
}

TEST_F(DBTestWindowTest, ScriptOutputAsksBeforeItReplacesTheFileOfTheCompletedName) {
    openWindow();
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    // The dialog was asked about "run"; the script goes to "run.sql", which holds another one.
    const QString typed = m_dir.path() + QStringLiteral("/run");
    const QString file = typed + QStringLiteral(".sql");
    ASSERT_TRUE(qzo::platform::writeTextFile(file, QStringLiteral("older script\r\n"),
                                             qzo::platform::TextEncoding::Utf8)
                    .ok);
    for (const int answer : {mb::IDNO, mb::IDYES}) {
        SCOPED_TRACE(answer == mb::IDYES ? "Yes" : "No");
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<QFileDialog>(chooseFile(typed));
        responder.answer(answer);
        if (answer == mb::IDYES)
            responder.answer(mb::IDOK);
        window->mnuOutputScriptClick();
        ASSERT_GE(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("%1 はすでに存在します。\r\n上書きしますか？").arg(file));
        EXPECT_EQ(qzo::platform::readTextFile(file).text, answer == mb::IDYES
                                                              ? QStringLiteral("SELECT 1 FROM DUAL\r\n/\r\n")
                                                              : QStringLiteral("older script\r\n"));
        EXPECT_EQ(responder.messages().size(), answer == mb::IDYES ? 2 : 1);
    }
}

TEST_F(DBTestWindowTest, SetAllEnabledLocksTheWindowAndGivesTheUserChoiceBack) {
    openWindow();
    window->SetAllEnabled(window, false);
    EXPECT_FALSE(window->grdCommand->isEnabled());
    EXPECT_FALSE(window->rdoUserSpecify->isEnabled());
    window->SetAllEnabled(window, true);
    EXPECT_TRUE(window->grdCommand->isEnabled());
    EXPECT_TRUE(window->rdoUserSpecify->isEnabled());
    // "現行ユーザーを使用" is chosen: its edits stay off
    EXPECT_FALSE(window->txtUserID->isEnabled());
}

TEST_F(DBTestWindowTest, ATraceFileIsImportedInTheDatabaseCharacterSet) {
    openWindow();
    setCommands({QStringLiteral("LAST")});
    struct Case {
        const char* database;
        QByteArray text;  // the statement as the server wrote it
    };
    // 「SELECT '社員' FROM DUAL」 in Shift_JIS, then in UTF-8 on a Shift_JIS database.
    const Case cases[] = {
        {"JA16SJIS", QByteArray("SELECT '\x8E\xD0\x88\xF5' FROM DUAL")},
        {"JA16SJIS", QByteArray("SELECT '\xE7\xA4\xBE\xE5\x93\xA1' FROM DUAL")},
        {"AL32UTF8", QByteArray("SELECT '\xE7\xA4\xBE\xE5\x93\xA1' FROM DUAL")},
    };
    for (const Case& c : cases) {
        // A new logon reads the character set again.
        cw->dbsMain()->Close();
        server->on(qzo::app::DatabaseCharsetSql())
            .returns({{"VALUE", qzo::db::FieldType::Varchar2}}, {{QString::fromLatin1(c.database)}});
        cw->dbsMain()->Open();
        const QString trace = m_dir.path() + QStringLiteral("/in/orcl_ora_9.trc");
        writeFile(trace, "=====================\nPARSING IN CURSOR #1 len=" +
                             QByteArray::number(c.text.size()) + "\n" + c.text + "\nEND OF STMT\n");
        window->grdCommand->setCurrentCell(1, 1);
        window->ImportTraceCommands(trace);
        EXPECT_EQ(window->Commands().first(), QStringLiteral("SELECT '社員' FROM DUAL")) << c.database;
        setCommands({QStringLiteral("LAST")});
    }
}
