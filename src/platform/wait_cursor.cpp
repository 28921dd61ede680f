#include "platform/wait_cursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace qzo::platform {

namespace {
int g_depth = 0;
bool g_escape = false;

class EscapeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            g_escape = true;
        return QObject::eventFilter(watched, event);  // never consumes the key
    }
};

QPointer<EscapeWatch> g_watch;
}  // namespace

WaitCursor::WaitCursor() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (g_depth++ == 0)
        resetEscapePressed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_active = true;
}

WaitCursor::~WaitCursor() {
    if (!m_active)
        return;
    --g_depth;
    QApplication::restoreOverrideCursor();
}

void installEscapeWatch() {
    if (g_watch || !QCoreApplication::instance())
        return;
    g_watch = new EscapeWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_watch);
}

bool escapePressed() {
    installEscapeWatch();
    QCoreApplication::processEvents();
    return std::exchange(g_escape, false);
}

void resetEscapePressed() { g_escape = false; }

}  // namespace qzo::platform
