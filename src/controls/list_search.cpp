#include "controls/list_search.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/startup.h"
#include "app/text_services.h"
#include "controls/check_list_box.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTextStream>

#include <functional>

using namespace qzo::app;

namespace qzo::controls {

namespace {

void showNotFound() {
    qzo::app::ShowMessageBox(
        QCoreApplication::translate("qzo::controls::ListSearch", "検索対象が見つかりませんでした。"),
        platform::mb::OK | platform::mb::ICONWARNING);
}

bool contains(const QString& entry, const QString& upperNeedle) {
    return entry.toUpper().contains(upperNeedle);
}

// The search text, after the edit got the focus; empty means: do nothing.
QString searchText(QLineEdit* edit) {
    edit->setFocus();
    return edit->text().toUpper();
}

// First pass from current + 1 to the end, then (only with a current entry)
// from the top to the current entry inclusive. Returns the hit or -1; -2 when
// cancelled (stop answered true before an entry was tested).
int wrapSearch(int current, int count, const std::function<bool(int)>& matches,
               const std::function<bool()>& stop = {}) {
    for (int i = current + 1; i < count; ++i) {
        if (stop && stop())
            return -2;
        if (matches(i))
            return i;
    }
    if (current >= 0)
        for (int i = 0; i <= current && i < count; ++i) {
            if (stop && stop())
                return -2;
            if (matches(i))
                return i;
        }
    return -1;
}

void selectInListWidget(QListWidget* list, int hit) {
    list->clearSelection();
    list->setCurrentRow(hit, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(hit), QAbstractItemView::PositionAtTop);
}

void selectInListView(TqzListView* view, int hit) {
    view->clearSelection();
    QTreeWidgetItem* item = view->topLevelItem(hit);
    view->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

bool listViewItemMatches(TqzListView* view, int i, const QString& needle) {
    QTreeWidgetItem* item = view->topLevelItem(i);
    const int columns = view->columnCount();
    for (int c = 0; c < columns && c < qMax(1, item->columnCount()); ++c)
        if (contains(item->text(c), needle))
            return true;
    return false;
}

// One history file, read line by line as UTF-8; only files inside the folder.
bool fileMatches(const QString& folder, const QString& fileName, const QString& needle) {
    if (fileName.isEmpty())
        return false;
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(fileName));
    const QString root = QDir::cleanPath(dir.absolutePath()) + QLatin1Char('/');
    if (!path.startsWith(root))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line))
        if (contains(line, needle))
            return true;
    return false;
}

}  // namespace

void CommitActiveControl() {
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return;
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &out);
}

void FindInListBox(QLineEdit* edit, QListWidget* listBox) {
    const QString needle = searchText(edit);
    if (needle.isEmpty())
        return;
    const int hit = wrapSearch(listBox->currentRow(), listBox->count(),
                               [&](int i) { return contains(listBox->item(i)->text(), needle); });
    if (hit < 0)
        showNotFound();
    else
        selectInListWidget(listBox, hit);
}

void FindInCheckListBox(QLineEdit* edit, TqzCheckListBox* checkListBox) {
    FindInListBox(edit, checkListBox);
}

void FindInListView(QLineEdit* edit, TqzListView* listView) {
    const QString needle = searchText(edit);
    if (needle.isEmpty())
        return;
    const int hit = listView->columnCount() == 0
                        ? -1
                        : wrapSearch(listView->ItemIndex(), listView->ItemCount(),
                                     [&](int i) { return listViewItemMatches(listView, i, needle); });
    if (hit < 0)
        showNotFound();
    else
        selectInListView(listView, hit);
}

void FindInStringGrid(QLineEdit* edit, TqzStringGrid* grid, int col, int startRow) {
    const QString needle = searchText(edit);
    if (needle.isEmpty())
        return;
    int hit = -1;
    for (int r = startRow + 1; r < grid->RowCount() && hit < 0; ++r)
        if (contains(grid->Cells(col, r), needle))
            hit = r;
    for (int r = 0; r < grid->RowCount() && hit < 0; ++r)  // the wrap pass covers every row
        if (contains(grid->Cells(col, r), needle))
            hit = r;
    if (hit >= 0)
        grid->setCurrentCell(col, hit);
    grid->setEditorMode(false);
    grid->setEditing(false);
    if (hit < 0)
        showNotFound();
}

void FindInFileList(QLineEdit* edit, TqzListView* listView, int mode, const QString& historyFolder,
                    const QStringList& historyIndex, const QStringList& favouritesIndex) {
    const QString needle = searchText(edit);
    if (needle.isEmpty())
        return;
    auto fileNameOf = [&](int i) -> QString {
        if (mode == 2) {
            const QString entry = favouritesIndex.value(i);
            const qsizetype end = entry.indexOf(QLatin1String(".SQL"));
            return end < 0 ? entry : entry.left(end + 4);
        }
        return historyIndex.value(i);
    };
    int hit = -1;
    {
        // Reading every history file can take a while: Esc ends the search
        // where it stands, leaving the selection as it was and saying nothing.
        // The Esc poll lets events run, so the list may lose items or close.
        const QPointer<TqzListView> view(listView);
        platform::WaitCursor wait;
        hit = wrapSearch(
            listView->ItemIndex(), listView->ItemCount(),
            [&](int i) {
                QTreeWidgetItem* item = listView->topLevelItem(i);
                if (!item)
                    return false;
                if (contains(item->text(0), needle))
                    return true;
                return item->columnCount() > 1 && fileMatches(historyFolder, fileNameOf(i), needle);
            },
            [&] { return qzo::app::IsEscapePressed() || !view; });
        if (!view)
            return;
    }
    if (hit == -2)
        return;
    if (hit < 0)
        showNotFound();
    else
        selectInListView(listView, hit);
}

void FindInFileList(QLineEdit* edit, TqzListView* listView, int mode) {
    FindInFileList(edit, listView, mode, G_Option.TempDir, G_SQLLogIndex, G_SQLLogFIndex);
}

}  // namespace qzo::controls
