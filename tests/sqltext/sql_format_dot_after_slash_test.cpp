// A "." line right after a "/" line (a script that ends a unit's entry out of
// habit after running it) stays a line of its own: joined as "/ ." the first
// line would no longer run the unit, and the next formatting would take it for
// text of the unit and indent it.
#include "sqltext/sql_formatter.h"

#include <gtest/gtest.h>

using namespace qzo::sqltext;

namespace {

struct DotCase {
    const char* name;
    const char16_t* input;
    const char16_t* formatted;  // with the default options
};

void PrintTo(const DotCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatterDotAfterSlash : public ::testing::TestWithParam<DotCase> {};

TEST_P(FormatterDotAfterSlash, StaysOnItsOwnLine) {
    const DotCase& c = GetParam();
    const QString once = FormatSQLText(QString::fromUtf16(c.input), {});
    EXPECT_EQ(once.toStdString(), QString::fromUtf16(c.formatted).toStdString());
    EXPECT_EQ(FormatSQLText(once, {}).toStdString(), once.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FormatterDotAfterSlash,
    ::testing::Values(
        DotCase{"afterBlock", u"begin\n  null;\nend;\n/\n.\nselect a from t",
                u"BEGIN\r\n    NULL;\r\nEND;\r\n/\r\n.\r\nSELECT A\r\n  FROM T"},
        DotCase{"afterBlankLine", u"begin\n  null;\nend;\n/\n\n.\n",
                u"BEGIN\r\n    NULL;\r\nEND;\r\n/\r\n.\r\n"},
        DotCase{"afterQuery", u"select a from t\n/\n.\n", u"SELECT A\r\n  FROM T\r\n/\r\n.\r\n"},
        DotCase{"afterUnit", u"create or replace procedure p is\nbegin\n  null;\nend;\n/\n  .\nexit",
                u"CREATE OR REPLACE PROCEDURE P\r\nIS\r\nBEGIN\r\n    NULL;\r\nEND;\r\n/\r\n.\r\nexit"}));

}  // namespace
