// The storage frame with its dialogs: the hybrid and blockchain buttons, the
// grid's edit buttons, the clause lines the dialogs hand back in the frame's
// CREATE and ALTER text, and the loading of the settings the dialogs edit.
#include "app/server_release.h"
#include "inmemory_fixture.h"

#include "app/object_types.h"
#include "editors/external/external_frame.h"
#include "editors/external/location_frame.h"
#include "editors/storage/blockchain_dialog.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/hybrid_partition_dialog.h"
#include "editors/storage/inmemory_dialog.h"
#include "editors/storage/storage_sql.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QPushButton>
#include <QToolButton>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::controls::TqzStringGrid;
using qzo::db::Value;
using T = TStorageType;
namespace mb = qzo::platform::mb;

namespace {

const auto V = qzo::test::FieldType::Varchar2;
// The captions a grid cell shows for its settings. A cell whose settings were cleared holds an
// empty text instead, which the tests tell apart from the unused caption.
const QString kUsed = QStringLiteral("使用");
const QString kUnused = QStringLiteral("未使用");

// Drives a real frame against scripted query results and scripted dialog answers. An answer is
// queued before the click that opens its dialog, since the click returns after the dialog has
// closed.
class StorageWiringTest : public InMemoryFrameTest {
protected:
    void SetUp() override {
        // The base runs first, because the lines below use the db and server it provides.
        InMemoryFrameTest::SetUp();
        G_Option.ShowStorageSource = true;
        // Tests that script a query by its text call StorageQueries with this same release pair.
        // If the two drift apart, the scripted text no longer matches the one the frame sends.
        db->DBVer = qzo::app::release::kOracle21;
        db->DBVerEx = 21030000;
        // Matched by a fragment, so it answers whichever statement reads the directories.
        // AnswerHybrid picks DATA_DIR from these names, so that row has to stay.
        server.onFragment("FROM ALL_DIRECTORIES")
            .returns({{"DIRECTORY_NAME", V}}, {{QStringLiteral("DATA_DIR")}, {QStringLiteral("ext_dir")}});
    }
    // The object type and the new flag are set on the host before Init. The owner and name given
    // here come back in the ALTER texts as SCOTT.SALES and in the binds of the load statements.
    TfraStorage* Frame(bool isNew) {
        InMemoryHostForm* h = MakeHost();
        h->SetObjType(otTable);
        h->SetIsNew(isNew);
        h->fraStorage->Init("SCOTT", "SALES", isNew);
        return h->fraStorage;
    }
    // Picks a type by its caption and then runs the change handler directly. The caption must be
    // in the current list: findText gives -1 for a missing one, which leaves the combo box without
    // a selection.
    void Choose(TfraStorage* f, T kind) {
        f->cmbStorageType->setCurrentIndex(f->cmbStorageType->findText(StorageTypeCaption(kind)));
        f->cmbStorageTypeChange(f->cmbStorageType);
    }
    static QStringList Items(const TfraStorage* f) {
        QStringList items;
        for (int i = 0; i < f->cmbStorageType->count(); ++i)
            items << f->cmbStorageType->itemText(i);
        return items;
    }
    // Partition rows by name and bound, with the blank row below them.
    static void Rows(TfraStorage* f, const QStringList& names) {
        TqzStringGrid* grid = f->grdPartition;
        // Two more rows than names: the header in row 0 and the blank row at the end. For P1 and
        // P2 that makes four rows, with the names in rows 1 and 2.
        grid->setRowCount(int(names.size()) + 2);
        // The texts of all rows below the header are emptied first, so the columns not filled
        // below keep nothing from an earlier layout.
        for (int r = 1; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c)
                grid->setCells(c, r, QString());
        for (int i = 0; i < names.size(); ++i) {
            grid->setCells(0, i + 1, names[i]);
            grid->setCells(1, i + 1, QStringLiteral("MAXVALUE"));
        }
    }
    // Counts the logged statements that read the directories, each true adding 1. The log runs on
    // from the loading of the frame, so a test clears it before the step it wants to measure.
    int DirectoryReads() const {
        int n = 0;
        for (const QString& s : server.statements())
            n += s.contains(QLatin1String("ALL_DIRECTORIES"));
        return n;
    }
    // Answers the hybrid dialog: ticks or unticks its box, picks a directory.
    void AnswerHybrid(bool use, bool confirmUntick = false) {
        // Queues the handler and returns; the body runs when the dialog opens. The two flags are
        // captured by value because the parameters are gone by then.
        responder.answerDialogOf<QDialog>([this, use, confirmUntick](QDialog* box) {
            auto* d = box->findChild<TfrmHybridPartition*>();
            // The yes is queued before the box is unticked and OK is clicked, as the question
            // comes up during those steps. Leave confirmUntick false where no question is
            // expected.
            if (confirmUntick)
                responder.answer(mb::IDYES);
            d->chkHybridUsed->setChecked(use);
            if (use)
                d->fraExternal->cmbDefDir->setCurrentIndex(d->fraExternal->cmbDefDir->findText("DATA_DIR"));
            d->btnOk->click();
            return box->result();
        });
    }
    // Answers the external-partition dialog with one location.
    void AnswerExternal(const QString& location) {
        // Fills row 1 with the location and leaves row 2 blank below it. Column 0 stays empty, and
        // the clause then names just the file, as in EXTERNAL LOCATION('p1.csv').
        responder.answerDialogOf<QDialog>([location](QDialog* box) {
            auto* d = box->findChild<TfrmExternalPartition*>();
            TqzStringGrid* grid = d->fraLocation->grdLocation;
            grid->setRowCount(3);
            grid->setCells(0, 1, QString());
            grid->setCells(1, 1, location);
            grid->setCells(0, 2, QString());
            grid->setCells(1, 2, QString());
            d->btnOk->click();
            return box->result();
        });
    }

