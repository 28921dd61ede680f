#pragma once
// Fills the catalog the way the program starts: what is planned first, then each
// folder's part, lowest first (a built entry replaces its plan).

namespace qzo::shell {

void RegisterAllFolders();

}  // namespace qzo::shell
