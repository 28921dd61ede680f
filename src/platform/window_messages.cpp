#include "platform/window_messages.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace qzo::platform {

namespace {
QList<QPointer<QObject>> mdiTargets(QMdiArea* area) {
    QList<QPointer<QObject>> targets;
    if (!area)
        return targets;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        // A sub-window whose deletion is under way (a window that sends while it
        // closes) is still listed, but is no longer a sub-window: its own part is
        // gone, and so is the window inside it, or that is going too.
        const QObject* object = sub;
        if (!object->inherits("QMdiSubWindow"))
            continue;
        targets << QPointer<QObject>(sub->widget() ? static_cast<QObject*>(sub->widget()) : sub);
    }
    return targets;
}
}  // namespace

int WindowMessage::messageOf(const QEvent* event) {
    const int t = int(event->type());
    return t > WM_APP && t <= WM_CODEASSIST ? t : 0;
}

qintptr sendWindowMessage(QObject* target, int message, qintptr wParam, qintptr lParam) {
    if (!target)
        return 0;
    WindowMessage event(message, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
    return event.result();
}

void postWindowMessage(QObject* target, int message, qintptr wParam, qintptr lParam) {
    if (target)
        QCoreApplication::postEvent(target, new WindowMessage(message, wParam, lParam));
}

void sendToMdiChildren(QMdiArea* area, int message, qintptr wParam, qintptr lParam) {
    // Handlers may close windows (WM_DBCHANGE closes those whose connection is
    // gone), so the list is taken first and each entry checked before use.
    for (const QPointer<QObject>& target : mdiTargets(area))
        if (target)
            sendWindowMessage(target, message, wParam, lParam);
}

void postToMdiChildren(QMdiArea* area, int message, qintptr wParam, qintptr lParam) {
    for (const QPointer<QObject>& target : mdiTargets(area))
        postWindowMessage(target, message, wParam, lParam);
}

}  // namespace qzo::platform
