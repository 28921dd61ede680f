#include "controls/string_grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QValidator>
#include <QWheelEvent>

#include <stdexcept>

namespace qzo::controls {

namespace {
bool isCheckStyle(TqzGridEditStyle s) {
    return s == TqzGridEditStyle::geCheckBox || s == TqzGridEditStyle::geViewCheckBox;
}
bool isReturnKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The item begins with prefix, letters compared without regard to ASCII case.
bool startsWithAsciiNoCase(const QString& item, const QString& prefix) {
    if (item.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        char16_t x = item.at(i).unicode(), y = prefix.at(i).unicode();
        if (x >= 'a' && x <= 'z')
            x -= 'a' - 'A';
        if (y >= 'a' && y <= 'z')
            y -= 'a' - 'A';
        if (x != y)
            return false;
    }
    return true;
}

// Page requests of a scroll bar move by half the visible count, never past its range.
void pageByHalf(QScrollBar* bar, int action) {
    const int half = bar->pageStep() / 2;
    if (action == QAbstractSlider::SliderPageStepAdd)
        bar->setSliderPosition(qMin(bar->value() + half, bar->maximum()));
    else if (action == QAbstractSlider::SliderPageStepSub)
        bar->setSliderPosition(qMax(bar->value() - half, bar->minimum()));
}
}  // namespace

// ---------------------------------------------------------------- model and delegate

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(TqzStringGrid* grid) : QAbstractTableModel(grid), g(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : qMax(0, g->RowCount() - g->headerRows());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : qMax(0, g->ColCount() - g->headerCols());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const int r = index.row() + g->headerRows(), c = index.column() + g->headerCols();
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            if (isCheckStyle(g->EditStyles(c)) && r >= g->FixedRows())
                return {};
            return g->Cells(c, r);
        }
        if (role == Qt::BackgroundRole && (r < g->FixedRows() || c < g->FixedCols()))
            return g->palette().brush(QPalette::Button);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return g->headerRows() ? g->Cells(section + g->headerCols(), 0) : QString();
        return g->headerCols() ? g->Cells(0, section + g->headerRows()) : QString();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const int r = index.row() + g->headerRows(), c = index.column() + g->headerCols();
        if (r < g->FixedRows() || c < g->FixedCols())
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    void reset() {
        beginResetModel();
        endResetModel();
    }
    void cellChanged(int c, int r) {
        if (r == 0 && g->headerRows()) {
            emit headerDataChanged(Qt::Horizontal, c - g->headerCols(), c - g->headerCols());
            return;
        }
        if (c == 0 && g->headerCols()) {
            emit headerDataChanged(Qt::Vertical, r - g->headerRows(), r - g->headerRows());
            return;
        }
        const QModelIndex i = index(r - g->headerRows(), c - g->headerCols());
        emit dataChanged(i, i);
    }

private:
    TqzStringGrid* g;
};

namespace {
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TqzStringGrid* grid) : QStyledItemDelegate(grid), g(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int r = index.row() + (g->FixedRows() > 0 ? 1 : 0);
        const int c = index.column() + (g->FixedCols() > 0 ? 1 : 0);
        QStyledItemDelegate::paint(painter, option, index);  // background and selection; no text for checks
        if (isCheckStyle(g->EditStyles(c)) && r >= g->FixedRows())
            g->DrawCheck(painter, c, r, option.rect, true);
    }

private:
    TqzStringGrid* g;
};

class CaseFilter : public QValidator {
public:
    CaseFilter(bool upper, QObject* parent) : QValidator(parent), m_upper(upper) {}
    State validate(QString& input, int&) const override {
        input = m_upper ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    bool m_upper;
};
}  // namespace

// ---------------------------------------------------------------- TqzInplaceEditor

TqzInplaceEditor::TqzInplaceEditor(TqzStringGrid* grid) : QLineEdit(grid->viewport()), m_grid(grid) {
    setObjectName(QStringLiteral("InplaceEditor"));
    setFrame(false);
    hide();
}

void TqzInplaceEditor::setCharCase(TEditCharCase charCase) {
    m_charCase = charCase;
    if (charCase == TEditCharCase::ecNormal)
        setValidator(nullptr);
    else
        setValidator(new CaseFilter(charCase == TEditCharCase::ecUpperCase, this));
}

