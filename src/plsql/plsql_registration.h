#pragma once
// Fills the catalog with what the PL/SQL execution subsystem provides: the
// stored-program runner behind the connection windows' run commands.

namespace qzo::plsql {

void RegisterPlsql();

}  // namespace qzo::plsql
