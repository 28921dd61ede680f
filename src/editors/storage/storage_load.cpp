// Loading an existing object's storage and partitioning into the storage frame.
#include "app/base_form.h"
#include "app/db_probes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/size_edit.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"
#include "platform/wait_cursor.h"

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;
namespace rel = qzo::app::release;

namespace {

QString HighValueText(qzo::db::Query& q, int field) {
    // Clients before release 10 hand LONG columns over as UTF-16 bytes.
    if (OCIVersion < 1000000000)
        return DecodeLongBytes(q.Fields(field).AsBytes());
    return q.Fields(field).AsString();
}

// The first `columns` columns of every row of an open query; the bound column
// as HighValueText reads it.
QVector<LoadedRow> ReadRows(qzo::db::Query& q, int columns, int boundCol) {
    QVector<LoadedRow> rows;
    for (; !q.Eof(); q.Next()) {
        LoadedRow row;
        for (int c = 0; c < columns; ++c)
            row.cells << (c == boundCol ? HighValueText(q, c) : q.Fields(c).AsString());
        rows.append(row);
    }
    return rows;
}

}  // namespace

TStorageType TfraStorage::fncGetTablePartType(const QString& owner, const QString& table) {
    qryExec->SetSQL(TablePartTypeSQL(DBVer()));
    qzo::db::QueryCloser closer(*qryExec);
    OpenBound(qryExec, {owner, table});
    if (qryExec->Eof())
        return T::ptNormal;
    return PartTypeOf(qryExec->Fields(part_type_col::kPartitioning).AsString(),
                      qryExec->Fields(part_type_col::kSubpartitioning).AsString());
}

void TfraStorage::ReadKeyColumns(TqzFormQuery* query, bool sub, const QStringList& values, bool read) {
    QStringList names;
    if (read) {
        qzo::db::QueryCloser closer(*query);
        OpenBound(query, values);
        for (; !query->Eof(); query->Next())
            names << QuoteName(query->Fields(key_col::kColumnName).AsString());
    }
    const QString text = names.join(QStringLiteral(", "));
    auto put = [this, sub, text] {
        (sub ? fraPartition->txtSubPartItem : fraPartition->txtPartItem)->setText(text);
    };
    if (fraPartition.built() || !text.isEmpty())
        put();
    else
        WhenBuilt(TStorageLazyPage::Partition, put);
}

void TfraStorage::PutPartitionRows(bool sub, const QVector<LoadedRow>& rows, int extCol, int imCol,
                                   bool loaded, int minRows) {
    auto put = [this, sub, extCol, imCol, loaded, minRows](const QVector<LoadedRow>& list) {
        PutRows(sub ? fraPartition->grdSubPartition : fraPartition->grdPartition, list, extCol, imCol, loaded,
                minRows);
    };
    if (fraPartition.built() || !rows.isEmpty())
        put(rows);
    else
        WhenBuilt(TStorageLazyPage::Partition, [put] { put({}); });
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
        inf.sComp = qryInMemory->Fields(part_inmemory_col::kCompression).AsString();
        inf.sPri = qryInMemory->Fields(part_inmemory_col::kPriority).AsString();
        inf.sDis = qryInMemory->Fields(part_inmemory_col::kDistribute).AsString();
        inf.sDup = qryInMemory->Fields(part_inmemory_col::kDuplicate).AsString();
        inf.sSQL = InMemoryClauseText(inf.sComp, inf.sPri, inf.sDis, inf.sDup);
    }
}

void TfraStorage::prcReadPartExternal(const QString& partition, qzo::editors::GTEXPTInf& inf) {
    qryInMemory->SetSQL(PartExternalSQL());
    qzo::db::QueryCloser closer(*qryInMemory);
    OpenBound(qryInMemory, {FSchema, FObjectName, partition}, true);
    for (; !qryInMemory->Eof(); qryInMemory->Next()) {
        inf.sDefDir = qryInMemory->Fields(part_external_col::kDefaultDirectory).AsString();
        inf.wLocationInf.append({qryInMemory->Fields(part_external_col::kDirectory).AsString(),
                                 qryInMemory->Fields(part_external_col::kLocation).AsString()});
    }
}

