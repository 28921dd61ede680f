// The materialized-view statements: CREATE with its schedule, the re-create
// test, ALTER with schedule and compression, the grants given back, and the
// data pages' SELECT.
#include "app/options.h"
#include "app/server_release.h"
#include "editors/common/data_select.h"
#include "editors/mview/mview_source.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::editors;

namespace {

TMViewCreate SalesMView() {
    TMViewCreate c;
    c.prefix = "SCOTT.";
    c.name = "SALES_MV";
    c.dbVerEx = 19030000;
    c.storage = {"TABLESPACE USERS"};
    c.query = {"SELECT * FROM SALES"};
    c.dateFormat = "yyyy/MM/dd";
    c.timeFormat = "hh24:mi:ss";
    return c;
}

}  // namespace

TEST(MViewSource, CreateStatement) {
    struct Case {
        const char* name;
        std::function<void(TMViewCreate&)> change;
        QStringList refreshToAs;  // the lines between the storage clauses and "AS"
    };
    const std::vector<Case> cases = {
        {"ON COMMIT ignores the schedule",
         [](TMViewCreate& c) {
             c.refresh.start = "SYSDATE";
             c.refresh.queryComputation = true;
         },
         {"REFRESH COMPLETE ON COMMIT"}},
        {"FAST ON DEMAND with SYSDATE expressions",
         [](TMViewCreate& c) { c.refresh = {1, TMViewMode::Demand, false, false, "SYSDATE", "SYSDATE+1"}; },
         {"REFRESH FAST ON DEMAND", "START WITH SYSDATE NEXT SYSDATE+1 "}},
        {"a date, and a date with time",
         [](TMViewCreate& c) {
             c.refresh = {2, TMViewMode::Demand, true, true, "2030/01/01", "2030/01/01 10:00:00"};
         },
         {"REFRESH FORCE ON DEMAND",
          "START WITH TO_DATE('2030/01/01', 'yyyy/MM/dd') NEXT TO_DATE('2030/01/01 10:00:00', 'yyyy/MM/dd "
          "hh24:mi:ss') ",
          "FOR UPDATE", "ENABLE ON QUERY COMPUTATION"}},
        {"a SYSTIMESTAMP next is an expression, not a date",
         [](TMViewCreate& c) {
             c.refresh = {0, TMViewMode::Demand, false, false, "", "SYSTIMESTAMP + INTERVAL '1' DAY"};
         },
         {"REFRESH COMPLETE ON DEMAND", "NEXT SYSTIMESTAMP + INTERVAL '1' DAY "}},
        {"no mode and no method",
         [](TMViewCreate& c) { c.refresh = {-1, TMViewMode::None, false, false, "SYSDATE", ""}; },
         {"REFRESH "}},
        {"query computation needs a server above 12.2.0.1",
         [](TMViewCreate& c) {
             c.dbVerEx = qzo::app::release::kOracle12_2_0_1Ex - 1;
             c.refresh = {0, TMViewMode::Demand, false, true, "", ""};
         },
         {"REFRESH COMPLETE ON DEMAND"}},
    };
    for (const Case& c : cases) {
        TMViewCreate m = SalesMView();
        c.change(m);
        const QStringList expected =
            QStringList({"CREATE MATERIALIZED VIEW SCOTT.SALES_MV", "TABLESPACE USERS"}) + c.refreshToAs +
            QStringList({"AS", "SELECT * FROM SALES", "/"});
        EXPECT_EQ(MViewCreateSource(m), expected) << c.name;
    }
    TMViewCreate lower = SalesMView();
    lower.name = "sales_mv";
    EXPECT_EQ(MViewCreateSource(lower).first(),
              QStringLiteral("CREATE MATERIALIZED VIEW SCOTT.\"sales_mv\""));
}

