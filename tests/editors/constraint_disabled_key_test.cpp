// A primary or unique key added disabled takes no index clause: the server
// takes USING INDEX only for a key it enables, so a key the user unticked
// "enabled" for, with the storage clauses shown, was refused when it was added
// (after its DROP had run).
#include "editors/constraint/constraint_source.h"

#include <gtest/gtest.h>

using namespace qzo::editors;

TEST(ConstraintDisabledKey, ADisabledKeyIsAddedWithoutItsIndexClause) {
    struct Case {
        const char* name;
        int type;
        bool enabled, deferrable;
        QStringList expected;
    };
    const Case cases[] = {
        {"enabled primary key",
         ctPrimary,
         true,
         false,
         {"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_K", "PRIMARY KEY (EMPNO)", "USING INDEX", "TABLESPACE USERS",
          "ENABLE", "/"}},
        {"disabled primary key",
         ctPrimary,
         false,
         false,
         {"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_K", "PRIMARY KEY (EMPNO)", "DISABLE", "/"}},
        {"disabled unique key",
         ctUnique,
         false,
         false,
         {"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_K", "UNIQUE (EMPNO)", "DISABLE", "/"}},
        {"disabled deferrable key",
         ctUnique,
         false,
         true,
         {"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_K", "UNIQUE (EMPNO)", "DEFERRABLE", "DISABLE", "/"}},
        {"enabled deferrable key",
         ctUnique,
         true,
         true,
         {"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_K", "UNIQUE (EMPNO)", "DEFERRABLE", "USING INDEX",
          "TABLESPACE USERS", "ENABLE", "/"}},
    };
    for (const Case& c : cases) {
        TConstCreate d;
        d.tablePrefix = "HR.";
        d.table = "EMP";
        d.name = "EMP_K";
        d.type = c.type;
        d.keyColumns = {"EMPNO"};
        d.usingIndex = true;
        d.storage = {"TABLESPACE USERS"};
        d.enabled = c.enabled;
        d.deferrable = c.deferrable;
        EXPECT_EQ(ConstraintCreateSource(d), c.expected) << c.name;
    }
}
