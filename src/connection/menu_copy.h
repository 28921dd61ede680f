#pragma once
// The connection window's copies of the main window's generated menus (its
// reports and user commands): the copy is emptied and refilled from the main
// window's menu whenever that is rebuilt.

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace qzo::connection {

// The submenu of the window's action `name`, emptied; null when there is none.
QMenu* EmptiedSubMenu(QWidget* window, const QString& name);
// The items of the main window's menu `menuName` before its separator
// `separatorName` (the items behind it are the menu's own commands).
QList<QAction*> MainMenuEntries(const QString& menuName, const QString& separatorName);

}  // namespace qzo::connection
