#pragma once
// The main window's status text as every window sets it: nothing happens while
// no main window is registered (a test, the start), so callers need no check.

#include <QString>

namespace qzo::app {

// The main window's status text, and its default one.
void SetStatus(const QString& text);
void DefaultStatus();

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
