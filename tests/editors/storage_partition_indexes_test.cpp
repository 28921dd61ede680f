// A table's partition changes that move or drop rows keep its indexes usable:
// without UPDATE INDEXES the server marks the matching local index partitions
// and every global index UNUSABLE, and the table then refuses DML through its
// unique keys although the change ran without an error.
#include "app/object_types.h"
#include "editors/storage/storage_source.h"
#include "support/option_guard.h"

#include <gtest/gtest.h>

using namespace qzo::app;
using namespace qzo::editors;
using T = TStorageType;

namespace {

TStorageRow Row(const QStringList& cells, int loadPos) {
    TStorageRow row;
    row.cells = cells;
    row.loadPos = loadPos;
    if (loadPos)
        row.saved = cells;
    return row;
}

TStorageRow Partition(const QString& name, const QString& bound, int loadPos) {
    QStringList cells(17, QString());
    cells[0] = name;
    cells[1] = bound;
    cells[8] = QStringLiteral("USERS");
    return Row(cells, loadPos);
}

}  // namespace

TEST(StoragePartitionIndexes, TableChangesThatMoveRowsUpdateTheIndexes) {
    qzo::test::OptionGuard options;
    struct Case {
        const char* name;
        int objType;
        T kind;
        std::function<void(TStorageModel&)> edit;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"table partition to another tablespace",
         otTable,
         T::ptRange,
         [](TStorageModel& m) { m.parts[0].cells[8] = "DATA2"; },
         {"ALTER TABLE S.T MOVE PARTITION P1 TABLESPACE DATA2 UPDATE INDEXES", "/"}},
        {"table partition's INITIAL",
         otTable,
         T::ptRange,
         [](TStorageModel& m) { m.parts[0].cells[9] = "128"; },
         {"ALTER TABLE S.T MOVE PARTITION P1 STORAGE(INITIAL 128K) UPDATE INDEXES", "/"}},
        {"table subpartition to another tablespace",
         otTable,
         T::ptRangeHash,
         [](TStorageModel& m) {
             TStorageRow sub = Row({"P1", "S1", "", "", "USERS"}, 1);
             sub.cells[4] = "DATA2";
             m.subs = {sub};
         },
         {"ALTER TABLE S.T MOVE SUBPARTITION S1 TABLESPACE DATA2 UPDATE INDEXES", "/"}},
        {"external partition given up",
         otTable,
         T::ptRange,
         [](TStorageModel& m) {
             m.parts[0].ext = qzo::editors::GTEXPTObjInf{};
             m.parts[0].ext->bChanged = true;
         },
         {"ALTER TABLE S.T DROP PARTITION P1 UPDATE INDEXES", "/"}},
        {"new hash partition takes rows over",
         otTable,
         T::ptHash,
         [](TStorageModel& m) { m.parts << Partition("P2", "", 0); },
         {"ALTER TABLE S.T ADD PARTITION P2", "        TABLESPACE USERS", "        UPDATE INDEXES", "/"}},
        // An added range partition is empty: no index is touched.
        {"new range partition",
         otTable,
         T::ptRange,
         [](TStorageModel& m) { m.parts << Partition("P2", "MAXVALUE", 0); },
         {"ALTER TABLE S.T ADD PARTITION P2 VALUES LESS THAN (MAXVALUE)", "        TABLESPACE USERS", "/"}},
        // An index partition is rebuilt, not moved: nothing else to keep.
        {"index partition",
         otIndex,
         T::ptRange,
         [](TStorageModel& m) { m.parts[0].cells[8] = "DATA2"; },
         {"ALTER INDEX S.T REBUILD PARTITION P1 TABLESPACE DATA2", "/"}},
        {"materialized view log partition",
         otMaterializedViewLog,
         T::ptRange,
         [](TStorageModel& m) { m.parts[0].cells[8] = "DATA2"; },
         {"ALTER MATERIALIZED VIEW LOG ON S.T MOVE PARTITION P1 TABLESPACE DATA2", "/"}},
    };
    for (const Case& c : cases) {
        TStorageModel m;
        m.objType = c.objType;
        m.dbVerEx = 19030000;
        m.schema = "S";
        m.objectName = "T";
        m.kind = c.kind;
        m.page = TStoragePage::Partition;
        m.parts = {Partition("P1", c.kind == T::ptHash ? QString() : QStringLiteral("10"), 1)};
        c.edit(m);
        QStringList out;
        AlterPartitionStatements(m, out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}
