// Hybrid partitioning: what OK decides, the lines of each form, the refused
// tick, the untick question and the script lines.
#include "inmemory_fixture.h"

#include "controls/memo.h"
#include "editors/external/external_frame.h"
#include "editors/storage/hybrid_partition_dialog.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QPushButton>

using namespace qzo::app;

using namespace qzo::editors;
namespace mb = qzo::platform::mb;

TEST(HybridPartitionSource, OkDecisions) {
    struct Case {
        const char* name;
        bool ticked, changed, isNew, driver, previous;
        TScriptForm form;
        bool bCreate;
    };
    const Case cases[] = {
        {"new table", true, false, true, false, false, TScriptForm::Create, true},
        {"switched on now", true, true, false, false, false, TScriptForm::Create, true},
        {"driver changed", true, false, false, true, false, TScriptForm::Create, true},
        {"existing, attributes only", true, false, false, false, true, TScriptForm::Alter, false},
        {"switched off now", false, true, false, false, false, TScriptForm::None, true},
        {"off, unchanged", false, false, false, true, false, TScriptForm::None, false},
        {"off, unchanged, earlier re-create kept", false, false, false, false, true, TScriptForm::None, true},
    };
    for (const Case& c : cases) {
        const TOkDecision d = HybridOkDecision(c.ticked, c.changed, c.isNew, c.driver, c.previous);
        EXPECT_EQ(d.form, c.form) << c.name;
        EXPECT_EQ(d.bCreate, c.bCreate) << c.name;
    }
}

TEST(HybridPartitionSource, ScriptLinesLeaveOutWhatIsNotOffered) {
    qzo::test::Restore<TqzOption> options(G_Option);
    G_Option.UseLowerName = false;
    qzo::app::GTEXPTInf inf;
    inf.bUsed = true;
    inf.sDefDir = QStringLiteral("DATA_DIR");
    inf.sDriverType = QStringLiteral("ORACLE_LOADER");
    inf.sParam = QStringLiteral("  FIELDS TERMINATED BY ','\n");
    inf.bUsedCLOB = true;
    const QStringList dirs = {"", "DATA_DIR"}, drivers = {"", "ORACLE_LOADER"};
    EXPECT_EQ(HybridCreateLines(inf, dirs, drivers),
              QStringList({"EXTERNAL PARTITION ATTRIBUTES", "(", "    TYPE ORACLE_LOADER",
                           "    DEFAULT DIRECTORY DATA_DIR", "    ACCESS PARAMETERS USING CLOB",
                           "    (FIELDS TERMINATED BY ',')", "    REJECT LIMIT 0", ")"}));
    inf.sDefDir = QStringLiteral("GONE");
    inf.sDriverType = QStringLiteral("ORACLE_HIVE");
    inf.sParam.clear();
    inf.bUnlimited = true;
    EXPECT_EQ(HybridCreateLines(inf, dirs, drivers),
              QStringList({"EXTERNAL PARTITION ATTRIBUTES", "(", "    REJECT LIMIT UNLIMITED", ")"}));
}

namespace {

class HybridDialogTest : public InMemoryFrameTest {
protected:
    void SetUp() override {
        InMemoryFrameTest::SetUp();
        server.onFragment("FROM ALL_DIRECTORIES")
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{QStringLiteral("DATA_DIR")}});
        h = MakeHost();
        h->fraStorage->cmbStorageType->clear();
        h->fraStorage->cmbStorageType->addItems(
            {StorageTypeCaption(TStorageType::ptRange), StorageTypeCaption(TStorageType::ptHash)});
        inf.tEXPTInf.bUsed = true;
        inf.tEXPTInf.sDefDir = QStringLiteral("DATA_DIR");
        inf.tEXPTInf.sDriverType = inf.tEXPTInf.sDriverTypeSave = QStringLiteral("ORACLE_LOADER");
        inf.tEXPTInf.sLimit = QStringLiteral("10");
    }
    bool Run(std::function<void(TfrmHybridPartition*)> edit, bool externalPartitions = false) {
        responder.answerDialog([edit](QDialog* box) {
            auto* d = box->findChild<TfrmHybridPartition*>();
            edit(d);
            d->btnOk->click();
            return box->result();
        });
        return TfrmHybridPartition::ShowWindow(h, "SCOTT", "SALES", inf, sql, externalPartitions);
    }

    InMemoryHostForm* h = nullptr;
    qzo::app::GTEXPTObjInf inf;
    QStringList sql{"earlier"};
    qzo::test::ScriptedResponder responder;
};

}  // namespace

TEST_F(HybridDialogTest, ExistingTableAltersOrCreatesAgain) {
    ASSERT_TRUE(Run([](TfrmHybridPartition* d) {
        EXPECT_EQ(d->fraExternal->cmbDefDir->Text(), QStringLiteral("DATA_DIR"));
        EXPECT_TRUE(d->fraExternal->cmbDefDir->isEnabled());
        d->fraExternal->txtLimit->setText(QStringLiteral("50"));
    }));
    EXPECT_EQ(sql, QStringList({"ALTER TABLE SCOTT.SALES", "REJECT LIMIT 50", "/"}));
    EXPECT_FALSE(inf.bCreate);
    EXPECT_TRUE(inf.bChanged);
    EXPECT_EQ(inf.tEXPTInf.sLimit, QStringLiteral("50"));

    // Nothing changed: no lines, but the record is marked.
    inf.bChanged = false;
    ASSERT_TRUE(Run([](TfrmHybridPartition*) {}));
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_TRUE(inf.bChanged);

    // Another driver: created again.
    ASSERT_TRUE(Run([](TfrmHybridPartition* d) {
        d->fraExternal->cmbDriverType->setCurrentIndex(
            d->fraExternal->cmbDriverType->findText("ORACLE_DATAPUMP"));
    }));
    EXPECT_TRUE(inf.bCreate);
    EXPECT_EQ(sql.first(), QStringLiteral("EXTERNAL PARTITION ATTRIBUTES"));
    EXPECT_TRUE(sql.contains(QStringLiteral("    TYPE ORACLE_DATAPUMP")));

    // Cancel after an OK keeps its lines.
    const QStringList kept = sql;
    responder.answerDialog(int(QDialog::Rejected));
    EXPECT_FALSE(TfrmHybridPartition::ShowWindow(h, "SCOTT", "SALES", inf, sql, false));
    EXPECT_EQ(sql, kept);
}

