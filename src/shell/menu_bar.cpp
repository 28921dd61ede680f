#include "shell/menu_bar.h"

#include "app/color_scheme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QStylePainter>

namespace qzo::shell {

QColor BarColor() {
    return qzo::app::SchemeColor(qzo::app::TSchemeRole::Bar);
}

QColor HotItemColor() {
    return qzo::app::SchemeColor(qzo::app::TSchemeRole::HotItem);
}

TqzMenuBar::TqzMenuBar(QWidget* parent) : QMenuBar(parent) {
    setAutoFillBackground(false);
}

void TqzMenuBar::paintEvent(QPaintEvent* e) {
    QStylePainter p(this);
    // The whole bar first: the part right of the last item and any strip below the
    // lowest row (a maximised child's buttons) get the bar colour too.
    p.fillRect(rect(), BarColor());
    const QList<QAction*> items = actions();
    for (QAction* action : items) {
        const QRect r = actionGeometry(action);
        if (!r.isValid() || !e->rect().intersects(r) || !action->isVisible())
            continue;
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        option.rect = r;
        const bool hot = option.state & (QStyle::State_Selected | QStyle::State_Sunken);
        QPalette pal = option.palette;
        if (hot) {
            p.fillRect(r, HotItemColor());
            // the scheme's own caption colour: the platform's highlighted text is
            // made for its highlight, not for this light blue
            const QColor caption = qzo::app::SchemeColor(qzo::app::TSchemeRole::HotItemText);
            for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
                pal.setColor(role, caption);
        }
        // The item itself on the bar colour: let the style draw only the caption.
        option.state &= ~(QStyle::State_Selected | QStyle::State_Sunken);
        option.palette = pal;
        option.palette.setColor(QPalette::Window, hot ? HotItemColor() : BarColor());
        option.palette.setColor(QPalette::Button, hot ? HotItemColor() : BarColor());
        p.drawControl(QStyle::CE_MenuBarItem, option);
        // Some styles close each item with a bottom line; on a coloured bar that
        // reads as broken underlines between the items.
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), hot ? HotItemColor() : BarColor());
    }
}

}  // namespace qzo::shell
