#include "grid/db_grid_v.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "grid/grid_text.h"
#include "grid/result_edits.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>
#include <QValidator>

#include <limits>

using namespace qzo::app;

namespace qzo::grid {

using db::FieldType;

bool TqzDBGridV::VAllFieldsSelected = false;

namespace {

// The connection commits each change at once while the grid handles an input
// exactly when the option says so; afterwards, also after an error, it does not.
auto AutoCommitScope(TGridDataLink& link) {
    db::Connection* conn = link.Connection();
    if (conn)
        conn->SetAutoCommit(G_Option.UpdateToCommit);
    return qScopeGuard([conn] {
        if (conn)
            conn->SetAutoCommit(false);
    });
}

auto ControlsDisabled(TGridDataLink& link) {
    link.DisableControls();
    return qScopeGuard([&link] { link.EnableControls(); });
}

bool isTextEditableType(FieldType t) {
    switch (t) {
    case FieldType::Raw:
    case FieldType::LongRaw:
    case FieldType::Long:
    case FieldType::Blob:
    case FieldType::Clob:
    case FieldType::NClob:
    case FieldType::BFile:
    case FieldType::Cursor: return false;
    default: return true;
    }
}

// The five indicator pictures, 6 x 11, in the fixed cells' text colour.
void drawIndicator(QPainter* p, const QRect& cell, int image, const QColor& ink) {
    const int w = 6, h = 11;
    const int x = cell.right() - w - 2;
    const int y = cell.top() + (cell.height() - h) / 2;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(ink);
    p->setBrush(ink);
    switch (image) {
    case 0: {  // solid triangle pointing right
        QPainterPath path;
        path.moveTo(x + 1, y + 1);
        path.lineTo(x + 5, y + 5);
        path.lineTo(x + 1, y + 9);
        path.closeSubpath();
        p->drawPath(path);
        break;
    }
    case 1:  // I-beam
        p->drawLine(x + 1, y + 1, x + 5, y + 1);
        p->drawLine(x + 3, y + 1, x + 3, y + 9);
        p->drawLine(x + 1, y + 9, x + 5, y + 9);
        break;
    case 2:  // asterisk
        p->drawLine(x + 3, y + 2, x + 3, y + 8);
        p->drawLine(x, y + 5, x + 6, y + 5);
        p->drawLine(x + 1, y + 3, x + 5, y + 7);
        p->drawLine(x + 1, y + 7, x + 5, y + 3);
        break;
    case 3:  // dot
        p->drawRect(x + 2, y + 4, 2, 2);
        break;
    case 4:  // chevron with a dot
        p->drawLine(x, y + 1, x + 4, y + 5);
        p->drawLine(x + 4, y + 5, x, y + 9);
        p->drawRect(x + 4, y + 4, 1, 2);
        break;
    }
    p->restore();
}

}  // namespace

// ---- painting of data cells -----------------------------------------------------

class TqzDBGridV::CellDelegate : public QAbstractItemDelegate {
public:
    explicit CellDelegate(TqzDBGridV* grid) : QAbstractItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int dc = m_grid->dataColumnOf(index);
        const int record = m_grid->recordOf(index);
        if (dc < 0 || dc >= m_grid->m_columns.Count())
            return;
        TColumn* column = m_grid->m_columns[dc];
        const QRect r = option.rect;
        QColor back = column->Color();
        QColor fore = m_grid->palette().color(QPalette::Text);
        const bool highlight = m_grid->HighlightCell(dc, record);
        if (highlight) {
            back = m_grid->palette().color(QPalette::Highlight);
            fore = m_grid->palette().color(QPalette::HighlightedText);
        }
        if (!m_grid->isEnabled())
            fore = m_grid->palette().color(QPalette::Disabled, QPalette::Text);
        p->fillRect(r, back);
        const int field = column->FieldIndexNoResolve();
        QString text;
        if (field >= 0 && m_grid->m_link.Active())
            text = FieldDisplayText(m_grid->m_link.FieldInfo(field), m_grid->m_link.ValueAt(record, field));
        p->setFont(column->Font());
        p->setPen(fore);
        const QRect tr = r.adjusted(2, 0, -3, 0);
        const TCellText shown = FitCellText(text.left(1000).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                            p->fontMetrics(), tr.width(), column->Alignment());
        p->drawText(tr, int(shown.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine,
                    shown.text);
        if (m_grid->OnDrawColumnCell)
            m_grid->OnDrawColumnCell(p, r, dc, column, highlight);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(64, m_grid->DefaultRowHeight());
    }

private:
    TqzDBGridV* m_grid;
};

// ---- model ------------------------------------------------------------------------

TGridModel::TGridModel(TqzDBGridV* grid) : QAbstractTableModel(grid), m_grid(grid) {}

// m_rows counts records and m_columns data columns; the field-per-row grid shows
// them the other way round.
int TGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (m_grid->m_transposed ? m_columns : m_rows);
}

int TGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (m_grid->m_transposed ? m_rows : m_columns);
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
    const int dc = m_grid->dataColumnOf(index);
    if (!index.isValid() || dc >= m_grid->m_columns.Count())
        return QVariant();
    TColumn* column = m_grid->m_columns[dc];
    const int field = column->FieldIndexNoResolve();
    if (role == Qt::DisplayRole) {
        if (field < 0 || !m_grid->m_link.Active())
            return QString();
        return FieldDisplayText(m_grid->m_link.FieldInfo(field),
                                m_grid->m_link.ValueAt(m_grid->recordOf(index), field));
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column->Alignment() | Qt::AlignVCenter);
    return QVariant();
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const Qt::Orientation titles = m_grid->m_transposed ? Qt::Vertical : Qt::Horizontal;
    if (orientation != titles || section < 0 || section >= m_grid->m_columns.Count())
        return QVariant();
    TColumn* column = m_grid->m_columns[section];
    switch (role) {
    case Qt::DisplayRole: return column->Title().Caption();
    case Qt::FontRole: return column->Title().Font();
    case Qt::TextAlignmentRole: return QVariant::fromValue(column->Title().Alignment() | Qt::AlignVCenter);
    default: return QVariant();
    }
}

bool TGridModel::canFetchMore(const QModelIndex& parent) const {
    if (parent.isValid())
        return false;
    const TGridDataLink& link = m_grid->m_link;
    return link.Active() && !link.AllFetched() && link.GetState() == TGridDataLink::State::Browse;
}

void TGridModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    m_grid->m_link.FetchMore();
    Refresh();
}

// Records shown: those read so far; an open but empty result shows one empty record.
static int recordsShown(const TGridDataLink& link) {
    if (!link.Active())
        return 0;
    return std::max(1, link.RowCount());
}

void TGridModel::Refresh() {
    const int rows = recordsShown(m_grid->m_link);
    const bool cols = m_grid->m_transposed;
    if (rows > m_rows) {
        if (cols)
            beginInsertColumns(QModelIndex(), m_rows, rows - 1);
        else
            beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        if (cols)
            endInsertColumns();
        else
            endInsertRows();
    } else if (rows < m_rows) {
        if (cols)
            beginRemoveColumns(QModelIndex(), rows, m_rows - 1);
        else
            beginRemoveRows(QModelIndex(), rows, m_rows - 1);
        m_rows = rows;
        if (cols)
            endRemoveColumns();
        else
            endRemoveRows();
    }
    // Only the cells on screen are painted again.
    m_grid->viewport()->update();
    m_grid->m_indicator->viewport()->update();
}

void TGridModel::ResetColumns() {
    beginResetModel();
    m_columns = m_grid->m_columns.Count();
    m_rows = recordsShown(m_grid->m_link);
    endResetModel();
}

// ---- indicator ----------------------------------------------------------------------

