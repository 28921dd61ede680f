#pragma once
// The builder's canvas: draws the model's table boxes (header, alias, column
// list with key columns in bold) and the join lines with their labels, and
// turns mouse input into model changes: a box dragged by its header moves, a
// column dragged onto a column of another box joins them, a double click on a
// column adds it to the grid, a double click on a line opens that join.
//
// Each box has a real alias edit and, when its columns do not fit, a scroll bar
// for its column list; the list keeps a selection of its own (extended
// selection), so several columns go to the grid in one drag or double click.
// The canvas itself is 1024 x 1024 pixels and scrolls inside MakeScrollBox.

#include "sql/builder/sql_designer.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <map>

class QLineEdit;
class QScrollArea;
class QScrollBar;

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
    // Makes, moves and removes the alias edits and list scroll bars so they
    // match the model's boxes.
    void SyncBoxes();
    // The alias edit and list scroll bar of a box (null before SyncBoxes).
    QLineEdit* AliasEdit(const TqzSQLBuildTable* box) const;
    QScrollBar* ListScrollBar(const TqzSQLBuildTable* box) const;
    // The selected rows of a box's column list, in list order.
    QList<int> SelectedRows(const TqzSQLBuildTable* box) const;
    // Removes the selected box with its joins and grid rows.
    void DeleteSelected();
    // A scroll box for the canvas: both scroll bars, 32 pixels a step.
    static QScrollArea* MakeScrollBox(TqzSQLDesignerCanvas* canvas, QWidget* parent);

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
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct TBoxWidgets {
        QPointer<QLineEdit> alias;
        QPointer<QScrollBar> scroll;
        QSet<int> selected;  // selected rows of the column list
        int anchor = -1;     // where a shift-click range starts
        QString prevAlias;   // the alias before the current edit
    };
    TBoxWidgets* Widgets(const TqzSQLBuildTable* box);
    const TBoxWidgets* Widgets(const TqzSQLBuildTable* box) const;
    TqzSQLBuildTable* BoxOfWidget(const QObject* w) const;
    bool InSync() const;
    int VisibleRows(const TqzSQLBuildTable* box) const;
    void SelectRow(TqzSQLBuildTable* box, int row, Qt::KeyboardModifiers mods);
    void ClearOtherSelections(const TqzSQLBuildTable* keep);
    void AliasEdited(TqzSQLBuildTable* box, const QString& text);

    TqzSQLDesigner* m_model;
    std::map<const TqzSQLBuildTable*, TBoxWidgets> m_widgets;
    TqzDesignState FState = TqzDesignState::dsNormal;
    QPoint FDragStartPos;
    TqzSQLBuildTable* m_dragBox = nullptr;
    int m_dragRow = -1;
    bool m_dragged = false;          // the mouse moved since the press on a row
    bool m_collapsePending = false;  // a plain press on a selected row: collapse on release
};

}  // namespace qzo::sql
