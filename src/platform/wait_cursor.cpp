#include "platform/wait_cursor.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <QWidget>
#include <QWindow>
#include <chrono>
#include <deque>
#include <thread>

#include <utility>
#include <vector>

namespace qzo::platform {

namespace {
// How often escapePressed() looks at the event queue at most.
constexpr qint64 kLookEveryMs = 50;
QElapsedTimer g_lastLook;

int g_depth = 0;  // wait cursor guards alive
int g_busy = 0;   // busy scopes: guards and Esc polls
bool g_escape = false;
unsigned g_escapeCount = 0;  // Esc presses seen in the busy state
// Per busy scope, the top-level windows visible when it began: a modal dialog
// opened later belongs to the work itself and takes input.
std::vector<QList<QPointer<QWidget>>> g_shownBefore;
// Windows that take input whatever the busy state (takeInputWhileBusy).
QList<QPointer<QWidget>> g_inputWindows;
// Deletions deferred while busy, handed back to the event loop afterwards.
QList<QPointer<QObject>> g_deferredDeletes;
// What waits for the busy state to end, with the object it belongs to.
struct AfterBusy {
    QPointer<QObject> context;
    std::function<void()> run;
};
std::vector<AfterBusy> g_afterBusy;

QWidget* topLevelOf(QObject* o) {
    for (; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<QWidget*>(o)->window();
        if (o->isWindowType()) {
            // Input reaches a widget's native window before the widget.
            const QWindow* window = static_cast<QWindow*>(o);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == window)
                    return w;
            return nullptr;
        }
    }
    return nullptr;
}

bool takesInputWhileBusy(QObject* receiver) {
    if (g_shownBefore.empty())
        return false;
    QWidget* top = topLevelOf(receiver);
    // A drop-down list or menu of the dialog belongs to the dialog.
    while (top && top->windowType() == Qt::Popup && top->parentWidget())
        top = top->parentWidget()->window();
    if (top && g_inputWindows.contains(top))
        return true;
    return top && top->isModal() && !g_shownBefore.back().contains(top);
}

bool isEscape(const QEvent* e) {
    return (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
            e->type() == QEvent::ShortcutOverride) &&
           static_cast<const QKeyEvent*>(e)->key() == Qt::Key_Escape;
}

// The user's input as the window system delivers it. Events the program sends
// itself (a key forwarded to a control, a close() in code) are not input.
bool isUserInput(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close: return e->spontaneous();
    // Shortcuts are dispatched by Qt itself from a key press, never marked as
    // coming from the window system.
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: return true;
    default: return false;
    }
}

// A key the user typed while it could not be taken, to be delivered later.
struct HeldKey {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 virtualKey;
    quint32 nativeModifiers;
    QString text;
    bool autoRepeat;
    quint16 count;
    quint64 timestamp;
};

// Keys typed in the busy state, in the order typed. They wait as keys wait in
// the window system's queue while a program is busy: once the busy state has
// ended they go, one per turn of the event loop, to the window that has the
// focus then. Keys typed while some still wait line up behind them.
std::deque<HeldKey> g_heldKeys;
bool g_replayPosted = false;
// The next shortcut override belongs to the key being delivered from the
// queue: it may run its shortcut, in its turn. Qt hands the same override on
// to each parent of the focus widget.
bool g_replayOverride = false;
const QEvent* g_replayOverrideEvent = nullptr;
// With no window in focus, or a dialog just opened that has not taken the focus
// yet, the keys wait this long for it. Then they go to the dialog; with none
// and nothing in focus the window they were typed for has gone, and they go too.
constexpr int kFocusWaitMs = 1000;
QMetaObject::Connection g_focusWait;
QTimer* g_focusTimer = nullptr;
bool g_focusWaitOver = false;

void scheduleReplay();

bool holdsKey(QObject* watched, const QEvent* e) {
    const QEvent::Type type = e->type();
    const bool key = (type == QEvent::KeyPress || type == QEvent::KeyRelease) && e->spontaneous();
    // Qt asks the focus object whether it overrides a shortcut before it
    // delivers a key press; the press itself follows.
    if (!key && type != QEvent::ShortcutOverride)
        return false;
    if (g_busy > 0)
        return !isEscape(e) && !takesInputWhileBusy(watched);
    return !g_heldKeys.empty();
}

void hold(const QKeyEvent* e) {
    g_heldKeys.push_back({e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                          e->nativeModifiers(), e->text(), e->isAutoRepeat(), quint16(e->count()),
                          e->timestamp()});
}

