// The column grid's editing rules, the column commands and the key handling of
// the table editor's small input fields.
#include "app/message_boxes.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "editors/table/table_editor.h"
#include "grid/long_text_editor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>

using namespace qzo::connection;

using namespace qzo::controls;
using namespace qzo::editors::table;

namespace qzo::editors {

void TfrmTable::grdColumnSelectCell(int col, int row, bool& canSelect) {
    if (DBVer() >= qzo::app::release::kOracle12 && col == tcNotNull &&
        IsOnNullDefault(grdColumn->Cells(tcDefault, row))) {
        canSelect = false;
        return;
    }
    bool editable = true;
    if (col == tcKey || col == tcNotNull)
        editable = false;
    else if (col == tcType)
        editable = !grdColumn->IsNull(tcName, row);
    else if (col == tcSize)
        editable = IsSizedType(grdColumn->Cells(tcType, row));
    if (editable) {
        grdColumn->setEditing(true);
    } else {
        grdColumn->setEditorMode(false);
        grdColumn->setEditing(false);
    }
}

void TfrmTable::grdColumnSetEditText(int col, int row, const QString& value) {
    const int last = grdColumn->RowCount() - 1;
    if (row == last && !value.isEmpty()) {
        grdColumn->setRowCount(last + 2);
        grdColumn->setObjects(tcName, row, 0);
        grdColumn->setObjects(tcName, row + 1, 0);
        if (TqzInplaceEditor* editor = grdColumn->InplaceEditor())
            if (editor->isVisible())
                editor->setCursorPosition(editor->text().size());
    }
    if (col == tcType && !IsSizedType(value) && grdColumn->Editing())
        grdColumn->setCells(tcSize, row, QString());
    if (col == tcKey && value == QLatin1String("1"))
        grdColumn->setCells(tcNotNull, row, QStringLiteral("1"));
    if (col == tcNotNull && value != QLatin1String("1") && grdColumn->Cells(tcKey, row) == QLatin1String("1"))
        grdColumn->setCells(tcNotNull, row, QStringLiteral("1"));
    SetModified(Modified() || grdColumn->IsChangedCell(col, row));
}

void TfrmTable::grdColumnGetPickListitems(int col, int, QStringList& items) {
    if (col != tcType)
        return;
    if (FDataType.isEmpty()) {
        if (auto* cw = qobject_cast<TfrmObject*>(OwnerForm()))
            cw->GetDataType(FDataType, ObjType());
        else
            FDataType = qzo::connection::FixedDataTypeNames(DBVer(), ObjType());
    }
    items = FDataType;
}

void TfrmTable::grdColumnEditButtonClick() {
    const int col = grdColumn->Col(), row = grdColumn->Row();
    if (col != tcDefault && col != tcComment)
        return;
    grdColumn->setEditorMode(false);
    QString text = grdColumn->Cells(col, row);
    const QString type = grdColumn->Cells(tcType, row);
    qzo::grid::TfrmMemo::G_bShowIdentity =
        DBVer() >= qzo::app::release::kOracle12 && col == tcDefault &&
        (type == QLatin1String("NUMBER") || type == QLatin1String("FLOAT"));
    int answer = 0;
    try {
        answer = qzo::grid::TfrmMemo::ShowWindow(text, false);
    } catch (...) {
        qzo::grid::TfrmMemo::G_bShowIdentity = false;
        throw;
    }
    qzo::grid::TfrmMemo::G_bShowIdentity = false;
    if (answer == 1 && text != grdColumn->Cells(col, row)) {
        grdColumn->setCells(col, row, text);
        grdColumnSetEditText(col, row, text);
    }
}

void TfrmTable::btnColInsertClick() {
    grdColumn->setFocus();
    const int row = std::max(1, grdColumn->Row());
    const int col = grdColumn->Col();
    grdColumn->InsertRow(row);
    grdColumn->setObjects(tcName, row, 0);
    grdColumn->setCurrentCell(col, row + 1);
}

void TfrmTable::btnColDeleteClick() {
    int row = grdColumn->Row();
    if (row < 1)
        return;
    if (row != grdColumn->RowCount() - 1) {
        grdColumn->setFocus();
        grdColumn->DeleteRow(row);
        grdColumn->viewport()->update();
        SetModified(true);
        row = grdColumn->Row();
    }
    if (row == grdColumn->RowCount() - 1) {
        grdColumn->setEditorMode(false);
        for (int c = 0; c < grdColumn->ColCount(); ++c)
            grdColumn->setCells(c, row, QString());
    }
}

bool TfrmTable::actColUpUpdate() const {
    const int row = grdColumn->Row();
    return row > 1 && row < grdColumn->RowCount() - 1;
}

bool TfrmTable::actColDownUpdate() const {
    const int row = grdColumn->Row();
    return row >= 1 && row < grdColumn->RowCount() - 2;
}

void TfrmTable::actColUpExecute() {
    const int row = grdColumn->Row();
    grdColumn->MoveRow(row, row - 1);
    grdColumn->setCurrentCell(grdColumn->Col(), row - 1);
    grdColumn->scrollTo(grdColumn->model()->index(row - 2, grdColumn->Col()));
    SetModified(true);
}

void TfrmTable::actColDownExecute() {
    const int row = grdColumn->Row();
    grdColumn->MoveRow(row, row + 1);
    grdColumn->setCurrentCell(grdColumn->Col(), row + 1);
    grdColumn->scrollTo(grdColumn->model()->index(row, grdColumn->Col()), QAbstractItemView::EnsureVisible);
    SetModified(true);
}

void TfrmTable::btnFindClick() {
    if (!txtFind || txtFind->text().isEmpty())
        return;
    FindInStringGrid(txtFind, grdColumn, tcName, grdColumn->Row());
    txtFind->setFocus();
}

bool TfrmTable::eventFilter(QObject* watched, QEvent* e) {
    const auto type = e->type();
    if (watched == static_cast<QObject*>(spl1) && (type == QEvent::Resize || type == QEvent::Show))
        PlaceSplit();
    if (watched == grdColumn->InplaceEditor() && type == QEvent::Hide) {
        // The focus goes back to the grid before the editor goes: left with the
        // hidden editor, it would move on by itself and take the cursor along.
        if (grdColumn->InplaceEditor()->hasFocus())
            grdColumn->setFocus();
    } else if (watched == grdColumn->viewport()) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            // Model rows start below the header row.
            const QModelIndex at = grdColumn->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            // A cell that cannot be entered takes no click (nor a toggle).
            bool can = true;
            if (at.isValid() && at.column() == tcNotNull && DBVer() >= qzo::app::release::kOracle12 &&
                IsOnNullDefault(grdColumn->Cells(tcDefault, at.row() + 1)))
                can = false;
            if (!can)
                return true;
            L_wBeforeColWidths.clear();
            for (int c = 0; c < grdColumn->ColCount(); ++c)
                L_wBeforeColWidths << grdColumn->columnWidth(c);
        } else if (type == QEvent::MouseButtonRelease) {
            for (int c = 0; c < grdColumn->ColCount() && c < L_wBeforeColWidths.size(); ++c)
                if (grdColumn->columnWidth(c) != L_wBeforeColWidths.at(c)) {
                    FormResize();
                    break;
                }
        }
    } else if (watched == txtFind) {
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                btnFindClick();
                return true;
            }
        } else if (type == QEvent::FocusOut) {
            if (!grdColumn->Editing())
                grdColumn->setEditing(true);
        }
    } else if (watched == lstConst && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Delete) {
            platform::Guard([this] { mnuConstRun(0); });
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard([this] { mnuConstOpenClick(); });
            return true;
        }
    } else if (watched == cmbWhere && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard([this] { pagObjectChange(); });
            return true;
        }
    } else if (watched == txtRecord && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            platform::Guard([this] { pagObjectChange(); });
            return true;
        }
    }
    return TfrmObjectEditor::eventFilter(watched, e);
}

}  // namespace qzo::editors
