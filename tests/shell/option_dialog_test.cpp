#include "shell/option_dialog.h"
#include "sql/ai_client.h"

#include "app/catalog.h"
#include "app/option_store.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/startup.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "controls/tree_view.h"
#include "platform/registry.h"
#include "shell/option_services.h"
#include "sqltext/sql_formatter.h"
#include "support/dialog_responder.h"
#include "support/settings_location.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::shell;

using namespace qzo::controls;
using qzo::test::ScriptedResponder;
namespace mb = qzo::platform::mb;

namespace {

class OptionDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.filePath(QStringLiteral("reg")));
        m_saved = {G_sDocDir, G_sDataDir, G_sRegOracleHome};
        G_sDocDir = QStringLiteral("/home/u/Documents/");
        G_sDataDir = QStringLiteral("/srv/QZO24/");
        G_sRegOracleHome = QString();
        m_shortcuts = G_Shortcuts;
        LoadOptions();
        // The main window's services, doing nothing unless a test watches one.
        ProvideIdleOptionServices();
    }
    void TearDown() override {
        G_Shortcuts = m_shortcuts;
        qzRegistry().CloseKey();
        G_sDocDir = m_saved[0];
        G_sDataDir = m_saved[1];
        G_sRegOracleHome = m_saved[2];
    }

    // Scripts the dialog: body runs on the shown dialog, and the dialog's own result
    // (set by its OK and Cancel buttons) is the answer.
    static void script(ScriptedResponder& responder, std::function<void(TfrmOption*)> body) {
        responder.answerDialogOf<TfrmOption>([body](TfrmOption* dialog) {
            dialog->show();
            dialog->activateWindow();
            QApplication::processEvents();
            body(dialog);
            return dialog->result();
        });
    }

    template <class T> static T* field(TfrmOption* dialog, const char* name) {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QString makeFile(const QString& relative) {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir m_dir;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder
    QStringList m_saved;
    QList<TShortcutOption> m_shortcuts;
    qzo::app::CatalogSnapshot m_keepCatalog;
};

struct OkCheckCase {
    const char* field;
    QString text;
    int page;
    QString message;
};

TEST_F(OptionDialogTest, OkChecks_RefuseEachInvalidFieldOnItsPageWithItsMessage) {
    const QString bareHome = m_dir.filePath(QStringLiteral("ora"));
    QDir().mkpath(bareHome);
    const QList<OkCheckCase> cases = {
        {"txtDataFontSize", "0", 3, "サイズ(pt)は1以上の整数で入力して下さい。"},
        {"txtDataFontSize", "", 3, "サイズ(pt)は1以上の整数で入力して下さい。"},
        {"txtDiagramFontSize", "0", 2, "ダイアグラム部 サイズ(pt)は1以上の整数で入力して下さい。"},
        {"txtGridFontSize", "0", 2, "グリッド部 サイズ(pt)は1以上の整数で入力して下さい。"},
        {"txtDefTopRecord", "0", 3,
         "件数を指定して開く場合の既定レコード件数は1以上の整数で入力して下さい。"},
        {"txtSQLTop", "0", 6, "開始行は1から65535までの整数で入力して下さい。"},
        {"txtSQLTop", "65536", 6, "開始行は1から65535までの整数で入力して下さい。"},
        {"txtMatrixRow", "65536", 6, "頁行数は1から65535までの整数で入力して下さい。"},
        {"txtMatrixCol", "256", 6, "桁数は1から255までの整数で入力して下さい。"},
        {"txtCrossLevel", "0", 8, "クロスリファレンスの最大階層には1以上の整数を入力して下さい。"},
        {"txtOutputBuf", "", 8, "DBMS_OUTPUT バッファは1以上の整数で入力して下さい。"},
        {"txtOracleHome", m_dir.filePath(QStringLiteral("missing")), 8,
         "指定されたフォルダが見つかりません。"},
        {"txtOracleHome", bareHome, 8, "OCI_DLLが見つかりません\n" + bareHome + "/lib/libclntsh.so"},
        {"txtSQLPlus", m_dir.filePath(QStringLiteral("nosqlplus")), 8,
         "指定したSQL*Plusが存在していません。"},
        {"txtIdxReBuild", "0", 8, "INDEXの断片化解消の閾値は1以上、100以下の整数を入力して下さい。"},
        {"txtIdxReBuild", "101", 8, "INDEXの断片化解消の閾値は1以上、100以下の整数を入力して下さい。"},
    };
    const TqzOption before = G_Option;
    for (const OkCheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text.toStdString());
        ScriptedResponder responder;
        script(responder, [&](TfrmOption* dialog) {
            auto* edit = field<TqzStrEdit>(dialog, c.field);
            edit->setText(c.text);
            dialog->btnOk->click();
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->pagOption->currentIndex(), c.page);
            EXPECT_EQ(dialog->focusWidget(), edit);
            dialog->btnCancel->click();
        });
        responder.answer(mb::IDOK);
        EXPECT_FALSE(TfrmOption::ShowWindow(0));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, c.message);
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_EQ(G_Option, before);
    }
}

