#pragma once

// Puts the developer tools' windows into the catalog.
void RegisterTools();