TIndicatorHeader::TIndicatorHeader(TqzDBGridV* grid, Qt::Orientation orientation)
    : QHeaderView(orientation, grid), m_grid(grid) {
    setObjectName(QStringLiteral("Indicator"));
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
}

QSize TIndicatorHeader::sizeHint() const {
    if (orientation() == Qt::Vertical)
        return QSize(11, QHeaderView::sizeHint().height());
    return QSize(QHeaderView::sizeHint().width(), QFontMetrics(m_grid->TitleFont()).height() + 4);
}

void TIndicatorHeader::paintSection(QPainter* p, const QRect& rect, int row) const {
    p->fillRect(rect, m_grid->FixedColor());
    p->setPen(m_grid->palette().color(QPalette::Mid));
    p->drawLine(rect.topRight(), rect.bottomRight());
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    TGridDataLink& link = m_grid->m_link;
    if (!link.Active())
        return;
    const bool active = row == link.ActiveRow();
    bool selected = false;
    if (m_grid->Options() & dgMultiSelect) {
        const int record = link.DataSetRow(row);
        selected = record >= 0 && m_grid->m_bookmarks.IndexOf(record) >= 0;
    }
    if (!active && !selected)
        return;
    int image = 0;
    switch (link.GetState()) {
    case TGridDataLink::State::Edit: image = active ? 1 : 3; break;
    case TGridDataLink::State::Insert: image = active ? 2 : 3; break;
    default: image = selected ? (active ? 4 : 3) : 0;
    }
    if (orientation() == Qt::Vertical) {
        drawIndicator(p, rect, image, m_grid->palette().color(QPalette::ButtonText));
        return;
    }
    // on its side: pointing down, at the left of the record's title cell
    p->save();
    p->translate(rect.left() + 14, rect.top() + (rect.height() - 11) / 2);
    p->rotate(90);
    drawIndicator(p, QRect(0, 0, 11, 11), image, m_grid->palette().color(QPalette::ButtonText));
    p->restore();
}

void TIndicatorHeader::mousePressEvent(QMouseEvent* e) {
    const int row = logicalIndexAt(e->position().toPoint());
    if (row < 0)
        return;
    m_grid->indicatorPress(e, row);
}

void TIndicatorHeader::mouseReleaseEvent(QMouseEvent*) {}
void TIndicatorHeader::mouseMoveEvent(QMouseEvent*) {}
void TIndicatorHeader::mouseDoubleClickEvent(QMouseEvent*) {
    if (m_grid->OnDblClick)
        m_grid->OnDblClick();
}

// ---- in-place editor --------------------------------------------------------------

namespace {

// A key's text that types: its first character printable, one outside the basic
// plane (an emoji, a rare kanji: two units of text) too.
bool isTypedText(const QString& text) {
    if (text.isEmpty())
        return false;
    const char32_t first = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()
                               ? QChar::surrogateToUcs4(text[0], text[1])
                               : char32_t(text[0].unicode());
    return QChar::isPrint(first);
}

qsizetype characterCount(const QString& text) {
    qsizetype n = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
            --n, ++i;
    return n;
}

}  // namespace

// A column's size counts characters, while the line edit's own limit counts
// units of its text, two for a character outside the basic plane: that limit
// would cut such a text when it is shown, and an edit would write the cut text
// back. An insertion that would make the text longer than the limit is cut to
// what fits, as an edit control cuts one at its limit: what was typed or pasted
// up to the limit stays, rather than the whole of it being refused.
class TDBGridInplaceEdit::TCharacterLimit : public QValidator {
public:
    using QValidator::QValidator;
    qsizetype characters = 0;  // 0: none
    State validate(QString& input, int& pos) const override {
        if (characters <= 0)
            return Acceptable;
        qsizetype excess = characterCount(input) - characters;
        // the insertion ends at the cursor: its last characters go first
        while (excess > 0 && pos > 0) {
            const int n =
                pos >= 2 && input[pos - 1].isLowSurrogate() && input[pos - 2].isHighSurrogate() ? 2 : 1;
            input.remove(pos - n, n);
            pos -= n;
            --excess;
        }
        return excess > 0 ? Invalid : Acceptable;
    }
};

TDBGridInplaceEdit::TDBGridInplaceEdit(TqzDBGridV* grid) : QLineEdit(grid->viewport()), m_grid(grid) {
    setObjectName(QStringLiteral("InplaceEdit"));
    setFrame(false);
    setMaxLength(std::numeric_limits<int>::max());
    m_limit = new TCharacterLimit(this);
    setValidator(m_limit);
    hide();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { m_grid->SetEditText(t); });
}

void TDBGridInplaceEdit::SetTextWithin(const QString& text, int characters) {
    // a value longer than the column says (an expression's column) still shows
    // whole, and can be made shorter
    m_limit->characters = characters > 0 ? std::max<qsizetype>(characters, characterCount(text)) : 0;
    setText(text);
}

void TDBGridInplaceEdit::SetEditStyle(TEditStyle style) {
    m_style = style;
    if (style == TEditStyle::esSimple) {
        if (m_button)
            m_button->hide();
        setTextMargins(0, 0, 0, 0);
        return;
    }
    if (!m_button) {
        m_button = new QToolButton(this);
        m_button->setObjectName(QStringLiteral("EditButton"));
        m_button->setFocusPolicy(Qt::NoFocus);
        m_button->setCursor(Qt::ArrowCursor);
        connect(m_button, &QToolButton::clicked, this, [this] {
            if (m_style == TEditStyle::esEllipsis)
                m_grid->EditButtonClick();
            else if (ListVisible())
                CloseUp(false);
            else
                DropDown();
        });
    }
    m_button->setText(style == TEditStyle::esEllipsis ? QStringLiteral("...") : QStringLiteral("▼"));
    m_button->show();
    resizeEvent(nullptr);
}

void TDBGridInplaceEdit::resizeEvent(QResizeEvent* e) {
    if (e)
        QLineEdit::resizeEvent(e);
    if (m_button && m_button->isVisible()) {
        const int w = std::min(height(), 16);
        m_button->setGeometry(width() - w, 0, w, height());
        setTextMargins(0, 0, w, 0);
    }
}

bool TDBGridInplaceEdit::ListVisible() const {
    return m_list && m_list->isVisible();
}

void TDBGridInplaceEdit::DropDown() {
    if (ListVisible())
        return;
    TColumn* column = m_grid->SelectedColumn();
    if (!column || !column->HasPickList())
        return;
    if (!m_list) {
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("PickList"));
        m_list->setWindowFlags(Qt::Popup);
        m_list->installEventFilter(this);
        connect(m_list, &QListWidget::itemClicked, this, [this] { CloseUp(true); });
    }
    m_list->clear();
    m_list->addItems(*column->PickList());
    const QList<QListWidgetItem*> same = m_list->findItems(text(), Qt::MatchExactly);
    m_list->setCurrentRow(same.isEmpty() ? -1 : m_list->row(same.first()));
    const int rows = std::min<int>(int(column->DropDownRows()), m_list->count());
    m_list->resize(width(), std::max(1, rows) * (fontMetrics().height() + 2) + 4);
    m_list->move(mapToGlobal(QPoint(0, height())));
    m_list->show();
}

void TDBGridInplaceEdit::CloseUp(bool accept) {
    if (!ListVisible())
        return;
    QListWidgetItem* item = m_list->currentItem();
    const QString value = item ? item->text() : QString();
    m_list->hide();
    if (accept && item && m_grid->CanEditModify()) {
        const int field = m_grid->SelectedField();
        if (field >= 0)
            m_grid->m_link.SetFieldText(field, value);
        m_grid->refreshEditor();
    }
}

bool TDBGridInplaceEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_list && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            CloseUp(true);
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            CloseUp(false);
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, e);
}

