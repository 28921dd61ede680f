// The statement forms each builder can produce, one table per builder: the
// inputs and the exact statement. Every form was checked against the server's
// SQL reference; the scripted server accepts any text, so these tables are
// where a form the server refuses shows up.
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "editors/directory/directory_source.h"
#include "editors/mview/mview_source.h"
#include "editors/storage/storage_source.h"
#include "editors/table/table_alter.h"
#include "editors/table/table_ddl.h"
#include "editors/tablespace/tablespace_source.h"
#include "editors/view/view_source.h"
#include "support/option_guard.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;

using namespace qzo::editors;

namespace {

using qzo::test::OptionGuard;

std::string Lines(const QStringList& l) {
    return "[" + l.join("|\n").toStdString() + "]";
}

}  // namespace

// DROP TABLESPACE tablespace [INCLUDING CONTENTS [AND DATAFILES] [CASCADE
// CONSTRAINTS]]; ALTER TABLESPACE ... OFFLINE is refused for a TEMPORARY one.
TEST(DdlForms, TablespaceRebuildAndDelete) {
    OptionGuard options;
    struct Case {
        const char* name;
        QStringList statements;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"permanent rebuild: offline, then the drop that takes the files",
         TablespaceDropSource("USERS", 0),
         {"ALTER TABLESPACE USERS OFFLINE", "/", "DROP TABLESPACE USERS INCLUDING CONTENTS AND DATAFILES",
          "/"}},
        {"temporary rebuild: no OFFLINE",
         TablespaceDropSource("TEMP2", 1),
         {"DROP TABLESPACE TEMP2 INCLUDING CONTENTS AND DATAFILES", "/"}},
        {"delete with its files and constraints",
         {TablespaceDeleteStatement("users", true, true)},
         {"DROP TABLESPACE \"users\" INCLUDING CONTENTS AND DATAFILES CASCADE CONSTRAINTS"}},
        {"delete keeping the files",
         {TablespaceDeleteStatement("X", false, false)},
         {"DROP TABLESPACE X INCLUDING CONTENTS"}},
        {"coalesce", {TablespaceCoalesceStatement("X")}, {"ALTER TABLESPACE X COALESCE"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.statements), Lines(c.expected)) << c.name;
}

// CREATE TABLE: every name goes through the name quoting, the key's own name
// too (out_of_line_constraint: CONSTRAINT constraint_name PRIMARY KEY (...)).
TEST(DdlForms, TableCreateNamesAreQuoted) {
    OptionGuard options;
    using namespace qzo::editors::table;
    TCreateInput in;
    in.dbVer = qzo::app::release::kOracle19;
    in.isNew = true;
    in.prefix = "SCOTT.";
    in.name = "ORDER LINES";
    TCreateColumn id;
    id.name = "ID";
    id.type = "NUMBER";
    id.key = true;
    id.notNull = true;
    TCreateColumn line;
    line.name = "line no";
    line.type = "NUMBER";
    line.key = true;
    in.columns = {id, line};
    in.nodes = {{"CONSTRAINT", kImgConstraint, {}}};
    const QStringList head = CreateTableHead(in);
    EXPECT_EQ(head.first(), QStringLiteral("CREATE TABLE SCOTT.\"ORDER LINES\""));
    EXPECT_TRUE(head.contains(
        QStringLiteral("    CONSTRAINT \"PK_ORDER LINES\" PRIMARY KEY (\"ID\", \"line no\") USING INDEX")))
        << Lines(head);

    // LOB STORE AS (segment) ... INDEX index: the dictionary's names, quoted when they need it.
    TLobSegment lob{"doc", "SYS_LOB$1", "users", "NO", "", "", "NO",     "YES", "", "",
                    "",    "",          "",      "",   "", "", "lob ix", "",    ""};
    EXPECT_EQ(
        Lines(LobStorageLines(lob)),
        Lines({"LOB (\"doc\") STORE AS SYS_LOB$1", "(", "    TABLESPACE \"users\"",
               "    DISABLE STORAGE IN ROW", "    NOCACHE", "    LOGGING", "    INDEX \"lob ix\"", ")"}));

    // DROP TABLE [schema.]table [CASCADE CONSTRAINTS] [PURGE]
    EXPECT_EQ(Lines(DropSource("SCOTT", "EMP", true, true, qzo::app::release::kOracle19)),
              Lines({"DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS PURGE", "/"}));
    // GRANT privilege (column) ON object TO grantee: PUBLIC is a keyword.
    EXPECT_EQ(GrantStatement("UPDATE", "sal", "SCOTT", "EMP", "PUBLIC", false),
              QStringLiteral("GRANT UPDATE (\"sal\") ON SCOTT.EMP TO PUBLIC"));
    EXPECT_EQ(GrantStatement("SELECT", "", "SCOTT", "EMP", "app user", true),
              QStringLiteral("GRANT SELECT ON SCOTT.EMP TO \"app user\" WITH GRANT OPTION"));
}

