#include "editors/storage/storage_sql.h"

#include "app/object_types.h"
#include "app/server_release.h"
#include "editors/storage/inmemory_sql.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace qzo::app;

namespace qzo::editors {

const char* StorageTypeSourceText(TStorageType type) {
    switch (type) {
    case TStorageType::ptNormal: return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "標準");
    case TStorageType::ptRange: return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "レンジパーティション");
    case TStorageType::ptList: return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "リストパーティション");
    case TStorageType::ptHash:
        return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "ハッシュパーティション");
    case TStorageType::ptRangeRange:
        return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "レンジ・レンジパーティション");
    case TStorageType::ptRangeList:
        return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "レンジ・リストパーティション");
    case TStorageType::ptRangeHash:
        return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "レンジ・ハッシュパーティション");
    case TStorageType::ptListRange:
        return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "リスト・レンジパーティション");
    case TStorageType::ptListList:
        return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "リスト・リストパーティション");
    case TStorageType::ptListHash:
        return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "リスト・ハッシュパーティション");
    case TStorageType::ptLocal:
        return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "ローカルパーティション");
    case TStorageType::ptCluster: return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "クラスタ");
    case TStorageType::ptTemp: return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "一時表");
    case TStorageType::ptIndexOrganized: return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "索引構成表");
    case TStorageType::ptExternal: return QT_TRANSLATE_NOOP("qzo::editors::TfraStorage", "外部表");
    }
    return "";
}

QString StorageTypeCaption(TStorageType type) {
    return QCoreApplication::translate("qzo::editors::TfraStorage", StorageTypeSourceText(type));
}

