#pragma once
// The workspace strip lstWorkSpace: one item per workspace entry of an open
// connection (caption = title, sub-items = object name, schema, connection, icon =
// object type). It accepts drags that start in a connection window's object list,
// opens with Enter and deletes with Delete (not while a caption is edited).
//
// View styles as the layout stores them: 0 icons, 1 small icons, 2 list, 3 details.
// The styles without columns show the titles alone, with large or small icons.

#include "controls/list_view.h"

#include <functional>

namespace qzo::app {
class TqzDBForm;
}

namespace qzo::shell {

class TqzWorkSpaceList : public qzo::controls::TqzListView {
    Q_OBJECT
public:
    explicit TqzWorkSpaceList(QWidget* parent = nullptr);

    int ViewStyle() const { return m_viewStyle; }
    void SetViewStyle(int style);

    // The item's entry values.
    static int ItemObjectType(const QTreeWidgetItem* item);
    static QString ItemObjectName(const QTreeWidgetItem* item) { return item->text(1); }
    static QString ItemSchema(const QTreeWidgetItem* item) { return item->text(2); }
    static QString ItemConnect(const QTreeWidgetItem* item) { return item->text(3); }
    // The title before the user's edit began.
    static QString ItemSavedTitle(const QTreeWidgetItem* item);
    static void SetItemSavedTitle(QTreeWidgetItem* item, const QString& title);

    // The connection window whose object list a drag comes from, or null when the
    // drag may not be dropped here (set by the main window).
    std::function<qzo::app::TqzDBForm*(QObject* source)> DragSourceForm;
    // A drop from that window's list.
    std::function<void(qzo::app::TqzDBForm* form, QWidget* sourceList)> OnDropObjects;
    std::function<void()> OnOpen;    // Enter, double-click
    std::function<void()> OnDelete;  // Delete

    bool Editing() const { return state() == QAbstractItemView::EditingState; }

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int m_viewStyle = 1;
};

}  // namespace qzo::shell
