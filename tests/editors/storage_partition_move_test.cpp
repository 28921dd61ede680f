// The table's Move action on the partition page moves each changed partition or
// subpartition. Without UPDATE INDEXES the server leaves the matching local
// index partitions and every global index UNUSABLE, and the index rebuild the
// action offers refuses a partitioned index as a whole: the move keeps them.
// A partition added to a hash-partitioned object takes fewer clauses than one
// added by bounds. A move online says so where the server takes it.
#include "app/object_types.h"
#include "editors/storage/storage_source.h"
#include "support/option_guard.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;
using namespace qzo::editors;
using T = TStorageType;

namespace {

TStorageRow Partition(const QString& name, const QString& bound, int loadPos) {
    TStorageRow row;
    row.cells = QStringList(17, QString());
    row.cells[0] = name;
    row.cells[1] = bound;
    row.cells[8] = QStringLiteral("USERS");
    row.loadPos = loadPos;
    if (loadPos)
        row.saved = row.cells;
    return row;
}

// The partition page of S.T with the partitions given.
TStorageModel PartitionModel(int objType, T kind, const QVector<TStorageRow>& parts) {
    TStorageModel m;
    m.objType = objType;
    m.dbVerEx = 19030000;
    m.schema = "S";
    m.objectName = "T";
    m.kind = kind;
    m.page = TStoragePage::Partition;
    m.parts = parts;
    return m;
}

// Subpartition S1 of P1, as loaded in USERS, moved to DATA2.
void MoveSubpartitionToData2(TStorageModel& m) {
    TStorageRow sub;
    sub.cells = QStringList{"P1", "S1", "", "", "USERS"};
    sub.loadPos = 1;
    sub.saved = sub.cells;
    sub.cells[4] = "DATA2";
    m.subs = {sub};
}

}  // namespace

TEST(StoragePartitionMove, ATablePartitionMoveKeepsTheIndexes) {
    qzo::test::OptionGuard options;
    struct Case {
        const char* name;
        int objType;
        T kind;
        std::function<void(TStorageModel&)> edit;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"partition to another tablespace",
         otTable,
         T::ptRange,
         [](TStorageModel& m) { m.parts[0].cells[8] = "DATA2"; },
         {"ALTER TABLE S.T MOVE", "PARTITION P1", "        TABLESPACE DATA2", "        UPDATE INDEXES", "/"}},
        {"partition's PCTFREE",
         otTable,
         T::ptList,
         [](TStorageModel& m) { m.parts[0].cells[2] = "20"; },
         {"ALTER TABLE S.T MOVE", "PARTITION P1", "        PCTFREE 20", "        UPDATE INDEXES", "/"}},
        {"subpartition to another tablespace",
         otTable,
         T::ptRangeHash,
         MoveSubpartitionToData2,
         {"ALTER TABLE S.T MOVE", "SUBPARTITION S1", "TABLESPACE DATA2", "UPDATE INDEXES", "/"}},
        {"partition not yet read back",
         otTable,
         T::ptRange,
         [](TStorageModel& m) { m.parts = {Partition("P1", "10", 0)}; },
         {"ALTER TABLE S.T MOVE", "PARTITION P1", "        TABLESPACE USERS", "        UPDATE INDEXES", "/"}},
        // Nothing changed: nothing is moved, and no clause is left alone.
        {"nothing changed", otTable, T::ptRange, [](TStorageModel&) {}, {}},
    };
    for (const Case& c : cases) {
        TStorageModel m = PartitionModel(c.objType, c.kind, {Partition("P1", "10", 1)});
        c.edit(m);
        QStringList out;
        MovePartitionStatements(m, false, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

// With "move online" ticked the server takes ONLINE only at the end of a
// partition's or subpartition's move, after UPDATE INDEXES (ALTER TABLE ...
// MOVE ONLINE PARTITION is refused).
TEST(StoragePartitionMove, OnlineComesLastInEveryMove) {
    qzo::test::OptionGuard options;
    struct Case {
        const char* name;
        T kind;
        std::function<void(TStorageModel&)> edit;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"loaded partition to another tablespace",
         T::ptRange,
         [](TStorageModel& m) { m.parts[0].cells[8] = "DATA2"; },
         {"ALTER TABLE S.T MOVE", "PARTITION P1", "        TABLESPACE DATA2", "        UPDATE INDEXES",
          "        ONLINE", "/"}},
        {"partition not yet read back",
         T::ptList,
         [](TStorageModel& m) { m.parts = {Partition("P1", "10", 0)}; },
         {"ALTER TABLE S.T MOVE", "PARTITION P1", "        TABLESPACE USERS", "        UPDATE INDEXES",
          "        ONLINE", "/"}},
        {"subpartition to another tablespace",
         T::ptRangeHash,
         MoveSubpartitionToData2,
         {"ALTER TABLE S.T MOVE", "SUBPARTITION S1", "TABLESPACE DATA2", "UPDATE INDEXES", "ONLINE", "/"}},
    };
    for (const Case& c : cases) {
        TStorageModel m = PartitionModel(otTable, c.kind, {Partition("P1", "10", 1)});
        c.edit(m);
        QStringList out;
        MovePartitionStatements(m, true, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

// A hash partition added takes only where it goes: the server refuses physical
// attributes and STORAGE in ADD PARTITION of a hash-partitioned table or index.
TEST(StoragePartitionMove, AnAddedHashPartitionTakesOnlyItsTablespace) {
    qzo::test::OptionGuard options;
    struct Case {
        const char* name;
        int objType;
        T kind;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"hash table",
         otTable,
         T::ptHash,
         {"ALTER TABLE S.T ADD PARTITION P2", "        TABLESPACE USERS", "        UPDATE INDEXES", "/"}},
        {"hash index",
         otIndex,
         T::ptHash,
         {"ALTER INDEX S.T ADD PARTITION P2", "        TABLESPACE USERS", "/"}},
        // A range partition takes them all.
        {"range table",
         otTable,
         T::ptRange,
         {"ALTER TABLE S.T ADD PARTITION P2 VALUES LESS THAN (MAXVALUE)", "        PCTFREE 20",
          "        INITRANS 4", "        TABLESPACE USERS", "        STORAGE(INITIAL 128K)", "/"}},
    };
    for (const Case& c : cases) {
        const QString first = c.kind == T::ptHash ? QString() : QStringLiteral("10");
        const QString second = c.kind == T::ptHash ? QString() : QStringLiteral("MAXVALUE");
        TStorageModel m =
            PartitionModel(c.objType, c.kind, {Partition("P1", first, 1), Partition("P2", second, 0)});
        m.parts[1].cells[2] = "20";
        m.parts[1].cells[4] = "4";
        m.parts[1].cells[9] = "128";
        QStringList out;
        AlterPartitionStatements(m, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}
