// The storage frame's DDL: the model of what the controls hold, handed to the
// clause builders, and the generators the hosts call.
#include "app/base_form.h"
#include "app/options.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "editors/external/external_frame.h"
#include "editors/storage/blockchain_dialog.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/hybrid_partition_dialog.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"
#include "platform/wait_cursor.h"

#include <QScopeGuard>
#include <QTabWidget>

using namespace qzo::app;

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;

namespace {

// The letter of a unit combo's item: T, G, M, K; bytes and no selection none.
QString UnitLetter(const TqzComboBox* unit) {
    static const QStringList letters{"T", "G", "M", "K"};
    return letters.value(unit->currentIndex());
}

QString Shown(const QWidget* control, const QString& text) {
    return !control->isHidden() && !IsBlankText(text) ? text : QString();
}

QString Filled(const QString& text) {
    return IsBlankText(text) ? QString() : text;
}

// The directory list of the external partitions is read at most once in a run
// of a generator, and never kept beyond it.
auto DirListRun(std::optional<QStringList>& list) {
    list.reset();
    return qScopeGuard([&list] { list.reset(); });
}

// The values of one block of segment controls: for a CREATE the shown and
// filled ones (shownOnly), for an ALTER the filled ones.
TSegmentValues SegmentValuesOf(const SegmentControls& b, bool shownOnly) {
    auto v = [&](const QWidget* w, const QString& text) { return shownOnly ? Shown(w, text) : Filled(text); };
    TSegmentValues s;
    s.pctFree = v(b.pctFree, b.pctFree->text());
    s.pctUsed = v(b.pctUsed, b.pctUsed->text());
    s.trnInit = v(b.trnInit, b.trnInit->text());
    s.trnMax = v(b.trnMax, b.trnMax->text());
    s.tbs = v(b.tbs, b.tbs->Text());
    s.init = v(b.init, b.init->text());
    s.initUnit = UnitLetter(b.initUnit);
    s.next = v(b.next, b.next->text());
    s.nextUnit = UnitLetter(b.nextUnit);
    s.min = v(b.min, b.min->text());
    s.max = v(b.max, b.max->text());
    s.pctInc = v(b.pctInc, b.pctInc->text());
    s.list = v(b.list, b.list->text());
    s.listG = v(b.listG, b.listG->text());
    s.bufPool = !shownOnly || !b.bufPool->isHidden() ? b.bufPool->currentIndex() : -1;
    return s;
}

TSegmentChanges SegmentChangesOf(const SegmentControls& b) {
    TSegmentChanges c;
    c.pctFree = b.pctFree->IsChanged();
    c.pctUsed = b.pctUsed->IsChanged();
    c.trnInit = b.trnInit->IsChanged();
    c.trnMax = b.trnMax->IsChanged();
    c.tbs = b.tbs->IsChanged();
    c.init = b.init->IsChanged();
    c.initUnit = b.initUnit->IsChanged();
    c.next = b.next->IsChanged();
    c.nextUnit = b.nextUnit->IsChanged();
    c.min = b.min->IsChanged();
    c.max = b.max->IsChanged();
    c.pctInc = b.pctInc->IsChanged();
    c.list = b.list->IsChanged();
    c.listG = b.listG->IsChanged();
    c.bufPool = b.bufPool->IsChanged();
    return c;
}

// The boxes of the type panel and the index-organized controls.
void ReadFlags(const TfraStorage& f, TStorageModel& m) {
    if (!f.chkCache->isHidden())
        m.cache = f.chkCache->isChecked();
    if (!f.chkLogging->isHidden())
        m.logging = f.chkLogging->isChecked();
    m.rowMovementShown = !f.chkRowMovement->isHidden();
    m.rowMovement = f.chkRowMovement->isChecked();
    m.compressShown = !f.chkCompress->isHidden();
    m.compress = f.chkCompress->isChecked();
    m.compressClause = f.compressClause;
    m.mapping = !f.chkMapping->isHidden() && f.chkMapping->isChecked();
    m.overflow = !f.chkOverFlow->isHidden() && f.chkOverFlow->isChecked();
    m.pctThreshold = Shown(f.txtPctThreshold, f.txtPctThreshold->text());
    m.cacheChanged = f.chkCache->IsChanged();
    m.cacheOn = f.chkCache->isChecked();
    m.loggingChanged = f.chkLogging->IsChanged();
    m.loggingOn = f.chkLogging->isChecked();
    m.rowMovementChanged = f.chkRowMovement->IsChanged();
    m.rowMovementOn = f.chkRowMovement->isChecked();
    m.compressChanged = f.chkCompress->IsChanged();
    m.compressOn = f.chkCompress->isChecked();
}

// Which partition grid columns have a shown control of the same meaning on
// the default page.
void ReadShownColumns(const TfraStorage& f, TStorageModel& m) {
    const QWidget* shownBy[17] = {nullptr,     nullptr,     f.txtPctFree, f.txtPctUsed, f.txtTrnInit,
                                  f.txtTrnMax, nullptr,     nullptr,      f.cmbTBS,     f.txtInit,
                                  f.txtNext,   f.txtMin,    f.txtMax,     f.txtPctInc,  f.txtList,
                                  f.txtListG,  f.cmbBufPool};
    for (int col = 0; col < 17; ++col)
        m.colShown[col] = !shownBy[col] || !shownBy[col]->isHidden();
}

}  // namespace

bool TfraStorage::OutputGate() {
    if (TableCompiling && FOwner)
        FOwner->SourceMode = TSourceMode::smShow;
    const bool show = !FOwner || FOwner->SourceMode == TSourceMode::smShow;
    return !(show && !G_Option.ShowStorageSource);
}

