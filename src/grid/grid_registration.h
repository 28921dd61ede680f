#pragma once
// Fills the catalog with what the result grid provides to the layers below it:
// the post of the records being edited before a COMMIT.

namespace qzo::grid {

void RegisterGrid();

}  // namespace qzo::grid