TEST_F(OptionDialogTest, OkChecks_AcceptBoundaryValuesAndAnOracleHomeWithItsClientLibrary) {
    const QString home = m_dir.filePath(QStringLiteral("home"));
    makeFile(QStringLiteral("home/lib/libclntsh.so"));
    ScriptedResponder responder;
    script(responder, [&](TfrmOption* dialog) {
        field<TqzStrEdit>(dialog, "txtSQLTop")->setText(QStringLiteral("65535"));
        field<TqzStrEdit>(dialog, "txtMatrixCol")->setText(QStringLiteral("255"));
        field<TqzStrEdit>(dialog, "txtIdxReBuild")->setText(QStringLiteral("100"));
        field<TqzStrEdit>(dialog, "txtOracleHome")->setText(home);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    EXPECT_EQ(G_Option.ExcelTop, 65534);
    EXPECT_EQ(G_Option.ExcelMatrixCol, 255);
    EXPECT_EQ(G_Option.IdxRebuild, 100);
    EXPECT_EQ(G_Option.OracleHome, home);
}

TEST_F(OptionDialogTest, KeepAlive_EmptyIntervalIsRefusedWhileOnAndKeptWhileOff) {
    G_Option.KeepAliveEnabled = true;
    G_Option.KeepAliveInterval = 60;
    {
        ScriptedResponder responder;
        script(responder, [&](TfrmOption* dialog) {
            auto* interval = field<TqzStrEdit>(dialog, "txtKAInterval");
            interval->clear();
            dialog->btnOk->click();
            EXPECT_EQ(dialog->pagOption->currentIndex(), 9);
            EXPECT_EQ(dialog->focusWidget(), interval);
            // switched off, the empty field keeps the stored interval
            field<TqzCheckBox>(dialog, "chkKAEnabled")->setChecked(false);
            EXPECT_FALSE(interval->isEnabled());
            dialog->btnOk->click();
        });
        responder.answer(mb::IDOK);
        EXPECT_TRUE(TfrmOption::ShowWindow(0));
        EXPECT_EQ(responder.messages().value(0).text,
                  QStringLiteral("キープアライブの間隔は1以上の整数で入力して下さい。"));
    }
    EXPECT_FALSE(G_Option.KeepAliveEnabled);
    EXPECT_EQ(G_Option.KeepAliveInterval, 60);
}

TEST_F(OptionDialogTest, Ok_StoresControlsWithTheirRules) {
    G_Option.ExcelDir = QStringLiteral("/x/");
    ScriptedResponder responder;
    script(responder, [&](TfrmOption* dialog) {
        // what was loaded
        EXPECT_EQ(field<TqzStrEdit>(dialog, "txtSQLTop")->text(), QStringLiteral("1"));
        EXPECT_TRUE(field<TqzRadioButton>(dialog, "rdoKeyOnly")->isChecked());
        EXPECT_EQ(field<QTabWidget>(dialog, "pagOption")->isTabVisible(4), false);
        // what the user changes
        field<TqzStrEdit>(dialog, "txtSQLTop")->setText(QStringLiteral("3"));
        field<TqzStrEdit>(dialog, "txtFileDir")->setText(QStringLiteral(" /data/out "));
        field<TqzStrEdit>(dialog, "txtCSVDir")->setText(QStringLiteral("/data/csv/"));
        field<TqzStrEdit>(dialog, "txtExcelDir")->setText(QString());
        field<TqzStrEdit>(dialog, "txtTempDir")->setText(QStringLiteral("  "));
        field<TqzComboBox>(dialog, "cmbTimeFormat")->setText(QStringLiteral("HH:mm:ss"));
        field<TqzComboBox>(dialog, "cmbDateFormat")->setText(QStringLiteral("dd/MM/yyyy"));
        field<TqzComboBox>(dialog, "cmbSQLLeft")->setCurrentIndex(255);
        EXPECT_EQ(field<TqzComboBox>(dialog, "cmbSQLLeft")->Text(), QStringLiteral("IV"));
        field<TqzRadioButton>(dialog, "rdoAll")->setChecked(true);
        field<TqzRadioButton>(dialog, "rdoSessionKilledMode2")->setChecked(true);
        field<TqzCheckBox>(dialog, "chkShowNull")->setChecked(!G_Option.ShowNull);
        field<QSpinBox>(dialog, "spnPerformDay")->setValue(12);
        dialog->findChild<QAbstractButton*>(QStringLiteral("btnObjType22"))->setChecked(!G_Option.ShowConst);
        dialog->btnOk->click();
    });
    const TqzOption before = G_Option;
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    EXPECT_EQ(G_Option.ExcelTop, 2);
    EXPECT_EQ(G_Option.FileDir, QStringLiteral("/data/out/"));
    EXPECT_EQ(G_Option.CSVDir, QStringLiteral("/data/csv/"));
    // an empty folder field is not the root folder: it falls back to the default
    EXPECT_EQ(G_Option.ExcelDir, QStringLiteral("/home/u/Documents/"));
    EXPECT_EQ(G_Option.TempDir, QStringLiteral("/srv/QZO24/temp/"));
    EXPECT_EQ(G_Option.TimeOracle, QStringLiteral("hh24:mi:ss"));
    EXPECT_EQ(G_Option.DateFormat, QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(G_Option.ExcelLeft, 255);
    EXPECT_EQ(G_Option.GridUpdateMode, QStringLiteral("All"));
    EXPECT_EQ(G_Option.SessionKilledMode, skmConfirm);
    EXPECT_EQ(G_Option.ShowNull, !before.ShowNull);
    EXPECT_EQ(G_Option.PerformDay, 12);
    EXPECT_EQ(G_Option.ShowConst, !before.ShowConst);
}

// A folder typed from the home folder ("~", as a shell takes it) is stored as
// that folder: kept as typed, it named a folder "~" below wherever the program
// was started, which the SQL history then made and filled there. Other text,
// Japanese included, is kept as typed.
TEST_F(OptionDialogTest, Ok_TakesATildeFolderForTheHomeFolder) {
    const QString home = QDir::homePath();
    const struct {
        const char* field;
        QString typed;
        QString TqzOption::*option;
        QString stored;
    } cases[] = {
        {"txtTempDir", QStringLiteral("~/sqltemp"), &TqzOption::TempDir, home + QStringLiteral("/sqltemp/")},
        {"txtFileDir", QStringLiteral("~"), &TqzOption::FileDir, home + QStringLiteral("/")},
        {"txtCSVDir", QStringLiteral("~/出力/"), &TqzOption::CSVDir, home + QStringLiteral("/出力/")},
        {"txtExcelDir", QStringLiteral("/データ/~出力"), &TqzOption::ExcelDir,
         QStringLiteral("/データ/~出力/")},
        {"txtBeforeSource", QStringLiteral("~other/src"), &TqzOption::SaveBeforeSrcDir,
         QStringLiteral("~other/src/")},
    };
    ScriptedResponder responder;
    script(responder, [&](TfrmOption* dialog) {
        for (const auto& c : cases)
            field<TqzStrEdit>(dialog, c.field)->setText(c.typed);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    for (const auto& c : cases)
        EXPECT_EQ(G_Option.*c.option, c.stored) << c.field;
}

TEST_F(OptionDialogTest, Cancel_LeavesEveryRecordAsItWas) {
    G_Option.SQLPlus = m_dir.filePath(QStringLiteral("gone/sqlplus"));
    const QString home = m_dir.filePath(QStringLiteral("home"));
    makeFile(QStringLiteral("home/bin/sqlplus"));
    qzo::app::catalog().Provide<SvcOracleHomeInUse>([home] { return home; });
    const TqzOption before = G_Option;
    const TFormatOption format = G_FormatOption;
    ScriptedResponder responder;
    script(responder, [&](TfrmOption* dialog) {
        // the missing SQL*Plus is offered from the Oracle home in use
        EXPECT_EQ(field<TqzStrEdit>(dialog, "txtSQLPlus")->text(), home + QStringLiteral("/bin/sqlplus"));
        field<TqzStrEdit>(dialog, "txtSQLTop")->setText(QStringLiteral("9"));
        field<TqzCheckBox>(dialog, "chkFind")->setChecked(!G_Option.Find);
        field<TqzStrEdit>(dialog, "txtIndent")->setText(QStringLiteral("8"));
        field<TqzRadioButton>(dialog, "rdoItemReturn1")->click();
        dialog->btnCancel->click();
    });
    EXPECT_FALSE(TfrmOption::ShowWindow(0));
    EXPECT_EQ(G_Option, before);
    EXPECT_EQ(G_FormatOption, format);
}

TEST_F(OptionDialogTest, EditorFields_SqlPlusCommandsRoundTripAndTheFormatSampleFollowsThePage) {
    G_Option.SQLPlusOP = QStringLiteral("SET LINESIZE 200\r\nSET PAGESIZE 0");
    const TFormatOption stored = G_FormatOption;
    ScriptedResponder responder;
    script(responder, [&](TfrmOption* dialog) {
        auto* commands = field<TqzMemo>(dialog, "txtSQLPlusOP");
        ASSERT_NE(commands, nullptr);
        EXPECT_EQ(commands->Text(), G_Option.SQLPlusOP);
        commands->SetText(QStringLiteral("SET ECHO ON\nSET TIMING ON\n"));

        auto* sample = field<TqzMemo>(dialog, "txtFormat");
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(sample->Text(), FormatSQLText(dialog->SampleSQL, SqlFormatOptionsOf(stored)));
        field<TqzRadioButton>(dialog, "rdoItemReturn1")->click();
        TFormatOption shown = stored;
        shown.ItemReturn = 1;
        EXPECT_EQ(sample->Text(), FormatSQLText(dialog->SampleSQL, SqlFormatOptionsOf(shown)));
        EXPECT_NE(sample->Text(), FormatSQLText(dialog->SampleSQL, SqlFormatOptionsOf(stored)));
        EXPECT_EQ(G_FormatOption, stored);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    EXPECT_EQ(G_Option.SQLPlusOP, QStringLiteral("SET ECHO ON\r\nSET TIMING ON\r\n"));
    EXPECT_EQ(G_FormatOption.ItemReturn, 1);
}

TEST_F(OptionDialogTest, SqlPlusRepair_IsStoredOnOk) {
    G_Option.SQLPlus = m_dir.filePath(QStringLiteral("gone/sqlplus"));
    makeFile(QStringLiteral("home/bin/sqlplus"));
    G_Option.OracleHome = m_dir.filePath(QStringLiteral("home"));
    makeFile(QStringLiteral("home/lib/libclntsh.so"));
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) { dialog->btnOk->click(); });
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    EXPECT_EQ(G_Option.SQLPlus, m_dir.filePath(QStringLiteral("home/bin/sqlplus")));
}

TEST_F(OptionDialogTest, Ok_AppliesImmediateEffectsThroughTheHooks) {
    QList<bool> treeChanges;
    int keepAlive = 0, shortcuts = 0;
    QString date, time;
    qzo::app::Catalog& c = qzo::app::catalog();
    c.Provide<SvcApplyToConnectionWindows>([&](bool changed) { treeChanges << changed; });
    c.Provide<SvcKeepAliveAll>([&] { ++keepAlive; });
    c.Provide<SvcApplyShortCuts>([&] { ++shortcuts; });
    c.Provide<SvcSetDateTimeFormats>([&](const QString& d, const QString& t) { date = d, time = t; });

    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) { dialog->btnOk->click(); });
    script(responder, [](TfrmOption* dialog) {
        field<TqzRadioButton>(dialog, "rdoSort1")->setChecked(true);
        field<TqzComboBox>(dialog, "cmbDateFormat")->setText(QStringLiteral("yy/MM/dd"));
        dialog->btnOk->click();
    });
    script(responder, [](TfrmOption* dialog) { dialog->btnCancel->click(); });
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    EXPECT_FALSE(TfrmOption::ShowWindow(0));
    EXPECT_EQ(treeChanges, (QList<bool>{false, true}));
    EXPECT_EQ(keepAlive, 2);
    EXPECT_EQ(shortcuts, 2);
    EXPECT_EQ(G_Option.TreeSort, 1);
    EXPECT_EQ(date, QStringLiteral("yy/MM/dd"));
    EXPECT_EQ(time, G_Option.TimeFormat);
}

TEST_F(OptionDialogTest, ShowWindow_OpensOnTheGivenPage) {
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        EXPECT_EQ(dialog->pagOption->currentWidget()->objectName(), QStringLiteral("tabOther2"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("オプション"));
        dialog->btnCancel->click();
    });
    EXPECT_FALSE(TfrmOption::ShowWindow(9));
}

namespace {
TqzTreeNode* actionNode(TfrmOption* dialog, const QString& action) {
    auto* tree = dialog->findChild<TqzTreeView*>(QStringLiteral("lstShortCut"));
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto* node = static_cast<TqzTreeNode*>(*it);
        if (node->Data && static_cast<TShortcutOption*>(node->Data)->action == action)
            return node;
    }
    return nullptr;
}
void keyOn(TfrmOption* dialog, TqzTreeNode* node, int key, Qt::KeyboardModifiers mods) {
    auto* tree = dialog->findChild<TqzTreeView*>(QStringLiteral("lstShortCut"));
    tree->setCurrentItem(node);
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(tree, &press);
    QApplication::sendEvent(tree, &release);
}
}  // namespace

TEST_F(OptionDialogTest, ShortcutTree_TakesValidKeysRefusesDuplicatesAndStoresOnOk) {
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        auto* tree = dialog->findChild<TqzTreeView*>(QStringLiteral("lstShortCut"));
        ASSERT_EQ(tree->topLevelItemCount(), 6);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("ファイルメニュー"));
        EXPECT_EQ(tree->topLevelItem(1)->childCount(), 27);
        TqzTreeNode* commit = actionNode(dialog, QStringLiteral("actDBCommit"));
        TqzTreeNode* rollback = actionNode(dialog, QStringLiteral("actDBRollback"));
        TqzTreeNode* undo = actionNode(dialog, QStringLiteral("actEditUndo"));
        ASSERT_TRUE(commit && rollback && undo);
        EXPECT_EQ(undo->text(1), QStringLiteral("Ctrl+Z"));

        keyOn(dialog, commit, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(commit->text(1), QStringLiteral("Ctrl+Q"));
        keyOn(dialog, rollback, Qt::Key_Q, Qt::ControlModifier);  // duplicate: warning
        EXPECT_EQ(rollback->text(1), QString());
        keyOn(dialog, rollback, Qt::Key_Q, Qt::NoModifier);  // a bare letter is ignored
        EXPECT_EQ(rollback->text(1), QString());
        keyOn(dialog, rollback, Qt::Key_Delete, Qt::NoModifier);  // not a shortcut key
        EXPECT_EQ(rollback->text(1), QString());
        keyOn(dialog, rollback, Qt::Key_Slash, Qt::ControlModifier);  // not among the punctuation keys
        EXPECT_EQ(rollback->text(1), QString());
        keyOn(dialog, rollback, Qt::Key_F11, Qt::NoModifier);
        EXPECT_EQ(rollback->text(1), QString());
        keyOn(dialog, rollback, Qt::Key_1,
              Qt::ControlModifier | Qt::KeypadModifier);  // keypad digits are not
        EXPECT_EQ(rollback->text(1), QString());
        keyOn(dialog, rollback, Qt::Key_Colon, Qt::ShiftModifier);  // a shifted symbol is its key with Shift
        EXPECT_EQ(rollback->text(1), ShortCutToText(QKeySequence(Qt::SHIFT | Qt::Key_Semicolon)));
        keyOn(dialog, rollback, Qt::Key_F5, Qt::NoModifier);  // function keys need no modifier
        EXPECT_EQ(rollback->text(1), QStringLiteral("F5"));
        keyOn(dialog, undo, Qt::Key_Space, Qt::NoModifier);  // Space clears
        EXPECT_EQ(undo->text(1), QString());
        // a root node takes no key
        auto* root = static_cast<TqzTreeNode*>(tree->topLevelItem(0));
        keyOn(dialog, root, Qt::Key_F6, Qt::NoModifier);
        EXPECT_EQ(root->text(1), QString());
        dialog->btnOk->click();
    });
    responder.answer(mb::IDOK);
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("同じショートカットが既に存在しています。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    auto shortcutOf = [](const char* action) {
        for (const TShortcutOption& o : G_Shortcuts)
            if (o.action == QLatin1String(action))
                return ShortCutToText(o.shortcut);
        return QStringLiteral("?");
    };
    EXPECT_EQ(shortcutOf("actDBCommit"), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(shortcutOf("actDBRollback"), QStringLiteral("F5"));
    EXPECT_EQ(shortcutOf("actEditUndo"), QString());
}

