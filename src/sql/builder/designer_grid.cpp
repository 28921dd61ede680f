#include "sql/builder/designer_grid.h"

#include "controls/string_grid.h"

namespace qzo::sql {

using qzo::controls::TqzGridEditStyle;
using qzo::controls::TqzStringGrid;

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
