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
    case TStorageLazyPage::Partition: fraPartition->Save(); break;
    case TStorageLazyPage::Cluster: fraCluster->Save(); break;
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

void TfraStorage::Check() {
    QWidget* page = pagStorage->currentWidget();
    if (page == tabPartition)
        fraPartition->Check(ActiveStorageType());
    if (page == tabCluster)
        fraCluster->Check();
    if (page == tabDefault && ActiveStorageType() == T::ptIndexOrganized && !txtPctThreshold->isHidden() &&
        !txtPctThreshold->IsNull()) {
        const int value = txtPctThreshold->text().trimmed().toInt();
        if (value < 1 || value > 50)
            FailCheck(tr("しきい値は1～50%の範囲で指定して下さい。"), txtPctThreshold);
    }
}

bool TfraStorage::IsCreate() const {
    // Reading the partition and cluster pages builds them, as it does for any reader.
    TfraStoragePartition* partition = fraPartition;
    for (bool changed :
         {cmbStorageType->IsChanged(), cmbTBS->IsChanged(), txtInit->IsChanged(), cmbInit->IsChanged(),
          txtMin->IsChanged(), txtList->IsChanged(), txtListG->IsChanged(), cmbCluster->IsChanged(),
          rdoTransaction->IsChanged(), rdoSession->IsChanged(), chkMapping->IsChanged(),
          chkOverFlow->IsChanged(), txtPctThreshold->IsChanged()})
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
    if (partition->NeedsRecreate())
        return true;
    if (L_wHYPTObjInf.bChanged && L_wHYPTObjInf.bCreate)
        return true;
    if (L_wBCTObjInf.bChanged && L_wBCTObjInf.bCreate)
        return true;
    return fraExternal->IsDropCreate();
}

}  // namespace qzo::editors
