// Loading an existing object's storage and partitioning into the storage frame.
#include "app/base_form.h"
#include "app/db_probes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/size_text.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/size_edit.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"
#include "platform/wait_cursor.h"

#include <QScopeGuard>

using namespace qzo::controls;
using namespace qzo::editors;
using namespace qzo::editors::storage_parts;
using T = TStorageType;
namespace rel = qzo::app::release;

TStorageType TfraStorage::fncGetTablePartType(const QString& owner, const QString& table) {
    qryExec->SetSQL(TablePartTypeSQL(DBVer()));
    qzo::db::QueryCloser closer(*qryExec);
    OpenBound(qryExec, {owner, table});
    if (qryExec->Eof())
        return T::ptNormal;
    return PartTypeOf(qryExec->Fields(0).AsString(), qryExec->Fields(1).AsString());
}

QString TfraStorage::HighValueText(qzo::db::Query& q, int field) {
    // Clients before release 10 hand LONG columns over as UTF-16 bytes.
    if (OCIVersion < 1000000000)
        return DecodeLongBytes(q.Fields(field).AsBytes());
    return q.Fields(field).AsString();
}

void TfraStorage::ReadKeyColumns(TqzFormQuery* query, TqzStrEdit* edit) {
    QStringList names;
    qzo::db::QueryCloser closer(*query);
    OpenBound(query, {FSchema, TableName});
    for (; !query->Eof(); query->Next())
        names << QuoteName(query->Fields(0).AsString());
    edit->setText(names.join(QStringLiteral(", ")));
}

void TfraStorage::prcReadPartInMemory(const QString& partition, const QString& subPartition, GTIMPTInf& inf) {
    const bool sub = !subPartition.isEmpty();
    qryInMemory->SetSQL(PartInMemorySQL(sub));
    qzo::db::QueryCloser closer(*qryInMemory);
    QStringList values{FSchema, FObjectName, partition};
    if (sub)
        values << subPartition;
    OpenBound(qryInMemory, values, true);
    for (; !qryInMemory->Eof(); qryInMemory->Next()) {
        inf.sComp = qryInMemory->Fields(0).AsString();
        inf.sPri = qryInMemory->Fields(1).AsString();
        inf.sDis = qryInMemory->Fields(2).AsString();
        inf.sDup = qryInMemory->Fields(3).AsString();
        inf.sSQL = InMemoryClauseText(inf.sComp, inf.sPri, inf.sDis, inf.sDup);
    }
}

void TfraStorage::prcReadPartExternal(const QString& partition, qzo::editors::GTEXPTInf& inf) {
    qryInMemory->SetSQL(PartExternalSQL());
    qzo::db::QueryCloser closer(*qryInMemory);
    OpenBound(qryInMemory, {FSchema, FObjectName, partition}, true);
    for (; !qryInMemory->Eof(); qryInMemory->Next()) {
        inf.sDefDir = qryInMemory->Fields(0).AsString();
        inf.wLocationInf.append({qryInMemory->Fields(1).AsString(), qryInMemory->Fields(2).AsString()});
    }
}

void TfraStorage::LoadPartitionRows() {
    QVector<LoadedRow> rows;
    {
        qzo::db::QueryCloser closer(*qryPartition);
        OpenBound(qryPartition, {FSchema, TableName});
        for (; !qryPartition->Eof(); qryPartition->Next()) {
            LoadedRow row;
            for (int j = 0; j <= 16; ++j)
                row.cells << (j == 1 ? HighValueText(*qryPartition, 1) : qryPartition->Fields(j).AsString());
            rows.append(row);
        }
    }
    // The per-partition reads run after the list is closed: they share no cursor.
    for (LoadedRow& row : rows) {
        qzo::editors::GTEXPTObjInf ext;
        if (row.cells[6] == QLatin1String("YES")) {
            ext.tEXPTInf.bUsed = true;
            prcReadPartExternal(row.cells[0], ext.tEXPTInf);
            row.cells[6] = Used();
        } else {
            row.cells[6] = Unused();
        }
        row.ext = QVariant::fromValue(ext);
        GTIMPTObjInf im;
        if (row.cells[7] == QLatin1String("ENABLED")) {
            im.tIMPTInf.bUsed = true;
            prcReadPartInMemory(row.cells[0], QString(), im.tIMPTInf);
            row.cells[7] = Used();
        } else {
            row.cells[7] = Unused();
        }
        row.im = QVariant::fromValue(im);
    }
    PutRows(grdPartition, rows, 6, 7, true, 2);
}

