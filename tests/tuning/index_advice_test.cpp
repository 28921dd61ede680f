// The index adviser's reasoning and statements without a window: name
// normalisation, OR alternatives and attribution of condition items, the
// proposal table, names, the created check, the cost result and the exact
// statement texts.

#include "app/options.h"
#include "app/server_release.h"
#include "tuning/index_advice.h"
#include "tuning/index_adviser_sql.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::tuning;

TEST(IndexAdvice, NamesFromTheParserAreNormalisedAsTheDictionaryHoldsThem) {
    struct Case {
        const char* in;
        const char* out;
    };
    // clang-format off
    const Case cases[] = {
        {"emp",              "EMP"},
        {"emp;",             "EMP"},
        {"\"Emp\"",          "Emp"},
        {"\"Emp\";",         "Emp"},
        {"\"a\"\"b\"",       "a\"b"},
        {"\"open",           "open"},
        {"'x'",              "'X'"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(EraseStr(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(ExtractDQuote(QStringLiteral("plain \"x\"")), QStringLiteral("plain \"x\""));
    EXPECT_EQ(ExtractDQuote(QStringLiteral("\"A B\".C")), QStringLiteral("A B"));
}

TEST(IndexAdvice, TableEntriesSplitAtTheFirstDotAndTakeTheDefaultOwnerOtherwise) {
    const TTableEntry plain = SplitTableEntry(QStringLiteral("emp"), QStringLiteral("SCOTT"));
    EXPECT_EQ(plain.owner, QStringLiteral("SCOTT"));
    EXPECT_EQ(plain.name, QStringLiteral("EMP"));
    EXPECT_EQ(plain.NodeText(), QStringLiteral("EMP"));
    const TTableEntry qualified = SplitTableEntry(QStringLiteral("hr.\"Emp\""), QStringLiteral("SCOTT"));
    EXPECT_EQ(qualified.owner, QStringLiteral("HR"));
    EXPECT_EQ(qualified.name, QStringLiteral("Emp"));
    EXPECT_EQ(qualified.NodeText(), QStringLiteral("HR.Emp"));
}

TEST(IndexAdvice, ProposalsRotateTheColumnsUpToTheLimit) {
    const QStringList abc{"A", "B", "C"};
    struct Case {
        int limit;
        QStringList lists;
    };
    const Case cases[] = {
        {1, {"A", "B", "C"}},
        {2, {"A, B", "B, C", "C, A"}},
        {5, {"A, B, C", "B, C, A", "C, A, B"}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        for (const QStringList& set : ProposalColumnSets(abc, c.limit))
            shown << ColumnListText(set);
        EXPECT_EQ(shown, c.lists) << c.limit;
    }
    EXPECT_TRUE(ProposalColumnSets({}, 2).isEmpty());
}

TEST(IndexAdvice, EachOrOpensAnAlternativeAndItemsGoToTheFirstTableThatOwnsThem) {
    TIndexAnalysis analysis;
    analysis.BuildCandidates({"A", "=", "1", "or", "E.B", "=", "2", "OR", "EMP.C", "=", "3"});
    EXPECT_EQ(analysis.OrCount(), 2);
    const auto& items = analysis.Candidates();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[3].IndexNo, 1);  // the OR itself belongs to the alternative it opens
    EXPECT_EQ(items[4].TableName, QStringLiteral("E"));
    EXPECT_EQ(items[4].ColumnName, QStringLiteral("B"));

    const auto onlyA = [](const QString& column) { return column == QLatin1String("A"); };
    // the table has the alias E: a column qualified by its name is not its
    EXPECT_EQ(analysis.TakeColumns(0, QStringLiteral("E"), onlyA), QStringList{"A"});
    EXPECT_EQ(analysis.TakeColumns(1, QStringLiteral("E"), onlyA), QStringList{"B"});
    EXPECT_TRUE(analysis.TakeColumns(2, QStringLiteral("E"), onlyA).isEmpty());
    // items taken stay with the first table; EMP.C is still free for a table named EMP
    QStringList asked;
    const auto record = [&](const QString& column) {
        asked << column;
        return false;
    };
    EXPECT_TRUE(analysis.TakeColumns(0, QStringLiteral("EMP"), record).isEmpty());
    EXPECT_TRUE(asked.isEmpty()) << "A was taken; = and 1 are no names";
    EXPECT_EQ(analysis.TakeColumns(2, QStringLiteral("EMP"), record), QStringList{"C"});
}

TEST(IndexAdvice, OnlyNamesAreOfferedAsColumns) {
    const struct {
        const char* item;
        bool name;
    } cases[] = {
        {"EMPNO", true},   {"empno", true},        {"E.EMPNO", true}, {"\"Mixed Case\"", true},
        {"E.\"x\"", true}, {"SYS_NC00009$", true}, {"=", false},      {">=", false},
        {"1", false},      {"1.5", false},         {"'A''B'", false}, {"AND", false},
        {"or", false},     {"NULL", false},        {"IS", false},     {":B1", false},
        {"(", false},      {"E.", false},          {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsColumnItem(QString::fromUtf8(c.item)), c.name) << c.item;

    // The items that are no names never reach the dictionary.
    TIndexAnalysis analysis;
    analysis.BuildCandidates({"A", "=", "'x'", "AND", "B", "IS", "NOT", "NULL", "AND", "C", ">", "1"});
    QStringList asked;
    EXPECT_EQ(analysis.TakeColumns(0, QStringLiteral("T"),
                                   [&](const QString& c) {
                                       asked << c;
                                       return c != QLatin1String("B");
                                   }),
              (QStringList{"A", "C"}));
    EXPECT_EQ(asked, (QStringList{"A", "B", "C"}));
}

TEST(IndexAdvice, ColumnsRepeatedInOneAlternativeAreListedOnce) {
    TIndexAnalysis analysis;
    analysis.BuildCandidates({"A", ">", "1", "AND", "a", "<", "9", "AND", "B", "=", "2"});
    EXPECT_EQ(analysis.TakeColumns(
                  0, QStringLiteral("T"),
                  [](const QString& c) { return c == QLatin1String("A") || c == QLatin1String("B"); }),
              (QStringList{"A", "B"}));
}

TEST(IndexAdvice, ProposalNamesCountOnWhileANameIsTaken) {
    QStringList taken;
    const auto isTaken = [&](const QString& n) { return taken.contains(n); };
    EXPECT_EQ(ProposalName(QStringLiteral("EMP"), isTaken), QStringLiteral("IDX_EMP"));
    taken << "IDX_EMP";
    EXPECT_EQ(ProposalName(QStringLiteral("EMP"), isTaken), QStringLiteral("IDX_EMP2"));
    taken << "IDX_EMP2";
    EXPECT_EQ(ProposalName(QStringLiteral("EMP"), isTaken), QStringLiteral("IDX_EMP3"));
}

TEST(IndexAdvice, CreatedCheckTakesTheFirstIndexWithTheSameColumnListExactly) {
    const std::vector<TExistingIndex> indexes{{"PK_EMP", "UNIQUE INDEX", "EMPNO"},
                                              {"IDX_A", "NONUNIQUE INDEX", "DEPTNO, SAL"},
                                              {"IDX_B", "NONUNIQUE INDEX", "DEPTNO, SAL"}};
    EXPECT_EQ(FindCreatedIndex(indexes, QStringLiteral("DEPTNO, SAL")), 1);
    EXPECT_EQ(FindCreatedIndex(indexes, QStringLiteral("SAL, DEPTNO")), -1);
    EXPECT_EQ(FindCreatedIndex(indexes, QStringLiteral("empno")), -1);
}

TEST(IndexAdvice, CostDifferenceShowsTheFallTheRiseOrNoChange) {
    EXPECT_EQ(CostDifferenceText(120, 35), QStringLiteral("-85"));
    EXPECT_EQ(CostDifferenceText(35, 120), QStringLiteral("+85"));
    EXPECT_EQ(CostDifferenceText(7, 7), QStringLiteral(" ±0"));
}

class IndexAdviserSql : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = G_Option;
        G_Option.UseLowerName = false;
    }
    void TearDown() override { G_Option = m_saved; }
    TqzOption m_saved;
};

TEST_F(IndexAdviserSql, PlanStatementsKeepTheirFormWithTheLiteralGluedToOrderBy) {
    EXPECT_EQ(PlanIndexSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("Q'Z")),
              QStringLiteral(
                  "SELECT OBJECT_OWNER, OBJECT_NAME FROM PLAN_TABLE WHERE OPERATION = 'INDEX' START WITH "
                  "ID = 0 AND STATEMENT_ID = 'Q''Z' CONNECT BY PRIOR ID = PARENT_ID AND STATEMENT_ID = "
                  "'Q''Z'ORDER BY ID, PARENT_ID, POSITION"));
    EXPECT_EQ(
        PlanCostSQL(QStringLiteral("SYSTEM.PLAN_TABLE"), QStringLiteral("QZO")),
        QStringLiteral("SELECT MAX(COST) FROM SYSTEM.PLAN_TABLE START WITH ID = 0 AND STATEMENT_ID = 'QZO' "
                       "CONNECT BY PRIOR ID = PARENT_ID AND STATEMENT_ID = 'QZO'"));
    EXPECT_EQ(SavepointSQL(), QStringLiteral("SAVEPOINT QZO$SV1"));
    EXPECT_EQ(RollbackToSavepointSQL(), QStringLiteral("ROLLBACK WORK TO QZO$SV1"));
}

TEST_F(IndexAdviserSql, IndexListAsksTypeFromRelease8AndVisibilityFromRelease11) {
    const QString tail = QStringLiteral("FROM ALL_TABLES T, ALL_INDEXES I WHERE T.OWNER = :OWNER AND "
                                        "T.TABLE_NAME = :TABLENAME AND I.TABLE_OWNER "
                                        "= T.OWNER AND I.TABLE_NAME = T.TABLE_NAME ORDER BY I.INDEX_NAME");
    const QString head = QStringLiteral("SELECT I.OWNER, I.INDEX_NAME, I.UNIQUENESS, ");
    EXPECT_EQ(IndexListSQL(qzo::app::release::kOracle11_1, qzo::app::release::kOracle11_1Ex),
              head + "I.INDEX_TYPE , I.VISIBILITY " + tail);
    EXPECT_EQ(IndexListSQL(100200, 10020000), head + "I.INDEX_TYPE , ' ' VISIBILITY " + tail);
    EXPECT_EQ(IndexListSQL(qzo::app::release::kOracle7_3, 7030000),
              head + "' ' INDEX_TYPE , ' ' VISIBILITY " + tail);
}

TEST_F(IndexAdviserSql, IndexStatementsQuoteEveryName) {
    EXPECT_EQ(DropIndexSQL(QStringLiteral("SCOTT"), QStringLiteral("IDX_EMP")),
              QStringLiteral("DROP INDEX SCOTT.IDX_EMP"));
    EXPECT_EQ(DropIndexSQL(QStringLiteral("scott"), QStringLiteral("My Idx")),
              QStringLiteral("DROP INDEX \"scott\".\"My Idx\""));
    EXPECT_EQ(IndexVisibilitySQL(QStringLiteral("SCOTT"), QStringLiteral("IDX_EMP"), true),
              QStringLiteral("ALTER INDEX SCOTT.IDX_EMP VISIBLE"));
    EXPECT_EQ(IndexVisibilitySQL(QStringLiteral("SCOTT"), QStringLiteral("idx"), false),
              QStringLiteral("ALTER INDEX SCOTT.\"idx\" INVISIBLE"));

    const QString table = ProposalTablePath(QStringLiteral("My Schema"), QStringLiteral("EMP"));
    const QString columns = ProposalColumnPath({"Col A", "DATE", "SAL"});
    EXPECT_EQ(table, QStringLiteral("\"My Schema\".EMP"));
    EXPECT_EQ(columns, QStringLiteral("\"Col A\",\"DATE\",SAL"));
    EXPECT_EQ(ProposalTablePath(QString(), QStringLiteral("EMP")), QStringLiteral("EMP"));
    EXPECT_EQ(CreateIndexScript(QStringLiteral("scott"), QStringLiteral("idx 1"), table, columns, false),
              (QStringList{"CREATE INDEX \"scott\".\"idx 1\"", "ON \"My Schema\".EMP(\"Col A\",\"DATE\",SAL)",
                           "/"}));
    // ONLINE stands after the column list.
    EXPECT_EQ(CreateIndexScript(QStringLiteral("SCOTT"), QStringLiteral("IDX"), QStringLiteral("EMP"),
                                QStringLiteral("DEPTNO"), true),
              (QStringList{"CREATE INDEX SCOTT.IDX", "ON EMP(DEPTNO) ONLINE", "/"}));
    // The cost test's index is named in the login user's schema both times: a
    // session whose current schema was changed would otherwise create it there
    // and drop the login user's index of that name.
    EXPECT_EQ(CostTestCreateSQL(QStringLiteral("scott"), QStringLiteral("IDX_EMP"), QStringLiteral("EMP"),
                                QStringLiteral("DEPTNO")),
              QStringLiteral("CREATE INDEX \"scott\".IDX_EMP ON EMP(DEPTNO)"));
    EXPECT_EQ(CostTestDropSQL(QStringLiteral("scott"), QStringLiteral("IDX_EMP")),
              QStringLiteral("DROP INDEX \"scott\".IDX_EMP"));
}
