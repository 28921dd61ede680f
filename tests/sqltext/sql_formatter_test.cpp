#include "sqltext/sql_formatter.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qzo::sqltext;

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

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FormatterExamples : public ::testing::TestWithParam<Case> {};

TEST_P(FormatterExamples, GivesTheHouseLayout) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatSQLText(c.input, c.options).toStdString(), c.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Select, FormatterExamples,
    ::testing::Values(
        Case{"defaults",
             kSelect,
             {},
             Lines({"SELECT A", "      ,B", "  FROM T1 X", "      ,T2 Y", " WHERE X.ID = Y.ID",
                    "   AND X.V > 1", " ORDER BY A"})},
        Case{"commaAtLineEnd", kSelect, With([](auto& o) { o.CommaPos = 1; }),
             Lines({"SELECT A,", "       B", "  FROM T1 X,", "       T2 Y", " WHERE X.ID = Y.ID",
                    "   AND X.V > 1", " ORDER BY A"})},
        Case{"andAtLineEnd", kSelect, With([](auto& o) { o.AndPos = 1; }),
             Lines({"SELECT A", "      ,B", "  FROM T1 X", "      ,T2 Y", " WHERE X.ID = Y.ID AND",
                    "       X.V > 1", " ORDER BY A"})},
        Case{"noItemBreaks", kSelect, With([](auto& o) { o.ItemReturn = 1; }),
             Lines({"SELECT A, B", "  FROM T1 X, T2 Y", " WHERE X.ID = Y.ID AND X.V > 1", " ORDER BY A"})},
        Case{"keywordsLeftAligned", kSelect, With([](auto& o) { o.ReservePos = 1; }),
             Lines({"SELECT A", "      ,B", "FROM   T1 X", "      ,T2 Y", "WHERE  X.ID = Y.ID",
                    "AND    X.V > 1", "ORDER BY A"})},
        Case{"lowerKeywordsItemsAsTyped", "select a, B from T1", With([](auto& o) {
                 o.ReserveTrans = 1;
                 o.ItemTrans = 2;
             }),
             Lines({"select a", "      ,B", "  from T1"})},
        Case{"groupByContinuation",
             "select a from t group by a, b",
             {},
             Lines({"SELECT A", "  FROM T", " GROUP BY A", "         ,B"})},
        Case{"groupByContinuationCommaAtEnd", "select a from t group by a, b",
             With([](auto& o) { o.CommaPos = 1; }),
             Lines({"SELECT A", "  FROM T", " GROUP BY A,", "          B"})},
        Case{"groupByContinuationLeftAligned", "select a from t group by a, b",
             With([](auto& o) { o.ReservePos = 1; }),
             Lines({"SELECT A", "FROM   T", "GROUP BY A", "        ,B"})},
        Case{"insert",
             "insert into t (a, b) values (1, 'x')",
             {},
             Lines({"INSERT INTO T", "       (A", "       ,B)", "VALUES (1", "       ,'x')"})},
        Case{"update",
             "update emp e set sal = sal * 2, comm = 0 where empno = 7839",
             {},
             Lines({"UPDATE EMP E", "   SET SAL = SAL * 2", "      ,COMM = 0", " WHERE EMPNO = 7839"})},
        Case{"comparisonInsideAnAssignedCase",
             "update t set a = case when b<=1 then 0 else a end, c = 2 where d <= 3",
             {},
             Lines({"UPDATE T", "   SET A = CASE", "           WHEN B <= 1 THEN 0", "           ELSE A",
                    "       END", "      ,C = 2", " WHERE D <= 3"})},
        Case{"inListAndBetween",
             "select a from t where x in (1, 2) and y between 1 and 5",
             {},
             Lines({"SELECT A", "  FROM T", " WHERE X IN (1 , 2)", "   AND Y BETWEEN 1 AND 5"})},
        Case{"betweenInsideParentheses",
             "select a from t where (x between lo and hi or y = 3)",
             {},
             Lines({"SELECT A", "  FROM T", " WHERE (X BETWEEN LO AND HI OR Y = 3)"})},
        Case{"commentAfterInsertColumns",
             "insert into t (a, b) -- cols\nvalues (1, 2)",
             {},
             Lines({"INSERT INTO T", "       (A", "       ,B) -- cols", "VALUES (1", "       ,2)"})},
        Case{"operatorsNeverMakeAComment",
             "update t set x = a - -1, y = b / *c where z = a - -1 and w = 4/ *c",
             {},
             Lines({"UPDATE T", "   SET X = A - -1", "      ,Y = B / * C", " WHERE Z = A - - 1",
                    "   AND W = 4 / * C"})},
        Case{"commentAfterAMultiplication",
             "begin x := 2*/*c*/3; end;",
             {},
             Lines({"BEGIN", "    X := 2*/*c*/3;", "END;"})},
        Case{"minusBeforeACommentStaysOutside",
             "select a from t where x = 1 -or-- c\ny = 2",
             {},
             Lines({"SELECT A", "  FROM T", " WHERE X = 1 - -- c", "    OR Y = 2"})},
        Case{"outerJoinOnOneLine",
             "select * from emp e left outer join dept d on e.deptno = d.deptno",
             {},
             Lines({"SELECT *", "  FROM EMP E", "  LEFT OUTER JOIN DEPT D ON E.DEPTNO = D.DEPTNO"})},
        Case{"subqueryUnderItsCondition",
             "select a from t where x in (select b from u where c = 1) and y = 2",
             {},
             Lines({"SELECT A", "  FROM T", " WHERE X IN (", "       SELECT B", "         FROM U",
                    "        WHERE C = 1)", "   AND Y = 2"})},
        Case{"subqueryInAList",
             "select a, (select max(b) from u) m from (select a from t) v",
             {},
             Lines({"SELECT A", "      ,(", "       SELECT MAX(B)", "         FROM U) M", "  FROM (",
                    "       SELECT A", "         FROM T) V"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

QString Crlf(const char* text) {
    return QString::fromUtf8(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

TEST(FormatSQLText, ProcedureIsIndentedByBlockLevel) {
    const QString in = Crlf("create or replace procedure p is\n  v number;\nbegin\n  if x = 1 then\n    a := "
                            "1;\n  elsif x = 2 then\n"
                            "a := 2;\n  else\n    a := 3;\n  end if;\n  while i < 10 loop\n    i := i + 1;\n "
                            " end loop;\nexception\n"
                            "  when others then\n    raise;\nend;\n/\n");
    const QString expected = Crlf(
        "CREATE OR REPLACE PROCEDURE P\nIS\n    V NUMBER;\nBEGIN\n    IF X = 1 THEN\n        A := 1;\n"
        "    ELSIF X = 2 THEN\n        A := 2;\n    ELSE\n        A := 3;\n    END IF;\n    WHILE I < 10 "
        "LOOP\n"
        "        I := I + 1;\n    END LOOP;\nEXCEPTION\n    WHEN OTHERS THEN\n        RAISE;\nEND;\n/\n");
    EXPECT_EQ(FormatSQLText(in, {}).toStdString(), expected.toStdString());
}

TEST(FormatSQLText, EverySubprogramOfAPackageBodyIsLaidOutAlike) {
    const QString in = Crlf(
        "create or replace package body k as\n  procedure p is\n    v number;\n  begin\n    null;\n  end p;\n"
        "  function f return number is\n    n number;\n  begin\n    return n;\n  end f;\n"
        "  procedure q is\n  begin\n    null;\n  end q;\nend k;\n/\n");
    // declarations one level under their header, BEGIN and END at the header's level
    const QString expected = Crlf(
        "CREATE OR REPLACE PACKAGE BODY K AS\n    PROCEDURE P\n    IS\n        V NUMBER;\n    BEGIN\n        "
        "NULL;\n"
        "    END P;\n    FUNCTION F RETURN NUMBER\n    IS\n        N NUMBER;\n    BEGIN\n        RETURN N;\n"
        "    END F;\n    PROCEDURE Q\n    IS\n    BEGIN\n        NULL;\n    END Q;\nEND K;\n/\n");
    EXPECT_EQ(FormatSQLText(in, {}).toStdString(), expected.toStdString());
}

TEST(FormatSQLText, TopLevelDeclareKeepsDeclarationsAtTheMargin) {
    const QString in = Crlf("declare\n  x number;\nbegin\n  x := 1;\nend;");
    EXPECT_EQ(FormatSQLText(in, {}).toStdString(),
              Crlf("DECLARE\nX NUMBER;\nBEGIN\n    X := 1;\nEND;").toStdString());
}

TEST(FormatSQLText, CommentsAndLiteralsPassThrough) {
    // a line comment in a condition stays after it; an apostrophe in a comment opens no literal
    EXPECT_EQ(FormatSQLText(Crlf("select a from t where x = 1 -- don't\nand y = 'a  b'"), {}).toStdString(),
              Crlf("SELECT A\n  FROM T\n WHERE X = 1 -- don't\n   AND Y = 'a  b'").toStdString());
    // a comment after a list comma is copied behind it
    EXPECT_EQ(FormatSQLText(Crlf("select a, -- first\nb from t"), {}).toStdString(),
              Crlf("SELECT A\n      , -- first\n       B\n  FROM T").toStdString());
    EXPECT_EQ(FormatSQLText(QStringLiteral("select /*+ full(t) */ a from t"), {}).toStdString(),
              Crlf("SELECT /*+ full(t) */ A\n  FROM T").toStdString());
    // the last characters of a line comment before a "/" line are the comment's, not
    // the layout's blanks
    EXPECT_EQ(FormatSQLText(QStringLiteral("select--\x02\n/"), {}), Crlf("SELECT --\x02\n/"));
    EXPECT_EQ(FormatSQLText(QStringLiteral("select 1 from t --\t\n/"), {}),
              Crlf("SELECT 1\n  FROM T --\t\n/"));
}

TEST(FormatSQLText, TextWithoutKeywordsIsOnlyRecased) {
    EXPECT_EQ(FormatSQLText(Crlf("abc def\n   ghi\n"), {}), Crlf("ABC DEF\nGHI\n"));
    EXPECT_EQ(FormatSQLText(QString(), {}), QString());
    // lines broken with LF alone are lines too
    EXPECT_EQ(FormatSQLText(QStringLiteral("abc\n   ghi"), {}), Crlf("ABC\nGHI"));
}

TEST(FormatSQLText, LoneLineBreaksStayAsWrittenInsideLiteralsNamesAndComments) {
    // lone CRs and LFs, mixed with CR LF pairs: the layout's own breaks are CR LF
    const QString in =
        QString::fromUtf16(u"select 'a\rb\nc\r\r\n' x, \"q\nr\" -- c\r\nfrom t\rwhere a = 1\n\r"
                           u"and b = '\n'\r\n/* x\ry\nz */ ;\n");
    EXPECT_EQ(
        FormatSQLText(in, {}).toStdString(),
        QString::fromUtf16(u"SELECT 'a\rb\nc\r\r\n' X\r\n      ,\"q\nr\" -- c\r\n  FROM T\r\n WHERE A = 1\r\n"
                           u"   AND B = '\n'\r\n       /* x\ry\nz */;\r\n")
            .toStdString());
}

TEST(FormatSQLText, OperatorsAndPrefixedLiteralsStayWhole) {
    EXPECT_EQ(
        FormatSQLText(QStringLiteral("select a from t where x != 1 and y = n'z' and f(p => 1) >= 2"), {})
            .toStdString(),
        Crlf("SELECT A\n  FROM T\n WHERE X != 1\n   AND Y = N'z'\n   AND F(P => 1) >= 2").toStdString());
}

TEST(FormatSQLText, WritesNoWordTheInputLacks) {
    // BY is only merged with ORDER when it follows; INTO is only dropped after INSERT
    EXPECT_EQ(FormatSQLText(QStringLiteral("select a from t connect by prior a = b order siblings by a"), {})
                  .toStdString(),
              Crlf("SELECT A\n  FROM T CONNECT BY PRIOR A = B\n ORDER SIBLINGS BY A").toStdString());
    EXPECT_EQ(
        FormatSQLText(QStringLiteral("insert into t values (1)\nselect a into b from c"), {}).toStdString(),
        Crlf("INSERT INTO T\nVALUES (1)\nSELECT A INTO B\n  FROM C").toStdString());
}

// A keyword the layout writes straight out (a join keyword, here where no join
// can stand) is followed by the condition text collected after it: whatever the
// next word starts with, a blank keeps them apart, or the next formatting (and
// the server) would read one word.
TEST(FormatSQLText, NeverJoinsAWordToTheNext) {
    const struct {
        const char16_t* word;
        const char16_t* laidOut;  // the last line
    } cases[] = {
        {u"表", u" INNER INNER 表 Y"},          // a Japanese name
        {u"ｘ１", u" INNER INNER ｘ１ Y"},      // full-width letters and digits
        {u"😀", u" INNER INNER 😀 Y"},            // an emoji (two UTF-16 units, neither a letter)
        {u"＝", u" INNER INNER ＝ Y"},          // a full-width sign
        {u"\u3000", u" INNER INNER \u3000 Y"},  // the ideographic blank, no blank to the scan
        {u".", u" INNER INNER . Y"},            // a dot, part of a word to the scan
        {u"\"表\"", u" INNER INNER\"表\" Y"},   // (a quoted name needs no blank)
    };
    for (const auto& c : cases) {
        const QString in = QStringLiteral("select a from t where x inner inner ") +
                           QString::fromUtf16(c.word) + QStringLiteral(" y");
        const QString once = FormatSQLText(in, {});
        EXPECT_EQ(once.toStdString(),
                  (QStringLiteral("SELECT A\r\n  FROM T\r\n WHERE X\r\n") + QString::fromUtf16(c.laidOut))
                      .toStdString());
        EXPECT_EQ(FormatSQLText(once, {}).toStdString(), once.toStdString());
    }
}

TEST(FormatSQLText, CaseBranchesGoOnTheirOwnLines) {
    EXPECT_EQ(FormatSQLText(QStringLiteral("select case when a = 1 then 'x' else 'y' end c from t"), {})
                  .toStdString(),
              Crlf("SELECT CASE\n           WHEN A = 1 THEN 'x'\n           ELSE 'y'\n       END C\n  FROM T")
                  .toStdString());
}

// ---- properties over real scripts

// The tokens of a text: words upper-cased, literals, quoted names and
// comments (blank runs collapsed), single punctuation characters.
QStringList Tokens(const QString& t) {
    QStringList r;
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto isWord = [](QChar c) {
        return c.isLetterOrNumber() || QStringLiteral("_$#.:%@!|^~&?[]{}+").contains(c);
    };
    while (i < n) {
        const QChar c = t[i];
        if (c.isSpace()) {
            ++i;
        } else if (t.mid(i, 2) == QStringLiteral("--")) {
            qsizetype e = t.indexOf(u'\n', i);
            if (e < 0)
                e = n;
            r << t.mid(i, e - i).simplified();
            i = e;
        } else if (t.mid(i, 2) == QStringLiteral("/*")) {
            qsizetype e = t.indexOf(QStringLiteral("*/"), i + 2);
            e = e < 0 ? n : e + 2;
            r << t.mid(i, e - i).simplified();
            i = e;
        } else if ((c == u'q' || c == u'Q') && i + 2 < n && t[i + 1] == u'\'' &&
                   (i == 0 || !isWord(t[i - 1]))) {
            const QChar open = t[i + 2];
            const QChar close = open == u'['   ? u']'
                                : open == u'{' ? u'}'
                                : open == u'(' ? u')'
                                : open == u'<' ? u'>'
                                               : open;
            qsizetype e = t.indexOf(QString(close) + u'\'', i + 3);
            e = e < 0 ? n : e + 2;
            r << t.mid(i, 1).toUpper() + t.mid(i + 1, e - i - 1);
            i = e;
        } else if (c == u'\'' || c == u'"') {
            qsizetype e = i + 1;
            while (e < n) {
                if (t[e] == c) {
                    if (c == u'\'' && e + 1 < n && t[e + 1] == c) {
                        e += 2;
                        continue;
                    }
                    break;
                }
                ++e;
            }
            e = qMin(e + 1, n);
            r << t.mid(i, e - i);
            i = e;
        } else if (isWord(c)) {
            qsizetype e = i;
            while (e < n && isWord(t[e]))
                ++e;
            r << t.mid(i, e - i).toUpper();
            i = e;
        } else {
            r << QString(c);
            ++i;
        }
    }
    return r;
}

// Empty when equal, else the tokens around the first difference.
std::string FirstTokenDifference(const QStringList& a, const QStringList& b) {
    qsizetype k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k])
        ++k;
    if (k == a.size() && k == b.size())
        return {};
    return ("at " + QString::number(k) + ": " + a.mid(qMax<qsizetype>(0, k - 3), 6).join(u'|') + "  vs  " +
            b.mid(qMax<qsizetype>(0, k - 3), 6).join(u'|'))
        .toStdString();
}

const char* const kScripts[] = {
    // package body with cursor, labels, CASE statement, exception handlers
    "create or replace package body emp_pkg as\n  /* state */\n  g_count pls_integer := 0;\n"
    "  cursor c_emp(p_dept number) is select empno, ename from emp where deptno = p_dept;\n"
    "  procedure raise_sal(p_empno in number, p_pct in number default 10) is\n    l_sal emp.sal%type;\n  "
    "begin\n"
    "    select sal into l_sal from emp where empno = p_empno for update;\n"
    "    update emp set sal = sal * (1 + p_pct / 100), comm = nvl(comm, 0) where empno = p_empno;\n"
    "    <<outer_loop>>\n    for r in c_emp(10) loop\n"
    "      if r.ename = 'O''BRIEN' or r.ename like q'[it's]' then\n"
    "        dbms_output.put_line('x -- not a comment');\n      end if;\n    end loop outer_loop;\n"
    "    case l_sal when 1 then null; else null; end case;\n  exception\n    when no_data_found then\n"
    "      raise_application_error(-20001, 'No \"emp\" ' || p_empno);\n    when others then\n      raise;\n"
    "  end raise_sal;\nend emp_pkg;\n/\n",
    // trigger
    "CREATE OR REPLACE TRIGGER trg_emp BEFORE INSERT OR UPDATE ON emp FOR EACH ROW\nDECLARE\n  n NUMBER;\n"
    "BEGIN\n  IF :new.sal < 0 THEN\n    :new.sal := 0;\n  END IF;\n  SELECT COUNT(*) INTO n FROM dept WHERE "
    "deptno = "
    ":new.deptno;\n  BEGIN\n    NULL;\n  EXCEPTION WHEN OTHERS THEN NULL;\n  END;\nEND;\n/\n",
    // script of statements
    "-- nightly clean-up\nDELETE FROM log_t WHERE ts < SYSDATE - 30;\n"
    "INSERT INTO hist (id, name, note) VALUES (1, N'Ä', 'a;b');\n"
    "UPDATE emp e SET e.sal = (SELECT MAX(sal) FROM emp) WHERE e.empno IN (1, 2, 3) AND e.job <> 'X';\n"
    "select /*+ index(e) */ e.ename, d.dname -- names\n  from emp e join dept d on e.deptno = d.deptno\n"
    " where e.sal between 100 and 200 and (e.comm between lo and hi or e.comm is null) and exists (select 1 "
    "from bonus b where b.ename = e.ename)\n"
    " group by e.ename, d.dname having count(*) > 1 order by 1 desc, 2;\n"
    "select a from t1 union all select b from t2;\n"
    "SELECT \"Mixed Col\", x.\"a\" FROM \"My Table\" x WHERE x.\"a\" != 1 OR x.b = q'{a}b}';\n"
    "/* multi\n   line\n   comment */\nselect 1 from dual where 1 = 1 /* in\n  a condition */ and 2 = 2\n/\n",
    // line comments before whatever the layout keeps on the same line
    "select a -- c\n, b, f(x -- d\n, y) from t left -- e\n outer join u on t.a = u.a\n"
    "where (a = 1 -- f\n and b = 2) -- g\nor z = 1 -- h\nand y between 1 -- i\nand 2;\n"
    "update t set a = 1 -- j\n, b = 2 where c = 3;\ninsert into t (a -- k\n, b) values (1 -- l\n, 2);\n",
};

TEST(FormatSQLText, KeepsTokensAndIsIdempotentOnRealScripts) {
    std::vector<SqlFormatOptions> options(6);
    options[1].CommaPos = 1;
    options[2].AndPos = 1;
    options[3].ItemReturn = 1;
    options[4].ReservePos = 1;
    options[5].ReserveTrans = 2;
    options[5].ItemTrans = 2;
    for (const char* script : kScripts) {
        const QString in = QString::fromUtf8(script);
        for (const SqlFormatOptions& o : options) {
            const QString once = FormatSQLText(in, o);
            EXPECT_EQ(FirstTokenDifference(Tokens(once), Tokens(in)), "") << once.toStdString();
            EXPECT_EQ(FormatSQLText(once, o).toStdString(), once.toStdString());
        }
    }
}

// Each case came out differently when formatted a second time.
TEST(FormatSQLText, ASecondFormattingChangesNothing) {
    SqlFormatOptions commaFirst;
    commaFirst.CommaPos = 1;
    SqlFormatOptions indentFive;
    indentFive.Indent = 5;
    SqlFormatOptions leftKeywords;
    leftKeywords.ReservePos = 1;
    SqlFormatOptions andLast;
    andLast.AndPos = 1;
    const struct {
        const char* in;
        SqlFormatOptions options;
        const char* once;
    } cases[] = {
        // "END IF ;" with a blank before its ";" ends the line as "END IF;" does
        {"begin if a then null; end if ;x := 1; end;",
         {},
         "BEGIN\n    IF A THEN\n        NULL;\n    END IF;\n    X := 1;\nEND;"},
        {"end if ;*", commaFirst, "END IF;\n*"},
        {"end\nif ;\x01", commaFirst, "END\n IF;\n\x01"},
        // a comment after AND or OR stands one blank after the text, the condition on the next line
        {"insert into and --", indentFive, "INSERT INTO --\n   AND"},
        {"select a from b where x=1 and  --x\n c=1",
         {},
         "SELECT A\n  FROM B\n WHERE X = 1 --x\n   AND C = 1"},
        {"select a from b where x=1 and/*x*/ c=1",
         {},
         "SELECT A\n  FROM B\n WHERE X = 1 /*x*/\n   AND C = 1"},
        // a "/" that ends its line after a comma goes back behind the comma, and the
        // text after it starts the next line, where a second formatting breaks it
        {"select,/\n{", commaFirst, "SELECT , /\n       {"},
        {"select a,/\nb", commaFirst, "SELECT A, /\n       B"},
        // a comment after an operator keeps the input's blank before it, or none
        {"select or>or--", commaFirst, "SELECT\n    OR > --\n    OR"},
        {"select a from t where x > --c\n1 and y >--d\n2",
         {},
         "SELECT A\n  FROM T\n WHERE X > --c\n       1\n   AND Y >--d\n       2"},
        // after a literal too: the input's blank before the comment, or none
        {"select a from t where x = 'a' --c\n and y = 1",
         {},
         "SELECT A\n  FROM T\n WHERE X = 'a' --c\n   AND Y = 1"},
        {"select a from t where x = 'a' and --c\n y = 1",
         {},
         "SELECT A\n  FROM T\n WHERE X = 'a' --c\n   AND Y = 1"},
        {"select a from t where x = 'a'--c\n and y = 1",
         {},
         "SELECT A\n  FROM T\n WHERE X = 'a'--c\n   AND Y = 1"},
        // two connectors in a row: the comment after the second goes before both
        {"update/or or--", {}, "UPDATE / --\n    OR\n    OR"},
        {"select a from b where x=1 and or /*y*/ c=1",
         {},
         "SELECT A\n  FROM B\n WHERE X = 1 /*y*/\n   AND\n    OR C = 1"},
        // comments one after the other after a connector all go before it
        {"select or--\n/**/", {}, "SELECT --\n       /**/\n    OR"},
        {"select a from t where x=1 or --c\n  /*d*/ --e\n  y=2",
         {},
         "SELECT A\n  FROM T\n WHERE X = 1 --c\n       /*d*/ --e\n    OR Y = 2"},
        // BY, or a connector after a line comment, followed straight by a sign
        {"select order by,", leftKeywords, "SELECT\nORDER BY\n        ,"},
        {"select a from t group by(a) order by(a)", leftKeywords,
         "SELECT A\nFROM   T\nGROUP BY (A)\nORDER BY (A)"},
        {"select--\nor)", {}, "SELECT --\n    OR )"},
        // (but "by?" is a word of its own, written once)
        {"select(order by?", commaFirst, "SELECT (\n ORDER BY?"},
        // a CREATE inside a block starts a statement of its own at the line's start,
        // not under the block it leaves
        {"begin loop create; end loop; end;", {}, "BEGIN\n    LOOP\nCREATE;\nEND LOOP;\nEND;"},
        {"loop create table t (a number)", {}, "LOOP\nCREATE TABLE T (A NUMBER)"},
        // INTO is the keyword whatever follows it straight: the layout puts a blank
        // after it, and the text reads the same with or without one
        {"update set insert into-", indentFive, "UPDATE\n   SET\nINSERT INTO -"},
        {"insert into(select a from t) values(1)",
         {},
         "INSERT INTO\n       (\n       SELECT A\n         FROM T)\nVALUES (1)"},
        {"insert into\"T\" values(1)", {}, "INSERT INTO \"T\"\nVALUES (1)"},
        // (but a word that only starts with INTO is no INTO)
        {"insert into\x1ft (a)", {}, "INSERT INTO\x1fT (A)"},
        {"insert into+t (a)", {}, "INSERT INTO+T (A)"},
        // a comment on the line after a comment keeps a line of its own, with or
        // without an empty line between them
        {"select a /* first */\n/* second */\nfrom t",
         {},
         "SELECT A /* first */\n      /* second */\n  FROM T"},
        {"select a, /* first */\n\n/* second */\nb from t",
         {},
         "SELECT A\n      , /* first */\n      /* second */\n      B\n  FROM T"},
        {"select/**/\n\n/*", {}, "SELECT /**/\n      /*"},
        // "END IF ;" ends a header's parameter list as "END IF;" does: the text
        // after it leaves the parameters' column
        {"procedure p(a end if ;b", {}, "PROCEDURE P(A\n            END IF;\nB"},
        // a BETWEEN left without its AND by a clause after it: an AND in a later
        // clause joins conditions, on a line of its own, not glued to what stands
        // before it ("?AND" would be one word the next time, "X.AND" a name)
        {"select a from t where b between 1 order by ? and)c",
         {},
         "SELECT A\n  FROM T\n WHERE B BETWEEN 1\n ORDER BY ?\n   AND )C"},
        {"select a from t where b between 1 order by x. and c",
         {},
         "SELECT A\n  FROM T\n WHERE B BETWEEN 1\n ORDER BY X.\n   AND C"},
        {"select a from t where b between 1 group by c having d = 1 and e = 2",
         {},
         "SELECT A\n  FROM T\n WHERE B BETWEEN 1\n GROUP BY C\nHAVING D = 1\n   AND E = 2"},
        // comments moved before a connector that starts the condition stand under
        // the clause before it, where a second formatting finds them
        {"insert into and--\n--", indentFive, "INSERT INTO --\n        --\n   AND"},
        {"insert into and or --a\n--b", {}, "INSERT INTO --a\n        --b\n   AND\n    OR"},
        // (and the comment goes behind the keyword column, not into its line break)
        {"select a from t where and or --c\n x = 1",
         {},
         "SELECT A\n  FROM T\n WHERE --c\n   AND\n    OR X = 1"},
        {"insert into)and and--", indentFive, "INSERT INTO )\n--\n   AND\n   AND"},
        // a comment after a connector that follows a line comment gets a line of
        // its own under it, as a comment on the line after one does
        {"select a from t where x = 1 --c\n and --d\n y",
         {},
         "SELECT A\n  FROM T\n WHERE X = 1 --c\n       --d\n   AND Y"},
        // a connector left alone on its line after comments moved before it is a
        // bare one too, and bare connectors in a row are one run: a comment after
        // the next connector goes before them all
        {"select a from t where x = 1 and --c\n or --d\n y",
         {},
         "SELECT A\n  FROM T\n WHERE X = 1 --c\n       --d\n   AND\n    OR Y"},
        {"select a from t where x = 1 and or and --c\n y",
         {},
         "SELECT A\n  FROM T\n WHERE X = 1 --c\n   AND\n    OR\n   AND Y"},
        {"insert into and--\nor--", indentFive, "INSERT INTO --\n        --\n   AND\n    OR"},
        // a block comment on the line after a connector's comment goes before the
        // connector as well, on a line of its own
        {"select a from t where a = 1 and /*x*/\n/*y*/ b = 1",
         {},
         "SELECT A\n  FROM T\n WHERE A = 1 /*x*/\n       /*y*/\n   AND B = 1"},
        {"insert into and/**/\n/**/", indentFive, "INSERT INTO /**/\n       /**/\n   AND"},
        // a "/" after a comma or connector that ends its line stays behind them
        // (alone on its line it would end the statement at the next formatting),
        // and the text after it stays on the next line
        {"delete from t where a = 1 and /", andLast, "DELETE\n  FROM T\n WHERE A = 1 AND /"},
        {"delete from t where a = 1 and /\n b = 2", andLast,
         "DELETE\n  FROM T\n WHERE A = 1 AND /\n        B = 2"},
        {"update t set a = 1, /", commaFirst, "UPDATE T\n   SET A = 1, /"},
        {"update t set a = 1, /\n b = 2", commaFirst, "UPDATE T\n   SET A = 1, /\n       B = 2"},
        // a CASE expression's "END ||" ends its line also where the layout breaks
        // it, before a word that starts a line: the statement goes on at the CASE's column
        {"begin\nx :=\ncase when a then 1 end||where",
         {},
         "BEGIN\n    X :=\n        CASE WHEN A THEN 1 END||\n         WHERE"},
        {"begin\nx :=\ncase when a then 1 end || if",
         {},
         "BEGIN\n    X :=\n        CASE WHEN A THEN 1 END ||\n        IF"},
        // a "/" pulled back behind a connector keeps the line break after it also
        // where the next connector goes on the same line
        {"select or/\nor", andLast, "SELECT OR /\n        OR\n"},
        // an INSERT column list's "(" stays behind INTO when a comment follows it,
        // also one the layout moves there from behind a connector or a run of them
        {"insert into(and--", {}, "INSERT INTO ( --\n   AND"},
        {"insert into(and\nor --", leftKeywords, "INSERT INTO ( --\nAND\nOR"},
        // the comments moved before an OR stand under the clause the OR ends,
        // not under the one an AND before it ended
        {"insert into and-or--\n/**/", {}, "INSERT INTO\n   AND - --\n       /**/\n    OR"},
        // the text after "LOOP" on its line is a statement, indented as one, not
        // as the parameter list's line it would have been
        {"procedure(loop\tselect", {}, "PROCEDURE(\n          LOOP\n    SELECT"},
        // a line comment's blanks at the end of its line go with the line: the
        // connector after it stands as it does after any line comment
        {"select a from t where a = 1 -- c \n or b = 2", andLast,
         "SELECT A\n  FROM T\n WHERE A = 1 -- c\n        OR\n       B = 2"},
        // a CASE branch after a comment that ends its line starts the line the
        // comment's line break began, with no empty line before it
        {"select case /**/ when a then 1 end from t",
         {},
         "SELECT CASE /**/\n           WHEN A THEN 1\n       END\n  FROM T"},
        {"update t set a = case --c\n when b then 1 --d\n end",
         {},
         "UPDATE T\n   SET A = CASE --c\n           WHEN B THEN 1 --d\n       END"},
        {"select a from t where a = case --c\n when b then 1 end",
         {},
         "SELECT A\n  FROM T\n WHERE A = CASE --c\n          WHEN B THEN 1\n      END"},
        // the ";" of "END IF ;" is the last thing read before what follows: a
        // CASE after it is a statement
        {"begin if a then null; end if ; case b when 1 then null; end case; end;",
         {},
         "BEGIN\n    IF A THEN\n        NULL;\n    END IF;\n    CASE B\n        WHEN 1 THEN\n"
         "            NULL;\n    END CASE;\nEND;"},
        // a "/" alone on the text's first line (where the layout puts one that
        // followed empty lines) is a "/" line
        {"\n/\ncase", {}, "/\nCASE"},
        // a "/" brought back behind a comma keeps the line break after it also
        // before a clause keyword that does not act there (INSERT without INTO)
        {"select,/\ninsert", commaFirst, "SELECT , /\n       INSERT"},
        // the line break after an INSERT column list never makes the rest of
        // the line a directive line, which the next formatting would copy
        {"(select insert into)$(select", {}, "(\n    SELECT\n    INSERT INTO )$(\n    SELECT"},
        // a "--" in a literal is no comment that would take in a "/" brought
        // back behind it
        {"'--'package as/", {}, "'--'PACKAGE AS /"},
        // a CASE branch leaves no "/" alone on its line (the next formatting would
        // end the statement there)
        {"select case or/when", andLast, "SELECT CASE OR\n       / WHEN"},
        // a keyword glued to an operator after a join keyword continues no join
        {"select left +outer", {}, "SELECT\n  LEFT +\n OUTER"},
        // the comment moved before a run of connectors keeps the keyword column's blanks
        {"select a from t where and and /**/ x", leftKeywords,
         "SELECT A\nFROM   T\nWHERE  /**/\nAND\nAND    X"},
    };
    for (const auto& c : cases) {
        const QString once = FormatSQLText(QString::fromUtf8(c.in), c.options);
        EXPECT_EQ(once.toStdString(), Crlf(c.once).toStdString()) << c.in;
        EXPECT_EQ(FormatSQLText(once, c.options).toStdString(), once.toStdString()) << c.in;
    }
}

TEST(FormatSQLText, SurvivesBrokenAndHugeInput) {
    const QString broken[] = {
        QStringLiteral("select 'open"),
        QStringLiteral("select \"open"),
        QStringLiteral("select /* open"),
        QStringLiteral("select a from t where ((((x"),
        QStringLiteral("end; end; end; end if; exception when"),
        QStringLiteral("insert into t (a, b values ("),
        QStringLiteral("q'[never closed"),
        QStringLiteral("/"),
        QStringLiteral("--"),
        QStringLiteral("*/ */ ) ) ,,, ;;; --\r\r\n\n"),
        QString(QChar(0)) + QStringLiteral("\x01\xff"),
    };
    for (const QString& b : broken) {
        const QString out = FormatSQLText(b, {});
        EXPECT_EQ(Tokens(out).join(QString()).remove(u' '), Tokens(b).join(QString()).remove(u' '))
            << b.toStdString();
    }
    // A statement inside another's parentheses: the line break the layout writes
    // after the close is the input's own, so formatting again adds no empty line.
    for (const QString& b :
         {QStringLiteral("(select insert into t) x"), QStringLiteral("(select insert into t)\nx")}) {
        const QString once = FormatSQLText(b, {});
        EXPECT_EQ(once.toStdString(), Crlf("(\n    SELECT\n    INSERT INTO T)\nX").toStdString())
            << b.toStdString();
        EXPECT_EQ(FormatSQLText(once, {}).toStdString(), once.toStdString());
    }
    QString deep;
    for (int k = 0; k < 100000; ++k)
        deep += QStringLiteral("begin if x then (");
    EXPECT_FALSE(FormatSQLText(deep, {}).isEmpty());
    QString line = QStringLiteral("select ");
    while (line.size() < 10 * 1024 * 1024)
        line += QStringLiteral("a, b  ,  'x y', f(c, d) ");
    const QString out = FormatSQLText(line + QStringLiteral("from t"), {});
    EXPECT_TRUE(out.endsWith(QStringLiteral("FROM T")));
}

}  // namespace
