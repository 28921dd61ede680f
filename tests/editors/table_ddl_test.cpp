// The table editor's CREATE, ALTER and DROP texts, the rebuild test and the
// column checks, as pure functions.
#include "app/options.h"
#include "app/server_release.h"
#include "editors/table/table_alter.h"
#include "editors/table/table_ddl.h"
#include "editors/table/table_sql.h"
#include "support/option_guard.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace qzo::editors::table;

namespace {
// Texts compared as readable strings, so a failure shows the lines.
std::string Str(const QString& s) {
    return s.toStdString();
}
std::string Str(const QStringList& l) {
    return "[" + l.join("|\n").toStdString() + "]";
}
int Str(int v) {
    return v;
}
}  // namespace
#define EXPECT_TEXT(a, b) EXPECT_EQ(Str(a), Str(b))

namespace {

using qzo::test::OptionGuard;

TCreateColumn Col(const QString& name, const QString& type, const QString& size = {}, bool notNull = false,
                  const QString& def = {}, bool key = false, const QString& comment = {}) {
    TCreateColumn c;
    c.name = name;
    c.type = type;
    c.size = size;
    c.notNull = notNull;
    c.defaultText = def;
    c.key = key;
    c.comment = comment;
    return c;
}

TTreeNodeInfo Category(const QString& text, int image) {
    return {text, image, {}};
}

TTreeNodeInfo Constraint(const QString& name, const QString& type, const QString& param,
                         const QString& state = "ENABLED") {
    return {name, kImgConstraint, {type, param, state}};
}

// A grid row: cells key, name, type, size, not null, default, comment.
TGridRow Row(int loadPos, QStringList cells, QStringList saved = {}) {
    TGridRow r;
    r.loadPos = loadPos;
    while (cells.size() < 7)
        cells << QString();
    if (saved.isEmpty() && loadPos != 0)
        saved = cells;
    while (saved.size() < 7)
        saved << QString();
    r.cells = cells;
    r.saved = saved;
    return r;
}

}  // namespace

TEST(TableCreateText, ColumnLinesAlignAndNewTableKeyComesFromTheMarks) {
    OptionGuard options;
    EXPECT_TEXT(ColumnLineStart("EMPNO"), "    EMPNO" + QString(26, ' '));
    EXPECT_TEXT(ColumnLineStart("社員番号"), "    社員番号" + QString(23, ' '));
    const QString name31 = QString(31, 'A');
    EXPECT_TEXT(ColumnLineStart(name31), "    " + name31 + " ");
    EXPECT_TEXT(ColumnLineStart("x"), "    \"x\"" + QString(28, ' '));

    TCreateInput in;
    in.dbVer = qzo::app::release::kOracle19;
    in.isNew = true;
    in.prefix = "SCOTT.";
    in.name = "EMP";
    in.columns = {Col("EMPNO", "NUMBER", "4", true, {}, true, "番号"), Col("ENAME", "VARCHAR2", "10"),
                  Col("HIRED", "DATE", {}, false, "SYSDATE"),
                  Col("ID", "NUMBER", {}, false, "GENERATED ALWAYS AS IDENTITY"),
                  Col("TAX", "VIRTUAL", {}, false, "SAL * 0.1")};
    in.nodes = {Category("CONSTRAINT", kImgConstraint), Category("INDEX", kImgIndex),
                Category("TRIGGER", kImgTrigger)};
    QString pk;
    EXPECT_TEXT(CreateTableHead(in, &pk), QStringList({
                                              "CREATE TABLE SCOTT.EMP",
                                              "(",
                                              ColumnLineStart("EMPNO") + "NUMBER(4) NOT NULL,",
                                              ColumnLineStart("ENAME") + "VARCHAR2(10),",
                                              ColumnLineStart("HIRED") + "DATE DEFAULT SYSDATE,",
                                              ColumnLineStart("ID") + "NUMBER GENERATED ALWAYS AS IDENTITY,",
                                              ColumnLineStart("TAX") + "AS (SAL * 0.1) VIRTUAL,",
                                              "    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO) USING INDEX",
                                              ")",
                                          }));
    EXPECT_TEXT(pk, "(EMPNO)");
    EXPECT_TEXT(CommentLines("SCOTT.", "EMP", "社員'表", in.columns),
                QStringList({"COMMENT ON TABLE SCOTT.EMP IS '社員''表'", "/",
                             "COMMENT ON COLUMN SCOTT.EMP.EMPNO IS '番号'", "/"}));

    // A temporary, index-organized table with a tablespace: the key without USING INDEX.
    in.temporary = true;
    in.indexOrganized = true;
    in.tablespaceGiven = true;
    in.columns = {Col("K", "NUMBER", {}, true, {}, true)};
    EXPECT_TEXT(CreateTableHead(in), QStringList({"CREATE GLOBAL TEMPORARY TABLE SCOTT.EMP", "(",
                                                  ColumnLineStart("K") + "NUMBER NOT NULL,",
                                                  "    CONSTRAINT PK_EMP PRIMARY KEY (K)", ")"}));
}

