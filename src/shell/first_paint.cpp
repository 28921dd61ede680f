#include "shell/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace qzo::shell {

namespace {
// Posted to itself by the first paint.
const QEvent::Type kAfterPaint = QEvent::Type(QEvent::registerEventType());
}  // namespace

TFirstPaint::TFirstPaint(QWidget* widget, std::function<void()> then)
    : m_widget(widget), m_then(std::move(then)) {
    widget->installEventFilter(this);
    QTimer::singleShot(2000, this, [this] { Run(); });
}

bool TFirstPaint::eventFilter(QObject*, QEvent* event) {
    // After the paint itself, once its event has been handled: an event of the
    // high priority goes before the events already waiting, which a zero timer
    // would wait for.
    if (event->type() == QEvent::Paint && m_then && !m_painted) {
        m_painted = true;
        QCoreApplication::postEvent(this, new QEvent(kAfterPaint), Qt::HighEventPriority);
    }
    return false;
}

bool TFirstPaint::event(QEvent* event) {
    if (event->type() == kAfterPaint) {
        Run();
        return true;
    }
    return QObject::event(event);
}

void TFirstPaint::Run() {
    if (!m_then)
        return;
    m_widget->removeEventFilter(this);
    std::exchange(m_then, nullptr)();
}

}  // namespace qzo::shell
