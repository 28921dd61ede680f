// Loading a table from the data dictionary into the table editor: attributes,
// columns, the condition grid of the data page, the constraint tree and the
// baselines.
#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/size_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/size_edit.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/grant_frame.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/table/table_editor.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <algorithm>

#include <QScopeGuard>
#include <QTabWidget>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;
using namespace qzo::editors::table;

namespace qzo::editors {

void TfrmTable::BindOwnerName(qzo::db::Query& q) {
    if (q.ParamCount() > 0)
        q.Params(0).SetAsString(cmbSchema->Text());
    if (q.ParamCount() > 1)
        q.Params(1).SetAsString(txtName->text());
}

QString TfrmTable::ReadLong(qzo::db::Query& q, int field, bool trim) const {
    qzo::db::Field& f = q.Fields(field);
    if (f.IsNull())
        return {};
    // An old client library hands LONG text over as UTF-16 big-endian bytes.
    if (OCIVersion > 0 && OCIVersion < 1000000000) {
        const QString text = DecodeLongBytes(f.AsBytes());
        return trim ? text.trimmed() : text;
    }
    return f.AsString();
}

void TfrmTable::ReadRows(const QString& sql, const std::function<void(qzo::db::Query&)>& row) {
    qryWork->Close();
    qryWork->SetSQL(sql);
    BindOwnerName(*qryWork);
    qzo::db::QueryCloser closer{*qryWork};
    for (qryWork->Open(); !qryWork->Eof(); qryWork->Next())
        row(*qryWork);
}

QHash<QString, QStringList> TfrmTable::ColumnLists(const QString& sql, int keyFields) {
    QHash<QString, QStringList> out;
    QString key;
    ReadRows(sql, [&](qzo::db::Query& q) {
        key = q.Fields(0).AsString();
        for (int i = 1; i < keyFields; ++i)
            key += QChar(0) + q.Fields(i).AsString();
        out[key] << q.Fields(keyFields).AsString();
    });
    return out;
}

int TfrmTable::NodeImage(const TqzTreeNode* node) {
    return node ? node->data(0, Qt::UserRole + 1).toInt() : -1;
}

TqzTreeNode* TfrmTable::AddNode(TqzTreeNode* parent, const QString& text, int image,
                                const QStringList& subItems) {
    TqzTreeNode* node = lstConst->AddChild(parent, text);
    node->setData(0, Qt::UserRole + 1, image);
    if (TqzMainServices* main = qzMain())
        node->setIcon(0, main->Image(image));
    node->setSubItems(subItems);
    return node;
}

void TfrmTable::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    FNested = false;
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    fraStorage->Init(schema, name, IsNew());
    QWidget* page = pagObject->currentWidget();

