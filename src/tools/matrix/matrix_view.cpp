#include "tools/matrix/matrix_view.h"

#include "app/base_form.h"
#include "controls/string_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace qzo::app;

namespace qzo::tools {

using controls::TqzStringGrid;

namespace {

// Text written upward from (x, bottom).
void drawUpward(QPainter* p, const QString& text, int x, int bottom, const QFontMetrics& fm) {
    p->save();
    p->translate(x + fm.ascent(), bottom);
    p->rotate(-90);
    p->drawText(0, 0, text);
    p->restore();
}

void drawIcon(QPainter* p, int code, int x, int y) {
    if (code <= 0)
        return;
    const QIcon icon = MainImage(code);
    if (!icon.isNull())
        icon.paint(p, QRect(x, y, 16, 16));
}

// The fixed row 0 (owners, upward) and column 0 (names with their icons).
class TMatrixHeader : public QHeaderView {
public:
    TMatrixHeader(Qt::Orientation o, TqzStringGrid* grid) : QHeaderView(o, grid), m_grid(grid) {
        setHighlightSections(false);
        setSectionsClickable(false);
    }

protected:
    void paintSection(QPainter* p, const QRect& rect, int section) const override {
        p->save();
        p->fillRect(rect, palette().button());
        p->setPen(palette().mid().color());
        p->drawRect(rect.adjusted(0, 0, -1, -1));
        p->setPen(palette().buttonText().color());
        p->setFont(m_grid->font());
        const QFontMetrics fm(m_grid->font());
        if (orientation() == Qt::Horizontal) {
            const int col = section + 1;
            drawUpward(p, m_grid->Cells(col, 0), rect.left() + 2, rect.bottom() - 2, fm);
        } else {
            const int row = section + 1;
            drawIcon(p, m_grid->Objects(0, row).toInt(), rect.left() + 2, rect.top());
            p->drawText(rect.left() + 20, rect.top() + 2 + fm.ascent(), m_grid->Cells(0, row));
        }
        p->restore();
    }

private:
    TqzStringGrid* m_grid;
};

// Row 1 (names upward with their icons) and the marks.
class TMatrixDelegate : public QStyledItemDelegate {
public:
    explicit TMatrixDelegate(TqzStringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int row = m_grid->RowOf(index), col = m_grid->ColOf(index);
        const QRect r = option.rect;
        const QFontMetrics fm(m_grid->font());
        p->save();
        p->setFont(m_grid->font());
        if (row == 1) {
            p->fillRect(r, option.palette.button());
            drawUpward(p, m_grid->Cells(col, row), r.left() + 2, r.bottom() - 22, fm);
            drawIcon(p, m_grid->Objects(col, row).toInt(), r.left() + 1, r.bottom() - 20);
        } else if (col == 1) {
            p->fillRect(r, option.palette.button());
            p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, m_grid->Cells(col, row));
        } else {
            if (option.state & QStyle::State_Selected)
                p->fillRect(r, option.palette.highlight());
            p->drawText(r.left() + 3, r.top() + 3 + fm.ascent(), m_grid->Cells(col, row));
        }
        p->restore();
    }

private:
    TqzStringGrid* m_grid;
};

}  // namespace

TMatrixSizes MatrixSizes(const TMatrixTable& table, const QFont& font) {
    const QFontMetrics fm(font);
    TMatrixSizes s;
    for (int c = 1; c < table.ColCount(); ++c) {
        s.row0 = std::max(s.row0, fm.horizontalAdvance(table.Cell(c, 0)) + 6);
        s.row1 = std::max(s.row1, fm.horizontalAdvance(table.Cell(c, 1)) + 26);
    }
    for (int r = 1; r < table.RowCount(); ++r) {
        s.col0 = std::max(s.col0, fm.horizontalAdvance(table.Cell(0, r)) + 26);
        s.col1 = std::max(s.col1, fm.horizontalAdvance(table.Cell(1, r)) + 6);
    }
    return s;
}

void ApplyMatrixSizes(TqzStringGrid* grid, const TMatrixSizes& sizes) {
    // Row 0 and column 0 are the view's headers; row 1 and column 1 its first
    // row and column.
    grid->horizontalHeader()->setFixedHeight(sizes.row0);
    grid->verticalHeader()->setFixedWidth(sizes.col0);
    grid->setRowHeight(0, sizes.row1);
    grid->setColumnWidth(0, sizes.col1);
}

void InstallMatrixDrawing(TqzStringGrid* grid) {
    auto* h = new TMatrixHeader(Qt::Horizontal, grid);
    h->setDefaultSectionSize(kMatrixCellSize);
    h->setMinimumSectionSize(1);
    grid->setHorizontalHeader(h);
    auto* v = new TMatrixHeader(Qt::Vertical, grid);
    v->setDefaultSectionSize(kMatrixCellSize);
    v->setMinimumSectionSize(1);
    grid->setVerticalHeader(v);
    grid->setItemDelegate(new TMatrixDelegate(grid));
}

}  // namespace qzo::tools
