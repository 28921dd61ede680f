#pragma once
// Gives the catalog the directory editor (object-type code 72): its opener and
// script writer.

namespace qzo::editors {

void RegisterDirectoryEditors();

}  // namespace qzo::editors
