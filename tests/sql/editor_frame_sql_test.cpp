// The editor frame's text rules: dictionary statements, inserted names, file
// names and column arithmetic.

#include "app/server_release.h"
#include "sql/editor_frame_sql.h"

#include <gtest/gtest.h>

using namespace qzo::sql;

// The expected statements are glued from literal fragments, so the runs of blanks inside them
// count: one blank more or less in ObjectListSql fails the comparison.
TEST(EditorFrameSql, ObjectListPerVersionAndDbaMode) {
    const QString head = QStringLiteral(" SELECT A.OBJECT_NAME FROM   ALL_OBJECTS           A");
    const QString join = QStringLiteral(
        " INNER JOIN ALL_TAB_COMMENTS  B  ON  A.OWNER       = B.OWNER  AND A.OBJECT_NAME = B.TABLE_NAME");
    // The type goes in through LIKE on a bind, while the owner is compared with an equals sign, so
    // a schema name such as A_B cannot match AXB.
    const QString where =
        QStringLiteral(" WHERE  A.OWNER       = :OWNER AND    A.OBJECT_TYPE LIKE  :TYPENAME");
    // The sort comes last in the cases below, so a recycle bin filter has to be placed between the
    // WHERE conditions and this fragment.
    const QString tail = QStringLiteral(" ORDER BY     A.OBJECT_NAME");
    // The recycle bin views came with Oracle 10, so a 9.2 server would reject a statement naming
    // them. DBA mode reads the bin of the whole database, the other mode the login user's own.
    const QString dba = QStringLiteral(" AND A.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)");
    const QString usr = QStringLiteral(" AND A.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)");
    // The version decides first and the mode second: VIEW on 9.2 with dba set still gets no
    // filter, while TABLE at 100000 gets the USER_ one. The comments join appears for TABLE and is
    // absent for the two view types.
    struct Case {
        const char* type;
        int ver;
        bool dba;
        QString expected;
    } cases[] = {
        {"TABLE", qzo::app::release::kOracle9_2, false, head + join + where + tail},
        {"TABLE", 100000, false, head + join + where + usr + tail},
        {"TABLE", qzo::app::release::kOracle19, true, head + join + where + dba + tail},
        {"VIEW", qzo::app::release::kOracle9_2, true, head + where + tail},
        {"MATERIALIZED VIEW", qzo::app::release::kOracle12_1, true, head + where + dba + tail},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ObjectListSql(QString::fromLatin1(c.type), c.ver, c.dba), c.expected) << c.type << c.ver;
    // the owner is compared exactly: a "_" in a schema name is no wildcard
    EXPECT_FALSE(ObjectListSql(QStringLiteral("VIEW"), qzo::app::release::kOracle19, false)
                     .contains(QStringLiteral("OWNER       LIKE")));
}

// From kOracle11 on, the list reads ALL_TAB_COLS, which also holds hidden columns and therefore
// needs the HIDDEN_COLUMN condition. The constant itself already takes the newer form.
TEST(EditorFrameSql, ColumnListPerVersion) {
    EXPECT_EQ(
        ColumnListSql(qzo::app::release::kOracle11),
        QStringLiteral(" SELECT A.COLUMN_NAME FROM ALL_TAB_COLS A WHERE 0 = 0 AND A.OWNER = :OWNER AND "
                       "A.TABLE_NAME = :TABLENAME AND A.HIDDEN_COLUMN = 'NO'  AND COLUMN_NAME IN (SELECT "
                       "COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = :TABLENAME)  "
                       "ORDER BY A.COLUMN_ID"));
    // Below 11 the source is ALL_TAB_COLUMNS, which leaves hidden columns out itself, so the
    // condition is gone. The two blanks before ORDER BY stay in both forms.
    EXPECT_EQ(
        ColumnListSql(100200),
        QStringLiteral(" SELECT A.COLUMN_NAME FROM ALL_TAB_COLUMNS A WHERE 0 = 0 AND A.OWNER = :OWNER AND "
                       "A.TABLE_NAME = :TABLENAME AND COLUMN_NAME IN (SELECT COLUMN_NAME FROM "
                       "ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = :TABLENAME)  ORDER BY "
                       "A.COLUMN_ID"));
}

