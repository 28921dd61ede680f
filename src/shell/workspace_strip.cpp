#include "shell/workspace_strip.h"

#include "app/db_form.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>

using namespace qzo::app;

namespace qzo::shell {

namespace {
constexpr int kObjectTypeRole = Qt::UserRole + 1;
constexpr int kSavedTitleRole = Qt::UserRole + 2;
}  // namespace

TqzWorkSpaceList::TqzWorkSpaceList(QWidget* parent) : TqzListView(parent) {
    setObjectName(QStringLiteral("lstWorkSpace"));
    setToolTip(tr("頻繁に利用するオブジェクトを登録する事で、すばやくオブジェクト情報を参照できます。"));
    setColumnCount(4);
    setHeaderLabels({tr("タイトル"), tr("オブジェクト名"), tr("スキーマ"), tr("データベース")});
    setColumnWidth(0, 200);
    setColumnWidth(1, 160);
    setColumnWidth(2, 160);
    setColumnWidth(3, 160);
    setMultiSelect(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMinimumSize(1, 1);
    SetViewStyle(1);
}

void TqzWorkSpaceList::SetViewStyle(int style) {
    m_viewStyle = style;
    const bool details = style == 3;
    header()->setVisible(details);
    for (int c = 1; c < 4; ++c)
        setColumnHidden(c, !details);
    setIconSize(style == 0 ? QSize(32, 32) : QSize(16, 16));
    // Laid out again with the new rows.
    doItemsLayout();
}

int TqzWorkSpaceList::ItemObjectType(const QTreeWidgetItem* item) {
    return item->data(0, kObjectTypeRole).toInt();
}

QString TqzWorkSpaceList::ItemSavedTitle(const QTreeWidgetItem* item) {
    return item->data(0, kSavedTitleRole).toString();
}

void TqzWorkSpaceList::SetItemSavedTitle(QTreeWidgetItem* item, const QString& title) {
    item->setData(0, kSavedTitleRole, title);
}

void TqzWorkSpaceList::dragEnterEvent(QDragEnterEvent* e) {
    if (DragSourceForm && DragSourceForm(e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TqzWorkSpaceList::dragMoveEvent(QDragMoveEvent* e) {
    if (DragSourceForm && DragSourceForm(e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TqzWorkSpaceList::dropEvent(QDropEvent* e) {
    TqzDBForm* form = DragSourceForm ? DragSourceForm(e->source()) : nullptr;
    if (!form) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (OnDropObjects)
        OnDropObjects(form, qobject_cast<QWidget*>(e->source()));
}

void TqzWorkSpaceList::keyPressEvent(QKeyEvent* e) {
    if (!Editing()) {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && OnOpen) {
            OnOpen();
            return;
        }
        if (e->key() == Qt::Key_Delete && OnDelete) {
            OnDelete();
            return;
        }
    }
    TqzListView::keyPressEvent(e);
}

void TqzWorkSpaceList::mouseDoubleClickEvent(QMouseEvent* e) {
    if (itemAt(e->position().toPoint()) && OnOpen) {
        OnOpen();
        return;
    }
    TqzListView::mouseDoubleClickEvent(e);
}

}  // namespace qzo::shell
