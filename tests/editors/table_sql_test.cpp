// The table editor's dictionary texts and the text rules of its loading.
#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/table/table_sql.h"
#include "support/option_guard.h"

#include <gtest/gtest.h>

using namespace qzo::editors::table;

namespace {

using qzo::test::OptionGuard;

}  // namespace

TEST(TableQueryTexts, AttributeAndColumnTextsFollowTheServerVersion) {
    const TTableQueryTexts v73 = TableQueryTexts(qzo::app::release::kOracle7_3, 7030000, false);
    EXPECT_EQ(v73.table,
              "SELECT B.COMMENTS, A.CLUSTER_NAME, A.PCT_FREE, A.PCT_USED, A.INI_TRANS, A.MAX_TRANS, "
              "A.TABLESPACE_NAME, "
              "A.INITIAL_EXTENT, A.NEXT_EXTENT, A.MIN_EXTENTS, A.MAX_EXTENTS, A.PCT_INCREASE, A.FREELISTS, "
              "A.FREELIST_GROUPS, ' ' BUFFER_POOL, ' ' LOGGING, A.CACHE, ' ' DURATION, ' ' TEMPORARY, ' ' "
              "ROW_MOVEMENT, A.IOT_TYPE , ''FROM ALL_TABLES A, ALL_TAB_COMMENTS B WHERE A.OWNER = :OWNER AND "
              "A.TABLE_NAME = :NAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME");
    EXPECT_EQ(
        v73.column,
        "SELECT A.COLUMN_NAME, A.DATA_TYPE, ' ' DATA_TYPE_OWNER, A.DATA_LENGTH, A.DATA_PRECISION, "
        "A.DATA_SCALE, DECODE(A.NULLABLE, 'Y', '', '1'), A.DATA_DEFAULT, B.COMMENTS, A.DATA_LENGTH, 'B' "
        "CHAR_USED, 'NO' VIRTUAL_COLUMN, 'NO' DEFAULT_ON_NULL, NULL GENERATION_TYPE, NULL IDENTITY_OPTIONS "
        "FROM ALL_TAB_COLUMNS A, ALL_COL_COMMENTS B WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :TABLENAME AND "
        "A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME ORDER BY "
        "A.COLUMN_ID");
    EXPECT_EQ(v73.const1,
              "SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, R_CONSTRAINT_NAME, "
              "DELETE_RULE, STATUS, ' ' GENERATED FROM ALL_CONSTRAINTS WHERE OWNER = :OWNER AND "
              "TABLE_NAME = :TABLENAME ORDER BY CONSTRAINT_NAME");
    EXPECT_EQ(v73.const2,
              "SELECT OWNER, INDEX_NAME, UNIQUENESS, ' ' INDEX_TYPE ,' ' VISIBILITY FROM ALL_INDEXES "
              "WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = :TABLENAME ORDER BY INDEX_NAME");

    const TTableQueryTexts v19 = TableQueryTexts(qzo::app::release::kOracle19, 19030000, false);
    EXPECT_EQ(
        v19.table,
        "SELECT B.COMMENTS, A.CLUSTER_NAME, A.PCT_FREE, A.PCT_USED, A.INI_TRANS, A.MAX_TRANS, "
        "A.TABLESPACE_NAME, "
        "A.INITIAL_EXTENT, A.NEXT_EXTENT, A.MIN_EXTENTS, A.MAX_EXTENTS, A.PCT_INCREASE, A.FREELISTS, "
        "A.FREELIST_GROUPS, A.BUFFER_POOL, A.LOGGING, A.CACHE, A.DURATION, A.TEMPORARY, A.ROW_MOVEMENT, "
        "A.IOT_TYPE , A.COMPRESSION FROM ALL_TABLES A, ALL_TAB_COMMENTS B WHERE A.OWNER = :OWNER AND "
        "A.TABLE_NAME = :NAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME");
    EXPECT_EQ(
        v19.column,
        "SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_TYPE_OWNER, A.DATA_LENGTH, A.DATA_PRECISION, "
        "A.DATA_SCALE, "
        "DECODE(A.NULLABLE, 'Y', '', '1'), A.DATA_DEFAULT, B.COMMENTS, A.CHAR_LENGTH,A.CHAR_USED, "
        "A.VIRTUAL_COLUMN, A.DEFAULT_ON_NULL, C.GENERATION_TYPE, C.IDENTITY_OPTIONS FROM ALL_TAB_COLS A, "
        "ALL_COL_COMMENTS B, ALL_TAB_IDENTITY_COLS C WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :TABLENAME "
        "AND "
        "A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME AND A.OWNER = "
        "C.OWNER(+) AND A.TABLE_NAME = C.TABLE_NAME(+) AND A.COLUMN_NAME = C.COLUMN_NAME(+) AND "
        "A.HIDDEN_COLUMN = 'NO' ORDER BY A.COLUMN_ID");
    EXPECT_EQ(v19.const2,
              "SELECT OWNER, INDEX_NAME, UNIQUENESS, INDEX_TYPE ,VISIBILITY FROM ALL_INDEXES WHERE "
              "TABLE_OWNER = :OWNER AND TABLE_NAME = :TABLENAME ORDER BY INDEX_NAME");

    // Each version piece switches at its own release.
    struct Case {
        int dbVer, dbVerEx;
        const char* inTable;
        const char* notInTable;
        const char* inColumn;
    };
    const Case cases[] = {
        {qzo::app::release::kOracle7_2, 7020000, "A.FREELISTS, A.FREELIST_GROUPS, ", "A.BUFFER_POOL",
         "ALL_TAB_COLUMNS A, "},
        {70100, 7010000, "' ' FREELISTS, ' ' FREELIST_GROUPS, ", "A.BUFFER_POOL",
         "A.DATA_LENGTH, 'B' CHAR_USED"},
        {qzo::app::release::kOracle8_1, 8010000, "A.DURATION, A.TEMPORARY", ", A.COMPRESSION",
         "A.DATA_TYPE_OWNER, "},
        {qzo::app::release::kOracle9_2, 9020002, ", ''FROM", ", A.COMPRESSION",
         "A.CHAR_LENGTH,A.CHAR_USED, "},
        {qzo::app::release::kOracle9_2, qzo::app::release::kOracle9_2_0_3Ex, ", A.COMPRESSION FROM", "''FROM",
         "'NO' VIRTUAL_COLUMN"},
        {110200, 11020004, "A.BUFFER_POOL, A.LOGGING, ", "' '", "A.HIDDEN_COLUMN = 'NO'"},
        {qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex, "A.ROW_MOVEMENT", "' '",
         "C.IDENTITY_OPTIONS FROM ALL_TAB_COLS A"},
    };
    for (const Case& c : cases) {
        const TTableQueryTexts t = TableQueryTexts(c.dbVer, c.dbVerEx, false);
        EXPECT_TRUE(t.table.contains(c.inTable)) << c.dbVerEx;
        EXPECT_FALSE(t.table.contains(c.notInTable)) << c.dbVerEx;
        EXPECT_TRUE(t.column.contains(c.inColumn)) << c.dbVerEx;
    }
}

