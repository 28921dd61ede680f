#pragma once
// The bind-variable grids of the windows that run a statement the user wrote or
// filtered: row 0 holds the headings, below it one row per bind variable with
// its name in column 0 and the value the user types in column 1 (further
// columns, such as the SQL window's type, belong to the window).

#include <QString>

namespace qzo::db {
class Query;
}

namespace qzo::controls {

class TqzStringGrid;

// Puts the query's bind variable names in the grid: one row each below the
// headings "バインド変数名" and "値", the value of a row emptied when its name
// changed. Returns whether a row was added, removed or renamed: the values the
// grid holds then do not answer this statement.
bool FillBindNames(TqzStringGrid& grid, db::Query& query);

// "バインド変数値を入力して下さい。" on the status bar, then the silent abort:
// the statement runs once the user has typed the values and runs it again.
[[noreturn]] void AskForBindValues();

// The size of an IN OUT bind of a value: its length + 1, at least 255.
int BindSize(const QString& value);

}  // namespace qzo::controls
