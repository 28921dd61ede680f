#pragma once
// The builder's canvas: draws the model's table boxes (header, alias, column
// list with key columns in bold) and the join lines with their labels, and
// turns mouse input into model changes: a box dragged by its header moves, a
// column dragged onto a column of another box joins them, a double click on a
// column adds it to the grid, a double click on a line opens that join.

#include "sql/builder/sql_designer.h"

#include <QWidget>

#include <functional>

namespace qzo::sql {

class TqzSQLDesignerCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TqzSQLDesignerCanvas(TqzSQLDesigner* model, QWidget* parent = nullptr);

    static constexpr int kHeaderHeight = 18;
    static constexpr int kAliasHeight = 20;
    static constexpr int kItemHeight = 16;

    // Sets up a box's list geometry (call after the model added it).
    void LayoutBox(TqzSQLBuildTable* box) const;
    void LayoutBoxes() const;
    // The box and column row under a point (row -1 outside the list).
    TqzSQLBuildTable* BoxAt(QPoint p, int* row = nullptr) const;

    std::function<void(TqzSQLBuildConnect*)> OnConnectDblClick;
    // The grid of column settings: a column dropped on it becomes a new row.
    QWidget* GridWidget = nullptr;
    TqzDesignState State() const { return FState; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    TqzSQLDesigner* m_model;
    TqzDesignState FState = TqzDesignState::dsNormal;
    QPoint FDragStartPos;
    TqzSQLBuildTable* m_dragBox = nullptr;
    int m_dragRow = -1;
};

}  // namespace qzo::sql
