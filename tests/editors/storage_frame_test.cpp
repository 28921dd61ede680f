// The storage frame on a test host: set-up by host and version, pages and
// grids, loading an existing object from the scripted server, the checks and
// the re-create test.
#include "app/base_form.h"
#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/services.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "editors/common/field_list.h"
#include "editors/external/external_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_sql.h"
#include "fake_db_form.h"
#include "platform/application.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::editors;
using qzo::controls::TqzStringGrid;
using qzo::db::Value;
using qzo::test::FieldType;
using T = TStorageType;
namespace mb = qzo::platform::mb;

namespace {

const FieldType V = FieldType::Varchar2;

// An editor window as the index and constraint editors are: it names the
// table the object is built on.
class StorageHost : public TqzForm, public IStorageHost {
public:
    QString baseOwner, baseTable;
    QString StorageBaseTableOwner() const override { return baseOwner; }
    QString StorageBaseTableName() const override { return baseTable; }
};

class StorageFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        G_Option.UseLowerName = false;
        G_Option.ShowStorageSource = true;
        OCIVersion = 1903000000;
        form = std::make_unique<FakeDBForm>();
    }
    void TearDown() override {
        frame = nullptr;
        host.reset();
        G_Option = savedOption;
        OCIVersion = savedOci;
    }
    TfraStorage* Make(int objType, int dbVer, int dbVerEx, const QString& baseOwner = {},
                      const QString& baseTable = {}) {
        form->DBVer = dbVer;
        form->DBVerEx = dbVerEx;
        host = std::make_unique<StorageHost>();
        host->SetOwnerForm(form.get());
        host->SetObjType(objType);
        host->baseOwner = baseOwner;
        host->baseTable = baseTable;
        frame = new TfraStorage(host.get());
        return frame;
    }
    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < frame->cmbStorageType->count(); ++i)
            items << frame->cmbStorageType->itemText(i);
        return items;
    }
    void Choose(T kind) {
        frame->cmbStorageType->setCurrentIndex(frame->cmbStorageType->findText(StorageTypeCaption(kind)));
        frame->cmbStorageTypeChange(frame->cmbStorageType);
    }
    // A new range-partitioned table's partition grid, shown on its page.
    TqzStringGrid* ShownNewRangeGrid() {
        Make(otTable, 210000, 21030000);
        frame->Init("HR", "T", true);
        Choose(T::ptRange);
        host->resize(900, 600);
        host->show();
        frame->pagStorage->setCurrentWidget(frame->tabPartition);
        return frame->grdPartition;
    }
    // The queries a table loads with, answered as an object without anything
    // special; a test adds its own rules after this (the last rule answers).
    void PlainTableRules(const TStorageQueries& q) {
        server.on(q.blockChain).returns({{"BLOCKCHAIN", V}}, {{"NO"}});
        server.on(q.externalHybrid).returns({{"EXTERNAL", V}, {"HYBRID", V}}, {{"NO", "NO"}});
        server.on(q.partHeader).returns({{"PARTITIONING_TYPE", V}, {"SUBPARTITIONING_TYPE", V}});
    }
    static std::vector<qzo::db::ColumnInfo> PartitionColumns() {
        std::vector<qzo::db::ColumnInfo> cols;
        for (const char* name :
             {"PARTITION_NAME", "HIGH_VALUE", "PCT_FREE", "PCT_USED", "INI_TRANS", "MAX_TRANS", "HYBRID",
              "INMEMORY", "TABLESPACE_NAME", "INITIAL", "NEXT", "MIN_EXTENT", "MAX_EXTENT", "PCT_INCREASE",
              "FREELISTS", "FREELIST_GROUPS", "BUFFER_POOL"})
            cols.push_back({name, V});
        return cols;
    }
    static qzo::test::Row PartRow(const QString& name, const QString& bound,
                                  const QString& inMemory = "DISABLED", const QString& tbs = "USERS") {
        return {name, bound, "10", "40", "1", "255", "NO", inMemory, tbs,
                "64", "",    "1",  "",   "",  "",    "",   "DEFAULT"};
    }

    TqzOption savedOption = G_Option;
    qint64 savedOci = OCIVersion;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    std::unique_ptr<StorageHost> host;
    TfraStorage* frame = nullptr;
};

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

TEST_F(StorageFrameTest, Init_IndexAndConstraintReadTheirTablesPartitioning) {
    struct Case {
        int objType, dbVer;
        QString owner, table, p, s;
        QString sql;
        T baseMode;
        bool local;
    };
    const QString sql92 = TablePartTypeSQL(92000), sql90 = TablePartTypeSQL(90000);
    const std::vector<Case> cases = {
        {otConstraint, 100000, "HR", "EMP", "RANGE", "LIST", sql92, T::ptRangeList, true},
        {otIndex, 210000, "HR", "EMP", "HASH", "HASH", sql92, T::ptHash, true},
        {otIndex, 90000, "HR", "EMP", "RANGE", " ", sql90, T::ptRange, true},
        {otIndex, 210000, "HR", "", "RANGE", "", {}, T::ptNormal, false},
    };
    for (const Case& c : cases) {
        server.clearLog();
        server.on(c.sql).returns({{"PARTITIONING_TYPE", V}, {"SUBPARTITIONING_TYPE", V}}, {{c.p, c.s}});
        Make(c.objType, c.dbVer, c.dbVer * 100, c.owner, c.table);
        frame->Init("HR", "IX", false);
        EXPECT_EQ(frame->BaseMode, c.baseMode) << c.sql.toStdString();
        EXPECT_EQ(Items().contains(StorageTypeCaption(T::ptLocal)), c.local);
        if (c.sql.isEmpty()) {
            EXPECT_TRUE(server.statements().isEmpty());
            continue;
        }
        ASSERT_EQ(server.statements(), QStringList({c.sql}));
        const auto call = server.lastStatement("ALL_PART_TABLES");
        EXPECT_EQ(call->bind("OWNER"), Value(QStringLiteral("HR")));
        EXPECT_EQ(call->bind("NAME"), Value(QStringLiteral("EMP")));
        EXPECT_TRUE(frame->chkCache->isHidden());
        EXPECT_TRUE(frame->txtPctUsed->isHidden());
    }
    // A second Init only rebinds the name.
    const QStringList before = Items();
    frame->Init("HR", "IX2", true);
    EXPECT_EQ(Items(), before);
    EXPECT_EQ(frame->TableName, QStringLiteral("IX2"));
}

TEST_F(StorageFrameTest, Init_TableControlsByVersion) {
    struct Case {
        int dbVer, dbVerEx;
        bool compress, rowMovement, blockChain, logging;
    };
    for (const Case& c : std::vector<Case>{{90200, 9020002, false, true, false, true},
                                           {90200, 9020003, true, true, false, true},
                                           {210000, 21030000, true, true, true, true},
                                           {80000, 8000000, false, false, false, true},
                                           {73000, 7300000, false, false, false, false}}) {
        Make(otTable, c.dbVer, c.dbVerEx);
        frame->Init("HR", "T", true);
        EXPECT_EQ(!frame->chkCompress->isHidden(), c.compress) << c.dbVerEx;
        EXPECT_EQ(!frame->chkRowMovement->isHidden(), c.rowMovement) << c.dbVer;
        EXPECT_EQ(!frame->btnBlockChain->isHidden(), c.blockChain) << c.dbVer;
        EXPECT_EQ(!frame->cmbBufPool->isHidden(), c.logging) << c.dbVer;
        EXPECT_EQ(frame->cmbStorageType->currentText(), StorageTypeCaption(T::ptNormal));
        EXPECT_EQ(frame->ActivePage(), frame->tabDefault);
    }
    Make(otCluster, 210000, 21030000);
    frame->Init("HR", "C", true);
    EXPECT_TRUE(frame->pnlStorageType->isHidden());
    Make(otMaterializedViewLog, 210000, 21030000);
    frame->Init("HR", "L", true);
    EXPECT_TRUE(frame->txtList->isHidden());
    EXPECT_TRUE(frame->cmbBufPool->isHidden());
}

