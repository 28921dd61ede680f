#include "editors/storage/storage_frame.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "controls/input_controls.h"
#include "db/query.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/storage_frame_parts.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;
namespace rel = qzo::app::release;

bool TableCompiling = false;

// ---------------------------------------------------------------------------
// Construction and set-up

TfraStorage::TfraStorage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraStorage"));
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<TqzForm*>(w)) {
            FOwner = form;
            break;
        }
    BuildControls();

    auto makeQuery = [this] {
        auto* q = new TqzFormQuery(this);
        q->SetParamCreate(true);
        return q;
    };
    qryPartHeader = makeQuery();
    qryPartition = makeQuery();
    qrySubPartition = makeQuery();
    qryExternalHybrid = makeQuery();
    qryPartItem = makeQuery();
    qrySubPartItem = makeQuery();
    qryIdxPart = makeQuery();
    qryIOTOverFlowTBS = makeQuery();
    qryIOTType = makeQuery();
    qryBlockChain = makeQuery();
    qryInMemory = makeQuery();
    qryExec = makeQuery();

    pagStorage->setCurrentWidget(tabDefault);
    prcInitEXPTObjInf(L_wEXPTObjInf);
    prcInitEXPTObjInf(L_wHYPTObjInf);
    prcInitBCTObjInf(L_wBCTObjInf);

    ExternalPartitionScript = [this](const qzo::editors::GTEXPTInf& inf, QStringList& lines) {
        DefaultExternalPartitionScript(inf, lines);
    };
}

TfraStorage::~TfraStorage() {
    // The pages read the frame through its page-host side, which is gone once
    // the widget's destructor deletes its children: they go while it is whole.
    delete fraPartition.built();
    delete fraCluster.built();
    for (TqzFormQuery* q :
         {qryPartHeader, qryPartition, qrySubPartition, qryExternalHybrid, qryPartItem, qrySubPartItem,
          qryIdxPart, qryIOTOverFlowTBS, qryIOTType, qryBlockChain, qryInMemory, qryExec})
        delete q;
}

int TfraStorage::DBVer() const {
    return FOwner && FOwner->OwnerForm() ? FOwner->OwnerForm()->DBVer : 0;
}

int TfraStorage::DBVerEx() const {
    return FOwner && FOwner->OwnerForm() ? FOwner->OwnerForm()->DBVerEx : 0;
}

bool TfraStorage::IsIndexHost() const {
    return FObjType == otIndex || FObjType == otConstraint;
}

void TfraStorage::SetModified() {
    if (FOwner)
        FOwner->SetModified(true);
}

void TfraStorage::OnChange() {
    SetModified();
    emit Changed();
}

void TfraStorage::Init(const QString& schema, const QString& objectName, bool newObject) {
    FSchema = schema;
    FObjectName = objectName;
    TableName = objectName;
    FNewObj = newObject;
    if (FObjType >= 0)
        return;

    if (!FOwner)
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* form = qobject_cast<TqzForm*>(w)) {
                FOwner = form;
                break;
            }
    FObjType = FOwner ? FOwner->ObjType() : 0;
    const int dbVer = DBVer();

    bool local = false;
    if (IsIndexHost()) {
        if (auto* host = dynamic_cast<IStorageHost*>(FOwner)) {
            const QString owner = host->StorageBaseTableOwner(), table = host->StorageBaseTableName();
            if (!owner.isEmpty() && !table.isEmpty()) {
                BaseMode = fncGetTablePartType(owner, table);
                local = IsPartitionedKind(BaseMode);
            }
        }
    }
    L_bEventPass = true;
    cmbStorageType->clear();
    cmbStorageType->addItems(StorageTypeCaptions(FObjType, dbVer, local));
    cmbStorageType->setCurrentIndex(0);
    L_bEventPass = false;
    if (FObjType == otTable)
        btnBlockChain->setVisible(dbVer >= rel::kOracle21);

    auto hide = [](std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            w->hide();
    };
    if (FObjType == otTable)
        chkRowMovement->setVisible(dbVer >= rel::kOracle8_1);
    if (FObjType == otTable || FObjType == otMaterializedView)
        chkCompress->setVisible(DBVerEx() >= rel::kOracle9_2_0_3Ex);
    if (IsIndexHost())
        hide({chkCache, lblPctUsed, txtPctUsed, lblPctUsed2, chkRowMovement});
    if (FObjType == otMaterializedView || FObjType == otMaterializedViewLog) {
        hide({lblList, txtList, lblListG, txtListG, lblBufPool, cmbBufPool, chkRowMovement});
        chkCache->setVisible(dbVer >= rel::kOracle8);
    }
    if (FObjType == otCluster)
        pnlStorageType->hide();
    if (dbVer < rel::kOracle8)
        hide({lblBufPool, cmbBufPool, chkLogging});
    if (dbVer < rel::kOracle7_2)
        hide({lblList, txtList, lblListG, txtListG});
    SetQueryTexts();
}

void TfraStorage::SetQueryTexts() {
    const TStorageQueries q = StorageQueries(FObjType, DBVer(), DBVerEx());
    qryPartHeader->SetSQL(q.partHeader);
    qryPartition->SetSQL(q.partition);
    qrySubPartition->SetSQL(q.subPartition);
    qryExternalHybrid->SetSQL(q.externalHybrid);
    qryPartItem->SetSQL(q.partItem);
    qrySubPartItem->SetSQL(q.subPartItem);
    qryIdxPart->SetSQL(q.idxPart);
    qryIOTOverFlowTBS->SetSQL(q.iotOverFlowTBS);
    qryIOTType->SetSQL(q.iotType);
    qryBlockChain->SetSQL(q.blockChain);
}

void TfraStorage::BindConnection(TqzFormQuery* query) {
    if (!query->GetConnection() && FOwner && FOwner->OwnerForm())
        query->SetConnection(FOwner->OwnerForm()->dbsMain());
}

void TfraStorage::OpenBound(TqzFormQuery* query, const QStringList& values, bool wide) {
    BindConnection(query);
    query->Close();
    for (int i = 0; i < query->ParamCount(); ++i) {
        qzo::db::Param& p = query->Params(i);
        p.SetDataType(qzo::db::FieldType::Varchar2);
        const QString v = values.value(i);
        p.SetValue(wide ? qzo::db::Value(v) : qzo::connection::BindStringValue(v, OCIVersion));
    }
    query->Open();
}

TStorageType TfraStorage::ActiveStorageType() const {
    return StorageTypeOfCaption(cmbStorageType->Text());
}

QWidget* TfraStorage::ActivePage() const {
    return pagStorage->currentWidget();
}

bool TfraStorage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pagStorage && event->type() == QEvent::Resize)
        pagStorageResize();
    return QWidget::eventFilter(watched, event);
}

bool TfraStorage::StorageTypeAsSaved() const {
    return cmbStorageType->Text() == cmbStorageType->SaveValue();
}

std::pair<QString, QString> TfraStorage::KeyColumnTable() const {
    if (!IsIndexHost())
        return {FSchema, TableName};
    auto* host = dynamic_cast<IStorageHost*>(FOwner);
    return host ? std::pair(host->StorageBaseTableOwner(), host->StorageBaseTableName())
                : std::pair(QString(), QString());
}

}  // namespace qzo::editors
