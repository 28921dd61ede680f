// The shell's windows in English: nothing of the interface stays Japanese, the
// accelerators of every menu stay unique, and messages keep their values.

#include "shell/editor_option_dialog.h"
#include "shell/main_layout.h"
#include "shell/main_window.h"
#include "shell/option_dialog.h"
#include "shell/schema_dialog.h"

#include "app/catalog.h"
#include "app/option_store.h"
#include "app/options.h"
#include "app/services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/tree_view.h"

#include "shell/fake_db_form.h"
#include "shell/option_services.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/settings_sandbox.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::app;
using namespace qzo::controls;
using namespace qzo::shell;

namespace {

namespace mb = qzo::platform::mb;
using qzo::test::JapaneseTextsIn;

// The English translation goes in before the catalog is filled: the planned
// commands take their captions as they are registered.
struct EnglishFirst {
    qzo::test::EnglishInterface english;
};

class EnglishMainWindowTest : public EnglishFirst, public SettingsTest, public ShellCatalog {
protected:
    void TearDown() override {
        m_main.reset();
        SettingsTest::TearDown();
    }
    TfrmMain* make() {
        m_main = std::make_unique<TfrmMain>();
        m_main->MonitorCount = [] { return 1; };
        m_main->resize(1000, 700);
        return m_main.get();
    }
    std::unique_ptr<TfrmMain> m_main;
};

TEST_F(EnglishMainWindowTest, MenusToolBarsAndWorkspaceShowNoJapanese) {
    TfrmMain* main = make();
    main->show();
    EXPECT_EQ(qzo::test::JapaneseLeftIn(main), "");
    // the captions the user reads first, exactly
    EXPECT_EQ(main->findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
    EXPECT_EQ(main->findChild<QAction*>(QStringLiteral("actDBLogon"))->text(),
              QStringLiteral("&Log On to Database"));
    EXPECT_EQ(main->findChild<QAction*>(QStringLiteral("actEditUndo"))->text(), QStringLiteral("&Undo"));
    EXPECT_EQ(main->findChild<QAction*>(QStringLiteral("actDBCommit"))->statusTip(),
              QStringLiteral("Commits the current transaction."));
    EXPECT_EQ(main->findChild<QToolButton*>(QStringLiteral("btnNewMView"))->toolTip(),
              QStringLiteral("New Materialized View"));
    EXPECT_EQ(main->Bar(QStringLiteral("pnlNewObj"))->windowTitle(), QStringLiteral("New Objects"));
}

TEST_F(EnglishMainWindowTest, EveryMenuKeepsItsAcceleratorsUnique) {
    TfrmMain* main = make();
    main->show();
    const QList<QMenu*> menus = main->findChildren<QMenu*>();
    ASSERT_GT(menus.size(), 8);
    for (QMenu* menu : menus)
        emit menu->aboutToShow();  // the window menu and others fill themselves as they open
    EXPECT_EQ(qzo::test::AcceleratorClashes(main), "");
}

TEST_F(EnglishMainWindowTest, MessagesAndStatusTextsKeepTheirValues) {
    TfrmMain* main = make();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    main->mnuToolClick(6);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("Reset the toolbar positions?"));
    EXPECT_EQ(CommitMessageText(QStringLiteral("SCOTT"), QStringLiteral("ORCL")),
              QStringLiteral("Committed the transaction on the current database [ SCOTT @ ORCL ]."));
    EXPECT_EQ(DefMessageText(120, 3, false), QStringLiteral("Objects selected: 3 of 120."));
    EXPECT_EQ(DefMessageText(120, 0, true),
              QStringLiteral("Reading the list was stopped. Objects shown so far: 120."));
    EXPECT_EQ(LoopMessageText(5, 0), QStringLiteral("Processing 5... Press [ESC] to cancel"));
}

class EnglishDialogTest : public EnglishFirst, public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        LoadOptions();
        ProvideIdleOptionServices();
    }
    qzo::app::CatalogSnapshot m_keepCatalog;
};

// The texts of a tree's items that still hold Japanese.
QStringList JapaneseItemsIn(QTreeWidget* tree) {
    QStringList found;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (qzo::test::HoldsJapanese((*it)->text(0)))
            found << (*it)->text(0);
    return found;
}

