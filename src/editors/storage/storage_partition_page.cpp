// The storage frame's partition page: its controls, which cells take input,
// typing and renaming, rows added and removed, the pick lists and the dialogs
// behind the ellipsis cells, the key-column lists, the checks and the baseline.
#include "editors/storage/storage_partition_page.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "editors/common/field_list.h"
#include "editors/storage/external_partition_dialog.h"
#include "editors/storage/inmemory_dialog.h"
#include "editors/storage/storage_frame_parts.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;
namespace mb = qzo::platform::mb;

namespace {

// Paints inactive cells as a plain face without text; every other cell as the
// grid's own delegate does.
class InactiveCellDelegate : public QStyledItemDelegate {
public:
    InactiveCellDelegate(TqzStringGrid* grid, const TfraStoragePartition* page)
        : QStyledItemDelegate(grid), m_grid(grid), m_page(page), m_base(grid->itemDelegate()) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = index.row() + (m_grid->FixedRows() > 0 ? 1 : 0);
        const int col = index.column() + (m_grid->FixedCols() > 0 ? 1 : 0);
        if (!m_page->IsActiveCell(m_grid, col, row)) {
            painter->fillRect(option.rect, option.palette.color(QPalette::Button));
            return;
        }
        m_base->paint(painter, option, index);
    }

private:
    TqzStringGrid* m_grid;
    const TfraStoragePartition* m_page;
    QAbstractItemDelegate* m_base;
};

