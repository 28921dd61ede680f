#pragma once
// Rows for the scripted server that press Esc on a window while they are being
// read: after the tenth row the key is posted to the window, and the rows after
// it come slowly enough for the reader to look at the events between them.

#include "support/scripted_server.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <functional>

namespace qzo::test {

inline RowGenerator EscAfterTenRows(QWidget* window, std::function<Row(qint64)> row) {
    return [window, row = std::move(row)](qint64 i, Row& out) {
        // The rows come from the session's worker; the key goes to the window.
        if (i == 10)
            QMetaObject::invokeMethod(
                window,
                [window] {
                    QCoreApplication::postEvent(
                        window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                },
                Qt::QueuedConnection);
        if (i > 10)
            QThread::usleep(200);
        out = row(i);
    };
}

}  // namespace qzo::test
