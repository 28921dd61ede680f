#pragma once
// The wait cursor around work that keeps the user waiting, and the Esc test of
// long loops.

namespace qzo::platform {

// Shows the wait cursor for its lifetime, restored on every path out. Guards nest.
// The outermost guard also forgets an Esc press made before the work began, so a
// loop under it is not cancelled by a key meant for something earlier.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active = false;
};

// Processes pending events and reports whether the Esc key was pressed since the
// previous call. The key press itself is not consumed: it still reaches the
// widget it was meant for. Long loops call this once per pass and stop on true.
bool escapePressed();

// Forgets an Esc press not yet reported.
void resetEscapePressed();

// Starts watching for Esc presses (the application object does this at start;
// escapePressed() does it on first use otherwise).
void installEscapeWatch();

}  // namespace qzo::platform
