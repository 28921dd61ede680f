#pragma once
// What the program will have but has not built yet: the window kinds of every
// object-type code and the menu commands whose windows come with later
// subsystems. Registered first, from main.cpp; a subsystem that builds one
// replaces the plan through its own Register<Folder>() (a built entry is never
// replaced by its plan).

#include <QList>

namespace qzo::app {

void RegisterPlanned();

// Object-type codes that have no editor by design (an open does nothing).
QList<int> ObjectTypesWithoutEditor();

}  // namespace qzo::app
