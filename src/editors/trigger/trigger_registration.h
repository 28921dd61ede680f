#pragma once
// Gives the catalog the trigger editor (object-type code 57): its opener and
// script writer.

namespace qzo::editors {

void RegisterTriggerEditors();

}  // namespace qzo::editors
