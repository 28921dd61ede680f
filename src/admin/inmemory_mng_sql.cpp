#include "admin/inmemory_mng_sql.h"

#include "admin/container_units.h"
#include "app/object_types.h"
#include "app/text_services.h"
#include "controls/input_controls.h"

#include <QStringList>

#include <cmath>
#include <initializer_list>

using namespace qzo::app;

namespace qzo::admin {

namespace {

// The statements are kept as the fragments they are joined from.
QString join(std::initializer_list<const char*> fragments) {
    QString s;
    for (const char* f : fragments)
        s += QString::fromUtf8(f);
    return s;
}

const char* const kNameFilter = " WHERE UPPER( OBJECT_NAME ) LIKE UPPER( :S_OBJ_NAME )";

}  // namespace

QString InMemoryProbeQuery() {
    return QStringLiteral("SELECT POOL FROM V$INMEMORY_AREA");
}

QString AreaUsageQuery(bool container) {
    const char* root = container ? " WHERE CON_ID IN (0,1)" : "";
    return join(
        {" SELECT 'TOTAL SIZE' AS \"F_CAPTION\" , SUM(ALLOC_BYTES) AS \"F_ALLOC_SIZE\" , SUM(USED_BYTES)  AS "
         "\"F_USED_SIZE\" , SUM((ALLOC_BYTES - USED_BYTES)) AS \"F_FREE_SIZE\" , '' AS "
         "\"F_POPULATE_STATUS\" FROM V$INMEMORY_AREA",
         root, " UNION ALL", " SELECT DISTINCT", " POOL", " , ALLOC_BYTES AS \"F_ALLOC_SIZE\"",
         " , USED_BYTES  AS \"F_USED_SIZE\"", " ,(ALLOC_BYTES - USED_BYTES) AS \"F_FREE_SIZE\"",
         " , POPULATE_STATUS", " FROM", " V$INMEMORY_AREA", root, " ORDER BY 1"});
}

QString InMemoryParameterQuery() {
    return join(
        {" SELECT P.NUM, P.NAME, P.VALUE, P.ISSYS_MODIFIABLE, P.DESCRIPTION , P.TYPE, SP.VALUE AS "
         "\"SP_VALUE\" FROM V$PARAMETER P LEFT JOIN V$SPPARAMETER SP ON P.NAME = SP.NAME WHERE P.NAME "
         "LIKE '%inmemory%'"});
}

QString SegmentQuery(bool filtered) {
    return join(
        {" SELECT SEGMENT_NAME AS \"OBJECT_NAME\" , PARTITION_NAME AS \"SUBOBJECT_NAME\" , OWNER , "
         "SEGMENT_TYPE AS \"OBJECT_TYPE\" , INMEMORY_PRIORITY , INMEMORY_COMPRESSION , "
         "NVL(TO_CHAR(100 - INMEMORY_SIZE / BYTES * 100 , '9990.00'),'    0.00')  AS \"COMPRESS_RATE\" , "
         "NVL(INMEMORY_SIZE , 0) AS \"INMEMORY_SIZE\" , NVL(BYTES, 0) AS \"BYTES\" , "
         "NVL(BYTES_NOT_POPULATED, 0) AS \"BYTES_NOT_POPULATED\" , NVL(POPULATE_STATUS, 'NONE') AS "
         "\"POPULATE_STATUS\" , PDB.NAME AS \"PDB_NAME\" FROM V$IM_SEGMENTS IMS LEFT JOIN V$PDBS PDB ON "
         "IMS.CON_ID = PDB.CON_ID",
         filtered ? " WHERE UPPER( SEGMENT_NAME ) LIKE UPPER( :S_OBJ_NAME )" : "",
         " ORDER BY INMEMORY_SIZE DESC, OBJECT_TYPE ASC"});
}

QString ImcuQuery(bool filtered) {
    return join(
        {" SELECT OBJ.OBJECT_NAME , OBJ.SUBOBJECT_NAME , OBJ.OWNER , OBJ.OBJECT_TYPE , TSP.NAME AS "
         "\"TSNAME\" , ALLOCATED_LEN , NUM_ROWS , NUM_COLS , PDB.NAME AS \"PDB_NAME\" FROM V$IM_HEADER I "
         "LEFT JOIN V$PDBS PDB ON I.CON_ID = PDB.CON_ID INNER JOIN ",
         "CDB_OBJECTS", " OBJ", " ON I.OBJD   = OBJ.OBJECT_ID", " LEFT JOIN V$TABLESPACE TSP",
         " ON I.CON_ID = TSP.CON_ID AND I.TSN = TSP.TS#", filtered ? kNameFilter : "", " ORDER BY",
         " OBJECT_TYPE, OBJECT_NAME, SUBOBJECT_NAME"});
}

QString ObjectSettingQuery(bool filtered) {
    // clang-format off
    return join({
        " SELECT X.OBJECT_NAME , X.SUBOBJECT_NAME , X.OWNER , X.OBJECT_TYPE , X.INMEMORY_PRIORITY , "
        "X.INMEMORY_COMPRESSION , X.INMEMORY_DISTRIBUTE , X.INMEMORY_DUPLICATE , PDB.NAME AS \"PDB_NAME\" FROM (",
        // tables and materialized views, a materialized view once as itself and
        // not again as its container table
        " SELECT", " ALO.OBJECT_NAME", " , ALO.SUBOBJECT_NAME", " , ALO.OWNER", " , ALO.OBJECT_TYPE",
        " , TBL.INMEMORY_PRIORITY", " , TBL.INMEMORY_COMPRESSION", " , TBL.INMEMORY_DISTRIBUTE",
        " , TBL.INMEMORY_DUPLICATE", " , TBL.CON_ID", " FROM", " CDB_TABLES TBL", " LEFT JOIN CDB_OBJECTS ALO",
        " ON  TBL.CON_ID = ALO.CON_ID AND TBL.OWNER = ALO.OWNER AND TBL.TABLE_NAME = ALO.OBJECT_NAME",
        " WHERE 0 = 0", " AND TBL.INMEMORY = 'ENABLED'", " AND ALO.OBJECT_NAME NOT LIKE 'BIN$%'", " MINUS",
        " SELECT", " T.TABLE_NAME AS \"OBJECT_NAME\"", " , '' AS \"SUBOBJECT_NAME\"", " , T.OWNER AS \"OWNER\"",
        " , 'TABLE' AS \"OBJECT_TYPE\"", " , T.INMEMORY_PRIORITY", " , T.INMEMORY_COMPRESSION",
        " , T.INMEMORY_DISTRIBUTE", " , T.INMEMORY_DUPLICATE", " , T.CON_ID", " FROM", " CDB_TABLES T",
        " INNER JOIN CDB_MVIEWS MTV",
        " ON T.CON_ID = MTV.CON_ID AND T.OWNER = MTV.OWNER AND T.TABLE_NAME = MTV.MVIEW_NAME", " WHERE 0 = 0",
        " AND T.INMEMORY = 'ENABLED'", " AND T.TABLE_NAME NOT LIKE 'BIN$%'",
        " UNION ALL",
        // partitions without subpartitions, and subpartitions
        " SELECT", " ALO.OBJECT_NAME", " , ALO.SUBOBJECT_NAME", " , ALO.OWNER", " , ALO.OBJECT_TYPE",
        " , PT.INMEMORY_PRIORITY", " , PT.INMEMORY_COMPRESSION", " , PT.INMEMORY_DISTRIBUTE",
        " , PT.INMEMORY_DUPLICATE", " , PT.CON_ID", " FROM", " CDB_TAB_PARTITIONS PT", " LEFT JOIN CDB_OBJECTS ALO",
        " ON  PT.CON_ID = ALO.CON_ID AND PT.TABLE_OWNER = ALO.OWNER",
        " AND PT.TABLE_NAME = ALO.OBJECT_NAME AND PT.PARTITION_NAME = ALO.SUBOBJECT_NAME", " WHERE 0 = 0",
        " AND PT.SUBPARTITION_COUNT = 0", " AND PT.INMEMORY = 'ENABLED'", " AND ALO.OBJECT_NAME NOT LIKE 'BIN$%'",
        " UNION ALL", " SELECT", " ALO.OBJECT_NAME", " , ALO.SUBOBJECT_NAME", " , ALO.OWNER", " , ALO.OBJECT_TYPE",
        " , SPT.INMEMORY_PRIORITY", " , SPT.INMEMORY_COMPRESSION", " , SPT.INMEMORY_DISTRIBUTE",
        " , SPT.INMEMORY_DUPLICATE", " , SPT.CON_ID", " FROM", " CDB_TAB_SUBPARTITIONS SPT",
        " LEFT JOIN CDB_OBJECTS ALO", " ON  SPT.CON_ID = ALO.CON_ID AND SPT.TABLE_OWNER = ALO.OWNER",
        " AND SPT.TABLE_NAME = ALO.OBJECT_NAME AND SPT.SUBPARTITION_NAME = ALO.SUBOBJECT_NAME", " WHERE 0 = 0",
        " AND SPT.INMEMORY = 'ENABLED'", " AND ALO.OBJECT_NAME NOT LIKE 'BIN$%'",
        " UNION ALL",
        // tablespaces with an In-Memory default
        " SELECT", " TBS.TABLESPACE_NAME", " , '' AS \"SUBOBJECT_NAME\"", " , '' AS \"OWNER\"",
        " , 'TABLESPACE' AS \"OBJECT_TYPE\"", " , TBS.DEF_INMEMORY_PRIORITY", " , TBS.DEF_INMEMORY_COMPRESSION",
        " , TBS.DEF_INMEMORY_DISTRIBUTE", " , TBS.DEF_INMEMORY_DUPLICATE", " , TBS.CON_ID", " FROM",
        " CDB_TABLESPACES TBS", " WHERE 0 = 0", " AND TBS.DEF_INMEMORY = 'ENABLED'",
        " ) X", " LEFT JOIN V$PDBS PDB ON X.CON_ID = PDB.CON_ID",
        filtered ? kNameFilter : "",
        " ORDER BY OBJECT_TYPE ASC, OBJECT_NAME ASC",
    });
    // clang-format on
}

QString FindPattern(const QString& findText) {
    const QString text = TrimBlank(findText);
    return text.isEmpty() ? QString() : QLatin1Char('%') + text + QLatin1Char('%');
}

QString MaterializedViewQuery() {
    return QStringLiteral(
        " SELECT OBJECT_TYPE FROM DBA_OBJECTS OBJ WHERE OBJECT_TYPE = 'MATERIALIZED VIEW' AND "
        "OWNER = :OWNER AND OBJECT_NAME = :OBJ_NAME");
}

bool IsTableKind(int objectType) {
    return objectType == otTable || objectType == otTablePartition || objectType == otTableSubpartition;
}

QString NoInMemoryStatement(int objectType, const QString& owner, const QString& name,
                            const QString& subobject, bool materializedView) {
    const QString head =
        materializedView ? QStringLiteral("ALTER MATERIALIZED VIEW ") : QStringLiteral("ALTER TABLE ");
    const QString object = QuoteName(owner) + QLatin1Char('.') + QuoteName(name);
    switch (objectType) {
    case otTable: return head + object + QStringLiteral(" NO INMEMORY");
    case otMaterializedView:
        return QStringLiteral("ALTER MATERIALIZED VIEW ") + object + QStringLiteral(" NO INMEMORY");
    case otTablespace:
        return QStringLiteral("ALTER TABLESPACE ") + QuoteName(name) + QStringLiteral(" DEFAULT NO INMEMORY");
    case otTablePartition:
        return head + object + QStringLiteral(" MODIFY PARTITION ") + QuoteName(subobject) +
               QStringLiteral(" NO INMEMORY");
    case otTableSubpartition:
        return head + object + QStringLiteral(" MODIFY SUBPARTITION ") + QuoteName(subobject) +
               QStringLiteral(" NO INMEMORY");
    default: return QString();
    }
}

bool IsRestrictedInPdb(const QString& parameterName) {
    return parameterName == QLatin1String("inmemory_size") ||
           parameterName == QLatin1String("inmemory_max_populate_servers") ||
           parameterName == QLatin1String("inmemory_trickle_repopulate_servers_percent");
}

QString UsagePercentText(const QString& used, const QString& allocated) {
    return DecimalQuotientText(used, allocated, 2, false, 2) + QStringLiteral(" %");
}

TUsageBar UsageBarRects(const QRect& cell, const QString& cellText) {
    TUsageBar out;
    out.track = QRect(cell.left(), cell.top() + 2, cell.width() - 70, cell.height() - 4);
    if (out.track.width() <= 0) {
        out.track = QRect();
        return out;
    }
    QString number = cellText;
    const int percent = int(number.indexOf(QStringLiteral(" %")));
    if (percent >= 0)
        number.remove(percent, 2);
    const double value = controls::TextToFloatDef(number, 0);
    const int width = int(std::trunc(out.track.width() * value / 100));
    if (width > 0)
        out.bar = QRect(out.track.left(), out.track.top() + 2, width, out.track.height() - 4);
    return out;
}

}  // namespace qzo::admin
