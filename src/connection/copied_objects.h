#pragma once
// The objects the object list's copy action took, program-wide: any connection
// window's paste reads them, and closing any connection window empties the list.

#include <QList>
#include <QString>

namespace qzo::connection {

struct TCopyObjectList {
    QString FSchema;
    QString FObjectName;
    int FObjectType = 0;  // the object-type code
};

QList<TCopyObjectList>& CopiedObjects();

}  // namespace qzo::connection