void TfraStorage::LoadSubPartitionRows() {
    QVector<LoadedRow> rows;
    {
        qzo::db::QueryCloser closer(*qrySubPartition);
        OpenBound(qrySubPartition, {FSchema, TableName});
        for (; !qrySubPartition->Eof(); qrySubPartition->Next()) {
            LoadedRow row;
            for (int j = 0; j <= 4; ++j)
                row.cells << (j == 2 ? HighValueText(*qrySubPartition, 2)
                                     : qrySubPartition->Fields(j).AsString());
            rows.append(row);
        }
    }
    for (LoadedRow& row : rows) {
        GTIMPTObjInf im;
        if (row.cells[3] == QLatin1String("ENABLED")) {
            im.tIMPTInf.bUsed = true;
            prcReadPartInMemory(row.cells[0], row.cells[1], im.tIMPTInf);
            row.cells[3] = Used();
        } else {
            row.cells[3] = Unused();
        }
        row.im = QVariant::fromValue(im);
    }
    PutRows(grdSubPartition, rows, -1, 3, true, 2);
}

void TfraStorage::LoadIndexOrganized() {
    {
        qzo::db::QueryCloser closer(*qryIOTType);
        OpenBound(qryIOTType, {FSchema, TableName});
        for (; !qryIOTType->Eof(); qryIOTType->Next()) {
            const QString type = qryIOTType->Fields(0).AsString();
            if (type == QLatin1String("IOT_MAPPING"))
                chkMapping->setChecked(true);
            if (type != QLatin1String("IOT_OVERFLOW"))
                continue;
            chkOverFlow->setChecked(true);
            chkOverFlowClick();
            qzo::db::QueryCloser overflowCloser(*qryIOTOverFlowTBS);
            OpenBound(qryIOTOverFlowTBS, {FSchema, TableName});
            if (qryIOTOverFlowTBS->Eof())
                continue;
            auto f = [this](int i) { return qryIOTOverFlowTBS->Fields(i).AsString(); };
            txtPctThreshold->setText(f(0));
            cmbIOTTBS->setText(f(1));
            txtIOTPctFree->setText(f(2));
            txtIOTPctUsed->setText(f(3));
            txtIOTTrnInit->setText(f(4));
            txtIOTTrnMax->setText(f(5));
            SetSizeEdit(f(6), txtIOTInit, cmbIOTInit);
            SetSizeEdit(f(7), txtIOTNext, cmbIOTNext);
            txtIOTMin->setText(f(8));
            txtIOTMax->setText(f(9));
            txtIOTPctInc->setText(f(10));
            txtIOTList->setText(f(11));
            txtIOTListG->setText(f(12));
            SelectItem(cmbIOTBufPool, f(13));
        }
    }
    qryExec->SetSQL(IOTTopIndexSQL());
    qzo::db::QueryCloser closer(*qryExec);
    OpenBound(qryExec, {FSchema, TableName});
    if (qryExec->Eof())
        return;
    auto f = [this](int i) { return qryExec->Fields(i).AsString(); };
    cmbTBS->setText(f(0));
    txtPctFree->setText(f(1));
    txtTrnInit->setText(f(2));
    txtTrnMax->setText(f(3));
    SetSizeEdit(f(4), txtInit, cmbInit);
    SetSizeEdit(f(5), txtNext, cmbNext);
    txtMin->setText(f(6));
    txtMax->setText(f(7));
    txtPctInc->setText(f(8));
    txtList->setText(f(9));
    txtListG->setText(f(10));
    SelectItem(cmbBufPool, f(11));
    chkLogging->setChecked(f(12) == QLatin1String("YES"));
}

