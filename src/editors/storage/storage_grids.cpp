// The storage frame's partition grids: which cells take input, typing and
// renaming, rows added and removed, the pick lists and the dialogs behind the
// ellipsis cells, and the key-column lists.
#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "editors/common/field_list.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_frame_parts.h"
#include "platform/dialogs.h"

#include <QEvent>
#include <QKeyEvent>

using namespace qzo::controls;
using namespace qzo::editors::storage_parts;

namespace qzo::editors {

using T = TStorageType;
namespace mb = qzo::platform::mb;

bool TfraStorage::IsActiveCell(const TqzStringGrid* grid, int col, int row) const {
    if (row < 1)
        return true;
    TCellRules rules;
    rules.objType = FObjType;
    rules.dbVerEx = DBVerEx();
    rules.hybrid = L_bHybrid;
    rules.kind = ActiveStorageType();
    return !IsInactiveCell(grid == grdSubPartition, col, rules);
}

void TfraStorage::UpdateCellEditing(TqzStringGrid* grid) {
    const bool active = IsActiveCell(grid, grid->Col(), grid->Row());
    if (active == grid->Editing())
        return;
    grid->setEditorMode(false);
    grid->setEditing(active);
    if (active && grid->AlwaysShowEditor() && grid->hasFocus())
        grid->setEditorMode(true);
}

bool TfraStorage::eventFilter(QObject* watched, QEvent* event) {
    // Only the partition grids, their editors and the cluster combo are watched
    // besides the page stack: nothing of a page not built yet can be.
    const bool partitions = grdPartition.built() != nullptr;
    if (partitions && event->type() == QEvent::MouseButtonRelease) {
        // The open bound is a default: a click into it selects it, as Tab
        // does, so what is typed replaces it instead of joining it.
        for (TqzStringGrid* g : {grdPartition.get(), grdSubPartition.get()}) {
            TqzInplaceEditor* editor = g->InplaceEditor();
            const int boundCol = g == grdSubPartition ? 2 : 1;
            if (watched == editor && g->Col() == boundCol && !editor->hasSelectedText() &&
                editor->text().trimmed().compare(QLatin1String("MAXVALUE"), Qt::CaseInsensitive) == 0)
                editor->selectAll();
        }
    }
    if (partitions && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
        TqzStringGrid* grid = nullptr;
        for (TqzStringGrid* g : {grdPartition.get(), grdSubPartition.get()})
            if (watched == g || watched == g->InplaceEditor())
                grid = g;
        if (grid && IsDialogOnlyCell(grid == grdSubPartition, grid->Col(), ActiveStorageType())) {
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
    if (cmbCluster.built() && watched == cmbCluster.built() && event->type() == QEvent::FocusOut)
        cmbClusterExit();
    if (watched == pagStorage && event->type() == QEvent::Resize)
        pagStorageResize();
    return QWidget::eventFilter(watched, event);
}

void TfraStorage::grdPartitionSetEditText(TqzStringGrid* sender, int, int row, const QString& value) {
    if (!value.isEmpty() && row == sender->RowCount() - 1) {
        // A row typed into the blank last row is a new partition: an open upper
        // bound until the user gives one, and a new blank row below it.
        if (sender == grdPartition && sender->Cells(1, row).isEmpty())
            sender->setCells(1, row, QStringLiteral("MAXVALUE"));
        sender->setRowCount(sender->RowCount() + 1);
        ClearRowObjects(sender, sender->RowCount() - 1);
    }
    if (FOwner)
        FOwner->SetModified(FOwner->Modified() || sender->IsChanged());
}

void TfraStorage::CarryPartitionRename(const QString& oldName, const QString& newName) {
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

void TfraStorage::btnPartInsClick(QObject* sender) {
    TqzStringGrid* grid =
        sender->objectName().contains(QLatin1String("Sub")) ? grdSubPartition : grdPartition;
    grid->setFocus();
    const int row = grid->Row();
    grid->InsertRow(row);
    ClearRowObjects(grid, row);
}

void TfraStorage::btnPartDelClick(QObject* sender) {
    TqzStringGrid* grid =
        sender->objectName().contains(QLatin1String("Sub")) ? grdSubPartition : grdPartition;
    grid->setFocus();
    if (grid->RowCount() > 2)
        grid->DeleteRow(grid->Row());
    SetModified();
}

void TfraStorage::grdGetPickListItems(TqzStringGrid* sender, int col, int row, QStringList& items) {
    if (row < 1)
        return;
    const bool sub = sender == grdSubPartition;
    if ((!sub && col == 8) || (sub && col == 4)) {
        if (auto* cw = FOwner ? qobject_cast<TfrmObject*>(FOwner->OwnerForm()) : nullptr)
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

void TfraStorage::SetCellAfterDialog(TqzStringGrid* grid, int col, int row, const QString& text) {
    // The in-place editor shows a cell's text when the cell becomes current.
    grid->setCells(col, row, QString());
    grid->setCol(col - 1);
    grid->setCol(col);
    grid->setCells(col, row, text);
    grid->setCol(col - 1);
    grid->setCol(col);
}

void TfraStorage::grdEditButtonClick(TqzStringGrid* sender) {
    const int row = sender->Row(), col = sender->Col();
    if (sender == grdPartition && col == 6) {
        const QVariant obj = sender->Objects(6, row);
        if (FOwner && !FOwner->IsNew() && cmbStorageType->Text() == cmbStorageType->SaveValue() &&
            obj.isValid()) {
            const QString savedTbs = row < sender->SaveRowCount() ? sender->SaveCells(8, row) : QString();
            if (!savedTbs.isEmpty()) {
                ShowMessageBox(QStringLiteral("既存のパーティションは外部パーティションに変更できません。"),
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
        const T kind = ActiveStorageType();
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

void TfraStorage::btnFieldClick(QObject* sender) {
    TqzStrEdit* edit = sender->objectName().contains(QLatin1String("Sub")) ? txtSubPartItem : txtPartItem;
    QStringList names;
    const QStringList pieces = edit->text().split(QLatin1Char(','));
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i].trimmed();
        if (i == pieces.size() - 1 && piece.isEmpty())
            break;
        names << piece;
    }
    QString schema = FSchema, table = TableName;
    if (IsIndexHost()) {
        auto* host = dynamic_cast<IStorageHost*>(FOwner);
        schema = host ? host->StorageBaseTableOwner() : QString();
        table = host ? host->StorageBaseTableName() : QString();
    }
    const QStringList before = names;
    TfrmFieldList::ShowWindow(FOwner ? FOwner->OwnerForm() : nullptr, schema, table, names);
    if (names.join(QLatin1Char(',')) == before.join(QLatin1Char(',')))
        return;
    QStringList quoted;
    for (const QString& n : names)
        quoted << QuoteName(n);
    const QString text = quoted.join(QStringLiteral(", "));
    if (!text.isEmpty() && text != edit->text())
        edit->setText(text);
}

}  // namespace qzo::editors
