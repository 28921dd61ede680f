#pragma once
// Presses Esc while a statement runs, as the user does: once a rule of the
// scripted server holds its call, an Esc key press is posted to the target
// (any widget: the busy state notes Esc wherever it goes), which cancels the
// call; the call then ends with the user's own cancel. Stops with its scope.
// Header-only: the compiled part of the support library links no widgets.

#include "support/scripted_server.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qzo::test {

class TEscOnHold {
public:
    TEscOnHold(QWidget* target, Rule& rule) : m_target(target), m_rule(rule) {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_rule.heldCount() == 0 || !m_target)
                return;
            m_timer.stop();
            pressed = true;
            QCoreApplication::postEvent(m_target,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        });
        m_timer.start();
    }
    TEscOnHold(const TEscOnHold&) = delete;
    TEscOnHold& operator=(const TEscOnHold&) = delete;

    bool pressed = false;

private:
    QPointer<QWidget> m_target;
    Rule& m_rule;
    QTimer m_timer;
};

}  // namespace qzo::test
