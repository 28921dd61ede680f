#pragma once
// Gives the catalog the index editor (object-type code 46) and the constraint
// editor (code 66): their openers and script writers.

void RegisterIndexConstraintEditors();
