#pragma once
// SQL catch in the catalog: its window kind and the tool menu's command.

namespace qzo::tuning {

void RegisterSQLCatch();

}  // namespace qzo::tuning
