#pragma once
// The wait cursor around work that keeps the user waiting, the busy state that
// goes with it, and the Esc test of long loops.
//
// While a guard is alive on the user-interface thread the program is busy: the
// user's input to every window is held off, so a click during a long loop or a
// long database call cannot start a second command inside the first. Mouse,
// wheel and a window's close box are discarded. Keys wait, as they wait in the
// window system's queue for a program that is busy: once the outermost guard
// has ended they are delivered in the order typed, shortcuts included, to the
// window that has the focus then (a window closed meanwhile gets none); keys
// typed while some still wait line up behind them. Esc is the exception: it is
// noted (for escapePressed() and to cancel a database call) and reaches its
// window at once. Paint, timers and network go on, and an object whose deletion
// was deferred is deleted only once the outermost guard has ended. A modal
// dialog opened inside the work (a question asked half way) takes input as usual.

#include <functional>

class QObject;
class QWidget;

namespace qzo::platform {

// Shows the wait cursor for its lifetime, restored on every path out. Guards nest.
// The outermost guard also forgets an Esc press made before the work began, so a
// loop under it is not cancelled by a key meant for something earlier. Off the
// user-interface thread a guard does nothing.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active = false;
};

// True on the thread of the application object of a widgets program.
bool onUiThread();

// True while the user-interface thread is in the busy state.
bool isBusy();

// Processes pending events (without the user's input, as in the busy state) and
// reports whether the Esc key was pressed since the previous call. The key press
// itself is not consumed: it still reaches the widget it was meant for. Long
// loops call this once per pass (per row) and stop on true: it looks at the
// queue at most every 50 ms and answers from what it saw in between, so a call
// costs next to nothing and Esc still ends the loop within a second.
bool escapePressed();

// Forgets an Esc press not yet reported; the next escapePressed() looks at the
// queue at once.
void resetEscapePressed();

// Runs `run` from the event loop once the user-interface thread is not busy
// (soon, when it is not busy now), unless `context` is gone by then: for what
// must not come between a call and its result, such as a window to open.
void whenNotBusy(QObject* context, std::function<void()> run);

// Lets a top-level window take the user's input in the busy state for as long as
// it lives: the progress window of a long run, whose stop button must answer
// while a statement runs.
void takeInputWhileBusy(QWidget* window);

// Starts watching for Esc presses and filtering input in the busy state (the
// application object does this at start; the first guard or poll does it
// otherwise).
void installEscapeWatch();

// Waits on the user-interface thread in the busy state, with the wait cursor,
// until `done` answers true: windows keep painting, timers and network run.
// `onEscape` runs once for every Esc press meanwhile. Another thread that makes
// `done` true calls wakeBusyWait() so that the wait ends at once.
void busyWait(const std::function<bool()>& done, const std::function<void()>& onEscape);

// Wakes busyWait() to look at its condition again. Any thread.
void wakeBusyWait();

// While alive, busyWait() on this thread dispatches no events: it polls its
// condition and sleeps. For waits inside a destructor, where an event handed to
// a half-destroyed window would crash. Esc cannot reach such a wait, so after
// ten seconds it runs the wait's Esc action once itself.
class QuietWaitScope {
public:
    QuietWaitScope();
    ~QuietWaitScope();
    QuietWaitScope(const QuietWaitScope&) = delete;
    QuietWaitScope& operator=(const QuietWaitScope&) = delete;
};

}  // namespace qzo::platform