void TfraStorage::LoadPartitionRows(bool read) {
    QVector<LoadedRow> rows;
    if (read) {
        qzo::db::QueryCloser closer(*qryPartition);
        OpenBound(qryPartition, {FSchema, TableName});
        rows = ReadRows(*qryPartition, partition_col::kCount, partition_col::kHighValue);
    }
    // The per-partition reads run after the list is closed: they share no cursor.
    using namespace partition_col;
    for (LoadedRow& row : rows) {
        qzo::editors::GTEXPTObjInf ext;
        if (row.cells[kExternal] == QLatin1String("YES")) {
            ext.tEXPTInf.bUsed = true;
            prcReadPartExternal(row.cells[kName], ext.tEXPTInf);
            row.cells[kExternal] = Used();
        } else {
            row.cells[kExternal] = Unused();
        }
        row.ext = QVariant::fromValue(ext);
        GTIMPTObjInf im;
        if (row.cells[kInMemory] == QLatin1String("ENABLED")) {
            im.tIMPTInf.bUsed = true;
            prcReadPartInMemory(row.cells[kName], QString(), im.tIMPTInf);
            row.cells[kInMemory] = Used();
        } else {
            row.cells[kInMemory] = Unused();
        }
        row.im = QVariant::fromValue(im);
    }
    PutPartitionRows(false, rows, kExternal, kInMemory, true, 2);
}

void TfraStorage::LoadSubPartitionRows(bool read) {
    QVector<LoadedRow> rows;
    if (read) {
        qzo::db::QueryCloser closer(*qrySubPartition);
        OpenBound(qrySubPartition, {FSchema, TableName});
        rows = ReadRows(*qrySubPartition, sub_partition_col::kCount, sub_partition_col::kHighValue);
    }
    using namespace sub_partition_col;
    for (LoadedRow& row : rows) {
        GTIMPTObjInf im;
        if (row.cells[kInMemory] == QLatin1String("ENABLED")) {
            im.tIMPTInf.bUsed = true;
            prcReadPartInMemory(row.cells[kPartition], row.cells[kName], im.tIMPTInf);
            row.cells[kInMemory] = Used();
        } else {
            row.cells[kInMemory] = Unused();
        }
        row.im = QVariant::fromValue(im);
    }
    PutPartitionRows(true, rows, -1, kInMemory, true, 2);
}

void TfraStorage::LoadIndexOrganized() {
    {
        qzo::db::QueryCloser closer(*qryIOTType);
        OpenBound(qryIOTType, {FSchema, TableName});
        for (; !qryIOTType->Eof(); qryIOTType->Next()) {
            const QString type = qryIOTType->Fields(iot_type_col::kIotType).AsString();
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
            using namespace iot_overflow_col;
            auto f = [this](int i) { return qryIOTOverFlowTBS->Fields(i).AsString(); };
            txtPctThreshold->setText(f(kPctThreshold));
            cmbIOTTBS->setText(f(kTablespace));
            txtIOTPctFree->setText(f(kPctFree));
            txtIOTPctUsed->setText(f(kPctUsed));
            txtIOTTrnInit->setText(f(kIniTrans));
            txtIOTTrnMax->setText(f(kMaxTrans));
            SetSizeEdit(f(kInitial), txtIOTInit, cmbIOTInit);
            SetSizeEdit(f(kNext), txtIOTNext, cmbIOTNext);
            txtIOTMin->setText(f(kMinExtents));
            txtIOTMax->setText(f(kMaxExtents));
            txtIOTPctInc->setText(f(kPctIncrease));
            txtIOTList->setText(f(kFreelists));
            txtIOTListG->setText(f(kFreelistGroups));
            SelectItem(cmbIOTBufPool, f(kBufferPool));
        }
    }
    qryExec->SetSQL(IOTTopIndexSQL());
    qzo::db::QueryCloser closer(*qryExec);
    OpenBound(qryExec, {FSchema, TableName});
    if (qryExec->Eof())
        return;
    using namespace iot_top_index_col;
    auto f = [this](int i) { return qryExec->Fields(i).AsString(); };
    cmbTBS->setText(f(kTablespace));
    txtPctFree->setText(f(kPctFree));
    txtTrnInit->setText(f(kIniTrans));
    txtTrnMax->setText(f(kMaxTrans));
    SetSizeEdit(f(kInitial), txtInit, cmbInit);
    SetSizeEdit(f(kNext), txtNext, cmbNext);
    txtMin->setText(f(kMinExtents));
    txtMax->setText(f(kMaxExtents));
    txtPctInc->setText(f(kPctIncrease));
    txtList->setText(f(kFreelists));
    txtListG->setText(f(kFreelistGroups));
    SelectItem(cmbBufPool, f(kBufferPool));
    chkLogging->setChecked(f(kLogging) == QLatin1String("YES"));
}

