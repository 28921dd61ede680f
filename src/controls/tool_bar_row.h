#pragma once
// A tool bar with the boxes that go with it (a connection combo, a name, a file
// or a find box) in one row.

#include <QList>

class QBoxLayout;
class QToolBar;
class QWidget;

namespace qzo::controls {

// The boxes stand beside the bar in `row`, in their order, and the room left
// over goes after them. A bar narrower than its items hides the last ones
// behind its "»", which offers the buttons (each also in the window's menu)
// but no boxes: in the bar, a box of a narrow window could not be reached.
// Beside it, the boxes keep their width and only the bar gives up room.
void PlaceBesideBar(QBoxLayout* row, QToolBar* bar, const QList<QWidget*>& boxes);
// The same in a row panel of its own on parent, for the window's layout.
QWidget* BarRow(QWidget* parent, QToolBar* bar, const QList<QWidget*>& boxes);

}  // namespace qzo::controls