void TDBGridInplaceEdit::commitAndForward(QKeyEvent* e) {
    m_grid->SetEditText(text());
    m_grid->KeyDown(e->key(), e->modifiers());
}

void TDBGridInplaceEdit::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool whole = selectionStart() == 0 && selectedText().size() >= text().size();
    if (e->matches(QKeySequence::Copy) || (ctrl && key == Qt::Key_Insert))
        return WMCopy();
    if (e->matches(QKeySequence::Paste) || (shift && key == Qt::Key_Insert))
        return WMPaste();
    if ((e->matches(QKeySequence::Cut) || (shift && key == Qt::Key_Delete)) && !m_grid->CanEditModify())
        return;
    if (key == Qt::Key_Down && (mods & Qt::AltModifier) && m_style == TEditStyle::esPickList)
        return DropDown();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!ctrl && whole)
            return commitAndForward(e);
        if (!ctrl && !hasSelectedText() &&
            ((key == Qt::Key_Left && cursorPosition() == 0) ||
             (key == Qt::Key_Right && cursorPosition() == text().size())))
            return commitAndForward(e);
        if (ctrl)
            return commitAndForward(e);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (ctrl || whole ||
            (!hasSelectedText() && ((key == Qt::Key_Home && cursorPosition() == 0) ||
                                    (key == Qt::Key_End && cursorPosition() == text().size()))))
            return commitAndForward(e);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ListVisible())
            return CloseUp(true);
        return commitAndForward(e);
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F2: return commitAndForward(e);
    case Qt::Key_Escape:
        if (ListVisible())
            return CloseUp(false);
        return commitAndForward(e);
    case Qt::Key_Insert:
        if (mods == Qt::NoModifier)
            return commitAndForward(e);
        break;
    case Qt::Key_Delete:
        if (ctrl)
            return commitAndForward(e);
        if (!m_grid->CanEditModify())
            return;
        break;
    case Qt::Key_Backspace:
        if (!m_grid->CanEditModify())
            return;
        break;
    default:
        if (isTypedText(e->text()) && !ctrl && !m_grid->CanEditModify())
            return;
        break;
    }
    QLineEdit::keyPressEvent(e);
    m_grid->SetEditText(text());
}

void TDBGridInplaceEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (!e->commitString().isEmpty() && !m_grid->CanEditModify()) {
        e->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(e);
    m_grid->SetEditText(text());
}

void TDBGridInplaceEdit::focusOutEvent(QFocusEvent* e) {
    // the cell keeps its whole-text selection while the focus is elsewhere, so
    // Left and Right still leave the cell when it comes back
    const bool whole = !text().isEmpty() && selectedText().size() == text().size();
    QLineEdit::focusOutEvent(e);
    if (whole)
        selectAll();
    m_grid->focusLeft(e);
}

void TDBGridInplaceEdit::WMCopy() {
    if (m_grid->SelectedRows().Count() > 0)
        m_grid->copy();
    else
        QLineEdit::copy();
}

void TDBGridInplaceEdit::WMPaste() {
    if (!m_grid->CanEditModify())
        return;
    const QString clip = QGuiApplication::clipboard()->text();
    if (!IsRecordPaste(clip)) {
        QLineEdit::paste();
        m_grid->SetEditText(text());
        return;
    }
    m_grid->PasteRecords(clip);
}

void TDBGridInplaceEdit::WMClear() {
    if (!m_grid->CellCanModify())
        return;
    if (m_grid->SelectedRows().Count() > 0) {
        m_grid->DeleteRecords();
        return;
    }
    del();
    m_grid->SetEditText(text());
}

// ---- grid ---------------------------------------------------------------------------

TqzDBGridV::TqzDBGridV(QWidget* parent) : TqzDBGridV(parent, false) {}

