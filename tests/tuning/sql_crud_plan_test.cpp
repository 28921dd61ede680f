// The table access matrix's pure pieces: literal blanking, the distinct statement
// set, the marks read from plan rows, and one statement's explain on the scripted
// server (savepoint, delete, explain, plan, rollback).

#include "connection/connection_fixture.h"

#include "db/errors.h"
#include "support/dialog_responder.h"
#include "tuning/adviser_savepoint.h"
#include "tuning/index_adviser_sql.h"
#include "tuning/normalize_sql.h"
#include "tuning/sql_crud_plan.h"

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::tuning;
using qzo::db::FieldType;
using qzo::sql::TPlanRow;

namespace {

// One text for NormalizeSQL and the result it must give. Both stay plain UTF-8 pointers so that a
// failing case can print its input as it was written.
struct NormalizeCase {
    const char* text;
    const char* expected;
};

// Builds a plan row by hand. The level is turned into text because TPlanRow holds it that way, and
// arguments left out become empty strings, which is how a row without an object (a HASH JOIN, a
// statement header) looks here.
TPlanRow Row(int level, const char* operation, const char* options = "", const char* owner = "",
             const char* name = "") {
    TPlanRow r;
    r.level = QString::number(level);
    r.operation = QString::fromUtf8(operation);
    r.options = QString::fromUtf8(options);
    r.owner = QString::fromUtf8(owner);
    r.name = QString::fromUtf8(name);
    return r;
}

// Flattens rows to "table|C|R|U|D" so that one list comparison checks names, marks, blanks and
// order together. "EMP|||*|" is EMP with only the update mark set; "DEPT||F||" is DEPT with F in
// the read column. The statement text is left out and has to be checked separately.
QStringList Marks(const std::vector<TCrudRow>& rows) {
    QStringList out;
    for (const TCrudRow& r : rows)
        out << QStringList{r.table, r.c, r.r, r.u, r.d}.join(u'|');
    return out;
}

}  // namespace

