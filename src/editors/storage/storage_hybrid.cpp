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

using namespace qzo::app;

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;

// Keeps a table's hybrid and blockchain settings exclusive of each other, and edits and loads the
// records behind them. Each button handler gives its dialog working copies and takes them over
// only when the dialog returns true, so a cancelled dialog changes nothing. SettleTableType then
// picks one table type from the held records, refills the storage type list for it and resets the
// settings that lost. The loaders bind their query to the connection before each read.
bool TfraStorage::IsChangeHybrid() const {
    if (L_bHybrid && L_wHYPTObjInf.bChanged)
        return true;
    const T kind = ActiveStorageType();
    if (kind != T::ptRange && kind != T::ptList)
        return false;
    return fraPartition->ExternalPartitionsChanged();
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
    const bool externalPartitions = fraPartition->HasExternalPartitions();
    qzo::app::GTEXPTObjInf work = FromExternalObjInf(L_wHYPTObjInf);
    QStringList lines = L_sSQLHybrid;
    if (!TfrmHybridPartition::ShowWindow(FOwner, FSchema, FObjectName, work, lines, externalPartitions))
        return;
    L_wHYPTObjInf = ToExternalObjInf(work);
    L_sSQLHybrid = lines;
    // The external partitions are dropped only when neither record is in use any more. While
    // hybrid stays on they are part of the table and must survive the dialog.
    if (SettleTableType() == TMakeStorageType::eNORMAL)
        fraPartition->ClearExternalPartitions();
    UpdateBlockChainButton();
    // Column 6 turns active or inactive with the hybrid setting.
    fraPartition->UpdateCellEditing(grdPartition);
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

// Reads the choice from the held records, so callers store the dialog's result first. Hybrid is
// tested before blockchain: with both bUsed flags set the result is hybrid and the blockchain
// record is reset.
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
        // This record has to be reset as well, because a bUsed left set here would win the next
        // time the type is settled.
        prcInitEXPTObjInf(L_wHYPTObjInf);
        return TMakeStorageType::eBLOCKCHAIN;
    }
    MakeStorageType(TMakeStorageType::eNORMAL);
    return TMakeStorageType::eNORMAL;
}

void TfraStorage::prcLoadExternal() {
    // Resetting first means that a load that throws leaves initial values, not those of the object
    // shown before.
    prcInitEXPTObjInf(L_wEXPTObjInf);
    BindConnection(qryExternalHybrid);
    qzo::app::GTEXPTObjInf work;
    qzo::editors::prcLoadExternal(*qryExternalHybrid, FSchema, FObjectName, work);
    L_wEXPTObjInf = ToExternalObjInf(work);
}

void TfraStorage::prcLoadHybrid() {
    prcInitEXPTObjInf(L_wHYPTObjInf);
    BindConnection(qryExternalHybrid);
    qzo::app::GTEXPTObjInf work;
    qzo::editors::prcLoadHybrid(*qryExternalHybrid, FSchema, FObjectName, work);
    L_wHYPTObjInf = ToExternalObjInf(work);
}

void TfraStorage::prcLoadBlockChain() {
    BindConnection(qryBlockChain);
    qzo::editors::prcLoadBlockChain(*qryBlockChain, FSchema, FObjectName, L_wBCTObjInf);
}

void TfraStorage::DefaultExternalPartitionScript(const qzo::editors::GTEXPTInf& inf, QStringList& lines) {
    // The directory list is queried on the first call and kept, so later scripts cost no query. An
    // empty result counts as loaded too.
    if (!m_runDirList) {
        BindConnection(qryExec);
        QStringList dirs;
        GetDirectoryList(*qryExec, true, dirs);
        m_runDirList = dirs;
    }
    TfrmExternalPartition::ScriptLines(FromExternalInf(inf), *m_runDirList, lines);
}

}  // namespace qzo::editors
