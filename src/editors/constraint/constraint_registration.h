#pragma once
// Gives the catalog the constraint editor (object-type code 66): its opener,
// script writer and the key storage script the table editor asks for.

namespace qzo::editors {

void RegisterConstraintEditors();

}  // namespace qzo::editors
