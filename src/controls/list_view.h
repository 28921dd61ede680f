#pragma once
// The report-style list of object lists, monitors and histories. Clicking a
// column header sorts by it (again: reversed); right-aligned columns compare
// as numbers, the others as locale-aware text. Copy takes the captions of the
// selected items; select all selects every item in multi-selection.

#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>

namespace qzo::controls {

class TqzListView : public QTreeWidget {
    Q_OBJECT
public:
    using TColumnClickEvent = std::function<void(TqzListView* sender, int column)>;
    using TCompareEvent = std::function<void(TqzListView* sender, QTreeWidgetItem* item1,
                                             QTreeWidgetItem* item2, int data, int& compare)>;

    explicit TqzListView(QWidget* parent = nullptr);

    // 0 none; +k ascending by column k - 1 (0 is the caption); -k descending.
    int SortID() const { return m_sortID; }
    void setSortID(int id) { m_sortID = id; }

    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    // The item's caption (column 0) and sub-items (columns 1..).
    QTreeWidgetItem* AddItem(const QString& caption, const QStringList& subItems = {});
    QTreeWidgetItem* Items(int index) const { return topLevelItem(index); }
    int ItemCount() const { return topLevelItemCount(); }
    // The first selected item's index, or -1.
    int ItemIndex() const;
    bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    void setMultiSelect(bool on);

    void ColumnClick(int column);
    int Compare(QTreeWidgetItem* item1, QTreeWidgetItem* item2);
    void Sort();

    TColumnClickEvent OnColumnClick;
    TCompareEvent OnCompare;

public slots:
    void copy();
    void selectAll() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    int m_sortID = 1;
};

// A row of a list made whole from its texts, which it keeps in one block: a
// million rows are then a million blocks of text rather than one per cell, and
// clearing and refilling such a list walks that much less memory. It answers
// the display and edit roles of those cells from the block; a cell set again
// later, a cell past them and every other role (icons, check boxes, user data,
// alignments) are kept as QTreeWidgetItem keeps them, so the item reads,
// sorts, edits and copies as a plain item made of the same texts. A cell
// without an alignment of its own shows its column's (the header's).
class TqzListItem : public QTreeWidgetItem {
public:
    explicit TqzListItem(const QStringList& cells);
    TqzListItem(const TqzListItem& other) = default;
    TqzListItem& operator=(const TqzListItem&) = delete;

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    // A copy of the same kind (QTreeWidgetItem's own would copy a plain item
    // without the texts), with copies of the children.
    QTreeWidgetItem* clone() const override;

private:
    // Per cell, in front of the texts: where the cell's text ends, whether it
    // is a null text, and whether QTreeWidgetItem keeps it now.
    static constexpr quint32 kNull = 0x80000000u;
    static constexpr quint32 kBase = 0x40000000u;
    static constexpr quint32 kEndMask = 0x3fffffffu;
    quint32 Cell(int column) const;
    void SetCell(int column, quint32 cell);
    QString CellText(int column) const;

    QString m_block;  // the cells' headers (two code units each), then their texts
    int m_count = 0;
};

// Selects those of the list's top-level items that are in items, in one call
// (as runs of neighbouring rows): selecting a row at a time makes the
// selection merge and announce itself once per row.
void SelectTopLevelItems(QTreeWidget* list, const QSet<QTreeWidgetItem*>& items);

}  // namespace qzo::controls
