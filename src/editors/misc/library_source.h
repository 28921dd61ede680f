#pragma once
// The library editor's dictionary text and statements, as pure functions of its
// values.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// FILE_SPEC of the library. Before 12.1 the owner and name are bound to :OWNER
// and :NAME; from 12.1 on they stand in the text as literals.
QString LibraryLoadQuery(int dbVer, const QString& schema, const QString& name);
// Whether LibraryLoadQuery binds the owner and name.
bool LibraryLoadQueryBinds(int dbVer);

// CREATE LIBRARY (a new library) or CREATE OR REPLACE LIBRARY, the prefix
// ("APP." or empty) and the name, then AS with the file in quotes, then "/".
QStringList LibraryCreateSource(bool isNew, const QString& prefix, const QString& name, const QString& file);

}  // namespace qzo::editors
