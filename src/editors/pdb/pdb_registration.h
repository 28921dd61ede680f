#pragma once
// Puts the pluggable database window into the catalog, where the container
// database window finds it by its name.

namespace qzo::editors {

void RegisterPdbEditors();

}  // namespace qzo::editors
