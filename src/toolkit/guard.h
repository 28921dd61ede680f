#pragma once
// Running a window's handler so that what it throws reaches the application's
// handler (the message box) instead of unwinding through Qt's event loop.

#include <functional>

namespace qzo::toolkit {

// Runs fn; what it throws goes to the application's handler.
void Guard(const std::function<void()>& fn);

}  // namespace qzo::toolkit
