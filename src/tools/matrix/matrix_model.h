#pragma once
// The cross table of the object matrix as plain data: rows and columns with
// their fixed parts (rows 0 and 1, columns 0 and 1), the ordered placement of
// related objects and of table columns, and the arithmetic of the workbook's
// repeated template block. The window only copies the result into its grid.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace qzo::tools {

// The table as the grid holds it: cells[row][column], fixed rows and columns
// included, and the object-type code kept with a cell (0: none).
struct TMatrixTable {
    QVector<QStringList> cells;
    QVector<QVector<int>> codes;
    int RowCount() const { return int(cells.size()); }
    int ColCount() const { return cells.isEmpty() ? 0 : int(cells.front().size()); }
    QString Cell(int col, int row) const { return cells.value(row).value(col); }
    int Code(int col, int row) const { return codes.value(row).value(col); }
};

// Builds the table of one view. Rows and columns are kept in their own order
// (selected objects as they come, related objects and table columns sorted by
// their keys) and laid out only when the table is asked for.
class TMatrixBuilder {
public:
    // Object views: a row for a selected object, then a mark per related object.
    void AddObjectRow(const QString& name, const QString& owner, int code);
    void MarkRelated(const QString& owner, const QString& name, int code);

    // Columns view: a column for a selected object, then a mark per column it
    // has ("◎" for a key column).
    void AddObjectColumn(const QString& owner, const QString& name, int code);
    void MarkColumn(const QString& columnName, const QString& typeText, bool key);

    // At least 3 rows and 3 columns.
    TMatrixTable Table() const;
    int RowCount() const;
    int ColCount() const;

private:
    struct THead {
        QString key;  // owner TAB name, or column name TAB type text
        QString first, second;
        int code = 0;
        int id = 0;  // its place among the marks
    };
    // The index in heads of the entry with key and code; inserted in key order
    // when there is none.
    static int Place(std::vector<THead>& heads, const QString& key, const QString& first,
                     const QString& second, int code, bool matchCode);

    std::vector<THead> m_rows;     // the selected objects (object views) or table columns
    std::vector<THead> m_columns;  // the related objects (object views) or selected objects
    // marks[row id] holds (column id, mark)
    QVector<QVector<QPair<int, QString>>> m_marks;
};

// One copy of the template block: the source and target rectangles, (row,
// column) from 1 as the sheet counts them.
struct TBlockCopy {
    int top, left, bottom, right;
    int toTop, toLeft, toBottom, toRight;
    bool operator==(const TBlockCopy&) const = default;
};

// The copies that repeat a template's block of blockRows x blockCols (from row
// 3, column 3) until it covers a grid of gridRows x gridCols: down first, then
// the whole height across.
QList<TBlockCopy> MatrixBlockCopies(int gridRows, int gridCols, int blockRows, int blockCols);

// The type text of a table column: the data type, with the length text in
// parentheses when there is one.
QString MatrixTypeText(const QString& dataType, const QString& lengthText);

}  // namespace qzo::tools
