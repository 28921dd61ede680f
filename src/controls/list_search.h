#pragma once
// The find-next of the small search edits beside lists: case-insensitive,
// from the entry after the current one, wrapping to the top; the hit is
// selected, or the user is told that nothing was found.

#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace qzo::controls {

class TqzCheckListBox;
class TqzListView;
class TqzStringGrid;

// Makes the focused control take over a value still being typed (its
// leave-focus handling runs), before an editor reads its controls.
void CommitActiveControl();

void FindInListBox(QLineEdit* edit, QListWidget* listBox);
void FindInCheckListBox(QLineEdit* edit, TqzCheckListBox* checkListBox);
void FindInListView(QLineEdit* edit, TqzListView* listView);
void FindInStringGrid(QLineEdit* edit, TqzStringGrid* grid, int col, int startRow);

// The SQL history (mode other than 2) or favourites (mode 2) list: captions,
// and for items with sub-items also the SQL file behind the item, read from
// historyFolder. historyIndex and favouritesIndex are the shared index lists;
// a favourites entry holds the file name followed by further text.
// Reading the files runs under the wait cursor and stops, silently, on Esc.
void FindInFileList(QLineEdit* edit, TqzListView* listView, int mode, const QString& historyFolder,
                    const QStringList& historyIndex, const QStringList& favouritesIndex);
// The same over the shared history lists (G_SQLLogIndex, G_SQLLogFIndex) and the
// history folder of the general options (TempDir).
void FindInFileList(QLineEdit* edit, TqzListView* listView, int mode);

}  // namespace qzo::controls
