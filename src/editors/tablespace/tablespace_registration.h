#pragma once
// Gives the catalog the tablespace editor (object-type code 69): its opener and
// script writer.

void RegisterTablespaceEditors();
