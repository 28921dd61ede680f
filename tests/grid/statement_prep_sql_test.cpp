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