    qzo::test::ScriptedResponder responder;
};

}  // namespace

TEST_F(StorageWiringTest, HybridOnWinsOverBlockChainAndOffClearsTheExternalPartitions) {
    TfraStorage* f = Frame(false);
    Choose(f, T::ptRange);
    // The type list and the record are set separately here, which gives a blockchain table without
    // going through its dialog.
    f->MakeStorageType(TMakeStorageType::eBLOCKCHAIN);
    f->L_wBCTObjInf.bUsed = true;
    // Saving the combo box and the frame makes this state the stored one that IsChangeHybrid and
    // IsCreate compare with. The modified flag is reset as well, so that a later true comes from
    // the dialog.
    f->cmbStorageType->Save();
    f->Save();
    host->SetModified(false);
    ASSERT_TRUE(f->btnBlockChain->isEnabled());
    EXPECT_FALSE(f->fraPartition->IsActiveCell(f->grdPartition, 6, 1));

    // Switched on: only range and list remain, the blockchain setting goes and
    // its button is off; the table must be created again.
    AnswerHybrid(true);
    f->btnHybrid->click();
    EXPECT_EQ(responder.dialogs().size(), 1);
    EXPECT_TRUE(f->IsHybrid());
    EXPECT_FALSE(f->IsBlockChain());
    EXPECT_FALSE(f->L_wBCTObjInf.bUsed);
    EXPECT_EQ(Items(f), QStringList({StorageTypeCaption(T::ptRange), StorageTypeCaption(T::ptList)}));
    // The list was rebuilt with fewer entries, yet the chosen type has to survive because range is
    // still among them.
    EXPECT_EQ(f->ActiveStorageType(), T::ptRange);
    EXPECT_FALSE(f->btnBlockChain->isEnabled());
    EXPECT_TRUE(f->fraPartition->IsActiveCell(f->grdPartition, 6, 1));
    EXPECT_TRUE(f->L_wHYPTObjInf.tEXPTInf.bUsed);
    EXPECT_EQ(f->L_wHYPTObjInf.tEXPTInf.sDefDir, QStringLiteral("DATA_DIR"));
    EXPECT_EQ(f->L_sSQLHybrid.value(0), QStringLiteral("EXTERNAL PARTITION ATTRIBUTES"));
    EXPECT_TRUE(f->IsChangeHybrid());
    EXPECT_TRUE(f->IsCreate());
    EXPECT_TRUE(host->Modified());

    // Two partitions, one of them external; switching off asks first and then
    // empties the external one's cell with changed, empty settings.
    Rows(f, {"P1", "P2"});
    // P1 gets used settings and P2 default ones, so that the clearing can be seen to touch the
    // first and pass over the second.
    qzo::editors::GTEXPTObjInf ext;
    ext.tEXPTInf.bUsed = true;
    ext.tEXPTInf.wLocationInf = {{QString(), QStringLiteral("p1.csv")}};
    f->grdPartition->setCells(6, 1, kUsed);
    f->grdPartition->setObjects(6, 1, QVariant::fromValue(ext));
    f->grdPartition->setCells(6, 2, kUnused);
    f->grdPartition->setObjects(6, 2, QVariant::fromValue(qzo::editors::GTEXPTObjInf{}));
    AnswerHybrid(false, true);
    f->btnHybrid->click();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages().at(0).text,
        QStringLiteral("領域情報タブの外部パーティションの設定はクリアされます。\nチェックを変更しますか？"));
    EXPECT_FALSE(f->IsHybrid());
    EXPECT_EQ(f->ActiveStorageType(), T::ptRange);
    EXPECT_EQ(Items(f).value(0), StorageTypeCaption(T::ptNormal));
    EXPECT_TRUE(f->btnBlockChain->isEnabled());
    EXPECT_FALSE(f->fraPartition->IsActiveCell(f->grdPartition, 6, 1));
    EXPECT_EQ(f->grdPartition->Cells(6, 1), QString());
    // The cell keeps a settings object after the clearing, now empty but marked as changed. That
    // mark sets a cleared partition apart from P2, which was never external and stays unchanged.
    const auto cleared = f->grdPartition->Objects(6, 1).value<qzo::editors::GTEXPTObjInf>();
    EXPECT_TRUE(cleared.bChanged);
    EXPECT_FALSE(cleared.tEXPTInf.bUsed);
    EXPECT_TRUE(cleared.tEXPTInf.wLocationInf.isEmpty());
    EXPECT_EQ(f->grdPartition->Cells(6, 2), kUnused);
    EXPECT_FALSE(f->grdPartition->Objects(6, 2).value<qzo::editors::GTEXPTObjInf>().bChanged);
    EXPECT_TRUE(f->L_sSQLHybrid.isEmpty());
    // The table is back to not being hybrid, as it was saved, but the dialog was confirmed twice
    // on the way and the frame still asks for a new CREATE.
    EXPECT_TRUE(f->IsCreate());

    // Cancel changes nothing.
    const qzo::editors::GTEXPTObjInf before = f->L_wHYPTObjInf;
    responder.answerDialog(int(QDialog::Rejected));
    f->btnHybrid->click();
    EXPECT_EQ(f->L_wHYPTObjInf.bChanged, before.bChanged);
    EXPECT_EQ(f->L_wHYPTObjInf.bCreate, before.bCreate);
    EXPECT_FALSE(f->IsHybrid());
}

