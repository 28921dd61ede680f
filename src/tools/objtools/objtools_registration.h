#pragma once

namespace qzo::tools {

// Registers the connection window's object tools: the privilege editor, the
// statistics dialog and the full-text search question.
void RegisterObjectTools();

}  // namespace qzo::tools