// ALTER TABLE ... DEFAULT DIRECTORY names a directory: an emptied one is
// refused at OK, the dialog stays open and a new choice goes as ALTER.
TEST_F(HybridDialogTest, AnExistingTablesDefaultDirectoryCannotBeEmptied) {
    ASSERT_TRUE(Run([this](TfrmHybridPartition* d) {
        auto* dir = d->fraExternal->cmbDefDir;
        dir->setCurrentIndex(dir->findText(QString()));
        ASSERT_TRUE(dir->Text().isEmpty());
        responder.answer(mb::IDOK);
        d->btnOk->click();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().at(0).text,
                  QString::fromUtf8("既存の表のデフォルト・ディレクトリは空にできません。"));
        EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
        dir->setCurrentIndex(dir->findText(QStringLiteral("DATA_DIR")));
    }));
    EXPECT_TRUE(sql.isEmpty()) << sql.join('|').toStdString();
    EXPECT_EQ(inf.tEXPTInf.sDefDir, QStringLiteral("DATA_DIR"));

    // A new table writes what is chosen, an empty directory as no clause.
    h->SetIsNew(true);
    ASSERT_TRUE(Run([](TfrmHybridPartition* d) {
        d->fraExternal->cmbDefDir->setCurrentIndex(d->fraExternal->cmbDefDir->findText(QString()));
    }));
    EXPECT_FALSE(sql.join('|').contains(QLatin1String("DIRECTORY"))) << sql.join('|').toStdString();
}

TEST_F(HybridDialogTest, UntickingAsksWhenPartitionsAreExternal) {
    ASSERT_TRUE(Run(
        [this](TfrmHybridPartition* d) {
            responder.answer(mb::IDNO);
            d->chkHybridUsed->setChecked(false);
            EXPECT_TRUE(d->chkHybridUsed->isChecked());
            EXPECT_TRUE(d->fraExternal->cmbDefDir->isEnabled());
            responder.answer(mb::IDYES);
            d->chkHybridUsed->setChecked(false);
            EXPECT_FALSE(d->fraExternal->cmbDefDir->isEnabled());
        },
        true));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(
        responder.messages().at(0).text,
        QStringLiteral("領域情報タブの外部パーティションの設定はクリアされます。\nチェックを変更しますか？"));
    EXPECT_FALSE(inf.tEXPTInf.bUsed);
    EXPECT_TRUE(inf.bCreate);
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_TRUE(inf.tEXPTInf.sDefDir.isEmpty() && inf.tEXPTInf.sDriverType.isEmpty());
}

TEST_F(HybridDialogTest, TickRefusedForOtherStorageKindsButNotForANewTable) {
    inf = qzo::app::GTEXPTObjInf();
    h->fraStorage->cmbStorageType->setCurrentIndex(1);  // hash
    responder.answerDialog([this](QDialog* box) {
        auto* d = box->findChild<TfrmHybridPartition*>();
        responder.answer(mb::IDOK);
        d->chkHybridUsed->setChecked(true);
        EXPECT_FALSE(d->chkHybridUsed->isChecked());
        EXPECT_FALSE(d->fraExternal->cmbDefDir->isEnabled());
        d->btnCancel->click();
        return box->result();
    });
    EXPECT_FALSE(TfrmHybridPartition::ShowWindow(h, "SCOTT", "SALES", inf, sql, false));
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("ハイブリッド・パーティションが使用できない格納方法が選択されている為、チェック"
                             "の変更はできません。"));

    h->SetIsNew(true);
    ASSERT_TRUE(Run([](TfrmHybridPartition* d) {
        d->chkHybridUsed->setChecked(true);
        EXPECT_TRUE(d->chkHybridUsed->isChecked());
        d->fraExternal->cmbDefDir->setCurrentIndex(1);
        d->fraExternal->chkUsedCLOB->setChecked(true);
        d->fraExternal->txtParam->SetText(QStringLiteral("RECORDS DELIMITED BY NEWLINE"));
    }));
    EXPECT_TRUE(inf.bCreate);
    const QStringList expected = {"EXTERNAL PARTITION ATTRIBUTES",
                                  "(",
                                  "    DEFAULT DIRECTORY DATA_DIR",
                                  "    ACCESS PARAMETERS USING CLOB",
                                  "    (RECORDS DELIMITED BY NEWLINE)",
                                  "    REJECT LIMIT 0",
                                  ")"};
    EXPECT_EQ(sql, expected);
    EXPECT_TRUE(inf.tEXPTInf.bUsedCLOB);

    // The script lines of the record, without a window; the CLOB choice kept.
    QStringList script;
    TfrmHybridPartition::GetScript(h, "SCOTT", "SALES", inf, script);
    EXPECT_EQ(script, expected);
    // Opened again, the dialog shows the CLOB choice.
    ASSERT_TRUE(Run([](TfrmHybridPartition* d) { EXPECT_TRUE(d->fraExternal->chkUsedCLOB->isChecked()); }));
    EXPECT_TRUE(inf.tEXPTInf.bUsedCLOB);
}