// A key another command of the main window holds outside the tree (its refresh on
// F5) is refused as a duplicate: the window would drop the key for both. A key a
// child window holds for itself is taken, as is F1 from the help.
TEST_F(OptionDialogTest, ShortcutTree_RefusesAKeyAnotherCommandOfTheMainWindowHolds) {
    QMainWindow host;
    auto* reload = (new QMenu(&host))->addAction(QStringLiteral("最新の情報に更新(&R)"));
    reload->setShortcut(QKeySequence(Qt::Key_F5));
    auto* help = new QAction(&host);
    help->setObjectName(QStringLiteral("actHelpContext"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::ApplicationShortcut);
    auto* area = new QMdiArea(&host);
    auto* child = new QWidget;
    auto* run = new QAction(child);
    run->setShortcut(QKeySequence(Qt::Key_F6));
    child->addAction(run);
    area->addSubWindow(child);

    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        TqzTreeNode* rollback = actionNode(dialog, QStringLiteral("actDBRollback"));
        ASSERT_TRUE(rollback);
        const QString before = rollback->text(1);
        keyOn(dialog, rollback, Qt::Key_F5, Qt::NoModifier);
        EXPECT_EQ(rollback->text(1), before);
        keyOn(dialog, rollback, Qt::Key_F6, Qt::NoModifier);
        EXPECT_EQ(rollback->text(1), QStringLiteral("F6"));
        keyOn(dialog, rollback, Qt::Key_F1, Qt::NoModifier);
        EXPECT_EQ(rollback->text(1), QStringLiteral("F1"));
        dialog->btnCancel->click();
    });
    responder.answer(mb::IDOK);
    EXPECT_FALSE(TfrmOption::ShowWindow(0));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("同じショートカットが既に存在しています。"));
}

