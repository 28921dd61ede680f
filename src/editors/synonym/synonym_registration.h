#pragma once
// Gives the catalog the synonym editor (object-type code 60): its opener, script
// writer and the object list's create-synonym service.

namespace qzo::editors {

void RegisterSynonymEditors();

}  // namespace qzo::editors