namespace {

// A loaded partition row: the cells as loaded, then as edited.
TStorageRow StoredPart(const QString& name, const std::map<int, QString>& loaded,
                       const std::map<int, QString>& edited) {
    TStorageRow row;
    row.cells = QStringList(17, QString());
    row.cells[0] = name;
    row.cells[1] = "10";
    for (const auto& [col, text] : loaded)
        row.cells[col] = text;
    row.saved = row.cells;
    row.loadPos = 1;
    for (const auto& [col, text] : edited)
        row.cells[col] = text;
    return row;
}

}  // namespace

// ALTER TABLE ... MODIFY PARTITION takes PCTFREE, PCTUSED, INITRANS,
// MAXTRANS and STORAGE without INITIAL (ORA-14049, ORA-02203); ALTER INDEX
// ... MODIFY PARTITION only INITRANS, MAXTRANS and STORAGE (ORA-14050). INITIAL,
// the free lists and an index partition's PCTFREE go through MOVE / REBUILD.
TEST(DdlForms, StoragePartitionAlters) {
    OptionGuard options;
    struct Case {
        const char* name;
        int objType;
        std::map<int, QString> loaded, edited;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"table: PCTFREE and NEXT modify, INITIAL moves",
         otTable,
         {},
         {{2, "20"}, {9, "128"}, {10, "256"}},
         {"ALTER TABLE S.T MOVE PARTITION P1 STORAGE(INITIAL 128K) UPDATE INDEXES", "/",
          "ALTER TABLE S.T MODIFY PARTITION P1", "        PCTFREE 20", "        STORAGE( NEXT 256K)", "/"}},
        {"table: tablespace",
         otTable,
         {},
         {{8, "DATA2"}},
         {"ALTER TABLE S.T MOVE PARTITION P1 TABLESPACE DATA2 UPDATE INDEXES", "/"}},
        {"table: free lists",
         otTable,
         {},
         {{14, "2"}, {15, "3"}},
         {"ALTER TABLE S.T MOVE PARTITION P1 STORAGE(FREELISTS 2 FREELIST GROUPS 3) UPDATE INDEXES", "/"}},
        {"index: PCTFREE rebuilds, INITRANS modifies",
         otIndex,
         {},
         {{2, "5"}, {4, "4"}},
         {"ALTER INDEX S.T REBUILD PARTITION P1 PCTFREE 5", "/", "ALTER INDEX S.T MODIFY PARTITION P1",
          "        INITRANS 4", "/"}},
        {"cells cleared: nothing",
         otTable,
         {{2, "10"}, {8, "USERS"}, {9, "64"}, {14, "1"}},
         {{2, ""}, {8, ""}, {9, ""}, {14, ""}},
         {}},
    };
    for (const Case& c : cases) {
        TStorageModel m;
        m.objType = c.objType;
        m.schema = "S";
        m.objectName = "T";
        m.kind = TStorageType::ptRange;
        m.page = TStoragePage::Partition;
        m.parts = {StoredPart("P1", c.loaded, c.edited)};
        QStringList out;
        AlterPartitionStatements(m, out);
        EXPECT_EQ(Lines(out), Lines(c.expected)) << c.name;
    }

    // ALTER TABLE ... STORAGE(...) refuses INITIAL; the MOVE takes it.
    TStorageModel m;
    m.objType = otTable;
    m.mainRaw.init = "1";
    m.mainRaw.initUnit = "M";
    m.mainRaw.next = "2";
    m.mainRaw.nextUnit = "M";
    m.mainChanged.init = m.mainChanged.next = true;
    QStringList alter, move;
    AlterSegmentClauses(m, alter);
    AlterSegmentClauses(m, move, true);
    EXPECT_EQ(alter, QStringList({"STORAGE( NEXT 2M)"}));
    EXPECT_EQ(move, QStringList({"STORAGE(INITIAL 1M NEXT 2M)"}));
}

