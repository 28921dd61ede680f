#pragma once
// Gives the catalog what the editors subsystem offers the lower layers: the DDL
// preview and the execution window, and every editor, each through the
// Register...Editors() of its own folder's <folder>_registration.h. Called once
// from main.cpp at start.

namespace qzo::editors {

void RegisterEditors();

}  // namespace qzo::editors
