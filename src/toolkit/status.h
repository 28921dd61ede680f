#pragma once
// The main window's status text as the tool windows set it, and the Esc poll of
// their long loops.

#include <QString>

#include <functional>

namespace qzo::toolkit {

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

// The Esc poll of a window's long loops: the window's own poll when a test gave
// one, else whether Esc was pressed.
bool PollEscape(const std::function<bool()>& poll);

}  // namespace qzo::toolkit
