#pragma once
// Esc during a call the test holds: once `held` says the call waits, a timer of
// the user-interface thread (which runs only while that thread waits in the
// busy state) presses Esc on the window, noting whether the wait was busy.
// Stopped() then checks that the call waited busy and ended within a second
// of the key. A call that blocks the thread instead never sees the key.
//
//   qzo::test::EscWhenHeld esc(&window, [&] { return rule.heldCount() > 0; });
//   ... the call ...
//   esc.Stopped();

#include "platform/wait_cursor.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace qzo::test {

class EscWhenHeld {
public:
    EscWhenHeld(QWidget* window, std::function<bool()> held) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, window, held = std::move(held)] {
            if (m_sinceEsc.isValid() || !held())
                return;
            m_busy = platform::isBusy();
            m_sinceEsc.start();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        m_timer.start(10);
    }

    // Right after the call: it waited in the busy state and Esc ended it
    // within a second.
    void Stopped() {
        const qint64 after = m_sinceEsc.isValid() ? m_sinceEsc.elapsed() : -1;
        m_timer.stop();
        ASSERT_GE(after, 0) << "the call never waited in the busy state";
        EXPECT_LT(after, 1000);
        EXPECT_TRUE(m_busy) << "the call waited outside the busy state";
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceEsc;
    bool m_busy = false;
};

}  // namespace qzo::test