TqzDBGridV::TqzDBGridV(QWidget* parent, bool transposed) : QTableView(parent), m_transposed(transposed) {
    setObjectName(transposed ? QStringLiteral("DBGridH") : QStringLiteral("DBGridV"));
    m_titleFont = font();
    m_model = new TGridModel(this);
    m_indicator = new TIndicatorHeader(this, transposed ? Qt::Horizontal : Qt::Vertical);
    if (transposed)
        setHorizontalHeader(m_indicator);
    else
        setVerticalHeader(m_indicator);
    setModel(m_model);
    m_delegate = new CellDelegate(this);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // records scroll by whole records, fields by pixels
    setHorizontalScrollMode(transposed ? QAbstractItemView::ScrollPerItem
                                       : QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(transposed ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    QHeaderView* titles = titleHeader();
    titles->setObjectName(QStringLiteral("Titles"));
    titles->setSectionsMovable(false);
    titles->setHighlightSections(false);
    titles->setMinimumSectionSize(1);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (transposed) {
        titles->setSectionResizeMode(QHeaderView::Fixed);
        m_indicator->setSectionResizeMode(QHeaderView::Interactive);
        m_indicator->setDefaultSectionSize(m_defaultColWidth);
        connect(m_indicator, &QHeaderView::sectionResized, this, &TqzDBGridV::columnResized);
    } else {
        connect(titles, &QHeaderView::sectionResized, this, &TqzDBGridV::columnResized);
    }
    connect(titles, &QHeaderView::sectionClicked, this, [this](int section) {
        if (OnTitleClick && section >= 0 && section < m_columns.Count())
            OnTitleClick(m_columns[section]);
    });
    m_editor = new TDBGridInplaceEdit(this);

    m_link.OnUpdateData = [this] { updateData(); };
    connect(&m_link, &TGridDataLink::activeChanged, this, &TqzDBGridV::linkActive);
    connect(&m_link, &TGridDataLink::dataSetChanged, this, &TqzDBGridV::dataChanged_);
    connect(&m_link, &TGridDataLink::recordChanged, this, &TqzDBGridV::recordChanged);
    connect(&m_link, &TGridDataLink::editingChanged, this, [this] { m_indicator->viewport()->update(); });
    m_bookmarks.OnChanged = [this] {
        viewport()->update();
        m_indicator->viewport()->update();
    };
    m_bookmarks.OnRowChanged = [this](int) {
        viewport()->update();
        m_indicator->viewport()->update();
    };
    LayoutChanged();
}

TqzDBGridV::~TqzDBGridV() {
    // the headers, the editor and the model go after the members they read
    m_link.OnUpdateData = nullptr;
    m_link.disconnect(this);
    m_editorShown = false;
    // the editor would otherwise hear of focus changes while the grid is half gone
    delete m_editor;
    m_editor = nullptr;
    setModel(nullptr);
}

void TqzDBGridV::SetDataSet(db::DataSet* dataSet, db::Connection* connection) {
    m_bookmarks.Clear();
    m_link.SetDataSet(dataSet, connection);
}

void TqzDBGridV::SwitchFrom(TqzDBGridV& other) {
    other.m_link.UpdateData();  // the cell being typed goes into its field first
    const int field = other.SelectedField();
    if (m_link.DataSet() != other.m_link.DataSet())
        SetDataSet(other.m_link.DataSet(), other.m_link.Connection());
    m_link.AdoptState(other.m_link);
    other.HideEditor();
    LayoutChanged();
    SetSelectedField(field);
}

void TqzDBGridV::SetOptions(TDBGridOptions options) {
    if (options & dgRowSelect)
        options &= ~(dgEditing | dgAlwaysShowEditor);
    if (options == m_options)
        return;
    const TDBGridOptions old = m_options;
    m_options = options;
    if ((old & dgMultiSelect) && !(options & dgMultiSelect))
        m_bookmarks.Clear();
    const TDBGridOptions layout = dgEditing | dgAlwaysShowEditor | dgTitles | dgIndicator | dgColLines |
                                  dgRowLines | dgRowSelect | dgAlwaysShowSelection;
    (m_transposed ? static_cast<QHeaderView*>(m_indicator) : horizontalHeader())
        ->setSectionResizeMode((options & dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    if ((old ^ options) & layout)
        LayoutChanged();
    if ((options & dgAlwaysShowEditor) && m_link.Active())
        ShowEditor();
    else if (!(options & dgEditing) || !(options & dgAlwaysShowEditor))
        HideEditor();
}

void TqzDBGridV::SetReadOnly(bool on) {
    m_readOnly = on;
    viewport()->update();
}

void TqzDBGridV::SetColor(const QColor& c) {
    m_color = c;
    viewport()->update();
}

int TqzDBGridV::DefaultRowHeight() const {
    return QFontMetrics(font()).height() + 3 + ((m_options & dgRowLines) ? 1 : 0);
}

void TqzDBGridV::SetSelectedIndex(int dataColumn) {
    MoveCol(dataColumn + IndicatorOffset(), 0);
}

int TqzDBGridV::SelectedField() const {
    TColumn* c = SelectedColumn();
    return c ? c->FieldIndexNoResolve() : -1;
}

void TqzDBGridV::SetSelectedField(int field) {
    if (field < 0)
        return;
    for (int i = 0; i < m_columns.Count(); ++i)
        if (m_columns[i]->FieldIndexNoResolve() == field)
            MoveCol(i + IndicatorOffset(), 0);
}

TColumn* TqzDBGridV::SelectedColumn() const {
    return m_col >= 0 && m_col < m_columns.Count() ? m_columns[m_col] : nullptr;
}

// ---- layout ------------------------------------------------------------------------------

void TqzDBGridV::BeginLayout() {
    BeginUpdate();
    if (m_layoutLock == 0)
        m_columns.BeginUpdate();
    ++m_layoutLock;
}

void TqzDBGridV::EndLayout() {
    if (m_layoutLock <= 0)
        return;
    const auto unlock = qScopeGuard([this] {
        if (m_layoutLock == 1) {
            m_columns.m_pendingAll = false;
            m_columns.EndUpdate();
        }
        --m_layoutLock;
        EndUpdate();
    });
    if (m_layoutLock == 1)
        internalLayout();
}

void TqzDBGridV::LayoutChanged() {
    if (m_layoutLock != 0 || m_updateLock != 0)
        return;
    BeginLayout();
    EndLayout();
}

void TqzDBGridV::defineFieldMap() {
    if (m_columns.State() == TDBGridColumnsState::csCustomized) {
        m_link.SetSparseMap(true);
        for (int i = 0; i < m_columns.Count(); ++i)
            m_link.AddMapping(m_columns[i]->FieldName());
    } else {
        m_link.SetSparseMap(false);
        for (int f = 0; f < m_link.DataSetFieldCount(); ++f)
            if (m_link.FieldAttrs(f).visible)
                m_link.AddFieldIndex(f);
    }
}

void TqzDBGridV::internalLayout() {
    auto& items = m_columns.m_items;
    // stored columns replace the grid's own ones
    bool stored = false;
    for (auto& c : items)
        stored = stored || c->Stored();
    if (stored)
        items.erase(std::remove_if(items.begin(), items.end(), [](auto& c) { return !c->Stored(); }),
                    items.end());

    m_link.ClearMapping();
    if (m_link.Active())
        defineFieldMap();

    if (m_columns.State() == TDBGridColumnsState::csCustomized) {
        for (int i = 0; i < m_columns.Count(); ++i)
            m_columns[i]->m_field = m_link.MappedIndex(i);
    } else if (!m_link.Active()) {
        items.clear();
    } else {
        std::vector<std::unique_ptr<TColumn>> next;
        next.reserve(size_t(m_link.FieldCount()));
        for (int i = 0; i < m_link.FieldCount(); ++i) {
            const int field = m_link.MappedIndex(i);
            auto it = std::find_if(items.begin(), items.end(),
                                   [field](auto& c) { return c && c->m_field == field && field >= 0; });
            if (it != items.end()) {
                next.push_back(std::move(*it));
            } else {
                next.push_back(std::make_unique<TColumn>(&m_columns, false));
                next.back()->m_field = field;
                next.back()->m_fieldName = field >= 0 ? m_link.FieldInfo(field).name : QString();
            }
        }
        items = std::move(next);
    }

    m_model->ResetColumns();
    m_col = std::clamp(m_col, 0, std::max(0, m_columns.Count() - 1));
    QHeaderView* titles = titleHeader();
    titles->setVisible(m_options & dgTitles);
    titles->setFont(m_titleFont);
    m_indicator->setVisible(m_options & dgIndicator);
    m_indicator->setMinimumSectionSize(1);
    if (m_transposed) {
        titles->setDefaultSectionSize(DefaultRowHeight());
        m_indicator->setDefaultSectionSize(m_defaultColWidth);
        m_indicator->setFixedHeight(m_indicator->sizeHint().height());
    } else {
        m_indicator->setDefaultSectionSize(DefaultRowHeight());
    }
    setShowGrid(m_options & (dgColLines | dgRowLines));
    setColumnAttributes();
    updateActive();
    refreshEditor();
    placeEditor();
    viewport()->update();
}

void TqzDBGridV::setColumnAttributes() {
    const QScopedValueRollback<bool> guard(m_settingWidths, true);
    const QString dateTime =
        (G_Option.DateFormat.isEmpty() ? QStringLiteral("yyyy/MM/dd") : G_Option.DateFormat) +
        QLatin1Char(' ') + (G_Option.TimeFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : G_Option.TimeFormat);
    for (int i = 0; i < m_columns.Count(); ++i) {
        TColumn* c = m_columns[i];
        const int f = c->FieldIndexNoResolve();
        if (f >= 0 && m_link.Active()) {
            TFieldAttrs& a = m_link.FieldAttrs(f);
            const db::ColumnInfo& info = m_link.FieldInfo(f);
            if (db::isDateTimeType(info.type) && a.displayWidth == 18)
                a.displayWidth = int(dateTime.size()) +
                                 (info.type == db::FieldType::Date ? 0 : 1 + TimestampFractionDigits(info)) +
                                 (info.type == db::FieldType::TimestampTZ ? 7 : 0);  // " +09:00"
        }
        if (m_transposed) {
            setDataColumnHidden(i, !c->Showing());
        } else {
            const int w = c->Width();
            setColumnHidden(i, w < 0);
            if (w >= 0)
                horizontalHeader()->resizeSection(i, w);
        }
    }
    if (m_transposed && (m_options & dgTitles)) {
        // the title column: 64 pixels, or wider for a longer caption
        int w = 64;
        const QFontMetrics fm(font());
        for (int i = 0; i < m_columns.Count(); ++i)
            w = std::max(w, fm.horizontalAdvance(m_columns[i]->Title().Caption()) + 4);
        titleHeader()->setFixedWidth(w);
    }
}

bool TqzDBGridV::tabStop(int dataColumn) {
    if (dataColumn < 0 || dataColumn >= m_columns.Count())
        return false;
    TColumn* c = m_columns[dataColumn];
    if (m_transposed)
        return c->Showing();  // every field row is a stop
    const int f = c->FieldIndexNoResolve();
    return c->Showing() && !c->ReadOnly() && m_link.Active() && f >= 0 && m_link.FieldCanModify(f);
}

void TqzDBGridV::columnResized(int logical, int, int newSize) {
    if (m_transposed) {
        // one width for every record column
        if (!m_settingWidths && newSize > 0)
            SetDefaultColWidth(newSize);
        return;
    }
    if (m_settingWidths || logical < 0 || logical >= m_columns.Count())
        return;
    const QScopedValueRollback<bool> guard(m_settingWidths, true);
    m_columns[logical]->SetWidth(newSize);
    placeEditor();
}

// ---- link reactions ------------------------------------------------------------------------

void TqzDBGridV::linkActive(bool active) {
    if (!active)
        HideEditor();
    m_bookmarks.LinkActive(active);
    m_editText.clear();
    LayoutChanged();
    if (active && (m_options & dgAlwaysShowEditor))
        ShowEditor();
}

void TqzDBGridV::dataChanged_() {
    m_model->Refresh();
    updateActive();
    refreshEditor();
}

void TqzDBGridV::recordChanged(int field) {
    viewport()->update();
    if (field < 0 || field == SelectedField()) {
        const int f = SelectedField();
        const QString text = f >= 0 && m_link.Active()
                                 ? FieldEditText(m_link.FieldInfo(f), m_link.ValueAt(m_link.ActiveRow(), f),
                                                 m_link.Connection())
                                 : QString();
        if (text != m_editText)
            refreshEditor();
    }
}

// Writes the cell's text into its field. Text the user left as it was is not
// written back: reading a value as text and back may not give the same value.
void TqzDBGridV::updateData() {
    const int field = SelectedField();
    if (field < 0)
        return;
    const int row = m_link.ActiveRow();
    if (row >= 0 &&
        m_editText == FieldEditText(m_link.FieldInfo(field), m_link.ValueAt(row, field), m_link.Connection()))
        return;
    m_link.SetFieldText(field, m_editText);
}

void TqzDBGridV::updateActive() {
    if (!m_link.Active())
        return;
    const int row = m_link.ActiveRow();
    if (row < 0 || m_columns.Count() == 0)
        return;
    if (row >= m_model->rowCount())
        m_model->Refresh();
    const QModelIndex idx = cellIndex(row, m_col);
    if (currentIndex() != idx)
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    scrollTo(idx);
    placeEditor();
    m_indicator->viewport()->update();
}

// ---- editor -----------------------------------------------------------------------------

bool TqzDBGridV::EditorMode() const {
    return m_editorShown;
}

void TqzDBGridV::ShowEditor() {
    if (!(m_options & dgEditing) || (m_options & dgRowSelect) || !m_link.Active() || m_layoutLock > 0)
        return;
    m_editorShown = true;
    refreshEditor();
    placeEditor();
    if (hasFocus())
        m_editor->setFocus();
}

void TqzDBGridV::HideEditor() {
    if (!m_editorShown)
        return;
    const bool focused = m_editor->hasFocus();
    m_editorShown = false;
    m_editor->CloseUp(false);
    m_editor->hide();
    if (focused)
        setFocus();
}

void TqzDBGridV::refreshEditor() {
    if (!m_editorShown)
        return;
    const QString text = GetEditText();
    m_editor->blockSignals(true);
    m_editor->SetTextWithin(text, GetEditLimit());
    m_editor->selectAll();
    m_editor->blockSignals(false);
    m_editor->SetEditStyle(GetEditStyle());
    if (TColumn* c = SelectedColumn()) {
        m_editor->setFont(c->Font());
        m_editor->setAlignment(c->Alignment() & Qt::AlignHorizontal_Mask);
    }
}

void TqzDBGridV::placeEditor() {
    if (!m_editorShown)
        return;
    const QModelIndex idx = currentIndex();
    const QRect r = idx.isValid() ? visualRect(idx) : QRect();
    if (r.isEmpty() || !viewport()->rect().intersects(r)) {
        if (m_editor->hasFocus())
            setFocus();
        m_editor->hide();
        return;
    }
    m_editor->setGeometry(r.adjusted(1, 1, -1, -1));
    if (!m_editor->isVisible()) {
        m_editor->show();
        if (hasFocus())
            m_editor->setFocus();
    }
}

bool TqzDBGridV::CellCanModify() {
    if (m_readOnly || !m_link.Active() || m_link.ReadOnly())
        return false;
    TColumn* c = SelectedColumn();
    if (!c || c->ReadOnly())
        return false;
    const int f = c->FieldIndexNoResolve();
    if (f < 0 || !m_link.FieldCanModify(f))
        return false;
    return isTextEditableType(m_link.FieldInfo(f).type);
}

bool TqzDBGridV::CanEditModify() {
    if (!CellCanModify())
        return false;
    if (!m_link.Edit())
        return false;
    m_link.SetModified();
    m_indicator->viewport()->update();
    return true;
}

QString TqzDBGridV::GetEditText() {
    const int f = SelectedField();
    if (!m_link.Active() || f < 0 || m_link.ActiveRow() < 0)
        m_editText.clear();
    else
        m_editText =
            FieldEditText(m_link.FieldInfo(f), m_link.ValueAt(m_link.ActiveRow(), f), m_link.Connection());
    return m_editText;
}

int TqzDBGridV::GetEditLimit() {
    const int f = SelectedField();
    if (f < 0 || !m_link.Active())
        return 0;
    const db::ColumnInfo& info = m_link.FieldInfo(f);
    return db::isCharacterType(info.type) && info.type != FieldType::Long ? info.size : 0;
}

TEditStyle TqzDBGridV::GetEditStyle() {
    TColumn* c = SelectedColumn();
    if (!c)
        return TEditStyle::esSimple;
    switch (c->ButtonStyle()) {
    case TColumnButtonStyle::cbsEllipsis: return TEditStyle::esEllipsis;
    case TColumnButtonStyle::cbsNone: return TEditStyle::esSimple;
    default: break;
    }
    if (c->FieldIndexNoResolve() < 0)
        return TEditStyle::esSimple;
    if (c->HasPickList() && !c->ReadOnly())
        return TEditStyle::esPickList;
    return TEditStyle::esSimple;
}

void TqzDBGridV::EditButtonClick() {
    if (OnEditButtonClick)
        OnEditButtonClick();
}

// ---- keys ------------------------------------------------------------------------------

void TqzDBGridV::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control || e->key() == Qt::Key_Alt ||
        e->key() == Qt::Key_Meta) {
        QTableView::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Copy))
        return copy();
    if (e->matches(QKeySequence::Paste))
        return paste();
    const bool typed = isTypedText(e->text()) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed) {
        if (m_editorShown && m_editor->isVisible()) {
            m_editor->setFocus();
            QCoreApplication::sendEvent(m_editor, e);
            return;
        }
        // typing starts the editor with the character
        if (!(m_options & dgEditing) || !CanEditModify())
            return;
        ShowEditor();
        if (m_editorShown && m_editor->isVisible()) {
            m_editor->setFocus();
            m_editor->setText(e->text());
            SetEditText(e->text());
        }
        return;
    }
    KeyDown(e->key(), e->modifiers() & ~Qt::KeypadModifier);
}

