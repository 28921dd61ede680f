#pragma once

// Puts the SQL performance and trace analysis windows and their commands into
// the catalog.
void RegisterTuning();