TEST(TableCreateText, TheDefaultKeyNameFitsTheServersNameLength) {
    // "PK_" and the table's name, cut at a character so that the server's
    // limit in bytes holds: 30 before 12.2, 128 from 12.2.
    const int v12_1 = qzo::app::release::kOracle12_1, v19 = qzo::app::release::kOracle19;
    const QString a30 = QString(30, 'A'), a128 = QString(128, 'A'), kana = QString(42, QChar(0x30C6));
    const QString emoji = QString(27, 'E') + QString::fromUtf8("\xF0\x9F\x98\x80");  // 27 + 4 bytes
    const struct {
        QString table;
        int dbVer;
        QString key;
    } cases[] = {
        {"EMP", v12_1, "PK_EMP"},
        {a30, v12_1, "PK_" + QString(27, 'A')},
        {a30, v19, "PK_" + a30},
        {a128, v19, "PK_" + QString(125, 'A')},
        {kana, v19, "PK_" + QString(41, QChar(0x30C6))},  // 3 bytes each: 3 + 123 bytes
        {kana, v12_1, "PK_" + QString(9, QChar(0x30C6))},
        {emoji, v12_1, "PK_" + QString(27, 'E')},  // the pair is not cut in half
    };
    for (const auto& c : cases)
        EXPECT_TEXT(DefaultKeyName(c.table, c.dbVer), c.key) << c.table.toStdString();

    // A new table and a key added by ALTER both take it.
    TCreateInput in;
    in.dbVer = v12_1;
    in.isNew = true;
    in.name = a30;
    in.columns = {Col("K", "NUMBER", {}, true, {}, true)};
    in.nodes = {Category("CONSTRAINT", kImgConstraint)};
    EXPECT_TEXT(CreateTableHead(in).at(3),
                "    CONSTRAINT PK_" + QString(27, 'A') + " PRIMARY KEY (K) USING INDEX");
    TAlterInput alter;
    alter.dbVer = v12_1;
    alter.schema = "SCOTT";
    alter.name = a30;
    alter.rows = {Row(1, {"1", "K", "NUMBER", "", "1", "", ""}, {"", "K", "NUMBER", "", "1", "", ""}),
                  Row(0, {})};
    alter.savedNames = {"K", ""};
    EXPECT_TRUE(AlterSource(alter).contains("ALTER TABLE " + a30 + " ADD CONSTRAINT PK_" + QString(27, 'A')));
}

TEST(TableCreateText, ExistingConstraintsDisabledStatesAndCopies) {
    OptionGuard options;
    TCreateInput in;
    in.dbVer = qzo::app::release::kOracle19;
    in.prefix = "SCOTT.";
    in.name = "EMP";
    in.columns = {Col("EMPNO", "NUMBER", "4", true, {}, true), Col("CODE", "CHAR", "2")};
    in.nodes = {
        Category("CONSTRAINT", kImgConstraint),
        Constraint("PK_EMP", "PRIMARY KEY", "(EMPNO)"),
        Constraint("UK_CODE", "UNIQUE", "(CODE)", "DISABLED"),
        Constraint("CK_CODE", "CHECK", "(CODE IN ('A','B'))"),
        Constraint("FK_X", "FOREIGN KEY", "(CODE) REFERENCES HR.X (CODE) ON DELETE CASCADE", "DISABLED"),
        Category("INDEX", kImgIndex),
        {"EMP_IX", kImgIndex, {"NONUNIQUE INDEX", "CODE", "VISIBLE", "SCOTT"}},
        Category("TRIGGER", kImgTrigger)};
    const QStringList head = {"CREATE TABLE SCOTT.EMP", "(", ColumnLineStart("EMPNO") + "NUMBER(4) NOT NULL,",
                              ColumnLineStart("CODE") + "CHAR(2),"};
    // Without storage details a disabled key says so.
    EXPECT_TEXT(CreateTableHead(in),
                head + QStringList({"    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO),",
                                    "    CONSTRAINT UK_CODE UNIQUE (CODE) DISABLE,",
                                    "    CONSTRAINT CK_CODE CHECK (CODE IN ('A','B')),",
                                    "    CONSTRAINT FK_X FOREIGN KEY (CODE) REFERENCES HR.X (CODE) "
                                    "ON DELETE CASCADE DISABLE",
                                    ")"}));
    // With them an enabled key's index clause follows; the server takes none
    // for a disabled key, which keeps its DISABLE instead of coming back enabled.
    in.showStorage = true;
    EXPECT_TEXT(CreateTableHead(in).mid(4, 2),
                QStringList({"    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO) USING INDEX,",
                             "    CONSTRAINT UK_CODE UNIQUE (CODE) DISABLE,"}));
    // Each key's index storage follows its line; the comma goes after the last of them.
    in.keyStorage = [](const QString& name) {
        return QStringList({"        PCTFREE 10", "        TABLESPACE " + name});
    };
    EXPECT_TEXT(CreateTableHead(in).mid(4, 4),
                QStringList({"    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO) USING INDEX", "        PCTFREE 10",
                             "        TABLESPACE PK_EMP,", "    CONSTRAINT UK_CODE UNIQUE (CODE) DISABLE,"}));
    in.nodes[1] = Constraint("PK_EMP", "PRIMARY KEY", "(EMPNO)", "DISABLED");
    EXPECT_TEXT(CreateTableHead(in).at(4), "    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO) DISABLE,");
    in.nodes[1] = Constraint("PK_EMP", "PRIMARY KEY", "(EMPNO)");
    in.keyStorage = nullptr;
    // A key whose columns are no longer marked is left out.
    in.columns[0].key = false;
    EXPECT_FALSE(CreateTableHead(in).join("\n").contains("PRIMARY KEY"));
    in.columns[0].key = true;

    // A copy keeps its NOT NULL marks; constraints only with CopyIndex, and then only the key.
    in.copy = true;
    in.showStorage = false;
    EXPECT_TEXT(CreateTableHead(in),
                QStringList({"CREATE TABLE SCOTT.EMP", "(", ColumnLineStart("EMPNO") + "NUMBER(4) NOT NULL",
                             ColumnLineStart("CODE") + "CHAR(2)", ")"})
                        .mid(0, 2) +
                    QStringList({ColumnLineStart("EMPNO") + "NUMBER(4) NOT NULL,",
                                 ColumnLineStart("CODE") + "CHAR(2)", ")"}));
    in.copyIndex = true;
    EXPECT_TEXT(CreateTableHead(in).mid(4), QStringList({"    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO)", ")"}));

    // A key list set by an earlier ALTER is written under the tree's key name.
    in.copy = in.copyIndex = false;
    in.pkCol = "(EMPNO, CODE)";
    EXPECT_TEXT(CreateTableHead(in).at(4), "    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO, CODE) USING INDEX,");
    in.nodes.removeAt(1);
    EXPECT_TEXT(CreateTableHead(in).at(4), "    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO, CODE) USING INDEX,");
}