bool TqzDBGridV::focusNextPrevChild(bool next) {
    if (m_options & dgTabs)
        return false;
    return QTableView::focusNextPrevChild(next);
}

int TqzDBGridV::firstRowShown() const {
    const int r = m_transposed ? columnAt(0) : rowAt(0);
    return r < 0 ? 0 : r;
}

int TqzDBGridV::lastRowShown() const {
    if (m_transposed) {
        int c = columnAt(viewport()->width() - 1);
        if (c < 0)
            c = m_model->columnCount() - 1;
        if (c > firstRowShown() && columnViewportPosition(c) + columnWidth(c) > viewport()->width())
            --c;
        return c;
    }
    int r = rowAt(viewport()->height() - 1);
    if (r < 0)
        r = m_model->rowCount() - 1;
    // a row cut off at the bottom does not count as shown
    if (r > firstRowShown() && rowViewportPosition(r) + rowHeight(r) > viewport()->height())
        --r;
    return r;
}

QModelIndex TqzDBGridV::cellIndex(int record, int dataColumn) const {
    return m_transposed ? m_model->index(dataColumn, record) : m_model->index(record, dataColumn);
}

void TqzDBGridV::setDataColumnHidden(int dataColumn, bool hidden) {
    if (m_transposed)
        setRowHidden(dataColumn, hidden);
    else
        setColumnHidden(dataColumn, hidden);
}

