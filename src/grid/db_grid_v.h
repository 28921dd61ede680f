#pragma once
// The record-per-row data grid: one record per row, one field per column, a
// title row, an indicator column, and an editor floating over the current cell.
// Built on Qt's model/view: the view asks only for the rows it shows, so a
// result of any size costs one screen of cells.
//
// Beyond browsing it offers a rectangular selection (selected records times a
// range of data columns, or whole records), its copy as tab-separated text, the
// paste of such text as new records, Enter moving to the next column, and the
// steering of the connection's automatic commit while it handles a key, a mouse
// press or a paste: on (as the option UpdateToCommit says) during the handling,
// off afterwards, also after an error.

#include "grid/bookmark_list.h"
#include "grid/columns.h"
#include "grid/grid_data_link.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include <functional>

class QListWidget;
class QToolButton;

namespace qzo::grid {

enum TDBGridOption : unsigned {
    dgEditing = 1u << 0,
    dgAlwaysShowEditor = 1u << 1,
    dgTitles = 1u << 2,
    dgIndicator = 1u << 3,
    dgColumnResize = 1u << 4,
    dgColLines = 1u << 5,
    dgRowLines = 1u << 6,
    dgTabs = 1u << 7,
    dgRowSelect = 1u << 8,
    dgAlwaysShowSelection = 1u << 9,
    dgConfirmDelete = 1u << 10,
    dgCancelOnExit = 1u << 11,
    dgMultiSelect = 1u << 12,
};
using TDBGridOptions = unsigned;
constexpr TDBGridOptions kDefaultGridOptions = dgEditing | dgTitles | dgIndicator | dgColumnResize |
                                               dgColLines | dgRowLines | dgTabs | dgConfirmDelete |
                                               dgCancelOnExit;

class TqzDBGridV;
class TqzDBGridH;

// The view's model: rows of the link, columns of the grid's column collection.
class TGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TGridModel(TqzDBGridV* grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Brings the row and column counts up to date and repaints.
    void Refresh();
    void ResetColumns();

private:
    TqzDBGridV* m_grid;
    int m_rows = 0;
    int m_columns = 0;
};

// The indicator column: the current record, its edit state, and selected records.
class TIndicatorHeader : public QHeaderView {
    Q_OBJECT
public:
    TIndicatorHeader(TqzDBGridV* grid, Qt::Orientation orientation);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TqzDBGridV* m_grid;
};

enum class TEditStyle { esSimple, esEllipsis, esPickList };

// The editor over the current cell, with its ellipsis button or pick list. It
// hands navigation keys to the grid, and turns a pasted block into records,
// a copy with selected records into the block copy, and a clear into the
// deletion of the selected records (after the delete question).
class TDBGridInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDBGridInplaceEdit(TqzDBGridV* grid);

    TqzDBGridV* Grid() const { return m_grid; }
    TEditStyle EditStyle() const { return m_style; }
    void SetEditStyle(TEditStyle style);
    QToolButton* EditButton() const { return m_button; }
    QListWidget* PickList() const { return m_list; }
    // The text of a cell whose column holds at most `characters` characters (0:
    // no limit); typing stops there.
    void SetTextWithin(const QString& text, int characters);
    void DropDown();
    void CloseUp(bool accept);
    bool ListVisible() const;

    // The clipboard and clear requests.
    Q_INVOKABLE void WMCopy();
    Q_INVOKABLE void WMPaste();
    Q_INVOKABLE void WMClear();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void commitAndForward(QKeyEvent* e);

    class TCharacterLimit;
    TqzDBGridV* m_grid;
    TCharacterLimit* m_limit = nullptr;
    TEditStyle m_style = TEditStyle::esSimple;
    QToolButton* m_button = nullptr;
    QListWidget* m_list = nullptr;
};

class TqzDBGridV : public QTableView {
    Q_OBJECT
public:
    explicit TqzDBGridV(QWidget* parent = nullptr);
    ~TqzDBGridV() override;

    // When True, the whole selected records are selected rather than the range
    // ColStart..ColEnd; one flag for every record-per-row grid of the program.
    static bool VAllFieldsSelected;

    // The data shown; a null data set closes the grid.
    void SetDataSet(db::DataSet* dataSet, db::Connection* connection = nullptr);
    TGridDataLink* DataLink() { return &m_link; }
    TGridModel* Model() { return m_model; }
    TDBGridColumns& Columns() { return m_columns; }
    TBookmarkList& SelectedRows() { return m_bookmarks; }
    TGridSelection& Selection() { return m_selection; }
    TDBGridInplaceEdit* InplaceEditor() const { return m_editor; }