// Without storage details a table made again keeps a key's partitioned index:
// the key's storage gives its clause then (nothing for a plain index), and the
// key line takes it; a disabled key takes none. Elsewhere nothing is asked.
TEST(TableCreateText, ARebuiltTablesKeysKeepTheirPartitionedIndexes) {
    OptionGuard options;
    TCreateInput in;
    in.dbVer = qzo::app::release::kOracle19;
    in.prefix = "SCOTT.";
    in.name = "EMP";
    in.columns = {Col("EMPNO", "NUMBER", "4", true, {}, true), Col("CODE", "CHAR", "2"),
                  Col("DEPT", "CHAR", "2")};
    in.nodes = {Category("CONSTRAINT", kImgConstraint), Constraint("PK_EMP", "PRIMARY KEY", "(EMPNO)"),
                Constraint("UK_CODE", "UNIQUE", "(CODE)"),
                Constraint("UK_DEPT", "UNIQUE", "(DEPT)", "DISABLED")};
    QStringList asked;
    in.keyStorage = [&asked](const QString& name) {
        asked << name;
        return name == "PK_EMP"
                   ? QStringList({"        GLOBAL PARTITION BY RANGE(EMPNO)", "        (",
                                  "            PARTITION P1 VALUES LESS THAN (MAXVALUE)", "        )"})
                   : QStringList();
    };
    const QStringList plain = {"    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO),",
                               "    CONSTRAINT UK_CODE UNIQUE (CODE),",
                               "    CONSTRAINT UK_DEPT UNIQUE (DEPT) DISABLE"};
    EXPECT_TEXT(CreateTableHead(in).mid(5, 3), plain);
    EXPECT_TRUE(asked.isEmpty());
    in.keyIndexClauses = true;
    EXPECT_TEXT(CreateTableHead(in).mid(5, 7),
                QStringList({"    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO) USING INDEX",
                             "        GLOBAL PARTITION BY RANGE(EMPNO)", "        (",
                             "            PARTITION P1 VALUES LESS THAN (MAXVALUE)", "        ),"}) +
                    plain.mid(1));
    EXPECT_EQ(asked, QStringList({"PK_EMP", "UK_CODE"}));
}

TEST(TableCreateText, ObjectTablesAndLobClauses) {
    OptionGuard options;
    TCreateInput in;
    in.dbVer = qzo::app::release::kOracle19;
    in.prefix = "SCOTT.";
    in.name = "PERSONS";
    in.typePrefix = "HR.";
    in.typeName = "PERSON_T";
    in.columns = {Col("NAME", "VARCHAR2", "10")};
    EXPECT_TEXT(CreateTableHead(in), QStringList({"CREATE TABLE SCOTT.PERSONS OF HR.PERSON_T"}));
    in.columns = {Col("NAME", "VARCHAR2", "10", true), Col("AGE", "NUMBER", {}, false, "0")};
    EXPECT_TEXT(CreateTableHead(in), QStringList({"CREATE TABLE SCOTT.PERSONS OF HR.PERSON_T", "(",
                                                  ColumnLineStart("NAME") + "NOT NULL,",
                                                  ColumnLineStart("AGE") + "DEFAULT 0", ")"}));

    TLobSegment lob{"DOC", "SYS_LOB01",  "USERS", "YES", "8192", "10",      "CACHEREADS", "NO", "64", "1024",
                    "1",   "2147483645", "",      "",    "",     "DEFAULT", "SYS_IL01",   "",   ""};
    EXPECT_TEXT(
        LobStorageLines(lob),
        QStringList({"LOB (DOC) STORE AS SYS_LOB01", "(", "    TABLESPACE USERS", "    ENABLE STORAGE IN ROW",
                     "    CHUNK 8192", "    PCTVERSION 10", "    CACHE READS", "    NOLOGGING",
                     "    STORAGE( INITIAL 64K NEXT 1024K MINEXTENTS 1 MAXEXTENTS "
                     "2147483645 BUFFER_POOL DEFAULT )",
                     "    INDEX SYS_IL01", ")"}));
}

