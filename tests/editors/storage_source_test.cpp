// The storage DDL over a picture of the frame: CREATE clauses and ALTER text.
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "editors/storage/storage_source.h"
#include "support/option_guard.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using T = TStorageType;

namespace {

using qzo::test::OptionGuard;

TStorageModel Model(int objType, T kind, TStoragePage page) {
    TStorageModel m;
    m.objType = objType;
    m.dbVerEx = 21030000;
    m.schema = "S";
    m.objectName = "T";
    m.kind = kind;
    m.page = page;
    return m;
}

// A partition row: name, bound and the cells from column 2 on by column.
TStorageRow Part(const QString& name, const QString& bound, std::map<int, QString> more = {},
                 int loadPos = 0) {
    TStorageRow row;
    row.cells = QStringList(17, QString());
    row.cells[0] = name;
    row.cells[1] = bound;
    for (const auto& [col, text] : more)
        row.cells[col] = text;
    row.loadPos = loadPos;
    if (loadPos)
        row.saved = row.cells;
    return row;
}

TStorageRow Sub(const QString& parent, const QString& name, const QString& bound, const QString& tbs = {}) {
    TStorageRow row;
    row.cells = QStringList{parent, name, bound, QString(), tbs};
    return row;
}

GTIMPTObjInf InMemory(bool used, bool changed = false) {
    GTIMPTObjInf im;
    im.bChanged = changed;
    im.tIMPTInf.bUsed = used;
    im.tIMPTInf.sSQL = "INMEMORY\r\nMEMCOMPRESS FOR QUERY LOW";
    return im;
}

QStringList Create(const TStorageModel& m) {
    QStringList s;
    StorageCreateSource(m, s);
    return s;
}

QStringList AlterP(const TStorageModel& m) {
    QStringList s;
    AlterPartitionStatements(m, s);
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// CREATE

TEST(StorageCreate, RangeListWorkedExample) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptRangeList, TStoragePage::Partition);
    m.cache = false;
    m.logging = true;
    m.partItem = "ORDER_DATE";
    m.subPartItem = "REGION";
    m.parts = {Part("P1", "MAXVALUE", {{8, "USERS"}}), Part("", "")};
    m.subs = {Sub("P1", "P1_E", "'E'"), Sub("P1", "P1_W", "'W'"), Sub("p1", "LOST", "'X'"), Sub("", "", "")};
    EXPECT_EQ(Create(m), QStringList({"NOCACHE", "LOGGING", "PARTITION BY RANGE(ORDER_DATE)",
                                      "SUBPARTITION BY LIST(REGION)", "(",
                                      "    PARTITION P1 VALUES LESS THAN (MAXVALUE)",
                                      "        TABLESPACE USERS", "        (",
                                      "            SUBPARTITION P1_E VALUES ('E'),\r\n"
                                      "            SUBPARTITION P1_W VALUES ('W')",
                                      "        )", ")"}));

    // Without the storage group (script output) the subpartitions stay out.
    m.groups = {true, true, true, true, false, true};
    EXPECT_FALSE(Create(m).join("").contains("SUBPARTITION P1_E"));
}

TEST(StorageCreate, DefaultPageValuesAndScriptGroups) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptNormal, TStoragePage::Default);
    m.main.pctFree = "10";
    m.main.pctUsed = "40";
    m.main.trnInit = "1";
    m.main.trnMax = "255";
    m.main.tbs = "users";
    m.main.init = "64";
    m.main.initUnit = "K";
    m.main.next = "1";
    m.main.nextUnit = "M";
    m.main.bufPool = 0;
    m.cache = false;
    m.logging = true;
    m.rowMovementShown = true;
    m.rowMovement = true;
    m.compressShown = true;
    m.compress = true;
    EXPECT_EQ(Create(m), QStringList({"PCTFREE 10", "PCTUSED 40", "MAXTRANS 255", "TABLESPACE \"users\"",
                                      "STORAGE(INITIAL 64K NEXT 1M BUFFER_POOL KEEP)", "NOCACHE", "LOGGING",
                                      "ENABLE ROW MOVEMENT", "COMPRESS"}));

    m.main.trnInit = "2";
    m.main.init.clear();
    m.main.bufPool = -1;
    m.main.nextUnit.clear();  // "B": no letter
    m.groups = {true, false, true, false, true, false};
    EXPECT_EQ(Create(m), QStringList({"INITRANS 2", "MAXTRANS 255", "STORAGE( NEXT 1)"}));

    // The cluster host writes no caching lines.
    TStorageModel cluster = Model(otCluster, T::ptNormal, TStoragePage::Default);
    cluster.cache = true;
    EXPECT_TRUE(Create(cluster).isEmpty());
}

