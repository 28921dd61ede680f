/*
 * Feeds SQL texts to the parser, its item list and the text-cleaning functions and compares what
 * comes back with literal expected values. Most parser tests take one route: Parse runs ParseSQL
 * into a new Parsed, and Items turns the filled lists into name and alias pairs for one
 * comparison. The error message passed in also picks the mode: a text makes the read strict, so
 * that it raises ESQLParseError with that text, while an empty one makes it tolerant, so that it
 * reads on through a script. Output lists are added to rather than emptied, which is why a new
 * Parsed goes with each call. The later tests compare long lists with a plain vector, clean up
 * lines of text, and run broken and very large input.
 */
#include "sqltext/sql_parser.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qzo::sqltext;

namespace {

using Pairs = std::vector<std::pair<QString, QString>>;

// Copies the list out in index order, so that a single comparison covers the count, the order and
// both texts of the items.
Pairs Items(const TqzParseList& l) {
    Pairs p;
    for (int k = 0; k < l.Count(); ++k)
        p.emplace_back(l.ObjectName(k), l.Alias(k));
    return p;
}

// Holds the outputs of one ParseSQL call. After a raise, kind is still sqltNone, because the
// assignment from the call never took place, but the lists may already hold what was read before
// the error.
struct Parsed {
    TqzSQLType kind = TqzSQLType::sqltNone;
    TqzParseList select, table, order;
    QStringList where, group, having;
    QString view;
    bool failed = false;
};

// An empty message selects the tolerant read, and the default one the strict read. Only
// ESQLParseError is caught, and its text must be the message passed in; an exception of another
// type leaves this function and fails the test.
void Parse(Parsed& p, const QString& sql, const QString& message = QStringLiteral("parse error")) {
    try {
        p.kind = ParseSQL(sql, p.select, p.table, p.order, p.where, p.group, p.having, message, p.view);
    } catch (const ESQLParseError& e) {
        EXPECT_EQ(e.message(), message);
        p.failed = true;
    }
}

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

TEST(ParseSQL, SelectGivesItemsTablesConditionTokensAndOrder) {
    Parsed p;
    Parse(p, Q("SELECT A, NVL(B, 0) X, C AS Y FROM EMP E, DEPT D WHERE E.DEPTNO = D.DEPTNO AND E.SAL > 100 "
               "ORDER BY A DESC, C"));
    ASSERT_FALSE(p.failed);
    EXPECT_EQ(p.kind, TqzSQLType::sqltSelect);
    // The comma inside NVL(B, 0) splits nothing, since it stands in parentheses. The last word of
    // an item becomes its alias and the rest stays the name, so in a plain SELECT "C AS Y" gives
    // the name "C AS" and the alias "Y".
    EXPECT_EQ(Items(p.select), (Pairs{{"A", ""}, {"NVL(B, 0)", "X"}, {"C AS", "Y"}}));
    EXPECT_EQ(Items(p.table), (Pairs{{"EMP", "E"}, {"DEPT", "D"}}));
    EXPECT_EQ(p.where, (QStringList{"E.DEPTNO", "=", "D.DEPTNO", "AND", "E.SAL", ">", "100"}));
    // The sort direction goes where other lists have the alias; an item without one has an empty
    // alias.
    EXPECT_EQ(Items(p.order), (Pairs{{"A", "DESC"}, {"C", ""}}));
}

// (the delimiter is any character but a blank: here one of two UTF-16 units)
TEST(ParseSQL, ReadsALiteralDelimitedBeyondTheBasicPlane) {
    // The body holds a quote, a comma and the word from. Were the literal to end too early, these
    // would split the select item or start the table list at the wrong place.
    const QString literal = QString::fromUtf16(u"q'\U0001F600it's, from\U0001F600'");
    for (const QString& message : {QString(), QStringLiteral("parse error")}) {
        Parsed p;
        Parse(p, QStringLiteral("select ") + literal + QStringLiteral(" a from t where b = ") + literal,
              message);
        ASSERT_FALSE(p.failed);
        EXPECT_EQ(Items(p.select), (Pairs{{literal, "a"}}));
        EXPECT_EQ(Items(p.table), (Pairs{{"t", ""}}));
        EXPECT_EQ(p.where, (QStringList{"b", "=", literal}));
    }
}

TEST(ParseSQL, GroupByAndHavingKeepParenthesisedGroupsWhole) {
    Parsed p;
    Parse(p, Q("SELECT DEPTNO, COUNT(*) FROM EMP GROUP BY DEPTNO HAVING COUNT(*) > 1"));
    EXPECT_EQ(p.group, QStringList{"DEPTNO"});
    // An opening parenthesis starts a token of its own, even directly after a name, and the token
    // runs to the matching close: COUNT(*) gives "COUNT" and "(*)".
    EXPECT_EQ(p.having, (QStringList{"COUNT", "(*)", ">", "1"}));
}

TEST(ParseSQL, OnlyTheFirstJoinAddsATable) {
    Parsed p;
    Parse(p, Q("SELECT * FROM EMP E LEFT OUTER JOIN DEPT D ON E.DEPTNO = D.DEPTNO WHERE E.ENAME = 'KING'"));
    EXPECT_EQ(Items(p.table), (Pairs{{"EMP", "E"}, {"DEPT", "D"}}));
    // The ON condition and the WHERE condition land in the same list, with nothing put between
    // them: three tokens from ON, then three from WHERE.
    EXPECT_EQ(p.where, (QStringList{"E.DEPTNO", "=", "D.DEPTNO", "E.ENAME", "=", "'KING'"}));

    Parsed second;
    Parse(second, Q("SELECT * FROM A X JOIN B Y ON X.I = Y.I LEFT JOIN C Z ON Z.I = X.I"));
    // From the second join on, the words are read as part of the condition, so table C is missing
    // here and turns up among the where tokens below.
    EXPECT_EQ(Items(second.table), (Pairs{{"A", "X"}, {"B", "Y"}}));
    EXPECT_TRUE(second.where.contains("LEFT"));
    EXPECT_TRUE(second.where.contains("C"));
}

TEST(ParseSQL, InsertPairsColumnsWithValues) {
    for (const char* sql :
         {"INSERT INTO EMP (EMPNO, ENAME) VALUES (1, 'A')", "INSERT INTO EMP(EMPNO,ENAME) VALUES(1,'A')"}) {
        Parsed p;
        Parse(p, Q(sql));
        ASSERT_FALSE(p.failed) << sql;
        EXPECT_EQ(p.kind, TqzSQLType::sqltInsert);
        // The column becomes the name and the value at the same position becomes the alias. Both
        // spellings must agree, so a parenthesis ends the table name and VALUES even without a
        // blank before it.
        EXPECT_EQ(Items(p.select), (Pairs{{"EMPNO", "1"}, {"ENAME", "'A'"}})) << sql;
        EXPECT_EQ(Items(p.table), (Pairs{{"EMP", ""}})) << sql;
    }
    Parsed noColumns;
    Parse(noColumns, Q("INSERT INTO EMP VALUES (1, 'A')"));
    // Without a column list there is nothing to pair with, so the values come as aliases of items
    // with empty names.
    EXPECT_EQ(Items(noColumns.select), (Pairs{{"", "1"}, {"", "'A'"}}));

    Parsed mismatch;
    // Two columns against one value cannot be paired, which raises in a strict read.
    Parse(mismatch, Q("INSERT INTO EMP (EMPNO, ENAME) VALUES (1)"));
    EXPECT_TRUE(mismatch.failed);
}

TEST(ParseSQL, UpdateAndDeleteGiveTheirTableSetItemsAndWhere) {
    Parsed u;
    Parse(u, Q("UPDATE EMP E SET SAL = SAL * 2, COMM = 0 WHERE EMPNO = 7839"));
    EXPECT_EQ(u.kind, TqzSQLType::sqltUpdate);
    // The assigned column is the name and the whole expression after the "=" is the alias, inner
    // blanks included.
    EXPECT_EQ(Items(u.select), (Pairs{{"SAL", "SAL * 2"}, {"COMM", "0"}}));
    EXPECT_EQ(Items(u.table), (Pairs{{"EMP", "E"}}));
    EXPECT_EQ(u.where, (QStringList{"EMPNO", "=", "7839"}));
    // a comparison inside the assigned value does not split the assignment
    for (const char* sql : {"UPDATE T SET A = CASE WHEN B <= 1 THEN 0 ELSE A END, C = 2 WHERE D <= 3",
                            "UPDATE T SET A = CASE WHEN B<=1 THEN 0 ELSE A END, C = 2 WHERE D<=3"}) {
        Parsed c;
        Parse(c, Q(sql));
        ASSERT_EQ(c.select.Count(), 2) << sql;
        EXPECT_EQ(c.select.ObjectName(0), QStringLiteral("A")) << sql;
        // Only the start and the end of the value are checked, so the spacing around "<=" in the
        // middle is left open. The condition below is stricter: D<=3 must give the same three
        // tokens as D <= 3.
        EXPECT_TRUE(c.select.Alias(0).startsWith(QStringLiteral("CASE WHEN B"))) << sql;
        EXPECT_TRUE(c.select.Alias(0).endsWith(QStringLiteral("1 THEN 0 ELSE A END"))) << sql;
        EXPECT_EQ(Items(c.select)[1], (std::pair<QString, QString>{"C", "2"})) << sql;
        EXPECT_EQ(c.where, (QStringList{"D", "<=", "3"})) << sql;
    }
    for (const char* sql : {"DELETE FROM EMP WHERE EMPNO = 7839", "DELETE EMP WHERE EMPNO = 7839"}) {
        Parsed d;
        Parse(d, Q(sql));
        EXPECT_EQ(d.kind, TqzSQLType::sqltDelete);
        EXPECT_EQ(Items(d.table), (Pairs{{"EMP", ""}})) << sql;
    }
}

TEST(ParseSQL, CreateViewGivesItsNameAndQuery) {
    for (const char* sql :
         {"CREATE VIEW V1 AS SELECT A, B FROM T", "create or replace force view V1 as select a, b from t"}) {
        Parsed p;
        Parse(p, Q(sql));
        EXPECT_EQ(p.kind, TqzSQLType::sqltCreateView) << sql;
        EXPECT_EQ(p.view.toUpper(), QStringLiteral("V1"));
        EXPECT_EQ(Items(p.select).size(), 2u);
        EXPECT_EQ(Items(p.table).size(), 1u);
    }
    Parsed quoted;
    Parse(quoted, Q("CREATE VIEW \"My View\" AS SELECT A FROM T"));
    // A quoted name keeps its quotes, and the blank inside does not end it.
    EXPECT_EQ(quoted.view, QStringLiteral("\"My View\""));

    // In a view every AS moves on: an item's alias becomes the item. An AS in
    // the query's FROM clause renames nothing.
    Parsed aliased;
    Parse(aliased, Q("CREATE VIEW V1 AS SELECT A, C AS Y FROM T AS OF TIMESTAMP SYSDATE"));
    EXPECT_EQ(aliased.view, QStringLiteral("V1"));
    // Compare the plain SELECT, where "C AS Y" gives the name "C AS" and the alias "Y": in a view
    // the same item gives the name "Y" and no alias.
    EXPECT_EQ(Items(aliased.select), (Pairs{{"A", ""}, {"Y", ""}}));
    // Only the first two characters are checked: the name is still T, followed by a blank and more
    // text, and was not replaced by the word after AS.
    EXPECT_EQ(aliased.table.ObjectName(0).left(2), QStringLiteral("T "));
}

TEST(ParseSQL, StrictAndTolerantDifferInsideParentheses) {
    // an IN list's commas belong to it in both modes
    for (const QString& message : {QStringLiteral("e"), QString()}) {
        Parsed p;
        Parse(p, Q("SELECT A FROM T WHERE X IN (1, 2)"), message);
        EXPECT_FALSE(p.failed);
        EXPECT_EQ(p.where, (QStringList{"X", "IN", "(1, 2)"}));
    }

    Parsed unclosed;
    // The same text is read in both modes: a parenthesis still open at the end raises in the
    // strict read and is accepted in the tolerant one.
    Parse(unclosed, Q("SELECT A FROM T WHERE (X = 1"));
    EXPECT_TRUE(unclosed.failed);
    Parsed unclosedTolerant;
    Parse(unclosedTolerant, Q("SELECT A FROM T WHERE (X = 1"), QString());
    EXPECT_FALSE(unclosedTolerant.failed);
}

TEST(ParseSQL, RaisesOnWhatItCannotRead) {
    // Strict reads refuse, in this order: a UNION, FOR UPDATE, a WHERE with no FROM before it, a
    // closing parenthesis too many, a literal left open, HAVING after ORDER BY, and a comma at the
    // top level of a condition.
    for (const char* sql : {"SELECT A FROM T UNION SELECT B FROM U", "SELECT A FROM T FOR UPDATE",
                            "SELECT A WHERE X = 1", "SELECT A FROM T)", "SELECT A FROM T WHERE X = 'open",
                            "SELECT A FROM T ORDER BY A HAVING X > 1", "SELECT A FROM T WHERE A = 1, B"}) {
        Parsed p;
        Parse(p, Q(sql));
        EXPECT_TRUE(p.failed) << sql;
    }
}

TEST(ParseSQL, SlashLineEndsStrictReadAndTolerantReadGoesOn) {
    const QString script = Q("SELECT A FROM T\r\n/\r\nSELECT B FROM U");
    Parsed strict;
    Parse(strict, script);
    // The strict read stops at the slash line, so U is never reached. The tolerant read below
    // takes the line as a separator and adds U to the same list.
    EXPECT_EQ(Items(strict.table), (Pairs{{"T", ""}}));
    Parsed tolerant;
    Parse(tolerant, script, QString());
    EXPECT_EQ(Items(tolerant.table), (Pairs{{"T", ""}, {"U", ""}}));
}

TEST(ParseSQL, OnlyALineHoldingOnlyASlashEndsTheStatement) {
    // a division, however it is spaced, is part of the statement
    for (const char* sql :
         {"SELECT SAL / 12 FROM EMP E", "SELECT SAL\r\n/ 12 FROM EMP E", "SELECT SAL /\r\n12 FROM EMP E"}) {
        Parsed p;
        Parse(p, Q(sql));
        EXPECT_EQ(Items(p.table), (Pairs{{"EMP", "E"}})) << sql;
    }
    Parsed blanks;
    // Blanks and tabs around the slash do not matter, as long as nothing else stands on its line.
    Parse(blanks, Q("SELECT A FROM T\r\n  /\t\r\nSELECT B FROM U"));
    EXPECT_EQ(Items(blanks.table), (Pairs{{"T", ""}}));
}

TEST(ParseSQL, TolerantScriptAddsItemsOfEveryStatement) {
    Parsed p;
    Parse(p, Q("SELECT A FROM T; SELECT B FROM U U1"), QString());
    EXPECT_EQ(p.kind, TqzSQLType::sqltSelect);
    // the terminator is not part of the table name
    EXPECT_EQ(Items(p.table), (Pairs{{"T", ""}, {"U", "U1"}}));

    Parsed insertAfterSelect;
    Parse(insertAfterSelect, Q("SELECT A FROM T; INSERT INTO U (X) VALUES (1)"), QString());
    EXPECT_FALSE(insertAfterSelect.failed);
    // The INSERT adds to the lists the SELECT has already filled, so its X and 1 follow A as a
    // second item.
    EXPECT_EQ(Items(insertAfterSelect.select), (Pairs{{"A", ""}, {"X", "1"}}));
}

TEST(ParseSQL, TolerantReadGoesOnPastCursorForLoopsAndUnions) {
    // Procedures whose cursor FOR loops read a query in parentheses, some of them
    // a UNION, each followed by more statements: every table of every procedure.
    const int procedures = 300;
    QString script;
    QStringList expected;
    for (int k = 0; k < procedures; ++k) {
        const QString a = QStringLiteral("SRC%1").arg(k), b = QStringLiteral("ALT%1").arg(k),
                      c = QStringLiteral("DST%1").arg(k), d = QStringLiteral("LOG%1").arg(k);
        script += QStringLiteral("CREATE OR REPLACE PROCEDURE P%1 IS\r\nBEGIN\r\n").arg(k);
        // Odd procedures get a UNION in the loop's query and even ones a nested subquery, so both
        // forms must let the read continue to the INSERT and UPDATE that follow.
        if (k % 2) {
            script += QStringLiteral("  FOR r IN (SELECT ID FROM %1 UNION ALL SELECT ID FROM %2) LOOP\r\n")
                          .arg(a, b);
        } else {
            script += QStringLiteral("  FOR r IN (SELECT ID FROM %1 WHERE X IN (SELECT Y FROM %2)) LOOP\r\n")
                          .arg(a, b);
        }
        expected << a << b;
        script += QStringLiteral(
                      "    INSERT INTO %1 (ID) VALUES (r.ID);\r\n  END LOOP;\r\n"
                      "  FOR i IN 1 .. 3 LOOP\r\n    UPDATE %2 SET N = CASE WHEN i > 1 THEN 1 ELSE 0 END;\r\n"
                      "  END LOOP;\r\nEND;\r\n/\r\n")
                      .arg(c, d);
        expected << c << d;
    }
    Parsed p;
    Parse(p, script, QString());
    EXPECT_FALSE(p.failed);
    QStringList tables;
    for (int k = 0; k < p.table.Count(); ++k)
        tables << p.table.ObjectName(k);
    // (a table may come twice: a subquery's items are read with its statement's)
    tables.removeDuplicates();
    // Each procedure adds four names found nowhere else, so 300 of them make 1200 distinct tables.
    // With this count and the check below that no expected name is missing, the set has no stray
    // entry either.
    EXPECT_EQ(tables.size(), 4 * procedures);
    for (const QString& t : expected)
        EXPECT_TRUE(tables.contains(t)) << t.toStdString();
}

TEST(ParseSQL, CommentsAreNeverReadOneCallAfterAnother) {
    // One call after another on the same thread, a long commented script first:
    // no word of a comment, nor of an earlier text, is read as SQL.
    QString script;
    Pairs scriptItems, scriptTables;
    for (int k = 0; k < 3000; ++k) {
        // The terminator stands on the line after the "--" comment, so it counts only if that
        // comment ends at the line break.
        script += QStringLiteral("SELECT A%1 FROM T%1 /* FROM HIDDEN%1 */ -- FROM GONE%1\r\n;\r\n").arg(k);
        scriptItems.emplace_back(QStringLiteral("A%1").arg(k), QString());
        scriptTables.emplace_back(QStringLiteral("T%1").arg(k), QString());
    }
    struct Case {
        QString sql;
        Pairs select, table;
    };
    const Case cases[] = {
        {script, scriptItems, scriptTables},
        {Q("SELECT B FROM U -- FROM V"), {{"B", ""}}, {{"U", ""}}},
        {Q("SELECT C FROM W"), {{"C", ""}}, {{"W", ""}}},
        {Q("SELECT /* a */q'[x -- y]' D FROM X/**/Y WHERE Z = '/*'"), {{"q'[x -- y]'", "D"}}, {{"X", "Y"}}},
        {Q("SELECT E FROM S /* never closed FROM R"), {{"E", ""}}, {{"S", ""}}},
    };
    for (const Case& c : cases) {
        Parsed p;
        Parse(p, c.sql, QString());
        ASSERT_FALSE(p.failed);
        EXPECT_EQ(Items(p.select), c.select) << c.sql.left(60).toStdString();
        EXPECT_EQ(Items(p.table), c.table) << c.sql.left(60).toStdString();
    }
}

TEST(ParseSQL, OpenersFarApartAreAllSeen) {
    // Long stretches without a quote or a comment, the next one standing at
    // and around the end of the stretch the search looks ahead: a quoted name
    // holding "/*", a line comment, a block comment and a literal holding "--"
    // are each read as what they are.
    std::vector<int> gaps{0, 1, 8191, 8192, 8193, 20000};
    for (int gap = 4070; gap <= 4100; ++gap)
        gaps.push_back(gap);
    for (const int gap : gaps) {
        const QString pad(gap, QChar(u' '));
        const QString sql = Q("SELECT A FROM T1") + pad + Q(", \"T/*2\"") + pad + Q(" -- , HIDDEN1\r\n, T3") +
                            pad + Q("/* , HIDDEN2 */ WHERE X = '--'") + pad;
        Parsed p;
        Parse(p, sql, QString());
        ASSERT_FALSE(p.failed);
        // Both HIDDEN names follow a comma inside a comment and would appear as tables if the
        // comment were read. The comma before T3 comes after the line break and is code again.
        EXPECT_EQ(Items(p.table), (Pairs{{"T1", ""}, {"\"T/*2\"", ""}, {"T3", ""}})) << gap;
        EXPECT_EQ(p.where, (QStringList{"X", "=", "'--'"})) << gap;
    }
}

TEST(ParseSQL, NoStatementWordLeavesListsAlone) {
    // Statement words count only as whole words in code: here they stand in a comment, in a
    // literal, or as part of SELECTED_ROWS and p_update.
    for (const char* sql : {"", "COMMIT", "BEGIN NULL; END;", "-- SELECT A FROM T", "X := 'DELETE FROM T'",
                            "SELECTED_ROWS", "begin p_update; end;"}) {
        Parsed p;
        // Filled beforehand to show that a text without a statement does not even empty the lists.
        p.where << "keep";
        Parse(p, Q(sql));
        EXPECT_EQ(p.kind, TqzSQLType::sqltNone) << sql;
        EXPECT_EQ(p.where, QStringList{"keep"});
        EXPECT_EQ(p.table.Count(), 0);
    }
}

TEST(ParseSQL, OracleLexicalFormsStayWhole) {
    Parsed p;
    Parse(p, Q("SELECT A /* the a, really */, B -- it's b\r\nFROM T WHERE N = 'O''BRIEN' AND M = q'[it's]' "
               "AND K = N'x' AND E.\"Odd Col\" = 1"));
    ASSERT_FALSE(p.failed);
    // The comma in the block comment adds no item, and the apostrophe in the line comment opens no
    // literal; otherwise FROM would be swallowed.
    EXPECT_EQ(Items(p.select), (Pairs{{"A", ""}, {"B", ""}}));
    EXPECT_EQ(Items(p.table), (Pairs{{"T", ""}}));
    EXPECT_TRUE(p.where.contains("'O''BRIEN'"));
    EXPECT_TRUE(p.where.contains("q'[it's]'"));
    EXPECT_TRUE(p.where.contains("N'x'"));
    EXPECT_TRUE(p.where.contains("E.\"Odd Col\""));

    Parsed quotedTable;
    Parse(quotedTable, Q("SELECT * FROM \"My Table\" WHERE X = 1"));
    EXPECT_EQ(Items(quotedTable.table), (Pairs{{"\"My Table\"", ""}}));
}

TEST(ParseSQL, QQuoteLiteralsWithEveryDelimiterPair) {
    // An opening bracket is closed by its counterpart, and another delimiter by itself. The quote
    // between a and b has no delimiter before it, so it does not end the literal. The prefixes q,
    // Q and nq stay part of the token.
    for (const char* lit : {"q'[a'b]'", "q'{a'b}'", "q'(a'b)'", "q'<a'b>'", "Q'!a'b!'", "nq'#a'b#'"}) {
        Parsed p;
        Parse(p, Q("SELECT A FROM T WHERE X = ") + Q(lit));
        ASSERT_FALSE(p.failed) << lit;
        EXPECT_EQ(p.where.last(), Q(lit));
    }
}

TEST(ParseList, GrowsByItsStepsAndChecksIndexes) {
    TqzParseList l;
    EXPECT_EQ(l.Capacity(), 0);
    std::vector<int> capacities;
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(l.Add(QString::number(k), QString()), k);
        if (capacities.empty() || capacities.back() != l.Capacity())
            capacities.push_back(l.Capacity());
    }
    // The capacity grows by 4 up to 8, by 16 above 8 and by a quarter, rounded down, above 64: 8 +
    // 4 = 12, 12 + 16 = 28, 60 + 16 = 76, 76 + 19 = 95, 95 + 23 = 118.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95, 118}));
    EXPECT_EQ(l.IndexOf("5", ""), 5);
    // Name and alias must both match; the name alone finds nothing.
    EXPECT_EQ(l.IndexOf("5", "x"), -1);
    // The later items move down by one, so index 3 now holds "4". The capacity stays, unlike after
    // Clear, which sets it back to 0.
    l.Delete(0);
    EXPECT_EQ(l.ObjectName(0), QStringLiteral("1"));
    EXPECT_EQ(l.Capacity(), 118);
    // a changed text is read back, the other items keep theirs
    l.SetAlias(3, QStringLiteral("al"));
    l.SetObjectName(4, QStringLiteral("\u00e9mp"));
    EXPECT_EQ(l.Alias(3), QStringLiteral("al"));
    EXPECT_EQ(l.ObjectName(3), QStringLiteral("4"));
    EXPECT_EQ(l.ObjectName(4), QStringLiteral("\u00e9mp"));
    EXPECT_EQ(l.Alias(4), QString());
    EXPECT_EQ(l.IndexOf("4", "al"), 3);
    // 99 items are left after the deletion, so 99 is the first index out of range.
    EXPECT_THROW(l.GetAlias(99), EListError);
    EXPECT_THROW(l.SetObjectName(-1, "x"), EListError);
    try {
        l.GetObjectName(120);
    } catch (const EListError& e) {
        EXPECT_NE(std::string(e.what()).find("120"), std::string::npos);
    }
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), 0);
    EXPECT_EQ(l.Add(QStringLiteral("t"), QStringLiteral("a")), 0);
    EXPECT_EQ(l.ObjectName(0) + l.Alias(0), QStringLiteral("ta"));
}

