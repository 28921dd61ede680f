#include "shell/task_bar.h"

#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/connection_mgr.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

using namespace qzo::app;

namespace qzo::shell {

TqzTaskBar::TqzTaskBar(QWidget* parent) : QTabBar(parent) {
    setShape(QTabBar::RoundedSouth);
    setMouseTracking(true);
    setExpanding(false);
    setDrawBase(false);
    setIconSize(QSize(16, 16));
    setElideMode(Qt::ElideNone);
    // A click brings the tab's window to the front even when its tab is the
    // current one already (a window raised by other means leaves it so), and
    // for every kind of window, connection windows included.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            BringToFront(tabData(index).toInt());
    });
}

QMdiSubWindow* TqzTaskBar::ChildOf(const QMdiArea* area, std::int32_t formId) {
    if (!area)
        return nullptr;
    for (QMdiSubWindow* child : area->subWindowList()) {
        const QWidget* window = MdiChildWindow(child);
        if (static_cast<std::int32_t>(static_cast<std::uint32_t>(reinterpret_cast<quintptr>(window))) ==
            formId)
            return child;
    }
    return nullptr;
}

void TqzTaskBar::BringToFront(std::int32_t formId) {
    QMdiArea* area = qzMain() ? qzMain()->MdiArea() : nullptr;
    QMdiSubWindow* child = ChildOf(area, formId);
    if (!child)
        return;
    if (child->isMinimized())
        child->showNormal();
    child->show();
    area->setActiveSubWindow(child);
    child->raise();
    if (QWidget* window = MdiChildWindow(child); window && !window->isAncestorOf(QApplication::focusWidget()))
        window->setFocus();
}

QSize TqzTaskBar::tabSizeHint(int index) const {
    QFont bold = font();
    bold.setBold(true);
    // The texts hold a doubled "&" for one drawn.
    const int text =
        QFontMetrics(bold).size(Qt::TextSingleLine | Qt::TextHideMnemonic, tabText(index)).width();
    return QSize(iconSize().width() + 8 + text + 10, qMax(22, QFontMetrics(bold).height() + 8));
}

void TqzTaskBar::paintEvent(QPaintEvent*) {
    // Without the connection manager (the program is stopping) nothing is drawn.
    if (!qzConectionMgr)
        return;
    QPainter p(this);
    const int iconWidth = iconSize().width();
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const std::int32_t session = qzConectionMgr->L_fncGetSessionID(tabData(i).toInt());
        const QColor back = ColorToQColor(qzConectionMgr->L_fncGetBackgroundColor(session));
        const QColor fore = ColorToQColor(qzConectionMgr->L_fncGetForegroundColor(session));
        // The caption in the connection's own text colour where it reads on its colour.
        const QColor ink = qzo::app::ReadableTextOn(back, fore);
        const QPixmap icon = tabIcon(i).pixmap(iconSize());
        QFont f = font();
        if (i == currentIndex()) {
            p.setBrush(back);
            p.setPen(QPen(fore, 1, Qt::DotLine));
            p.drawRect(QRect(QPoint(r.left() + 3, r.top() + 3),
                             QPoint(r.left() + r.width() - 2, r.top() + r.height() - 2)));
            if (!icon.isNull())
                p.drawPixmap(r.left() + 5, r.top() + 4, icon);
            f.setBold(true);
            p.setFont(f);
            p.setPen(ink);
            p.drawText(QRect(r.left() + iconWidth + 8, r.top() + 6, r.width(), r.height()),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextHideMnemonic, tabText(i));
        } else {
            p.fillRect(r, back);
            if (!icon.isNull())
                p.drawPixmap(r.left() + 4, r.top(), icon);
            p.setFont(f);
            p.setPen(ink);
            p.drawText(QRect(r.left() + iconWidth + 8, r.top() + 1, r.width(), r.height()),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextHideMnemonic, tabText(i));
        }
    }
}

void TqzTaskBar::RememberTabAt(const QPoint& pos) {
    const int tab = tabAt(pos);
    m_mouseOver = tab < 0 ? 0 : tabData(tab).toInt();
}

void TqzTaskBar::mouseMoveEvent(QMouseEvent* e) {
    RememberTabAt(e->position().toPoint());
    QTabBar::mouseMoveEvent(e);
}

void TqzTaskBar::tabRemoved(int index) {
    QTabBar::tabRemoved(index);
    // The window of the remembered tab has gone: its FormID names nothing (or,
    // once its address is used again, another window), and the next tab now
    // lies where it was. A right-click or a move names the tab again.
    if (m_mouseOver && TaskTabIndex(this, m_mouseOver) < 0)
        m_mouseOver = 0;
}

}  // namespace qzo::shell
