#pragma once
// Gives the catalog the materialized-view log editor (object-type code 62): its
// opener and script writer.

namespace qzo::editors {

void RegisterMViewlogEditors();

}  // namespace qzo::editors
