#include "sql/builder/designer_grid.h"

#include "controls/string_grid.h"

#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

namespace qzo::sql {

using qzo::controls::TqzGridEditStyle;
using qzo::controls::TqzStringGrid;

namespace {

// Cells that do not apply to the statement kind are drawn in the button-face
// colour with their text (column 2: a disabled check box); the rest as the grid
// draws them.
class TNotApplicableDelegate : public QStyledItemDelegate {
public:
    TNotApplicableDelegate(TqzSQLDesigner* model, TqzStringGrid* grid, QAbstractItemDelegate* inner)
        : QStyledItemDelegate(grid), m_model(model), m_grid(grid), m_inner(inner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The grid's model leaves out the caption row and has no fixed column.
        const int row = index.row() + (m_grid->FixedRows() > 0 ? 1 : 0);
        const int col = index.column() + (m_grid->FixedCols() > 0 ? 1 : 0);
        if (row < 1 || CellApplies(m_model->SQLType(), col)) {
            if (m_inner)
                m_inner->paint(painter, option, index);
            else
                QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->fillRect(option.rect, m_grid->palette().color(QPalette::Button));
        if (col == gcShow) {
            m_grid->DrawCheck(painter, col, row, option.rect, false);
        } else {
            painter->setPen(m_grid->palette().color(QPalette::ButtonText));
            painter->drawText(option.rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop,
                              m_grid->Cells(col, row));
        }
        painter->restore();
    }

private:
    TqzSQLDesigner* m_model;
    TqzStringGrid* m_grid;
    QPointer<QAbstractItemDelegate> m_inner;
};

}  // namespace

TqzSQLDesignerGrid::TqzSQLDesignerGrid(TqzSQLDesigner* model, TqzStringGrid* grid)
    : QObject(grid), m_model(model), m_grid(grid) {
    setObjectName(QStringLiteral("SQLDesignGrid"));
    grid->setColCount(kGridCols);
    grid->setRowCount(2);
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setEditing(true);
    grid->setEditStyles(gcExpr, TqzGridEditStyle::gePickList);
    grid->setEditStyles(gcSort, TqzGridEditStyle::geDropList);
    grid->setEditStyles(gcGroup, TqzGridEditStyle::geDropList);
    grid->setItemDelegate(new TNotApplicableDelegate(model, grid, grid->itemDelegate()));
    grid->OnGetPickListitems = [this](int col, int, QStringList& items) {
        if (col == gcExpr)
            items = m_model->PickColumns();
        else if (col == gcSort)
            items = PickSortType();
        else if (col == gcGroup)
            items = PickGroupType();
    };
    grid->OnSelectCell = [this](TqzStringGrid* g, int col, int row, bool&) {
        const bool applies = row >= 1 && CellApplies(m_model->SQLType(), col);
        g->setEditing(applies && col != gcShow);
    };
    grid->OnSetEditText = [this](TqzStringGrid* g, int col, int row, const QString& value) {
        if (m_refreshing || !g->IsChanged())
            return;
        m_model->SetCell(col, row, value);
        m_model->GridCellEdited(col, row);
        Refresh();
    };
    m_model->OnChanged = [this] { Refresh(); };
    Refresh();
}

void TqzSQLDesignerGrid::Refresh() {
    m_refreshing = true;
    const bool selecting = IsSelecting(m_model->SQLType());
    m_grid->setEditStyles(gcShow,
                          selecting ? TqzGridEditStyle::geCheckBox : TqzGridEditStyle::geViewCheckBox);
    m_grid->setRowCount(m_model->RowCount());
    for (int row = 0; row < m_model->RowCount(); ++row)
        for (int col = 0; col < kGridCols; ++col)
            m_grid->setCells(col, row, m_model->Cell(col, row));
    m_grid->Save();
    m_refreshing = false;
}

}  // namespace qzo::sql