TEST(TableAlterText, ChangesBecomeTheirStatementsInOrder) {
    OptionGuard options;
    auto base = [] {
        TAlterInput in;
        in.dbVer = qzo::app::release::kOracle19;
        in.dbVerEx = qzo::app::release::kOracle19Ex;
        in.prefix = "SCOTT.";
        in.schema = "SCOTT";
        in.name = "EMP";
        in.rows = {Row(1, {"1", "EMPNO", "NUMBER", "4", "1", "", ""}),
                   Row(2, {"", "ENAME", "VARCHAR2", "10", "", "'X'", ""}),
                   Row(3, {"", "DOC", "CLOB", "", "", "", ""}), Row(0, {})};
        in.savedNames = {"EMPNO", "ENAME", "DOC", ""};
        in.nodes = {Category("CONSTRAINT", kImgConstraint), Constraint("PK_EMP", "PRIMARY KEY", "(EMPNO)")};
        return in;
    };
    const QString pad = [](const QString& s) { return s + QString(31 - s.size(), ' '); }("ENAME");
    struct Case {
        const char* name;
        std::function<void(TAlterInput&)> edit;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"nothing", [](TAlterInput&) {}, {}},
        {"table comment",
         [](TAlterInput& in) {
             in.comment = "";
             in.commentChanged = true;
         },
         {"COMMENT ON TABLE SCOTT.EMP IS ''", "/"}},
        {"new column with default and not null",
         [](TAlterInput& in) {
             in.rows[3] = Row(0, {"", "BONUS", "NUMBER", "7,2", "1", "0", "賞与"});
         },
         {"ALTER TABLE SCOTT.EMP", "ADD(BONUS" + QString(26, ' ') + "NUMBER(7,2) DEFAULT 0 NOT NULL)", "/",
          "COMMENT ON COLUMN SCOTT.EMP.BONUS IS '賞与'", "/"}},
        {"cleared default",
         [](TAlterInput& in) { in.rows[1].cells[tcDefault] = ""; },
         {"ALTER TABLE SCOTT.EMP", "MODIFY(" + pad + "VARCHAR2(10) DEFAULT NULL)", "/"}},
        {"NOT NULL on a CLOB",
         [](TAlterInput& in) { in.rows[2].cells[tcNotNull] = "1"; },
         {"ALTER TABLE SCOTT.EMP", "MODIFY(DOC" + QString(28, ' ') + " NOT NULL)", "/"}},
        {"NOT NULL unticked",
         [](TAlterInput& in) { in.rows[0].cells[tcNotNull] = ""; },
         {"ALTER TABLE SCOTT.EMP", "MODIFY(EMPNO" + QString(26, ' ') + "NUMBER(4) NULL)", "/"}},
        {"ON NULL default restated with a size change",
         [](TAlterInput& in) {
             in.rows[1].cells[tcDefault] = in.rows[1].saved[tcDefault] = "ON NULL 'X'";
             in.rows[1].cells[tcSize] = "20";
         },
         {"ALTER TABLE SCOTT.EMP", "MODIFY(" + pad + "VARCHAR2(20) DEFAULT ON NULL 'X')", "/"}},
        // A virtual column's expression and its NOT NULL are changed by two
        // forms: the one restating the expression takes no constraint.
        {"virtual column made NOT NULL",
         [](TAlterInput& in) {
             in.rows[1] = Row(2, {"", "ENAME", "VIRTUAL", "", "", "EMPNO*2"});
             in.rows[1].cells[tcNotNull] = "1";
         },
         {"ALTER TABLE SCOTT.EMP", "MODIFY(" + pad + " NOT NULL)", "/"}},
        {"virtual column given a new expression and NULL",
         [](TAlterInput& in) {
             in.rows[1] = Row(2, {"", "ENAME", "VIRTUAL", "", "1", "EMPNO*2"});
             in.rows[1].cells[tcNotNull] = "";
             in.rows[1].cells[tcDefault] = "EMPNO*3";
         },
         {"ALTER TABLE SCOTT.EMP", "MODIFY(" + pad + "AS (EMPNO*3))", "/", "ALTER TABLE SCOTT.EMP",
          "MODIFY(" + pad + " NULL)", "/"}},
        {"rename with a new size",
         [](TAlterInput& in) {
             in.rows[1].cells[tcName] = "FULL_NAME";
             in.rows[1].cells[tcSize] = "30";
         },
         {"ALTER TABLE SCOTT.EMP", "MODIFY(" + pad + "VARCHAR2(30))", "/",
          "ALTER TABLE SCOTT.EMP RENAME COLUMN ENAME TO FULL_NAME", "/"}},
        {"last column deleted",
         [](TAlterInput& in) { in.rows.removeAt(2); },
         {"ALTER TABLE SCOTT.EMP DROP COLUMN DOC", "/"}},
        // The server refuses a name a column still holds: the column giving it
        // up goes, or is renamed, first.
        {"last column deleted and its name given to the one above",
         [](TAlterInput& in) {
             in.rows.removeAt(2);
             in.rows[1].cells[tcName] = "DOC";
         },
         {"ALTER TABLE SCOTT.EMP DROP COLUMN DOC", "/", "ALTER TABLE SCOTT.EMP RENAME COLUMN ENAME TO DOC",
          "/"}},
        {"last column deleted and typed again as a new one",
         [](TAlterInput& in) {
             in.rows[2] = Row(0, {"", "DOC", "VARCHAR2", "100"});
         },
         {"ALTER TABLE SCOTT.EMP DROP COLUMN DOC", "/", "ALTER TABLE SCOTT.EMP",
          "ADD(DOC" + QString(28, ' ') + "VARCHAR2(100))", "/"}},
        {"a column renamed, a new one taking its name, another one added",
         [](TAlterInput& in) {
             in.rows[1].cells[tcName] = "ENAME_OLD";
             in.rows[3] = Row(0, {"", "ENAME", "NVARCHAR2", "20"});
             in.rows << Row(0, {"", "HIRED", "DATE"}) << Row(0, {});
         },
         {"ALTER TABLE SCOTT.EMP", "ADD(HIRED" + QString(26, ' ') + "DATE)", "/",
          "ALTER TABLE SCOTT.EMP RENAME COLUMN ENAME TO ENAME_OLD", "/", "ALTER TABLE SCOTT.EMP",
          "ADD(" + pad + "NVARCHAR2(20))", "/"}},
        {"names passed down a chain",
         [](TAlterInput& in) {
             in.rows[1].cells[tcName] = "DOC";
             in.rows[2].cells[tcName] = "NOTE";
         },
         {"ALTER TABLE SCOTT.EMP RENAME COLUMN DOC TO NOTE", "/",
          "ALTER TABLE SCOTT.EMP RENAME COLUMN ENAME TO DOC", "/"}},
        {"names swapped",
         [](TAlterInput& in) {
             in.rows[1].cells[tcName] = "DOC";
             in.rows[2].cells[tcName] = "ENAME";
         },
         {"ALTER TABLE SCOTT.EMP RENAME COLUMN ENAME TO RENAME$1", "/",
          "ALTER TABLE SCOTT.EMP RENAME COLUMN DOC TO ENAME", "/",
          "ALTER TABLE SCOTT.EMP RENAME COLUMN RENAME$1 TO DOC", "/"}},
        {"key moved to two columns",
         [](TAlterInput& in) { in.rows[1].cells[tcKey] = "1"; },
         {"ALTER TABLE SCOTT.EMP DROP CONSTRAINT PK_EMP", "/", "ALTER TABLE SCOTT.EMP ADD CONSTRAINT PK_EMP",
          "PRIMARY KEY (EMPNO, ENAME)", "/"}},
        {"compression on with a storage change",
         [](TAlterInput& in) {
             in.storagePieces = {"PCTFREE 20"};
             in.compressChanged = in.compressOn = true;
         },
         {"ALTER TABLE SCOTT.EMP", "PCTFREE 20", "/", "ALTER TABLE SCOTT.EMP", "MOVE COMPRESS", "/"}},
        {"compression off with a storage change",
         [](TAlterInput& in) {
             in.storagePieces = {"PCTFREE 20"};
             in.compressChanged = true;
         },
         {"ALTER TABLE SCOTT.EMP", "MOVE NOCOMPRESS", "/", "ALTER TABLE SCOTT.EMP", "PCTFREE 20", "/"}},
        {"projected column gets its terminator",
         [](TAlterInput& in) { in.projectedColumn = {"ALTER TABLE SCOTT.EMP PROJECT COLUMN ALL"}; },
         {"ALTER TABLE SCOTT.EMP PROJECT COLUMN ALL", "/"}},
    };
    for (const Case& c : cases) {
        TAlterInput in = base();
        c.edit(in);
        EXPECT_TEXT(AlterSource(in), c.lines) << c.name;
    }
    QString pk;
    TAlterInput in = base();
    in.rows[1].cells[tcKey] = "1";
    AlterSource(in, &pk);
    EXPECT_TEXT(pk, "(EMPNO, ENAME)");

    EXPECT_TEXT(DropSource("SCOTT", "EMP", true, true, qzo::app::release::kOracle9_2),
                QStringList({"DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS", "/"}));
    EXPECT_TEXT(DropSource("SCOTT", "emp", false, true, 100000),
                QStringList({"DROP TABLE SCOTT.\"emp\" PURGE", "/"}));
}