TEST_F(StorageFrameTest, LabelsAreWrittenInFullWidthKatakana) {
    // Half-width katakana ("ｴｸｽﾃﾝﾄｻｲｽﾞ") is hard to read in the labels' font.
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "T", true);
    int labels = 0;
    for (const QLabel* l : frame->findChildren<QLabel*>()) {
        ++labels;
        const QString text = l->text();
        EXPECT_FALSE(std::any_of(text.begin(), text.end(),
                                 [](QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; }))
            << l->objectName().toStdString() << " " << text.toStdString();
    }
    EXPECT_GT(labels, 10);
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("lblSize"))->text(),
              QStringLiteral("エクステントサイズ"));
}

// ---------------------------------------------------------------------------
// Pages and grids

TEST_F(StorageFrameTest, StorageTypeChoosesPagesHeadersAndButtons) {
    Make(otTable, 190000, 19030000);
    frame->Init("HR", "T", true);
    host->SetModified(false);
    Choose(T::ptList);
    EXPECT_EQ(frame->ActivePage(), frame->tabPartition);
    EXPECT_EQ(frame->grdPartition->Cells(1, 0), QStringLiteral("値リスト"));
    EXPECT_FALSE(frame->btnHybrid->isHidden());
    EXPECT_TRUE(frame->fraPartition->pnlSubPartition->isHidden());
    EXPECT_TRUE(frame->chkLogging->isHidden());
    EXPECT_TRUE(host->Modified());
    Choose(T::ptRangeList);
    EXPECT_FALSE(frame->fraPartition->pnlSubPartition->isHidden());
    EXPECT_EQ(frame->grdPartition->Cells(1, 0), QStringLiteral("上限値"));
    EXPECT_EQ(frame->fraPartition->grdSubPartition->Cells(2, 0), QStringLiteral("値リスト"));
    EXPECT_TRUE(frame->btnHybrid->isHidden());
    Choose(T::ptIndexOrganized);
    EXPECT_EQ(frame->ActivePage(), frame->tabDefault);
    EXPECT_FALSE(frame->grpOverFlow->isHidden());
    EXPECT_FALSE(frame->chkMapping->isHidden());
    EXPECT_TRUE(frame->txtPctUsed->isHidden());
    EXPECT_TRUE(frame->chkCache->isHidden());
    EXPECT_TRUE(frame->chkRowMovement->isHidden());
    EXPECT_FALSE(frame->chkLogging->isHidden());
    Choose(T::ptNormal);
    EXPECT_TRUE(frame->grpOverFlow->isHidden());
    EXPECT_FALSE(frame->txtPctUsed->isHidden());
    EXPECT_FALSE(frame->chkCompress->isHidden());
    Choose(T::ptTemp);
    EXPECT_EQ(frame->ActivePage(), frame->tabTemporary);

    // Choosing a partitioned kind empties both sides.
    Choose(T::ptRange);
    frame->txtPartItem->setText("ID");
    frame->grdPartition->setCells(0, 1, "P1");
    Choose(T::ptHash);
    EXPECT_TRUE(frame->txtPartItem->text().isEmpty());
    EXPECT_TRUE(frame->grdPartition->Cells(0, 1).isEmpty());

    // An empty selection reads as the plain kind.
    frame->cmbStorageType->setCurrentIndex(-1);
    EXPECT_EQ(frame->ActiveStorageType(), T::ptNormal);
}

TEST_F(StorageFrameTest, DialogCellsTakeOnlyTabAndArrows) {
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "T", true);
    Choose(T::ptRange);
    host->resize(900, 600);
    TqzStringGrid* grid = frame->grdPartition;
    grid->setRowCount(3);
    grid->setCells(7, 1, QStringLiteral("未使用"));
    grid->setFocus();
    grid->setCurrentCell(7, 1);
    auto keyTo = [grid](int key) {
        QWidget* editor = grid->InplaceEditor();
        QTest::keyClick(editor && editor->isVisible() ? editor : static_cast<QWidget*>(grid), Qt::Key(key));
    };
    keyTo(Qt::Key_A);
    keyTo(Qt::Key_Delete);
    keyTo(Qt::Key_Backspace);
    if (grid->InplaceEditor() && grid->InplaceEditor()->isVisible()) {
        EXPECT_EQ(grid->InplaceEditor()->text(), QStringLiteral("未使用"));
    }
    keyTo(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    keyTo(Qt::Key_Up);
    keyTo(Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 8);
    EXPECT_EQ(grid->Cells(7, 1), QStringLiteral("未使用"));
    // Typing into an inactive cell changes nothing: column 6 is grey without hybrid.
    grid->setCurrentCell(6, 1);
    EXPECT_FALSE(grid->Editing());
    keyTo(Qt::Key_X);
    EXPECT_TRUE(grid->Cells(6, 1).isEmpty());
    grid->setCurrentCell(0, 1);
    EXPECT_TRUE(grid->Editing());
}

TEST_F(StorageFrameTest, RowsTypedInsertedAndDeleted) {
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "T", true);
    Choose(T::ptRangeHash);
    host->SetModified(false);
    TqzStringGrid* grid = frame->grdPartition;
    grid->Save();
    grid->setCells(0, 1, "P1");
    frame->fraPartition->grdPartitionSetEditText(grid, 0, 1, "P1");
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("MAXVALUE"));
    EXPECT_FALSE(grid->Objects(0, 2).isValid());
    EXPECT_TRUE(host->Modified());
    // Typing into a row above the last adds nothing.
    frame->fraPartition->grdPartitionSetEditText(grid, 2, 1, "10");
    EXPECT_EQ(grid->RowCount(), 3);

    TqzStringGrid* sub = frame->fraPartition->grdSubPartition;
    sub->setCells(1, 1, "S1");
    frame->fraPartition->grdPartitionSetEditText(sub, 1, 1, "S1");
    EXPECT_EQ(sub->RowCount(), 3);
    EXPECT_TRUE(sub->Cells(2, 1).isEmpty());

    // Insert at the current row: the row below moves down, the new row is new.
    grid->setObjects(0, 1, 1);
    grid->setCurrentCell(0, 1);
    frame->fraPartition->btnPartInsClick(frame->fraPartition->btnPartIns);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_TRUE(grid->Cells(0, 1).isEmpty());
    EXPECT_FALSE(grid->Objects(0, 1).isValid());
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("P1"));
    EXPECT_EQ(grid->Objects(0, 2).toInt(), 1);

    // Deleting stops at the last data row, and still marks the host modified.
    sub->setCurrentCell(0, 1);
    frame->fraPartition->btnPartDelClick(frame->fraPartition->btnSubPartDel);
    EXPECT_EQ(sub->RowCount(), 2);
    host->SetModified(false);
    frame->fraPartition->btnPartDelClick(frame->fraPartition->btnSubPartDel);
    EXPECT_EQ(sub->RowCount(), 2);
    EXPECT_TRUE(host->Modified());

    // The parent-partition pick list: each name once, no blanks.
    grid->setCells(0, 1, "P0");
    grid->setCells(0, 3, "P0");
    QStringList items{"stale"};
    frame->fraPartition->grdGetPickListItems(sub, 0, 1, items);
    EXPECT_EQ(items, QStringList({"P0", "P1"}));
    frame->fraPartition->grdGetPickListItems(grid, 16, 1, items);
    EXPECT_EQ(items, QStringList({"KEEP", "RECYCLE", "DEFAULT"}));
}

TEST_F(StorageFrameTest, MakeStorageTypeKeepsSelectionAndBaseline) {
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "T", false);
    frame->cmbStorageType->Save();
    host->SetModified(false);
    frame->MakeStorageType(TMakeStorageType::eHYBRIDPARTITION);
    EXPECT_EQ(frame->cmbStorageType->currentIndex(), -1);
    EXPECT_EQ(frame->ActiveStorageType(), T::ptNormal);
    EXPECT_FALSE(frame->cmbStorageType->IsChanged());
    EXPECT_TRUE(frame->IsHybrid());
    EXPECT_EQ(frame->ActivePage(), frame->tabDefault);
    EXPECT_FALSE(host->Modified());

    frame->MakeStorageType(TMakeStorageType::eNORMAL);
    frame->cmbStorageType->setCurrentIndex(frame->cmbStorageType->findText(StorageTypeCaption(T::ptRange)));
    frame->cmbStorageType->setSaveValue(StorageTypeCaption(T::ptNormal));
    frame->MakeStorageType(TMakeStorageType::eBLOCKCHAIN);
    EXPECT_EQ(frame->ActiveStorageType(), T::ptRange);
    EXPECT_TRUE(frame->cmbStorageType->IsChanged());
    EXPECT_TRUE(frame->IsBlockChain());
    EXPECT_FALSE(frame->IsHybrid());
    EXPECT_EQ(frame->cmbStorageType->count(), 4);
}

