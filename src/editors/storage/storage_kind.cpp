// The storage frame's storage type: the page and controls each kind shows, the
// type lists, and the default page's own controls (tablespace list, overflow).
#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "editors/external/external_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;
namespace rel = qzo::app::release;

// Turns the chosen storage type into what the frame shows: the buttons and check boxes the object
// type and server release allow, and the page that belongs to the kind. A change first resets the
// partition page if it is built, then ShowKindPage selects the page, and the steps after it depend
// on that page being current. MakeStorageType refills the type list under L_bEventPass, which
// makes the change handler return at once. Pages built on demand are touched only through built()
// checks or after they have been built.
void TfraStorage::cmbStorageTypeChange(QObject* sender) {
    if (L_bEventPass)
        return;
    const T kind = ActiveStorageType();
    const bool table = FObjType == otTable;
    // Hybrid partitioning is offered for plain range and list tables only, so the composite kinds
    // hide the button even on a release that has the feature.
    btnHybrid->setVisible((kind == T::ptRange || kind == T::ptList) && DBVerEx() >= rel::kOracle19Ex &&
                          table);
    btnBlockChain->setVisible(
        (kind == T::ptNormal || kind == T::ptRange || kind == T::ptList || kind == T::ptHash) &&
        DBVer() >= rel::kOracle21 && table);
    // A partition page not built yet holds what this gives it.
    if (fraPartition.built())
        fraPartition->ResetForKind();
    // Hidden for every kind here, before ShowKindPage, whose normal case is the one that may show
    // it again. Moving this below that call would hide it for good.
    chkCompress->hide();

    // A call with a null sender sets up the controls but keeps the partition rows. The comparison
    // relies on the enum placing all partitioned kinds between ptRange and ptLocal.
    if (sender && kind >= T::ptRange && kind <= T::ptLocal)
        prcClearPartition();

    // Index-organized tables hide PCTUSED; every other kind shows it again where
    // the host has it at all.
    const bool pctUsed = !IsIndexHost() && kind != T::ptIndexOrganized;
    for (QWidget* w : std::initializer_list<QWidget*>{lblPctUsed, txtPctUsed, lblPctUsed2})
        w->setVisible(pctUsed);
    ShowKindPage(kind);
    // Built now when the kind shows the page; otherwise its header still reads so.
    if (fraPartition.built())
        fraPartition->KindShown(kind);
    const bool iotOrExternal = kind == T::ptIndexOrganized || kind == T::ptExternal;
    if (!IsIndexHost())
        chkCache->setVisible(!(table && iotOrExternal) &&
                             !((FObjType == otMaterializedView || FObjType == otMaterializedViewLog) &&
                               DBVer() < rel::kOracle8));
    // Row movement came with 8.1.
    chkRowMovement->setVisible(table && !iotOrExternal && DBVer() >= rel::kOracle8_1);
    // Reads the current page, so it has to come after ShowKindPage. Normal and index-organized
    // storage share tabDefault and thus both offer logging.
    chkLogging->setVisible(pagStorage->currentWidget() == tabDefault && DBVer() >= rel::kOracle8);
    pagStorageResize();
    if (fraPartition.built()) {
        fraPartition->grdPartition->viewport()->update();
        fraPartition->grdSubPartition->viewport()->update();
    }
    SetModified();
}

