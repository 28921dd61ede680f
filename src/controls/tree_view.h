#pragma once
// A tree whose nodes carry extra text columns (sub-items) under the header's
// sections: execution plans, parameter and constraint lists and the like.

#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <functional>

namespace qzo::controls {

class TqzTreeView;

class TqzTreeNode : public QTreeWidgetItem {
public:
    explicit TqzTreeNode(TqzTreeView* tree);
    explicit TqzTreeNode(TqzTreeNode* parent);

    QString Text() const { return text(0); }
    void setText(const QString& text) { QTreeWidgetItem::setText(0, text); }

    void* Data = nullptr;   // owned by the caller
    void* Data2 = nullptr;  // owned by the caller
    void* Data3 = nullptr;  // owned by the caller

    // The extra columns, shown from the header's second section on.
    QStringList SubItems() const;
    void setSubItems(const QStringList& items);

    // None where the item is not one of ours (an item added behind the tree's back).
    TqzTreeNode* Parent() const { return dynamic_cast<TqzTreeNode*>(parent()); }
    int Count() const { return childCount(); }
    TqzTreeNode* Item(int index) const { return dynamic_cast<TqzTreeNode*>(child(index)); }

    // The first child whose text equals s (ASCII case-insensitive); with
    // recurse, each child's subtree is searched right after that child.
    TqzTreeNode* FindName(const QString& s, bool recurse) const;
    // The same search by the Data pointer.
    TqzTreeNode* FindData(const void* p, bool recurse) const;

private:
    int m_subCount = 0;
};

class TqzTreeView : public QTreeWidget {
    Q_OBJECT
public:
    using TTVCustomDrawSubItemEvent =
        std::function<void(TqzTreeView* sender, TqzTreeNode* node, int index, QStyle::State state,
                           const QRect& rect, bool& defaultDraw)>;
    using TNotifyEvent = std::function<void(TqzTreeView* sender)>;

    explicit TqzTreeView(QWidget* parent = nullptr);

    // The header whose sections the sub-items are drawn under.
    QHeaderView* HeaderControl() const { return header(); }

    TqzTreeNode* AddChild(TqzTreeNode* parent, const QString& text);
    TqzTreeNode* Selected() const { return dynamic_cast<TqzTreeNode*>(currentItem()); }

    TTVCustomDrawSubItemEvent OnCustomDrawSubItem;
    TNotifyEvent OnScroll;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
};

}  // namespace qzo::controls
