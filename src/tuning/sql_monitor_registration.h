#pragma once
// The real-time SQL monitor and the table access matrix in the catalog: their
// window kinds and the tool-menu commands that open them.

namespace qzo::tuning {

void RegisterSQLMonitorTools();

}  // namespace qzo::tuning