// The server starts an identity column's generator again at a START WITH it
// is given: restated as loaded, it would hand out the keys the rows hold.
TEST(TableAlterText, AnIdentityColumnsModifySaysOnlyWhatChanged) {
    const QString loaded =
        "GENERATED ALWAYS AS IDENTITY START WITH 1 INCREMENT BY 5 MAXVALUE 9999 MINVALUE 1 "
        "NOCYCLE CACHE 50 ORDER";
    const QString onNull = "GENERATED BY DEFAULT ON NULL AS IDENTITY START WITH 1 INCREMENT BY 1 NOCACHE";
    struct Case {
        const char* name;
        QString saved, cell;
        QString size;  // the size cell, "10" as loaded
        QString modify;
        bool atLimit = false;  // the typed START WITH meets the table's keys
    };
    const QString head = "MODIFY(EMPNO" + QString(26, ' ');
    const std::vector<Case> cases = {
        {"cache changed", loaded, QString(loaded).replace("CACHE 50", "CACHE 100"), "10",
         head + "NUMBER(10) GENERATED ALWAYS AS IDENTITY (CACHE 100))"},
        {"generation changed", loaded, QString(loaded).replace("ALWAYS", "BY DEFAULT"), "10",
         head + "NUMBER(10) GENERATED BY DEFAULT AS IDENTITY)"},
        {"start and increment changed", loaded,
         QString(loaded).replace("START WITH 1 ", "START WITH 1000 ").replace("BY 5", "BY 10"), "10",
         head + "NUMBER(10) GENERATED ALWAYS AS IDENTITY (START WITH 1000 INCREMENT BY 10))"},
        {"typed again in lower case and parentheses, no cache", loaded,
         "generated as identity (start with 1 increment by 5 maxvalue 9999 minvalue 1 nocycle nocache order)",
         "10", head + "NUMBER(10) GENERATED ALWAYS AS IDENTITY (nocache))"},
        {"options taken out", loaded, "GENERATED ALWAYS AS IDENTITY ORDER", "10",
         head + "NUMBER(10) GENERATED ALWAYS AS IDENTITY)"},
        {"start among the table's keys", loaded,
         QString(loaded).replace("START WITH 1 ", "START WITH 1000 ").replace("BY 5", "BY 10"), "10",
         head + "NUMBER(10) GENERATED ALWAYS AS IDENTITY (START WITH LIMIT VALUE INCREMENT BY 10))", true},
        {"start with limit value typed", loaded,
         QString(loaded).replace("START WITH 1 ", "START WITH LIMIT VALUE "), "10",
         head + "NUMBER(10) GENERATED ALWAYS AS IDENTITY (START WITH LIMIT VALUE))"},
        // A size change restates an ON NULL default: for an identity column
        // its generation alone.
        {"BY DEFAULT ON NULL with a new size", onNull, onNull, "12",
         head + "NUMBER(12) GENERATED BY DEFAULT ON NULL AS IDENTITY)"},
    };
    for (const Case& c : cases) {
        TAlterInput in;
        in.dbVer = qzo::app::release::kOracle19;
        in.dbVerEx = qzo::app::release::kOracle19Ex;
        in.schema = "SCOTT";
        in.name = "EMP";
        in.rows = {
            Row(1, {"", "EMPNO", "NUMBER", c.size, "", c.cell}, {"", "EMPNO", "NUMBER", "10", "", c.saved}),
            Row(0, {})};
        in.rows[0].identityAtLoad = true;
        in.savedNames = {"EMPNO", ""};
        if (c.atLimit)
            in.startsAtLimit = {"EMPNO"};
        EXPECT_TEXT(AlterSource(in), QStringList({"ALTER TABLE SCOTT.EMP", c.modify, "/"})) << c.name;
    }
}

