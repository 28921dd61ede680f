#pragma once
// The items of the menus made from the user's files (user commands, report
// definitions) and the windows' copies of them: each carries the name of its
// file, and shows it with its own "&" (a command "R&D report"), where a menu
// would take the letter after the "&" for the item's mnemonic and hide the "&".

#include <QString>

class QAction;

namespace qzo::app {

// A menu item's caption for a name the user gave: the "&" goes doubled, as for
// the task bar (the menu draws one).
QString MenuItemText(const QString& name);

// The user command an item of the user-command menu (or a window's copy of it)
// runs: the name it carries, else its caption. (ReportNameOf is the same for the
// report items.)
QString CommandNameOf(const QAction* item);

// Give an item the name it stands for and the caption that shows it.
void NameReportItem(QAction* item, const QString& name);
void NameCommandItem(QAction* item, const QString& name);

}  // namespace qzo::app