namespace {

// Builds the expected search text. The owner list o and the pattern t go in unchanged at four
// places each, so the caller passes them already quoted and with inner quotes doubled; s is the
// column view with its alias and a leading blank, used twice.
QString expectedSearch(const QString& o, const QString& t, const QString& s) {
    // Puts the alias in double quotes behind its expression. The commas belong to the expressions,
    // so the first pair of a list must come without one.
    auto sel = [](std::initializer_list<std::pair<const char*, const char*>> items) {
        QString r;
        for (auto [a, b] : items)
            r += QString::fromLatin1(a) + "\"" + b + "\"";
        return r;
    };
    // UNION ALL matches columns by position, so the four SELECT lists must keep the same seven in
    // the same order; ORDER BY 6 then sorts by REF_OBJ_NAME. The second branch skips tables and
    // the third skips materialized views, which the dictionary lists under both types, so their
    // columns are not returned twice.
    return " SELECT" +
           sel({{" a.type                 AS ", "OBJ_TYPE"},
                {" , a.owner                AS ", "OBJ_SCHEMA"},
                {" , a.name                 AS ", "OBJ_NAME"},
                {" , a.referenced_type      AS ", "REF_OBJ_TYPE"},
                {" , a.referenced_owner     AS ", "REF_OBJ_SCHEMA"},
                {" , a.referenced_name      AS ", "REF_OBJ_NAME"},
                {" , a.referenced_link_name AS ", "REF_DB_LINK"}}) +
           " FROM all_dependencies a INNER JOIN all_users us ON us.username = owner LEFT JOIN "
           "all_tab_comments b ON "
           "a.owner = b.owner AND a.referenced_name = b.table_name WHERE a.owner IN (" +
           o + ") AND UPPER(a.name) LIKE " + t +
           " AND (a.referenced_type NOT LIKE 'TABLE' OR b.owner IS NOT NULL) UNION ALL SELECT" +
           sel({{" 'COLUMN'             AS ", "OBJ_TYPE"},
                {" , col.owner            AS ", "OBJ_SCHEMA"},
                {" , col.column_name      AS ", "OBJ_NAME"},
                {" , obj.object_type      AS ", "REF_OBJ_TYPE"},
                {" , col.owner            AS ", "REF_OBJ_SCHEMA"},
                {" , col.table_name       AS ", "REF_OBJ_NAME"},
                {" , ''                 AS ", "REF_DB_LINK"}}) +
           " FROM" + s +
           " INNER JOIN all_users us ON us.username = owner INNER JOIN all_objects obj ON obj.owner = "
           "col.owner AND "
           "obj.object_name = col.table_name AND obj.object_type <> 'TABLE' WHERE col.owner IN (" +
           o + ") AND UPPER(column_name) LIKE " + t + " UNION ALL SELECT" +
           sel({{" 'COLUMN'             AS ", "OBJ_TYPE"},
                {" , col.owner            AS ", "OBJ_SCHEMA"},
                {" , col.column_name      AS ", "OBJ_NAME"},
                {" , 'TABLE'            AS ", "REF_OBJ_TYPE"},
                {" , col.owner            AS ", "REF_OBJ_SCHEMA"},
                {" , col.table_name       AS ", "REF_OBJ_NAME"},
                {" , ''                 AS ", "REF_DB_LINK"}}) +
           " FROM" + s +
           " INNER JOIN all_users us ON us.username = owner INNER JOIN all_tables tbl ON tbl.owner = "
           "col.owner AND "
           "tbl.table_name = col.table_name WHERE col.table_name NOT IN (SELECT mview_name FROM all_mviews) "
           "AND "
           "col.owner IN (" +
           o + ") AND UPPER(column_name) LIKE " + t + " UNION ALL SELECT" +
           sel({{" 'SYNONYM'            AS ", "OBJ_TYPE"},
                {" , syn.owner            AS ", "OBJ_SCHEMA"},
                {" , syn.synonym_name     AS ", "OBJ_NAME"},
                {" , obj.object_type      AS ", "REF_OBJ_TYPE"},
                {" , syn.table_owner      AS ", "REF_OBJ_SCHEMA"},
                {" , syn.table_name       AS ", "REF_OBJ_NAME"},
                {" , syn.db_link          AS ", "REF_DB_LINK"}}) +
           " FROM all_synonyms syn INNER JOIN all_users us ON us.username = table_owner INNER JOIN "
           "all_objects obj "
           "ON obj.owner = table_owner AND obj.object_name = table_name  WHERE syn.owner IN (" +
           o + ") AND UPPER(synonym_name) LIKE " + t + " ORDER BY 6";
}

}  // namespace