TEST(TableRebuildRules, WhatOnlyARebuildCanDo) {
    auto rows = [] {
        return QVector<TGridRow>{Row(1, {"", "A", "NUMBER", "", "", "", ""}),
                                 Row(2, {"", "B", "NUMBER", "", "", "", ""}),
                                 Row(3, {"", "C", "JSON", "", "", "", ""}), Row(0, {})};
    };
    struct Case {
        const char* name;
        std::function<void(TRebuildInput&)> edit;
        bool rebuild;
    };
    // Column B's type from one to the other.
    auto Retype = [](QString from, QString to) {
        return [from, to](TRebuildInput& in) {
            in.rows[1].saved[tcType] = from;
            in.rows[1].cells[tcType] = to;
        };
    };
    const std::vector<Case> cases = {
        {"unchanged", [](TRebuildInput&) {}, false},
        {"new table", [](TRebuildInput& in) { in.isNew = true; }, true},
        {"source page", [](TRebuildInput& in) { in.sourcePage = true; }, true},
        {"storage needs a re-create", [](TRebuildInput& in) { in.storageIsCreate = true; }, true},
        {"one column appended",
         [](TRebuildInput& in) {
             in.rows.insert(3, Row(0, {"", "D", "DATE"}));
         },
         false},
        {"two columns appended",
         [](TRebuildInput& in) {
             in.rows.insert(3, Row(0, {"", "D", "DATE"}));
             in.rows.insert(4, Row(0, {"", "E", "DATE"}));
         },
         true},
        {"column inserted before others",
         [](TRebuildInput& in) {
             in.rows.insert(1, Row(0, {"", "D", "DATE"}));
         },
         true},
        {"middle column deleted", [](TRebuildInput& in) { in.rows.removeAt(1); }, true},
        {"last column deleted", [](TRebuildInput& in) { in.rows.removeAt(2); }, false},
        {"column moved", [](TRebuildInput& in) { std::swap(in.rows[0], in.rows[1]); }, true},
        {"rename on 9.0.1",
         [](TRebuildInput& in) {
             in.dbVer = qzo::app::release::kOracle9_0_1;
             in.rows[0].cells[tcName] = "X";
         },
         true},
        {"rename on 9.0.2",
         [](TRebuildInput& in) {
             in.dbVer = qzo::app::release::kOracle9_0_2;
             in.rows[0].cells[tcName] = "X";
         },
         false},
        {"identity on 12c",
         [](TRebuildInput& in) { in.rows[0].cells[tcDefault] = "GENERATED BY DEFAULT AS IDENTITY"; }, true},
        {"identity on 11g",
         [](TRebuildInput& in) {
             in.dbVer = 110200;
             in.rows[0].cells[tcDefault] = "GENERATED BY DEFAULT AS IDENTITY";
         },
         false},
        {"JSON not null", [](TRebuildInput& in) { in.rows[2].cells[tcNotNull] = "1"; }, true},
        // The server changes no column to or from a LOB in place, a LONG to
        // its LOB alone.
        {"text to CLOB", Retype("VARCHAR2", "CLOB"), true},
        {"BLOB to NUMBER", Retype("BLOB", "NUMBER"), true},
        {"LONG to CLOB", Retype("LONG", "CLOB"), false},
        {"LONG RAW to BLOB", Retype("LONG RAW", "BLOB"), false},
    };
    for (const Case& c : cases) {
        TRebuildInput in;
        in.dbVer = qzo::app::release::kOracle12_1;
        in.gridChanged = true;
        in.rows = rows();
        c.edit(in);
        EXPECT_EQ(NeedsRebuild(in), c.rebuild) << c.name;
    }
}