void TfraStorage::ShowDefine() {
    qzo::platform::WaitCursor wait;
    T kind = T::ptNormal;
    const int dbVer = DBVer();
    const bool table = FObjType == otTable;
    if (table) {
        // The stored object is what the frame shows now: settings confirmed in
        // the dialogs before (and compiled since) no longer count as changes.
        prcInitEXPTObjInf(L_wEXPTObjInf);
        prcInitEXPTObjInf(L_wHYPTObjInf);
        prcInitBCTObjInf(L_wBCTObjInf);
        L_sSQLHybrid.clear();
        L_sSQLBlockChain.clear();
    }
    if (table && dbVer >= rel::kOracle21) {
        qzo::db::QueryCloser closer(*qryBlockChain);
        OpenBound(qryBlockChain, {FSchema, TableName}, true);
        L_bBlockChain = !qryBlockChain->Eof() && qryBlockChain->Fields(0).AsString() == QLatin1String("YES");
    }
    if (FObjType != otCluster) {
        if (dbVer >= rel::kOracle8) {
            if (dbVer >= rel::kOracle8_1) {
                L_bExternal = false;
                L_bHybrid = false;
                if (table && dbVer >= rel::kOracle10) {
                    qzo::db::QueryCloser closer(*qryExternalHybrid);
                    OpenBound(qryExternalHybrid, {FSchema, TableName}, true);
                    if (!qryExternalHybrid->Eof()) {
                        L_bExternal =
                            qryExternalHybrid->Fields(0).AsString().toUpper() == QLatin1String("YES");
                        L_bHybrid = qryExternalHybrid->Fields(1).AsString().toUpper() == QLatin1String("YES");
                    }
                }
            }
            if (L_bExternal) {
                kind = T::ptExternal;
            } else {
                qzo::db::QueryCloser closer(*qryPartHeader);
                OpenBound(qryPartHeader, {FSchema, TableName});
                if (!qryPartHeader->Eof())
                    kind = PartTypeOf(qryPartHeader->Fields(0).AsString(),
                                      qryPartHeader->Fields(1).AsString(), kind);
            }
            ReadKeyColumns(qryPartItem, txtPartItem);
            // Key columns or partition rows make a kind the list does not name
            // (REFERENCE, SYSTEM) show as range partitioning.
            if (kind == T::ptNormal && !txtPartItem->text().isEmpty())
                kind = T::ptRange;
            LoadPartitionRows();
            if (kind == T::ptNormal && !grdPartition->IsNull(0, 1))
                kind = T::ptRange;
            if (dbVer >= rel::kOracle9_20) {
                ReadKeyColumns(qrySubPartItem, txtSubPartItem);
                LoadSubPartitionRows();
            }
            if (IsPartitionedKind(kind)) {
                qzo::db::QueryCloser closer(*qryIdxPart);
                OpenBound(qryIdxPart, {FSchema, TableName});
                if (!qryIdxPart->Eof() && qryIdxPart->Fields(0).AsString() == QLatin1String("LOCAL")) {
                    kind = T::ptLocal;
                    if (grdPartition->IsNull(0, 1))
                        ShowLocalPartInit();
                }
            }
        }
        if (!cmbCluster->IsNull()) {
            kind = T::ptCluster;
            prcShowClusterColumn();
        }
        if (cmbTBS->IsNull() && !(kind >= T::ptRange && kind <= T::ptLocal) && kind != T::ptExternal) {
            if (isIOT) {
                kind = T::ptIndexOrganized;
                LoadIndexOrganized();
            } else if (dbVer >= rel::kOracle8_1) {
                kind = T::ptTemp;
                if (IsIndexHost()) {
                    L_bEventPass = true;
                    cmbStorageType->addItem(StorageTypeCaption(T::ptTemp));
                    L_bEventPass = false;
                    setEnabled(false);
                }
            }
        }
        if (kind == T::ptExternal)
            prcLoadExternal();
        if ((kind == T::ptRange || kind == T::ptList) && L_bHybrid)
            prcLoadHybrid();
        else if (kind >= T::ptNormal && kind <= T::ptHash && L_bBlockChain && dbVer >= rel::kOracle21)
            prcLoadBlockChain();
    }
    if (table)
        MakeStorageType(L_bHybrid && !L_bBlockChain   ? TMakeStorageType::eHYBRIDPARTITION
                        : L_bBlockChain && !L_bHybrid ? TMakeStorageType::eBLOCKCHAIN
                                                      : TMakeStorageType::eNORMAL);
    L_bEventPass = true;
    SelectItem(cmbStorageType, StorageTypeCaption(kind));
    L_bEventPass = false;
    cmbStorageTypeChange(nullptr);
}