// Lists long enough to span many storage blocks, two alive at once and one
// built from the blocks another gave back, against a plain vector doing the
// same edits: every item keeps its texts, its index and its order.
TEST(ParseList, LongListsKeepEveryItemWhileOtherListsComeAndGo) {
    // The number at the end makes each name in a list unique, and the letter tells the lists
    // apart. For k = 43 and tag 1 the name is "bbbb43" (1 + 43 % 40 letters) and the alias "x" (43
    // % 7 characters).
    auto pairOf = [](int k, int tag) {
        // names of 1..40 characters and aliases of 0..6, so texts end anywhere in a block
        return std::make_pair(QString(1 + k % 40, QChar(u'a' + tag)) + QString::number(k),
                              QString(k % 7, QChar(u'x')));
    };
    // The list must be empty at the start, since Add has to return k itself. The ASSERT leaves
    // only this lambda, not the test that calls it.
    auto fill = [&](TqzParseList& l, Pairs& model, int count, int tag) {
        for (int k = 0; k < count; ++k) {
            model.push_back(pairOf(k, tag));
            ASSERT_EQ(l.Add(model.back().first, model.back().second), k);
        }
    };
    Pairs modelA, modelB;
    // Created before a and kept beyond its scope, so b can be checked both while a is edited and
    // after a is gone.
    auto b = std::make_unique<TqzParseList>();
    {
        TqzParseList a;
        fill(a, modelA, 9000, 0);
        fill(*b, modelB, 9000, 1);
        // a pair longer than a text block, and an empty one
        const QString longName(40000, QChar(u'L'));
        a.Add(longName, QStringLiteral("la"));
        a.Add(QString(), QString());
        modelA.push_back({longName, QStringLiteral("la")});
        modelA.push_back({QString(), QString()});
        // edits on both sides of the first block boundary (4096 items)
        for (const int at : {0, 4095, 4096, 8191}) {
            a.Insert(at, QStringLiteral("ins"), QString::number(at));
            modelA.insert(modelA.begin() + at, {QStringLiteral("ins"), QString::number(at)});
        }
        // Going from high to low, this removes exactly the first three inserted items, as no
        // deletion moves the next one. The fourth, put in at 8191, stays and ends up at 8188. The
        // 9002 items become 9006 and then 9003.
        for (const int at : {4096, 4095, 0}) {
            a.Delete(at);
            modelA.erase(modelA.begin() + at);
        }
        a.SetObjectName(8000, QStringLiteral("renamed"));
        a.SetAlias(8000, QStringLiteral("ra"));
        modelA[8000] = {QStringLiteral("renamed"), QStringLiteral("ra")};
        EXPECT_EQ(a.Count(), int(modelA.size()));
        EXPECT_EQ(Items(a), modelA);
        EXPECT_EQ(a.IndexOf(QStringLiteral("renamed"), QStringLiteral("ra")), 8000);
        EXPECT_THROW(a.GetObjectName(a.Count()), EListError);
        EXPECT_THROW(a.Delete(a.Count()), EListError);
        EXPECT_THROW(a.Insert(a.Count() + 1, QString(), QString()), EListError);
        EXPECT_EQ(Items(*b), modelB);
    }
    // the blocks 'a' gave back are reused; b is untouched by that
    TqzParseList c;
    Pairs modelC;
    // Filled after a has been destroyed and while b is still full, so storage wrongly shared with
    // b would show in one of the two comparisons.
    fill(c, modelC, 9000, 2);
    EXPECT_EQ(Items(c), modelC);
    EXPECT_EQ(Items(*b), modelB);
    b->Clear();
    EXPECT_EQ(b->Count(), 0);
    modelB.clear();
    // The same check the other way round: b is emptied and filled again past 4096 items while c
    // stays alive and must not change.
    fill(*b, modelB, 5000, 3);
    EXPECT_EQ(Items(*b), modelB);
    EXPECT_EQ(Items(c), modelC);
}

