#pragma once
// How the object matrix's grid looks: the owner and name rows written upward,
// the object icons beside the names, the marks, and the sizes of the two fixed
// rows and columns measured from their texts.

#include "tools/matrix/matrix_model.h"

#include <QFont>

namespace qzo::controls {
class TqzStringGrid;
}

namespace qzo::tools {

// The default size of every row and column.
inline constexpr int kMatrixCellSize = 18;

struct TMatrixSizes {
    int row0 = kMatrixCellSize;  // heights of rows 0 and 1
    int row1 = kMatrixCellSize;
    int col0 = kMatrixCellSize;  // widths of columns 0 and 1
    int col1 = kMatrixCellSize;
    bool operator==(const TMatrixSizes&) const = default;
};

// Rows 0 and 1 as high as their longest text written upward (plus 6, and plus
// 26 for the icon of row 1), columns 0 and 1 as wide as their longest text
// (plus 26 for the icon of column 0, plus 6).
TMatrixSizes MatrixSizes(const TMatrixTable& table, const QFont& font);
void ApplyMatrixSizes(qzo::controls::TqzStringGrid* grid, const TMatrixSizes& sizes);

// Gives the grid the matrix's drawing of headers and cells.
void InstallMatrixDrawing(qzo::controls::TqzStringGrid* grid);

}  // namespace qzo::tools
