// The storage frame's hybrid partitioning, blockchain and external-table
// settings: the held records, their dialogs and their loading.
#include "app/base_form.h"
#include "app/db_probes.h"
#include "app/object_types.h"
#include "controls/string_grid.h"
#include "editors/external/external_source.h"
#include "editors/storage/blockchain_dialog.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/hybrid_partition_dialog.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"

#include <QToolButton>

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;

bool TfraStorage::IsChangeHybrid() const {
    if (L_bHybrid && L_wHYPTObjInf.bChanged)
        return true;
    const T kind = ActiveStorageType();
    if (kind != T::ptRange && kind != T::ptList)
        return false;
    for (int r = 1; r < grdPartition->RowCount(); ++r) {
        const QVariant obj = grdPartition->Objects(6, r);
        if (grdPartition->IsNull(0, r) || !obj.isValid())
            continue;
        const bool changed = obj.value<qzo::editors::GTEXPTObjInf>().bChanged;
        const QString text = grdPartition->Cells(6, r);
        if (text == Used() && (changed || grdPartition->IsChangedRow(r)))
            return true;
        if (text == Unused() && changed)
            return true;
    }
    return false;
}

void TfraStorage::prcInitEXPTObjInf(qzo::editors::GTEXPTObjInf& inf) {
    qzo::editors::prcInitEXPTObjInf(inf);
}

void TfraStorage::prcInitBCTObjInf(BCTInf& inf) {
    qzo::editors::prcInitBCTObjInf(inf);
}

void TfraStorage::InitObjInf() {
    prcInitEXPTObjInf(L_wEXPTObjInf);
    prcInitEXPTObjInf(L_wHYPTObjInf);
    UpdateBlockChainButton();
}

void TfraStorage::UpdateBlockChainButton() {
    btnBlockChain->setEnabled(!L_bHybrid && !L_wHYPTObjInf.tEXPTInf.bUsed);
}

void TfraStorage::btnHybridClick() {
    bool externalPartitions = false;
    for (int r = 1; r < grdPartition->RowCount() && !externalPartitions; ++r)
        externalPartitions = grdPartition->Cells(6, r) == Used();
    ::GTEXPTObjInf work = FromExternalObjInf(L_wHYPTObjInf);
    QStringList lines = L_sSQLHybrid;
    if (!TfrmHybridPartition::ShowWindow(FOwner, FSchema, FObjectName, work, lines, externalPartitions))
        return;
    L_wHYPTObjInf = ToExternalObjInf(work);
    L_sSQLHybrid = lines;
    if (SettleTableType() == TMakeStorageType::eNORMAL) {
        // The partitions are no longer external: each such row is marked
        // changed with empty settings.
        qzo::editors::GTEXPTObjInf cleared;
        cleared.bChanged = true;
        for (int r = 1; r < grdPartition->RowCount(); ++r)
            if (grdPartition->Cells(6, r) == Used()) {
                grdPartition->setCells(6, r, QString());
                grdPartition->setObjects(6, r, QVariant::fromValue(cleared));
            }
    }
    UpdateBlockChainButton();
    // Column 6 turns active or inactive with the hybrid setting.
    UpdateCellEditing(grdPartition);
    grdPartition->viewport()->update();
    SetModified();
}

void TfraStorage::btnBlockChainClick() {
    BCTInf work = L_wBCTObjInf;
    QStringList lines = L_sSQLBlockChain;
    if (!TfrmBlockChain::ShowWindow(FOwner, FSchema, FObjectName, work, lines))
        return;
    L_wBCTObjInf = work;
    L_sSQLBlockChain = lines;
    SettleTableType();
    UpdateBlockChainButton();
    SetModified();
}

TMakeStorageType TfraStorage::SettleTableType() {
    if (L_wHYPTObjInf.tEXPTInf.bUsed) {
        // Hybrid partitioning wins; the blockchain button is off then, so
        // this is only the rule kept where the frame's state is set from outside.
        MakeStorageType(TMakeStorageType::eHYBRIDPARTITION);
        L_bBlockChain = false;
        prcInitBCTObjInf(L_wBCTObjInf);
        return TMakeStorageType::eHYBRIDPARTITION;
    }
    if (L_wBCTObjInf.bUsed) {
        MakeStorageType(TMakeStorageType::eBLOCKCHAIN);
        L_bExternal = false;
        L_bHybrid = false;
        prcInitEXPTObjInf(L_wEXPTObjInf);
        prcInitEXPTObjInf(L_wHYPTObjInf);
        return TMakeStorageType::eBLOCKCHAIN;
    }
    MakeStorageType(TMakeStorageType::eNORMAL);
    return TMakeStorageType::eNORMAL;
}

void TfraStorage::prcLoadExternal() {
    prcInitEXPTObjInf(L_wEXPTObjInf);
    BindConnection(qryExternalHybrid);
    ::GTEXPTObjInf work;
    qzo::editors::prcLoadExternal(*qryExternalHybrid, FSchema, FObjectName, work);
    L_wEXPTObjInf = ToExternalObjInf(work);
}

void TfraStorage::prcLoadHybrid() {
    prcInitEXPTObjInf(L_wHYPTObjInf);
    BindConnection(qryExternalHybrid);
    ::GTEXPTObjInf work;
    qzo::editors::prcLoadHybrid(*qryExternalHybrid, FSchema, FObjectName, work);
    L_wHYPTObjInf = ToExternalObjInf(work);
}

void TfraStorage::prcLoadBlockChain() {
    BindConnection(qryBlockChain);
    qzo::editors::prcLoadBlockChain(*qryBlockChain, FSchema, FObjectName, L_wBCTObjInf);
}

void TfraStorage::DefaultExternalPartitionScript(const qzo::editors::GTEXPTInf& inf, QStringList& lines) {
    if (!m_runDirList) {
        BindConnection(qryExec);
        QStringList dirs;
        GetDirectoryList(*qryExec, true, dirs);
        m_runDirList = dirs;
    }
    TfrmExternalPartition::ScriptLines(FromExternalInf(inf), *m_runDirList, lines);
}

}  // namespace qzo::editors
