// The blockchain clause: its lines, what OK decides, the dialog's questions
// and refusals, and the loader.
#include "inmemory_fixture.h"

#include "editors/storage/blockchain_dialog.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QPushButton>
#include <QTest>

using namespace qzo::app;

using namespace qzo::editors;
namespace mb = qzo::platform::mb;
using qzo::db::Value;

TEST(BlockChainSource, Lines) {
    qzo::test::Restore<TqzOption> options(G_Option);
    G_Option.UseLowerName = false;
    const QString hash = QStringLiteral("HASHING USING \"SHA2_512\" VERSION \"v1\"");
    EXPECT_EQ(BlockChainCreateLines({"", " ", false, "SHA2_512", "v1"}),
              QStringList({"NO DROP", "NO DELETE", hash}));
    EXPECT_EQ(BlockChainCreateLines({"", "", true, "SHA2_512", "v1"}),
              QStringList({"NO DROP", "NO DELETE LOCKED", hash}));
    EXPECT_EQ(
        BlockChainCreateLines({"30", "365", true, "SHA2_512", "v1"}),
        QStringList({"NO DROP UNTIL 30 DAYS IDLE", "NO DELETE UNTIL 365 DAYS AFTER INSERT LOCKED", hash}));
    EXPECT_EQ(BlockChainCreateLines({"0", "16", false, "SHA2_512", "V2"}),
              QStringList({"NO DROP UNTIL 0 DAYS IDLE", "NO DELETE UNTIL 16 DAYS AFTER INSERT",
                           "HASHING USING \"SHA2_512\" VERSION V2"}));

    const TBlockChainValues base{"30", "365", false, "SHA2_512", "v1"};
    TBlockChainValues drop = base;
    drop.drop = "45";
    TBlockChainValues locked = base;
    locked.locked = true;
    EXPECT_EQ(BlockChainAlterLines("SCOTT", "Ledger", drop, base),
              QStringList({"ALTER TABLE SCOTT.\"Ledger\"", "NO DROP UNTIL 45 DAYS IDLE"}));
    EXPECT_EQ(BlockChainAlterLines("SCOTT", "LEDGER", locked, base),
              QStringList({"ALTER TABLE SCOTT.LEDGER", "NO DELETE UNTIL 365 DAYS AFTER INSERT LOCKED"}));
    EXPECT_TRUE(BlockChainAlterLines("SCOTT", "LEDGER", base, base).isEmpty());

    BCTInf record;
    record.sRowRetent = QStringLiteral("365");
    record.bLocked = true;
    record.sHashAlg = QStringLiteral("sha2_512");
    EXPECT_EQ(BlockChainScriptLines(record),
              QStringList({"NO DROP", "NO DELETE UNTIL 365 DAYS AFTER INSERT LOCKED", hash}));
}

TEST(BlockChainSource, OkDecisions) {
    struct Case {
        bool ticked, changed, isNew, previous;
        TScriptForm form;
        bool bCreate;
    };
    const Case cases[] = {
        {true, false, true, false, TScriptForm::Create, true},   // new table
        {true, true, false, false, TScriptForm::Create, true},   // switched on now
        {true, false, false, true, TScriptForm::Alter, false},   // existing blockchain table
        {false, true, false, false, TScriptForm::Create, true},  // switched off now
        {false, false, false, true, TScriptForm::None, true},    // off and unchanged: kept
        {false, false, false, false, TScriptForm::None, false},
    };
    for (const Case& c : cases) {
        const TOkDecision d = BlockChainOkDecision(c.ticked, c.changed, c.isNew, c.previous);
        EXPECT_EQ(d.form, c.form) << c.ticked << c.changed << c.isNew;
        EXPECT_EQ(d.bCreate, c.bCreate) << c.ticked << c.changed << c.isNew;
    }
}

