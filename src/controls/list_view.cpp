#include "controls/list_view.h"

#include "controls/input_controls.h"
#include "controls/text_sort_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace qzo::controls {

namespace {
// QTreeWidgetItem counts an item's columns by the columns it keeps something
// for: an item whose texts are its own keeps this role (no value) in its last
// column, so columnCount() says as many as a plain item of the same texts.
constexpr int kColumnsRole = Qt::UserRole + 0x3ffffff0;
}  // namespace

TqzListItem::TqzListItem(const QStringList& cells) : m_count(int(cells.size())) {
    qsizetype length = 0;
    for (const QString& cell : cells)
        length += cell.size() + 1;
    Q_ASSERT(length <= qsizetype(kEndMask));
    // One block: the headers, then each text with its terminating null, so a
    // text handed out can share the block as any QString shares its data.
    m_block = QString(2 * m_count + length, Qt::Uninitialized);
    QChar* text = m_block.data() + 2 * m_count;
    quint32 start = 0;
    for (int c = 0; c < m_count; ++c) {
        const QString& cell = cells.at(c);
        std::memcpy(static_cast<void*>(text + start), cell.constData(), size_t(cell.size()) * sizeof(QChar));
        const quint32 end = start + quint32(cell.size());
        text[end] = QChar(0);
        SetCell(c, end | (cell.isNull() ? kNull : 0));
        start = end + 1;
    }
    if (m_count > 0)
        QTreeWidgetItem::setData(m_count - 1, kColumnsRole, QVariant());
}

quint32 TqzListItem::Cell(int column) const {
    quint32 cell;
    std::memcpy(&cell, m_block.constData() + 2 * column, sizeof cell);
    return cell;
}

void TqzListItem::SetCell(int column, quint32 cell) {
    std::memcpy(static_cast<void*>(m_block.data() + 2 * column), &cell, sizeof cell);
}

QString TqzListItem::CellText(int column) const {
    const quint32 cell = Cell(column);
    if (cell & kNull)
        return QString();
    const quint32 start = column == 0 ? 0 : (Cell(column - 1) & kEndMask) + 1;
    // The text shares the block (one more reference to it) instead of being
    // copied: reading a million rows makes no million copies. It is a string
    // like one whose front was removed: writing to it copies it first while
    // the block is shared, and it keeps the block alive after the item.
    QString::DataPointer text = m_block.data_ptr();
    text.ptr = const_cast<char16_t*>(m_block.data_ptr().data()) + 2 * m_count + start;
    text.size = qsizetype((cell & kEndMask) - start);
    return QString(std::move(text));
}

QVariant TqzListItem::data(int column, int role) const {
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < m_count &&
        !(Cell(column) & kBase))
        return CellText(column);
    QVariant value = QTreeWidgetItem::data(column, role);
    if (role == Qt::TextAlignmentRole && !value.isValid() && treeWidget())
        return treeWidget()->headerItem()->data(column, role);
    return value;
}

void TqzListItem::setData(int column, int role, const QVariant& value) {
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < m_count &&
        !(Cell(column) & kBase)) {
        // An unchanged text changes nothing (and says nothing), as with a plain item.
        if (value.metaType() == QMetaType::fromType<QString>() && value.toString() == CellText(column))
            return;
        // From now on the cell is kept, compared and announced as a plain item does.
        SetCell(column, Cell(column) | kBase);
    }
    QTreeWidgetItem::setData(column, role, value);
}

QTreeWidgetItem* TqzListItem::clone() const {
    auto* copy = new TqzListItem(*this);
    for (int i = 0; i < childCount(); ++i)
        copy->addChild(child(i)->clone());
    return copy;
}

TqzListView::TqzListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A list whose columns are not set yet (the object list before a kind is
    // chosen) shows an empty caption, not the column number Qt makes up.
    headerItem()->setText(0, QString());
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) { ColumnClick(section); });
}

void TqzListView::setColumnAlignment(int column, Qt::Alignment alignment) {
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setTextAlignment(column, alignment | Qt::AlignVCenter);
}

Qt::Alignment TqzListView::columnAlignment(int column) const {
    return Qt::Alignment(headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask;
}

QTreeWidgetItem* TqzListView::AddItem(const QString& caption, const QStringList& subItems) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, caption);
    for (int i = 0; i < subItems.size(); ++i)
        item->setText(i + 1, subItems[i]);
    for (int c = 0; c < columnCount(); ++c)
        item->setTextAlignment(c, Qt::Alignment(headerItem()->textAlignment(c)));
    return item;
}

int TqzListView::ItemIndex() const {
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            return i;
    return -1;
}