    if (!IsNew()) {
        auto openTable = [&] {
            qryTable->Close();
            BindOwnerName(*qryTable);
            qryTable->Open();
            return !qryTable->Eof();
        };
        bool found = openTable();
        if (!found) {
            qryTable->SetSQL(TableLiteralQuery(DBVer(), DBVerEx(), schema, name));
            found = openTable();
        }
        if (!found && DBVer() >= qzo::app::release::kOracle8) {
            qryTable->SetSQL(ObjectTableQuery(DBVerEx()));
            found = openTable();
            if (!found) {
                qryTable->SetSQL(ObjectTableLiteralQuery(DBVerEx(), schema, name));
                found = openTable();
            }
        }
        qzo::db::QueryCloser tableCloser{*qryTable};
        if (!found) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        auto text = [&](int i) { return qryTable->Fields(i).AsString(); };
        const bool objectTable = qryTable->SQL().contains(QLatin1String("ALL_OBJECT_TABLES"));
        FTypeSchema = objectTable ? text(otcTypeOwner) : QString();
        FTypeName = objectTable ? text(otcTypeName) : QString();
        txtComment->setText(text(tacComment));
        fraStorage->SetClusterName(text(tacCluster));
        fraStorage->txtPctFree->setText(text(tacPctFree));
        fraStorage->txtPctUsed->setText(text(tacPctUsed));
        fraStorage->txtTrnInit->setText(text(tacIniTrans));
        fraStorage->txtTrnMax->setText(text(tacMaxTrans));
        fraStorage->cmbTBS->setText(text(tacTablespace));
        SetSizeEdit(text(tacInitialExtent), fraStorage->txtInit, fraStorage->cmbInit);
        SetSizeEdit(text(tacNextExtent), fraStorage->txtNext, fraStorage->cmbNext);
        fraStorage->txtMin->setText(text(tacMinExtents));
        fraStorage->txtMax->setText(text(tacMaxExtents));
        fraStorage->txtPctInc->setText(text(tacPctIncrease));
        fraStorage->txtList->setText(text(tacFreelists));
        fraStorage->txtListG->setText(text(tacFreelistGroups));
        fraStorage->cmbBufPool->setCurrentIndex(fraStorage->cmbBufPool->findText(text(tacBufferPool)));
        fraStorage->chkLogging->setChecked(text(tacLogging) == QLatin1String("YES"));
        fraStorage->chkCache->setChecked(text(tacCache).trimmed() == QLatin1String("Y"));
        fraStorage->chkRowMovement->setChecked(text(tacRowMovement) == QLatin1String("ENABLED"));
        fraStorage->isIOT = text(tacIotType) == QLatin1String("IOT");
        if (!fraStorage->chkCompress->isHidden())
            fraStorage->chkCompress->setChecked(text(tacCompression) == QLatin1String("ENABLED"));
        // An object table's text holds its type's owner there, never SYS$SESSION.
        if (text(rtcDuration) == QLatin1String("SYS$SESSION"))
            fraStorage->rdoSession->setChecked(true);
        else
            fraStorage->rdoTransaction->setChecked(true);
        qryTable->Close();
        // A compressed table made again keeps its kind of compression: the
        // box alone made it basic COMPRESS (OLTP, advanced or columnar lost).
        fraStorage->compressClause.clear();
        if (fraStorage->chkCompress->isChecked() && !fraStorage->chkCompress->isHidden() &&
            DBVer() >= qzo::app::release::kOracle11_1) {
            ReadRows(TableCompressForQuery(objectTable), [&](qzo::db::Query& q) {
                fraStorage->compressClause = TableCompressionClause(q.Fields(0).AsString(), DBVer());
            });
        }
        fraStorage->ShowDefine();

        const QString lengthSemantics = GetNLSParameter(*qryLenSem);

        // Columns.
        struct Loaded {
            QStringList cells;
            bool identity = false;
        };
        QVector<Loaded> loaded;
        {
            qryColumn->Close();
            BindOwnerName(*qryColumn);
            qzo::db::QueryCloser columnCloser{*qryColumn};
            for (qryColumn->Open(); !qryColumn->Eof(); qryColumn->Next()) {
                auto f = [&](int i) { return qryColumn->Fields(i).AsString(); };
                Loaded row;
                const QString typeOwner = f(tccTypeOwner);
                if (!typeOwner.trimmed().isEmpty())
                    FNested = true;
                const QString type = f(tccVirtual) == QLatin1String("YES")
                                         ? QStringLiteral("VIRTUAL")
                                         : GetSchemaPrefixEx(typeOwner, schema) + f(tccType);
                const QVariant precision =
                    qryColumn->Fields(tccPrecision).IsNull() ? QVariant() : QVariant(f(tccPrecision));
                const QVariant scale =
                    qryColumn->Fields(tccScale).IsNull() ? QVariant() : QVariant(f(tccScale));
                const QVariant dataLength =
                    qryColumn->Fields(tccLength).IsNull() ? QVariant() : QVariant(f(tccLength));
                const QVariant charLength =
                    qryColumn->Fields(tccCharLength).IsNull() ? QVariant() : QVariant(f(tccCharLength));
                const QString size = GetColumnLengthText(type, dataLength, precision, scale, charLength,
                                                         f(tccCharUsed), lengthSemantics);
                const bool onNull = f(tccDefaultOnNull) == QLatin1String("YES");
                const QString generation =
                    DBVerEx() >= qzo::app::release::kOracle12Ex ? f(tccGenerationType) : QString();
                row.identity = !generation.isEmpty();
                const QString def = ColumnDefaultCell(ReadLong(*qryColumn, tccDefault), onNull, generation,
                                                      f(tccIdentityOptions), DBVerEx());
                row.cells = {QString(), f(tccName), type, size, f(tccNotNull), def, f(tccComment)};
                loaded << row;
            }
        }
        grdColumn->setEditorMode(false);
        grdColumn->Clear();
        grdColumn->setRowCount(int(loaded.size()) + 2);
        QStringList names;
        QVector<TWhereColumn> whereColumns;
        for (int i = 0; i < loaded.size(); ++i) {
            const int r = i + 1;
            for (int c = 0; c < 7; ++c)
                grdColumn->setCells(c, r, loaded[i].cells.at(c));
            grdColumn->setObjects(tcName, r, r);
            grdColumn->setObjects(tcDefault, r, loaded[i].identity ? r : 0);
            names << loaded[i].cells.at(tcName);
            whereColumns << TWhereColumn{loaded[i].cells.at(tcName), loaded[i].cells.at(tcType),
                                         loaded[i].cells.at(tcComment)};
        }
        const int last = grdColumn->RowCount() - 1;
        for (int c = 0; c < 7; ++c)
            grdColumn->setCells(c, last, QString());
        grdColumn->setObjects(tcName, last, 0);
        grdColumn->setObjects(tcDefault, last, 0);
        grdColumn->setCurrentCell(tcName, 1);

        // The condition grid: conditions follow their column by name (a
        // script's hidden editor has none).
        if (grdWhere) {
            QVector<QStringList> kept;
            for (int r = 1; r < grdWhere->RowCount(); ++r)
                kept << grdWhere->Rows(r).mid(0, 8);
            const QVector<QStringList> rows = MergeWhereRows(kept, whereColumns, G_Option.WhereAutoQuote);
            grdWhere->setEditorMode(false);
            grdWhere->Clear();
            grdWhere->setRowCount(int(rows.size()) + 1);
            for (int i = 0; i < rows.size(); ++i)
                for (int c = 0; c < 8; ++c)
                    grdWhere->setCells(c, i + 1, rows[i].at(c));
            grdWhere->setCurrentCell(2, 1);
        }
        FShowFld = KeepShownFields(FShowFld, names);
    }