TEST_F(InMemoryFrameTest, BlockChainDialog_NewTableWithBlankDaysAsksAboutDrop) {
    InMemoryHostForm* h = MakeHost();
    h->SetIsNew(true);
    BCTInf bct;
    QStringList sql{"old"};
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([&](QDialog* box) {
        auto* d = box->findChild<TfrmBlockChain*>();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("ブロックチェーン・テーブルの設定"));
        EXPECT_FALSE(d->txtBlockChainDrop->isEnabled());
        d->chkBlockChainUsed->setChecked(true);
        EXPECT_TRUE(d->txtBlockChainDrop->isEnabled());
        // Days take digits only, nine at most.
        QTest::keyClicks(d->txtBlockChainDelete, QStringLiteral("12a.3456789012"));
        EXPECT_EQ(d->txtBlockChainDelete->text(), QStringLiteral("123456789"));
        d->txtBlockChainDelete->clear();
        responder.answer(mb::IDNO);
        d->btnOk->click();
        EXPECT_EQ(box->result(), int(QDialog::Rejected));  // still open
        responder.answer(mb::IDYES);
        d->btnOk->click();
        return box->result();
    });
    ASSERT_TRUE(TfrmBlockChain::ShowWindow(h, "SCOTT", "LEDGER", bct, sql));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(
        responder.messages().at(0).text,
        QStringLiteral("テーブルのDROPに対する制約がnullです.\n作成後テーブルのDROPができなくなります."));
    EXPECT_EQ(responder.messages().at(0).buttons(), mb::YESNO);
    EXPECT_EQ(sql, QStringList({"NO DROP", "NO DELETE", "HASHING USING \"SHA2_512\" VERSION \"v1\""}));
    EXPECT_TRUE(bct.bUsed && bct.bChanged && bct.bCreate);

    // Cancel after that OK keeps its lines and the record.
    responder.answerDialog([](QDialog* box) {
        auto* d = box->findChild<TfrmBlockChain*>();
        EXPECT_TRUE(d->chkBlockChainUsed->isChecked());
        d->chkLocked->setChecked(true);
        d->btnCancel->click();
        return box->result();
    });
    EXPECT_FALSE(TfrmBlockChain::ShowWindow(h, "SCOTT", "LEDGER", bct, sql));
    EXPECT_EQ(sql.size(), 3);
    EXPECT_FALSE(bct.bLocked);

    // The script lines of the record, without a window.
    bct.sTableInactive = QStringLiteral("10");
    bct.bLocked = true;
    QStringList script;
    TfrmBlockChain::GetScript(h, "SCOTT", "LEDGER", bct, script);
    EXPECT_EQ(script, QStringList({"NO DROP UNTIL 10 DAYS IDLE", "NO DELETE LOCKED",
                                   "HASHING USING \"SHA2_512\" VERSION \"v1\""}));
}

TEST_F(InMemoryFrameTest, BlockChainDialog_ExistingTableAltersItsRetention) {
    InMemoryHostForm* h = MakeHost();
    BCTInf bct;
    bct.bUsed = true;
    bct.sTableInactive = QStringLiteral("30");
    bct.sRowRetent = QStringLiteral("365");
    QStringList sql;
    qzo::test::ScriptedResponder responder;
    auto run = [&](std::function<void(TfrmBlockChain*)> edit) {
        responder.answerDialog([edit](QDialog* box) {
            auto* d = box->findChild<TfrmBlockChain*>();
            edit(d);
            d->btnOk->click();
            return box->result();
        });
        return TfrmBlockChain::ShowWindow(h, "SCOTT", "LEDGER", bct, sql);
    };
    ASSERT_TRUE(run([](TfrmBlockChain* d) { d->txtBlockChainDrop->setText("60"); }));
    EXPECT_EQ(sql, QStringList({"ALTER TABLE SCOTT.LEDGER", "NO DROP UNTIL 60 DAYS IDLE"}));
    EXPECT_FALSE(bct.bCreate);
    EXPECT_EQ(bct.sTableInactive, QStringLiteral("60"));
    ASSERT_TRUE(run([](TfrmBlockChain* d) { d->chkLocked->setChecked(true); }));
    EXPECT_EQ(sql, QStringList({"ALTER TABLE SCOTT.LEDGER", "NO DELETE UNTIL 365 DAYS AFTER INSERT LOCKED"}));
    ASSERT_TRUE(run([](TfrmBlockChain*) {}));
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_TRUE(bct.bChanged);
    // Switched off: the table is created again without the clause.
    ASSERT_TRUE(run([](TfrmBlockChain* d) { d->chkBlockChainUsed->setChecked(false); }));
    EXPECT_FALSE(bct.bUsed);
    EXPECT_TRUE(bct.bCreate);
    EXPECT_EQ(bct.sTableInactive, QStringLiteral("60"));
}

