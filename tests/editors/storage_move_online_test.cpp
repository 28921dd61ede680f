// The table's Move action with "move online" ticked on the partition page: the
// server takes ONLINE only at the end of a partition's or subpartition's move,
// after UPDATE INDEXES (ALTER TABLE ... MOVE ONLINE PARTITION is refused).
#include "app/object_types.h"
#include "editors/storage/storage_source.h"
#include "support/option_guard.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;
using namespace qzo::editors;
using T = TStorageType;

namespace {

TStorageRow LoadedPartition(const QString& name, int loadPos) {
    TStorageRow row;
    row.cells = QStringList(17, QString());
    row.cells[0] = name;
    row.cells[1] = QStringLiteral("10");
    row.cells[8] = QStringLiteral("USERS");
    row.loadPos = loadPos;
    if (loadPos)
        row.saved = row.cells;
    return row;
}

}  // namespace

TEST(StorageMoveOnline, OnlineComesLastInEveryMove) {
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
         [](TStorageModel& m) { m.parts = {LoadedPartition("P1", 0)}; },
         {"ALTER TABLE S.T MOVE", "PARTITION P1", "        TABLESPACE USERS", "        UPDATE INDEXES",
          "        ONLINE", "/"}},
        {"subpartition to another tablespace",
         T::ptRangeHash,
         [](TStorageModel& m) {
             TStorageRow sub;
             sub.cells = QStringList{"P1", "S1", "", "", "USERS"};
             sub.loadPos = 1;
             sub.saved = sub.cells;
             sub.cells[4] = "DATA2";
             m.subs = {sub};
         },
         {"ALTER TABLE S.T MOVE", "SUBPARTITION S1", "TABLESPACE DATA2", "UPDATE INDEXES", "ONLINE", "/"}},
    };
    for (const Case& c : cases) {
        TStorageModel m;
        m.objType = otTable;
        m.dbVerEx = 19030000;
        m.schema = "S";
        m.objectName = "T";
        m.kind = c.kind;
        m.page = TStoragePage::Partition;
        m.parts = {LoadedPartition("P1", 1)};
        c.edit(m);
        QStringList out;
        MovePartitionStatements(m, true, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}