// The raw fragment goes in and the finished literal comes out: emp becomes '%EMP%', and O'X
// becomes '%O''X%'. Owners are quoted one by one and joined by a comma without a blank.
TEST(EditorFrameSql, ReferenceSearchPerScopeAndQuotedFragment) {
    // one owner, version 11 and later: ALL_TAB_COLS; the fragment upper-cased
    EXPECT_EQ(ReferenceSearchSql({"SCOTT"}, "emp", qzo::app::release::kOracle11),
              expectedSearch("'SCOTT'", "'%EMP%'", " ALL_TAB_COLS COL"));
    // every user with PUBLIC, before 11: ALL_TAB_COLUMNS; the empty text matches all
    EXPECT_EQ(ReferenceSearchSql({"HR", "SCOTT", "PUBLIC"}, "", 100200),
              expectedSearch("'HR','SCOTT','PUBLIC'", "'%%'", " ALL_TAB_COLUMNS COL"));
    // quotes stay a literal fragment, also in owner names
    EXPECT_EQ(ReferenceSearchSql({"O'B"}, "O'X", qzo::app::release::kOracle19),
              expectedSearch("'O''B'", "'%O''X%'", " ALL_TAB_COLS COL"));
}

TEST(EditorFrameSql, NodeTextCases) {
    // Shorthand for a selected node. The defaults describe a node of the login user, with an empty
    // schema, under an expanded parent.
    auto node = [](const char* text, int img, int level, int index, int parentIndex, const char* schema = "",
                   bool parentExpanded = true) {
        TNodeSelInfo n;
        n.sText = QString::fromUtf8(text);
        n.nObjType = img;
        n.nLevel = level;
        n.nIndex = index;
        n.nParentIndex = parentIndex;
        n.sSchema = QString::fromUtf8(schema);
        n.bParentExpanded = parentExpanded;
        return n;
    };
    // The separator depends on the neighbours: a comma between nodes of one kind, a dot between a
    // user and its table, a blank otherwise. The first case passes EMP with index 1 before DEPT
    // with index 0 and gets DEPT first, so the tree index sets the order and not the order of
    // selection.
    struct Case {
        const char* name;
        QList<TNodeSelInfo> nodes;
        QString expected;
    } cases[] = {
        {"two tables in tree order", {node("EMP", 45, 3, 1, 0), node("DEPT", 45, 3, 0, 0)}, "DEPT, EMP"},
        {"two columns", {node("EMPNO", 138, 4, 0, 1), node("ENAME", 138, 4, 1, 1)}, "EMPNO, ENAME"},
        {"another user's table", {node("EMP", 45, 3, 0, 0, "SCOTT")}, "SCOTT.EMP"},
        {"quoted parts", {node("emp", 45, 3, 0, 0, "x y")}, "\"x y\".\"emp\""},
        {"login user and its table", {node("HR", 3, 1, 0, 0), node("EMP", 45, 3, 0, 0)}, "HR.EMP"},
        {"column of a collapsed table left out",
         {node("EMP", 45, 3, 0, 0), node("EMPNO", 138, 4, 0, 0, "", false)},
         "EMP"},
        {"login user followed by another user",
         {node("HR", 3, 1, 0, 0), node("SCOTT", 2, 1, 1, 0)},
         "HR SCOTT"},
        {"different kinds are joined by a blank",
         {node("EMP", 45, 3, 0, 0), node("V1", 47, 3, 0, 1)},
         "EMP V1"},
        {"table and its column", {node("EMP", 45, 3, 0, 0), node("SAL", 138, 4, 5, 0)}, "EMP SAL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NodeText(c.nodes), c.expected) << c.name;
}

// The second argument is the login user: its own schema is left out, as is an empty one. Rows are
// joined by a blank even when both are tables, unlike the comma NodeText puts between them.
TEST(EditorFrameSql, ListTextWithSchemaAndLink) {
    EXPECT_EQ(ListText({{"EMP", "HR", ""}}, "HR"), "EMP");
    EXPECT_EQ(ListText({{"EMP", "SCOTT", ""}}, "HR"), "SCOTT.EMP");
    // A dot inside the link name forces quotes around it, or it would read as two name parts. LNK
    // needs none, while the lower-case dept below does.
    EXPECT_EQ(ListText({{"EMP", "SCOTT", "REMOTE.DB"}}, "HR"), "SCOTT.EMP@\"REMOTE.DB\"");
    EXPECT_EQ(ListText({{"EMP", "", "LNK"}, {"dept", "HR", ""}}, "HR"), "EMP@LNK \"dept\"");
}

// The type decides which inputs form the name. Types without a usable name fall back to
// Script.sql.
TEST(EditorFrameSql, DefaultFileNamePerHostType) {
    EXPECT_EQ(DefaultFileName(10, "SCOTT", "EMP"), "Script.sql");  // SQL window reads no inputs
    EXPECT_EQ(DefaultFileName(45, "SCOTT", "EMP"), "SCOTT.EMP.sql");
    // An empty owner also drops the dot, so the name does not begin with one.
    EXPECT_EQ(DefaultFileName(66, "", "PK_EMP"), "PK_EMP.sql");
    // Type 68 uses the name alone although an owner is given.
    EXPECT_EQ(DefaultFileName(68, "SCOTT", "R1"), "R1.sql");
    EXPECT_EQ(DefaultFileName(127, "", "PDB1"), "PDB1.sql");
    // Without an object name the owner is not used either, and the general name is proposed.
    EXPECT_EQ(DefaultFileName(45, "SCOTT", ""), "Script.sql");
    EXPECT_EQ(DefaultFileName(97, "SCOTT", "JOB1"), "Script.sql");
}

// The filter index matters for a name without extension: 1 adds .txt, 2 and 0 add .sql.
TEST(EditorFrameSql, SaveAsExtensionByFilter) {
    EXPECT_EQ(SaveAsFileName("/tmp/report", 1), "/tmp/report.txt");
    EXPECT_EQ(SaveAsFileName("/tmp/report", 2), "/tmp/report.sql");
    EXPECT_EQ(SaveAsFileName("/tmp/report", 0), "/tmp/report.sql");
    EXPECT_EQ(SaveAsFileName("/tmp/report.txt", 0), "/tmp/report.txt");
    // An extension already typed wins over the filter, so filter 1 does not turn report.sql into
    // report.sql.txt.
    EXPECT_EQ(SaveAsFileName("/tmp/report.sql", 1), "/tmp/report.sql");
}

// A tab counts its full width wherever it stands, not the distance to the next stop: "a\tあ" with
// tab 4 is 1 + 4 + 2 = 7, where stops would give 6. Half-width katakana count two, like full-width
// characters.
TEST(EditorFrameSql, StrByteLengthTable) {
    struct Case {
        const char* text;
        int tab;
        int expected;
    } cases[] = {{"ab", 4, 2}, {"あ", 4, 2},    {"ｱ", 4, 2}, {"\t", 4, 4},
                 {"\t", 8, 8}, {"a\tあ", 4, 7}, {"", 4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StrByteLength(QString::fromUtf8(c.text), c.tab), c.expected) << c.text;
}

// The arguments are the start row and column of the selection, its end row and column, and then
// the drop row and column.
TEST(EditorFrameSql, DropInsideSelection) {
    // one-line selection from column 2 to 6 on row 1
    EXPECT_TRUE(DropInsideSelection(1, 2, 1, 6, 1, 3));
    // Both ends are exclusive: a drop on an edge touches the selection but is not in it, so the
    // caller inserts beside the text instead of replacing it.
    EXPECT_FALSE(DropInsideSelection(1, 2, 1, 6, 1, 2));  // exactly on the start column
    EXPECT_FALSE(DropInsideSelection(1, 2, 1, 6, 1, 6));
    EXPECT_FALSE(DropInsideSelection(1, 2, 1, 6, 0, 3));
    // rows 1 to 3
    EXPECT_TRUE(DropInsideSelection(1, 2, 3, 4, 1, 9));
    // On a row between the first and the last the column does not matter, so column 0 counts as
    // inside.
    EXPECT_TRUE(DropInsideSelection(1, 2, 3, 4, 2, 0));
    EXPECT_TRUE(DropInsideSelection(1, 2, 3, 4, 3, 3));
    EXPECT_FALSE(DropInsideSelection(1, 2, 3, 4, 3, 4));
    EXPECT_FALSE(DropInsideSelection(1, 2, 3, 4, 1, 2));
}

// A line break ends a line and does not begin another one, so the final break adds no empty entry.
// A second break in a row does, and empty text gives a list with no lines.
TEST(EditorFrameSql, SplitFileLines) {
    EXPECT_EQ(SplitFileLines("a\r\nb\r\n"), QStringList({"a", "b"}));
    EXPECT_EQ(SplitFileLines("a\nb"), QStringList({"a", "b"}));
    EXPECT_EQ(SplitFileLines("a\r\n\r\n"), QStringList({"a", ""}));
    EXPECT_EQ(SplitFileLines(""), QStringList());
}