void stopFocusWait() {
    if (g_focusWait)
        QObject::disconnect(g_focusWait);
    g_focusWait = {};
    if (g_focusTimer)
        g_focusTimer->stop();
    g_focusWaitOver = false;
}

void waitForFocus(QObject* owner) {
    if (g_focusWait)
        return;
    g_focusWait = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, owner, [](QWindow* window) {
        if (!window)
            return;
        stopFocusWait();
        scheduleReplay();
    });
    if (!g_focusTimer) {
        g_focusTimer = new QTimer(owner);
        g_focusTimer->setSingleShot(true);
        QObject::connect(g_focusTimer, &QTimer::timeout, owner, [] {
            if (g_focusWait)
                QObject::disconnect(g_focusWait);
            g_focusWait = {};
            g_focusWaitOver = true;
            scheduleReplay();
        });
    }
    g_focusTimer->start(kFocusWaitMs);
}

// The window that takes the next waiting key; none while it is to wait.
QWindow* replayTarget(QObject* owner) {
    QWindow* focus = QGuiApplication::focusWindow();
    if (focus && !focus->isVisible())
        focus = nullptr;  // a dialog that has just closed, the focus not moved on yet
    QWindow* modal = QGuiApplication::modalWindow();
    if ((focus && (!modal || focus == modal)) || g_focusWaitOver) {
        QWindow* target = modal ? modal : focus;
        if (!target)
            g_heldKeys.clear();
        stopFocusWait();
        return target;
    }
    waitForFocus(owner);
    return nullptr;
}

// Delivers the waiting keys as the window system would have: through the
// shortcuts, to the focus widget of the window (or a popup's), all in one turn
// so that nothing queued meanwhile comes between them.
void replayKeys(QObject* owner) {
    g_replayPosted = false;
    while (g_busy == 0 && !g_heldKeys.empty()) {
        QWindow* target = replayTarget(owner);
        if (!target)
            return;
        const HeldKey k = g_heldKeys.front();
        g_heldKeys.pop_front();
        // A dialog this key opens runs a loop of its own: the rest go on there.
        scheduleReplay();
        QKeyEvent e(k.type, k.key, k.modifiers, k.scanCode, k.virtualKey, k.nativeModifiers, k.text,
                    k.autoRepeat, k.count);
        e.setTimestamp(k.timestamp);
        g_replayOverride = k.type == QEvent::KeyPress;
        QCoreApplication::sendEvent(target, &e);
        g_replayOverride = false;
        g_replayOverrideEvent = nullptr;
    }
}

const QEvent::Type kReplayEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class BusyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool event(QEvent* e) override {
        if (e->type() != kReplayEvent)
            return QObject::event(e);
        replayKeys(this);
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::ShortcutOverride &&
            (event == g_replayOverrideEvent || std::exchange(g_replayOverride, false))) {
            g_replayOverrideEvent = event;
            return false;
        }
        if (holdsKey(watched, event)) {
            if (type != QEvent::ShortcutOverride) {
                hold(static_cast<QKeyEvent*>(event));
                scheduleReplay();
            }
            // An accepted override keeps the shortcut from running now: it runs
            // when its key is delivered.
            event->accept();
            return true;
        }
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            g_escape = true;
            if (g_busy > 0 && !takesInputWhileBusy(watched))
                ++g_escapeCount;
            return false;  // never consumes the key
        }
        if (g_busy == 0)
            return false;
        if (type == QEvent::DeferredDelete) {
            g_deferredDeletes.append(QPointer<QObject>(watched));
            return true;
        }
        if (!isUserInput(event) || isEscape(event) || takesInputWhileBusy(watched))
            return false;
        if (type == QEvent::Shortcut &&
            static_cast<QShortcutEvent*>(event)->key() == QKeySequence(Qt::Key_Escape)) {
            g_escape = true;  // an Esc shortcut takes the key press: it still counts
            ++g_escapeCount;
        }
        event->ignore();  // a discarded close request leaves the window open
        return true;
    }
};

QPointer<BusyFilter> g_filter;

void scheduleReplay() {
    if (g_heldKeys.empty() || g_replayPosted || g_busy > 0 || !g_filter)
        return;
    g_replayPosted = true;
    // Ahead of the calls already queued: what those open (a window's first
    // activation asks for a logon) comes after what was typed before it.
    QCoreApplication::postEvent(g_filter, new QEvent(kReplayEvent), Qt::HighEventPriority);
}