TEST_F(StorageFrameTest, ColumnPickerQuotesTheChosenNames) {
    server.on(kFieldListSQL).returns({{"COLUMN_NAME", V}}, {{"ID"}, {"order"}, {"SAL"}});
    Make(otIndex, 210000, 21030000, "HR", "EMP");
    server.on(TablePartTypeSQL(210000)).returns({{"P", V}, {"S", V}});
    frame->Init("HR", "IX", true);
    frame->txtPartItem->setText("ID,");
    struct Case {
        QStringList choose;
        QString text;
    };
    for (const Case& c : std::vector<Case>{{{"order", "SAL"}, "\"order\", SAL"}, {{}, "\"order\", SAL"}}) {
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmFieldList>([&](TfrmFieldList* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("項目一覧 - HR.EMP @ ORCL"));
            d->btnDelAll->click();
            for (const QString& name : c.choose) {
                for (int i = 0; i < d->lstAll->count(); ++i)
                    d->lstAll->item(i)->setSelected(d->lstAll->item(i)->text() == name);
                d->btnIns->click();
            }
            d->btnSelect->click();
            return d->result();
        });
        frame->fraPartition->btnFieldClick(frame->fraPartition->btnField);
        EXPECT_EQ(frame->txtPartItem->text(), c.text);
    }
}

TEST_F(StorageFrameTest, EditButtonsWarnForStoredPartitionsAndWorkOnACopy) {
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "T", false);
    host->SetIsNew(false);
    Choose(T::ptRange);
    frame->cmbStorageType->Save();
    TqzStringGrid* grid = frame->grdPartition;
    grid->setRowCount(3);
    grid->setCells(0, 1, "P1");
    grid->setCells(8, 1, "USERS");
    grid->setObjects(6, 1, QVariant::fromValue(qzo::editors::GTEXPTObjInf{}));
    grid->Save();
    int calls = 0;
    frame->fraPartition->OnExternalPartitionDialog = [&](qzo::editors::GTEXPTInf& inf) {
        ++calls;
        inf.bUsed = true;
        inf.sDefDir = "D1";
        return true;
    };
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        grid->setCurrentCell(6, 1);
        frame->fraPartition->grdEditButtonClick(grid);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("既存のパーティションは外部パーティションに変更できません。"));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(grid->Objects(6, 1).value<qzo::editors::GTEXPTObjInf>().bChanged);

    // A row the user added opens the dialog; OK stores the new settings.
    grid->setCells(0, 2, "P2");
    grid->setCurrentCell(6, 2);
    frame->fraPartition->grdEditButtonClick(grid);
    EXPECT_EQ(calls, 1);
    const auto ext = grid->Objects(6, 2).value<qzo::editors::GTEXPTObjInf>();
    EXPECT_TRUE(ext.bChanged);
    EXPECT_EQ(ext.tEXPTInf.sDefDir, QStringLiteral("D1"));
    EXPECT_EQ(grid->Cells(6, 2), QStringLiteral("使用"));

    // Cancel leaves the row object as it was.
    GTIMPTObjInf im;
    im.tIMPTInf.sSQL = "INMEMORY";
    grid->setObjects(7, 1, QVariant::fromValue(im));
    QString named;
    frame->fraPartition->OnInMemoryDialog = [&](const QString& pt, const QString& sub, GTIMPTInf& inf) {
        named = pt + "/" + sub;
        inf.sSQL = "changed";
        return false;
    };
    grid->setCurrentCell(7, 1);
    frame->fraPartition->grdEditButtonClick(grid);
    EXPECT_EQ(named, QStringLiteral("P1/"));
    EXPECT_EQ(grid->Objects(7, 1).value<GTIMPTObjInf>().tIMPTInf.sSQL, QStringLiteral("INMEMORY"));
}

// ---------------------------------------------------------------------------
// Loading an existing object

TEST_F(StorageFrameTest, ShowDefine_RangeTableWithThreePartitions) {
    const TStorageQueries q = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(q);
    server.on(q.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "NONE"}});
    server.on(q.partItem).returns({{"COLUMN_NAME", V}}, {{"ORDER_DATE"}, {"region"}});
    server.on(q.partition)
        .returns(PartitionColumns(), {PartRow("P1", "TO_DATE('2024-01-01')", "ENABLED"),
                                      PartRow("P2", "MAXVALUE"), PartRow("P3", "X")});
    server.on(PartInMemorySQL(false))
        .returns({{"C", V}, {"P", V}, {"D", V}, {"U", V}},
                 {{"FOR QUERY LOW", "NONE", "AUTO", "NO DUPLICATE"}});
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "SALES", false);
    frame->cmbTBS->setText("USERS");
    frame->ShowDefine();

    EXPECT_EQ(server.statements(),
              QStringList({q.blockChain, q.externalHybrid, q.partHeader, TableIntervalSQL(), q.partItem,
                           q.partition, PartInMemorySQL(false), q.subPartItem, q.subPartition, q.idxPart}));
    const auto blockChain = server.lastStatement("ALL_BLOCKCHAIN_TABLES");
    EXPECT_EQ(blockChain->bind("SCHEMA_NAME"), Value(QStringLiteral("HR")));
    EXPECT_EQ(blockChain->bind("TABLE_NAME"), Value(QStringLiteral("SALES")));
    const auto inMemory = server.lastStatement("INMEMORY_COMPRESSION");
    EXPECT_EQ(inMemory->bind("PTNAME"), Value(QStringLiteral("P1")));
    EXPECT_EQ(inMemory->bind("NAME"), Value(QStringLiteral("SALES")));

    EXPECT_EQ(frame->ActiveStorageType(), T::ptRange);
    EXPECT_EQ(frame->ActivePage(), frame->tabPartition);
    EXPECT_EQ(frame->txtPartItem->text(), QStringLiteral("ORDER_DATE, \"region\""));
    TqzStringGrid* grid = frame->grdPartition;
    ASSERT_EQ(grid->RowCount(), 5);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid->Objects(0, r).toInt(), r);
    EXPECT_FALSE(grid->Objects(0, 4).isValid());
    EXPECT_TRUE(grid->Rows(4).join("").isEmpty());
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("TO_DATE('2024-01-01')"));
    EXPECT_EQ(grid->Cells(6, 1), QStringLiteral("未使用"));
    EXPECT_EQ(grid->Cells(7, 1), QStringLiteral("使用"));
    EXPECT_EQ(grid->Cells(7, 2), QStringLiteral("未使用"));
    const auto im = grid->Objects(7, 1).value<GTIMPTObjInf>();
    EXPECT_FALSE(im.bChanged);
    EXPECT_EQ(im.tIMPTInf.sSQL,
              "INMEMORY\r\nMEMCOMPRESS FOR QUERY LOW\r\nPRIORITY NONE\r\nDISTRIBUTE AUTO\r\nNO DUPLICATE");
    EXPECT_TRUE(grid->Objects(6, 2).isValid());
    EXPECT_EQ(frame->fraPartition->grdSubPartition->RowCount(), 2);
}