void TqzListView::setMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TqzListView::ColumnClick(int column) {
    const int k = column + 1;
    m_sortID = std::abs(m_sortID) == k ? -m_sortID : k;
    Sort();
    if (OnColumnClick)
        OnColumnClick(this, column);
}

int TqzListView::Compare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) {
    const int k = std::abs(m_sortID);
    if (k == 0 || k > columnCount())
        return 0;
    QTreeWidgetItem* a = m_sortID > 0 ? item1 : item2;
    QTreeWidgetItem* b = m_sortID > 0 ? item2 : item1;
    const int column = k - 1;
    const QString textA = column < a->columnCount() ? a->text(column) : QString();
    const QString textB = column < b->columnCount() ? b->text(column) : QString();
    int result;
    if (columnAlignment(column) & Qt::AlignRight) {
        // Compared directly: values closer than a hundredth still order.
        const double x = TextToFloatDef(QString(textA).remove(QLatin1Char(',')), 0);
        const double y = TextToFloatDef(QString(textB).remove(QLatin1Char(',')), 0);
        result = x < y ? -1 : x > y ? 1 : 0;
    } else {
        result = QString::localeAwareCompare(textA, textB);
    }
    if (OnCompare)
        OnCompare(this, item1, item2, 0, result);
    return result;
}

namespace {
// A sort reads every row's item in an order that has nothing to do with where
// the items lie in memory, so in a long list each read would wait for memory
// in turn; asking for the items a few rows ahead has them arrive together.
constexpr qsizetype kPrefetchAhead = 16;

void PrefetchItem(const QTreeWidgetItem* item) {
#if defined(__GNUC__)
    __builtin_prefetch(item);
    __builtin_prefetch(reinterpret_cast<const char*>(item) + sizeof(QTreeWidgetItem) - 1);
#else
    Q_UNUSED(item);
#endif
}

// The number each row sorts by when its column is right-aligned, read once per
// row instead of once per comparison.
std::vector<double> ReadNumbers(const QList<QTreeWidgetItem*>& items, int column) {
    std::vector<double> numbers;
    numbers.reserve(size_t(items.size()));
    for (QTreeWidgetItem* item : items) {
        const QString text = column < item->columnCount() ? item->text(column) : QString();
        numbers.push_back(TextToFloatDef(QString(text).remove(QLatin1Char(',')), 0));
    }
    return numbers;
}

// The places of items in about the order the items lie in memory, by a count
// of the items in each stretch of memory (about as many stretches as items):
// the order within a stretch does not matter to a reader.
std::vector<int> AddressOrder(const QList<QTreeWidgetItem*>& items) {
    const size_t count = size_t(items.size());
    std::vector<int> order(count);
    if (count == 0)
        return order;
    const auto [low, high] = std::minmax_element(items.begin(), items.end());
    const auto first = reinterpret_cast<quintptr>(*low);
    int shift = 0;
    while (((reinterpret_cast<quintptr>(*high) - first) >> shift) >= count)
        ++shift;
    std::vector<int> starts(count + 1, 0);
    auto stretch = [&](const QTreeWidgetItem* item) {
        return (reinterpret_cast<quintptr>(item) - first) >> shift;
    };
    for (const QTreeWidgetItem* item : items)
        ++starts[stretch(item) + 1];
    for (size_t i = 1; i <= count; ++i)
        starts[i] += starts[i - 1];
    for (size_t i = 0; i < count; ++i)
        order[size_t(starts[stretch(items[qsizetype(i)])]++)] = int(i);
    return order;
}

// The rows' places in the order of their texts in column, as
// QString::localeAwareCompare orders them. The texts are read in the order the
// items lie in memory: an item's texts were mostly made with it, so that walks
// memory forward rather than jumping about a long list once per row.
std::vector<int> TextOrder(const QList<QTreeWidgetItem*>& items, int column, bool descending) {
    const std::vector<int> byAddress = AddressOrder(items);
    TextSortKeys keys(byAddress.size());
    for (size_t i = 0; i < byAddress.size(); ++i) {
        if (i + kPrefetchAhead < byAddress.size())
            PrefetchItem(items[byAddress[i + kPrefetchAhead]]);
        QTreeWidgetItem* item = items[byAddress[i]];
        keys.Set(size_t(byAddress[i]), column < item->columnCount() ? item->text(column) : QString());
    }
    return keys.Order(descending);
}
}  // namespace

