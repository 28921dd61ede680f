#include "toolkit/command_bar.h"

#include "app/base_form.h"
#include "controls/tool_button.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

using namespace qzo::app;

namespace qzo::toolkit {

QAction* MakeToolAction(QObject* parent, const char* name, const QString& caption, const QString& hint,
                        int image) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(QString::fromLatin1(name));
    if (image >= 0)
        a->setIcon(MainImage(image));
    if (!hint.isNull()) {
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    return a;
}

void AddToolAction(QToolBar* bar, QAction* action) {
    bar->addAction(action);
    if (QWidget* w = bar->widgetForAction(action))
        w->setObjectName(QStringLiteral("btn") + action->objectName().mid(3));
}

QToolBar* MakeCommandBar(QWidget* parent, const QList<QAction*>& actions) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("tolCmd"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : actions) {
        if (a)
            AddToolAction(bar, a);
        else
            bar->addSeparator();
    }
    return bar;
}

TConnectionPanel MakeConnectionPanel(QToolBar* bar) {
    bar->addSeparator();
    TConnectionPanel p;
    p.panel = new QWidget(bar);
    p.panel->setObjectName(QStringLiteral("pnlName"));
    p.layout = new QHBoxLayout(p.panel);
    p.layout->setContentsMargins(2, 0, 2, 0);
    p.layout->addWidget(new QLabel(QCoreApplication::translate("qzo::toolkit", "　データベース"), p.panel));
    p.combo = new TqzDBComboBox(p.panel);
    p.combo->setObjectName(QStringLiteral("cmbDBName"));
    p.combo->setMinimumWidth(200);
    p.layout->addWidget(p.combo);
    return p;
}

void WidenToolButtons(QToolBar* bar, bool actionsOnly) {
    QList<QToolButton*> buttons;
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (!actionsOnly || b->defaultAction())
            buttons << b;
    WidenToolButtons(buttons);
}

void WidenToolButtons(const QList<QToolButton*>& buttons) {
    for (QToolButton* b : buttons)
        b->setMinimumWidth(controls::kToolButtonWidth);
}

}  // namespace qzo::toolkit