void TqzInplaceEditor::prepare(TEditStyle style) {
    m_style = style;
    m_listLoaded = false;
    if (m_list) {
        m_list->hide();
        m_list->clear();
    }
    if (style == TEditStyle::esEllipsis && !m_button) {
        m_button = new QToolButton(this);
        m_button->setObjectName(QStringLiteral("EditButton"));
        m_button->setText(QStringLiteral("..."));
        m_button->setCursor(Qt::ArrowCursor);
        connect(m_button, &QToolButton::clicked, this, [this] {
            if (m_grid->OnEditButtonClick)
                m_grid->OnEditButtonClick(m_grid);
        });
    }
    if (m_button)
        m_button->setVisible(style == TEditStyle::esEllipsis);
    setTextMargins(0, 0, style == TEditStyle::esEllipsis ? height() : 0, 0);
    setMaxLength(32767);
    setCharCase(TEditCharCase::ecNormal);
}

void TqzInplaceEditor::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    if (m_button) {
        m_button->setGeometry(width() - height(), 0, height(), height());
        if (m_style == TEditStyle::esEllipsis)
            setTextMargins(0, 0, height(), 0);
    }
}

void TqzInplaceEditor::InputComplite() {
    const int c = m_grid->m_editCol, r = m_grid->m_editRow;
    if (c < 0 || r < 0 || r >= m_grid->RowCount() || c >= m_grid->ColCount())
        return;
    if (text() != m_grid->Cells(c, r))
        m_grid->commitCell(c, r, text());
}

QStringList TqzInplaceEditor::PickListItems() {
    if (!m_list) {
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("PickList"));
        m_list->setWindowFlags(Qt::Popup);
        m_list->installEventFilter(this);
        connect(m_list, &QListWidget::itemClicked, this, [this] { closeUp(true); });
    }
    if (!m_listLoaded) {
        QStringList items;
        if (OnGetPickListitems)
            OnGetPickListitems(m_grid->m_editCol, m_grid->m_editRow, items);
        m_list->clear();
        m_list->addItems(items);
        m_listLoaded = true;
    }
    QStringList items;
    for (int i = 0; i < m_list->count(); ++i)
        items << m_list->item(i)->text();
    return items;
}

void TqzInplaceEditor::DropDown() {
    const QStringList items = PickListItems();
    m_list->setCurrentRow(int(items.indexOf(text())));
    const int rows = qBound(1, int(items.size()), 20);
    const int rowHeight = qMax(m_list->sizeHintForRow(0), fontMetrics().height());
    m_list->resize(width(), rows * rowHeight + 2 * m_list->frameWidth());
    m_list->move(mapToGlobal(QPoint(0, height())));
    m_list->show();
    m_list->setFocus();
}

bool TqzInplaceEditor::isDroppedDown() const {
    return m_list && m_list->isVisible();
}

void TqzInplaceEditor::closeUp(bool accept) {
    if (!isDroppedDown())
        return;
    const int index = m_list->currentRow();
    m_list->hide();
    setFocus();
    if (accept && index >= 0) {
        setText(m_list->item(index)->text());
        selectAll();
        if (m_grid->OnSelectListItems)
            m_grid->OnSelectListItems(m_grid, m_grid->m_editCol, m_grid->m_editRow, index);
    }
}

bool TqzInplaceEditor::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_list && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (isReturnKey(key)) {
            closeUp(true);
            return true;
        }
        if (key == Qt::Key_Escape) {
            closeUp(false);
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, e);
}

bool TqzInplaceEditor::completePrefix(const QString& typed) {
    const QString prefix = (hasSelectedText() ? text().left(selectionStart()) : text()) + typed;
    const QStringList items = PickListItems();
    for (const QString& item : items) {
        if (startsWithAsciiNoCase(item, prefix)) {
            setText(item);
            setSelection(int(item.size()), -int(item.size() - prefix.size()));
            return true;
        }
    }
    return false;
}

