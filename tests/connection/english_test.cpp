// The connection windows in English: the logon dialog, the connection window
// with its menus and list, the import and script-output dialogs show no
// Japanese text of their own once the English translation is installed, and a
// few texts read, values filled in, as the English interface has them.

#include "connection_fixture.h"
#include "logon_fixture.h"

#include "support/dialog_responder.h"
#include "support/english_interface.h"

#include "connection/connection_import.h"
#include "connection/connection_sql.h"
#include "connection/logon_dialog.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "connection/script_option_dialog.h"
#include "connection/statement_guard.h"
#include "controls/form_kit.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <string>

using namespace qzo::app;

namespace {

using namespace qzo::connection;
namespace mb = qzo::platform::mb;
using qzo::test::JapaneseLeftIn;

// --- The logon dialog ------------------------------------------------------------

class EnglishLogonTest : public LogonTest {
protected:
    void SetUp() override {
        LogonTest::SetUp();
        TfrmLogon::SetNetServiceNamesProvider([] { return QStringList({"ORCL"}); });
    }
    void TearDown() override {
        TfrmLogon::SetNetServiceNamesProvider({});
        LogonTest::TearDown();
    }
};

TEST_F(EnglishLogonTest, TheLogonDialogShowsItsTextsInEnglishAndAsksForTheUserName) {
    qzo::test::EnglishInterface english;
    std::string leftovers;
    QString title;
    int lightYellow = -1;
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmLogon>([&](TfrmLogon* d) {
        title = d->windowTitle();
        leftovers = JapaneseLeftIn(d);
        if (auto* color = d->findChild<TColorBoxEx*>())
            lightYellow = color->findText(QStringLiteral("Light Yellow"));
        d->findChild<qzo::controls::TqzStrEdit*>(QStringLiteral("txtUserID"))->setText(QString());
        d->actOkExecute();
        return int(QDialog::Rejected);
    });
    responder.answer(mb::IDOK);
    EXPECT_FALSE(TfrmLogon::ShowWindow(TLogonRequest{}, [](const TLogonValues&) { FAIL(); }).has_value());
    EXPECT_EQ(title, QStringLiteral("Log On"));
    EXPECT_EQ(leftovers, std::string());
    EXPECT_GE(lightYellow, 0);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("Enter the user name."));
}

TEST_F(EnglishLogonTest, TheImportDialogShowsItsTextsInEnglish) {
    qzo::test::EnglishInterface english;
    TfrmConnection d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Import Connection List"));
    EXPECT_EQ(JapaneseLeftIn(&d), std::string());
}

// --- The connection window ---------------------------------------------------------

class EnglishConnectionWindowTest : public ConnectionTest {};

TEST_F(EnglishConnectionWindowTest, TheConnectionWindowShowsItsMenusListAndTitleInEnglish) {
    qzo::test::EnglishInterface english;
    TfrmObject* cw = open();
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->windowTitle(), QStringLiteral("Object List - SCOTT @ ORCL"));
    EXPECT_EQ(JapaneseLeftIn(cw), std::string());
}

// Each menu of the window reaches each of its entries by a letter of its own.
TEST_F(EnglishConnectionWindowTest, EveryMenuOfTheConnectionWindowHasUniqueAccelerators) {
    qzo::test::EnglishInterface english;
    TfrmObject* cw = open();
    ASSERT_NE(cw, nullptr);
    ASSERT_FALSE(cw->findChildren<QMenu*>().isEmpty());
    EXPECT_EQ(qzo::test::AcceleratorClashes(cw), "");
}

TEST_F(EnglishConnectionWindowTest, TheScriptOutputDialogShowsItsTextsInEnglish) {
    TfrmObject* cw = open();
    ASSERT_NE(cw, nullptr);
    qzo::test::EnglishInterface english;
    std::string leftovers;
    QString title, start;
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmScriptOption>([&](TfrmScriptOption* d) {
        title = d->windowTitle();
        start = d->pnlButtons->btnOk->text();
        leftovers = JapaneseLeftIn(d);
        return int(QDialog::Rejected);
    });
    QString path, table;
    EXPECT_FALSE(TfrmScriptOption::ShowWindow(cw, path, table));
    EXPECT_EQ(title, QStringLiteral("Generate Scripts"));
    EXPECT_EQ(start, QStringLiteral("Start"));
    EXPECT_EQ(leftovers, std::string());
}