TEST(MViewSource, NeedsRebuild) {
    struct Case {
        TMViewRebuildTest test;
        bool rebuild;
    };
    const std::vector<Case> cases = {
        {{}, false},
        {{true, false, false, false, false, false}, true},
        {{false, true, false, false, false, false}, true},
        {{false, false, true, false, false, false}, true},
        {{false, false, false, true, false, false}, true},
        {{false, false, false, false, true, false}, true},
        {{false, false, false, false, false, true}, true},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(MViewNeedsRebuild(cases[i].test), cases[i].rebuild) << i;
}

TEST(MViewSource, AlterStatements) {
    TMViewAlter a;
    a.schema = "SCOTT";
    a.name = "SALES_MV";
    a.dbVerEx = 19030000;
    a.dateFormat = "yyyy/MM/dd";
    a.timeFormat = "hh24:mi:ss";
    a.refresh = {1, TMViewMode::Demand, false, false, "SYSDATE", "SYSDATE+1"};
    EXPECT_EQ(MViewAlterSource(a),
              QStringList({"ALTER MATERIALIZED VIEW SCOTT.SALES_MV", "REFRESH  ON DEMAND",
                           "START WITH SYSDATE NEXT SYSDATE+1", "DISABLE ON QUERY COMPUTATION", "/"}));
    // An emptied next box; a date typed as next goes through TO_DATE too.
    a.refresh.next = "";
    EXPECT_EQ(MViewAlterSource(a).at(2), QStringLiteral("START WITH SYSDATE NEXT NULL"));
    a.refresh.next = "2030/01/02";
    EXPECT_EQ(MViewAlterSource(a).at(2),
              QStringLiteral("START WITH SYSDATE NEXT TO_DATE('2030/01/02', 'yyyy/MM/dd')"));
    // An emptied start box drops the schedule line.
    a.refresh.start = "";
    EXPECT_EQ(MViewAlterSource(a).size(), 4);

    // Compression: its own statement before (off) or after (on) the main ALTER,
    // through the statement's table_compression clause: ALTER MATERIALIZED
    // VIEW has no MOVE.
    a.dbVerEx = qzo::app::release::kOracle11_2Ex;
    a.compressChanged = true;
    a.compress = false;
    EXPECT_EQ(MViewAlterSource(a),
              QStringList({"ALTER MATERIALIZED VIEW SCOTT.SALES_MV", "NOCOMPRESS", "/",
                           "ALTER MATERIALIZED VIEW SCOTT.SALES_MV", "REFRESH  ON DEMAND", "/"}));
    a.compress = true;
    EXPECT_EQ(MViewAlterSource(a),
              QStringList({"ALTER MATERIALIZED VIEW SCOTT.SALES_MV", "REFRESH  ON DEMAND", "/",
                           "ALTER MATERIALIZED VIEW SCOTT.SALES_MV", "COMPRESS", "/"}));
    // No mode and no storage clause: no main ALTER, the other statements stay,
    // and so does a compression switch made alone.
    a.refresh.mode = TMViewMode::None;
    a.inMemory = {"ALTER MATERIALIZED VIEW SCOTT.SALES_MV INMEMORY", "/"};
    EXPECT_EQ(MViewAlterSource(a), QStringList({"ALTER MATERIALIZED VIEW SCOTT.SALES_MV", "COMPRESS", "/",
                                                "ALTER MATERIALIZED VIEW SCOTT.SALES_MV INMEMORY", "/"}));
    a.compressChanged = false;
    EXPECT_EQ(MViewAlterSource(a), a.inMemory);
}

TEST(MViewSource, RefreshBlockQuotesTheName) {
    EXPECT_EQ(MViewRefreshBlock("SCOTT", "sales_mv"),
              QStringLiteral("BEGIN DBMS_MVIEW.REFRESH('SCOTT.\"sales_mv\"'); END;"));
}

TEST(MViewSource, SourcePageTextEndsAsOneStatement) {
    struct Case {
        QStringList in, out;
    };
    const Case cases[] = {
        {{"CREATE X", "AS", "SELECT 1 FROM DUAL", "/"}, {"CREATE X", "AS", "SELECT 1 FROM DUAL", "/"}},
        {{"CREATE X", "AS", "SELECT 1 FROM DUAL"}, {"CREATE X", "AS", "SELECT 1 FROM DUAL", "/"}},
        {{"CREATE X", "AS", "SELECT ';' FROM DUAL;  ", "", " / ", ""},
         {"CREATE X", "AS", "SELECT ';' FROM DUAL", "/"}},
        {{"SELECT 1;;"}, {"SELECT 1;", "/"}},
        {{"CREATE X", "AS", "SELECT 1 FROM DUAL; -- note"},
         {"CREATE X", "AS", "SELECT 1 FROM DUAL -- note", "/"}},
        {{"CREATE X", "AS", "SELECT 1 FROM DUAL -- end;", "/"},
         {"CREATE X", "AS", "SELECT 1 FROM DUAL -- end;", "/"}},
        {{"", "  ", "/"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MViewSourceStatement(c.in), c.out) << c.in.join('|').toStdString();
}

TEST(MViewSource, DefinitionQueryByVersion) {
    const QString q = MViewQuery(qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex);
    EXPECT_TRUE(q.contains(", B.COMPRESSION , '', '' FROM ALL_MVIEWS A")) << q.toStdString();
    EXPECT_TRUE(MViewQuery(qzo::app::release::kOracle19, 19030000)
                    .contains(", B.COMPRESSION , A.ON_QUERY_COMPUTATION, A.REWRITE_ENABLED FROM"));
    EXPECT_TRUE(
        MViewQuery(qzo::app::release::kOracle9, 9020000).contains("B.LOGGING, B.CACHE , '' , '', '' FROM"));
}

TEST(DataSelect, ConditionsSortAndFreeCondition) {
    const QStringList fields = {"DEPTNO", "DNAME", "LOC"};
    struct Case {
        const char* name;
        QList<TConditionRow> rows;  // name, =, <>, >=, <=, LIKE, sort
        QString free;
        QString sql;
        QStringList sortCells;
    };
    const QString head = "SELECT \"DEPTNO\", \"DNAME\", \"LOC\" FROM \"SCOTT\".\"DEPT\"";
    const std::vector<Case> cases = {
        {"no conditions", {{"DEPTNO"}, {"DNAME"}, {"LOC"}}, "", head, {"", "", ""}},
        {"equal", {{"DEPTNO", "10"}, {"DNAME"}, {"LOC"}}, "", head + " WHERE DEPTNO = 10", {"", "", ""}},
        {"equal then BETWEEN, a lower bound alone, LIKE before the bounds",
         {{"DEPTNO", "'A'", "", "1", "9"}, {"DNAME", "", "", "2", "", "'S%'"}, {"LOC"}},
         "",
         head + " WHERE DEPTNO = 'A' AND DEPTNO BETWEEN 1 AND 9 AND DNAME LIKE 'S%' AND DNAME >= 2",
         {"", "", ""}},
        {"free condition alone",
         {{"DEPTNO"}, {"DNAME"}, {"LOC"}},
         "LOC = 'X'",
         head + " WHERE LOC = 'X'",
         {"", "", ""}},
        {"free condition after the grid's goes in parentheses",
         {{"DEPTNO", "10"}, {"DNAME"}, {"LOC"}},
         "a=1 OR b=2",
         head + " WHERE DEPTNO = 10 AND (a=1 OR b=2)",
         {"", "", ""}},
        {"sort cells 2, 1 desc and x",
         {{"DEPTNO", "", "", "", "", "", "2"},
          {"DNAME", "", "", "", "", "", "1 desc"},
          {"LOC", "", "", "", "", "", "x"}},
         "",
         head + " ORDER BY DNAME DESC,DEPTNO",
         {"2", "1 DESC", ""}},
        {"desc alone sorts first",
         {{"DEPTNO", "", "", "", "", "", "1"}, {"DNAME", "", "", "", "", "", "desc"}, {"LOC"}},
         "",
         head + " ORDER BY DNAME DESC,DEPTNO",
         {"2", "1 DESC", ""}},
    };
    for (const Case& c : cases) {
        const TDataSelect s = MakeDataSelect(fields, "SCOTT", "DEPT", c.rows, c.free);
        EXPECT_EQ(s.sql, c.sql) << c.name;
        EXPECT_EQ(s.sortCells, c.sortCells) << c.name;
    }
    EXPECT_EQ(MakeDataSelect({"a\"b"}, "S", "t", {}, "").sql,
              QStringLiteral("SELECT \"a\"\"b\" FROM \"S\".\"t\""));
}

TEST(DataSelect, RowCountAndAutoQuote) {
    for (const char* ok : {"", "1", "50"})
        EXPECT_TRUE(RowCountAcceptable(ok)) << ok;
    for (const char* bad : {"0", "-1", "x", "1.5"})
        EXPECT_FALSE(RowCountAcceptable(bad)) << bad;
    struct Case {
        const char* type;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"VARCHAR2", "abc", "'abc'"},
        {"VARCHAR2", "'abc'", "'abc'"},
        {"CHAR", "it's", "'it''s'"},
        {"NUMBER", "10", "10"},
        {"DATE", "2030/01/01", "'2030/01/01'"},
        {"DATE", "to_date('2030','yyyy')", "to_date('2030','yyyy')"},
        {"TIMESTAMP(6)", "TO_TIMESTAMP('x')", "TO_TIMESTAMP('x')"},
        {"VARCHAR2", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhereAutoQuote(c.type, c.value), QString::fromUtf8(c.shown)) << c.type << " " << c.value;
}
