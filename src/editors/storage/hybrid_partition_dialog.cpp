#include "editors/storage/hybrid_partition_dialog.h"

#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "editors/external/external_frame.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/storage_frame.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

TOkDecision HybridOkDecision(bool ticked, bool boxChanged, bool newTable, bool driverChanged,
                             bool previousCreate) {
    if (ticked) {
        if (newTable || driverChanged || boxChanged)
            return {TScriptForm::Create, true};
        return {TScriptForm::Alter, false};
    }
    return {TScriptForm::None, boxChanged ? true : previousCreate};
}

bool HybridStorageAllowed(const QString& caption) {
    return caption == StorageTypeCaption(TStorageType::ptRange) ||
           caption == StorageTypeCaption(TStorageType::ptList);
}

QStringList HybridCreateLines(const qzo::app::GTEXPTInf& inf, const QStringList& dirList,
                              const QStringList& driverItems) {
    TExternalValues v;
    v.mode = TActionType::eHYBRIDPARTITION;
    v.driverType = driverItems.contains(inf.sDriverType) ? inf.sDriverType : QString();
    v.defDir = dirList.contains(inf.sDefDir) ? inf.sDefDir : QString();
    v.param = inf.sParam;
    v.usedClob = inf.bUsedCLOB;
    v.unlimited = inf.bUnlimited;
    if (!inf.bUnlimited)
        v.limit = IsBlankText(inf.sLimit) ? QStringLiteral("0") : inf.sLimit;
    return ExternalCreateClause(v);
}