TEST(TableQueryTexts, OnlyTheLobTextFollowsTheDictionaryModeAndJsonComesWith21c) {
    const QString head =
        "SELECT A.COLUMN_NAME, A.SEGMENT_NAME, B.TABLESPACE_NAME,  A.IN_ROW, A.CHUNK, A.PCTVERSION, "
        "A.CACHE, A.LOGGING, B.INITIAL_EXTENT / 1024, B.NEXT_EXTENT / 1024, B.MIN_EXTENTS, "
        "B.MAX_EXTENTS, B.PCT_INCREASE, B.FREELISTS, B.FREELIST_GROUPS, B.BUFFER_POOL, A.INDEX_NAME ";
    const QString where =
        "WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :NAME AND A.SEGMENT_NAME = B.SEGMENT_NAME AND "
        "B.SEGMENT_TYPE = 'LOBSEGMENT'";
    EXPECT_EQ(TableQueryTexts(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex, false).lobStorage,
              head + ", A.SECUREFILE FROM ALL_LOBS A, \nUSER_SEGMENTS B \n" + where);
    EXPECT_EQ(TableQueryTexts(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex, true).lobStorage,
              head + ", A.SECUREFILE FROM ALL_LOBS A, \nDBA_SEGMENTS B \n" + where +
                  "\n AND A.OWNER = B.OWNER");
    EXPECT_EQ(
        TableQueryTexts(qzo::app::release::kOracle21, qzo::app::release::kOracle21Ex, false).lobStorage,
        head + ", J.DATA_TYPE , A.SECUREFILE FROM ALL_LOBS A, \nUSER_SEGMENTS B \n, USER_JSON_COLUMNS J \n" +
            where + "\n AND A.TABLE_NAME = J.TABLE_NAME(+) AND A.COLUMN_NAME = J.COLUMN_NAME(+)");
    EXPECT_EQ(TableQueryTexts(qzo::app::release::kOracle21, qzo::app::release::kOracle21Ex, true).lobStorage,
              head +
                  ", J.DATA_TYPE , A.SECUREFILE FROM ALL_LOBS A, \nDBA_SEGMENTS B \n, DBA_JSON_COLUMNS J \n" +
                  where +
                  "\n AND A.OWNER = B.OWNER\n AND A.TABLE_NAME = J.TABLE_NAME(+) AND A.COLUMN_NAME = "
                  "J.COLUMN_NAME(+) AND A.OWNER = J.OWNER(+)");
    // The other texts are the same in both modes.
    const TTableQueryTexts user =
        TableQueryTexts(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex, false);
    const TTableQueryTexts dba =
        TableQueryTexts(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex, true);
    EXPECT_EQ(user.table, dba.table);
    EXPECT_EQ(user.column, dba.column);
}

