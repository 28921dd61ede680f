#pragma once
// Gives the catalog the database-link, profile, rollback-segment and library
// editors (object-type codes 64, 67, 70 and 65): their openers and script
// writers.

namespace qzo::editors {

void RegisterMiscEditors();

}  // namespace qzo::editors