void TfraStorage::prcShowClusterColumn() {
    const QString semantics = GetNLSParameter(*qryLenSem);
    lstColumn->setUpdatesEnabled(false);
    lstColumn->clear();
    const QString cluster = cmbCluster->Text();
    m_boundCluster = cluster;
    const auto done = qScopeGuard([this] {
        lstColumn->setUpdatesEnabled(true);
        SetModified();
    });
    qzo::db::QueryCloser closer(*qryColumn);
    OpenBound(qryColumn, {FSchema, cluster});
    for (; !qryColumn->Eof(); qryColumn->Next()) {
        const QString type = qryColumn->Fields(1).AsString();
        lstColumn->AddItem(
            qryColumn->Fields(0).AsString(),
            {type,
             GetColumnLengthText(type, FieldVariant(qryColumn->Fields(2)), FieldVariant(qryColumn->Fields(3)),
                                 FieldVariant(qryColumn->Fields(4)), FieldVariant(qryColumn->Fields(5)),
                                 qryColumn->Fields(6).AsString(), semantics)});
    }
}

void TfraStorage::ShowLocalPartInit() {
    if (ActiveStorageType() != T::ptLocal)
        return;
    qzo::platform::WaitCursor wait;
    QString owner, table;
    if (auto* host = dynamic_cast<IStorageHost*>(FOwner)) {
        owner = host->StorageBaseTableOwner();
        table = host->StorageBaseTableName();
    }
    auto keys = [&](const QString& sql, TqzStrEdit* edit) {
        QStringList names;
        qryExec->SetSQL(sql);
        qzo::db::QueryCloser closer(*qryExec);
        OpenBound(qryExec, {owner, table});
        for (; !qryExec->Eof(); qryExec->Next())
            names << QuoteName(qryExec->Fields(0).AsString());
        edit->setText(names.join(QStringLiteral(", ")));
    };
    auto rows = [&](const QString& sql, const QList<int>& fields, bool sub) {
        QVector<LoadedRow> loaded;
        qryExec->SetSQL(sql);
        qzo::db::QueryCloser closer(*qryExec);
        OpenBound(qryExec, {owner, table});
        const int bound = sub ? 2 : 1;
        for (; !qryExec->Eof(); qryExec->Next()) {
            LoadedRow row;
            for (int f : fields)
                row.cells << (f == bound ? HighValueText(*qryExec, f) : qryExec->Fields(f).AsString());
            loaded.append(row);
        }
        // Rows taken from the table count as new rows of the index.
        PutRows(sub ? grdSubPartition : grdPartition, loaded, -1, -1, false, 1);
    };
    keys(LocalPartKeySQL(), txtPartItem);
    rows(LocalPartitionSQL(), {0, 1}, false);
    keys(LocalSubPartKeySQL(), txtSubPartItem);
    if (IsCompositeKind(BaseMode))
        rows(LocalSubPartitionSQL(), {0, 1, 2}, true);
}
