#pragma once
// The report-style list of object lists, monitors and histories. Clicking a
// column header sorts by it (again: reversed); right-aligned columns compare
// as numbers, the others as locale-aware text. Copy takes the captions of the
// selected items; select all selects every item in multi-selection.

#include <QSet>
#include <QTreeWidget>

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

// Selects those of the list's top-level items that are in items, in one call
// (as runs of neighbouring rows): selecting a row at a time makes the
// selection merge and announce itself once per row.
void SelectTopLevelItems(QTreeWidget* list, const QSet<QTreeWidgetItem*>& items);

}  // namespace qzo::controls