    // Key marks from the tree.
    FPrimary.clear();
    ShowConstraints();
    grdColumn->setCurrentCell(tcName, 1);
    for (int r = 1; r < grdColumn->RowCount(); ++r)
        if (!grdColumn->Cells(tcName, r).isEmpty() && FPrimary.contains(grdColumn->Cells(tcName, r)))
            grdColumn->setCells(tcKey, r, QStringLiteral("1"));

    txtComment->Save();
    fraStorage->Save();
    grdColumn->Save();

    const GTIMPTInf noPartition;
    if (page == tabSource || SourceMode == TSourceMode::smText) {
        fraInMemory->ShowData(TInMemoryObjectType::TABLE, schema, name, QString(), QString(), noPartition,
                              IsNew());
        QStringList lines;
        MakeCreateSource(lines);
        if (!fraMemo) {
            m_scriptText = lines.join(QLatin1Char('\n'));
        } else {
            TqzMemo* memo = fraMemo->txtSQL;
            memo->SetText(lines.join(QLatin1Char('\n')));
            memo->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
            memo->SetRowCol(0, 0);
            memo->Save();
        }
    }
    if (page == tabGrant && SourceMode == TSourceMode::smShow)
        fraGrant->ShowData(schema, name);
    if (page == tabCross && SourceMode == TSourceMode::smShow) {
        BuildCrossFrame();
        fraCross->ShowData(schema, name);
    }
    if (page == tabInMemory && SourceMode == TSourceMode::smShow)
        fraInMemory->ShowData(TInMemoryObjectType::TABLE, schema, name, QString(), QString(), noPartition,
                              IsNew());
}

void TfrmTable::ShowConstTree() {
    if (!lstConst)
        return;
    lstConst->setUpdatesEnabled(false);
    const auto end = qScopeGuard([w = lstConst] { w->setUpdatesEnabled(true); });
    lstConst->clear();
    for (const TConstGroup& group : m_constTree) {
        TqzTreeNode* top = AddNode(nullptr, group.top.text, group.top.image, group.top.subItems);
        for (const TTreeNodeInfo& n : group.items)
            AddNode(top, n.text, n.image, n.subItems);
    }
    lstConst->expandAll();
    lstConst->scrollToTop();
    // The names are what the tree is read by: never cut to "PK…".
    const int before = lstConst->columnWidth(0);
    lstConst->resizeColumnToContents(0);
    lstConst->setColumnWidth(0, std::max(before, lstConst->columnWidth(0)));
}