void TfraStorage::ShowKindPage(TStorageType kind) {
    switch (kind) {
    case T::ptNormal:
        pagStorage->setCurrentWidget(tabDefault);
        for (QWidget* w : std::initializer_list<QWidget*>{chkMapping, chkOverFlow, lblPctThreshold,
                                                          txtPctThreshold, lblPctThreshold2})
            w->hide();
        // An overflow group not built yet is hidden as it stands.
        if (grpOverFlow.built())
            grpOverFlow->hide();
        if (FObjType == otTable || FObjType == otMaterializedView)
            chkCompress->setVisible(DBVerEx() >= rel::kOracle9_2_0_3Ex);
        break;
    case T::ptRange:
    case T::ptHash:
    case T::ptList:
        // Built before the page is made current because the grid is written to just below, and
        // making an already current page current emits no signal that would build it.
        BuildLazyPage(TStorageLazyPage::Partition);
        pagStorage->setCurrentWidget(tabPartition);
        if (kind == T::ptList)
            grdPartition->setCells(1, 0, tr("値リスト"));
        break;
    case T::ptRangeRange:
    case T::ptRangeList:
    case T::ptRangeHash:
    case T::ptListRange:
    case T::ptListList:
    case T::ptListHash:
        BuildLazyPage(TStorageLazyPage::Partition);
        pagStorage->setCurrentWidget(tabPartition);
        if (IsListBoundedKind(kind))
            grdPartition->setCells(1, 0, tr("値リスト"));
        fraPartition->OpenSubPartitionSide();
        break;
    case T::ptLocal: {
        TfraStoragePartition* page = fraPartition;
        pagStorage->setCurrentWidget(tabPartition);
        // The local partitions are filled in only while this cell is null, so coming back to the
        // page does not overwrite rows already there.
        if (grdPartition->IsNull(0, 1))
            ShowLocalPartInit();
        // A local index is partitioned the way its table is, so its partitions cannot be added,
        // removed or given other columns here.
        for (QWidget* w : std::initializer_list<QWidget*>{page->txtPartItem, page->btnPartIns,
                                                          page->btnPartDel, page->btnField})
            w->setEnabled(false);
        // The subpartition side is opened only when the base is composite, and its controls are
        // disabled at that one opening.
        if (!page->SubPartitionSideOpen() && IsCompositeKind(BaseMode)) {
            page->OpenSubPartitionSide();
            for (QWidget* w : std::initializer_list<QWidget*>{page->txtSubPartItem, page->btnSubPartIns,
                                                              page->btnSubPartDel, page->btnSubField})
                w->setEnabled(false);
        }
        break;
    }
    case T::ptCluster:
        BuildLazyPage(TStorageLazyPage::Cluster);
        pagStorage->setCurrentWidget(tabCluster);
        break;
    case T::ptTemp: pagStorage->setCurrentWidget(tabTemporary); break;
    case T::ptIndexOrganized:
        pagStorage->setCurrentWidget(tabDefault);
        for (QWidget* w : std::initializer_list<QWidget*>{chkOverFlow, grpOverFlow, lblPctThreshold,
                                                          txtPctThreshold, lblPctThreshold2})
            w->show();
        chkMapping->setVisible(DBVer() >= rel::kOracle9);
        break;
    case T::ptExternal:
        // The external frame is prepared once, while its settings and data are set again each time
        // the kind is shown. The settings go in before ShowData.
        if (!m_externalPrepared) {
            fraExternal->prcCreate();
            m_externalPrepared = true;
        }
        fraExternal->SetSettingInf(L_wEXPTObjInf.tEXPTInf);
        fraExternal->ShowData(FSchema, FObjectName);
        pagStorage->setCurrentWidget(tabExternal);
        break;
    }
}

// Clears the partition page, then shows the stored definition again if the user has gone back to
// the saved type of an existing object. A new object has no such definition, so its page stays
// empty.
void TfraStorage::prcClearPartition() {
    fraPartition->Clear();
    if (!cmbStorageType->IsChanged() && !FNewObj)
        ShowDefine();
}

// Rebuilds the type list for the given table type while keeping the selected caption and whether
// the choice counts as changed. Text and state are read first, since clearing the list loses both.
void TfraStorage::MakeStorageType(TMakeStorageType makeType) {
    const QString text = cmbStorageType->Text();
    const bool changed = cmbStorageType->IsChanged();
    L_bEventPass = true;
    cmbStorageType->clear();
    cmbStorageType->addItems(TableStorageTypeCaptions(makeType, DBVer()));
    L_bHybrid = makeType == TMakeStorageType::eHYBRIDPARTITION;
    L_bBlockChain = makeType == TMakeStorageType::eBLOCKCHAIN;
    // The place of Save carries the changed state over. A changed choice is saved before the
    // caption is selected again, so it still differs afterwards; an unchanged one is saved after,
    // so it does not.
    if (changed)
        cmbStorageType->Save();
    SelectItem(cmbStorageType, text);
    if (!changed)
        cmbStorageType->Save();
    L_bEventPass = false;
    UpdateBlockChainButton();
}

// Fetches the tablespaces anew at each opening of the list. The text is taken before clear and put
// back after, so a name the user typed or loaded survives. Without an owner, or with an owner form
// of another class, the list stays as it is.
void TfraStorage::cmbTBSDropDown(TqzComboBox* combo) {
    if (auto* cw = FOwner ? qobject_cast<TfrmObject*>(FOwner->OwnerForm()) : nullptr) {
        QStringList items;
        const QString text = combo->Text();
        cw->GetTBS(items);
        combo->clear();
        combo->addItems(items);
        combo->setText(text);
    }
}

// Enables the threshold and the overflow values together with the mark. The threshold lies outside
// the group, so it is named in the list while its own labels stay as they are.
void TfraStorage::chkOverFlowClick() {
    const bool on = chkOverFlow->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtPctThreshold, txtIOTPctFree, txtIOTPctUsed, txtIOTTrnInit, txtIOTTrnMax, cmbIOTTBS,
             txtIOTInit, cmbIOTInit, txtIOTNext, cmbIOTNext, txtIOTPctInc, txtIOTMin, txtIOTMax, txtIOTList,
             txtIOTListG, cmbIOTBufPool})
        w->setEnabled(on);
    // The group's labels follow their edits.
    for (QLabel* l : grpOverFlow->findChildren<QLabel*>())
        l->setEnabled(on);
    SetModified();
}

void TfraStorage::pagStorageResize() {
    if (fraPartition.built())
        fraPartition->RelayoutHeaders();
}

}  // namespace qzo::editors
