#pragma once
// Gives the catalog the tablespace editor (object-type code 69): its opener and
// script writer.

namespace qzo::editors {

void RegisterTablespaceEditors();

}  // namespace qzo::editors