TEST_F(OptionDialogTest, FontLists_StoreAFontOnlyWhenTheUserChoseOne) {
    const QString dataFont = G_Option.DataFontName, diagramFont = G_Option.DiagramFontName,
                  gridFont = G_Option.GridFontName;
    ASSERT_EQ(dataFont, QStringLiteral("ＭＳ ゴシック"));  // the default: not installed here
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        // 詳細設定2, into a field, then the data and SQL pages: the lists take the focus
        dialog->pagOption->setCurrentIndex(9);
        field<QWidget>(dialog, "txtJobHistoryRecord")->setFocus();
        for (int page : {3, 2}) {
            dialog->pagOption->setCurrentIndex(page);
            QApplication::processEvents();
        }
        for (const char* list : {"lstDataFontName", "lstDiagramFontName", "lstGridFontName"}) {
            field<TqzListBox>(dialog, list)->setFocus();
            QApplication::processEvents();
        }
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmOption::ShowWindow(0));
    EXPECT_EQ(G_Option.DataFontName, dataFont);
    EXPECT_EQ(G_Option.DiagramFontName, diagramFont);
    EXPECT_EQ(G_Option.GridFontName, gridFont);

    // a font the user picks is stored
    script(responder, [](TfrmOption* dialog) {
        auto* list = field<TqzListBox>(dialog, "lstDataFontName");
        const auto found = list->findItems(QStringLiteral("DejaVu Sans Mono"), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        list->setCurrentItem(found.first());
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmOption::ShowWindow(3));
    EXPECT_EQ(G_Option.DataFontName, QStringLiteral("DejaVu Sans Mono"));
}

TEST_F(OptionDialogTest, Ok_SavesTheOptionsAtOnce) {
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        field<TqzStrEdit>(dialog, "txtSQLBuf")->setText(QStringLiteral("87"));
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmOption::ShowWindow(2));
    EXPECT_EQ(G_Option.SQLBuf, 87);
    // on disk now, not only at exit
    QFile file(qzo::platform::RegistryStore::instance().filePath(qzo::platform::RegRoot::CurrentUser));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression sqlBuf(
        QStringLiteral("\\{[^{}]*\"data\":\\s*87[^{}]*\"name\":\\s*\"SQLBuf\""));
    EXPECT_TRUE(sqlBuf.match(QString::fromUtf8(file.readAll())).hasMatch());
}

