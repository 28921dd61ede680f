#pragma once
// The Esc poll of the tool windows' long loops.

#include <functional>

namespace qzo::toolkit {

// The Esc poll of a window's long loops: the window's own poll when a test gave
// one, else whether Esc was pressed.
bool PollEscape(const std::function<bool()>& poll);

}  // namespace qzo::toolkit
