/*
 * Turns stored window and pane sizes into usable ones and sets splitters up to match. Window sides
 * fall back to a given size, while pane sizes are clamped against the total, with StoredSplit
 * building on StoredPaneSize.
 */
#include "app/pane_size.h"

#include "app/qz_registry.h"

#include <QSplitter>

#include <algorithm>

namespace qzo::app {

QSize StoredWindowSize(QSize stored, QSize fallback) {
    // Each side is judged alone: 100x500 with fallback 800x600 gives 800x500.
    const QSize size(stored.width() < kMinWindowSize.width() ? fallback.width() : stored.width(),
                     stored.height() < kMinWindowSize.height() ? fallback.height() : stored.height());
    // The fallback itself may be below the minimum.
    return size.expandedTo(kMinWindowSize);
}

QSize ReadWindowSize(const TqzRegistry& reg, QSize fallback) {
    return StoredWindowSize(QSize(reg.GetInteger(QStringLiteral("Width"), fallback.width()),
                                  reg.GetInteger(QStringLiteral("Height"), fallback.height())),
                            fallback);
}

int StoredPaneSize(int stored, int total, int minimum) {
    // The inner max keeps clamp's bounds in order: total 100 with minimum 60 would otherwise give
    // 60..40, which is undefined.
    return std::clamp(stored, minimum, std::max(minimum, total - minimum));
}

QList<int> StoredSplit(int total, int stored, int index, int minimum) {
    const int kept = StoredPaneSize(stored, total, minimum);
    const int other = std::max(minimum, total - kept);
    return index == 0 ? QList<int>{kept, other} : QList<int>{other, kept};
}

// Reaches only panes already in the splitter, so add them first.
void KeepPanesOpen(QSplitter* splitter, int grow, int minimum) {
    splitter->setChildrenCollapsible(false);
    const bool vertical = splitter->orientation() == Qt::Vertical;
    for (int i = 0; i < splitter->count(); ++i) {
        QWidget* pane = splitter->widget(i);
        // A larger minimum already set on the pane stays.
        if (vertical)
            pane->setMinimumHeight(std::max(pane->minimumHeight(), minimum));
        else
            pane->setMinimumWidth(std::max(pane->minimumWidth(), minimum));
        splitter->setStretchFactor(i, i == grow ? 1 : 0);
    }
}

}  // namespace qzo::app
