#pragma once
// The catalog entries of the container database window and the In-Memory
// window: their window kinds and the administration menu commands that open
// them for the current connection window.

namespace qzo::admin {

void RegisterContainerAndInMemoryWindows();

}  // namespace qzo::admin
