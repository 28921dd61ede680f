#pragma once
// The program's window messages, kept at their numbers above WM_APP, as custom
// events that carry the two message parameters. A window handles them in
// event(): check event->type() against windowMessageType(...) and read the
// WindowMessage; a handler may set a result for the sender.

#include <QEvent>
#include <QtGlobal>

class QMdiArea;
class QObject;

namespace qzo::platform {

constexpr int WM_APP = 0x8000;
constexpr int WM_DBCHANGE = WM_APP + 1;    // the connection list changed
constexpr int WM_RELOAD = WM_APP + 2;      // reload what the window shows
constexpr int WM_CODEASSIST = WM_APP + 3;  // code assist at the caret (x, y)

constexpr QEvent::Type windowMessageType(int message) {
    return static_cast<QEvent::Type>(message);
}

class WindowMessage : public QEvent {
public:
    WindowMessage(int message, qintptr wParam, qintptr lParam)
        : QEvent(windowMessageType(message)), m_wParam(wParam), m_lParam(lParam) {}

    int message() const { return int(type()); }
    qintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }
    qintptr result() const { return m_result; }
    void setResult(qintptr result) { m_result = result; }

    // The event type of a window message, or 0 for any other event.
    static int messageOf(const QEvent* event);

private:
    qintptr m_wParam;
    qintptr m_lParam;
    qintptr m_result = 0;
};

// Delivers the message at once and returns the handler's result (0 when the
// target is gone or does not set one).
qintptr sendWindowMessage(QObject* target, int message, qintptr wParam = 0, qintptr lParam = 0);

// Queues the message for the target's thread; it arrives unless the target is
// destroyed first.
void postWindowMessage(QObject* target, int message, qintptr wParam = 0, qintptr lParam = 0);

// The same, to the window inside every MDI child of the area, in the area's
// creation order. A child closed by an earlier handler, and one being deleted
// (the window that sends from its destructor), is skipped.
void sendToMdiChildren(QMdiArea* area, int message, qintptr wParam = 0, qintptr lParam = 0);
void postToMdiChildren(QMdiArea* area, int message, qintptr wParam = 0, qintptr lParam = 0);

}  // namespace qzo::platform