TEST_F(InMemoryFrameTest, BlockChainDialog_RefusesATickForOtherStorageKinds) {
    InMemoryHostForm* h = MakeHost();
    h->fraStorage->cmbStorageType->clear();
    h->fraStorage->cmbStorageType->addItems(
        {StorageTypeCaption(TStorageType::ptNormal), StorageTypeCaption(TStorageType::ptTemp)});
    h->fraStorage->cmbStorageType->setCurrentIndex(1);
    BCTInf bct;
    QStringList sql;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([&](QDialog* box) {
        auto* d = box->findChild<TfrmBlockChain*>();
        responder.answer(mb::IDOK);
        d->chkBlockChainUsed->setChecked(true);
        EXPECT_FALSE(d->chkBlockChainUsed->isChecked());
        EXPECT_FALSE(d->txtBlockChainDrop->isEnabled());
        h->fraStorage->cmbStorageType->setCurrentIndex(0);
        d->chkBlockChainUsed->setChecked(true);
        EXPECT_TRUE(d->chkBlockChainUsed->isChecked());
        d->btnCancel->click();
        return box->result();
    });
    EXPECT_FALSE(TfrmBlockChain::ShowWindow(h, "SCOTT", "LEDGER", bct, sql));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("ブロックチェーン・テーブルが使用できない格納方法が選択されている為、チェックの"
                             "変更はできません。"));
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    EXPECT_FALSE(bct.bChanged);
}

TEST_F(InMemoryFrameTest, BlockChainLoader) {
    MakeHost();
    qzo::db::Query q(db->dbsMain());
    q.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    server.on(BlockChainLoadSQL())
        .returns({{"ROW_RETENTION", FieldType::Number},
                  {"ROW_RETENTION_LOCKED", FieldType::Varchar2},
                  {"TABLE_INACTIVITY_RETENTION", FieldType::Number},
                  {"HASH_ALGORITHM", FieldType::Varchar2}},
                 {{365, QStringLiteral("NO"), 30, QStringLiteral("SHA2_512")}});
    BCTInf bct;
    bct.bCreate = true;
    bct.bChanged = true;
    prcLoadBlockChain(q, "SCOTT", "LEDGER", bct);
    EXPECT_TRUE(bct.bUsed);
    EXPECT_FALSE(bct.bLocked);
    EXPECT_FALSE(bct.bCreate || bct.bChanged);
    EXPECT_EQ(bct.sRowRetent, QStringLiteral("365"));
    EXPECT_EQ(bct.sTableInactive, QStringLiteral("30"));
    EXPECT_EQ(q.SQL(), QStringLiteral("SELECT 1 FROM DUAL"));
    const auto sent = server.lastStatement(QStringLiteral("ALL_BLOCKCHAIN_TABLES"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->bind(QStringLiteral("SCHEMA")).toString(), QStringLiteral("SCOTT"));
    EXPECT_EQ(sent->bind(QStringLiteral("NAME")).toString(), QStringLiteral("LEDGER"));

    server.on(BlockChainLoadSQL()).fails(942, "ORA-00942: table or view does not exist");
    EXPECT_THROW(prcLoadBlockChain(q, "SCOTT", "LEDGER", bct), qzo::Error);
    EXPECT_EQ(q.SQL(), QStringLiteral("SELECT 1 FROM DUAL"));

    prcInitBCTObjInf(bct);
    EXPECT_FALSE(bct.bUsed || bct.bChanged || bct.bLocked);
    EXPECT_TRUE(bct.sRowRetent.isEmpty());
    EXPECT_EQ(bct.sHashAlg, QStringLiteral("SHA2_512"));
    EXPECT_EQ(bct.sVersion, QStringLiteral("v1"));
}
