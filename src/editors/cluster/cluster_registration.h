#pragma once
// Gives the catalog the cluster editor (object-type code 59): its opener and
// script writer.

namespace qzo::editors {

void RegisterClusterEditors();

}  // namespace qzo::editors