void TqzInplaceEditor::keyPressEvent(QKeyEvent* e) {
    const TqzGridEditorMode mode = m_grid->GridMode();
    const bool access = mode == TqzGridEditorMode::geAccess;
    const int key = e->key();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (access)
            InputComplite();
        break;
    default: break;
    }
    if (access && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const bool whole = selectedText().size() == text().size();
        if (start == 0 && whole) {
            InputComplite();
            m_grid->QTableView::keyPressEvent(e);
            e->accept();
            return;
        }
    }
    if (isReturnKey(key)) {
        if (access) {
            InputComplite();
            m_grid->keyPressEvent(e);
        } else if (mode == TqzGridEditorMode::geExcel && m_style == TEditStyle::esSimple) {
            m_grid->keyPressEvent(e);
        } else {
            m_grid->hideEditor(true);  // Enter closes the editor and stores its text
        }
        e->accept();
        return;
    }
    if (key == Qt::Key_Down && m_style == TEditStyle::esPickList &&
        (!access || (e->modifiers() & Qt::AltModifier))) {
        DropDown();
        e->accept();
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_grid->QTableView::keyPressEvent(e);  // the current cell moves; the editor follows
        e->accept();
        return;
    case Qt::Key_Escape:
        setText(m_grid->Cells(m_grid->m_editCol, m_grid->m_editRow));
        if (!m_grid->AlwaysShowEditor())
            m_grid->hideEditor(false);
        else
            selectAll();
        e->accept();
        return;
    default: break;
    }
    const QString typed = e->text();
    if (m_style == TEditStyle::esPickList && typed.size() == 1 && typed.at(0).unicode() >= 32 &&
        typed.at(0).unicode() != 127 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (completePrefix(typed)) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TqzInplaceEditor::mouseDoubleClickEvent(QMouseEvent* e) {
    if (m_style != TEditStyle::esPickList) {
        QLineEdit::mouseDoubleClickEvent(e);
        return;
    }
    const QStringList items = PickListItems();
    if (items.size() < 2)
        return;
    // Double-click steps to the next item of the list.
    const qsizetype i = items.indexOf(text());
    setText(items.at((i + 1) % items.size()));
    selectAll();
}

void TqzInplaceEditor::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A pop-up or another window in front is no leaving of the grid.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason || isDroppedDown())
        return;
    // Focus moving within the grid is no leaving; a focus-out sent while the
    // editor keeps the focus (a commit request) is.
    QWidget* now = QApplication::focusWidget();
    if (now && now != this && (now == m_grid || m_grid->isAncestorOf(now)))
        return;
    if (m_grid->Editing())
        InputComplite();  // leaving the grid takes the pending text over
}

// ---------------------------------------------------------------- TqzStringGrid

TqzStringGrid::TqzStringGrid(QWidget* parent) : QTableView(parent), m_model(new GridModel(this)) {
    m_cells.fill(QStringList(), 5);
    for (QStringList& row : m_cells)
        row = QStringList(QList<QString>(m_colCount));
    m_objects.fill(QVector<QVariant>(m_colCount), 5);
    m_styles.fill(TqzGridEditStyle::geSimple, m_colCount);
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeEditor(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { placeEditor(); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { pageByHalf(verticalScrollBar(), action); });
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { pageByHalf(horizontalScrollBar(), action); });
    setCurrentCell(m_fixedCols, m_fixedRows);
}

TqzStringGrid::~TqzStringGrid() {
    // The editor goes first, while the cells still exist, and commits nothing.
    m_editing = false;
    delete m_editor;
    m_editor = nullptr;
}

QString TqzStringGrid::Cells(int ACol, int ARow) const {
    if (ARow < 0 || ARow >= RowCount() || ACol < 0 || ACol >= m_colCount)
        return {};
    return m_cells[ARow][ACol];
}

void TqzStringGrid::setCells(int ACol, int ARow, const QString& text) {
    if (ARow < 0 || ARow >= RowCount() || ACol < 0 || ACol >= m_colCount)
        return;
    m_cells[ARow][ACol] = text;
    m_model->cellChanged(ACol, ARow);
}

QVariant TqzStringGrid::Objects(int ACol, int ARow) const {
    if (ARow < 0 || ARow >= RowCount() || ACol < 0 || ACol >= m_colCount)
        return {};
    return m_objects[ARow][ACol];
}

void TqzStringGrid::setObjects(int ACol, int ARow, const QVariant& object) {
    if (ARow >= 0 && ARow < RowCount() && ACol >= 0 && ACol < m_colCount)
        m_objects[ARow][ACol] = object;
}

QStringList TqzStringGrid::Rows(int ARow) const {
    return ARow >= 0 && ARow < RowCount() ? m_cells[ARow] : QStringList();
}

void TqzStringGrid::reloadModel() {
    const int c = Col(), r = Row();
    const bool editorShown = EditorMode();
    if (editorShown)
        hideEditor(true);
    m_reloading = true;
    horizontalHeader()->setVisible(m_fixedRows > 0);
    verticalHeader()->setVisible(m_fixedCols > 0);
    m_model->reset();
    setCurrentCell(qBound(m_fixedCols, c, m_colCount - 1), qBound(m_fixedRows, r, RowCount() - 1));
    m_reloading = false;
    if (editorShown)
        showEditor();
}

