// The builder reading a statement back into boxes, joins and grid rows.

#include "builder_fixture.h"

using namespace qzo::sqltext;

using namespace qzo::sql;

namespace {
QStringList L(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}
}  // namespace

class BuilderParse : public BuilderModel {
protected:
    void read(const QString& text) {
        d.Text = text;
        d.SQLToDesign();
    }
    QStringList row(int r) const { return d.Grid[r]; }
};

TEST_F(BuilderParse, ThePartsExampleGivesBoxesAnOuterJoinAndRows) {
    read(QStringLiteral("SELECT a.X, SUM(b.Y) total FROM T1 a, T2 b WHERE a.ID = b.ID(+) AND a.X > 1 "
                        "GROUP BY a.X ORDER BY a.X DESC"));
    ASSERT_EQ(d.Tables().size(), 2u);
    EXPECT_EQ(d.Tables()[0]->Alias(), QStringLiteral("a"));
    EXPECT_EQ(d.Tables()[1]->Alias(), QStringLiteral("b"));
    ASSERT_EQ(d.Connects().size(), 1u);
    const TqzSQLBuildConnect* c = d.Connects()[0].get();
    EXPECT_EQ(c->FromTable, d.Tables()[0].get());
    EXPECT_EQ(c->FromColumn, QStringLiteral("ID"));
    EXPECT_EQ(c->ToColumn, QStringLiteral("ID"));
    EXPECT_EQ(c->JoinType, TqzSQLBuildJoinType::jtLeftOuter);
    EXPECT_EQ(rows(), (QVector<QStringList>{L({"a.X", "", "1", "降順", "1", "GROUP BY", "> 1"}),
                                            L({"b.Y", "total", "1", "", "", "SUM", ""})}));
    EXPECT_EQ(d.SQLType(), TqzSQLType::sqltSelect);
    EXPECT_EQ(d.FSaveSQL, d.Text);

    // written back: the condition on the grouped row goes under HAVING
    d.DesignToSQL();
    EXPECT_EQ(d.BuildSQLLines(),
              L({"SELECT", "  a.X,", "  SUM(b.Y) total", "FROM", "  T1 a,", "  T2 b", "WHERE",
                 "  a.\"ID\" = b.\"ID\"(+)", "GROUP BY a.X", "HAVING", "  a.X > 1", "ORDER BY a.X DESC"}));
}