// An object the dictionary does not list as partitioned costs no read of keys
// or partitions, and its pages hold what empty reads leave: also after a load
// of the same frame that found partitions. An external table, which may be
// partitioned, still reads them.
TEST_F(StorageFrameTest, ShowDefine_AnObjectNotListedAsPartitionedReadsNoKeysOrPartitions) {
    const TStorageQueries q = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(q);
    server.on(q.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "NONE"}});
    server.on(q.partItem).returns({{"COLUMN_NAME", V}}, {{"ORDER_DATE"}});
    server.on(q.partition).returns(PartitionColumns(), {PartRow("P1", "MAXVALUE")});
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "SALES", false);
    frame->cmbTBS->setText("USERS");
    frame->ShowDefine();
    ASSERT_EQ(frame->ActiveStorageType(), T::ptRange);
    ASSERT_EQ(frame->grdPartition->Cells(0, 1), "P1");

    // The same frame loads the table again, no longer partitioned.
    PlainTableRules(q);
    server.clearLog();
    frame->Init("HR", "SALES", false);
    frame->cmbTBS->setText("USERS");
    frame->ShowDefine();
    EXPECT_EQ(server.statements(), QStringList({q.blockChain, q.externalHybrid, q.partHeader}));
    EXPECT_EQ(frame->ActiveStorageType(), T::ptNormal);
    EXPECT_EQ(frame->txtPartItem->text(), "");
    EXPECT_EQ(frame->grdPartition->RowCount(), 2);
    EXPECT_TRUE(frame->grdPartition->Rows(1).join("").isEmpty());
    EXPECT_EQ(frame->fraPartition->grdSubPartition->RowCount(), 2);

    // A new frame with a plain table builds no partition page at all.
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "PLAIN", false);
    frame->cmbTBS->setText("USERS");
    frame->ShowDefine();
    EXPECT_EQ(frame->grdPartition.built(), nullptr);

    // An external table reads its keys and partitions without the header.
    server.on(q.externalHybrid).returns({{"EXTERNAL", V}, {"HYBRID", V}}, {{"YES", "NO"}});
    server.clearLog();
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "EXT", false);
    frame->ShowDefine();
    EXPECT_FALSE(server.statements().contains(q.partHeader));
    EXPECT_TRUE(server.statements().contains(q.partItem));
    EXPECT_TRUE(server.statements().contains(q.partition));
    EXPECT_TRUE(server.statements().contains(q.subPartItem));
    EXPECT_TRUE(server.statements().contains(q.subPartition));
}

TEST_F(StorageFrameTest, ShowDefine_KindsOfStoredObjects) {
    const TStorageQueries t = StorageQueries(otTable, 210000, 21030000);
    {
        SCOPED_TRACE("HASH/HASH still fills its subpartitions");
        PlainTableRules(t);
        server.on(t.partHeader).returns({{"P", V}, {"S", V}}, {{"HASH", "HASH"}});
        server.on(t.partition).returns(PartitionColumns(), {PartRow("P1", "")});
        server.on(t.subPartition)
            .returns({{"P", V}, {"S", V}, {"H", V}, {"I", V}, {"T", V}},
                     {{"P1", "S1", "", "DISABLED", "USERS"}});
        Make(otTable, 210000, 21030000);
        frame->Init("HR", "H", false);
        frame->ShowDefine();
        EXPECT_EQ(frame->ActiveStorageType(), T::ptHash);
        EXPECT_EQ(frame->fraPartition->grdSubPartition->Cells(1, 1), QStringLiteral("S1"));
        EXPECT_EQ(frame->fraPartition->grdSubPartition->Cells(3, 1), QStringLiteral("未使用"));
        EXPECT_EQ(frame->fraPartition->grdSubPartition->Objects(0, 1).toInt(), 1);
    }
    {
        SCOPED_TRACE("REFERENCE partitioning shows as range");
        PlainTableRules(t);
        server.on(t.partHeader).returns({{"P", V}, {"S", V}}, {{"REFERENCE", "NONE"}});
        server.on(t.partition).returns(PartitionColumns(), {PartRow("P1", "")});
        server.on(t.subPartition).returns({{"P", V}, {"S", V}, {"H", V}, {"I", V}, {"T", V}});
        Make(otTable, 210000, 21030000);
        frame->Init("HR", "R", false);
        frame->ShowDefine();
        EXPECT_EQ(frame->ActiveStorageType(), T::ptRange);
    }
    {
        SCOPED_TRACE("a table without tablespace is temporary");
        server.on(t.partition).returns(PartitionColumns());
        Make(otTable, 210000, 21030000);
        frame->Init("HR", "TMP", false);
        frame->rdoSession->setChecked(true);
        frame->ShowDefine();
        EXPECT_EQ(frame->ActiveStorageType(), T::ptTemp);
        EXPECT_EQ(frame->ActivePage(), frame->tabTemporary);
        EXPECT_EQ(frame->grdPartition->RowCount(), 2);
    }
    {
        SCOPED_TRACE("an index without tablespace");
        const TStorageQueries i = StorageQueries(otIndex, 210000, 21030000);
        server.on(i.partHeader).returns({{"P", V}, {"S", V}});
        Make(otIndex, 210000, 21030000);
        frame->Init("HR", "IX", false);
        frame->ShowDefine();
        EXPECT_EQ(frame->cmbStorageType->currentText(), StorageTypeCaption(T::ptTemp));
        EXPECT_FALSE(frame->isEnabled());
    }
}

// Range-list tables came with 9.2: a 9.2 server's table loads with its
// subpartitions, and a release just before it asks for none.
TEST_F(StorageFrameTest, ShowDefine_SubpartitionsReadFromNinePointTwo) {
    namespace rel = qzo::app::release;
    struct Case {
        int dbVer, dbVerEx;
        int subpartitionReads;
    } cases[] = {{rel::kOracle9_2, 9020001, 1}, {rel::kOracle9_2 - 1, 9010000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        const TStorageQueries t = StorageQueries(otTable, c.dbVer, c.dbVerEx);
        PlainTableRules(t);
        server.on(t.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "LIST"}});
        server.on(t.partition).returns(PartitionColumns(), {PartRow("P1", "100")});
        auto& sub = server.on(t.subPartition)
                        .returns({{"P", V}, {"S", V}, {"H", V}, {"I", V}, {"T", V}},
                                 {{"P1", "S1", "'A'", "DISABLED", "USERS"}});
        Make(otTable, c.dbVer, c.dbVerEx);
        frame->Init("HR", "RL", false);
        frame->ShowDefine();
        EXPECT_EQ(sub.calls(), c.subpartitionReads);
        if (c.subpartitionReads) {
            EXPECT_EQ(frame->ActiveStorageType(), T::ptRangeList);
            EXPECT_EQ(frame->fraPartition->grdSubPartition->Cells(1, 1), QStringLiteral("S1"));
        }
    }
}

TEST_F(StorageFrameTest, ShowDefine_LocalIndexTakesItsRowsFromTheIndex) {
    const TStorageQueries i = StorageQueries(otIndex, 210000, 21030000);
    server.on(TablePartTypeSQL(210000)).returns({{"P", V}, {"S", V}}, {{"RANGE", "NONE"}});
    server.on(i.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "NONE"}});
    server.on(i.partItem).returns({{"COLUMN_NAME", V}}, {{"ID"}});
    server.on(i.partition)
        .returns(PartitionColumns(), {{"IP1", "10", "10", " ", "2", "255", "DISABLED", "DISABLED", "IDX",
                                       "64", "", "1", "", "", "", " ", "DEFAULT"}});
    server.on(i.idxPart).returns({{"LOCALITY", V}}, {{"LOCAL"}});
    Make(otIndex, 210000, 21030000, "HR", "EMP");
    frame->Init("HR", "IX", false);
    frame->cmbTBS->setText("IDX");
    frame->ShowDefine();
    EXPECT_EQ(frame->ActiveStorageType(), T::ptLocal);
    EXPECT_EQ(frame->grdPartition->Cells(0, 1), QStringLiteral("IP1"));
    EXPECT_EQ(frame->grdPartition->Cells(6, 1), QStringLiteral("未使用"));
    EXPECT_EQ(frame->grdPartition->Cells(7, 1), QStringLiteral("未使用"));
    EXPECT_FALSE(frame->txtPartItem->isEnabled());
    EXPECT_FALSE(frame->fraPartition->IsActiveCell(frame->grdPartition, 1, 1));
    const auto call = server.lastStatement("ALL_IND_PARTITIONS");
    EXPECT_EQ(call->bind("OWNER"), Value(QStringLiteral("HR")));
    EXPECT_EQ(call->bind("NAME"), Value(QStringLiteral("IX")));
}

