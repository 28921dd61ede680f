#pragma once
// Puts the refresh group editor into the catalog.

namespace qzo::editors {

void RegisterRefreshEditors();

}  // namespace qzo::editors
