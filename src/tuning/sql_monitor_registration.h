#pragma once
// The real-time SQL monitor and the table access matrix in the catalog: their
// window kinds and the tool-menu commands that open them.

void RegisterSQLMonitorTools();
