#include "connection/copied_objects.h"

QList<TCopyObjectList>& CopiedObjects() {
    static QList<TCopyObjectList> list;
    return list;
}
