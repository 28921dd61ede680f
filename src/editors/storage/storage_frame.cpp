#include "editors/storage/storage_frame.h"

#include "app/base_form.h"
#include "controls/input_controls.h"

#include <QVBoxLayout>

using namespace qzo::controls;

bool TableCompiling = false;

QString StorageTypeCaption(TStorageType type) {
    switch (type) {
    case TStorageType::ptNormal: return QStringLiteral("標準");
    case TStorageType::ptRange: return QStringLiteral("レンジパーティション");
    case TStorageType::ptList: return QStringLiteral("リストパーティション");
    case TStorageType::ptHash: return QStringLiteral("ハッシュパーティション");
    case TStorageType::ptRangeRange: return QStringLiteral("レンジ・レンジパーティション");
    case TStorageType::ptRangeList: return QStringLiteral("レンジ・リストパーティション");
    case TStorageType::ptRangeHash: return QStringLiteral("レンジ・ハッシュパーティション");
    case TStorageType::ptListRange: return QStringLiteral("リスト・レンジパーティション");
    case TStorageType::ptListList: return QStringLiteral("リスト・リストパーティション");
    case TStorageType::ptListHash: return QStringLiteral("リスト・ハッシュパーティション");
    case TStorageType::ptLocal: return QStringLiteral("ローカルパーティション");
    case TStorageType::ptCluster: return QStringLiteral("クラスタ");
    case TStorageType::ptTemp: return QStringLiteral("一時表");
    case TStorageType::ptIndexOrganized: return QStringLiteral("索引構成表");
    case TStorageType::ptExternal: return QStringLiteral("外部表");
    }
    return {};
}

TfraStorage::TfraStorage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraStorage"));
    auto* layout = new QVBoxLayout(this);
    auto add = [&](auto*& control, const char* name) {
        control = new std::remove_reference_t<decltype(*control)>(this);
        control->setObjectName(QString::fromLatin1(name));
        layout->addWidget(control);
    };
    add(cmbStorageType, "cmbStorageType");
    add(cmbTBS, "cmbTBS");
    add(cmbCluster, "cmbCluster");
    add(txtPctFree, "txtPctFree");
    add(txtPctUsed, "txtPctUsed");
    add(txtTrnInit, "txtTrnInit");
    add(txtTrnMax, "txtTrnMax");
    add(txtInit, "txtInit");
    add(cmbInit, "cmbInit");
    add(txtNext, "txtNext");
    add(cmbNext, "cmbNext");
    add(txtMin, "txtMin");
    add(txtMax, "txtMax");
    add(txtPctInc, "txtPctInc");
    add(txtList, "txtList");
    add(txtListG, "txtListG");
    add(cmbBufPool, "cmbBufPool");
    add(chkLogging, "chkLogging");
    add(chkCache, "chkCache");
    add(chkRowMovement, "chkRowMovement");
    add(chkCompress, "chkCompress");
    add(rdoSession, "rdoSession");
    add(rdoTransaction, "rdoTransaction");
    add(txtPartItem, "txtPartItem");
    chkLogging->setChecked(true);
    for (int i = 0; i <= int(TStorageType::ptExternal); ++i)
        cmbStorageType->addItem(StorageTypeCaption(TStorageType(i)));
}

TfraStorage::~TfraStorage() = default;

void TfraStorage::Init(const QString& schema, const QString& objectName, bool newObject) {
    if (FObjType < 0) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* form = qobject_cast<TqzForm*>(w)) {
                FOwner = form;
                break;
            }
        FObjType = FOwner ? FOwner->ObjType() : 0;
    }
    FSchema = schema;
    FObjectName = objectName;
    FNewObj = newObject;
    TableName = objectName;
}

void TfraStorage::ShowDefine() {}
void TfraStorage::ShowLocalPartInit() {}
void TfraStorage::Save() {}
void TfraStorage::Check() {}
bool TfraStorage::IsCreate() const {
    return false;
}
void TfraStorage::GetSourceCreate(QStringList&) {}
void TfraStorage::GetSourceAlterN(QStringList&) {}
void TfraStorage::GetSourceAlterP(QStringList&) {}
void TfraStorage::GetSourceAlterE(QStringList&) {}
void TfraStorage::GetSourceAlterEPJCol(QStringList&) {}
void TfraStorage::GetSourceAlterM(QStringList&, bool) {}

TStorageType TfraStorage::ActiveStorageType() const {
    const int i = cmbStorageType->currentIndex();
    return i < 0 ? TStorageType::ptNormal : TStorageType(i);
}

bool TfraStorage::IsChangeHybrid() const {
    return false;
}
QWidget* TfraStorage::ActivePage() const {
    return nullptr;
}
void TfraStorage::InitObjInf() {}
