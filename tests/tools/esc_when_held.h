#pragma once
// Esc pressed on a window while the scripted server holds a call of a rule, as a
// user stops a long read.

#include "support/scripted_server.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

namespace qzo::tools::test {

// Presses Esc on target once the rule holds a call. A call the key did not end
// is released after three seconds, with the poll timer, so it can neither hang
// the test nor reach a later one.
inline void EscWhenHeld(QWidget* target, qzo::test::Rule& slow, QTimer& poll) {
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [target, &slow, &poll] {
        if (slow.heldCount() == 0)
            return;
        poll.stop();
        QTest::keyClick(target, Qt::Key_Escape);
        QTimer::singleShot(3000, &poll, [&slow] {
            if (slow.heldCount() > 0)
                slow.release();
        });
    });
    poll.start();
}

}  // namespace qzo::tools::test
