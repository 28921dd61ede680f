#pragma once
// The controls' part of the catalog: the number edit of numeric prompts and the
// editor settings every new editor control takes. Called once from main.cpp.

namespace qzo::controls {

void RegisterControls();

}  // namespace qzo::controls
