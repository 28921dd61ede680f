#include "app/object_types.h"

namespace qzo::app {

const QList<ObjectTypeEntry>& ObjectTypeTable() {
    static const QList<ObjectTypeEntry> table = {
        {2, "USER"},
        {3, "USER"},
        {45, "TABLE"},
        {46, "INDEX"},
        {47, "VIEW"},
        {48, "JAVA SOURCE"},
        {49, "JAVA CLASS"},
        {50, "JAVA RESOURCE"},
        {51, "PROCEDURE"},
        {52, "FUNCTION"},
        {53, "PACKAGE"},
        {54, "PACKAGE BODY"},
        {55, "TYPE"},
        {56, "TYPE BODY"},
        {57, "TRIGGER"},
        {58, "SEQUENCE"},
        {59, "CLUSTER"},
        {60, "SYNONYM"},
        {61, "MATERIALIZED VIEW"},
        {62, "MATERIALIZED VIEW LOG"},
        {63, "REFRESH GROUP"},
        {64, "DATABASE LINK"},
        {65, "LIBRARY"},
        {66, "CONSTRAINT"},
        {67, "PROFILE"},
        {68, "ROLE"},
        {69, "TABLESPACE"},
        {70, "ROLLBACK SEGMENT"},
        {72, "DIRECTORY"},
        {73, "TABLE PARTITION"},
        {74, "INDEX PARTITION"},
        {129, "TABLE SUBPARTITION"},
        {138, "COLUMN"},
    };
    return table;
}

int GetObjectTypeCode(const QString& typeName) {
    const QString upper = typeName.toUpper();
    for (const ObjectTypeEntry& e : ObjectTypeTable()) {
        if (e.code == otLoginUser)
            continue;  // the second USER code is reached by code only
        if (upper == QLatin1String(e.name))
            return e.code;
    }
    return -1;
}

QString GetObjectTypeName(int code) {
    for (const ObjectTypeEntry& e : ObjectTypeTable())
        if (e.code == code)
            return QString::fromLatin1(e.name);
    return QString();
}

}  // namespace qzo::app