// A run of digits becomes a single 0, so 12.50 gives 0.0, and so does a run after an underscore
// (COL_12 gives COL_0), while digits directly after a letter stay (T1, C2). Comments and
// double-quoted names pass through untouched, and so does the rest of the text after an unclosed
// quote or comment. 'O''BRIEN' gives '''' because the doubled quote is seen as the end of one
// literal and the start of the next, each blanked to ''.
TEST(NormalizeSQL, BlanksNumbersAndStringsOnly) {
    // clang-format off
    const NormalizeCase cases[] = {
        {"WHERE EMPNO = 7369 AND ENAME = 'SMITH'", "WHERE EMPNO = 0 AND ENAME = ''"},
        {"SELECT 12.50 FROM DUAL", "SELECT 0.0 FROM DUAL"},
        {"SELECT COL_12, T1.C2 FROM T1", "SELECT COL_0, T1.C2 FROM T1"},
        {"SELECT * FROM EMP WHERE ROWNUM < 100", "SELECT * FROM EMP WHERE ROWNUM < 0"},
        {"7 + X", "0 + X"},
        {"A=-42", "A=-0"},
        {"SELECT /* 42 'x' */ A FROM T -- 7 'y'\nWHERE B = 5", "SELECT /* 42 'x' */ A FROM T -- 7 'y'\nWHERE B = 0"},
        {"SELECT \"COL 1\", \"T'9\".X FROM \"T'9\" WHERE Y = 3", "SELECT \"COL 1\", \"T'9\".X FROM \"T'9\" WHERE Y = 0"},
        {"WHERE N = 'O''BRIEN'", "WHERE N = ''''"},
        {"WHERE A = 'abc", "WHERE A = 'abc"},
        {"SELECT 1 /* 2", "SELECT 0 /* 2"},
        {"", ""},
    };
    // clang-format on
    for (const NormalizeCase& c : cases)
        EXPECT_EQ(NormalizeSQL(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

// Add answers whether the text was new. Comparison ignores case but not spacing, so the second
// text is refused while the third, with two blanks before EMP, counts as another statement. The
// spelling added first is the one that is kept and later explained.
TEST(NormalizeSQL, StatementSetKeepsTheFirstOfTextsDifferingInCase) {
    TStatementSet set;
    EXPECT_TRUE(set.Add(QStringLiteral("select * from emp")));
    EXPECT_FALSE(set.Add(QStringLiteral("SELECT * FROM EMP")));
    EXPECT_TRUE(set.Add(QStringLiteral("SELECT * FROM  EMP")));
    EXPECT_EQ(set.Statements(), (QStringList{"select * from emp", "SELECT * FROM  EMP"}));
    EXPECT_TRUE(set.Contains(QStringLiteral("Select * From Emp")));
}

// The expected lists fix these rules: FULL access gives F and access by rowid or a view gives * in
// the read column; an index row gives nothing. Reads of an update or delete target are dropped,
// even those made by a subquery on the same table. Reads of another owner's table (HR.JOBS) are
// left out, but an insert into one (HR.EMP) still gets its C.
TEST(ClassifyPlan, MarksCreateReadUpdateAndDeleteFromPlanRows) {
    // A default-built filter lets all tables through, so the cases below depend on the plan, the
    // text and the owner alone.
    const TTableFilter all;
    const QString owner = QStringLiteral("SCOTT");
    // The plan is listed in the order the server would return it, and expected uses the form of
    // Marks. Order counts: repeated reads of a table are not merged, so EMP read twice gives two
    // entries.
    struct Case {
        const char* name;
        QString statement;
        std::vector<TPlanRow> plan;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"index only: no read of the table",
         "SELECT EMPNO FROM EMP WHERE EMPNO = 1",
         {Row(0, "SELECT STATEMENT"), Row(1, "INDEX", "UNIQUE SCAN", "SCOTT", "PK_EMP")},
         {}},
        {"update target, its own reads and subquery skipped, other reads kept",
         "UPDATE EMP SET SAL = 0 WHERE DEPTNO IN (SELECT DEPTNO FROM DEPT) AND EMPNO IN (SELECT MGR FROM "
         "EMP)",
         {Row(0, "UPDATE STATEMENT"), Row(1, "UPDATE", "", "SCOTT", "EMP"), Row(2, "HASH JOIN"),
          Row(3, "TABLE ACCESS", "FULL", "SCOTT", "EMP"),
          Row(3, "TABLE ACCESS", "BY INDEX ROWID", "SCOTT", "DEPT"),
          Row(4, "TABLE ACCESS", "FULL", "SCOTT", "EMP")},
         {"EMP|||*|", "DEPT||*||"}},
        {"delete",
         "DELETE FROM DEPT WHERE DEPTNO = 1",
         {Row(0, "DELETE STATEMENT"), Row(1, "DELETE", "", "SCOTT", "DEPT"),
          Row(2, "TABLE ACCESS", "FULL", "SCOTT", "DEPT")},
         {"DEPT||||*"}},
        {"insert with a subquery: C for the target, R for what it reads",
         "insert into emp_hist (empno)\nselect empno from emp",
         {Row(0, "INSERT STATEMENT"), Row(1, "LOAD TABLE CONVENTIONAL", "", "SCOTT", "EMP_HIST"),
          Row(2, "TABLE ACCESS", "FULL", "SCOTT", "EMP")},
         {"EMP_HIST|*|||", "EMP||F||"}},
        {"insert into another owner's table still gives C",
         "INSERT INTO HR.\"EMP\"(EMPNO) VALUES (1)",
         {Row(0, "INSERT STATEMENT"), Row(1, "LOAD TABLE CONVENTIONAL", "", "HR", "EMP")},
         {"EMP|*|||"}},
        {"create table as select",
         "CREATE TABLE scott.t_copy AS SELECT * FROM dept",
         {Row(0, "CREATE TABLE STATEMENT"), Row(1, "LOAD AS SELECT", "", "SCOTT", "T_COPY"),
          Row(2, "TABLE ACCESS", "FULL", "SCOTT", "DEPT")},
         {"T_COPY|*|||", "DEPT||F||"}},
        {"a table read twice gives two rows; other owners and views",
         "SELECT * FROM EMP A, EMP B, HR.JOBS J, EMP_V V",
         {Row(0, "SELECT STATEMENT"), Row(1, "TABLE ACCESS", "FULL", "SCOTT", "EMP"),
          Row(1, "TABLE ACCESS", "BY INDEX ROWID", "SCOTT", "EMP"),
          Row(1, "TABLE ACCESS", "FULL", "HR", "JOBS"), Row(1, "VIEW", "", "SCOTT", "EMP_V")},
         {"EMP||F||", "EMP||*||", "EMP_V||*||"}},
    };
    for (const Case& c : cases) {
        const std::vector<TCrudRow> rows = ClassifyPlan(c.plan, c.statement, owner, all);
        EXPECT_EQ(Marks(rows), c.expected) << c.name;
        // The rows must carry the statement exactly as given, line breaks included, since the list
        // shows it beside the marks.
        for (const TCrudRow& r : rows)
            EXPECT_EQ(r.sql, c.statement) << c.name;
    }
}

TEST(ClassifyPlan, FilterLetsOnlyTheNamedTablesThroughIgnoringCase) {
    // The load row names no object here, so the C for EMP can only have come from the INSERT text,
    // not from the plan.
    const std::vector<TPlanRow> plan = {Row(0, "INSERT STATEMENT"), Row(1, "LOAD TABLE CONVENTIONAL"),
                                        Row(2, "TABLE ACCESS", "FULL", "SCOTT", "DEPT"),
                                        Row(2, "TABLE ACCESS", "FULL", "SCOTT", "BONUS")};
    const QString sql = QStringLiteral("INSERT INTO SCOTT.EMP(EMPNO) SELECT DEPTNO FROM DEPT, BONUS");
    // The filter names are written in mixed case on purpose. BONUS is read by the plan but not
    // listed, so its row disappears.
    EXPECT_EQ(Marks(ClassifyPlan(plan, sql, "SCOTT", TTableFilter({"emp", "Dept"}))),
              (QStringList{"EMP|*|||", "DEPT||F||"}));
    // The filter applies to the insert target as well: with only BONUS let through, the C row for
    // EMP goes too.
    EXPECT_EQ(Marks(ClassifyPlan(plan, sql, "SCOTT", TTableFilter({"BONUS"}))), QStringList{"BONUS||F||"});
    // The update of a table the filter leaves out does not hide its reads.
    const std::vector<TPlanRow> update = {Row(0, "UPDATE STATEMENT"), Row(1, "UPDATE", "", "SCOTT", "EMP"),
                                          Row(2, "TABLE ACCESS", "FULL", "SCOTT", "EMP")};
    // Both object rows name EMP, which this filter does not list, so nothing is left to report.
    EXPECT_EQ(Marks(ClassifyPlan(update, "UPDATE EMP SET SAL = 0", "SCOTT", TTableFilter({"DEPT"}))),
              QStringList{});
}

// The flag is true for CREATE TABLE and false for INSERT. The name comes back in upper case
// without its owner; an opening bracket ends it, and a line break counts as a blank. Without INTO
// after INSERT no target is found and the result is empty.
TEST(ClassifyPlan, CreatedTableNameReadsTheTargetFromTheText) {
    EXPECT_EQ(CreatedTableName("insert into emp(empno) values (1)", false), "EMP");
    EXPECT_EQ(CreatedTableName("INSERT INTO\r\n  scott.emp\r\nVALUES (1)", false), "EMP");
    EXPECT_EQ(CreatedTableName("INSERT INTO \"Scott\".\"my tab\" VALUES (1)", false), "MY");
    EXPECT_EQ(CreatedTableName("INSERT INTO \"E\"(A) VALUES (1)", false), "E");
    EXPECT_EQ(CreatedTableName("CREATE GLOBAL TEMPORARY TABLE tmp (a number)", true), "TMP");
    EXPECT_EQ(CreatedTableName("INSERT /*+ APPEND */ EMP VALUES (1)", false), "");
}

// ---------------------------------------------------------------------------
// One statement's explain on the scripted server

class SqlCrudExplainTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        // Written in lower case although the statements below expect PLAN_TABLE, so these tests
        // also check that the name is put in upper case.
        G_Option.PlanTable = QStringLiteral("plan_table");
        // The quote in the ID has to arrive doubled in the SQL: QZ'O becomes 'QZ''O'.
        G_Option.PlanTableID = QStringLiteral("QZ'O");
        cw = open();
        // Strict mode starts after open(), so whatever the connection sends while opening does not
        // fall under it.
        server->setStrict(true);
        server->on(SavepointSQL()).affects(0);
        server->on(RollbackToSavepointSQL()).affects(0);
        // A count above zero stands for rows left from an earlier explain; it must not affect the
        // outcome.
        server->on(kDelete).affects(3);
        server->onRegex(QStringLiteral("^EXPLAIN PLAN ")).affects(0);
        server->on(kPlan).returns(planColumns(), {{0, "UPDATE STATEMENT", nullptr, nullptr, nullptr},
                                                  {1, "UPDATE", nullptr, "SCOTT", "EMP"},
                                                  {2, "TABLE ACCESS", "FULL", "SCOTT", "EMP"}});
        // Empties the log so that the statement lists compared in the tests begin with the
        // savepoint.
        server->clearLog();
    }
    static std::vector<qzo::db::ColumnInfo> planColumns() {
        return {{"LEVEL-1", FieldType::Number},       {"OPERATION", FieldType::Varchar2},
                {"OPTIONS", FieldType::Varchar2},     {"OBJECT_OWNER", FieldType::Varchar2},
                {"OBJECT_NAME", FieldType::Varchar2}, {"COST", FieldType::Number},
                {"BYTES", FieldType::Number},         {"OPTIMIZER", FieldType::Varchar2}};
    }
    // Runs ExplainAccess on the main session as SCOTT with nothing filtered out. Pass unusable
    // only where the server's text about the plan table matters.
    TExplainResult explain(const QString& sql, std::vector<TCrudRow>& rows, QString* unusable = nullptr) {
        qzo::db::Query plan(cw->dbsMain());
        return ExplainAccess(cw, plan, sql, QStringLiteral("SCOTT"), TTableFilter(), true, rows, unusable);
    }

    // Rules are found by statement text, so this has to match what ExplainAccess sends character
    // for character, doubled quote included.
    const QString kDelete = QStringLiteral("DELETE FROM PLAN_TABLE WHERE STATEMENT_ID = 'QZ''O'");
    const QString kPlan = qzo::sql::PlanSelectSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZ'O"), true);
    TfrmObject* cw = nullptr;
};