// One side of the partition page: the key columns with their buttons above the grid.
void BuildPartitionSide(QSplitter* splitter, bool sub, QWidget*& panel, QWidget*& header, TqzStrEdit*& keys,
                        QToolButton*& field, QToolButton*& ins, QToolButton*& del, TqzStringGrid*& grid) {
    auto named = [sub](const char* main, const char* subName) {
        return QString::fromLatin1(sub ? subName : main);
    };
    panel = new QWidget(splitter);
    panel->setObjectName(named("pnlPartition", "pnlSubPartition"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    header = new QWidget(panel);
    header->setObjectName(named("pnlPartitionHeader", "pnlSubPartitionHeader"));
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(MakeLabel(header, sub ? "lblSubPartItem" : "lblPartItem",
                           QCoreApplication::translate("qzo::editors::TfraStoragePartition", " 項目名")));
    keys = new TqzStrEdit(header);
    keys->setObjectName(named("txtPartItem", "txtSubPartItem"));
    field = MakeButton(header, sub ? "btnSubField" : "btnField",
                       QCoreApplication::translate("qzo::editors::TfraStoragePartition", "項目一覧"), 12);
    ins = MakeButton(
        header, sub ? "btnSubPartIns" : "btnPartIns",
        QCoreApplication::translate("qzo::editors::TfraStoragePartition", "パーティションの追加"), 39);
    del = MakeButton(
        header, sub ? "btnSubPartDel" : "btnPartDel",
        QCoreApplication::translate("qzo::editors::TfraStoragePartition", "パーティションの削除"), 40);
    h->addWidget(keys, 1);
    h->addWidget(field);
    h->addWidget(ins);
    h->addWidget(del);
    v->addWidget(header);
    grid = new TqzStringGrid(panel);
    grid->setObjectName(named("grdPartition", "grdSubPartition"));
    v->addWidget(grid, 1);
}

// The data rows of a partition grid with their baseline rows and settings.
QVector<TStorageRow> StorageRowsOf(const TqzStringGrid* grid, int imCol, int extCol) {
    QVector<TStorageRow> list;
    list.reserve(grid->RowCount());
    for (int r = 1; r < grid->RowCount(); ++r) {
        TStorageRow row;
        row.cells = grid->Rows(r);
        if (r < grid->SaveRowCount())
            row.saved = grid->SaveRows(r);
        row.loadPos = LoadPos(grid, r);
        if (const QVariant v = grid->Objects(imCol, r); v.isValid())
            row.im = v.value<GTIMPTObjInf>();
        if (extCol >= 0)
            if (const QVariant v = grid->Objects(extCol, r); v.isValid())
                row.ext = v.value<qzo::editors::GTEXPTObjInf>();
        list.append(std::move(row));
    }
    return list;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

TfraStoragePartition::TfraStoragePartition(IStoragePageHost& host, QWidget* parent)
    : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("fraPartition"));
    auto* partLayout = new QVBoxLayout(this);
    partLayout->setContentsMargins(0, 0, 0, 0);
    splPartition = new QSplitter(Qt::Vertical, this);
    splPartition->setObjectName(QStringLiteral("splPartition"));
    partLayout->addWidget(splPartition);
    for (const bool sub : {false, true}) {
        QWidget *panel, *header;
        TqzStrEdit* keys;
        QToolButton *field, *ins, *del;
        TqzStringGrid* grid;
        BuildPartitionSide(splPartition, sub, panel, header, keys, field, ins, del, grid);
        (sub ? pnlSubPartition : pnlPartition) = panel;
        (sub ? pnlSubPartitionHeader : pnlPartitionHeader) = header;
        (sub ? txtSubPartItem : txtPartItem) = keys;
        (sub ? btnSubField : btnField) = field;
        (sub ? btnSubPartIns : btnPartIns) = ins;
        (sub ? btnSubPartDel : btnPartDel) = del;
        (sub ? grdSubPartition : grdPartition) = grid;
        connect(keys, &QLineEdit::textChanged, this, [this] { m_host.OnChange(); });
        connect(ins, &QToolButton::clicked, this, [this, ins] { btnPartInsClick(ins); });
        connect(del, &QToolButton::clicked, this, [this, del] { btnPartDelClick(del); });
        connect(field, &QToolButton::clicked, this, [this, field] { btnFieldClick(field); });
    }
    pnlSubPartition->hide();
    SetSplitterEnabled(false);

    SetupGrid(grdPartition,
              {tr("パーティション名"), tr("上限値"), QStringLiteral("PCTFREE"), QStringLiteral("PCTUSED"),
               QStringLiteral("INITRANS"), QStringLiteral("MAXTRANS"), tr("外部パーティション"),
               tr("IM列ストア"), tr("表領域"), tr("初期ｻｲｽﾞ"), tr("追加ｻｲｽﾞ"), tr("初期数"), tr("最大数"),
               tr("増加率"), tr("空きﾘｽﾄ"), tr("空きｸﾞﾙｰﾌﾟ"), tr("ﾊﾞｯﾌｧﾌﾟｰﾙ")},
              {303, 194, 64, 64, 64, 64, 131, 77, 149, 64, 64, 64, 64, 72, 75, 73, 73},
              {{6, TqzGridEditStyle::geEllipsis},
               {7, TqzGridEditStyle::geEllipsis},
               {8, TqzGridEditStyle::gePickList},
               {16, TqzGridEditStyle::geDropList}});
    SetupGrid(
        grdSubPartition,
        {tr("パーティション名"), tr("サブパーティション名"), tr("上限値"), tr("IM列ストア"), tr("表領域")},
        {140, 167, 114, 76, 153},
        {{0, TqzGridEditStyle::gePickList},
         {3, TqzGridEditStyle::geEllipsis},
         {4, TqzGridEditStyle::gePickList}});

    OnExternalPartitionDialog = [this](qzo::editors::GTEXPTInf& inf) {
        qzo::app::GTEXPTInf work = FromExternalInf(inf);
        if (!TfrmExternalPartition::ShowWindow(m_host.PageOwner(), m_host.Schema(), m_host.ObjectName(),
                                               work))
            return false;
        inf = ToExternalInf(work);
        return true;
    };
    OnInMemoryDialog = [this](const QString& ptName, const QString& subPtName, GTIMPTInf& inf) {
        TqzForm* owner = m_host.PageOwner();
        return TfrmInmemory::ShowWindow(owner, m_host.ObjType(), m_host.Schema(), m_host.ObjectName(), ptName,
                                        subPtName, owner && owner->IsNew(), inf);
    };
}

void TfraStoragePartition::SetupGrid(TqzStringGrid* grid, const QStringList& headers,
                                     const QList<int>& widths,
                                     const QList<std::pair<int, TqzGridEditStyle>>& styles) {
    grid->setColCount(int(headers.size()));
    grid->setFixedCols(0);
    grid->setRowCount(2);
    grid->setFixedRows(1);
    grid->setHeader(headers);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths[c]);
    for (const auto& [col, style] : styles)
        grid->setEditStyles(col, style);
    grid->setGridMode(TqzGridEditorMode::geAccess);
    grid->setEditing(true);
    grid->setItemDelegate(new InactiveCellDelegate(grid, this));
    grid->installEventFilter(this);
    grid->OnGetPickListitems = [this, grid](int c, int r, QStringList& items) {
        grdGetPickListItems(grid, c, r, items);
    };
    grid->OnEditButtonClick = [this](TqzStringGrid* sender) { grdEditButtonClick(sender); };
    grid->OnSetEditText = [this](TqzStringGrid* sender, int c, int r, const QString& value) {
        grdPartitionSetEditText(sender, c, r, value);
    };
    grid->OnBeforeSetEditText = [this](TqzStringGrid* sender, int c, int r, const QString& value) {
        if (sender == grdPartition && c == 0)
            CarryPartitionRename(sender->Cells(0, r), value);
    };
    grid->OnShowEditor = [this](TqzStringGrid* sender, int c, int, TqzInplaceEditor* editor) {
        // Names go in upper case unless the user writes lower-case names.
        const bool nameCell = sender == grdPartition ? c == 0 : c == 0 || c == 1;
        const TqzForm* owner = m_host.PageOwner();
        const bool lower = owner && owner->UseLowerName();
        editor->setCharCase(nameCell && !lower ? TqzInplaceEditor::TEditCharCase::ecUpperCase
                                               : TqzInplaceEditor::TEditCharCase::ecNormal);
        editor->installEventFilter(this);
    };
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, grid] { UpdateCellEditing(grid); });
}