void TqzStringGrid::setColCount(int count) {
    count = qMax(1, count);
    if (count == m_colCount)
        return;
    m_colCount = count;
    for (QStringList& row : m_cells)
        row.resize(count);
    for (auto& row : m_objects)
        row.resize(count);
    m_styles.resize(count, TqzGridEditStyle::geSimple);  // styles belong to positions
    m_fixedCols = qMin(m_fixedCols, count - 1);
    reloadModel();
}

void TqzStringGrid::setRowCount(int count) {
    count = qMax(1, count);
    if (count == RowCount())
        return;
    m_cells.resize(count, QStringList(QList<QString>(m_colCount)));
    m_objects.resize(count, QVector<QVariant>(m_colCount));
    m_fixedRows = qMin(m_fixedRows, count - 1);
    reloadModel();
}

void TqzStringGrid::setFixedCols(int count) {
    m_fixedCols = qBound(0, count, m_colCount - 1);
    reloadModel();
}

void TqzStringGrid::setFixedRows(int count) {
    m_fixedRows = qBound(0, count, RowCount() - 1);
    reloadModel();
}

int TqzStringGrid::Col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + headerCols() : m_fixedCols;
}

int TqzStringGrid::Row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + headerRows() : m_fixedRows;
}

void TqzStringGrid::setCurrentCell(int ACol, int ARow) {
    const QModelIndex i = m_model->index(ARow - headerRows(), ACol - headerCols());
    if (i.isValid())
        setCurrentIndex(i);
}

void TqzStringGrid::setCol(int ACol) {
    setCurrentCell(ACol, Row());
}
void TqzStringGrid::setRow(int ARow) {
    setCurrentCell(Col(), ARow);
}

void TqzStringGrid::setEditing(bool on) {
    m_editing = on;
    if (!on)
        hideEditor(true);
}

bool TqzStringGrid::EditorMode() const {
    return m_editor && m_editor->isVisible();
}

void TqzStringGrid::setEditorMode(bool on) {
    if (on)
        showEditor();
    else
        hideEditor(true);
}

void TqzStringGrid::setGridMode(TqzGridEditorMode mode) {
    if (mode == m_gridMode)
        return;
    m_alwaysShowEditor = mode == TqzGridEditorMode::geAccess;
    m_gridMode = mode;
}

TqzGridEditStyle TqzStringGrid::EditStyles(int ACol) const {
    return ACol >= 0 && ACol < m_styles.size() ? m_styles[ACol] : TqzGridEditStyle::geSimple;
}

void TqzStringGrid::setEditStyles(int ACol, TqzGridEditStyle style) {
    if (ACol < 0 || ACol >= m_styles.size())
        return;
    m_styles[ACol] = style;
    viewport()->update();
}

bool TqzStringGrid::Checked(int ACol, int ARow) const {
    return isCheckStyle(EditStyles(ACol)) && Cells(ACol, ARow) == QLatin1String("1");
}

void TqzStringGrid::setChecked(int ACol, int ARow, bool on) {
    if (!isCheckStyle(EditStyles(ACol)))
        return;
    commitCell(ACol, ARow, on ? QStringLiteral("1") : QString());
}

void TqzStringGrid::setFlatCheckBox(bool on) {
    if (on == m_flatCheckBox)
        return;
    m_flatCheckBox = on;
    viewport()->update();
}

void TqzStringGrid::setHeader(const QStringList& texts) {
    for (int c = 0; c < m_colCount; ++c)
        setCells(c, 0, c < texts.size() ? texts[c] : QString());
}

