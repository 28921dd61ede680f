#pragma once
// Object-type codes: the integer by which the program names the kind of a schema
// object (also its icon index and the editor chosen to open it), and the Oracle
// type names (OBJECT_TYPE of the data dictionary) that go with them.

#include <QList>
#include <QString>

struct ObjectTypeEntry {
    int code;
    const char* name;
};

// Every code that has an Oracle type name, in code order. Code 3 is the second
// USER code: it has a name but no name maps to it.
const QList<ObjectTypeEntry>& ObjectTypeTable();

// The code of a type name (compared upper-cased); -1 for a name not in the table.
int GetObjectTypeCode(const QString& typeName);

// The type name of a code; "" for a code outside the table.
QString GetObjectTypeName(int code);
