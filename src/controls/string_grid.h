#pragma once
// The editable table of the object editors and tool windows. Cells are kept as
// texts (plus an object per cell) in rows and columns that include the fixed
// ones; the first fixed row and column are shown as the view's headers. A
// snapshot of all rows (Save) answers which rows, columns and cells changed.

#include "controls/input_controls.h"
#include "controls/input_keys.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <QVector>

#include <functional>

class QListWidget;
class QToolButton;

namespace qzo::controls {

enum class TqzGridEditorMode { geAccess, geExcel, geNormal };
enum class TqzGridEditStyle { geSimple, geEllipsis, gePickList, geDropList, geCheckBox, geViewCheckBox };

class TqzStringGrid;
class GridModel;

// The grid's own in-place editor: a line edit with an optional ellipsis button
// or pick list (drop-down of 20 rows, prefix completion while typing).
class TqzInplaceEditor : public QLineEdit {
    Q_OBJECT
public:
    enum class TEditStyle { esSimple, esEllipsis, esPickList };
    enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

    explicit TqzInplaceEditor(TqzStringGrid* grid);

    TEditStyle EditStyle() const { return m_style; }
    // Commits the editor's text to the current cell when it differs from it.
    void InputComplite();

    TEditCharCase CharCase() const { return m_charCase; }
    void setCharCase(TEditCharCase charCase);

    // The pick list of the current cell, asked of the grid once per cell.
    QStringList PickListItems();
    void DropDown();
    bool isDroppedDown() const;
    QListWidget* PickList() const { return m_list; }
    QToolButton* EditButton() const { return m_button; }

    // The grid's pick-list handler as it stood when this editor was made; a
    // handler the grid gets later does not reach an existing editor.
    std::function<void(int ACol, int ARow, QStringList& items)> OnGetPickListitems;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class TqzStringGrid;
    void prepare(TEditStyle style);
    void closeUp(bool accept);
    bool completePrefix(const QString& typed);

    TqzStringGrid* m_grid;
    TEditStyle m_style = TEditStyle::esSimple;
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
    QToolButton* m_button = nullptr;
    QListWidget* m_list = nullptr;
    bool m_listLoaded = false;
};

class TqzStringGrid : public QTableView {
    Q_OBJECT
public:
    using TShowEditorEvent =
        std::function<void(TqzStringGrid* sender, int ACol, int ARow, TqzInplaceEditor* editor)>;
    using TGetPickListEvent = std::function<void(int ACol, int ARow, QStringList& items)>;
    using TSelectListEvent = std::function<void(TqzStringGrid* sender, int ACol, int ARow, int index)>;
    using TNotifyEvent = std::function<void(TqzStringGrid* sender)>;
    using TSetEditEvent =
        std::function<void(TqzStringGrid* sender, int ACol, int ARow, const QString& value)>;
    using TSelectCellEvent = std::function<void(TqzStringGrid* sender, int ACol, int ARow, bool& canSelect)>;

    explicit TqzStringGrid(QWidget* parent = nullptr);
    ~TqzStringGrid() override;

    // ---- cells and shape (fixed rows and columns included)
    QString Cells(int ACol, int ARow) const;
    void setCells(int ACol, int ARow, const QString& text);
    QVariant Objects(int ACol, int ARow) const;
    void setObjects(int ACol, int ARow, const QVariant& object);
    QStringList Rows(int ARow) const;
    int ColCount() const { return m_colCount; }
    void setColCount(int count);
    int RowCount() const { return int(m_cells.size()); }
    void setRowCount(int count);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int count);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int count);
    int Col() const;
    int Row() const;
    // The grid row and column of a model index (the header row and column are
    // the view's headers, not model rows), for delegates.
    int RowOf(const QModelIndex& index) const { return index.row() + headerRows(); }
    int ColOf(const QModelIndex& index) const { return index.column() + headerCols(); }
    void setCol(int ACol);
    void setRow(int ARow);
    void setCurrentCell(int ACol, int ARow);

    // Whether cells may be edited (the grid's editing option).
    bool Editing() const { return m_editing; }
    void setEditing(bool on);
    bool AlwaysShowEditor() const { return m_alwaysShowEditor; }
    bool EditorMode() const;
    void setEditorMode(bool on);

    // ---- the program's additions
    TqzGridEditorMode GridMode() const { return m_gridMode; }
    void setGridMode(TqzGridEditorMode mode);
    TqzGridEditStyle EditStyles(int ACol) const;
    void setEditStyles(int ACol, TqzGridEditStyle style);
    bool Checked(int ACol, int ARow) const;
    void setChecked(int ACol, int ARow, bool on);
    void setFlatCheckBox(bool on);
    QStringList Header() const { return Rows(0); }
    void setHeader(const QStringList& texts);
    TqzInplaceEditor* InplaceEditor() const { return m_editor; }

    void DrawCheck(QPainter* painter, int ACol, int ARow, const QRect& rect, bool AEnabled) const;
    void Clear();
    void InsertRow(int index);
    void DeleteRow(int index);
    void InsertCol(int index);
    void MoveRow(int fromIndex, int toIndex);

    // ---- snapshot and change questions
    void Save();
    int SaveRowCount() const { return int(m_saveRows.size()); }
    QString SaveCells(int ACol, int ARow) const;  // throws std::out_of_range outside the snapshot
    QStringList SaveRows(int ARow) const;         // likewise
    QStringList SaveCols(int ACol) const;
    bool IsChanged() const;
    bool IsChangedRow(int ARow) const;
    bool IsChangedCol(int ACol) const;
    bool IsChangedCell(int ACol, int ARow) const;
    bool IsNull(int ACol, int ARow) const;

    // ---- events
    TShowEditorEvent OnShowEditor;
    TGetPickListEvent OnGetPickListitems;
    TSelectListEvent OnSelectListItems;
    TNotifyEvent OnEditButtonClick;
    TSetEditEvent OnBeforeSetEditText;
    TSetEditEvent OnSetEditText;
    TSelectCellEvent OnSelectCell;

public slots:
    // The main window's copy command: the current cell's text, when no editor is open.
    void copy();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void wheelEvent(QWheelEvent* e) override;

private:
    friend class TqzInplaceEditor;
    friend class GridModel;
    void commitCell(int ACol, int ARow, const QString& text);  // the set-edit-text step
    void showEditor(const QString* initialText = nullptr);
    void hideEditor(bool store);
    void placeEditor();
    void toggleCheck();
    void reloadModel();
    void moveData(int fromIndex, int toIndex);
    int headerRows() const { return m_fixedRows > 0 ? 1 : 0; }
    int headerCols() const { return m_fixedCols > 0 ? 1 : 0; }
    QString rowText(const QStringList& row) const;

    GridModel* m_model;
    QVector<QStringList> m_cells;
    QVector<QVector<QVariant>> m_objects;
    QVector<TqzGridEditStyle> m_styles;
    QVector<QStringList> m_saveRows;
    int m_colCount = 5;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_editing = false;
    bool m_alwaysShowEditor = false;
    bool m_flatCheckBox = false;
    TqzGridEditorMode m_gridMode = TqzGridEditorMode::geNormal;
    TqzInplaceEditor* m_editor = nullptr;
    int m_editCol = -1, m_editRow = -1;
    bool m_reloading = false;
    bool m_returningFocus = false;
    TInputKeys m_input{this};  // only its focus entry: the grid keeps its own keys
};

}  // namespace qzo::controls
