#pragma once
// Puts the refresh group editor into the catalog.

void RegisterRefreshEditors();