TEST_F(StorageFrameTest, ShowDefine_IndexOrganizedTableWithMappingAndOverflow) {
    const TStorageQueries t = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(t);
    server.on(t.iotType).returns({{"IOT_TYPE", V}}, {{"IOT_MAPPING"}, {"IOT_OVERFLOW"}});
    std::vector<qzo::db::ColumnInfo> cols;
    for (int c = 0; c < 14; ++c)
        cols.push_back({QString("C%1").arg(c), V});
    server.on(t.iotOverFlowTBS)
        .returns(cols,
                 {{"30", "OVF", "5", "40", "2", "255", "65536", "1048576", "1", "100", "0", "1", "1", "KEEP"},
                  {"99", "OTHER", "", "", "", "", "", "", "", "", "", "", "", ""}});
    std::vector<qzo::db::ColumnInfo> top;
    for (int c = 0; c < 13; ++c)
        top.push_back({QString("T%1").arg(c), V});
    server.on(IOTTopIndexSQL())
        .returns(top, {{"TOPTBS", "10", "2", "255", "65536", "", "1", "2147483645", "", "1", "1", "DEFAULT",
                        "NO"}});
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "IOT", false);
    frame->isIOT = true;
    frame->ShowDefine();
    EXPECT_EQ(frame->ActiveStorageType(), T::ptIndexOrganized);
    EXPECT_TRUE(frame->chkMapping->isChecked());
    EXPECT_TRUE(frame->chkOverFlow->isChecked());
    EXPECT_TRUE(frame->cmbIOTTBS->isEnabled());
    EXPECT_EQ(frame->txtPctThreshold->text(), QStringLiteral("30"));
    EXPECT_EQ(frame->cmbIOTTBS->Text(), QStringLiteral("OVF"));
    EXPECT_EQ(frame->txtIOTInit->text(), QStringLiteral("64"));
    EXPECT_EQ(frame->cmbIOTInit->currentText(), QStringLiteral("KB"));
    EXPECT_EQ(frame->cmbIOTBufPool->currentText(), QStringLiteral("KEEP"));
    EXPECT_EQ(frame->cmbTBS->Text(), QStringLiteral("TOPTBS"));
    EXPECT_EQ(frame->txtPctFree->text(), QStringLiteral("10"));
    EXPECT_FALSE(frame->chkLogging->isChecked());
    EXPECT_TRUE(server.statements().contains(IOTTopIndexSQL()));
}

TEST_F(StorageFrameTest, ShowDefine_ClusterColumnsAndOldClientBounds) {
    const TStorageQueries t = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(t);
    server.on(t.column).returns({{"N", V},
                                 {"T", V},
                                 {"L", FieldType::Number},
                                 {"P", FieldType::Number},
                                 {"S", FieldType::Number},
                                 {"CL", FieldType::Number},
                                 {"U", V}},
                                {{"DEPTNO", "NUMBER", 22, 2, 0, 0, "B"}});
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "EMP", false);
    frame->cmbTBS->setText("USERS");  // a clustered table lies in its cluster's tablespace
    frame->cmbCluster->setText("EMP_CLU");
    frame->ShowDefine();
    EXPECT_EQ(frame->ActiveStorageType(), T::ptCluster);
    ASSERT_EQ(frame->fraCluster->lstColumn->topLevelItemCount(), 1);
    EXPECT_EQ(frame->fraCluster->lstColumn->topLevelItem(0)->text(0), QStringLiteral("DEPTNO"));
    EXPECT_EQ(frame->fraCluster->lstColumn->topLevelItem(0)->text(1), QStringLiteral("NUMBER"));
    const auto call = server.lastStatement("ALL_TAB_COLUMNS");
    EXPECT_EQ(call->bind("TABLENAME"), Value(QStringLiteral("EMP_CLU")));

    // A client before release 10 gets LONG columns as UTF-16 bytes.
    OCIVersion = 920000000;
    QStringEncoder encode(QStringEncoder::Utf16BE);
    std::vector<qzo::db::ColumnInfo> cols = PartitionColumns();
    cols[1].type = FieldType::LongRaw;
    qzo::test::Row row = PartRow("P1", "");
    row[1] = Value(QByteArray(encode(QStringLiteral("TO_DATE(' 2024-01-01 00:00:00') "))));
    server.on(t.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "NONE"}});
    server.on(t.partition).returns(cols, {row});
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "OLD", false);
    frame->ShowDefine();
    EXPECT_EQ(frame->grdPartition->Cells(1, 1), QStringLiteral("TO_DATE(' 2024-01-01 00:00:00')"));
}

TEST_F(StorageFrameTest, ShowDefine_StopsAtADatabaseErrorAndClosesItsQueries) {
    const TStorageQueries t = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(t);
    server.on(t.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "NONE"}});
    server.on(t.partItem).fails(942, "ORA-00942: table or view does not exist");
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "T", false);
    EXPECT_THROW(frame->ShowDefine(), qzo::db::DbError);
    EXPECT_FALSE(server.statements().contains(t.partition));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---------------------------------------------------------------------------
// Checks and the re-create test