bool TqzDBGridV::isDataColumnHidden(int dataColumn) const {
    return m_transposed ? isRowHidden(dataColumn) : isColumnHidden(dataColumn);
}

QHeaderView* TqzDBGridV::titleHeader() const {
    return m_transposed ? verticalHeader() : horizontalHeader();
}

void TqzDBGridV::SetDefaultColWidth(int width) {
    if (width <= 0 || width == m_defaultColWidth)
        return;
    m_defaultColWidth = width;
    if (!m_transposed)
        return;
    const QScopedValueRollback<bool> guard(m_settingWidths, true);
    m_indicator->setDefaultSectionSize(width);
    m_indicator->resizeSections(QHeaderView::Fixed);
    m_indicator->setSectionResizeMode((m_options & dgColumnResize) ? QHeaderView::Interactive
                                                                   : QHeaderView::Fixed);
    placeEditor();
}

void TqzDBGridV::clearSelection_() {
    if (m_options & dgMultiSelect)
        m_selection.ClearRows();
}

void TqzDBGridV::selectStep(bool select, int direction) {
    BeginUpdate();
    const auto end = qScopeGuard([this] { EndUpdate(); });
    if ((m_options & dgMultiSelect) && m_link.Active()) {
        const bool selectReached = m_selection.BeginStep(select, direction);
        m_link.MoveBy(direction);
        if (selectReached)
            m_bookmarks.SetCurrentRowSelected(true);
    } else {
        m_link.MoveBy(direction);
    }
}

void TqzDBGridV::nextRecord(bool select, bool fromWheel) {
    const bool untouched = !m_link.RecordModified() && !m_link.Modified();
    if (m_link.GetState() == TGridDataLink::State::Insert && untouched) {
        if (m_link.Eof())
            return;
        m_link.Cancel();
    } else {
        selectStep(select && (m_shift & Qt::ShiftModifier), 1);
    }
    // Moving past the last record with the keyboard begins a new one; the wheel
    // only browses.
    if (!fromWheel && m_link.Eof() && m_link.CanModify() && !m_readOnly && (m_options & dgEditing) &&
        m_link.GetState() == TGridDataLink::State::Browse)
        m_link.Append();
}

void TqzDBGridV::priorRecord(bool select) {
    if (m_link.GetState() == TGridDataLink::State::Insert && !m_link.RecordModified() && m_link.Eof() &&
        !m_link.Modified())
        m_link.Cancel();
    else
        selectStep(select && (m_shift & Qt::ShiftModifier), -1);
}

void TqzDBGridV::tabMove(bool forward) {
    const int count = m_columns.Count();
    if (count == 0)
        return;
    bool any = false;
    for (int i = 0; i < count && !any; ++i)
        any = tabStop(i);
    if (!any)
        return;
    BeginUpdate();
    const auto end = qScopeGuard([this] { EndUpdate(); });
    const QScopedValueRollback<bool> tabbing(m_tabbing, true);
    const int off = IndicatorOffset();
    const int start = Col();
    int c = start;
    for (int guard = 0; guard <= 2 * count + 2; ++guard) {
        c += forward ? 1 : -1;
        if (c > off + count - 1) {
            nextRecord(false, false);
            c = off;
        } else if (c < off) {
            priorRecord(false);
            c = off + count - 1;
        }
        if (c == start)
            break;
        if (tabStop(c - off)) {
            MoveCol(c, 0);
            break;
        }
    }
}

void TqzDBGridV::KeyDown(int key, Qt::KeyboardModifiers shift) {
    const auto autoCommit = AutoCommitScope(m_link);
    const QScopedValueRollback<Qt::KeyboardModifiers> mods(m_shift, shift);
    if (OnKeyDown)
        OnKeyDown(key, shift);
    if (key == 0 || !m_link.Active())
        return;
    if (layoutDirection() == Qt::RightToLeft) {
        if (key == Qt::Key_Left)
            key = Qt::Key_Right;
        else if (key == Qt::Key_Right)
            key = Qt::Key_Left;
    }
    if (m_transposed) {
        // records run left to right, fields top to bottom
        switch (key) {
        case Qt::Key_Left: key = Qt::Key_Up; break;
        case Qt::Key_Right: key = Qt::Key_Down; break;
        case Qt::Key_Up: key = Qt::Key_Left; break;
        case Qt::Key_Down: key = Qt::Key_Right; break;
        default: break;
        }
    }
    const int off = IndicatorOffset();
    const int lastRaw = off + m_columns.Count() - 1;
    const bool rowSelect = m_options & dgRowSelect;
    if (shift & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: clearSelection_(); break;
        default: break;
        }
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_PageUp: m_link.MoveBy(firstRowShown() - m_link.ActiveRow()); break;
        case Qt::Key_Down:
        case Qt::Key_PageDown: m_link.MoveBy(lastRowShown() - m_link.ActiveRow()); break;
        case Qt::Key_Left: MoveCol(off, 1); break;
        case Qt::Key_Right: MoveCol(lastRaw, -1); break;
        case Qt::Key_Home: m_link.First(); break;
        case Qt::Key_End: m_link.Last(); break;
        case Qt::Key_Delete:
            if (!m_readOnly && !m_link.IsEmpty() && m_link.CanModify() && ConfirmDelete())
                deleteSelection();
            break;
        default: break;
        }
        return;
    }
    switch (key) {
    case Qt::Key_Up: priorRecord(true); break;
    case Qt::Key_Down: nextRecord(true, false); break;
    case Qt::Key_Left:
        if (rowSelect)
            priorRecord(false);
        else
            MoveCol(Col() - 1, -1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (rowSelect)
            nextRecord(false, false);
        else
            MoveCol(Col() + 1, 1);
        break;
    case Qt::Key_Home:
        if (m_columns.Count() == 1 || rowSelect) {
            clearSelection_();
            m_link.First();
        } else {
            MoveCol(off, 1);
        }
        break;
    case Qt::Key_End:
        if (m_columns.Count() == 1 || rowSelect) {
            clearSelection_();
            m_link.Last();
        } else {
            MoveCol(lastRaw, -1);
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        clearSelection_();
        const int page = std::max(1, lastRowShown() - firstRowShown() + 1);
        m_link.MoveBy(key == Qt::Key_PageUp ? -page : page);
        break;
    }
    case Qt::Key_Insert:
        if (shift == Qt::NoModifier && m_link.CanModify() && !m_readOnly && (m_options & dgEditing)) {
            clearSelection_();
            m_link.Insert();
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!(shift & Qt::AltModifier))
            tabMove(key == Qt::Key_Tab && !(shift & Qt::ShiftModifier));
        break;
    case Qt::Key_Escape:
        m_link.Reset();
        clearSelection_();
        if (!(m_options & dgAlwaysShowEditor))
            HideEditor();
        refreshEditor();
        break;
    case Qt::Key_F2: ShowEditor(); break;
    default: break;
    }
}