TfrmHybridPartition::TfrmHybridPartition()
    : TStorageDialog(tr("ハイブリッド・パーティションの設定"), QSize(412, 507),
                     QStringLiteral("HYBRIDPARTITION"), 10200) {
    setObjectName(QStringLiteral("frmHybridPartition"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnlHybridPartition = new QWidget(this);
    pnlHybridPartition->setObjectName(QStringLiteral("pnlHybridPartition"));
    auto* top = new QHBoxLayout(pnlHybridPartition);
    chkHybridUsed = new TqzCheckBox(tr("ハイブリッド・パーティションを使用する"), pnlHybridPartition);
    chkHybridUsed->setObjectName(QStringLiteral("chkHybridUsed"));
    top->addWidget(chkHybridUsed);
    layout->addWidget(pnlHybridPartition);
    fraExternal = new TfraExternal(this);
    layout->addWidget(fraExternal, 1);
    layout->addWidget(MakeButtonRow(btnOk, btnCancel));
    connect(chkHybridUsed, &QCheckBox::toggled, this, [this] { chkHybridUsedClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

bool TfrmHybridPartition::HostIsNew() const {
    return FOwnerForm && FOwnerForm->IsNew();
}

QString TfrmHybridPartition::HostStorageCaption() const {
    const TfraStorage* storage =
        FOwnerForm ? FOwnerForm->findChild<TfraStorage*>(QStringLiteral("fraStorage")) : nullptr;
    return storage && storage->cmbStorageType ? storage->cmbStorageType->Text() : QString();
}

void TfrmHybridPartition::btnOkClick() {
    // An existing table's attributes change by ALTER TABLE, whose DEFAULT
    // DIRECTORY clause names a directory: none can take the one it has away.
    const TfraExternal* frame = fraExternal;
    const TOkDecision decision =
        HybridOkDecision(chkHybridUsed->isChecked(), chkHybridUsed->IsChanged(), HostIsNew(),
                         FHYObjInf.tEXPTInf.sDriverTypeSave != frame->cmbDriverType->Text(), false);
    if (decision.form == TScriptForm::Alter && frame->cmbDefDir->IsChanged() &&
        IsBlankText(frame->cmbDefDir->Text())) {
        ShowMessageBox(tr("既存の表のデフォルト・ディレクトリは空にできません。"), mb::OK | mb::ICONWARNING);
        return;
    }
    CloseWith(QDialog::Accepted);
}

void TfrmHybridPartition::btnCancelClick() {
    CloseWith(QDialog::Rejected);
}

void TfrmHybridPartition::chkHybridUsedClick() {
    if (L_bEventPass)
        return;
    if (chkHybridUsed->isChecked()) {
        if (!HostIsNew() && !HybridStorageAllowed(HostStorageCaption())) {
            L_bEventPass = true;
            chkHybridUsed->setChecked(false);
            ShowMessageBox(tr("ハイブリッド・パーティションが使用できない格納方法が選択されている為、"
                              "チェックの変更はできません。"),
                           mb::OK | mb::ICONWARNING);
        }
    } else if (L_bExternalPartitions) {
        const int answer = ShowMessageBox(tr("領域情報タブの外部パーティションの設定はクリアされます。\n"
                                             "チェックを変更しますか？"),
                                          mb::YESNO | mb::ICONQUESTION);
        if (answer != mb::IDYES) {
            L_bEventPass = true;
            chkHybridUsed->setChecked(true);
            L_bEventPass = false;
            return;
        }
    }
    L_bEventPass = false;
    fraExternal->setIsEnabled(chkHybridUsed->isChecked());
}

void TfrmHybridPartition::Prepare(TqzForm* owner, const QString& schema, const QString& objName,
                                  const qzo::app::GTEXPTObjInf& inf) {
    FOwnerForm = owner;
    if (owner)
        SetObjType(owner->ObjType());
    FHYObjInf = inf;
    L_bEventPass = true;
    chkHybridUsed->setChecked(inf.tEXPTInf.bUsed);
    if (!m_prepared) {
        fraExternal->prcCreate();
        m_prepared = true;
    }
    fraExternal->SetSettingInf(ToExternalInf(inf.tEXPTInf));
    fraExternal->ShowData(schema, objName);
    // The frame does not show the CLOB choice of a record; without it a second
    // OK would drop the choice made at the first.
    fraExternal->chkUsedCLOB->setChecked(inf.tEXPTInf.bUsedCLOB);
    fraExternal->chkUsedCLOB->Save();
    fraExternal->setIsEnabled(chkHybridUsed->isChecked());
}

bool TfrmHybridPartition::ShowWindow(TqzForm* owner, const QString& schema, const QString& objName,
                                     qzo::app::GTEXPTObjInf& hyObjInf, QStringList& sSQL,
                                     bool externalPartitions) {
    TfrmHybridPartition* dialog = nullptr;
    std::unique_ptr<QDialog> box = Create(owner, dialog);
    dialog->L_bExternalPartitions = externalPartitions;
    dialog->Prepare(owner, schema, objName, hyObjInf);
    dialog->chkHybridUsed->Save();
    dialog->L_bEventPass = false;
    if (!dialog->RunModal())
        return false;

    const TfraExternal* frame = dialog->fraExternal;
    const bool ticked = dialog->chkHybridUsed->isChecked();
    qzo::app::GTEXPTInf& e = hyObjInf.tEXPTInf;
    QStringList lines;
    hyObjInf.bChanged = true;
    e.bUsed = ticked;
    if (ticked) {
        e.sDefDir = frame->cmbDefDir->Text();
        e.bUnlimited = frame->chkUnlimited->isChecked();
        if (!e.bUnlimited)
            e.sLimit = frame->txtLimit->text();
        e.sDriverType = frame->cmbDriverType->Text();
        e.bUsedCLOB = frame->chkUsedCLOB->isChecked();
        e.sParam = frame->txtParam->Text();
        e.wLocationInf.clear();
        e.sPJCol.clear();
    }
    const TOkDecision decision =
        HybridOkDecision(ticked, dialog->chkHybridUsed->IsChanged(), dialog->HostIsNew(),
                         e.sDriverTypeSave != e.sDriverType, hyObjInf.bCreate);
    if (!ticked) {
        e.sDefDir.clear();
        e.sLimit.clear();
        e.sDriverType.clear();
        e.sParam.clear();
        e.sPJCol.clear();
        e.bUnlimited = false;
        e.bUsedCLOB = false;
        e.wLocationInf.clear();
    }
    if (decision.form == TScriptForm::Create)
        frame->GetSourceCreate(lines);
    else if (decision.form == TScriptForm::Alter)
        frame->GetSourceAlter(lines);
    hyObjInf.bCreate = decision.bCreate;
    sSQL = lines;
    return true;
}

void TfrmHybridPartition::GetScript(TqzForm* owner, const QString& schema, const QString& objName,
                                    const qzo::app::GTEXPTObjInf& hyObjInf, QStringList& sSQL) {
    TfrmHybridPartition* dialog = nullptr;
    std::unique_ptr<QDialog> box = Create(owner, dialog);
    dialog->Prepare(owner, schema, objName, hyObjInf);
    dialog->SetModified(false);
    QStringList dirs, drivers;
    for (int i = 0; i < dialog->fraExternal->cmbDefDir->count(); ++i)
        dirs << dialog->fraExternal->cmbDefDir->itemText(i);
    for (int i = 0; i < dialog->fraExternal->cmbDriverType->count(); ++i)
        drivers << dialog->fraExternal->cmbDriverType->itemText(i);
    sSQL = HybridCreateLines(hyObjInf.tEXPTInf, dirs, drivers);
}

}  // namespace qzo::editors