TEST(DeleteLeadingComments, RemovesRemarksCommentsAndCutsAtSemicolon) {
    QStringList lines{"REM x", "", "/* a", "b */ SELECT 1 -- c", "FROM DUAL; SELECT 2", "more"};
    DeleteLeadingComments(lines, true);
    // With true, the first ";" in code ends the text: the rest of its line and the line "more"
    // both go.
    EXPECT_EQ(lines, (QStringList{"", " SELECT 1 ", "FROM DUAL"}));

    QStringList spanning{"SELECT /* a", "b", "c */ 1 FROM DUAL"};
    DeleteLeadingComments(spanning, false);
    // A line wholly inside a comment stays as an empty one, so the three lines remain three.
    EXPECT_EQ(spanning, (QStringList{"SELECT ", "", " 1 FROM DUAL"}));

    QStringList quoted{"SELECT '--;/*' A, q'[;']' B FROM T; X", "REMARKABLE", "remark", "  "};
    DeleteLeadingComments(quoted, true);
    // The ";" and the comment openers inside the two literals do nothing; the cut comes at the ";"
    // after T and takes the following lines with it.
    EXPECT_EQ(quoted, (QStringList{"SELECT '--;/*' A, q'[;']' B FROM T"}));

    QStringList keepSemicolon{"SELECT 1 FROM DUAL;", "SELECT 2 FROM DUAL"};
    DeleteLeadingComments(keepSemicolon, false);
    EXPECT_EQ(keepSemicolon.size(), 2);
}