void TqzDBGridV::MoveCol(int rawCol, int direction) {
    m_link.UpdateData();
    const int off = IndicatorOffset();
    const int count = m_columns.Count();
    if (count == 0)
        return;
    rawCol = std::clamp(rawCol, off, off + count - 1);
    if (direction != 0) {
        while (rawCol >= off && rawCol < off + count && isDataColumnHidden(rawCol - off))
            rawCol += direction;
        if (rawCol < off || rawCol >= off + count)
            return;
    }
    const int dc = rawCol - off;
    if (dc != m_col) {
        if (!m_inColExit && OnColExit) {
            const int before = m_col;
            {
                const QScopedValueRollback<bool> guard(m_inColExit, true);
                OnColExit();
            }
            if (m_col != before)
                return;
        }
        if (!(m_options & dgAlwaysShowEditor))
            HideEditor();
        m_col = dc;
        updateActive();
        if (OnColEnter)
            OnColEnter();
    }
    if ((m_shift & Qt::ShiftModifier) && !m_tabbing) {
        m_selection.ColEnd = dc;
    } else {
        m_selection.ColStart = dc;
        m_selection.ColEnd = dc;
    }
    const bool ctrl = m_shift & Qt::ControlModifier;
    *m_allFields = ctrl;
    // the field-per-row grid keeps the record selected also with Ctrl
    if (m_link.Active() && m_link.CurrentBookmark() >= 0)
        m_bookmarks.SetCurrentRowSelected(m_transposed || !ctrl);
    refreshEditor();
    viewport()->update();
}

// ---- mouse -------------------------------------------------------------------------------

void TqzDBGridV::mousePressEvent(QMouseEvent* e) {
    const auto autoCommit = AutoCommitScope(m_link);
    const QScopedValueRollback<Qt::KeyboardModifiers> mods(m_shift, e->modifiers());
    if (!hasFocus() && !m_editor->hasFocus())
        setFocus(Qt::MouseFocusReason);
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (!idx.isValid())
        return;
    if (m_transposed)
        m_selectedCell = QPoint(idx.column() + TitleOffset(), idx.row() + IndicatorOffset());
    else
        m_selectedCell = QPoint(idx.column() + IndicatorOffset(), idx.row() + TitleOffset());
    cellPress(e, recordOf(idx), dataColumnOf(idx), false);
}

void TqzDBGridV::indicatorPress(QMouseEvent* e, int row) {
    const auto autoCommit = AutoCommitScope(m_link);
    const QScopedValueRollback<Qt::KeyboardModifiers> mods(m_shift, e->modifiers());
    if (e->button() == Qt::RightButton && m_bookmarks.Count() > 0)
        return;
    if (!hasFocus() && !m_editor->hasFocus())
        setFocus(Qt::MouseFocusReason);
    m_selectedCell = QPoint(0, row + TitleOffset());
    cellPress(e, row, -1, true);
}

void TqzDBGridV::cellPress(QMouseEvent* e, int row, int dataColumn, bool onIndicator) {
    if (!m_link.Active())
        return;
    BeginUpdate();
    const auto end = qScopeGuard([this] { EndUpdate(); });
    const int oldRow = m_link.ActiveRow();
    const int oldCol = m_col;
    // settle the record being edited first: a new record that goes away moves the rows below it
    const bool inserting = m_link.GetState() == TGridDataLink::State::Insert;
    const int insertRow = oldRow;
    const int rowsBefore = m_link.RowCount();
    m_link.CheckBrowseMode();
    if (inserting && m_link.RowCount() < rowsBefore && row > insertRow)
        --row;
    if (!(m_options & dgAlwaysShowEditor))
        HideEditor();
    const int from = m_link.ActiveRow();
    if (row != from && from >= 0)
        m_link.MoveBy(row - from);
    if (dataColumn >= 0)
        MoveCol(dataColumn + IndicatorOffset(), 0);
    if (m_options & dgMultiSelect) {
        m_selection.EndSelecting();
        if (m_shift & Qt::ControlModifier) {
            if (m_link.CurrentBookmark() >= 0)
                m_bookmarks.SetCurrentRowSelected(!m_bookmarks.CurrentRowSelected());
        } else if (m_shift & Qt::ShiftModifier) {
            m_bookmarks.Clear();
            const int target = m_link.ActiveRow();
            const int start = std::clamp(oldRow, 0, std::max(0, m_link.RowCount() - 1));
            m_link.MoveBy(start - target);
            const int step = target >= start ? 1 : -1;
            for (;;) {
                if (m_link.CurrentBookmark() >= 0)
                    m_bookmarks.SetCurrentRowSelected(true);
                if (m_link.ActiveRow() == target || m_link.MoveBy(step) == 0)
                    break;
            }
            m_selection.ColEnd = m_col;
            *m_allFields = onIndicator;
        } else {
            m_bookmarks.Clear();
            if (onIndicator && m_link.CurrentBookmark() >= 0)
                m_bookmarks.SetCurrentRowSelected(true);
            *m_allFields = onIndicator;
        }
    }
    if (e->button() == Qt::LeftButton &&
        ((row == oldRow && m_col == oldCol) || (m_options & dgAlwaysShowEditor)))
        ShowEditor();
    else
        refreshEditor();
    viewport()->update();
}

void TqzDBGridV::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && idx.isValid() && OnCellClick)
        OnCellClick(SelectedColumn());
}

void TqzDBGridV::mouseMoveEvent(QMouseEvent*) {}

void TqzDBGridV::mouseDoubleClickEvent(QMouseEvent*) {
    if (OnDblClick)
        OnDblClick();
}

void TqzDBGridV::MouseWheelStep(int steps) {
    const auto autoCommit = AutoCommitScope(m_link);
    const QScopedValueRollback<Qt::KeyboardModifiers> mods(m_shift, Qt::NoModifier);
    if (!m_link.Active())
        return;
    for (int i = 0; i < std::abs(steps); ++i) {
        if (steps > 0)
            nextRecord(true, true);
        else
            priorRecord(true);
    }
}

void TqzDBGridV::wheelEvent(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    if (m_transposed) {
        // the wheel walks the field rows
        if (delta != 0 && m_link.Active()) {
            const auto autoCommit = AutoCommitScope(m_link);
            const QScopedValueRollback<Qt::KeyboardModifiers> mods(m_shift, Qt::NoModifier);
            MoveCol(Col() + (delta < 0 ? 1 : -1), delta < 0 ? 1 : -1);
        }
        e->accept();
        return;
    }
    if (delta != 0)
        MouseWheelStep(delta < 0 ? std::max(1, -delta / 120) : -std::max(1, delta / 120));
    e->accept();
}

// A column (field row) with a menu of its own shows it; elsewhere the grid's menu.
void TqzDBGridV::contextMenuEvent(QContextMenuEvent* e) {
    const QModelIndex idx = indexAt(e->pos());
    const int dc = idx.isValid() ? dataColumnOf(idx) : -1;
    QMenu* menu = dc >= 0 && dc < m_columns.Count() ? m_columns[dc]->PopupMenu() : nullptr;
    if (!menu) {
        QTableView::contextMenuEvent(e);
        return;
    }
    menu->popup(viewport()->mapToGlobal(e->pos()));
    e->accept();
}

// ---- focus and geometry ---------------------------------------------------------------

void TqzDBGridV::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    if (m_editorShown && m_editor->isVisible())
        m_editor->setFocus();
    viewport()->update();
}

// The focus went from the grid or its editor to another control of the window
// (not to another window): an untouched new record goes away, an edited cell
// is written to its field.
void TqzDBGridV::focusLeft(QFocusEvent* e) {
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    QWidget* to = QApplication::focusWidget();
    if (!m_link.Active() || to == m_editor || to == this)
        return;
    if (m_link.GetState() == TGridDataLink::State::Insert && !m_link.RecordModified() && !m_link.Modified() &&
        (m_options & dgCancelOnExit))
        m_link.Cancel();
    else
        m_link.UpdateData();
}

void TqzDBGridV::focusOutEvent(QFocusEvent* e) {
    focusLeft(e);
    QTableView::focusOutEvent(e);
    viewport()->update();
}

void TqzDBGridV::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    placeEditor();
}

void TqzDBGridV::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    placeEditor();
}

// ---- selection, copy, paste, delete ----------------------------------------------------