void enterBusy() {
    installEscapeWatch();
    ++g_busy;
    QList<QPointer<QWidget>> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.append(w);
    g_shownBefore.push_back(std::move(shown));
}

void leaveBusy() {
    g_shownBefore.pop_back();
    if (--g_busy > 0)
        return;
    for (const QPointer<QObject>& o : std::exchange(g_deferredDeletes, {}))
        if (o)
            QCoreApplication::postEvent(o, new QDeferredDeleteEvent());
    for (AfterBusy& waiting : std::exchange(g_afterBusy, {}))
        if (waiting.context)
            whenNotBusy(waiting.context, std::move(waiting.run));
    scheduleReplay();
}

struct BusyScope {
    BusyScope() { enterBusy(); }
    ~BusyScope() { leaveBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
}  // namespace

bool onUiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<QApplication*>(app) && QThread::currentThread() == app->thread();
}

bool isBusy() {
    return onUiThread() && g_busy > 0;
}

WaitCursor::WaitCursor() {
    if (!onUiThread())
        return;
    if (g_depth++ == 0)
        resetEscapePressed();
    enterBusy();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_active = true;
}

WaitCursor::~WaitCursor() {
    if (!m_active)
        return;
    --g_depth;
    QApplication::restoreOverrideCursor();
    leaveBusy();
}

void whenNotBusy(QObject* context, std::function<void()> run) {
    if (isBusy()) {
        g_afterBusy.push_back({context, std::move(run)});
        return;
    }
    // From the event loop, and only outside the busy state: work that began
    // between the post and the call holds it back again.
    QTimer::singleShot(0, context, [context, run = std::move(run)]() mutable {
        if (isBusy())
            whenNotBusy(context, std::move(run));
        else
            run();
    });
}

void takeInputWhileBusy(QWidget* window) {
    g_inputWindows.removeAll(QPointer<QWidget>());
    if (window && !g_inputWindows.contains(window))
        g_inputWindows.append(window);
}

void installEscapeWatch() {
    if (g_filter || !QCoreApplication::instance())
        return;
    g_filter = new BusyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_filter);
}

bool escapePressed() {
    installEscapeWatch();
    // Loops call this once per row: the queue is looked at no more often than
    // every kLookEveryMs, which keeps the answer to Esc well under a second and
    // the cost per row near nothing.
    if (g_escape)
        return std::exchange(g_escape, false);
    if (g_lastLook.isValid() && !g_lastLook.hasExpired(kLookEveryMs))
        return false;
    g_lastLook.start();
    if (!onUiThread()) {
        QCoreApplication::processEvents();
    } else if (g_busy > 0) {
        // Inside work that is already busy the windows shown when it began hold:
        // no need to list every window again.
        ++g_busy;
        g_shownBefore.push_back(g_shownBefore.back());
        const auto leave = qScopeGuard([] { leaveBusy(); });
        QCoreApplication::processEvents();
    } else {
        const BusyScope busy;
        QCoreApplication::processEvents();
    }
    return std::exchange(g_escape, false);
}

void resetEscapePressed() {
    g_escape = false;
    // The first look of new work goes to the queue at once.
    g_lastLook.invalidate();
}

namespace {
thread_local int g_quietWaits = 0;
constexpr qint64 kQuietCancelMs = 10000;
}  // namespace

QuietWaitScope::QuietWaitScope() {
    ++g_quietWaits;
}

QuietWaitScope::~QuietWaitScope() {
    --g_quietWaits;
}

void busyWait(const std::function<bool()>& done, const std::function<void()>& onEscape) {
    if (g_quietWaits > 0) {
        // No Esc can come: a wait that goes on too long cancels as Esc would.
        QElapsedTimer waited;
        waited.start();
        bool cancelled = false;
        while (!done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!cancelled && waited.hasExpired(kQuietCancelMs) && onEscape) {
                cancelled = true;
                onEscape();
            }
        }
        return;
    }
    const WaitCursor cursor;
    // Looks at the condition at least this often, also when nothing happens.
    QTimer tick;
    tick.start(50);
    unsigned seen = g_escapeCount;
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (g_escapeCount != seen) {
            seen = g_escapeCount;
            if (onEscape)
                onEscape();
        }
    }
}

void wakeBusyWait() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread()))
        d->wakeUp();
}

}  // namespace qzo::platform
