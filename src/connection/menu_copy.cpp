#include "connection/menu_copy.h"

#include "app/base_form.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

using namespace qzo::app;

namespace qzo::connection {

QMenu* EmptiedSubMenu(QWidget* window, const QString& name) {
    QMenu* menu = nullptr;
    for (QAction* a : window->findChildren<QAction*>(name))
        if (a->menu())
            menu = a->menu();
    if (!menu)
        return nullptr;
    for (QAction* item : menu->actions()) {
        menu->removeAction(item);
        delete item;
    }
    return menu;
}

QList<QAction*> MainMenuEntries(const QString& menuName, const QString& separatorName) {
    QList<QAction*> out;
    QWidget* main = qzMain() ? qzMain()->MainWidget() : nullptr;
    QMenu* source = main ? main->findChild<QMenu*>(menuName) : nullptr;
    if (!source)
        return out;
    for (QAction* entry : source->actions()) {
        if (entry->objectName() == separatorName || entry->isSeparator())
            break;
        out << entry;
    }
    return out;
}

}  // namespace qzo::connection
