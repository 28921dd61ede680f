#include "connection/copied_objects.h"

namespace qzo::connection {

QList<TCopyObjectList>& CopiedObjects() {
    static QList<TCopyObjectList> list;
    return list;
}

}  // namespace qzo::connection