TEST(TableQueryTexts, FallbackTextsWriteOwnerAndNameAsLiterals) {
    OptionGuard options;
    EXPECT_TRUE(
        TableLiteralQuery(qzo::app::release::kOracle19, qzo::app::release::kOracle19Ex, "SCOTT", "O'X")
            .endsWith(", A.COMPRESSION FROM ALL_TABLES A, ALL_TAB_COMMENTS B WHERE A.OWNER = 'SCOTT' AND "
                      "A.TABLE_NAME = 'O''X' AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME"));
    EXPECT_EQ(
        ObjectTableQuery(9020002),
        "SELECT B.COMMENTS, A.CLUSTER_NAME, A.PCT_FREE, A.PCT_USED, A.INI_TRANS, A.MAX_TRANS, "
        "A.TABLESPACE_NAME, "
        "A.INITIAL_EXTENT, A.NEXT_EXTENT, A.MIN_EXTENTS, A.MAX_EXTENTS, A.PCT_INCREASE, A.FREELISTS, "
        "A.FREELIST_GROUPS, A.BUFFER_POOL, A.LOGGING, A.CACHE, A.TABLE_TYPE_OWNER, A.TABLE_TYPE, "
        "A.ROW_MOVEMENT, A.IOT_TYPE , ''FROM ALL_OBJECT_TABLES A, ALL_TAB_COMMENTS B WHERE A.OWNER = :OWNER "
        "AND A.TABLE_NAME = :NAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME");
    EXPECT_TRUE(ObjectTableLiteralQuery(qzo::app::release::kOracle19Ex, "S", "T")
                    .endsWith(", A.COMPRESSION FROM ALL_OBJECT_TABLES A, ALL_TAB_COMMENTS B WHERE A.OWNER = "
                              "'S' AND A.TABLE_NAME = 'T' "
                              "AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME"));
    EXPECT_EQ(
        ConstraintLiteralQuery(qzo::app::release::kOracle19, "SCOTT", "A'B"),
        "SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, R_CONSTRAINT_NAME, DELETE_RULE, "
        "STATUS, GENERATED FROM ALL_CONSTRAINTS WHERE OWNER = 'SCOTT' AND TABLE_NAME = 'A''B' ORDER BY "
        "CONSTRAINT_NAME");
}

