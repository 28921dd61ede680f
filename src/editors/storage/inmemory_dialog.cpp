#include "editors/storage/inmemory_dialog.h"

#include "controls/input_controls.h"
#include "editors/storage/inmemory_sql.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

TfrmInmemory::TfrmInmemory()
    : TStorageDialog(tr("IM列ストアの設定"), QSize(499, 356), QStringLiteral("INMEMORY"), 50900) {
    setObjectName(QStringLiteral("frmInmemory"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fraInMemory = new TfraInMemory(this);
    layout->addWidget(fraInMemory, 1);
    layout->addWidget(MakeButtonRow(btnOk, btnCancel));
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TfrmInmemory::btnOkClick() {
    CloseWith(QDialog::Accepted);
}

void TfrmInmemory::btnCancelClick() {
    CloseWith(QDialog::Rejected);
}

const IInMemoryHost* TfrmInmemory::OwnerHost() const {
    return dynamic_cast<const IInMemoryHost*>(FOwnerForm);
}

QString TfrmInmemory::InMemorySchema() const {
    const IInMemoryHost* host = OwnerHost();
    return host ? host->InMemorySchema() : QString();
}

QString TfrmInmemory::InMemoryObjectName() const {
    const IInMemoryHost* host = OwnerHost();
    return host ? host->InMemoryObjectName() : QString();
}

bool TfrmInmemory::ShowWindow(TqzForm* owner, int callObjType, const QString& schema, const QString& objName,
                              const QString& ptName, const QString& subPtName, bool newObj,
                              GTIMPTInf& imInf) {
    TfrmInmemory* dialog = nullptr;
    std::unique_ptr<QDialog> box = Create(owner, dialog);
    dialog->FOwnerForm = owner;
    dialog->SetObjType(callObjType);
    TfraInMemory* frame = dialog->fraInMemory;
    if (subPtName.isEmpty())
        frame->ShowData(TInMemoryObjectType::PARTITION, schema, objName, ptName, QString(), imInf, newObj);
    else
        frame->ShowData(TInMemoryObjectType::SUBPARTITION, schema, objName, ptName, subPtName, imInf, newObj);
    if (!dialog->RunModal())
        return false;
    QStringList items;
    frame->SetIsForce(true);
    frame->GetSource(items);
    frame->SetIsForce(false);
    imInf.bUsed = frame->chkTBLUse->isChecked();
    if (imInf.bUsed) {
        imInf.sComp = frame->cmbTBLComp->Text();
        imInf.sPri = frame->cmbTBLPriority->Text();
        imInf.sDis = frame->cmbTBLDistribute->Text();
        imInf.sDup = frame->cmbTBLDuplicate->Text();
        imInf.sSQL = qzo::editors::InMemoryPartitionText(items);
    } else {
        imInf.sComp.clear();
        imInf.sPri.clear();
        imInf.sDis.clear();
        imInf.sDup.clear();
        imInf.sSQL.clear();
    }
    return true;
}

}  // namespace qzo::editors