TEST(TableRebuildRules, ColumnChecksDefaultQuotingAndCopyBack) {
    OptionGuard options;
    struct Case {
        QVector<TGridRow> rows;
        QString message;
        int col, row;
    };
    const std::vector<Case> cases = {
        {{Row(0, {"", "A", "NUMBER"}), Row(0, {}), Row(0, {"", "B", "DATE"}),
          Row(0, {"", "", "", "", "", "", "c"})},
         "",
         -1,
         -1},
        {{Row(0, {"", "", "NUMBER"})}, "列の名前を指定して下さい。", tcName, 1},
        {{Row(0, {"", "A", ""})}, "列の型を指定して下さい。", tcType, 1},
        {{Row(0, {"", "A", "NUMBER"}), Row(0, {"", "B", "VARCHAR2"})},
         "列の長さを指定して下さい。",
         tcSize,
         2},
        {{Row(0, {}), Row(0, {"", "", "", "", "", "", "only a comment"})},
         "項目列を１つ以上指定して下さい。",
         -1,
         -1},
    };
    for (const Case& c : cases) {
        const TColumnProblem p = CheckColumnRows(c.rows);
        EXPECT_TEXT(p.message, c.message);
        EXPECT_TEXT(p.col, c.col) << c.message.toStdString();
        EXPECT_TEXT(p.row, c.row) << c.message.toStdString();
    }

    EXPECT_TEXT(DefaultAutoQuote("SYSDATE", qzo::app::release::kOracle19), "'SYSDATE'");
    EXPECT_TEXT(DefaultAutoQuote("10.5", qzo::app::release::kOracle19), "10.5");
    EXPECT_TEXT(DefaultAutoQuote("'A'", qzo::app::release::kOracle19), "'A'");
    EXPECT_TEXT(DefaultAutoQuote("ON NULL 0", qzo::app::release::kOracle12_1), "ON NULL 0");
    EXPECT_TEXT(DefaultAutoQuote("ON NULL 0", 110200), "'ON NULL 0'");
    EXPECT_TEXT(DefaultAutoQuote("", qzo::app::release::kOracle19), "");
    // In the grid only a typed default is quoted, never an expression or clause.
    const int v19 = qzo::app::release::kOracle19;
    EXPECT_TEXT(DefaultAutoQuote(Row(0, {"", "A", "VARCHAR2", "9", "", "USER"}), v19), "'USER'");
    EXPECT_TEXT(DefaultAutoQuote(Row(1, {"", "A", "VARCHAR2", "9", "", "USER"}), v19), "USER");
    EXPECT_TEXT(DefaultAutoQuote(Row(0, {"", "A", "VIRTUAL", "", "", "B*2"}), v19), "B*2");
    EXPECT_TEXT(DefaultAutoQuote(Row(0, {"", "A", "NUMBER", "", "", "GENERATED ALWAYS AS IDENTITY"}), v19),
                "GENERATED ALWAYS AS IDENTITY");

    const QVector<TGridRow> rows = {Row(2, {"", "NEW_B", "NUMBER"}), Row(0, {"", "C", "DATE"}),
                                    Row(1, {"", "a", "NUMBER"})};
    EXPECT_TEXT(CopyBackLines("SCOTT", "EMP", "EMP_1218010203", {{"A", 1}, {"B", 2}, {"GONE", 3}}, rows),
                QStringList({"INSERT INTO SCOTT.EMP", "  (\"a\", NEW_B)",
                             "  SELECT A, B FROM SCOTT.EMP_1218010203", "/", "COMMIT", "/"}));
    EXPECT_TRUE(CopyBackLines("S", "T", "C", {{"GONE", 9}}, rows).isEmpty());
    // What that copy-back leaves behind: the renamed B and the moved A are carried,
    // a row gone and a row whose name was emptied are not.
    const QVector<TGridRow> kept = {Row(2, {"", "NEW_B", "NUMBER"}), Row(4, {"", " ", "NUMBER"}),
                                    Row(1, {"", "a", "NUMBER"})};
    EXPECT_TEXT(ColumnsNotCopiedBack(kept, {"A", "B", "gone", "社員名", ""}),
                QStringList({"\"gone\"", "社員名"}));
    EXPECT_TEXT(CopyBackColumnQuery(qzo::app::release::kOracle11),
                "SELECT COLUMN_NAME, COLUMN_ID FROM ALL_TAB_COLS WHERE OWNER = :OWNER AND "
                "TABLE_NAME = :NAME AND HIDDEN_COLUMN = 'NO' AND VIRTUAL_COLUMN = 'NO'");
    EXPECT_TEXT(BackupCopyName("EMP", QDateTime(QDate(2026, 12, 18), QTime(1, 2, 3))), "EMP_1218010203");
    EXPECT_TEXT(GrantStatement("ON COMMIT REFRESH", "", "SCOTT", "EMP", "HR", true),
                "GRANT ON COMMIT REFRESH ON SCOTT.EMP TO HR WITH GRANT OPTION");
    EXPECT_TEXT(GrantStatement("UPDATE", "sal", "SCOTT", "EMP", "PUBLIC", false),
                "GRANT UPDATE (\"sal\") ON SCOTT.EMP TO PUBLIC");
}

TEST(TableRebuildRules, CopiedIdentityColumnsTakeTheRowsAndRestartAfterThem) {
    const int v19 = qzo::app::release::kOracle19;
    const QString options = " START WITH 1 INCREMENT BY 5 MAXVALUE 9999 MINVALUE 1 NOCYCLE CACHE 50 ORDER";
    struct Case {
        const char* name;
        TGridRow row;
        int dbVer;
        QString create;   // the default as the rebuild's CREATE writes it
        QString restart;  // the statement after the copy-back, or nothing
    };
    const QString restarted =
        " (START WITH LIMIT VALUE INCREMENT BY 5 MAXVALUE 9999 MINVALUE 1 NOCYCLE CACHE 50 ORDER))";
    const std::vector<Case> cases = {
        {"ALWAYS with options",
         Row(1, {"", "EMPNO", "NUMBER", "", "", "GENERATED ALWAYS AS IDENTITY" + options}), v19,
         "GENERATED BY DEFAULT AS IDENTITY" + options,
         "ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED ALWAYS AS IDENTITY" + restarted},
        {"ALWAYS left out, typed in lower case",
         Row(2, {"", "No", "NUMBER", "", "", "generated as identity"}), v19,
         "generated BY DEFAULT as identity",
         "ALTER TABLE SCOTT.EMP MODIFY (\"No\" GENERATED ALWAYS AS IDENTITY (START WITH LIMIT VALUE))"},
        {"options typed in parentheses",
         Row(1,
             {"", "EMPNO", "NUMBER", "", "", "GENERATED ALWAYS AS IDENTITY (start with 100 increment by 2)"}),
         v19, "GENERATED BY DEFAULT AS IDENTITY (start with 100 increment by 2)",
         "ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED ALWAYS AS IDENTITY (START WITH LIMIT VALUE increment "
         "by "
         "2))"},
        {"BY DEFAULT", Row(1, {"", "EMPNO", "NUMBER", "", "", "GENERATED BY DEFAULT AS IDENTITY" + options}),
         v19, "GENERATED BY DEFAULT AS IDENTITY" + options,
         "ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED BY DEFAULT AS IDENTITY" + restarted},
        {"BY DEFAULT ON NULL",
         Row(1,
             {"", "EMPNO", "FLOAT", "", "", "GENERATED BY DEFAULT ON NULL AS IDENTITY START WITH 5 NOCACHE"}),
         v19, "GENERATED BY DEFAULT ON NULL AS IDENTITY START WITH 5 NOCACHE",
         "ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED BY DEFAULT ON NULL AS IDENTITY (START WITH LIMIT "
         "VALUE "
         "NOCACHE))"},
        // A column that becomes an identity column keeps its values the same way.
        {"made an identity column in the editor",
         Row(1, {"", "EMPNO", "NUMBER", "", "", "GENERATED ALWAYS AS IDENTITY"}, {"", "EMPNO", "NUMBER"}),
         v19, "GENERATED BY DEFAULT AS IDENTITY",
         "ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED ALWAYS AS IDENTITY (START WITH LIMIT VALUE))"},
        // A new column takes no rows: its generator fills it.
        {"new column", Row(0, {"", "EMPNO", "NUMBER", "", "", "GENERATED ALWAYS AS IDENTITY"}), v19,
         "GENERATED ALWAYS AS IDENTITY", ""},
        {"not an identity type", Row(1, {"", "EMPNO", "VARCHAR2", "9", "", "'GENERATED ALWAYS AS IDENTITY'"}),
         v19, "'GENERATED ALWAYS AS IDENTITY'", ""},
        {"before server 12", Row(1, {"", "EMPNO", "NUMBER", "", "", "GENERATED ALWAYS AS IDENTITY"}),
         qzo::app::release::kOracle11, "GENERATED ALWAYS AS IDENTITY", ""},
        {"a plain default", Row(1, {"", "EMPNO", "NUMBER", "", "", "0"}), v19, "0", ""},
    };
    for (const Case& c : cases) {
        EXPECT_TEXT(CopyBackCreateDefault(c.row, c.dbVer), c.create) << c.name;
        EXPECT_TEXT(IdentityRestartLines("SCOTT", "EMP", {c.row}, c.dbVer),
                    c.restart.isEmpty() ? QStringList() : QStringList({c.restart, "/"}))
            << c.name;
    }
}