TEST(StorageCreate, IndexOrganizedTailOnlyOnScreen) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptIndexOrganized, TStoragePage::Default);
    m.main.pctFree = "10";
    m.main.pctUsed = "40";
    m.main.tbs = "USERS";
    m.logging = true;
    m.mapping = true;
    m.overflow = true;
    m.pctThreshold = "30";
    m.iot.pctFree = "5";
    m.iot.trnInit = "1";
    m.iot.tbs = "OVF";
    m.iot.init = "1";
    m.iot.initUnit = "M";
    EXPECT_EQ(Create(m), QStringList({"ORGANIZATION INDEX", "PCTFREE 10", "TABLESPACE USERS", "LOGGING",
                                      "MAPPING TABLE", "PCTTHRESHOLD 30", "OVERFLOW", "PCTFREE 5",
                                      "TABLESPACE OVF", "STORAGE(INITIAL 1M)"}));
    m.groups = {true, false, true, true, true, true};
    EXPECT_EQ(Create(m), QStringList({"TABLESPACE USERS", "LOGGING"}));
}

TEST(StorageCreate, PartitionHeadsRowsAndCommas) {
    OptionGuard options;
    TStorageModel m = Model(otIndex, T::ptRange, TStoragePage::Partition);
    m.partItem = "ID";
    m.parts = {Part("P1", "10", {{2, "10"}, {3, "40"}, {9, "64"}, {14, "2"}, {16, "KEEP"}}), Part("P2", "20"),
               Part("P3", "MAXVALUE"), Part("", "")};
    m.colShown[3] = false;  // an index shows no PCTUSED
    EXPECT_EQ(Create(m),
              QStringList({"GLOBAL PARTITION BY RANGE(ID)", "(", "    PARTITION P1 VALUES LESS THAN (10)",
                           "        PCTFREE 10", "        STORAGE(INITIAL 64K FREELISTS 2 BUFFER_POOL KEEP),",
                           "    PARTITION P2 VALUES LESS THAN (20),",
                           "    PARTITION P3 VALUES LESS THAN (MAXVALUE)", ")"}));

    // Only a key and no rows: an empty item where "(" stood.
    m.objType = otTable;
    m.kind = T::ptList;
    m.parts = {Part("", "")};
    EXPECT_EQ(Create(m), QStringList({"PARTITION BY LIST(ID)", "", ")"}));
}

TEST(StorageCreate, ExternalAndInMemoryPartitions) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptRange, TStoragePage::Partition);
    m.partItem = "ID";
    TStorageRow ext = Part("PX", "10", {{8, "USERS"}});
    ext.ext = qzo::editors::GTEXPTObjInf{};
    ext.ext->tEXPTInf.bUsed = true;
    ext.im = InMemory(true);
    TStorageRow on = Part("P1", "20");
    on.im = InMemory(true);
    TStorageRow off = Part("P2", "30");
    off.im = InMemory(false);
    m.parts = {ext, on, off, Part("P3", "MAXVALUE"), Part("", "")};
    m.externalPartitionScript = [](const qzo::editors::GTEXPTInf&, QStringList& lines) {
        lines << "        EXTERNAL LOCATION('px.csv')";
    };
    const QStringList head{"PARTITION BY RANGE(ID)",
                           "(",
                           "    PARTITION PX VALUES LESS THAN (10)",
                           "        EXTERNAL LOCATION('px.csv'),",
                           "    PARTITION P1 VALUES LESS THAN (20)",
                           "        INMEMORY",
                           "            MEMCOMPRESS FOR QUERY LOW,",
                           "    PARTITION P2 VALUES LESS THAN (30)"};
    EXPECT_EQ(Create(m), head + QStringList({"        NO INMEMORY,",
                                             "    PARTITION P3 VALUES LESS THAN (MAXVALUE)", ")"}));
    m.dbVerEx = qzo::app::release::kOracle12_1_0_2Ex - 1;
    QStringList older = head;
    older.last() += ",";
    EXPECT_EQ(Create(m), older + QStringList({"    PARTITION P3 VALUES LESS THAN (MAXVALUE)", ")"}));
}

