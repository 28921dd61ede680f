#pragma once
// Registers the table editor (object-type code 45) in the catalog.

void RegisterTableEditors();
