#pragma once
// Registers the table editor (object-type code 45) in the catalog.

namespace qzo::editors {

void RegisterTableEditors();

}  // namespace qzo::editors