// The fragmentation column is found by its caption as the list shows it: in
// English too it is read and filled during the fill.
TEST_F(EnglishConnectionWindowTest, TheFragmentationColumnIsFoundAndFilledUnderItsEnglishCaption) {
    G_Option.ShowIndex = true;
    G_Option.ShowLevel0 = G_Option.ShowLevel1 = true;
    G_Option.TreeData = false;
    G_Option.Progress = false;
    G_Option.ShowFragment = false;
    server->on("SELECT USERNAME FROM ALL_USERS ORDER BY 1")
        .returns({{"USERNAME", qzo::db::FieldType::Varchar2}}, {{"SCOTT"}});
    server->onFragment("FROM ALL_OBJECTS WHERE OWNER LIKE 'SCOTT' AND OBJECT_TYPE LIKE 'INDEX'")
        .returns({{"T", qzo::db::FieldType::Varchar2},
                  {"N", qzo::db::FieldType::Varchar2},
                  {"O", qzo::db::FieldType::Varchar2},
                  {"T2", qzo::db::FieldType::Varchar2},
                  {"Z", qzo::db::FieldType::Varchar2},
                  {"S", qzo::db::FieldType::Varchar2},
                  {"C", qzo::db::FieldType::Varchar2},
                  {"M", qzo::db::FieldType::Varchar2},
                  {"X", qzo::db::FieldType::Varchar2}},
                 {{"INDEX", "PK_EMP", "SCOTT", "INDEX", "0", " ", "c", "m", " "}});
    server->onFragment("FROM INDEX_STATS")
        .returns({{"D", qzo::db::FieldType::Number}, {"L", qzo::db::FieldType::Number}}, {{2567, 10000}});
    qzo::test::EnglishInterface english;
    TfrmObject* cw = open();
    ASSERT_NE(cw, nullptr);
    QTreeWidgetItem* index = nullptr;
    for (QTreeWidgetItemIterator it(cw->lstTree); *it && !index; ++it)
        if ((*it)->text(0) == QLatin1String("INDEX") && (*it)->parent() &&
            (*it)->parent()->text(0) == QLatin1String("SCOTT"))
            index = *it;
    ASSERT_NE(index, nullptr);
    {
        const QSignalBlocker block(cw->lstTree);
        cw->lstTree->setCurrentItem(index);
    }
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(int(mb::IDYES));
    cw->Action("actShowFragment")->trigger();
    ASSERT_TRUE(cw->btnShowFragment->isChecked());
    ASSERT_GT(cw->lstObject->columnCount(), 3);
    EXPECT_EQ(cw->lstObject->headerItem()->text(3), QStringLiteral("Fragmentation"));
    EXPECT_EQ(cw->Navigator()->FragmentColumn(), 3);
    ASSERT_EQ(cw->lstObject->topLevelItemCount(), 1);
    EXPECT_EQ(cw->lstObject->topLevelItem(0)->text(3), QStringLiteral("0.25"));
}

// --- Messages with their values --------------------------------------------------------

TEST(EnglishConnectionTexts, MessagesPutTheirValuesWhereEnglishWantsThem) {
    qzo::test::EnglishInterface english;
    EXPECT_EQ(ObjectWindowCaption(QStringLiteral("SCOTT"), QStringLiteral("ORCL")),
              QStringLiteral("Object List - SCOTT @ ORCL"));
    EXPECT_EQ(
        ProductionQuestion(QStringLiteral("SCOTT @ PROD"), {QStringLiteral("DELETE FROM T")}),
        QStringLiteral("On the production connection (SCOTT @ PROD), the following SQL statements (1) that "
                       "delete or change data will be executed.\n\r\nDELETE FROM T\r\n\r\nExecute them?"));
    EXPECT_EQ(
        OpenTransactionQuestion(QStringLiteral("HR"), QStringLiteral("ORCL")),
        QStringLiteral("There are changes that were neither committed nor rolled back. What should be done "
                       "with them?\n(Connection: HR @ ORCL)\n* After COMMIT or ROLLBACK the connection is "
                       "closed. To keep it, choose Cancel."));
}

}  // namespace
