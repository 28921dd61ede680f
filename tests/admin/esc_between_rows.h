#pragma once
// Esc between two rows of a window's walk over its selected rows: the first
// row's call takes the key and still ends well, so the walk stops between it
// and the next row rather than on a cancelled call.

#include "support/esc_when_held.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace qzo::admin::test {

// Runs walk on window, whose first call first holds (with .hold().ignoresCancel()):
// Esc goes to the window while that call waits, and the call is let go after it.
inline void WalkWithEscAfterFirstRow(QWidget* window, qzo::test::Rule& first,
                                     const std::function<void()>& walk) {
    // A loop heeds only an Esc meant for one of the program's windows.
    window->window()->show();
    QApplication::setActiveWindow(window->window());
    qzo::test::EscWhenHeld esc(window, [&first] { return first.heldCount() > 0; });
    QTimer release;
    QObject::connect(&release, &QTimer::timeout, [&] {
        if (esc.pressed() && first.heldCount() > 0)
            first.release();
    });
    release.start(1);
    walk();
}

}  // namespace qzo::admin::test
