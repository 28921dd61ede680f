#pragma once
// The data-transfer windows in the catalog: the export hand-off of the
// connection window and the user list, and the administration menu's entries.

namespace qzo::transfer {

void RegisterTransfer();

}  // namespace qzo::transfer