TEST_F(StorageFrameTest, CheckNamesTheFirstProblemAndItsPlace) {
    struct Case {
        const char* name;
        T kind;
        std::function<void(TfraStorage*)> fill;
        QString message;
        std::function<QWidget*(TfraStorage*)> focus;
        int col, row;
    };
    auto part = [](TfraStorage* f) { return f->grdPartition.get(); };
    auto sub = [](TfraStorage* f) { return f->fraPartition->grdSubPartition; };
    const std::vector<Case> cases = {
        {"no key", T::ptRange, [](TfraStorage*) {}, "パーティション列名を指定して下さい。",
         [](TfraStorage* f) { return f->txtPartItem.get(); }, -1, -1},
        {"unnamed row", T::ptHash,
         [](TfraStorage* f) {
             f->txtPartItem->setText("ID");
             f->grdPartition->setCells(8, 1, "USERS");
         },
         "パーティション名を指定して下さい。", part, 0, 1},
        {"no partition", T::ptHash, [](TfraStorage* f) { f->txtPartItem->setText("ID"); },
         "パーティションを１つ以上指定して下さい。", part, -1, -1},
        {"no bound", T::ptRange,
         [](TfraStorage* f) {
             f->txtPartItem->setText("ID");
             f->grdPartition->setCells(0, 1, "P1");
         },
         "上限値を指定して下さい。", part, 1, 1},
        {"no value list", T::ptListHash,
         [](TfraStorage* f) {
             f->txtPartItem->setText("ID");
             f->grdPartition->setCells(0, 1, "P1");
         },
         "値リストを指定して下さい。", part, 1, 1},
        {"no subpartition key", T::ptRangeHash,
         [](TfraStorage* f) {
             f->txtPartItem->setText("ID");
             f->grdPartition->setCells(0, 1, "P1");
             f->grdPartition->setCells(1, 1, "10");
         },
         "サブパーティション列名を指定して下さい。",
         [](TfraStorage* f) { return f->fraPartition->txtSubPartItem; }, -1, -1},
        {"subpartition without parent", T::ptRangeHash,
         [](TfraStorage* f) {
             f->txtPartItem->setText("ID");
             f->fraPartition->txtSubPartItem->setText("ID");
             f->grdPartition->setCells(0, 1, "P1");
             f->grdPartition->setCells(1, 1, "10");
             f->fraPartition->grdSubPartition->setCells(1, 1, "S1");
         },
         "パーティション名を指定して下さい。", sub, 0, 1},
        {"subpartition without name", T::ptRangeHash,
         [](TfraStorage* f) {
             f->txtPartItem->setText("ID");
             f->fraPartition->txtSubPartItem->setText("ID");
             f->grdPartition->setCells(0, 1, "P1");
             f->grdPartition->setCells(1, 1, "10");
             f->fraPartition->grdSubPartition->setRowCount(3);
             f->fraPartition->grdSubPartition->setCells(0, 1, "P1");  // only the parent: passes
             f->fraPartition->grdSubPartition->setCells(0, 2, "P1");
             f->fraPartition->grdSubPartition->setCells(4, 2, "USERS");
         },
         "サブパーティション名を指定して下さい。", sub, 1, 2},
        {"range-list subpartition without values", T::ptRangeList,
         [](TfraStorage* f) {
             f->txtPartItem->setText("ID");
             f->fraPartition->txtSubPartItem->setText("ID");
             f->grdPartition->setCells(0, 1, "P1");
             f->grdPartition->setCells(1, 1, "10");
             f->fraPartition->grdSubPartition->setCells(0, 1, "P1");
             f->fraPartition->grdSubPartition->setCells(1, 1, "S1");
         },
         "値リストを指定して下さい。", sub, 2, 1},
        {"cluster", T::ptCluster, [](TfraStorage*) {}, "クラスタを指定して下さい。",
         [](TfraStorage* f) { return f->cmbCluster.get(); }, -1, -1},
        {"threshold", T::ptIndexOrganized, [](TfraStorage* f) { f->txtPctThreshold->setText("51"); },
         "しきい値は1～50%の範囲で指定して下さい。", [](TfraStorage* f) { return f->txtPctThreshold; }, -1,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(otTable, 210000, 21030000);
        frame->Init("HR", "T", true);
        host->show();
        Choose(c.kind);
        frame->txtPctThreshold->setEnabled(true);
        c.fill(frame);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(frame->Check(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, c.message);
        QWidget* target = c.focus(frame);
        if (c.col >= 0) {
            auto* grid = static_cast<TqzStringGrid*>(target);
            EXPECT_EQ(grid->Col(), c.col);
            EXPECT_EQ(grid->Row(), c.row);
        }
        host->hide();
    }
    // What passes: thresholds 1 and 50, an empty one, and an empty last row.
    for (const QString value : {"1", "50", ""}) {
        Make(otTable, 210000, 21030000);
        frame->Init("HR", "T", true);
        Choose(T::ptIndexOrganized);
        frame->txtPctThreshold->setText(value);
        EXPECT_NO_THROW(frame->Check()) << value.toStdString();
    }
    Choose(T::ptRangeHash);
    frame->txtPartItem->setText("ID");
    frame->fraPartition->txtSubPartItem->setText("ID");
    frame->grdPartition->setRowCount(3);
    frame->grdPartition->setCells(0, 1, "P1");
    frame->grdPartition->setCells(1, 1, "MAXVALUE");
    frame->fraPartition->grdSubPartition->setCells(0, 1, "P1");
    frame->fraPartition->grdSubPartition->setCells(1, 1, "S1");
    EXPECT_NO_THROW(frame->Check());
}

TEST_F(StorageFrameTest, IsCreateAfterLoading) {
    const TStorageQueries q = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(q);
    server.on(q.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "NONE"}});
    server.on(q.partItem).returns({{"COLUMN_NAME", V}}, {{"ID"}});
    server.on(q.partition)
        .returns(PartitionColumns(), {PartRow("P1", "10"), PartRow("P2", "20"), PartRow("P3", "MAXVALUE")});
    struct Case {
        const char* name;
        std::function<void(TfraStorage*)> edit;
        bool recreate;
    };
    auto grid = [](TfraStorage* f) { return f->grdPartition.get(); };
    const std::vector<Case> cases = {
        {"nothing", [](TfraStorage*) {}, false},
        {"tablespace", [](TfraStorage* f) { f->cmbTBS->setText("DATA2"); }, true},
        {"PCTFREE", [](TfraStorage* f) { f->txtPctFree->setText("20"); }, false},
        {"rename", [&](TfraStorage* f) { grid(f)->setCells(0, 1, "Q1"); }, false},
        {"partition tablespace", [&](TfraStorage* f) { grid(f)->setCells(8, 2, "DATA2"); }, false},
        {"bound", [&](TfraStorage* f) { grid(f)->setCells(1, 2, "25"); }, true},
        {"added",
         [&](TfraStorage* f) {
             grid(f)->setCells(0, 4, "P4");
             f->fraPartition->grdPartitionSetEditText(grid(f), 0, 4, "P4");
         },
         true},
        {"first deleted, then one added",
         [&](TfraStorage* f) {
             grid(f)->setCurrentCell(0, 1);
             f->fraPartition->btnPartDelClick(f->fraPartition->btnPartDel);
             grid(f)->setCells(0, 3, "P4");
             f->fraPartition->grdPartitionSetEditText(grid(f), 0, 3, "P4");
         },
         true},
        {"last deleted, then one added",
         [&](TfraStorage* f) {
             grid(f)->setCurrentCell(0, 3);
             f->fraPartition->btnPartDelClick(f->fraPartition->btnPartDel);
             grid(f)->setCells(0, 3, "P4");
             f->fraPartition->grdPartitionSetEditText(grid(f), 0, 3, "P4");
         },
         true},
    };
    for (const Case& c : cases) {
        Make(otTable, 210000, 21030000);
        frame->Init("HR", "SALES", false);
        frame->cmbTBS->setText("USERS");
        frame->txtPctFree->setText("10");
        frame->ShowDefine();
        frame->Save();
        c.edit(frame);
        EXPECT_EQ(frame->IsCreate(), c.recreate) << c.name;
    }
}

// ---------------------------------------------------------------------------
// The generators on the frame

TEST_F(StorageFrameTest, OutputGateScriptOptionsAndTheMoveLine) {
    const TScriptOption savedScript = G_ScriptOption;
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "T", false);
    frame->txtPctFree->setText("10");
    frame->cmbTBS->setText("USERS");
    frame->Save();

    G_Option.ShowStorageSource = false;
    QStringList s;
    frame->GetSourceCreate(s);
    EXPECT_TRUE(s.isEmpty());

    host->SourceMode = TSourceMode::smText;
    G_ScriptOption.Pct = true;
    G_ScriptOption.Trn = G_ScriptOption.TBS = G_ScriptOption.Storage = G_ScriptOption.CacheLog = false;
    frame->GetSourceCreate(s);
    EXPECT_EQ(s, QStringList({"PCTFREE 10"}));

    // The table editor's compile puts the host back on screen.
    s.clear();
    TableCompiling = true;
    frame->GetSourceCreate(s);
    TableCompiling = false;
    EXPECT_EQ(host->SourceMode, TSourceMode::smShow);
    EXPECT_TRUE(s.isEmpty());

    // The move line is written whatever the gate says.
    frame->cmbTBS->setText("DATA2");
    frame->txtPctFree->setText("20");
    frame->GetSourceAlterM(s, true);
    EXPECT_EQ(s, QStringList({"ALTER TABLE HR.T MOVE ONLINE", "TABLESPACE DATA2"}));
    G_Option.ShowStorageSource = true;
    s.clear();
    frame->GetSourceAlterM(s, false);
    EXPECT_EQ(s, QStringList({"ALTER TABLE HR.T MOVE", "TABLESPACE DATA2", "PCTFREE 20"}));
    G_ScriptOption = savedScript;
}

TEST_F(StorageFrameTest, HiddenControlsWriteNothingAndExternalTablesEndWithTheProjection) {
    Make(otIndex, 210000, 21030000);
    frame->Init("HR", "IX", true);
    frame->txtPctUsed->setText("40");
    frame->txtPctFree->setText("10");
    frame->txtTrnInit->setText("1");
    QStringList s;
    frame->GetSourceCreate(s);
    EXPECT_EQ(s, QStringList({"PCTFREE 10", "LOGGING"}));

    Make(otTable, 210000, 21030000);
    frame->Init("HR", "EXT", true);
    Choose(T::ptExternal);
    EXPECT_EQ(frame->ActivePage(), frame->tabExternal);
    s.clear();
    frame->GetSourceCreate(s);
    EXPECT_EQ(s, QStringList({"ORGANIZATION EXTERNAL", "(", ")", "REJECT LIMIT 0"}));
    auto* projection = frame->fraExternal->cmbPJCol;
    projection->setCurrentIndex(projection->findText("REFERENCED"));
    s.clear();
    frame->GetSourceCreate(s);
    EXPECT_EQ(s, QStringList({"ORGANIZATION EXTERNAL", "(", ")", "REJECT LIMIT 0", "/",
                              "ALTER TABLE HR.EXT PROJECT COLUMN REFERENCED"}));
    s.clear();
    frame->GetSourceAlterEPJCol(s);
    EXPECT_EQ(s, QStringList({"ALTER TABLE HR.EXT PROJECT COLUMN REFERENCED", "/"}));
}