// ---------------------------------------------------------------------------
// The storage kind

void TfraStoragePartition::SetSplitterEnabled(bool on) {
    for (int i = 1; i < splPartition->count(); ++i)
        splPartition->handle(i)->setEnabled(on);
}

void TfraStoragePartition::OpenSubPartitionSide() {
    if (m_subSideOpen)
        return;
    m_subSideOpen = true;
    pnlSubPartition->show();
    SetSplitterEnabled(true);
    const int half = splPartition->height() / 2;
    splPartition->setSizes({half, half});
}

void TfraStoragePartition::ResetForKind() {
    grdPartition->setCells(1, 0, tr("上限値"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtPartItem, btnPartIns, btnPartDel, btnField, btnSubField})
        w->setEnabled(true);
    pnlSubPartition->hide();
    SetSplitterEnabled(false);
    m_subSideOpen = false;
}

void TfraStoragePartition::KindShown(TStorageType kind) {
    grdSubPartition->setCells(
        2, 0, kind == T::ptRangeList || kind == T::ptListList ? tr("値リスト") : tr("上限値"));
}

void TfraStoragePartition::Clear() {
    txtPartItem->clear();
    txtSubPartItem->clear();
    for (TqzStringGrid* grid : {grdPartition, grdSubPartition}) {
        grid->Clear();
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            ClearRowObjects(grid, r);
    }
}

void TfraStoragePartition::RelayoutHeaders() {
    pnlPartitionHeader->layout()->invalidate();
    pnlSubPartitionHeader->layout()->invalidate();
}

