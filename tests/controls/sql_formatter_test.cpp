#include "controls/sql_formatter.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Expected outputs are written line by line; joined with CR LF.
QString Lines(std::initializer_list<const char*> lines) {
    QStringList l;
    for (const char* s : lines)
        l << QString::fromUtf8(s);
    return l.join(QStringLiteral("\r\n"));
}

SqlFormatOptions With(std::function<void(SqlFormatOptions&)> f) {
    SqlFormatOptions o;
    f(o);
    return o;
}

const char* kSelect = "select a, b from t1 x, t2 y where x.id = y.id and x.v > 1 order by a";

struct Case {
    const char* name;
    QString input;
    SqlFormatOptions options;
    QString expected;
};

class FormatterExamples : public ::testing::TestWithParam<Case> {};

TEST_P(FormatterExamples, GivesTheHouseLayout) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatSQLText(c.input, c.options).toStdString(), c.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Select, FormatterExamples,
    ::testing::Values(
        Case{"defaults", kSelect, {},
             Lines({"SELECT A", "      ,B", "  FROM T1 X", "      ,T2 Y", " WHERE X.ID = Y.ID", "   AND X.V > 1",
                    " ORDER BY A"})},
        Case{"commaAtLineEnd", kSelect, With([](auto& o) { o.CommaPos = 1; }),
             Lines({"SELECT A,", "       B", "  FROM T1 X,", "       T2 Y", " WHERE X.ID = Y.ID", "   AND X.V > 1",
                    " ORDER BY A"})},
        Case{"andAtLineEnd", kSelect, With([](auto& o) { o.AndPos = 1; }),
             Lines({"SELECT A", "      ,B", "  FROM T1 X", "      ,T2 Y", " WHERE X.ID = Y.ID AND",
                    "       X.V > 1", " ORDER BY A"})},
        Case{"noItemBreaks", kSelect, With([](auto& o) { o.ItemReturn = 1; }),
             Lines({"SELECT A, B", "  FROM T1 X, T2 Y", " WHERE X.ID = Y.ID AND X.V > 1", " ORDER BY A"})},
        Case{"keywordsLeftAligned", kSelect, With([](auto& o) { o.ReservePos = 1; }),
             Lines({"SELECT A", "      ,B", "FROM   T1 X", "      ,T2 Y", "WHERE  X.ID = Y.ID", "AND    X.V > 1",
                    "ORDER BY A"})},
        Case{"lowerKeywordsItemsAsTyped", "select a, B from T1", With([](auto& o) {
                 o.ReserveTrans = 1;
                 o.ItemTrans = 2;
             }),
             Lines({"select a", "      ,B", "  from T1"})},
        Case{"groupByContinuation", "select a from t group by a, b", {},
             Lines({"SELECT A", "  FROM T", " GROUP BY A", "         ,B"})},
        Case{"groupByContinuationCommaAtEnd", "select a from t group by a, b",
             With([](auto& o) { o.CommaPos = 1; }),
             Lines({"SELECT A", "  FROM T", " GROUP BY A,", "          B"})},
        Case{"groupByContinuationLeftAligned", "select a from t group by a, b",
             With([](auto& o) { o.ReservePos = 1; }),
             Lines({"SELECT A", "FROM   T", "GROUP BY A", "        ,B"})},
        Case{"insert", "insert into t (a, b) values (1, 'x')", {},
             Lines({"INSERT INTO T", "       (A", "       ,B)", "VALUES (1", "       ,'x')"})},
        Case{"update", "update emp e set sal = sal * 2, comm = 0 where empno = 7839", {},
             Lines({"UPDATE EMP E", "   SET SAL = SAL * 2", "      ,COMM = 0", " WHERE EMPNO = 7839"})},
        Case{"inListAndBetween", "select a from t where x in (1, 2) and y between 1 and 5", {},
             Lines({"SELECT A", "  FROM T", " WHERE X IN(1 , 2)", "   AND Y BETWEEN 1 AND 5"})},
        Case{"outerJoinOnOneLine", "select * from emp e left outer join dept d on e.deptno = d.deptno", {},
             Lines({"SELECT *", "  FROM EMP E", "  LEFT OUTER JOIN DEPT D ON E.DEPTNO = D.DEPTNO"})},
        Case{"subqueryAtStatementIndent", "select a from t where x in (select b from u)", {},
             Lines({"SELECT A", "  FROM T", " WHERE X IN(", "SELECT B", "  FROM U)"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
