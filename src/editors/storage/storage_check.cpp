// The storage frame's baseline, its checks before a compile, and the test
// whether the edited storage needs the object re-created.
#include "app/message_boxes.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "editors/external/external_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QHash>
#include <QTabWidget>

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;
namespace mb = qzo::platform::mb;

void TfraStorage::Save() {
    cmbStorageType->Save();
    chkCache->Save();
    chkLogging->Save();
    cmbTBS->Save();
    txtInit->Save();
    cmbInit->Save();
    txtNext->Save();
    cmbNext->Save();
    txtPctInc->Save();
    txtMin->Save();
    txtMax->Save();
    txtPctFree->Save();
    txtPctUsed->Save();
    txtTrnInit->Save();
    txtTrnMax->Save();
    txtList->Save();
    txtListG->Save();
    cmbBufPool->Save();
    rdoTransaction->Save();
    rdoSession->Save();
    chkRowMovement->Save();
    chkMapping->Save();
    chkOverFlow->Save();
    txtPctThreshold->Save();
    chkCompress->Save();
    // A page not built yet takes this baseline when it is built: nothing on it
    // can change before.
    m_saveTaken = true;
    for (const TStorageLazyPage page :
         {TStorageLazyPage::Partition, TStorageLazyPage::Cluster, TStorageLazyPage::Overflow})
        if (IsBuilt(page))
            SavePage(page);
}

void TfraStorage::SavePage(TStorageLazyPage page) {
    switch (page) {
    case TStorageLazyPage::Partition:
        txtPartItem->Save();
        grdPartition->Save();
        txtSubPartItem->Save();
        grdSubPartition->Save();
        m_savedLoadPos = GridRows(grdPartition).loadPos;
        m_savedSubLoadPos = GridRows(grdSubPartition).loadPos;
        break;
    case TStorageLazyPage::Cluster: cmbCluster->Save(); break;
    case TStorageLazyPage::External: break;  // the external frame keeps its own
    case TStorageLazyPage::Overflow:
        for (TqzNumEdit* e : {txtIOTPctFree.get(), txtIOTPctUsed.get(), txtIOTTrnInit.get(),
                              txtIOTTrnMax.get(), txtIOTInit.get(), txtIOTNext.get(), txtIOTPctInc.get(),
                              txtIOTMin.get(), txtIOTMax.get(), txtIOTList.get(), txtIOTListG.get()})
            e->Save();
        for (TqzComboBox* c : {cmbIOTTBS.get(), cmbIOTInit.get(), cmbIOTNext.get(), cmbIOTBufPool.get()})
            c->Save();
        break;
    }
}

TPartGridRows TfraStorage::GridRows(const TqzStringGrid* grid) const {
    TPartGridRows rows;
    for (int r = 0; r < grid->RowCount(); ++r) {
        rows.cells << grid->Rows(r);
        rows.loadPos << (r == 0 ? 0 : LoadPos(grid, r));
    }
    for (int r = 0; r < grid->SaveRowCount(); ++r)
        rows.saved << grid->SaveRows(r);
    rows.savedLoadPos = grid == grdPartition ? m_savedLoadPos : m_savedSubLoadPos;
    return rows;
}

