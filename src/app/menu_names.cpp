#include "app/menu_names.h"

#include <QAction>
#include <QVariant>

namespace qzo::app {

QString MenuItemText(const QString& name) {
    return QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString CommandNameOf(const QAction* item) {
    const QVariant name = item->property("commandName");
    return name.isValid() ? name.toString() : item->text();
}

void NameReportItem(QAction* item, const QString& name) {
    // the property ReportNameOf and MarkReportCopy read
    item->setProperty("reportName", name);
    item->setText(MenuItemText(name));
}

void NameCommandItem(QAction* item, const QString& name) {
    item->setProperty("commandName", name);
    item->setText(MenuItemText(name));
}

}  // namespace qzo::app