TEST_F(SqlCrudExplainTest, ExplainsBetweenSavepointAndRollbackWithoutRunningTheStatement) {
    std::vector<TCrudRow> rows;
    EXPECT_EQ(explain(QStringLiteral("UPDATE EMP SET SAL = :1"), rows), TExplainResult::Explained);
    // The whole log is compared, which proves the UPDATE is never sent on its own; its bind :1
    // needs no value. The order matters: old plan rows go first so the plan query sees only this
    // statement's, and the rollback comes last because it removes the rows the query reads.
    EXPECT_EQ(
        server->statements(),
        (QStringList{"SAVEPOINT QZO$SV1", kDelete,
                     "EXPLAIN PLAN SET STATEMENT_ID = 'QZ''O' INTO PLAN_TABLE FOR UPDATE EMP SET SAL = :1",
                     kPlan, "ROLLBACK WORK TO QZO$SV1"}));
    EXPECT_EQ(Marks(rows), QStringList{"EMP|||*|"});
    // The transaction the savepoint opened is not left behind.
    EXPECT_FALSE(cw->dbsMain()->InTransaction());
}

// A connection marked read-only lets the plan statements through as the
// program's own work, outside its read-only transaction.
TEST_F(SqlCrudExplainTest, AReadOnlyConnectionExplainsToo) {
    cw->SetMarks(true, true);
    // Strict mode is on, so the statement that opens a read-only transaction needs a rule of its
    // own.
    server->on(QStringLiteral("SET TRANSACTION READ ONLY")).affects(0);
    std::vector<TCrudRow> rows;
    {
        qzo::test::ScriptedResponder responder;
        EXPECT_EQ(explain(QStringLiteral("UPDATE EMP SET SAL = :1"), rows), TExplainResult::Explained);
        EXPECT_TRUE(responder.messages().isEmpty());
    }
    EXPECT_EQ(Marks(rows), QStringList{"EMP|||*|"});
    // Whatever was entered here to let the plan statements through has to be gone once the explain
    // is over.
    EXPECT_TRUE(cw->OwnWorkStatements.isEmpty());
}