// ---------------------------------------------------------------------------
// The grids

bool TfraStoragePartition::IsActiveCell(const TqzStringGrid* grid, int col, int row) const {
    if (row < 1)
        return true;
    TCellRules rules;
    rules.objType = m_host.ObjType();
    rules.dbVerEx = m_host.DBVerEx();
    rules.hybrid = m_host.IsHybrid();
    rules.kind = m_host.ActiveStorageType();
    return !IsInactiveCell(grid == grdSubPartition, col, rules);
}

void TfraStoragePartition::UpdateCellEditing(TqzStringGrid* grid) {
    const bool active = IsActiveCell(grid, grid->Col(), grid->Row());
    if (active == grid->Editing())
        return;
    grid->setEditorMode(false);
    grid->setEditing(active);
    if (active && grid->AlwaysShowEditor() && grid->hasFocus())
        grid->setEditorMode(true);
}

bool TfraStoragePartition::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The open bound is a default: a click into it selects it, as Tab
        // does, so what is typed replaces it instead of joining it.
        for (TqzStringGrid* g : {grdPartition, grdSubPartition}) {
            TqzInplaceEditor* editor = g->InplaceEditor();
            const int boundCol = g == grdSubPartition ? 2 : 1;
            if (watched == editor && g->Col() == boundCol && !editor->hasSelectedText() &&
                editor->text().trimmed().compare(QLatin1String("MAXVALUE"), Qt::CaseInsensitive) == 0)
                editor->selectAll();
        }
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
        TqzStringGrid* grid = nullptr;
        for (TqzStringGrid* g : {grdPartition, grdSubPartition})
            if (watched == g || watched == g->InplaceEditor())
                grid = g;
        if (grid && IsDialogOnlyCell(grid == grdSubPartition, grid->Col(), m_host.ActiveStorageType())) {
            if (event->type() == QEvent::InputMethod)
                return true;
            // These cells take their value from their dialog only: Tab and the
            // arrows move, every other key is dropped.
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_Right:
            case Qt::Key_Down: return false;
            default: return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfraStoragePartition::grdPartitionSetEditText(TqzStringGrid* sender, int, int row,
                                                   const QString& value) {
    if (!value.isEmpty() && row == sender->RowCount() - 1) {
        // A row typed into the blank last row is a new partition: an open upper
        // bound until the user gives one, and a new blank row below it.
        if (sender == grdPartition && sender->Cells(1, row).isEmpty())
            sender->setCells(1, row, QStringLiteral("MAXVALUE"));
        sender->setRowCount(sender->RowCount() + 1);
        ClearRowObjects(sender, sender->RowCount() - 1);
    }
    if (TqzForm* owner = m_host.PageOwner())
        owner->SetModified(owner->Modified() || sender->IsChanged());
}

void TfraStoragePartition::CarryPartitionRename(const QString& oldName, const QString& newName) {
    // A cleared name carries nothing: its rows keep the old parent, which the
    // check then names.
    if (IsBlankText(oldName) || IsBlankText(newName) || oldName == newName)
        return;
    // Another partition that still carries the old name keeps the rows.
    int same = 0;
    for (int r = 1; r < grdPartition->RowCount(); ++r)
        same += grdPartition->Cells(0, r) == oldName ? 1 : 0;
    if (same > 1)
        return;
    for (int r = 1; r < grdSubPartition->RowCount(); ++r)
        if (grdSubPartition->Cells(0, r) == oldName)
            grdSubPartition->setCells(0, r, newName);
}

void TfraStoragePartition::btnPartInsClick(QObject* sender) {
    TqzStringGrid* grid =
        sender->objectName().contains(QLatin1String("Sub")) ? grdSubPartition : grdPartition;
    grid->setFocus();
    const int row = grid->Row();
    grid->InsertRow(row);
    ClearRowObjects(grid, row);
}

void TfraStoragePartition::btnPartDelClick(QObject* sender) {
    TqzStringGrid* grid =
        sender->objectName().contains(QLatin1String("Sub")) ? grdSubPartition : grdPartition;
    grid->setFocus();
    if (grid->RowCount() > 2)
        grid->DeleteRow(grid->Row());
    m_host.SetModified();
}

void TfraStoragePartition::grdGetPickListItems(TqzStringGrid* sender, int col, int row, QStringList& items) {
    if (row < 1)
        return;
    const bool sub = sender == grdSubPartition;
    if ((!sub && col == 8) || (sub && col == 4)) {
        const TqzForm* owner = m_host.PageOwner();
        if (auto* cw = owner ? qobject_cast<TfrmObject*>(owner->OwnerForm()) : nullptr)
            cw->GetTBS(items);
    } else if (!sub && col == 16) {
        items = BufPools();
    } else if (sub && col == 0) {
        items.clear();
        for (int r = 1; r < grdPartition->RowCount(); ++r) {
            const QString name = grdPartition->Cells(0, r);
            if (!IsBlankText(name) && !items.contains(name))
                items << name;
        }
    }
}

void TfraStoragePartition::SetCellAfterDialog(TqzStringGrid* grid, int col, int row, const QString& text) {
    // The in-place editor shows a cell's text when the cell becomes current.
    grid->setCells(col, row, QString());
    grid->setCol(col - 1);
    grid->setCol(col);
    grid->setCells(col, row, text);
    grid->setCol(col - 1);
    grid->setCol(col);
}

void TfraStoragePartition::grdEditButtonClick(TqzStringGrid* sender) {
    const int row = sender->Row(), col = sender->Col();
    if (sender == grdPartition && col == 6) {
        const QVariant obj = sender->Objects(6, row);
        const TqzForm* owner = m_host.PageOwner();
        if (owner && !owner->IsNew() && m_host.StorageTypeAsSaved() && obj.isValid()) {
            const QString savedTbs = row < sender->SaveRowCount() ? sender->SaveCells(8, row) : QString();
            if (!savedTbs.isEmpty()) {
                ShowMessageBox(tr("既存のパーティションは外部パーティションに変更できません。"),
                               mb::OK | mb::ICONWARNING);
                return;
            }
        }
        qzo::editors::GTEXPTObjInf work =
            obj.isValid() ? obj.value<qzo::editors::GTEXPTObjInf>() : qzo::editors::GTEXPTObjInf{};
        if (!OnExternalPartitionDialog || !OnExternalPartitionDialog(work.tEXPTInf))
            return;
        work.bChanged = true;
        sender->setObjects(6, row, QVariant::fromValue(work));
        SetCellAfterDialog(sender, 6, row, work.tEXPTInf.bUsed ? Used() : Unused());
        return;
    }
    const bool sub = sender == grdSubPartition;
    if ((!sub && col == 7) || (sub && col == 3)) {
        const T kind = m_host.ActiveStorageType();
        QString ptName, subPtName;
        if (kind == T::ptRange || kind == T::ptList || kind == T::ptHash) {
            if (!sub)
                ptName = grdPartition->Cells(0, row);
        } else if (IsCompositeKind(kind)) {
            if (sub) {
                ptName = grdSubPartition->Cells(0, row);
                subPtName = grdSubPartition->Cells(1, row);
            } else {
                ptName = grdPartition->Cells(0, row);
            }
        }
        const QVariant obj = sender->Objects(col, row);
        GTIMPTObjInf work = obj.isValid() ? obj.value<GTIMPTObjInf>() : GTIMPTObjInf{};
        if (!OnInMemoryDialog || !OnInMemoryDialog(ptName, subPtName, work.tIMPTInf))
            return;
        work.bChanged = true;
        sender->setObjects(col, row, QVariant::fromValue(work));
        SetCellAfterDialog(sender, col, row, work.tIMPTInf.bUsed ? Used() : Unused());
    }
}

void TfraStoragePartition::btnFieldClick(QObject* sender) {
    TqzStrEdit* edit = sender->objectName().contains(QLatin1String("Sub")) ? txtSubPartItem : txtPartItem;
    QStringList names;
    const QStringList pieces = edit->text().split(QLatin1Char(','));
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i].trimmed();
        if (i == pieces.size() - 1 && piece.isEmpty())
            break;
        names << piece;
    }
    const auto [schema, table] = m_host.KeyColumnTable();
    const QStringList before = names;
    const TqzForm* owner = m_host.PageOwner();
    TfrmFieldList::ShowWindow(owner ? owner->OwnerForm() : nullptr, schema, table, names);
    if (names.join(QLatin1Char(',')) == before.join(QLatin1Char(',')))
        return;
    QStringList quoted;
    for (const QString& n : names)
        quoted << QuoteName(n);
    const QString text = quoted.join(QStringLiteral(", "));
    if (!text.isEmpty() && text != edit->text())
        edit->setText(text);
}

