#pragma once
// The steps the database-link, profile, rollback-segment and library editors
// share when they load and compile their object.

#include "app/base_form.h"

#include <QStringList>

namespace qzo::db {
class Query;
}

namespace qzo::editors {

// Opens the load query of an existing object, its parameters bound. Without a
// row the user is told (not while a script is written) and the silent abort
// ends the load.
void OpenDefinition(const app::TqzForm* form, qzo::db::Query& query);

// A compile whose statement list is blank says that nothing changed and ends
// with the silent abort: the window keeps its state and is not reloaded.
void StopWhenNothingChanged(const QStringList& list);

}  // namespace qzo::editors