TEST(TableLoadRules, DefaultCellsAndIdentityClauses) {
    const QString options12 = "START WITH: 1, INCREMENT BY: 1, MAX_VALUE: 9999999999999999999999999999, "
                              "MIN_VALUE: 1, CYCLE_FLAG: N, CACHE_SIZE: 20, ORDER_FLAG: N";
    const QString options18 = options12 + ", SCALE_FLAG: Y, EXTEND_FLAG: N, SESSION_FLAG: N, KEEP_VALUE: Y";
    struct Case {
        const char* name;
        QString dataDefault;
        bool onNull;
        QString generation, options;
        int dbVerEx;
        QString cell;
    };
    const std::vector<Case> cases = {
        {"plain default", " 'X' ", false, "", "", qzo::app::release::kOracle19Ex, "'X'"},
        {"NULL default", "NULL", false, "", "", qzo::app::release::kOracle19Ex, ""},
        {"ON NULL default", "0", true, "", "", 12010000, "ON NULL 0"},
        {"identity 12c", "\"SCOTT\".\"ISEQ$$_1\".nextval", false, "ALWAYS", options12, 12010000,
         "GENERATED ALWAYS AS IDENTITY START WITH 1 INCREMENT BY 1 MAXVALUE 9999999999999999999999999999 "
         "MINVALUE 1 NOCYCLE CACHE 20 NOORDER"},
        {"identity 18c with scale and keep", "x", false, "BY DEFAULT", options18,
         qzo::app::release::kOracle18Ex,
         "GENERATED BY DEFAULT AS IDENTITY START WITH 1 INCREMENT BY 1 MAXVALUE 9999999999999999999999999999 "
         "MINVALUE 1 NOCYCLE CACHE 20 NOORDER SCALE NOEXTEND KEEP"},
        {"identity 12c ignores the 18c items", "x", false, "ALWAYS", options18, 12020000,
         "GENERATED ALWAYS AS IDENTITY START WITH 1 INCREMENT BY 1 MAXVALUE 9999999999999999999999999999 "
         "MINVALUE 1 NOCYCLE CACHE 20 NOORDER"},
        {"BY DEFAULT ON NULL keeps ON NULL", "x", true, "BY DEFAULT",
         "START WITH: 5, INCREMENT BY: 2, MAX_VALUE: 99, MIN_VALUE: 1, CYCLE_FLAG: Y, CACHE_SIZE: 0, "
         "ORDER_FLAG: Y",
         12010000,
         "GENERATED BY DEFAULT ON NULL AS IDENTITY START WITH 5 INCREMENT BY 2 MAXVALUE 99 MINVALUE 1 "
         "CYCLE NOCACHE ORDER"},
        {"identity below 12c is a default", "7", false, "ALWAYS", options12, qzo::app::release::kOracle11_2Ex,
         "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnDefaultCell(c.dataDefault, c.onNull, c.generation, c.options, c.dbVerEx), c.cell)
            << c.name;
}

TEST(TableLoadRules, OnlyAPlainSystemNotNullCheckIsHidden) {
    struct Case {
        const char* condition;
        const char* generated;
        int dbVer;
        bool hidden;
    };
    const Case cases[] = {
        {"\"EMPNO\" IS NOT NULL", "GENERATED NAME", qzo::app::release::kOracle19, true},
        {"\"EMPNO\" IS NOT NULL", "USER NAME", qzo::app::release::kOracle19, false},
        {"\"A\" IS NOT NULL OR \"B\" IS NOT NULL", "GENERATED NAME", qzo::app::release::kOracle19, false},
        {"\"A\" IS NOT NULL AND SAL > 0", "GENERATED NAME", qzo::app::release::kOracle19, false},
        {"SAL > 0", "GENERATED NAME", qzo::app::release::kOracle19, false},
        {"\"EMPNO\" IS NOT NULL", " ", qzo::app::release::kOracle7_3, true},
        {"SAL IS NOT NULL AND SAL > 0", " ", qzo::app::release::kOracle7_3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHiddenNotNullCheck(c.condition, c.generated, c.dbVer), c.hidden) << c.condition;
}

TEST(TableLoadRules, ConditionsFollowTheirColumnAndAreQuotedByType) {
    OptionGuard options;
    const QVector<QStringList> kept = {
        {"ENAME", "old", "ABC", "", "", "", "K%", "1"},
        {"HIREDATE", "", "2024/01/01", "TO_DATE('2024/01/01','YYYY/MM/DD')", "", "", "", ""},
        {"SAL", "", "100", "", "", "", "", "2 DESC"},
        {"GONE", "", "1", "", "", "", "", ""},
        {"CODE", "", "'Q'", "", "", "", "", ""},
    };
    const QVector<TWhereColumn> columns = {
        {"EMPNO", "NUMBER", "番号"}, {"SAL", "NUMBER", ""}, {"ENAME", "VARCHAR2", "名前"},
        {"HIREDATE", "DATE", ""},    {"CODE", "CHAR", ""},  {"TS", "TIMESTAMP(6)", ""},
    };
    const QVector<QStringList> rows = MergeWhereRows(kept, columns, true);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], QStringList({"EMPNO", "番号", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[1], QStringList({"SAL", "", "100", "", "", "", "", "2 DESC"}));
    EXPECT_EQ(rows[2], QStringList({"ENAME", "名前", "'ABC'", "", "", "", "'K%'", "1"}));
    EXPECT_EQ(rows[3], QStringList({"HIREDATE", "", "'2024/01/01'", "TO_DATE('2024/01/01','YYYY/MM/DD')", "",
                                    "", "", ""}));
    EXPECT_EQ(rows[4], QStringList({"CODE", "", "'Q'", "", "", "", "", ""}));
    // Without the option the cells stay as typed.
    EXPECT_EQ(MergeWhereRows(kept, columns, false)[2].at(2), "ABC");

    struct Case {
        const char* type;
        const char* cell;
        const char* result;
    };
    const Case cases[] = {
        {"VARCHAR", "a'b", "'a''b'"},
        {"NVARCHAR2", "x", "'x'"},
        {"RAW", "FF", "'FF'"},
        {"VIRTUAL", "v", "'v'"},
        {"NUMBER", "1", "1"},
        {"VARCHAR2(10)", "x", "x"},
        {"TIMESTAMP(6)", "to_timestamp('1')", "to_timestamp('1')"},
        {"DATE", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhereAutoQuote(c.type, c.cell), c.result) << c.type << " " << c.cell;

    EXPECT_EQ(KeepShownFields({"SAL", "GONE", "EMPNO"}, {"EMPNO", "SAL"}), QStringList({"SAL", "EMPNO"}));
    EXPECT_EQ(KeepShownFields({"GONE"}, {"EMPNO", "SAL"}), QStringList({"EMPNO", "SAL"}));
}

TEST(TableLoadRules, DefaultKeywordsAndIdentityDefaults) {
    EXPECT_TRUE(IsOnNullDefault("ON NULL 0"));
    EXPECT_TRUE(IsOnNullDefault("  on\u3000null 'X'"));
    EXPECT_FALSE(IsOnNullDefault("NULL"));
    EXPECT_FALSE(HasDefaultKeyword("ONE", "ON"));
    EXPECT_FALSE(HasDefaultKeyword("ON NULL", "OFF"));
    EXPECT_TRUE(IsIdentityDefault("NUMBER", "generated always as identity"));
    EXPECT_FALSE(IsIdentityDefault("NUMBER(10)", "GENERATED ALWAYS AS IDENTITY"));
    EXPECT_FALSE(IsIdentityDefault("FLOAT", "GENERATED ALWAYS"));
    EXPECT_EQ(DecodeLongBytes(QByteArray("\x00S\x00Y\x30\xC6", 6)), QString::fromUtf8("SYテ"));
}
