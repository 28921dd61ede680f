// The result frame's statement preparation keeps literals and quoted names as
// written: q'[..]' quoting, quotes and comment marks inside them, line breaks.

#include "grid/result_sql.h"

#include <gtest/gtest.h>

using namespace qzo::grid;

TEST(ResultSqlPrep, LiteralsAndQuotedNamesPassAsWritten) {
    struct Case {
        const char* name;
        QString sql;
        QString sort;
        QString expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"q-quote holding a quote and a dash pair", "SELECT q'[it's -- x]' A FROM dual", "",
         "SELECT q'[it's -- x]' A FROM dual"},
        {"q-quote then a real comment", "SELECT Q'{a'b}' A FROM dual -- note", "",
         "SELECT Q'{a'b}' A FROM dual "},
        {"nq-quote with a semicolon", "SELECT nq'#x;y#' A FROM dual -- c\nWHERE 1 = 1", "",
         "SELECT nq'#x;y#' A FROM dual \nWHERE 1 = 1"},
        {"q-quote over two lines with a comment mark", "SELECT q'[a /* b\nc */ d]' A -- c\nFROM dual", "",
         "SELECT q'[a /* b\nc */ d]' A \nFROM dual"},
        {"blanks at the end of a literal's first line stay", "SELECT 'a--  \n  b' X FROM T", "",
         "SELECT 'a--  \n  b' X FROM T"},
        {"a sort keeps the line break inside a literal", "SELECT 'a\nb' X\nFROM T\nORDER BY X", "1",
         "SELECT 'a\nb' X FROM T ORDER BY 1"},
        {"a sort keeps the line break inside a quoted name", "SELECT 1 \"a\nb\"\nFROM T ORDER BY 1", "1",
         "SELECT 1 \"a\nb\" FROM T ORDER BY 1"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(PrepareStatement(c.sql, c.sort, false), c.expected) << c.name;
}

// A hint is a comment the server reads: it goes to the server as written,
// while the other comments around it are still taken out.
TEST(ResultSqlPrep, OptimizerHintsPassAsWritten) {
    struct Case {
        const char* name;
        QString sql;
        QString expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"hint in a line without a line comment", "SELECT /*+ FULL(t) */ A FROM T t",
         "SELECT /*+ FULL(t) */ A FROM T t"},
        {"hint kept, plain comment taken out", "SELECT /*+ INDEX(t i) */ /* c */ A FROM T t",
         "SELECT /*+ INDEX(t i) */ \n A FROM T t"},
        {"hint in a line with a line comment", "SELECT /*+ PARALLEL(4) */ A -- note\nFROM T",
         "SELECT /*+ PARALLEL(4) */ A \nFROM T"},
        {"hint over lines", "SELECT /*+ LEADING(a b)\n    USE_NL(b) */ A\nFROM T a, U b",
         "SELECT /*+ LEADING(a b)\n    USE_NL(b) */ A\nFROM T a, U b"},
        {"hint over lines ending on a line with a line comment", "SELECT /*+ LEADING(a)\n USE_NL(b) */ A -- c\nFROM T a",
         "SELECT /*+ LEADING(a)\n USE_NL(b) */ A \nFROM T a"},
        {"line-comment hint", "SELECT --+ FIRST_ROWS(10)\nA FROM T", "SELECT --+ FIRST_ROWS(10)\nA FROM T"},
        {"a plain comment over lines still goes", "SELECT A /* x\ny */, B FROM T", "SELECT A \n, B FROM T"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(PrepareStatement(c.sql, QString(), false), c.expected) << c.name;
    // a sort joins the lines, but the line break that ends a line-comment hint stays
    EXPECT_EQ(PrepareStatement(QStringLiteral("SELECT --+ FIRST_ROWS(10)\nA FROM T\nORDER BY A"),
                               QStringLiteral("1"), false),
              QStringLiteral("SELECT --+ FIRST_ROWS(10)\nA FROM T ORDER BY 1"));
    EXPECT_EQ(
        PrepareStatement(QStringLiteral("SELECT A FROM T --+ FIRST_ROWS(10)"), QStringLiteral("1"), true),
        QStringLiteral("SELECT A FROM T --+ FIRST_ROWS(10)\n ORDER BY 1 DESC"));
}