TEST_F(StorageWiringTest, HybridOffWithABlockChainSettingGivesTheBlockChainList) {
    TfraStorage* f = Frame(false);
    Choose(f, T::ptRange);
    // Just the record says blockchain here; the list is still the plain one. The confirmed hybrid
    // dialog must rebuild the list from the record.
    f->L_wBCTObjInf.bUsed = true;
    f->L_wEXPTObjInf.tEXPTInf.bUsed = true;
    // No question is scripted, as the box was not ticked before. The OK still clears the settings
    // of the external table, while the hybrid record stays unchanged.
    AnswerHybrid(false);
    f->btnHybrid->click();
    EXPECT_TRUE(f->IsBlockChain());
    EXPECT_FALSE(f->IsHybrid());
    EXPECT_EQ(Items(f).size(), 4);
    EXPECT_FALSE(f->L_wEXPTObjInf.tEXPTInf.bUsed);
    EXPECT_FALSE(f->L_wHYPTObjInf.bChanged);
}

TEST_F(StorageWiringTest, BlockChainButtonOnANewTableAndTheCreateClause) {
    TfraStorage* f = Frame(true);
    responder.answerDialogOf<QDialog>([](QDialog* box) {
        auto* d = box->findChild<TfrmBlockChain*>();
        d->chkBlockChainUsed->setChecked(true);
        d->txtBlockChainDrop->setText("30");
        d->txtBlockChainDelete->setText("365");
        d->chkLocked->setChecked(true);
        d->btnOk->click();
        return box->result();
    });
    f->btnBlockChain->click();
    EXPECT_TRUE(f->IsBlockChain());
    // On a new table the first OK sets all three flags, bCreate among them. A retention change on
    // a loaded table leaves bCreate false.
    EXPECT_TRUE(f->L_wBCTObjInf.bUsed && f->L_wBCTObjInf.bChanged && f->L_wBCTObjInf.bCreate);
    EXPECT_EQ(Items(f), QStringList({StorageTypeCaption(T::ptNormal), StorageTypeCaption(T::ptRange),
                                     StorageTypeCaption(T::ptList), StorageTypeCaption(T::ptHash)}));
    EXPECT_EQ(f->ActiveStorageType(), T::ptNormal);
    EXPECT_TRUE(host->Modified());

    // The clause has a fixed order: idle days, delete days, hashing. The locked box adds no line
    // of its own but the word LOCKED at the end of the delete line.
    const QStringList clause = {"NO DROP UNTIL 30 DAYS IDLE", "NO DELETE UNTIL 365 DAYS AFTER INSERT LOCKED",
                                "HASHING USING \"SHA2_512\" VERSION \"v1\""};
    QStringList source;
    f->GetSourceCreate(source);
    EXPECT_EQ(source.mid(0, 3), clause);

    // Cancel keeps the record and the lines of the earlier OK.
    const QStringList held = f->L_sSQLBlockChain;
    // The field is edited before Cancel, so this shows that the dialog works on its own copy: the
    // record must still say 30, not 1.
    responder.answerDialogOf<QDialog>([](QDialog* box) {
        auto* d = box->findChild<TfrmBlockChain*>();
        d->txtBlockChainDrop->setText("1");
        d->btnCancel->click();
        return box->result();
    });
    f->btnBlockChain->click();
    EXPECT_EQ(f->L_sSQLBlockChain, held);
    EXPECT_EQ(f->L_wBCTObjInf.sTableInactive, QStringLiteral("30"));
    EXPECT_TRUE(f->IsBlockChain());

    // Switched off again: the plain list, and the CREATE has no clause.
    responder.answerDialogOf<QDialog>([](QDialog* box) {
        auto* d = box->findChild<TfrmBlockChain*>();
        d->chkBlockChainUsed->setChecked(false);
        d->btnOk->click();
        return box->result();
    });
    f->btnBlockChain->click();
    EXPECT_FALSE(f->IsBlockChain());
    EXPECT_EQ(Items(f).size(), StorageTypeCaptions(otTable, qzo::app::release::kOracle21, false).size());
    // Emptied first, so that the clause lines of the earlier CREATE cannot be mistaken for new
    // ones.
    source.clear();
    f->GetSourceCreate(source);
    EXPECT_FALSE(source.join('\n').contains("NO DROP"));
}