TEST_F(OptionDialogTest, ShortcutTree_ShowsCaptionsAndGreysCommandsNotMadeYet) {
    QWidget host;  // stands for the main window, which owns the actions
    auto* undo = new QAction(QStringLiteral("元に戻す(&U)"), &host);
    undo->setObjectName(QStringLiteral("actEditUndo"));
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        auto* tree = dialog->findChild<TqzTreeView*>(QStringLiteral("lstShortCut"));
        const QColor grey = tree->palette().color(QPalette::Disabled, QPalette::Text);
        static const QRegularExpression programName(QStringLiteral("^[A-Za-z]+$"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if (static_cast<TqzTreeNode*>(*it)->Data) {
                EXPECT_FALSE(programName.match((*it)->text(0)).hasMatch()) << (*it)->text(0).toStdString();
            }
        }
        TqzTreeNode* viewSql = actionNode(dialog, QStringLiteral("actViewSQL"));
        TqzTreeNode* adminUser = actionNode(dialog, QStringLiteral("actAdminUser"));
        TqzTreeNode* editUndo = actionNode(dialog, QStringLiteral("actEditUndo"));
        ASSERT_TRUE(viewSql && adminUser && editUndo);
        EXPECT_EQ(viewSql->text(0), QStringLiteral("SQL実行(S)"));
        EXPECT_EQ(adminUser->text(0), QStringLiteral("ユーザー情報(U)"));
        EXPECT_EQ(viewSql->foreground(0).color(), grey);
        EXPECT_EQ(editUndo->text(0), QStringLiteral("元に戻す(U)"));
        EXPECT_NE(editUndo->foreground(0).color(), grey);
        dialog->btnCancel->click();
    });
    EXPECT_FALSE(TfrmOption::ShowWindow(5));
}

