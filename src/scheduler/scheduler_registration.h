#pragma once

namespace qzo::scheduler {

// Puts the scheduler windows, their commands and the scheduler object editors
// into the catalog.
void RegisterScheduler();

}  // namespace qzo::scheduler