// ---------------------------------------------------------------------------
// External partitions

bool TfraStoragePartition::HasExternalPartitions() const {
    for (int r = 1; r < grdPartition->RowCount(); ++r)
        if (grdPartition->Cells(6, r) == Used())
            return true;
    return false;
}

bool TfraStoragePartition::ExternalPartitionsChanged() const {
    for (int r = 1; r < grdPartition->RowCount(); ++r) {
        const QVariant obj = grdPartition->Objects(6, r);
        if (grdPartition->IsNull(0, r) || !obj.isValid())
            continue;
        const bool changed = obj.value<qzo::editors::GTEXPTObjInf>().bChanged;
        const QString text = grdPartition->Cells(6, r);
        if (text == Used() && (changed || grdPartition->IsChangedRow(r)))
            return true;
        if (text == Unused() && changed)
            return true;
    }
    return false;
}

void TfraStoragePartition::ClearExternalPartitions() {
    qzo::editors::GTEXPTObjInf cleared;
    cleared.bChanged = true;
    for (int r = 1; r < grdPartition->RowCount(); ++r)
        if (grdPartition->Cells(6, r) == Used()) {
            grdPartition->setCells(6, r, QString());
            grdPartition->setObjects(6, r, QVariant::fromValue(cleared));
        }
}