bool TqzDBGridV::HighlightCell(int dataColumn, int row) {
    if (!m_link.Active())
        return false;
    bool on = false;
    if (m_options & dgMultiSelect) {
        const int record = m_link.DataSetRow(row);
        on = record >= 0 && m_bookmarks.IndexOf(record) >= 0;
    } else {
        const bool focused = hasFocus() || m_editor->hasFocus();
        const bool current = row == m_link.ActiveRow() && ((m_options & dgRowSelect) || dataColumn == m_col);
        on = current && ((m_options & dgAlwaysShowSelection) || focused) &&
             (m_updateLock == 0 || (m_options & dgRowSelect));
    }
    return on && (*m_allFields || m_selection.ColumnSelected(dataColumn));
}

QString TqzDBGridV::CopyText() {
    m_selection.AllFields = *m_allFields;
    std::vector<CopyColumn> columns;
    for (int dc : m_selection.SelectedColumns(m_columns.Count())) {
        TColumn* c = m_columns[dc];
        if (!c->Showing())
            continue;
        CopyColumn cc;
        cc.field = c->FieldIndexNoResolve();
        if (cc.field >= 0)
            cc.lob = db::isLobType(m_link.FieldInfo(cc.field).type);
        columns.push_back(cc);
    }
    const std::vector<int> records = m_bookmarks.Items();
    return FormatCopyBlock(columns, int(records.size()), [&](int n, int field) {
        const int row = m_link.RowOfRecord(records[size_t(n)]);
        return FieldDisplayText(m_link.FieldInfo(field), m_link.ValueAt(row, field));
    });
}

void TqzDBGridV::copy() {
    if (!m_link.Active())
        return;
    if (m_bookmarks.Count() == 0) {
        const int f = SelectedField();
        if (f < 0 || m_link.ActiveRow() < 0)
            return;
        const db::Value v = m_link.ValueAt(m_link.ActiveRow(), f);
        QGuiApplication::clipboard()->setText(v.kind() == db::Value::Kind::Lob
                                                  ? LobText(m_link.Connection(), v.toLob())
                                                  : FieldDisplayText(m_link.FieldInfo(f), v));
        return;
    }
    platform::WaitCursor wait;
    QGuiApplication::clipboard()->setText(CopyText());
}

void TqzDBGridV::paste() {
    if (m_editorShown && m_editor->isVisible()) {
        m_editor->WMPaste();
        return;
    }
    const QString clip = QGuiApplication::clipboard()->text();
    if (IsRecordPaste(clip) && CanEditModify())
        PasteRecords(clip);
}

void TqzDBGridV::clear() {
    if (!CellCanModify() || m_bookmarks.Count() == 0)
        return;
    DeleteRecords();
}

void TqzDBGridV::selectAll() {
    if (m_editor->hasFocus() && m_editor->selectedText().size() < m_editor->text().size()) {
        m_editor->selectAll();
        return;
    }
    if (!m_link.Active() || !(m_options & dgMultiSelect))
        return;
    platform::WaitCursor wait;
    const auto disabled = ControlsDisabled(m_link);
    m_link.CheckBrowseMode();
    if (db::DataSet* ds = m_link.DataSet())
        ds->FetchAll();
    m_bookmarks.SelectAll(m_link.DataSet() ? m_link.DataSet()->RecordCount() : 0);
    m_selection.ColStart = 0;
    m_selection.ColEnd = m_columns.Count();
}

bool TqzDBGridV::ConfirmDelete() {
    if (!(m_options & dgConfirmDelete))
        return true;
    const QString text =
        m_bookmarks.Count() > 1
            ? QCoreApplication::translate("qzo::grid::TqzDBGridV",
                                          "選択されたレコードをすべて削除してよいですか？")
            : QCoreApplication::translate("qzo::grid::TqzDBGridV", "レコードを削除しますか？");
    return ShowMessageBox(text, platform::mb::OKCANCEL | platform::mb::ICONQUESTION) !=
           platform::mb::IDCANCEL;
}

void TqzDBGridV::PostEdit() {
    if (!m_link.Active() || m_link.GetState() == TGridDataLink::State::Browse)
        return;
    const auto autoCommit = AutoCommitScope(m_link);
    m_link.CheckBrowseMode();
    refreshEditor();
}

void TqzDBGridV::CancelEdit() {
    if (!m_link.Active())
        return;
    m_link.Cancel();
    refreshEditor();
}

void TqzDBGridV::DeleteRecords() {
    const auto autoCommit = AutoCommitScope(m_link);
    if (m_readOnly || !m_link.Active() || m_link.IsEmpty() || !m_link.CanModify())
        return;
    if (!ConfirmDelete())
        return;
    deleteSelection();
}

void TqzDBGridV::deleteSelection() {
    platform::WaitCursor wait;
    if (m_bookmarks.Count() == 0) {
        m_link.UpdateData();
        m_link.Delete();
    } else {
        // The record being typed is settled as going to another record settles
        // it: posted when it was changed, whether or not it is among those that go.
        m_link.CheckBrowseMode();
        m_bookmarks.Delete();
    }
    refreshEditor();
}

void TqzDBGridV::PasteRecords(const QString& text) {
    static const QString savepoint = QStringLiteral("QZO_GRID_PASTE");
    db::Connection* conn = m_link.Connection();
    platform::WaitCursor wait;
    const auto restore = qScopeGuard([&link = m_link, conn] {
        link.EnableControls();
        if (conn)
            conn->SetAutoCommit(false);
    });
    m_link.DisableControls();
    if (conn)
        conn->SetAutoCommit(false);

    const std::vector<QStringList> records = ParseRecordPaste(text);
    std::vector<int> stored;  // records this paste stored, in the order stored
    size_t line = 0;
    bool marked = false;
    bool first = true;
    auto next = [&] {
        if (first || m_link.ActiveRow() < 0)
            m_link.Insert();
        else if (m_link.ActiveRow() + 1 < m_link.RowCount()) {
            m_link.MoveBy(1);
            m_link.Insert();
        } else {
            m_link.Append();
        }
        first = false;
    };
    try {
        m_link.CheckBrowseMode();
        if (conn) {
            conn->ExecSQL(QStringLiteral("SAVEPOINT ") + savepoint);
            marked = true;
        }
        const int fields = m_link.DataSetFieldCount();
        // A new row gets its address from the server: a copied row's address is
        // no value for it.
        const int rowIdField = m_link.DataSet()->updateTarget().rowIdField;
        for (line = 0; line < records.size(); ++line) {
            next();
            const QStringList& values = records[line];
            for (int j = 0; j < std::min<int>(fields, int(values.size())); ++j)
                if (j != rowIdField && m_link.FieldInfo(j).type != db::FieldType::RowId)
                    m_link.SetFieldText(j, values[j]);
            if (m_link.RecordModified()) {
                m_link.Post();
                stored.push_back(m_link.CurrentBookmark());
            } else {
                m_link.Cancel();
            }
        }
        next();  // the empty record the user goes on with
        if (conn && G_Option.UpdateToCommit) {
            conn->Commit();
            m_link.ForgetCommittedChanges();
            grid::ForgetCommittedChanges(conn);
        }
    } catch (...) {
        const QString why = platform::exceptionText(std::current_exception());
        try {
            m_link.Cancel();
        } catch (...) {
        }
        // The user's own Esc stops the paste where it is: the records stored
        // before it stay as they are, nothing is committed, and the handler
        // tells of the stop without a box.
        if (platform::isUserCancel(std::current_exception()))
            throw;
        if (marked) {
            try {
                conn->ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
            } catch (...) {
            }
            for (auto it = stored.rbegin(); it != stored.rend(); ++it)
                m_link.DiscardRecord(*it);
        }
        throw db::EDatabaseError(QCoreApplication::translate("qzo::grid::TqzDBGridV",
                                                             "貼り付けの %1 行目でエラーが発生しました。\n%2")
                                     .arg(line + 1)
                                     .arg(why));
    }
}

}  // namespace qzo::grid