void TfraStorage::ShowDefine() {
    qzo::platform::WaitCursor wait;
    T kind = T::ptNormal;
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
    if (table && DBVer() >= rel::kOracle21) {
        qzo::db::QueryCloser closer(*qryBlockChain);
        OpenBound(qryBlockChain, {FSchema, TableName}, true);
        L_bBlockChain = !qryBlockChain->Eof() &&
                        qryBlockChain->Fields(blockchain_col::kBlockChain).AsString() == QLatin1String("YES");
    }
    if (FObjType != otCluster) {
        if (DBVer() >= rel::kOracle8)
            kind = LoadPartitioning();
        kind = LoadSegmentKind(kind);
        LoadHeldSettings(kind);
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

QString TfraStorage::UnwritablePartitioning() const {
    const bool unwritable =
        m_loadedPartitioning == QLatin1String("REFERENCE") || m_loadedPartitioning == QLatin1String("SYSTEM");
    return unwritable && !cmbStorageType->IsChanged() ? m_loadedPartitioning : QString();
}

TStorageType TfraStorage::LoadPartitioning() {
    T kind = T::ptNormal;
    m_loadedPartitioning.clear();
    const int dbVer = DBVer();
    if (dbVer >= rel::kOracle8_1) {
        L_bExternal = false;
        L_bHybrid = false;
        if (FObjType == otTable && dbVer >= rel::kOracle10) {
            qzo::db::QueryCloser closer(*qryExternalHybrid);
            OpenBound(qryExternalHybrid, {FSchema, TableName}, true);
            if (!qryExternalHybrid->Eof()) {
                auto yes = [this](int col) {
                    return qryExternalHybrid->Fields(col).AsString().toUpper() == QLatin1String("YES");
                };
                L_bExternal = yes(external_hybrid_col::kExternal);
                L_bHybrid = yes(external_hybrid_col::kHybrid);
            }
        }
    }
    // An object the dictionary does not list as partitioned has no key columns
    // and no partitions: their reads are left out, and the pages are left as
    // empty reads leave them. An external table may be partitioned.
    bool partitioned = true;
    if (L_bExternal) {
        kind = T::ptExternal;
    } else {
        qzo::db::QueryCloser closer(*qryPartHeader);
        OpenBound(qryPartHeader, {FSchema, TableName});
        partitioned = !qryPartHeader->Eof();
        m_loadedPartitioning =
            partitioned ? qryPartHeader->Fields(part_type_col::kPartitioning).AsString() : QString();
        if (partitioned)
            kind = PartTypeOf(qryPartHeader->Fields(part_type_col::kPartitioning).AsString(),
                              qryPartHeader->Fields(part_type_col::kSubpartitioning).AsString(), kind);
    }
    m_interval.clear();
    m_intervalKind = kind;
    if (partitioned && FObjType == otTable && dbVer >= rel::kOracle11 && IsRangeBoundedKind(kind)) {
        qryExec->SetSQL(TableIntervalSQL());
        qzo::db::QueryCloser closer(*qryExec);
        OpenBound(qryExec, {FSchema, TableName});
        if (!qryExec->Eof() && !qryExec->Fields(0).IsNull())
            m_interval = qryExec->Fields(0).AsString().trimmed();
    }
    ReadKeyColumns(qryPartItem, false, {FSchema, TableName}, partitioned);
    // Key columns or partition rows make a kind the list does not name
    // (REFERENCE, SYSTEM) show as range partitioning.
    // A page still not built holds no key and no rows.
    if (kind == T::ptNormal && fraPartition.built() && !fraPartition->txtPartItem->text().isEmpty())
        kind = T::ptRange;
    LoadPartitionRows(partitioned);
    if (kind == T::ptNormal && grdPartition.built() && !grdPartition->IsNull(0, 1))
        kind = T::ptRange;
    if (dbVer >= rel::kOracle9_2) {
        ReadKeyColumns(qrySubPartItem, true, {FSchema, TableName}, partitioned);
        LoadSubPartitionRows(partitioned);
    }
    if (IsPartitionedKind(kind)) {
        qzo::db::QueryCloser closer(*qryIdxPart);
        OpenBound(qryIdxPart, {FSchema, TableName});
        if (!qryIdxPart->Eof() &&
            qryIdxPart->Fields(idx_part_col::kLocality).AsString() == QLatin1String("LOCAL")) {
            kind = T::ptLocal;
            if (grdPartition->IsNull(0, 1))
                ShowLocalPartInit();
        }
    }
    return kind;
}

TStorageType TfraStorage::LoadSegmentKind(TStorageType kind) {
    // A cluster page not built yet names no cluster.
    if (cmbCluster.built() && !cmbCluster->IsNull()) {
        kind = T::ptCluster;
        fraCluster->ShowColumns();
    }
    // Without a tablespace of its own a segment that is neither partitioned nor
    // external is index-organized or temporary.
    if (cmbTBS->IsNull() && !(kind >= T::ptRange && kind <= T::ptLocal) && kind != T::ptExternal) {
        if (isIOT) {
            kind = T::ptIndexOrganized;
            LoadIndexOrganized();
        } else if (DBVer() >= rel::kOracle8_1) {
            kind = T::ptTemp;
            if (IsIndexHost()) {
                L_bEventPass = true;
                cmbStorageType->addItem(StorageTypeCaption(T::ptTemp));
                L_bEventPass = false;
                setEnabled(false);
            }
        }
    }
    return kind;
}

void TfraStorage::LoadHeldSettings(TStorageType kind) {
    if (kind == T::ptExternal)
        prcLoadExternal();
    if ((kind == T::ptRange || kind == T::ptList) && L_bHybrid)
        prcLoadHybrid();
    else if (kind >= T::ptNormal && kind <= T::ptHash && L_bBlockChain && DBVer() >= rel::kOracle21)
        prcLoadBlockChain();
}

void TfraStorage::SetClusterName(const QString& name) {
    if (cmbCluster.built() || !name.isEmpty())
        cmbCluster->setText(name);
    else
        WhenBuilt(TStorageLazyPage::Cluster, [this, name] { cmbCluster->setText(name); });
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
    auto keys = [&](const QString& sql, bool sub) {
        qryExec->SetSQL(sql);
        ReadKeyColumns(qryExec, sub, {owner, table});
    };
    auto rows = [&](const QString& sql, int columns, int boundCol, TqzStringGrid* grid) {
        QVector<LoadedRow> loaded;
        {
            qryExec->SetSQL(sql);
            qzo::db::QueryCloser closer(*qryExec);
            OpenBound(qryExec, {owner, table});
            loaded = ReadRows(*qryExec, columns, boundCol);
        }
        // Rows taken from the table count as new rows of the index.
        PutRows(grid, loaded, -1, -1, false, 1);
    };
    keys(LocalPartKeySQL(), false);
    rows(LocalPartitionSQL(), local_partition_col::kRead, local_partition_col::kHighValue,
         fraPartition->grdPartition);
    keys(LocalSubPartKeySQL(), true);
    if (IsCompositeKind(BaseMode))
        rows(LocalSubPartitionSQL(), local_sub_partition_col::kRead, local_sub_partition_col::kHighValue,
             fraPartition->grdSubPartition);
}

}  // namespace qzo::editors
