#include "controls/tree_view.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace qzo::controls {

TqzTreeNode::TqzTreeNode(TqzTreeView* tree) : QTreeWidgetItem(tree) {}
TqzTreeNode::TqzTreeNode(TqzTreeNode* parent) : QTreeWidgetItem(parent) {}

QStringList TqzTreeNode::SubItems() const {
    QStringList items;
    for (int i = 0; i < m_subCount; ++i)
        items << text(i + 1);
    return items;
}

void TqzTreeNode::setSubItems(const QStringList& items) {
    for (int i = int(items.size()); i < m_subCount; ++i)
        QTreeWidgetItem::setText(i + 1, QString());
    m_subCount = int(items.size());
    for (int i = 0; i < m_subCount; ++i)
        QTreeWidgetItem::setText(i + 1, items[i]);
}

namespace {
bool asciiEqualNoCase(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= 'a' && x <= 'z')
            x -= 32;
        if (y >= 'a' && y <= 'z')
            y -= 32;
        if (x != y)
            return false;
    }
    return true;
}

template <typename Match>
TqzTreeNode* findChild(const QTreeWidgetItem* node, bool recurse, const Match& match) {
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* item = node->child(i);
        auto* child = dynamic_cast<TqzTreeNode*>(item);
        if (child && match(child))
            return child;
        if (recurse)
            if (TqzTreeNode* found = findChild(item, true, match))
                return found;
    }
    return nullptr;
}

class SubItemDelegate : public QStyledItemDelegate {
public:
    explicit SubItemDelegate(TqzTreeView* tree) : QStyledItemDelegate(tree), m_tree(tree) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() > 0 && m_tree->OnCustomDrawSubItem) {
            auto* node = dynamic_cast<TqzTreeNode*>(m_tree->itemFromIndex(index.siblingAtColumn(0)));
            bool defaultDraw = true;
            if (node)
                m_tree->OnCustomDrawSubItem(m_tree, node, index.column() - 1, option.state, option.rect,
                                            defaultDraw);
            if (!defaultDraw)
                return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TqzTreeView* m_tree;
};
}  // namespace

TqzTreeNode* TqzTreeNode::FindName(const QString& s, bool recurse) const {
    return findChild(this, recurse, [&](const TqzTreeNode* n) { return asciiEqualNoCase(n->Text(), s); });
}

TqzTreeNode* TqzTreeNode::FindData(const void* p, bool recurse) const {
    return findChild(this, recurse, [&](const TqzTreeNode* n) { return n->Data == p; });
}

TqzTreeView::TqzTreeView(QWidget* parent) : QTreeWidget(parent) {
    setItemDelegate(new SubItemDelegate(this));
}

TqzTreeNode* TqzTreeView::AddChild(TqzTreeNode* parent, const QString& text) {
    TqzTreeNode* node = parent ? new TqzTreeNode(parent) : new TqzTreeNode(this);
    node->setText(text);
    return node;
}

void TqzTreeView::mousePressEvent(QMouseEvent* e) {
    // A click on empty space leaves no node selected.
    if (!itemAt(e->position().toPoint())) {
        setCurrentItem(nullptr);
        clearSelection();
    }
    QTreeWidget::mousePressEvent(e);
}

void TqzTreeView::scrollContentsBy(int dx, int dy) {
    QTreeWidget::scrollContentsBy(dx, dy);
    if (OnScroll)
        OnScroll(this);
}

}  // namespace qzo::controls