void TqzListView::Sort() {
    if (m_sortID == 0 || std::abs(m_sortID) > columnCount())
        return;
    QTreeWidgetItem* current = currentItem();
    // Which rows are selected, by their place before the sort, read from the
    // selection's ranges: a list of the selected items and a set of them would
    // cost a look-up per row in memory far larger than a cache.
    const int rows = topLevelItemCount();
    std::vector<char> selected(size_t(rows), 0);
    bool anySelected = false;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.parent().isValid())
            continue;  // only the top-level rows are sorted, and selected again
        std::fill(selected.begin() + range.top(), selected.begin() + range.bottom() + 1, char(1));
        anySelected = true;
    }
    setUpdatesEnabled(false);
    // The selection model stays silent while the rows leave and come back: the
    // same items end up selected, so there is nothing to announce, and each
    // announcement would make the list walk every selected cell (twice: once
    // as they leave, once as they are selected again). The items keep their
    // own selected marks meanwhile, which are right again once they are back.
    QItemSelectionModel* const selectionModel = this->selectionModel();
    const bool wasBlocked = selectionModel->blockSignals(true);
    // All rows leave and come back in two calls: one row at a time would make the
    // model and the selection follow every move.
    const QList<QTreeWidgetItem*> items = invisibleRootItem()->takeChildren();
    std::vector<int> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    if (OnCompare) {
        // The event may decide any pair, so each comparison asks it.
        std::stable_sort(order.begin(), order.end(),
                         [&](int x, int y) { return Compare(items[x], items[y]) < 0; });
    } else {
        const int column = std::abs(m_sortID) - 1;
        const bool descending = m_sortID < 0;
        if (columnAlignment(column) & Qt::AlignRight) {
            // Each row's number goes with its place, so that a comparison reads
            // the two rows it compares and nothing else; equal numbers keep their order.
            const std::vector<double> numbers = ReadNumbers(items, column);
            std::vector<std::pair<double, int>> rowKeys(order.size());
            for (size_t i = 0; i < order.size(); ++i)
                rowKeys[i] = {descending ? -numbers[i] : numbers[i], int(i)};
            std::sort(rowKeys.begin(), rowKeys.end());
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = rowKeys[i].second;
        } else {
            order = TextOrder(items, column, descending);
        }
    }
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(items.size());
    for (int i : order)
        sorted << items[i];
    // The rows go back a block at a time, each block's items asked for while
    // the block before it goes in: the list reads each item twice as it takes
    // it, and a block's items are still at hand the second time.
    constexpr qsizetype kBlock = 256;
    for (qsizetype from = 0; from < sorted.size(); from += kBlock) {
        for (qsizetype i = from + kBlock; i < std::min(from + 2 * kBlock, sorted.size()); ++i)
            PrefetchItem(sorted[i]);
        addTopLevelItems(sorted.mid(from, kBlock));
    }
    if (anySelected) {
        // The selected rows again, as runs of neighbours in the new order.
        QItemSelection selection;
        const int lastColumn = columnCount() - 1;
        for (int row = 0; row < rows;) {
            if (!selected[size_t(order[size_t(row)])]) {
                ++row;
                continue;
            }
            const int start = row;
            while (row < rows && selected[size_t(order[size_t(row)])])
                ++row;
            selection.select(model()->index(start, 0), model()->index(row - 1, lastColumn));
        }
        selectionModel->select(selection, QItemSelectionModel::Select);
    }
    selectionModel->blockSignals(wasBlocked);
    // The current item is set where it is heard: the view follows it as before.
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    setUpdatesEnabled(true);
}

void SelectTopLevelItems(QTreeWidget* list, const QSet<QTreeWidgetItem*>& items) {
    if (items.isEmpty())
        return;
    QItemSelection selection;
    const int lastColumn = list->columnCount() - 1;
    const int rows = list->topLevelItemCount();
    int runStart = -1;
    for (int row = 0; row <= rows; ++row) {
        const bool on = row < rows && items.contains(list->topLevelItem(row));
        if (on && runStart < 0)
            runStart = row;
        if (!on && runStart >= 0) {
            selection.select(list->model()->index(runStart, 0), list->model()->index(row - 1, lastColumn));
            runStart = -1;
        }
    }
    if (!selection.isEmpty())
        list->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void TqzListView::copy() {
    if (state() == QAbstractItemView::EditingState)
        return;
    QString text;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = topLevelItem(i);
        if (!it->isSelected())
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += it->text(0);
    }
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TqzListView::selectAll() {
    if (state() == QAbstractItemView::EditingState || !MultiSelect())
        return;
    setUpdatesEnabled(false);
    QTreeWidget::selectAll();
    setUpdatesEnabled(true);
}

void TqzListView::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
        copy();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        e->accept();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void TqzListView::startDrag(Qt::DropActions supportedActions) {
    // Dragging items shows no picture of them.
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty())
        return;
    QMimeData* data = model()->mimeData(indexes);
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(supportedActions, defaultDropAction());
}

}  // namespace qzo::controls