TEST_F(StorageWiringTest, LoadedBlockChainTableAltersItsRetention) {
    // Built from the same arguments as the frame's own queries, because the scripted results are
    // looked up by the text of the statement.
    const TStorageQueries q = StorageQueries(otTable, qzo::app::release::kOracle21, 21030000);
    server.on(q.blockChain).returns({{"BLOCKCHAIN", V}}, {{"YES"}});
    server.on(q.externalHybrid).returns({{"EXTERNAL", V}, {"HYBRID", V}}, {{"NO", "NO"}});
    // The row is read as 365 days of row retention, not locked, and 30 idle days, which the checks
    // below find in sRowRetent, bLocked and sTableInactive.
    server.on(BlockChainLoadSQL())
        .returns({{"ROW_RETENTION", V},
                  {"ROW_RETENTION_LOCKED", V},
                  {"TABLE_INACTIVITY_RETENTION", V},
                  {"HASH_ALGORITHM", V}},
                 {{"365", "NO", "30", "SHA2_512"}});
    TfraStorage* f = Frame(false);
    f->cmbTBS->setText("USERS");
    f->ShowDefine();
    // Saving after the load makes the loaded values the stored state. The checks for changes and
    // for a new CREATE rest on it.
    f->Save();
    EXPECT_TRUE(f->IsBlockChain());
    EXPECT_TRUE(f->L_wBCTObjInf.bUsed);
    EXPECT_FALSE(f->L_wBCTObjInf.bChanged);
    EXPECT_EQ(f->L_wBCTObjInf.sRowRetent, QStringLiteral("365"));
    EXPECT_EQ(f->L_wBCTObjInf.sTableInactive, QStringLiteral("30"));
    EXPECT_FALSE(f->L_wBCTObjInf.bLocked);
    const auto load = server.lastStatement("ALL_BLOCKCHAIN_TABLES T");
    ASSERT_TRUE(load.has_value());
    EXPECT_EQ(load->bind("SCHEMA"), Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(load->bind("NAME"), Value(QStringLiteral("SALES")));
    EXPECT_FALSE(f->IsCreate());

    // Only the delete days changed: an ALTER, joined to the host's statement
    // on the default page.
    responder.answerDialogOf<QDialog>([](QDialog* box) {
        // The 30 in the field shows that the dialog starts from the loaded record. The drop days
        // are left alone, so they must not turn up in the ALTER.
        auto* d = box->findChild<TfrmBlockChain*>();
        EXPECT_EQ(d->txtBlockChainDrop->text(), QStringLiteral("30"));
        d->txtBlockChainDelete->setText("400");
        d->btnOk->click();
        return box->result();
    });
    f->btnBlockChain->click();
    EXPECT_FALSE(f->L_wBCTObjInf.bCreate);
    EXPECT_FALSE(f->IsCreate());
    // The held lines form a whole statement with its ALTER TABLE head. GetSourceAlterN hands out
    // the same lines without the head, since they are joined to another ALTER of the same table.
    EXPECT_EQ(f->L_sSQLBlockChain,
              QStringList({"ALTER TABLE SCOTT.SALES", "NO DELETE UNTIL 400 DAYS AFTER INSERT"}));
    QStringList alter;
    f->GetSourceAlterN(alter);
    EXPECT_EQ(alter, QStringList({"NO DELETE UNTIL 400 DAYS AFTER INSERT"}));

    // A CREATE text shown in between (the source page) writes the whole
    // clause and leaves the ALTER of the compile as it was.
    QStringList create;
    f->GetSourceCreate(create);
    EXPECT_EQ(create.mid(0, 2),
              QStringList({"NO DROP UNTIL 30 DAYS IDLE", "NO DELETE UNTIL 400 DAYS AFTER INSERT"}));
    alter.clear();
    f->GetSourceAlterN(alter);
    EXPECT_EQ(alter, QStringList({"NO DELETE UNTIL 400 DAYS AFTER INSERT"}));

    // Loading again starts from the stored table: the confirmed change is gone
    // and the loaders' query texts were put back.
    server.clearLog();
    f->ShowDefine();
    EXPECT_FALSE(f->L_wBCTObjInf.bChanged);
    EXPECT_EQ(f->L_wBCTObjInf.sRowRetent, QStringLiteral("365"));
    EXPECT_EQ(server.statements().value(0), q.blockChain);
    alter.clear();
    f->Save();
    f->GetSourceAlterN(alter);
    EXPECT_TRUE(alter.isEmpty());
}

TEST_F(StorageWiringTest, ExternalAndHybridTablesLoadTheirSettings) {
    const TStorageQueries q = StorageQueries(otTable, qzo::app::release::kOracle21, 21030000);
    server.on(q.blockChain).returns({{"BLOCKCHAIN", V}}, {{"NO"}});
    // The lower-case "yes" is deliberate input: the flag has to be recognised in either case. The
    // "unlimited" in the rows below checks the same for the reject limit.
    server.on(q.externalHybrid).returns({{"EXTERNAL", V}, {"HYBRID", V}}, {{"yes", "NO"}});
    std::vector<qzo::db::ColumnInfo> columns;
    for (const char* name :
         {"TYPE_OWNER", "TYPE_NAME", "DEFAULT_DIRECTORY_OWNER", "DEFAULT_DIRECTORY_NAME", "REJECT_LIMIT",
          "ACCESS_TYPE", "ACCESS_PARAMETERS", "PROPERTY", "LOCATION", "DIRECTORY_OWNER", "DIRECTORY_NAME"})
        columns.push_back({name, V});
    // The load returns one row per location and repeats the table-level settings in each. The
    // eleven values must follow the order of the column names above.
    auto row = [](const QString& limit, const QString& location) {
        return qzo::test::Row{"SYS",   "ORACLE_LOADER", "SYS",    "DATA_DIR", limit,     "CLOB",
                              "PARAM", "ALL",           location, "SYS",      "DATA_DIR"};
    };
    server.on(ExternalTableLoadSQL())
        .returns(columns, {row("unlimited", "a.csv"), row("unlimited", "b.csv"), row("unlimited", "c.csv")});
    TfraStorage* f = Frame(false);
    f->ShowDefine();
    EXPECT_EQ(f->ActiveStorageType(), T::ptExternal);
    EXPECT_EQ(f->ActivePage(), f->tabExternal);
    // Three rows become three locations in row order. The size is asserted first, as at(2) must
    // not be called on a shorter list.
    ASSERT_EQ(f->L_wEXPTObjInf.tEXPTInf.wLocationInf.size(), 3);
    EXPECT_EQ(f->L_wEXPTObjInf.tEXPTInf.wLocationInf.at(2).sLocation, QStringLiteral("c.csv"));
    EXPECT_TRUE(f->L_wEXPTObjInf.tEXPTInf.bUnlimited);
    EXPECT_EQ(f->fraExternal->SettingInf().wLocationInf.size(), 3);
    const auto load = server.lastStatement("ALL_EXTERNAL_LOCATIONS");
    ASSERT_TRUE(load.has_value());
    EXPECT_EQ(load->bind("OWNER"), Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(load->bind("NAME"), Value(QStringLiteral("SALES")));

    // A hybrid table: its table-level attributes, the hybrid list, and no
    // blockchain button.
    server.on(q.externalHybrid).returns({{"EXTERNAL", V}, {"HYBRID", V}}, {{"NO", "YES"}});
    // The scripted names P and S are not those of the real columns, so the load depends on
    // positions: partitioning first, subpartitioning second.
    server.on(q.partHeader).returns({{"P", V}, {"S", V}}, {{"LIST", "NONE"}});
    server.on(q.partItem).returns({{"COLUMN_NAME", V}}, {{"REGION"}});
    // A row with an empty location carries just the table-level attributes and must not add an
    // empty entry to the location list.
    server.on(HybridTableLoadSQL()).returns(columns, {row("10", "")});
    server.clearLog();
    f->ShowDefine();
    // The external and hybrid query comes second in the load, after the blockchain query at index
    // 0.
    EXPECT_EQ(server.statements().value(1), q.externalHybrid);
    EXPECT_TRUE(server.statements().contains(HybridTableLoadSQL()));
    EXPECT_EQ(f->ActiveStorageType(), T::ptList);
    EXPECT_TRUE(f->IsHybrid());
    EXPECT_TRUE(f->L_wHYPTObjInf.tEXPTInf.bUsed);
    EXPECT_EQ(f->L_wHYPTObjInf.tEXPTInf.sLimit, QStringLiteral("10"));
    EXPECT_TRUE(f->L_wHYPTObjInf.tEXPTInf.wLocationInf.isEmpty());
    // The first load left this record in use; loading the hybrid table on the same frame has to
    // reset it.
    EXPECT_FALSE(f->L_wEXPTObjInf.tEXPTInf.bUsed);
    EXPECT_FALSE(f->btnBlockChain->isEnabled());
    f->Save();
    EXPECT_FALSE(f->IsChangeHybrid());
    EXPECT_FALSE(f->IsCreate());
}

TEST_F(StorageWiringTest, GridCellsOpenTheirDialogsAndTheCreateCarriesTheirLines) {
    TfraStorage* f = Frame(true);
    Choose(f, T::ptRange);
    AnswerHybrid(true);
    f->btnHybrid->click();
    f->txtPartItem->setText("ORDER_DATE");
    Rows(f, {"P1", "P2", "P3"});
    TqzStringGrid* grid = f->grdPartition;

    AnswerExternal("p1.csv");
    // The button handler works on the current cell, so the cell is set before each click, column
    // first. Column 6 holds the external settings and column 7 the in-memory ones.
    grid->setCurrentCell(6, 1);
    grid->OnEditButtonClick(grid);
    // The quote in the name is there for the escaping: the clause must double it, giving
    // 'o''brien.csv'.
    AnswerExternal("o'brien.csv");
    grid->setCurrentCell(6, 3);
    grid->OnEditButtonClick(grid);
    responder.answerDialogOf<QDialog>([](QDialog* box) {
        auto* d = box->findChild<TfrmInmemory*>();
        EXPECT_EQ(d->ObjType(), otTable);
        d->fraInMemory->chkTBLUse->setChecked(true);
        d->btnOk->click();
        return box->result();
    });
    grid->setCurrentCell(7, 2);
    grid->OnEditButtonClick(grid);
    // The hybrid dialog, two external-partition dialogs and one in-memory dialog. A smaller count
    // would mean that a click opened nothing and its answer is still queued.
    EXPECT_EQ(responder.dialogs().size(), 4);
    EXPECT_EQ(grid->Cells(6, 1), kUsed);
    EXPECT_EQ(grid->Cells(6, 3), kUsed);
    EXPECT_EQ(grid->Cells(7, 2), kUsed);
    const auto im = grid->Objects(7, 2).value<GTIMPTObjInf>();
    EXPECT_TRUE(im.bChanged);
    EXPECT_TRUE(im.tIMPTInf.sSQL.startsWith(QStringLiteral("INMEMORY\r\n")));
    QStringList inMemory;
    // The expected lines come from the SQL the cell holds, so this test does not fix their
    // wording, just the indent of eight blanks.
    for (const QString& line : InMemoryLines(im.tIMPTInf.sSQL))
        inMemory << QStringLiteral("        ") + line;
    ASSERT_FALSE(inMemory.isEmpty());
    // P2 is not the last partition, so the comma that parts it from P3 goes to the end of its last
    // in-memory line.
    inMemory.last() += QLatin1Char(',');

    // Cleared here so that DirectoryReads counts the reads of the CREATE text alone and not those
    // of the dialogs before it.
    server.clearLog();
    QStringList source;
    f->GetSourceCreate(source);
    const QStringList hybrid = {"EXTERNAL PARTITION ATTRIBUTES", "(", "    DEFAULT DIRECTORY DATA_DIR",
                                "    REJECT LIMIT 0", ")"};
    const int head = int(source.indexOf("PARTITION BY RANGE(ORDER_DATE)"));
    // indexOf gives -1 for a missing line, so this is checked before head is used as a start
    // position. The message prints the whole source, as the indexOf result alone would not show
    // what was written.
    ASSERT_GE(head, 0) << source.join('\n').toStdString();
    const int attributes = int(source.indexOf("EXTERNAL PARTITION ATTRIBUTES"));
    ASSERT_GE(attributes, 0);
    // The external attributes belong to the table and have to stand before the PARTITION BY
    // clause.
    EXPECT_LT(attributes, head);
    EXPECT_EQ(source.mid(attributes, 5), hybrid);
    const QStringList expected =
        QStringList({"PARTITION BY RANGE(ORDER_DATE)", "(", "    PARTITION P1 VALUES LESS THAN (MAXVALUE)",
                     "        EXTERNAL LOCATION('p1.csv'),",
                     "    PARTITION P2 VALUES LESS THAN (MAXVALUE)"}) +
        inMemory +
        QStringList({"    PARTITION P3 VALUES LESS THAN (MAXVALUE)",
                     "        EXTERNAL LOCATION('o''brien.csv')", ")"});
    // Compared to the end of the source, so a line after the closing bracket fails as well.
    EXPECT_EQ(source.mid(head), expected);
    // The hybrid clause reads the directories for its own frame; the
    // partitions read them once for all of them.
    EXPECT_EQ(DirectoryReads(), 2);
}

TEST_F(StorageWiringTest, SubpartitionCellOpensTheInMemoryDialogForItsSubpartition) {
    TfraStorage* f = Frame(true);
    Choose(f, T::ptRangeHash);
    f->txtPartItem->setText("ORDER_DATE");
    f->fraPartition->txtSubPartItem->setText("ID");
    Rows(f, {"P1"});
    // In this grid the partition is in column 0, the subpartition in column 1 and the in-memory
    // cell in column 3, unlike column 7 of the partition grid.
    TqzStringGrid* sub = f->fraPartition->grdSubPartition;
    sub->setRowCount(3);
    sub->setCells(0, 1, "P1");
    sub->setCells(1, 1, "P1_A");
    responder.answerDialogOf<QDialog>([](QDialog* box) {
        auto* d = box->findChild<TfrmInmemory*>();
        EXPECT_EQ(d->fraInMemory->ObjType(), TInMemoryObjectType::SUBPARTITION);
        d->fraInMemory->chkTBLUse->setChecked(true);
        d->btnOk->click();
        return box->result();
    });
    sub->setCurrentCell(3, 1);
    sub->OnEditButtonClick(sub);
    EXPECT_EQ(sub->Cells(3, 1), kUsed);
    const auto im = sub->Objects(3, 1).value<GTIMPTObjInf>();
    ASSERT_TRUE(im.bChanged && im.tIMPTInf.bUsed);

    QStringList source;
    f->GetSourceCreate(source);
    // A subpartition is one list entry with line breaks inside, whereas the lines of a partition
    // are separate entries. The parts are therefore joined with CR LF before the lookup.
    QStringList entry{QStringLiteral("            SUBPARTITION P1_A")};
    for (const QString& line : InMemoryLines(im.tIMPTInf.sSQL))
        entry << QStringLiteral("                ") + line;
    EXPECT_TRUE(source.contains(entry.join(QStringLiteral("\r\n")))) << source.join('\n').toStdString();
}

TEST_F(StorageWiringTest, ChangesOfAStoredHybridTableAreAlters) {
    TfraStorage* f = Frame(false);
    Choose(f, T::ptRange);
    f->MakeStorageType(TMakeStorageType::eHYBRIDPARTITION);
    f->L_wHYPTObjInf.tEXPTInf.bUsed = true;
    f->txtPartItem->setText("ORDER_DATE");
    Rows(f, {"P1"});
    TqzStringGrid* grid = f->grdPartition;
    grid->setObjects(0, 1, 1);
    // The external cell starts out unused with default settings, and the saves below store that
    // state. The later change is measured against it.
    grid->setCells(6, 1, kUnused);
    grid->setObjects(6, 1, QVariant::fromValue(qzo::editors::GTEXPTObjInf{}));
    f->Save();
    f->cmbStorageType->Save();
    EXPECT_FALSE(f->IsChangeHybrid());

    AnswerExternal("p1.csv");
    grid->setCurrentCell(6, 1);
    grid->OnEditButtonClick(grid);
    // Changing the location of one partition counts as a hybrid change but can be done by an
    // ALTER, so no new CREATE is asked for.
    EXPECT_TRUE(f->IsChangeHybrid());
    EXPECT_FALSE(f->IsCreate());
    QStringList source;
    f->GetSourceAlterP(source);
    // Each statement ends with a line holding just "/", which parts it from the next one.
    EXPECT_EQ(source, QStringList({"ALTER TABLE SCOTT.SALES MODIFY PARTITION P1",
                                   "        EXTERNAL LOCATION('p1.csv')", "/"}));

    // A changed reject limit: the hybrid dialog's ALTER statement follows the
    // partition statements.
    responder.answerDialogOf<QDialog>([](QDialog* box) {
        // The box is already ticked from the record, and it stays ticked. Just the limit changes,
        // so the ALTER carries the REJECT LIMIT line and not the default directory.
        auto* d = box->findChild<TfrmHybridPartition*>();
        EXPECT_TRUE(d->chkHybridUsed->isChecked());
        d->fraExternal->txtLimit->setText("50");
        d->btnOk->click();
        return box->result();
    });
    f->btnHybrid->click();
    // Turning hybrid on or off needs the table created again; a new limit on a table that is
    // already hybrid does not.
    EXPECT_FALSE(f->L_wHYPTObjInf.bCreate);
    EXPECT_FALSE(f->IsCreate());
    source.clear();
    f->GetSourceAlterP(source);
    EXPECT_EQ(source, QStringList({"ALTER TABLE SCOTT.SALES MODIFY PARTITION P1",
                                   "        EXTERNAL LOCATION('p1.csv')", "/", "ALTER TABLE SCOTT.SALES",
                                   "REJECT LIMIT 50", "/"}));
}
