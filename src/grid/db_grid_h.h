#pragma once
// The field-per-row data grid: the record-per-row grid turned on its side. Every
// shown field is a row with its title in the column at the left, every record a
// column, all record columns one width (DefaultColWidth), the indicator above
// each record. It shares the data link, the selected records, the cell editor,
// the copy and paste texts and the block commands with the record-per-row grid;
// only what the transposition changes differs:
// - Up and Down (and Enter) move between field rows, Left and Right between
//   records; Right at the last record of a writable result appends one, Left on
//   an untouched new record at the end drops it;
// - the wheel walks the field rows;
// - a field-row move keeps the current record selected also with Ctrl;
// - every shown field row is a Tab stop;
// - HAllFieldsSelected, shared by every field-per-row grid, in place of
//   VAllFieldsSelected.
//
// Its rows are described by the column model on its side: a TRow is a TColumn
// whose width is not used (the record columns share one width).

#include "grid/db_grid_v.h"

namespace qzo::grid {

using TRow = TColumn;
using TRowTitle = TColumnTitle;
using TDBGridRows = TDBGridColumns;

class TqzDBGridH : public TqzDBGridV {
    Q_OBJECT
public:
    explicit TqzDBGridH(QWidget* parent = nullptr);

    // When True, the whole selected records are selected rather than the field
    // range RowStart..RowEnd; one flag for every field-per-row grid.
    static bool HAllFieldsSelected;

    TDBGridRows& Rows() { return Columns(); }
    int RowStart() const { return ColStart(); }
    int RowEnd() const { return ColEnd(); }
    // The current field row (grid row: data row + IndicatorOffset).
    int Row() const { return Col(); }
    void MoveRow(int gridRow, int direction) { MoveCol(gridRow, direction); }
    // Width of a grid column: the title column, or a record column.
    int GetColWidth(int gridColumn) const;

    // The events under the names of this grid.
    std::function<void()>& OnRowEnter = OnColEnter;
    std::function<void()>& OnRowExit = OnColExit;
    std::function<void(QPainter*, const QRect&, int, TRow*, bool)>& OnDrawRowCell = OnDrawColumnCell;
};

}  // namespace qzo::grid