namespace {

using T = TStorageType;

// Dictionary statements are written as lines: a clause line follows a blank,
// a further select item follows a comma.
class SqlLines {
public:
    SqlLines& clause(const QString& line) {
        if (!m_text.isEmpty())
            m_text += QLatin1Char(' ');
        m_text += line;
        return *this;
    }
    SqlLines& item(const QString& line) {
        m_text += QLatin1Char(',');
        m_text += line;
        return *this;
    }
    SqlLines& items(const QStringList& lines) {
        for (const QString& l : lines)
            item(l);
        return *this;
    }
    SqlLines& clauses(const QStringList& lines) {
        for (const QString& l : lines)
            clause(l);
        return *this;
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};

bool isIndexHost(int objType) {
    return objType == otIndex || objType == otConstraint;
}

}  // namespace

TStorageType StorageTypeOfCaption(const QString& caption) {
    for (int i = 0; i <= int(T::ptExternal); ++i)
        if (StorageTypeCaption(T(i)) == caption)
            return T(i);
    return T::ptNormal;
}

bool IsPartitionedKind(TStorageType t) {
    return t >= T::ptRange && t <= T::ptListHash;
}

bool IsCompositeKind(TStorageType t) {
    return t >= T::ptRangeRange && t <= T::ptListHash;
}

bool IsRangeBoundedKind(TStorageType t) {
    return t == T::ptRange || t == T::ptRangeRange || t == T::ptRangeList || t == T::ptRangeHash;
}

bool IsListBoundedKind(TStorageType t) {
    return t == T::ptList || t == T::ptListRange || t == T::ptListList || t == T::ptListHash;
}

QStringList StorageTypeCaptions(int objType, int dbVer, bool localPartition) {
    QStringList list{StorageTypeCaption(T::ptNormal)};
    auto add = [&](int from, T t) {
        if (dbVer >= from)
            list << StorageTypeCaption(t);
    };
    switch (objType) {
    case otTable:
        add(app::release::kOracle8, T::ptRange);
        add(app::release::kOracle9, T::ptList);
        add(app::release::kOracle8_1, T::ptHash);
        add(app::release::kOracle11, T::ptRangeRange);
        add(app::release::kOracle9_2, T::ptRangeList);
        add(app::release::kOracle9_2, T::ptRangeHash);
        add(app::release::kOracle11, T::ptListRange);
        add(app::release::kOracle11, T::ptListList);
        add(app::release::kOracle11, T::ptListHash);
        add(app::release::kOracle8_1, T::ptTemp);
        add(0, T::ptCluster);
        add(app::release::kOracle8, T::ptIndexOrganized);
        add(app::release::kOracle10, T::ptExternal);
        break;
    case otIndex:
    case otConstraint:
        add(app::release::kOracle8, T::ptRange);
        add(app::release::kOracle8_1, T::ptHash);
        if (localPartition)
            add(0, T::ptLocal);
        break;
    case otMaterializedView:
        add(app::release::kOracle8, T::ptRange);
        add(app::release::kOracle8_1, T::ptHash);
        add(app::release::kOracle9, T::ptList);
        add(0, T::ptCluster);
        break;
    case otMaterializedViewLog:
        add(app::release::kOracle8, T::ptRange);
        add(app::release::kOracle8_1, T::ptHash);
        add(app::release::kOracle9, T::ptList);
        break;
    default: break;
    }
    return list;
}

QStringList TableStorageTypeCaptions(TMakeStorageType type, int dbVer) {
    QStringList list;
    auto add = [&](int from, T t) {
        if (dbVer >= from)
            list << StorageTypeCaption(t);
    };
    switch (type) {
    case TMakeStorageType::eNORMAL: list = StorageTypeCaptions(otTable, dbVer, false); break;
    case TMakeStorageType::eHYBRIDPARTITION:
        add(app::release::kOracle8, T::ptRange);
        add(app::release::kOracle9, T::ptList);
        break;
    case TMakeStorageType::eBLOCKCHAIN:
        if (dbVer >= app::release::kOracle21)
            list << StorageTypeCaption(T::ptNormal) << StorageTypeCaption(T::ptRange)
                 << StorageTypeCaption(T::ptList) << StorageTypeCaption(T::ptHash);
        break;
    }
    return list;
}

TStorageType PartTypeOf(const QString& partitioning, const QString& subpartitioning, TStorageType otherwise) {
    const QString p = partitioning.trimmed().toUpper();
    const QString s = subpartitioning.trimmed().toUpper();
    const QString range = QStringLiteral("RANGE"), list = QStringLiteral("LIST"),
                  hash = QStringLiteral("HASH");
    if (p == range) {
        if (s == range)
            return T::ptRangeRange;
        if (s == list)
            return T::ptRangeList;
        if (s == hash)
            return T::ptRangeHash;
        return T::ptRange;
    }
    if (p == list) {
        if (s == range)
            return T::ptListRange;
        if (s == list)
            return T::ptListList;
        if (s == hash)
            return T::ptListHash;
        return T::ptList;
    }
    if (p == hash)
        return T::ptHash;
    return otherwise;
}

QString TablePartTypeSQL(int dbVer) {
    return QStringLiteral("SELECT PARTITIONING_TYPE,") +
           (dbVer >= app::release::kOracle9_2 ? QStringLiteral("SUBPARTITIONING_TYPE")
                                              : QStringLiteral("' ' SUBPARTITIONING_TYPE")) +
           QStringLiteral(" FROM ALL_PART_TABLES WHERE OWNER = :OWNER AND TABLE_NAME = :NAME");
}

QString TableIntervalSQL() {
    return QStringLiteral("SELECT INTERVAL FROM ALL_PART_TABLES WHERE OWNER = :OWNER AND TABLE_NAME = :NAME");
}

QString ClusterColumnSQL(int dbVer) {
    return QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, ") +
           (dbVer >= app::release::kOracle9 ? QStringLiteral("CHAR_LENGTH, ")
                                            : QStringLiteral("DATA_LENGTH, ")) +
           (dbVer >= app::release::kOracle9 ? QStringLiteral("CHAR_USED ")
                                            : QStringLiteral("'B' CHAR_USED ")) +
           QStringLiteral("FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :TABLENAME "
                          "AND COLUMN_NAME NOT IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = "
                          ":OWNER AND TABLE_NAME = :TABLENAME) ORDER BY COLUMN_ID");
}

TStorageQueries StorageQueries(int objType, int dbVer, int dbVerEx) {
    TStorageQueries q;
    if (isIndexHost(objType)) {
        q.partHeader = QStringLiteral(
            "SELECT PARTITIONING_TYPE, SUBPARTITIONING_TYPE FROM ALL_PART_INDEXES WHERE OWNER = :OWNER AND "
            "INDEX_NAME = :NAME");
        q.partition = SqlLines()
                          .clause(QStringLiteral("SELECT PARTITION_NAME"))
                          .items({"HIGH_VALUE", "PCT_FREE", "' ' PCT_USED", "INI_TRANS", "MAX_TRANS",
                                  "'DISABLED' EXPART", "'DISABLED' INMEMORY", "TABLESPACE_NAME",
                                  "INITIAL_EXTENT / 1024", "NEXT_EXTENT / 1024", "MIN_EXTENT", "MAX_EXTENT",
                                  "PCT_INCREASE", "FREELISTS", "' ' FREELIST_GROUPS", "BUFFER_POOL"})
                          .clauses({"FROM   ALL_IND_PARTITIONS", "WHERE  INDEX_OWNER = :OWNER",
                                    "AND    INDEX_NAME  = :NAME", "ORDER", "BY     PARTITION_POSITION"})
                          .text();
        q.subPartition =
            SqlLines()
                .clause(QStringLiteral("SELECT B.PARTITION_NAME"))
                .items(
                    {"B.SUBPARTITION_NAME", "B.HIGH_VALUE", "'DISABLED'  AS INMEMORY", "B.TABLESPACE_NAME"})
                .clause(QStringLiteral("FROM   ALL_IND_PARTITIONS      A"))
                .item(QStringLiteral("ALL_IND_SUBPARTITIONS   B"))
                .clauses({"WHERE  A.INDEX_OWNER     = :OWNER", "AND    A.INDEX_NAME      = :NAME",
                          "AND    B.INDEX_OWNER     = :OWNER", "AND    B.INDEX_NAME      = :NAME",
                          "AND    A.PARTITION_NAME  = B.PARTITION_NAME", "ORDER",
                          "BY     A.PARTITION_POSITION"})
                .item(QStringLiteral("B.SUBPARTITION_POSITION"))
                .text();
    } else {
        const QStringList where{"WHERE  OWNER       = :OWNER", "AND    TABLE_NAME  = :NAME"};
        if (dbVerEx >= app::release::kOracle18Ex)
            q.externalHybrid =
                SqlLines()
                    .clause(QStringLiteral("SELECT EXTERNAL"))
                    .item(dbVerEx >= app::release::kOracle19Ex ? QStringLiteral("HYBRID")
                                                               : QStringLiteral("'NO'        AS HYBRID"))
                    .clause(QStringLiteral("FROM   ALL_TABLES"))
                    .clauses(where)
                    .text();
        else
            q.externalHybrid = SqlLines()
                                   .clause(QStringLiteral(
                                       "SELECT CASE WHEN COUNT(*) = 0 THEN 'NO' ELSE 'YES' END AS EXTERNAL"))
                                   .item(QStringLiteral("'NO'       AS HYBRID"))
                                   .clause(QStringLiteral("FROM   ALL_EXTERNAL_TABLES"))
                                   .clauses(where)
                                   .text();
        q.partHeader = QStringLiteral(
            "SELECT PARTITIONING_TYPE, SUBPARTITIONING_TYPE FROM ALL_PART_TABLES WHERE OWNER = :OWNER AND "
            "TABLE_NAME = :NAME");
        SqlLines part;
        part.clause(QStringLiteral("SELECT A.PARTITION_NAME"))
            .items({"A.HIGH_VALUE", "A.PCT_FREE", "A.PCT_USED", "A.INI_TRANS", "A.MAX_TRANS"})
            .item(dbVerEx < app::release::kOracle19Ex
                      ? QStringLiteral("'NO'        AS HYBRID")
                      : QStringLiteral("CASE WHEN B.LOCATION IS NULL THEN 'NO' ELSE 'YES' END AS HYBRID"))
            .item(dbVerEx < app::release::kOracle12_1_0_2Ex ? QStringLiteral("'DISABLED'  AS INMEMORY")
                                                            : QStringLiteral("A.INMEMORY"))
            .items({"A.TABLESPACE_NAME", "A.INITIAL_EXTENT / 1024", "A.NEXT_EXTENT / 1024", "A.MIN_EXTENT",
                    "A.MAX_EXTENT", "A.PCT_INCREASE", "A.FREELISTS", "A.FREELIST_GROUPS", "A.BUFFER_POOL"})
            .clause(QStringLiteral("FROM   ALL_TAB_PARTITIONS      A"));
        if (dbVerEx >= app::release::kOracle19Ex)
            part.clauses({"LEFT JOIN (", "SELECT  DISTINCT", "OWNER"})
                .items({"TABLE_NAME", "PARTITION_NAME", "'YES'         AS LOCATION"})
                .clauses({"FROM    ALL_XTERNAL_LOC_PARTITIONS", "WHERE   OWNER       = :OWNER",
                          "AND     TABLE_NAME  = :NAME", ")  B", " ON  A.TABLE_OWNER     = B.OWNER",
                          " AND A.TABLE_NAME      = B.TABLE_NAME",
                          " AND A.PARTITION_NAME  = B.PARTITION_NAME"});
        part.clauses({"WHERE  A.TABLE_OWNER = :OWNER", "AND    A.TABLE_NAME  = :NAME", "ORDER",
                      "BY     A.PARTITION_POSITION"});
        q.partition = part.text();
        q.subPartition =
            SqlLines()
                .clause(QStringLiteral("SELECT B.PARTITION_NAME"))
                .items({"B.SUBPARTITION_NAME", "B.HIGH_VALUE"})
                .item(dbVerEx < app::release::kOracle12_1_0_2Ex ? QStringLiteral("'DISABLED'  AS INMEMORY")
                                                                : QStringLiteral("B.INMEMORY"))
                .item(QStringLiteral("B.TABLESPACE_NAME"))
                .clause(QStringLiteral("FROM   ALL_TAB_PARTITIONS      A"))
                .item(QStringLiteral("ALL_TAB_SUBPARTITIONS   B"))
                .clauses({"WHERE  A.TABLE_OWNER     = :OWNER", "AND    A.TABLE_NAME      = :NAME",
                          "AND    B.TABLE_OWNER     = :OWNER", "AND    B.TABLE_NAME      = :NAME",
                          "AND    A.PARTITION_NAME  = B.PARTITION_NAME", "ORDER",
                          "BY     A.PARTITION_POSITION"})
                .item(QStringLiteral("B.SUBPARTITION_POSITION"))
                .text();
    }
    q.partItem = LocalPartKeySQL();
    q.subPartItem = LocalSubPartKeySQL();
    q.column = ClusterColumnSQL(dbVer);
    q.idxPart =
        QStringLiteral("SELECT LOCALITY FROM ALL_PART_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME");
    q.iotOverFlowTBS = QStringLiteral(
        "SELECT A.PCT_THRESHOLD ,B.TABLESPACE_NAME ,B.PCT_FREE ,B.PCT_USED ,B.INI_TRANS ,B.MAX_TRANS "
        ",B.INITIAL_EXTENT ,B.NEXT_EXTENT ,B.MIN_EXTENTS ,B.MAX_EXTENTS ,B.PCT_INCREASE ,B.FREELISTS "
        ",B.FREELIST_GROUPS ,B.BUFFER_POOL FROM ALL_INDEXES A, ALL_TABLES B WHERE A.TABLE_NAME = B.IOT_NAME "
        "AND  "
        " B.OWNER      = :OWNER AND   B.IOT_NAME   = :NAME AND   A.INDEX_TYPE = 'IOT - TOP'");
    q.iotType = QStringLiteral("SELECT IOT_TYPE FROM ALL_TABLES WHERE OWNER = :OWNER AND IOT_NAME = :NAME");
    if (dbVer >= app::release::kOracle21)
        q.blockChain = SqlLines()
                           .clauses({"SELECT CASE WHEN COUNT(*) = 0 THEN 'NO' ELSE 'YES' END AS BLOCKCHAIN",
                                     "FROM ALL_BLOCKCHAIN_TABLES", "WHERE SCHEMA_NAME = :SCHEMA_NAME",
                                     "AND TABLE_NAME = :TABLE_NAME"})
                           .text();
    return q;
}

QString PartInMemorySQL(bool sub) {
    SqlLines s;
    s.clause(QStringLiteral("SELECT INMEMORY_COMPRESSION"))
        .items({"INMEMORY_PRIORITY", "INMEMORY_DISTRIBUTE", "INMEMORY_DUPLICATE"})
        .clauses({"FROM", sub ? "ALL_TAB_SUBPARTITIONS" : "ALL_TAB_PARTITIONS",
                  "WHERE  TABLE_OWNER       = :OWNER", "AND    TABLE_NAME        = :NAME",
                  "AND    PARTITION_NAME    = :PTNAME"});
    if (sub)
        s.clause(QStringLiteral("AND    SUBPARTITION_NAME = :SUBPTNAME"));
    return s.text();
}

QString PartExternalSQL() {
    return SqlLines()
        .clause(QStringLiteral("SELECT TAB.DEFAULT_DIRECTORY_NAME"))
        .items({"LOC.DIRECTORY_NAME", "LOC.LOCATION"})
        .clauses({"FROM   ALL_XTERNAL_TAB_PARTITIONS        TAB",
                  "INNER JOIN ALL_XTERNAL_LOC_PARTITIONS    LOC", " ON    TAB.TABLE_OWNER     = LOC.OWNER",
                  " AND   TAB.TABLE_NAME      = LOC.TABLE_NAME",
                  " AND   TAB.PARTITION_NAME  = LOC.PARTITION_NAME", "WHERE  TAB.TABLE_OWNER     = :OWNER",
                  "AND    TAB.TABLE_NAME      = :NAME", "AND    TAB.PARTITION_NAME  = :PTNAME"})
        .text();
}

QString IOTTopIndexSQL() {
    return QStringLiteral(
        "SELECT   A.TABLESPACE_NAME ,A.PCT_FREE ,A.INI_TRANS  \t,A.MAX_TRANS ,A.INITIAL_EXTENT "
        ",A.NEXT_EXTENT  "
        "\t,A.MIN_EXTENTS ,A.MAX_EXTENTS ,A.PCT_INCREASE  \t,A.FREELISTS ,A.FREELIST_GROUPS ,A.BUFFER_POOL, "
        "A.LOGGING  FROM ALL_INDEXES A  WHERE  A.OWNER      = :OWNER  \tAND  A.TABLE_NAME = :NAME  \tAND  "
        "A.INDEX_TYPE = 'IOT - TOP'");
}

QString LocalPartKeySQL() {
    return QStringLiteral(
        "SELECT COLUMN_NAME FROM SYS.ALL_PART_KEY_COLUMNS WHERE OWNER = :OWNER AND NAME = :NAME ORDER BY "
        "COLUMN_POSITION");
}

QString LocalSubPartKeySQL() {
    return QStringLiteral(
        "SELECT COLUMN_NAME FROM SYS.ALL_SUBPART_KEY_COLUMNS WHERE OWNER = :OWNER AND NAME = :NAME ORDER BY "
        "COLUMN_POSITION");
}

QString LocalPartitionSQL() {
    return QStringLiteral(
        "SELECT PARTITION_NAME, HIGH_VALUE, PCT_FREE, PCT_USED, INI_TRANS, MAX_TRANS, TABLESPACE_NAME, "
        "INITIAL_EXTENT / 1024, NEXT_EXTENT / 1024, MIN_EXTENT, MAX_EXTENT, PCT_INCREASE, FREELISTS, "
        "FREELIST_GROUPS, BUFFER_POOL FROM ALL_TAB_PARTITIONS WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = "
        ":NAME "
        "ORDER BY PARTITION_POSITION");
}

QString LocalSubPartitionSQL() {
    return QStringLiteral(
        "SELECT B.PARTITION_NAME, B.SUBPARTITION_NAME, B.HIGH_VALUE, B.TABLESPACE_NAME FROM "
        "ALL_TAB_PARTITIONS A, "
        "ALL_TAB_SUBPARTITIONS B WHERE A.TABLE_OWNER = :OWNER AND A.TABLE_NAME = :NAME AND B.TABLE_OWNER = "
        ":OWNER "
        "AND B.TABLE_NAME = :NAME AND A.PARTITION_NAME = B.PARTITION_NAME ORDER BY A.PARTITION_POSITION, "
        "B.SUBPARTITION_POSITION");
}

QString InMemoryClauseText(const QString& comp, const QString& pri, const QString& dis, const QString& dup) {
    const QString crlf = QStringLiteral("\r\n");
    const QString unset = kNotSpecified;
    QString text = QStringLiteral("INMEMORY") + crlf;
    text += comp == QLatin1String("NO MEMCOMPRESS") ? comp : QStringLiteral("MEMCOMPRESS ") + comp;
    if (pri != unset)
        text += crlf + QStringLiteral("PRIORITY ") + pri;
    if (dis != unset)
        text += crlf + QStringLiteral("DISTRIBUTE ") + dis;
    if (dup != unset)
        text += crlf + dup;
    return text;
}

QStringList InMemoryLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString& line : text.split(breaks)) {
        const QString t = line.trimmed();
        if (t.isEmpty())
            continue;
        if (t == QLatin1String("INMEMORY") || t == QLatin1String("NO INMEMORY"))
            lines << line;
        else
            lines << QStringLiteral("    ") + line;
    }
    return lines;
}