// ---------------------------------------------------------------------------
// Baseline, checks, re-create test and the clause builders' picture

void TfraStoragePartition::Save() {
    txtPartItem->Save();
    grdPartition->Save();
    txtSubPartItem->Save();
    grdSubPartition->Save();
    m_savedLoadPos = GridRows(grdPartition).loadPos;
    m_savedSubLoadPos = GridRows(grdSubPartition).loadPos;
}

TPartGridRows TfraStoragePartition::GridRows(const TqzStringGrid* grid) const {
    TPartGridRows rows;
    for (int r = 0; r < grid->RowCount(); ++r) {
        rows.cells << grid->Rows(r);
        rows.loadPos << (r == 0 ? 0 : LoadPos(grid, r));
    }
    for (int r = 0; r < grid->SaveRowCount(); ++r)
        rows.saved << grid->SaveRows(r);
    rows.savedLoadPos = grid == grdPartition ? m_savedLoadPos : m_savedSubLoadPos;
    return rows;
}

void TfraStoragePartition::Check(TStorageType kind) {
    auto failCell = [](const QString& text, TqzStringGrid* grid, int col, int row) {
        grid->setCurrentCell(col, row);
        FailCheck(text, grid);
    };
    auto rowHasAny = [](TqzStringGrid* grid, int row, int from, int to) {
        for (int c = from; c <= to; ++c)
            if (!grid->IsNull(c, row))
                return true;
        return false;
    };
    if (txtPartItem->IsNull())
        FailCheck(tr("パーティション列名を指定して下さい。"), txtPartItem);
    int partitions = 0;
    for (int r = 1; r < grdPartition->RowCount(); ++r) {
        if (grdPartition->IsNull(0, r)) {
            if (rowHasAny(grdPartition, r, 1, 16))
                failCell(tr("パーティション名を指定して下さい。"), grdPartition, 0, r);
            continue;
        }
        ++partitions;
        if (IsPartitionedKind(kind) && kind != T::ptHash && grdPartition->IsNull(1, r))
            failCell(IsRangeBoundedKind(kind) ? tr("上限値を指定して下さい。")
                                              : tr("値リストを指定して下さい。"),
                     grdPartition, 1, r);
    }
    if (partitions == 0)
        FailCheck(tr("パーティションを１つ以上指定して下さい。"), grdPartition);
    if (!IsCompositeKind(kind))
        return;
    if (txtSubPartItem->IsNull())
        FailCheck(tr("サブパーティション列名を指定して下さい。"), txtSubPartItem);
    QStringList partitionNames;
    for (int r = 1; r < grdPartition->RowCount(); ++r)
        partitionNames << grdPartition->Cells(0, r);
    for (int r = 1; r < grdSubPartition->RowCount(); ++r) {
        if (grdSubPartition->IsNull(0, r)) {
            if (rowHasAny(grdSubPartition, r, 1, 4))
                failCell(tr("パーティション名を指定して下さい。"), grdSubPartition, 0, r);
            continue;
        }
        // A row whose parent is no partition would drop out of every
        // statement unseen.
        if (!partitionNames.contains(grdSubPartition->Cells(0, r)))
            failCell(tr("パーティション %1 は存在しません。").arg(grdSubPartition->Cells(0, r)),
                     grdSubPartition, 0, r);
        if (grdSubPartition->IsNull(1, r)) {
            if (rowHasAny(grdSubPartition, r, 1, 4))
                failCell(tr("サブパーティション名を指定して下さい。"), grdSubPartition, 1, r);
            continue;
        }
        const bool bounded = kind == T::ptRangeRange || kind == T::ptRangeList || kind == T::ptListRange ||
                             kind == T::ptListList;
        if (bounded && grdSubPartition->IsNull(2, r))
            failCell(kind == T::ptRangeRange || kind == T::ptListRange ? tr("上限値を指定して下さい。")
                                                                       : tr("値リストを指定して下さい。"),
                     grdSubPartition, 2, r);
    }
}