// The cleaned statement is what the index adviser explains and the builder and
// code assist read: a literal or quoted name over several lines keeps the
// blanks its lines start and end with, and a comment that stood between two
// pieces of code leaves a blank, so that they stay apart.
TEST(DeleteLeadingComments, KeepsWhatTheCommentsAndTrimmingLeaveApart) {
    const struct {
        QStringList lines, cleaned;
    } cases[] = {
        {{"  select 'a  ", "   b  ", "  c' x from t  "}, {"select 'a  ", "   b  ", "  c' x from t"}},
        {{"select \"a ", " b\" from t"}, {"select \"a ", " b\" from t"}},
        {{"select q'[x ", "  y]' from t"}, {"select q'[x ", "  y]' from t"}},
        {{"select a/* c */from t/**/x"}, {"select a from t x"}},
        {{"select 'a'/**/'b', 1-/**/-1 from t"}, {"select 'a' 'b', 1- -1 from t"}},
        {{"select a /* c */ from t", "where /* d", " */b = 1"}, {"select a  from t", "where ", "b = 1"}},
        {{QString::fromUtf16(u"select q'\U0001F600;\U0001F600' from t; x")},
         {QString::fromUtf16(u"select q'\U0001F600;\U0001F600' from t")}},
    };
    for (const auto& c : cases) {
        QStringList lines = c.lines;
        DeleteLeadingComments(lines, true);
        // Joining with "|" makes the line boundaries part of the comparison, so text moved to
        // another line shows as well.
        EXPECT_EQ(lines.join(u'|').toStdString(), c.cleaned.join(u'|').toStdString());
    }
}

