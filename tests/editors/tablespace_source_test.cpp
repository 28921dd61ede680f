// The tablespace CREATE statement: file lines, the clauses of each kind,
// version gates, the script options and a managed-service connection.
#include "app/options.h"
#include "app/server_release.h"
#include "editors/tablespace/tablespace_source.h"

#include <gtest/gtest.h>

using namespace qzo::editors;

namespace {

TTablespaceCreate Users() {
    TTablespaceCreate c;
    c.name = "USERS2";
    c.dbVer = qzo::app::release::kOracle19;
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
        {"undo on 19c: the segment box holds what the dictionary gave (MANUAL), yet no segment line",
         [](TTablespaceCreate& c) {
             c.kind = 2;
             c.extentManagement = 1;
             c.segmentManagement = 1;
             c.files[0].autoExtend = false;
         },
         {"CREATE UNDO TABLESPACE USERS2", "DATAFILE '/u01/users2.dbf' SIZE 100M ",
          "EXTENT MANAGEMENT LOCAL AUTOALLOCATE", "/"}},
        {"undo with a uniform size left in the box: the server takes no UNIFORM for undo",
         [](TTablespaceCreate& c) {
             c.kind = 2;
             c.extentManagement = 1;
             c.localSize = "1M";
             c.files[0].autoExtend = false;
         },
         {"CREATE UNDO TABLESPACE USERS2", "DATAFILE '/u01/users2.dbf' SIZE 100M ",
          "EXTENT MANAGEMENT LOCAL AUTOALLOCATE", "/"}},
        {"undo after the kind was switched from a permanent one with AUTO chosen",
         [](TTablespaceCreate& c) {
             c.kind = 2;
             c.segmentManagement = 0;
             c.files[0].autoExtend = false;
         },
         {"CREATE UNDO TABLESPACE USERS2", "DATAFILE '/u01/users2.dbf' SIZE 100M ", "/"}},
        {"an 8.0 server: no BLOCKSIZE, extent or segment line",
         [](TTablespaceCreate& c) {
             c.dbVer = qzo::app::release::kOracle8;
             c.blockSize = "8K";
             c.extentManagement = 1;
             c.segmentManagement = 0;
             c.files[0].autoExtend = false;
         },
         {"CREATE TABLESPACE USERS2", "DATAFILE '/u01/users2.dbf' SIZE 100M ", "LOGGING", "ONLINE", "/"}},
        {"a bigfile tablespace keeps its type",
         [](TTablespaceCreate& c) { c.bigfile = true; },
         {"CREATE BIGFILE TABLESPACE USERS2",
          "DATAFILE '/u01/users2.dbf' SIZE 100M AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED", "LOGGING",
          "ONLINE", "/"}},
        {"bigfile temporary: the keyword before the kind",
         [](TTablespaceCreate& c) {
             c.bigfile = true;
             c.kind = 1;
             c.files[0].autoExtend = false;
         },
         {"CREATE BIGFILE TEMPORARY TABLESPACE USERS2", "TEMPFILE '/u01/users2.dbf' SIZE 100M ", "/"}},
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

TEST(TablespaceSource, AlterStatements) {
    struct Case {
        const char* name;
        std::function<void(TTablespaceAlter&)> change;
        QStringList lines;
    };
    const TTablespaceFile loaded{"/u01/users.dbf", "200", true, "10", "UNLIMITED"};
    const std::vector<Case> cases = {
        {"resize",
         [&](TTablespaceAlter& a) {
             a.loadedFiles = {{loaded, true, false}};
         },
         {"ALTER DATABASE DATAFILE '/u01/users.dbf' RESIZE 200M", "/"}},
        {"autoextend off, and increment 0 counts as off",
         [&](TTablespaceAlter& a) {
             TTablespaceFile off = loaded;
             off.autoExtend = false;
             TTablespaceFile zero = loaded;
             zero.name = "/u01/b.dbf";
             zero.increment = "0";
             a.loadedFiles = {{off, false, true}, {zero, false, true}};
         },
         {"ALTER DATABASE DATAFILE '/u01/users.dbf' AUTOEXTEND OFF", "/",
          "ALTER DATABASE DATAFILE '/u01/b.dbf' AUTOEXTEND OFF", "/"}},
        {"autoextend on with UNLIMITED",
         [&](TTablespaceAlter& a) {
             a.loadedFiles = {{loaded, false, true}};
         },
         {"ALTER DATABASE DATAFILE '/u01/users.dbf' AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED", "/"}},
        {"add datafile, no REUSE",
         [](TTablespaceAlter& a) {
             a.newFiles = {{"/u01/c.dbf", "50", false, "", ""}, {"", "", false, "", ""}};
         },
         {"ALTER TABLESPACE USERS ADD DATAFILE '/u01/c.dbf' SIZE 50M ", "/"}},
        {"add tempfile with autoextend",
         [](TTablespaceAlter& a) {
             a.kind = 1;
             a.newFiles = {{"/u01/t.dbf", "50", true, "5", "100"}};
         },
         {"ALTER TABLESPACE USERS ADD TEMPFILE '/u01/t.dbf' SIZE 50M AUTOEXTEND ON NEXT 5M MAXSIZE 100M",
          "/"}},
        {"RDS: resize through the tablespace, never an ADD",
         [&](TTablespaceAlter& a) {
             a.rds = true;
             a.newFiles = {{"x", "1", false, "", ""}};
             a.loadedFiles = {{loaded, true, false}};
         },
         {"ALTER TABLESPACE USERS RESIZE 200M", "/"}},
        {"OFFLINE before READ ONLY; only the INITIAL unit changed",
         [](TTablespaceAlter& a) {
             a.onlineChanged = true;
             a.online = false;
             a.readOnlyChanged = true;
             a.readOnly = true;
             a.initial = "1M";
         },
         {"ALTER TABLESPACE USERS DEFAULT STORAGE(INITIAL 1M)", "/", "ALTER TABLESPACE USERS OFFLINE", "/",
          "ALTER TABLESPACE USERS READ ONLY", "/"}},
        {"logging before 8.0 is not written",
         [](TTablespaceAlter& a) {
             a.dbVer = qzo::app::release::kOracle7_3;
             a.loggingChanged = true;
             a.logging = false;
             a.minimum = "64K";
         },
         {}},
    };
    for (const Case& c : cases) {
        TTablespaceAlter a;
        a.name = "USERS";
        a.dbVer = qzo::app::release::kOracle19;
        c.change(a);
        EXPECT_EQ(TablespaceAlterSource(a).join('\n'), c.lines.join('\n')) << c.name;
    }
    // The rebuild's CREATE names the same files: they go with the DROP. A
    // TEMPORARY tablespace cannot be taken offline.
    EXPECT_EQ(TablespaceDropSource("users", 0).join('\n'),
              QStringLiteral("ALTER TABLESPACE \"users\" OFFLINE\n/\n"
                             "DROP TABLESPACE \"users\" INCLUDING CONTENTS AND DATAFILES\n/"));
    EXPECT_EQ(
        TablespaceDropSource("UNDO2", 2).join('\n'),
        QStringLiteral(
            "ALTER TABLESPACE UNDO2 OFFLINE\n/\nDROP TABLESPACE UNDO2 INCLUDING CONTENTS AND DATAFILES\n/"));
    EXPECT_EQ(TablespaceDropSource("TEMP2", 1).join('\n'),
              QStringLiteral("DROP TABLESPACE TEMP2 INCLUDING CONTENTS AND DATAFILES\n/"));
}

TEST(TablespaceSource, FileGridCheck) {
    struct Case {
        const char* name;
        QList<TTablespaceFile> rows;
        bool rds;
        QString message;
        int row, col;
    };
    const std::vector<Case> cases = {
        {"fine", {{"/a", "1", false, "", ""}, {}}, false, "", 0, 0},
        {"increment without a name",
         {{"/a", "1", false, "", ""}, {"", "", true, "5", ""}},
         false,
         "データファイル名を指定して下さい。",
         1,
         0},
        {"name without a size", {{"/a", "", false, "", ""}}, false, "サイズを指定して下さい。", 0, 1},
        {"no file", {{}}, false, "データファイルを１つ以上指定して下さい。", -1, 0},
        {"RDS first row without a size", {{"", "", false, "", ""}}, true, "サイズを指定して下さい。", 0, 1},
        {"RDS with a size", {{"", "10", false, "", ""}}, true, "", 0, 0},
    };
    for (const Case& c : cases) {
        const TTablespaceGridProblem p = CheckTablespaceFiles(c.rows, c.rds);
        EXPECT_EQ(p.message, c.message) << c.name;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(p.row, c.row) << c.name;
            EXPECT_EQ(p.col, c.col) << c.name;
        }
    }
}

TEST(TablespaceSource, DeleteAndCoalesce) {
    EXPECT_EQ(TablespaceDeleteStatement("USERS2", false, false),
              QStringLiteral("DROP TABLESPACE USERS2 INCLUDING CONTENTS"));
    EXPECT_EQ(
        TablespaceDeleteStatement("users2", true, true),
        QStringLiteral("DROP TABLESPACE \"users2\" INCLUDING CONTENTS AND DATAFILES CASCADE CONSTRAINTS"));
    EXPECT_TRUE(TablespaceDeleteQuestion("USERS2").contains(QStringLiteral("USERS2")));
    EXPECT_EQ(TablespaceCoalesceStatement("USERS2"), QStringLiteral("ALTER TABLESPACE USERS2 COALESCE"));
}

TEST(TablespaceSource, FileCellsRoundHalvesToEvenAndCompareTheMaximumExactly) {
    const qint64 threshold = TablespaceUnlimitedThreshold("8");
    EXPECT_EQ(threshold, 33554400);
    struct Case {
        TTablespaceFileRow row;
        qint64 threshold;
        QStringList cells;
    };
    const std::vector<Case> cases = {
        {{"a", 1536, 3584, "ONLINE", 1536, "33554400", true},
         threshold,
         {"a", "4", "1", "2", "UNLIMITED", "2", "571", "2", "ONLINE"}},
        {{"b", 0, 0, "ONLINE", 0, "33554399.9", true},
         threshold,
         {"b", "0", "1", "0", "32767", "0", "0", "0", "ONLINE"}},
        // A server before 9.0 gives no block size: no maximum is unlimited.
        {{"c", 0, 1024, "ONLINE", 0, "2048", false},
         TablespaceUnlimitedThreshold("0"),
         {"c", "1", "0", "0", "2", "1", "1000", "0", "ONLINE"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TablespaceFileCells(c.row, c.threshold), c.cells) << c.row.name.toStdString();
}

TEST(TablespaceSource, SegmentDropStatements) {
    TSegmentDropOptions all{true, true, false};
    EXPECT_EQ(SegmentDropStatement(45, "SCOTT", "emp", all),
              QStringLiteral("DROP TABLE SCOTT.\"emp\" CASCADE CONSTRAINTS PURGE"));
    EXPECT_EQ(SegmentDropStatement(59, "SCOTT", "C1", {true, false, false}),
              QStringLiteral("DROP CLUSTER SCOTT.C1"));
    EXPECT_EQ(SegmentDropStatement(59, "SCOTT", "C1", {true, false, true}),
              QStringLiteral("DROP CLUSTER SCOTT.C1 INCLUDING TABLES CASCADE CONSTRAINTS"));
    EXPECT_EQ(SegmentDropStatement(70, "SYS", "R1", {}), QStringLiteral("DROP ROLLBACK SEGMENT R1"));
    EXPECT_TRUE(SegmentDropStatement(-1, "SCOTT", "SYS_LOB0001", {}).isEmpty());
    EXPECT_TRUE(IsMissingObjectError("ORA-04043: object X does not exist"));
    EXPECT_FALSE(IsMissingObjectError("ORA-02449: unique/primary keys"));
}
