#pragma once
// Running a window's handler so that what it throws reaches the application's
// handler (the message box) instead of unwinding through Qt's event loop: the
// platform's one guard, under the toolkit's name for the windows that use it.

#include "platform/application.h"

namespace qzo::toolkit {

using qzo::platform::Guard;

}  // namespace qzo::toolkit
