#pragma once

// Puts the administration windows and their commands into the catalog.
void RegisterAdmin();