TStorageModel TfraStorage::Model() const {
    TStorageModel m;
    m.objType = FObjType;
    m.dbVerEx = DBVerEx();
    m.schema = FSchema;
    m.objectName = FObjectName;
    m.kind = ActiveStorageType();
    m.baseMode = BaseMode;
    QWidget* page = pagStorage->currentWidget();
    m.page = page == tabPartition   ? TStoragePage::Partition
             : page == tabCluster   ? TStoragePage::Cluster
             : page == tabTemporary ? TStoragePage::Temporary
             : page == tabExternal  ? TStoragePage::External
                                    : TStoragePage::Default;
    if (FOwner && FOwner->SourceMode == TSourceMode::smText) {
        m.groups.textMode = true;
        m.groups.pct = G_ScriptOption.Pct;
        m.groups.trn = G_ScriptOption.Trn;
        m.groups.tbs = G_ScriptOption.TBS;
        m.groups.storage = G_ScriptOption.Storage;
        m.groups.cacheLog = G_ScriptOption.CacheLog;
    }
    m.hybrid = L_bHybrid;
    m.hybridChanged = L_wHYPTObjInf.bChanged;
    m.hybridLines = L_sSQLHybrid;
    m.blockChain = L_bBlockChain;
    m.blockChainChanged = L_wBCTObjInf.bChanged;
    m.blockChainLines = L_sSQLBlockChain;

    const SegmentControls mainBlock = Segment(false);
    m.main = SegmentValuesOf(mainBlock, true);
    m.mainRaw = SegmentValuesOf(mainBlock, false);
    m.mainChanged = SegmentChangesOf(mainBlock);
    ReadFlags(*this, m);
    // The clauses write the overflow group's values only with the overflow mark.
    if (m.overflow)
        m.iot = SegmentValuesOf(Segment(true), true);
    // A page not built yet is not the current one, and the clauses read a page's
    // values only when it is current.
    if (m.kind == m_intervalKind)
        m.interval = m_interval;
    if (fraPartition.built()) {
        fraPartition->ReadInto(m);
        ReadShownColumns(*this, m);
    }
    if (fraCluster.built())
        fraCluster->ReadInto(m);
    m.onCommit = rdoTransaction->isChecked() ? 1 : rdoSession->isChecked() ? 2 : 0;
    m.externalPartitionScript = ExternalPartitionScript;
    return m;
}

void TfraStorage::GetSourceCreate(QStringList& source) {
    const bool ownKind = MakesObject && (ActiveStorageType() != TStorageType::ptNormal || L_bBlockChain);
    if (!OutputGate() && !ownKind)
        return;
    qzo::platform::WaitCursor wait;
    const auto run = DirListRun(m_runDirList);
    TStorageModel m = Model();
    // A CREATE writes the clauses of the held records in their CREATE form,
    // whatever form the dialogs' last OK produced. The held lists stay as the
    // dialogs left them: a source page shown between an OK and the compile
    // must not turn the ALTER lines of that OK into CREATE clauses.
    if (L_bBlockChain)
        TfrmBlockChain::GetScript(FOwner, FSchema, FObjectName, L_wBCTObjInf, m.blockChainLines);
    if (L_bHybrid)
        TfrmHybridPartition::GetScript(FOwner, FSchema, FObjectName, FromExternalObjInf(L_wHYPTObjInf),
                                       m.hybridLines);
    StorageCreateSource(m, source);
    if (m.page == TStoragePage::External) {
        fraExternal->GetSourceCreate(source);
        QStringList projection;
        fraExternal->GetSourceAlterPJCol(projection, true);
        if (!projection.isEmpty())
            source << QStringLiteral("/") << projection;
    }
}

void TfraStorage::GetSourceAlterN(QStringList& source) {
    if (!OutputGate())
        return;
    qzo::platform::WaitCursor wait;
    AlterSegmentClauses(Model(), source);
}

void TfraStorage::GetSourceAlterP(QStringList& source) {
    if (pagStorage->currentWidget() != tabPartition || !OutputGate())
        return;
    qzo::platform::WaitCursor wait;
    const auto run = DirListRun(m_runDirList);
    AlterPartitionStatements(Model(), source);
}

void TfraStorage::GetSourceAlterM(QStringList& source, bool moveOnline) {
    if (pagStorage->currentWidget() == tabPartition) {
        if (!OutputGate())
            return;
        qzo::platform::WaitCursor wait;
        const auto run = DirListRun(m_runDirList);
        MovePartitionStatements(Model(), moveOnline, source);
        return;
    }
    source << QStringLiteral("ALTER TABLE ") + QuoteName(FSchema) + QLatin1Char('.') +
                  QuoteName(FObjectName) + QStringLiteral(" MOVE") +
                  (moveOnline ? QStringLiteral(" ONLINE") : QString());
    if (pagStorage->currentWidget() == tabDefault && cmbTBS->IsChanged() && !cmbTBS->IsNull())
        source << QStringLiteral("TABLESPACE ") + QuoteName(cmbTBS->Text());
    if (!OutputGate())
        return;
    qzo::platform::WaitCursor wait;
    AlterSegmentClauses(Model(), source, true);
}

void TfraStorage::GetSourceAlterE(QStringList& source) {
    if (pagStorage->currentWidget() == tabExternal)
        fraExternal->GetSourceAlter(source);
}

void TfraStorage::GetSourceAlterEPJCol(QStringList& source) {
    if (pagStorage->currentWidget() != tabExternal)
        return;
    const int before = int(source.size());
    fraExternal->GetSourceAlterPJCol(source, false);
    if (source.size() > before)
        source << QStringLiteral("/");
}

}  // namespace qzo::editors