TEST(CleanQueryText, DropsRemarkLinesAndTabsOfASelect) {
    QStringList lines{"rem view", "", "\tselect\ta", "from t", "  ", "REM end"};
    CleanQueryText(lines);
    // Tabs in code become blanks and stay in place, so the first line keeps a leading blank.
    // Remark lines and blank lines go, at the start as at the end.
    EXPECT_EQ(lines, (QStringList{" select a", "from t"}));

    // A text that begins with WITH is cleaned as well if it has a SELECT. The next one has none,
    // so its tab stays.
    QStringList notSelect{"with x as (select 1 from dual)", "\tselect * from x"};
    CleanQueryText(notSelect);
    EXPECT_EQ(notSelect.last(), QStringLiteral(" select * from x"));

    QStringList other{"with x as\t(1)", "\tfrom x"};
    CleanQueryText(other);
    EXPECT_EQ(other.first(), QStringLiteral("with x as\t(1)"));

    QStringList empty{"REM", ""};
    EXPECT_TRUE(CleanQueryText(empty).isEmpty());

    // a tab inside a literal or a quoted name is data, also over line breaks and in q'[..]'
    QStringList literals{"select\t'a\tb' \"c\td\", q'[it's\t]'", "from t where x = 'one",
                         "\ttwo'\tand y = 1"};
    CleanQueryText(literals);
    // Whether a literal is open carries over from line to line: the tab before "two" lies inside
    // the literal begun on the line above and stays, while the one after its closing quote becomes
    // a blank.
    EXPECT_EQ(literals, (QStringList{"select 'a\tb' \"c\td\", q'[it's\t]'", "from t where x = 'one",
                                     "\ttwo' and y = 1"}));
}

