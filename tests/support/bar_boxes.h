#pragma once
// The boxes that go with a window's tool bars (a connection combo, a name, a
// file or a find box), as a narrow window shows them. A bar narrower than its
// items hides the last ones behind its "»", which offers the buttons but no
// boxes: a box in a bar cannot be reached in a narrow window. A box beside a
// bar must lie inside its window, at no less than its least width.

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

namespace qzo::test {

// A box the user types in or chooses from (a check box of a bar can be offered
// by its "»" as a menu entry; a box cannot).
inline bool IsInputBox(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
            !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()));
}

inline QString WidgetName(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The boxes that sit in one of the window's tool bars, as "bar › box".
inline QStringList BoxesInToolBars(const QWidget* window) {
    QStringList found;
    for (const QToolBar* bar : window->findChildren<QToolBar*>())
        for (const QWidget* w : bar->findChildren<QWidget*>())
            if (IsInputBox(w))
                found << WidgetName(bar) + QStringLiteral(" › ") + WidgetName(w);
    return found;
}

// The row (a horizontal box layout) that holds the bar, or null.
inline QBoxLayout* RowOf(const QWidget* bar, QLayout* layout) {
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == bar) {
            auto* row = qobject_cast<QBoxLayout*>(layout);
            return row && (row->direction() == QBoxLayout::LeftToRight ||
                           row->direction() == QBoxLayout::RightToLeft)
                       ? row
                       : nullptr;
        }
        if (QBoxLayout* row = RowOf(bar, item->layout()))
            return row;
    }
    return nullptr;
}

// The boxes that stand beside a tool bar of the window, each shown one checked
// to lie inside the window at no less than its least width; counts them in
// *seen. What is wrong, as "box: what".
inline QStringList BoxesBesideBarsOutOfSight(QWidget* window, int* seen = nullptr) {
    QStringList faults;
    const QRect inside = window->rect();
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        QBoxLayout* row = bar->parentWidget() ? RowOf(bar, bar->parentWidget()->layout()) : nullptr;
        if (!row)
            continue;
        for (int i = 0; i < row->count(); ++i) {
            QWidget* beside = row->itemAt(i)->widget();
            if (!beside || beside == bar || !beside->isVisible())
                continue;
            QList<QWidget*> boxes = beside->findChildren<QWidget*>();
            boxes.prepend(beside);
            for (QWidget* box : boxes) {
                if (!IsInputBox(box) || !box->isVisible())
                    continue;
                if (seen)
                    ++*seen;
                const QRect shown(box->mapTo(window, QPoint(0, 0)), box->size());
                if (!inside.contains(shown))
                    faults << WidgetName(box) + QStringLiteral(": at %1,%2 %3x%4, outside the window's %5x%6")
                                                    .arg(shown.x())
                                                    .arg(shown.y())
                                                    .arg(shown.width())
                                                    .arg(shown.height())
                                                    .arg(inside.width())
                                                    .arg(inside.height());
                const int least =
                    box->minimumWidth() > 0 ? box->minimumWidth() : box->minimumSizeHint().width();
                if (box->width() + 1 < least)
                    faults << WidgetName(box) +
                                  QStringLiteral(": %1 wide, less than its %2").arg(box->width()).arg(least);
            }
        }
    }
    return faults;
}

}  // namespace qzo::test
