// The table editor's CREATE text: gathers the editor's values for the pure
// builders and adds the clauses read from the dictionary and the frames.
#include "app/catalog.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/key_storage.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/table/table_editor.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"

#include <QScopeGuard>
#include <QTabWidget>

using namespace qzo::app;

using namespace qzo::controls;
using namespace qzo::editors::table;

namespace qzo::editors {

QVector<TCreateColumn> TfrmTable::GridColumns() const {
    QVector<TCreateColumn> columns;
    for (const TGridRow& row : GridRows()) {
        const QStringList& cells = row.cells;
        TCreateColumn c;
        c.name = cells.value(tcName);
        if (c.name.trimmed().isEmpty())
            continue;
        c.type = cells.value(tcType);
        c.size = cells.value(tcSize);
        c.defaultText = m_copyBackIdentity ? CopyBackCreateDefault(row, DBVer()) : cells.value(tcDefault);
        c.comment = cells.value(tcComment);
        c.key = cells.value(tcKey) == QLatin1String("1");
        c.notNull = cells.value(tcNotNull) == QLatin1String("1");
        columns << c;
    }
    return columns;
}

QVector<TTreeNodeInfo> TfrmTable::TreeNodes() const {
    QVector<TTreeNodeInfo> nodes;
    for (const TConstGroup& group : m_constTree)
        nodes << group.top << group.items;
    return nodes;
}

void TfrmTable::MakeCreateSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    const QString ownSchema = cmbSchema->Text();
    const QString ownName = txtName->text();
    const bool copy = !CopySchema.isEmpty() && !CopyTable.isEmpty();
    const auto restore = qScopeGuard([this, copy, schema = ownSchema, name = ownName] {
        if (!copy)
            return;
        const bool was = m_switching;
        m_switching = true;
        cmbSchema->setText(schema);
        txtName->setText(name);
        m_switching = was;
    });
    if (copy) {
        const bool was = m_switching;
        m_switching = true;
        cmbSchema->setText(CopySchema);
        txtName->setText(CopyTable);
        m_switching = was;
    }
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    const bool scriptMode = SourceMode == TSourceMode::smText;

    TCreateInput in;
    in.dbVer = DBVer();
    in.isNew = IsNew();
    in.showStorage = G_Option.ShowStorageSource || scriptMode;
    in.prefix = GetSchemaPrefix(schema);
    in.name = name;
    in.typePrefix = GetSchemaPrefixEx(FTypeSchema, schema);
    in.typeName = FTypeName;
    const QString storageType = fraStorage->cmbStorageType->Text();
    in.temporary = storageType == StorageTypeCaption(TStorageType::ptTemp);
    in.blockchain = fraStorage->L_bBlockChain;
    in.indexOrganized = storageType == StorageTypeCaption(TStorageType::ptIndexOrganized);
    in.tablespaceGiven = !fraStorage->cmbTBS->IsNull();
    in.columns = GridColumns();
    in.nodes = TreeNodes();
    in.pkCol = PKCol;
    in.copy = copy;
    in.copyIndex = CopyIndex;
    in.keyIndexClauses = m_rebuildClauses;
    in.keyStorage = [this, schema](const QString& constraintName) {
        QStringList storage;
        try {
            qzo::app::catalog().Get<qzo::editors::SvcKeyStorageScript>()(this, schema, constraintName,
                                                                         storage);
        } catch (const qzo::platform::EAbort&) {
            // A key whose index cannot be read keeps its line without storage.
        }
        return storage;
    };
    QString pkCol;
    lines << CreateTableHead(in, &pkCol);
    if (IsNew())
        PKCol = pkCol;

    const bool clauses = scriptMode || pagObject->currentWidget() == tabSource || m_rebuildClauses;
    if (DBVer() >= qzo::app::release::kOracle8 && clauses) {
        qryLobStrage->Close();
        qryLobStrage->Params(0).SetAsString(ownSchema);
        qryLobStrage->Params(1).SetAsString(ownName);
        qzo::db::QueryCloser closer{*qryLobStrage};
        for (qryLobStrage->Open(); !qryLobStrage->Eof(); qryLobStrage->Next()) {
            auto f = [&](int i) {
                return i < qryLobStrage->FieldCount() && !qryLobStrage->Fields(i).IsNull()
                           ? qryLobStrage->Fields(i).AsString()
                           : QString();
            };
            // The JSON type (21c on) and then the LOB's kind (11g on) follow the index name.
            const bool json = DBVer() >= qzo::app::release::kOracle21;
            TLobSegment lob{f(0),
                            f(1),
                            f(2),
                            f(3),
                            f(4),
                            f(5),
                            f(6),
                            f(7),
                            f(8),
                            f(9),
                            f(10),
                            f(11),
                            f(12),
                            f(13),
                            f(14),
                            f(15),
                            f(16),
                            json ? f(17) : QString(),
                            DBVer() >= qzo::app::release::kOracle11 ? f(json ? 18 : 17) : QString()};
            if (DBVer() >= qzo::app::release::kOracle21 && lob.jsonType == QLatin1String("JSON"))
                continue;  // a native JSON column has no LOB clause
            lines << LobStorageLines(lob);
        }
    }
    if (DBVer() >= qzo::app::release::kOracle8 && FNested && clauses) {
        qryNested->Close();
        qryNested->Params(0).SetAsString(ownSchema);
        qryNested->Params(1).SetAsString(ownName);
        qzo::db::QueryCloser closer{*qryNested};
        for (qryNested->Open(); !qryNested->Eof(); qryNested->Next())
            lines << QStringLiteral("NESTED TABLE ") + qryNested->Fields(0).AsString() +
                         QStringLiteral(" STORE AS ") + qryNested->Fields(1).AsString();
    }
    fraInMemory->SetIsNewObj(true);
    fraInMemory->SetIsForce(true);
    try {
        fraInMemory->GetSource(lines);
    } catch (...) {
        fraInMemory->SetIsNewObj(IsNew());
        fraInMemory->SetIsForce(false);
        throw;
    }
    fraInMemory->SetIsNewObj(IsNew());
    fraInMemory->SetIsForce(false);
    fraStorage->GetSourceCreate(lines);
    lines << QStringLiteral("/");
    lines << CommentLines(in.prefix, name, txtComment->text(), in.columns);
}

}  // namespace qzo::editors