    TDBGridOptions Options() const { return m_options; }
    void SetOptions(TDBGridOptions options);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool on);
    int ColStart() const { return m_selection.ColStart; }
    void SetColStart(int v) { m_selection.ColStart = v; }
    int ColEnd() const { return m_selection.ColEnd; }
    void SetColEnd(int v) { m_selection.ColEnd = v; }
    QFont TitleFont() const { return m_titleFont; }
    // The cells' and the fixed cells' colours: the scheme's unless set.
    QColor Color() const { return m_color.isValid() ? m_color : palette().color(QPalette::Base); }
    void SetColor(const QColor& c);
    QColor FixedColor() const {
        return m_fixedColor.isValid() ? m_fixedColor : palette().color(QPalette::Button);
    }
    int IndicatorOffset() const { return (m_options & dgIndicator) ? 1 : 0; }
    int TitleOffset() const { return (m_options & dgTitles) ? 1 : 0; }
    int DefaultRowHeight() const;
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int width);
    bool LayoutFromDataset() const { return m_layoutFromDataset; }
    bool UpdateFields() const { return m_updateFields; }

    // Shows the data set of another grid with its current record, record state
    // and current field: the switch between the two grids of a result.
    void SwitchFrom(TqzDBGridV& other);

    // Mapped fields and the current cell.
    int FieldCount() const { return m_link.FieldCount(); }
    int Fields(int column) const { return m_link.MappedIndex(column); }  // data-set field, -1 none
    int Col() const { return m_col + IndicatorOffset(); }                // grid column
    int SelectedIndex() const { return m_col; }
    void SetSelectedIndex(int dataColumn);
    int SelectedField() const;
    void SetSelectedField(int field);
    TColumn* SelectedColumn() const;

    // Layout.
    void BeginUpdate() { ++m_updateLock; }
    void EndUpdate() { m_updateLock = std::max(0, m_updateLock - 1); }
    void BeginLayout();
    void EndLayout();
    void LayoutChanged();

    // The editor.
    bool EditorMode() const;
    void ShowEditor();
    void HideEditor();
    // Whether the current cell may change: puts the data set into edit mode.
    bool CanEditModify();
    // The same test without entering edit mode.
    bool CellCanModify();
    QString GetEditText();
    void SetEditText(const QString& text) { m_editText = text; }
    QString EditText() const { return m_editText; }
    int GetEditLimit();
    TEditStyle GetEditStyle();
    void EditButtonClick();

    // Input handling, also for keys the editor hands on.
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void MoveCol(int rawCol, int direction);
    void MouseWheelStep(int steps);

    // The block commands.
    QString CopyText();
    void PasteRecords(const QString& text);
    // Deletes the selected records, or the current one, after the delete question.
    void DeleteRecords();
    // The question itself: true when confirmed (always without dgConfirmDelete).
    bool ConfirmDelete();
    // Posts the record being edited as leaving it would (the cell being typed
    // first, an untouched one cancelled), committed at once when the option says
    // so. What fails keeps the record in edit and passes on.
    void PostEdit();
    // Throws away the record being edited and the cell being typed, nothing
    // going to the server: the cells show the record as it was read again.
    void CancelEdit();

    // Whether the cell of the data column in that row is painted highlighted.
    bool HighlightCell(int dataColumn, int row);

    // Events. OnKeyDown runs before the grid's own key handling (with the
    // automatic commit already steered); setting the key to 0 ends the handling.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(TColumn*)> OnCellClick;
    std::function<void(TColumn*)> OnTitleClick;
    std::function<void()> OnColEnter;
    std::function<void()> OnColExit;
    std::function<void()> OnEditButtonClick;
    std::function<void()> OnDblClick;
    std::function<void(QPainter*, const QRect&, int, TColumn*, bool)> OnDrawColumnCell;

public slots:
    // The main window's edit commands.
    void copy();
    void paste();
    void clear();
    void selectAll() override;

protected:
    // The field-per-row grid: the same grid with records as columns and fields
    // as rows.
    TqzDBGridV(QWidget* parent, bool transposed);

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TGridModel;
    friend class TIndicatorHeader;
    friend class TDBGridInplaceEdit;
    friend class TColumn;
    friend class TDBGridColumns;
    friend class TqzDBGridH;
    class CellDelegate;

    void linkActive(bool active);
    void focusLeft(QFocusEvent* e);
    void dataChanged_();
    void recordChanged(int field);
    void updateData();
    void internalLayout();
    void defineFieldMap();
    void setColumnAttributes();
    void updateActive();
    void placeEditor();
    void refreshEditor();
    bool tabStop(int dataColumn);
    void clearSelection_();
    void nextRecord(bool select, bool fromWheel);
    void priorRecord(bool select);
    void selectStep(bool select, int direction);
    void tabMove(bool forward);
    void indicatorPress(QMouseEvent* e, int row);
    void cellPress(QMouseEvent* e, int row, int dataColumn, bool onIndicator);
    void columnResized(int logical, int oldSize, int newSize);
    void deleteSelection();
    int firstRowShown() const;
    int lastRowShown() const;
    // Model index of a record and data column, and back.
    QModelIndex cellIndex(int record, int dataColumn) const;
    int recordOf(const QModelIndex& index) const { return m_transposed ? index.column() : index.row(); }
    int dataColumnOf(const QModelIndex& index) const { return m_transposed ? index.row() : index.column(); }
    void setDataColumnHidden(int dataColumn, bool hidden);
    bool isDataColumnHidden(int dataColumn) const;
    QHeaderView* titleHeader() const;

    TGridDataLink m_link;
    TDBGridColumns m_columns{this};
    TBookmarkList m_bookmarks{&m_link};
    TGridSelection m_selection{&m_bookmarks, &m_link};
    TGridModel* m_model = nullptr;
    TIndicatorHeader* m_indicator = nullptr;
    TDBGridInplaceEdit* m_editor = nullptr;
    CellDelegate* m_delegate = nullptr;
    bool m_transposed = false;
    bool* m_allFields = &VAllFieldsSelected;
    int m_defaultColWidth = 64;
    TDBGridOptions m_options = kDefaultGridOptions | dgAlwaysShowEditor;
    bool m_readOnly = false;
    QFont m_titleFont;
    QColor m_color;
    QColor m_fixedColor;
    int m_col = 0;  // current data column
    int m_updateLock = 0;
    int m_layoutLock = 0;
    bool m_layoutFromDataset = false;
    bool m_inColExit = false;
    bool m_updateFields = true;
    bool m_settingWidths = false;
    bool m_editorShown = false;
    bool m_tabbing = false;
    QString m_editText;
    QPoint m_selectedCell{-1, -1};
    Qt::KeyboardModifiers m_shift;  // the modifiers of the input being handled
};

}  // namespace qzo::grid