TEST_F(OptionDialogTest, UseAI_CancelledQuestionLeavesTheBoxUnticked) {
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        auto* chkUseAI = field<TqzCheckBox>(dialog, "chkUseAI");
        chkUseAI->click();
        EXPECT_FALSE(chkUseAI->isChecked());
        chkUseAI->click();
        EXPECT_TRUE(chkUseAI->isChecked());
        dialog->btnOk->click();
    });
    responder.answer(mb::IDCANCEL).answer(mb::IDOK);
    EXPECT_TRUE(TfrmOption::ShowWindow(9));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("SQL実行画面等の各エディタ画面にて")));
    EXPECT_EQ(responder.messages()[0].buttons(), mb::OKCANCEL);
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONINFORMATION);
    EXPECT_TRUE(G_Option.UseAI);
}

TEST_F(OptionDialogTest, AIConnectTimeout_IsStoredOnOk) {
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        auto* wait = field<QSpinBox>(dialog, "spnAIConnectTimeout");
        EXPECT_EQ(wait->value(), 5);
        wait->setValue(12);
        dialog->btnOk->click();
    });
    EXPECT_TRUE(TfrmOption::ShowWindow(9));
    EXPECT_EQ(qzo::sql::AIConnectTimeoutSeconds(), 12);
}

