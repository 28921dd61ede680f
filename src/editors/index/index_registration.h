#pragma once
// Gives the catalog the index editor (object-type code 46): its opener and
// script writer.

namespace qzo::editors {

void RegisterIndexEditors();

}  // namespace qzo::editors