bool TfraStoragePartition::NeedsRecreate() const {
    if (txtPartItem->IsChanged() || txtSubPartItem->IsChanged())
        return true;
    if (grdPartition->IsChanged() && PartGridNeedsRecreate(GridRows(grdPartition), {1}))
        return true;
    if (!grdSubPartition->IsChanged())
        return false;
    // A parent renamed with its partition is no move: compare it by the
    // partition's loaded name.
    QHash<QString, QString> loadedName;
    for (int r = 1; r < grdPartition->RowCount() && r < grdPartition->SaveRowCount(); ++r)
        if (LoadPos(grdPartition, r) != 0)
            loadedName.insert(grdPartition->Cells(0, r), grdPartition->SaveCells(0, r));
    TPartGridRows subs = GridRows(grdSubPartition);
    for (int r = 1; r < subs.cells.size(); ++r)
        if (!subs.cells[r].isEmpty())
            subs.cells[r][0] = loadedName.value(subs.cells[r][0], subs.cells[r][0]);
    return PartGridNeedsRecreate(subs, {0, 2});
}

void TfraStoragePartition::ReadInto(TStorageModel& m) const {
    m.partItem = txtPartItem->text();
    m.subPartItem = txtSubPartItem->text();
    m.parts = StorageRowsOf(grdPartition, 7, 6);
    m.subs = StorageRowsOf(grdSubPartition, 3, -1);
}

}  // namespace qzo::editors