TEST_F(OptionDialogTest, FolderButton_RunsThePickerThroughTheDialogSeam) {
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        dialog->findChild<QAbstractButton*>(QStringLiteral("btnFileDir"))->click();
        EXPECT_EQ(field<TqzStrEdit>(dialog, "txtFileDir")->text(), G_Option.FileDir);  // cancelled
        dialog->btnCancel->click();
    });
    responder.answerDialog([](QDialog* picker) {
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("出力先を選択して下さい。"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(TfrmOption::ShowWindow(6));
}

TEST_F(OptionDialogTest, RendersReadably) {
    ScriptedResponder responder;
    script(responder, [](TfrmOption* dialog) {
        // the object types show their pictures, with their names as hints
        const auto types =
            dialog->findChild<QWidget*>(QStringLiteral("grpObjType"))->findChildren<QToolButton*>();
        ASSERT_EQ(types.size(), 22);
        EXPECT_EQ(types.first()->toolTip(), QStringLiteral("テーブル"));
        EXPECT_EQ(types.last()->toolTip(), QStringLiteral("制約"));
        for (QToolButton* type : types)
            EXPECT_FALSE(type->icon().isNull()) << type->toolTip().toStdString();
        for (int page : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
            dialog->pagOption->setCurrentIndex(page);
            QApplication::processEvents();
            const QString path =
                QApplication::applicationDirPath() + QStringLiteral("/option_dialog_%1.png").arg(page);
            EXPECT_TRUE(dialog->grab().save(path));
        }
        dialog->btnCancel->click();
    });
    EXPECT_FALSE(TfrmOption::ShowWindow(0));
}

}  // namespace
