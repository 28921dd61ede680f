#pragma once
// Gives the catalog the directory editor (object-type code 72): its opener and
// script writer.

void RegisterDirectoryEditors();