TEST(StorageCreate, HashAndLocalPartitions) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptHash, TStoragePage::Partition);
    m.partItem = "ID";
    m.parts = {Part("P1", "", {{8, "USERS"}, {2, "10"}}), Part("P2", ""), Part("", "")};
    EXPECT_EQ(Create(m), QStringList({"PARTITION BY HASH(ID)", "(", "    PARTITION P1",
                                      "        TABLESPACE USERS,", "    PARTITION P2", ")"}));
    // In script output the hash tablespace follows the storage option.
    m.groups = {true, true, true, true, false, true};
    EXPECT_EQ(Create(m),
              QStringList({"PARTITION BY HASH(ID)", "(", "    PARTITION P1,", "    PARTITION P2", ")"}));

    TStorageModel local = Model(otIndex, T::ptLocal, TStoragePage::Partition);
    local.baseMode = T::ptHash;
    local.parts = {Part("P1", "", {{8, "USERS"}}), Part("P2", ""), Part("", "")};
    EXPECT_EQ(Create(local), QStringList({"LOCAL (", "    PARTITION P1,", "    PARTITION P2", ")"}));
    local.baseMode = T::ptRangeHash;
    local.subs = {Sub("P1", "S1", "", "IDX"), Sub("P1", "S2", "")};
    EXPECT_EQ(Create(local),
              QStringList({"LOCAL (", "    PARTITION P1", "        TABLESPACE USERS", "        (",
                           "            SUBPARTITION S1 TABLESPACE IDX,\r\n            SUBPARTITION S2",
                           "        ),", "    PARTITION P2", ")"}));
    local.parts = {Part("", "")};
    EXPECT_TRUE(Create(local).isEmpty());
}

TEST(StorageCreate, ClusterAndTemporaryPages) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptCluster, TStoragePage::Cluster);
    m.cluster = "C1";
    m.clusterColumns = {"DEPTNO", "name"};
    m.rowMovementShown = true;
    m.rowMovement = true;
    EXPECT_EQ(Create(m), QStringList({"CLUSTER C1 (DEPTNO, \"name\")", "ENABLE ROW MOVEMENT"}));
    TStorageModel temp = Model(otTable, T::ptTemp, TStoragePage::Temporary);
    temp.onCommit = 2;
    temp.cache = false;
    temp.rowMovementShown = true;
    EXPECT_EQ(Create(temp), QStringList({"ON COMMIT PRESERVE ROWS", "NOCACHE", "DISABLE ROW MOVEMENT"}));
    temp.objType = otIndex;
    EXPECT_TRUE(Create(temp).isEmpty());
}

// ---------------------------------------------------------------------------
// ALTER

TEST(StorageAlter, NothingChangedGivesNothing) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptRange, TStoragePage::Partition);
    m.parts = {Part("P1", "10", {{8, "USERS"}}, 1), Part("", "")};
    QStringList n;
    AlterSegmentClauses(m, n);
    EXPECT_TRUE(n.isEmpty());
    EXPECT_TRUE(AlterP(m).isEmpty());
}

