#pragma once
// Gives the catalog the sequence editor (object-type code 58): its opener and
// script writer.

namespace qzo::editors {

void RegisterSequenceEditors();

}  // namespace qzo::editors