TEST_F(BuilderParse, ConditionsLandAsJoinsOrRows) {
    struct Case {
        const char* where;
        int joins;
        TqzSQLBuildConnectType type;
        TqzSQLBuildJoinType join;
        QVector<QStringList> rows;  // after the row of a.X
    } cases[] = {
        {"a.ID(+) = b.ID", 1, TqzSQLBuildConnectType::ctEQ, TqzSQLBuildJoinType::jtRightOuter, {}},
        {"a.ID <> b.ID", 1, TqzSQLBuildConnectType::ctNE, TqzSQLBuildJoinType::jtInner, {}},
        {"a.Y >= b.Z", 1, TqzSQLBuildConnectType::ctGE, TqzSQLBuildJoinType::jtInner, {}},
        {"a.X BETWEEN 1 AND 5", 0, {}, {}, {L({"a.X", "", "1", "", "", "", "BETWEEN 1 AND 5"})}},
        {"a.X = 1 OR a.Y = 2", 0, {}, {}, {L({"a.X", "", "1", "", "", "", "= 1 OR a.Y = 2"})}},
        {"a.X NOT IN (1, 2)",
         0,
         {},
         {},
         {L({"a.X", "", "1", "", "", "", ""}), L({"", "", "", "", "", "", "a.X NOT IN (1, 2)"})}},
        {"a.Y LIKE b.Z",
         0,
         {},
         {},
         {L({"a.X", "", "1", "", "", "", ""}), L({"a.Y", "", "", "", "", "", "LIKE b.Z"})}},
        {"a.X　=　3", 0, {}, {}, {L({"a.X", "", "1", "", "", "", "= 3"})}},
        // an outer mark on a filter keeps the outer join's rows: it stays where it stood
        {"b.Y(+) = 1",
         0,
         {},
         {},
         {L({"a.X", "", "1", "", "", "", ""}), L({"b.Y(+)", "", "", "", "", "", "= 1"})}},
        {"a.X = b.Y(+) + 1", 0, {}, {}, {L({"a.X", "", "1", "", "", "", "= b.Y(+) + 1"})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        read(QStringLiteral("SELECT a.X FROM T1 a, T2 b WHERE ") + QString::fromUtf8(c.where));
        ASSERT_EQ(int(d.Connects().size()), c.joins);
        if (c.joins) {
            EXPECT_EQ(d.Connects()[0]->ConnectType, c.type);
            EXPECT_EQ(d.Connects()[0]->JoinType, c.join);
            EXPECT_EQ(rows(), (QVector<QStringList>{L({"a.X", "", "1", "", "", "", ""})}));
        } else {
            EXPECT_EQ(rows(), c.rows);
        }
    }
}

TEST_F(BuilderParse, NamesTypedInLowerCaseMeanTheirUpperCaseDictionaryNames) {
    dictionary[QStringLiteral("Mixed")] = {QStringLiteral("id")};
    read(QStringLiteral("select e.ename from emp e, scott.t1 b, hr . \"Mixed\" m "
                        "where e.empno = b.id and b.x = m.\"id\""));
    EXPECT_EQ(reads, L({"SCOTT.EMP", "SCOTT.T1", "HR.Mixed"}));
    EXPECT_EQ(d.Connects().size(), 2u);
    EXPECT_EQ(d.BuildSQLLines(), L({"SELECT", "  e.ename", "FROM", "  EMP e,", "  T1 b,", "  HR.\"Mixed\" m",
                                    "WHERE", "  e.EMPNO = b.\"ID\" AND ", "  b.X = m.\"id\""}));
}

TEST_F(BuilderParse, AnInnerJoinsConditionAndTheWhereClauseAreReadAsConditionsOfTheirOwn) {
    read(QStringLiteral("SELECT a.X FROM T1 a INNER JOIN T2 b ON a.ID = b.ID AND b.Y = 2 WHERE a.X = 1 "
                        "ORDER BY a.X"));
    EXPECT_EQ(d.Connects().size(), 1u);
    EXPECT_EQ(d.BuildSQLLines(),
              L({"SELECT", "  a.X", "FROM", "  T1 a,", "  T2 b", "WHERE", "  a.\"ID\" = b.\"ID\" AND ",
                 "  a.X = 1 AND ", "  b.Y = 2", "ORDER BY a.X"}));
}

TEST_F(BuilderParse, SelectItemsKeepTheirWordsAndRoundTrip) {
    read(QStringLiteral("SELECT a.X AS total, a.X + 1, (a.Y) FROM T1 a"));
    EXPECT_EQ(rows(), (QVector<QStringList>{L({"a.X AS", "total", "1", "", "", "", ""}),
                                            L({"a.X +", "1", "1", "", "", "", ""}),
                                            L({"a.Y", "", "1", "", "", "", ""})}));
    EXPECT_EQ(d.BuildSQLLines(), L({"SELECT", "  a.X AS total,", "  a.X + 1,", "  a.Y", "FROM", "  T1 a"}));
}

TEST_F(BuilderParse, GroupByHavingAndOrderEntriesOutsideTheSelectList) {
    read(QStringLiteral("SELECT a.X FROM T1 a GROUP BY a.X, a.Y HAVING SUM(a.Y) > 10 AND a.X > 2 "
                        "ORDER BY a.Z, a.X DESC"));
    EXPECT_EQ(rows(), (QVector<QStringList>{L({"a.X", "", "1", "降順", "2", "GROUP BY", "> 2"}),
                                            L({"a.Y", "", "", "", "", "GROUP BY", ""}),
                                            L({"", "", "", "", "", "HAVING", "SUM (a.Y) > 10"}),
                                            L({"a.Z", "", "", "昇順", "1", "", ""})}));
}

TEST_F(BuilderParse, InsertUpdateDeleteAndViews) {
    read(QStringLiteral("INSERT INTO EMP (ENAME, SAL) VALUES ('KING', 5000)"));
    EXPECT_EQ(d.SQLType(), TqzSQLType::sqltInsert);
    ASSERT_EQ(d.Tables().size(), 1u);
    EXPECT_EQ(d.Tables()[0]->Alias(), QStringLiteral("EMP"));
    EXPECT_EQ(d.BuildSQLLines(), L({"INSERT INTO EMP", "  (ENAME, SAL)", "  VALUES('KING', 5000)"}));

    read(QStringLiteral("INSERT INTO EMP VALUES (1, 'KING')"));
    EXPECT_EQ(d.BuildSQLLines(), L({"INSERT INTO EMP", "  VALUES(1, 'KING')"}));

    read(QStringLiteral("UPDATE EMP SET SAL = 1 WHERE EMPNO = 7"));
    EXPECT_EQ(d.SQLType(), TqzSQLType::sqltUpdate);
    EXPECT_EQ(d.BuildSQLLines(), L({"UPDATE EMP SET", "  SAL = 1", "WHERE", "  EMPNO = 7"}));

    read(QStringLiteral("DELETE FROM \"EMP\" WHERE EMPNO = 7"));
    EXPECT_EQ(d.SQLType(), TqzSQLType::sqltDelete);
    EXPECT_EQ(d.Tables()[0]->TableName, QStringLiteral("EMP"));

    read(QStringLiteral("CREATE VIEW V1 AS SELECT e.ENAME FROM \"SCOTT\".\"EMP\" e"));
    EXPECT_EQ(d.SQLType(), TqzSQLType::sqltCreateView);
    EXPECT_EQ(d.ViewName, QStringLiteral("V1"));
    EXPECT_EQ(d.Tables()[0]->TableSchema, QStringLiteral("SCOTT"));
    EXPECT_EQ(d.Tables()[0]->TableName, QStringLiteral("EMP"));
    EXPECT_EQ(d.BuildSQLLines(), L({"CREATE VIEW V1 AS", "SELECT", "  e.ENAME", "FROM", "  EMP e"}));
}

TEST_F(BuilderParse, RefusedStatementsLeaveTheBuilderEmpty) {
    for (const char* sql :
         {"SELECT a.X FROM T1 a UNION SELECT b.Y FROM T2 b", "SELECT a.X FROM T1 a FOR UPDATE",
          "SELECT a.X FROM T1 a WHERE a.X IN (1", "SELECT 'x FROM T1",
          "SELECT a.X FROM T1 a WHERE a.X = 1, a.Y = 2",
          // clauses the design cannot hold would be lost on its next rewrite
          "SELECT a.X FROM T1 a MINUS SELECT b.Y FROM T2 b",
          "SELECT a.X FROM T1 a intersect SELECT b.Y FROM T2 b",
          "SELECT a.X FROM T1 a START WITH a.X = 1 CONNECT BY PRIOR a.X = a.Y",
          "WITH q AS (SELECT 1 N FROM DUAL) SELECT q.N FROM q",
          "CREATE VIEW V AS SELECT a.X FROM T1 a WITH READ ONLY",
          "SELECT a.X FROM T1 a ORDER BY a.X OFFSET :n ROWS FETCH NEXT 10 ROWS ONLY",
          "SELECT a.X FROM T1 a FETCH FIRST 5 ROWS ONLY", "SELECT a.X FROM T1 a ORDER BY a.X DESC NULLS LAST",
          "DELETE FROM T1 WHERE ID = 1 RETURNING X INTO :x", "INSERT INTO T1 (X) SELECT b.Y FROM T2 b",
          // joins that would come back as inner joins or lose their conditions
          "SELECT a.X FROM T1 a LEFT JOIN T2 b ON a.ID = b.ID",
          "SELECT a.X FROM T1 a FULL OUTER JOIN T2 b ON a.ID = b.ID", "SELECT a.X FROM T1 a CROSS JOIN T2 b",
          "SELECT a.X FROM T1 a JOIN T2 b USING (ID)",
          "SELECT a.X FROM T1 a JOIN T2 b ON a.ID = b.ID JOIN EMP c ON c.EMPNO = b.ID",
          "SELECT a.X FROM T1 a JOIN T2 b ON a.ID = b.ID WHERE a.X = 1 OR a.Y = 2",
          // FROM entries that are more than a name and an alias
          "SELECT a.X FROM T1@remote a", "SELECT a.X FROM T1 AS OF TIMESTAMP SYSDATE - 1 a",
          "SELECT a.X FROM T1 SAMPLE (10) a"}) {
        SCOPED_TRACE(sql);
        read(QStringLiteral("SELECT b.Y FROM T2 b"));
        ASSERT_EQ(d.Tables().size(), 1u);
        d.Text = QString::fromUtf8(sql);
        try {
            d.SQLToDesign();
            ADD_FAILURE() << "not refused";
        } catch (const ESQLParseError& e) {
            EXPECT_EQ(e.message(), RefuseText());
        }
        EXPECT_TRUE(d.Tables().empty());
        EXPECT_EQ(d.RowCount(), 2);
        EXPECT_EQ(d.FSaveSQL, d.Text);
        EXPECT_FALSE(d.SQLDesign);
        d.SQLToDesign();  // the same text is not read again
    }
}

TEST_F(BuilderParse, ClauseWordsUsedAsNamesOrValuesAreNotRefused) {
    read(QStringLiteral("SELECT a.OFFSET, 'MINUS' M, \"WITH\" FROM T1 a WHERE a.NULLS = 1 ORDER BY a.FETCH"));
    EXPECT_EQ(d.BuildSQLLines(), L({"SELECT", "  a.OFFSET,", "  'MINUS' M,", "  \"WITH\"", "FROM", "  T1 a",
                                    "WHERE", "  a.NULLS = 1", "ORDER BY a.FETCH"}));
    read(QStringLiteral("INSERT INTO T1 (X) VALUES ((SELECT MAX(b.Y) FROM T2 b))"));
    EXPECT_EQ(d.Tables().size(), 1u);
}

TEST_F(BuilderParse, CommentsAndBlankTextsClearTheDesignButKeepTheKind) {
    d.SetSQLType(TqzSQLType::sqltUpdate);
    read(QStringLiteral("UPDATE EMP SET SAL = 1"));
    read(QStringLiteral("-- nothing\r\n\r\n/* here */"));
    EXPECT_TRUE(d.Tables().empty());
    EXPECT_EQ(d.SQLType(), TqzSQLType::sqltUpdate);
    read(QStringLiteral("SELECT e.ENAME FROM EMP e; DELETE FROM EMP"));  // cut at the semicolon
    EXPECT_EQ(d.SQLType(), TqzSQLType::sqltSelect);
    EXPECT_EQ(d.Tables().size(), 1u);
}

TEST_F(BuilderParse, ConditionsWithATopLevelOrStayOneRowAndKeepTheirMeaning) {
    // Split at AND only where no OR stands outside parentheses: "A OR B AND C"
    // is "A OR (B AND C)", never "(A OR B) AND C".
    struct Case {
        const char* sql;
        QStringList written;  // the lines from WHERE on
    } cases[] = {
        {"DELETE FROM EMP WHERE Y = 2 OR ID = 3 AND X = 1", L({"WHERE", "  (Y = 2 OR ID = 3 AND X = 1)"})},
        {"UPDATE EMP SET SAL = 1 WHERE ID = 3 AND X = 1 OR Y = 2",
         L({"WHERE", "  (ID = 3 AND X = 1 OR Y = 2)"})},
        {"DELETE FROM EMP WHERE (Y = 2 OR ID = 3) AND X = 1",
         L({"WHERE", "   (Y = 2 OR ID = 3) AND ", "  X = 1"})},
        {"DELETE FROM EMP WHERE ID = 3 AND X BETWEEN 1 AND 5",
         L({"WHERE", "  ID = 3 AND ", "  X BETWEEN 1 AND 5"})},
        {"DELETE FROM EMP WHERE NAME = 'A OR B' AND X = 1",
         L({"WHERE", "  NAME = 'A OR B' AND ", "  X = 1"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        read(QString::fromUtf8(c.sql));
        const QStringList lines = d.BuildSQLLines();
        const int where = int(lines.indexOf(QStringLiteral("WHERE")));
        ASSERT_GE(where, 0) << lines.join('|').toStdString();
        EXPECT_EQ(lines.mid(where), c.written) << lines.join('|').toStdString();
    }

    // HAVING follows the same rule.
    read(QStringLiteral("SELECT a.X FROM T1 a GROUP BY a.X HAVING SUM(a.Y) > 1 OR a.X = 2 AND a.X < 9"));
    const QStringList lines = d.BuildSQLLines();
    const int having = int(lines.indexOf(QStringLiteral("HAVING")));
    ASSERT_GE(having, 0);
    EXPECT_EQ(lines.mid(having).size(), 2) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.at(having + 1).contains(QStringLiteral(" OR a.X = 2 AND a.X < 9")))
        << lines.join('|').toStdString();
}

TEST_F(BuilderParse, InsertRowsWithAValueButNoColumnAreLeftOutOnceOneNamesItsColumn) {
    read(QStringLiteral("INSERT INTO EMP (ENAME, SAL) VALUES ('KING', 5000)"));
    d.Grid[d.RowCount() - 1] = L({"", "7839", "", "", "", "", ""});
    d.AppendEmptyRow();
    EXPECT_EQ(d.BuildSQLLines(), L({"INSERT INTO EMP", "  (ENAME, SAL)", "  VALUES('KING', 5000)"}));
    // Without any column, values stand by position.
    read(QStringLiteral("INSERT INTO EMP VALUES (1, 'KING')"));
    EXPECT_EQ(d.BuildSQLLines(), L({"INSERT INTO EMP", "  VALUES(1, 'KING')"}));
}
