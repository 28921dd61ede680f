// The tablespace CREATE statement: file lines, the clauses of each kind,
// version gates, the script options and a managed-service connection.
#include "app/options.h"
#include "editors/views/tablespace_source.h"

#include <gtest/gtest.h>

using namespace qzo::editors;

namespace {

TTablespaceCreate Users() {
    TTablespaceCreate c;
    c.name = "USERS2";
    c.dbVer = 190000;
    c.files = {{"/u01/users2.dbf", "100", true, "10", ""}};
    return c;
}

}  // namespace

TEST(TablespaceSource, CreateStatement) {
    struct Case {
        const char* name;
        std::function<void(TTablespaceCreate&)> change;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"19c file with AUTOEXTEND, no REUSE",
         [](TTablespaceCreate&) {},
         {"CREATE TABLESPACE USERS2",
          "DATAFILE '/u01/users2.dbf' SIZE 100M AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED", "LOGGING",
          "ONLINE", "/"}},
        {"two files line up; only the first has the comma; UNLIMITED typed",
         [](TTablespaceCreate& c) {
             c.files.append({"/u01/b.dbf", "50", true, "5", "UNLIMITED"});
             c.files.append({"", "", false, "", ""});
             c.files[0].maximum = "200";
         },
         {"CREATE TABLESPACE USERS2",
          "DATAFILE '/u01/users2.dbf' SIZE 100M AUTOEXTEND ON NEXT 10M MAXSIZE 200M ,",
          "         '/u01/b.dbf' SIZE 50M AUTOEXTEND ON NEXT 5M MAXSIZE UNLIMITED", "LOGGING", "ONLINE",
          "/"}},
        {"dictionary managed with NEXT only: a blank after the parenthesis",
         [](TTablespaceCreate& c) {
             c.files[0].autoExtend = false;
             c.extentManagement = 0;
             c.next = "1M";
             c.minimum = "64K";
             c.logging = false;
             c.online = false;
             c.blockSize = "8K";
             c.segmentManagement = 1;
         },
         {"CREATE TABLESPACE USERS2", "DATAFILE '/u01/users2.dbf' SIZE 100M ", "DEFAULT STORAGE( NEXT 1M)",
          "MINIMUM EXTENT 64K", "NOLOGGING", "OFFLINE", "BLOCKSIZE 8K", "EXTENT MANAGEMENT DICTIONARY",
          "SEGMENT SPACE MANAGEMENT MANUAL", "/"}},
        {"script options off leave out storage and logging",
         [](TTablespaceCreate& c) {
             c.extentManagement = 0;
             c.initial = "1M";
             c.storageClauses = false;
             c.loggingClause = false;
         },
         {"CREATE TABLESPACE USERS2",
          "DATAFILE '/u01/users2.dbf' SIZE 100M AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED", "ONLINE",
          "EXTENT MANAGEMENT DICTIONARY", "/"}},
        {"lower-case name, temporary with uniform size",
         [](TTablespaceCreate& c) {
             c.name = "temp2";
             c.kind = 1;
             c.localSize = "1M";
             c.files[0].autoExtend = false;
         },
         {"CREATE TEMPORARY TABLESPACE \"temp2\"", "TEMPFILE '/u01/users2.dbf' SIZE 100M ", "UNIFORM SIZE 1M",
          "/"}},
        {"undo, local with autoallocate; segment line skipped on RDS",
         [](TTablespaceCreate& c) {
             c.kind = 2;
             c.rds = true;
             c.extentManagement = 1;
             c.segmentManagement = 0;
             c.files[0].autoExtend = false;
         },
         {"CREATE UNDO TABLESPACE USERS2", "DATAFILE SIZE 100M ", "EXTENT MANAGEMENT LOCAL AUTOALLOCATE",
          "/"}},
        {"an 8.0 server: no BLOCKSIZE, extent or segment line",
         [](TTablespaceCreate& c) {
             c.dbVer = 80000;
             c.blockSize = "8K";
             c.extentManagement = 1;
             c.segmentManagement = 0;
             c.files[0].autoExtend = false;
         },
         {"CREATE TABLESPACE USERS2", "DATAFILE '/u01/users2.dbf' SIZE 100M ", "LOGGING", "ONLINE", "/"}},
        {"a quote in a file name stays inside the literal",
         [](TTablespaceCreate& c) {
             c.files[0] = {"/u01/o'x.dbf", "1", false, "", ""};
             c.inMemory = {"DEFAULT INMEMORY"};
         },
         {"CREATE TABLESPACE USERS2", "DATAFILE '/u01/o''x.dbf' SIZE 1M ", "LOGGING", "ONLINE",
          "DEFAULT INMEMORY", "/"}},
    };
    for (const Case& c : cases) {
        TTablespaceCreate t = Users();
        c.change(t);
        EXPECT_EQ(TablespaceCreateSource(t).join('\n'), c.lines.join('\n')) << c.name;
    }
    EXPECT_EQ(SizeUnitLetter(2), QStringLiteral("M"));
    EXPECT_EQ(SizeUnitLetter(4), QString());
    EXPECT_EQ(BlockSizeUnitLetter(2), QStringLiteral("K"));
}