void TqzStringGrid::DrawCheck(QPainter* painter, int ACol, int ARow, const QRect& rect, bool AEnabled) const {
    QStyleOptionButton opt;
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    opt.rect = QRect(rect.left() + (rect.width() - w) / 2, rect.top() + (rect.height() - h) / 2, w, h);
    opt.palette = palette();
    bool ok = false;
    const int value = Cells(ACol, ARow).toInt(&ok);
    opt.state = value == 1 ? QStyle::State_On : value == 2 ? QStyle::State_NoChange : QStyle::State_Off;
    if (AEnabled)
        opt.state |= QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, painter, this);
    if (m_flatCheckBox) {
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(palette().color(QPalette::Base));
        painter->drawRect(opt.rect.adjusted(1, 1, -2, -2));
        painter->setPen(palette().color(QPalette::Dark));
        painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

void TqzStringGrid::Clear() {
    setUpdatesEnabled(false);
    for (int r = m_fixedRows; r < RowCount(); ++r)
        for (int c = m_fixedCols; c < m_colCount; ++c)
            m_cells[r][c].clear();
    setRowCount(m_fixedRows + 1);
    m_model->reset();
    setCurrentCell(m_fixedCols, m_fixedRows);
    setUpdatesEnabled(true);
    viewport()->update();
}

void TqzStringGrid::moveData(int fromIndex, int toIndex) {
    m_cells.move(fromIndex, toIndex);
    m_objects.move(fromIndex, toIndex);
}

void TqzStringGrid::MoveRow(int fromIndex, int toIndex) {
    if (fromIndex < 0 || toIndex < 0 || fromIndex >= RowCount() || toIndex >= RowCount() ||
        fromIndex == toIndex)
        return;
    const bool editorShown = EditorMode();
    if (editorShown)
        hideEditor(true);
    // The current row follows its content.
    int cur = Row();
    if (cur == fromIndex)
        cur = toIndex;
    else if (fromIndex < toIndex && cur > fromIndex && cur <= toIndex)
        --cur;
    else if (fromIndex > toIndex && cur >= toIndex && cur < fromIndex)
        ++cur;
    const int c = Col();
    moveData(fromIndex, toIndex);
    m_reloading = true;
    m_model->reset();
    setCurrentCell(c, qBound(m_fixedRows, cur, RowCount() - 1));
    m_reloading = false;
    if (editorShown)
        showEditor();
}

void TqzStringGrid::InsertRow(int index) {
    setRowCount(RowCount() + 1);
    const int last = RowCount() - 1;
    m_cells[last] = QStringList(QList<QString>(m_colCount));
    m_objects[last] = QVector<QVariant>(m_colCount);
    MoveRow(last, index);
}

void TqzStringGrid::DeleteRow(int index) {
    if (index < 0 || index >= RowCount() || RowCount() <= 1)
        return;
    // The pending text goes to its own cell before the rows shift, not to
    // whichever row becomes current afterwards.
    const bool editorShown = EditorMode();
    if (editorShown)
        hideEditor(true);
    MoveRow(index, RowCount() - 1);
    const int c = Col(), cur = Row();
    m_cells.removeLast();
    m_objects.removeLast();
    m_reloading = true;
    m_model->reset();
    setCurrentCell(c, qBound(m_fixedRows, index < RowCount() - 1 ? index : cur, RowCount() - 1));
    m_reloading = false;
    if (editorShown)
        showEditor();
}

void TqzStringGrid::InsertCol(int index) {
    setColCount(m_colCount + 1);
    const int last = m_colCount - 1;
    if (index >= 0 && index < last) {
        for (int r = 0; r < RowCount(); ++r) {
            m_cells[r].removeLast();
            m_cells[r].insert(index, QString());
            m_objects[r].removeLast();
            m_objects[r].insert(index, QVariant());
        }
        m_model->reset();
    }
    setCurrentCell(index, Row());
}

// ---- snapshot

void TqzStringGrid::Save() {
    m_saveRows = m_cells;
}

QString TqzStringGrid::SaveCells(int ACol, int ARow) const {
    const QStringList row = SaveRows(ARow);
    if (ACol < 0 || ACol >= row.size())
        throw std::out_of_range("SaveCells: column outside the snapshot");
    return row[ACol];
}

QStringList TqzStringGrid::SaveRows(int ARow) const {
    if (ARow < 0 || ARow >= m_saveRows.size())
        throw std::out_of_range("SaveRows: row outside the snapshot");
    return m_saveRows[ARow];
}

QStringList TqzStringGrid::SaveCols(int ACol) const {
    QStringList col;
    for (const QStringList& row : m_saveRows)
        col << (ACol >= 0 && ACol < row.size() ? row[ACol] : QString());
    return col;
}

QString TqzStringGrid::rowText(const QStringList& row) const {
    QString text;
    for (const QString& cell : row)
        text += cell + QStringLiteral("\r\n");
    return text;
}

bool TqzStringGrid::IsChanged() const {
    if (RowCount() != SaveRowCount())
        return true;
    for (int r = 0; r < RowCount(); ++r)
        if (rowText(m_cells[r]) != rowText(m_saveRows[r]))
            return true;
    return false;
}

bool TqzStringGrid::IsChangedRow(int ARow) const {
    const QString now = ARow >= 0 && ARow < RowCount() ? rowText(m_cells[ARow]) : QString();
    const QString saved = ARow >= 0 && ARow < SaveRowCount() ? rowText(m_saveRows[ARow]) : QString();
    return now != saved;
}

bool TqzStringGrid::IsChangedCol(int ACol) const {
    if (RowCount() != SaveRowCount() || ACol < 0 || ACol >= m_colCount || SaveRowCount() == 0 ||
        ACol >= m_saveRows[0].size())
        return true;
    for (int r = 0; r < RowCount(); ++r) {
        const QString saved = ACol < m_saveRows[r].size() ? m_saveRows[r][ACol] : QString();
        if (m_cells[r][ACol] != saved)
            return true;
    }
    return false;
}

bool TqzStringGrid::IsChangedCell(int ACol, int ARow) const {
    QString saved;
    if (ARow >= 0 && ARow < SaveRowCount() && ACol >= 0 && ACol < m_saveRows[ARow].size())
        saved = m_saveRows[ARow][ACol];
    return Cells(ACol, ARow) != saved;
}

bool TqzStringGrid::IsNull(int ACol, int ARow) const {
    for (QChar ch : Cells(ACol, ARow))
        if (ch.unicode() > 32)
            return false;
    return true;
}

// ---- editing

void TqzStringGrid::commitCell(int ACol, int ARow, const QString& text) {
    if (OnBeforeSetEditText)
        OnBeforeSetEditText(this, ACol, ARow, text);
    setCells(ACol, ARow, text);
    if (OnSetEditText)
        OnSetEditText(this, ACol, ARow, text);
}

void TqzStringGrid::showEditor(const QString* initialText) {
    const int c = Col(), r = Row();
    if (!m_editing || r < m_fixedRows || c < m_fixedCols || !currentIndex().isValid())
        return;
    // Check cells toggle; they have no text to edit.
    if (isCheckStyle(EditStyles(c)))
        return;
    if (!m_editor) {
        m_editor = new TqzInplaceEditor(this);
        m_editor->OnGetPickListitems = OnGetPickListitems;
    }
    m_editCol = c;
    m_editRow = r;
    switch (EditStyles(c)) {
    case TqzGridEditStyle::geEllipsis: m_editor->prepare(TqzInplaceEditor::TEditStyle::esEllipsis); break;
    case TqzGridEditStyle::gePickList:
    case TqzGridEditStyle::geDropList: m_editor->prepare(TqzInplaceEditor::TEditStyle::esPickList); break;
    default: m_editor->prepare(TqzInplaceEditor::TEditStyle::esSimple); break;
    }
    m_editor->setText(initialText ? *initialText : Cells(c, r));
    placeEditor();
    m_editor->show();
    m_editor->setFocus();
    if (initialText)
        m_editor->deselect();
    else
        m_editor->selectAll();
    if (OnShowEditor) {
        OnShowEditor(this, c, r, m_editor);
        // A drop-down list column takes no length limit from the handler.
        if (EditStyles(c) == TqzGridEditStyle::geDropList)
            m_editor->setMaxLength(32767);
    }
}

void TqzStringGrid::hideEditor(bool store) {
    if (!EditorMode())
        return;
    if (store)
        m_editor->InputComplite();
    const bool hadFocus = m_editor->hasFocus();
    m_editor->hide();
    m_editCol = m_editRow = -1;
    if (hadFocus) {
        m_returningFocus = true;
        setFocus();
        m_returningFocus = false;
    }
}

void TqzStringGrid::placeEditor() {
    if (!EditorMode())
        return;
    m_editor->setGeometry(visualRect(m_model->index(m_editRow - headerRows(), m_editCol - headerCols())));
}

void TqzStringGrid::toggleCheck() {
    const int c = Col(), r = Row();
    if (EditStyles(c) == TqzGridEditStyle::geCheckBox && r >= m_fixedRows)
        setChecked(c, r, !Checked(c, r));
}

void TqzStringGrid::copy() {
    if (!EditorMode())
        QGuiApplication::clipboard()->setText(Cells(Col(), Row()));
}

void TqzStringGrid::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (isReturnKey(key)) {
        const int c = Col(), r = Row();
        switch (m_gridMode) {
        case TqzGridEditorMode::geAccess:
            if (c < m_colCount - 1)
                setCol(c + 1);
            break;
        case TqzGridEditorMode::geExcel:
            if (EditStyles(c) == TqzGridEditStyle::geSimple) {
                hideEditor(true);
                if (e->modifiers() & Qt::ShiftModifier)
                    setRow(qMax(r - 1, qMax(1, m_fixedRows)));
                else
                    setRow(qMin(r + 1, RowCount() - 1));
            } else {
                setEditorMode(!EditorMode());
            }
            break;
        case TqzGridEditorMode::geNormal: setEditorMode(!EditorMode()); break;
        }
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        copy();
        e->accept();
        return;
    }
    if (key == Qt::Key_F2) {
        showEditor();
        e->accept();
        return;
    }
    const QString typed = e->text();
    // One character: a code unit of its own, or the two of one beyond 16 bits.
    const bool oneCharacter = typed.size() == 1 ? !typed.at(0).isSurrogate()
                                                : typed.size() == 2 && typed.at(0).isHighSurrogate() &&
                                                      typed.at(1).isLowSurrogate();
    const bool printable = oneCharacter && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127 &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable) {
        if (typed.at(0).unicode() <= 126 && EditStyles(Col()) == TqzGridEditStyle::geCheckBox)
            toggleCheck();
        else if (m_editing)
            showEditor(&typed);
        e->accept();  // typing never jumps to a matching cell
        return;
    }
    QTableView::keyPressEvent(e);
}

