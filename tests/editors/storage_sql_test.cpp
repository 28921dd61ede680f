// The storage frame's fixed knowledge: captions by host and version, the
// partitioning map, inactive cells, in-memory texts and the re-create walk.
#include "app/object_types.h"
#include "app/server_release.h"
#include "editors/storage/storage_sql.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using T = TStorageType;

namespace {

QStringList Captions(std::initializer_list<T> kinds) {
    QStringList list;
    for (T k : kinds)
        list << StorageTypeCaption(k);
    return list;
}

}  // namespace

TEST(StorageSql, CaptionListsByHostAndVersion) {
    struct Case {
        int objType, dbVer;
        bool local;
        QStringList captions;
    };
    const std::vector<Case> cases = {
        {otTable, qzo::app::release::kOracle9, false,
         Captions(
             {T::ptNormal, T::ptRange, T::ptList, T::ptHash, T::ptTemp, T::ptCluster, T::ptIndexOrganized})},
        {otTable, qzo::app::release::kOracle9_2 - 1, false,
         Captions(
             {T::ptNormal, T::ptRange, T::ptList, T::ptHash, T::ptTemp, T::ptCluster, T::ptIndexOrganized})},
        {otTable, qzo::app::release::kOracle9_2, false,
         Captions({T::ptNormal, T::ptRange, T::ptList, T::ptHash, T::ptRangeList, T::ptRangeHash, T::ptTemp,
                   T::ptCluster, T::ptIndexOrganized})},
        {otTable, qzo::app::release::kOracle10, false,
         Captions({T::ptNormal, T::ptRange, T::ptList, T::ptHash, T::ptRangeList, T::ptRangeHash, T::ptTemp,
                   T::ptCluster, T::ptIndexOrganized, T::ptExternal})},
        {otTable, qzo::app::release::kOracle11, false,
         Captions({T::ptNormal, T::ptRange, T::ptList, T::ptHash, T::ptRangeRange, T::ptRangeList,
                   T::ptRangeHash, T::ptListRange, T::ptListList, T::ptListHash, T::ptTemp, T::ptCluster,
                   T::ptIndexOrganized, T::ptExternal})},
        {otTable, qzo::app::release::kOracle21, false,
         Captions({T::ptNormal, T::ptRange, T::ptList, T::ptHash, T::ptRangeRange, T::ptRangeList,
                   T::ptRangeHash, T::ptListRange, T::ptListList, T::ptListHash, T::ptTemp, T::ptCluster,
                   T::ptIndexOrganized, T::ptExternal})},
        {otIndex, qzo::app::release::kOracle9, false, Captions({T::ptNormal, T::ptRange, T::ptHash})},
        {otConstraint, qzo::app::release::kOracle21, true,
         Captions({T::ptNormal, T::ptRange, T::ptHash, T::ptLocal})},
        {otMaterializedView, qzo::app::release::kOracle10, false,
         Captions({T::ptNormal, T::ptRange, T::ptHash, T::ptList, T::ptCluster})},
        {otMaterializedView, qzo::app::release::kOracle8, false,
         Captions({T::ptNormal, T::ptRange, T::ptCluster})},
        {otMaterializedViewLog, qzo::app::release::kOracle11, false,
         Captions({T::ptNormal, T::ptRange, T::ptHash, T::ptList})},
        {otCluster, qzo::app::release::kOracle21, false, Captions({T::ptNormal})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StorageTypeCaptions(c.objType, c.dbVer, c.local), c.captions)
            << c.objType << " " << c.dbVer;

    EXPECT_EQ(TableStorageTypeCaptions(TMakeStorageType::eHYBRIDPARTITION, qzo::app::release::kOracle19),
              Captions({T::ptRange, T::ptList}));
    EXPECT_EQ(TableStorageTypeCaptions(TMakeStorageType::eBLOCKCHAIN, qzo::app::release::kOracle21),
              Captions({T::ptNormal, T::ptRange, T::ptList, T::ptHash}));
    EXPECT_TRUE(
        TableStorageTypeCaptions(TMakeStorageType::eBLOCKCHAIN, qzo::app::release::kOracle19).isEmpty());
    EXPECT_EQ(StorageTypeOfCaption(QString()), T::ptNormal);
    EXPECT_EQ(StorageTypeOfCaption(QStringLiteral("パーティション")), T::ptNormal);
    EXPECT_EQ(StorageTypeOfCaption(QStringLiteral("リスト・ハッシュパーティション")), T::ptListHash);
}

TEST(StorageSql, PartitioningPairsMapToKinds) {
    struct Case {
        const char *p, *s;
        T kind;
    };
    const std::vector<Case> cases = {
        {"RANGE", "RANGE", T::ptRangeRange}, {"RANGE", "LIST", T::ptRangeList},
        {" range ", "hash", T::ptRangeHash}, {"RANGE", "NONE", T::ptRange},
        {"LIST", "RANGE", T::ptListRange},   {"LIST", "LIST", T::ptListList},
        {"LIST", "HASH", T::ptListHash},     {"LIST", " ", T::ptList},
        {"HASH", "HASH", T::ptHash},         {"REFERENCE", "NONE", T::ptNormal},
        {"SYSTEM", "", T::ptNormal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PartTypeOf(c.p, c.s), c.kind) << c.p << "/" << c.s;
    EXPECT_EQ(PartTypeOf("REFERENCE", "NONE", T::ptRange), T::ptRange);

    EXPECT_EQ(TablePartTypeSQL(qzo::app::release::kOracle9_2),
              "SELECT PARTITIONING_TYPE,SUBPARTITIONING_TYPE FROM ALL_PART_TABLES WHERE OWNER = :OWNER AND "
              "TABLE_NAME = :NAME");
    EXPECT_EQ(
        TablePartTypeSQL(qzo::app::release::kOracle9_2 - 1),
        "SELECT PARTITIONING_TYPE,' ' SUBPARTITIONING_TYPE FROM ALL_PART_TABLES WHERE OWNER = :OWNER AND "
        "TABLE_NAME = :NAME");
}

TEST(StorageSql, DictionaryStatementsByHostAndVersion) {
    const TStorageQueries index = StorageQueries(otIndex, qzo::app::release::kOracle19, 19030000);
    EXPECT_EQ(
        index.partition,
        "SELECT PARTITION_NAME,HIGH_VALUE,PCT_FREE,' ' PCT_USED,INI_TRANS,MAX_TRANS,'DISABLED' EXPART,"
        "'DISABLED' INMEMORY,TABLESPACE_NAME,INITIAL_EXTENT / 1024,NEXT_EXTENT / 1024,MIN_EXTENT,MAX_EXTENT,"
        "PCT_INCREASE,FREELISTS,' ' FREELIST_GROUPS,BUFFER_POOL FROM   ALL_IND_PARTITIONS WHERE  INDEX_OWNER "
        "= "
        ":OWNER AND    INDEX_NAME  = :NAME ORDER BY     PARTITION_POSITION");
    EXPECT_TRUE(index.externalHybrid.isEmpty());
    EXPECT_TRUE(index.partHeader.contains("ALL_PART_INDEXES"));

    const TStorageQueries old =
        StorageQueries(otTable, qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex - 1);
    EXPECT_EQ(
        old.externalHybrid,
        "SELECT CASE WHEN COUNT(*) = 0 THEN 'NO' ELSE 'YES' END AS EXTERNAL,'NO'       AS HYBRID FROM   "
        "ALL_EXTERNAL_TABLES WHERE  OWNER       = :OWNER AND    TABLE_NAME  = :NAME");
    EXPECT_EQ(
        old.subPartition,
        "SELECT B.PARTITION_NAME,B.SUBPARTITION_NAME,B.HIGH_VALUE,'DISABLED'  AS INMEMORY,B.TABLESPACE_NAME "
        "FROM   ALL_TAB_PARTITIONS      A,ALL_TAB_SUBPARTITIONS   B WHERE  A.TABLE_OWNER     = :OWNER AND    "
        "A.TABLE_NAME      = :NAME AND    B.TABLE_OWNER     = :OWNER AND    B.TABLE_NAME      = :NAME AND    "
        "A.PARTITION_NAME  = B.PARTITION_NAME ORDER BY     A.PARTITION_POSITION,B.SUBPARTITION_POSITION");
    EXPECT_TRUE(old.blockChain.isEmpty());
    EXPECT_TRUE(old.column.contains("CHAR_LENGTH, CHAR_USED FROM"));
    EXPECT_TRUE(StorageQueries(otTable, 81700, 8170000).column.contains("DATA_LENGTH, 'B' CHAR_USED FROM"));

    const TStorageQueries now = StorageQueries(otTable, qzo::app::release::kOracle21, 21030000);
    EXPECT_EQ(
        now.externalHybrid,
        "SELECT EXTERNAL,HYBRID FROM   ALL_TABLES WHERE  OWNER       = :OWNER AND    TABLE_NAME  = :NAME");
    EXPECT_EQ(StorageQueries(otTable, qzo::app::release::kOracle18, 18030000).externalHybrid,
              "SELECT EXTERNAL,'NO'        AS HYBRID FROM   ALL_TABLES WHERE  OWNER       = :OWNER AND    "
              "TABLE_NAME  = :NAME");
    EXPECT_EQ(
        now.partition,
        "SELECT A.PARTITION_NAME,A.HIGH_VALUE,A.PCT_FREE,A.PCT_USED,A.INI_TRANS,A.MAX_TRANS,CASE WHEN "
        "B.LOCATION IS NULL THEN 'NO' ELSE 'YES' END AS HYBRID,A.INMEMORY,A.TABLESPACE_NAME,A.INITIAL_EXTENT "
        "/ 1024,A.NEXT_EXTENT / 1024,A.MIN_EXTENT,A.MAX_EXTENT,A.PCT_INCREASE,A.FREELISTS,A.FREELIST_GROUPS,"
        "A.BUFFER_POOL FROM   ALL_TAB_PARTITIONS      A LEFT JOIN ( SELECT  DISTINCT OWNER,TABLE_NAME,"
        "PARTITION_NAME,'YES'         AS LOCATION FROM    ALL_XTERNAL_LOC_PARTITIONS WHERE   OWNER       = "
        ":OWNER AND     TABLE_NAME  = :NAME )  B  ON  A.TABLE_OWNER     = B.OWNER  AND A.TABLE_NAME      = "
        "B.TABLE_NAME  AND A.PARTITION_NAME  = B.PARTITION_NAME WHERE  A.TABLE_OWNER = :OWNER AND    "
        "A.TABLE_NAME  = :NAME ORDER BY     A.PARTITION_POSITION");
    EXPECT_EQ(
        now.blockChain,
        "SELECT CASE WHEN COUNT(*) = 0 THEN 'NO' ELSE 'YES' END AS BLOCKCHAIN FROM ALL_BLOCKCHAIN_TABLES "
        "WHERE SCHEMA_NAME = :SCHEMA_NAME AND TABLE_NAME = :TABLE_NAME");
    EXPECT_TRUE(IOTTopIndexSQL().contains("A.INI_TRANS  \t,A.MAX_TRANS"));
}

TEST(StorageSql, InMemoryTextAndItsPartitionLines) {
    const QString text = InMemoryClauseText("FOR QUERY LOW", "NONE", "AUTO", "NO DUPLICATE");
    EXPECT_EQ(text,
              "INMEMORY\r\nMEMCOMPRESS FOR QUERY LOW\r\nPRIORITY NONE\r\nDISTRIBUTE AUTO\r\nNO DUPLICATE");
    EXPECT_EQ(InMemoryClauseText("NO MEMCOMPRESS", "未指定", "未指定", "未指定"),
              "INMEMORY\r\nNO MEMCOMPRESS");

    struct Case {
        QString text;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"INMEMORY\r\nMEMCOMPRESS FOR QUERY", {"INMEMORY", "    MEMCOMPRESS FOR QUERY"}},
        {"INMEMORY\r\n\r\n  \nMEMCOMPRESS FOR QUERY\r\n", {"INMEMORY", "    MEMCOMPRESS FOR QUERY"}},
        {" NO INMEMORY", {" NO INMEMORY"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InMemoryLines(c.text), c.lines) << c.text.toStdString();
}

TEST(StorageSql, LongBytesOfOldClientsDecodeAsBigEndianUtf16) {
    QStringEncoder encode(QStringEncoder::Utf16BE);
    const QByteArray bytes = encode(QStringLiteral(" TO_DATE(' 2024-01-01', '日付') "));
    EXPECT_EQ(DecodeLongBytes(bytes), QStringLiteral("TO_DATE(' 2024-01-01', '日付')"));
    EXPECT_TRUE(DecodeLongBytes({}).isEmpty());
}

TEST(StorageSql, InactiveCellsByKindHostAndVersion) {
    struct Case {
        const char* name;
        bool sub;
        TCellRules rules;
        QList<int> inactive;
    };
    const int n = 17;
    const std::vector<Case> cases = {
        {"table range 21c", false, {otTable, 21030000, false, T::ptRange}, {6}},
        {"table range hybrid 19c", false, {otTable, 19030000, true, T::ptRange}, {}},
        {"hybrid below 19c", false, {otTable, 18030000, true, T::ptRange}, {6}},
        {"table below 12.1.0.2",
         false,
         {otTable, qzo::app::release::kOracle12_1_0_2Ex - 1, false, T::ptRange},
         {6, 7}},
        {"index", false, {otIndex, 21030000, false, T::ptRange}, {3, 6, 7}},
        {"mview", false, {otMaterializedView, 21030000, false, T::ptList}, {6, 14, 15, 16}},
        {"mview log", false, {otMaterializedViewLog, 21030000, false, T::ptList}, {6, 7, 14, 15, 16}},
        {"hash",
         false,
         {otTable, 21030000, false, T::ptHash},
         {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"hash hybrid keeps column 6 to its rule",
         false,
         {otTable, 21030000, true, T::ptHash},
         {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"local", false, {otIndex, 21030000, false, T::ptLocal}, {1, 3, 6, 7}},
        {"sub range-hash", true, {otTable, 21030000, false, T::ptRangeHash}, {2}},
        {"sub list-list", true, {otTable, 21030000, false, T::ptListList}, {}},
        {"sub local index", true, {otIndex, 21030000, false, T::ptLocal}, {2, 3}},
        {"sub old server",
         true,
         {otTable, qzo::app::release::kOracle12_1_0_2Ex - 1, false, T::ptRangeList},
         {3}},
    };
    for (const Case& c : cases) {
        QList<int> got;
        for (int col = 0; col < (c.sub ? 5 : n); ++col)
            if (IsInactiveCell(c.sub, col, c.rules))
                got << col;
        EXPECT_EQ(got, c.inactive) << c.name;
    }
    EXPECT_TRUE(IsDialogOnlyCell(false, 6, T::ptRange));
    EXPECT_FALSE(IsDialogOnlyCell(false, 6, T::ptHash));
    EXPECT_TRUE(IsDialogOnlyCell(false, 7, T::ptHash));
    EXPECT_FALSE(IsDialogOnlyCell(false, 7, T::ptLocal));
    EXPECT_TRUE(IsDialogOnlyCell(true, 3, T::ptListHash));
    EXPECT_FALSE(IsDialogOnlyCell(true, 3, T::ptRange));
}

TEST(StorageSql, RecreateWalkOverThePartitionRows) {
    // Baseline: header, P1..P3 loaded, the blank input row.
    const QStringList h{"NAME", "BOUND", "TBS"};
    const QVector<QStringList> saved{
        h, {"P1", "10", "A"}, {"P2", "20", "A"}, {"P3", "MAXVALUE", "A"}, {"", "", ""}};
    const QVector<int> savedPos{0, 1, 2, 3, 0};
    struct Case {
        const char* name;
        QVector<QStringList> cells;
        QVector<int> pos;
        bool recreate;
    };
    const std::vector<Case> cases = {
        {"unchanged", saved, savedPos, false},
        {"rename and tablespace", {h, {"Q1", "10", "B"}, saved[2], saved[3], saved[4]}, savedPos, false},
        {"bound", {h, {"P1", "15", "A"}, saved[2], saved[3], saved[4]}, savedPos, true},
        {"added",
         {h, saved[1], saved[2], saved[3], {"P4", "MAXVALUE", ""}, saved[4]},
         {0, 1, 2, 3, 0, 0},
         true},
        {"deleted", {h, saved[1], saved[2], saved[4]}, {0, 1, 2, 0}, true},
        {"first deleted, one added",
         {h, saved[2], saved[3], {"P4", "MAXVALUE", ""}, saved[4]},
         {0, 2, 3, 0, 0},
         true},
        {"last deleted, one added",
         {h, saved[1], saved[2], {"P4", "MAXVALUE", ""}, saved[4]},
         {0, 1, 2, 0, 0},
         true},
        {"moved", {h, saved[2], saved[1], saved[3], saved[4]}, {0, 2, 1, 3, 0}, true},
    };
    for (const Case& c : cases) {
        TPartGridRows g{c.cells, c.pos, saved, savedPos};
        EXPECT_EQ(PartGridNeedsRecreate(g, {1}), c.recreate) << c.name;
    }
}
