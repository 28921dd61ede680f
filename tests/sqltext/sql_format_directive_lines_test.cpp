// A conditional compilation directive is copied as it stands; a literal or a
// comment opened on its line and closed on a later one belongs to it too: the
// message of an $ERROR or a comment after $THEN comes out as typed, not
// re-cased and indented as code, and the block around it is laid out as
// before.
#include "sqltext/sql_formatter.h"

#include <gtest/gtest.h>

using namespace qzo::sqltext;

namespace {

struct DirectiveCase {
    const char* name;
    const char16_t* input;
    const char16_t* formatted;  // with the default options
};

void PrintTo(const DirectiveCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatterDirectiveLines : public ::testing::TestWithParam<DirectiveCase> {};

TEST_P(FormatterDirectiveLines, KeepWhatTheirLinesOpen) {
    const DirectiveCase& c = GetParam();
    const QString once = FormatSQLText(QString::fromUtf16(c.input), {});
    EXPECT_EQ(once.toStdString(), QString::fromUtf16(c.formatted).toStdString());
    EXPECT_EQ(FormatSQLText(once, {}).toStdString(), once.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    OverSeveralLines, FormatterDirectiveLines,
    ::testing::Values(DirectiveCase{"errorMessage", u"begin\n$error 'two\nlines' $end\nnull;\nend;",
                                    u"BEGIN\r\n$error 'two\nlines' $end\r\n    NULL;\r\nEND;"},
                      DirectiveCase{"errorMessageCrLf",
                                    u"begin\r\n$error 'two\r\nlines' $end\r\nnull;\r\nend;",
                                    u"BEGIN\r\n$error 'two\r\nlines' $end\r\n    NULL;\r\nEND;"},
                      DirectiveCase{"errorMessageAlternativeQuoting",
                                    u"begin\n$error q'[it's\nnot here]' $end\nnull;\nend;",
                                    u"BEGIN\r\n$error q'[it's\nnot here]' $end\r\n    NULL;\r\nEND;"},
                      DirectiveCase{"commentAfterThen",
                                    u"begin\n$if x $then /* two\nlines */ null;\n$end\nend;",
                                    u"BEGIN\r\n$if x $then /* two\nlines */ null;\r\n$end\r\nEND;"}));

}  // namespace
