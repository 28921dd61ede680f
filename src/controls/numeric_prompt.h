#pragma once
// Gives the numeric prompts of the message-box library (InputQueryEx with a
// number) the program's number edit, TqzNumEdit. The library sits below the
// input controls and cannot make one itself; call this once at start.

namespace qzo::controls {

void RegisterNumericPromptEdit();

}  // namespace qzo::controls