// physical_properties come before table_partitioning_clauses: what was typed
// on the default page stays as the table's own attributes.
TEST(DdlForms, PartitionedCreateKeepsTheTablesOwnAttributes) {
    OptionGuard options;
    TStorageModel m;
    m.objType = otTable;
    m.kind = TStorageType::ptRange;
    m.page = TStoragePage::Partition;
    m.main.pctFree = "20";
    m.main.trnInit = "3";
    m.main.init = "64";
    m.main.initUnit = "K";
    m.partItem = "ID";
    TStorageRow p;
    p.cells = QStringList(17, QString());
    p.cells[0] = "P1";
    p.cells[1] = "MAXVALUE";
    m.parts = {p};
    QStringList out;
    StorageCreateSource(m, out);
    EXPECT_EQ(Lines(out), Lines({"PCTFREE 20", "INITRANS 3", "STORAGE(INITIAL 64K)", "PARTITION BY RANGE(ID)",
                                 "(", "    PARTITION P1 VALUES LESS THAN (MAXVALUE)", ")"}));
}

// START WITH / NEXT take a date expression: a typed date goes through TO_DATE
// with an explicit format, whatever letters the display format holds.
TEST(DdlForms, MaterializedViewScheduleDates) {
    struct Case {
        const char* typed;
        const char* dateFormat;
        const char* timeFormat;
        const char* written;
    };
    // clang-format off
    const Case cases[] = {
        {"2030/01/02",           "yyyy/MM/dd",     "hh24:mi:ss", "TO_DATE('2030/01/02', 'yyyy/MM/dd')"},
        {"2030/01/02 10:05:00",  "yyyy/MM/dd",     "hh24:mi:ss", "TO_DATE('2030/01/02 10:05:00', 'yyyy/MM/dd hh24:mi:ss')"},
        {"2030年01月02日",       "yyyy年MM月dd日", "hh24:mi:ss", "TO_DATE('2030/01/02', 'yyyy/MM/dd')"},
        {"2030年1月2日 9:05:00", "yyyy年MM月dd日", "hh24:mi:ss", "TO_DATE('2030/01/02 09:05:00', 'yyyy/MM/dd hh24:mi:ss')"},
        {"02-JAN-2030",          "DD-MON-YYYY",    "HH:mm:ss",   "TO_DATE('2030/01/02', 'yyyy/MM/dd')"},
        {"02-jan-2030 23:59:59", "DD-MON-YYYY",    "HH:mm:ss",   "TO_DATE('2030/01/02 23:59:59', 'yyyy/MM/dd hh24:mi:ss')"},
        {"01/02/30",             "MM/dd/yy",       "hh24:mi:ss", "TO_DATE('2030/01/02', 'yyyy/MM/dd')"},
        {"SYSDATE + 1",          "yyyy/MM/dd",     "hh24:mi:ss", "SYSDATE + 1"},
        {"2030/13/45",           "yyyy/MM/dd",     "hh24:mi:ss", "2030/13/45"},
        {"TRUNC(SYSDATE) + 1/24", "DD-MON-YYYY",   "HH:mm:ss",   "TRUNC(SYSDATE) + 1/24"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(MViewTimeText(QString::fromUtf8(c.typed), QString::fromUtf8(c.dateFormat),
                                QString::fromUtf8(c.timeFormat)),
                  QString::fromUtf8(c.written))
            << c.typed;

    TMViewCreate create;
    create.prefix = "SCOTT.";
    create.name = "MV";
    create.refresh = {
        0, TMViewMode::Demand, false, false, QString::fromUtf8("2030年01月02日"), "SYSDATE + 1"};
    create.dateFormat = QString::fromUtf8("yyyy年MM月dd日");
    create.timeFormat = "hh24:mi:ss";
    create.query = {"SELECT * FROM EMP"};
    EXPECT_EQ(Lines(MViewCreateSource(create)),
              Lines({"CREATE MATERIALIZED VIEW SCOTT.MV", "REFRESH COMPLETE ON DEMAND",
                     "START WITH TO_DATE('2030/01/02', 'yyyy/MM/dd') NEXT SYSDATE + 1 ", "AS",
                     "SELECT * FROM EMP", "/"}));
}

// A SQL statement sent through the call interface ends without ";" (ORA-00911);
// a PL/SQL unit ends with its own.
TEST(DdlForms, SourcePageSemicolons) {
    struct Case {
        const char* name;
        QStringList page;
        QStringList sent;
    };
    const std::vector<Case> cases = {
        {"each SQL statement loses one",
         {"CREATE OR REPLACE VIEW V AS", "SELECT * FROM EMP;", "/", "COMMENT ON TABLE V IS 'a;b';  ", "/"},
         {"CREATE OR REPLACE VIEW V AS", "SELECT * FROM EMP", "/", "COMMENT ON TABLE V IS 'a;b'", "/"}},
        {"the last one without its slash", {"GRANT SELECT ON V TO HR;"}, {"GRANT SELECT ON V TO HR"}},
        {"only one comes off", {"SELECT 1 FROM DUAL;;"}, {"SELECT 1 FROM DUAL;"}},
        {"a trigger keeps END;",
         {"CREATE OR REPLACE EDITIONABLE TRIGGER T", "INSTEAD OF INSERT ON V", "BEGIN", "  NULL;", "END;",
          "/"},
         {"CREATE OR REPLACE EDITIONABLE TRIGGER T", "INSTEAD OF INSERT ON V", "BEGIN", "  NULL;", "END;",
          "/"}},
        {"an anonymous block keeps END;", {"BEGIN", "  NULL;", "END;"}, {"BEGIN", "  NULL;", "END;"}},
        {"trailing blank lines", {"SELECT 1 FROM DUAL;", "", "/"}, {"SELECT 1 FROM DUAL", "", "/"}},
        {"a comment after the semicolon stays, the semicolon goes",
         {"CREATE OR REPLACE VIEW V AS", "SELECT 1 FROM dual; -- note", "/"},
         {"CREATE OR REPLACE VIEW V AS", "SELECT 1 FROM dual -- note", "/"}},
        {"a comment line after it",
         {"SELECT 1 FROM dual; /* a */", "-- b", ""},
         {"SELECT 1 FROM dual /* a */", "-- b", ""}},
        {"a semicolon inside the closing comment is the comment's",
         {"SELECT 1 FROM dual -- a;"},
         {"SELECT 1 FROM dual -- a;"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(DropStatementSemicolons(c.page)), Lines(c.sent)) << c.name;
}

// CREATE [OR REPLACE] DIRECTORY directory AS 'path'; the path lookup binds the name.
TEST(DdlForms, Directory) {
    OptionGuard options;
    EXPECT_EQ(Lines(DirectoryCreateSource("DATA_DIR", "/u01/it's", true, false)),
              Lines({"CREATE DIRECTORY DATA_DIR", "AS '/u01/it''s'", "/"}));
    EXPECT_EQ(Lines(DirectoryCreateSource("data dir", "/x", false, false)),
              Lines({"CREATE OR REPLACE DIRECTORY \"data dir\"", "AS '/x'", "/"}));
    EXPECT_EQ(DirectoryDropStatement("D"), QStringLiteral("DROP DIRECTORY D"));
    bool bind = false;
    EXPECT_TRUE(DirectoryPathQuery(qzo::app::release::kOracle19, "X' OR '1'='1", &bind)
                    .endsWith(QStringLiteral("= :NAME")));
    EXPECT_TRUE(bind);
}