void TfraStorage::Check() {
    auto fail = [](const QString& text, QWidget* focus) {
        ShowMessageBox(text, mb::OK | mb::ICONWARNING);
        if (focus && focus->isEnabled())
            focus->setFocus();
        qzo::platform::Abort();
    };
    auto failCell = [&](const QString& text, TqzStringGrid* grid, int col, int row) {
        grid->setCurrentCell(col, row);
        fail(text, grid);
    };
    auto rowHasAny = [](TqzStringGrid* grid, int row, int from, int to) {
        for (int c = from; c <= to; ++c)
            if (!grid->IsNull(c, row))
                return true;
        return false;
    };
    QWidget* page = pagStorage->currentWidget();
    if (page == tabPartition) {
        if (txtPartItem->IsNull())
            fail(QStringLiteral("パーティション列名を指定して下さい。"), txtPartItem);
        int partitions = 0;
        for (int r = 1; r < grdPartition->RowCount(); ++r) {
            if (grdPartition->IsNull(0, r)) {
                if (rowHasAny(grdPartition, r, 1, 16))
                    failCell(QStringLiteral("パーティション名を指定して下さい。"), grdPartition, 0, r);
                continue;
            }
            ++partitions;
            const T kind = ActiveStorageType();
            if (IsPartitionedKind(kind) && kind != T::ptHash && grdPartition->IsNull(1, r))
                failCell(IsRangeBoundedKind(kind) ? QStringLiteral("上限値を指定して下さい。")
                                                  : QStringLiteral("値リストを指定して下さい。"),
                         grdPartition, 1, r);
        }
        if (partitions == 0)
            fail(QStringLiteral("パーティションを１つ以上指定して下さい。"), grdPartition);
        if (IsCompositeKind(ActiveStorageType())) {
            if (txtSubPartItem->IsNull())
                fail(QStringLiteral("サブパーティション列名を指定して下さい。"), txtSubPartItem);
            QStringList partitionNames;
            for (int r = 1; r < grdPartition->RowCount(); ++r)
                partitionNames << grdPartition->Cells(0, r);
            for (int r = 1; r < grdSubPartition->RowCount(); ++r) {
                if (grdSubPartition->IsNull(0, r)) {
                    if (rowHasAny(grdSubPartition, r, 1, 4))
                        failCell(QStringLiteral("パーティション名を指定して下さい。"), grdSubPartition, 0, r);
                    continue;
                }
                // A row whose parent is no partition would drop out of every
                // statement unseen.
                if (!partitionNames.contains(grdSubPartition->Cells(0, r)))
                    failCell(QStringLiteral("パーティション ") + grdSubPartition->Cells(0, r) +
                                 QStringLiteral(" は存在しません。"),
                             grdSubPartition, 0, r);
                if (grdSubPartition->IsNull(1, r)) {
                    if (rowHasAny(grdSubPartition, r, 1, 4))
                        failCell(QStringLiteral("サブパーティション名を指定して下さい。"), grdSubPartition, 1,
                                 r);
                    continue;
                }
                const T kind = ActiveStorageType();
                const bool bounded = kind == T::ptRangeRange || kind == T::ptRangeList ||
                                     kind == T::ptListRange || kind == T::ptListList;
                if (bounded && grdSubPartition->IsNull(2, r))
                    failCell(kind == T::ptRangeRange || kind == T::ptListRange
                                 ? QStringLiteral("上限値を指定して下さい。")
                                 : QStringLiteral("値リストを指定して下さい。"),
                             grdSubPartition, 2, r);
            }
        }
    }
    if (page == tabCluster && cmbCluster->IsNull())
        fail(QStringLiteral("クラスタを指定して下さい。"), cmbCluster);
    if (page == tabDefault && ActiveStorageType() == T::ptIndexOrganized && !txtPctThreshold->isHidden() &&
        !txtPctThreshold->IsNull()) {
        const int value = txtPctThreshold->text().trimmed().toInt();
        if (value < 1 || value > 50)
            fail(QStringLiteral("しきい値は1～50%の範囲で指定して下さい。"), txtPctThreshold);
    }
}

bool TfraStorage::IsCreate() const {
    for (bool changed : {cmbStorageType->IsChanged(), cmbTBS->IsChanged(), txtInit->IsChanged(),
                         cmbInit->IsChanged(), txtMin->IsChanged(), txtList->IsChanged(),
                         txtListG->IsChanged(), txtPartItem->IsChanged(), cmbCluster->IsChanged(),
                         txtSubPartItem->IsChanged(), rdoTransaction->IsChanged(), rdoSession->IsChanged(),
                         chkMapping->IsChanged(), chkOverFlow->IsChanged(), txtPctThreshold->IsChanged()})
        if (changed)
            return true;
    // An overflow group not built yet holds no edits.
    if (grpOverFlow.built())
        for (bool changed : {cmbIOTTBS->IsChanged(), txtIOTPctFree->IsChanged(), txtIOTPctUsed->IsChanged(),
                             txtIOTTrnInit->IsChanged(), txtIOTTrnMax->IsChanged(), txtIOTInit->IsChanged(),
                             cmbIOTInit->IsChanged(), txtIOTNext->IsChanged(), cmbIOTNext->IsChanged(),
                             txtIOTPctInc->IsChanged(), txtIOTMin->IsChanged(), txtIOTMax->IsChanged(),
                             txtIOTList->IsChanged(), txtIOTListG->IsChanged(), cmbIOTBufPool->IsChanged()})
            if (changed)
                return true;
    if (grdPartition->IsChanged() && PartGridNeedsRecreate(GridRows(grdPartition), {1}))
        return true;
    if (grdSubPartition->IsChanged()) {
        // A parent renamed with its partition is no move: compare it by the
        // partition's loaded name.
        QHash<QString, QString> loadedName;
        for (int r = 1; r < grdPartition->RowCount() && r < grdPartition->SaveRowCount(); ++r)
            if (LoadPos(grdPartition, r) != 0)
                loadedName.insert(grdPartition->Cells(0, r), grdPartition->SaveCells(0, r));
        TPartGridRows subs = GridRows(grdSubPartition);
        for (int r = 1; r < subs.cells.size(); ++r)
            if (!subs.cells[r].isEmpty())
                subs.cells[r][0] = loadedName.value(subs.cells[r][0], subs.cells[r][0]);
        if (PartGridNeedsRecreate(subs, {0, 2}))
            return true;
    }
    if (L_wHYPTObjInf.bChanged && L_wHYPTObjInf.bCreate)
        return true;
    if (L_wBCTObjInf.bChanged && L_wBCTObjInf.bCreate)
        return true;
    return fraExternal->IsDropCreate();
}

}  // namespace qzo::editors
