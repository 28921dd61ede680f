// The storage frame on a test host: set-up by host and version, pages and
// grids, loading an existing object from the scripted server, the checks and
// the re-create test.
#include "app/base_form.h"
#include "app/object_types.h"
#include "app/options.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "editors/common/field_list.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_sql.h"
#include "fake_db_form.h"
#include "platform/application.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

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
    EXPECT_TRUE(frame->pnlSubPartition->isHidden());
    EXPECT_TRUE(frame->chkLogging->isHidden());
    EXPECT_TRUE(host->Modified());
    Choose(T::ptRangeList);
    EXPECT_FALSE(frame->pnlSubPartition->isHidden());
    EXPECT_EQ(frame->grdPartition->Cells(1, 0), QStringLiteral("上限値"));
    EXPECT_EQ(frame->grdSubPartition->Cells(2, 0), QStringLiteral("値リスト"));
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
    frame->grdPartitionSetEditText(grid, 0, 1, "P1");
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("MAXVALUE"));
    EXPECT_FALSE(grid->Objects(0, 2).isValid());
    EXPECT_TRUE(host->Modified());
    // Typing into a row above the last adds nothing.
    frame->grdPartitionSetEditText(grid, 2, 1, "10");
    EXPECT_EQ(grid->RowCount(), 3);

    TqzStringGrid* sub = frame->grdSubPartition;
    sub->setCells(1, 1, "S1");
    frame->grdPartitionSetEditText(sub, 1, 1, "S1");
    EXPECT_EQ(sub->RowCount(), 3);
    EXPECT_TRUE(sub->Cells(2, 1).isEmpty());

    // Insert at the current row: the row below moves down, the new row is new.
    grid->setObjects(0, 1, 1);
    grid->setCurrentCell(0, 1);
    frame->btnPartInsClick(frame->btnPartIns);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_TRUE(grid->Cells(0, 1).isEmpty());
    EXPECT_FALSE(grid->Objects(0, 1).isValid());
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("P1"));
    EXPECT_EQ(grid->Objects(0, 2).toInt(), 1);

    // Deleting stops at the last data row, and still marks the host modified.
    sub->setCurrentCell(0, 1);
    frame->btnPartDelClick(frame->btnSubPartDel);
    EXPECT_EQ(sub->RowCount(), 2);
    host->SetModified(false);
    frame->btnPartDelClick(frame->btnSubPartDel);
    EXPECT_EQ(sub->RowCount(), 2);
    EXPECT_TRUE(host->Modified());

    // The parent-partition pick list: each name once, no blanks.
    grid->setCells(0, 1, "P0");
    grid->setCells(0, 3, "P0");
    QStringList items{"stale"};
    frame->grdGetPickListItems(sub, 0, 1, items);
    EXPECT_EQ(items, QStringList({"P0", "P1"}));
    frame->grdGetPickListItems(grid, 16, 1, items);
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
        frame->btnFieldClick(frame->btnField);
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
    frame->OnExternalPartitionDialog = [&](qzo::editors::GTEXPTInf& inf) {
        ++calls;
        inf.bUsed = true;
        inf.sDefDir = "D1";
        return true;
    };
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        grid->setCurrentCell(6, 1);
        frame->grdEditButtonClick(grid);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  QStringLiteral("既存のパーティションは外部パーティションに変更できません。"));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(grid->Objects(6, 1).value<qzo::editors::GTEXPTObjInf>().bChanged);

    // A row the user added opens the dialog; OK stores the new settings.
    grid->setCells(0, 2, "P2");
    grid->setCurrentCell(6, 2);
    frame->grdEditButtonClick(grid);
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
    frame->OnInMemoryDialog = [&](const QString& pt, const QString& sub, GTIMPTInf& inf) {
        named = pt + "/" + sub;
        inf.sSQL = "changed";
        return false;
    };
    grid->setCurrentCell(7, 1);
    frame->grdEditButtonClick(grid);
    EXPECT_EQ(named, QStringLiteral("P1/"));
    EXPECT_EQ(grid->Objects(7, 1).value<GTIMPTObjInf>().tIMPTInf.sSQL, QStringLiteral("INMEMORY"));
}