TEST(TableRebuildRules, ATypedStartWithOfACopiedIdentityColumnIsKnownAndKept) {
    const int v19 = qzo::app::release::kOracle19;
    const QString loaded = "GENERATED ALWAYS AS IDENTITY START WITH 1 INCREMENT BY 5 CACHE 50";
    auto identity = [&](const QString& cell, const QString& saved) {
        TGridRow r = Row(1, {"", "EMPNO", "NUMBER", "", "", cell}, {"", "EMPNO", "NUMBER", "", "", saved});
        r.identityAtLoad = IsIdentityDefault("NUMBER", saved);
        return r;
    };
    struct Case {
        const char* name;
        TGridRow row;
        QString typed;
    };
    const std::vector<Case> cases = {
        {"as loaded", identity(loaded, loaded), ""},
        {"typed anew", identity(QString(loaded).replace("WITH 1 ", "WITH 1000 "), loaded), "1000"},
        {"in lower case, as loaded", identity("generated as identity (start with 1)", loaded), ""},
        {"made an identity column in the editor", identity("GENERATED AS IDENTITY START WITH 7", "0"), "7"},
        {"LIMIT VALUE", identity("GENERATED AS IDENTITY START WITH LIMIT VALUE", loaded), ""},
        {"left out", identity("GENERATED AS IDENTITY INCREMENT BY 5", loaded), ""},
    };
    for (const Case& c : cases)
        EXPECT_TEXT(TypedIdentityStart(c.row), c.typed) << c.name;

    EXPECT_FALSE(IdentityDescends(loaded));
    EXPECT_TRUE(IdentityDescends("GENERATED AS IDENTITY (START WITH -1 INCREMENT BY -2)"));
    EXPECT_TEXT(IdentityKeyQuery("SCOTT", "EMP", "EMPNO", false),
                "SELECT MAX(EMPNO) FROM SCOTT.EMP WHERE EMPNO >= TO_NUMBER(:START_WITH)");
    EXPECT_TEXT(IdentityKeyQuery("SCOTT", "emp", "No", true),
                "SELECT MIN(\"No\") FROM SCOTT.\"emp\" WHERE \"No\" <= TO_NUMBER(:START_WITH)");

    // Beyond the copied keys the typed start stands, unless rows written
    // before the copy ran reached it: the block reads the copied keys when it
    // runs. The other copied identity columns go on after their keys.
    const QVector<TGridRow> rows = {
        identity(QString(loaded).replace("WITH 1 ", "WITH 1000 "), loaded),
        Row(2, {"", "SEQ", "NUMBER", "", "", "GENERATED BY DEFAULT AS IDENTITY"}),
        Row(3, {"", "Down's", "NUMBER", "", "", "GENERATED AS IDENTITY (START WITH -10 INCREMENT BY -2)"})};
    EXPECT_TEXT(
        IdentityRestartLines("SCOTT", "EMP", rows, v19, {"EMPNO", "Down's"}),
        QStringList(
            {"DECLARE",
             "  MET NUMBER;",
             "BEGIN",
             "  SELECT MAX(EMPNO) INTO MET FROM SCOTT.EMP WHERE EMPNO >= 1000;",
             "  IF MET IS NULL THEN",
             "    EXECUTE IMMEDIATE 'ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED ALWAYS AS IDENTITY "
             "(START WITH 1000 INCREMENT BY 5 CACHE 50))';",
             "  ELSE",
             "    EXECUTE IMMEDIATE 'ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED ALWAYS AS IDENTITY "
             "(START WITH LIMIT VALUE INCREMENT BY 5 CACHE 50))';",
             "  END IF;",
             "END;",
             "/",
             "ALTER TABLE SCOTT.EMP MODIFY (SEQ GENERATED BY DEFAULT AS IDENTITY (START WITH "
             "LIMIT VALUE))",
             "/",
             "DECLARE",
             "  MET NUMBER;",
             "BEGIN",
             "  SELECT MIN(\"Down's\") INTO MET FROM SCOTT.EMP WHERE \"Down's\" <= -10;",
             "  IF MET IS NULL THEN",
             "    EXECUTE IMMEDIATE 'ALTER TABLE SCOTT.EMP MODIFY (\"Down''s\" GENERATED ALWAYS AS "
             "IDENTITY (START WITH -10 INCREMENT BY -2))';",
             "  ELSE",
             "    EXECUTE IMMEDIATE 'ALTER TABLE SCOTT.EMP MODIFY (\"Down''s\" GENERATED ALWAYS AS "
             "IDENTITY (START WITH LIMIT VALUE INCREMENT BY -2))';",
             "  END IF;",
             "END;",
             "/"}));
}
