#pragma once
// Gives the catalog the materialized-view editor (object-type code 61): its
// opener and script writer.

namespace qzo::editors {

void RegisterMViewEditors();

}  // namespace qzo::editors