TEST_F(SqlCrudExplainTest, AStatementTheServerRefusesAddsNothingAndStillRollsBack) {
    // Takes the place of the rule from SetUp for the same pattern. A refused statement gives
    // NotExplained, a result and not an exception, so a caller can carry on with the next one.
    server->onRegex(QStringLiteral("^EXPLAIN PLAN ")).fails(905, "ORA-00905: missing keyword");
    std::vector<TCrudRow> rows;
    EXPECT_EQ(explain(QStringLiteral("BEGIN NULL; END;"), rows), TExplainResult::NotExplained);
    EXPECT_TRUE(rows.empty());
    // The DELETE has already changed the plan table by now, so the rollback is needed even though
    // the explain failed.
    EXPECT_EQ(server->statements().last(), "ROLLBACK WORK TO QZO$SV1");
    EXPECT_FALSE(server->statements().contains(kPlan));
}

TEST_F(SqlCrudExplainTest, APlanTableThatCannotBeClearedEndsBeforeTheExplain) {
    // Kept apart from a refused statement: without a usable plan table no later statement could be
    // explained either, so the caller gets its own result and the server's text.
    server->on(kDelete).fails(942, "ORA-00942: table or view does not exist");
    std::vector<TCrudRow> rows;
    QString unusable;
    EXPECT_EQ(explain(QStringLiteral("SELECT * FROM EMP"), rows, &unusable),
              TExplainResult::PlanTableUnusable);
    EXPECT_EQ(unusable, QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_EQ(server->statements(), (QStringList{"SAVEPOINT QZO$SV1", kDelete, "ROLLBACK WORK TO QZO$SV1"}));
}

TEST_F(SqlCrudExplainTest, AFailingSavepointReachesTheCaller) {
    server->on(SavepointSQL()).fails(1031, "ORA-01031: insufficient privileges");
    std::vector<TCrudRow> rows;
    EXPECT_THROW(explain(QStringLiteral("SELECT * FROM EMP"), rows), qzo::db::DbError);
    // No rollback follows, because without the savepoint there is nothing to roll back to. The
    // error is thrown and not turned into a TExplainResult.
    EXPECT_EQ(server->statements(), QStringList{"SAVEPOINT QZO$SV1"});
}