TEST(TrimStatementEnd, RemovesOneTerminator) {
    // The ends are trimmed before the terminator is removed, not again afterwards, so the blank
    // before the ";" stays. In the same way the line break before the "/" is kept below.
    EXPECT_EQ(TrimStatementEnd("  SELECT 1 FROM DUAL ;  ", u';'), QStringLiteral("SELECT 1 FROM DUAL "));
    EXPECT_EQ(TrimStatementEnd("SELECT 1;;", u';'), QStringLiteral("SELECT 1;"));
    EXPECT_EQ(TrimStatementEnd("END;\r\n/\r\n", u'/'), QStringLiteral("END;\r\n"));
    EXPECT_EQ(TrimStatementEnd("", u';'), QString());
}

TEST(TrimStatementEnd, LeavesAStatementWithoutTerminatorWhole) {
    // trimmed, and nothing else goes: not a last character that only looks like one
    EXPECT_EQ(TrimStatementEnd(" SELECT 1 FROM DUAL\r\n", u';'), QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_EQ(TrimStatementEnd("SELECT 1 FROM DUAL", u'/'), QStringLiteral("SELECT 1 FROM DUAL"));
    // The last character is a "/", but it closes the comment, so it is no terminator. The cases
    // below do the same for a ";" in a line comment, in a literal and in a quoted name.
    EXPECT_EQ(TrimStatementEnd("SELECT A FROM T /* all rows */", u'/'),
              QStringLiteral("SELECT A FROM T /* all rows */"));
    EXPECT_EQ(TrimStatementEnd("SELECT A FROM T -- the end;", u';'),
              QStringLiteral("SELECT A FROM T -- the end;"));
    EXPECT_EQ(TrimStatementEnd("SELECT ';' FROM T WHERE A = q'[;]'", u';'),
              QStringLiteral("SELECT ';' FROM T WHERE A = q'[;]'"));
    EXPECT_EQ(TrimStatementEnd("SELECT 1 \"A;\" FROM T", u';'), QStringLiteral("SELECT 1 \"A;\" FROM T"));
    // after a comment the terminator still counts
    EXPECT_EQ(TrimStatementEnd("SELECT A FROM T /* x */ ;", u';'),
              QStringLiteral("SELECT A FROM T /* x */ "));
}

}  // namespace