TEST(StorageAlter, ExistingPartitionStatements) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptRange, TStoragePage::Partition);
    TStorageRow row = Part("P1", "10", {{8, "USERS"}}, 1);
    row.cells[0] = "P_2023";
    row.cells[8] = "DATA2";
    m.parts = {row, Part("", "")};
    EXPECT_EQ(AlterP(m),
              QStringList({"ALTER TABLE S.T RENAME PARTITION P1 TO P_2023", "/",
                           "ALTER TABLE S.T MOVE PARTITION P_2023 TABLESPACE DATA2 UPDATE INDEXES", "/"}));

    // Rename and PCTFREE: the MODIFY names the partition by its new name.
    row.cells[8] = "USERS";
    row.cells[2] = "20";
    row.cells[9] = "128";
    m.parts = {row};
    // INITIAL only through the MOVE (MODIFY PARTITION refuses it, ORA-02203).
    EXPECT_EQ(AlterP(m),
              QStringList({"ALTER TABLE S.T RENAME PARTITION P1 TO P_2023", "/",
                           "ALTER TABLE S.T MOVE PARTITION P_2023 STORAGE(INITIAL 128K) UPDATE INDEXES", "/",
                           "ALTER TABLE S.T MODIFY PARTITION P_2023", "        PCTFREE 20", "/"}));

    // Changed cells cleared to empty give no statement at all: no MODIFY
    // without a clause, no empty STORAGE(), no TABLESPACE without a name.
    TStorageRow cleared = Part("P1", "10", {{2, "10"}, {8, "USERS"}, {9, "64"}, {14, "2"}}, 1);
    for (int c : {2, 8, 9, 14})
        cleared.cells[c].clear();
    m.parts = {cleared};
    EXPECT_EQ(AlterP(m), QStringList());

    // Only FREELIST GROUPS.
    TStorageRow lists = Part("P1", "10", {}, 1);
    lists.cells[15] = "2";
    m.parts = {lists};
    EXPECT_EQ(
        AlterP(m),
        QStringList({"ALTER TABLE S.T MOVE PARTITION P1 STORAGE(FREELIST GROUPS 2) UPDATE INDEXES", "/"}));

    // External switched off: the partition is dropped, nothing else for it.
    TStorageRow ext = Part("P1", "10", {{8, "USERS"}}, 1);
    ext.cells[8] = "DATA2";
    ext.ext = qzo::editors::GTEXPTObjInf{};
    ext.ext->bChanged = true;
    ext.im = InMemory(false, true);
    m.parts = {ext};
    EXPECT_EQ(AlterP(m), QStringList({"ALTER TABLE S.T DROP PARTITION P1 UPDATE INDEXES", "/"}));

    // In-memory switched on and off, whatever the server.
    TStorageRow on = Part("P1", "10", {}, 1);
    on.im = InMemory(true, true);
    TStorageRow off = Part("P2", "20", {}, 2);
    off.im = InMemory(false, true);
    m.dbVerEx = qzo::app::release::kOracle11_2Ex;
    m.parts = {on, off};
    EXPECT_EQ(AlterP(m), QStringList({"ALTER TABLE S.T MODIFY PARTITION P1", "    INMEMORY",
                                      "        MEMCOMPRESS FOR QUERY LOW", "/",
                                      "ALTER TABLE S.T MODIFY PARTITION P2 NO INMEMORY", "/"}));
}

TEST(StorageAlter, HostsNameTheirStatements) {
    OptionGuard options;
    TStorageRow row = Part("P1", "10", {{8, "USERS"}}, 1);
    row.cells[8] = "DATA2";
    TStorageModel index = Model(otIndex, T::ptRange, TStoragePage::Partition);
    index.parts = {row};
    EXPECT_EQ(AlterP(index), QStringList({"ALTER INDEX S.T REBUILD PARTITION P1 TABLESPACE DATA2", "/"}));
    TStorageModel log = Model(otMaterializedViewLog, T::ptRange, TStoragePage::Partition);
    log.parts = {row};
    EXPECT_EQ(AlterP(log),
              QStringList({"ALTER MATERIALIZED VIEW LOG ON S.T MOVE PARTITION P1 TABLESPACE DATA2", "/"}));
}

TEST(StorageAlter, SubpartitionsOfAnExistingPartition) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptRangeHash, TStoragePage::Partition);
    m.parts = {Part("P1", "10", {}, 1)};
    TStorageRow s = Sub("P1", "S1", "", "USERS");
    s.saved = s.cells;
    s.cells[1] = "S1X";
    s.cells[4] = "DATA2";
    m.subs = {s};
    EXPECT_EQ(AlterP(m),
              QStringList({"ALTER TABLE S.T RENAME SUBPARTITION S1 TO S1X", "/",
                           "ALTER TABLE S.T MOVE SUBPARTITION S1X TABLESPACE DATA2 UPDATE INDEXES", "/"}));
}

TEST(StorageAlter, NewPartitions) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptHash, TStoragePage::Partition);
    m.parts = {Part("P1", "", {}, 1), Part("P2", "", {{8, "USERS"}, {9, "64"}}), Part("", "")};
    // A hash partition takes no STORAGE: only where it goes.
    EXPECT_EQ(AlterP(m), QStringList({"ALTER TABLE S.T ADD PARTITION P2", "        TABLESPACE USERS",
                                      "        UPDATE INDEXES", "/"}));
    m.kind = T::ptRangeList;
    m.parts = {Part("P2", "MAXVALUE", {{2, "10"}})};
    TStorageRow sub = Sub("P2", "S1", "'A'");
    sub.im = InMemory(false, false);
    m.subs = {sub};
    EXPECT_EQ(AlterP(m), QStringList({"ALTER TABLE S.T ADD PARTITION P2 VALUES LESS THAN (MAXVALUE)",
                                      "        PCTFREE 10", "        (",
                                      "            SUBPARTITION S1 VALUES ('A')", "        )", "/"}));
    // A new row of a local index follows its table: no statement.
    TStorageModel local = Model(otIndex, T::ptLocal, TStoragePage::Partition);
    local.parts = {Part("P9", "", {{8, "USERS"}})};
    EXPECT_TRUE(AlterP(local).isEmpty());
}