TEST_F(StorageFrameTest, ReturningToTheStoredKindBringsTheStoredPartitionsBack) {
    const TStorageQueries q = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(q);
    server.on(q.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "NONE"}});
    server.on(q.partItem).returns({{"COLUMN_NAME", V}}, {{"ORDER_ID"}});
    server.on(q.partition).returns(PartitionColumns(), {PartRow("P1", "10"), PartRow("P2", "MAXVALUE")});
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "SALES", false);
    frame->cmbTBS->setText("USERS");
    frame->ShowDefine();
    frame->Save();
    Choose(T::ptHash);
    EXPECT_EQ(frame->grdPartition->RowCount(), 2);
    EXPECT_TRUE(frame->txtPartItem->text().isEmpty());
    Choose(T::ptRange);
    EXPECT_EQ(frame->grdPartition->RowCount(), 4);
    EXPECT_EQ(frame->grdPartition->Objects(0, 2).toInt(), 2);
    EXPECT_EQ(frame->txtPartItem->text(), QStringLiteral("ORDER_ID"));
    EXPECT_FALSE(frame->IsCreate());
}

TEST_F(StorageFrameTest, TypingIntoTheDefaultBoundOfANewRowReplacesIt) {
    TqzStringGrid* grid = ShownNewRangeGrid();
    auto target = [grid]() -> QWidget* {
        QWidget* editor = grid->InplaceEditor();
        return editor && editor->isVisible() ? editor : static_cast<QWidget*>(grid);
    };
    // However the user moves on from the name, the bound cell's MAXVALUE is a
    // default: what is typed there replaces it.
    int row = 1;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(int(key));
        grid->setFocus();
        grid->setCurrentCell(0, row);
        QTest::keyClicks(target(), QStringLiteral("P%1").arg(row));
        QTest::keyClick(target(), key);
        ASSERT_EQ(grid->Col(), 1);
        EXPECT_EQ(grid->Cells(1, row), QStringLiteral("MAXVALUE"));
        QTest::keyClicks(target(), QStringLiteral("TO_DATE('2030-01-01', 'YYYY-MM-DD')"));
        QTest::keyClick(target(), Qt::Key_Tab);
        EXPECT_EQ(grid->Cells(1, row), QStringLiteral("TO_DATE('2030-01-01', 'YYYY-MM-DD')"));
        ++row;
    }
}

TEST_F(StorageFrameTest, RenamingACompositePartitionTakesItsSubpartitionsAlong) {
    const TStorageQueries q = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(q);
    server.on(q.partHeader).returns({{"P", V}, {"S", V}}, {{"RANGE", "HASH"}});
    server.on(q.partItem).returns({{"COLUMN_NAME", V}}, {{"ID"}});
    server.on(q.subPartItem).returns({{"COLUMN_NAME", V}}, {{"CODE"}});
    server.on(q.partition).returns(PartitionColumns(), {PartRow("P1", "10"), PartRow("P2", "MAXVALUE")});
    server.on(q.subPartition)
        .returns({{"P", V}, {"S", V}, {"H", V}, {"I", V}, {"T", V}}, {{"P1", "S1", "", "DISABLED", "USERS"},
                                                                      {"P1", "S2", "", "DISABLED", "USERS"},
                                                                      {"P2", "S3", "", "DISABLED", "USERS"}});
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "SALES", false);
    frame->ShowDefine();
    frame->Save();
    host->resize(900, 600);
    host->show();
    ASSERT_EQ(frame->ActiveStorageType(), T::ptRangeHash);
    TqzStringGrid* grid = frame->grdPartition;
    TqzStringGrid* sub = frame->fraPartition->grdSubPartition;

    // The name typed over P1 in the grid.
    frame->pagStorage->setCurrentWidget(frame->tabPartition);
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    ASSERT_TRUE(grid->Editing());
    auto target = [grid]() -> QWidget* {
        QWidget* editor = grid->InplaceEditor();
        return editor && editor->isVisible() ? editor : static_cast<QWidget*>(grid);
    };
    for (const QChar c : QStringLiteral("Q1"))
        QTest::keyClicks(target(), QString(c));
    QTest::keyClick(target(), Qt::Key_Tab);
    ASSERT_EQ(grid->Cells(0, 1), QStringLiteral("Q1"));
    EXPECT_EQ(sub->Cells(0, 1), QStringLiteral("Q1"));
    EXPECT_EQ(sub->Cells(0, 2), QStringLiteral("Q1"));
    EXPECT_EQ(sub->Cells(0, 3), QStringLiteral("P2"));
    EXPECT_FALSE(frame->IsCreate());

    // The subpartition changes stay in the ALTER, after the rename.
    sub->setCells(4, 1, QStringLiteral("DATA2"));
    QStringList alter;
    frame->GetSourceAlterP(alter);
    EXPECT_EQ(alter, QStringList({"ALTER TABLE HR.SALES RENAME PARTITION P1 TO Q1", "/",
                                  "ALTER TABLE HR.SALES MOVE SUBPARTITION S1 TABLESPACE DATA2 UPDATE INDEXES",
                                  "/"}));
    // And the CREATE text keeps the subpartition list under the new name.
    QStringList create;
    frame->GetSourceCreate(create);
    const QString text = create.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("PARTITION Q1 VALUES LESS THAN (10)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SUBPARTITION S2"))) << text.toStdString();

    // A row whose parent names no partition is refused by the check.
    sub->setCells(0, 3, QStringLiteral("ZZ"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(frame->Check(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("パーティション ZZ は存在しません。"));
    EXPECT_EQ(sub->Row(), 3);
}

TEST_F(StorageFrameTest, ValuesTypedBeforePartitioningStayInTheCreate) {
    Make(otTable, 210000, 21030000);
    frame->Init("HR", "T", true);
    frame->txtPctFree->setText("20");
    frame->txtTrnInit->setText("3");
    frame->txtInit->setText("64");
    frame->cmbInit->setCurrentIndex(3);  // K
    Choose(T::ptRange);
    frame->txtPartItem->setText("ID");
    frame->grdPartition->setCells(0, 1, "P1");
    frame->fraPartition->grdPartitionSetEditText(frame->grdPartition, 0, 1, "P1");
    QStringList create;
    frame->GetSourceCreate(create);
    const int partitionBy = int(create.indexOf(QStringLiteral("PARTITION BY RANGE(ID)")));
    ASSERT_GE(partitionBy, 0) << create.join('|').toStdString();
    const QStringList before = create.mid(0, partitionBy);
    EXPECT_TRUE(before.contains(QStringLiteral("PCTFREE 20"))) << create.join('|').toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("INITRANS 3"))) << create.join('|').toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("STORAGE(INITIAL 64K)"))) << create.join('|').toStdString();
}

TEST_F(StorageFrameTest, ClickIntoTheDefaultBoundSelectsItAsTabDoes) {
    TqzStringGrid* grid = ShownNewRangeGrid();
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_P);
    QTest::keyClicks(grid->InplaceEditor(), QStringLiteral("1"));
    // A click on the bound cell moves the editor there, its MAXVALUE selected.
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));  // row 1 below the header
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(grid->Col(), 1);
    qzo::controls::TqzInplaceEditor* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->selectedText(), QStringLiteral("MAXVALUE"));
    // Clicks into the editor standing on it: at its start, and after leaving
    // the grid for another control.
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away);
        if (away)
            frame->txtPctFree->setFocus();
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(3, editor->height() / 2));
        EXPECT_EQ(editor->selectedText(), QStringLiteral("MAXVALUE"));
    }
    QTest::keyClicks(editor, QStringLiteral("100"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("100"));
    // A value of the user's own keeps the caret where the click put it.
    grid->setCurrentCell(1, 1);
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(3, editor->height() / 2));
    EXPECT_FALSE(editor->hasSelectedText());
}

// ---------------------------------------------------------------------------
// Pages built when first needed

