#pragma once

namespace qzo::tuning {

// Puts the load-test window and its tool-menu command into the catalog.
void RegisterDBTest();

}  // namespace qzo::tuning