TEST(StorageAlter, DefaultPageClausesAndCheckBoxes) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptNormal, TStoragePage::Default);
    m.mainRaw.trnInit = "1";
    m.mainChanged.trnInit = true;
    m.mainRaw.init = "1";
    m.mainRaw.initUnit = "G";
    m.mainChanged.initUnit = true;
    m.mainRaw.pctFree = "10";  // unchanged
    m.loggingChanged = true;
    m.rowMovementChanged = true;
    m.rowMovementOn = true;
    QStringList n;
    AlterSegmentClauses(m, n);
    // INITIAL is refused in an ALTER (ORA-02203); only the MOVE carries it.
    EXPECT_EQ(n, QStringList({"INITRANS 1", "NOLOGGING", "ENABLE ROW MOVEMENT"}));
    QStringList moved;
    AlterSegmentClauses(m, moved, true);
    EXPECT_EQ(moved, QStringList({"INITRANS 1", "STORAGE(INITIAL 1G)", "NOLOGGING", "ENABLE ROW MOVEMENT"}));
}

TEST(StorageAlter, BlockchainLinesByPage) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptNormal, TStoragePage::Default);
    m.blockChain = true;
    m.blockChainChanged = true;
    m.blockChainLines = {"ALTER TABLE S.T", "NO DROP UNTIL 16 DAYS IDLE"};
    QStringList n;
    AlterSegmentClauses(m, n);
    EXPECT_EQ(n, QStringList({"NO DROP UNTIL 16 DAYS IDLE"}));
    m.page = TStoragePage::Partition;
    m.kind = T::ptRange;
    EXPECT_EQ(AlterP(m), QStringList({"ALTER TABLE S.T", "NO DROP UNTIL 16 DAYS IDLE", "/"}));
    m.hybrid = true;
    m.hybridChanged = true;
    m.blockChain = false;
    m.hybridLines = {"ALTER TABLE S.T", "DEFAULT DIRECTORY D2", "/"};
    EXPECT_EQ(AlterP(m), m.hybridLines);
}

TEST(StorageAlter, MoveActionOnThePartitionPage) {
    OptionGuard options;
    TStorageModel m = Model(otTable, T::ptRangeHash, TStoragePage::Partition);
    TStorageRow row = Part("P1", "10", {{8, "USERS"}}, 1);
    row.cells[8] = "DATA2";
    row.cells[14] = "2";
    row.im = InMemory(false, true);
    TStorageRow sub = Sub("P1", "S1", "", "USERS");
    sub.saved = sub.cells;
    sub.cells[4] = "DATA2";
    m.parts = {row, Part("P2", "20", {{8, "USERS"}})};
    m.subs = {sub};
    QStringList s;
    MovePartitionStatements(m, true, s);
    EXPECT_EQ(s, QStringList({"ALTER TABLE S.T MOVE",
                              "PARTITION P1",
                              " NO INMEMORY",
                              "        TABLESPACE DATA2",
                              "        STORAGE( FREELISTS 2)",
                              "        UPDATE INDEXES",
                              "        ONLINE",
                              "/",
                              "ALTER TABLE S.T MOVE",
                              "SUBPARTITION S1",
                              "TABLESPACE DATA2",
                              "UPDATE INDEXES",
                              "ONLINE",
                              "/",
                              "ALTER TABLE S.T MOVE",
                              "PARTITION P2",
                              "        TABLESPACE USERS",
                              "        UPDATE INDEXES",
                              "        ONLINE",
                              "/"}));
    s.clear();
    m.parts = {Part("P1", "10", {}, 1)};
    m.subs.clear();
    MovePartitionStatements(m, false, s);
    EXPECT_TRUE(s.isEmpty());
}
