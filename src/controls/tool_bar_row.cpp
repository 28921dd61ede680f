#include "controls/tool_bar_row.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QToolBar>
#include <QWidget>

namespace qzo::controls {

void PlaceBesideBar(QBoxLayout* row, QToolBar* bar, const QList<QWidget*>& boxes) {
    row->addWidget(bar);
    for (QWidget* box : boxes)
        row->addWidget(box);
    row->addStretch(1);
}

QWidget* BarRow(QWidget* parent, QToolBar* bar, const QList<QWidget*>& boxes) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(bar->objectName() + QStringLiteral("Row"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    PlaceBesideBar(row, bar, boxes);
    return panel;
}

}  // namespace qzo::controls
