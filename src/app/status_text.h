#pragma once
// The main window's status text as every window sets it: nothing happens while
// no main window is registered (a test, the start), so callers need no check.

#include <QString>

#include <exception>

namespace qzo::app {

// The main window's status text, and its default one.
void SetStatus(const QString& text);
void DefaultStatus();

// "処理を中断しました。": what the status bar says when the user stopped a call
// with Esc. The general handler shows it for such an error instead of a box
// (the main window registers it with the platform when it registers itself).
void CancelledStatus();
// For a window's own catch that would show the error in a box: true, with the
// status text set, when the error is the user's own cancel, so the window
// stops quietly; false for every other error (the same ORA code sent for
// another reason too), which the window shows as before.
bool TellIfCancelled(const std::exception& error);

// Shows a status text (none with the default constructor) for the scope and
// puts the default one back when the scope ends.
class TStatusScope {
public:
    TStatusScope() = default;
    explicit TStatusScope(const QString& text) { SetStatus(text); }
    ~TStatusScope() { DefaultStatus(); }
    TStatusScope(const TStatusScope&) = delete;
    TStatusScope& operator=(const TStatusScope&) = delete;
};

}  // namespace qzo::app