QString DecodeLongBytes(const QByteArray& bytes) {
    QStringDecoder decode(QStringDecoder::Utf16BE);
    return QString(decode(bytes)).trimmed();
}

bool IsInactiveCell(bool sub, int col, const TCellRules& r) {
    const bool inMemoryHost = r.dbVerEx >= app::release::kOracle12_1_0_2Ex &&
                              (r.objType == otTable || r.objType == otMaterializedView);
    if (sub) {
        if (col == 3)
            return !inMemoryHost;
        if (col == 2)
            return r.kind == T::ptRangeHash || r.kind == T::ptListHash || r.kind == T::ptLocal;
        return false;
    }
    if (col == 6)
        return !(r.dbVerEx >= app::release::kOracle19Ex && r.hybrid);
    if (col == 7)
        return !inMemoryHost;
    if (isIndexHost(r.objType) && col == 3)
        return true;
    if ((r.objType == otMaterializedView || r.objType == otMaterializedViewLog) && col >= 14 && col <= 16)
        return true;
    if (r.kind == T::ptHash && col != 0 && col != 8)
        return true;
    if (r.kind == T::ptLocal && col == 1)
        return true;
    return false;
}

bool IsDialogOnlyCell(bool sub, int col, TStorageType kind) {
    if (sub)
        return col == 3 && IsCompositeKind(kind);
    if (col == 6)
        return kind == T::ptRange || kind == T::ptList;
    if (col == 7)
        return kind == T::ptRange || kind == T::ptList || kind == T::ptHash || IsCompositeKind(kind);
    return false;
}

bool PartGridNeedsRecreate(const TPartGridRows& g, const QList<int>& keyCols) {
    int k = 0;
    // The last row is the blank input row.
    for (int r = 1; r < g.cells.size() - 1; ++r) {
        const int pos = g.loadPos.value(r);
        if (pos == 0)
            continue;
        ++k;
        if (pos != k)
            return true;  // a loaded row moved, or one before it went
        // A loaded row stood at its position when the baseline was taken.
        if (pos >= g.saved.size())
            return true;
        for (int c : keyCols)
            if (g.cells[r].value(c) != g.saved[pos].value(c))
                return true;
    }
    if (g.cells.size() != g.saved.size())
        return true;
    // The count stays when the last loaded row went and a new one came: every
    // loaded row must still be there.
    int savedLoaded = 0;
    for (int pos : g.savedLoadPos)
        if (pos != 0)
            ++savedLoaded;
    return k != savedLoaded;
}

}  // namespace qzo::editors
