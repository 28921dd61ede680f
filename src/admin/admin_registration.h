#pragma once

namespace qzo::admin {

// Puts the administration windows and their commands into the catalog.
void RegisterAdmin();

}  // namespace qzo::admin