TEST_F(EnglishDialogTest, OptionsShowNoJapaneseAndRefuseAWrongValueInEnglish) {
    qzo::test::ScriptedResponder responder;
    QStringList leftovers, tabs;
    responder.answerDialogOf<TfrmOption>([&](TfrmOption* dialog) {
        dialog->show();
        leftovers = JapaneseTextsIn(dialog);
        leftovers << JapaneseItemsIn(dialog->findChild<QTreeWidget*>(QStringLiteral("lstShortCut")));
        for (int i = 0; i < dialog->pagOption->count(); ++i)
            tabs << dialog->pagOption->tabText(i);
        dialog->findChild<qzo::controls::TqzNumEdit*>(QStringLiteral("txtDataFontSize"))
            ->setText(QStringLiteral("0"));
        dialog->btnOk->click();
        dialog->btnCancel->click();
        return dialog->result();
    });
    responder.answer(mb::IDOK);
    EXPECT_FALSE(TfrmOption::ShowWindow(0));
    EXPECT_EQ(leftovers.join(u'\n').toStdString(), "");
    EXPECT_EQ(tabs, QStringList({"Object List", "Definition", "SQL Execution", "Data", "SQL Formatting",
                                 "Keys", "Output", "Output 2", "Advanced", "Advanced 2"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("Enter a whole number of 1 or more for Size (pt)."));
}

TEST_F(EnglishDialogTest, EditorOptionsShowNoJapaneseAndAskInEnglish) {
    qzo::test::ScriptedResponder responder;
    QStringList leftovers;
    QString title, sampleText, hit;
    responder.answerDialogOf<TfrmEditorOption>([&](TfrmEditorOption* dialog) {
        dialog->show();
        leftovers = JapaneseTextsIn(dialog);
        auto* colors = dialog->findChild<QListWidget*>(QStringLiteral("lstColors"));
        for (int i = 0; i < colors->count(); ++i)
            if (qzo::test::HoldsJapanese(colors->item(i)->text()))
                leftovers << colors->item(i)->text();
        title = dialog->windowTitle();
        // the colour sample marks its own search match, in English too
        auto* sample = dialog->findChild<TqzMemo*>(QStringLiteral("txtSample"));
        sampleText = sample->text();
        hit = sample->HitText();
        dialog->findChild<QPushButton*>(QStringLiteral("btnInitReserveword"))->click();
        return int(QDialog::Rejected);
    });
    responder.answer(mb::IDNO);
    TEditorSettings settings = G_EditorSettings;
    EXPECT_FALSE(TfrmEditorOption::ShowWindow(settings));
    EXPECT_EQ(leftovers.join(u'\n').toStdString(), "");
    EXPECT_EQ(title, QStringLiteral("Editor Options"));
    EXPECT_EQ(hit, QStringLiteral("Search match"));
    EXPECT_TRUE(sampleText.contains(hit)) << sampleText.toStdString();
    EXPECT_FALSE(qzo::test::HoldsJapanese(sampleText)) << sampleText.toStdString();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("Put the keywords back to their defaults?"));
}

TEST_F(EnglishDialogTest, SchemaDialogShowsNoJapaneseAndWarnsInEnglish) {
    qzo::test::ScriptedResponder responder;
    QStringList leftovers;
    QString title;
    responder.answerDialogOf<TfrmProject>([&](TfrmProject* dialog) {
        dialog->show();
        leftovers = JapaneseTextsIn(dialog);
        title = dialog->windowTitle();
        for (int i = 0; i < dialog->chkUserList->count(); ++i)
            dialog->chkUserList->item(i)->setCheckState(Qt::Unchecked);
        dialog->btnOk->click();
        dialog->btnCancel->click();
        return dialog->result();
    });
    responder.answer(mb::IDOK);
    EXPECT_FALSE(TfrmProject::ShowWindow(nullptr, QStringLiteral("ORCL"), {QStringLiteral("SCOTT")}));
    EXPECT_EQ(leftovers.join(u'\n').toStdString(), "");
    EXPECT_EQ(title, QStringLiteral("Schemas to Show"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("Select at least one user."));
}

}  // namespace