namespace {

// What a frame shows and generates: every control of the partition, cluster
// and external pages and of the overflow group (reading them builds them), the
// generated statements,
// the re-create answer and the order Tab takes through the host.
QStringList Snapshot(TfraStorage* f, StorageHost* host) {
    QStringList out;
    QStringList create, alterN, alterP, alterM;
    f->GetSourceCreate(create);
    f->GetSourceAlterN(alterN);
    f->GetSourceAlterP(alterP);
    f->GetSourceAlterM(alterM, false);
    out << "create: " + create.join(" | ") << "alterN: " + alterN.join(" | ")
        << "alterP: " + alterP.join(" | ") << "alterM: " + alterM.join(" | ");
    out << QStringLiteral("page %1, modified %2").arg(f->ActivePage()->objectName()).arg(host->Modified());
    out << QStringLiteral("create again %1").arg(f->IsCreate());
    for (TqzStringGrid* g : {f->grdPartition.get(), f->fraPartition->grdSubPartition}) {
        QStringList cells;
        for (int r = 0; r < g->RowCount(); ++r)
            cells << g->Rows(r).join(",") + "@" + g->Objects(0, r).toString();
        out << g->objectName() +
                   QStringLiteral(" at %1,%2 changed %3 editing %4: ")
                       .arg(g->Col())
                       .arg(g->Row())
                       .arg(g->IsChanged())
                       .arg(g->Editing()) +
                   cells.join(" / ");
    }
    for (auto* e : {f->txtPartItem.get(), f->fraPartition->txtSubPartItem})
        out << e->objectName() + ": " + e->text() + QStringLiteral(" changed %1").arg(e->IsChanged());
    out << "cluster: " + f->cmbCluster->Text() +
               QStringLiteral(" changed %1, %2 columns")
                   .arg(f->cmbCluster->IsChanged())
                   .arg(f->fraCluster->lstColumn->topLevelItemCount());
    f->fraExternal.get();
    out << QStringLiteral("overflow %1 changed %2")
               .arg(f->txtIOTPctFree->text())
               .arg(f->txtIOTPctFree->IsChanged());
    for (QWidget* tab :
         {f->tabPartition, f->tabCluster, f->tabExternal, static_cast<QWidget*>(f->grpOverFlow)}) {
        for (QWidget* w : tab->findChildren<QWidget*>())
            if (!w->objectName().isEmpty())
                out << w->objectName() + QStringLiteral(" hidden %1 enabled %2 visible %3")
                                             .arg(w->isHidden())
                                             .arg(w->isEnabled())
                                             .arg(w->isVisible());
    }
    QStringList tabs;
    for (QWidget* w = host->nextInFocusChain(); w != host; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            tabs << w->objectName();
    out << "tab: " + tabs.join(" ");
    return out;
}

}  // namespace

// An object that is not partitioned, clustered or external builds none of
// those pages, and once they are built (shown, chosen or read) they and every
// generated statement are as with pages built with the frame.
TEST_F(StorageFrameTest, PagesBuiltLateShowAndGenerateWhatPagesBuiltEarlyDo) {
    const TStorageQueries q = StorageQueries(otTable, 210000, 21030000);
    PlainTableRules(q);
    struct Case {
        const char* name;
        bool existing;
        std::function<void(TfraStorage*)> after;  // what the user does after the load
    };
    const std::vector<Case> cases = {
        {"loaded, nothing done", true, [](TfraStorage*) {}},
        {"loaded, a value typed", true, [](TfraStorage* f) { f->txtPctFree->setText("20"); }},
        {"loaded, then range partitioned", true,
         [](TfraStorage* f) {
             f->cmbStorageType->setCurrentIndex(f->cmbStorageType->findText(StorageTypeCaption(T::ptRange)));
             f->cmbStorageTypeChange(f->cmbStorageType);
             f->txtPartItem->setText("ID");
             f->grdPartition->setCells(0, 1, "P1");
             f->grdPartition->setCells(1, 1, "10");
         }},
        {"loaded, then clustered", true,
         [](TfraStorage* f) {
             f->cmbStorageType->setCurrentIndex(
                 f->cmbStorageType->findText(StorageTypeCaption(T::ptCluster)));
             f->cmbStorageTypeChange(f->cmbStorageType);
             f->cmbCluster->setText("CL");
         }},
        // Made current by any other way, a page is built then and shows at once.
        {"loaded, the cluster page made current", true,
         [](TfraStorage* f) { f->pagStorage->setCurrentWidget(f->tabCluster); }},
        // The overflow group is built when the kind shows it.
        {"loaded, then index-organized with an overflow segment", true,
         [](TfraStorage* f) {
             f->cmbStorageType->setCurrentIndex(
                 f->cmbStorageType->findText(StorageTypeCaption(T::ptIndexOrganized)));
             f->cmbStorageTypeChange(f->cmbStorageType);
             QTest::mouseClick(f->chkOverFlow, Qt::LeftButton);
             f->txtPctThreshold->setText("20");
             f->txtIOTPctFree->setText("30");
             f->cmbIOTTBS->setText("OVF");
         }},
        {"new, list-hash chosen", false,
         [](TfraStorage* f) {
             f->cmbStorageType->setCurrentIndex(
                 f->cmbStorageType->findText(StorageTypeCaption(T::ptListHash)));
             f->cmbStorageTypeChange(f->cmbStorageType);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown[2];
        for (const bool early : {true, false}) {
            Make(otTable, 210000, 21030000);
            // A control after the frame, as the editors have: Tab reaches it after the pages.
            (new QLineEdit(host.get()))->setObjectName("txtAfterFrame");
            if (early) {
                frame->grdPartition.get();
                frame->cmbCluster.get();
                frame->fraExternal.get();
                frame->grpOverFlow.get();
            }
            frame->Init("HR", "T", !c.existing);
            host->resize(900, 600);
            host->show();
            frame->cmbTBS->setText("USERS");
            if (c.existing)
                frame->ShowDefine();
            frame->Save();
            host->SetModified(false);
            if (!early) {
                EXPECT_EQ(frame->grdPartition.built(), nullptr);
                EXPECT_EQ(frame->cmbCluster.built(), nullptr);
                EXPECT_EQ(frame->fraExternal.built(), nullptr);
                EXPECT_EQ(frame->grpOverFlow.built(), nullptr);
            }
            c.after(frame);
            shown[early] = Snapshot(frame, host.get());
        }
        EXPECT_EQ(shown[false], shown[true]);
        // Tab goes from the threshold into the overflow group and on to the
        // pages, as with a group made with the frame.
        EXPECT_TRUE(shown[false].last().contains(
            "chkOverFlow txtPctThreshold txtIOTPctFree txtIOTPctUsed txtIOTTrnInit txtIOTTrnMax cmbIOTTBS "
            "txtIOTInit cmbIOTInit txtIOTNext cmbIOTNext txtIOTPctInc txtIOTMin txtIOTMax txtIOTList "
            "txtIOTListG cmbIOTBufPool txtSubPartItem"))
            << shown[false].last().toStdString();
    }
}

// Controls built after the window's start-up get the shell's set-up that the
// start-up gave the others: with lower-case names on, the combo boxes of the
// overflow group and of the cluster page keep the case that is typed.
TEST_F(StorageFrameTest, ControlsBuiltLateGetTheShellsSetUp) {
    qzo::app::CatalogSnapshot snapshot;
    QStringList setUp;
    qzo::app::catalog().Provide<qzo::app::SvcControlSetup>([&setUp](QWidget* control, bool lower) {
        if (lower && qobject_cast<qzo::controls::TqzComboBox*>(control))
            setUp << control->objectName();
    });
    G_Option.UseLowerName = true;
    Make(otTable, 210000, 21030000);
    frame->grdPartition.get();  // built before the start-up: the start-up sets it up
    host->Initialize(nullptr);
    EXPECT_TRUE(setUp.contains("cmbTBS"));
    EXPECT_FALSE(setUp.contains("cmbIOTTBS"));
    setUp.clear();
    frame->grpOverFlow.get();
    frame->cmbCluster.get();
    setUp.sort();
    EXPECT_EQ(setUp, QStringList({"cmbCluster", "cmbIOTBufPool", "cmbIOTInit", "cmbIOTNext", "cmbIOTTBS"}));
}
