#pragma once
// The built-in vocabulary of Oracle SQL and PL/SQL words: the default of the
// user's reserved-word list and the keyword table of the SQL formatter.

#include <QStringList>

namespace qzo::sqltext {

// Appends the built-in words to the list in their fixed order; does not clear or sort it.
void LoadReservedWords(QStringList& list);

// The built-in words in their fixed order.
const QStringList& BuiltInReservedWords();

}  // namespace qzo::sqltext
