// Lines the formatter keeps as they stand, with what belongs to them:
// - a conditional compilation directive, and a literal or a comment opened on
//   its line and closed on a later one: the message of an $ERROR or a comment
//   after $THEN comes out as typed, not re-cased and indented as code, and the
//   block around it is laid out as before (a host command, "$" and a blank,
//   is one line whatever it holds);
// - a "." line right after a "/" line (a script that ends a unit's entry out
//   of habit after running it): joined as "/ ." the first line would no longer
//   run the unit, and the next formatting would take it for text of the unit.
#include "sqltext/sql_formatter.h"

#include <gtest/gtest.h>

using namespace qzo::sqltext;

namespace {

struct KeptLinesCase {
    const char* name;
    const char16_t* input;
    const char16_t* formatted;  // with the default options
};

void PrintTo(const KeptLinesCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatterKeptLines : public ::testing::TestWithParam<KeptLinesCase> {};

TEST_P(FormatterKeptLines, ComeOutAsTyped) {
    const KeptLinesCase& c = GetParam();
    const QString once = FormatSQLText(QString::fromUtf16(c.input), {});
    EXPECT_EQ(once.toStdString(), QString::fromUtf16(c.formatted).toStdString());
    EXPECT_EQ(FormatSQLText(once, {}).toStdString(), once.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    DirectivesOverSeveralLines, FormatterKeptLines,
    ::testing::Values(KeptLinesCase{"errorMessage", u"begin\n$error 'two\nlines' $end\nnull;\nend;",
                                    u"BEGIN\r\n$error 'two\nlines' $end\r\n    NULL;\r\nEND;"},
                      KeptLinesCase{"errorMessageCrLf",
                                    u"begin\r\n$error 'two\r\nlines' $end\r\nnull;\r\nend;",
                                    u"BEGIN\r\n$error 'two\r\nlines' $end\r\n    NULL;\r\nEND;"},
                      KeptLinesCase{"errorMessageAlternativeQuoting",
                                    u"begin\n$error q'[it's\nnot here]' $end\nnull;\nend;",
                                    u"BEGIN\r\n$error q'[it's\nnot here]' $end\r\n    NULL;\r\nEND;"},
                      KeptLinesCase{"commentAfterThen",
                                    u"begin\n$if x $then /* two\nlines */ null;\n$end\nend;",
                                    u"BEGIN\r\n$if x $then /* two\nlines */ null;\r\n$end\r\nEND;"},
                      // (a host command's line ends it, quote or not)
                      KeptLinesCase{"hostCommand", u"$ echo it's\nselect a from t where b = 'c'",
                                    u"$ echo it's\r\nSELECT A\r\n  FROM T\r\n WHERE B = 'c'"}));

INSTANTIATE_TEST_SUITE_P(
    DotLineAfterSlashLine, FormatterKeptLines,
    ::testing::Values(
        KeptLinesCase{"afterBlock", u"begin\n  null;\nend;\n/\n.\nselect a from t",
                      u"BEGIN\r\n    NULL;\r\nEND;\r\n/\r\n.\r\nSELECT A\r\n  FROM T"},
        KeptLinesCase{"afterBlankLine", u"begin\n  null;\nend;\n/\n\n.\n",
                      u"BEGIN\r\n    NULL;\r\nEND;\r\n/\r\n.\r\n"},
        KeptLinesCase{"afterQuery", u"select a from t\n/\n.\n", u"SELECT A\r\n  FROM T\r\n/\r\n.\r\n"},
        KeptLinesCase{
            "afterUnit", u"create or replace procedure p is\nbegin\n  null;\nend;\n/\n  .\nexit",
            u"CREATE OR REPLACE PROCEDURE P\r\nIS\r\nBEGIN\r\n    NULL;\r\nEND;\r\n/\r\n.\r\nexit"}));

}  // namespace
