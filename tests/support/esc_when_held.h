#pragma once
// Esc during a call the test holds, as the user presses it: once `held` says
// the call waits (or the scripted server's rule holds its call), a timer of the
// user-interface thread (which runs only while that thread waits in the busy
// state) presses Esc on the window, noting whether the wait was busy. The busy
// state notes Esc wherever it goes and cancels the call, which then ends with
// the user's own cancel. pressed() tells whether the key went; Stopped() checks
// that the call waited busy and ended within a second of the key. A call that
// blocks the thread instead never sees the key. Given the rule, a call the key
// did not end is released three seconds after it, so that it fails the test
// instead of hanging it. Stops with its scope.
// Header-only: the compiled part of the support library links no widgets.
//
//   qzo::test::EscWhenHeld esc(&window, [&] { return rule.heldCount() > 0; });
//   ... the call ...
//   esc.Stopped();

#include "platform/wait_cursor.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qzo::test {

class EscWhenHeld {
public:
    EscWhenHeld(QWidget* window, std::function<bool()> held) : m_window(window) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, held = std::move(held)] {
            if (m_sinceEsc.isValid() || !m_window || !held())
                return;
            m_busy = platform::isBusy();
            m_sinceEsc.start();
            m_rescue.start(3000);
            QTest::keyClick(m_window, Qt::Key_Escape);
        });
        m_timer.start(1);
    }
    EscWhenHeld(QWidget* window, Rule& rule) : EscWhenHeld(window, [&rule] { return rule.heldCount() > 0; }) {
        m_rescue.setSingleShot(true);
        QObject::connect(&m_rescue, &QTimer::timeout, [&rule] {
            if (rule.heldCount() > 0)
                rule.release();
        });
    }
    // An Esc that no loop reported is forgotten with the helper: the next
    // test's loops must not stop on it.
    ~EscWhenHeld() {
        m_timer.stop();
        m_rescue.stop();
        if (pressed())
            platform::resetEscapePressed();
    }
    EscWhenHeld(const EscWhenHeld&) = delete;
    EscWhenHeld& operator=(const EscWhenHeld&) = delete;

    bool pressed() const { return m_sinceEsc.isValid(); }

    // Marks where the held call ended, for a call whose own work after the stop
    // (files written and synced to a busy disk) is no part of the stop's time.
    void CallEnded() {
        if (m_sinceEsc.isValid() && m_endedAfter < 0)
            m_endedAfter = m_sinceEsc.elapsed();
    }

    // Right after the call: it waited in the busy state and Esc ended it
    // within a second.
    void Stopped() {
        const qint64 after = m_endedAfter >= 0      ? m_endedAfter
                             : m_sinceEsc.isValid() ? m_sinceEsc.elapsed()
                                                    : -1;
        m_timer.stop();
        ASSERT_GE(after, 0) << "the call never waited in the busy state";
        EXPECT_LT(after, 1000);
        EXPECT_TRUE(m_busy) << "the call waited outside the busy state";
    }

private:
    QPointer<QWidget> m_window;
    QTimer m_timer;
    QTimer m_rescue;  // only with a rule: connected to nothing otherwise
    QElapsedTimer m_sinceEsc;
    qint64 m_endedAfter = -1;
    bool m_busy = false;
};

// For a table of cases where a call either fails with the error or is stopped
// by the user: the rule answers with the error, or holds its call until the
// helper returned presses Esc on the window.
inline std::optional<EscWhenHeld> FailsOrEsc(bool esc, QWidget* window, Rule& rule, int code,
                                             const QString& message) {
    if (!esc) {
        rule.fails(code, message);
        return std::nullopt;
    }
    rule.hold();
    return std::optional<EscWhenHeld>(std::in_place, window, rule);
}

}  // namespace qzo::test