namespace {

TEST(ParseSQL, SurvivesBrokenAndHugeInput) {
    const QString broken[] = {
        QStringLiteral("select 'open"),
        QStringLiteral("select \"open"),
        QStringLiteral("select /* open"),
        QStringLiteral("select a from t where ((((x"),
        QStringLiteral("insert into t (a, b values ("),
        QStringLiteral("select q'[never closed"),
        QStringLiteral("update"),
        QStringLiteral("create view"),
        QStringLiteral("select ) ) ,,, ;;; --\r\r\n\n"),
        QStringLiteral("select ") + QChar(0) + QStringLiteral("\x01\xff"),
    };
    // Both modes may either return or raise ESQLParseError; the results are not checked. What
    // counts is that the call comes back and that no other exception leaves it.
    for (const QString& b : broken)
        for (const QString& msg : {QString(), QStringLiteral("e")}) {
            TqzParseList s, t, o;
            QStringList w, g, h;
            QString v;
            try {
                ParseSQL(b, s, t, o, w, g, h, msg, v);
            } catch (const ESQLParseError&) {
            }
        }
    QString script;
    // Builds at least 10 * 1024 * 1024 characters of statements, each ended by a ";".
    while (script.size() < 10 * 1024 * 1024)
        script += QStringLiteral("select a, nvl(b, 0) x from t1 y where y.c = 'k''s' and d in (1, 2); ");
    TqzParseList s, t, o;
    QStringList w, g, h;
    QString v;
    EXPECT_EQ(ParseSQL(script, s, t, o, w, g, h, QStringLiteral("e"), v), TqzSQLType::sqltSelect);
    // The read is strict, so it ends at the first ";" and gives one table, however long the script
    // is.
    EXPECT_EQ(t.Count(), 1);
    QString deep = QStringLiteral("select a from t where ");
    // 200000 nested parentheses must come back as a single token. A reader that called itself once
    // per level could run out of stack here.
    deep += QString(200000, u'(') + QStringLiteral("x") + QString(200000, u')');
    TqzParseList s2, t2, o2;
    QStringList w2, g2, h2;
    ParseSQL(deep, s2, t2, o2, w2, g2, h2, QStringLiteral("e"), v);
    EXPECT_EQ(w2.size(), 1);
}

}  // namespace
