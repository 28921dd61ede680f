#pragma once

namespace qzo::tuning {

// Puts the SQL performance and trace analysis windows and their commands into
// the catalog.
void RegisterTuning();

}  // namespace qzo::tuning