void TqzStringGrid::inputMethodEvent(QInputMethodEvent* e) {
    // Text from the input method starts editing the current cell as a typed
    // character does: the editor opens empty and takes the event (pre-edit text
    // and committed text alike), so nothing jumps to a matching row or is lost.
    e->accept();
    if (EditorMode()) {
        QCoreApplication::sendEvent(m_editor, e);
        return;
    }
    if (e->commitString().isEmpty() && e->preeditString().isEmpty())
        return;
    if (!m_editing || isCheckStyle(EditStyles(Col())))
        return;
    const QString empty;
    showEditor(&empty);
    if (EditorMode())
        QCoreApplication::sendEvent(m_editor, e);
}

void TqzStringGrid::mousePressEvent(QMouseEvent* e) {
    // Only the left button moves the current cell; any button toggles a check cell.
    if (e->button() == Qt::LeftButton)
        QTableView::mousePressEvent(e);
    else
        e->accept();
    toggleCheck();
}

void TqzStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (EditStyles(Col()) == TqzGridEditStyle::geCheckBox) {
        mousePressEvent(e);  // the second press of a double-click toggles again
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        showEditor();
}

void TqzStringGrid::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    // The editor still open means the focus came from it (a click on a cell
    // gives the grid the focus before it moves the current cell): what was
    // typed becomes the cell's text before anything shows the editor again.
    if (EditorMode())
        m_editor->InputComplite();
    if (!m_input.FocusIn(e, {}, {}) || m_returningFocus)
        return;  // back from a pop-up, another window or the in-place editor: no new entry
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, Col(), Row(), canSelect);
    if (m_editor && OnShowEditor)
        OnShowEditor(this, Col(), Row(), m_editor);
    if (m_alwaysShowEditor)
        showEditor();
}

void TqzStringGrid::focusOutEvent(QFocusEvent* e) {
    QTableView::focusOutEvent(e);
    m_input.FocusOut(e);
}

void TqzStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_reloading)
        return;
    if (EditorMode()) {
        // The editor stays open and follows the current cell.
        m_editor->InputComplite();
        const bool keep = !isCheckStyle(EditStyles(Col())) && Row() >= m_fixedRows && Col() >= m_fixedCols;
        if (keep) {
            showEditor();
        } else {
            hideEditor(false);
        }
    } else if (m_alwaysShowEditor && hasFocus()) {
        showEditor();
    }
}

void TqzStringGrid::wheelEvent(QWheelEvent* e) {
    // The wheel over a grid is the grid's, also when it has nothing left to
    // scroll: handed on, it would scroll the page the grid sits on.
    QTableView::wheelEvent(e);
    e->accept();
}

void TqzStringGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    placeEditor();
}

void TqzStringGrid::updateGeometries() {
    QTableView::updateGeometries();
    placeEditor();
}

}  // namespace qzo::controls
