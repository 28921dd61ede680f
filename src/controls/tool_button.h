#pragma once
// The one width of the program's tool-bar buttons.

namespace qzo::controls {

// The least width of a tool bar's buttons (the fixed one where a bar sizes them
// itself), so that short captions line up.
inline constexpr int kToolButtonWidth = 78;

}  // namespace qzo::controls
