// A "-" that ends a line of code is a minus sign unless the line starts a SQL
// statement (whose first lines SQL*Plus joins while they end in "-"): text that
// starts with any other word, a PL/SQL body's lines formatted on their own or
// as a selection, keeps every minus sign.

#include "sqltext/sql_formatter.h"

#include <gtest/gtest.h>

using namespace qzo::sqltext;

namespace {

QString Crlf(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

TEST(FormatterMinusSign, APlsqlFragmentKeepsTheMinusThatEndsItsLine) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"x := a -\n1;", "X := A -\n1;"},
        {"  l_total := l_total -\n             l_discount;\n  commit;",
         "L_TOTAL := L_TOTAL -\nL_DISCOUNT;\nCOMMIT;"},
        {"l_x := 2;\nl_y := l_x -\n-1;", "L_X := 2;\nL_Y := L_X -\n-1;"},
        {"p(a -\n1);", "P(A -\n1);"},
        // a SQL statement's first lines go on as SQL*Plus joins them
        {"select 200 -\n100 from dual", "SELECT 200 100\n  FROM DUAL"},
        {"(select 1 -\n1 from dual)", "(\n    SELECT 1 1\n      FROM DUAL)"},
    };
    for (const auto& c : cases) {
        const QString out = FormatSQLText(Crlf(c.in), {});
        EXPECT_EQ(out.toStdString(), Crlf(c.out).toStdString()) << c.in;
        EXPECT_EQ(FormatSQLText(out, {}).toStdString(), out.toStdString()) << "formatted again: " << c.in;
    }
}

}  // namespace
