// The table, index, constraint, tablespace and cluster editors, the storage
// dialogs and the DDL preview and run windows in English: every page built, no
// interface text left in Japanese, and their questions and refusals in English
// with their values filled in.
#include "inmemory_fixture.h"
#include "table_editor_fixture.h"

#include "controls/check_list_box.h"
#include "editors/cluster/cluster_editor.h"
#include "editors/ddl/ddl_exec.h"
#include "editors/ddl/ddl_preview.h"
#include "editors/ddl/ddl_runner.h"
#include "editors/ddl/grant_frame.h"
#include "editors/ddl/grant_source.h"
#include "editors/index/index_editor.h"
#include "editors/storage/blockchain_dialog.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/hybrid_partition_dialog.h"
#include "editors/storage/inmemory_dialog.h"
#include "editors/tablespace/tablespace_editor.h"
#include "editors/tablespace/tablespace_source.h"
#include "support/english_interface.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace qzo::app;

TEST_F(TableEditorTest, English_TheTableEditorsPagesAndQuestions) {
    qzo::test::EnglishInterface english;
    // The column's comment is Japanese, yet the window must later come out with no Japanese left:
    // data loaded from the database doesn't count as interface text.
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr, "社員番号")});
    ServeConstraints({});
    server.on(texts.const2)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns(kIndexCols, {{"SCOTT", "EMP_IX", "NONUNIQUE", "NORMAL", "VISIBLE"}});
    ServeIndexColumns("SCOTT", "EMP_IX", {{"EMPNO"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    ASSERT_NE(w, nullptr);
    // Pages can be filled when first shown, as the grant page is, so visiting each one makes its
    // texts exist before the search for Japanese.
    for (int i = 0; i < w->pagObject->count(); ++i)
        w->pagObject->setCurrentIndex(i);
    // The storage pages built on first use.
    w->fraStorage->fraPartition.get();
    // get() is called for its effect: the part is built on first access and the result is dropped.
    // These calls have to come before the checks, or the texts of these parts wouldn't be looked
    // at.
    w->fraStorage->fraCluster.get();
    w->fraStorage->grpOverFlow.get();
    w->fraStorage->fraExternal.get();
    EXPECT_EQ(qzo::test::JapaneseLeftIn(w->parentWidget()), "") << "the table editor";
    EXPECT_EQ(qzo::test::AcceleratorClashes(w->parentWidget()), "") << "the table editor";
    EXPECT_EQ(w->pagObject->tabText(w->pagObject->indexOf(w->tabStorage)), "Storage");
    EXPECT_EQ(w->fraStorage->grdPartition->Cells(1, 0), "Upper bound");
    // The privilege list of the grant page, made when the page first shows.
    ASSERT_GT(w->fraGrant->chkGrant->count(), 0);
    EXPECT_EQ(w->fraGrant->chkGrant->item(0)->text(), "ALTER (alter the definition)");
    // The storage kinds are told by their captions, which are English now.
    QStringList kinds;
    for (int i = 0; i < w->fraStorage->cmbStorageType->count(); ++i)
        kinds << w->fraStorage->cmbStorageType->itemText(i);
    EXPECT_TRUE(kinds.contains("Index-Organized Table")) << kinds.join(", ").toStdString();
    w->fraStorage->cmbStorageType->setCurrentIndex(int(kinds.indexOf("Index-Organized Table")));
    EXPECT_EQ(w->fraStorage->ActiveStorageType(), TStorageType::ptIndexOrganized);
    // The statements follow the kind chosen by its English caption.
    ASSERT_TRUE(kinds.contains("Global Temporary Table")) << kinds.join(", ").toStdString();
    w->fraStorage->cmbStorageType->setCurrentIndex(int(kinds.indexOf("Global Temporary Table")));
    QStringList create;
    w->MakeCreateSource(create);
    ASSERT_FALSE(create.isEmpty());
    EXPECT_TRUE(create.first().startsWith("CREATE GLOBAL TEMPORARY TABLE ")) << create.first().toStdString();

    qzo::test::ScriptedResponder responder;
    // With no constraints served, the path leads to the index EMP_IX: second top-level node, first
    // child. The row has to be current before popConstPopup, which is called directly in place of
    // opening the menu.
    w->lstConst->setCurrentItem(dynamic_cast<TqzTreeNode*>(w->lstConst->topLevelItem(1))->Item(0));
    w->popConstPopup();
    EXPECT_EQ(w->mnuConstDelete->text(), "&Drop");
    responder.answer(mb::IDNO);
    w->mnuConstDelete->trigger();
    EXPECT_EQ(responder.messages().at(0).text, "Drop the index?");

    QStringList boxes;
    responder.answerDialog([&](QDialog* d) {
        // The captions are collected while the dialog is still open, as the boxes may be gone once
        // it's closed. Their order counts in the comparison after the trigger, and IDNO declines
        // the drop.
        for (auto* box : d->findChildren<QCheckBox*>())
            boxes << box->text();
        return int(mb::IDNO);
    });
    w->actDelete->trigger();
    EXPECT_EQ(boxes, QStringList({"CASCADE CONSTRAINTS option", "PURGE option"}));
}

// The other editors of this group, each opened as a new object.
TEST_F(TableEditorTest, English_EveryOtherEditorOfTheGroupIsEnglish) {
    qzo::test::EnglishInterface english;
    struct Kind {
        const char* name;
        std::function<QWidget*()> open;
        const char* title;
    };
    const Kind kinds[] = {
        {"index", [&] { return TfrmIndex::Open(form.get(), "SCOTT", QString()); }, "INDEX - "},
        {"constraint", [&] { return TfrmConst::Open(form.get(), "SCOTT", QString(), "EMP"); },
         "CONSTRAINT - "},
        {"tablespace", [&] { return TfrmTBS::Open(form.get(), QString(), omDefine); }, "TABLESPACE - "},
        {"cluster", [&] { return TfrmCluster::Open(form.get(), "SCOTT", QString(), omDefine); },
         "CLUSTER - "},
    };
    for (const Kind& k : kinds) {
        QWidget* w = k.open();
        ASSERT_NE(w, nullptr) << k.name;
        // Open hands back four different classes as plain QWidget pointers, so the tab control is
        // found by its object name. An editor whose pages carry another name would stop the test
        // at the next check.
        auto* pages = w->findChild<QTabWidget*>(QStringLiteral("pagObject"));
        ASSERT_NE(pages, nullptr) << k.name;
        for (int i = 0; i < pages->count(); ++i)
            pages->setCurrentIndex(i);
        EXPECT_EQ(qzo::test::JapaneseLeftIn(w->parentWidget()), "") << k.name;
        EXPECT_EQ(qzo::test::AcceleratorClashes(w->parentWidget()), "") << k.name;
        EXPECT_TRUE(w->windowTitle().startsWith(QLatin1String(k.title)))
            << k.name << ": " << w->windowTitle().toStdString();
        EXPECT_EQ(pages->tabText(0), "Definition") << k.name;
    }

    // A refusal with its value: the index names what it is built on.
    TfrmIndex* index = TfrmIndex::Open(form.get(), "SCOTT", QString());
    // The index gets a name but no table. Compile then shows the refusal, takes the queued answer
    // and throws EAbort, so the call never returns normally.
    index->txtName->setText("EMP_IX");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(index->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "Enter the Table name.");
    // Setting a name can mark the editor as changed. Clearing the mark on the object editors in
    // the area keeps them from counting as unsaved when they're closed; subwindows holding
    // something else give a null cast and are passed over.
    for (auto* sub : main.area.subWindowList())
        if (auto* e = qobject_cast<TfrmObjectEditor*>(MdiChildWindow(sub)))
            e->SetModified(false);
}

TEST_F(InMemoryFrameTest, English_TheStorageDialogs) {
    qzo::test::EnglishInterface english;
    InMemoryHostForm* h = MakeHost();
    h->SetIsNew(true);
    BCTInf bct;
    qzo::app::GTEXPTObjInf hybrid;
    qzo::app::GTEXPTInf external;
    GTIMPTInf inMemory;
    QStringList sql;
    struct Dialog {
        const char* title;
        std::function<void()> show;
    };
    const Dialog dialogs[] = {
        {"Blockchain Table Settings", [&] { TfrmBlockChain::ShowWindow(h, "SCOTT", "LEDGER", bct, sql); }},
        {"Hybrid Partition Settings",
         [&] { TfrmHybridPartition::ShowWindow(h, "SCOTT", "SALES", hybrid, sql, false); }},
        {"External Partition Settings",
         [&] { TfrmExternalPartition::ShowWindow(h, "SCOTT", "SALES", external); }},
        {"IM Column Store Settings",
         [&] { TfrmInmemory::ShowWindow(h, 45, "SCOTT", "EMP", "P1", QString(), true, inMemory); }},
    };
    for (const Dialog& d : dialogs) {
        qzo::test::ScriptedResponder responder;
        // Stays empty if no dialog comes up, so the comparison after show() also proves that the
        // handler ran. A new responder each round keeps one dialog's handler apart from the next.
        QString title;
        responder.answerDialog([&](QDialog* box) {
            title = box->windowTitle();
            EXPECT_EQ(qzo::test::JapaneseLeftIn(box), "") << d.title;
            EXPECT_EQ(qzo::test::AcceleratorClashes(box), "") << d.title;
            return int(QDialog::Rejected);
        });
        d.show();
        EXPECT_EQ(title, d.title);
    }
}

TEST_F(InMemoryFrameTest, English_TheInMemoryFrameAndItsRefusal) {
    qzo::test::EnglishInterface english;
    InMemoryHostForm* h = MakeHost();
    TableRow(QStringLiteral("ENABLED"));
    Load();
    EXPECT_EQ(qzo::test::JapaneseLeftIn(h->fraInMemory), "") << "the in-memory frame";
    // The box of "nothing chosen" is told by its text in either language.
    EXPECT_EQ(h->fraInMemory->cmbTBLDuplicate->itemText(0), "Not specified");
    // The box's first entry and the constant must read the same, as code that compares the two
    // would otherwise take an untouched box for a choice.
    EXPECT_EQ(QString(qzo::editors::kNotSpecified), "Not specified");
}

TEST(EnglishDDLWindows, ThePreviewAndTheRunWindow) {
    qzo::test::EnglishInterface english;
    TqzOption saved = G_Option;
    // This test has no fixture to put the global options back. The guard does so on every way out
    // of the function, including the early return of a failed ASSERT.
    const auto restore = qScopeGuard([&] { G_Option = saved; });
    G_Option.ShowDDL = true;
    G_Option.CloseDDL = true;
    qzo::app::TDDLScript script;
    script.AppendLines({"S1", "/", "S2", "/"});
    {
        qzo::test::ScriptedResponder responder;
        QString title;
        responder.answerDialogOf<TfrmDDLPreview>([&](TfrmDDLPreview* d) {
            title = d->windowTitle();
            EXPECT_EQ(qzo::test::JapaneseLeftIn(d), "") << "the DDL preview";
            EXPECT_EQ(qzo::test::AcceleratorClashes(d), "") << "the DDL preview";
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(TfrmDDLPreview::ShowWindow(script, "HR", "EMP"));
        EXPECT_EQ(title, "Compile HR.EMP");
    }

    // The run window stops at the failed statement; leaving it asks first.
    qzo::test::ScriptedServer server;
    server.onRegex(QStringLiteral("^S2"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    MainStub main;
    auto form = std::make_unique<FakeDBForm>();
    // ShowWindow throws at the failed statement, yet the window stays open and is reached through
    // Current(), so the log can be read after the failure.
    EXPECT_THROW(TfrmDDLExec::ShowWindow(form.get(), script), qzo::platform::EAbort);
    TfrmDDLExec* w = TfrmDDLExec::Current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Run Script");
    EXPECT_EQ(qzo::test::JapaneseLeftIn(w), "") << "the run window";
    EXPECT_EQ(qzo::test::AcceleratorClashes(w), "") << "the run window";
    // S1 doesn't match the failing pattern and is logged as completed; S2 matches, and the
    // server's text follows its error mark. The slashes that end the two statements don't appear
    // in the log.
    EXPECT_EQ(w->txtLog->text(),
              "S1\n<<Completed>>\n\nS2\n<<Error>>\nORA-00942: table or view does not exist\n");
    EXPECT_EQ(w->btnCancel->text(), "&Abort");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    w->btnCancel->click();
    // WaitProc comes before the check of Current(), which is null again once the question has been
    // answered with Yes. From here on w must not be used.
    TfrmDDLExec::WaitProc();
    EXPECT_EQ(TfrmDDLExec::Current(), nullptr);
    EXPECT_EQ(responder.messages().at(0).text, "Stop the run?");
}

// Texts made by the pure builders, with their values, and the storage kinds
// read back from their English captions.
TEST(EnglishTableEditorTexts, BuiltTextsCarryTheirValues) {
    qzo::test::EnglishInterface english;
    EXPECT_EQ(DDLPreviewCaption("HR", "EMP"), "Compile HR.EMP");
    // With no owner, the second argument is the Japanese name of a task instead of an object. It's
    // translated, and the caption starts with Run instead of Compile.
    EXPECT_EQ(DDLPreviewCaption(QString(), QStringLiteral("インデックスの断片化解消")),
              "Run Index Defragmentation");
    EXPECT_EQ(TDDLRunner::ErrorCountLine(3), "Errors: 3");
    EXPECT_EQ(TablespaceDeleteQuestion("USERS"),
              "Drop tablespace USERS?\nEvery object stored in it is dropped too.");
    const QList<TGrantPrivilege> table = GrantPrivileges(otTable);
    ASSERT_FALSE(table.isEmpty());
    EXPECT_EQ(table.first().name, "ALTER");  // the column the statements use stays as it is
    EXPECT_EQ(table.first().caption, "ALTER (alter the definition)");
    // Covers the values from 0 up to ptExternal, so it relies on the enum running without gaps and
    // on ptExternal being last; a kind added after it wouldn't be visited.
    for (int k = 0; k <= int(TStorageType::ptExternal); ++k) {
        const QString caption = StorageTypeCaption(TStorageType(k));
        EXPECT_FALSE(qzo::test::HoldsJapanese(caption)) << caption.toStdString();
        // The trip there and back works if no two kinds share a caption: with a shared one, at
        // most one of them could be read back. The storage page depends on this, as it tells the
        // kinds by caption.
        EXPECT_EQ(StorageTypeOfCaption(caption), TStorageType(k)) << caption.toStdString();
    }
}
