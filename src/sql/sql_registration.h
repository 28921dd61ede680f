#pragma once
// Fills the catalog with what the SQL window subsystem provides: the AI request
// window behind ShowAIWindow, the SQL window command and the user commands'
// run in a new SQL window.

namespace qzo::sql {

void RegisterSql();

}  // namespace qzo::sql