void TfrmTable::ShowConstraints() {
    m_constTree = {{{QStringLiteral("CONSTRAINT"), kImgConstraint, {}}, {}},
                   {{QStringLiteral("INDEX"), kImgIndex, {}}, {}},
                   {{QStringLiteral("TRIGGER"), kImgTrigger, {}}, {}}};
    QVector<TTreeNodeInfo>& constNodes = m_constTree[0].items;
    QVector<TTreeNodeInfo>& indexNodes = m_constTree[1].items;
    QVector<TTreeNodeInfo>& triggerNodes = m_constTree[2].items;
    // The tree shows what was read, also when a read fails part way.
    const auto show = qScopeGuard([this] { ShowConstTree(); });
    if (IsNew())
        return;
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    auto quoted = [](const QStringList& names) {
        QStringList out;
        for (const QString& n : names)
            out << QuoteName(n);
        return out.join(QStringLiteral(", "));
    };

    // Constraints.
    {
        qryConst1->Close();
        if (DBVer() >= qzo::app::release::kOracle12_1)
            qryConst1->SetSQL(ConstraintLiteralQuery(DBVer(), schema, name));
        else
            BindOwnerName(*qryConst1);
        qryConst1->Open();
        struct Row {
            QString name, type, condition, deleteRule, status, generated;
        };
        QVector<Row> rows;
        {
            qzo::db::QueryCloser closer{*qryConst1};
            for (; !qryConst1->Eof(); qryConst1->Next()) {
                auto f = [&](int i) { return qryConst1->Fields(i).AsString(); };
                rows << Row{f(tkcName),       f(tkcType),   ReadLong(*qryConst1, tkcSearchCondition),
                            f(tkcDeleteRule), f(tkcStatus), f(tkcGenerated)};
            }
        }
        // The key columns of every key, read at once when there is any key, and
        // the referenced key of every foreign key, read at once when there is any.
        QHash<QString, QStringList> keyColumns;
        if (std::any_of(rows.cbegin(), rows.cend(), [](const Row& c) {
                return c.type == QLatin1String("P") || c.type == QLatin1String("U") ||
                       c.type == QLatin1String("R");
            }))
            keyColumns = ColumnLists(kConstColumnsSql, 1);
        struct Referenced {
            QString owner, table;
            QStringList columns;
        };
        QHash<QString, Referenced> referenced;
        if (std::any_of(rows.cbegin(), rows.cend(),
                        [](const Row& c) { return c.type == QLatin1String("R"); }))
            ReadRows(ReferencedKeysQuery(DBVer(), schema, name), [&](qzo::db::Query& q) {
                Referenced& r = referenced[q.Fields(rkcConstraint).AsString()];
                // The owner and table of the key's first row, as for one key read alone.
                if (r.owner.isEmpty() && r.table.isEmpty()) {
                    r.owner = q.Fields(rkcOwner).AsString();
                    r.table = q.Fields(rkcTable).AsString();
                }
                r.columns << q.Fields(rkcColumn).AsString();
            });
        for (const Row& c : rows) {
            if (c.type == QLatin1String("C")) {
                if (!IsHiddenNotNullCheck(c.condition, c.generated, DBVer()))
                    constNodes << TTreeNodeInfo{c.name,
                                                kImgConstraint,
                                                {QStringLiteral("CHECK"),
                                                 QLatin1Char('(') + c.condition + QLatin1Char(')'),
                                                 c.status}};
            } else if (c.type == QLatin1String("P")) {
                FPrimary = keyColumns.value(c.name);
                // The key always comes first, whatever its name sorts after.
                constNodes.prepend(
                    TTreeNodeInfo{c.name,
                                  kImgConstraint,
                                  {QStringLiteral("PRIMARY KEY"),
                                   QLatin1Char('(') + quoted(FPrimary) + QLatin1Char(')'), c.status}});
            } else if (c.type == QLatin1String("U")) {
                const QStringList cols = keyColumns.value(c.name);
                constNodes << TTreeNodeInfo{
                    c.name,
                    kImgConstraint,
                    {QStringLiteral("UNIQUE"), QLatin1Char('(') + quoted(cols) + QLatin1Char(')'), c.status}};
            } else if (c.type == QLatin1String("R")) {
                const QStringList cols = keyColumns.value(c.name);
                const Referenced ref = referenced.value(c.name);
                const QString& refOwner = ref.owner;
                const QString& refTable = ref.table;
                const QStringList& refColumns = ref.columns;
                const QString prefix = refTable.isEmpty() ? QString() : GetSchemaPrefixEx(refOwner, schema);
                const QString param = QLatin1Char('(') + quoted(cols) + QStringLiteral(") REFERENCES ") +
                                      ForeignKeyTarget(prefix, refTable, refColumns, c.deleteRule);
                constNodes << TTreeNodeInfo{
                    c.name, kImgConstraint, {QStringLiteral("FOREIGN KEY"), param, c.status, schema}};
            }
        }
    }

    // Indexes.
    {
        struct Row {
            QString owner, name, uniqueness, type, visibility;
        };
        QVector<Row> rows;
        {
            qryConst2->Close();
            BindOwnerName(*qryConst2);
            qzo::db::QueryCloser closer{*qryConst2};
            for (qryConst2->Open(); !qryConst2->Eof(); qryConst2->Next()) {
                auto f = [&](int i) { return qryConst2->Fields(i).AsString(); };
                rows << Row{f(ticOwner), f(ticName), f(ticUniqueness), f(ticType), f(ticVisibility)};
            }
        }
        // The columns of every index in one round trip, not one per index.
        const QHash<QString, QStringList> indexColumns =
            rows.isEmpty() ? QHash<QString, QStringList>() : ColumnLists(kIndexColumnsSql, 2);
        auto functionBased = [](const Row& idx) {
            return idx.type.contains(QLatin1String("FUNCTION-BASED"));
        };
        auto hidden = [](const QString& column) { return column.contains(QLatin1String("SYS_NC")); };
        auto key = [](const QString& owner, const QString& index) { return owner + QChar(0) + index; };
        // The expressions of the hidden columns, read at once when a function-based index has any.
        QHash<QString, QString> expressions;
        if (std::any_of(rows.cbegin(), rows.cend(), [&](const Row& idx) {
                const QStringList& columns = indexColumns.value(key(idx.owner, idx.name));
                return functionBased(idx) && std::any_of(columns.cbegin(), columns.cend(), hidden);
            }))
            ReadRows(kIndexExpressionsSql, [&](qzo::db::Query& q) {
                QString expr = ReadLong(q, iecExpression, true);
                if (q.Fields(iecDescend).AsString() == QLatin1String("DESC"))
                    expr += QStringLiteral(" DESC");
                const QString at = key(q.Fields(iecOwner).AsString(), q.Fields(iecIndex).AsString()) +
                                   QChar(0) + q.Fields(iecColumn).AsString();
                // The first row of a column, as when each column was read alone.
                if (!expressions.contains(at))
                    expressions.insert(at, expr);
            });
        for (const Row& idx : rows) {
            QString keyColumns;
            bool keyFound = false;
            for (const TTreeNodeInfo& n : std::as_const(constNodes)) {
                const QString type = n.subItems.value(0);
                if (n.text == idx.name &&
                    (type == QLatin1String("PRIMARY KEY") || type == QLatin1String("UNIQUE"))) {
                    const QString param = n.subItems.value(1);
                    keyColumns = param.mid(1, param.size() - 2);
                    keyFound = true;
                    break;
                }
            }
            const QString indexKey = key(idx.owner, idx.name);
            const QStringList columns = indexColumns.value(indexKey);
            QStringList items;
            for (const QString& c : columns) {
                if (!functionBased(idx) || !hidden(c)) {
                    items << QuoteName(c);
                    continue;
                }
                // A hidden column without an expression writes nothing.
                const auto expr = expressions.constFind(indexKey + QChar(0) + c);
                if (expr != expressions.cend())
                    items << *expr;
            }
            const QString list = items.join(QStringLiteral(", "));
            if (keyFound && idx.owner == schema && list == keyColumns)
                continue;  // the key's own index
            const QString state =
                DBVer() < qzo::app::release::kOracle11 ? QStringLiteral("ENABLED") : idx.visibility;
            indexNodes << TTreeNodeInfo{idx.name,
                                        idx.visibility == QLatin1String("INVISIBLE") ? kImgInvisibleIndex
                                                                                     : kImgIndex,
                                        {idx.uniqueness + QStringLiteral(" INDEX"), list, state, idx.owner}};
        }
    }

    // Triggers.
    {
        qryConst3->Close();
        BindOwnerName(*qryConst3);
        qzo::db::QueryCloser closer{*qryConst3};
        for (qryConst3->Open(); !qryConst3->Eof(); qryConst3->Next())
            triggerNodes << TTreeNodeInfo{qryConst3->Fields(ttcName).AsString(),
                                          kImgTrigger,
                                          {QStringLiteral("TRIGGER"), QString(),
                                           qryConst3->Fields(ttcStatus).AsString(),
                                           qryConst3->Fields(ttcOwner).AsString()}};
    }
}

}  // namespace qzo::editors
